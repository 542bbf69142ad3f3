#pragma once

#include <string>

#include "model/editor.h"

namespace tarvex {

float itemWeight(const Editor& editor, const ItemRef& ref);
int itemCriticals(const Editor& editor, const ItemRef& ref);
int itemCriticals(const MechDesign& design, const EquipmentTable& table, const ItemRef& ref);
// Whether a missile launcher takes the Artemis IV or Artemis V share under the
// design's current options (Artemis IV wins when both apply).
bool artemisIVApplies(const MechDesign& design, const EquipmentTable& table, const ItemRef& ref);
bool artemisVApplies(const MechDesign& design, const EquipmentTable& table, const ItemRef& ref);
bool artemisIVApplies(const Editor& editor, const ItemRef& ref);
bool artemisVApplies(const Editor& editor, const ItemRef& ref);

// The cell text of a slot; "" for slots 7..12 of HD, LL and RL, which have no cell.
std::string slotText(const MechDesign& design, Location location, int slot);
// Writes the text the slot's contents call for: a fixed item's name, the item's name
// (in parentheses when rear mounted), the Artemis text of a fire-control slot, or "".
void setSlotText(Editor& editor, Location location, int slot);
// Writes the given text; ignored for slots without a cell.
void setSlotText(MechDesign& design, Location location, int slot, const std::string& text);
void setSlotStyle(MechDesign& design, Location location, int slot, SlotStyle style);
void clearArmored(Editor& editor, Location location, int slot);
// Empties one slot: its armored mark (and the mark's weight) goes first, then every
// plane and the text. The item it held is not put anywhere; callers see to that.
void emptySlot(Editor& editor, Location location, int slot);
void clearSlot(Editor& editor, Location location, int slot);
// What clearSlot does to a slot holding an item, without the recalculation after it:
// the item goes to the end of the UnplacedList and all of its slots are emptied. For
// the recalculation itself, which must not start itself again.
void uninstallPlacedItem(Editor& editor, Location location, int slot);

// Double-click on a slot cell, and Layout "&Uninstall" on the selected slot.
void uninstallSlot(Editor& editor, Location location, int slot);
// Layout "&Remove" on the selected slot: the item leaves the design altogether.
void removeSelectedSlot(Editor& editor, Location location, int slot);

}  // namespace tarvex
