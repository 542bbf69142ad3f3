#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarvex {

// One item of a menu as the window shows it after the menu's opening step.
struct MenuItem {
    std::string caption;  // "-" is a separator
    std::string name;     // the control, e.g. "m_engine(3)"; empty when the item has none
    bool enabled = true;
    bool checked = false;
    bool visible = true;
    bool isDefault = false;  // drawn bold in a pop-up
    // Keys that choose the item without opening its menu, as the toolkit writes them
    // ("Ctrl+Z"); the first is the one the menu shows.
    std::vector<std::string> shortcuts;
    std::vector<MenuItem> items;  // a submenu's items
    // Why a greyed item cannot be chosen now ("3 items are not placed yet"); shown as the
    // item's tooltip. Empty when there is nothing to say.
    std::string toolTip;

    bool isSeparator() const { return caption == "-"; }
};

struct Menu {
    std::string caption;
    std::string name;  // the pop-ups' control names ("m_layout"); empty for the menu bar's
    std::vector<MenuItem> items;

    // The item with this caption (searched in submenus too); nullptr when absent.
    MenuItem* find(std::string_view itemCaption);
    const MenuItem* find(std::string_view itemCaption) const;
};

}  // namespace tarvex
