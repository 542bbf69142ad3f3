#pragma once

#include <utility>
#include <vector>

#include "model/design.h"
#include "model/design_helpers.h"
#include "model/installing.h"
#include "model/item_lists.h"
#include "support/test_support.h"

// Small steps the item tests share: add an item by name, install an unplaced row,
// and read back where an item lies.
namespace tarvex::test {

// Adds the item and answers its MountedList row.
inline int addByName(Fixture& f, int techBase, const std::string& name) {
    const ItemRef ref = findItem(techBase, name);
    addMounted(f.editor, ref);
    return f.design.unplaced[f.design.unplaced.size()].mountedRow;
}

inline int unplacedRowOf(const MechDesign& d, int mountedRow) {
    for (int row = 1; row <= d.unplaced.size(); ++row)
        if (d.unplaced[row].mountedRow == mountedRow) return row;
    return 0;
}

// Installs the unplaced item of a MountedList row into a location, as a double-click
// on its critical list row does.
inline void installRow(Fixture& f, int mountedRow, Location location) {
    installItem(f.editor, location, unplacedRowOf(f.design, mountedRow));
}

// (location, slot) of every slot carrying a MountedList row.
inline std::vector<std::pair<Location, int>> slotsOf(const MechDesign& d, int mountedRow) {
    std::vector<std::pair<Location, int>> slots;
    for (Location l : allLocations)
        for (int s = 1; s <= slotsPerLocation; ++s)
            if (d.grid.at(l, s).content > 0 && d.grid.at(l, s).mountedRow == mountedRow)
                slots.emplace_back(l, s);
    return slots;
}

// Fills the lowest empty slots of a location with single-slot items until `left`
// remain free.
inline void fillUntilFree(Fixture& f, Location location, int left) {
    while (freeSlots(f.design, location) > left) {
        const int row = addByName(f, 1, "Medium Laser");
        installRow(f, row, location);
    }
}

}  // namespace tarvex::test
