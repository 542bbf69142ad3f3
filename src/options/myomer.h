#pragma once

#include "model/codes.h"
#include "model/editor.h"

namespace tarvex {

// Triple Strength Myomer comes as six slots of one Inner Sphere item, whatever the
// design's tech base.
constexpr int tripleStrengthSlots = 6;

void selectMyomer(Editor& editor, Myomer chosen);
void toggleSupercharger(Editor& editor);
// The boosted run is shown while MASC or the supercharger is fitted.
bool boostedRunShown(const MechDesign& design);

// What the Internal menu offers among the myomers when it opens.
bool myomerOffered(const MechDesign& design, Myomer myomer);

}  // namespace tarvex
