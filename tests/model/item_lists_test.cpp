/*
 * Tests the editor's item-list operations: adding mounted items and reusing freed rows, weight
 * bookkeeping per summary category, the hand-weapon limit, the 1000-item cap, and removing or
 * uninstalling through the weapon, critical and unplaced lists. Mounted rows number from 1, and a
 * removed row stays free until the next add reuses it. Live ordinals and row numbers can therefore
 * differ, and several tests build exactly that gap. Results are read from the mounted list, the
 * unplaced list, the grid, the tonnage summary and the recording host's messages, confirmations
 * and halts.
 */
#include "model/item_lists.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/installing.h"
#include "model/slot_upkeep.h"
#include "support/item_steps.h"

namespace tarvex::test {
namespace {

// Reads the Weapons summary weight.
float weapons(const MechDesign& d) {
    return d.tonnage[SummaryCategory::Weapons];
}
// Reads the Other Equipment summary weight.
float other(const MechDesign& d) {
    return d.tonnage[SummaryCategory::OtherEquipment];
}

TEST(ItemLists, AddingAfterARemovalReusesTheFreedRow) {
    Fixture f;
    addByName(f, 1, "Medium Laser");
    const int second = addByName(f, 1, "Large Laser");
    addByName(f, 1, "AC/5");
    // Removing the middle row leaves two live items and a free row 2.
    removeUnplaced(f.editor, unplacedRowOf(f.design, second));
    EXPECT_EQ(f.design.mounted.count, 2);

    const int fourth = addByName(f, 1, "PPC");
    // The next add takes the freed row 2 instead of growing the list, so the size stays at 3.
    EXPECT_EQ(fourth, 2);
    EXPECT_EQ(f.design.mounted.count, 3);
    EXPECT_EQ(f.design.mounted.size(), 3);
    EXPECT_EQ(f.design.mounted[2], findItem(1, "PPC"));
    // 1 + 8 + 7: the removed large laser left no weight behind.
    EXPECT_FLOAT_EQ(weapons(f.design), 16.0f);
}

TEST(ItemLists, AddedWeightGoesToItsCategoryAndLeavesWithTheItem) {
    Fixture f;
    const int laser = addByName(f, 1, "Large Laser");
    const int ecm = addByName(f, 1, "Guardian ECM Suite");
    EXPECT_FLOAT_EQ(weapons(f.design), 5.0f);
    // The ECM goes to Other Equipment, and only the laser also counts toward direct-fire tonnage.
    EXPECT_FLOAT_EQ(other(f.design), 1.5f);
    EXPECT_FLOAT_EQ(f.design.directFireTonnage, 5.0f);
    // Placed, then removed from the Weapon List: uninstalled first, then taken off.
    installRow(f, laser, Location::LeftTorso);
    ASSERT_EQ(slotsOf(f.design, laser).size(), 2u);
    removeFromWeaponList(f.editor, 1);  // the first live row of the Weapon List
    EXPECT_TRUE(slotsOf(f.design, laser).empty());
    // Row 0: the laser has no unplaced row left, and its weight is gone.
    EXPECT_EQ(unplacedRowOf(f.design, laser), 0);
    EXPECT_FLOAT_EQ(weapons(f.design), 0.0f);
    EXPECT_FLOAT_EQ(f.design.directFireTonnage, 0.0f);
    EXPECT_TRUE(f.design.mounted.isLive(ecm));
    EXPECT_FALSE(f.design.mounted.isLive(laser));
}

// The lists panel's double-click is the only way the hand-weapon limit is applied.
struct HandWeaponCase {
    std::vector<const char*> onDesign;
    const char* added;
    const char* message;  // nullptr: added
};

class HandWeaponLimit : public ::testing::TestWithParam<HandWeaponCase> {};

TEST_P(HandWeaponLimit, DoubleClickRefusesAThirdHandWeapon) {
    Fixture f;
    for (const char* name : GetParam().onDesign) addByName(f, 1, name);
    const ItemRef ref = findItem(1, GetParam().added);
    const MountedList before = f.design.mounted;
    // On a refusal, the mounted list must still match the snapshot taken before this add.
    addFromList(f.editor, ref);
    if (GetParam().message == nullptr) {
        EXPECT_TRUE(f.host.messages.empty());
        EXPECT_EQ(f.design.mounted.count, before.count + 1);
    } else {
        ASSERT_EQ(f.host.messages.size(), 1u);
        EXPECT_EQ(f.host.messages[0], GetParam().message);
        EXPECT_EQ(f.design.mounted, before);
    }
}

// Two of one kind refuse a third of either kind. One of each refuses both. One hatchet alone still
// takes a sword, and a medium laser is not limited.
INSTANTIATE_TEST_SUITE_P(
    Cases, HandWeaponLimit,
    ::testing::Values(
        HandWeaponCase{{"Hatchet"}, "Sword", nullptr},
        HandWeaponCase{
            {"Hatchet", "Hatchet"}, "Sword", "There are already 2 Hatchets on this mech."},
        HandWeaponCase{{"Sword", "Sword"}, "Hatchet", "There are already 2 Swords on this mech."},
        HandWeaponCase{{"Hatchet", "Sword"},
                       "Hatchet",
                       "There is already a Hatchet and a Sword on this mech!"},
        HandWeaponCase{
            {"Sword", "Hatchet"}, "Sword", "There is already a Hatchet and a Sword on this mech!"},
        HandWeaponCase{{"Hatchet", "Hatchet"}, "Medium Laser", nullptr}));

TEST(ItemLists, AddItemMenuSkipsTheHandWeaponLimit) {
    Fixture f;
    addByName(f, 1, "Hatchet");
    addByName(f, 1, "Hatchet");
    const ItemRef sword = findItem(1, "Sword");
    // The add-item menu takes a third hand weapon without a message.
    addItemFromList(f.editor, itemRef(1, sword.listType, sword.itemIndex));
    EXPECT_TRUE(f.host.messages.empty());
    EXPECT_EQ(f.design.mounted.count, 3);
}

// Row numbers live in 16 bits in slots and files: adding the same item without end
// once overflowed them. The design stops at 1000 items, with a message, and every way
// of adding honours it.
TEST(ItemLists, AFullDesignRefusesTheNextItemAndTakesOneAgainAfterARemoval) {
    Fixture f;
    const ItemRef laser = findItem(1, "Medium Laser");
    const auto [base, type, index] = laser;
    // 999 direct adds plus one through addFromList bring the design to exactly 1000.
    for (int i = 0; i < 999; ++i) addMounted(f.editor, itemRef(base, type, index));
    addFromList(f.editor, itemRef(base, type, index));
    ASSERT_TRUE(f.host.messages.empty());
    ASSERT_EQ(f.design.mounted.count, 1000);

    const std::string full =
        "This mech already carries 1000 items, as many as a design can hold. Remove one before "
        "adding another.";
    // Snapshots of every part a refused add could touch.
    const MountedList mounted = f.design.mounted;
    const UnplacedList unplaced = f.design.unplaced;
    const CriticalGrid grid = f.design.grid;
    const auto tonnage = f.design.tonnage;
    // Three add paths, each of which must refuse with the single full message and change none of
    // the snapshots.
    const std::vector<std::function<void()>> ways = {
        [&] { addFromList(f.editor, itemRef(base, type, index)); },
        [&] { addItemFromList(f.editor, itemRef(base, type, index)); },
        [&] { installItemFromList(f.editor, itemRef(base, type, index), Location::RightArm); },
    };
    for (std::size_t i = 0; i < ways.size(); ++i) {
        // The index names the failing path in the output.
        SCOPED_TRACE(i);
        f.host.messages.clear();
        ways[i]();
        EXPECT_EQ(f.host.messages, std::vector<std::string>{full});
        EXPECT_EQ(f.design.mounted, mounted);
        EXPECT_EQ(f.design.unplaced, unplaced);
        EXPECT_EQ(f.design.grid, grid);
        EXPECT_EQ(f.design.tonnage, tonnage);
    }

    f.host.messages.clear();
    // Freeing row 500 lets one more item in. It reuses the freed row, so both count and size stay
    // at 1000.
    removeUnplaced(f.editor, 500);
    addFromList(f.editor, itemRef(base, type, index));
    EXPECT_TRUE(f.host.messages.empty());
    EXPECT_EQ(f.design.mounted.count, 1000);
    EXPECT_EQ(f.design.mounted.size(), 1000);
}

TEST(ItemLists, InstallItemAddsAndPlacesOrLeavesTheItemUnplaced) {
    Fixture f;
    const ItemRef laser = findItem(1, "Medium Laser");
    installItemFromList(f.editor, itemRef(1, laser.listType, laser.itemIndex), Location::RightArm);
    // The laser lands in right arm slot 5 as mounted row 1.
    EXPECT_EQ(f.design.grid.at(Location::RightArm, 5).mountedRow, 1);
    EXPECT_EQ(f.design.grid.at(Location::RightArm, 5).text, "Medium Laser");

    // A refused install still adds the item: it waits in the critical list.
    const ItemRef caseUnit = findItem(1, "CASE");
    installItemFromList(f.editor, itemRef(1, caseUnit.listType, caseUnit.itemIndex),
                        Location::RightArm);
    ASSERT_EQ(f.host.messages.size(), 1u);
    // The refused CASE is still added as mounted row 2 and waits in the last unplaced row.
    EXPECT_EQ(f.design.unplaced[f.design.unplaced.size()].mountedRow, 2);
}

TEST(ItemLists, CriticalListRemoveIgnoresInternalItems) {
    Fixture f;
    const MechDesign before = f.design;
    removeFromCriticalList(f.editor, 1);  // a heat sink of the internal list
    EXPECT_EQ(f.design.unplaced, before.unplaced);

    const int row = addByName(f, 1, "AC/2");
    // Removing a mounted item from the critical list takes it off both lists, and its weight goes
    // with it.
    removeFromCriticalList(f.editor, unplacedRowOf(f.design, row));
    EXPECT_EQ(f.design.unplaced, before.unplaced);
    EXPECT_EQ(f.design.mounted.count, 0);
    EXPECT_FLOAT_EQ(weapons(f.design), 0.0f);
}

TEST(ItemLists, WeaponListInstallAndUninstallFollowTheLiveOrdinal) {
    Fixture f;
    const int first = addByName(f, 1, "Small Laser");
    const int second = addByName(f, 1, "Medium Laser");
    removeUnplaced(f.editor, unplacedRowOf(f.design, first));   // row 1 free now
    installFromWeaponList(f.editor, 1, Location::CenterTorso);  // the first live row is row 2
    EXPECT_EQ(slotsOf(f.design, second),
              (std::vector<std::pair<Location, int>>{{Location::CenterTorso, 11}}));

    uninstallFromWeaponList(f.editor, 1);
    EXPECT_TRUE(slotsOf(f.design, second).empty());
    // Uninstalling by the same ordinal puts the row back at the end of the unplaced list.
    EXPECT_EQ(f.design.unplaced[f.design.unplaced.size()].mountedRow, second);
}

TEST(ItemLists, FindMountedRowHaltsPastTheLiveRows) {
    Fixture f;
    addByName(f, 1, "Small Laser");
    EXPECT_EQ(findMountedRow(f.editor, 1), 1);
    // Ordinal 2 is past the one live row, so the lookup records a halt message and throws
    // ProgramHalted.
    EXPECT_THROW(findMountedRow(f.editor, 2), ProgramHalted);
    ASSERT_EQ(f.host.halts.size(), 1u);
    EXPECT_EQ(f.host.halts[0],
              "Critical Error trying to install from the mech list.  Invalid number of items.  "
              "Program Halted.");
}

TEST(ItemLists, RemoveAllKeepsInternalItemsAndUninstallAllMovesThem) {
    Fixture f;
    // Two heat sinks of the internal list placed, a weapon placed, one unplaced.
    installItem(f.editor, Location::LeftTorso, 1);
    installItem(f.editor, Location::LeftTorso, 1);
    const int laser = addByName(f, 1, "Large Laser");
    installRow(f, laser, Location::RightTorso);
    addByName(f, 1, "AC/2");
    ASSERT_EQ(f.design.grid.at(Location::LeftTorso, 2).listType, ListType::Internal);

    // A declined confirmation changes nothing.
    f.host.confirmAnswers = {false};
    const MechDesign before = f.design;
    removeAllItems(f.editor);
    EXPECT_EQ(f.design.grid, before.grid);
    EXPECT_EQ(f.design.mounted, before.mounted);

    f.host.confirmAnswers = {true};
    removeAllItems(f.editor);
    EXPECT_EQ(f.host.confirmations.back(),
              "You are about to remove all weapons and equipment from this mech frame!! Are you "
              "sure you wish to do this? (Armor, Tonnage, Movement, Heat sinks, and all menu "
              "options will remain unchanged.)");
    EXPECT_EQ(f.design.mounted.count, 0);
    // Internal items stay in place, while the placed laser's slot is emptied.
    EXPECT_EQ(f.design.grid.at(Location::LeftTorso, 1).listType, ListType::Internal);
    EXPECT_EQ(f.design.grid.at(Location::LeftTorso, 2).listType, ListType::Internal);
    EXPECT_EQ(f.design.grid.at(Location::RightTorso, 1).content, 0);
    EXPECT_EQ(f.design.unplaced.size(), 8);
    EXPECT_FLOAT_EQ(weapons(f.design), 0.0f);

    f.host.confirmAnswers = {true};
    uninstallAllItems(f.editor);
    // Uninstalling all returns the two placed internal items, taking the list from 8 to 10 rows.
    // Fixed actuators such as the left arm shoulder stay.
    EXPECT_EQ(f.design.unplaced.size(), 10);
    EXPECT_EQ(f.design.grid.at(Location::LeftTorso, 1).content, 0);
    EXPECT_EQ(f.design.grid.at(Location::LeftArm, 1).content,
              fixedContent(FixedItem::ShoulderActuator));
}

TEST(ItemLists, DirectFireTotalReturnsAfterAddAndRemove) {
    Fixture f;
    addByName(f, 1, "Medium Laser");
    // The total with one laser on the design is the baseline.
    const float start = f.design.directFireTonnage;
    for (const char* name : {"Machine Gun", "Large Pulse Laser", "Gauss Rifle", "LRM 5"}) {
        const int row = addByName(f, 1, name);
        removeUnplaced(f.editor, unplacedRowOf(f.design, row));
        // This is exact equality: each add and removal must restore the same float, not a near
        // value.
        EXPECT_EQ(f.design.directFireTonnage, start) << name;
    }
}

}  // namespace
}  // namespace tarvex::test
