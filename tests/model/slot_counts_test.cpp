#include "model/slot_counts.h"

#include <gtest/gtest.h>

#include "model/design_helpers.h"
#include "model/frame.h"
#include "model/item_steps.h"
#include "model/slot_upkeep.h"

namespace tarvex::test {
namespace {

constexpr std::int16_t blocked = fixedContent(FixedItem::Blocked);

struct CountCase {
    int tons;
    int arms;
    int sideTorsos;
    int legs;
    int legPanel;
    int sidePanel;
};

TEST(SlotCounts, RestrictedCountsFollowTheTonnage) {
    const std::vector<CountCase> cases{
        {15, 9, 9, 5, 1670, 2850},   {35, 10, 10, 6, 1980, 3130}, {40, 11, 11, 6, 1980, 3400},
        {60, 11, 12, 6, 1980, 3735}, {80, 12, 12, 6, 1980, 3735}, {100, 12, 12, 6, 1980, 3735},
    };
    for (const CountCase& c : cases) {
        Fixture f;
        setMechWeight(f.editor, c.tons);
        const MechDesign& d = f.design;
        const std::vector<std::pair<int, int>> expected{
            {loc::HD, 6},      {loc::CT, 12},           {loc::LA, c.arms},
            {loc::RA, c.arms}, {loc::LT, c.sideTorsos}, {loc::RT, c.sideTorsos},
            {loc::LL, c.legs}, {loc::RL, c.legs}};
        for (const auto& [location, count] : expected) {
            EXPECT_EQ(d.grid.slotCount(location), count)
                << c.tons << " tons, location " << location;
            for (int s = count + 1; s <= slotsPerLocation; ++s)
                EXPECT_EQ(d.grid.at(location, s).content, blocked) << location << "/" << s;
        }
        EXPECT_EQ(slotPanelHeight(d, loc::LL), c.legPanel);
        EXPECT_EQ(slotPanelHeight(d, loc::LT), c.sidePanel);
    }
}

TEST(SlotCounts, QuadFrontLegsTakeTheLegCount) {
    Fixture f;
    f.design.mechType = MechType::Quad;
    resizeLayout(f.editor);
    EXPECT_EQ(f.design.grid.slotCount(loc::LA), 6);
    f.design.restrictCriticals = false;
    resizeLayout(f.editor);
    EXPECT_EQ(f.design.grid.slotCount(loc::RA), 6);
    EXPECT_EQ(f.design.grid.slotCount(loc::RT), 12);
}

TEST(SlotCounts, ArmlessArmsAreLeftAlone) {
    Fixture f;
    f.design.mechType = MechType::Armless;
    f.design.restrictCriticals = false;
    resizeLayout(f.editor);
    EXPECT_EQ(f.design.grid.slotCount(loc::LA), 10);
    EXPECT_EQ(f.design.grid.slotCount(loc::LT), 12);
}

TEST(SlotCounts, GrowingReopensAndShrinkingReturnsItemsWhole) {
    Fixture f;
    setMechWeight(f.editor, 35);
    setMechWeight(f.editor, 40);
    EXPECT_EQ(f.design.grid.at(loc::LT, 11).content, 0);
    EXPECT_EQ(freeSlots(f.design, loc::LT), 11);

    fillUntilFree(f, loc::LT, 2);
    const int laser = addByName(f, 1, "Large Laser");
    installRow(f, laser, loc::LT);
    ASSERT_EQ(slotsOf(f.design, laser),
              (std::vector<std::pair<int, int>>{{loc::LT, 10}, {loc::LT, 11}}));
    setMechWeight(f.editor, 35);
    EXPECT_TRUE(slotsOf(f.design, laser).empty());
    EXPECT_NE(unplacedRowOf(f.design, laser), 0);
    EXPECT_EQ(f.design.grid.at(loc::LT, 10).content, 0);
    EXPECT_EQ(f.design.grid.at(loc::LT, 11).content, blocked);
    EXPECT_EQ(f.design.grid.at(loc::LT, 11).text, "");
}

TEST(SlotCounts, RestrictCriticalsToggle) {
    Fixture f;
    toggleRestrictCriticals(f.editor);
    EXPECT_FALSE(f.design.restrictCriticals);
    for (int location : {loc::LT, loc::RT, loc::LA, loc::RA}) {
        EXPECT_EQ(f.design.grid.slotCount(location), 12);
        EXPECT_EQ(f.design.grid.at(location, 12).content, 0);
        EXPECT_EQ(slotPanelHeight(f.design, location), 3735);
    }
    EXPECT_EQ(f.design.grid.slotCount(loc::LL), 6);
    const int laser = addByName(f, 1, "Small Laser");
    fillUntilFree(f, loc::RA, 1);
    installRow(f, laser, loc::RA);
    ASSERT_EQ(slotsOf(f.design, laser), (std::vector<std::pair<int, int>>{{loc::RA, 12}}));
    toggleRestrictCriticals(f.editor);
    EXPECT_EQ(f.design.grid.slotCount(loc::RA), 10);
    EXPECT_EQ(f.design.grid.at(loc::RA, 11).content, blocked);
    EXPECT_EQ(f.design.grid.at(loc::RA, 12).content, blocked);
    EXPECT_NE(unplacedRowOf(f.design, laser), 0);
}

TEST(SlotCounts, BuiltInComponentsMoveIntoTheRemainingSlots) {
    Fixture f;
    toggleRestrictCriticals(f.editor);
    SlotEntry& turret = f.design.grid.at(loc::LT, 12);
    turret.content = fixedContent(FixedItem::Turret);
    turret.flags = slotflag::armored;
    turret.text = "Turret";
    installRow(f, addByName(f, 1, "Medium Laser"), loc::LT);
    toggleRestrictCriticals(f.editor);
    // The lowest empty slot takes it, with its armor.
    EXPECT_EQ(f.design.grid.at(loc::LT, 2).content, fixedContent(FixedItem::Turret));
    EXPECT_EQ(f.design.grid.at(loc::LT, 2).text, "Turret");
    EXPECT_EQ(f.design.grid.at(loc::LT, 2).style, styleArmored);
    EXPECT_EQ(f.design.grid.at(loc::LT, 12).content, blocked);

    // With no empty slot left the lowest item makes way and returns to the list.
    Fixture g;
    toggleRestrictCriticals(g.editor);
    g.design.grid.at(loc::RT, 11).content = fixedContent(FixedItem::NullSignatureSystem);
    fillUntilFree(g, loc::RT, 0);
    const int lowest = g.design.grid.at(loc::RT, 1).mountedRow;
    toggleRestrictCriticals(g.editor);
    EXPECT_EQ(g.design.grid.at(loc::RT, 1).content, fixedContent(FixedItem::NullSignatureSystem));
    EXPECT_NE(unplacedRowOf(g.design, lowest), 0);
    EXPECT_EQ(freeSlots(g.design, loc::RT), 0);
}

TEST(SlotCounts, JumpBoostersFillTheFreeLegSlots) {
    Fixture f;
    f.design.jumpSecondary = true;
    resizeLayout(f.editor);
    for (int location : {loc::LL, loc::RL}) {
        for (int s : {5, 6}) {
            EXPECT_EQ(f.design.grid.at(location, s).content,
                      fixedContent(FixedItem::MechanicalJumpBooster));
            EXPECT_EQ(slotText(f.design, location, s), "Mechanical Jump Booster");
        }
    }
    EXPECT_EQ(f.design.grid.at(loc::LA, 5).content, 0);  // a bi-ped's arms take none
}

// A leg that shrinks with a booster below its Null Signature System: the booster makes
// way, since the boosters' own rule refills whatever room is left.
TEST(SlotCounts, ABoosterMakesWayForAComponentThatMustStay) {
    Fixture f;
    f.design.jumpSecondary = true;
    SlotEntry& nss = f.design.grid.at(loc::LL, 6);
    nss.content = fixedContent(FixedItem::NullSignatureSystem);
    nss.text = "Null Signature System";
    resizeLayout(f.editor);
    ASSERT_EQ(f.design.grid.at(loc::LL, 5).content, fixedContent(FixedItem::MechanicalJumpBooster));
    setMechWeight(f.editor, 15);
    EXPECT_EQ(f.design.grid.slotCount(loc::LL), 5);
    EXPECT_EQ(f.design.grid.at(loc::LL, 5).content, fixedContent(FixedItem::NullSignatureSystem));
    EXPECT_EQ(slotText(f.design, loc::LL, 5), "Null Signature System");
    EXPECT_EQ(f.design.grid.at(loc::LL, 6).content, blocked);
}

TEST(SlotCounts, ImpossibleLayoutsHalt) {
    Fixture f;
    EXPECT_THROW(resizeLocation(f.editor, loc::LT, 7), ProgramHalted);
    ASSERT_EQ(f.host.halts.size(), 1u);
    EXPECT_EQ(f.host.halts[0],
              "Critical Error!! Unknown size during layout resize ... Program Halted.");

    setMechWeight(f.editor, 40);
    f.design.grid.at(loc::LT, 11).content = fixedContent(FixedItem::Cockpit);
    f.design.mechWeight = 35;
    EXPECT_THROW(resizeLayout(f.editor), ProgramHalted);
    ASSERT_EQ(f.host.halts.size(), 2u);
    EXPECT_EQ(
        f.host.halts[1],
        "Critical Error: Invalid Fixed Item #1 located in removable position.  Program Halted.");
}

}  // namespace
}  // namespace tarvex::test
