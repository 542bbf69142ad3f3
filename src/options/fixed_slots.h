#pragma once

#include <string>

#include "model/editor.h"

namespace tarvex {

// Writes a built-in component into a slot that has just been emptied.
void setFixedSlot(MechDesign& design, Location location, int slot, FixedItem item,
                  const std::string& text);
bool holdsFixed(const MechDesign& design, Location location, int slot, FixedItem item);

}  // namespace tarvex
