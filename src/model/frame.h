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

void updateEngineRating(Editor& editor);
void setInternalStructure(Editor& editor, int tonnage);
// Tonnage and walk: set the value, running the change rule only on a real change.
// A tonnage off the control's steps is taken to the nearest step inside 10..100.
void setMechWeight(Editor& editor, int tons);
void setWalk(Editor& editor, int walk);
// Changes the walk limit; a value above it is lowered through the walk rule.
void setWalkMaximum(Editor& editor, int maximum);

}  // namespace tarvex
