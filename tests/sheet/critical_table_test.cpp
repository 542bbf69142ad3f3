/*
 * Prints a design's critical hit table into a RecordingPrinter and checks what was recorded:
 * headings, slot numbers and entries at fixed sheet coordinates, the hit-count circles, and how
 * blocked slots, mech type and slot flags change the layout. printTable wraps a fresh printer in a
 * SheetPen and hands it to printCriticalTable, and column pairs each slot number printed at a
 * column's x with the entry printed 300 to its right on the same line. Each test starts from a
 * Fixture design and changes only the fields it checks.
 */
#include "sheet/critical_table.h"

#include <gtest/gtest.h>

#include "sheet/sheet_support.h"

namespace tarvex::test {
namespace {

RecordingPrinter printTable(const MechDesign& d) {
    // The pen writes into p; only the printer with its recorded texts is returned.
    RecordingPrinter p;
    SheetPen pen(p);
    printCriticalTable(d, pen);
    return p;
}

// The texts of a column from y on, as "number entry" lines.
std::vector<std::string> column(const RecordingPrinter& p, int x, int from, int to) {
    std::vector<std::string> lines;
    for (const SheetText& t : p.texts)
        if (t.x == x && t.y > from && t.y <= to) {
            const auto entry = p.row(t.y, x + 300, x + 301);
            // A slot line with nothing in the entry position still shows up, as "number|".
            lines.push_back(t.text + "|" + (entry.empty() ? "" : entry.front()));
        }
    return lines;
}

// Lines in a column are 150 apart: the head heading at 9300 puts slots 1 to 6 at 9450 to 10200, so
// slot 4's Roll Again sits at 9900.
TEST(CriticalTable, DefaultBipedColumnsAndHitTracks) {
    Fixture f;
    f.design.gyro = GyroType::HeavyDuty;
    f.design.engine = EngineType::XL;
    const RecordingPrinter p = printTable(f.design);
    EXPECT_EQ(p.find("Critical Hit Table"), (SheetText{3000, 9000, SheetFont::TimesNewRoman, 10,
                                                       true, false, "Critical Hit Table"}));
    EXPECT_EQ(p.find("Head").x, 2600);
    EXPECT_EQ(p.find("Head").y, 9300);
    // Six head slots, no gap; the empty one rolls again.
    EXPECT_EQ(column(p, 2700, 9300, 10200),
              (std::vector<std::string>{" 1.|Life Support", " 2.|Sensors", " 3.|Cockpit",
                                        " 4.|Roll Again", " 5.|Sensors", " 6.|Life Support"}));
    SheetText headRoll;
    for (const SheetText& t : p.all("Roll Again"))
        if (t.x == 3000 && t.y == 9900) headRoll = t;
    EXPECT_EQ(headRoll.text, "Roll Again");
    EXPECT_TRUE(headRoll.italic);
    EXPECT_FALSE(headRoll.bold);
    EXPECT_TRUE(p.find(" 1.").bold);
    EXPECT_FALSE(p.find("Life Support").italic);

    // Centre torso: 150 apart, 250 between the two halves.
    EXPECT_EQ(p.find("Center Torso").y, 10500);
    // Centre torso slots 1 to 6 run 10650 to 11400, then a 250 gap puts the second half at 11650
    // to 12400, as the two row checks below confirm.
    EXPECT_EQ(
        column(p, 2700, 10500, 12400),
        (std::vector<std::string>{
            " 1.|XL Engine", " 2.|XL Engine", " 3.|XL Engine", " 4.|Heavy Duty Gyro",
            " 5.|Heavy Duty Gyro", " 6.|Heavy Duty Gyro", " 1.|Heavy Duty Gyro", " 2.|XL Engine",
            " 3.|XL Engine", " 4.|XL Engine", " 5.|Roll Again", " 6.|Roll Again"}));
    EXPECT_EQ(p.row(11400, 2700, 2701), std::vector<std::string>{" 6."});
    EXPECT_EQ(p.row(11650, 2700, 2701), std::vector<std::string>{" 1."});

    // The hit tracks start 400 below the centre torso's last line; only the engine gets three
    // circles, and exactly two "OO" tracks are printed.
    const int h = 12400 + 400;
    EXPECT_EQ(p.find("Engine hits:").y, h);
    EXPECT_EQ(p.find("Gyro hits:").y, h + 150);
    EXPECT_EQ(p.find("Sensor hits:").y, h + 300);
    const SheetText engineTrack = p.find("OOO");
    EXPECT_EQ(engineTrack,
              (SheetText{3550, h - 20, SheetFont::CourierNew, 8, false, false, "OOO"}));
    const auto twoCircles = p.all("OO");
    ASSERT_EQ(twoCircles.size(), 2u);
    EXPECT_EQ(twoCircles[0].x, 3380);
    EXPECT_EQ(twoCircles[0].y, h + 130);
    EXPECT_EQ(twoCircles[1].x, 3550);
    EXPECT_EQ(twoCircles[1].y, h + 270);

    // Side columns: arm from C, torso 300 below its last line, leg 300 below that. A
    // 20-ton frame's arms and side torsos have ten slots: lines to 10900 and 12800.
    EXPECT_EQ(p.find("Left Arm").x, 100);
    EXPECT_EQ(p.find("Left Arm").y, 9300);
    // Arm: 9450 to 10200, gap, then 10450 to 10900 for slots 1 to 4 of the second half; the torso
    // heading follows 300 lower at 11200.
    EXPECT_EQ(p.row(10900, 200, 201), std::vector<std::string>{" 4."});
    EXPECT_EQ(p.find("Left Torso").y, 11200);
    EXPECT_EQ(p.find("Left Leg").y, 13100);
    EXPECT_EQ(p.find("Right Arm").x, 5100);
    EXPECT_EQ(p.find("Right Leg").y, 13100);
    // The leg's six lines end at 14000 and nothing is printed on the next line.
    EXPECT_EQ(p.row(14000, 200, 201), std::vector<std::string>{" 6."});
    EXPECT_TRUE(p.row(14150, 200, 201).empty());
    // After drawing, the text face is the proportional one.
    EXPECT_EQ(p.find("Right Leg").font, SheetFont::TimesNewRoman);
}

// Rear, turret and armored on one laser give the bracketed number and name plus "(T)"; the Clan
// laser gets "(C)"; the armored flag on the empty slot 3 changes nothing.
TEST(CriticalTable, EntryMarks) {
    Fixture f;
    MechDesign& d = f.design;
    const ItemRef laser = findItem(1, "Medium Laser");
    const ItemRef clanLaser = findItem(2, "ER Medium Laser");
    mount(d, shippedTable(), laser, {{Location::RightTorso, 1}},
          slotflag::rear | slotflag::turret | slotflag::armored);
    mount(d, shippedTable(), clanLaser, {{Location::RightTorso, 2}});
    d.grid.at(Location::RightTorso, 3).flags = slotflag::armored;  // empty: the mark means nothing
    const RecordingPrinter p = printTable(d);
    // From the right torso heading at 11200 this takes its first three slot lines, 11350 to 11650.
    const auto lines = column(p, 5200, 11200, 11650);
    EXPECT_EQ(lines, (std::vector<std::string>{"(1.)|(Medium Laser) (T)", " 2.|ER Medium Laser (C)",
                                               " 3.|Roll Again"}));
}

// Armless: the arm headings vanish and both torsos move up to 10800, 1500 below the arm headings'
// row, leaving the arms' first line empty.
TEST(CriticalTable, ArmlessLeavesTheArmsBlankAndQuadNamesLegs) {
    Fixture f;
    f.design.mechType = MechType::Armless;
    const RecordingPrinter armless = printTable(f.design);
    EXPECT_TRUE(armless.all("Left Arm").empty());
    EXPECT_TRUE(armless.all("Right Arm").empty());
    EXPECT_EQ(armless.find("Left Torso").y, 9300 + 1500);
    EXPECT_EQ(armless.find("Right Torso").y, 9300 + 1500);
    EXPECT_TRUE(armless.row(9450, 200, 201).empty());

    // Quad: the front legs take the arms' place at 9300, and the back legs take the legs' place at
    // 13100.
    f.design.mechType = MechType::Quad;
    const RecordingPrinter quad = printTable(f.design);
    EXPECT_EQ(quad.find("Front Left Leg").y, 9300);
    EXPECT_EQ(quad.find("Front Right Leg").y, 9300);
    EXPECT_EQ(quad.find("Back Left Leg").y, 13100);
    EXPECT_EQ(quad.find("Back Right Leg").x, 5100);
}

// Slots beyond a location's count do not exist on the sheet.
TEST(CriticalTable, BlockedSlotsAreLeftOut) {
    Fixture f;
    MechDesign& d = f.design;
    d.grid.setSlotCount(Location::LeftTorso, 8);
    d.grid.at(Location::LeftTorso, 9).content = fixedContent(FixedItem::Blocked);
    d.grid.at(Location::LeftTorso, 10).content = fixedContent(FixedItem::Blocked);
    const RecordingPrinter p = printTable(d);
    // LT's eighth line at 11350 + 750 + 250 + 150 = 12500; the leg 300 below.
    EXPECT_EQ(p.row(12500, 200, 201), std::vector<std::string>{" 2."});
    EXPECT_TRUE(p.row(12650, 200, 201).empty());
    // The leg heading moves to 12800, 300 below the eighth line, instead of 13100.
    EXPECT_EQ(p.find("Left Leg").y, 12800);
}

}  // namespace
}  // namespace tarvex::test
