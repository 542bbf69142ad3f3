#include "sheet/weapons_table.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "model/design_helpers.h"
#include "model/formats.h"
#include "model/slot_upkeep.h"
#include "options/artemis.h"
#include "options/cockpit.h"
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

// The sheet's own words for the cockpit and sensor choices; where they sit and what they
// weigh is the options' to say. The standard cockpit and sensors print no row.
constexpr std::array<const char*, 6> cockpitNames{
    "", "", "Command Console", "Enhanced Imaging", "Small Cockpit", "Torso Mounted Cockpit"};

struct SensorRow {
    const char* name;
    std::array<const char*, 6> columns;  // heat, damage, minimum, short, medium, long
};
const std::array<SensorRow, 10> sensorRows{{
    {"", {}},
    {"", {}},
    {"Long Range Sensors", {"-", "-", "-", "+1", "-", "-1"}},
    {"Short Range Sensors", {"-", "-", "-", "-1", "-", "+1"}},
    {"Variable Range Sensors", {"-", "-", "-", "*", "-", "*"}},
    {"Anti-Aircraft Sensors", {"-", "-", "-", "-", "-", "-"}},
    {"Multi-Trac Sensors", {"-", "-", "-", "-", "-", "-"}},
    {"Multi-Trac II Sensors", {"-", "-", "-", "-", "-", "-"}},
    {"Targeting Computer", {"-", "-", "-1", "-1", "-1", "-1"}},
    {"Null Signature System", {"10", "-", "-", "-", "-", "-"}},
}};

// The table's columns: each one's heading and cell, x from the table's left edge.
struct Column {
    int x;
    const char* heading;
    std::string (*cell)(const WeaponRow&);
};
const std::array<Column, 10> columns{{
    {0, " #", [](const WeaponRow& r) { return formatHash(r.quantity); }},
    {240, "Item Name", [](const WeaponRow& r) { return r.name; }},
    {3400, "Loc", [](const WeaponRow& r) { return r.location; }},
    {4000, "Wgt", [](const WeaponRow& r) { return formatWeight(r.weight); }},
    {4500, "Heat", [](const WeaponRow& r) { return r.heat; }},
    {5000, "Dmg", [](const WeaponRow& r) { return r.damage; }},
    {5500, "Min", [](const WeaponRow& r) { return r.minimum; }},
    {5900, "Short", [](const WeaponRow& r) { return r.shortRange; }},
    {6400, "Med", [](const WeaponRow& r) { return r.mediumRange; }},
    {6800, "Long", [](const WeaponRow& r) { return r.longRange; }},
}};

// The row of a cockpit or sensor choice, where and at the weight its option gives.
WeaponRow placedOptionRow(const MechDesign& d, const char* name, const OptionPlace& place) {
    return optionRow(name, sheetLocationLabel(d, sheetCodeOf(place.location)),
                     static_cast<float>(place.tons));
}

float fireControlWeight(ArtemisSystem system) {
    return static_cast<float>(fireControlFigures(system).tons);
}

using RowSink = std::function<void(const WeaponRow&)>;

// Each mounted row's placement, and how many items it stands for on the sheet: identical
// items in the same placement are counted on the first of their rows, and the others
// count 0.
struct CountedRows {
    std::vector<int> quantity;
    std::vector<Placement> placement;
};

CountedRows countIdenticalRows(const Editor& editor) {
    const MountedList& mounted = editor.design.mounted;
    const int rows = mounted.size();
    CountedRows counted{std::vector<int>(static_cast<std::size_t>(rows) + 1, 0),
                        std::vector<Placement>(static_cast<std::size_t>(rows) + 1)};
    std::vector<int>& quantity = counted.quantity;
    std::vector<Placement>& placement = counted.placement;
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
    return counted;
}

// The Artemis system whose fire control is a row of its own beside the launcher's, if any.
std::optional<ArtemisSystem> fireControlOf(const Editor& editor, const ItemRef& launcher) {
    if (artemisIVApplies(editor, launcher)) return ArtemisSystem::iv;
    if (artemisVApplies(editor, launcher)) return ArtemisSystem::v;
    return std::nullopt;
}

