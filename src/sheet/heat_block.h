#pragma once

#include "model/design.h"
#include "sheet/sheet_printer.h"

namespace tarvex {

// "Single", "Double", "Compact" or "Laser".
const char* heatSinkTypeName(const MechDesign& design);

// Heat sinks counted on the sheet: the count set plus every mounted heat sink item.
int sheetHeatSinkCount(const MechDesign& design, const EquipmentTable& table);

// The heat sink block, the warrior data (twice with a command console) and the heat
// scale, from the line under the tonnage summary at y.
void printHeatBlock(const MechDesign& design, const EquipmentTable& table, SheetPen& pen, int y);

}  // namespace tarvex
