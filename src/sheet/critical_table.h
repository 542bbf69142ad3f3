#pragma once

#include "model/design.h"
#include "sheet/sheet_printer.h"

namespace tarvex {

// The slots of one location below y, numbered 1 to 6 and, after a gap, 1 to 6 again.
// Answers the y of the last printed line.
int printCriticalColumn(const MechDesign& design, SheetPen& pen, Location location, int x, int y);

// The critical hit table with its hit tracks, at the foot of the left half.
void printCriticalTable(const MechDesign& design, SheetPen& pen);

}  // namespace tarvex
