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

constexpr std::array<SlotItems, armor_type::count + 1> armorSlotItems{{
    {0, 0, 0},                                // (no type 0)
    {0, 0, 0},                                // Standard
    {internal_item::ferroFibrous, 14, 7},     // Ferro-Fibrous
    {0, 0, 0},                                // Hardened
    {internal_item::ferroFibrous, 7, 7},      // Light Ferro-Fibrous
    {internal_item::ferroFibrous, 21, 21},    // Heavy Ferro-Fibrous
    {internal_item::laserReflective, 10, 5},  // Laser Reflective
    {internal_item::reactive, 14, 7},         // Reactive (Blazer)
}};

constexpr std::array<SlotItems, internal_type::count + 1> structureSlotItems{{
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
constexpr std::array<float, internal_type::count + 1> structureDivisor{10.0f, 10.0f, 20.0f, 20.0f,
                                                                       5.0f};

template <std::size_t N>
SlotItems slotItemsOf(const std::array<SlotItems, N>& table, int type) {
    if (type < 1 || type >= static_cast<int>(N)) return SlotItems{};
    return table[static_cast<std::size_t>(type)];
}

template <std::size_t M>
bool inSet(const std::array<int, M>& set, int listType, int item) {
    if (listType != list::internal) return false;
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
    int remaining = d.techBase == 2 ? target.clan : target.innerSphere;

    for (int slot = 1; slot <= slotsPerLocation; ++slot) {
        for (int location = loc::HD; location <= loc::RL; ++location) {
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
        appendUnplaced(d, d.techBase, list::internal, target.item, 0);
}

}  // namespace

float internalStructureWeight(int tonnage, int internal) {
    const std::size_t type =
        internal >= 1 && internal <= internal_type::count ? static_cast<std::size_t>(internal) : 1;
    return static_cast<float>(tonnage) / structureDivisor[type];
}

void placeEndoSteel(Editor& editor) {
    MechDesign& d = editor.design;
    placeSlotItems(editor, structureItemSet, slotItemsOf(structureSlotItems, d.internal));
    setCategory(d, summary::structure, internalStructureWeight(d.mechWeight, d.internal));
}

void placeFerroFibrous(Editor& editor) {
    placeSlotItems(editor, armorItemSet, slotItemsOf(armorSlotItems, editor.design.armorType));
}

void selectArmorType(Editor& editor, int index) {
    MechDesign& d = editor.design;
    if (index == d.armorType || index < 1 || index > armor_type::count) return;
    d.armorType = index;
    updateArmorWeight(editor);
    placeFerroFibrous(editor);
    updateMovement(editor);
    updateTonnageSummary(editor);
}

void selectInternalType(Editor& editor, int index) {
    MechDesign& d = editor.design;
    if (index == d.internal || index < 1 || index > internal_type::count) return;
    d.internal = index;
    placeEndoSteel(editor);
    updateTonnageSummary(editor);
}

void dropHardenedArmorOnOmni(Editor& editor) {
    const MechDesign& d = editor.design;
    // Hardened armor cannot go on an omni frame. Should a design arrive that way, it
    // falls back to Standard through the full choice, so the weight, the armor slots
    // and the running MP all stop counting it as Hardened.
    if (d.omni == 2 && d.armorType == armor_type::hardened)
        selectArmorType(editor, armor_type::standard);
}

bool armorTypeOffered(const MechDesign& design, int type) {
    if (type == armor_type::lightFerroFibrous || type == armor_type::heavyFerroFibrous)
        return design.techBase == 1;
    if (type == armor_type::hardened) return design.omni != 2;
    return true;
}

}  // namespace tarvex
