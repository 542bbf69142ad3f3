#include "model/slot_upkeep.h"

#include <gtest/gtest.h>

#include "model/design_helpers.h"
#include "model/item_lists.h"
#include "model/item_steps.h"
#include "model/summary.h"

namespace tarvex::test {
namespace {

constexpr std::int16_t lowerArm = fixedContent(FixedItem::LowerArmActuator);
constexpr std::int16_t hand = fixedContent(FixedItem::HandActuator);

struct ArtemisCase {
    const char* name;
    int artemisIV;
    int artemisV;
    float weight;
    int criticals;
};

TEST(SlotUpkeep, ItemWeightAndCriticalsCarryTheArtemisShare) {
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
        EXPECT_FLOAT_EQ(itemWeight(f.editor, ref), c.weight)
            << c.name << " " << c.artemisIV << c.artemisV;
        EXPECT_EQ(itemCriticals(f.editor, ref), c.criticals)
            << c.name << " " << c.artemisIV << c.artemisV;
    }
}

TEST(SlotUpkeep, NegativeRecordValuesReadTheSpecialValues) {
    Fixture f;
    const ItemRef hatchet = findItem(1, "Hatchet");  // weight -1, criticals -9
    f.design.specialValues[SpecialValue::Hatchet] = 4.0f;
    f.design.specialValues[SpecialValue::SwordSlots] = 2.5f;  // a half rounds to the even neighbour
    EXPECT_FLOAT_EQ(itemWeight(f.editor, hatchet), 4.0f);
    EXPECT_EQ(itemCriticals(f.editor, hatchet), 2);
    f.design.specialValues[SpecialValue::SwordSlots] = 3.5f;
    EXPECT_EQ(itemCriticals(f.editor, hatchet), 4);
}

TEST(SlotUpkeep, SlotTextFollowsTheSlotContents) {
    Fixture f;
    EXPECT_EQ(slotText(f.design, loc::HD, 3), "Cockpit");
    EXPECT_EQ(slotText(f.design, loc::LA, 4), "Hand Actuator");
    EXPECT_EQ(slotText(f.design, loc::LT, 11), "");  // blocked at 20 tons
    // Head and legs have six cells; the slots beyond carry no text.
    f.design.grid.at(loc::HD, 8).text = "stray";
    EXPECT_EQ(slotText(f.design, loc::HD, 8), "");
    setSlotText(f.design, loc::LL, 7, "Foot");
    EXPECT_EQ(f.design.grid.at(loc::LL, 7).text, "");

    f.design.artemisIV = Artemis::Lrms;
    const int lrm = addByName(f, 1, "LRM 5");
    installRow(f, lrm, loc::RT);
    SlotEntry& last = f.design.grid.at(loc::RT, 2);
    ASSERT_EQ(last.text, "Artemis IV FCS");
    last.flags |= slotflag::rear;
    setSlotText(f.editor, loc::RT, 2);
    EXPECT_EQ(last.text, "(Artemis IV FCS)");
    f.design.grid.at(loc::RT, 1).flags |= slotflag::rear;
    setSlotText(f.editor, loc::RT, 1);
    EXPECT_EQ(slotText(f.design, loc::RT, 1), "(LRM 5)");
}

TEST(SlotUpkeep, HandActuatorTakesTheHandWeaponsWithIt) {
    Fixture f;
    installRow(f, addByName(f, 1, "Small Laser"), loc::LA);  // slot 5
    const int hatchet = addByName(f, 1, "Hatchet");
    installRow(f, hatchet, loc::LA);
    ASSERT_EQ(slotsOf(f.design, hatchet),
              (std::vector<std::pair<int, int>>{{loc::LA, 6}, {loc::LA, 7}}));
    clearSlot(f.editor, loc::LA, 4);
    EXPECT_EQ(f.design.grid.at(loc::LA, 4).content, 0);
    EXPECT_EQ(slotText(f.design, loc::LA, 4), "");
    EXPECT_EQ(f.design.grid.at(loc::LA, 3).content, lowerArm);
    EXPECT_TRUE(slotsOf(f.design, hatchet).empty());
    EXPECT_NE(unplacedRowOf(f.design, hatchet), 0);
    EXPECT_EQ(f.design.grid.at(loc::LA, 5).text, "Small Laser");
}

TEST(SlotUpkeep, LowerArmActuatorGoesWithTheHandAndComesBackFirst) {
    Fixture f;
    clearSlot(f.editor, loc::RA, 3);
    EXPECT_EQ(f.design.grid.at(loc::RA, 3).content, 0);
    EXPECT_EQ(f.design.grid.at(loc::RA, 4).content, 0);

    // An item in the lower arm's slot is uninstalled when the hand is put back.
    const int laser = addByName(f, 1, "Small Laser");
    installRow(f, laser, loc::RA);
    ASSERT_EQ(slotsOf(f.design, laser), (std::vector<std::pair<int, int>>{{loc::RA, 3}}));
    clearSlot(f.editor, loc::RA, 4);
    EXPECT_NE(unplacedRowOf(f.design, laser), 0);
    EXPECT_EQ(f.design.grid.at(loc::RA, 3).content, lowerArm);
    EXPECT_EQ(slotText(f.design, loc::RA, 3), "Lower Arm Actuator");
    EXPECT_EQ(f.design.grid.at(loc::RA, 4).content, hand);
    EXPECT_EQ(slotText(f.design, loc::RA, 4), "Hand Actuator");

    // An empty slot 3 takes the lower arm back alone.
    clearSlot(f.editor, loc::RA, 3);
    clearSlot(f.editor, loc::RA, 3);
    EXPECT_EQ(f.design.grid.at(loc::RA, 3).content, lowerArm);
    EXPECT_EQ(f.design.grid.at(loc::RA, 4).content, 0);
}

TEST(SlotUpkeep, HandCannotReturnOverAnotherBuiltInComponent) {
    Fixture f;
    clearSlot(f.editor, loc::LA, 3);
    f.design.grid.at(loc::LA, 3).content = fixedContent(FixedItem::NullSignatureSystem);
    const MechDesign before = f.design;
    clearSlot(f.editor, loc::LA, 4);
    ASSERT_EQ(f.host.messages.size(), 1u);
    EXPECT_EQ(f.host.messages[0],
              "You cannot reinstall the hand actuator without first reinstalling the lower arm "
              "actuator.");
    EXPECT_EQ(f.design.grid, before.grid);
}

TEST(SlotUpkeep, OtherBuiltInComponentsStay) {
    Fixture f;
    const MechDesign before = f.design;
    for (auto [l, s] :
         {std::pair{loc::HD, 3}, {loc::CT, 1}, {loc::LA, 1}, {loc::LL, 4}, {loc::LT, 12}})
        clearSlot(f.editor, l, s);
    EXPECT_EQ(f.design.grid, before.grid);
}

TEST(SlotUpkeep, InternalItemsClearTheHighestMatchingSlotsOfTheirLocation) {
    Fixture f;
    // Two double heat sinks of the internal list: three slots each, no MountedList row.
    for (int i = 0; i < 2; ++i) {
        appendUnplaced(f.design, itemRef(1, ListType::Internal, internal_item::doubleHeatSink), 0);
        installItem(f.editor, loc::LT, f.design.unplaced.size());
    }
    ASSERT_EQ(freeSlots(f.design, loc::LT), 4);
    const int rows = f.design.unplaced.size();
    clearSlot(f.editor, loc::LT, 2);
    for (int s : {1, 3, 4})
        EXPECT_EQ(f.design.grid.at(loc::LT, s).content, internal_item::doubleHeatSink) << s;
    for (int s : {2, 5, 6}) EXPECT_EQ(f.design.grid.at(loc::LT, s).content, 0) << s;
    ASSERT_EQ(f.design.unplaced.size(), rows + 1);
    EXPECT_EQ(f.design.unplaced[rows + 1],
              (UnplacedRow{1, ListType::Internal, internal_item::doubleHeatSink, 0}));
}

TEST(SlotUpkeep, UninstallingTakesOffTheArmorAndTheTurretShare) {
    Fixture f;
    const int ppc = addByName(f, 1, "PPC");  // 7 tons, 3 slots
    installRow(f, ppc, loc::LT);
    // Armored on its first slot and attached to a left torso turret.
    for (int s = 1; s <= 3; ++s) f.design.grid.at(loc::LT, s).flags = slotflag::turret;
    f.design.grid.at(loc::LT, 1).flags |= slotflag::armored;
    f.design.grid.at(loc::LT, 1).style = styleArmored;
    f.design.turretLoad[loc::LT] = 7.0f;
    addToCategory(f.design, summary::otherEquipment, 0.5 + turretWeight(7.0f));
    ASSERT_FLOAT_EQ(f.design.tonnage[summary::otherEquipment], 1.5f);

    clearSlot(f.editor, loc::LT, 3);
    EXPECT_FLOAT_EQ(f.design.tonnage[summary::otherEquipment], 0.0f);
    EXPECT_FLOAT_EQ(f.design.turretLoad[loc::LT], 0.0f);
    for (int s = 1; s <= 3; ++s) {
        EXPECT_EQ(f.design.grid.at(loc::LT, s), SlotEntry{}) << s;
    }
}

TEST(SlotUpkeep, TheTurretLetsGoOfAnItemUninstalledFromAnyOfItsSlots) {
    Fixture f;
    // An AC/10 split over the right torso (5 slots, attached to its turret) and the
    // centre torso (2 slots, not attached: the turret is in the right torso).
    const int ac = addByName(f, 1, "AC/10");  // 12 tons
    f.host.splitAnswers.push_back(PlacementRequest{loc::RT, 5, loc::CT, 2, 7});
    installRow(f, ac, loc::RT);
    const auto slots = slotsOf(f.design, ac);
    ASSERT_EQ(slots.size(), 7u);
    for (auto [l, s] : slots)
        if (l == loc::RT) f.design.grid.at(l, s).flags = slotflag::turret;
    f.design.turretLoad[loc::RT] = 12.0f;
    const float others = f.design.tonnage[summary::otherEquipment];
    addToCategory(f.design, summary::otherEquipment, turretWeight(12.0f));

    ASSERT_EQ(slots.front().first, loc::CT);
    clearSlot(f.editor, slots.front().first, slots.front().second);
    EXPECT_TRUE(slotsOf(f.design, ac).empty());
    EXPECT_FLOAT_EQ(f.design.turretLoad[loc::RT], 0.0f);
    EXPECT_FLOAT_EQ(f.design.tonnage[summary::otherEquipment], others);

    // A turret mark in an arm, where no turret can be, moves no turret weight.
    const int ppc = addByName(f, 1, "PPC");
    installRow(f, ppc, loc::LA);
    for (auto [l, s] : slotsOf(f.design, ppc)) f.design.grid.at(l, s).flags = slotflag::turret;
    const MechDesign before = f.design;
    clearSlot(f.editor, loc::LA, 5);
    EXPECT_TRUE(slotsOf(f.design, ppc).empty());
    EXPECT_EQ(f.design.turretLoad, before.turretLoad);
    EXPECT_FLOAT_EQ(f.design.tonnage[summary::otherEquipment],
                    before.tonnage[summary::otherEquipment]);
}

TEST(SlotUpkeep, AnArmoredCockpitWeighsAFullTon) {
    Fixture f;
    for (auto [slot, tons] : {std::pair{3, 1.0f}, {1, 0.5f}}) {
        f.design.grid.at(loc::HD, slot).flags = slotflag::armored;
        f.design.tonnage[summary::otherEquipment] = 2.0f;
        clearArmored(f.editor, loc::HD, slot);
        EXPECT_FLOAT_EQ(f.design.tonnage[summary::otherEquipment], 2.0f - tons);
        EXPECT_EQ(f.design.grid.at(loc::HD, slot).flags, 0);
        EXPECT_EQ(f.design.grid.at(loc::HD, slot).style, styleNormal);
        clearArmored(f.editor, loc::HD, slot);  // no mark: nothing more comes off
        EXPECT_FLOAT_EQ(f.design.tonnage[summary::otherEquipment], 2.0f - tons);
    }
}

TEST(SlotUpkeep, LayoutRemoveTakesTheItemOffTheDesign) {
    Fixture f;
    const int ac = addByName(f, 1, "AC/5");
    installRow(f, ac, loc::RT);
    const int heatSinks = f.design.unplaced.size();
    removeSelectedSlot(f.editor, loc::RT, 3);
    EXPECT_TRUE(slotsOf(f.design, ac).empty());
    EXPECT_FALSE(f.design.mounted.isLive(ac));
    EXPECT_EQ(f.design.unplaced.size(), heatSinks);
    EXPECT_FLOAT_EQ(f.design.tonnage[summary::weapons], 0.0f);
    EXPECT_FLOAT_EQ(f.design.directFireTonnage, 0.0f);

    // A built-in component cannot be removed.
    const MechDesign before = f.design;
    removeSelectedSlot(f.editor, loc::CT, 1);
    EXPECT_EQ(f.design.grid, before.grid);
}

}  // namespace
}  // namespace tarvex::test
