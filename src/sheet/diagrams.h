#pragma once

#include "model/design.h"
#include "sheet/sheet_printer.h"

namespace tarvex {

// The block label of a location on the diagrams: a quad's limbs are its four legs.
const char* diagramLabel(const MechDesign& design, Location location);

// The sheet title and the front armor, rear armor and internal structure diagrams.
// Answers the y at which the weapons table begins.
int printDiagrams(const MechDesign& design, SheetPen& pen);

}  // namespace tarvex
