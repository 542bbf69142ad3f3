/*
 * Keeps a design's heat sink items, their slots and their weight in step with the chosen count,
 * type and engine rating. updateHeatSinks is the centre: it takes the item difference against
 * heatSinkItems, unplaces sinks of the wrong type or tech base, lets adjustHeatSinkItems add or
 * remove items, retypes waiting rows, then sets heat dissipation and summary weight. setHeatSinks
 * and selectHeatSinkType call it and then refresh the tonnage summary. A heat sink item is known
 * by its internal-list index, an empty mounted row and the EndsHeatSink family.
 */
#include "options/heat_sinks.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "model/design_helpers.h"
#include "model/item_lists.h"
#include "model/slot_upkeep.h"
#include "model/summary.h"

namespace tarvex {

namespace {

// Example: a rating of 250 carries 250 / 25 = 10 integral sinks, and 290 carries 11 because the
// remainder is dropped.
constexpr int ratingPerIntegralSink = 25;
constexpr int freeHeatSinks = 10;  // the first ten weigh nothing
// Compact sinks weigh one and a half times as much per sink above the free ten.
constexpr float compactWeightFactor = 1.5f;

// Indexed by code(heatSinkType); code 0 maps to item 0.
constexpr std::array<int, 5> itemIndexByType{
    0, internal_item::heatSink, internal_item::doubleHeatSink, internal_item::compactHeatSinkIS,
    internal_item::laserHeatSinkClan};

// Compact sinks exist only in the Inner Sphere table and laser sinks only in the Clan
// one; the other table holds different items at their rows.
bool typeOffered(HeatSinkType type, TechBase techBase) {
    if (type == HeatSinkType::Compact) return techBase == TechBase::InnerSphere;
    if (type == HeatSinkType::Laser) return techBase == TechBase::Clan;
    return true;
}

bool isHeatSinkSlot(const Editor& editor, const SlotEntry& s) {
    // Only a positive content is an installed item, so built-in and empty slots are never counted.
    return s.content > 0 && isHeatSinkItem(editor, s.ref(), s.mountedRow);
}

bool isHeatSinkRow(const Editor& editor, const UnplacedRow& r) {
    return isHeatSinkItem(editor, r.ref(), r.mountedRow);
}

}  // namespace

int heatSinkItemIndex(const MechDesign& design) {
    return itemIndexByType[code(design.heatSinkType)];
}

int integralHeatSinks(const MechDesign& design) {
    // A negative rating counts as zero.
    return std::max(design.engineRating, 0) / ratingPerIntegralSink;
}

int heatSinkItemsNeeded(const MechDesign& design) {
    const bool compact = design.heatSinkType == HeatSinkType::Compact;
    // With compact sinks each integral position holds two, so the integral count is doubled.
    const int integral = integralHeatSinks(design) * (compact ? 2 : 1);
    // A count at or below the integral sinks needs no items. Example: 25 compact sinks at rating
    // 200 leave 25 - 16 = 9, which is (9 + 1) / 2 = 5 items.
    const int needed = std::max(design.heatSinks.value - integral, 0);
    // Each compact item holds two heat sinks.
    return compact ? (needed + 1) / 2 : needed;
}

bool isHeatSinkItem(const Editor& editor, ItemRef item, int mountedRow) {
    // Items from other lists, and items with a mounted row, are never the design's sinks.
    if (item.listType != ListType::Internal || mountedRow != noMountedRow) return false;
    const int itemIndex = item.itemIndex;
    if (itemIndex != internal_item::heatSink && itemIndex != internal_item::doubleHeatSink &&
        itemIndex != internal_item::laserHeatSinkClan &&
        itemIndex != internal_item::compactHeatSinkIS)
        return false;
    return editor.traits(item).in(ItemFamily::EndsHeatSink);
}

int placedHeatSinkItems(const Editor& editor) {
    const MechDesign& d = editor.design;
    double items = 0.0;
    for (Location location : allLocations) {
        for (int slot = 1; slot <= d.grid.slotCount(location); ++slot) {
            const SlotEntry& s = d.grid.at(location, slot);
            if (!isHeatSinkSlot(editor, s)) continue;
            const int criticals = itemCriticals(editor, s.ref());
            // Each slot adds 1/criticals of its item, so a three-slot sink adds one in total; the
            // max keeps a zero count from dividing by zero.
            items += 1.0 / std::max(criticals, 1);
        }
    }
    // A small margin, so that three thirds of a sink count as one.
    return static_cast<int>(items + 1e-6);
}

void updateHeatSinks(Editor& editor) {
    MechDesign& d = editor.design;
    const int item = heatSinkItemIndex(d);
    // Example: needing 7 items with 5 recorded gives +2; needing 3 gives -2.
    const int delta = heatSinkItemsNeeded(d) - d.heatSinkItems;

    // Sinks of another type or tech base leave their slots and wait to be placed again.
    for (Location location : allLocations) {
        for (int slot = 1; slot <= d.grid.slotCount(location); ++slot) {
            const SlotEntry& s = d.grid.at(location, slot);
            if (isHeatSinkSlot(editor, s) && (s.techBase != code(d.techBase) || s.content != item))
                clearSlot(editor, location, slot);
        }
    }

    adjustHeatSinkItems(editor, delta);

    // Every waiting sink row takes the current tech base and item, so all unplaced sinks match the
    // chosen type.
    for (UnplacedRow& r : d.unplaced.rows) {
        if (!isHeatSinkRow(editor, r)) continue;
        r.techBase = static_cast<std::int16_t>(code(d.techBase));
        r.itemIndex = static_cast<std::int16_t>(item);
    }

    // Double and laser sinks count twice in heatQty, so 12 doubles give 24, and only then is the
    // figure shown.
    const bool doubled =
        d.heatSinkType == HeatSinkType::Double || d.heatSinkType == HeatSinkType::Laser;
    d.heatQty = doubled ? 2 * d.heatSinks.value : d.heatSinks.value;
    d.heatQtyShown = doubled;

    const float factor = d.heatSinkType == HeatSinkType::Compact ? compactWeightFactor : 1.0f;
    // Weight is the sinks above the free ten times the factor: 14 compact sinks give (14 - 10) ×
    // 1.5 = 6 tons.
    setCategory(d, SummaryCategory::HeatSinks,
                static_cast<float>(d.heatSinks.value - freeHeatSinks) * factor);
}

void adjustHeatSinkItems(Editor& editor, int delta) {
    MechDesign& d = editor.design;
    // New items go to the unplaced list as the current type and tech base, for the person to
    // place.
    if (delta > 0) {
        for (int i = 0; i < delta; ++i)
            appendUnplaced(d, itemRef(d.techBase, ListType::Internal, heatSinkItemIndex(d)),
                           noMountedRow);
        d.heatSinkItems += delta;
        return;
    }
    // Unplaced sinks go first, newest first; then placed ones, each location from its
    // bottom slot up.
    for (int row = d.unplaced.size(); row >= 1 && delta < 0; --row) {
        if (!isHeatSinkRow(editor, d.unplaced[row])) continue;
        removeUnplaced(editor, row);
        ++delta;
        --d.heatSinkItems;
    }
    for (Location location : allLocations) {
        for (int slot = d.grid.slotCount(location); slot >= 1 && delta < 0; --slot) {
            if (!isHeatSinkSlot(editor, d.grid.at(location, slot))) continue;
            clearSlot(editor, location, slot);
            const int last = d.unplaced.size();
            // A cleared slot only counts toward delta when the last unplaced row is then a heat
            // sink, and that row is the one removed.
            if (last < 1 || !isHeatSinkRow(editor, d.unplaced[last])) continue;
            removeUnplaced(editor, last);
            ++delta;
            --d.heatSinkItems;
        }
    }
}

void setHeatSinks(Editor& editor, int count) {
    if (!moveWithin(editor.design.heatSinks, count)) return;
    updateHeatSinks(editor);
    updateTonnageSummary(editor);
}

void selectHeatSinkType(Editor& editor, HeatSinkType type) {
    MechDesign& d = editor.design;
    // Reselecting the current type, or a type the tech base lacks, does nothing.
    if (type == d.heatSinkType || !typeOffered(type, d.techBase)) return;
    d.heatSinkType = type;
    updateHeatSinks(editor);
    updateTonnageSummary(editor);
}

bool heatSinkTypeOffered(const MechDesign& design, HeatSinkType type) {
    return typeOffered(type, design.techBase);
}

}  // namespace tarvex
