#pragma once

#include "model/editor.h"

namespace tarvex {

// Writes the critical grid of the default design: contents, slot counts, the other
// planes 0, and each cell's text and normal style.
void writeDefaultGrid(Editor& editor);

// Builds the default design once the equipment table is loaded and derives every
// value the window shows from it.
void startUp(Editor& editor);

}  // namespace tarvex
