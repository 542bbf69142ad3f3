#pragma once

// The design the step benchmarks time their rules on, built through the rules
// themselves over the shipped database.

#include <stdexcept>

#include "core/silent_host.h"
#include "database/binary_database.h"
#include "model/armor.h"
#include "model/frame.h"
#include "model/item_lists.h"
#include "options/engine.h"
#include "options/heat_sinks.h"
#include "options/structure.h"

namespace tarvex::bench {

inline const EquipmentTable& shippedTable() {
    static const EquipmentTable loaded = [] {
        SilentHost host;
        return loadEquipmentTable(TARVEX_PROGRAM_DIR, host);
    }();
    return loaded;
}

// Turns the started design of the editor into a 100-ton one with everything the tonnage
// chain touches: an XL engine near its limit, Endo Steel and Ferro-Fibrous slot items,
// extra heat sinks, maximum armor and a dozen weapons, some of them placed.
inline void loadDesign(Editor& editor) {
    MechDesign& design = editor.design;
    setMechWeight(editor, 100);
    setWalk(editor, 4);
    selectEngine(editor, EngineType::XL);
    selectInternalType(editor, InternalType::EndoSteel);
    selectArmorType(editor, ArmorType::FerroFibrous);
    setHeatSinks(editor, 20);
    applyArmorPreset(editor, maximumArmor);
    for (int list : {list::energy, list::ballistic, list::missile})
        for (int item = 1; item <= 4 && item <= editor.table.count(1, list); ++item)
            addMounted(editor, 1, list, item);
    for (int location : {loc::LA, loc::RA, loc::LT, loc::RT})
        installFromCriticalList(editor, design.unplaced.size(), location);
    if (design.mounted.count == 0) throw std::runtime_error("no items were added");
}

}  // namespace tarvex::bench
