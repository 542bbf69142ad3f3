/*
 * Splits control names into array and index, and finds items anywhere in a menu tree. The four
 * Menu::find overloads differ only in the match they pass to findIn, which walks items
 * depth-first: each item is tested before its submenu's items, so the first match in that order
 * wins. MenuItem::name prefers the command's name over the submenu's.
 */
#include "ui/menu_model.h"

#include <charconv>
#include <system_error>

namespace tarvex {

namespace {
// Ptr takes its constness from items, so the const and non-const finds share this walk. It
// recurses through each item's items, whatever their depth.
template <typename Items, typename Match>
auto* findIn(Items& items, const Match& match) {
    using Ptr = decltype(&items.front());
    for (auto& item : items) {
        if (match(item)) return static_cast<Ptr>(&item);
        if (auto* inner = findIn(item.items, match)) return inner;
    }
    return static_cast<Ptr>(nullptr);
}
}  // namespace

std::string MenuItem::name() const {
    if (command) return commandName(*command);
    if (submenu) return menuName(*submenu);
    return {};
}

std::pair<std::string_view, int> splitName(std::string_view name) {
    const auto open = name.find('(');
    // Find runs before back(), so an empty name leaves at the npos test. Example: "v_armor(12)"
    // gives open 7; from_chars reads "12" and stops at the ')', so the result is ("v_armor", 12).
    // "v_armor(1x)" stops before last, and "v_armor()" fails to parse; both keep the whole name
    // with index 0.
    if (open == std::string_view::npos || name.back() != ')') return {name, 0};
    int index = 0;
    const char* first = name.data() + open + 1;
    const char* last = name.data() + name.size() - 1;
    const auto [end, error] = std::from_chars(first, last, index);
    if (error != std::errc{} || end != last) return {name, 0};
    return {name.substr(0, open), index};
}

MenuItem* Menu::find(std::string_view itemCaption) {
    return findIn(items, [&](const MenuItem& m) { return m.caption == itemCaption; });
}
const MenuItem* Menu::find(std::string_view itemCaption) const {
    return findIn(items, [&](const MenuItem& m) { return m.caption == itemCaption; });
}
const MenuItem* Menu::find(const CommandItem& command) const {
    return findIn(items, [&](const MenuItem& m) { return m.command == command; });
}
const MenuItem* Menu::find(MenuId submenu) const {
    return findIn(items, [&](const MenuItem& m) { return m.submenu == submenu; });
}

}  // namespace tarvex
