// libFuzzer target for the design file loader, built and run by fuzz/run.
//
// Each input is a design file. Loading it must end either in a design whose every
// slot count the grid can hold, or in a message under "Save Error" and the default
// design; never in a crash, a leak, undefined behaviour or a halt of the program.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "changes/startup.h"
#include "database/text_database.h"
#include "files/design_commands.h"
#include "model/silent_host.h"

namespace {

const std::filesystem::path& folder() {
    static const std::filesystem::path path = [] {
        auto p = std::filesystem::temp_directory_path() /
                 ("tarvex_design_fuzz_" + std::to_string(::getpid()));
        std::filesystem::create_directories(p / "Mechs");
        return p;
    }();
    return path;
}

const tarvex::EquipmentTable& table() {
    static const tarvex::EquipmentTable shipped = [] {
        tarvex::SilentHost host;
        return tarvex::loadEquipmentText(TARVEX_SOURCE_DIR "/data", host);
    }();
    return shipped;
}

// A design started as the program starts, beside a host that answers nothing.
struct StartedDesign {
    // On the heap: clang 14 crashes compiling a local of the design's grid type.
    std::unique_ptr<tarvex::MechDesign> design = std::make_unique<tarvex::MechDesign>();
    tarvex::SilentHost host;
    std::filesystem::path programFolder = folder();
    tarvex::Editor editor{*design, table(), host, programFolder};
    StartedDesign() { tarvex::startUp(editor); }
};

std::vector<std::uint8_t> defaultFile() {
    const StartedDesign started;
    return tarvex::encodeDesignFile(tarvex::designFileOf(*started.design));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<std::uint8_t> reset = defaultFile();
    const auto file = folder() / "Mechs" / "Fuzz.55";
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    StartedDesign started;
    tarvex::MechDesign& design = *started.design;
    tarvex::SilentHost& host = started.host;
    tarvex::Editor& editor = started.editor;
    const tarvex::LoadOutcome outcome = tarvex::loadDesignFile(editor, file);
    if (host.haltCount != 0 || host.busyDepth != 0) std::abort();
    if (outcome == tarvex::LoadOutcome::Failed) {
        if (host.lastTitle != "Save Error") std::abort();
        if (tarvex::encodeDesignFile(tarvex::designFileOf(design)) != reset) std::abort();
    } else {
        for (tarvex::Location location : tarvex::allLocations) {
            const int count = design.grid.slotCount(location);
            if (count < 1 || count > tarvex::slotsPerLocation) std::abort();
        }
    }
    return 0;
}
