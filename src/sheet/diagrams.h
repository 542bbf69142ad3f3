#pragma once

#include "model/design.h"
#include "sheet/sheet_printer.h"

namespace tarvex {

// The block label of a location on the diagrams: a quad's limbs are its four legs.
const char* diagramLabel(const MechDesign& design, Location location);

// The headings over the armor and the internal structure diagrams ("Ferro Fibrous Armor",
// "Endo Steel Internal").
const char* armorHeadingText(const MechDesign& design);
const char* structureHeadingText(const MechDesign& design);

// The sheet title and the front armor, rear armor and internal structure diagrams.
// Answers the y at which the weapons table begins.
int printDiagrams(const MechDesign& design, SheetPen& pen);

}  // namespace tarvex
