/*
 * Writes built-in components into grid slots and recognises them afterwards by the same
 * fixedContent code.
 */
#include "options/fixed_slots.h"

namespace tarvex {

void setFixedSlot(MechDesign& design, Location location, int slot, FixedItem item,
                  const std::string& text) {
    SlotEntry& s = design.grid.at(location, slot);
    // Resetting to a default entry first keeps no field of the previous content in the slot.
    s = SlotEntry{};
    s.content = fixedContent(item);
    s.text = text;
}

bool holdsFixed(const MechDesign& design, Location location, int slot, FixedItem item) {
    return design.grid.at(location, slot).content == fixedContent(item);
}

}  // namespace tarvex
