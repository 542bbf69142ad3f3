// One design that carries every option the ratings read, rated term by term.

#include <gtest/gtest.h>

#include <cmath>

#include "model/formats.h"
#include "ratings/battle_value.h"
#include "ratings/cost.h"
#include "ratings/rating_fixture.h"
#include "ratings/ratings.h"

namespace tarvex::test {
namespace {

using P = ArmorPosition;

using namespace rated;

// A 60-ton Inner Sphere omni: torso-mounted cockpit, XL engine of 300 (walk 5, run 8,
// boosted run 12 with MASC and supercharger), heavy duty gyro, reinforced structure,
// Ferro-Fibrous armor (160 points, 20 + 8 on the centre torso), twelve double heat sinks,
// jump 3 with mechanical boosters of 5, a targeting computer, Artemis IV on SRMs and a
// head turret.
//
//   HD  3 turret, 4 medium laser (row 2) attached to the turret
//   CT  11 cockpit (armored), 12 medium laser (row 1) rear mounted
//   LT  1-3 engine, 4-5 SRM 6 (row 3, slot 4 armored), 6 its Artemis IV slot,
//       7-11 C3 Computer (row 6)
//   RT  1-3 engine, 4-6 MASC, 7 supercharger, 8 anti-missile system (row 7)
//   LA  5 SRM 6 ammunition (row 4), 6 CASE II (row 5)
//   LL, RL  5-6 mechanical jump boosters
MechDesign everyTerm() {
    MechDesign d = bareFrame();
    d.mechWeight = 60;
    d.omni = OmniChoice::Omni;
    d.walk.value = 5;
    d.run = 8;
    d.runMasc = 12;
    d.runMascVisible = true;
    d.engineRating = 300;
    d.engine = EngineType::XL;
    d.gyro = GyroType::HeavyDuty;
    d.internal = InternalType::Reinforced;
    d.cockpit = Cockpit::TorsoMounted;
    d.sensors = Sensors::TargetingComputer;
    d.myomer = Myomer::Masc;
    d.engineSecondary = true;
    d.jumpRating.value = 3;
    d.jumpSecondary = true;
    d.jumpBoosters.value = 5;
    d.heatSinkType = HeatSinkType::Double;
    d.heatSinks.value = 12;
    d.heatQty = 24;
    d.armorType = ArmorType::FerroFibrous;
    d.armorVal = 160;
    d.armor[P::CenterTorso] = 20;
    d.armor[P::CenterTorsoRear] = 8;
    d.artemisIV = Artemis::Srms;
    d.turretLocation = TurretLocation::Head;
    d.turretLoad[Location::Head] = 1.0f;
    d.internalPoints = {0, 3, 14, 20, 14, 10, 10, 14, 14};  // 99
    d.tonnage[SummaryCategory::Total] = 58.5f;
    d.tonnage[SummaryCategory::Gyro] = 6.0f;
    d.tonnage[SummaryCategory::Armor] = 9.0f;
    d.specialValues.entries = {0, 4, 3, 2, 1, 1, 12, 1, 3, 4, 7};

    const auto fixed = [&d](Location location, int slot, FixedItem item) {
        d.grid.at(location, slot).content = fixedContent(item);
    };
    fixed(Location::Head, 3, FixedItem::Turret);
    fixed(Location::CenterTorso, 11, FixedItem::Cockpit);
    d.grid.at(Location::CenterTorso, 11).flags = slotflag::armored;
    for (Location side : {Location::LeftTorso, Location::RightTorso})
        for (int slot = 1; slot <= 3; ++slot) fixed(side, slot, FixedItem::Engine);
    for (Location leg : {Location::LeftLeg, Location::RightLeg})
        for (int slot = 5; slot <= 6; ++slot) fixed(leg, slot, FixedItem::MechanicalJumpBooster);
    const auto internalItem = [&d](int slot, int item) {
        SlotEntry& e = d.grid.at(Location::RightTorso, slot);
        e.techBase = 1;
        e.listType = ListType::Internal;
        e.content = static_cast<std::int16_t>(item);
    };
    for (int slot = 4; slot <= 6; ++slot) internalItem(slot, internal_item::masc);
    internalItem(7, internal_item::superchargerIS);

    fit(d, mediumLaser, Location::CenterTorso, 12, 1, slotflag::rear);
    fit(d, mediumLaser, Location::Head, 4, 1, slotflag::turret);
    const int srm = fit(d, srm6, Location::LeftTorso, 4, 2);
    d.grid.at(Location::LeftTorso, 4).flags = slotflag::armored;
    artemisSlotOf(d, srm, Location::LeftTorso, 6);
    fit(d, srm6Ammo, Location::LeftArm, 5);
    fit(d, caseII, Location::LeftArm, 6);
    fit(d, c3Computer, Location::LeftTorso, 7, 5);
    fit(d, antiMissile, Location::RightTorso, 8);
    return d;
}

TEST(EveryTerm, BattleValue) {
    const MechDesign d = everyTerm();
    const EquipmentTable& t = ratingTable();

    // Defence, step by step:
    //   armor 160 × 2                                         320
    //   torso cockpit 2 × (20 + 8)                           + 56   = 376
    //   structure 99 × 0.75 (IS XL, 300 is not large) × 2     + 148.5 = 524.5
    //   tonnage used                                          + 58.5  = 583
    //   anti-missile system                                   + 32    = 615
    //   the arm's bin behind CASE II: 20 × 1 × 0.25           − 5     = 610
    //   heat 11 against 24: no surplus
    //   heavy duty gyro                                       + 30    = 640
    //   two armored slots                                     + 10    = 650
    //   factor: boosted run 12 (1.4) beats boosters of 5 (1.3)  × 1.4 = 910
    EXPECT_FLOAT_EQ(totalInternalPoints(d), 99);
    EXPECT_FLOAT_EQ(defensiveEquipmentValue(d, t), 32);
    EXPECT_FLOAT_EQ(unprotectedExplosives(d, t, Location::LeftArm), 0.25f);
    for (Location location :
         {Location::Head, Location::LeftTorso, Location::CenterTorso, Location::RightTorso,
          Location::RightArm, Location::LeftLeg, Location::RightLeg})
        EXPECT_FLOAT_EQ(unprotectedExplosives(d, t, location), 0) << code(location);
    // Heat: laser 3 (the rear one fires none), SRM 4, anti-missile 1, jump 3 → 11.
    EXPECT_FLOAT_EQ(heatGenerated(d, t), 11);
    EXPECT_FLOAT_EQ(heatDissipated(d, t), 24);
    EXPECT_NEAR(defensiveFactor(d), 1.4, 1e-6);

    // Offence: rear laser 46 / 2 = 23; turret laser 46; SRM 6 with Artemis IV
    // 59 × 1.2 = 70.8; its ammunition 7; CASE II and the anti-missile system are not
    // offensive; the C3 Computer adds 0 and marks the network.
    //   W = 23 + 46 + 70.8 + 7 = 146.8; turret 46; C3 share 23 + 46 + 70.8 = 139.8
    //   O = 146.8 + 0.2 × 46 + 0.35 × 139.8 = 204.93
    const double offence = 146.8 + 0.2 * 46 + 0.35 * 139.8;
    EXPECT_NEAR(offensiveValue(d, t), offence, 1e-3);

    // Speed: run 8 + jump 3 + MASC 1 + supercharger 1 = 13; (1 + 8 / 10)^1.2 = 2.02454.
    // 910 + 204.93 × 2.02454 = 910 + 414.89 = 1324.89
    const double expected = std::floor(910 + offence * std::pow(1.8, 1.2) + 0.5);
    ASSERT_EQ(expected, 1325);
    EXPECT_EQ(battleValueOf(d, t), 1325);
}

TEST(EveryTerm, Price) {
    const MechDesign d = everyTerm();
    const CostSheet sheet = costSheet(d, ratingTable());
    struct Term {
        CostTerm term;
        double thousands;
        const char* how;
    };
    const Term terms[] = {
        {CostTerm::Cockpit, 750, "torso-mounted"},
        {CostTerm::LifeSupport, 50, ""},
        {CostTerm::Sensors, 120, "2 × 60: the computer is priced apart"},
        {CostTerm::Musculature, 120, "2 × 60: MASC is priced apart"},
        {CostTerm::InternalStructure, 384, "reinforced 6.4 × 60"},
        {CostTerm::ArmActuators, 27.6, "2 × (6 + 3 + 4.8)"},
        {CostTerm::LegActuators, 42, "(9 + 4.8 + 7.2) × 2"},
        {CostTerm::Engine, 4800, "XL 5 × 4 × 300 × 60 / 75"},
        {CostTerm::Gyro, 3000, "heavy duty 6 t × 500"},
        {CostTerm::JumpJets, 108, "60 × 3² × 0.2"},
        {CostTerm::JumpBoosters, 225, "60 × 5² × 0.15"},
        {CostTerm::HeatSinks, 72, "double 6 × 12"},
        {CostTerm::Armor, 180, "Ferro-Fibrous 9 t × 20"},
        {CostTerm::ArtemisFireControl, 100, "one Artemis IV slot"},
        {CostTerm::Masc, 900, "300 × entry 2 (3 t)"},
        {CostTerm::Supercharger, 3000, "300 × 10"},
        {CostTerm::TargetingComputer, 10, "10 × entry 5 (1 t)"},
        {CostTerm::MeleeWeapons, 0, "none"},
        {CostTerm::Items, 1989,
         "lasers 40 + 40, SRM 6 80, its ammunition 27 × 2 for Artemis IV, CASE II 175, "
         "C3 Computer 1500, anti-missile system 100"},
        {CostTerm::ClanExplosives, 0, "Inner Sphere"},
        {CostTerm::ArmoredComponents, 300, "2 × 150"},
        {CostTerm::Turrets, 5, "1 t attached: turret 0.5 t × 10"},
    };
    double sum = 0;
    for (const Term& t : terms) {
        EXPECT_NEAR(sheet.term(t.term), t.thousands, 1e-9) << t.how;
        sum += t.thousands;
    }
    EXPECT_NEAR(sum, 16182.6, 1e-9);
    EXPECT_NEAR(sheet.sum, 16182.6, 1e-9);
    // Omni × 1.25 = 20228.25, × (1 + 60 / 100) = 32365.2 thousand.
    EXPECT_NEAR(sheet.total, 32365.2, 1e-9);
    EXPECT_EQ(sheet.price, 32365200);
}

TEST(EveryTerm, ComputeRatingsKeepsAndShowsBoth) {
    MechDesign d = everyTerm();
    computeRatings(d, ratingTable());
    EXPECT_EQ(ratingText(d.battleValue), "1,325");
    // Beyond a single's whole numbers, yet every C-Bill shows.
    EXPECT_EQ(ratingText(d.mechCost), "32,365,200");
}

}  // namespace
}  // namespace tarvex::test
