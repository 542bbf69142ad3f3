#include "options/artemis.h"

#include <gtest/gtest.h>

#include "../model/item_steps.h"
#include "model/slot_attributes.h"
#include "options/cockpit.h"

namespace tarvex {
namespace {

using test::addByName;
using test::Fixture;
using test::installRow;
using test::slotsOf;

using Slots = std::vector<std::pair<int, int>>;

TEST(Artemis, FireControlJoinsPlacedSrmRacksButNotStreaks) {
    Fixture f;
    MechDesign& d = f.design;
    const int srm = addByName(f, 1, "SRM 2");            // 1 ton, 1 slot
    const int streak = addByName(f, 1, "Streak SRM 2");  // 1.5 tons, 1 slot
    installRow(f, srm, loc::RA);
    installRow(f, streak, loc::LA);
    ASSERT_FLOAT_EQ(d.tonnage[summary::weapons], 2.5f);

    selectArtemisIV(f.editor, Artemis::Srms);
    EXPECT_EQ(slotsOf(d, srm), (Slots{{loc::RA, 5}, {loc::RA, 6}}));
    const SlotEntry& fcs = d.grid.at(loc::RA, 6);
    EXPECT_EQ(fcs.text, "Artemis IV FCS");
    EXPECT_EQ(fcs.flags, slotflag::artemis);
    EXPECT_EQ(fcs.content, d.grid.at(loc::RA, 5).content);
    EXPECT_EQ(slotsOf(d, streak), (Slots{{loc::LA, 5}}));
    EXPECT_FLOAT_EQ(d.tonnage[summary::weapons], 3.5f);

    selectArtemisIV(f.editor, Artemis::None);
    EXPECT_EQ(slotsOf(d, srm), (Slots{{loc::RA, 5}}));
    EXPECT_FLOAT_EQ(d.tonnage[summary::weapons], 2.5f);
}

TEST(Artemis, ArtemisVFromAFullCentreTorsoSpillsIntoTheHead) {
    Fixture f;
    MechDesign& d = f.design;
    d.techBase = TechBase::Clan;
    selectCockpit(f.editor, Cockpit::Small);   // head slots 4 and 6 free
    const int lrm = addByName(f, 2, "LRM 5");  // 1 ton, 1 slot
    installRow(f, lrm, loc::CT);
    test::fillUntilFree(f, loc::CT, 0);
    ASSERT_EQ(slotsOf(d, lrm), (Slots{{loc::CT, 11}}));
    const float weapons = d.tonnage[summary::weapons];

    selectArtemisV(f.editor, Artemis::Lrms);
    EXPECT_EQ(slotsOf(d, lrm), (Slots{{loc::HD, 4}, {loc::HD, 6}, {loc::CT, 11}}));
    EXPECT_EQ(d.grid.at(loc::HD, 4).text, "Artemis V FCS");
    EXPECT_EQ(d.grid.at(loc::HD, 6).text, "Artemis V FCS");
    EXPECT_FLOAT_EQ(d.tonnage[summary::weapons], weapons + 1.5f);
}

TEST(Artemis, RackWithoutRoomGoesBackAndUnplacedRacksOnlyGainWeight) {
    Fixture f;
    MechDesign& d = f.design;
    const int placed = addByName(f, 1, "LRM 5");  // 2 tons, 1 slot
    installRow(f, placed, loc::RA);
    test::fillUntilFree(f, loc::RA, 0);
    const int waiting = addByName(f, 1, "LRM 10");  // 5 tons, 2 slots
    const float weapons = d.tonnage[summary::weapons];

    selectArtemisIV(f.editor, Artemis::Lrms);
    EXPECT_TRUE(slotsOf(d, placed).empty());
    EXPECT_GT(test::unplacedRowOf(d, placed), 0);
    EXPECT_FLOAT_EQ(d.tonnage[summary::weapons], weapons + 2.0f);

    // Installed later, a rack brings its fire control with it.
    installRow(f, waiting, loc::LT);
    EXPECT_EQ(slotsOf(d, waiting).size(), 3u);
    EXPECT_EQ(d.grid.at(loc::LT, 3).text, "Artemis IV FCS");
}

TEST(Artemis, RearMountedRackGetsItsFireControlInParentheses) {
    Fixture f;
    MechDesign& d = f.design;
    const int srm = addByName(f, 1, "SRM 4");
    installRow(f, srm, loc::LT);
    toggleRearMount(f.editor, loc::LT, 1);
    ASSERT_EQ(d.grid.at(loc::LT, 1).text, "(SRM 4)");

    selectArtemisIV(f.editor, Artemis::Both);
    EXPECT_EQ(d.grid.at(loc::LT, 2).text, "(Artemis IV FCS)");
    EXPECT_EQ(d.grid.at(loc::LT, 2).flags, slotflag::artemis | slotflag::rear);

    // Facing forward again, the whole rack drops its parentheses.
    toggleRearMount(f.editor, loc::LT, 2);
    EXPECT_EQ(d.grid.at(loc::LT, 1).text, "SRM 4");
    EXPECT_EQ(d.grid.at(loc::LT, 2).text, "Artemis IV FCS");
    EXPECT_EQ(d.grid.at(loc::LT, 2).flags, slotflag::artemis);
}

TEST(Artemis, BothToSrmsTakesOnlyTheLrmFireControlOut) {
    Fixture f;
    MechDesign& d = f.design;
    const int srm = addByName(f, 1, "SRM 6");
    const int lrm = addByName(f, 1, "LRM 5");
    installRow(f, srm, loc::RA);
    installRow(f, lrm, loc::LA);
    selectArtemisIV(f.editor, Artemis::Both);
    ASSERT_EQ(slotsOf(d, srm).size(), 3u);
    ASSERT_EQ(slotsOf(d, lrm).size(), 2u);
    const float weapons = d.tonnage[summary::weapons];

    selectArtemisIV(f.editor, Artemis::Srms);
    EXPECT_EQ(slotsOf(d, srm).size(), 3u);
    EXPECT_EQ(slotsOf(d, lrm), (Slots{{loc::LA, 5}}));
    EXPECT_EQ(d.grid.at(loc::LA, 5).text, "LRM 5");
    EXPECT_FLOAT_EQ(d.tonnage[summary::weapons], weapons - 1.0f);
}

}  // namespace
}  // namespace tarvex
