#pragma once

#include "model/editor.h"

namespace tarvex {

// Adds the item to the MountedList and the UnplacedList; false, with a message and
// nothing added, when the design already holds maxMountedItems items.
bool addMounted(Editor& editor, int techBase, int listType, int itemIndex);
void removeMounted(Editor& editor, int row);
void removeUnplaced(Editor& editor, int row);
int findMountedRow(Editor& editor, int n);
// recalculateSpecialValues, updateTonnageSummary and both list panels.
void refresh(Editor& editor);

// Commands of the lists panel, the critical list and the Edit menu. Each reads the
// window state it needs (list base and type, scroll values, selectedRow, shownLocation).

// Double-click on row k (1..9) of the lists panel, with the hand-weapon limit.
void addFromList(Editor& editor, int k);
// Item List "&Add Item": the item at selectedRow (an index into the shown list).
void addItemFromList(Editor& editor);
// Item List "&Install Item": adds the item at selectedRow and installs it into
// shownLocation.
void installItemFromList(Editor& editor);
// Critical "&Install": installs UnplacedList row selectedRow when it exists.
void installFromCriticalList(Editor& editor);
// Critical "&Remove": takes UnplacedList row selectedRow off the design.
void removeFromCriticalList(Editor& editor);
// Weapon List ordinal selectedRow. A double-click on a Weapon List row runs
// installFromWeaponList alone; the Mech List "&Install" and "&Uninstall" commands are
// installFromMechList and uninstallFromMechList, which redraw after it.
void installFromWeaponList(Editor& editor);
void uninstallFromWeaponList(Editor& editor);
void removeFromWeaponList(Editor& editor);
void installFromMechList(Editor& editor);
void uninstallFromMechList(Editor& editor);
// Edit menu, each after its "WARNING!" confirmation.
void removeAllItems(Editor& editor);
void uninstallAllItems(Editor& editor);

}  // namespace tarvex
