#pragma once

#include "model/editor.h"

namespace tarvex {

void placeEndoSteel(Editor& editor);
void placeFerroFibrous(Editor& editor);

}  // namespace tarvex
