/*
 * Small helpers shared by the design operations. They count a location's empty slots, resolve an
 * item's damage, append an unplaced row and size a turret from its load. A name table for built-in
 * items sits beside them. None of them keeps state; each reads or changes only the design or
 * editor it is handed.
 */
#include "model/design_helpers.h"

#include <cmath>

namespace tarvex {

// Twenty-one names; entries 0 and 14 are empty strings.
const std::array<const char*, 21> FixedItemNames{"",
                                                 "Cockpit",
                                                 "Sensors",
                                                 "Life Support",
                                                 "Engine",
                                                 "Gyro",
                                                 "Shoulder Actuator",
                                                 "Upper Arm Actuator",
                                                 "Lower Arm Actuator",
                                                 "Hand Actuator",
                                                 "Hip Actuator",
                                                 "Upper Leg Actuator",
                                                 "Lower Leg Actuator",
                                                 "Foot Actuator",
                                                 "",
                                                 "Command Console",
                                                 "Variable Range Targeting",
                                                 "Multi-trac II Targeting",
                                                 "Mechanical Jump Booster",
                                                 "Null Signature System",
                                                 "Turret"};

int freeSlots(const MechDesign& design, Location location) {
    int n = 0;
    // Slots are numbered from 1 up to and including the location's slot count.
    for (int slot = 1; slot <= design.grid.slotCount(location); ++slot)
        if (design.grid.at(location, slot).isEmpty()) ++n;
    return n;
}

int roundHalfEven(double value) {
    // Under the default rounding mode nearbyint sends halves to the even neighbour: 2.5 gives 2
    // and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(value));
}

int itemDamage(const Editor& editor, ItemRef item) {
    const int damage = editor.record(item).damage;
    // A non-negative damage is used as stored; a negative one is the negated index of a named
    // special value, so -3 reads specialValues.named(3).
    if (damage >= 0) return damage;
    return roundHalfEven(editor.design.specialValues.named(-damage));
}

void appendUnplaced(MechDesign& design, ItemRef item, int mountedRow) {
    // The mounted row is narrowed to 16 bits to fit the unplaced row.
    design.unplaced.append(UnplacedRow{item.techBase, item.listType, item.itemIndex,
                                       static_cast<std::int16_t>(mountedRow)});
}

float turretWeight(float load) {
    // Load 23 gives 23/10*2 = 4.6, plus 0.9999 is 5.5999, floored to 5 and halved to 2.5 tons;
    // load 20 gives 4.9999, floored to 4, so 2 tons.
    return static_cast<float>(std::floor(load / 10.0f * 2.0f + 0.9999f)) / 2.0f;
}

}  // namespace tarvex
