/*
 * Prints the critical hit table of the record sheet in three columns: the left side, the head and
 * center torso with the engine, gyro and sensor hit tracks, and the right side. Each location is a
 * block whose label sits left of its slot list. printCriticalColumn prints the numbers and
 * contents of the slots and answers where it stopped, and the next block starts a gap below that.
 * entryText turns a slot into text: engine and gyro by the design's choices, other fixed parts by
 * name, and items with marks for turret and for the other tech base.
 */
#include "sheet/critical_table.h"

#include <string>

#include "model/slot_upkeep.h"
#include "options/engine.h"
#include "sheet/sheet_text.h"

namespace tarvex {

namespace {

constexpr int tableTop = 9300;
// An armless design's arm block is left blank; the torso below keeps its place.
constexpr int missingArmHeight = 1200;
constexpr int blockGap = 300;

std::string slotNumber(const SlotEntry& e, int slot) {
    // Numbers restart in each group of six: slot 8 prints "2.", and an armored slot holding
    // anything prints "(2.)".
    const std::string number = std::to_string((slot - 1) % 6 + 1) + ".";
    if (!e.isEmpty() && (e.flags & slotflag::armored)) return "(" + number + ")";
    return " " + number;
}

std::string gyroText(const MechDesign& d) {
    switch (d.gyro) {
        case GyroType::Compact:
            return "Compact Gyro";
        case GyroType::HeavyDuty:
            return "Heavy Duty Gyro";
        case GyroType::XL:
            return "XL Gyro";
        default:
            return FixedItemNames[static_cast<int>(FixedItem::Gyro)];
    }
}

// Fixed parts are stored as negative content codes; a code beyond the names table prints nothing.
std::string entryText(const MechDesign& d, Location location, int slot) {
    const SlotEntry& e = d.grid.at(location, slot);
    if (e.content == fixedContent(FixedItem::Engine)) return engineText(d);
    if (e.content == fixedContent(FixedItem::Gyro)) return gyroText(d);
    if (e.content < 0)
        return -e.content < static_cast<int>(FixedItemNames.size()) ? FixedItemNames[-e.content]
                                                                    : "";
    std::string text = slotText(d, location, slot);
    if (e.flags & slotflag::turret) text += " (T)";
    // Marked only when the slot's tech base differs from the design's: a Clan item reads " (C)",
    // any other " (IS)".
    if (e.techBase != code(d.techBase))
        text += e.techBase == code(TechBase::Clan) ? " (C)" : " (IS)";
    return text;
}

int printBlock(const MechDesign& d, SheetPen& pen, const char* label, Location location, int x,
               int y) {
    // The label stands 100 units left of the slot numbers, in bold 8 point.
    pen.printText(x - 100, y, 8, true, label);
    return printCriticalColumn(d, pen, location, x, y);
}

// A side column: arm (or front leg), torso, leg (or back leg).
void printSideColumn(const MechDesign& d, SheetPen& pen, int x, Location arm, Location torso,
                     Location leg, const char* armLabel, const char* frontLegLabel,
                     const char* torsoLabel, const char* legLabel, const char* backLegLabel) {
    // A quad prints leg labels in the arm and leg places.
    const bool quad = d.mechType == MechType::Quad;
    int y = tableTop;
    if (locationShown(d, arm))
        y = printBlock(d, pen, quad ? frontLegLabel : armLabel, arm, x, y);
    else
        y += missingArmHeight;
    // Each block starts a gap below where the previous one ended.
    y = printBlock(d, pen, torsoLabel, torso, x, y + blockGap);
    printBlock(d, pen, quad ? backLegLabel : legLabel, leg, x, y + blockGap);
}

}  // namespace

int printCriticalColumn(const MechDesign& d, SheetPen& pen, Location location, int x, int y) {
    // The loop runs over the full grid and skips slots past the count or blocked, so neither takes
    // a line.
    for (int slot = 1; slot <= slotsPerLocation; ++slot) {
        const SlotEntry& e = d.grid.at(location, slot);
        // Slots beyond the location's count do not exist on the sheet.
        if (slot > d.grid.slotCount(location) || e.content == fixedContent(FixedItem::Blocked))
            continue;
        // The slots 1-6 and 7-12 are two groups, set apart by a gap.
        y += slot == 7 ? 250 : sheet::rowPitch;
        // The y advanced before this print, so the first slot lands one pitch below the label.
        pen.printText(x, y, 8, true, slotNumber(e, slot));
        if (e.isEmpty())
            pen.printText(x + 300, y, 8, false, "Roll Again", true);
        else
            pen.printText(x + 300, y, 8, false, entryText(d, location, slot));
    }
    // The y of the last printed slot, or the given y when no slot printed.
    return y;
}

void printCriticalTable(const MechDesign& d, SheetPen& pen) {
    pen.setFont(SheetFont::TimesNewRoman);
    pen.printText(3000, 9000, 10, true, "Critical Hit Table");

    printSideColumn(d, pen, 200, Location::LeftArm, Location::LeftTorso, Location::LeftLeg,
                    "Left Arm", "Front Left Leg", "Left Torso", "Left Leg", "Back Left Leg");

    int y = printBlock(d, pen, "Head", Location::Head, 2700, tableTop);
    y = printBlock(d, pen, "Center Torso", Location::CenterTorso, 2700, y + blockGap);
    // The hit tracks start 400 below the center torso's last slot and take one row each.
    const int hits = y + 400;
    pen.printText(2700, hits, 8, false, "Engine hits:");
    pen.printText(2700, hits + sheet::rowPitch, 8, false, "Gyro hits:");
    pen.printText(2700, hits + 2 * sheet::rowPitch, 8, false, "Sensor hits:");
    // The circles sit a little higher than the labels they follow.
    pen.setFont(SheetFont::CourierNew);
    pen.printText(3550, hits - 20, 8, false, "OOO");
    pen.printText(3380, hits + sheet::rowPitch - 20, 8, false, "OO");
    pen.printText(3550, hits + 2 * sheet::rowPitch - 30, 8, false, "OO");
    // Restores the text font, so the right column prints in the same font as the left.
    pen.setFont(SheetFont::TimesNewRoman);

    printSideColumn(d, pen, 5200, Location::RightArm, Location::RightTorso, Location::RightLeg,
                    "Right Arm", "Front Right Leg", "Right Torso", "Right Leg", "Back Right Leg");
}

}  // namespace tarvex
