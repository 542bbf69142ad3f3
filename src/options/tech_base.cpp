#include "options/tech_base.h"

#include <map>
#include <tuple>

#include "model/armor.h"
#include "model/frame.h"
#include "model/slot_upkeep.h"
#include "model/summary.h"
#include "options/engine.h"
#include "options/heat_sinks.h"
#include "options/jump_jets.h"
#include "options/mech_type.h"
#include "options/structure.h"

namespace tarvex {

namespace {

// The construction options' items that both tech bases know under the same row number.
bool sharedInternalItem(int itemIndex) {
    return itemIndex >= internal_item::heatSink && itemIndex <= internal_item::targetingComputer;
}

// The supercharger is row 13 of the Inner Sphere internal list and row 12 of the Clan's.
bool isSupercharger(ItemRef item) {
    if (item.listType != ListType::Internal) return false;
    return (item.techBase == code(TechBase::InnerSphere) &&
            item.itemIndex == internal_item::superchargerIS) ||
           (item.techBase == code(TechBase::Clan) &&
            item.itemIndex == internal_item::superchargerClan);
}

std::int16_t superchargerIndex(TechBase techBase) {
    return static_cast<std::int16_t>(techBase == TechBase::Clan ? internal_item::superchargerClan
                                                                : internal_item::superchargerIS);
}

// What the same item weighs in the new tech base's table, less what it weighed in the
// old one; Other Equipment carries the difference.
float weightChange(const Editor& editor, const ItemRef& old, TechBase techBase) {
    const ItemRef now{static_cast<std::int16_t>(code(techBase)), old.listType, old.itemIndex};
    return itemWeight(editor, now) - itemWeight(editor, old);
}

void moveUnplacedRows(Editor& editor, TechBase techBase) {
    MechDesign& d = editor.design;
    for (UnplacedRow& r : d.unplaced.rows) {
        if (r.listType != ListType::Internal) continue;
        if (isSupercharger(r.ref())) {
            r.techBase = static_cast<std::int16_t>(code(techBase));
            r.itemIndex = superchargerIndex(techBase);
        } else if (sharedInternalItem(r.itemIndex)) {
            addToCategory(d, SummaryCategory::OtherEquipment,
                          weightChange(editor, r.ref(), techBase));
            r.techBase = static_cast<std::int16_t>(code(techBase));
        }
    }
}

// Placed items keep their slots when the new table gives them as many; otherwise they
// go back to the critical list as the new tech base's item. The weight difference is
// counted once per item: a multi-slot item that stays is met once per slot, so its
// slots are counted off in groups of its size.
void movePlacedItems(Editor& editor, TechBase techBase) {
    MechDesign& d = editor.design;
    for (Location location : allLocations) {
        std::map<std::tuple<int, int>, int> slotsLeftOfItem;  // (tech base, item) -> slots
        for (int slot = 1; slot <= d.grid.slotCount(location); ++slot) {
            SlotEntry& e = d.grid.at(location, slot);
            if (e.listType != ListType::Internal || e.content <= 0 || e.techBase == code(techBase))
                continue;
            if (isSupercharger(e.ref())) {
                e.techBase = static_cast<std::int16_t>(code(techBase));
                e.content = superchargerIndex(techBase);
                continue;
            }
            if (!sharedInternalItem(e.content)) continue;
            const ItemRef old = e.ref();
            const ItemRef now{static_cast<std::int16_t>(code(techBase)), old.listType,
                              old.itemIndex};
            const int size = itemCriticals(editor, old);
            if (size == itemCriticals(editor, now)) {
                int& left = slotsLeftOfItem[{old.techBase, old.itemIndex}];
                if (left == 0) {
                    addToCategory(d, SummaryCategory::OtherEquipment,
                                  weightChange(editor, old, techBase));
                    left = size;
                }
                --left;
                e.techBase = now.techBase;
                setSlotText(editor, location, slot);
            } else {
                addToCategory(d, SummaryCategory::OtherEquipment,
                              weightChange(editor, old, techBase));
                clearSlot(editor, location, slot);
                d.unplaced[d.unplaced.size()].techBase = now.techBase;
            }
        }
    }
}

}  // namespace

void selectTechBase(Editor& editor, TechBase chosen) {
    MechDesign& d = editor.design;
    if (chosen == d.techBase) return;
    d.techBase = chosen;
    updateEngineRating(editor);
    if (d.armorType == ArmorType::FerroFibrous) updateArmorWeight(editor);
    placeEndoSteel(editor);
    placeFerroFibrous(editor);
    moveUnplacedRows(editor, d.techBase);
    movePlacedItems(editor, d.techBase);
    updateHeatSinks(editor);
    updateJumpWeight(editor);
    placeEngineSlots(editor);
    updateTonnageSummary(editor);
}

void selectOmni(Editor& editor, OmniChoice chosen) {
    MechDesign& d = editor.design;
    if (chosen == d.omni) return;
    d.omni = chosen;
    updateTonnageSummary(editor);
}

void dropOmniWithHardenedArmor(Editor& editor) {
    const MechDesign& d = editor.design;
    if (d.omni == OmniChoice::Omni && d.armorType == ArmorType::Hardened)
        selectOmni(editor, OmniChoice::Standard);
}

bool clanOffered(const MechDesign& d) {
    return d.myomer != Myomer::TripleStrength && d.mechType != MechType::Quad &&
           d.cockpit != Cockpit::CommandConsole && d.heatSinkType != HeatSinkType::Compact &&
           d.armorType != ArmorType::LightFerroFibrous &&
           d.armorType != ArmorType::HeavyFerroFibrous && d.sensors != Sensors::NullSignature;
}

bool innerSphereOffered(const MechDesign& d) {
    return d.cockpit != Cockpit::EnhancedImaging && d.heatSinkType != HeatSinkType::Laser &&
           d.artemisV == Artemis::None;
}

bool omniOffered(const MechDesign& d) {
    return d.armorType != ArmorType::Hardened;
}

}  // namespace tarvex
