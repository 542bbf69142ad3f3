#pragma once

#include "model/editor.h"

namespace tarvex {

// Sets one armor position through the armor change rule (only on a real change).
void setArmor(Editor& editor, int position, int points);
void updateArmorWeight(Editor& editor);
// 0 Maximum, 1 Half, 2 Zero.
void applyArmorPreset(Editor& editor, int choice);
void toggleArmorLock(Editor& editor);

}  // namespace tarvex
