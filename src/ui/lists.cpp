#include "ui/lists.h"

#include <algorithm>
#include <array>
#include <string>

#include "model/design_helpers.h"
#include "model/formats.h"
#include "model/slot_upkeep.h"

namespace tarvex {

namespace {

constexpr std::array<const char*, 3> listBaseCaptions{"", "Inner Sphere List", "Clan List"};
constexpr std::array<const char*, 7> listTypeCaptions{"",
                                                      "Laser/Energy Weapons",
                                                      "Ballistic Weapons",
                                                      "Ammo - Ballistic Weapons",
                                                      "Missiles/Artillery",
                                                      "Ammo - Missiles/Artillery",
                                                      "Other Equipment"};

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

// The n-th live row of the MountedList, free rows skipped; 0 when there is none.
int liveMountedRow(const MountedList& mounted, int n) {
    if (n < 1) return 0;
    int seen = 0;
    for (int row = 1; row <= mounted.size(); ++row) {
        if (mounted[row].itemIndex == 0) continue;
        if (++seen == n) return row;
    }
    return 0;
}

ListRow blankRow(bool darkRed) {
    ListRow row;
    row.darkRed = darkRed;
    return row;
}

}  // namespace

void showEquipmentList(WindowEditor& editor) {
    const MechDesign& d = editor.design;
    WindowState& w = editor.window;
    const int base = w.listBase;
    const int type = w.listType;
    const int count = editor.table.count(base, type);
    // The whole list takes the colour: it is either the design's own tech base or not.
    const bool darkRed = d.techBase != static_cast<TechBase>(base);

    setScrollMaximum(w.listScroll, scrollMaximum(count, listPanelRows));
    for (int k = 1; k <= listPanelRows; ++k) {
        const int index = k + w.listScroll.value;
        ListRow row = blankRow(darkRed);
        if (index <= count) {
            const ItemRef ref{static_cast<std::int16_t>(base), static_cast<std::int16_t>(type),
                              static_cast<std::int16_t>(index)};
            const EquipmentRecord& record = editor.record(ref);
            row.cells = {record.name,
                         formatWeight(itemWeight(editor, ref)),
                         std::to_string(itemCriticals(editor, ref)),
                         std::to_string(itemDamage(editor, base, type, index)),
                         std::to_string(record.heat),
                         record.rangeText};
        }
        w.listRows[k] = std::move(row);
    }
}

void showCriticalList(WindowEditor& editor) {
    const MechDesign& d = editor.design;
    WindowState& w = editor.window;

    if (w.criticalListMode == 2) {
        setScrollMaximum(w.criticalScroll, scrollMaximum(d.mounted.count, criticalListRows));
        for (int n = 1; n <= criticalListRows; ++n) {
            const int row = liveMountedRow(d.mounted, n + w.criticalScroll.value);
            ListRow shown = blankRow(false);
            if (row != 0) {
                const ItemRef& ref = d.mounted[row];
                const EquipmentRecord& record = editor.record(ref);
                shown.cells[0] = record.name;
                shown.cells[1] = formatHash(static_cast<int>(record.heat));
                shown.cells[2] =
                    formatHash(itemDamage(editor, ref.techBase, ref.listType, ref.itemIndex));
                shown.darkRed = otherTechBase(d, ref.techBase);
            }
            w.criticalRows[n] = std::move(shown);
        }
        return;
    }

    setScrollMaximum(w.criticalScroll, scrollMaximum(d.unplaced.size(), criticalListRows));
    for (int n = 1; n <= criticalListRows; ++n) {
        const int row = n + w.criticalScroll.value;
        ListRow shown = blankRow(false);
        if (row >= 1 && row <= d.unplaced.size()) {
            const ItemRef ref = d.unplaced[row].ref();
            shown.cells[0] = editor.record(ref).name;
            shown.cells[1] = formatWeight(itemWeight(editor, ref));
            shown.cells[2] = std::to_string(itemCriticals(editor, ref));
            shown.darkRed = otherTechBase(d, ref.techBase);
        }
        w.criticalRows[n] = std::move(shown);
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

const char* criticalListCaption(int mode) {
    return mode == 2 ? "Weapon List" : "Critical List";
}

const char* criticalListHeader(int mode) {
    return mode == 2 ? "     Item Name                 Heat        Damage"
                     : "     Item Name               Weight     Criticals";
}

const char* listBaseCaption(int base) {
    return base >= 1 && base <= 2 ? listBaseCaptions[static_cast<std::size_t>(base)] : "";
}

const char* listTypeCaption(int type) {
    return type >= 1 && type <= 6 ? listTypeCaptions[static_cast<std::size_t>(type)] : "";
}

int modeButtonStyle(const WindowState& window, int mode) {
    return window.criticalListMode == mode ? styleNormal : styleArmored;
}

void switchCriticalListMode(WindowEditor& editor, int mode) {
    if (mode < 1 || mode > 2) return;
    editor.window.criticalListMode = mode;
    showCriticalList(editor);
}

void setListScroll(WindowEditor& editor, int value) {
    Bounded& bar = editor.window.listScroll;
    const int kept = std::clamp(value, bar.min, bar.max);
    if (kept == bar.value) return;
    bar.value = kept;
    showEquipmentList(editor);
}

void setCriticalScroll(WindowEditor& editor, int value) {
    Bounded& bar = editor.window.criticalScroll;
    const int kept = std::clamp(value, bar.min, bar.max);
    if (kept == bar.value) return;
    bar.value = kept;
    showCriticalList(editor);
}

}  // namespace tarvex
