#pragma once

#include <string>
#include <vector>

#include "database/equipment.h"
#include "model/design.h"

namespace tarvex {

// A design names its items by their place in the equipment table, and its weights,
// slots and summary were worked out from the records found there. When the table is
// replaced, the design stays true only while every record it relies on is the same
// record at the same place. It relies on every item in its slots, on its weapon list
// and its unplaced list, and on the whole internal list, whose rows the construction
// options read by place whether or not an item of theirs is on the design at the moment.
//
// The names (as the old table gives them, each once, in the order met) of the records
// the design relies on that the new table changes or no longer holds.
std::vector<std::string> reliedOnRecordsChanged(const MechDesign& design,
                                                const EquipmentTable& before,
                                                const EquipmentTable& after);

}  // namespace tarvex
