/*
 * Tests for the record sheet drawn from an editor: the header with names, ratings and engine line,
 * the movement block and the tonnage summary that follows it, and the print command that asks for
 * a name before drawing. The tests call drawRecordSheet, or prepareRecordSheet followed by
 * printPreparedSheet, into a RecordingPrinter, and compare whole recorded texts, including font,
 * size and weight, or look for exact lines. The print tests also read the test host's answers,
 * messages, titles and busy depth, to check that a cancelled or failed print reports once and
 * leaves the host balanced.
 */
#include "sheet/record_sheet.h"

#include <gtest/gtest.h>

#include "sheet/sheet_support.h"

namespace tarvex::test {
namespace {

using Texts = std::vector<std::string>;

// Builds an expected text whose defaults match the sheet's body text: size 8, not bold, not
// italic, Times New Roman. The tests can then compare whole SheetText values.
SheetText at(int x, int y, std::string text, int size = 8, bool bold = false,
             SheetFont font = SheetFont::TimesNewRoman, bool italic = false) {
    return SheetText{x, y, font, size, bold, italic, std::move(text)};
}

TEST(EngineMaker, NamesTheMakerOfListedRatingsOnly) {
    const std::vector<std::pair<int, std::string>> cases{
        {10, "Omni"},    {380, "GM"},    {20, "Pitban"},  {200, "Nissan"},
        {340, "VOX"},    {220, "DAV"},   {335, "Leenex"}, {395, "Hermes"},
        {300, "Vlar"},   {390, "Magna"}, {400, "LTV"},    {275, "Core Tek"},
        {255, "Strand"}, {405, ""},      {5, ""},         {0, ""}};
    // Only the listed ratings name a maker; the other ratings shown here (405, 5 and 0) give an
    // empty string.
    for (const auto& [rating, maker] : cases) EXPECT_EQ(engineMaker(rating), maker) << rating;
}

TEST(RecordSheetHeader, PrintsNameRatingsTypesAndEngine) {
    Fixture f;
    MechDesign& d = f.design;
    d.designName = "Hunter HTR-1";
    d.mechWeight = 55;
    d.techBase = TechBase::Clan;
    d.omni = OmniChoice::Omni;
    d.mechType = MechType::Quad;
    d.battleValue = 1234;
    d.mechCost = 4500000.0f;
    d.walk.value = 5;
    d.run = 8;
    d.runMasc = 10;
    d.runMascVisible = true;
    d.engineRating = 275;
    d.engine = EngineType::XL;
    d.gyro = GyroType::HeavyDuty;
    RecordingPrinter p;
    drawRecordSheet(f.editor, p);

    EXPECT_EQ(p.find("Hunter HTR-1"), at(7875, 0, "Hunter HTR-1", 10, true));
    EXPECT_EQ(p.find("Tech Base: Clan Omni"), at(7875, 300, "Tech Base: Clan Omni"));
    EXPECT_EQ(p.find("BV: 1,234"), at(10200, 300, "BV: 1,234"));
    EXPECT_EQ(p.find("Mech Type: Quad"), at(7875, 450, "Mech Type: Quad"));
    EXPECT_EQ(p.find("CV: n/a"), at(10200, 450, "CV: n/a"));
    EXPECT_EQ(p.find("Tonnage: 55"), at(7875, 600, "Tonnage: 55"));
    EXPECT_EQ(p.find("Cost: 4,500,000"), at(10125, 600, "Cost: 4,500,000"));
    EXPECT_TRUE(p.hasLine({7875, 900, 11500, 900}));
    // The vertical rule at 7648 divides the page, and it matches the default right edge that row()
    // uses.
    EXPECT_TRUE(p.hasLine({7648, 0, 7648, 15100}));
    EXPECT_EQ(p.find("Movement:"), at(7875, 1050, "Movement:", 10, true));
    EXPECT_EQ(p.find("Walk: 5"), at(7875, 1350, "Walk: 5"));
    EXPECT_EQ(p.find("XL Engine: 275 Core Tek"), at(9100, 1350, "XL Engine: 275 Core Tek"));
    // With runMascVisible set, the MASC run figure follows the plain run figure in brackets.
    EXPECT_EQ(p.find("  Run: 8 (10)"), at(7875, 1500, "  Run: 8 (10)"));
    EXPECT_EQ(p.find("Heavy Duty Gyro"), at(9100, 1500, "Heavy Duty Gyro"));
    // For this omni design the pod space line sits ten 150-high rows below a point 300 under the
    // movement block's end at 1800.
    EXPECT_EQ(p.find("Pod Space:").y, 1800 + 150 + 150 + 10 * 150);
    // An omni design shows pod space and no "Tonnage Remaining" line.
    EXPECT_TRUE(p.all("Tonnage Remaining:").empty());
}

TEST(RecordSheetHeader, EngineLineByTypeAndSize) {
    struct Case {
        int engine;
        int rating;
        const char* line;
    };
    // Ratings above 400 add "Large" and drop the maker. For engine code 1 the type name is empty,
    // which leaves two spaces in "Large  Engine". Ratings absent from the maker list, such as 5,
    // print no maker.
    for (const Case c : {Case{1, 300, "Engine: 300 Vlar"}, Case{1, 405, "Large  Engine: 405"},
                         Case{4, 410, "Large XXL Engine: 410"},
                         Case{2, 100, "Compact Engine: 100 Hermes"}, Case{3, 5, "XL Engine: 5"}}) {
        Fixture f;
        f.design.engine = *choiceFromCode<EngineType>(c.engine);
        f.design.engineRating = c.rating;
        RecordingPrinter p;
        drawRecordSheet(f.editor, p);
        // The engine line must be the only text between x 9100 and 11500 on the 1350 row.
        EXPECT_EQ(p.row(1350, 9100, 11500), Texts{c.line}) << c.rating;
    }
}

// Jump and booster lines each push everything below them down by 150.
TEST(RecordSheetSummary, FollowsTheMovementBlock) {
    struct Case {
        int jump;
        bool boosters;
        int movementEnd;
    };
    // The movement block ends at 1800. A jump line adds 150, a boosters line adds 150, and both
    // together add 300, for 2100.
    for (const Case c :
         {Case{0, false, 1800}, Case{4, false, 1950}, Case{0, true, 1950}, Case{4, true, 2100}}) {
        SCOPED_TRACE(c.movementEnd);
        Fixture f;
        MechDesign& d = f.design;
        d.jumpRating.value = c.jump;
        d.jumpSecondary = c.boosters;
        // Boosters are always set to 2, but they are printed only when jumpSecondary is set.
        d.jumpBoosters.value = 2;
        d.tonnage[SummaryCategory::Engine] = 100.0f;
        d.tonnage[SummaryCategory::Gyro] = 5.0f;
        d.tonnage[SummaryCategory::Total] = 19.5f;
        RecordingPrinter p;
        drawRecordSheet(f.editor, p);
        const int y = c.movementEnd;
        EXPECT_TRUE(p.hasLine({7875, y, 11500, y}));
        if (c.jump > 0) {
            EXPECT_EQ(p.find("Jump: 4"), at(7875, 1650, "Jump: 4"));
        }
        if (c.boosters) {
            // The boosters line is the last line of the block, 300 above its closing rule.
            EXPECT_EQ(p.find("Boosters: 2"), at(7875, y - 300, "Boosters: 2"));
        }
        EXPECT_EQ(p.find("Tonnage Allocation Summary"),
                  at(7875, y + 150, "Tonnage Allocation Summary", 10, true));
        EXPECT_EQ(p.find("Engine Tonnage:"), at(7875, y + 450, "Engine Tonnage:"));
        // Six-wide fields: a full figure fills its field, a short one is padded.
        EXPECT_EQ(p.find("100.00"), at(9635, y + 450, "100.00", 8, false, SheetFont::CourierNew));
        EXPECT_EQ(p.find("  5.00"), at(9635, y + 600, "  5.00", 8, false, SheetFont::CourierNew));
        EXPECT_EQ(p.find("Tonnage Remaining:").y, y + 1800);
        EXPECT_TRUE(p.hasLine({9635, y + 1950, 10225, y + 1950}));
        EXPECT_EQ(p.find("Total Tonnage Used:"),
                  at(7875, y + 2040, "Total Tonnage Used:", 8, true));
        // The bold total's figure sits 40 above its label, at y + 2000 against y + 2040.
        EXPECT_EQ(p.find(" 19.50"), at(9635, y + 2000, " 19.50", 8, true, SheetFont::CourierNew));
        EXPECT_TRUE(p.hasLine({7875, y + 2300, 11500, y + 2300}));
        EXPECT_EQ(p.find("Heat Sinks"), at(7875, y + 2450, "Heat Sinks", 10, true));
    }
}

// The two steps every way of producing a sheet takes, one after the other.
bool prepareAndPrint(Editor& editor, SheetPrinter& printer) {
    // && ensures the sheet is printed only once preparation has succeeded.
    return prepareRecordSheet(editor) && printPreparedSheet(editor, printer);
}

TEST(PrintCommand, AsksForANameOnceAndKeepsIt) {
    Fixture f;
    // The answer's surrounding blanks are trimmed before it becomes the design name.
    f.host.textAnswers = {"  Hunter  "};
    RecordingPrinter first;
    EXPECT_TRUE(prepareAndPrint(f.editor, first));
    EXPECT_EQ(f.design.designName, "Hunter");
    EXPECT_EQ(first.ended, 1);
    EXPECT_EQ(first.find("Hunter").y, 0);
    // The busy state entered for printing must be left again, bringing the depth back to 0.
    EXPECT_EQ(f.host.busyDepth, 0);

    RecordingPrinter second;
    EXPECT_TRUE(prepareAndPrint(f.editor, second));
    EXPECT_EQ(second.ended, 1);
    // The second print asks for nothing: the kept name is used, and the unused answer list stays
    // empty.
    EXPECT_TRUE(f.host.textAnswers.empty());
    EXPECT_TRUE(f.host.messages.empty());
}

// A blank answer cancels the print before anything is drawn, and the name stays empty so that the
// next print asks again.
TEST(PrintCommand, NoNameCancelsAndAsksAgainNextTime) {
    Fixture f;
    f.host.textAnswers = {"   ", "Atlas"};
    RecordingPrinter cancelled;
    EXPECT_FALSE(prepareAndPrint(f.editor, cancelled));
    EXPECT_TRUE(cancelled.texts.empty());
    EXPECT_TRUE(cancelled.lines.empty());
    EXPECT_EQ(cancelled.ended, 0);
    ASSERT_EQ(f.host.messages.size(), 1u);
    EXPECT_EQ(f.host.messages[0], "Mech name not specified; Print request cancelled.");
    EXPECT_EQ(f.host.titles[0], "Tarvex");
    EXPECT_EQ(f.design.designName, "");

    RecordingPrinter printed;
    EXPECT_TRUE(prepareAndPrint(f.editor, printed));
    EXPECT_EQ(f.design.designName, "Atlas");
    EXPECT_EQ(printed.ended, 1);
}

// A printer that fails part-way: drawing stops, the page is not sent, the pointer comes
// back and the failure is shown under "Print Error".
TEST(PrintCommand, PrinterFailureIsReportedAndEndsNothing) {
    Fixture f;
    f.design.designName = "Atlas";
    RecordingPrinter p;
    // The fifth drawing call throws, so four calls are recorded before the failure.
    p.failAt = 5;
    EXPECT_FALSE(prepareAndPrint(f.editor, p));
    EXPECT_EQ(p.texts.size() + p.lines.size(), 4u);
    // endDocument is never reached, so no page is sent.
    EXPECT_EQ(p.ended, 0);
    EXPECT_EQ(f.host.busyDepth, 0);
    ASSERT_EQ(f.host.messages.size(), 1u);
    EXPECT_EQ(f.host.messages[0], "The printer is off line.");
    EXPECT_EQ(f.host.titles[0], "Print Error");
}

}  // namespace
}  // namespace tarvex::test
