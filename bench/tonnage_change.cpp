// The tonnage change rule is the longest chain a single scroll-bar step runs: movement,
// engine, heat sinks, structure, armor maxima, structure and armor slot items, jump
// weight, special values, slot counts, both list panels and the summary. Each step of
// the tonnage bar must feel instant, so the whole chain should stay far below a
// millisecond on a loaded design.

#include <benchmark/benchmark.h>

#include <stdexcept>

#include "bench/counted.h"
#include "bench/silent_host.h"
#include "database/binary_database.h"
#include "model/armor.h"
#include "model/frame.h"
#include "model/item_lists.h"
#include "model/startup.h"
#include "options/engine.h"
#include "options/heat_sinks.h"
#include "options/structure.h"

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

// A 100-ton design with everything the chain touches: an XL engine near its limit,
// Endo Steel and Ferro-Fibrous slot items, extra heat sinks, maximum armor and a
// dozen weapons, some of them placed.
struct LoadedDesign {
    MechDesign design;
    SilentHost host;
    Editor editor{design, table(), host, TARVEX_PROGRAM_DIR};

    LoadedDesign() {
        startUp(editor);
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
        for (int location : {loc::LA, loc::RA, loc::LT, loc::RT}) {
            installFromCriticalList(editor, design.unplaced.size(), location);
        }
        if (design.mounted.count == 0) throw std::runtime_error("no items were added");
    }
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
    for (int location = 1; location <= loc::count; ++location)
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
