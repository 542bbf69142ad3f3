#pragma once

#include <optional>
#include <string>
#include <vector>

#include "database/equipment.h"
#include "model/codes.h"
#include "model/design.h"

// What both ratings read from a design beyond its plain figures: the choices they
// distinguish, the items they recognise, and where a mounted item sits.

namespace tarvex::ratings {

inline Cockpit cockpitOf(const MechDesign& d) {
    return d.cockpit;
}
inline bool hasSensors(const MechDesign& d, Sensors s) {
    return d.sensors == s;
}
inline Myomer myomerOf(const MechDesign& d) {
    return d.myomer;
}
inline MechType mechTypeOf(const MechDesign& d) {
    return d.mechType;
}
inline bool improvedJumpJets(const MechDesign& d) {
    return d.jumpJets == JumpJetType::Improved;
}
inline bool isOmni(const MechDesign& d) {
    return d.omni == OmniChoice::Omni;
}
inline bool isClan(const MechDesign& d) {
    return d.techBase == TechBase::Clan;
}
// Ratings price and rate an engine by the rating it carries: above 400 it is large,
// exactly 400 is not.
inline bool ratedLarge(const MechDesign& d) {
    return d.engineRating > 400;
}

// Heat points a mounted heat sink or coolant pod takes away; 0 for anything else.
int dissipation(const ItemTraits& item);

// A mounted item: a MountedList row with an item, its record and what the rules know of it.
struct MountedItem {
    int row = 0;
    ItemRef ref;
    const EquipmentRecord* record = nullptr;
    ItemTraits traits;
};
// Every mounted item in row order.
std::vector<MountedItem> mountedItems(const MechDesign& d, const EquipmentTable& table);

// Slots 1..n of a location that hold anything: its slot count, never beyond the grid.
int usedSlotCount(const MechDesign& d, Location location);

struct SlotPlace {
    Location location = Location::Head;
    int slot = 0;
};
// The first slot carrying the row, locations 1 to 8 and slots from 1 up; nothing while
// the item is unplaced.
std::optional<SlotPlace> firstSlot(const MechDesign& d, int mountedRow);

// Which fire control an Artemis slot stands for under the design's current choices.
enum class ArtemisSlot { None, IV, V };
ArtemisSlot artemisSlot(const MechDesign& d, const EquipmentTable& table, Location location,
                        int slot);

}  // namespace tarvex::ratings
