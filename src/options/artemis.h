#pragma once

#include "model/editor.h"

namespace tarvex {

// The racks each Artemis system is fitted for, in the submenus' order.
enum class ArtemisChoice { none = 1, srms = 2, lrms = 3, both = 4 };
enum class ArtemisSystem { iv = 1, v = 2 };
enum class RackKind { srm, lrm };
constexpr int code(ArtemisChoice c) {
    return static_cast<int>(c);
}

void selectArtemisIV(Editor& editor, int index);
void selectArtemisV(Editor& editor, int index);
// Fits (adding) or takes out the fire control of one system on every rack of a kind
// already on the design.
void applyArtemis(Editor& editor, RackKind kind, ArtemisSystem system, bool adding);

// What the Cockpit menu offers of the two Artemis submenus when it opens.
bool artemisVMenuOffered(const MechDesign& design);
bool artemisIVChoiceOffered(const MechDesign& design, int index);
bool artemisVChoiceOffered(const MechDesign& design, int index);

}  // namespace tarvex
