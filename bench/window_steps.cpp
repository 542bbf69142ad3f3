// One step of a scroll bar as the window runs it: the change rule, then the redraw of
// both list panels the window model makes after every event (their weights, slot counts
// and damage are design-dependent). The design is the loaded 100-ton one of the tonnage
// benchmarks, built here through the same rules. The "as the window runs it" figures
// attach the undo history as the program does (every event keeps a step) and show the
// Weapon List; the "waiting items" pair measures the same step with 10 and with 1000
// items waiting in the critical list.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <malloc.h>

#include "bench/counted.h"
#include "bench/loaded_design.h"
#include "ui/edit_history.h"
#include "ui/window_model.h"

namespace tarvex {
namespace {

struct LoadedWindow {
    MechDesign design;
    WindowState window;
    SilentHost host;
    WindowEditor editor{{design, bench::shippedTable(), host, TARVEX_PROGRAM_DIR}, window};

    EditHistory history;

    LoadedWindow() {
        bench::buildLoadedDesign(editor);
        redrawLists(editor);
    }

    // As the program runs it: events keep undo steps, and the Weapon List shows every
    // item with its heat and damage.
    void asTheWindowRunsIt() {
        editor.history = &history;
        clickMode(editor, CriticalListMode::WeaponList);
    }

    // Adds items until `count` wait in the critical list, or the design holds as many
    // items as it can.
    void waiting(int count) {
        const ItemRef small{1, ListType::Energy, 1};
        while (design.unplaced.size() < count && addMounted(editor, small)) {
        }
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

void windowTonnageStepAsRun(benchmark::State& state) {
    LoadedWindow loaded;
    loaded.asTheWindowRunsIt();
    loaded.swing(state, ScrollControl::MechWeight, 100, 95);
}
BENCHMARK(windowTonnageStepAsRun)->Unit(benchmark::kMicrosecond);

// The same step with few and with many items waiting: the event's cost must not grow
// with the length of the critical list beyond the little its copy takes.
void windowTonnageStepWaiting(benchmark::State& state) {
    LoadedWindow loaded;
    loaded.asTheWindowRunsIt();
    clickMode(loaded.editor, CriticalListMode::CriticalList);
    loaded.waiting(static_cast<int>(state.range(0)));
    loaded.swing(state, ScrollControl::MechWeight, 100, 95);
}
BENCHMARK(windowTonnageStepWaiting)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Opening a menu of the bar, as the window does on every click on it.
void windowOpenMenu(benchmark::State& state) {
    LoadedWindow loaded;
    loaded.asTheWindowRunsIt();
    const std::array<MenuId, 4> menus{MenuId::File, MenuId::Engine, MenuId::Armor,
                                      MenuId::HeatSinks};
    std::size_t i = 0;
    for (auto _ : state) {
        const MenuId menu = menus[i++ % menus.size()];
        const bench::Counted counted;
        benchmark::DoNotOptimize(openMenu(loaded.editor, menu));
    }
}
BENCHMARK(windowOpenMenu)->Unit(benchmark::kMicrosecond);

// What the history keeps a step: the heap the undo history grows by over a hundred
// armor steps, each kept, per step. Printed at exit for bench/run.
void undoMemoryPerStep(benchmark::State& state) {
    std::size_t perStep = 0;
    for (auto _ : state) {
        LoadedWindow loaded;
        loaded.asTheWindowRunsIt();
        constexpr int steps = 100;
        const std::size_t before = mallinfo2().uordblks;
        for (int i = 0; i < steps; ++i)
            scroll(loaded.editor, ScrollControl::Armor, i % 2 == 0 ? 19 : 20, 3);
        if (loaded.history.undoSteps() != steps) state.SkipWithError("a step was not kept");
        perStep = (mallinfo2().uordblks - before) / steps;
    }
    state.counters["bytes_per_step"] = static_cast<double>(perStep);
    std::fprintf(stderr, "undo-bytes-per-step: %zu\n", perStep);
}
BENCHMARK(undoMemoryPerStep)->Iterations(1);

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
