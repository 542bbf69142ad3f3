/*
 * Checks the slot upkeep routines on the default design built by Fixture. The first area is how
 * item weight and slot counts take in Artemis fire control and the design's special values. The
 * second is how slot text follows slot contents and the rear mark. The third is what clearing,
 * unarmoring or removing a slot does to the grid, the unplaced rows and the tonnage categories.
 * Each test builds its own Fixture, sets some design fields directly where that is quicker, then
 * drives the editor calls and compares grids, rows and tonnages. In the cases shown, clearing one
 * slot of an item empties every slot of that item.
 */
#include "model/slot_upkeep.h"

#include <gtest/gtest.h>

#include "model/design_helpers.h"
#include "model/item_lists.h"
#include "model/summary.h"
#include "support/item_steps.h"

namespace tarvex::test {
namespace {

// Content codes of the two arm actuators, compared against the grid after clears.
constexpr std::int16_t lowerArm = fixedContent(FixedItem::LowerArmActuator);
constexpr std::int16_t hand = fixedContent(FixedItem::HandActuator);

// One table row: item name, the two Artemis selections as raw enum values cast below, and the
// expected tons and slots.
struct ArtemisCase {
    const char* name;
    int artemisIV;
    int artemisV;
    float weight;
    int criticals;
};

TEST(SlotUpkeep, ItemWeightAndCriticalsCarryTheArtemisShare) {
    // Read against the first row, SRM 4 alone is 2 tons and 1 slot. An IV value of 2 or 4 adds 1
    // ton and 1 slot, a V value of 2 or 4 adds 1.5 tons and 2 slots, and an IV value of 3 leaves
    // SRM 4 at its base.
    const std::vector<ArtemisCase> cases{
        {"SRM 4", 1, 1, 2.0f, 1},           {"SRM 4", 2, 1, 3.0f, 2},
        {"SRM 4", 4, 1, 3.0f, 2},           {"SRM 4", 3, 1, 2.0f, 1},
        {"SRM 4", 1, 2, 3.5f, 3},           {"SRM 4", 1, 4, 3.5f, 3},
        {"SRM 4", 2, 2, 3.0f, 2},  // both apply: Artemis IV counts
        {"LRM 20", 3, 1, 11.0f, 6},         {"LRM 20", 2, 3, 11.5f, 7},
        {"Streak SRM 4", 4, 4, 3.0f, 1},    {"MRM 10", 4, 4, 3.0f, 2},
        {"SRM 4 Ammo (25)", 4, 4, 1.0f, 1},
    };
    for (const ArtemisCase& c : cases) {
        Fixture f;
        f.design.artemisIV = static_cast<Artemis>(c.artemisIV);
        f.design.artemisV = static_cast<Artemis>(c.artemisV);
        const ItemRef ref = findItem(1, c.name);
        // The name and the two digits streamed after each check identify which table row failed.
        EXPECT_FLOAT_EQ(itemWeight(f.editor, ref), c.weight)
            << c.name << " " << c.artemisIV << c.artemisV;
        EXPECT_EQ(itemCriticals(f.editor, ref), c.criticals)
            << c.name << " " << c.artemisIV << c.artemisV;
    }
}

TEST(SlotUpkeep, NegativeRecordValuesReadTheSpecialValues) {
    Fixture f;
    const ItemRef hatchet = findItem(1, "Hatchet");  // weight -1, criticals -9
    // Hatchet's negative record weight sends itemWeight to this stored value, so 4 tons comes
    // straight back.
    f.design.specialValues[SpecialValue::Hatchet] = 4.0f;
    f.design.specialValues[SpecialValue::SwordSlots] = 2.5f;  // a half rounds to the even neighbour
    EXPECT_FLOAT_EQ(itemWeight(f.editor, hatchet), 4.0f);
    // The slot count is the SwordSlots value rounded: 2.5 gives 2.
    EXPECT_EQ(itemCriticals(f.editor, hatchet), 2);
    f.design.specialValues[SpecialValue::SwordSlots] = 3.5f;
    // 3.5 gives 4, its even neighbour, so halves are neither truncated nor always rounded down.
    EXPECT_EQ(itemCriticals(f.editor, hatchet), 4);
}

TEST(SlotUpkeep, SlotTextFollowsTheSlotContents) {
    Fixture f;
    EXPECT_EQ(slotText(f.design, Location::Head, 3), "Cockpit");
    EXPECT_EQ(slotText(f.design, Location::LeftArm, 4), "Hand Actuator");
    EXPECT_EQ(slotText(f.design, Location::LeftTorso, 11), "");  // blocked at 20 tons
    // Head and legs have six cells; the slots beyond carry no text.
    f.design.grid.at(Location::Head, 8).text = "stray";
    // Text written past the head's six cells is not returned, so slotText checks the location's
    // cell count before reading.
    EXPECT_EQ(slotText(f.design, Location::Head, 8), "");
    // The text overload of setSlotText likewise writes nothing beyond a leg's six cells.
    setSlotText(f.design, Location::LeftLeg, 7, "Foot");
    EXPECT_EQ(f.design.grid.at(Location::LeftLeg, 7).text, "");

    f.design.artemisIV = Artemis::Lrms;
    // With Artemis IV on LRMs, the LRM 5 takes a second slot for its fire control, and that slot
    // is the last of the two.
    const int lrm = addByName(f, 1, "LRM 5");
    installRow(f, lrm, Location::RightTorso);
    SlotEntry& last = f.design.grid.at(Location::RightTorso, 2);
    ASSERT_EQ(last.text, "Artemis IV FCS");
    // Only the flag is set here; the editor overload of setSlotText rebuilds the text from
    // contents and flags and wraps rear slots in parentheses.
    last.flags |= slotflag::rear;
    setSlotText(f.editor, Location::RightTorso, 2);
    EXPECT_EQ(last.text, "(Artemis IV FCS)");
    f.design.grid.at(Location::RightTorso, 1).flags |= slotflag::rear;
    setSlotText(f.editor, Location::RightTorso, 1);
    // The launcher's own slot gets the same treatment, so each slot of a rack is relabelled on its
    // own.
    EXPECT_EQ(slotText(f.design, Location::RightTorso, 1), "(LRM 5)");
}

TEST(SlotUpkeep, HandActuatorTakesTheHandWeaponsWithIt) {
    Fixture f;
    installRow(f, addByName(f, 1, "Small Laser"), Location::LeftArm);  // slot 5
    const int hatchet = addByName(f, 1, "Hatchet");
    installRow(f, hatchet, Location::LeftArm);
    // The Hatchet takes slots 6 and 7, the next free cells after the laser.
    ASSERT_EQ(slotsOf(f.design, hatchet), (std::vector<std::pair<Location, int>>{
                                              {Location::LeftArm, 6}, {Location::LeftArm, 7}}));
    // Clearing the hand actuator empties its slot and uninstalls the Hatchet. The lower arm
    // actuator in slot 3 and the laser in slot 5 stay put.
    clearSlot(f.editor, Location::LeftArm, 4);
    EXPECT_EQ(f.design.grid.at(Location::LeftArm, 4).content, 0);
    EXPECT_EQ(slotText(f.design, Location::LeftArm, 4), "");
    EXPECT_EQ(f.design.grid.at(Location::LeftArm, 3).content, lowerArm);
    EXPECT_TRUE(slotsOf(f.design, hatchet).empty());
    // A nonzero unplacedRowOf shows that the Hatchet got an unplaced row back rather than being
    // deleted from the design.
    EXPECT_NE(unplacedRowOf(f.design, hatchet), 0);
    EXPECT_EQ(f.design.grid.at(Location::LeftArm, 5).text, "Small Laser");
}

TEST(SlotUpkeep, LowerArmActuatorGoesWithTheHandAndComesBackFirst) {
    Fixture f;
    // Clearing the lower arm actuator also empties slot 4, the hand.
    clearSlot(f.editor, Location::RightArm, 3);
    EXPECT_EQ(f.design.grid.at(Location::RightArm, 3).content, 0);
    EXPECT_EQ(f.design.grid.at(Location::RightArm, 4).content, 0);

    // An item in the lower arm's slot is uninstalled when the hand is put back.
    const int laser = addByName(f, 1, "Small Laser");
    // With slots 3 and 4 empty, the laser takes slot 3, the first free cell of the arm.
    installRow(f, laser, Location::RightArm);
    ASSERT_EQ(slotsOf(f.design, laser),
              (std::vector<std::pair<Location, int>>{{Location::RightArm, 3}}));
    // Clearing the empty hand slot reinstalls the hand. The lower arm must return first, so the
    // laser in slot 3 is uninstalled to make room.
    clearSlot(f.editor, Location::RightArm, 4);
    EXPECT_NE(unplacedRowOf(f.design, laser), 0);
    EXPECT_EQ(f.design.grid.at(Location::RightArm, 3).content, lowerArm);
    EXPECT_EQ(slotText(f.design, Location::RightArm, 3), "Lower Arm Actuator");
    EXPECT_EQ(f.design.grid.at(Location::RightArm, 4).content, hand);
    EXPECT_EQ(slotText(f.design, Location::RightArm, 4), "Hand Actuator");

    // An empty slot 3 takes the lower arm back alone.
    clearSlot(f.editor, Location::RightArm, 3);
    // The first clear removes the lower arm and the hand together. The second, on the now empty
    // slot 3, restores only the lower arm and leaves slot 4 empty.
    clearSlot(f.editor, Location::RightArm, 3);
    EXPECT_EQ(f.design.grid.at(Location::RightArm, 3).content, lowerArm);
    EXPECT_EQ(f.design.grid.at(Location::RightArm, 4).content, 0);
}

TEST(SlotUpkeep, HandCannotReturnOverAnotherBuiltInComponent) {
    Fixture f;
    clearSlot(f.editor, Location::LeftArm, 3);
    // A different built-in component now holds the lower arm actuator's slot.
    f.design.grid.at(Location::LeftArm, 3).content = fixedContent(FixedItem::NullSignatureSystem);
    const MechDesign before = f.design;
    // The hand would need the lower arm back first, and a built-in component is not displaced. So
    // the editor posts one message and leaves every slot as the snapshot.
    clearSlot(f.editor, Location::LeftArm, 4);
    ASSERT_EQ(f.host.messages.size(), 1u);
    EXPECT_EQ(f.host.messages[0],
              "You cannot reinstall the hand actuator without first reinstalling the lower arm "
              "actuator.");
    EXPECT_EQ(f.design.grid, before.grid);
}

TEST(SlotUpkeep, OtherBuiltInComponentsStay) {
    Fixture f;
    const MechDesign before = f.design;
    // Each pair names a slot filled by the design itself rather than by an installed item; none of
    // them is an arm actuator.
    for (auto [l, s] : {std::pair{Location::Head, 3},
                        {Location::CenterTorso, 1},
                        {Location::LeftArm, 1},
                        {Location::LeftLeg, 4},
                        {Location::LeftTorso, 12}})
        clearSlot(f.editor, l, s);
    EXPECT_EQ(f.design.grid, before.grid);
}

TEST(SlotUpkeep, InternalItemsClearTheHighestMatchingSlotsOfTheirLocation) {
    Fixture f;
    // Two double heat sinks of the internal list: three slots each, no MountedList row.
    for (int i = 0; i < 2; ++i) {
        // An internal-list item has no MountedList row, so it is appended as an unplaced row and
        // installed from the last row index.
        appendUnplaced(f.design, itemRef(1, ListType::Internal, internal_item::doubleHeatSink), 0);
        installItem(f.editor, Location::LeftTorso, f.design.unplaced.size());
    }
    // Six left torso cells now hold heat sink slots, leaving 4 free.
    ASSERT_EQ(freeSlots(f.design, Location::LeftTorso), 4);
    const int rows = f.design.unplaced.size();
    // Clearing slot 2 empties that slot plus the two highest other cells with the same content, 5
    // and 6. The other heat sink keeps slots 1, 3 and 4.
    clearSlot(f.editor, Location::LeftTorso, 2);
    for (int s : {1, 3, 4})
        EXPECT_EQ(f.design.grid.at(Location::LeftTorso, s).content, internal_item::doubleHeatSink)
            << s;
    for (int s : {2, 5, 6}) EXPECT_EQ(f.design.grid.at(Location::LeftTorso, s).content, 0) << s;
    // One unplaced row comes back for the removed heat sink. It is read at index rows + 1, the new
    // size, so rows count from 1.
    ASSERT_EQ(f.design.unplaced.size(), rows + 1);
    EXPECT_EQ(f.design.unplaced[rows + 1],
              (UnplacedRow{1, ListType::Internal, internal_item::doubleHeatSink, 0}));
}

TEST(SlotUpkeep, UninstallingTakesOffTheArmorAndTheTurretShare) {
    Fixture f;
    const int ppc = addByName(f, 1, "PPC");  // 7 tons, 3 slots
    installRow(f, ppc, Location::LeftTorso);
    // Armored on its first slot and attached to a left torso turret.
    for (int s = 1; s <= 3; ++s) f.design.grid.at(Location::LeftTorso, s).flags = slotflag::turret;
    // Only the first slot carries the armored mark; the other two have just the turret mark.
    f.design.grid.at(Location::LeftTorso, 1).flags |= slotflag::armored;
    f.design.grid.at(Location::LeftTorso, 1).style = SlotStyle::Armored;
    // turretLoad holds the tons attached to the left torso turret.
    f.design.turretLoad[Location::LeftTorso] = 7.0f;
    // This is 0.5 ton of armor plus the turret share for 7 tons; the assert below fixes that share
    // at 1.0 ton.
    addToCategory(f.design, SummaryCategory::OtherEquipment, 0.5 + turretWeight(7.0f));
    ASSERT_FLOAT_EQ(f.design.tonnage[SummaryCategory::OtherEquipment], 1.5f);

    // Clearing any one slot empties all three PPC slots. It takes off the armor and the turret
    // share, 1.5 tons in all, and drops the turret load to 0.
    clearSlot(f.editor, Location::LeftTorso, 3);
    EXPECT_FLOAT_EQ(f.design.tonnage[SummaryCategory::OtherEquipment], 0.0f);
    EXPECT_FLOAT_EQ(f.design.turretLoad[Location::LeftTorso], 0.0f);
    for (int s = 1; s <= 3; ++s) {
        EXPECT_EQ(f.design.grid.at(Location::LeftTorso, s), SlotEntry{}) << s;
    }
}

TEST(SlotUpkeep, TheTurretLetsGoOfAnItemUninstalledFromAnyOfItsSlots) {
    Fixture f;
    // An AC/10 split over the right torso (5 slots, attached to its turret) and the
    // centre torso (2 slots, not attached: the turret is in the right torso).
    const int ac = addByName(f, 1, "AC/10");  // 12 tons
    // The queued answer settles how the 7 slots are split when installRow asks the host: 5 in the
    // right torso and 2 in the centre torso.
    f.host.splitAnswers.push_back(
        PlacementRequest{Location::RightTorso, 5, Location::CenterTorso, 2, 7});
    installRow(f, ac, Location::RightTorso);
    const auto slots = slotsOf(f.design, ac);
    ASSERT_EQ(slots.size(), 7u);
    for (auto [l, s] : slots)
        if (l == Location::RightTorso) f.design.grid.at(l, s).flags = slotflag::turret;
    // Twelve tons ride on the turret, and the matching turretWeight goes into other equipment.
    f.design.turretLoad[Location::RightTorso] = 12.0f;
    const float others = f.design.tonnage[SummaryCategory::OtherEquipment];
    addToCategory(f.design, SummaryCategory::OtherEquipment, turretWeight(12.0f));

    // slotsOf lists the centre torso slots first, and those carry no turret mark.
    ASSERT_EQ(slots.front().first, Location::CenterTorso);
    // Even from an unmarked slot, uninstalling releases the item's whole turret load and its share
    // of weight.
    clearSlot(f.editor, slots.front().first, slots.front().second);
    EXPECT_TRUE(slotsOf(f.design, ac).empty());
    EXPECT_FLOAT_EQ(f.design.turretLoad[Location::RightTorso], 0.0f);
    EXPECT_FLOAT_EQ(f.design.tonnage[SummaryCategory::OtherEquipment], others);

    // A turret mark in an arm, where no turret can be, moves no turret weight.
    const int ppc = addByName(f, 1, "PPC");
    installRow(f, ppc, Location::LeftArm);
    // Every PPC slot gets a turret mark, though the arm has no turret load entry.
    for (auto [l, s] : slotsOf(f.design, ppc)) f.design.grid.at(l, s).flags = slotflag::turret;
    const MechDesign before = f.design;
    // The PPC leaves the arm, yet turret load and other equipment tons match the snapshot.
    clearSlot(f.editor, Location::LeftArm, 5);
    EXPECT_TRUE(slotsOf(f.design, ppc).empty());
    EXPECT_EQ(f.design.turretLoad, before.turretLoad);
    EXPECT_FLOAT_EQ(f.design.tonnage[SummaryCategory::OtherEquipment],
                    before.tonnage[SummaryCategory::OtherEquipment]);
}

TEST(SlotUpkeep, AnArmoredCockpitWeighsAFullTon) {
    Fixture f;
    // Each pair is a head slot and the armor weight it gives back: 1 ton for slot 3, the cockpit,
    // and 0.5 for slot 1.
    for (auto [slot, tons] : {std::pair{3, 1.0f}, {1, 0.5f}}) {
        f.design.grid.at(Location::Head, slot).flags = slotflag::armored;
        // Tonnage is reset on each pass so that each slot's drop is measured alone.
        f.design.tonnage[SummaryCategory::OtherEquipment] = 2.0f;
        // clearArmored takes the armor weight off, zeroes the flags and restores the normal style.
        clearArmored(f.editor, Location::Head, slot);
        EXPECT_FLOAT_EQ(f.design.tonnage[SummaryCategory::OtherEquipment], 2.0f - tons);
        EXPECT_EQ(f.design.grid.at(Location::Head, slot).flags, 0);
        EXPECT_EQ(f.design.grid.at(Location::Head, slot).style, SlotStyle::Normal);
        clearArmored(f.editor, Location::Head, slot);  // no mark: nothing more comes off
        EXPECT_FLOAT_EQ(f.design.tonnage[SummaryCategory::OtherEquipment], 2.0f - tons);
    }
}

TEST(SlotUpkeep, LayoutRemoveTakesTheItemOffTheDesign) {
    Fixture f;
    const int ac = addByName(f, 1, "AC/5");
    installRow(f, ac, Location::RightTorso);
    const int heatSinks = f.design.unplaced.size();
    // removeSelectedSlot deletes the item outright. Its slots empty, its MountedList row stops
    // being live, and no unplaced row is added.
    removeSelectedSlot(f.editor, Location::RightTorso, 3);
    EXPECT_TRUE(slotsOf(f.design, ac).empty());
    EXPECT_FALSE(f.design.mounted.isLive(ac));
    EXPECT_EQ(f.design.unplaced.size(), heatSinks);
    // Weapon and direct-fire tons fall back to 0 with the AC/5 gone.
    EXPECT_FLOAT_EQ(f.design.tonnage[SummaryCategory::Weapons], 0.0f);
    EXPECT_FLOAT_EQ(f.design.directFireTonnage, 0.0f);

    // A built-in component cannot be removed.
    const MechDesign before = f.design;
    // Centre torso slot 1 is built in, so the call leaves the grid unchanged.
    removeSelectedSlot(f.editor, Location::CenterTorso, 1);
    EXPECT_EQ(f.design.grid, before.grid);
}

}  // namespace
}  // namespace tarvex::test
