/*
 * Gathers what the ratings read from a design beyond its plain figures: the heat taken away by
 * mounted cooling items, the mounted rows with their records and traits, and where a row first
 * sits in the slot grid. firstSlot scans locations in order and slots from 1, and artemisSlot
 * decides per slot which Artemis system applies under the design's choices.
 */
#include "ratings/rating_inputs.h"

#include <algorithm>

#include "model/slot_upkeep.h"

namespace tarvex::ratings {

int dissipation(const ItemTraits& item) {
    // Heat sinks added as items cool on top of those the heat sink count already rates;
    // a coolant pod counts as one more sink.
    switch (item.known) {
        case KnownItem::HeatSink:
        case KnownItem::CoolantPod:
        case KnownItem::CompactHeatSink1:
            return 1;
        case KnownItem::DoubleHeatSink:
        case KnownItem::LaserHeatSink:
        case KnownItem::CompactHeatSink2:
            return 2;
        default:
            return 0;
    }
}

std::vector<MountedItem> mountedItems(const MechDesign& d, const EquipmentTable& table) {
    std::vector<MountedItem> items;
    for (int row = 1; row <= d.mounted.size(); ++row) {
        const ItemRef& ref = d.mounted[row];
        // Rows holding no item are skipped, so the row numbers kept in the result can have gaps.
        if (ref.itemIndex <= 0) continue;
        const EquipmentRecord& record = table.record(ref);
        items.push_back(MountedItem{row, ref, &record, table.traits(ref)});
    }
    return items;
}

int usedSlotCount(const MechDesign& d, Location location) {
    // The clamp keeps the count in 0..slotsPerLocation whatever the grid stores.
    return std::clamp(d.grid.slotCount(location), 0, slotsPerLocation);
}

std::optional<SlotPlace> firstSlot(const MechDesign& d, int mountedRow) {
    for (Location location : allLocations)
        for (int slot = 1; slot <= usedSlotCount(d, location); ++slot)
            if (d.grid.at(location, slot).mountedRow == mountedRow)
                return SlotPlace{location, slot};
    return std::nullopt;
}

ArtemisSlot artemisSlot(const MechDesign& d, const EquipmentTable& table, Location location,
                        int slot) {
    const SlotEntry& e = d.grid.at(location, slot);
    // Only a flagged slot holding an item (positive content, not a fixed part) counts; IV is
    // tested first, so it wins when both apply.
    if (!(e.flags & slotflag::artemis) || e.content <= 0) return ArtemisSlot::None;
    const ItemRef launcher = e.ref();
    if (artemisIVApplies(d, table, launcher)) return ArtemisSlot::IV;
    if (artemisVApplies(d, table, launcher)) return ArtemisSlot::V;
    return ArtemisSlot::None;
}

}  // namespace tarvex::ratings
