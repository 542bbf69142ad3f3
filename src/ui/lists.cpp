#include "ui/lists.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <string_view>

#include "model/design_helpers.h"
#include "model/formats.h"
#include "model/slot_upkeep.h"

namespace tarvex {

namespace {

constexpr PerCode<TechBase, const char*, 3> listBaseCaptions{
    {"", "Inner Sphere List", "Clan List"}};
constexpr PerCode<ListType, const char*, 7> listTypeCaptions{
    {"", "Laser/Energy Weapons", "Ballistic Weapons", "Ammo - Ballistic Weapons",
     "Missiles/Artillery", "Ammo - Missiles/Artillery", "Other Equipment"}};

// A scroll bar shows `rows` entries at a time, so it can scroll past all but those.
int scrollMaximum(int entries, int rows) {
    return entries > rows ? entries - rows : 0;
}

// Lowering a scroll bar's maximum pulls its value down with it. The scroll bar's change
// event would redraw the panel; the caller is drawing it right now with the lowered
// value, so that redraw is the one under way.
void setScrollMaximum(Bounded& bar, int maximum) {
    bar.max = maximum;
    if (bar.value > bar.max) bar.value = bar.max;
}

bool otherTechBase(const MechDesign& design, int techBase) {
    return techBase != code(design.techBase);
}

// The n-th live row of the MountedList (free rows skipped), searched from `from` with
// `seen` live rows before it; 0 when there is none. `seen` is updated for the next call.
int nextLiveMountedRow(const MountedList& mounted, int from, int n, int& seen) {
    if (from < 1) return 0;
    for (int row = from; row <= mounted.size(); ++row) {
        if (mounted[row].itemIndex == 0) continue;
        if (++seen == n) return row;
    }
    return 0;
}

// The panels are redrawn after every event, and most of their texts come out as they
// were: each cell is written over in place, keeping its storage, rather than built anew.
void setCell(std::string& cell, std::string_view text) {
    if (cell != text) cell.assign(text);
}

void setNumberCell(std::string& cell, int value) {
    char buffer[16];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    setCell(cell, std::string_view(buffer, static_cast<std::size_t>(end - buffer)));
}

void blankRow(ListRow& row, bool darkRed) {
    for (std::string& cell : row.cells) cell.clear();
    row.darkRed = darkRed;
}

}  // namespace

void showEquipmentList(WindowEditor& editor) {
    const MechDesign& d = editor.design;
    WindowState& w = editor.window;
    const TechBase base = w.listBase;
    const ListType type = w.listType;
    const int count = editor.table.count(code(base), type);
    // The whole list takes the colour: it is either the design's own tech base or not.
    const bool darkRed = d.techBase != base;

    setScrollMaximum(w.listScroll, scrollMaximum(count, listPanelRows));
    const ListPanelSource source{&editor.table, base,        type,       w.listScroll.value,
                                 d.techBase,    d.artemisIV, d.artemisV, d.specialValues};
    const bool sameRows = source.sameRows(w.listRowsSource);
    if (sameRows && source.specialValues == w.listRowsSource.specialValues) return;
    w.listRowsSource = source;
    for (int k = 1; k <= listPanelRows; ++k) {
        const int index = k + w.listScroll.value;
        ListRow& row = w.listRows[k];
        if (index > count) {
            blankRow(row, darkRed);
            continue;
        }
        const ItemRef ref = itemRef(base, type, index);
        const EquipmentRecord& record = editor.record(ref);
        // Only the special values changed: a row with plain figures stays as drawn.
        if (sameRows && record.weight >= 0.0f && record.criticals >= 0 && record.damage >= 0)
            continue;
        setCell(row.cells[0], record.name);
        setCell(row.cells[1], formatWeight(itemWeight(editor, ref)));
        setNumberCell(row.cells[2], itemCriticals(editor, ref));
        setNumberCell(row.cells[3], itemDamage(editor, ref));
        setNumberCell(row.cells[4], record.heat);
        setCell(row.cells[5], record.rangeText);
        row.darkRed = darkRed;
    }
}

void showCriticalList(WindowEditor& editor) {
    const MechDesign& d = editor.design;
    WindowState& w = editor.window;

    if (w.criticalListMode == CriticalListMode::WeaponList) {
        setScrollMaximum(w.criticalScroll, scrollMaximum(d.mounted.count, criticalListRows));
        // The live rows in order, found in one pass rather than one search a panel row.
        const int skip = w.criticalScroll.value;
        int seen = 0;
        int row = 1;
        for (int n = 1; n <= criticalListRows; ++n) {
            ListRow& shown = w.criticalRows[n];
            row = nextLiveMountedRow(d.mounted, row, n + skip, seen);
            if (row == 0) {
                blankRow(shown, false);
                continue;
            }
            const ItemRef& ref = d.mounted[row];
            const EquipmentRecord& record = editor.record(ref);
            setCell(shown.cells[0], record.name);
            setCell(shown.cells[1], formatHash(static_cast<int>(record.heat)));
            setCell(shown.cells[2], formatHash(itemDamage(editor, ref)));
            for (std::size_t c = 3; c < shown.cells.size(); ++c) shown.cells[c].clear();
            shown.darkRed = otherTechBase(d, ref.techBase);
            ++row;
        }
        return;
    }

    setScrollMaximum(w.criticalScroll, scrollMaximum(d.unplaced.size(), criticalListRows));
    for (int n = 1; n <= criticalListRows; ++n) {
        const int row = n + w.criticalScroll.value;
        ListRow& shown = w.criticalRows[n];
        if (row < 1 || row > d.unplaced.size()) {
            blankRow(shown, false);
            continue;
        }
        const ItemRef ref = d.unplaced[row].ref();
        setCell(shown.cells[0], editor.record(ref).name);
        setCell(shown.cells[1], formatWeight(itemWeight(editor, ref)));
        setNumberCell(shown.cells[2], itemCriticals(editor, ref));
        for (std::size_t c = 3; c < shown.cells.size(); ++c) shown.cells[c].clear();
        shown.darkRed = otherTechBase(d, ref.techBase);
    }
}

void redrawLists(WindowEditor& editor) {
    showEquipmentList(editor);
    showCriticalList(editor);
}

std::vector<ListRow> criticalRows(const WindowEditor& editor) {
    const auto& rows = editor.window.criticalRows;
    return {rows.begin() + 1, rows.end()};
}

const char* listsHeader() {
    return "     Item Name             Weight    Criticals    Dmg    Heat   Range";
}

const char* criticalListCaption(CriticalListMode mode) {
    return mode == CriticalListMode::WeaponList ? "Weapon List" : "Critical List";
}

const char* criticalListHeader(CriticalListMode mode) {
    return mode == CriticalListMode::WeaponList
               ? "     Item Name                 Heat        Damage"
               : "     Item Name               Weight     Criticals";
}

const char* listBaseCaption(TechBase base) {
    return choiceFromCode<TechBase>(code(base)) ? listBaseCaptions[base] : "";
}

const char* listTypeCaption(ListType type) {
    return isPickable(type) ? listTypeCaptions[type] : "";
}

SlotStyle modeButtonStyle(const WindowState& window, CriticalListMode mode) {
    return window.criticalListMode == mode ? SlotStyle::Normal : SlotStyle::Armored;
}

void switchCriticalListMode(WindowEditor& editor, CriticalListMode mode) {
    editor.window.criticalListMode = mode;
    showCriticalList(editor);
}

void setListScroll(WindowEditor& editor, int value) {
    if (moveWithin(editor.window.listScroll, value)) showEquipmentList(editor);
}

void setCriticalScroll(WindowEditor& editor, int value) {
    if (moveWithin(editor.window.criticalScroll, value)) showCriticalList(editor);
}

}  // namespace tarvex
