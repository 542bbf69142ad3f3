/*
 * Checks the mech cost sheet term by term, then its sum, its tonnage and omni factors, the
 * rounding to whole C-Bills and the cost kept in the design. Each term case starts from
 * bareFrame(), applies one setup lambda, runs costSheet against ratingTable() and reads a single
 * CostTerm in thousands. Later tests read the sheet's sum and price, call priceOf directly, and
 * check that computeCost fills mechCost, which ratingText then formats.
 */
#include "ratings/cost.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/formats.h"
#include "ratings/rating_fixture.h"

// Every term in thousands of C-Bills on the fixture's 20-ton frame (T = 20).

namespace tarvex::test {
namespace {

using namespace rated;

// One term case: a label for failure output, a change made to a fresh bare frame, the term to read
// and its expected value in thousands.
struct TermCase {
    std::string what;
    std::function<void(MechDesign&)> setUp;
    CostTerm term;
    double expected;
};

// Every case gets its own bareFrame(), so one case's changes never reach the next. The 1e-9
// tolerance allows for fractional terms such as 8000 / 15.
void expectTerms(const std::vector<TermCase>& cases) {
    for (const TermCase& c : cases) {
        MechDesign d = bareFrame();
        c.setUp(d);
        EXPECT_NEAR(costSheet(d, ratingTable()).term(c.term), c.expected, 1e-9) << c.what;
    }
}

// A no-op setup, so the case reads the term as the bare frame already has it.
const auto asBuilt = [](MechDesign&) {};

// Most terms scale with T = 20: for example endo steel is 1.6 × 20 = 32. The command console's 700
// covers both cockpit and console, and the Null Signature System adds a flat 2000 to the standard
// sensors' 40.
TEST(Cost, CockpitSensorsMuscleAndStructure) {
    expectTerms({
        {"standard cockpit", asBuilt, CostTerm::Cockpit, 200},
        {"command console: cockpit and console",
         [](MechDesign& d) { d.cockpit = Cockpit::CommandConsole; }, CostTerm::Cockpit, 700},
        {"enhanced imaging", [](MechDesign& d) { d.cockpit = Cockpit::EnhancedImaging; },
         CostTerm::Cockpit, 400},
        {"small", [](MechDesign& d) { d.cockpit = Cockpit::Small; }, CostTerm::Cockpit, 175},
        {"torso-mounted", [](MechDesign& d) { d.cockpit = Cockpit::TorsoMounted; },
         CostTerm::Cockpit, 750},
        {"life support", asBuilt, CostTerm::LifeSupport, 50},
        {"standard sensors: 2 × 20", asBuilt, CostTerm::Sensors, 40},
        {"long-range sensors are priced as standard",
         [](MechDesign& d) { d.sensors = Sensors::LongRange; }, CostTerm::Sensors, 40},
        {"variable-range: 10 × 20", [](MechDesign& d) { d.sensors = Sensors::VariableRange; },
         CostTerm::Sensors, 200},
        {"Multi-Trac II: 50 × 20", [](MechDesign& d) { d.sensors = Sensors::MultiTracII; },
         CostTerm::Sensors, 1000},
        {"targeting computer: standard sensors",
         [](MechDesign& d) { d.sensors = Sensors::TargetingComputer; }, CostTerm::Sensors, 40},
        {"Null Signature System: 2 × 20 + 2000",
         [](MechDesign& d) { d.sensors = Sensors::NullSignature; }, CostTerm::Sensors, 2040},
        {"standard myomer: 2 × 20", asBuilt, CostTerm::Musculature, 40},
        {"triple strength: 16 × 20", [](MechDesign& d) { d.myomer = Myomer::TripleStrength; },
         CostTerm::Musculature, 320},
        {"MASC leaves standard myomer", [](MechDesign& d) { d.myomer = Myomer::Masc; },
         CostTerm::Musculature, 40},
        {"standard structure: 0.4 × 20", asBuilt, CostTerm::InternalStructure, 8},
        {"endo steel: 1.6 × 20", [](MechDesign& d) { d.internal = InternalType::EndoSteel; },
         CostTerm::InternalStructure, 32},
        {"composite: 1.6 × 20", [](MechDesign& d) { d.internal = InternalType::Composite; },
         CostTerm::InternalStructure, 32},
        {"reinforced: 6.4 × 20", [](MechDesign& d) { d.internal = InternalType::Reinforced; },
         CostTerm::InternalStructure, 128},
    });
}

TEST(Cost, ActuatorsFollowArmsAndLegs) {
    expectTerms({
        {"bi-ped arms: 2 × (2 + 1 + 1.6)", asBuilt, CostTerm::ArmActuators, 9.2},
        {"left hand removed", [](MechDesign& d) { d.grid.at(Location::LeftArm, 4).content = 0; },
         CostTerm::ArmActuators, 7.6},
        {"left lower arm and hand removed",
         [](MechDesign& d) {
             // Setting content to 0 empties the slot, so that actuator is no longer priced.
             d.grid.at(Location::LeftArm, 3).content = 0;
             d.grid.at(Location::LeftArm, 4).content = 0;
         },
         CostTerm::ArmActuators, 6.6},
        {"armless: no arm term", [](MechDesign& d) { d.mechType = MechType::Armless; },
         CostTerm::ArmActuators, 0},
        {"quad: its front legs are legs", [](MechDesign& d) { d.mechType = MechType::Quad; },
         CostTerm::ArmActuators, 0},
        {"two legs: (3 + 1.6 + 2.4) × 2", asBuilt, CostTerm::LegActuators, 14},
        {"armless: two legs", [](MechDesign& d) { d.mechType = MechType::Armless; },
         CostTerm::LegActuators, 14},
        {"quad: four legs", [](MechDesign& d) { d.mechType = MechType::Quad; },
         CostTerm::LegActuators, 28},
    });
}

// Engine cases trace base × rating × T / 75, with the base changing above rating 400. Standard 400
// gives 5 × 400 × 20 / 75 = 533.33, and standard 405 gives 10 × 405 × 20 / 75 = 1080. Compact 300
// gives 10 × 300 × 20 / 75 = 800.
TEST(Cost, EngineGyroAndMovement) {
    // Builds a setup lambda from numeric choice codes. The dereference relies on choiceFromCode
    // accepting each code used below.
    const auto engine = [](int type, int rating) {
        return [type, rating](MechDesign& d) {
            d.engine = *choiceFromCode<EngineType>(type);
            d.engineRating = rating;
        };
    };
    // Pins the gyro at 3 tons, so each expected gyro cost is 3 × its per-ton price.
    const auto gyro = [](int type) {
        return [type](MechDesign& d) {
            d.gyro = *choiceFromCode<GyroType>(type);
            d.tonnage[SummaryCategory::Gyro] = 3.0f;
        };
    };
    // Jump jets cost T × rating² × factor: 4² = 16, and 20 × 16 × 0.2 = 64. Boosters follow the
    // same shape: 20 × 5² × 0.15 = 75.
    expectTerms({
        {"standard 400: 5 × 400 × 20 / 75", engine(1, 400), CostTerm::Engine, 8000.0 / 15},
        {"standard 405: large, base 10", engine(1, 405), CostTerm::Engine, 1080},
        {"compact 300: base 10", engine(2, 300), CostTerm::Engine, 800},
        {"XL 400: base 20", engine(3, 400), CostTerm::Engine, 32000.0 / 15},
        {"XL 405: base 40", engine(3, 405), CostTerm::Engine, 4320},
        {"XXL 400: base 100", engine(4, 400), CostTerm::Engine, 160000.0 / 15},
        {"XXL 405: base 200", engine(4, 405), CostTerm::Engine, 21600},
        {"standard gyro: 3 t × 300", gyro(1), CostTerm::Gyro, 900},
        {"compact gyro: × 400", gyro(2), CostTerm::Gyro, 1200},
        {"heavy duty gyro: × 500", gyro(3), CostTerm::Gyro, 1500},
        {"XL gyro: × 750", gyro(4), CostTerm::Gyro, 2250},
        {"jump 4: 20 × 16 × 0.2", [](MechDesign& d) { d.jumpRating.value = 4; }, CostTerm::JumpJets,
         64},
        {"improved jump 4: 20 × 16 × 0.5",
         [](MechDesign& d) {
             d.jumpJets = JumpJetType::Improved;
             d.jumpRating.value = 4;
         },
         CostTerm::JumpJets, 160},
        {"boosters of 5: 20 × 25 × 0.15",
         [](MechDesign& d) {
             // Boosters are priced only with jumpSecondary set. The next case sets the same value
             // of 5 without it and expects 0.
             d.jumpSecondary = true;
             d.jumpBoosters.value = 5;
         },
         CostTerm::JumpBoosters, 75},
        {"boosters switched off", [](MechDesign& d) { d.jumpBoosters.value = 5; },
         CostTerm::JumpBoosters, 0},
    });
}

// Only standard sinks get ten free: 2 × 12 − 20 = 4. Double, compact and laser sinks price all
// twelve. Armor is its tonnage, pinned at 4.5, times a per-ton price.
TEST(Cost, HeatSinksAndArmor) {
    const auto sinks = [](int type, int count) {
        return [type, count](MechDesign& d) {
            d.heatSinkType = *choiceFromCode<HeatSinkType>(type);
            d.heatSinks.value = count;
        };
    };
    // Armor tonnage is fixed at 4.5 t, so each expected value is 4.5 × the label's factor; for
    // ferro-fibrous that is 4.5 × 20 = 90.
    const auto armor = [](int type) {
        return [type](MechDesign& d) {
            d.armorType = *choiceFromCode<ArmorType>(type);
            d.tonnage[SummaryCategory::Armor] = 4.5f;
        };
    };
    expectTerms({
        {"ten standard heat sinks are free", sinks(1, 10), CostTerm::HeatSinks, 0},
        {"twelve standard: 2 × 12 − 20", sinks(1, 12), CostTerm::HeatSinks, 4},
        {"twelve double: 6 × 12", sinks(2, 12), CostTerm::HeatSinks, 72},
        {"twelve compact: 3 × 12", sinks(3, 12), CostTerm::HeatSinks, 36},
        {"twelve laser: 6 × 12", sinks(4, 12), CostTerm::HeatSinks, 72},
        {"standard armor: 4.5 t × 10", armor(1), CostTerm::Armor, 45},
        {"ferro-fibrous: × 20", armor(2), CostTerm::Armor, 90},
        {"hardened: × 15", armor(3), CostTerm::Armor, 67.5},
        {"light ferro-fibrous: × 15", armor(4), CostTerm::Armor, 67.5},
        {"heavy ferro-fibrous: × 25", armor(5), CostTerm::Armor, 112.5},
        {"laser reflective: × 30", armor(6), CostTerm::Armor, 135},
        {"reactive: × 30", armor(7), CostTerm::Armor, 135},
    });
}

// Artemis is priced per fire-control slot of a covered rack: IV at 100 and V at 125. Coverage
// picks the slots, so the SRM rack's one slot gives 100, both racks' three give 300, and slots
// with no system chosen add 0.
TEST(Cost, ArtemisMascSuperchargerAndTargetingComputer) {
    // An SRM rack in the left torso with one fire-control slot, and an LRM rack in the
    // right torso with two.
    const auto racks = [](MechDesign& d) {
        // fit returns the mounted row, and artemisSlotOf ties the fire-control slot to that rack's
        // row.
        const int srm = fit(d, srm6, Location::LeftTorso, 1, 2);
        artemisSlotOf(d, srm, Location::LeftTorso, 3);
        const int lrm = fit(d, lrm10, Location::RightTorso, 1, 2);
        artemisSlotOf(d, lrm, Location::RightTorso, 3);
        artemisSlotOf(d, lrm, Location::RightTorso, 4);
    };
    expectTerms({
        {"Artemis IV on SRMs: one slot",
         [&](MechDesign& d) {
             d.artemisIV = Artemis::Srms;
             racks(d);
         },
         CostTerm::ArtemisFireControl, 100},
        {"Artemis IV on both: three slots",
         [&](MechDesign& d) {
             d.artemisIV = Artemis::Both;
             racks(d);
         },
         CostTerm::ArtemisFireControl, 300},
        {"Artemis IV on SRMs, Artemis V on LRMs: V is priced per slot",
         [&](MechDesign& d) {
             d.artemisIV = Artemis::Srms;
             // IV covers the SRM rack's one slot and V covers the LRM rack's two: 100 + 2 × 125 =
             // 350.
             d.artemisV = Artemis::Lrms;
             racks(d);
         },
         CostTerm::ArtemisFireControl, 100 + 2 * 125},
        {"both systems None: flagged slots add nothing", racks, CostTerm::ArtemisFireControl, 0},
        {"MASC, Inner Sphere: rating 100 × entry 2",
         [](MechDesign& d) {
             d.myomer = Myomer::Masc;
             d.engineRating = 100;
             // The two tech-base entries hold different values (1 and 2), so reading the wrong one
             // shows up: 100 × 1 = 100 here and 100 × 2 = 200 for Clan.
             d.specialValues[SpecialValue::MascInnerSphere] = 1;
             d.specialValues[SpecialValue::MascClan] = 2;
         },
         CostTerm::Masc, 100},
        {"MASC, Clan: × entry 3",
         [](MechDesign& d) {
             d.techBase = TechBase::Clan;
             d.myomer = Myomer::Masc;
             d.engineRating = 100;
             d.specialValues[SpecialValue::MascInnerSphere] = 1;
             d.specialValues[SpecialValue::MascClan] = 2;
         },
         CostTerm::Masc, 200},
        {"no MASC",
         [](MechDesign& d) {
             // Rating and entry are set, but the myomer stays standard, so no MASC is priced.
             d.engineRating = 100;
             d.specialValues[SpecialValue::MascInnerSphere] = 1;
         },
         CostTerm::Masc, 0},
        {"supercharger: rating 100 × 10",
         [](MechDesign& d) {
             // With engineSecondary set, the supercharger costs rating × 10: 100 × 10 = 1000.
             d.engineSecondary = true;
             d.engineRating = 100;
         },
         CostTerm::Supercharger, 1000},
        {"targeting computer, Inner Sphere: 10 × entry 5",
         [](MechDesign& d) {
             d.sensors = Sensors::TargetingComputer;
             // Distinct entries again: Inner Sphere reads 2 (10 × 2 = 20) and Clan reads 1 (10 × 1
             // = 10). The sensors must be TargetingComputer for the term to appear.
             d.specialValues[SpecialValue::TargetingComputerClan] = 1;
             d.specialValues[SpecialValue::TargetingComputerInnerSphere] = 2;
         },
         CostTerm::TargetingComputer, 20},
        {"targeting computer, Clan: 10 × entry 4",
         [](MechDesign& d) {
             d.techBase = TechBase::Clan;
             d.sensors = Sensors::TargetingComputer;
             d.specialValues[SpecialValue::TargetingComputerClan] = 1;
             d.specialValues[SpecialValue::TargetingComputerInnerSphere] = 2;
         },
         CostTerm::TargetingComputer, 10},
    });
}

TEST(Cost, ItemsMeleeWeaponsAndAmmunition) {
    // Sets both Artemis choices from codes and mounts the single item whose price lands in the
    // Items term.
    const auto ammo = [](ItemRef bin, int artemisIV, int artemisV) {
        return [=](MechDesign& d) {
            d.artemisIV = *choiceFromCode<Artemis>(artemisIV);
            d.artemisV = *choiceFromCode<Artemis>(artemisV);
            mount(d, bin);
        };
    };
    expectTerms({
        {"a laser, placed or not: 40,000 / 1000",
         [](MechDesign& d) {
             // One laser comes from mount and one from fit, and each is priced at 40, giving 80.
             mount(d, mediumLaser);
             fit(d, mediumLaser, Location::RightArm, 5);
         },
         CostTerm::Items, 80},
        {"sword: 10 × entry 8, and its record's price of 0",
         [](MechDesign& d) {
             // The sword costs 10 × SwordWeight = 10 × 1.5 = 15, and its record adds nothing. The
             // hatchet likewise costs 5 × 2 = 10.
             d.specialValues[SpecialValue::SwordWeight] = 1.5f;
             fit(d, sword, Location::LeftArm, 5, 2);
         },
         CostTerm::MeleeWeapons, 15},
        {"hatchet: 5 × entry 1",
         [](MechDesign& d) {
             d.specialValues[SpecialValue::Hatchet] = 2;
             fit(d, hatchet, Location::RightArm, 5, 2);
         },
         CostTerm::MeleeWeapons, 10},
        {"SRM ammunition, no Artemis", ammo(srm6Ammo, 1, 1), CostTerm::Items, 27},
        {"SRM ammunition, Artemis IV on SRMs: × 2", ammo(srm6Ammo, 2, 1), CostTerm::Items, 54},
        {"SRM ammunition, Artemis IV on both", ammo(srm6Ammo, 4, 1), CostTerm::Items, 54},
        {"SRM ammunition, Artemis V on SRMs: × 5", ammo(srm6Ammo, 1, 2), CostTerm::Items, 135},
        {"SRM ammunition, IV on LRMs and V on SRMs: × 5", ammo(srm6Ammo, 3, 2), CostTerm::Items,
         135},
        {"SRM ammunition, IV and V on SRMs: IV wins", ammo(srm6Ammo, 2, 4), CostTerm::Items, 54},
        {"SSRM ammunition: always plain", ammo(ssrm2Ammo, 4, 4), CostTerm::Items, 27},
        {"LRM ammunition with Artemis IV on SRMs only", ammo(lrm10Ammo, 2, 1), CostTerm::Items, 30},
        {"LRM ammunition with Artemis IV on LRMs", ammo(lrm10Ammo, 3, 1), CostTerm::Items, 60},
        {"the SRM rack itself is not ammunition", ammo(srm6, 2, 2), CostTerm::Items, 80},
    });
}

// The Clan explosive term is 50 per distinct location holding ammunition. The bins lie in the left
// torso (two bins, counted once), the left arm and the right leg, which gives 150. The laser in
// the right torso adds nothing.
TEST(Cost, ClanAmmunitionArmoredSlotsAndTurrets) {
    const auto bins = [](MechDesign& d) {
        fit(d, clanLrm10Ammo, Location::LeftTorso, 1);
        fit(d, clanLrm10Ammo, Location::LeftTorso, 2);
        fit(d, clanLrm10Ammo, Location::LeftArm, 5);
        fit(d, clanLrm10Ammo, Location::RightLeg, 5);
        fit(d, clanErMediumLaser, Location::RightTorso, 1);
    };
    expectTerms({
        {"Clan: 50 for each of three locations with ammunition",
         [&](MechDesign& d) {
             d.techBase = TechBase::Clan;
             bins(d);
         },
         CostTerm::ClanExplosives, 150},
        {"Inner Sphere: nothing", bins, CostTerm::ClanExplosives, 0},
        {"Clan, a split bin marks both its locations",
         [](MechDesign& d) {
             d.techBase = TechBase::Clan;
             // The same row is fitted in the left torso and placed in the center torso, so two
             // locations count: 2 × 50 = 100.
             const int row = fit(d, clanLrm10Ammo, Location::LeftTorso, 12);
             place(d, row, Location::CenterTorso, 11);
         },
         CostTerm::ClanExplosives, 100},
        {"three armored slots: 3 × 150",
         [](MechDesign& d) {
             // Each slot flagged armored costs 150, whether set directly on the grid or passed to
             // fit.
             d.grid.at(Location::Head, 3).flags = slotflag::armored;
             d.grid.at(Location::CenterTorso, 1).flags = slotflag::armored;
             fit(d, mediumLaser, Location::RightArm, 5, 1, slotflag::armored);
         },
         CostTerm::ArmoredComponents, 450},
        {"turret loads 7, 5 and 5.5 t weigh 1, 0.5 and 1 t: 10 × 2.5",
         [](MechDesign& d) {
             // Per the label, these loads weigh 1 + 0.5 + 1 = 2.5 t of turret, priced at 10 per
             // ton for 25.
             d.turretLoad[Location::Head] = 7;
             d.turretLoad[Location::LeftTorso] = 5;
             d.turretLoad[Location::RightTorso] = 5.5f;
         },
         CostTerm::Turrets, 25},
    });
}

TEST(Cost, OmniAndTonnageFactorsThenWholeCBills) {
    struct Row {
        std::string what;
        int tons, omni;
        double sum, price;
    };
    // At 20 tons the bare frame sums 200 + 50 + 40 + 40 + 8 + 9.2 + 14 = 361.2 (no engine
    // rating, no gyro tonnage). At 50 tons the arms cost 2 × (5 + 2.5 + 4) = 23, the legs
    // 35, sensors and muscles 100 each, the structure 20, an engine of 200 666.67 and a
    // 2-ton gyro 600: 1794.67.
    const Row rows[] = {
        {"20 tons: × 1.2", 20, 1, 361.2, 433440},
        {"50 tons: × 1.5", 50, 1, 5384.0 / 3, 2692000},
        {"50 tons omni: × 1.25 × 1.5", 50, 2, 5384.0 / 3, 3365000},
    };
    for (const Row& r : rows) {
        MechDesign d = bareFrame();
        d.mechWeight = r.tons;
        // Only the 50-ton rows add the engine and gyro that the 1794.67 sum includes.
        if (r.tons == 50) {
            d.engineRating = 200;
            d.tonnage[SummaryCategory::Gyro] = 2.0f;
        }
        d.omni = *choiceFromCode<OmniChoice>(r.omni);
        const CostSheet sheet = costSheet(d, ratingTable());
        EXPECT_NEAR(sheet.sum, r.sum, 1e-9) << r.what;
        // Price is compared exactly, so costSheet must already have rounded it to whole C-Bills.
        EXPECT_EQ(sheet.price, r.price) << r.what;
    }
}

// The two ratings round in opposite directions: 488.333 thousand rounds down to 488,333, and
// 490.417 rounds up to 490,417.
TEST(Cost, PriceRoundsToTheNearestCBill) {
    // At 25 tons: 200 + 50 + 50 + 50 + 10 + 2 × (2.5 + 1.25 + 2) + 2 × (3.75 + 2 + 3) = 389,
    // and an engine of rating r adds 5 × r × 25 / 75 = 5r / 3; all × 1.25.
    struct Row {
        int rating;
        double price;
    };
    const Row rows[] = {
        {1, 488333},  // (389 + 1.6667) × 1.25 = 488.33333 thousand
        {2, 490417},  // (389 + 3.3333) × 1.25 = 490.41667 thousand
    };
    for (const Row& r : rows) {
        MechDesign d = bareFrame();
        d.mechWeight = 25;
        d.engineRating = r.rating;
        EXPECT_EQ(priceOf(d, ratingTable()), r.price) << "rating " << r.rating;
    }
}

// mechCost is empty until computeCost runs, and ratingText shows an empty cost as "n/a". The setup
// repeats the 50-ton omni row, so the stored value is 3,365,000, shown with thousands separators.
TEST(Cost, KeptInTheDesignAndShownWithSeparators) {
    MechDesign d = bareFrame();
    d.mechWeight = 50;
    d.engineRating = 200;
    d.tonnage[SummaryCategory::Gyro] = 2.0f;
    d.omni = OmniChoice::Omni;
    EXPECT_EQ(ratingText(d.mechCost), "n/a");
    computeCost(d, ratingTable());
    ASSERT_TRUE(d.mechCost);
    EXPECT_EQ(*d.mechCost, 3365000);
    EXPECT_EQ(ratingText(d.mechCost), "3,365,000");
}

}  // namespace
}  // namespace tarvex::test
