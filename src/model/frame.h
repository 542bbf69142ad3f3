#pragma once

#include "model/editor.h"

namespace tarvex {

// The tonnage control moves in steps of 5 between these, 100 at its top.
constexpr int minimumTonnage = 10;
constexpr int maximumTonnage = 100;
constexpr int tonnageStep = 5;
// The walking MP control runs 0..30, 30 at its top.
constexpr int walkTop = 30;

// Internal structure points of one location at a tonnage (0 for a tonnage without a row).
int structurePoints(int tonnage, Location location);
// Standard engine weight of a rating; 0 for a rating without a row.
float standardEngineWeight(int rating);

// The tonnage step nearest to a value, inside 10..100: the tonnage control moves in
// steps of 5 only, and neither frame table has a row between them.
int tonnageStepOf(int tons);

void setInternalStructure(Editor& editor, int tonnage);

}  // namespace tarvex