// A mounted item's row: its name marked for a rear or turret mount and for the other tech
// base, and without the fire control, which prints as a row of its own.
WeaponRow mountedItemRow(const Editor& editor, const ItemRef& ref, const Placement& p, int quantity,
                         std::optional<ArtemisSystem> fireControl, UnplacedItems unplaced) {
    const MechDesign& d = editor.design;
    const EquipmentRecord& record = editor.record(ref);
    std::string name = record.name;
    if (p.mode == Mode::Rear) name = "(" + name + ")";
    if (p.mode == Mode::Turret) name += " (T)";
    name += techBaseMark(d, ref.techBase);

    float weight = itemWeight(editor, ref);
    if (fireControl) weight -= fireControlWeight(*fireControl);

    WeaponRow row;
    row.quantity = quantity;
    row.name = name;
    row.location = p.code == SheetLocationCode::None && unplaced == UnplacedItems::Listed
                       ? unplacedLabel
                       : sheetLocationLabel(d, p.code);
    row.weight = weight;
    row.criticals = itemCriticals(editor, ref) - (fireControl ? 1 : 0);
    row.heat = trimmed(formatHash(static_cast<int>(record.heat)));
    row.damage = trimmed(formatHash(itemDamage(editor, ref)));
    row.minimum = trimmed(record.minRange);
    row.shortRange = trimmed(record.shortRange);
    row.mediumRange = trimmed(record.mediumRange);
    row.longRange = trimmed(record.longRange);
    return row;
}

// The row of a launcher's fire control, under the launcher's own.
WeaponRow fireControlRow(const MechDesign& d, const Placement& p, int quantity,
                         ArtemisSystem system) {
    // The fire-control slot lies in the other of the head and centre torso.
    SheetLocationCode fcs = p.code;
    if (fcs == SheetLocationCode::HeadWithArtemis)
        fcs = SheetLocationCode::HeadCenterTorso;
    else if (fcs == SheetLocationCode::HeadCenterTorso)
        fcs = SheetLocationCode::HeadWithArtemis;
    std::string fcsName = fireControlFigures(system).text;
    if (p.mode == Mode::Rear) fcsName = "(" + fcsName + ")";
    WeaponRow row;
    row.quantity = quantity;
    row.name = fcsName;
    row.location = sheetLocationLabel(d, fcs);
    row.weight = fireControlWeight(system);
    row.criticals = 1;
    return row;
}

