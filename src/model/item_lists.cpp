/*
 * Keeps the mounted (weapon) list and the unplaced (critical) list in step, together with the
 * weight categories and the direct-fire tonnage. Adding fills the first hole in the mounted list,
 * counts the item's weight, and appends an unplaced row that points back to that mounted row.
 * Removal goes through removeUnplaced, which also clears the mounted row for items that are not
 * internal. Install and uninstall commands turn list ordinals into rows and pass them to
 * installItem or clearSlot. Most commands end with refresh, which recalculates special values and
 * the tonnage summary.
 */
#include "model/item_lists.h"

#include <optional>
#include <string>

#include "model/dependent_values.h"
#include "model/design_helpers.h"
#include "model/installing.h"
#include "model/slot_upkeep.h"
#include "model/summary.h"

namespace tarvex {

namespace {

constexpr const char* twoHatchetsMessage = "There are already 2 Hatchets on this mech.";
constexpr const char* twoSwordsMessage = "There are already 2 Swords on this mech.";
constexpr const char* hatchetAndSwordMessage =
    "There is already a Hatchet and a Sword on this mech!";
constexpr const char* invalidOrdinalMessage =
    "Critical Error trying to install from the mech list.  Invalid number of items.  Program "
    "Halted.";
constexpr const char* notInCriticalListMessage =
    "Critical Error trying to find item in critical list.  Program Halted.";
// Built once at static initialisation from maxMountedItems.
const std::string fullMessage = "This mech already carries " + std::to_string(maxMountedItems) +
                                " items, as many as a design can hold. Remove one before adding "
                                "another.";
constexpr const char* removeAllWarning =
    "You are about to remove all weapons and equipment from this mech frame!! Are you sure you "
    "wish to do this? (Armor, Tonnage, Movement, Heat sinks, and all menu options will remain "
    "unchanged.)";
constexpr const char* uninstallAllWarning =
    "You are about to uninstall all weapons and equipment from this mech's layout!! Are you "
    "sure you wish to do this?";

// Other equipment has its own category; every other list type counts toward weapons.
SummaryCategory weightCategory(ListType listType) {
    return listType == ListType::Other ? SummaryCategory::OtherEquipment : SummaryCategory::Weapons;
}

// The item the lists panel offers at an index of the chosen list; nothing past its end.
bool listHasItem(const Editor& editor, ItemRef item) {
    // Valid indices run from 1 to the count for the item's tech base and list type, inclusive.
    return item.itemIndex >= 1 &&
           item.itemIndex <= editor.table.count(item.techBase, item.listType);
}

// The critical-list row of a weapon-list row's item; none once the item is placed.
std::optional<int> unplacedRowOf(const MechDesign& design, int mountedRow) {
    // Linear search that returns the first match.
    for (int row = 1; row <= design.unplaced.size(); ++row)
        if (design.unplaced[row].mountedRow == mountedRow) return row;
    return std::nullopt;
}

// Hand weapons are held in the hands: a design has two hands, so at most two of them.
bool refuseHandWeapon(Editor& editor, const ItemTraits& item) {
    if (!item.handWeapon()) return false;
    int hatchets = 0;
    int swords = 0;
    const MechDesign& d = editor.design;
    // Holes in the mounted list are skipped.
    for (int row = 1; row <= d.mounted.size(); ++row) {
        if (!d.mounted.isLive(row)) continue;
        const ItemTraits& mounted = editor.traits(d.mounted[row]);
        if (mounted.is(KnownItem::Hatchet)) ++hatchets;
        if (mounted.is(KnownItem::Sword)) ++swords;
    }
    // Two hand weapons already mounted refuse a third; the message names the pair, so one hatchet
    // and one sword give the mixed message.
    if (hatchets + swords < 2) return false;
    if (hatchets == 2)
        editor.host.message(twoHatchetsMessage);
    else if (swords == 2)
        editor.host.message(twoSwordsMessage);
    else
        editor.host.message(hatchetAndSwordMessage);
    return true;
}

}  // namespace

bool addMounted(Editor& editor, ItemRef item) {
    MechDesign& d = editor.design;
    // The limit is the live count, not the list size, because removed rows leave holes.
    if (d.mounted.count >= maxMountedItems) {
        editor.host.message(fullMessage);
        return false;
    }
    int row = 1;
    while (row <= d.mounted.size() && d.mounted[row].itemIndex != 0) ++row;
    if (row > d.mounted.size()) d.mounted.rows.emplace_back();
    d.mounted[row] = item;
    ++d.mounted.count;

    // The same weight is added to the category and, for direct-fire items, to the direct-fire
    // tonnage.
    const float w = itemWeight(editor, item);
    if (editor.record(item).directFire) d.directFireTonnage += w;
    addToCategory(d, weightCategory(item.listType), w);
    appendUnplaced(d, item, row);
    return true;
}

void removeMounted(Editor& editor, int row) {
    MechDesign& d = editor.design;
    // A hole is ignored, so the live count cannot drop twice for one row.
    if (!d.mounted.isLive(row)) return;
    const ItemRef ref = d.mounted[row];
    addToCategory(d, weightCategory(ref.listType), -itemWeight(editor, ref));
    // The row is emptied rather than erased, keeping later row numbers valid.
    d.mounted[row] = ItemRef{};
    --d.mounted.count;
}

void removeUnplaced(Editor& editor, int row) {
    MechDesign& d = editor.design;
    if (row < 1 || row > d.unplaced.size()) return;
    const UnplacedRow item = d.unplaced[row];
    // Only rows from list types other than Internal have a mounted row to release.
    if (item.listType != ListType::Internal) removeMounted(editor, item.mountedRow);
    // The same weight that adding counted: the targeting computer's total comes back
    // to where it was whatever the record says.
    if (editor.record(item.ref()).directFire) d.directFireTonnage -= itemWeight(editor, item.ref());
    d.unplaced.erase(row);
    // Special values are recalculated because the direct-fire tonnage may have changed.
    recalculateSpecialValues(editor);
}

int mountedRowOfOrdinal(const MechDesign& d, int n) {
    int seen = 0;
    for (int row = 1; row <= d.mounted.size(); ++row) {
        // Ordinals count live rows only: with row 1 live, row 2 a hole and row 3 live, ordinal 2
        // is row 3.
        if (d.mounted[row].itemIndex > 0 && ++seen == n) return row;
    }
    return 0;
}

int findMountedRow(Editor& editor, int n) {
    const int row = mountedRowOfOrdinal(editor.design, n);
    // An ordinal beyond the live rows halts the program.
    if (row == 0) editor.host.halt(invalidOrdinalMessage);
    return row;
}

void refresh(Editor& editor) {
    recalculateSpecialValues(editor);
    updateTonnageSummary(editor);
}

void addFromList(Editor& editor, ItemRef item) {
    if (!listHasItem(editor, item)) return;
    // Only this entry checks the two-hand-weapon limit; addItemFromList does not.
    if (refuseHandWeapon(editor, editor.traits(item))) return;
    if (!addMounted(editor, item)) return;
    refresh(editor);
}

void addItemFromList(Editor& editor, ItemRef item) {
    if (!listHasItem(editor, item)) return;
    if (!addMounted(editor, item)) return;
    refresh(editor);
}

void installItemFromList(Editor& editor, ItemRef item, Location location) {
    if (!listHasItem(editor, item)) return;
    if (!addMounted(editor, item)) return;
    // The new unplaced row is the last one, since appendUnplaced appends it. If installItem
    // refuses, the item stays mounted but unplaced.
    installItem(editor, location, editor.design.unplaced.size());
    refresh(editor);
}

void installFromCriticalList(Editor& editor, int row, Location location) {
    if (row < 1 || row > editor.design.unplaced.size()) return;
    installItem(editor, location, row);
}

void removeFromCriticalList(Editor& editor, int row) {
    MechDesign& d = editor.design;
    // Rows without a mounted row cannot be removed from here.
    if (row < 1 || row > d.unplaced.size() || d.unplaced[row].mountedRow == noMountedRow) return;
    // Removing MASC also hides the run-MASC option.
    if (editor.traits(d.unplaced[row].ref()).is(KnownItem::Masc)) d.runMascVisible = false;
    removeUnplaced(editor, row);
    refresh(editor);
}

void installFromWeaponList(Editor& editor, int ordinal, Location location) {
    const int m = findMountedRow(editor, ordinal);
    const auto row = unplacedRowOf(editor.design, m);
    // An item that is already placed has no unplaced row, so nothing is installed.
    if (!row) return;
    installItem(editor, location, *row);
}

void uninstallFromWeaponList(Editor& editor, int ordinal) {
    MechDesign& d = editor.design;
    const int m = findMountedRow(editor, ordinal);
    for (Location location : allLocations) {
        for (int slot = 1; slot <= d.grid.slotCount(location); ++slot) {
            // Only the first slot found for that mounted row is cleared, searching locations in
            // allLocations order and slots from 1.
            if (d.grid.at(location, slot).mountedRow == m) {
                clearSlot(editor, location, slot);
                return;
            }
        }
    }
}

void installFromMechList(Editor& editor, int ordinal, Location location) {
    installFromWeaponList(editor, ordinal, location);
    updateTonnageSummary(editor);
}

void uninstallFromMechList(Editor& editor, int ordinal) {
    uninstallFromWeaponList(editor, ordinal);
    updateTonnageSummary(editor);
}

void removeFromWeaponList(Editor& editor, int ordinal) {
    MechDesign& d = editor.design;
    const int m = findMountedRow(editor, ordinal);
    // A placed item is uninstalled first so that it becomes an unplaced row again.
    if (!unplacedRowOf(d, m)) uninstallFromWeaponList(editor, ordinal);
    // Placed or not, the item must now be an unplaced row; if the lists disagree the
    // design is no longer what the window shows.
    const auto row = unplacedRowOf(d, m);
    if (!row) editor.host.halt(notInCriticalListMessage);
    removeUnplaced(editor, *row);
    refresh(editor);
}

void removeAllItems(Editor& editor) {
    if (!editor.host.confirm(removeAllWarning)) return;
    MechDesign& d = editor.design;
    // Slots are cleared before unplaced rows, and only those tied to a mounted row (mountedRow
    // above 0).
    for (Location location : allLocations)
        for (int slot = 1; slot <= d.grid.slotCount(location); ++slot)
            if (d.grid.at(location, slot).mountedRow > 0) clearSlot(editor, location, slot);
    // The walk runs backward because erasing a row shifts the rows after it.
    for (int row = d.unplaced.size(); row >= 1; --row)
        if (d.unplaced[row].mountedRow > 0) removeUnplaced(editor, row);
    refresh(editor);
}

void uninstallAllItems(Editor& editor) {
    if (!editor.host.confirm(uninstallAllWarning)) return;
    MechDesign& d = editor.design;
    for (Location location : allLocations)
        for (int slot = 1; slot <= d.grid.slotCount(location); ++slot)
            if (d.grid.at(location, slot).content > 0) clearSlot(editor, location, slot);
    updateTonnageSummary(editor);
}

}  // namespace tarvex
