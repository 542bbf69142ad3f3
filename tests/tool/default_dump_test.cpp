// `tarvex-tool run` of a recipe holding only `dump` prints the default design, checked
// field by field against the design a freshly started program holds.

#include <gtest/gtest.h>

#include "support/test_support.h"
#include "tool/json.h"
#include "tool/tool_support.h"

namespace tarvex::test {
namespace {

using json::Value;

// The tool runs once for the whole suite, and every test reads the one parsed dump it printed.
class DefaultDump : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // `run -` takes its recipe from the text handed in beside it, here the single command
        // `dump`.
        const ToolRun run =
            runTool("run - --folder " + shellQuoted(programFolder().string()), "dump\n");
        ASSERT_EQ(run.status, 0) << run.err;
        ASSERT_EQ(run.err, "");
        ASSERT_FALSE(run.out.empty());
        // The first newline being the last character means the output is exactly one line ending
        // in a newline.
        ASSERT_EQ(run.out.find('\n'), run.out.size() - 1) << "the dump is not one line";
        // With exceptions off, bad input yields a discarded value instead of throwing, which the
        // next assertion checks.
        Value parsed = Value::parse(run.out, nullptr, false);
        ASSERT_FALSE(parsed.is_discarded()) << "not JSON: " << run.out;
        // The parsed value lives on the heap so it outlives this function; TearDownTestSuite frees
        // it.
        dump = new Value(std::move(parsed));
    }
    static void TearDownTestSuite() {
        delete dump;
        dump = nullptr;
    }
    // at throws on a missing key, so an absent section fails the test that asked for it.
    static const Value& at(const char* section) { return (*dump).at(section); }
    static Value* dump;
};

// It starts null, so if setup stops at an assertion before the dump is stored, the delete in
// teardown does nothing.
Value* DefaultDump::dump = nullptr;

TEST_F(DefaultDump, CaptionAndFrame) {
    EXPECT_EQ((*dump).at("caption").get<std::string>(), "Tarvex");
    const Value& d = at("design");
    const std::vector<std::pair<const char*, int>> numbers{
        {"mechWeight", 20},  {"walk", 0},           {"engineRating", 0}, {"run", 0},
        {"runMasc", 0},      {"jumpRating", 0},     {"jumpBoosters", 0}, {"heatSinks", 10},
        {"heatQty", 10},     {"heatSinkItems", 10}, {"mascTonnage", 0},  {"armorVal", 0},
        {"mountedCount", 0},
    };
    // Streaming the field name labels which entry of the table failed.
    for (const auto& [field, value] : numbers) EXPECT_EQ(d.at(field).get<int>(), value) << field;
    EXPECT_EQ(d.at("directFireTonnage").get<double>(), 0.0);
}

TEST_F(DefaultDump, EveryChoiceAtItsFirstItem) {
    const Value& d = at("design");
    // Each of these choices counts from 1, so 1 is the first entry of its list.
    for (const char* field : {"techBase", "omni", "mechType", "turretLocation", "cockpit",
                              "sensors", "artemisIV", "artemisV", "internal", "myomer", "engine",
                              "gyro", "jumpJets", "heatSinkType", "armorType"})
        EXPECT_EQ(d.at(field).get<int>(), 1) << field;
    for (const char* field : {"sensorsSecondary", "engineSecondary", "jumpSecondary"})
        EXPECT_FALSE(d.at(field).get<bool>()) << field;
    EXPECT_TRUE(d.at("lockArmor").get<bool>());
    EXPECT_TRUE(d.at("restrictCriticals").get<bool>());
    for (const char* field : {"battleValue", "combatValue", "mechCost"})
        EXPECT_EQ(d.at(field).get<std::string>(), "n/a") << field;
}

