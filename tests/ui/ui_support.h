#pragma once

#include <gtest/gtest.h>

#include <string>

#include "support/window_support.h"
#include "ui/window_model.h"

// Steps a user takes in the window, written with the window model's own events so
// that every test goes through the same routing the window does.

namespace tarvex::test {

// Adds the named item from the lists panel (choosing base and list, scrolling to it,
// double-clicking its row).
inline void addFromPanel(WindowEditor& e, TechBase base, ListType type, const std::string& name) {
    clickListBase(e, base);
    clickListType(e, type);
    for (int top = 0; top <= e.window.listScroll.max; ++top) {
        scroll(e, ScrollControl::ListBox, top);
        for (int k = 1; k <= listPanelRows; ++k) {
            if (e.window.listRows[k].name() == name) {
                doubleClickListRow(e, k);
                return;
            }
        }
    }
    ADD_FAILURE() << "the lists panel never shows " << name;
}

// The cell of the critical list that shows a row of the list, scrolling to it.
inline int criticalCellOf(WindowEditor& e, int row) {
    scroll(e, ScrollControl::CriticalList, row - 1);
    return row - e.window.criticalScroll.value;
}

// Installs the last unplaced item into a location: show the location, double-click
// the item's critical list row.
inline void installLast(WindowEditor& e, Location location) {
    clickLocation(e, code(location));
    clickMode(e, CriticalListMode::CriticalList);
    doubleClickCriticalRow(e, criticalCellOf(e, e.design.unplaced.size()));
}

// The first slot of a location holding the named item; 0 when none does.
inline int slotOf(const MechDesign& d, Location location, const std::string& text) {
    for (int s = 1; s <= slotsPerLocation; ++s)
        if (d.grid.at(location, s).text == text) return s;
    return 0;
}

inline const MenuItem& itemNamed(const Menu& menu, const std::string& caption) {
    const MenuItem* item = menu.find(caption);
    EXPECT_NE(item, nullptr) << caption << " in " << menu.caption;
    static const MenuItem missing;
    return item ? *item : missing;
}

}  // namespace tarvex::test
