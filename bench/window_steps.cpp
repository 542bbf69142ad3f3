// One step of a scroll bar as the window runs it: the change rule, then the redraw of
// both list panels the window model makes after every event (their weights, slot counts
// and damage are design-dependent). The design is the loaded 100-ton one of the tonnage
// benchmarks, built here through the same rules.

#include <benchmark/benchmark.h>

#include "bench/counted.h"
#include "bench/loaded_design.h"
#include "ui/window_model.h"

namespace tarvex {
namespace {

struct LoadedWindow {
    MechDesign design;
    WindowState window;
    SilentHost host;
    WindowEditor editor{{design, bench::shippedTable(), host, TARVEX_PROGRAM_DIR}, window};

    LoadedWindow() {
        bench::buildLoadedDesign(editor);
        redrawLists(editor);
    }

    // Moves a bar back and forth between two values, one step a call.
    void swing(benchmark::State& state, ScrollControl control, int a, int b, int position = 0) {
        int value = a;
        for (auto _ : state) {
            value = value == a ? b : a;
            const bench::Counted counted;
            scroll(editor, control, value, position);
            benchmark::DoNotOptimize(window.listRows);
        }
    }
};

void windowTonnageStep(benchmark::State& state) {
    LoadedWindow loaded;
    loaded.swing(state, ScrollControl::MechWeight, 100, 95);
}
BENCHMARK(windowTonnageStep)->Unit(benchmark::kMicrosecond);

void windowWalkStep(benchmark::State& state) {
    LoadedWindow loaded;
    loaded.swing(state, ScrollControl::Walk, 4, 3);
}
BENCHMARK(windowWalkStep)->Unit(benchmark::kMicrosecond);

void windowArmorStep(benchmark::State& state) {
    LoadedWindow loaded;
    loaded.swing(state, ScrollControl::Armor, 20, 19, 3);
}
BENCHMARK(windowArmorStep)->Unit(benchmark::kMicrosecond);

void windowHeatSinkStep(benchmark::State& state) {
    LoadedWindow loaded;
    loaded.swing(state, ScrollControl::HeatSinks, 20, 19);
}
BENCHMARK(windowHeatSinkStep)->Unit(benchmark::kMicrosecond);

// The redraw alone: what every event pays after its rule.
void windowListRedraw(benchmark::State& state) {
    LoadedWindow loaded;
    for (auto _ : state) {
        const bench::Counted counted;
        redrawLists(loaded.editor);
        benchmark::DoNotOptimize(loaded.window.listRows);
    }
}
BENCHMARK(windowListRedraw)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tarvex
