/*
 * Tests for the heat block of the record sheet: each test sets a few fields on a Fixture design,
 * draws the block from the top of the page into a RecordingPrinter, and checks where the recorded
 * texts and lines landed. The tests cover the heat sink totals and their rows of circles,
 * heat-sink items in the mounted list raising the count, the warrior data block repeating for a
 * command console, and the heat scale lines that change with triple-strength myomer. Positions are
 * absolute, so a shift anywhere in the block moves every expected height below it.
 */
#include "sheet/heat_block.h"

#include <gtest/gtest.h>

#include "sheet/sheet_support.h"

namespace tarvex::test {
namespace {

using Points = std::vector<std::pair<int, int>>;

// Draws the block at top 0 through a SheetPen over a fresh recorder, so every expected height is
// measured from the page top.
RecordingPrinter printBlock(const MechDesign& d, const EquipmentTable& table) {
    RecordingPrinter p;
    SheetPen pen(p);
    printHeatBlock(d, table, pen, 0);
    return p;
}

// Collects the position of each "O" text. The first test checks that this count equals the number
// of heat sinks, so each circle marks one sink.
Points circles(const RecordingPrinter& p) {
    Points at;
    for (const SheetText& t : p.texts)
        if (t.text == "O") at.emplace_back(t.x, t.y);
    return at;
}

// From y = 0: title 150, type 450, total 600, circles from 750, line 300 below them.
TEST(HeatSinkBlock, TotalsAndCircleRows) {
    // type is the code handed to choiceFromCode, some is a sample of circle positions that must
    // appear among those drawn, and lineY is the height of the rule under the circles.
    struct Case {
        int type;
        int count;
        const char* typeLine;
        const char* total;
        Points some;
        int lineY;
    };
    // With one row of circles at 750 the rule falls at 750 + 300 = 1050. For 20 and 21 sinks a
    // second row starts at 900, as the 21 case shows, so the rule moves to 900 + 300 = 1200. The
    // Double and Laser cases print the doubled figure in brackets, 12 (24) and 21 (42).
    for (const Case& c :
         {Case{1,
               10,
               "Type of Heat Sinks: Single",
               "Total Heat Sinks: 10",
               {{7875, 750}, {8775, 750}},
               1050},
          Case{2,
               12,
               "Type of Heat Sinks: Double",
               "Total Heat Sinks: 12 (24)",
               {{8775, 750}, {9025, 750}, {9125, 750}},
               1050},
          Case{3, 20, "Type of Heat Sinks: Compact", "Total Heat Sinks: 20", {{9925, 750}}, 1200},
          Case{4,
               21,
               "Type of Heat Sinks: Laser",
               "Total Heat Sinks: 21 (42)",
               {{7875, 900}},
               1200}}) {
        SCOPED_TRACE(c.total);
        Fixture f;
        // The code must name a heat sink type, because the optional it returns is dereferenced.
        f.design.heatSinkType = *choiceFromCode<HeatSinkType>(c.type);
        f.design.heatSinks.value = c.count;
        const RecordingPrinter p = printBlock(f.design, shippedTable());
        EXPECT_EQ(p.find("Heat Sinks").y, 150);
        EXPECT_EQ(p.find("Heat Sinks").size, 10);
        EXPECT_EQ(p.find(c.typeLine).y, 450);
        EXPECT_EQ(p.find(c.total).y, 600);
        EXPECT_EQ(p.find(c.total).x, 7875);
        const Points all = circles(p);
        // One circle per sink, not per point of dissipation: 12 doubles draw 12 circles, not 24.
        EXPECT_EQ(static_cast<int>(all.size()), c.count);
        for (const auto& point : c.some)
            EXPECT_NE(std::find(all.begin(), all.end(), point), all.end())
                << point.first << "," << point.second;
        // The first line drawn is the rule closing the circles; everything after it is placed
        // relative to lineY.
        EXPECT_EQ(p.lines.front(), (SheetLine{7875, c.lineY, 11500, c.lineY}));
        EXPECT_EQ(p.find("Warrior Data").y, c.lineY + 150);
    }
}

// Renames three Other items and mounts one of each, so the count the sheet prints includes them
// along with the design's own sinks.
TEST(HeatSinkBlock, MountedHeatSinkItemsCount) {
    EquipmentTable table = shippedTable();
    table.at(1, ListType::Other, 1).name = "Double Heat Sink";
    table.at(1, ListType::Other, 2).name = "Compact Heat Sink (2)";
    table.at(1, ListType::Other, 3).name = "Heat Exchanger";
    // recognise() runs after the renames so that the table works from the new names.
    table.recognise();
    Fixture f(table);
    for (std::int16_t item : {1, 2, 3}) {
        f.design.mounted.rows.push_back(ItemRef{1, ListType::Other, item});
        ++f.design.mounted.count;
    }
    // The counting function and the printed total must agree, and the total keeps its fixed height
    // of 600.
    EXPECT_EQ(sheetHeatSinkCount(f.design, table), 12);
    EXPECT_EQ(printBlock(f.design, table).find("Total Heat Sinks: 12").y, 600);
}

// Checks the fixed layout of the warrior data and heat scale for the default design, then checks
// that a command console inserts a second warrior block.
TEST(WarriorData, SecondBlockWithACommandConsole) {
    Fixture f;
    const RecordingPrinter one = printBlock(f.design, shippedTable());
    const std::vector<std::pair<std::string, int>> lines{
        {"Warrior Data", 1200},
        {"Pilot Name: ______________________", 1500},
        {"Gunnery:________  Piloting:________", 1670},
        {"Hits Taken:", 1970},
        {"1st     2nd     3rd     4th     5th      6th", 2120},
        {"(3)     (5)      (7)     (10)    (11)   (Dead)", 2270},
        {"Heat Scale", 2720},
        {"[30] Automatic Shutdown", 3020},
        {"[00]", 7520}};
    for (const auto& [text, y] : lines) {
        EXPECT_EQ(one.find(text).y, y) << text;
        EXPECT_EQ(one.find(text).x, 7875) << text;
    }
    EXPECT_TRUE(one.find("Warrior Data").bold);
    EXPECT_TRUE(one.find("Heat Scale").bold);
    // Two rules are drawn: the one under the heat sink circles and the one at 2570, which sits 150
    // above "Heat Scale".
    EXPECT_EQ(one.lines.size(), 2u);
    EXPECT_EQ(one.lines[1], (SheetLine{7875, 2570, 11500, 2570}));

    f.design.cockpit = Cockpit::CommandConsole;
    const RecordingPrinter two = printBlock(f.design, shippedTable());
    EXPECT_EQ(two.find("2nd Warrior Data (Command Console)").y, 2570 + 150);
    EXPECT_EQ(two.all("Hits Taken:").size(), 2u);
    // The second warrior block pushes the whole heat scale down by the same 1520, from [30] to
    // [00].
    EXPECT_EQ(two.find("Heat Scale").y, 2720 + 1520);
    EXPECT_EQ(two.find("[00]").y, 7520 + 1520);
}

TEST(HeatScale, TripleStrengthMyomerLines) {
    const std::vector<std::pair<std::string, std::string>> differing{
        {"[25] -5 Movement Points", "[25] -4 Movement Point"},
        {"[20] -4 Movement Points", "[20] -3 Movement Point"},
        {"[15] -3 Movement Points", "[15] -2 Movement Point"},
        {"[10] -2 Movement Points", "[10] -1 Movement Points"},
        {"[09]", "[09] +1 Movement Point, Double physical damage"}};
    Fixture f;
    f.design.myomer = Myomer::Masc;  // MASC keeps the standard scale
    const RecordingPrinter masc = printBlock(f.design, shippedTable());
    f.design.myomer = Myomer::TripleStrength;
    const RecordingPrinter tsm = printBlock(f.design, shippedTable());
    // Each standard line lies below the shutdown line at 3020, and its triple-strength replacement
    // takes exactly the same height. Each design shows only its own wording.
    for (const auto& [standard, triple] : differing) {
        const int y = masc.find(standard).y;
        EXPECT_GT(y, 3020) << standard;
        EXPECT_TRUE(masc.all(triple).empty()) << triple;
        EXPECT_TRUE(tsm.all(standard).empty()) << standard;
        EXPECT_EQ(tsm.find(triple).y, y) << triple;
    }
    // The heat scale lines are 150 apart, so [24] is 6 steps below [30] and [05] is 25 steps below
    // it.
    EXPECT_EQ(tsm.find("[24] +4 Modifier to Fire").y, 3020 + 6 * 150);
    EXPECT_EQ(tsm.find("[05] -1 Movement Point").y, 3020 + 25 * 150);
    // 31 lines either way.
    int scaleLines = 0;
    // rfind with position 0 tests for a "[" prefix. 31 lines run from [30] at 3020 to [00] at
    // 7520, which is 4500 / 150 = 30 steps.
    for (const SheetText& t : tsm.texts) scaleLines += t.text.rfind("[", 0) == 0;
    EXPECT_EQ(scaleLines, 31);
}

}  // namespace
}  // namespace tarvex::test
