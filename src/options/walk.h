#pragma once

#include "model/editor.h"

namespace tarvex {

// The walk: set the value, running the walk rule only on a real change. The engine, the
// armor and the jump jets lower the walk through it, so it lives with the options.
void setWalk(Editor& editor, int walk);
// Changes the walk limit; a value above it is lowered through the walk rule.
void setWalkMaximum(Editor& editor, int maximum);

}  // namespace tarvex
