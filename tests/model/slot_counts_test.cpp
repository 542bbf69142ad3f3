/*
 * Tests how each location's slot count follows tonnage, mech type, the restrict-criticals option
 * and jump boosters, and what happens to slot contents when counts change. Each test sets the
 * design through the editor or directly and calls resizeLayout or an editor step that resizes. It
 * then reads slotCount, the content of slots past the count, the panel heights and the unplaced
 * list. Shrinking must block every slot past the count, send whole items back to the unplaced list
 * and move built-in components into the remaining slots. Layouts that cannot be made halt with a
 * message.
 */
#include "model/slot_counts.h"

#include <gtest/gtest.h>

#include "changes/tonnage.h"
#include "model/design_helpers.h"
#include "model/frame.h"
#include "model/slot_upkeep.h"
#include "support/item_steps.h"

namespace tarvex::test {
namespace {

// Content of every slot past a location's count.
constexpr std::int16_t blocked = fixedContent(FixedItem::Blocked);

// Expected counts at one tonnage, with the left leg's and left torso's panel heights.
struct CountCase {
    int tons;
    int arms;
    int sideTorsos;
    int legs;
    int legPanel;
    int sidePanel;
};

TEST(SlotCounts, RestrictedCountsFollowTheTonnage) {
    // The head has 6 slots and the centre torso 12 at every weight. Arms rise from 9 at 15 tons to
    // 12 by 80, side torsos reach 12 at 60, and legs go from 5 to 6 by 35. Panel heights track the
    // counts: 9 side slots give 2850 and 12 give 3735.
    const std::vector<CountCase> cases{
        {15, 9, 9, 5, 1670, 2850},   {35, 10, 10, 6, 1980, 3130}, {40, 11, 11, 6, 1980, 3400},
        {60, 11, 12, 6, 1980, 3735}, {80, 12, 12, 6, 1980, 3735}, {100, 12, 12, 6, 1980, 3735},
    };
    for (const CountCase& c : cases) {
        Fixture f;
        setMechWeight(f.editor, c.tons);
        const MechDesign& d = f.design;
        const std::vector<std::pair<Location, int>> expected{{Location::Head, 6},
                                                             {Location::CenterTorso, 12},
                                                             {Location::LeftArm, c.arms},
                                                             {Location::RightArm, c.arms},
                                                             {Location::LeftTorso, c.sideTorsos},
                                                             {Location::RightTorso, c.sideTorsos},
                                                             {Location::LeftLeg, c.legs},
                                                             {Location::RightLeg, c.legs}};
        for (const auto& [location, count] : expected) {
            EXPECT_EQ(d.grid.slotCount(location), count)
                << c.tons << " tons, location " << location;
            // Every slot past the count must hold the blocked marker.
            for (int s = count + 1; s <= slotsPerLocation; ++s)
                EXPECT_EQ(d.grid.at(location, s).content, blocked) << location << "/" << s;
        }
        EXPECT_EQ(slotPanelHeight(d, Location::LeftLeg), c.legPanel);
        EXPECT_EQ(slotPanelHeight(d, Location::LeftTorso), c.sidePanel);
    }
}

TEST(SlotCounts, QuadFrontLegsTakeTheLegCount) {
    Fixture f;
    f.design.mechType = MechType::Quad;
    // The type is set directly, so resizeLayout is called to apply it.
    resizeLayout(f.editor);
    // A quad's arm locations get 6 slots whether restricted or not, while the torso opens to 12.
    EXPECT_EQ(f.design.grid.slotCount(Location::LeftArm), 6);
    f.design.restrictCriticals = false;
    resizeLayout(f.editor);
    EXPECT_EQ(f.design.grid.slotCount(Location::RightArm), 6);
    EXPECT_EQ(f.design.grid.slotCount(Location::RightTorso), 12);
}

TEST(SlotCounts, ArmlessArmsAreLeftAlone) {
    Fixture f;
    f.design.mechType = MechType::Armless;
    f.design.restrictCriticals = false;
    resizeLayout(f.editor);
    // Unrestricted, the torsos open to 12 but the armless arms keep 10.
    EXPECT_EQ(f.design.grid.slotCount(Location::LeftArm), 10);
    EXPECT_EQ(f.design.grid.slotCount(Location::LeftTorso), 12);
}

TEST(SlotCounts, GrowingReopensAndShrinkingReturnsItemsWhole) {
    Fixture f;
    setMechWeight(f.editor, 35);
    // Growing from 35 to 40 tons opens left torso slot 11 as an empty slot, giving 11 free.
    setMechWeight(f.editor, 40);
    EXPECT_EQ(f.design.grid.at(Location::LeftTorso, 11).content, 0);
    EXPECT_EQ(freeSlots(f.design, Location::LeftTorso), 11);

    fillUntilFree(f, Location::LeftTorso, 2);
    const int laser = addByName(f, 1, "Large Laser");
    installRow(f, laser, Location::LeftTorso);
    // The large laser fills the two remaining slots, 10 and 11.
    ASSERT_EQ(slotsOf(f.design, laser), (std::vector<std::pair<Location, int>>{
                                            {Location::LeftTorso, 10}, {Location::LeftTorso, 11}}));
    // Going back to 35 tons closes slot 11. The laser returns whole to the unplaced list, which
    // frees slot 10 as well, and slot 11 is blocked with empty text.
    setMechWeight(f.editor, 35);
    EXPECT_TRUE(slotsOf(f.design, laser).empty());
    EXPECT_NE(unplacedRowOf(f.design, laser), 0);
    EXPECT_EQ(f.design.grid.at(Location::LeftTorso, 10).content, 0);
    EXPECT_EQ(f.design.grid.at(Location::LeftTorso, 11).content, blocked);
    EXPECT_EQ(f.design.grid.at(Location::LeftTorso, 11).text, "");
}

TEST(SlotCounts, RestrictCriticalsToggle) {
    Fixture f;
    toggleRestrictCriticals(f.editor);
    EXPECT_FALSE(f.design.restrictCriticals);
    for (Location location :
         {Location::LeftTorso, Location::RightTorso, Location::LeftArm, Location::RightArm}) {
        // Unrestricted, side torsos and arms have 12 open slots and a panel height of 3735, while
        // legs stay at 6.
        EXPECT_EQ(f.design.grid.slotCount(location), 12);
        EXPECT_EQ(f.design.grid.at(location, 12).content, 0);
        EXPECT_EQ(slotPanelHeight(f.design, location), 3735);
    }
    EXPECT_EQ(f.design.grid.slotCount(Location::LeftLeg), 6);
    const int laser = addByName(f, 1, "Small Laser");
    // Filling the right arm down to its last free slot puts the small laser in slot 12.
    fillUntilFree(f, Location::RightArm, 1);
    installRow(f, laser, Location::RightArm);
    ASSERT_EQ(slotsOf(f.design, laser),
              (std::vector<std::pair<Location, int>>{{Location::RightArm, 12}}));
    // Restricting again drops the arm to 10 slots, blocks 11 and 12, and returns the laser to the
    // unplaced list.
    toggleRestrictCriticals(f.editor);
    EXPECT_EQ(f.design.grid.slotCount(Location::RightArm), 10);
    EXPECT_EQ(f.design.grid.at(Location::RightArm, 11).content, blocked);
    EXPECT_EQ(f.design.grid.at(Location::RightArm, 12).content, blocked);
    EXPECT_NE(unplacedRowOf(f.design, laser), 0);
}

TEST(SlotCounts, BuiltInComponentsMoveIntoTheRemainingSlots) {
    Fixture f;
    toggleRestrictCriticals(f.editor);
    SlotEntry& turret = f.design.grid.at(Location::LeftTorso, 12);
    // A hand-made armored turret in left torso slot 12, a slot that restriction will close.
    turret.content = fixedContent(FixedItem::Turret);
    turret.flags = slotflag::armored;
    turret.text = "Turret";
    installRow(f, addByName(f, 1, "Medium Laser"), Location::LeftTorso);
    toggleRestrictCriticals(f.editor);
    // The lowest empty slot takes it, with its armor.
    EXPECT_EQ(f.design.grid.at(Location::LeftTorso, 2).content, fixedContent(FixedItem::Turret));
    EXPECT_EQ(f.design.grid.at(Location::LeftTorso, 2).text, "Turret");
    // The armored flag shows as the Armored style in its new slot.
    EXPECT_EQ(f.design.grid.at(Location::LeftTorso, 2).style, SlotStyle::Armored);
    EXPECT_EQ(f.design.grid.at(Location::LeftTorso, 12).content, blocked);

    // With no empty slot left the lowest item makes way and returns to the list.
    Fixture g;
    toggleRestrictCriticals(g.editor);
    // Slot 11 closes under restriction, so the Null Signature System there must move.
    g.design.grid.at(Location::RightTorso, 11).content =
        fixedContent(FixedItem::NullSignatureSystem);
    // Every other right torso slot is filled, leaving no empty slot for it.
    fillUntilFree(g, Location::RightTorso, 0);
    const int lowest = g.design.grid.at(Location::RightTorso, 1).mountedRow;
    toggleRestrictCriticals(g.editor);
    // The system takes slot 1 and pushes the item there back to the unplaced list, and the torso
    // stays full.
    EXPECT_EQ(g.design.grid.at(Location::RightTorso, 1).content,
              fixedContent(FixedItem::NullSignatureSystem));
    EXPECT_NE(unplacedRowOf(g.design, lowest), 0);
    EXPECT_EQ(freeSlots(g.design, Location::RightTorso), 0);
}

TEST(SlotCounts, JumpBoostersFillTheFreeLegSlots) {
    Fixture f;
    f.design.jumpSecondary = true;
    // jumpSecondary is set directly, and resizeLayout then fills slots 5 and 6 of both legs with
    // boosters.
    resizeLayout(f.editor);
    for (Location location : {Location::LeftLeg, Location::RightLeg}) {
        for (int s : {5, 6}) {
            EXPECT_EQ(f.design.grid.at(location, s).content,
                      fixedContent(FixedItem::MechanicalJumpBooster));
            EXPECT_EQ(slotText(f.design, location, s), "Mechanical Jump Booster");
        }
    }
    EXPECT_EQ(f.design.grid.at(Location::LeftArm, 5).content, 0);  // a bi-ped's arms take none
}

// A leg that shrinks with a booster below its Null Signature System: the booster makes
// way, since the boosters' own rule refills whatever room is left.
TEST(SlotCounts, ABoosterMakesWayForAComponentThatMustStay) {
    Fixture f;
    f.design.jumpSecondary = true;
    SlotEntry& nss = f.design.grid.at(Location::LeftLeg, 6);
    nss.content = fixedContent(FixedItem::NullSignatureSystem);
    nss.text = "Null Signature System";
    resizeLayout(f.editor);
    // The booster takes slot 5, below the Null Signature System in slot 6.
    ASSERT_EQ(f.design.grid.at(Location::LeftLeg, 5).content,
              fixedContent(FixedItem::MechanicalJumpBooster));
    // At 15 tons the leg drops to 5 slots: the system moves into slot 5, the booster gives way,
    // and slot 6 is blocked.
    setMechWeight(f.editor, 15);
    EXPECT_EQ(f.design.grid.slotCount(Location::LeftLeg), 5);
    EXPECT_EQ(f.design.grid.at(Location::LeftLeg, 5).content,
              fixedContent(FixedItem::NullSignatureSystem));
    EXPECT_EQ(slotText(f.design, Location::LeftLeg, 5), "Null Signature System");
    EXPECT_EQ(f.design.grid.at(Location::LeftLeg, 6).content, blocked);
}

TEST(SlotCounts, ImpossibleLayoutsHalt) {
    Fixture f;
    // 7 is not a size the resize knows, so it halts.
    EXPECT_THROW(resizeLocation(f.editor, Location::LeftTorso, 7), ProgramHalted);
    ASSERT_EQ(f.host.halts.size(), 1u);
    EXPECT_EQ(f.host.halts[0],
              "Critical Error!! Unknown size during layout resize ... Program Halted.");

    setMechWeight(f.editor, 40);
    // With a Cockpit in slot 11, a slot that 35 tons closes, the weight is set directly and
    // resizeLayout reports a fixed item in a removable position and halts.
    f.design.grid.at(Location::LeftTorso, 11).content = fixedContent(FixedItem::Cockpit);
    f.design.mechWeight = 35;
    EXPECT_THROW(resizeLayout(f.editor), ProgramHalted);
    ASSERT_EQ(f.host.halts.size(), 2u);
    EXPECT_EQ(
        f.host.halts[1],
        "Critical Error: Invalid Fixed Item #1 located in removable position.  Program Halted.");
}

}  // namespace
}  // namespace tarvex::test
