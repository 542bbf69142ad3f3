#pragma once

#include "model/editor.h"

namespace tarvex {

void installItem(Editor& editor);
void placeItem(Editor& editor, int location, int row);

}  // namespace tarvex
