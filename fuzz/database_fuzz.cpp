// libFuzzer target for the two equipment database readers, built and run by fuzz/run.
//
// The first input byte picks the reader (even: mechdata.bin, odd: mechdata.sav); the
// rest is the file. Every input must end in a table or in one of the reading
// messages, never in a crash, a leak or an unbounded allocation.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "database/binary_database.h"
#include "database/text_database.h"
#include "model/placement_request.h"

namespace {

class QuietHost : public tarvex::Host {
public:
    int busy = 0;
    void message(const std::string&, const std::string&) override {}
    bool confirm(const std::string&) override { return false; }
    bool ask(const std::string&, const std::string&) override { return false; }
    std::string askText(const std::string&, const std::string&, const std::string&) override {
        return {};
    }
    std::optional<std::filesystem::path> chooseOpenFile(const std::string&,
                                                        const std::vector<std::string>&,
                                                        const std::filesystem::path&) override {
        return std::nullopt;
    }
    void chooseSplit(tarvex::PlacementRequest& request) override {
        request = tarvex::PlacementRequest{};
    }
    void setBusy(bool on) override { busy += on ? 1 : -1; }

protected:
    void showHalt(const std::string& text) override {
        if (text.rfind("Error loading data ... program halted. Check data file at line:  ", 0) != 0)
            std::abort();
    }
};

const std::filesystem::path& folder() {
    static const std::filesystem::path path = [] {
        auto p =
            std::filesystem::temp_directory_path() / ("tarvex_fuzz_" + std::to_string(::getpid()));
        std::filesystem::create_directories(p);
        return p;
    }();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const bool text = (data[0] & 1) != 0;
    {
        std::ofstream out(folder() / (text ? "mechdata.sav" : "mechdata.bin"),
                          std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
    }
    QuietHost host;
    try {
        const tarvex::EquipmentTable table = text ? tarvex::loadEquipmentText(folder(), host)
                                                  : tarvex::loadEquipmentTable(folder(), host);
        for (int base = 1; base <= table.bases(); ++base)
            for (int list = 1; list <= table.lists(); ++list)
                if (table.count(base, list) < 0 || table.count(base, list) > table.items())
                    std::abort();
    } catch (const tarvex::ProgramHalted&) {
    }
    if (host.busy != 0) std::abort();
    return 0;
}
