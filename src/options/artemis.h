#pragma once

#include "model/codes.h"
#include "model/editor.h"

namespace tarvex {

enum class RackKind { srm, lrm };

void selectArtemisIV(Editor& editor, Artemis chosen);
void selectArtemisV(Editor& editor, Artemis chosen);
// Fits (adding) or takes out the fire control of one system on every rack of a kind
// already on the design.
void applyArtemis(Editor& editor, RackKind kind, ArtemisSystem system, bool adding);

// What the Cockpit menu offers of the two Artemis submenus when it opens.
bool artemisVMenuOffered(const MechDesign& design);
bool artemisIVChoiceOffered(const MechDesign& design, Artemis choice);
bool artemisVChoiceOffered(const MechDesign& design, Artemis choice);

}  // namespace tarvex
