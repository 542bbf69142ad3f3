// One step of a scroll bar as the window runs it: the change rule, then the redraw of
// both list panels the window model makes after every event (their weights, slot counts
// and damage are design-dependent). The design is the loaded 100-ton one of the tonnage
// benchmarks, built here through the same rules.

#include <benchmark/benchmark.h>

#include <stdexcept>

#include "bench/counted.h"
#include "bench/silent_host.h"
#include "database/binary_database.h"
#include "model/armor.h"
#include "model/frame.h"
#include "model/item_lists.h"
#include "options/engine.h"
#include "options/heat_sinks.h"
#include "options/structure.h"
#include "ui/window_model.h"

namespace tarvex {
namespace {

using bench::SilentHost;

const EquipmentTable& table() {
    static const EquipmentTable loaded = [] {
        SilentHost host;
        return loadEquipmentTable(TARVEX_PROGRAM_DIR, host);
    }();
    return loaded;
}

struct LoadedWindow {
    MechDesign design;
    WindowState window;
    SilentHost host;
    WindowEditor editor{{design, table(), host, TARVEX_PROGRAM_DIR}, window};

    LoadedWindow() {
        openMainWindow(editor);
        setMechWeight(editor, 100);
        setWalk(editor, 4);
        selectEngine(editor, EngineType::XL);
        selectInternalType(editor, InternalType::EndoSteel);
        selectArmorType(editor, ArmorType::FerroFibrous);
        setHeatSinks(editor, 20);
        applyArmorPreset(editor, maximumArmor);
        for (int list : {ListType::Energy, ListType::Ballistic, ListType::Missile})
            for (int item = 1; item <= 4 && item <= table().count(1, list); ++item)
                addMounted(editor, 1, list, item);
        for (int location : {loc::LA, loc::RA, loc::LT, loc::RT})
            installFromCriticalList(editor, design.unplaced.size(), location);
        if (design.mounted.count == 0) throw std::runtime_error("no items were added");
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
