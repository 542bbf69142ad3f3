// `tarvex-tool run` of a recipe holding only `dump` prints the default design, checked
// field by field against the design a freshly started program holds.

#include <gtest/gtest.h>

#include "support/test_support.h"
#include "tool/json.h"
#include "tool/tool_support.h"

namespace tarvex::test {
namespace {

using json::Value;

class DefaultDump : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const ToolRun run =
            runTool("run - --folder " + shellQuoted(programFolder().string()), "dump\n");
        ASSERT_EQ(run.status, 0) << run.err;
        ASSERT_EQ(run.err, "");
        ASSERT_FALSE(run.out.empty());
        ASSERT_EQ(run.out.find('\n'), run.out.size() - 1) << "the dump is not one line";
        auto parsed = Value::parse(run.out);
        ASSERT_TRUE(parsed) << "not JSON: " << run.out;
        dump = new Value(std::move(*parsed));
    }
    static void TearDownTestSuite() {
        delete dump;
        dump = nullptr;
    }
    static const Value& at(const char* section) { return (*dump)[section]; }
    static Value* dump;
};

Value* DefaultDump::dump = nullptr;

TEST_F(DefaultDump, CaptionAndFrame) {
    EXPECT_EQ((*dump)["caption"].asString(), "Tarvex");
    const Value& d = at("design");
    const std::vector<std::pair<const char*, int>> numbers{
        {"mechWeight", 20},  {"walk", 0},           {"engineRating", 0}, {"run", 0},
        {"runMasc", 0},      {"jumpRating", 0},     {"jumpBoosters", 0}, {"heatSinks", 10},
        {"heatQty", 10},     {"heatSinkItems", 10}, {"mascTonnage", 0},  {"armorVal", 0},
        {"mountedCount", 0},
    };
    for (const auto& [field, value] : numbers) EXPECT_EQ(d[field].asInt(), value) << field;
    EXPECT_EQ(d["directFireTonnage"].asNumber(), 0.0);
}

TEST_F(DefaultDump, EveryChoiceAtItsFirstItem) {
    const Value& d = at("design");
    for (const char* field : {"techBase", "omni", "mechType", "turretLocation", "cockpit",
                              "sensors", "artemisIV", "artemisV", "internal", "myomer", "engine",
                              "gyro", "jumpJets", "heatSinkType", "armorType"})
        EXPECT_EQ(d[field].asInt(), 1) << field;
    for (const char* field : {"sensorsSecondary", "engineSecondary", "jumpSecondary"})
        EXPECT_FALSE(d[field].asBool()) << field;
    EXPECT_TRUE(d["lockArmor"].asBool());
    EXPECT_TRUE(d["restrictCriticals"].asBool());
    for (const char* field : {"battleValue", "combatValue", "mechCost"})
        EXPECT_EQ(d[field].asString(), "n/a") << field;
}

TEST_F(DefaultDump, StructureArmorAndTheTwentyTonMaxima) {
    const Value& d = at("design");
    const int points[] = {3, 5, 6, 5, 3, 3, 4, 4};
    ASSERT_EQ(d["internalPoints"].size(), 8u);
    for (int l = 1; l <= 8; ++l)
        EXPECT_EQ(d["internalPoints"][std::to_string(l)].asInt(), points[l - 1])
            << "location " << l;

    const std::vector<std::pair<int, int>> maxima{{1, 9},   {2, 10},  {3, 12}, {4, 10},
                                                  {5, 6},   {6, 6},   {7, 8},  {8, 8},
                                                  {12, 10}, {13, 12}, {14, 10}};
    ASSERT_EQ(d["armor"].size(), 11u);
    ASSERT_EQ(d["armorMaximum"].size(), 11u);
    for (const auto& [position, maximum] : maxima) {
        const std::string key = std::to_string(position);
        EXPECT_EQ(d["armorMaximum"][key].asInt(), maximum) << "position " << position;
        EXPECT_EQ(d["armor"][key].asInt(), 0) << "position " << position;
    }
}