TEST_F(DefaultDump, StructureArmorAndTheTwentyTonMaxima) {
    const Value& d = at("design");
    // These are indexed by location minus one, while the JSON keys are the location numbers as
    // decimal strings.
    const int points[] = {3, 5, 6, 5, 3, 3, 4, 4};
    ASSERT_EQ(d.at("internalPoints").size(), 8u);
    for (int l = 1; l <= 8; ++l)
        EXPECT_EQ(d.at("internalPoints").at(std::to_string(l)).get<int>(), points[l - 1])
            << "location " << l;

    // Positions 9 to 11 are absent, which leaves 11 entries. Position 1 allows 3 times its 3
    // internal points, 9. Positions 2 to 8 allow twice theirs, for example position 3 allows 2 * 6
    // = 12. Positions 12 to 14 repeat the maxima of 2 to 4.
    const std::vector<std::pair<int, int>> maxima{{1, 9},   {2, 10},  {3, 12}, {4, 10},
                                                  {5, 6},   {6, 6},   {7, 8},  {8, 8},
                                                  {12, 10}, {13, 12}, {14, 10}};
    ASSERT_EQ(d.at("armor").size(), 11u);
    ASSERT_EQ(d.at("armorMaximum").size(), 11u);
    for (const auto& [position, maximum] : maxima) {
        const std::string key = std::to_string(position);
        EXPECT_EQ(d.at("armorMaximum").at(key).get<int>(), maximum) << "position " << position;
        EXPECT_EQ(d.at("armor").at(key).get<int>(), 0) << "position " << position;
    }
}

TEST_F(DefaultDump, ListsTurretsAndSpecialValues) {
    const Value& d = at("design");
    EXPECT_EQ(d.at("mountedList").size(), 0u);
    const Value& unplaced = d.at("unplacedList");
    ASSERT_EQ(unplaced.size(), 10u);
    // Rows are compared as compact dumped text, so element order and types both count. The message
    // adds one to show the 1-based row.
    for (std::size_t row = 0; row < unplaced.size(); ++row)
        EXPECT_EQ(json::dump(unplaced.at(row)), "[1,7,1,0]") << "row " << row + 1;

    ASSERT_EQ(d.at("turretLoad").size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(d.at("turretLoad").at(i).get<double>(), 0.0);

    // Entries 1..10 from a 20-ton frame with no direct-fire weapons and no engine:
    // tons/15 up, tons/20 and tons/25 to nearest, 0, 0, tons/5, 0, tons/20 up to the
    // half ton, tons/15 up, tons/10 + 1 up; 11..20 are always 0.
    const double expected[20] = {2, 1, 1, 0, 0, 4, 0, 1, 2, 3};
    // Traced for 20 tons: 20/15 = 1.33 rounds up to 2, 20/25 = 0.8 rounds to 1, 20/5 = 4 and 20/10
    // + 1 = 3. The unlisted entries 11 to 20 of expected are zero-initialized.
    ASSERT_EQ(d.at("specialValues").size(), 20u);
    for (std::size_t k = 0; k < 20; ++k)
        EXPECT_EQ(d.at("specialValues").at(k).get<double>(), expected[k]) << "entry " << k + 1;
}

TEST_F(DefaultDump, CriticalGridAsTheResetWritesIt) {
    // Content per slot 1..12: negative FixedItem codes, 0 empty, -14 blocked. Side
    // torsos and arms end with 10 slots at 20 tons with Restrict Criticals on.
    const std::vector<std::pair<int, std::vector<int>>> grid{
        {6, {-3, -2, -1, 0, -2, -3, -14, -14, -14, -14, -14, -14}},
        {10, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -14, -14}},
        {12, {-4, -4, -4, -5, -5, -5, -5, -4, -4, -4, 0, 0}},
        {10, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -14, -14}},
        {10, {-6, -7, -8, -9, 0, 0, 0, 0, 0, 0, -14, -14}},
        {10, {-6, -7, -8, -9, 0, 0, 0, 0, 0, 0, -14, -14}},
        {6, {-10, -11, -12, -13, 0, 0, -14, -14, -14, -14, -14, -14}},
        {6, {-10, -11, -12, -13, 0, 0, -14, -14, -14, -14, -14, -14}},
    };
    // This is indexed by the negated content, so -5 reads names[5], "Gyro"; entry 0 is never read,
    // since only negative contents index it.
    const char* names[] = {"",
                           "Cockpit",
                           "Sensors",
                           "Life Support",
                           "Engine",
                           "Gyro",
                           "Shoulder Actuator",
                           "Upper Arm Actuator",
                           "Lower Arm Actuator",
                           "Hand Actuator",
                           "Hip Actuator",
                           "Upper Leg Actuator",
                           "Lower Leg Actuator",
                           "Foot Actuator",
                           ""};
    const Value& g = at("grid");
    ASSERT_EQ(g.size(), 8u);
    for (int l = 1; l <= 8; ++l) {
        const Value& location = g.at(std::to_string(l));
        // grid counts from 0 while locations count from 1, hence l - 1.
        const auto& [count, contents] = grid[static_cast<std::size_t>(l - 1)];
        EXPECT_EQ(location.at("count").get<int>(), count) << "location " << l;
        ASSERT_EQ(location.at("slots").size(), 12u);
        for (int s = 1; s <= 12; ++s) {
            const Value& slot = location.at("slots").at(static_cast<std::size_t>(s - 1));
            const int content = contents[static_cast<std::size_t>(s - 1)];
            // The trace tags every failure in this iteration with its location and slot.
            SCOPED_TRACE("location " + std::to_string(l) + " slot " + std::to_string(s));
            EXPECT_EQ(slot.at("content").get<int>(), content);
            // Both branches yield const char*, which is compared against the std::string the dump
            // holds.
            EXPECT_EQ(slot.at("text").get<std::string>(), content < 0 ? names[-content] : "");
            for (const char* plane : {"techBase", "listType", "mountedRow", "flags"})
                EXPECT_EQ(slot.at(plane).get<int>(), 0) << plane;
            EXPECT_EQ(slot.at("style").get<int>(), 1);
        }
    }
}

