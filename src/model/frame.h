#pragma once

#include "model/editor.h"

namespace tarvex {

void updateEngineRating(Editor& editor);
void setInternalStructure(Editor& editor, int tonnage);
// Tonnage and walk: set the value, running the change rule only on a real change.
void setMechWeight(Editor& editor, int tons);
void setWalk(Editor& editor, int walk);
// Changes the walk limit; a value above it is lowered through the walk rule.
void setWalkMaximum(Editor& editor, int maximum);

}  // namespace tarvex
