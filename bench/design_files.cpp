// "&Load Mech" after the dialog: reading a design file, checking every field against the
// database, and applying it to the default design through the change rules.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/counted.h"
#include "bench/loaded_design.h"
#include "files/design_commands.h"
#include "ratings/ratings.h"

namespace tarvex {
namespace {

namespace fs = std::filesystem;

// The design file is written once before timing, from a complete design with its ratings computed,
// so the timed loop measures only reading, checking and applying that same file into one editor,
// again and again.
void loadDesignFile(benchmark::State& state) {
    const fs::path folder = fs::temp_directory_path() / "tarvex-bench-design-files";
    fs::create_directories(folder);
    const fs::path file = folder / "Loaded.100";
    {
        MechDesign design;
        SilentHost host;
        Editor editor{design, bench::shippedTable(), host, TARVEX_PROGRAM_DIR};
        bench::buildCompleteDesign(editor);
        computeRatings(design, editor.table);
        // A true result from writeFileAtomically counts as a failed write, and the benchmark stops
        // before any iteration runs.
        if (writeFileAtomically(file, encodeDesignFile(designFileOf(design)))) {
            state.SkipWithError("the design file could not be written");
            return;
        }
    }
    MechDesign design;
    SilentHost host;
    Editor editor{design, bench::shippedTable(), host, TARVEX_PROGRAM_DIR};
    // startUp gives the editor its default design, which every load then replaces through the
    // change rules.
    startUp(editor);
    LoadOutcome outcome = LoadOutcome::Loaded;
    for (auto _ : state) {
        const bench::Counted counted;
        // A failed load in any iteration sticks in outcome and is reported once, after the loop.
        if (tarvex::loadDesignFile(editor, file) != LoadOutcome::Loaded)
            outcome = LoadOutcome::Failed;
        benchmark::DoNotOptimize(design.mounted);
    }
    if (outcome != LoadOutcome::Loaded) state.SkipWithError("the design did not load");
    // The count is taken from the design as the last load left it.
    state.counters["items"] = design.mounted.count;
    fs::remove_all(folder);
}
BENCHMARK(loadDesignFile)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tarvex
