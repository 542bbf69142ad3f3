#pragma once

#include "model/editor.h"

namespace tarvex {

// Tonnage: set the value, running what follows a tonnage change only on a real change.
// A tonnage off the control's steps is taken to the nearest step inside 10..100.
void setMechWeight(Editor& editor, int tons);

}  // namespace tarvex
