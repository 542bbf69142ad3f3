#pragma once

#include "model/editor.h"

namespace tarvex {

float itemWeight(const Editor& editor, const ItemRef& ref);
int itemCriticals(const Editor& editor, const ItemRef& ref);
std::string slotText(const MechDesign& design, int location, int slot);
void setSlotText(Editor& editor, int location, int slot);
void setSlotStyle(MechDesign& design, int location, int slot, int style);
void clearArmored(Editor& editor, int location, int slot);
void clearSlot(Editor& editor, int location, int slot);

}  // namespace tarvex
