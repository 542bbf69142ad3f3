#pragma once

// The designs the benchmarks measure with, built through the same rules a user's
// changes run: the shipped database, a loaded 100-ton design and a family of varied
// ones for the batch figures.

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "changes/startup.h"
#include "changes/tonnage.h"
#include "database/binary_database.h"
#include "model/armor.h"
#include "model/editor.h"
#include "model/frame.h"
#include "model/item_lists.h"
#include "model/silent_host.h"
#include "options/engine.h"
#include "options/heat_sinks.h"
#include "options/structure.h"
#include "options/walk.h"

namespace tarvex::bench {

inline const EquipmentTable& shippedTable() {
    static const EquipmentTable loaded = [] {
        SilentHost host;
        return loadEquipmentTable(TARVEX_PROGRAM_DIR, host);
    }();
    return loaded;
}

// 100 tons, an XL engine near its limit, Endo Steel and Ferro-Fibrous, 20 heat sinks,
// maximum armor and a dozen weapons, some of them placed in the arms and side torsos.
inline void buildLoadedDesign(Editor& editor) {
    startUp(editor);
    setMechWeight(editor, 100);
    setWalk(editor, 4);
    selectEngine(editor, EngineType::XL);
    selectInternalType(editor, InternalType::EndoSteel);
    selectArmorType(editor, ArmorType::FerroFibrous);
    setHeatSinks(editor, 20);
    applyArmorPreset(editor, maximumArmor);
    for (ListType list : {ListType::Energy, ListType::Ballistic, ListType::Missile})
        for (int item = 1; item <= 4 && item <= editor.table.count(1, list); ++item)
            addMounted(editor, itemRef(1, list, item));
    for (Location location :
         {Location::LeftArm, Location::RightArm, Location::LeftTorso, Location::RightTorso})
        installFromCriticalList(editor, editor.design.unplaced.size(), location);
    if (editor.design.mounted.count == 0) throw std::runtime_error("no items were added");
}

// Places every item left in the critical list, each in the first location that takes
// it: only a design with nothing left to place can be saved or printed.
inline void placeEverything(Editor& editor) {
    constexpr std::array locations{Location::RightTorso, Location::LeftTorso,   Location::RightArm,
                                   Location::LeftArm,    Location::CenterTorso, Location::RightLeg,
                                   Location::LeftLeg,    Location::Head};
    while (editor.design.unplaced.size() > 0) {
        const int before = editor.design.unplaced.size();
        for (Location location : locations) {
            installFromCriticalList(editor, before, location);
            if (editor.design.unplaced.size() < before) break;
        }
        if (editor.design.unplaced.size() == before)
            throw std::runtime_error(editor.record(editor.design.unplaced[before].ref()).name +
                                     " fits in no location");
    }
}

// A design that can be saved and printed: 100 tons, walking 3 on a standard engine,
// 16 heat sinks, maximum armor, four energy weapons and four missile racks, every item
// placed.
inline void buildCompleteDesign(Editor& editor) {
    startUp(editor);
    setMechWeight(editor, 100);
    setWalk(editor, 3);
    setHeatSinks(editor, 16);
    applyArmorPreset(editor, maximumArmor);
    for (ListType list : {ListType::Energy, ListType::Missile})
        for (int item = 1; item <= 4 && item <= editor.table.count(1, list); ++item)
            addMounted(editor, itemRef(1, list, item));
    placeEverything(editor);
}

// The n-th of a family of ordinary designs: every tonnage from 20 to 100, walking 3 to
// 6, a few weapons of a list that changes with n, all placed, named "Bench n".
inline void buildVariedDesign(Editor& editor, int n) {
    startUp(editor);
    const int tons = 20 + 5 * (n % 17);
    setMechWeight(editor, tons);
    setWalk(editor, std::min(3 + n % 4, 400 / tons));
    setHeatSinks(editor, 10 + n % 6);
    applyArmorPreset(editor, n % 2 == 0 ? maximumArmor : halfArmor);
    const ListType list = std::array{ListType::Energy, ListType::Missile, ListType::Other}[n % 3];
    for (int item = 1; item <= 1 + n % 4 && item <= editor.table.count(1, list); ++item)
        addMounted(editor, itemRef(1, list, item));
    placeEverything(editor);
    editor.design.designName = "Bench " + std::to_string(n);
}

}  // namespace tarvex::bench
