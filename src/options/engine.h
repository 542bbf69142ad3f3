#pragma once

#include "model/editor.h"

namespace tarvex {

void updateMovement(Editor& editor);
void placeEngineSlots(Editor& editor);
void labelGyroSlots(Editor& editor);

}  // namespace tarvex
