#pragma once

#include "model/editor.h"

namespace tarvex {

// "&Exit": asks, and on Yes closes the main window, which ends the program.
// Nothing is saved.
void exitCommand(Editor& editor);

}  // namespace tarvex