// Clan designs carry CASE in every location at no cost; the sheet shows it once per
// location that holds explosives, unless a CASE item is placed there anyway.
void emitClanCase(const Editor& editor, const EquipmentRecord& record, SheetLocationCode code,
                  PerLocation<bool>& caseMarked, const RowSink& emit) {
    const MechDesign& d = editor.design;
    for (Location location : caseLocations(code)) {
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

// The mounted items in row order, each followed by its fire control and the Clan CASE it
// calls for.
void emitMountedRows(const Editor& editor, const RowSink& emit, UnplacedItems unplaced) {
    const MechDesign& d = editor.design;
    const CountedRows counted = countIdenticalRows(editor);
    PerLocation<bool> caseMarked{};
    for (int j = 1; j <= d.mounted.size(); ++j) {
        const int quantity = counted.quantity[j];
        if (quantity == 0) continue;
        const ItemRef ref = d.mounted[j];
        const Placement p = counted.placement[j];
        const std::optional<ArtemisSystem> fireControl = fireControlOf(editor, ref);
        emit(mountedItemRow(editor, ref, p, quantity, fireControl, unplaced));
        if (fireControl) emit(fireControlRow(d, p, quantity, *fireControl));
        if (p.code == SheetLocationCode::None && unplaced == UnplacedItems::Halt)
            editor.host.halt(
                "Critical Error during Print: Error checking Clan CASE locations, Program "
                "Halted.");
        emitClanCase(editor, editor.record(ref), p.code, caseMarked, emit);
    }
}

// The sensors' row: where and at what weight the option puts them (a targeting computer
// where its first slot is, at its own weight), and their effect in the range columns.
WeaponRow sensorsRow(const Editor& editor) {
    const MechDesign& d = editor.design;
    const SensorRow& s = sensorRows[static_cast<std::size_t>(code(d.sensors))];
    WeaponRow row = placedOptionRow(d, s.name, sensorsPlace(d.sensors));
    if (d.sensors == Sensors::TargetingComputer) {
        row.location = firstLocationHolding(editor, KnownItem::TargetingComputer);
        row.weight = d.specialValues[targetingComputerEntry(d.techBase)];
    }
    row.heat = s.columns[0];
    row.damage = s.columns[1];
    row.minimum = s.columns[2];
    row.shortRange = s.columns[3];
    row.mediumRange = s.columns[4];
    row.longRange = s.columns[5];
    return row;
}

// A row for each location a turret sits in, weighing what its load needs.
void emitTurretRows(const MechDesign& d, const RowSink& emit) {
    for (Location location : allLocations) {
        bool turret = false;
        for (int slot = 1; slot <= d.grid.slotCount(location); ++slot)
            turret = turret || d.grid.at(location, slot).content == fixedContent(FixedItem::Turret);
        if (!turret) continue;
        const float load = location <= Location::RightTorso ? d.turretLoad[location] : 0.0f;
        emit(optionRow("Turret", sheetLocationLabel(d, sheetCodeOf(location)), turretWeight(load)));
    }
}

// The construction options that print a row after the mounted items: the cockpit, the
// sensors, the uplink, the myomer, the supercharger and the turrets, in that order.
void emitOptionRows(const Editor& editor, const RowSink& emit) {
    const MechDesign& d = editor.design;
    // The standard cockpit and sensors take no row of their own.
    if (d.cockpit != Cockpit::Standard) {
        emit(placedOptionRow(d, cockpitNames[static_cast<std::size_t>(code(d.cockpit))],
                             cockpitPlace(d.cockpit)));
    }
    if (d.sensors != Sensors::Standard) emit(sensorsRow(editor));
    if (d.sensorsSecondary) emit(optionRow("Enhanced Satellite Uplink", "", 0.0f));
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
    emitTurretRows(d, emit);
}

}  // namespace

std::string sheetLocationLabel(const MechDesign& design, SheetLocationCode code) {
    const int c = static_cast<int>(code);
    if (c < 0 || c >= static_cast<int>(bipedLabels.size())) return {};
    return design.mechType == MechType::Quad ? quadLabels[c] : bipedLabels[c];
}

void printWeaponRow(SheetPen& pen, int x, int y, const WeaponRow& row) {
    pen.setFont(SheetFont::TimesNewRoman);
    for (const Column& column : columns) pen.printText(x + column.x, y, 8, false, column.cell(row));
}

void forEachWeaponRow(const Editor& editor, const std::function<void(const WeaponRow&)>& emit,
                      UnplacedItems unplaced) {
    emitMountedRows(editor, emit, unplaced);
    emitOptionRows(editor, emit);
}

void printWeaponsTable(const Editor& editor, SheetPen& pen, int top) {
    pen.setFont(SheetFont::TimesNewRoman);
    pen.printText(2670, top, 10, true, "Weapons and Equipment");
    const int heads = top + 300;
    for (const Column& column : columns)
        pen.printText(tableX + column.x, heads, 8, true, column.heading);
    int y = heads + 50;
    forEachWeaponRow(
        editor,
        [&](const WeaponRow& row) {
            y += sheet::rowPitch;
            printWeaponRow(pen, tableX, y, row);
        },
        UnplacedItems::Halt);
    // The critical hit table below starts at a fixed place, so the table's end is too.
    pen.line(0, tableEnd, 7421, tableEnd);
}

}  // namespace tarvex
