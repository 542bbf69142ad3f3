#pragma once

#include <cstdint>

#include "model/editor.h"

namespace tarvex {

// Slots 1..slot count of a location whose content is 0.
int freeSlots(const MechDesign& design, Location location);
// The record's damage, or the SpecialValues entry it names, rounded halves to even.
int itemDamage(const Editor& editor, ItemRef item);
void appendUnplaced(MechDesign& design, ItemRef item, int mountedRow);
// A tenth of the load, rounded up to the next half ton.
float turretWeight(float load);
// A SpecialValues reference resolved to a whole number, halves to the even neighbour.
int roundHalfEven(double value);

}  // namespace tarvex
