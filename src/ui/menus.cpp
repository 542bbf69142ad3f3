// The menus of the main window, built from the command table, and their opening steps,
// which ask the commands' rules what each item offers and shows each time it opens.

#include <algorithm>
#include <optional>
#include <string>

#include "ui/command_table.h"
#include "ui/edit_history.h"
#include "ui/lists.h"
#include "ui/menu_opening.h"
#include "ui/window_model.h"

namespace tarvex {

namespace {

MenuItem separator() {
    MenuItem m;
    m.caption = "-";
    return m;
}

// A command's items as the menu stands before its first opening.
void appendCommand(std::vector<MenuItem>& items, const CommandRow& row) {
    if (row.lineBefore) items.push_back(separator());
    for (int i = 0; i < row.count(); ++i) {
        MenuItem m;
        m.caption = row.captions[static_cast<std::size_t>(i)];
        m.command = CommandItem{row.command, row.isArray() ? row.first + i : 0};
        m.enabled = !row.startsGreyed;
        m.checked = row.startsChecked && i == 0;
        m.isDefault = row.isDefault && i == 0;
        for (const char* key : row.keys)
            if (key != nullptr) m.shortcuts.emplace_back(key);
        items.push_back(std::move(m));
    }
}

// A menu's items in the command table's order. A submenu stands where its first command
// does.
std::vector<MenuItem> itemsOf(MenuId menu) {
    std::vector<MenuItem> items;
    for (const CommandRow& row : commandTable()) {
        if (row.windowOnly) continue;
        if (row.menu == menu) {
            appendCommand(items, row);
            continue;
        }
        // A row of another menu counts here only as the first of a submenu of this one.
        const MenuRow& submenu = menuRow(row.menu);
        const bool placed = !items.empty() && items.back().submenu == row.menu;
        if (submenu.holder != menu || placed) continue;
        if (submenu.lineBefore) items.push_back(separator());
        MenuItem sub;
        sub.caption = submenu.caption;
        sub.submenu = row.menu;
        sub.items = itemsOf(row.menu);
        items.push_back(std::move(sub));
    }
    return items;
}

// Every item's enabled and checked state, and a greyed item's reason, as its command's
// rules have them now. A submenu with nothing left to choose is greyed as a whole.
void applyRules(const MenuView& view, std::vector<MenuItem>& items) {
    for (MenuItem& m : items) {
        if (m.command) {
            const CommandRow& row = commandRow(m.command->command);
            const int index = m.command->index;
            if (row.enabled) m.enabled = row.enabled(view, index);
            if (row.checked) m.checked = row.checked(view, index);
            if (row.greyedReason) m.toolTip = m.enabled ? "" : row.greyedReason(view);
        } else if (m.submenu) {
            applyRules(view, m.items);
            const auto rule = menuRow(*m.submenu).enabled;
            m.enabled = (!rule || rule(view)) &&
                        std::any_of(m.items.begin(), m.items.end(), [](const MenuItem& i) {
                            return !i.isSeparator() && i.enabled;
                        });
        }
    }
}

bool onMenuBar(MenuId menu) {
    return std::find(barMenus.begin(), barMenus.end(), menu) != barMenus.end();
}

}  // namespace

// ---------------------------------------------------------------------------------------

Menu menuTemplate(MenuId menu) {
    return {menu, menuCaption(menu), itemsOf(menu)};
}

std::optional<Menu> openMenu(WindowEditor& editor, MenuId menu) {
    // An opening step that changes the design (the Armor menu's, say) is a step. Only
    // the Armor and Mech Type menus' can, and only on an omni with Hardened armor (see
    // dropHardenedArmorOnOmni and dropOmniWithHardenedArmor); every other opening keeps
    // no step, so it neither copies nor compares the design.
    const MenuRow& row = menuRow(menu);
    std::optional<HistoryStep> step;
    if (row.openingChanges && row.openingChanges(editor.design)) step.emplace(editor);
    // A submenu opens through the opening step of the menu that holds it.
    if (isSubmenu(menu) && !row.windowOnly) {
        std::optional<Menu> holder = openMenu(editor, row.holder);
        for (MenuItem& candidate : holder->items)
            if (candidate.submenu == menu)
                return Menu{menu, candidate.caption, std::move(candidate.items)};
    }
    if (!onMenuBar(menu)) return std::nullopt;
    // The opening steps that change the design run before the menu is read.
    if (row.opening) row.opening(editor);
    Menu opened = menuTemplate(menu);
    applyRules(menuView(editor), opened.items);
    redrawLists(editor);
    return opened;
}

const MenuItem* findMenuItem(const Menu& menu, const std::vector<std::string>& path) {
    const std::vector<MenuItem>* items = &menu.items;
    const MenuItem* found = nullptr;
    for (const std::string& caption : path) {
        if (items == nullptr) return nullptr;
        found = nullptr;
        for (const MenuItem& m : *items)
            if (m.caption == caption && !m.isSeparator()) found = &m;
        if (found == nullptr) return nullptr;
        items = &found->items;
    }
    return found;
}

// ---------------------------------------------------------------------------------------
// Pop-ups. Each opens with the selection fields already set.

namespace detail {

Menu openPopup(WindowEditor& editor, MenuId popup) {
    const MenuRow& row = menuRow(popup);
    if (row.opening) row.opening(editor);
    Menu menu = menuTemplate(popup);
    applyRules(menuView(editor), menu.items);
    return menu;
}

}  // namespace detail

}  // namespace tarvex
