#include "tool/state_dump.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <map>

#include "model/formats.h"
#include "model/summary.h"
#include "ui/window_model.h"

namespace tarvex::recipe {

namespace {

using json::Value;

Value byLocation(const std::array<int, loc::count + 1>& values) {
    Value out = Value::object();
    for (int l = loc::HD; l <= loc::RL; ++l) out.set(std::to_string(l), values[l]);
    return out;
}

Value byArmorPosition(const std::array<int, 15>& values) {
    Value out = Value::object();
    for (int p : armorpos::all) out.set(std::to_string(p), values[static_cast<std::size_t>(p)]);
    return out;
}

template <std::size_t n>
Value oneBased(const std::array<float, n>& values) {
    Value out = Value::array();
    for (std::size_t i = 1; i < n; ++i) out.push(values[i]);
    return out;
}

Value designFields(const MechDesign& d) {
    Value v = Value::object();
    v.set("mechWeight", d.mechWeight);
    v.set("walk", d.walk.value);
    v.set("engineRating", d.engineRating);
    v.set("run", d.run);
    v.set("runMasc", d.runMasc);
    v.set("jumpRating", d.jumpRating.value);
    v.set("jumpBoosters", d.jumpBoosters.value);
    v.set("heatSinks", d.heatSinks.value);
    v.set("heatQty", d.heatQty);
    v.set("techBase", d.techBase);
    v.set("omni", d.omni);
    v.set("mechType", d.mechType);
    v.set("turretLocation", d.turretLocation);
    v.set("cockpit", d.cockpit);
    v.set("sensors", d.sensors);
    v.set("sensorsSecondary", d.sensorsSecondary);
    v.set("artemisIV", d.artemisIV);
    v.set("artemisV", d.artemisV);
    v.set("internal", d.internal);
    v.set("myomer", d.myomer);
    v.set("engine", d.engine);
    v.set("gyro", d.gyro);
    v.set("engineSecondary", d.engineSecondary);
    v.set("jumpJets", d.jumpJets);
    v.set("jumpSecondary", d.jumpSecondary);
    v.set("heatSinkType", d.heatSinkType);
    v.set("armorType", d.armorType);
    v.set("lockArmor", d.lockArmor);
    v.set("restrictCriticals", d.restrictCriticals);
    v.set("battleValue", ratingText(d.battleValue));
    v.set("combatValue", ratingText(d.combatValue));
    v.set("mechCost", ratingText(d.mechCost));
    v.set("directFireTonnage", d.directFireTonnage);
    v.set("heatSinkItems", d.heatSinkItems);
    v.set("mascTonnage", d.mascTonnage);
    v.set("internalPoints", byLocation(d.internalPoints));
    v.set("armor", byArmorPosition(d.armor));
    v.set("armorMaximum", byArmorPosition(d.armorMaximum));
    v.set("armorVal", d.armorVal);
    v.set("specialValues", oneBased(d.specialValues));
    v.set("turretLoad", oneBased(d.turretLoad));

    Value mounted = Value::array();
    for (int row = 1; row <= d.mounted.size(); ++row) {
        const ItemRef& r = d.mounted[row];
        Value entry = Value::array();
        entry.push(int{r.techBase});
        entry.push(int{r.listType});
        entry.push(int{r.itemIndex});
        mounted.push(std::move(entry));
    }
    v.set("mountedList", std::move(mounted));
    v.set("mountedCount", d.mounted.count);

    Value unplaced = Value::array();
    for (int row = 1; row <= d.unplaced.size(); ++row) {
        const UnplacedRow& r = d.unplaced[row];
        Value entry = Value::array();
        entry.push(int{r.techBase});
        entry.push(int{r.listType});
        entry.push(int{r.itemIndex});
        entry.push(int{r.mountedRow});
        unplaced.push(std::move(entry));
    }
    v.set("unplacedList", std::move(unplaced));
    return v;
}

Value gridFields(const CriticalGrid& grid) {
    Value out = Value::object();
    for (int l = loc::HD; l <= loc::RL; ++l) {
        Value location = Value::object();
        location.set("count", grid.slotCount(l));
        Value slots = Value::array();
        for (int s = 1; s <= slotsPerLocation; ++s) {
            const SlotEntry& e = grid.at(l, s);
            Value slot = Value::object();
            slot.set("techBase", int{e.techBase});
            slot.set("listType", int{e.listType});
            slot.set("content", int{e.content});
            slot.set("mountedRow", int{e.mountedRow});
            slot.set("flags", int{e.flags});
            slot.set("text", e.text);
            slot.set("style", e.style);
            slots.push(std::move(slot));
        }
        location.set("slots", std::move(slots));
        out.set(std::to_string(l), std::move(location));
    }
    return out;
}

Value rows(const ListRow* first, std::size_t count, std::size_t cells) {
    Value out = Value::array();
    for (std::size_t i = 0; i < count; ++i) {
        const ListRow& row = first[i];
        Value texts = Value::array();
        for (std::size_t c = 0; c < cells; ++c) texts.push(row.cells[c]);
        Value entry = Value::object();
        entry.set("cells", std::move(texts));
        entry.set("colour", row.darkRed ? "darkred" : "normal");
        out.push(std::move(entry));
    }
    return out;
}

Value scrollValue(const Bounded& b) {
    Value out = Value::object();
    out.set("value", b.value);
    out.set("max", b.max);
    return out;
}

Value windowFields(const WindowState& w) {
    Value v = Value::object();
    v.set("shownLocation", w.shownLocation);
    v.set("criticalListMode", w.criticalListMode);
    v.set("listBase", w.listBase);
    v.set("listType", w.listType);
    v.set("listScroll", scrollValue(w.listScroll));
    v.set("criticalScroll", scrollValue(w.criticalScroll));
    v.set("listRows", rows(&w.listRows[1], listPanelRows, 6));
    v.set("criticalRows", rows(&w.criticalRows[1], criticalListRows, 3));
    return v;
}

Value itemsState(const std::vector<MenuItem>& items) {
    Value out = Value::array();
    for (const MenuItem& item : items) {
        Value entry = Value::object();
        entry.set("caption", item.caption);
        entry.set("enabled", item.enabled);
        entry.set("checked", item.checked);
        if (!item.visible) entry.set("visible", false);
        if (item.isDefault) entry.set("default", true);
        if (!item.items.empty()) entry.set("items", itemsState(item.items));
        out.push(std::move(entry));
    }
    return out;
}

// The dump's top-level parts in the order the whole dump lists them. A part is built
// only when asked for: `dump summary` after each step of a long recipe should not pay
// for the grid and both list panels.
using PartBuilder = Value (*)(const WindowEditor&);

Value summaryPart(const WindowEditor& editor) {
    Value shown = Value::object();
    for (int c = summary::total; c <= summary::remaining; ++c)
        shown.set(std::to_string(c), formatFixed2(editor.design.tonnage[c]));
    return shown;
}

Value summaryLabelsPart(const WindowEditor& editor) {
    Value labels = Value::object();
    for (int c = summary::total; c <= summary::remaining; ++c)
        labels.set(std::to_string(c),
                   c == summary::remaining ? remainingLabel(editor.design) : categoryLabels[c]);
    return labels;
}

Value shownPart(const WindowEditor& editor) {
    const MechDesign& d = editor.design;
    Value shown = Value::object();
    shown.set("runMasc", d.runMascVisible);
    shown.set("boosters", d.boostersVisible);
    shown.set("heatQty", d.heatQtyShown);
    shown.set("arms", locationButtonShown(d, loc::LA) && locationButtonShown(d, loc::RA));
    shown.set("engineRatingLabel", d.engineRatingLabel);
    return shown;
}

struct Part {
    const char* key;
    PartBuilder build;
};

const Part parts[] = {
    {"caption", [](const WindowEditor& e) { return Value{windowCaption(e.design)}; }},
    {"design", [](const WindowEditor& e) { return designFields(e.design); }},
    {"grid", [](const WindowEditor& e) { return gridFields(e.design.grid); }},
    {"summary", summaryPart},
    {"summaryLabels", summaryLabelsPart},
    {"overweight", [](const WindowEditor& e) { return Value{overWeight(e.design)}; }},
    {"shown", shownPart},
    {"window", [](const WindowEditor& e) { return windowFields(e.window); }},
};

// Follows the keys of `path` from `from` on (array elements numbered from 1).
const Value* follow(const Value& root, const std::string& path, std::size_t from) {
    const Value* at = &root;
    while (at && from <= path.size()) {
        const std::size_t dot = std::min(path.find('.', from), path.size());
        const std::string key = path.substr(from, dot - from);
        if (at->kind() == Value::Kind::Object) {
            at = at->has(key) ? &(*at)[key] : nullptr;
        } else if (at->kind() == Value::Kind::Array) {
            std::size_t index = 0;
            const auto r = std::from_chars(key.data(), key.data() + key.size(), index);
            const bool ok = r.ec == std::errc{} && r.ptr == key.data() + key.size() && index >= 1 &&
                            index <= at->size();
            at = ok ? &(*at)[index - 1] : nullptr;
        } else {
            at = nullptr;
        }
        from = dot + 1;
    }
    return at;
}

}  // namespace

json::Value stateDump(const WindowEditor& editor) {
    Value out = Value::object();
    for (const Part& part : parts) out.set(part.key, part.build(editor));
    return out;
}

std::optional<json::Value> dumpParts(const WindowEditor& editor,
                                     const std::vector<std::string>& paths, std::string& missing) {
    std::map<std::string, Value, std::less<>> built;
    Value out = Value::object();
    for (const std::string& path : paths) {
        const std::size_t dot = std::min(path.find('.'), path.size());
        const std::string key = path.substr(0, dot);
        auto found = built.find(key);
        if (found == built.end()) {
            const auto part = std::find_if(std::begin(parts), std::end(parts),
                                           [&](const Part& p) { return key == p.key; });
            if (part != std::end(parts)) found = built.emplace(key, part->build(editor)).first;
        }
        const Value* at = nullptr;
        if (found != built.end())
            at = dot == path.size() ? &found->second : follow(found->second, path, dot + 1);
        if (!at) {
            missing = path;
            return std::nullopt;
        }
        out.set(path, *at);
    }
    return out;
}

json::Value menuState(const std::vector<std::string>& path, const std::vector<MenuItem>& items) {
    Value out = Value::object();
    Value menu = Value::array();
    for (const std::string& caption : path) menu.push(caption);
    out.set("menu", std::move(menu));
    out.set("items", itemsState(items));
    return out;
}

}  // namespace tarvex::recipe
