#include "ui/menu_model.h"

namespace tarvex {

namespace {
template <typename Items>
auto* findIn(Items& items, std::string_view caption) {
    using Ptr = decltype(&items.front());
    for (auto& item : items) {
        if (item.caption == caption) return static_cast<Ptr>(&item);
        if (auto* inner = findIn(item.items, caption)) return inner;
    }
    return static_cast<Ptr>(nullptr);
}
}  // namespace

MenuItem* Menu::find(std::string_view itemCaption) {
    return findIn(items, itemCaption);
}
const MenuItem* Menu::find(std::string_view itemCaption) const {
    return findIn(items, itemCaption);
}

}  // namespace tarvex
