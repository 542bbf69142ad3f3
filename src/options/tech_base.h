#pragma once

#include "model/codes.h"
#include "model/editor.h"

namespace tarvex {

// The Mech Type menu's tech base choice; choosing the current one does nothing.
// Re-runs every rule that reads the tech base and moves the construction options' own
// items (list 7) to the new tech base's table. Equipment of lists 1..6 keeps the tech
// base it was added with. The lists panel following the new tech base is the window's.
void selectTechBase(Editor& editor, TechBase chosen);
void selectOmni(Editor& editor, OmniChoice chosen);

// Omni frames cannot carry Hardened armor: a design that holds both (only a loaded one
// can) becomes a standard design when the Mech Type menu opens.
void dropOmniWithHardenedArmor(Editor& editor);

// What the Mech Type menu offers. Each tech-bound option closes the way to the other
// tech base, so a switch never has to undo one of them.
bool clanOffered(const MechDesign& design);
bool innerSphereOffered(const MechDesign& design);
bool omniOffered(const MechDesign& design);

}  // namespace tarvex
