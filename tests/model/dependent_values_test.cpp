/*
 * Checks the special values: numbered entries computed from mech weight, direct-fire tonnage and
 * engine tonnage, and the items whose weight and slot count follow them. A change of mech weight
 * or a refresh recomputes the entries. Each item weighed by an entry then moves its
 * other-equipment tons and grows or shrinks its placed slots. An item that can no longer fit goes
 * back to the end of the unplaced list. Helpers from the support headers add items by name,
 * install rows and read slots back from `f.design`.
 */
#include "model/dependent_values.h"

#include <gtest/gtest.h>

#include "changes/tonnage.h"
#include "model/design_helpers.h"
#include "model/frame.h"
#include "model/item_lists.h"
#include "model/slot_upkeep.h"
#include "model/summary.h"
#include "support/item_steps.h"

namespace tarvex::test {
namespace {

// These are the three design inputs the formulas read. Each case sets all three, so nothing leaks
// from one case into the next.
struct Inputs {
    int tons;
    float directFire;
    float engine;
};

struct ValueCase {
    Inputs in;
    // This is the number passed to `computeSpecialValue`. The cases for 11 and 20 give 0 even with
    // all inputs high.
    int k;
    float value;
};

// The rows pin each entry's steps. Entry 1 gives 3 at 45 tons and 4 at 50. Entry 4 gives 1 at 5
// tons of direct fire and 2 at 5.25. Entry 7 gives 0.5 for engines of 3 and 5 tons and 1 at 8.5.
// Entry 8 goes 1, 1.5, 5 for 20, 25 and 100 tons.
TEST(SpecialValues, FormulasKeepTheirExactConstants) {
    const std::vector<ValueCase> cases{
        {{45, 0, 0}, 1, 3.0f},   {{50, 0, 0}, 1, 4.0f},    {{45, 0, 0}, 9, 3.0f},
        {{10, 0, 0}, -9, 1.0f},  {{20, 0, 0}, 2, 1.0f},    {{30, 0, 0}, 2, 2.0f},
        {{25, 0, 0}, 3, 1.0f},   {{40, 0, 0}, 3, 2.0f},    {{0, 3, 0}, 4, 1.0f},
        {{0, 5, 0}, 4, 1.0f},    {{0, 5.25f, 0}, 4, 2.0f}, {{0, 3, 0}, 5, 1.0f},
        {{0, 8, 0}, 5, 2.0f},    {{0, 0, 0}, 5, 0.0f},     {{20, 0, 0}, 6, 4.0f},
        {{25, 0, 0}, 6, 5.0f},   {{0, 0, 3}, 7, 0.5f},     {{0, 0, 5}, 7, 0.5f},
        {{0, 0, 8.5f}, 7, 1.0f}, {{0, 0, 0}, 7, 0.0f},     {{20, 0, 0}, 8, 1.0f},
        {{25, 0, 0}, 8, 1.5f},   {{100, 0, 0}, 8, 5.0f},   {{20, 0, 0}, 10, 3.0f},
        {{25, 0, 0}, 10, 4.0f},  {{100, 9, 9}, 11, 0.0f},  {{100, 9, 9}, 20, 0.0f},
    };
    Fixture f;
    for (const ValueCase& c : cases) {
        f.design.mechWeight = c.in.tons;
        f.design.directFireTonnage = c.in.directFire;
        // The engine input is read from the summary's engine tonnage, not from a separate field.
        f.design.tonnage[SummaryCategory::Engine] = c.in.engine;
        EXPECT_FLOAT_EQ(computeSpecialValue(f.editor, c.k), c.value)
            << "k " << c.k << " at " << c.in.tons << "/" << c.in.directFire << "/" << c.in.engine;
    }
}

// Items weighed by an entry add their tons to the other-equipment category, which this helper
// reads.
float other(const MechDesign& d) {
    return d.tonnage[SummaryCategory::OtherEquipment];
}

TEST(SpecialValues, HatchetFollowsTheTonnage) {
    Fixture f;
    setMechWeight(f.editor, 45);
    const int hatchet = addByName(f, 1, "Hatchet");
    // The hatchet's 3 tons appear in the summary only after this refresh.
    refresh(f.editor);
    EXPECT_FLOAT_EQ(other(f.design), 3.0f);
    installRow(f, hatchet, Location::LeftArm);
    ASSERT_EQ(slotsOf(f.design, hatchet).size(), 3u);

    setMechWeight(f.editor, 50);
    EXPECT_FLOAT_EQ(f.design.specialValues[SpecialValue::Hatchet], 4.0f);
    EXPECT_FLOAT_EQ(other(f.design), 4.0f);
    // At 50 tons the hatchet needs 4 slots, and it grows into slot 8 next to its three slots 5..7.
    // At 45 tons it shrinks back, and slot 8 returns to an empty `SlotEntry`.
    EXPECT_EQ(slotsOf(f.design, hatchet),
              (std::vector<std::pair<Location, int>>{{Location::LeftArm, 5},
                                                     {Location::LeftArm, 6},
                                                     {Location::LeftArm, 7},
                                                     {Location::LeftArm, 8}}));
    EXPECT_EQ(f.design.grid.at(Location::LeftArm, 8).text, "Hatchet");

    setMechWeight(f.editor, 45);
    EXPECT_FLOAT_EQ(other(f.design), 3.0f);
    EXPECT_EQ(slotsOf(f.design, hatchet).size(), 3u);
    EXPECT_EQ(f.design.grid.at(Location::LeftArm, 8), SlotEntry{});
}

// The right arm is filled until no slot is free, so the fourth slot needed at 50 tons does not
// exist. The hatchet then leaves the grid whole and becomes the last unplaced row. That frees its
// 3 slots, while its weight still moves to 4 tons.
TEST(SpecialValues, HatchetWithoutRoomToGrowReturnsWhole) {
    Fixture f;
    setMechWeight(f.editor, 45);
    const int hatchet = addByName(f, 1, "Hatchet");
    installRow(f, hatchet, Location::RightArm);
    fillUntilFree(f, Location::RightArm, 0);
    setMechWeight(f.editor, 50);
    EXPECT_TRUE(slotsOf(f.design, hatchet).empty());
    EXPECT_EQ(unplacedRowOf(f.design, hatchet), f.design.unplaced.size());
    EXPECT_EQ(freeSlots(f.design, Location::RightArm), 3);
    EXPECT_FLOAT_EQ(other(f.design), 4.0f);
}

// Each item that weighs by an entry carries its own change: two hatchets both grow.
TEST(SpecialValues, EveryItemOfAnEntryMovesItsWeight) {
    Fixture f;
    setMechWeight(f.editor, 45);
    addByName(f, 1, "Hatchet");
    addByName(f, 1, "Hatchet");
    addByName(f, 1, "Sword");  // weight from entry 8
    refresh(f.editor);
    // At 45 tons the two hatchets weigh 3 each and the sword weighs 2.5. At 70 tons they weigh 5,
    // 5 and 3.5.
    EXPECT_FLOAT_EQ(other(f.design), 3 + 3 + 2.5f);
    setMechWeight(f.editor, 70);
    EXPECT_FLOAT_EQ(other(f.design), 5 + 5 + 3.5f);
    // Each pass removes the current last unplaced row, so after three passes the other-equipment
    // weight is back to 0.
    for (int row = 3; row >= 1; --row) removeUnplaced(f.editor, f.design.unplaced.size());
    EXPECT_FLOAT_EQ(other(f.design), 0.0f);
}

TEST(SpecialValues, TargetingComputerGrowsWithDirectFireAndReturnsAtZero) {
    Fixture f;
    // What choosing the targeting computer leaves: the option set and its internal
    // item in the critical list, weighing entry 5 (0 without direct-fire weapons).
    f.design.sensors = Sensors::TargetingComputer;
    const ItemRef computer{1, ListType::Internal, internal_item::targetingComputer};
    appendUnplaced(f.design, computer, 0);
    // The computer's row is taken right after the append, because it is then the last row.
    const int computerRow = f.design.unplaced.size();

    const int lasers = addByName(f, 1, "Large Laser");  // 5 tons
    refresh(f.editor);
    // 5 tons of direct fire give entry 5 a value of 2. The computer weighs that much and sits in
    // slots through at least slot 2.
    EXPECT_FLOAT_EQ(f.design.specialValues[SpecialValue::TargetingComputerInnerSphere], 2.0f);
    EXPECT_FLOAT_EQ(other(f.design), 2.0f);
    installItem(f.editor, Location::RightTorso, computerRow);
    ASSERT_EQ(f.design.grid.at(Location::RightTorso, 2).content, internal_item::targetingComputer);

    const int gauss = addByName(f, 1, "Gauss Rifle");  // 15 more: 20 / 4 = 5
    refresh(f.editor);
    EXPECT_FLOAT_EQ(other(f.design), 5.0f);
    EXPECT_EQ(f.design.grid.at(Location::RightTorso, 5).content, internal_item::targetingComputer);
    EXPECT_EQ(f.design.grid.at(Location::RightTorso, 5).text, "Targeting Computer");
    // With the computer grown to slot 5 the right torso has 5 of its 10 slots free. Removing the
    // rifle shrinks it back to 2 slots, leaving 8 free.
    EXPECT_EQ(freeSlots(f.design, Location::RightTorso), 5);

    removeUnplaced(f.editor, unplacedRowOf(f.design, gauss));
    EXPECT_EQ(freeSlots(f.design, Location::RightTorso), 8);
    removeUnplaced(f.editor, unplacedRowOf(f.design, lasers));
    EXPECT_FLOAT_EQ(f.design.directFireTonnage, 0.0f);
    EXPECT_FLOAT_EQ(other(f.design), 0.0f);
    EXPECT_EQ(freeSlots(f.design, Location::RightTorso), 10);
    // At 0 direct fire the computer takes no slots. It returns to the end of the unplaced list
    // with a 0 in the last field, and installing that row only posts the message below.
    ASSERT_EQ(f.design.unplaced[f.design.unplaced.size()],
              (UnplacedRow{1, ListType::Internal, 10, 0}));

    installItem(f.editor, Location::RightTorso, f.design.unplaced.size());
    ASSERT_EQ(f.host.messages.size(), 1u);
    EXPECT_EQ(f.host.messages[0],
              "I cannot install an item with 0 criticals.  Either remove the item, or modify your "
              "mech to fix this problem.");
}

// At 95 tons the damage entries are still computed, here 19 and 11, though no item uses them and
// no weight moves.
TEST(SpecialValues, UnusedEntriesChangeNoWeight) {
    Fixture f;
    setMechWeight(f.editor, 95);
    EXPECT_FLOAT_EQ(other(f.design), 0.0f);
    EXPECT_FLOAT_EQ(f.design.specialValues[SpecialValue::HatchetDamage], 19.0f);
    EXPECT_FLOAT_EQ(f.design.specialValues[SpecialValue::SwordDamage], 11.0f);
}

// An internal-list item sized by an entry no option owns cannot be named when it has
// to return to the critical list.
TEST(SpecialValues, UnownedInternalItemHalts) {
    // The table copy changes endo steel's criticals, so installing it puts an internal item sized
    // by an entry into the grid. Recalculation cannot name that item, so it records one halt text
    // on the host and throws `ProgramHalted`.
    EquipmentTable table = shippedTable();
    table.at(1, ListType::Internal, internal_item::endoSteel).criticals = -1;
    Fixture f(table);
    addByName(f, 1, "Hatchet");  // entry 1 in use
    refresh(f.editor);
    appendUnplaced(f.design, itemRef(1, ListType::Internal, internal_item::endoSteel), 0);
    installItem(f.editor, Location::LeftTorso, f.design.unplaced.size());
    ASSERT_EQ(freeSlots(f.design, Location::LeftTorso), 8);
    f.design.mechWeight = 0;  // only a damaged design gets here
    EXPECT_THROW(recalculateSpecialValues(f.editor), ProgramHalted);
    ASSERT_EQ(f.host.halts.size(), 1u);
    EXPECT_EQ(f.host.halts[0],
              "Error: Unrecognized item while recalculating special items!!  Program halted.");
}

}  // namespace
}  // namespace tarvex::test
