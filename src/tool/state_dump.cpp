/*
 * Builds JSON values of the editor's state for the recipe commands. stateDump builds every part of
 * the parts table in order. dumpParts builds only the top-level parts its paths name, each once,
 * and walks the rest of each path with follow. The design part places each value at a numbered
 * place: file fields that carry a dumpAt, plus the DumpOnly entries. A compile-time check proves
 * those places run from 1 to designDumpSize with each taken exactly once. menuState turns an
 * opened menu's items into nested arrays.
 */
#include "tool/state_dump.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <map>
#include <span>
#include <type_traits>

#include "files/design_fields.h"
#include "model/formats.h"
#include "model/summary.h"
#include "ui/window_model.h"

namespace tarvex::recipe {

namespace {

using json::Value;

// Keys are location codes written as decimal strings, one per entry of allLocations.
Value byLocation(const PerLocation<int>& values) {
    Value out = Value::object();
    for (Location l : allLocations) out[std::to_string(code(l))] = values[l];
    return out;
}

Value byArmorPosition(const PerArmorPosition<int>& values) {
    Value out = Value::object();
    for (ArmorPosition p : allArmorPositions) out[std::to_string(code(p))] = values[p];
    return out;
}

// The arrays are one-based with entry 0 unused, so an array of 5 gives 4 values, entries 1 to 4.
template <std::size_t n>
Value oneBased(const std::array<float, n>& values) {
    Value out = Value::array();
    for (std::size_t i = 1; i < n; ++i) out.push_back(values[i]);
    return out;
}

// Each unplaced row becomes the array [techBase, list number, itemIndex, mountedRow], rows taken
// from 1 to size.
Value unplacedRows(const UnplacedList& list) {
    Value unplaced = Value::array();
    for (int row = 1; row <= list.size(); ++row) {
        const UnplacedRow& r = list[row];
        Value entry = Value::array();
        entry.push_back(int{r.techBase});
        entry.push_back(listNumber(r.listType));
        entry.push_back(int{r.itemIndex});
        entry.push_back(int{r.mountedRow});
        unplaced.push_back(std::move(entry));
    }
    return unplaced;
}

// The design's values as the dump shows them, by the type the design keeps them in.
Value shown(int value) {
    return value;
}
Value shown(bool value) {
    return value;
}
Value shown(float value) {
    return value;
}
// Only the value is shown here; scrollValue shows a Bounded's max as well.
Value shown(const Bounded& value) {
    return value.value;
}
template <typename Choice>
requires std::is_enum_v<Choice> Value shown(Choice choice) {
    return code(choice);
}
template <typename T>
Value shown(const std::optional<T>& rating) {
    return ratingText(rating);
}
Value shown(const PerArmorPosition<int>& armor) {
    return byArmorPosition(armor);
}
// Entry 0 of the turret load is unused, so oneBased drops it.
Value shown(const PerCode<Location, float, 5>& turretLoad) {
    return oneBased(turretLoad.entries);
}
Value shown(const SpecialValues& values) {
    return oneBased(values.entries);
}
Value shown(const MountedList& list) {
    Value mounted = Value::array();
    for (int row = 1; row <= list.size(); ++row) {
        const ItemRef& r = list[row];
        Value entry = Value::array();
        entry.push_back(int{r.techBase});
        entry.push_back(listNumber(r.listType));
        entry.push_back(int{r.itemIndex});
        mounted.push_back(std::move(entry));
    }
    return mounted;
}

// What the dump shows of the design beyond its file: values the rules work out again
// on loading, and the critical list, which a saved design leaves empty. Each stands at
// its place among the file's fields (see forEachDesignField).
struct DumpOnly {
    // The place this value takes among the design dump's places, from 1 to designDumpSize.
    int at;
    const char* name;
    // A plain function pointer, which the captureless lambdas in dumpOnly convert to, keeping the
    // table constexpr.
    Value (*shown)(const MechDesign&);
};
// These places must not collide with the dumpAt places of the file's fields; the static_assert
// below checks it.
constexpr DumpOnly dumpOnly[] = {
    {3, "engineRating", [](const MechDesign& d) { return Value(d.engineRating); }},
    {4, "run", [](const MechDesign& d) { return Value(d.run); }},
    {5, "runMasc", [](const MechDesign& d) { return Value(d.runMasc); }},
    {9, "heatQty", [](const MechDesign& d) { return Value(d.heatQty); }},
    {36, "internalPoints", [](const MechDesign& d) { return byLocation(d.internalPoints); }},
    {38, "armorMaximum", [](const MechDesign& d) { return byArmorPosition(d.armorMaximum); }},
    {39, "armorVal", [](const MechDesign& d) { return Value(d.armorVal); }},
    {43, "mountedCount", [](const MechDesign& d) { return Value(d.mounted.count); }},
    {44, "unplacedList", [](const MechDesign& d) { return unplacedRows(d.unplaced); }},
};

// How many values the design part of the dump holds: the file's fields it shows and its
// own. Their places run from 1 to that number, each taken once.
constexpr std::size_t designDumpSize = [] {
    std::size_t shownFields = 0;
    forEachDesignField([&](const auto& field) {
        if constexpr (requires { field.dumpAt; }) ++shownFields;
    });
    return shownFields + std::size(dumpOnly);
}();
// taken.at fails constant evaluation for a place past the end. Otherwise the count of places taken
// exactly once must equal the number of values. Places 1, 2, 2 for three values give taken
// [0,1,2,0], one place taken once, and the assert fails. A place 0 also fails, since it leaves
// fewer than designDumpSize increments in places 1 onward.
static_assert([] {
    std::array<int, designDumpSize + 1> taken{};
    forEachDesignField([&](const auto& field) {
        if constexpr (requires { field.dumpAt; }) ++taken.at(field.dumpAt);
    });
    for (const DumpOnly& value : dumpOnly) ++taken.at(value.at);
    return std::count(taken.begin() + 1, taken.end(), 1) == designDumpSize;
}());

Value designFields(const MechDesign& d) {
    // Sized one larger so places index directly; place 0 stays unused.
    std::array<std::pair<std::string_view, Value>, designDumpSize + 1> places;
    forEachDesignField([&](const auto& field) {
        if constexpr (requires { field.dumpAt; })
            places[field.dumpAt] = {field.name, shown(d.*field.design)};
    });
    for (const DumpOnly& value : dumpOnly) places[value.at] = {value.name, value.shown(d)};
    Value v = Value::object();
    // Moves each value out in place order, skipping the unused place 0.
    for (auto& [name, value] : std::span(places).subspan(1))
        v[std::string(name)] = std::move(value);
    return v;
}

// Every location lists all slotsPerLocation slots from 1, whatever its count says.
Value gridFields(const CriticalGrid& grid) {
    Value out = Value::object();
    for (Location l : allLocations) {
        Value location = Value::object();
        location["count"] = grid.slotCount(l);
        Value slots = Value::array();
        for (int s = 1; s <= slotsPerLocation; ++s) {
            const SlotEntry& e = grid.at(l, s);
            Value slot = Value::object();
            slot["techBase"] = int{e.techBase};
            slot["listType"] = listNumber(e.listType);
            slot["content"] = int{e.content};
            slot["mountedRow"] = int{e.mountedRow};
            slot["flags"] = int{e.flags};
            slot["text"] = e.text;
            slot["style"] = code(e.style);
            slots.push_back(std::move(slot));
        }
        location["slots"] = std::move(slots);
        out[std::to_string(code(l))] = std::move(location);
    }
    return out;
}

// first points at row 1 of a one-based array, as callers pass &rows[1]; cells says how many cells
// of each row are shown, 6 for the list panel and 3 for the critical list.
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
    v["shownLocation"] = code(w.shownLocation);
    v["criticalListMode"] = code(w.criticalListMode);
    v["listBase"] = code(w.listBase);
    v["listType"] = listNumber(w.listType);
    v["listScroll"] = scrollValue(w.listScroll);
    v["criticalScroll"] = scrollValue(w.criticalScroll);
    v["listRows"] = rows(&w.listRows[1], listPanelRows, 6);
    v["criticalRows"] = rows(&w.criticalRows[1], criticalListRows, 3);
    return v;
}

// Recurses into submenus. visible and default are written only when they differ from an ordinary
// item.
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

// The dump's top-level parts in the order the whole dump lists them. A part is built
// only when asked for: `dump summary` after each step of a long recipe should not pay
// for the grid and both list panels.
using PartBuilder = Value (*)(const WindowEditor&);

Value summaryPart(const WindowEditor& editor) {
    Value shown = Value::object();
    for (SummaryCategory c : allSummaryCategories)
        shown[std::to_string(code(c))] = (formatFixed2(editor.design.tonnage[c]));
    return shown;
}

Value summaryLabelsPart(const WindowEditor& editor) {
    Value labels = Value::object();
    for (SummaryCategory c : allSummaryCategories)
        labels[std::to_string(code(c))] = categoryLabel(editor.design, c);
    return labels;
}

Value shownPart(const WindowEditor& editor) {
    const MechDesign& d = editor.design;
    Value shown = Value::object();
    shown["runMasc"] = (d.runMascVisible);
    shown["boosters"] = (d.boostersVisible);
    shown["heatQty"] = (d.heatQtyShown);
    // Arms count as shown only when both the left and the right arm are.
    shown["arms"] = (locationShown(d, Location::LeftArm) && locationShown(d, Location::RightArm));
    shown["engineRatingLabel"] = (d.engineRatingLabel);
    return shown;
}

struct Part {
    const char* key;
    PartBuilder build;
};

// stateDump emits the parts in this order; dumpParts finds a part here by its key.
const Part parts[] = {
    {"caption", [](const WindowEditor& e) { return Value(windowCaption(e.design)); }},
    {"design", [](const WindowEditor& e) { return designFields(e.design); }},
    {"grid", [](const WindowEditor& e) { return gridFields(e.design.grid); }},
    {"summary", summaryPart},
    {"summaryLabels", summaryLabelsPart},
    {"overweight", [](const WindowEditor& e) { return Value(overWeight(e.design)); }},
    {"shown", shownPart},
    {"window", [](const WindowEditor& e) { return windowFields(e.window); }},
};

// Follows the keys of `path` from `from` on (array elements numbered from 1).
const Value* follow(const Value& root, const std::string& path, std::size_t from) {
    const Value* at = &root;
    // Each pass takes the key up to the next dot. After the last key dot equals the path's size,
    // so from passes it and the loop ends. For "grid.3.slots.11" from 5, the walk goes to member
    // "3", then "slots", then array element 11 at index 10.
    while (at && from <= path.size()) {
        const std::size_t dot = std::min(path.find('.', from), path.size());
        const std::string key = path.substr(from, dot - from);
        if (at->is_object()) {
            const auto member = at->find(key);
            at = member != at->end() ? &*member : nullptr;
        } else if (at->is_array()) {
            std::size_t index = 0;
            const auto r = std::from_chars(key.data(), key.data() + key.size(), index);
            // The whole key must be a number from 1 to the array's size: "3a", "0" or an index
            // past the end gives null.
            const bool ok = r.ec == std::errc{} && r.ptr == key.data() + key.size() && index >= 1 &&
                            index <= at->size();
            at = ok ? &(*at)[index - 1] : nullptr;
        } else {
            // A key applied to a number, string or other scalar names nothing.
            at = nullptr;
        }
        from = dot + 1;
    }
    return at;
}

}  // namespace

