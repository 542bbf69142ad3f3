#pragma once

#include "model/editor.h"

namespace tarvex {

// The SpecialValues: weights, slot counts and damage that depend on the design (its
// tonnage, direct-fire weight or engine weight). A record stores -k for entry k, since
// the database cannot hold a number that changes with the design.
float computeSpecialValue(const Editor& editor, int k);
void recalculateSpecialValues(Editor& editor);

}  // namespace tarvex
