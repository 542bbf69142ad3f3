/*
 * Checks how the Artemis IV and V selections change placed and unplaced missile racks. Selecting a
 * level gives each matching installed rack FCS slots that repeat its content and carry the artemis
 * flag, and adds their weight to the weapons category. Racks without room return to the unplaced
 * rows, and unplaced racks gain only the weight until they are installed. Deselecting, or
 * narrowing to fewer rack kinds, removes those slots and that weight again. A rack and its FCS
 * slot share the rear mark.
 */
#include "options/artemis.h"

#include <gtest/gtest.h>

#include "model/slot_attributes.h"
#include "options/cockpit.h"
#include "support/item_steps.h"

namespace tarvex {
namespace {

using test::addByName;
using test::Fixture;
using test::installRow;
using test::slotsOf;

using Slots = std::vector<std::pair<Location, int>>;

TEST(Artemis, FireControlJoinsPlacedSrmRacksButNotStreaks) {
    Fixture f;
    MechDesign& d = f.design;
    const int srm = addByName(f, 1, "SRM 2");            // 1 ton, 1 slot
    const int streak = addByName(f, 1, "Streak SRM 2");  // 1.5 tons, 1 slot
    installRow(f, srm, Location::RightArm);
    installRow(f, streak, Location::LeftArm);
    ASSERT_FLOAT_EQ(d.tonnage[SummaryCategory::Weapons], 2.5f);

    // Artemis IV for SRMs adds one slot and one ton to the SRM 2 and nothing to the Streak SRM 2.
    selectArtemisIV(f.editor, Artemis::Srms);
    EXPECT_EQ(slotsOf(d, srm), (Slots{{Location::RightArm, 5}, {Location::RightArm, 6}}));
    const SlotEntry& fcs = d.grid.at(Location::RightArm, 6);
    EXPECT_EQ(fcs.text, "Artemis IV FCS");
    EXPECT_EQ(fcs.flags, slotflag::artemis);
    // The FCS slot repeats the rack's content code, tying it to the same item.
    EXPECT_EQ(fcs.content, d.grid.at(Location::RightArm, 5).content);
    EXPECT_EQ(slotsOf(d, streak), (Slots{{Location::LeftArm, 5}}));
    EXPECT_FLOAT_EQ(d.tonnage[SummaryCategory::Weapons], 3.5f);

    selectArtemisIV(f.editor, Artemis::None);
    EXPECT_EQ(slotsOf(d, srm), (Slots{{Location::RightArm, 5}}));
    EXPECT_FLOAT_EQ(d.tonnage[SummaryCategory::Weapons], 2.5f);
}

TEST(Artemis, ArtemisVFromAFullCentreTorsoSpillsIntoTheHead) {
    Fixture f;
    MechDesign& d = f.design;
    d.techBase = TechBase::Clan;
    selectCockpit(f.editor, Cockpit::Small);   // head slots 4 and 6 free
    const int lrm = addByName(f, 2, "LRM 5");  // 1 ton, 1 slot
    installRow(f, lrm, Location::CenterTorso);
    // Fills the centre torso until no cell is free; the LRM stays in slot 11.
    test::fillUntilFree(f, Location::CenterTorso, 0);
    ASSERT_EQ(slotsOf(d, lrm), (Slots{{Location::CenterTorso, 11}}));
    const float weapons = d.tonnage[SummaryCategory::Weapons];

    // With no room left in the centre torso, the two Artemis V slots go to head slots 4 and 6,
    // adding 1.5 tons.
    selectArtemisV(f.editor, Artemis::Lrms);
    EXPECT_EQ(slotsOf(d, lrm),
              (Slots{{Location::Head, 4}, {Location::Head, 6}, {Location::CenterTorso, 11}}));
    EXPECT_EQ(d.grid.at(Location::Head, 4).text, "Artemis V FCS");
    EXPECT_EQ(d.grid.at(Location::Head, 6).text, "Artemis V FCS");
    EXPECT_FLOAT_EQ(d.tonnage[SummaryCategory::Weapons], weapons + 1.5f);
}

TEST(Artemis, RackWithoutRoomGoesBackAndUnplacedRacksOnlyGainWeight) {
    Fixture f;
    MechDesign& d = f.design;
    const int placed = addByName(f, 1, "LRM 5");  // 2 tons, 1 slot
    installRow(f, placed, Location::RightArm);
    // The right arm is filled so the LRM 5 has no cell for a fire control slot.
    test::fillUntilFree(f, Location::RightArm, 0);
    const int waiting = addByName(f, 1, "LRM 10");  // 5 tons, 2 slots
    const float weapons = d.tonnage[SummaryCategory::Weapons];

    // The placed rack cannot take its FCS slot, so it is uninstalled to an unplaced row. Both
    // racks still gain a ton each, 2 in all.
    selectArtemisIV(f.editor, Artemis::Lrms);
    EXPECT_TRUE(slotsOf(d, placed).empty());
    EXPECT_GT(test::unplacedRowOf(d, placed), 0);
    EXPECT_FLOAT_EQ(d.tonnage[SummaryCategory::Weapons], weapons + 2.0f);

    // Installed later, a rack brings its fire control with it.
    installRow(f, waiting, Location::LeftTorso);
    // The LRM 10's two slots plus one FCS slot make 3, with the FCS in slot 3 after the rack.
    EXPECT_EQ(slotsOf(d, waiting).size(), 3u);
    EXPECT_EQ(d.grid.at(Location::LeftTorso, 3).text, "Artemis IV FCS");
}

TEST(Artemis, RearMountedRackGetsItsFireControlInParentheses) {
    Fixture f;
    MechDesign& d = f.design;
    const int srm = addByName(f, 1, "SRM 4");
    installRow(f, srm, Location::LeftTorso);
    // Turning the rear mount on wraps the rack's text in parentheses.
    toggleRearMount(f.editor, Location::LeftTorso, 1);
    ASSERT_EQ(d.grid.at(Location::LeftTorso, 1).text, "(SRM 4)");

    // The new FCS slot inherits the rear flag and the parentheses.
    selectArtemisIV(f.editor, Artemis::Both);
    EXPECT_EQ(d.grid.at(Location::LeftTorso, 2).text, "(Artemis IV FCS)");
    EXPECT_EQ(d.grid.at(Location::LeftTorso, 2).flags, slotflag::artemis | slotflag::rear);

    // Facing forward again, the whole rack drops its parentheses.
    toggleRearMount(f.editor, Location::LeftTorso, 2);
    EXPECT_EQ(d.grid.at(Location::LeftTorso, 1).text, "SRM 4");
    EXPECT_EQ(d.grid.at(Location::LeftTorso, 2).text, "Artemis IV FCS");
    EXPECT_EQ(d.grid.at(Location::LeftTorso, 2).flags, slotflag::artemis);
}

TEST(Artemis, BothToSrmsTakesOnlyTheLrmFireControlOut) {
    Fixture f;
    MechDesign& d = f.design;
    const int srm = addByName(f, 1, "SRM 6");
    const int lrm = addByName(f, 1, "LRM 5");
    installRow(f, srm, Location::RightArm);
    installRow(f, lrm, Location::LeftArm);
    selectArtemisIV(f.editor, Artemis::Both);
    ASSERT_EQ(slotsOf(d, srm).size(), 3u);
    ASSERT_EQ(slotsOf(d, lrm).size(), 2u);
    const float weapons = d.tonnage[SummaryCategory::Weapons];

    // Narrowing from Both to SRMs leaves the SRM 6 with its three slots. It returns the LRM 5 to
    // its single slot and removes 1 ton.
    selectArtemisIV(f.editor, Artemis::Srms);
    EXPECT_EQ(slotsOf(d, srm).size(), 3u);
    EXPECT_EQ(slotsOf(d, lrm), (Slots{{Location::LeftArm, 5}}));
    EXPECT_EQ(d.grid.at(Location::LeftArm, 5).text, "LRM 5");
    EXPECT_FLOAT_EQ(d.tonnage[SummaryCategory::Weapons], weapons - 1.0f);
}

}  // namespace
}  // namespace tarvex