json::Value stateDump(const WindowEditor& editor) {
    Value out = Value::object();
    for (const Part& part : parts) out[part.key] = (part.build(editor));
    return out;
}

std::optional<json::Value> dumpParts(const WindowEditor& editor,
                                     const std::vector<std::string>& paths, std::string& missing) {
    // Parts already built for an earlier path are reused: paths "grid.1.count" and "grid.2.count"
    // build the grid once.
    std::map<std::string, Value, std::less<>> built;
    Value out = Value::object();
    for (const std::string& path : paths) {
        const std::size_t dot = std::min(path.find('.'), path.size());
        const std::string key = path.substr(0, dot);
        auto found = built.find(key);
        if (found == built.end()) {
            const auto part = std::find_if(std::begin(parts), std::end(parts),
                                           [&](const Part& p) { return key == p.key; });
            // An unknown top-level key leaves found at the end, and the path is reported missing.
            if (part != std::end(parts)) found = built.emplace(key, part->build(editor)).first;
        }
        const Value* at = nullptr;
        // A path without a dot names the whole part.
        if (found != built.end())
            at = dot == path.size() ? &found->second : follow(found->second, path, dot + 1);
        // The first path that names nothing ends the call, and the values gathered for earlier
        // paths are dropped.
        if (!at) {
            missing = path;
            return std::nullopt;
        }
        // The output is keyed by the full path string, so a path given twice yields one entry.
        out[path] = *at;
    }
    return out;
}

// The menu's path of captions goes first, then its items with their submenus.
json::Value menuState(const std::vector<std::string>& path, const std::vector<MenuItem>& items) {
    Value out = Value::object();
    Value menu = Value::array();
    for (const std::string& caption : path) menu.push_back(caption);
    out["menu"] = std::move(menu);
    out["items"] = itemsState(items);
    return out;
}

}  // namespace tarvex::recipe
