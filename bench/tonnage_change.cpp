// The tonnage change rule is the longest chain a single scroll-bar step runs: movement,
// engine, heat sinks, structure, armor maxima, structure and armor slot items, jump
// weight, special values, slot counts, both list panels and the summary. Each step of
// the tonnage bar must feel instant, so the whole chain should stay far below a
// millisecond on a loaded design.

#include <benchmark/benchmark.h>

#include "bench/counted.h"
#include "bench/loaded_design.h"
#include "changes/tonnage.h"

namespace tarvex {
namespace {

// The loaded 100-ton design of the step benchmarks.
struct LoadedDesign {
    MechDesign design;
    SilentHost host;
    Editor editor{design, bench::shippedTable(), host, TARVEX_PROGRAM_DIR};

    LoadedDesign() { bench::buildLoadedDesign(editor); }
};

void BM_TonnageStep(benchmark::State& state) {
    LoadedDesign loaded;
    int tons = 100;
    for (auto _ : state) {
        tons = tons == 100 ? 95 : 100;
        const bench::Counted counted;
        setMechWeight(loaded.editor, tons);
        benchmark::DoNotOptimize(loaded.design.tonnage);
    }
    int placedSlots = 0;
    for (Location location : allLocations)
        for (int slot = 1; slot <= slotsPerLocation; ++slot)
            if (loaded.design.grid.at(location, slot).mountedRow > 0) ++placedSlots;
    state.counters["items"] = loaded.design.mounted.count;
    state.counters["placedSlots"] = placedSlots;
    state.counters["unplaced"] = loaded.design.unplaced.size();
}
BENCHMARK(BM_TonnageStep)->Unit(benchmark::kMicrosecond);

// The widest swing: every armor position is cut back and its partners and mirrors follow.
void BM_TonnageDropWithMaximumArmor(benchmark::State& state) {
    LoadedDesign loaded;
    for (auto _ : state) {
        state.PauseTiming();
        setMechWeight(loaded.editor, 100);
        applyArmorPreset(loaded.editor, maximumArmor);
        state.ResumeTiming();
        const bench::Counted counted;
        setMechWeight(loaded.editor, 20);
        benchmark::DoNotOptimize(loaded.design.armor);
    }
}
BENCHMARK(BM_TonnageDropWithMaximumArmor)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tarvex
