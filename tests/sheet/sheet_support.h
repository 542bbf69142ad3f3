#pragma once

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sheet/sheet_printer.h"
#include "support/test_support.h"

// A printer that keeps every text and line the sheet draws, and a design whose items
// are written straight into its lists and grid.
namespace tarvex::test {

class RecordingPrinter : public SheetPrinter {
public:
    std::vector<SheetText> texts;
    std::vector<SheetLine> lines;
    int ended = 0;
    // Fails at the n-th drawing call (0: never), as a printer going off line would.
    int failAt = 0;

    void text(const SheetText& t) override {
        call();
        texts.push_back(t);
    }
    void line(const SheetLine& l) override {
        call();
        lines.push_back(l);
    }
    void endDocument() override { ++ended; }

    // Every text equal to `s`, in drawing order.
    std::vector<SheetText> all(const std::string& s) const {
        std::vector<SheetText> found;
        for (const SheetText& t : texts)
            if (t.text == s) found.push_back(t);
        return found;
    }
    // The one text equal to `s`; an empty text at (-1, -1) when there is none.
    SheetText find(const std::string& s) const {
        const auto found = all(s);
        if (found.empty()) {
            SheetText none;
            none.x = none.y = -1;
            return none;
        }
        return found.front();
    }
    // The texts printed at height y from x = from on, in drawing order.
    std::vector<std::string> row(int y, int from = 0, int to = 7648) const {
        std::vector<std::string> found;
        for (const SheetText& t : texts)
            if (t.y == y && t.x >= from && t.x < to) found.push_back(t.text);
        return found;
    }
    bool hasLine(SheetLine l) const {
        return std::find(lines.begin(), lines.end(), l) != lines.end();
    }

private:
    void call() {
        if (failAt > 0 && static_cast<int>(texts.size() + lines.size()) + 1 == failAt)
            throw PrinterFailure("The printer is off line.");
    }
};

// Writes a MountedList row and its slots directly; answers the row.
inline int mount(MechDesign& d, const EquipmentTable& table, ItemRef ref,
                 std::initializer_list<std::pair<Location, int>> slots, std::int16_t flags = 0) {
    d.mounted.rows.push_back(ref);
    ++d.mounted.count;
    const int row = d.mounted.size();
    for (const auto& [location, slot] : slots) {
        SlotEntry& e = d.grid.at(location, slot);
        e.techBase = ref.techBase;
        e.listType = ref.listType;
        e.content = ref.itemIndex;
        e.mountedRow = static_cast<std::int16_t>(row);
        e.flags = flags;
        const std::string name = table.record(ref).name;
        e.text = (flags & slotflag::rear) ? "(" + name + ")" : name;
    }
    return row;
}

// An equipment record with every field the sheet prints.
inline EquipmentRecord weapon(const std::string& name, float weight, int heat, int damage,
                              std::vector<std::string> ranges, bool explosive = false) {
    EquipmentRecord r;
    r.name = name;
    r.weight = weight;
    r.criticals = 1;
    r.heat = static_cast<std::int16_t>(heat);
    r.damage = static_cast<std::int16_t>(damage);
    r.explosive = explosive;
    r.minRange = ranges.at(0);
    r.shortRange = ranges.at(1);
    r.mediumRange = ranges.at(2);
    r.longRange = ranges.at(3);
    return r;
}

}  // namespace tarvex::test
