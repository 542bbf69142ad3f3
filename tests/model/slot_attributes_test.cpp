/*
 * Tests the slot attributes set on installed items and built-in slots: turrets and the load they
 * carry, turret placement as the location choice changes, rear mounting and armored components.
 * Each test builds a Fixture, installs items through the shared steps, toggles an attribute
 * through the editor, and reads the slot grid, turretLoad and the Other Equipment total. A
 * turret's weight follows from its load, so the tests attach and detach items and trace the
 * tonnage step by step. Turret placement can fail with a message or, when the grid is
 * inconsistent, halt the program, and both outcomes are checked through the fixture's host.
 */
#include "model/slot_attributes.h"

#include <gtest/gtest.h>

#include "model/dependent_values.h"
#include "model/slot_upkeep.h"
#include "model/summary.h"
#include "options/cockpit.h"
#include "support/item_steps.h"

namespace tarvex {
namespace {

using test::addByName;
using test::Fixture;
using test::installRow;
using test::slotsOf;

// Slot content that marks a turret slot.
constexpr std::int16_t turret = fixedContent(FixedItem::Turret);

// Scans all slotsPerLocation slots, not just the current count.
int turretsIn(const MechDesign& d, Location location) {
    int n = 0;
    for (int s = 1; s <= slotsPerLocation; ++s)
        if (d.grid.at(location, s).content == turret) ++n;
    return n;
}

// Returns the slot number of the item's first listed slot, or 0 when it has no slot.
int firstSlotOf(const MechDesign& d, int mountedRow) {
    const auto slots = slotsOf(d, mountedRow);
    return slots.empty() ? 0 : slots.front().second;
}

TEST(TurretLoad, TurretWeighsATenthOfItsLoadRoundedUpToTheHalfTon) {
    Fixture f;
    MechDesign& d = f.design;
    selectTurretLocation(f.editor, TurretLocation::LeftTorso);
    ASSERT_EQ(d.grid.at(Location::LeftTorso, 1).content, turret);
    ASSERT_EQ(d.grid.at(Location::LeftTorso, 1).text, "Turret");
    const int six = addByName(f, 1, "AC/2");          // 6 tons
    const int one = addByName(f, 1, "Medium Laser");  // 1 ton
    const int five = addByName(f, 1, "Large Laser");  // 5 tons
    const int half = addByName(f, 1, "Small Laser");  // 0.5 ton
    for (int row : {six, one, five, half}) installRow(f, row, Location::LeftTorso);
    // Captured with nothing attached; the fourth step shows that an empty turret weighs 0 tons.
    const float other = d.tonnage[SummaryCategory::OtherEquipment];

    struct Step {
        int row;
        float load;
        float turretTons;
    };
    // Each step toggles one item and gives the load and turret tons that follow. Attaching six: 6,
    // a tenth is 0.6, rounded up to 1.0. Adding one: 7 gives 0.7, still 1.0. Removing one: 6 gives
    // 1.0. Removing six: 0. Attaching five: 5 gives exactly 0.5. Adding half: 5.5 gives 0.55, so
    // 1.0. Removing five: 0.5, whose 0.05 still rounds up to 0.5.
    const Step steps[] = {
        {six, 6.0f, 1.0f},  {one, 7.0f, 1.0f},  {one, 6.0f, 1.0f},  {six, 0.0f, 0.0f},
        {five, 5.0f, 0.5f}, {half, 5.5f, 1.0f}, {five, 0.5f, 0.5f},
    };
    for (const Step& s : steps) {
        // Each toggle on the item's first slot flips its attachment.
        toggleTurretAttachment(f.editor, Location::LeftTorso, firstSlotOf(d, s.row));
        EXPECT_FLOAT_EQ(d.turretLoad[Location::LeftTorso], s.load);
        EXPECT_FLOAT_EQ(d.tonnage[SummaryCategory::OtherEquipment], other + s.turretTons);
    }
    // Uninstalling an attached item takes its weight off the load.
    clearSlot(f.editor, Location::LeftTorso, firstSlotOf(d, half));
    // Only the attached small laser remained, so removing it brings the load to 0 and the turret
    // back to 0 tons.
    EXPECT_FLOAT_EQ(d.turretLoad[Location::LeftTorso], 0.0f);
    EXPECT_FLOAT_EQ(d.tonnage[SummaryCategory::OtherEquipment], other);
}

TEST(TurretLoad, NoAmmunitionRidesAnyTurret) {
    for (int choice : {code(TurretLocation::Head), code(TurretLocation::LeftTorso),
                       code(TurretLocation::RightTorso)}) {
        // Each turret choice maps to the location whose slots hold the turret.
        const Location location = choice == code(TurretLocation::Head) ? Location::Head
                                  : choice == code(TurretLocation::LeftTorso)
                                      ? Location::LeftTorso
                                      : Location::RightTorso;
        SCOPED_TRACE(location);
        Fixture f;
        MechDesign& d = f.design;
        // A small cockpit leaves the head room for a turret and a ton of ammunition.
        if (location == Location::Head) selectCockpit(f.editor, Cockpit::Small);
        selectTurretLocation(f.editor, *choiceFromCode<TurretLocation>(choice));
        const int ammo = addByName(f, 1, "AC/5 Ammo (20)");
        installRow(f, ammo, location);
        const int slot = firstSlotOf(d, ammo);
        ASSERT_GT(slot, 0);
        // The location must carry a turret, or the refusal below would prove nothing.
        ASSERT_TRUE(carriesTurret(d, location));
        // Ammunition is never offered, and toggling it anyway sets no turret flag and adds no
        // load.
        EXPECT_FALSE(turretAttachOffered(d, f.editor.table, location, slot));
        toggleTurretAttachment(f.editor, location, slot);
        EXPECT_EQ(d.grid.at(location, slot).flags & slotflag::turret, 0);
        EXPECT_FLOAT_EQ(d.turretLoad[location], 0.0f);
    }
}

TEST(TurretLoad, ATargetingComputerOnATurretMovesItsLoadAsItGrows) {
    Fixture f;
    MechDesign& d = f.design;
    selectTurretLocation(f.editor, TurretLocation::LeftTorso);
    addByName(f, 1, "Large Laser");  // 5 direct-fire tons: a 2-ton computer
    // The computer's size follows direct-fire tonnage, so the values are recalculated before the
    // sensors are chosen.
    recalculateSpecialValues(f.editor);
    selectSensors(f.editor, Sensors::TargetingComputer);
    // The computer is installed from the last unplaced row.
    installItem(f.editor, Location::LeftTorso, d.unplaced.size());
    ASSERT_EQ(d.grid.at(Location::LeftTorso, 3).text, "Targeting Computer");
    // The computer has no row of its own, so only a design file can carry it attached.
    for (int s : {2, 3}) d.grid.at(Location::LeftTorso, s).flags = slotflag::turret;
    // Sets the load by hand to the computer's 2 tons, to match the two marked slots.
    setTurretLoad(f.editor, Location::LeftTorso, 2.0f);
    const float other = d.tonnage[SummaryCategory::OtherEquipment];  // computer 2 + turret 0.5

    // 25 direct-fire tons make a 7-ton computer, and its turret weighs 1 ton.
    for (int i = 0; i < 4; ++i) addByName(f, 1, "Large Laser");
    recalculateSpecialValues(f.editor);
    // The load follows the computer to 7 tons. Other Equipment grows by the computer's extra 5
    // tons and by 0.5 for the turret, since 0.7 rounds up to 1.0 instead of 0.5.
    EXPECT_FLOAT_EQ(d.turretLoad[Location::LeftTorso], 7.0f);
    EXPECT_FLOAT_EQ(d.tonnage[SummaryCategory::OtherEquipment], other + 5.0f + 0.5f);
    // The grown computer fills seven slots, 2 to 8, and each keeps the turret mark.
    for (int s = 2; s <= 8; ++s) {
        EXPECT_EQ(d.grid.at(Location::LeftTorso, s).text, "Targeting Computer") << s;
        EXPECT_EQ(d.grid.at(Location::LeftTorso, s).flags, slotflag::turret) << s;
    }
}

TEST(TurretLocation, HeadTurretDisplacesTheLastItemOfAFullHead) {
    Fixture f;
    MechDesign& d = f.design;
    const int laser = addByName(f, 1, "Small Laser");
    installRow(f, laser, Location::Head);
    // The laser sits in head slot 4, the last item of a full head.
    ASSERT_EQ(d.grid.at(Location::Head, 4).mountedRow, laser);
    selectTurretLocation(f.editor, TurretLocation::Head);
    EXPECT_EQ(d.turretLocation, TurretLocation::Head);
    EXPECT_EQ(d.grid.at(Location::Head, 4).content, turret);
    // The turret takes a head slot, so the laser there goes back to the unplaced list.
    EXPECT_GT(test::unplacedRowOf(d, laser), 0);

    // A head of built-in components only has no room at all.
    Fixture g;
    selectSensors(g.editor, Sensors::VariableRange);
    selectTurretLocation(g.editor, TurretLocation::Head);
    // With only built-in components in the head, the turret is refused with one message and the
    // choice stays None.
    ASSERT_EQ(g.host.messages.size(), 1u);
    EXPECT_EQ(g.host.messages[0],
              "Error trying to add turret to specified location.  Turret not added.");
    EXPECT_EQ(g.design.turretLocation, TurretLocation::None);
    EXPECT_EQ(turretsIn(g.design, Location::Head), 0);
}

TEST(TurretLocation, MovesBetweenTheTorsosKeepWhatTheNewChoiceShares) {
    Fixture f;
    MechDesign& d = f.design;
    selectTurretLocation(f.editor, TurretLocation::LeftTorso);
    const int laser = addByName(f, 1, "Medium Laser");
    installRow(f, laser, Location::LeftTorso);
    // Attaching the one-ton medium laser gives the left turret 1 ton of load.
    toggleTurretAttachment(f.editor, Location::LeftTorso, firstSlotOf(d, laser));
    ASSERT_FLOAT_EQ(d.turretLoad[Location::LeftTorso], 1.0f);

    // Choosing both torsos keeps the existing left turret in slot 1, with its load, and adds one
    // on the right.
    selectTurretLocation(f.editor, TurretLocation::BothTorsos);
    EXPECT_EQ(d.grid.at(Location::LeftTorso, 1).content, turret);
    EXPECT_EQ(turretsIn(d, Location::RightTorso), 1);
    EXPECT_FLOAT_EQ(d.turretLoad[Location::LeftTorso], 1.0f);  // the left turret kept its load

    // Going back to the left torso removes only the right turret.
    selectTurretLocation(f.editor, TurretLocation::LeftTorso);
    EXPECT_EQ(turretsIn(d, Location::LeftTorso), 1);
    EXPECT_EQ(turretsIn(d, Location::RightTorso), 0);

    // Moving to the head removes the left turret, drops its load to 0 and clears the laser's
    // turret flag, all without a message.
    selectTurretLocation(f.editor, TurretLocation::Head);
    EXPECT_EQ(turretsIn(d, Location::LeftTorso), 0);
    EXPECT_EQ(turretsIn(d, Location::Head), 1);
    // The left turret's load left with it.
    EXPECT_FLOAT_EQ(d.turretLoad[Location::LeftTorso], 0.0f);
    EXPECT_EQ(d.grid.at(Location::LeftTorso, firstSlotOf(d, laser)).flags & slotflag::turret, 0);
    EXPECT_TRUE(f.host.messages.empty());
}

// A right torso of built-in components only, as no turret can find room in.
void blockRightTorso(MechDesign& d) {
    // Only empty slots inside the current count are filled, so anything already there stays.
    for (int s = 1; s <= d.grid.slotCount(Location::RightTorso); ++s)
        if (d.grid.at(Location::RightTorso, s).content == 0)
            d.grid.at(Location::RightTorso, s).content =
                fixedContent(FixedItem::NullSignatureSystem);
}

TEST(TurretLocation, BothTorsosWithoutRoomOnTheRightLeavesNoTurretTheMenuDoesNotShow) {
    // Starting with no turret or with a head turret, a refused both-torsos choice leaves no turret
    // anywhere and the choice at None, so a head turret is lost too.
    for (int from : {code(TurretLocation::None), code(TurretLocation::Head)}) {
        SCOPED_TRACE(from);
        Fixture f;
        MechDesign& d = f.design;
        selectTurretLocation(f.editor, *choiceFromCode<TurretLocation>(from));
        blockRightTorso(d);
        selectTurretLocation(f.editor, TurretLocation::BothTorsos);
        ASSERT_EQ(f.host.messages.size(), 1u);
        EXPECT_EQ(d.turretLocation, TurretLocation::None);
        for (Location location : {Location::Head, Location::LeftTorso, Location::RightTorso})
            EXPECT_EQ(turretsIn(d, location), 0);
    }

    // From the left torso the left turret stays, and so does its choice.
    Fixture f;
    selectTurretLocation(f.editor, TurretLocation::LeftTorso);
    blockRightTorso(f.design);
    // The refusal again posts exactly one message.
    selectTurretLocation(f.editor, TurretLocation::BothTorsos);
    ASSERT_EQ(f.host.messages.size(), 1u);
    EXPECT_EQ(f.design.turretLocation, TurretLocation::LeftTorso);
    EXPECT_EQ(turretsIn(f.design, Location::LeftTorso), 1);
}

TEST(TurretLocation, AMissingTurretHaltsTheProgram) {
    Fixture f;
    selectTurretLocation(f.editor, TurretLocation::RightTorso);
    // Overwrites the turret slot with an empty entry, so the removal that follows finds no turret.
    f.design.grid.at(Location::RightTorso, 1) = SlotEntry{};
    // The halt shows both as a thrown ProgramHalted and as one halt message recorded by the host.
    EXPECT_THROW(selectTurretLocation(f.editor, TurretLocation::None), ProgramHalted);
    ASSERT_EQ(f.host.halts.size(), 1u);
    EXPECT_EQ(f.host.halts[0], "Critical Error trying to remove the turret.  Program Halted.");
}

TEST(SlotAttributes, RearMountWrapsEverySlotOfTheItemEvenAcrossLocations) {
    Fixture f;
    MechDesign& d = f.design;
    const int laser = addByName(f, 1, "Large Laser");
    installRow(f, laser, Location::LeftTorso);
    // The second slot lies in the centre torso, as a split item's would.
    d.grid.at(Location::CenterTorso, 11) = d.grid.at(Location::LeftTorso, 2);
    d.grid.at(Location::LeftTorso, 2) = SlotEntry{};
    // Toggling from the first slot marks every slot of the item: each shows the name in
    // parentheses and carries the rear flag.
    toggleRearMount(f.editor, Location::LeftTorso, 1);
    EXPECT_EQ(d.grid.at(Location::LeftTorso, 1).text, "(Large Laser)");
    EXPECT_EQ(d.grid.at(Location::CenterTorso, 11).text, "(Large Laser)");
    EXPECT_EQ(d.grid.at(Location::CenterTorso, 11).flags, slotflag::rear);
    // The toggle works from any slot of the item, and toggling from the centre torso slot clears
    // both.
    toggleRearMount(f.editor, Location::CenterTorso, 11);
    EXPECT_EQ(d.grid.at(Location::LeftTorso, 1).text, "Large Laser");
    EXPECT_EQ(d.grid.at(Location::CenterTorso, 11).text, "Large Laser");
    EXPECT_EQ(d.grid.at(Location::CenterTorso, 11).flags, 0);
}

TEST(SlotAttributes, ArmoredComponentWeighsHalfATonAndACockpitOne) {
    Fixture f;
    MechDesign& d = f.design;
    const int laser = addByName(f, 1, "Large Laser");
    installRow(f, laser, Location::RightArm);
    const float other = d.tonnage[SummaryCategory::OtherEquipment];
    // Armoring the cockpit adds 1 ton and is recorded as the slot's style.
    toggleArmoredComponent(f.editor, Location::Head, 3);  // the cockpit
    EXPECT_FLOAT_EQ(d.tonnage[SummaryCategory::OtherEquipment], other + 1.0f);
    EXPECT_EQ(d.grid.at(Location::Head, 3).style, SlotStyle::Armored);
    // Armoring an item's slot adds 0.5 ton and is recorded in flags instead, so the total is 1 +
    // 0.5 = 1.5.
    toggleArmoredComponent(f.editor, Location::RightArm, 5);
    EXPECT_FLOAT_EQ(d.tonnage[SummaryCategory::OtherEquipment], other + 1.5f);
    EXPECT_EQ(d.grid.at(Location::RightArm, 5).flags, slotflag::armored);

    // Unarmoring the cockpit takes its ton back, leaving 0.5.
    toggleArmoredComponent(f.editor, Location::Head, 3);
    EXPECT_FLOAT_EQ(d.tonnage[SummaryCategory::OtherEquipment], other + 0.5f);
    EXPECT_EQ(d.grid.at(Location::Head, 3).style, SlotStyle::Normal);
    // Uninstalling the armored item takes the mark's weight with it.
    clearSlot(f.editor, Location::RightArm, 6);
    EXPECT_FLOAT_EQ(d.tonnage[SummaryCategory::OtherEquipment], other);

    // Ammunition is never armored.
    const int ammo = addByName(f, 1, "AC/5 Ammo (20)");
    installRow(f, ammo, Location::RightArm);
    const float before = d.tonnage[SummaryCategory::OtherEquipment];
    // Toggling armor on ammunition changes no weight.
    toggleArmoredComponent(f.editor, Location::RightArm, firstSlotOf(d, ammo));
    EXPECT_FLOAT_EQ(d.tonnage[SummaryCategory::OtherEquipment], before);
}

}  // namespace
}  // namespace tarvex
