#include "model/armor.h"

#include <gtest/gtest.h>

#include <string>

#include "model/formats.h"
#include "model/frame.h"
#include "model/summary.h"
#include "support/test_support.h"

namespace tarvex {
namespace {

using test::Fixture;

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
        EXPECT_EQ(formatFixed2(armorWeight(c.points, static_cast<ArmorType>(c.armorType),
                                           static_cast<TechBase>(c.techBase))),
                  c.tons)
            << c.points << " points of type " << c.armorType << " base " << c.techBase;
    }
}

TEST(ArmorRule, ChangesRecomputeTotalWeightAndSummary) {
    Fixture f;
    MechDesign& d = f.design;
    d.lockArmor = false;
    setArmor(f.editor, 1, 9);
    setArmor(f.editor, 3, 8);
    EXPECT_EQ(d.armorVal, 17);
    EXPECT_EQ(formatFixed2(d.tonnage[summary::armor]), "1.06");
    EXPECT_EQ(formatFixed2(d.tonnage[summary::total]), "6.06");

    setArmor(f.editor, 1, 50);  // kept to the position's maximum
    EXPECT_EQ(d.armor[1], 9);
    setArmor(f.editor, 3, -4);
    EXPECT_EQ(d.armor[3], 0);
    setArmor(f.editor, 10, 5);  // no such position
    EXPECT_EQ(d.armor[10], 0);

    d.tonnage[summary::armor] = 7.0f;  // a rule that runs would put 0.56 back
    setArmor(f.editor, 1, 9);
    EXPECT_EQ(formatFixed2(d.tonnage[summary::armor]), "7.00");
}

TEST(ArmorRule, TorsoFrontAndRearShareOneMaximumEitherWay) {
    Fixture f;
    MechDesign& d = f.design;
    setMechWeight(f.editor, 40);  // side torso maximum 20
    ASSERT_EQ(d.armorMaximum[2], 20);
    d.lockArmor = false;
    setArmor(f.editor, 2, 20);
    setArmor(f.editor, 12, 4);
    EXPECT_EQ(d.armor[2], 16);
    EXPECT_EQ(d.armor[12], 4);
    setArmor(f.editor, 2, 19);
    EXPECT_EQ(d.armor[2], 19);
    EXPECT_EQ(d.armor[12], 1);
    setArmor(f.editor, 12, 20);  // the rear alone may take the whole share
    EXPECT_EQ(d.armor[2], 0);
    EXPECT_EQ(d.armor[12], 20);
    EXPECT_EQ(d.armor[4], 0);  // unlocked: the right side is untouched
    EXPECT_EQ(d.armor[14], 0);
}

TEST(ArmorRule, LockMirrorsLeftAndRight) {
    Fixture f;
    MechDesign& d = f.design;
    setMechWeight(f.editor, 40);
    ASSERT_TRUE(d.lockArmor);
    setArmor(f.editor, 5, 10);
    EXPECT_EQ(d.armor[6], 10);
    setArmor(f.editor, 8, 7);
    EXPECT_EQ(d.armor[7], 7);
    setArmor(f.editor, 2, 20);
    setArmor(f.editor, 14, 4);  // the rear pushes its front down, on both sides
    EXPECT_EQ(d.armor[4], 16);
    EXPECT_EQ(d.armor[12], 4);
    EXPECT_EQ(d.armor[2], 16);
    setArmor(f.editor, 3, 10);
    EXPECT_EQ(d.armorVal, 10 + 10 + 7 + 7 + 16 + 16 + 4 + 4 + 10);

    toggleArmorLock(f.editor);
    EXPECT_FALSE(d.lockArmor);
    setArmor(f.editor, 5, 3);
    setArmor(f.editor, 12, 1);
    setArmor(f.editor, 7, 2);
    EXPECT_EQ(d.armor[6], 10);
    EXPECT_EQ(d.armor[14], 4);

    toggleArmorLock(f.editor);  // on again: the left side is copied over the right
    EXPECT_TRUE(d.lockArmor);
    EXPECT_EQ(d.armor[6], 3);
    EXPECT_EQ(d.armor[14], 1);
    EXPECT_EQ(d.armor[4], 16);
    EXPECT_EQ(d.armor[8], 2);
    EXPECT_EQ(d.armorVal, 10 + 16 + 16 + 1 + 1 + 3 + 3 + 2 + 2);
}

