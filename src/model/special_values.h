#pragma once

#include "model/editor.h"

namespace tarvex {

float computeSpecialValue(const Editor& editor, int k);
void recalculateSpecialValues(Editor& editor);

}  // namespace tarvex
