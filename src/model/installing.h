#pragma once

#include "model/editor.h"

namespace tarvex {

// Installs UnplacedList row `row` into `location` (the location the window shows),
// unless a placement rule refuses it.
void installItem(Editor& editor, Location location, int row);
void placeItem(Editor& editor, Location location, int row);

}  // namespace tarvex
