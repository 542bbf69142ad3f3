#include "ratings/rating_inputs.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "model/slot_upkeep.h"

namespace tarvex::ratings {

namespace {

struct Recognised {
    std::string_view name;
    NamedItem item;
    int dissipation;
};

// Heat sinks added as items cool on top of those the heat sink count already rates;
// a coolant pod counts as one more sink.
constexpr std::array<Recognised, 12> recognisedItems{{
    {"CASE", NamedItem::Case, 0},
    {"CASE II", NamedItem::CaseII, 0},
    {"Hatchet", NamedItem::Hatchet, 0},
    {"Sword", NamedItem::Sword, 0},
    {"C3 Computer", NamedItem::C3Unit, 0},
    {"C3 Slave", NamedItem::C3Unit, 0},
    {"Heat Sink", NamedItem::HeatSink, 1},
    {"Coolant Pod", NamedItem::HeatSink, 1},
    {"Compact Heat Sink (1)", NamedItem::HeatSink, 1},
    {"Double Heat Sink", NamedItem::HeatSink, 2},
    {"Laser Heat Sink", NamedItem::HeatSink, 2},
    {"Compact Heat Sink (2)", NamedItem::HeatSink, 2},
}};

bool contains(const std::string& text, std::string_view word) {
    return text.find(word) != std::string::npos;
}

}  // namespace

ItemTraits traitsOf(const std::string& name) {
    ItemTraits t;
    for (const Recognised& r : recognisedItems) {
        if (name == r.name) {
            t.named = r.item;
            t.dissipation = r.dissipation;
        }
    }
    t.streak = contains(name, "Streak");
    t.ultra = contains(name, "Ultra");
    t.arrow = contains(name, "Arrow");
    t.arrowIV = contains(name, "Arrow IV");
    t.artillery = contains(name, "Artillery");
    t.srm = contains(name, "SRM");
    t.lrm = contains(name, "LRM");
    t.ssrm = contains(name, "SSRM");
    t.slrm = contains(name, "SLRM");
    return t;
}

std::vector<MountedItem> mountedItems(const MechDesign& d, const EquipmentTable& table) {
    std::vector<MountedItem> items;
    for (int row = 1; row <= d.mounted.size(); ++row) {
        const ItemRef& ref = d.mounted[row];
        if (ref.itemIndex <= 0) continue;
        const EquipmentRecord& record = table.record(ref);
        items.push_back(MountedItem{row, ref, &record, traitsOf(record.name)});
    }
    return items;
}

int usedSlotCount(const MechDesign& d, int location) {
    return std::clamp(d.grid.slotCount(location), 0, slotsPerLocation);
}

std::optional<SlotPlace> firstSlot(const MechDesign& d, int mountedRow) {
    for (int location = 1; location <= loc::count; ++location)
        for (int slot = 1; slot <= usedSlotCount(d, location); ++slot)
            if (d.grid.at(location, slot).mountedRow == mountedRow)
                return SlotPlace{location, slot};
    return std::nullopt;
}

ArtemisSlot artemisSlot(const MechDesign& d, const EquipmentTable& table, int location, int slot) {
    const SlotEntry& e = d.grid.at(location, slot);
    if (!(e.flags & slotflag::artemis) || e.content <= 0) return ArtemisSlot::None;
    const ItemRef launcher{e.techBase, e.listType, e.content};
    if (artemisIVApplies(d, table, launcher)) return ArtemisSlot::IV;
    if (artemisVApplies(d, table, launcher)) return ArtemisSlot::V;
    return ArtemisSlot::None;
}

}  // namespace tarvex::ratings
