#pragma once

#include "model/editor.h"

namespace tarvex {

// "&Exit": asks whether to quit; true for Yes, on which the window closes and the
// program ends. Nothing is saved.
bool exitCommand(Editor& editor);

}  // namespace tarvex
