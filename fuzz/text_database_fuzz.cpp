// libFuzzer target for the text equipment database reader, built and run by fuzz/run;
// database_fuzz.cpp is its twin for the binary form.
//
// Each input is a mechdata.sav. Reading it must end in a table the program can use, or
// in the loading message; never in a crash, a leak or an unbounded allocation.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/host.h"
#include "database/binary_database.h"
#include "database/text_database.h"
#include "model/placement_request.h"

namespace {

class QuietHost : public tarvex::Host {
public:
    int busy = 0;
    void showMessage(const std::string&, const std::string&) override {}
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
        auto p = std::filesystem::temp_directory_path() /
                 ("tarvex_text_fuzz_" + std::to_string(::getpid()));
        std::filesystem::create_directories(p);
        return p;
    }();
    return path;
}

// A table the reader answers: counts within the table, and no item naming a special
// value the rules do not keep.
void checkTable(const tarvex::EquipmentTable& table) {
    for (int base = 1; base <= table.bases(); ++base) {
        for (int list = 1; list <= table.lists(); ++list) {
            const int count = table.count(base, list);
            if (count < 0 || count > table.items()) std::abort();
            for (int item = 1; item <= count; ++item)
                if (!tarvex::specialValuesKept(table.at(base, list, item))) std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    {
        std::ofstream out(folder() / "mechdata.sav", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    QuietHost host;
    try {
        checkTable(tarvex::loadEquipmentText(folder(), host));
    } catch (const tarvex::ProgramHalted&) {
    }
    if (host.busy != 0) std::abort();
    return 0;
}
