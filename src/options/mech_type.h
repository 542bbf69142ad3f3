#pragma once

#include "model/codes.h"
#include "model/editor.h"

namespace tarvex {

constexpr const char* quadBoostersMessage =
    "Error: could not find room in the front legs to add Mechanical Jump Boosters to a Quad "
    "Mech.";

// The Mech Type menu's body type choice; choosing the current one does nothing. Which
// location the window shows afterwards is the window's business: an armless design's
// arms cannot be shown.
void selectMechType(Editor& editor, MechType chosen);

// Labels, actuators and blocked slots of locations 5..8 for the current body type: arm
// actuators on two legs, leg actuators and six usable slots on a quad's front legs. The
// slot counts and panel heights follow from the resizeLayout that always comes after.
void applyLimbLayout(Editor& editor);

// What the Mech Type menu offers, by body type and turret.
bool quadOffered(const MechDesign& design);
bool headTurretOffered(const MechDesign& design);
bool bothTorsoTurretsOffered(const MechDesign& design);

}  // namespace tarvex
