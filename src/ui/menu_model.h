#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/command_table.h"

namespace tarvex {

// One item of a menu as the window shows it after the menu's opening step.
struct MenuItem {
    std::string caption;  // "-" is a separator
    // What choosing the item runs; nothing for a separator or a submenu.
    std::optional<CommandItem> command;
    // The submenu the item opens.
    std::optional<MenuId> submenu;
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
    // The control's name, from the command or the menu table; empty for a separator.
    std::string name() const;
};

struct Menu {
    MenuId id{};
    std::string caption;
    std::vector<MenuItem> items;

    // The control name of a pop-up or a submenu; empty for the menu bar's menus.
    std::string name() const { return menuName(id); }

    // The item with this caption (searched in submenus too); nullptr when absent.
    MenuItem* find(std::string_view itemCaption);
    const MenuItem* find(std::string_view itemCaption) const;
    // The item of a command, and the item that opens a submenu (searched in submenus
    // too); nullptr when absent.
    const MenuItem* find(const CommandItem& command) const;
    const MenuItem* find(MenuId submenu) const;
};

// A control name split into its array and index: "v_armor(12)" -> ("v_armor", 12); a
// plain name keeps index 0.
std::pair<std::string_view, int> splitName(std::string_view name);

}  // namespace tarvex
