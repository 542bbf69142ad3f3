#include "model/slot_upkeep.h"

// Placeholder bodies: this unit is being built.
#pragma GCC diagnostic ignored "-Wunused-parameter"
namespace tarvex {

float itemWeight(const Editor& editor, const ItemRef& ref) { return 0.0f; }
int itemCriticals(const Editor& editor, const ItemRef& ref) { return 0; }
std::string slotText(const MechDesign& design, int location, int slot) { return {}; }
void setSlotText(Editor& editor, int location, int slot) {}
void setSlotStyle(MechDesign& design, int location, int slot, int style) {}
void clearArmored(Editor& editor, int location, int slot) {}
void clearSlot(Editor& editor, int location, int slot) {}
bool artemisIVApplies(const Editor& editor, const ItemRef& ref) { return false; }
bool artemisVApplies(const Editor& editor, const ItemRef& ref) { return false; }
void setSlotText(MechDesign& design, int location, int slot, const std::string& text) {}
void uninstallSlot(Editor& editor, int location, int slot) {}
void uninstallSelectedSlot(Editor& editor) {}
void removeSelectedSlot(Editor& editor) {}

}  // namespace tarvex
