#pragma once

#include "model/editor.h"

namespace tarvex {

void updateHeatSinks(Editor& editor);
void setHeatSinks(Editor& editor, int count);

}  // namespace tarvex
