/*
 * Checks printCircles and printDiagrams by recording what they print: circles are "O" texts in
 * 8-point Courier New laid ten to a row, and printDiagrams draws the armor and internal structure
 * blocks with their labels, headings and dividing lines, then returns the y where the critical
 * table is to start. circlesOf treats every recorded text as a circle and fails on anything else,
 * so it only suits printers that received circles alone. draw keeps the recorded printer together
 * with printDiagrams' returned y. Each test sets armor, internal points or types on a Fixture
 * design and compares against coordinates worked by hand.
 */
#include "sheet/diagrams.h"

#include <gtest/gtest.h>

#include "sheet/record_sheet.h"
#include "sheet/sheet_support.h"

namespace tarvex::test {
namespace {

using P = ArmorPosition;

using Points = std::vector<std::pair<int, int>>;

Points circlesOf(const RecordingPrinter& p) {
    Points at;
    for (const SheetText& t : p.texts) {
        EXPECT_EQ(t.text, "O");
        EXPECT_EQ(t.font, SheetFont::CourierNew);
        EXPECT_EQ(t.size, 8);
        EXPECT_FALSE(t.bold);
        at.emplace_back(t.x, t.y);
    }
    return at;
}

TEST(PrintCircles, TenToARow) {
    struct Case {
        int count;
        int lastRow;
        Points some;  // a few circles' positions
    };
    for (const Case& c :
         {Case{0, 500, {}}, Case{1, 500, {{200, 500}}}, Case{10, 500, {{200, 500}, {1100, 500}}},
          Case{11, 650, {{1100, 500}, {200, 650}}}, Case{21, 800, {{1100, 650}, {200, 800}}}}) {
        SCOPED_TRACE(c.count);
        RecordingPrinter p;
        SheetPen pen(p);
        // Circles are 100 apart and rows 150 apart: ten fill x 200 to 1100 at y 500, the eleventh
        // starts (200, 650) and the twenty-first (200, 800); zero circles still returns the
        // starting row.
        EXPECT_EQ(printCircles(pen, 200, 500, c.count), c.lastRow);
        const Points all = circlesOf(p);
        EXPECT_EQ(static_cast<int>(all.size()), c.count);
        for (const auto& point : c.some)
            EXPECT_NE(std::find(all.begin(), all.end(), point), all.end())
                << point.first << "," << point.second;
        // The pen is back on the text face afterwards.
        pen.printText(0, 0, 8, false, "x");
        EXPECT_EQ(p.texts.back().font, SheetFont::TimesNewRoman);
    }
}

struct Drawn {
    RecordingPrinter p;
    int tableTop = 0;
};

Drawn draw(const MechDesign& d) {
    Drawn out;
    SheetPen pen(out.p);
    out.tableTop = printDiagrams(d, pen);
    return out;
}

// Worked by hand: every block ends at the row of its last circle, the next block of
// its column starts 300 below.
TEST(Diagrams, BipedBlocksAndTheLinesAroundThem) {
    Fixture f;
    MechDesign& d = f.design;
    // The nine non-zero entries add up to 91, the armorVal printed beside "AF:".
    d.armor = {0, 9, 11, 20, 5, 10, 6, 0, 12, 0, 0, 0, 3, 15, 0};
    d.armorVal = 91;
    d.internalPoints = {0, 3, 5, 6, 5, 3, 3, 4, 4};
    const Drawn out = draw(d);
    const RecordingPrinter& p = out.p;

    EXPECT_EQ(p.find("Vantrel Record Sheet - The Tarvex").x, 1850);
    EXPECT_EQ(p.find("Armor").x, 1600);
    EXPECT_EQ(p.find("Armor").size, 9);
    EXPECT_EQ(p.find("Internal Structure").x, 5000);
    // Front armor, then rear armor, then internal structure.
    const std::vector<std::tuple<const char*, int, std::vector<int>>> labels{
        {"Left Torso", 200, {700, 2600, 700}},
        {"Left Arm", 200, {1300, 1150}},
        {"Left Leg", 200, {1750, 1600}},
        {"Head", 1400, {700, 700}},
        {"Center Torso", 1400, {1150, 2600, 1150}},
        {"Right Torso", 2600, {700, 2600, 700}},
        {"Right Arm", 2600, {1150, 1150}},
        {"Right Leg", 2600, {1600, 1600}}};
    // A label appears once per block; when it appears more than once, the last one is the
    // structure block, 3800 to the right, past the divider at x 3800. Head has no rear block, and
    // the arms and legs have none either.
    for (const auto& [label, x, ys] : labels) {
        const auto found = p.all(label);
        ASSERT_EQ(found.size(), ys.size()) << label;
        for (std::size_t i = 0; i < ys.size(); ++i) {
            EXPECT_EQ(found[i].y, ys[i]) << label << " " << i;
            EXPECT_EQ(found[i].x, i + 1 == ys.size() && ys.size() > 1 ? x + 3800 : x)
                << label << " " << i;
            EXPECT_TRUE(found[i].bold);
        }
    }
    EXPECT_EQ(p.find("AF:").y, 1750);
    EXPECT_EQ(p.find("AF:").x, 1600);
    EXPECT_EQ(p.find("91").x, 1950);
    EXPECT_EQ(p.find("91").y, 1750);
    EXPECT_FALSE(p.find("91").bold);
    // The line at 2150 closes the front blocks, "Rear Armor" sits 150 below it, and the table
    // starts 150 below the full-width line at 3300.
    EXPECT_TRUE(p.hasLine({0, 2150, 3600, 2150}));
    EXPECT_EQ(p.find("Rear Armor").y, 2300);
    EXPECT_EQ(p.find("Rear Armor").x, 1400);
    EXPECT_TRUE(p.hasLine({3800, 600, 3800, 3100}));
    EXPECT_TRUE(p.hasLine({0, 3300, 7421, 3300}));
    EXPECT_EQ(out.tableTop, 3450);

    // Center torso front armor: 20 circles in two rows of ten.
    int rowOne = 0;
    int rowTwo = 0;
    for (const SheetText& t : p.texts) {
        // The centre torso's front circles start at x 1400, so ten per row span 1400 to 2300; its
        // label at 1150 puts the rows at 1300 and 1450.
        if (t.text != "O" || t.x < 1400 || t.x >= 2400) continue;
        rowOne += t.y == 1300;
        rowTwo += t.y == 1450;
    }
    EXPECT_EQ(rowOne, 10);
    EXPECT_EQ(rowTwo, 10);
}

TEST(Diagrams, ArmlessLosesItsArmBlocksAndQuadNamesItsLegs) {
    Fixture f;
    MechDesign& d = f.design;
    d.armor = {0, 9, 11, 20, 5, 10, 6, 0, 12, 0, 0, 0, 3, 15, 0};
    d.mechType = MechType::Armless;
    const Drawn armless = draw(d);
    EXPECT_TRUE(armless.p.all("Left Arm").empty());
    EXPECT_TRUE(armless.p.all("Right Arm").empty());
    // The leg blocks move up into the arms' place: LT ends at 1000, RT at 850.
    EXPECT_EQ(armless.p.all("Left Leg")[0].y, 1300);
    EXPECT_EQ(armless.p.all("Right Leg")[0].y, 1150);
    EXPECT_EQ(armless.p.all("Left Leg")[1].y, 1150);

    d.mechType = MechType::Quad;
    const Drawn quad = draw(d);
    // Quad leg labels are shortened, and each appears twice: front armor and structure, with no
    // rear block.
    for (const char* label : {"Front LL", "Front RL", "Back LL", "Back RL"})
        EXPECT_EQ(quad.p.all(label).size(), 2u) << label;
    EXPECT_TRUE(quad.p.all("Left Arm").empty());
}

TEST(Diagrams, HeadingsFollowArmorAndStructureTypes) {
    struct Case {
        int armorType;
        const char* armor;
        int armorX;
        int internal;
        const char* structure;
        int structureX;
    };
    for (const Case& c : {Case{2, "Ferro Fibrous Armor", 1300, 2, "Endo Steel Internal", 4950},
                          Case{3, "Hardened Armor", 1250, 3, "Composite Internal", 4900},
                          Case{4, "Light Ferro Fibrous Armor", 850, 4, "Reinforced Internal", 4950},
                          Case{5, "Heavy Ferro Fibrous Armor", 800, 1, "Internal Structure", 5000},
                          Case{6, "Laser Reflective Armor", 1000, 1, "Internal Structure", 5000},
                          Case{7, "Blazer Armor", 1350, 1, "Internal Structure", 5000}}) {
        Fixture f;
        // The dereference assumes every code used here maps to a choice.
        f.design.armorType = *choiceFromCode<ArmorType>(c.armorType);
        f.design.internal = *choiceFromCode<InternalType>(c.internal);
        const Drawn out = draw(f.design);
        // Every armor heading sits at y 400; its x changes with the heading's text, from 800 to
        // 1350.
        EXPECT_EQ(out.p.find(c.armor).x, c.armorX) << c.armor;
        EXPECT_EQ(out.p.find(c.armor).y, 400);
        EXPECT_EQ(out.p.find(c.structure).x, c.structureX) << c.structure;
    }
}

// A tall centre torso rear block still ends above the closing line.
TEST(Diagrams, TallRearBlockPushesTheClosingLine) {
    Fixture f;
    MechDesign& d = f.design;
    // With all other armor cleared, only the centre torso rear block holds circles: 31 makes rows
    // of 10, 10, 10 and 1.
    d.armor = {};
    d.armor[P::CenterTorsoRear] = 31;  // four rows
    d.internalPoints = {0, 3, 5, 6, 5, 3, 3, 4, 4};
    const Drawn out = draw(d);
    // Fronts: LT 850, LA 1300, LL 1750; HD 850, CT 1300, AF 1600; F = 1750, R = 2150,
    // rear blocks start 2450, circles 2600..3050; B = 3100.
    EXPECT_EQ(out.p.find("Rear Armor").y, 2150);
    // The closing line lands 350 below B, and the returned table top is 150 below that line, both
    // 150 lower than in the biped case.
    EXPECT_TRUE(out.p.hasLine({0, 3450, 7421, 3450}));
    EXPECT_EQ(out.tableTop, 3600);
}

}  // namespace
}  // namespace tarvex::test
