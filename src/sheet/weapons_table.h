#pragma once

#include <functional>
#include <optional>
#include <string>

#include "model/editor.h"
#include "sheet/sheet_printer.h"

namespace tarvex {

// Where a mounted item sits as the weapons table names it: 1..8 a single location,
// the others an item split over two locations.
enum class SheetLocationCode : int {
    None = 0,
    HD = 1,
    LT = 2,
    CT = 3,
    RT = 4,
    LA = 5,
    RA = 6,
    LL = 7,
    RL = 8,
    LeftArmTorso = 9,
    LeftCenterTorso = 10,
    RightCenterTorso = 11,
    RightArmTorso = 12,
    HeadWithArtemis = 13,  // split over HD and CT, its CT slot the fire-control slot
    HeadCenterTorso = 14,
};

// A single location's code; none for no location at all.
constexpr SheetLocationCode sheetCodeOf(std::optional<Location> location) {
    return location ? static_cast<SheetLocationCode>(code(*location)) : SheetLocationCode::None;
}

std::string sheetLocationLabel(const MechDesign& design, SheetLocationCode code);

struct WeaponRow {
    int quantity = 0;  // 0 prints nothing
    std::string name;
    std::string location;
    float weight = 0.0f;  // 0 prints nothing
    std::string heat = "-";
    std::string damage = "-";
    std::string minimum = "-";
    std::string shortRange = "-";
    std::string mediumRange = "-";
    std::string longRange = "-";
    int criticals = 0;  // the item's own slots; 0 for a row of a construction choice
};

// What a row of an item that is not placed anywhere says: the sheet, drawn only for a
// design whose items are all placed, halts as at an inconsistency; a readout of a
// design still being built lists it as unplaced.
enum class UnplacedItems { Halt, Listed };
inline constexpr const char* unplacedLabel = "unplaced";

// Every row of the weapons and equipment table, in the sheet's order.
void forEachWeaponRow(const Editor& editor, const std::function<void(const WeaponRow&)>& emit,
                      UnplacedItems unplaced);

void printWeaponRow(SheetPen& pen, int x, int y, const WeaponRow& row);

// The weapons and equipment table from `top`, closed by its line at 8850.
void printWeaponsTable(const Editor& editor, SheetPen& pen, int top);

}  // namespace tarvex
