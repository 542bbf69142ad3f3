#pragma once

#include "model/editor.h"

namespace tarvex {

// The internal-list item of one jump jet of the chosen type: 3 standard, 4 improved.
int jumpJetItemIndex(const MechDesign& design);

void updateJumpWeight(Editor& editor);
// Jumping MP and booster MP: set the value, running the change rule only on a real change.
void setJumpRating(Editor& editor, int mp);
void setJumpBoosters(Editor& editor, int mp);
// Changes the jumping MP limit; a value above it is lowered through the jumping MP rule.
void setJumpRatingMaximum(Editor& editor, int maximum);
// Jump jets of the chosen type the slots hold.
int placedJumpJets(const MechDesign& design);
// Adds (delta > 0) or takes away (delta < 0) jump jet items.
void adjustJumpJetItems(Editor& editor, int delta);
void selectJumpJetType(Editor& editor, JumpJetType type);
void toggleJumpBoosters(Editor& editor);
// Improved jets and mechanical boosters exclude each other: each is offered only
// while the other is not fitted.
bool improvedJumpJetsOffered(const MechDesign& design);
bool jumpBoostersOffered(const MechDesign& design);

}  // namespace tarvex
