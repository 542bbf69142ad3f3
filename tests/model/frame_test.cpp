/*
 * Exercises the frame rules of a design through the editor: engine rating and engine and gyro
 * weight from tonnage and walk, walk limits, tonnage rounding, and the structure and armor limits
 * a tonnage sets. Each test builds a fresh Fixture, calls an editor entry point and reads the
 * design's fields and its tonnage summary. Several tests write a summary value by hand and then
 * repeat an unchanged input, which shows that a rule runs only on a real change. Weights are
 * compared as two-decimal text from formatFixed2, so rounding and cutting show in the
 * expectations.
 */
#include "model/frame.h"

#include <gtest/gtest.h>

#include "changes/tonnage.h"
#include "model/armor.h"
#include "model/formats.h"
#include "model/summary.h"
#include "options/engine.h"
#include "options/walk.h"
#include "support/test_support.h"

namespace tarvex {
namespace {

using P = ArmorPosition;

using test::Fixture;

// Formats one summary weight the way the expectations are written, so 4.3125 tons compares as
// "4.31".
std::string category(const MechDesign& d, SummaryCategory c) {
    return formatFixed2(d.tonnage[c]);
}

TEST(EngineRating, EngineAndGyroWeightsFollowRatingAndType) {
    struct Case {
        int tons, walk, engine, gyro;
        const char* engineTons;
        const char* gyroTons;
    };
    // Each row holds tons, walk, engine type, gyro type and the two expected weights, with the
    // types cast from plain integers. Walk 0 gives rating 0 and both weights 0.00.
    const Case cases[] = {
        {20, 5, 1, 1, "3.00", "1.00"},    {20, 6, 1, 1, "4.00", "2.00"},
        {55, 5, 1, 1, "15.50", "3.00"},   {55, 5, 2, 2, "23.25", "4.50"},
        {55, 5, 3, 3, "7.75", "6.00"},    {55, 5, 4, 4, "5.17", "1.50"},
        {60, 5, 4, 1, "6.33", "3.00"},    {100, 3, 3, 4, "9.50", "1.50"},
        {20, 0, 4, 3, "0.00", "0.00"},    {10, 1, 1, 1, "0.50", "1.00"},
        {100, 5, 1, 1, "462.50", "5.00"}, {50, 4, 1, 1, "8.50", "2.00"},
    };
    for (const Case& c : cases) {
        Fixture f;
        MechDesign& d = f.design;
        d.mechWeight = c.tons;
        d.walk.value = c.walk;
        d.engine = static_cast<EngineType>(c.engine);
        d.gyro = static_cast<GyroType>(c.gyro);
        updateEngineRating(f.editor);
        // In every row the rating is tons times walk, whatever the engine or gyro; for example 55
        // x 5 gives 275.
        EXPECT_EQ(d.engineRating, c.tons * c.walk);
        EXPECT_EQ(category(d, SummaryCategory::Engine), c.engineTons) << c.tons << "x" << c.walk;
        EXPECT_EQ(category(d, SummaryCategory::Gyro), c.gyroTons) << c.tons << "x" << c.walk;
    }
}

TEST(EngineRating, AboveFourHundredIsALargeEngine) {
    Fixture f;
    MechDesign& d = f.design;
    d.mechWeight = 80;
    d.walk.value = 5;
    updateEngineRating(f.editor);
    // 80 x 5 = 400 keeps the ordinary label and still offers a compact engine. 85 x 5 = 425
    // switches to the large label and withdraws the compact engine.
    EXPECT_EQ(d.engineRatingLabel, "Engine Rating:");
    EXPECT_TRUE(compactEngineOffered(d));
    d.mechWeight = 85;
    updateEngineRating(f.editor);
    EXPECT_EQ(d.engineRating, 425);
    EXPECT_EQ(d.engineRatingLabel, "Large Engine Rating:");
    EXPECT_EQ(category(d, SummaryCategory::Engine), "79.50");
    EXPECT_FALSE(compactEngineOffered(d));
}

TEST(WalkRule, RunsOnlyOnARealChangeAndStaysInItsRange) {
    Fixture f;
    MechDesign& d = f.design;
    setWalk(f.editor, 5);
    // The fixture starts at 20 tons, so walk 5 gives rating 100; the Total of 9.00 and Remaining
    // of 11.00 add back to the 20 tons.
    EXPECT_EQ(d.engineRating, 100);
    EXPECT_EQ(category(d, SummaryCategory::Engine), "3.00");
    EXPECT_EQ(category(d, SummaryCategory::Total), "9.00");
    EXPECT_EQ(category(d, SummaryCategory::Remaining), "11.00");

    d.tonnage[SummaryCategory::Engine] = 42.0f;  // a rule that runs would put 3.00 back
    setWalk(f.editor, 5);
    EXPECT_EQ(category(d, SummaryCategory::Engine), "42.00");

    // A negative walk is raised to 0, and the rating follows it to 0.
    setWalk(f.editor, -3);
    EXPECT_EQ(d.walk.value, 0);
    EXPECT_EQ(d.engineRating, 0);

    setWalk(f.editor, 6);
    setWalkMaximum(f.editor, 4);  // a lowered limit lowers the value through the rule
    EXPECT_EQ(d.walk.value, 4);
    EXPECT_EQ(d.engineRating, 80);
    EXPECT_EQ(category(d, SummaryCategory::Engine), "2.50");
    setWalk(f.editor, 99);  // kept to whatever limit the rules left
    // Asked for 99, walk takes the current maximum, which never passes 30.
    EXPECT_EQ(d.walk.value, d.walk.max);
    EXPECT_LE(d.walk.max, 30);
    setWalk(f.editor, 4);
    setWalkMaximum(f.editor, 99);  // raising the limit leaves the value; the bar ends at 30
    EXPECT_EQ(d.walk.value, 4);
    EXPECT_EQ(d.walk.max, 30);
}

TEST(TonnageRule, OffStepTonnagesTakeTheNearestStepInsideTheRange) {
    struct Case {
        int asked, taken;
    };
    // Steps are 5 tons inside 10 to 100: 23 goes up to 25, 22 down to 20, 5 and -40 up to 10, and
    // 120 down to 100.
    for (const Case& c : {Case{23, 25}, Case{22, 20}, Case{5, 10}, Case{-40, 10}, Case{120, 100},
                          Case{99, 100}, Case{97, 95}, Case{45, 45}}) {
        Fixture f;
        setMechWeight(f.editor, c.asked);
        EXPECT_EQ(f.design.mechWeight, c.taken) << c.asked;
        // Structure points are set for the tonnage taken, not the tonnage asked.
        EXPECT_EQ(f.design.internalPoints[Location::CenterTorso],
                  structurePoints(c.taken, Location::CenterTorso))
            << c.asked;
    }
}

TEST(TonnageRule, NewTonnageSetsStructureMaximaAndSummary) {
    Fixture f;
    MechDesign& d = f.design;
    setMechWeight(f.editor, 100);
    // Nine entries, the first of them 0. The armor limits below are twice a location's points, for
    // example centre torso 31 gives 62, except the head at 9.
    const PerLocation<int> points{{0, 3, 21, 31, 21, 17, 17, 21, 21}};
    EXPECT_EQ(d.internalPoints, points);
    EXPECT_EQ(d.armorMaximum[P::Head], 9);
    EXPECT_EQ(d.armorMaximum[P::CenterTorso], 62);
    // The front and rear of a torso each show the same full limit.
    EXPECT_EQ(d.armorMaximum[P::CenterTorsoRear], 62);
    EXPECT_EQ(d.armorMaximum[P::LeftTorsoRear], 42);
    EXPECT_EQ(d.armorMaximum[P::LeftArm], 34);
    EXPECT_EQ(category(d, SummaryCategory::Structure), "10.00");
    EXPECT_EQ(category(d, SummaryCategory::Total), "13.00");
    // Remaining is the 100 tons less the 13.00 total.
    EXPECT_EQ(category(d, SummaryCategory::Remaining), "87.00");

    d.tonnage[SummaryCategory::Structure] = 1.0f;  // a rule that runs would put 10.00 back
    setMechWeight(f.editor, 100);
    EXPECT_EQ(category(d, SummaryCategory::Structure), "1.00");
}

TEST(TonnageRule, QuadFrontLegsTakeTheLegStructure) {
    Fixture f;
    MechDesign& d = f.design;
    setInternalStructure(f.editor, 50);
    EXPECT_EQ(d.internalPoints[Location::LeftArm], 8);
    EXPECT_EQ(d.internalPoints[Location::LeftLeg], 12);
    // Switching to quad alone changes nothing; the structure rule has to run again before the
    // front legs take leg values.
    d.mechType = MechType::Quad;
    setInternalStructure(f.editor, 50);
    for (Location legs :
         {Location::LeftArm, Location::RightArm, Location::LeftLeg, Location::RightLeg}) {
        EXPECT_EQ(d.internalPoints[legs], 12) << legs;
        EXPECT_EQ(d.armorMaximum[frontOf(legs)], 24) << legs;
    }
    // A tonnage without a row leaves the points as they were.
    setInternalStructure(f.editor, 52);
    EXPECT_EQ(d.internalPoints[Location::CenterTorso], 16);
}

TEST(TonnageRule, DroppingFrom100To20LowersArmorFrontFirst) {
    Fixture f;
    MechDesign& d = f.design;
    setMechWeight(f.editor, 100);
    // Maximum armor fills every position, rear torso included, before the drop.
    applyArmorPreset(f.editor, maximumArmor);
    ASSERT_EQ(d.armor[P::LeftTorso], 31);
    ASSERT_EQ(d.armor[P::LeftTorsoRear], 11);
    setMechWeight(f.editor, 20);
    struct Expect {
        P position;
        int points;
    };
    for (const Expect& e :
         {Expect{P::Head, 9}, Expect{P::LeftTorso, 10}, Expect{P::LeftTorsoRear, 0},
          Expect{P::CenterTorso, 12}, Expect{P::CenterTorsoRear, 0}, Expect{P::RightTorso, 10},
          Expect{P::RightTorsoRear, 0}, Expect{P::LeftArm, 6}, Expect{P::RightArm, 6},
          Expect{P::LeftLeg, 8}, Expect{P::RightLeg, 8}}) {
        EXPECT_EQ(d.armor[e.position], e.points) << "position " << code(e.position);
    }
    // At the new tonnage, each rear limit stays equal to its front limit.
    EXPECT_EQ(d.armorMaximum[P::LeftTorsoRear], d.armorMaximum[P::LeftTorso]);
    EXPECT_EQ(d.armorMaximum[P::CenterTorsoRear], d.armorMaximum[P::CenterTorso]);
    EXPECT_EQ(d.armorMaximum[P::RightTorsoRear], d.armorMaximum[P::RightTorso]);
    // 9+10+12+10+6+6+8+8 = 69, with every rear torso position emptied.
    EXPECT_EQ(d.armorVal, 69);
    EXPECT_EQ(category(d, SummaryCategory::Armor), "4.31");  // 69 / 16 = 4.3125, cut
    EXPECT_EQ(category(d, SummaryCategory::Total), "9.31");
}

TEST(TonnageRule, CommandConsoleGoesBelowSixtyTons) {
    Fixture f;
    MechDesign& d = f.design;
    setMechWeight(f.editor, 60);
    d.cockpit = Cockpit::CommandConsole;
    SlotEntry& console = d.grid.at(Location::Head, 4);
    console.content = fixedContent(FixedItem::CommandConsole);
    console.text = "Command Console";
    // Controls is set to a console's weight by hand, so that its reset to 3.00 can be seen.
    d.tonnage[SummaryCategory::Controls] = 6.0f;

    // At 65 tons the console stays; it is only dropped below 60.
    setMechWeight(f.editor, 65);
    EXPECT_EQ(d.cockpit, Cockpit::CommandConsole);
    setMechWeight(f.editor, 55);
    EXPECT_EQ(d.cockpit, Cockpit::Standard);
    // The console's head slot is cleared in content, flags and text.
    EXPECT_EQ(console.content, 0);
    EXPECT_EQ(console.flags, 0);
    EXPECT_EQ(console.text, "");
    EXPECT_EQ(category(d, SummaryCategory::Controls), "3.00");
    // The change is silent: no message reaches the host.
    EXPECT_TRUE(f.host.messages.empty());
}

}  // namespace
}  // namespace tarvex
