#include "tool/state_dump.h"

#include <algorithm>
#include <charconv>

#include "model/formats.h"
#include "model/summary.h"
#include "ui/window_model.h"

namespace tarvex::recipe {

namespace {

using json::Value;

Value byLocation(const std::array<int, loc::count + 1>& values) {
    Value out = Value::object();
    for (int l = loc::HD; l <= loc::RL; ++l) out[std::to_string(l)] = values[l];
    return out;
}

Value byArmorPosition(const std::array<int, 15>& values) {
    Value out = Value::object();
    for (int p : armorpos::all) out[std::to_string(p)] = values[static_cast<std::size_t>(p)];
    return out;
}

template <std::size_t n>
Value oneBased(const std::array<float, n>& values) {
    Value out = Value::array();
    for (std::size_t i = 1; i < n; ++i) out.push_back(values[i]);
    return out;
}

Value designFields(const MechDesign& d) {
    Value v = Value::object();
    v["mechWeight"] = d.mechWeight;
    v["walk"] = d.walk.value;
    v["engineRating"] = d.engineRating;
    v["run"] = d.run;
    v["runMasc"] = d.runMasc;
    v["jumpRating"] = d.jumpRating.value;
    v["jumpBoosters"] = d.jumpBoosters.value;
    v["heatSinks"] = d.heatSinks.value;
    v["heatQty"] = d.heatQty;
    v["techBase"] = d.techBase;
    v["omni"] = d.omni;
    v["mechType"] = d.mechType;
    v["turretLocation"] = d.turretLocation;
    v["cockpit"] = d.cockpit;
    v["sensors"] = d.sensors;
    v["sensorsSecondary"] = d.sensorsSecondary;
    v["artemisIV"] = d.artemisIV;
    v["artemisV"] = d.artemisV;
    v["internal"] = d.internal;
    v["myomer"] = d.myomer;
    v["engine"] = d.engine;
    v["gyro"] = d.gyro;
    v["engineSecondary"] = d.engineSecondary;
    v["jumpJets"] = d.jumpJets;
    v["jumpSecondary"] = d.jumpSecondary;
    v["heatSinkType"] = d.heatSinkType;
    v["armorType"] = d.armorType;
    v["lockArmor"] = d.lockArmor;
    v["restrictCriticals"] = d.restrictCriticals;
    v["battleValue"] = ratingText(d.battleValue);
    v["combatValue"] = ratingText(d.combatValue);
    v["mechCost"] = ratingText(d.mechCost);
    v["directFireTonnage"] = d.directFireTonnage;
    v["heatSinkItems"] = d.heatSinkItems;
    v["mascTonnage"] = d.mascTonnage;
    v["internalPoints"] = byLocation(d.internalPoints);
    v["armor"] = byArmorPosition(d.armor);
    v["armorMaximum"] = byArmorPosition(d.armorMaximum);
    v["armorVal"] = d.armorVal;
    v["specialValues"] = oneBased(d.specialValues);
    v["turretLoad"] = oneBased(d.turretLoad);

    Value mounted = Value::array();
    for (int row = 1; row <= d.mounted.size(); ++row) {
        const ItemRef& r = d.mounted[row];
        Value entry = Value::array();
        entry.push_back(int{r.techBase});
        entry.push_back(int{r.listType});
        entry.push_back(int{r.itemIndex});
        mounted.push_back(std::move(entry));
    }
    v["mountedList"] = std::move(mounted);
    v["mountedCount"] = d.mounted.count;

    Value unplaced = Value::array();
    for (int row = 1; row <= d.unplaced.size(); ++row) {
        const UnplacedRow& r = d.unplaced[row];
        Value entry = Value::array();
        entry.push_back(int{r.techBase});
        entry.push_back(int{r.listType});
        entry.push_back(int{r.itemIndex});
        entry.push_back(int{r.mountedRow});
        unplaced.push_back(std::move(entry));
    }
    v["unplacedList"] = std::move(unplaced);
    return v;
}

Value gridFields(const CriticalGrid& grid) {
    Value out = Value::object();
    for (int l = loc::HD; l <= loc::RL; ++l) {
        Value location = Value::object();
        location["count"] = grid.slotCount(l);
        Value slots = Value::array();
        for (int s = 1; s <= slotsPerLocation; ++s) {
            const SlotEntry& e = grid.at(l, s);
            Value slot = Value::object();
            slot["techBase"] = int{e.techBase};
            slot["listType"] = int{e.listType};
            slot["content"] = int{e.content};
            slot["mountedRow"] = int{e.mountedRow};
            slot["flags"] = int{e.flags};
            slot["text"] = e.text;
            slot["style"] = e.style;
            slots.push_back(std::move(slot));
        }
        location["slots"] = std::move(slots);
        out[std::to_string(l)] = std::move(location);
    }
    return out;
}

Value rows(const ListRow* first, std::size_t count, std::size_t cells) {
    Value out = Value::array();
    for (std::size_t i = 0; i < count; ++i) {
        const ListRow& row = first[i];
        Value texts = Value::array();
        for (std::size_t c = 0; c < cells; ++c) texts.push_back(row.cells[c]);
        Value entry = Value::object();
        entry["cells"] = std::move(texts);
        entry["colour"] = row.darkRed ? "darkred" : "normal";
        out.push_back(std::move(entry));
    }
    return out;
}

Value scrollValue(const Bounded& b) {
    Value out = Value::object();
    out["value"] = b.value;
    out["max"] = b.max;
    return out;
}

Value windowFields(const WindowState& w) {
    Value v = Value::object();
    v["shownLocation"] = w.shownLocation;
    v["criticalListMode"] = w.criticalListMode;
    v["listBase"] = w.listBase;
    v["listType"] = w.listType;
    v["listScroll"] = scrollValue(w.listScroll);
    v["criticalScroll"] = scrollValue(w.criticalScroll);
    v["listRows"] = rows(&w.listRows[1], listPanelRows, 6);
    v["criticalRows"] = rows(&w.criticalRows[1], criticalListRows, 3);
    return v;
}

Value itemsState(const std::vector<MenuItem>& items) {
    Value out = Value::array();
    for (const MenuItem& item : items) {
        Value entry = Value::object();
        entry["caption"] = item.caption;
        entry["enabled"] = item.enabled;
        entry["checked"] = item.checked;
        if (!item.visible) entry["visible"] = false;
        if (item.isDefault) entry["default"] = true;
        if (!item.items.empty()) entry["items"] = itemsState(item.items);
        out.push_back(std::move(entry));
    }
    return out;
}

}  // namespace

json::Value stateDump(const WindowEditor& editor) {
    const MechDesign& d = editor.design;
    Value out = Value::object();
    out["caption"] = windowCaption(d);
    out["design"] = designFields(d);
    out["grid"] = gridFields(d.grid);

    Value shownSummary = Value::object();
    Value labels = Value::object();
    for (int c = summary::total; c <= summary::remaining; ++c) {
        shownSummary[std::to_string(c)] = formatFixed2(d.tonnage[c]);
        labels[std::to_string(c)] = c == summary::remaining ? remainingLabel(d) : categoryLabels[c];
    }
    out["summary"] = std::move(shownSummary);
    out["summaryLabels"] = std::move(labels);
    out["overweight"] = overWeight(d);

    Value shown = Value::object();
    shown["runMasc"] = d.runMascVisible;
    shown["boosters"] = d.boostersVisible;
    shown["heatQty"] = d.heatQtyShown;
    shown["arms"] = locationButtonShown(d, loc::LA) && locationButtonShown(d, loc::RA);
    shown["engineRatingLabel"] = d.engineRatingLabel;
    out["shown"] = std::move(shown);

    out["window"] = windowFields(editor.window);
    return out;
}

std::optional<json::Value> dumpParts(const json::Value& whole,
                                     const std::vector<std::string>& paths, std::string& missing) {
    Value out = Value::object();
    for (const std::string& path : paths) {
        const Value* at = &whole;
        std::size_t from = 0;
        while (at && from <= path.size()) {
            const std::size_t dot = std::min(path.find('.', from), path.size());
            const std::string key = path.substr(from, dot - from);
            if (at->is_object()) {
                const auto member = at->find(key);
                at = member != at->end() ? &*member : nullptr;
            } else if (at->is_array()) {
                std::size_t index = 0;
                const auto r = std::from_chars(key.data(), key.data() + key.size(), index);
                const bool ok = r.ec == std::errc{} && r.ptr == key.data() + key.size() &&
                                index >= 1 && index <= at->size();
                at = ok ? &(*at)[index - 1] : nullptr;
            } else {
                at = nullptr;
            }
            from = dot + 1;
        }
        if (!at) {
            missing = path;
            return std::nullopt;
        }
        out[path] = *at;
    }
    return out;
}

json::Value menuState(const std::vector<std::string>& path, const std::vector<MenuItem>& items) {
    Value out = Value::object();
    Value menu = Value::array();
    for (const std::string& caption : path) menu.push_back(caption);
    out["menu"] = std::move(menu);
    out["items"] = itemsState(items);
    return out;
}

}  // namespace tarvex::recipe
