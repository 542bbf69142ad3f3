#pragma once

#include "model/editor.h"

namespace tarvex {

// Adds the item to the MountedList and the UnplacedList; false, with a message and
// nothing added, when the design already holds maxMountedItems items.
bool addMounted(Editor& editor, ItemRef item);
void removeMounted(Editor& editor, int row);
void removeUnplaced(Editor& editor, int row);
// The MountedList row of the n-th live item (a Weapon List ordinal); 0 when there is none.
int mountedRowOfOrdinal(const MechDesign& design, int n);
// The same for a command on that row: an ordinal that names no item halts.
int findMountedRow(Editor& editor, int n);
// recalculateSpecialValues and updateTonnageSummary, after the item lists changed.
void refresh(Editor& editor);

// Commands of the lists panel, the critical list and the Edit menu. The window passes
// what it shows and has selected: the list (techBase, listType) and the item's index in
// it, an UnplacedList row, a Weapon List ordinal (the n-th live MountedList row), and
// the shown location an item is installed into.

// Double-click on a row of the lists panel, with the hand-weapon limit.
void addFromList(Editor& editor, ItemRef item);
// Item List "&Add Item" and "&Install Item" (the latter into `location`).
void addItemFromList(Editor& editor, ItemRef item);
void installItemFromList(Editor& editor, ItemRef item, Location location);
// Critical "&Install": installs UnplacedList row `row` when it exists.
void installFromCriticalList(Editor& editor, int row, Location location);
// Critical "&Remove": takes UnplacedList row `row` off the design.
void removeFromCriticalList(Editor& editor, int row);
// The Weapon List's item at `ordinal`. A double-click on a Weapon List row runs
// installFromWeaponList alone; the Mech List "&Install" and "&Uninstall" commands are
// installFromMechList and uninstallFromMechList, which update the summary after it.
void installFromWeaponList(Editor& editor, int ordinal, Location location);
void uninstallFromWeaponList(Editor& editor, int ordinal);
void removeFromWeaponList(Editor& editor, int ordinal);
void installFromMechList(Editor& editor, int ordinal, Location location);
void uninstallFromMechList(Editor& editor, int ordinal);
// Edit menu, each after its "WARNING!" confirmation.
void removeAllItems(Editor& editor);
void uninstallAllItems(Editor& editor);

}  // namespace tarvex