TEST_F(DefaultDump, ListsTurretsAndSpecialValues) {
    const Value& d = at("design");
    EXPECT_EQ(d["mountedList"].size(), 0u);
    const Value& unplaced = d["unplacedList"];
    ASSERT_EQ(unplaced.size(), 10u);
    for (std::size_t row = 0; row < unplaced.size(); ++row)
        EXPECT_EQ(unplaced[row].dump(), "[1,7,1,0]") << "row " << row + 1;

    ASSERT_EQ(d["turretLoad"].size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(d["turretLoad"][i].asNumber(), 0.0);

    // Entries 1..10 from a 20-ton frame with no direct-fire weapons and no engine:
    // tons/15 up, tons/20 and tons/25 to nearest, 0, 0, tons/5, 0, tons/20 up to the
    // half ton, tons/15 up, tons/10 + 1 up; 11..20 are always 0.
    const double expected[20] = {2, 1, 1, 0, 0, 4, 0, 1, 2, 3};
    ASSERT_EQ(d["specialValues"].size(), 20u);
    for (std::size_t k = 0; k < 20; ++k)
        EXPECT_EQ(d["specialValues"][k].asNumber(), expected[k]) << "entry " << k + 1;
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
        const Value& location = g[std::to_string(l)];
        const auto& [count, contents] = grid[static_cast<std::size_t>(l - 1)];
        EXPECT_EQ(location["count"].asInt(), count) << "location " << l;
        ASSERT_EQ(location["slots"].size(), 12u);
        for (int s = 1; s <= 12; ++s) {
            const Value& slot = location["slots"][static_cast<std::size_t>(s - 1)];
            const int content = contents[static_cast<std::size_t>(s - 1)];
            SCOPED_TRACE("location " + std::to_string(l) + " slot " + std::to_string(s));
            EXPECT_EQ(slot["content"].asInt(), content);
            EXPECT_EQ(slot["text"].asString(), content < 0 ? names[-content] : "");
            for (const char* plane : {"techBase", "listType", "mountedRow", "flags"})
                EXPECT_EQ(slot[plane].asInt(), 0) << plane;
            EXPECT_EQ(slot["style"].asInt(), 1);
        }
    }
}

TEST_F(DefaultDump, SummaryShowsFiveTonsUsedFifteenLeft) {
    const Value& summary = at("summary");
    ASSERT_EQ(summary.size(), 11u);
    for (int c = 0; c <= 10; ++c) {
        const std::string shown = c == 0    ? "5.00"
                                  : c == 3  ? "3.00"
                                  : c == 4  ? "2.00"
                                  : c == 10 ? "15.00"
                                            : "0.00";
        EXPECT_EQ(summary[std::to_string(c)].asString(), shown) << "category " << c;
    }
    EXPECT_EQ(at("summaryLabels")["0"].asString(), "Total Tonnage Used:");
    EXPECT_EQ(at("summaryLabels")["10"].asString(), "Tonnage Remaining:");
    EXPECT_FALSE((*dump)["overweight"].asBool());
}

TEST_F(DefaultDump, ShownControlsAndWindow) {
    const Value& shown = at("shown");
    EXPECT_FALSE(shown["runMasc"].asBool());
    EXPECT_FALSE(shown["boosters"].asBool());
    EXPECT_FALSE(shown["heatQty"].asBool());
    EXPECT_TRUE(shown["arms"].asBool());
    EXPECT_EQ(shown["engineRatingLabel"].asString(), "Engine Rating:");

    const Value& w = at("window");
    EXPECT_EQ(w["shownLocation"].asInt(), 1);
    EXPECT_EQ(w["criticalListMode"].asInt(), 1);
    EXPECT_EQ(w["listBase"].asInt(), 1);
    EXPECT_EQ(w["listType"].asInt(), 1);
    EXPECT_EQ(w["listScroll"]["value"].asInt(), 0);
    EXPECT_EQ(w["criticalScroll"]["value"].asInt(), 0);
    EXPECT_EQ(w["criticalScroll"]["max"].asInt(), 0);  // ten rows do not scroll

    ASSERT_EQ(w["listRows"].size(), 9u);
    EXPECT_EQ(w["listRows"][0].dump(),
              R"({"cells":["Small Laser",".5","1","3","1","1/2/3"],"colour":"normal"})");
    ASSERT_EQ(w["criticalRows"].size(), 13u);
    for (std::size_t row = 0; row < 13; ++row) {
        const Value& r = w["criticalRows"][row];
        ASSERT_EQ(r["cells"].size(), 3u);
        EXPECT_EQ(r["cells"][0].asString(), row < 10 ? "Heat Sink" : "") << "row " << row + 1;
        EXPECT_EQ(r["cells"][2].asString(), row < 10 ? "1" : "") << "row " << row + 1;
        EXPECT_EQ(r["colour"].asString(), "normal");
    }
}

}  // namespace
}  // namespace tarvex::test
