/*
 * Tests the battle value ratings against a fixed rating table, from the movement table and the
 * heat figures up to the final stored and formatted value. Each case copies bareFrame() or
 * runningFive(), applies a setup that fits items into slots or mounts them unplaced, then calls
 * one rating function with ratingTable(). The worked numbers in the comments trace the defensive
 * figure D, built from structure, tonnage, armor and equipment and then scaled by the defensive
 * factor, and the offensive figure O, built from weapon values. battleValueOf returns D + O
 * rounded to the nearest integer: 59.75 becomes 60 and 103.7 becomes 104. Tables of cases let one
 * loop check many designs, with the case text printed on failure.
 */
#include "ratings/battle_value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "model/formats.h"
#include "ratings/rating_fixture.h"

// The bare frame of the fixture: 33 structure points on a standard engine (× 1.5 =
// 49.5) and 10.25 tons used make a defensive figure of 59.75 before the factor.

namespace tarvex::test {
namespace {

using P = ArmorPosition;

using namespace rated;
using DesignSetup = std::function<void(MechDesign&)>;

// One table entry: a label printed on failure, a setup applied to a fresh frame, and the expected
// result. It is held as a double so the same struct serves integer battle values, heat figures and
// fractional factors.
struct Case {
    std::string what;
    DesignSetup setUp;
    double expected;
};

// A frame running 5 MP: running factor 1.2, and the speed factor (1 + 0/10)^1.2 is 1,
// so the offensive figure passes unchanged.
MechDesign runningFive() {
    MechDesign d = bareFrame();
    // Walk 4 with run 5 gives a movement modifier of 2. D is therefore multiplied by 1.2 in every
    // case built on this frame.
    d.walk.value = 4;
    d.run = 5;
    return d;
}

// The modifier steps up by one at 3, 5, 7, 10, 14, 19 and 25 MP and stays at 7 from 25 upward.
// Anything below 3, including a negative MP, gives 0.
TEST(BattleValue, MovementModifierFollowsTheTable) {
    const std::vector<std::pair<int, float>> cases{
        {0, 0},  {1, 0},  {2, 0},  {3, 1},  {4, 1},  {5, 2},  {6, 2},  {7, 3},  {9, 3},
        {10, 4}, {13, 4}, {14, 5}, {18, 5}, {19, 6}, {24, 6}, {25, 7}, {40, 7}, {-1, 0},
    };
    for (const auto& [mp, modifier] : cases) EXPECT_EQ(movementModifier(mp), modifier) << mp;
}

TEST(BattleValue, BareFrameIsStructureAndTonnageTimesTheRunningFactor) {
    struct Row {
        int run;
        int expected;
    };
    // D = (33 × 1.5 + 10.25) × (1 + modifier / 10); nothing offensive.
    const Row rows[] = {
        {0, 60},    // 59.75 × 1.0
        {6, 72},    // 59.75 × 1.2 = 71.7
        {12, 84},   // 59.75 × 1.4 = 83.65
        {25, 102},  // 59.75 × 1.7 = 101.575
    };
    // Only run changes between rows. For example, run 12 falls in the 10–13 band, giving modifier
    // 4 and a factor of 1.4.
    for (const Row& r : rows) {
        MechDesign d = bareFrame();
        d.run = r.run;
        EXPECT_EQ(battleValueOf(d, ratingTable()), r.expected) << "run " << r.run;
        // With no weapons fitted the offensive value must be exactly zero, so the whole battle
        // value is the defensive figure.
        EXPECT_EQ(offensiveValue(d, ratingTable()), 0.0f);
    }
}

TEST(BattleValue, ArmorCountsTwiceHardenedFourTimesAndATorsoCockpitAgain) {
    struct Row {
        int armorType, cockpit, expected;
    };
    // 40 armor points, 10 on the centre torso front and 4 on its rear.
    const Row rows[] = {
        {1, 1, 140},  // 80 + 59.75
        {3, 1, 220},  // 160 + 59.75
        {1, 5, 168},  // 80 + 2 × (10 + 4) + 59.75
        {3, 5, 248},  // 160 + 28 + 59.75
        {2, 2, 165},  // Ferro-Fibrous counts as standard; the console adds 25
    };
    // Armor points are counted 40 × 2 = 80 normally and 40 × 4 = 160 in the quadrupling rows. The
    // cockpit rows add two more counts of the centre torso's 10 + 4 points.
    for (const Row& r : rows) {
        MechDesign d = bareFrame();
        d.armorVal = 40;
        d.armor[P::CenterTorso] = 10;
        d.armor[P::CenterTorsoRear] = 4;
        // choiceFromCode returns something that is dereferenced without a check, so every code in
        // the rows must map to a valid choice.
        d.armorType = *choiceFromCode<ArmorType>(r.armorType);
        d.cockpit = *choiceFromCode<Cockpit>(r.cockpit);
        EXPECT_EQ(battleValueOf(d, ratingTable()), r.expected)
            << "armor " << r.armorType << ", cockpit " << r.cockpit;
    }
}

TEST(BattleValue, EngineAndStructureScaleTheStructurePoints) {
    struct Row {
        int engine, techBase, rating, internal, expected;
    };
    // 33 points × the multiplier (× 2 reinforced, × 0.5 composite) + 0.25 tons used.
    const Row rows[] = {
        {1, 1, 400, 1, 50},  // 49.5: a rating of exactly 400 is not large
        {1, 1, 405, 1, 37},  // 1.125 → 37.125
        {2, 1, 400, 1, 50},  // Compact: "any other" engine
        {3, 1, 400, 1, 25},  // 0.75 → 24.75
        {3, 1, 405, 1, 25},  // 0.75
        {3, 2, 400, 1, 37},  // Clan XL 1.125
        {3, 2, 405, 1, 25},  // Clan XL large 0.75
        {4, 1, 400, 1, 17},  // 0.5 → 16.5
        {4, 1, 405, 1, 13},  // 0.375 → 12.375
        {4, 2, 400, 1, 25},  // Clan XXL 0.75
        {4, 2, 405, 1, 17},  // Clan XXL large 0.5
        {1, 2, 400, 1, 50},  // 1.5
        {1, 2, 405, 1, 37},  // 1.125
        {1, 1, 400, 4, 99},  // reinforced: 99 + 0.25
        {1, 1, 400, 3, 25},  // composite: 24.75
        {1, 1, 400, 2, 50},  // Endo Steel changes nothing
        {4, 2, 405, 4, 33},  // 16.5 × 2 = 33
    };
    for (const Row& r : rows) {
        MechDesign d = bareFrame();
        // The total tonnage is cut to 0.25 so the structure term dominates. For example, 33 ×
        // 1.125 + 0.25 = 37.375, which rounds to 37.
        d.tonnage[SummaryCategory::Total] = 0.25f;
        d.engine = *choiceFromCode<EngineType>(r.engine);
        d.techBase = *choiceFromCode<TechBase>(r.techBase);
        d.engineRating = r.rating;
        d.internal = *choiceFromCode<InternalType>(r.internal);
        EXPECT_EQ(battleValueOf(d, ratingTable()), r.expected)
            << "engine " << r.engine << ", tech " << r.techBase << ", rating " << r.rating
            << ", structure " << r.internal;
    }
}

// Per location, each explosive item counts 1 when unprotected, 0.25 under CASE II that covers it,
// and 0 under CASE that covers it. What protects a location depends on the engine, the tech base
// and the location itself. Head, centre torso and legs are never protected by CASE in their own
// location. An item split over two locations counts in both, and an unplaced item counts nowhere.
TEST(BattleValue, UnprotectedExplosivesPerLocation) {
    struct Row {
        std::string what;
        DesignSetup setUp;
        Location location;
        float expected;
    };
    // Shared setups for the rows: xl switches the engine, and twoAmmoIn fills slots 1 and 2 of a
    // location with one bin each.
    const auto xl = [](MechDesign& d) { d.engine = EngineType::XL; };
    const auto twoAmmoIn = [](MechDesign& d, Location location) {
        fit(d, ac20Ammo, location, 1);
        fit(d, ac20Ammo, location, 2);
    };
    const std::vector<Row> rows{
        {"IS arm ammo, CASE in its side torso, standard engine",
         [](MechDesign& d) {
             fit(d, ac20Ammo, Location::LeftArm, 5);
             fit(d, caseItem, Location::LeftTorso, 1);
         },
         Location::LeftArm, 0.0f},
        {"the same with an XL engine",
         [&](MechDesign& d) {
             xl(d);
             fit(d, ac20Ammo, Location::LeftArm, 5);
             fit(d, caseItem, Location::LeftTorso, 1);
         },
         Location::LeftArm, 1.0f},
        {"CASE II in the side torso does not cover the arm",
         [](MechDesign& d) {
             fit(d, ac20Ammo, Location::LeftArm, 5);
             fit(d, caseII, Location::LeftTorso, 1);
         },
         Location::LeftArm, 1.0f},
        {"an arm's own CASE II",
         [](MechDesign& d) {
             fit(d, ac20Ammo, Location::RightArm, 5);
             fit(d, caseII, Location::RightArm, 6);
         },
         Location::RightArm, 0.25f},
        {"IS side torso, two bins and CASE II",
         [&](MechDesign& d) {
             twoAmmoIn(d, Location::LeftTorso);
             fit(d, caseII, Location::LeftTorso, 3);
         },
         Location::LeftTorso, 0.5f},
        {"IS side torso, two bins and CASE",
         [&](MechDesign& d) {
             twoAmmoIn(d, Location::LeftTorso);
             fit(d, caseItem, Location::LeftTorso, 3);
         },
         Location::LeftTorso, 0.0f},
        {"IS side torso, two bins unprotected",
         [&](MechDesign& d) { twoAmmoIn(d, Location::LeftTorso); }, Location::LeftTorso, 2.0f},
        {"CASE II before CASE: CASE II decides",
         [&](MechDesign& d) {
             // With both CASE and CASE II in a location, the result follows whichever was fitted
             // first, whatever order the bins go in.
             fit(d, caseII, Location::LeftTorso, 3);
             fit(d, caseItem, Location::LeftTorso, 4);
             twoAmmoIn(d, Location::LeftTorso);
         },
         Location::LeftTorso, 0.5f},
        {"CASE before CASE II",
         [&](MechDesign& d) {
             fit(d, caseItem, Location::LeftTorso, 3);
             fit(d, caseII, Location::LeftTorso, 4);
             twoAmmoIn(d, Location::LeftTorso);
         },
         Location::LeftTorso, 0.0f},
        {"IS side torso with an XL engine: CASE saves nothing",
         [&](MechDesign& d) {
             xl(d);
             twoAmmoIn(d, Location::RightTorso);
             fit(d, caseItem, Location::RightTorso, 3);
         },
         Location::RightTorso, 2.0f},
        {"IS side torso with an XXL engine: CASE II saves nothing",
         [&](MechDesign& d) {
             d.engine = EngineType::XXL;
             fit(d, ac20Ammo, Location::RightTorso, 1);
             fit(d, caseII, Location::RightTorso, 3);
         },
         Location::RightTorso, 1.0f},
        {"head",
         [](MechDesign& d) {
             fit(d, ac20Ammo, Location::Head, 4);
             fit(d, caseItem, Location::LeftTorso, 1);
         },
         Location::Head, 1.0f},
        {"centre torso with CASE",
         [](MechDesign& d) {
             fit(d, ac20Ammo, Location::CenterTorso, 11);
             fit(d, caseItem, Location::CenterTorso, 12);
         },
         Location::CenterTorso, 1.0f},
        {"leg with CASE",
         [](MechDesign& d) {
             fit(d, ac20Ammo, Location::RightLeg, 5);
             fit(d, caseItem, Location::RightLeg, 6);
         },
         Location::RightLeg, 1.0f},
        {"Clan XXL side torso with CASE",
         [](MechDesign& d) {
             d.techBase = TechBase::Clan;
             d.engine = EngineType::XXL;
             fit(d, clanLrm10Ammo, Location::LeftTorso, 1);
             fit(d, caseItem, Location::LeftTorso, 2);
         },
         Location::LeftTorso, 1.0f},
        {"Clan XL side torso with CASE",
         [](MechDesign& d) {
             d.techBase = TechBase::Clan;
             d.engine = EngineType::XL;
             fit(d, clanLrm10Ammo, Location::LeftTorso, 1);
             fit(d, caseItem, Location::LeftTorso, 2);
         },
         Location::LeftTorso, 0.0f},
        {"a bin split over LT and CT, seen from LT",
         [](MechDesign& d) {
             // fit returns the mounted row, so place can give that same bin a second slot in the
             // centre torso. One item then spans LT and CT.
             const int row = fit(d, ac20Ammo, Location::LeftTorso, 12);
             place(d, row, Location::CenterTorso, 11);
         },
         Location::LeftTorso, 1.0f},
        {"a bin split over LT and CT, seen from CT",
         [](MechDesign& d) {
             const int row = fit(d, ac20Ammo, Location::LeftTorso, 12);
             place(d, row, Location::CenterTorso, 11);
         },
         Location::CenterTorso, 1.0f},
        {"two slots of one item count once",
         [](MechDesign& d) { fit(d, ac20Ammo, Location::LeftTorso, 1, 2); }, Location::LeftTorso,
         1.0f},
        {"a coolant pod is explosive",
         [](MechDesign& d) { fit(d, coolantPod, Location::RightTorso, 1); }, Location::RightTorso,
         1.0f},
        {"lasers are not",
         [](MechDesign& d) {
             fit(d, mediumLaser, Location::LeftTorso, 1);
             fit(d, largeLaser, Location::LeftTorso, 2, 2);
         },
         Location::LeftTorso, 0.0f},
        {"an unplaced bin lies nowhere", [](MechDesign& d) { mount(d, ac20Ammo); },
         Location::LeftTorso, 0.0f},
    };
    for (const Row& r : rows) {
        MechDesign d = bareFrame();
        r.setUp(d);
        EXPECT_FLOAT_EQ(unprotectedExplosives(d, ratingTable(), r.location), r.expected) << r.what;
    }
}

TEST(BattleValue, ExplosivePenaltyByTechBaseAndEngine) {
    // Running 5: D × 1.2 and the bins' own value (22 or 11 each) passes unchanged.
    const std::vector<Case> cases{
        {"IS side torso, standard engine, two bins and CASE II: 20 × 2 × 0.25 = 10",
         [](MechDesign& d) {
             fit(d, ac20Ammo, Location::LeftTorso, 1);
             fit(d, ac20Ammo, Location::LeftTorso, 2);
             fit(d, caseII, Location::LeftTorso, 3);
         },
         104},  // (59.75 − 10) × 1.2 + 44 = 103.7
        {"the same with CASE",
         [](MechDesign& d) {
             fit(d, ac20Ammo, Location::LeftTorso, 1);
             fit(d, ac20Ammo, Location::LeftTorso, 2);
             fit(d, caseItem, Location::LeftTorso, 3);
         },
         116},  // 59.75 × 1.2 + 44 = 115.7
        {"the same unprotected",
         [](MechDesign& d) {
             fit(d, ac20Ammo, Location::LeftTorso, 1);
             fit(d, ac20Ammo, Location::LeftTorso, 2);
         },
         68},  // (59.75 − 40) × 1.2 + 44 = 67.7
        {"IS arm bin, CASE in the side torso, standard engine",
         [](MechDesign& d) {
             fit(d, ac20Ammo, Location::LeftArm, 5);
             fit(d, caseItem, Location::LeftTorso, 1);
         },
         94},  // 71.7 + 22 = 93.7
        {"the same with an XL engine",
         [](MechDesign& d) {
             d.engine = EngineType::XL;
             fit(d, ac20Ammo, Location::LeftArm, 5);
             fit(d, caseItem, Location::LeftTorso, 1);
         },
         40},  // (33 × 0.75 + 10.25 − 20) × 1.2 + 22 = 40
        {"Clan XL, bins in both side torsos and both arms: no penalty",
         [](MechDesign& d) {
             d.techBase = TechBase::Clan;
             d.engine = EngineType::XL;
             fit(d, clanLrm10Ammo, Location::LeftTorso, 1);
             fit(d, clanLrm10Ammo, Location::RightTorso, 1);
             fit(d, clanLrm10Ammo, Location::LeftArm, 5);
             fit(d, clanLrm10Ammo, Location::RightArm, 5);
         },
         101},  // (33 × 1.125 + 10.25) × 1.2 + 44 = 100.85
        {"Clan XXL: the side torsos are penalised, the arms not",
         [](MechDesign& d) {
             d.techBase = TechBase::Clan;
             d.engine = EngineType::XXL;
             fit(d, clanLrm10Ammo, Location::LeftTorso, 1);
             fit(d, clanLrm10Ammo, Location::RightTorso, 1);
             fit(d, clanLrm10Ammo, Location::LeftArm, 5);
             fit(d, clanLrm10Ammo, Location::RightArm, 5);
         },
         38},  // (33 × 0.75 + 10.25 − 40) × 1.2 + 44 = 38
        {"Clan XXL with CASE in both side torsos: penalised all the same",
         [](MechDesign& d) {
             d.techBase = TechBase::Clan;
             d.engine = EngineType::XXL;
             fit(d, clanLrm10Ammo, Location::LeftTorso, 1);
             fit(d, clanLrm10Ammo, Location::RightTorso, 1);
             fit(d, clanLrm10Ammo, Location::LeftArm, 5);
             fit(d, clanLrm10Ammo, Location::RightArm, 5);
             fit(d, caseItem, Location::LeftTorso, 2);
             fit(d, caseItem, Location::RightTorso, 2);
         },
         38},
        {"head and legs are penalised on any design",
         [](MechDesign& d) {
             d.techBase = TechBase::Clan;
             fit(d, clanLrm10Ammo, Location::Head, 4);
             fit(d, clanLrm10Ammo, Location::LeftLeg, 5);
         },
         46},  // (59.75 − 40) × 1.2 + 22 = 45.7
    };
    for (const Case& c : cases) {
        MechDesign d = runningFive();
        c.setUp(d);
        EXPECT_EQ(battleValueOf(d, ratingTable()), c.expected) << c.what;
    }
}

TEST(BattleValue, HeatGeneratedByWeaponsAndMovement) {
    // The base is 2 movement heat. A jump rating replaces it with the jump figure, never less than
    // 3, so jumps 1 to 3 all give 3. Improved jets use half the jump under the same floor of 3.
    const std::vector<Case> cases{
        {"standing still: 2 movement heat", [](MechDesign&) {}, 2},
        {"jump 1", [](MechDesign& d) { d.jumpRating.value = 1; }, 3},
        {"jump 2", [](MechDesign& d) { d.jumpRating.value = 2; }, 3},
        {"jump 3", [](MechDesign& d) { d.jumpRating.value = 3; }, 3},
        {"jump 4", [](MechDesign& d) { d.jumpRating.value = 4; }, 4},
        {"improved jets, jump 1: half is 0.5",
         [](MechDesign& d) {
             d.jumpJets = JumpJetType::Improved;
             d.jumpRating.value = 1;
         },
         3},
        {"improved jets, jump 5: half is 2.5",
         [](MechDesign& d) {
             d.jumpJets = JumpJetType::Improved;
             d.jumpRating.value = 5;
         },
         3},
        {"improved jets, jump 8: half is 4",
         [](MechDesign& d) {
             d.jumpJets = JumpJetType::Improved;
             d.jumpRating.value = 8;
         },
         4},
        {"Null Signature System adds 10", [](MechDesign& d) { d.sensors = Sensors::NullSignature; },
         12},
        {"laser 3, Streak halved 2 → 1, Ultra doubled 1 → 2",
         [](MechDesign& d) {
             fit(d, mediumLaser, Location::RightArm, 5);
             fit(d, streakSrm2, Location::LeftTorso, 1);
             fit(d, ultraAC5, Location::RightTorso, 1, 4);
         },
         8},
        {"a rear laser fires no heat",
         [](MechDesign& d) { fit(d, mediumLaser, Location::CenterTorso, 11, 1, 1); }, 2},
        {"with Multi-Trac II it does",
         [](MechDesign& d) {
             d.sensors = Sensors::MultiTracII;
             fit(d, mediumLaser, Location::CenterTorso, 11, 1, 1);
         },
         5},
        {"an unplaced laser fires", [](MechDesign& d) { mount(d, mediumLaser); }, 5},
    };
    for (const Case& c : cases) {
        MechDesign d = bareFrame();
        c.setUp(d);
        EXPECT_FLOAT_EQ(heatGenerated(d, ratingTable()), static_cast<float>(c.expected)) << c.what;
    }
}

TEST(BattleValue, HeatDissipatedByHeatSinksAndCoolingItems) {
    MechDesign d = bareFrame();
    // The 24 counted heat sinks add to 1 for the single heat sink, 2 for the unplaced double one
    // and 1 for the coolant pod, making 28. The laser dissipates nothing.
    d.heatQty = 24;
    fit(d, heatSink, Location::LeftTorso, 1);     // 1
    mount(d, doubleHeatSink);                     // 2, placed or not
    fit(d, coolantPod, Location::RightTorso, 1);  // 1
    fit(d, mediumLaser, Location::RightArm, 5);   // nothing
    EXPECT_FLOAT_EQ(heatDissipated(d, ratingTable()), 28.0f);
}

TEST(BattleValue, SurplusHeatCostsDefenceAndScalesOffence) {
    // Two large lasers: G = 16 + 2 = 18 against S = 10.
    MechDesign d = runningFive();
    fit(d, largeLaser, Location::RightArm, 5, 2);
    fit(d, largeLaser, Location::RightArm, 7, 2);
    // D = (59.75 − 5 × 8) × 1.2 = 23.7; O = 246 × (10 + 18) / 36 = 191.33
    EXPECT_EQ(battleValueOf(d, ratingTable()), 215);
    // Eighteen heat sinks leave no surplus: 71.7 + 246 = 317.7, which rounds to 318.
    d.heatQty = 18;  // no surplus: 71.7 + 246
    EXPECT_EQ(battleValueOf(d, ratingTable()), 318);
}

TEST(BattleValue, DefensiveFactorFromTheBestMovement) {
    // The factor is 1 + (modifier + extras) / 10, taken from the best of run, boosted run and
    // jump. Jumping adds 1 to the jump's own modifier, so jump 5 gives 2 + 1 = 3 and jump 3 ties
    // run 5 at 2. A boosted run counts only while runMascVisible is set. Jump boosters count only
    // with jumpSecondary set and only when they beat the jump rating.
    const std::vector<Case> cases{
        {"standing still", [](MechDesign&) {}, 1.0},
        {"run 5", [](MechDesign& d) { d.run = 5; }, 1.2},
        {"run 30", [](MechDesign& d) { d.run = 30; }, 1.7},
        {"boosted run 8 while shown",
         [](MechDesign& d) {
             d.run = 5;
             d.runMasc = 8;
             d.runMascVisible = true;
         },
         1.3},
        {"boosted run not shown",
         [](MechDesign& d) {
             d.run = 5;
             d.runMasc = 8;
         },
         1.2},
        {"triple strength, walk 5: 7.5 → 7",
         [](MechDesign& d) {
             d.myomer = Myomer::TripleStrength;
             d.walk.value = 5;
             d.run = 8;
         },
         1.3},
        {"triple strength and supercharger, walk 5: 10",
         [](MechDesign& d) {
             d.myomer = Myomer::TripleStrength;
             d.engineSecondary = true;
             d.walk.value = 5;
             d.run = 8;
             d.runMasc = 12;
             d.runMascVisible = true;
         },
         1.4},
        {"triple strength, walk 3: 4.5 → 4, the run of 5 is not read",
         [](MechDesign& d) {
             d.myomer = Myomer::TripleStrength;
             d.walk.value = 3;
             d.run = 5;
         },
         1.1},
        {"jump 5 beats run 5",
         [](MechDesign& d) {
             d.run = 5;
             d.jumpRating.value = 5;
         },
         1.3},
        {"jump 3 ties run 5",
         [](MechDesign& d) {
             d.run = 5;
             d.jumpRating.value = 3;
         },
         1.2},
        {"boosters of 7 above a jump of 3",
         [](MechDesign& d) {
             d.run = 5;
             d.jumpRating.value = 3;
             d.jumpSecondary = true;
             d.jumpBoosters.value = 7;
         },
         1.4},
        {"boosters of 7 switched off",
         [](MechDesign& d) {
             d.run = 5;
             d.jumpRating.value = 3;
             d.jumpBoosters.value = 7;
         },
         1.2},
        {"boosters below the jump are not used",
         [](MechDesign& d) {
             d.run = 0;
             d.jumpRating.value = 5;
             d.jumpSecondary = true;
             d.jumpBoosters.value = 2;
         },
         1.3},
        {"armless adds 0.1",
         [](MechDesign& d) {
             d.run = 5;
             d.mechType = MechType::Armless;
         },
         1.3},
        {"Null Signature System adds 1.5",
         [](MechDesign& d) {
             d.run = 5;
             d.sensors = Sensors::NullSignature;
         },
         2.7},
    };
    for (const Case& c : cases) {
        MechDesign d = bareFrame();
        c.setUp(d);
        EXPECT_NEAR(defensiveFactor(d), c.expected, 1e-6) << c.what;
    }
}

TEST(BattleValue, OffensiveValueOfEachWeapon) {
    // Two SRM 6 racks in LT slots 1–4, with one fire-control slot in slot 5 linked to the first
    // rack. Each rack is worth 59.
    const auto twoSrmsAndArtemis = [](MechDesign& d) {
        const int first = fit(d, srm6, Location::LeftTorso, 1, 2);
        fit(d, srm6, Location::LeftTorso, 3, 2);
        artemisSlotOf(d, first, Location::LeftTorso, 5);
    };
    const auto c3Mix = [](MechDesign& d) {
        fit(d, mediumLaser, Location::RightArm, 5);
        fit(d, ultraAC5, Location::RightTorso, 1, 4);
        fit(d, arrowIV, Location::LeftTorso, 1, 12);
        fit(d, ac20Ammo, Location::LeftArm, 5);
    };
    const std::vector<Case> cases{
        {"an unplaced laser: base value only, whatever the sensors",
         [](MechDesign& d) {
             d.sensors = Sensors::VariableRange;
             d.cockpit = Cockpit::EnhancedImaging;
             mount(d, mediumLaser);
         },
         46},
        {"Variable-Range sensors",
         [](MechDesign& d) {
             d.sensors = Sensors::VariableRange;
             fit(d, mediumLaser, Location::RightArm, 5);
         },
         50.6},
        {"Enhanced Imaging cockpit",
         [](MechDesign& d) {
             d.cockpit = Cockpit::EnhancedImaging;
             fit(d, mediumLaser, Location::RightArm, 5);
         },
         48.3},
        {"both",
         [](MechDesign& d) {
             d.sensors = Sensors::VariableRange;
             d.cockpit = Cockpit::EnhancedImaging;
             fit(d, mediumLaser, Location::RightArm, 5);
         },
         53.13},
        {"a rear laser counts half",
         [](MechDesign& d) { fit(d, mediumLaser, Location::CenterTorso, 11, 1, 1); }, 23},
        {"with Multi-Trac II in full",
         [](MechDesign& d) {
             d.sensors = Sensors::MultiTracII;
             fit(d, mediumLaser, Location::CenterTorso, 11, 1, 1);
         },
         46},
        {"two SRM racks share one Artemis IV slot: 2 × 59 × 1.2",
         [&](MechDesign& d) {
             d.artemisIV = Artemis::Srms;
             twoSrmsAndArtemis(d);
         },
         141.6},
        {"Artemis V: 2 × 59 × 1.3",
         [&](MechDesign& d) {
             d.artemisV = Artemis::Srms;
             twoSrmsAndArtemis(d);
         },
         153.4},
        {"an Artemis slot with both systems off is none",
         [&](MechDesign& d) { twoSrmsAndArtemis(d); }, 118},
        {"an LRM's fire control serves the SRM beside it: (59 + 90) × 1.2",
         [](MechDesign& d) {
             d.artemisIV = Artemis::Lrms;
             fit(d, srm6, Location::RightTorso, 1, 2);
             const int lrm = fit(d, lrm10, Location::RightTorso, 3, 2);
             artemisSlotOf(d, lrm, Location::RightTorso, 5);
         },
         178.8},
        {"a centre torso rack finds fire control in the head",
         [](MechDesign& d) {
             d.artemisIV = Artemis::Srms;
             const int rack = fit(d, srm6, Location::CenterTorso, 11, 2);
             artemisSlotOf(d, rack, Location::Head, 4);
         },
         70.8},
        {"a head rack finds it in the centre torso",
         [](MechDesign& d) {
             d.artemisIV = Artemis::Srms;
             const int rack = fit(d, srm6, Location::Head, 4);
             artemisSlotOf(d, rack, Location::CenterTorso, 11);
         },
         70.8},
        {"the head's fire control comes before the centre torso's: (59 + 90) × 1.3",
         [](MechDesign& d) {
             // An LRM rack in the centre torso whose Artemis V slot spilled into the head
             // (so the head holds its first slot), and an SRM rack beside it with its
             // Artemis IV slot in the centre torso.
             d.artemisIV = Artemis::Srms;
             d.artemisV = Artemis::Lrms;
             // fit places into an explicit slot, so CT slot 10 is emptied before the LRM rack is
             // put there.
             d.grid.at(Location::CenterTorso, 10).content = 0;
             const int lrm = fit(d, lrm10, Location::CenterTorso, 10);
             artemisSlotOf(d, lrm, Location::Head, 4);
             const int srm = fit(d, srm6, Location::CenterTorso, 11);
             artemisSlotOf(d, srm, Location::CenterTorso, 12);
         },
         193.7},
        {"a side torso rack does not look into the centre torso",
         [](MechDesign& d) {
             d.artemisIV = Artemis::Srms;
             const int rack = fit(d, srm6, Location::LeftTorso, 1, 2);
             artemisSlotOf(d, rack, Location::CenterTorso, 11);
         },
         59},
        {"Streak, Arrow IV and artillery take no Artemis bonus",
         [](MechDesign& d) {
             d.artemisIV = Artemis::Srms;
             const int rack = fit(d, srm6, Location::LeftTorso, 1, 2);
             artemisSlotOf(d, rack, Location::LeftTorso, 3);
             fit(d, streakSrm2, Location::LeftTorso, 4);
             fit(d, arrowIV, Location::LeftTorso, 5, 5);
             fit(d, sniperArtillery, Location::LeftTorso, 10, 3);
         },
         70.8 + 30 + 240 + 85},
        {"an unplaced rack takes no Artemis bonus",
         [](MechDesign& d) {
             d.artemisIV = Artemis::Srms;
             const int rack = fit(d, srm6, Location::LeftTorso, 1, 2);
             artemisSlotOf(d, rack, Location::LeftTorso, 3);
             mount(d, srm6);
         },
         70.8 + 59},
        {"a turret weapon without a targeting computer",
         [](MechDesign& d) { fit(d, mediumLaser, Location::Head, 4, 1, 4); }, 46},
        {"with one: 46 + 0.2 × 46",
         [](MechDesign& d) {
             d.sensors = Sensors::TargetingComputer;
             fit(d, mediumLaser, Location::Head, 4, 1, 4);
         },
         55.2},
        {"no C3 unit: 46 + 112 + 240 + 22", c3Mix, 420},
        {"C3 Computer: C3 share 0.35 × (46 + 112)",
         [&](MechDesign& d) {
             c3Mix(d);
             fit(d, c3Computer, Location::RightTorso, 5, 5);
         },
         475.3},
        {"C3 Slave, even unplaced",
         [&](MechDesign& d) {
             // A C3 Slave triggers the share even when it is only mounted, unlike the weapons it
             // applies to.
             c3Mix(d);
             mount(d, c3Slave);
         },
         475.3},
        {"a C3 Computer not rated as offensive marks nothing",
         [&](MechDesign& d) {
             c3Mix(d);
             fit(d, unratedC3Computer, Location::RightTorso, 5, 5);
         },
         420},
        {"unplaced weapons take no C3 share: 158 + 0.35 × 46",
         [](MechDesign& d) {
             fit(d, mediumLaser, Location::RightArm, 5);
             mount(d, ultraAC5);
             fit(d, c3Computer, Location::RightTorso, 5, 5);
         },
         174.1},
        {"hatchet: special value 6 (4) × 1.5",
         [](MechDesign& d) {
             d.specialValues[SpecialValue::HatchetDamage] = 4;
             fit(d, hatchet, Location::RightArm, 5, 2);
         },
         6},
        {"sword: special value 10 (3) × 1.725",
         [](MechDesign& d) {
             d.specialValues[SpecialValue::SwordDamage] = 3;
             fit(d, sword, Location::LeftArm, 5, 2);
         },
         5.175},
        {"defensive equipment is not offensive",
         [](MechDesign& d) { fit(d, antiMissile, Location::LeftTorso, 1); }, 0},
    };
    for (const Case& c : cases) {
        MechDesign d = bareFrame();
        c.setUp(d);
        EXPECT_NEAR(offensiveValue(d, ratingTable()), c.expected, 1e-3) << c.what;
    }
}

TEST(BattleValue, DefensiveEquipmentAndBonuses) {
    // Standing still: factor 1, no offence.
    const std::vector<Case> cases{
        {"nothing", [](MechDesign&) {}, 60},  // 59.75
        {"Command Console", [](MechDesign& d) { d.cockpit = Cockpit::CommandConsole; },
         85},                                                                          // + 25
        {"Heavy Duty gyro", [](MechDesign& d) { d.gyro = GyroType::HeavyDuty; }, 90},  // + 30
        {"two armored slots",                                                          // + 5 each
         [](MechDesign& d) {
             d.grid.at(Location::Head, 3).flags = slotflag::armored;
             d.grid.at(Location::LeftArm, 1).flags = slotflag::armored;
         },
         70},
        {"defensive equipment, placed or not",
         [](MechDesign& d) {
             mount(d, antiMissile);
             fit(d, antiMissile, Location::LeftTorso, 1);
         },
         124},  // + 2 × 32; its heat 2 + 2 stays below 10
    };
    for (const Case& c : cases) {
        MechDesign d = bareFrame();
        c.setUp(d);
        EXPECT_EQ(battleValueOf(d, ratingTable()), c.expected) << c.what;
    }
}

// M is the best movement figure. MASC, triple-strength myomer and a supercharger each add 1 to it
// for the speed factor, even where the defensive factor reads a different movement figure.
TEST(BattleValue, SpeedFactorRaisesTheOffence) {
    // One laser in the right arm; O = 46 × (1 + (M − 5) / 10)^1.2.
    const std::vector<Case> cases{
        {"run 5: M = 5", [](MechDesign& d) { d.run = 5; }, 118},  // 71.7 + 46
        {"run 9 and jump 2: M = 11",
         [](MechDesign& d) {
             d.run = 9;
             d.jumpRating.value = 2;
         },
         159},  // 59.75 × 1.3 + 46 × 1.6^1.2 = 77.675 + 80.854
        {"MASC adds 1",
         [](MechDesign& d) {
             d.run = 5;
             d.myomer = Myomer::Masc;
         },
         123},  // 71.7 + 46 × 1.1^1.2 = 71.7 + 51.574
        {"triple strength adds 1",
         [](MechDesign& d) {
             d.walk.value = 4;
             d.run = 6;
             d.myomer = Myomer::TripleStrength;
         },
         129},  // 59.75 × 1.2 + 46 × 1.2^1.2 = 71.7 + 57.250
        {"a supercharger adds 1",
         [](MechDesign& d) {
             d.walk.value = 4;
             d.run = 5;
             d.runMasc = 10;
             d.runMascVisible = true;
             d.engineSecondary = true;
         },
         135},  // 59.75 × 1.4 + 46 × 1.1^1.2 = 83.65 + 51.574
        {"triple strength and supercharger add 2",
         [](MechDesign& d) {
             d.walk.value = 4;
             d.run = 6;
             d.myomer = Myomer::TripleStrength;
             d.engineSecondary = true;
         },
         141},  // floor(4 × 2) = 8: 59.75 × 1.3 + 46 × 1.3^1.2 = 77.675 + 63.022
    };
    for (const Case& c : cases) {
        MechDesign d = bareFrame();
        fit(d, mediumLaser, Location::RightArm, 5);
        c.setUp(d);
        EXPECT_EQ(battleValueOf(d, ratingTable()), c.expected) << c.what;
    }
}

TEST(BattleValue, KeptInTheDesignAndShownWithSeparators) {
    MechDesign d = bareFrame();
    // 587 armor points count twice (1174) on top of 59.75, which rounds to 1234.
    d.armorVal = 587;  // 1174 + 59.75 = 1233.75
    // Until computeBattleValue stores a value, ratingText shows "n/a". Afterwards it groups
    // thousands with commas.
    EXPECT_EQ(ratingText(d.battleValue), "n/a");
    computeBattleValue(d, ratingTable());
    ASSERT_EQ(d.battleValue, 1234);
    EXPECT_EQ(ratingText(d.battleValue), "1,234");
}

}  // namespace
}  // namespace tarvex::test