// Copying one torso side over the other must not pass the right torso's shared maximum on
// the way: the cut rear would be mirrored back onto the left side being copied.
TEST(ArmorRule, TurningTheLockOnLeavesTheLeftSideAsItWas) {
    struct Case {
        int leftFront, leftRear, rightFront, rightRear;
    };
    const Case cases[] = {{10, 0, 0, 20}, {0, 10, 20, 0}, {5, 5, 15, 5}, {5, 15, 0, 0}};
    for (const Case& c : cases) {
        Fixture f;
        MechDesign& d = f.design;
        setMechWeight(f.editor, 40);  // side torsos share 20 points
        toggleArmorLock(f.editor);
        ASSERT_FALSE(d.lockArmor);
        setArmor(f.editor, 2, c.leftFront);
        setArmor(f.editor, 12, c.leftRear);
        setArmor(f.editor, 4, c.rightFront);
        setArmor(f.editor, 14, c.rightRear);
        toggleArmorLock(f.editor);
        const std::string what = std::to_string(c.leftFront) + "/" + std::to_string(c.leftRear) +
                                 " over " + std::to_string(c.rightFront) + "/" +
                                 std::to_string(c.rightRear);
        EXPECT_EQ(d.armor[2], c.leftFront) << what;
        EXPECT_EQ(d.armor[12], c.leftRear) << what;
        EXPECT_EQ(d.armor[4], c.leftFront) << what;
        EXPECT_EQ(d.armor[14], c.leftRear) << what;
        EXPECT_EQ(d.armorVal, 2 * (c.leftFront + c.leftRear)) << what;
    }
}

TEST(ArmorPreset, MaximumHalfAndZeroOnA100TonBiped) {
    Fixture f;
    MechDesign& d = f.design;
    setMechWeight(f.editor, 100);
    struct Expect {
        int position, maximum, half;
    };
    const Expect expected[] = {{1, 9, 4},   {2, 31, 21}, {12, 11, 5}, {3, 46, 31},
                               {13, 16, 8}, {4, 31, 21}, {14, 11, 5}, {5, 34, 17},
                               {6, 34, 17}, {7, 42, 21}, {8, 42, 21}};
    for (bool lock : {true, false}) {
        d.lockArmor = lock;
        applyArmorPreset(f.editor, maximumArmor);
        for (const Expect& e : expected) EXPECT_EQ(d.armor[e.position], e.maximum) << e.position;
        EXPECT_EQ(d.armorVal, 307);
        EXPECT_EQ(formatFixed2(d.tonnage[summary::armor]), "19.18");

        applyArmorPreset(f.editor, halfArmor);
        for (const Expect& e : expected) EXPECT_EQ(d.armor[e.position], e.half) << e.position;

        applyArmorPreset(f.editor, zeroArmor);
        EXPECT_EQ(d.armorVal, 0);
        EXPECT_EQ(formatFixed2(d.tonnage[summary::armor]), "0.00");
        EXPECT_EQ(formatFixed2(d.tonnage[summary::total]), "13.00");
    }
}

TEST(ArmorPreset, ArmlessDesignKeepsItsHiddenArmsEmpty) {
    Fixture f;
    MechDesign& d = f.design;
    d.mechType = MechType::Armless;
    applyArmorPreset(f.editor, maximumArmor);
    EXPECT_EQ(d.armor[5], 0);
    EXPECT_EQ(d.armor[6], 0);
    EXPECT_EQ(d.armor[7], 8);
    EXPECT_EQ(d.armorVal, 9 + 2 * 10 + 12 + 2 * 8);
}

TEST(ArmorPreset, QuadFrontLegsTakeLegArmor) {
    Fixture f;
    MechDesign& d = f.design;
    d.mechType = MechType::Quad;
    setMechWeight(f.editor, 50);
    applyArmorPreset(f.editor, maximumArmor);
    for (int leg : {5, 6, 7, 8}) EXPECT_EQ(d.armor[leg], 24) << leg;
}

}  // namespace
}  // namespace tarvex
