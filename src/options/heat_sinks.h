#pragma once

#include "model/editor.h"

namespace tarvex {

// The internal-list item of one heat sink of the chosen type.
int heatSinkItemIndex(const MechDesign& design);
// Heat sinks the engine carries without critical slots.
int integralHeatSinks(const MechDesign& design);
// Heat sink items the design needs to place for its count, type and engine.
int heatSinkItemsNeeded(const MechDesign& design);
// Whether a row or slot holds a heat sink item. Rows 11 and 12 of the internal list are
// heat sinks in one tech base and something else in the other, so the recognised item
// decides. An item the person added (mountedRow > 0) is equipment, not the design's sinks.
bool isHeatSinkItem(const Editor& editor, ItemRef item, int mountedRow);

// Heat sink items the slots hold, of any type, each filling its number of slots.
int placedHeatSinkItems(const Editor& editor);
void updateHeatSinks(Editor& editor);
// Adds (delta > 0) or takes away (delta < 0) heat sink items.
void adjustHeatSinkItems(Editor& editor, int delta);
// The heat sink count: set the value, running the change rule only on a real change.
void setHeatSinks(Editor& editor, int count);
void selectHeatSinkType(Editor& editor, HeatSinkType type);
// Whether the Heat Sinks menu offers a type to this design's tech base.
bool heatSinkTypeOffered(const MechDesign& design, HeatSinkType type);

}  // namespace tarvex
