#include "sheet/weapons_table.h"

#include <array>
#include <functional>
#include <vector>

#include "model/design_helpers.h"
#include "model/formats.h"
#include "model/slot_upkeep.h"
#include "sheet/sheet_text.h"

namespace tarvex {

namespace {

using sheet::trimmed;

constexpr std::array<const char*, 15> bipedLabels{"",      "HD",    "LT",    "CT", "RT",
                                                  "LA",    "RA",    "LL",    "RL", "LA/LT",
                                                  "LT/CT", "RT/CT", "RA/RT", "HD", "CT"};
constexpr std::array<const char*, 15> quadLabels{"",      "HD",    "LT",  "CT",  "RT",
                                                 "FLL",   "FRL",   "BLL", "BRL", "--",
                                                 "LT/CT", "RT/CT", "--",  "HD",  "CT"};

constexpr int tableX = 100;
constexpr int tableEnd = 8850;

enum class Mode { Front, Rear, Turret };

struct Placement {
    SheetLocationCode code = SheetLocationCode::None;
    Mode mode = Mode::Front;
    friend bool operator==(const Placement&, const Placement&) = default;
};

// The codes of an item split over two locations, with the two it covers in location order.
// A head and centre-torso rack whose centre-torso part is its fire-control slot has a code
// of its own.
struct SplitCode {
    SheetLocationCode code;
    Location first;
    Location second;
};
constexpr std::array<SplitCode, 6> splitCodes{{
    {SheetLocationCode::LeftArmTorso, Location::LeftTorso, Location::LeftArm},
    {SheetLocationCode::LeftCenterTorso, Location::LeftTorso, Location::CenterTorso},
    {SheetLocationCode::RightCenterTorso, Location::CenterTorso, Location::RightTorso},
    {SheetLocationCode::RightArmTorso, Location::RightTorso, Location::RightArm},
    {SheetLocationCode::HeadCenterTorso, Location::Head, Location::CenterTorso},
    {SheetLocationCode::HeadWithArtemis, Location::Head, Location::CenterTorso},
}};

SheetLocationCode pairCode(Location first, Location second, bool secondIsFireControl) {
    if (first == Location::Head && second == Location::CenterTorso && secondIsFireControl)
        return SheetLocationCode::HeadWithArtemis;
    for (const SplitCode& split : splitCodes)
        if (split.first == first && split.second == second) return split.code;
    return sheetCodeOf(first);
}

// A cell showing the Artemis text of a launcher's fire-control slot.
bool isFireControlCell(const Editor& editor, Location location, int slot) {
    const SlotEntry& e = editor.design.grid.at(location, slot);
    if (!hasSlotCell(location, slot) || e.content <= 0 || !(e.flags & slotflag::artemis))
        return false;
    const ItemRef launcher = e.ref();
    return artemisIVApplies(editor, launcher) || artemisVApplies(editor, launcher);
}

// Decided by the first two locations, in location order, that hold the row's slots;
// the placement mode by the first slot.
Placement placementOf(const Editor& editor, int row) {
    const MechDesign& d = editor.design;
    Placement p;
    std::optional<Location> first;
    for (Location location : allLocations) {
        for (int slot = 1; slot <= d.grid.slotCount(location); ++slot) {
            const SlotEntry& e = d.grid.at(location, slot);
            if (e.content <= 0 || e.mountedRow != row) continue;
            if (!first) {
                first = location;
                p.code = sheetCodeOf(location);
                if (e.flags & slotflag::rear)
                    p.mode = Mode::Rear;
                else if (e.flags & slotflag::turret)
                    p.mode = Mode::Turret;
            } else if (location != first) {
                p.code = pairCode(*first, location, isFireControlCell(editor, location, slot));
                return p;
            }
        }
    }
    return p;
}

// The locations a row's Clan CASE is looked for in.
std::vector<Location> caseLocations(SheetLocationCode code) {
    if (code == SheetLocationCode::None) return {};
    for (const SplitCode& split : splitCodes)
        if (split.code == code) return {split.first, split.second};
    return {static_cast<Location>(static_cast<int>(code))};
}

std::string techBaseMark(const MechDesign& d, int techBase) {
    if (techBase == code(d.techBase)) return {};
    return techBase == code(TechBase::Clan) ? " (C)" : " (IS)";
}

// The first location, in location order, with a slot cell holding the item.
std::string firstLocationHolding(const Editor& editor, KnownItem item) {
    const MechDesign& d = editor.design;
    for (Location location : allLocations)
        for (int slot = 1; slot <= d.grid.slotCount(location); ++slot)
            if (hasSlotCell(location, slot) && editor.traits(d.grid.at(location, slot)).is(item))
                return sheetLocationLabel(d, sheetCodeOf(location));
    return {};
}

// Whether a slot cell of the location holds CASE of either kind.
bool locationHasCase(const Editor& editor, Location location) {
    const MechDesign& d = editor.design;
    for (int slot = 1; slot <= d.grid.slotCount(location); ++slot)
        if (hasSlotCell(location, slot) && editor.traits(d.grid.at(location, slot)).caseUnit())
            return true;
    return false;
}

WeaponRow optionRow(const std::string& name, const std::string& location, float weight) {
    WeaponRow row;
    row.quantity = 1;
    row.name = name;
    row.location = location;
    row.weight = weight;
    return row;
}

struct CockpitRow {
    const char* name;
    std::optional<Location> location;
    float weight;
};
// Cockpit choices 2..5; a standard cockpit prints no row.
constexpr std::array<CockpitRow, 6> cockpitRows{
    {{"", std::nullopt, 0.0f},
     {"", std::nullopt, 0.0f},
     {"Command Console", Location::Head, 3.0f},
     {"Enhanced Imaging", Location::Head, 0.0f},
     {"Small Cockpit", Location::Head, -1.0f},
     {"Torso Mounted Cockpit", Location::CenterTorso, 1.0f}}};

struct SensorRow {
    const char* name;
    std::optional<Location> location;
    float weight;
    std::array<const char*, 6> columns;  // heat, damage, minimum, short, medium, long
};
// Sensor choices 2..9; standard sensors print no row.
const std::array<SensorRow, 10> sensorRows{{
    {"", std::nullopt, 0.0f, {}},
    {"", std::nullopt, 0.0f, {}},
    {"Long Range Sensors", std::nullopt, 0.0f, {"-", "-", "-", "+1", "-", "-1"}},
    {"Short Range Sensors", std::nullopt, 0.0f, {"-", "-", "-", "-1", "-", "+1"}},
    {"Variable Range Sensors", Location::Head, 0.5f, {"-", "-", "-", "*", "-", "*"}},
    {"Anti-Aircraft Sensors", std::nullopt, 0.0f, {"-", "-", "-", "-", "-", "-"}},
    {"Multi-Trac Sensors", std::nullopt, 0.0f, {"-", "-", "-", "-", "-", "-"}},
    {"Multi-Trac II Sensors", Location::Head, 0.5f, {"-", "-", "-", "-", "-", "-"}},
    {"Targeting Computer", std::nullopt, 0.0f, {"-", "-", "-1", "-1", "-1", "-1"}},
    {"Null Signature System", std::nullopt, 0.0f, {"10", "-", "-", "-", "-", "-"}},
}};

}  // namespace

std::string sheetLocationLabel(const MechDesign& design, SheetLocationCode code) {
    const int c = static_cast<int>(code);
    if (c < 0 || c >= static_cast<int>(bipedLabels.size())) return {};
    return design.mechType == MechType::Quad ? quadLabels[c] : bipedLabels[c];
}

void printWeaponRow(SheetPen& pen, int x, int y, const WeaponRow& row) {
    pen.setFont(SheetFont::TimesNewRoman);
    pen.printText(x, y, 8, false, formatHash(row.quantity));
    pen.printText(x + 240, y, 8, false, row.name);
    pen.printText(x + 3400, y, 8, false, row.location);
    pen.printText(x + 4000, y, 8, false, formatWeight(row.weight));
    pen.printText(x + 4500, y, 8, false, row.heat);
    pen.printText(x + 5000, y, 8, false, row.damage);
    pen.printText(x + 5500, y, 8, false, row.minimum);
    pen.printText(x + 5900, y, 8, false, row.shortRange);
    pen.printText(x + 6400, y, 8, false, row.mediumRange);
    pen.printText(x + 6800, y, 8, false, row.longRange);
}

void forEachWeaponRow(const Editor& editor, const std::function<void(const WeaponRow&)>& emit,
                      UnplacedItems unplaced) {
    const MechDesign& d = editor.design;

    // Identical items in the same placement are counted on the first of their rows.
    const MountedList& mounted = d.mounted;
    const int rows = mounted.size();
    std::vector<int> quantity(static_cast<std::size_t>(rows) + 1, 0);
    std::vector<Placement> placement(static_cast<std::size_t>(rows) + 1);
    for (int j = 1; j <= rows; ++j) {
        if (mounted[j].itemIndex <= 0) continue;
        placement[j] = placementOf(editor, j);
        for (int r = 1; r <= j; ++r) {
            if (mounted[r].itemIndex > 0 && mounted[r] == mounted[j] &&
                placement[r] == placement[j]) {
                ++quantity[r];
                break;
            }
        }
    }

    PerLocation<bool> caseMarked{};
    for (int j = 1; j <= rows; ++j) {
        if (quantity[j] == 0) continue;
        const ItemRef ref = mounted[j];
        const EquipmentRecord& record = editor.record(ref);
        const Placement p = placement[j];
        const std::string label = sheetLocationLabel(d, p.code);

        std::string name = record.name;
        if (p.mode == Mode::Rear) name = "(" + name + ")";
        if (p.mode == Mode::Turret) name += " (T)";
        name += techBaseMark(d, ref.techBase);

        // The fire-control system is a row of its own, so the launcher prints without it.
        const bool artemisIV = artemisIVApplies(editor, ref);
        const bool artemisV = !artemisIV && artemisVApplies(editor, ref);
        float weight = itemWeight(editor, ref);
        if (artemisIV) weight -= 1.0f;
        if (artemisV) weight -= 1.5f;

        WeaponRow row;
        row.quantity = quantity[j];
        row.name = name;
        row.location = p.code == SheetLocationCode::None && unplaced == UnplacedItems::Listed
                           ? unplacedLabel
                           : label;
        row.weight = weight;
        row.criticals = itemCriticals(editor, ref) - (artemisIV || artemisV ? 1 : 0);
        row.heat = trimmed(formatHash(static_cast<int>(record.heat)));
        row.damage = trimmed(formatHash(itemDamage(editor, ref)));
        row.minimum = trimmed(record.minRange);
        row.shortRange = trimmed(record.shortRange);
        row.mediumRange = trimmed(record.mediumRange);
        row.longRange = trimmed(record.longRange);
        emit(row);

        if (artemisIV || artemisV) {
            // The fire-control slot lies in the other of the head and centre torso.
            SheetLocationCode fcs = p.code;
            if (fcs == SheetLocationCode::HeadWithArtemis)
                fcs = SheetLocationCode::HeadCenterTorso;
            else if (fcs == SheetLocationCode::HeadCenterTorso)
                fcs = SheetLocationCode::HeadWithArtemis;
            std::string fcsName = artemisIV ? artemisIVFireControl : artemisVFireControl;
            if (p.mode == Mode::Rear) fcsName = "(" + fcsName + ")";
            WeaponRow fcsRow;
            fcsRow.quantity = quantity[j];
            fcsRow.name = fcsName;
            fcsRow.location = sheetLocationLabel(d, fcs);
            fcsRow.weight = artemisIV ? 1.0f : 1.5f;
            fcsRow.criticals = 1;
            emit(fcsRow);
        }

        if (p.code == SheetLocationCode::None && unplaced == UnplacedItems::Halt)
            editor.host.halt(
                "Critical Error during Print: Error checking Clan CASE locations, Program "
                "Halted.");
        // Clan designs carry CASE in every location at no cost; the sheet shows it once
        // per location that holds explosives, unless a CASE item is placed there anyway.
        for (Location location : caseLocations(p.code)) {
            if (d.techBase != TechBase::Clan || !record.explosive || caseMarked[location] ||
                locationHasCase(editor, location))
                continue;
            WeaponRow caseRow;
            caseRow.name = "CASE";
            caseRow.location = sheetLocationLabel(d, sheetCodeOf(location));
            emit(caseRow);
            caseMarked[location] = true;
        }
    }

    // The standard cockpit and sensors take no row of their own.
    if (d.cockpit != Cockpit::Standard) {
        const CockpitRow& c = cockpitRows[static_cast<std::size_t>(code(d.cockpit))];
        emit(optionRow(c.name, sheetLocationLabel(d, sheetCodeOf(c.location)), c.weight));
    }

    if (d.sensors != Sensors::Standard) {
        const SensorRow& s = sensorRows[static_cast<std::size_t>(code(d.sensors))];
        std::string location = sheetLocationLabel(d, sheetCodeOf(s.location));
        float weight = s.weight;
        if (d.sensors == Sensors::TargetingComputer) {
            location = firstLocationHolding(editor, KnownItem::TargetingComputer);
            weight = d.specialValues[targetingComputerEntry(d.techBase)];
        }
        WeaponRow row = optionRow(s.name, location, weight);
        row.heat = s.columns[0];
        row.damage = s.columns[1];
        row.minimum = s.columns[2];
        row.shortRange = s.columns[3];
        row.mediumRange = s.columns[4];
        row.longRange = s.columns[5];
        emit(row);
    }

    if (d.sensorsSecondary) {
        emit(optionRow("Enhanced Satellite Uplink", "", 0.0f));
    }

    if (d.myomer == Myomer::TripleStrength) {
        WeaponRow row = optionRow("Triple Strength Myomer", "", 0.0f);
        row.damage = "x2";
        emit(row);
    } else if (d.myomer == Myomer::Masc) {
        emit(optionRow("MASC", firstLocationHolding(editor, KnownItem::Masc),
                       d.specialValues[mascEntry(d.techBase)]));
    }

    if (d.engineSecondary) {
        emit(optionRow("Supercharger", firstLocationHolding(editor, KnownItem::Supercharger),
                       d.specialValues[SpecialValue::Supercharger]));
    }

    for (Location location : allLocations) {
        bool turret = false;
        for (int slot = 1; slot <= d.grid.slotCount(location); ++slot)
            turret = turret || d.grid.at(location, slot).content == fixedContent(FixedItem::Turret);
        if (!turret) continue;
        const float load = location <= Location::RightTorso ? d.turretLoad[location] : 0.0f;
        emit(optionRow("Turret", sheetLocationLabel(d, sheetCodeOf(location)), turretWeight(load)));
    }
}

void printWeaponsTable(const Editor& editor, SheetPen& pen, int top) {
    pen.setFont(SheetFont::TimesNewRoman);
    pen.printText(2670, top, 10, true, "Weapons and Equipment");
    const int heads = top + 300;
    constexpr std::array<std::pair<int, const char*>, 10> columnHeads{{{100, " #"},
                                                                       {340, "Item Name"},
                                                                       {3500, "Loc"},
                                                                       {4100, "Wgt"},
                                                                       {4600, "Heat"},
                                                                       {5100, "Dmg"},
                                                                       {5600, "Min"},
                                                                       {6000, "Short"},
                                                                       {6500, "Med"},
                                                                       {6900, "Long"}}};
    for (const auto& [x, text] : columnHeads) pen.printText(x, heads, 8, true, text);
    int y = heads + 50;
    forEachWeaponRow(
        editor,
        [&](const WeaponRow& row) {
            y += 150;
            printWeaponRow(pen, tableX, y, row);
        },
        UnplacedItems::Halt);
    // The critical hit table below starts at a fixed place, so the table's end is too.
    pen.line(0, tableEnd, 7421, tableEnd);
}

}  // namespace tarvex
