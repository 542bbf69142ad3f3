/*
 * Checks a design against the rules that must hold between any two events and reports the first
 * rule broken as readable text. Each check in the anonymous namespace reads the design, and the
 * editor's equipment table where it needs item sizes or names. Each answers a description or the
 * empty string. firstBrokenInvariant gathers them in a fixed order and returns the first non-empty
 * answer. The checks only read, so running them never changes the design.
 */
#include "changes/design_invariants.h"

#include <cmath>
#include <string>

#include "changes/layout_check.h"
#include "model/design_helpers.h"
#include "model/formats.h"
#include "model/slot_upkeep.h"
#include "model/summary.h"
#include "options/heat_sinks.h"
#include "options/jump_jets.h"
#include "options/structure.h"

namespace tarvex {

namespace {

// Builds the position text used in messages: the location's short code followed by " slot " and
// the number.
std::string where(Location location, int slot) {
    return std::string(locationShortCodes[location]) + " slot " + std::to_string(slot);
}

std::string rowText(int row) {
    return "weapon list row " + std::to_string(row);
}

// Relies on the enumerators Energy through Other being contiguous. These are the lists whose items
// own MountedList rows, so internal and fixed contents fall outside.
bool itemList(ListType listType) {
    return listType >= ListType::Energy && listType <= ListType::Other;
}

ItemRef refOf(const SlotEntry& e) {
    return e.ref();
}

// Slot counts and the blocked mark: the first n slots are the location's, all of them
// free of the mark, and the rest carry it and nothing else.
std::string slotCountBreak(const MechDesign& d) {
    for (Location location : allLocations) {
        const int n = d.grid.slotCount(location);
        // A count outside 1..slotsPerLocation is reported before any slot is read, since the
        // per-slot test below depends on n.
        if (n < 1 || n > slotsPerLocation)
            return std::string(locationShortCodes[location]) + " has a slot count of " +
                   std::to_string(n);
        for (int slot = 1; slot <= slotsPerLocation; ++slot) {
            const bool blocked =
                d.grid.at(location, slot).content == fixedContent(FixedItem::Blocked);
            // Example: with n = 6, a blocked mark in slot 4 breaks the rule. An unblocked slot 9
            // breaks it only in a shown location.
            if (slot <= n && blocked)
                return where(location, slot) + " is blocked within the slot count " +
                       std::to_string(n);
            // An armless design's hidden arms are left as they are until the arms come back
            // (the layout is not resized for them), so only shown locations must block
            // what lies past their count.
            if (slot > n && !blocked && locationShown(d, location))
                return where(location, slot) + " lies past the slot count " + std::to_string(n) +
                       " but is not blocked";
        }
    }
    return {};
}

// Every item of lists 1-6 lies in exactly one place, and nothing names a row that is not
// on the design.
std::string placementBreak(const Editor& editor) {
    const MechDesign& d = editor.design;
    const int rows = d.mounted.size();
    int live = 0;
    // size() also counts rows that are no longer live, so the live ones are recounted to check the
    // stored count.
    for (int row = 1; row <= rows; ++row) live += d.mounted.isLive(row) ? 1 : 0;
    if (live != d.mounted.count)
        return "the weapon list counts " + std::to_string(d.mounted.count) + " items but holds " +
               std::to_string(live);
    if (rows > maxMountedItems)
        return "the weapon list has " + std::to_string(rows) + " rows, more than " +
               std::to_string(maxMountedItems);

    // Tallies are indexed by row number 1..rows, so index 0 stays unused and the size is rows + 1.
    std::vector<int> unplaced(static_cast<std::size_t>(rows) + 1, 0);
    std::vector<int> placed(static_cast<std::size_t>(rows) + 1, 0);
    for (int u = 1; u <= d.unplaced.size(); ++u) {
        const UnplacedRow& r = d.unplaced[u];
        // Internal items (heat sinks, jump jets, slot items) have no MountedList row and must
        // carry noMountedRow.
        if (r.listType == ListType::Internal) {
            if (r.mountedRow != noMountedRow)
                return "critical list row " + std::to_string(u) + " holds an internal item on " +
                       rowText(r.mountedRow);
            continue;
        }
        // An unplaced row is accepted only when the row it names is live and holds the very same
        // item reference.
        if (!d.mounted.isLive(r.mountedRow) || !(d.mounted[r.mountedRow] == r.ref()))
            return "critical list row " + std::to_string(u) + " names " + rowText(r.mountedRow) +
                   ", which does not hold its item";
        ++unplaced[static_cast<std::size_t>(r.mountedRow)];
    }
    for (Location location : allLocations) {
        for (int slot = 1; slot <= slotsPerLocation; ++slot) {
            const SlotEntry& e = d.grid.at(location, slot);
            // Empty cells, fixed components and internal items are skipped; only list items are
            // tallied against their rows.
            if (e.content <= 0 || !itemList(e.listType)) continue;
            if (!d.mounted.isLive(e.mountedRow) || !(d.mounted[e.mountedRow] == refOf(e)))
                return where(location, slot) + " names " + rowText(e.mountedRow) +
                       ", which does not hold its item";
            ++placed[static_cast<std::size_t>(e.mountedRow)];
        }
    }
    for (int row = 1; row <= rows; ++row) {
        if (!d.mounted.isLive(row)) continue;
        const std::size_t i = static_cast<std::size_t>(row);
        const std::string name = editor.record(d.mounted[row]).name;
        // An item either waits in the critical list once or is placed, never both. Example: 1
        // unplaced with 2 placed fails, and so do 2 unplaced.
        if (unplaced[i] > 1 || (unplaced[i] == 1 && placed[i] > 0))
            return rowText(row) + " (" + name + ") is in the critical list " +
                   std::to_string(unplaced[i]) + " times and in " + std::to_string(placed[i]) +
                   " slots";
        const int needed = itemCriticals(editor, d.mounted[row]);
        // Only rows not waiting are sized. A live row with 0 unplaced and 0 placed is reported as
        // filling 0 slots, so every live row must be somewhere.
        if (unplaced[i] == 0 && placed[i] != needed)
            return rowText(row) + " (" + name + ") fills " + std::to_string(placed[i]) +
                   " slots but needs " + std::to_string(needed);
    }
    return {};
}

// How many of an internal item the design carries: rows waiting in the critical list
// and placed ones, each placed one filling the item's number of slots.
std::string internalCountBreak(const Editor& editor, int item, int expected, const char* what) {
    const MechDesign& d = editor.design;
    // The reference is built from the design's tech base, so only that base's copy of the item is
    // counted.
    const ItemRef ref = itemRef(d.techBase, ListType::Internal, item);
    int waiting = 0;
    for (const UnplacedRow& r : d.unplaced.rows)
        if (r.ref() == ref) ++waiting;
    int slots = 0;
    for (Location location : allLocations)
        for (int slot = 1; slot <= slotsPerLocation; ++slot)
            if (refOf(d.grid.at(location, slot)) == ref) ++slots;
    const int each = itemCriticals(editor, ref);
    // Placed slots must come in whole items. Example: with each = 2, 6 slots plus 1 waiting make 4
    // items, matching an expected 4, while 5 slots fail on the remainder. A size of 0 or less
    // fails outright, which also keeps the division defined.
    if (each <= 0 || slots % each != 0 || waiting + slots / each != expected)
        return std::string("the design carries ") + std::to_string(waiting) + " unplaced " + what +
               " and " + std::to_string(slots) + " placed slots of them (" + std::to_string(each) +
               " each), where it calls for " + std::to_string(expected);
    return {};
}

// The armor and structure slot items: exactly as many of the current types' item as
// they call for, and none of another type's.
std::string slotItemsBreak(const Editor& editor) {
    // Walks every internal item of the current base. Items of another base cannot be named through
    // this loop.
    const int base = code(editor.design.techBase);
    const int items = editor.table.count(base, ListType::Internal);
    for (int item = 1; item <= items; ++item) {
        // Only items the armor and structure rules give a count to are checked, and that count
        // (zero included) must be met exactly.
        const std::optional<int> expected = slotItemsCalledFor(editor.design, item);
        if (!expected) continue;
        const std::string name = editor.record(itemRef(base, ListType::Internal, item)).name;
        if (std::string found = internalCountBreak(editor, item, *expected, name.c_str());
            !found.empty())
            return found;
    }
    return {};
}

std::string weightBreak(const Editor& editor) {
    const MechDesign& d = editor.design;
    // The weights are recounted from the design's items and compared with the stored summary
    // totals.
    const EquipmentWeights counted = countEquipmentWeights(editor);
    // The comparison goes through sameCategoryWeight rather than ==. Six decimals are printed so
    // that a small difference still shows in the message.
    if (!sameCategoryWeight(counted.weapons, d.tonnage[SummaryCategory::Weapons]))
        return "the weapons total is " + fixedDecimals(d.tonnage[SummaryCategory::Weapons], 6) +
               " where the items weigh " + fixedDecimals(counted.weapons, 6);
    if (!sameCategoryWeight(counted.other, d.tonnage[SummaryCategory::OtherEquipment]))
        return "the other equipment total is " +
               fixedDecimals(d.tonnage[SummaryCategory::OtherEquipment], 6) +
               " where the equipment weighs " + fixedDecimals(counted.other, 6);
    return {};
}

}  // namespace

std::string firstBrokenInvariant(const Editor& editor) {
    const MechDesign& d = editor.design;
    // The braced list builds every check's string before the loop starts, so all seven checks run
    // on each call. The list's order decides which break is reported when several hold.
    for (const std::string& found :
         {slotCountBreak(d), placementBreak(editor),
          internalCountBreak(editor, jumpJetItemIndex(d), d.jumpRating.value, "jump jets"),
          internalCountBreak(editor, heatSinkItemIndex(d), d.heatSinkItems, "heat sinks"),
          slotItemsBreak(editor), weightBreak(editor), firstLayoutBreak(editor)})
        if (!found.empty()) return found;
    return {};
}

}  // namespace tarvex