TEST_F(DefaultDump, SummaryShowsFiveTonsUsedFifteenLeft) {
    const Value& summary = at("summary");
    ASSERT_EQ(summary.size(), 11u);
    // Summary keys run "0" to "10". The 5.00 used is categories 3 and 4 (3.00 + 2.00), and 20 - 5
    // leaves 15.00 in category 10.
    for (int c = 0; c <= 10; ++c) {
        const std::string shown = c == 0    ? "5.00"
                                  : c == 3  ? "3.00"
                                  : c == 4  ? "2.00"
                                  : c == 10 ? "15.00"
                                            : "0.00";
        EXPECT_EQ(summary.at(std::to_string(c)).get<std::string>(), shown) << "category " << c;
    }
    EXPECT_EQ(at("summaryLabels").at("0").get<std::string>(), "Total Tonnage Used:");
    EXPECT_EQ(at("summaryLabels").at("10").get<std::string>(), "Tonnage Remaining:");
    EXPECT_FALSE((*dump).at("overweight").get<bool>());
}

TEST_F(DefaultDump, ShownControlsAndWindow) {
    const Value& shown = at("shown");
    EXPECT_FALSE(shown.at("runMasc").get<bool>());
    EXPECT_FALSE(shown.at("boosters").get<bool>());
    EXPECT_FALSE(shown.at("heatQty").get<bool>());
    EXPECT_TRUE(shown.at("arms").get<bool>());
    EXPECT_EQ(shown.at("engineRatingLabel").get<std::string>(), "Engine Rating:");

    const Value& w = at("window");
    EXPECT_EQ(w.at("shownLocation").get<int>(), 1);
    EXPECT_EQ(w.at("criticalListMode").get<int>(), 1);
    EXPECT_EQ(w.at("listBase").get<int>(), 1);
    EXPECT_EQ(w.at("listType").get<int>(), 1);
    EXPECT_EQ(w.at("listScroll").at("value").get<int>(), 0);
    EXPECT_EQ(w.at("criticalScroll").at("value").get<int>(), 0);
    EXPECT_EQ(w.at("criticalScroll").at("max").get<int>(), 0);  // ten rows do not scroll

    // Only the first of the nine drawn list rows is checked cell by cell, including its colour.
    ASSERT_EQ(w.at("listRows").size(), 9u);
    EXPECT_EQ(json::dump(w.at("listRows").at(0)),
              R"({"cells":["Small Laser",".5","1","3","1","1/2/3"],"colour":"normal"})");
    ASSERT_EQ(w.at("criticalRows").size(), 13u);
    // Thirteen critical rows are drawn though only ten carry items; the other three must be blank
    // yet keep the normal colour.
    for (std::size_t row = 0; row < 13; ++row) {
        const Value& r = w.at("criticalRows").at(row);
        ASSERT_EQ(r.at("cells").size(), 3u);
        EXPECT_EQ(r.at("cells").at(0).get<std::string>(), row < 10 ? "Heat Sink" : "")
            << "row " << row + 1;
        EXPECT_EQ(r.at("cells").at(2).get<std::string>(), row < 10 ? "1" : "") << "row " << row + 1;
        EXPECT_EQ(r.at("colour").get<std::string>(), "normal");
    }
}

}  // namespace
}  // namespace tarvex::test
