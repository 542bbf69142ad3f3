/*
 * Checks the cockpit and sensors choices and removeKnownItem. Each moves fixed components between
 * the head and the torsos and adjusts the controls or other-equipment tonnage. Installed items in
 * the way are moved to unplaced rows without a message. When a choice lacks room, the editor posts
 * one message, and the grid and tonnage either stay as before or drop only what was being
 * replaced. The two helpers read the head's six slot contents and count a fixed component over the
 * whole grid, which the tests compare against the layout each choice should produce.
 */
#include "options/cockpit.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/design_helpers.h"
#include "model/item_lists.h"
#include "model/slot_attributes.h"
#include "options/engine.h"
#include "support/item_steps.h"

namespace tarvex {
namespace {

using test::addByName;
using test::Fixture;
using test::installRow;

constexpr std::int16_t cockpitSlot = fixedContent(FixedItem::Cockpit);
constexpr std::int16_t sensorsSlot = fixedContent(FixedItem::Sensors);
constexpr std::int16_t lifeSupport = fixedContent(FixedItem::LifeSupport);
constexpr std::int16_t console = fixedContent(FixedItem::CommandConsole);

// Returns head slots 1 to 6 in order, with 0 for an empty slot.
std::vector<std::int16_t> head(const MechDesign& d) {
    std::vector<std::int16_t> slots;
    for (int s = 1; s <= 6; ++s) slots.push_back(d.grid.at(Location::Head, s).content);
    return slots;
}

// Counts every slot of every location whose content is the given fixed component.
int countFixed(const MechDesign& d, FixedItem item) {
    int n = 0;
    for (Location l : allLocations)
        for (int s = 1; s <= slotsPerLocation; ++s)
            if (d.grid.at(l, s).content == fixedContent(item)) ++n;
    return n;
}

TEST(CockpitChoice, CommandConsoleTakesTheFreeHeadSlotOrDisplacesItsItem) {
    Fixture free;
    // The console takes head slot 4, the free slot of the default head, and controls rise from 3
    // to 6 tons.
    selectCockpit(free.editor, Cockpit::CommandConsole);
    EXPECT_EQ(head(free.design), (std::vector<std::int16_t>{lifeSupport, sensorsSlot, cockpitSlot,
                                                            console, sensorsSlot, lifeSupport}));
    EXPECT_EQ(free.design.grid.at(Location::Head, 4).text, "Command Console");
    EXPECT_FLOAT_EQ(free.design.tonnage[SummaryCategory::Controls], 6.0f);
    EXPECT_EQ(free.design.cockpit, Cockpit::CommandConsole);

    // Back to the standard cockpit: the console's slot and weight go.
    selectCockpit(free.editor, Cockpit::Standard);
    EXPECT_EQ(free.design.grid.at(Location::Head, 4).content, 0);
    EXPECT_FLOAT_EQ(free.design.tonnage[SummaryCategory::Controls], 3.0f);

    Fixture full;
    const int laser = addByName(full, 1, "Small Laser");
    // The laser takes head slot 4, the slot the console needs.
    installRow(full, laser, Location::Head);
    ASSERT_EQ(full.design.grid.at(Location::Head, 4).mountedRow, laser);
    // The console displaces the laser to the last unplaced row and posts no message.
    selectCockpit(full.editor, Cockpit::CommandConsole);
    EXPECT_EQ(full.design.grid.at(Location::Head, 4).content, console);
    EXPECT_EQ(test::unplacedRowOf(full.design, laser), full.design.unplaced.size());
    EXPECT_TRUE(full.host.messages.empty());
}

TEST(CockpitChoice, CommandConsoleRefusedWithoutAnyHeadSlotFallsBackToStandard) {
    Fixture f;
    selectSensors(f.editor, Sensors::VariableRange);  // takes the only free slot
    // With no head slot left, the console is refused; the cockpit stays standard and controls read
    // 3.5 tons.
    selectCockpit(f.editor, Cockpit::CommandConsole);
    ASSERT_EQ(f.host.messages.size(), 1u);
    EXPECT_EQ(f.host.messages[0],
              "Error: Can't find room in the head for the command console; system was not "
              "installed.");
    EXPECT_EQ(f.design.cockpit, Cockpit::Standard);
    EXPECT_FLOAT_EQ(f.design.tonnage[SummaryCategory::Controls], 3.5f);
}

TEST(CockpitChoice, SmallCockpitGivesUpTheSecondLifeSupportAndStandardBringsItBack) {
    Fixture f;
    // The small cockpit frees head slots 4 and 6 and cuts controls to 2 tons.
    selectCockpit(f.editor, Cockpit::Small);
    EXPECT_EQ(head(f.design), (std::vector<std::int16_t>{lifeSupport, sensorsSlot, cockpitSlot, 0,
                                                         sensorsSlot, 0}));
    EXPECT_FLOAT_EQ(f.design.tonnage[SummaryCategory::Controls], 2.0f);

    // Going back puts life support in slot 6 and leaves slot 4 empty.
    selectCockpit(f.editor, Cockpit::Standard);
    EXPECT_EQ(f.design.grid.at(Location::Head, 6).content, lifeSupport);
    EXPECT_EQ(f.design.grid.at(Location::Head, 6).text, "Life Support");
    EXPECT_EQ(f.design.grid.at(Location::Head, 4).content, 0);
    EXPECT_FLOAT_EQ(f.design.tonnage[SummaryCategory::Controls], 3.0f);
}

TEST(CockpitChoice, SmallCockpitStaysWhenTheHeadHasNothingToGiveBack) {
    Fixture f;
    selectCockpit(f.editor, Cockpit::Small);
    // Slots 4 and 6 now free; both are taken by fixed components.
    selectSensors(f.editor, Sensors::MultiTracII);
    // Slot 6 is filled directly; the sensors take the other freed slot.
    f.design.grid.at(Location::Head, 6).content = fixedContent(FixedItem::Turret);
    const MechDesign before = f.design;
    // Life support has nowhere to return, so the change is refused and grid, tonnage and choice
    // all match the snapshot.
    selectCockpit(f.editor, Cockpit::Standard);
    ASSERT_EQ(f.host.messages.size(), 1u);
    EXPECT_EQ(f.host.messages[0],
              "Error: cannot free up space in the head to remove the small cockpit; system was "
              "not removed.");
    EXPECT_EQ(f.design.cockpit, Cockpit::Small);
    EXPECT_EQ(f.design.grid, before.grid);
    EXPECT_EQ(f.design.tonnage, before.tonnage);
}

TEST(CockpitChoice, TorsoMountedMovesThePilotIntoTheTorsosAndBack) {
    Fixture f;
    MechDesign& d = f.design;
    // The cockpit moves to centre torso slot 11 with a sensors slot at 12, and each life support
    // moves to slot 1 of a side torso. The head keeps only its two sensors slots, and controls
    // become 4 tons.
    selectCockpit(f.editor, Cockpit::TorsoMounted);
    EXPECT_EQ(head(d), (std::vector<std::int16_t>{0, sensorsSlot, 0, 0, sensorsSlot, 0}));
    EXPECT_EQ(d.grid.at(Location::CenterTorso, 11).content, cockpitSlot);
    EXPECT_EQ(d.grid.at(Location::CenterTorso, 12).content, sensorsSlot);
    EXPECT_EQ(d.grid.at(Location::CenterTorso, 12).text, "Sensors");
    EXPECT_EQ(d.grid.at(Location::LeftTorso, 1).content, lifeSupport);
    EXPECT_EQ(d.grid.at(Location::RightTorso, 1).content, lifeSupport);
    EXPECT_FLOAT_EQ(d.tonnage[SummaryCategory::Controls], 4.0f);

    selectCockpit(f.editor, Cockpit::Standard);
    // The head comes back in a different order from the default: cockpit in slot 1, life support
    // in 3 and 4, and slot 6 empty.
    EXPECT_EQ(head(d), (std::vector<std::int16_t>{cockpitSlot, sensorsSlot, lifeSupport,
                                                  lifeSupport, sensorsSlot, 0}));
    for (Location location : {Location::LeftTorso, Location::RightTorso})
        EXPECT_EQ(d.grid.at(location, 1).content, 0);
    for (int slot : {11, 12}) EXPECT_EQ(d.grid.at(Location::CenterTorso, slot).content, 0);
    EXPECT_FLOAT_EQ(d.tonnage[SummaryCategory::Controls], 3.0f);
    EXPECT_TRUE(f.host.messages.empty());
}

TEST(CockpitChoice, TorsoMountedStaysWhenTheHeadCannotTakeThePilotBack) {
    Fixture f;
    selectCockpit(f.editor, Cockpit::TorsoMounted);
    // Head slots 1, 3, 4 and 6 are free; built-in components take three of them.
    selectSensors(f.editor, Sensors::VariableRange);
    // With one free head slot left and three needed for the cockpit and its two life support
    // slots, the change below is refused and nothing moves.
    for (int slot : {3, 4})
        f.design.grid.at(Location::Head, slot).content = fixedContent(FixedItem::Turret);
    const MechDesign before = f.design;
    selectCockpit(f.editor, Cockpit::Standard);
    ASSERT_EQ(f.host.messages.size(), 1u);
    EXPECT_EQ(f.host.messages[0],
              "Error: There is not enough room to remount the cockpit in the head; system was "
              "not removed.");
    EXPECT_EQ(f.design.cockpit, Cockpit::TorsoMounted);
    EXPECT_EQ(f.design.grid, before.grid);
    EXPECT_EQ(f.design.tonnage, before.tonnage);
}

TEST(CockpitChoice, TorsoMountedDisplacesCentreTorsoItemsAndIsRefusedWithoutRoom) {
    Fixture f;
    MechDesign& d = f.design;
    const int laser = addByName(f, 1, "Large Laser");
    installRow(f, laser, Location::CenterTorso);  // slots 11 and 12
    // The laser is displaced to an unplaced row. Here the cockpit lands in slot 12 and the sensors
    // in 11, the reverse of the empty-torso layout.
    selectCockpit(f.editor, Cockpit::TorsoMounted);
    EXPECT_EQ(d.grid.at(Location::CenterTorso, 12).content, cockpitSlot);
    EXPECT_EQ(d.grid.at(Location::CenterTorso, 11).content, sensorsSlot);
    EXPECT_GT(test::unplacedRowOf(d, laser), 0);

    // An XL gyro fills the centre torso's last two slots with built-in components.
    Fixture g;
    selectGyro(g.editor, GyroType::XL);
    const CriticalGrid before = g.design.grid;
    // The centre torso cannot give up its built-in last slots, so the cockpit stays standard at 3
    // tons and the grid is unchanged.
    selectCockpit(g.editor, Cockpit::TorsoMounted);
    ASSERT_EQ(g.host.messages.size(), 1u);
    EXPECT_EQ(g.host.messages[0],
              "Error - not enough space in the torsos to install a Torso-Mounted Cockpit; system "
              "was not installed.");
    EXPECT_EQ(g.design.cockpit, Cockpit::Standard);
    EXPECT_EQ(g.design.grid, before);
    EXPECT_FLOAT_EQ(g.design.tonnage[SummaryCategory::Controls], 3.0f);
}

TEST(SensorsChoice, NullSignatureSystemNeedsASlotInEveryLocationButTheHead) {
    Fixture f;
    selectSensors(f.editor, Sensors::NullSignature);
    // Seven locations, all but the head, get one slot each; in the left leg that is slot 5.
    EXPECT_EQ(countFixed(f.design, FixedItem::NullSignatureSystem), 7);
    EXPECT_EQ(f.design.grid.at(Location::LeftLeg, 5).content,
              fixedContent(FixedItem::NullSignatureSystem));
    EXPECT_EQ(f.design.grid.at(Location::LeftTorso, 1).text, "Null Signature System");

    // An armored slot of it gives its armor weight back when the system leaves.
    toggleArmoredComponent(f.editor, Location::LeftTorso, 1);
    EXPECT_FLOAT_EQ(f.design.tonnage[SummaryCategory::OtherEquipment], 0.5f);
    // Leaving the system removes all seven slots, gives back the armor half ton and restores the
    // normal style.
    selectSensors(f.editor, Sensors::Standard);
    EXPECT_EQ(countFixed(f.design, FixedItem::NullSignatureSystem), 0);
    EXPECT_FLOAT_EQ(f.design.tonnage[SummaryCategory::OtherEquipment], 0.0f);
    EXPECT_EQ(f.design.grid.at(Location::LeftTorso, 1).style, SlotStyle::Normal);

    Fixture full;
    // With no free right leg slot, the system is refused and the sensors stay standard.
    test::fillUntilFree(full, Location::RightLeg, 0);
    selectSensors(full.editor, Sensors::NullSignature);
    ASSERT_EQ(full.host.messages.size(), 1u);
    EXPECT_EQ(full.host.messages[0],
              "Error: Not enough space to install Null Signature System - it requires a free slot "
              "in all locations except the head.");
    EXPECT_EQ(full.design.sensors, Sensors::Standard);
    EXPECT_EQ(countFixed(full.design, FixedItem::NullSignatureSystem), 0);
}

TEST(SensorsChoice, TargetingComputerIsAnItemWeighingAFourthOfTheDirectFireTons) {
    Fixture f;
    MechDesign& d = f.design;
    addByName(f, 1, "Large Laser");  // 5 direct-fire tons: 5 / 4 rounded up is 2
    // Recomputes direct-fire tons from the added laser before the computer is sized.
    refresh(f.editor);
    const int before = d.unplaced.size();
    // The computer is appended as an unplaced internal-list row and weighs 2 tons under other
    // equipment.
    selectSensors(f.editor, Sensors::TargetingComputer);
    ASSERT_EQ(d.unplaced.size(), before + 1);
    EXPECT_EQ(d.unplaced[before + 1], (UnplacedRow{1, ListType::Internal, 10, 0}));
    EXPECT_FLOAT_EQ(d.tonnage[SummaryCategory::OtherEquipment], 2.0f);

    // Placed, it grows with the direct-fire tons: 10 tons make 3.
    installItem(f.editor, Location::RightTorso, before + 1);
    EXPECT_EQ(d.grid.at(Location::RightTorso, 2).text, "Targeting Computer");
    // A second Large Laser makes 10 direct-fire tons: 10 / 4 = 2.5 rounds up to 3, and the placed
    // computer grows into slot 3.
    addByName(f, 1, "Large Laser");
    refresh(f.editor);
    EXPECT_FLOAT_EQ(d.tonnage[SummaryCategory::OtherEquipment], 3.0f);
    EXPECT_EQ(d.grid.at(Location::RightTorso, 3).text, "Targeting Computer");

    // Any other sensors take it off the design wherever it lies, weight and all.
    selectSensors(f.editor, Sensors::LongRange);
    // Every right torso slot is free again, so none of the computer's slots remain.
    EXPECT_EQ(freeSlots(d, Location::RightTorso), d.grid.slotCount(Location::RightTorso));
    EXPECT_EQ(d.unplaced.size(), before + 1);  // the second laser only
    EXPECT_FLOAT_EQ(d.tonnage[SummaryCategory::OtherEquipment], 0.0f);

    // Unplaced, it goes as well.
    selectSensors(f.editor, Sensors::TargetingComputer);
    // The unplaced computer row is removed too, and its weight goes with it.
    selectSensors(f.editor, Sensors::Standard);
    EXPECT_EQ(d.unplaced.size(), before + 1);
    EXPECT_FLOAT_EQ(d.tonnage[SummaryCategory::OtherEquipment], 0.0f);
}

TEST(SensorsChoice, TargetingSensorsInTheHead) {
    Fixture f;
    MechDesign& d = f.design;
    selectSensors(f.editor, Sensors::MultiTracII);
    EXPECT_EQ(d.grid.at(Location::Head, 4).text, "Multi-trac II Targeting");
    EXPECT_FLOAT_EQ(d.tonnage[SummaryCategory::Controls], 3.5f);
    // Multi-Trac II leaves first, so Variable-Range finds its slot.
    selectSensors(f.editor, Sensors::VariableRange);
    EXPECT_EQ(d.grid.at(Location::Head, 4).content,
              fixedContent(FixedItem::VariableRangeTargeting));
    EXPECT_EQ(d.grid.at(Location::Head, 4).text, "Variable Range Targeting");
    EXPECT_FLOAT_EQ(d.tonnage[SummaryCategory::Controls], 3.5f);
    EXPECT_TRUE(f.host.messages.empty());

    // From the targeting computer to Variable-Range with a head of built-in components.
    Fixture g;
    addByName(g, 1, "Large Laser");
    refresh(g.editor);
    // The console fills head slot 4, so variable-range targeting finds no head room below.
    selectCockpit(g.editor, Cockpit::CommandConsole);
    selectSensors(g.editor, Sensors::TargetingComputer);
    ASSERT_FLOAT_EQ(g.design.tonnage[SummaryCategory::OtherEquipment], 2.0f);
    // The computer leaves before the refusal, so sensors fall back to standard and its 2 tons go;
    // controls stay at the console's 6 tons.
    selectSensors(g.editor, Sensors::VariableRange);
    ASSERT_EQ(g.host.messages.size(), 1u);
    EXPECT_EQ(g.host.messages[0],
              "Error: No room in head to install Variable Range Targeting system - system not "
              "installed.");
    EXPECT_EQ(g.design.sensors, Sensors::Standard);
    EXPECT_FLOAT_EQ(g.design.tonnage[SummaryCategory::OtherEquipment], 0.0f);
    EXPECT_FLOAT_EQ(g.design.tonnage[SummaryCategory::Controls], 6.0f);
}

TEST(RemoveKnownItem, EmptiesEverySlotAndUnplacedRowOfThatItemOnly) {
    Fixture f;
    MechDesign& d = f.design;
    const int a = addByName(f, 1, "Hatchet");
    const int b = addByName(f, 1, "Hatchet");
    const int keep = addByName(f, 1, "CASE");
    installRow(f, a, Location::RightArm);
    installRow(f, keep, Location::LeftTorso);
    // Both Hatchets go, the installed one from its slots and the other from its unplaced row
    // (unplacedRowOf returns 0), while the CASE keeps its one slot.
    removeKnownItem(f.editor, KnownItem::Hatchet);
    EXPECT_TRUE(test::slotsOf(d, a).empty());
    EXPECT_EQ(test::unplacedRowOf(d, b), 0);
    EXPECT_EQ(test::slotsOf(d, keep).size(), 1u);
    // The heat sinks of the default design stay.
    EXPECT_EQ(d.unplaced.size(), 10);
}

}  // namespace
}  // namespace tarvex
