#include "options/structure.h"

#include <array>
#include <string>

#include "model/armor.h"
#include "model/design_helpers.h"
#include "model/item_lists.h"
#include "model/slot_upkeep.h"
#include "model/summary.h"
#include "options/engine.h"

namespace tarvex {

namespace {

// How many one-slot items of the internal list a type needs, by tech base.
struct SlotItems {
    int item;  // 0: the type needs none
    int innerSphere;
    int clan;
};

constexpr std::array<SlotItems, choiceCount<ArmorType> + 1> armorSlotItems{{
    {0, 0, 0},                                // (no type 0)
    {0, 0, 0},                                // Standard
    {internal_item::ferroFibrous, 14, 7},     // Ferro-Fibrous
    {0, 0, 0},                                // Hardened
    {internal_item::ferroFibrous, 7, 7},      // Light Ferro-Fibrous
    {internal_item::ferroFibrous, 21, 21},    // Heavy Ferro-Fibrous
    {internal_item::laserReflective, 10, 5},  // Laser Reflective
    {internal_item::reactive, 14, 7},         // Reactive (Blazer)
}};

constexpr std::array<SlotItems, choiceCount<InternalType> + 1> structureSlotItems{{
    {0, 0, 0},
    {0, 0, 0},                          // Standard
    {internal_item::endoSteel, 14, 7},  // Endo Steel
    {0, 0, 0},                          // Composite
    {0, 0, 0},                          // Reinforced
}};

constexpr std::array<int, 3> armorItemSet{internal_item::ferroFibrous,
                                          internal_item::laserReflective, internal_item::reactive};
constexpr std::array<int, 1> structureItemSet{internal_item::endoSteel};

// Tonnage divisor of the internal structure weight, by structure type.
constexpr std::array<float, choiceCount<InternalType> + 1> structureDivisor{10.0f, 10.0f, 20.0f,
                                                                            20.0f, 5.0f};

template <std::size_t N, typename Choice>
SlotItems slotItemsOf(const std::array<SlotItems, N>& table, Choice type) {
    return table[static_cast<std::size_t>(code(type))];
}

template <std::size_t M>
bool inSet(const std::array<int, M>& set, ListType listType, int item) {
    if (listType != ListType::Internal) return false;
    for (int i : set)
        if (i == item) return true;
    return false;
}

// Keeps as many slot items of the set as the target count allows, placed ones first
// (slot number first, then location), then unplaced ones counted from the end; every
// other item of the set goes, and any shortfall waits in the UnplacedList.
template <std::size_t M>
void placeSlotItems(Editor& editor, const std::array<int, M>& set, const SlotItems& target) {
    MechDesign& d = editor.design;
    int remaining = d.techBase == TechBase::Clan ? target.clan : target.innerSphere;

    for (int slot = 1; slot <= slotsPerLocation; ++slot) {
        for (Location location : allLocations) {
            SlotEntry& s = d.grid.at(location, slot);
            if (s.content <= 0 || !inSet(set, s.listType, s.content)) continue;
            if (s.content == target.item && remaining > 0) {
                --remaining;
                continue;
            }
            emptySlot(editor, location, slot);
        }
    }

    for (int row = d.unplaced.size(); row >= 1; --row) {
        const UnplacedRow& r = d.unplaced[row];
        if (!inSet(set, r.listType, r.itemIndex)) continue;
        if (r.itemIndex == target.item && remaining > 0) {
            --remaining;
            continue;
        }
        removeUnplaced(editor, row);
    }

    for (; remaining > 0; --remaining)
        appendUnplaced(d, itemRef(d.techBase, ListType::Internal, target.item), noMountedRow);
}

}  // namespace

float internalStructureWeight(int tonnage, InternalType internal) {
    return static_cast<float>(tonnage) / structureDivisor[static_cast<std::size_t>(code(internal))];
}

std::optional<int> slotItemsCalledFor(const MechDesign& design, int internalItem) {
    const auto calledFor = [&](const SlotItems& target) {
        if (target.item != internalItem) return 0;
        return design.techBase == TechBase::Clan ? target.clan : target.innerSphere;
    };
    if (inSet(armorItemSet, ListType::Internal, internalItem))
        return calledFor(slotItemsOf(armorSlotItems, design.armorType));
    if (inSet(structureItemSet, ListType::Internal, internalItem))
        return calledFor(slotItemsOf(structureSlotItems, design.internal));
    return std::nullopt;
}

void placeEndoSteel(Editor& editor) {
    MechDesign& d = editor.design;
    placeSlotItems(editor, structureItemSet, slotItemsOf(structureSlotItems, d.internal));
    setCategory(d, SummaryCategory::Structure, internalStructureWeight(d.mechWeight, d.internal));
}

void placeFerroFibrous(Editor& editor) {
    placeSlotItems(editor, armorItemSet, slotItemsOf(armorSlotItems, editor.design.armorType));
}

void selectArmorType(Editor& editor, ArmorType type) {
    MechDesign& d = editor.design;
    if (type == d.armorType) return;
    d.armorType = type;
    updateArmorWeight(editor);
    placeFerroFibrous(editor);
    updateMovement(editor);
    updateTonnageSummary(editor);
}

void selectInternalType(Editor& editor, InternalType type) {
    MechDesign& d = editor.design;
    if (type == d.internal) return;
    d.internal = type;
    placeEndoSteel(editor);
    updateTonnageSummary(editor);
}

void dropHardenedArmorOnOmni(Editor& editor) {
    const MechDesign& d = editor.design;
    // Hardened armor cannot go on an omni frame. Should a design arrive that way, it
    // falls back to Standard through the full choice, so the weight, the armor slots
    // and the running MP all stop counting it as Hardened.
    if (d.omni == OmniChoice::Omni && d.armorType == ArmorType::Hardened)
        selectArmorType(editor, ArmorType::Standard);
}

bool armorTypeOffered(const MechDesign& design, ArmorType type) {
    if (type == ArmorType::LightFerroFibrous || type == ArmorType::HeavyFerroFibrous)
        return design.techBase == TechBase::InnerSphere;
    if (type == ArmorType::Hardened) return design.omni != OmniChoice::Omni;
    return true;
}

}  // namespace tarvex
