/*
 * Checks the armor rules from four sides: how points turn into tons for each armor type and tech
 * base, how position codes map to locations, rears and mirrors, how `setArmor` and
 * `toggleArmorLock` keep per-position values, and what the presets fill in. Every rule test builds
 * a `Fixture` and changes its design only through `f.editor`. It then reads the results back from
 * `d.armor`, `d.armorVal` and the summary `tonnage`. `setMechWeight` sets the maximums and leaves
 * the lock on, so tests that need one-sided edits clear `lockArmor` or toggle it first.
 */
#include "model/armor.h"

#include <gtest/gtest.h>

#include <string>

#include "changes/tonnage.h"
#include "model/formats.h"
#include "model/frame.h"
#include "model/summary.h"
#include "support/test_support.h"

namespace tarvex {
namespace {

using P = ArmorPosition;

using test::Fixture;

// The 6.25 tons for 100 type-1 points gives 16 points to the ton. Points are first divided by the
// type factor and rounded to whole points, then divided by 16 and cut to hundredths. For example,
// 100 points of type 2 base 1: 100 / 1.12 ≈ 89.3 gives 89 points, and 89 / 16 = 5.5625 shows as
// 5.56. The cut shows in 307 / 16 = 19.1875, which gives "19.18", not 19.19.
TEST(ArmorWeight, PointsAreDividedByTheTypeFactorRoundedAndCut) {
    struct Case {
        int points, armorType, techBase;
        const char* tons;
    };
    const Case cases[] = {
        {100, 1, 1, "6.25"},
        {101, 1, 1, "6.31"},
        {1, 1, 1, "0.06"},
        {17, 1, 1, "1.06"},
        {100, 1, 2, "6.25"},
        {0, 1, 1, "0.00"},
        {100, 2, 1, "5.56"},
        {100, 2, 2, "5.18"},
        {112, 2, 1, "6.25"},
        {120, 2, 2, "6.25"},
        {100, 3, 1, "12.50"},
        {100, 3, 2, "12.50"},
        {1, 3, 1, "0.12"},
        {100, 4, 1, "5.87"},
        {100, 5, 1, "5.06"},
        {100, 6, 1, "6.25"},
        {100, 6, 2, "6.25"},
        {100, 7, 1, "6.25"},
        {100, 7, 2, "6.25"},
        {307, 1, 1, "19.18"},
        // Half points round up even where binary division lands a hair below the half:
        // 14 / 1.12 = 12.5 -> 13 points, 3 / 1.2 = 2.5 -> 3; 53 / 1.06 = 50 exactly.
        {14, 2, 1, "0.81"},
        {3, 2, 2, "0.18"},
        {53, 4, 1, "3.12"},
    };
    for (const Case& c : cases) {
        // The table holds raw integers, so the casts turn them into the enums `armorWeight` takes.
        // The message names the failing row by its numbers.
        EXPECT_EQ(formatFixed2(armorWeight(c.points, static_cast<ArmorType>(c.armorType),
                                           static_cast<TechBase>(c.techBase))),
                  c.tons)
            << c.points << " points of type " << c.armorType << " base " << c.techBase;
    }
}

// The file, the dump and the window name positions by number; 9..11 name nothing.
TEST(ArmorPositionCodes, NumbersFrontsRearsAndMirrors) {
    // Position codes are 1..8 for fronts and 12..14 for torso rears. Negative values, zero, 9..11
    // and anything above 14 must give no position.
    for (int number : {-1, 0, 9, 10, 11, 15}) EXPECT_FALSE(choiceFromCode<P>(number)) << number;
    for (int number : {0, 9}) EXPECT_FALSE(choiceFromCode<Location>(number)) << number;
    struct Case {
        int number;
        Location location;
        bool rear;
        int mirror;  // 0: none
    };
    const Case cases[] = {
        {1, Location::Head, false, 0},        {2, Location::LeftTorso, false, 4},
        {3, Location::CenterTorso, false, 0}, {4, Location::RightTorso, false, 2},
        {5, Location::LeftArm, false, 6},     {6, Location::RightArm, false, 5},
        {7, Location::LeftLeg, false, 8},     {8, Location::RightLeg, false, 7},
        {12, Location::LeftTorso, true, 14},  {13, Location::CenterTorso, true, 0},
        {14, Location::RightTorso, true, 12},
    };
    for (const Case& c : cases) {
        const auto position = choiceFromCode<P>(c.number);
        ASSERT_TRUE(position) << c.number;
        EXPECT_EQ(code(*position), c.number);
        EXPECT_EQ(locationOf(*position), c.location) << c.number;
        EXPECT_EQ(isRear(*position), c.rear) << c.number;
        // `isTorso` is true exactly for the three torso fronts (codes 2, 3, 4) and for every rear.
        EXPECT_EQ(isTorso(*position), c.number == 2 || c.number == 3 || c.number == 4 || c.rear)
            << c.number;
        const auto rear = rearOf(c.location);
        // A rear's code is its location's code plus 10, so left torso 2 has rear 12. Head, arms
        // and legs have no rear, which the test writes as 0.
        EXPECT_EQ(rear ? code(*rear) : 0, isTorso(c.location) ? code(c.location) + 10 : 0);
        // `frontOf` and `choiceFromCode<Location>` must round-trip through the same number as the
        // location itself.
        EXPECT_EQ(code(frontOf(c.location)), code(c.location));
        EXPECT_EQ(choiceFromCode<Location>(code(c.location)), c.location);
        const auto mirror = mirrorPosition(*position);
        EXPECT_EQ(mirror ? code(*mirror) : 0, c.mirror) << c.number;
    }
}

// With the lock off, 9 head points plus 8 center-torso points make 17. That gives 17 / 16 =
// 1.0625, shown as "1.06" tons. The 6.06 total then leaves 5.00 tons for the rest of the fixture's
// design.
TEST(ArmorRule, ChangesRecomputeTotalWeightAndSummary) {
    Fixture f;
    MechDesign& d = f.design;
    d.lockArmor = false;
    setArmor(f.editor, P::Head, 9);
    setArmor(f.editor, P::CenterTorso, 8);
    EXPECT_EQ(d.armorVal, 17);
    EXPECT_EQ(formatFixed2(d.tonnage[SummaryCategory::Armor]), "1.06");
    EXPECT_EQ(formatFixed2(d.tonnage[SummaryCategory::Total]), "6.06");

    setArmor(f.editor, P::Head, 50);  // kept to the position's maximum
    EXPECT_EQ(d.armor[P::Head], 9);
    // Negative input is raised to 0 rather than rejected.
    setArmor(f.editor, P::CenterTorso, -4);
    EXPECT_EQ(d.armor[P::CenterTorso], 0);

    d.tonnage[SummaryCategory::Armor] = 7.0f;  // a rule that runs would put 0.56 back
    // The head already holds 9, so this set changes nothing. The forced 7.00 surviving shows that
    // no recomputation runs when the value is unchanged. A rerun would give 9 / 16 = 0.5625, shown
    // as 0.56.
    setArmor(f.editor, P::Head, 9);
    EXPECT_EQ(formatFixed2(d.tonnage[SummaryCategory::Armor]), "7.00");
}

// At 40 tons the side-torso front and its rear share one 20-point maximum. Whichever side is
// written keeps its value, and the other side is cut to what remains.
TEST(ArmorRule, TorsoFrontAndRearShareOneMaximumEitherWay) {
    Fixture f;
    MechDesign& d = f.design;
    setMechWeight(f.editor, 40);  // side torso maximum 20
    ASSERT_EQ(d.armorMaximum[P::LeftTorso], 20);
    d.lockArmor = false;
    setArmor(f.editor, P::LeftTorso, 20);
    setArmor(f.editor, P::LeftTorsoRear, 4);
    // Rear 4 was written last, so the front drops from 20 to 20 − 4 = 16.
    EXPECT_EQ(d.armor[P::LeftTorso], 16);
    EXPECT_EQ(d.armor[P::LeftTorsoRear], 4);
    setArmor(f.editor, P::LeftTorso, 19);
    EXPECT_EQ(d.armor[P::LeftTorso], 19);
    // Now the front is written last: 19 leaves 1 for the rear.
    EXPECT_EQ(d.armor[P::LeftTorsoRear], 1);
    setArmor(f.editor, P::LeftTorsoRear, 20);  // the rear alone may take the whole share
    EXPECT_EQ(d.armor[P::LeftTorso], 0);
    EXPECT_EQ(d.armor[P::LeftTorsoRear], 20);
    EXPECT_EQ(d.armor[P::RightTorso], 0);  // unlocked: the right side is untouched
    EXPECT_EQ(d.armor[P::RightTorsoRear], 0);
}

// After `setMechWeight` the lock is on, and each write also lands on the mirrored position.
TEST(ArmorRule, LockMirrorsLeftAndRight) {
    Fixture f;
    MechDesign& d = f.design;
    setMechWeight(f.editor, 40);
    ASSERT_TRUE(d.lockArmor);
    setArmor(f.editor, P::LeftArm, 10);
    EXPECT_EQ(d.armor[P::RightArm], 10);
    setArmor(f.editor, P::RightLeg, 7);
    EXPECT_EQ(d.armor[P::LeftLeg], 7);
    setArmor(f.editor, P::LeftTorso, 20);
    setArmor(f.editor, P::RightTorsoRear, 4);  // the rear pushes its front down, on both sides
    EXPECT_EQ(d.armor[P::RightTorso], 16);
    EXPECT_EQ(d.armor[P::LeftTorsoRear], 4);
    EXPECT_EQ(d.armor[P::LeftTorso], 16);
    setArmor(f.editor, P::CenterTorso, 10);
    // The 90 points are both arms at 10, both legs at 7, both torso fronts at 16, both rears at 4
    // and the center torso at 10.
    EXPECT_EQ(d.armorVal, 10 + 10 + 7 + 7 + 16 + 16 + 4 + 4 + 10);

    // With the lock off, the three left-side edits below leave the right side at its old values.
    toggleArmorLock(f.editor);
    EXPECT_FALSE(d.lockArmor);
    setArmor(f.editor, P::LeftArm, 3);
    setArmor(f.editor, P::LeftTorsoRear, 1);
    setArmor(f.editor, P::LeftLeg, 2);
    EXPECT_EQ(d.armor[P::RightArm], 10);
    EXPECT_EQ(d.armor[P::RightTorsoRear], 4);

    toggleArmorLock(f.editor);  // on again: the left side is copied over the right
    EXPECT_TRUE(d.lockArmor);
    EXPECT_EQ(d.armor[P::RightArm], 3);
    EXPECT_EQ(d.armor[P::RightTorsoRear], 1);
    EXPECT_EQ(d.armor[P::RightTorso], 16);
    EXPECT_EQ(d.armor[P::RightLeg], 2);
    // That is 54 points: head 0, center 10, both torso fronts 16, rears 1, arms 3 and legs 2.
    EXPECT_EQ(d.armorVal, 10 + 16 + 16 + 1 + 1 + 3 + 3 + 2 + 2);
}

// Copying one torso side over the other must not pass the right torso's shared maximum on
// the way: the cut rear would be mirrored back onto the left side being copied.
TEST(ArmorRule, TurningTheLockOnLeavesTheLeftSideAsItWas) {
    struct Case {
        int leftFront, leftRear, rightFront, rightRear;
    };
    // Each case gives the right side a front/rear split that clashes with the left one. For
    // example, in {10, 0, 0, 20), writing the right front to 10 while its rear still holds 20
    // would pass the shared 20.
    const Case cases[] = {{10, 0, 0, 20}, {0, 10, 20, 0}, {5, 5, 15, 5}, {5, 15, 0, 0}};
    for (const Case& c : cases) {
        // Each case gets a fresh fixture, so no armor carries over between cases.
        Fixture f;
        MechDesign& d = f.design;
        setMechWeight(f.editor, 40);  // side torsos share 20 points
        // The lock starts on after `setMechWeight`, so this toggle turns it off before the sides
        // are set apart.
        toggleArmorLock(f.editor);
        ASSERT_FALSE(d.lockArmor);
        setArmor(f.editor, P::LeftTorso, c.leftFront);
        setArmor(f.editor, P::LeftTorsoRear, c.leftRear);
        setArmor(f.editor, P::RightTorso, c.rightFront);
        setArmor(f.editor, P::RightTorsoRear, c.rightRear);
        toggleArmorLock(f.editor);
        const std::string what = std::to_string(c.leftFront) + "/" + std::to_string(c.leftRear) +
                                 " over " + std::to_string(c.rightFront) + "/" +
                                 std::to_string(c.rightRear);
        EXPECT_EQ(d.armor[P::LeftTorso], c.leftFront) << what;
        EXPECT_EQ(d.armor[P::LeftTorsoRear], c.leftRear) << what;
        EXPECT_EQ(d.armor[P::RightTorso], c.leftFront) << what;
        EXPECT_EQ(d.armor[P::RightTorsoRear], c.leftRear) << what;
        EXPECT_EQ(d.armorVal, 2 * (c.leftFront + c.leftRear)) << what;
    }
}

// The maximum preset at 100 tons puts 307 points on the design, which is the 19.18 tons traced in
// the weight test. Zero armor leaves 13.00 tons for everything else.
TEST(ArmorPreset, MaximumHalfAndZeroOnA100TonBiped) {
    Fixture f;
    MechDesign& d = f.design;
    setMechWeight(f.editor, 100);
    struct Expect {
        P position;
        int maximum, half;
    };
    const Expect expected[] = {{P::Head, 9, 4},
                               {P::LeftTorso, 31, 21},
                               {P::LeftTorsoRear, 11, 5},
                               {P::CenterTorso, 46, 31},
                               {P::CenterTorsoRear, 16, 8},
                               {P::RightTorso, 31, 21},
                               {P::RightTorsoRear, 11, 5},
                               {P::LeftArm, 34, 17},
                               {P::RightArm, 34, 17},
                               {P::LeftLeg, 42, 21},
                               {P::RightLeg, 42, 21}};
    // Both lock states must give the same preset results. Each pass starts from whatever the
    // previous preset left behind.
    for (bool lock : {true, false}) {
        d.lockArmor = lock;
        applyArmorPreset(f.editor, maximumArmor);
        for (const Expect& e : expected)
            EXPECT_EQ(d.armor[e.position], e.maximum) << code(e.position);
        EXPECT_EQ(d.armorVal, 307);
        EXPECT_EQ(formatFixed2(d.tonnage[SummaryCategory::Armor]), "19.18");

        applyArmorPreset(f.editor, halfArmor);
        for (const Expect& e : expected) EXPECT_EQ(d.armor[e.position], e.half) << code(e.position);

        applyArmorPreset(f.editor, zeroArmor);
        EXPECT_EQ(d.armorVal, 0);
        EXPECT_EQ(formatFixed2(d.tonnage[SummaryCategory::Armor]), "0.00");
        EXPECT_EQ(formatFixed2(d.tonnage[SummaryCategory::Total]), "13.00");
    }
}

// An armless design takes no arm points from the maximum preset. The 57-point total counts head 9,
// two side torsos at 10, center 12 and two legs at 8.
TEST(ArmorPreset, ArmlessDesignKeepsItsHiddenArmsEmpty) {
    Fixture f;
    MechDesign& d = f.design;
    d.mechType = MechType::Armless;
    applyArmorPreset(f.editor, maximumArmor);
    EXPECT_EQ(d.armor[P::LeftArm], 0);
    EXPECT_EQ(d.armor[P::RightArm], 0);
    EXPECT_EQ(d.armor[P::LeftLeg], 8);
    EXPECT_EQ(d.armorVal, 9 + 2 * 10 + 12 + 2 * 8);
}

// On a quad the arm positions hold front legs, so at 50 tons all four take the same 24-point leg
// maximum.
TEST(ArmorPreset, QuadFrontLegsTakeLegArmor) {
    Fixture f;
    MechDesign& d = f.design;
    d.mechType = MechType::Quad;
    setMechWeight(f.editor, 50);
    applyArmorPreset(f.editor, maximumArmor);
    for (P leg : {P::LeftArm, P::RightArm, P::LeftLeg, P::RightLeg})
        EXPECT_EQ(d.armor[leg], 24) << code(leg);
}

}  // namespace
}  // namespace tarvex
