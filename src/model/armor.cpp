#include "model/armor.h"

// Placeholder bodies: this unit is being built.
#pragma GCC diagnostic ignored "-Wunused-parameter"
namespace tarvex {

void setArmor(Editor& editor, int position, int points) {}
void updateArmorWeight(Editor& editor) {}
void applyArmorPreset(Editor& editor, int choice) {}
void toggleArmorLock(Editor& editor) {}

}  // namespace tarvex
