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

}  // namespace tarvex
