#include "options/fixed_slots.h"

#include "model/slot_upkeep.h"

namespace tarvex {

void emptySlot(Editor& editor, int location, int slot) {
    clearArmored(editor, location, slot);
    SlotEntry& s = editor.design.grid.at(location, slot);
    s.techBase = 0;
    s.listType = 0;
    s.content = 0;
    s.mountedRow = 0;
    s.flags = 0;
    s.text.clear();
    s.style = styleNormal;
}

void setFixedSlot(MechDesign& design, int location, int slot, FixedItem item,
                  const std::string& text) {
    SlotEntry& s = design.grid.at(location, slot);
    s = SlotEntry{};
    s.content = fixedContent(item);
    s.text = text;
}

bool holdsFixed(const MechDesign& design, int location, int slot, FixedItem item) {
    return design.grid.at(location, slot).content == fixedContent(item);
}

}  // namespace tarvex
