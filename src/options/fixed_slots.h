#pragma once

#include <string>

#include "model/editor.h"

namespace tarvex {

// A slot the construction options empty: its armored mark (and the mark's weight)
// goes first, then every plane and the text.
void emptySlot(Editor& editor, int location, int slot);
// Writes a built-in component into a slot that has just been emptied.
void setFixedSlot(MechDesign& design, int location, int slot, FixedItem item,
                  const std::string& text);
bool holdsFixed(const MechDesign& design, int location, int slot, FixedItem item);

}  // namespace tarvex
