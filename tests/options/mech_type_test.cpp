/*
 * Checks selectMechType moving a design among Biped, Quad and Armless. Going Quad rewrites the arm
 * locations as front legs, with leg actuators, six usable slots and leg structure and armor
 * limits. Only placed items that still fit stay put; going back restores arm actuators and slot
 * counts, and Armless empties and hides the arms. Other tests follow where a Null Signature System
 * slot lands, and check that a quad with jump boosters is refused when a front leg cannot take
 * them. placeAt installs an item by hand so each test picks exact slots, and waiting tells whether
 * an item's mounted row was sent back to the unplaced list.
 */
#include "options/mech_type.h"

#include <gtest/gtest.h>

#include "changes/tonnage.h"
#include "model/armor.h"
#include "model/design_helpers.h"
#include "model/formats.h"
#include "model/frame.h"
#include "model/installing.h"
#include "model/item_lists.h"
#include "model/slot_counts.h"
#include "model/slot_upkeep.h"
#include "model/summary.h"
#include "options/jump_jets.h"
#include "options/walk.h"
#include "support/test_support.h"

namespace tarvex {
namespace {

using P = ArmorPosition;

using test::Fixture;

// Slot contents for built-in entries, compared with grid slots directly.
constexpr std::int16_t blocked = fixedContent(FixedItem::Blocked);
constexpr std::int16_t nullSignature = fixedContent(FixedItem::NullSignatureSystem);
constexpr std::int16_t booster = fixedContent(FixedItem::MechanicalJumpBooster);

// Adds an item and writes it straight into consecutive slots from `first`, as an
// install would, whatever slot the install would have chosen. Answers its row.
int placeAt(Fixture& f, const std::string& name, Location location, int first) {
    MechDesign& d = f.design;
    const ItemRef ref = test::findItem(1, name);
    // addMounted appends the item's waiting row; the list counts from 1, so its size is that row's
    // index.
    addMounted(f.editor, ref);
    const int row = d.unplaced.size();
    const int mounted = d.unplaced[row].mountedRow;
    // itemCriticals gives how many consecutive slots the item fills, starting at first.
    const int n = itemCriticals(f.editor, ref);
    for (int slot = first; slot < first + n; ++slot) {
        SlotEntry& e = d.grid.at(location, slot);
        // A non-empty slot is reported but still overwritten, so a clash shows up as a failure
        // naming the slot.
        EXPECT_EQ(e.content, 0) << name << " at " << location << "/" << slot;
        e.techBase = ref.techBase;
        e.listType = ref.listType;
        e.content = ref.itemIndex;
        // The mounted row links every slot back to the item's MountedList entry, the number
        // waiting() later looks for.
        e.mountedRow = static_cast<std::int16_t>(mounted);
        setSlotText(f.editor, location, slot);
    }
    // The waiting row is removed only after the slots are written, because the item now counts as
    // placed.
    removeUnplaced(f.editor, row);
    // removeUnplaced frees the MountedList row of a user item; placing keeps it.
    d.mounted[mounted] = ref;
    ++d.mounted.count;
    // The answer is the MountedList row, not the unplaced row, which no longer exists.
    return mounted;
}

// True when any waiting row carries the mounted row, meaning the item was sent back from the grid.
bool waiting(const MechDesign& d, int mountedRow) {
    for (const UnplacedRow& r : d.unplaced.rows)
        if (r.mountedRow == mountedRow) return true;
    return false;
}

// Texts of the slots from through to, both ends included.
std::vector<std::string> texts(const MechDesign& d, Location location, int from, int to) {
    std::vector<std::string> t;
    for (int slot = from; slot <= to; ++slot) t.push_back(d.grid.at(location, slot).text);
    return t;
}

TEST(MechType, BipedToQuadAndBack) {
    Fixture f;
    MechDesign& d = f.design;
    setMechWeight(f.editor, 40);  // arms of 11 slots
    // Without a lower arm and hand, slots 3 and 4 take items.
    clearSlot(f.editor, Location::LeftArm, 3);
    ASSERT_EQ(d.grid.at(Location::LeftArm, 3).content, 0);
    const int inSlot3 = placeAt(f, "Medium Laser", Location::LeftArm, 3);
    const int inSlot9 = placeAt(f, "Large Laser", Location::LeftArm, 9);
    const int hatchet = placeAt(f, "Hatchet", Location::RightArm, 5);  // 40 tons: 3 slots, 5..7
    const int keptInSlot5 = placeAt(f, "Small Laser", Location::LeftArm, 5);
    // Maximum armor goes on before the switch, so the test can see that the arm armor is not cut.
    applyArmorPreset(f.editor, maximumArmor);
    const int armsArmor = d.armor[P::LeftArm];

    // The switch writes leg actuators over slots 1 to 4 and blocks 7 to 12. The laser in slot 3,
    // the large laser in 9 and 10 and the hatchet running into slot 7 go back to waiting, while
    // the small laser in slot 5 stays.
    selectMechType(f.editor, MechType::Quad);
    for (Location location : {Location::LeftArm, Location::RightArm}) {
        EXPECT_EQ(texts(d, location, 1, 4),
                  (std::vector<std::string>{"Hip Actuator", "Upper Leg Actuator",
                                            "Lower Leg Actuator", "Foot Actuator"}));
        for (int slot = 7; slot <= 12; ++slot)
            EXPECT_EQ(d.grid.at(location, slot).content, blocked) << location << "/" << slot;
        EXPECT_EQ(d.grid.slotCount(location), 6);
        EXPECT_EQ(slotPanelHeight(d, location), 1980);
        // Front legs have leg structure: 40 tons, 10 points, armor up to 20.
        EXPECT_EQ(d.internalPoints[location], 10);
        // The front-leg armor limit is twice its 10 structure points.
        EXPECT_EQ(d.armorMaximum[frontOf(location)], 20);
    }
    // Front-leg armor is at least what the arm carried before.
    EXPECT_GT(d.armor[P::LeftArm], armsArmor - 1);
    for (int row : {inSlot3, inSlot9, hatchet}) EXPECT_TRUE(waiting(d, row)) << row;
    EXPECT_FALSE(waiting(d, keptInSlot5));
    EXPECT_EQ(d.grid.at(Location::LeftArm, 5).text, "Small Laser");
    // Right arm slot 5 is fully empty, with every field of the hatchet's slot reset.
    EXPECT_EQ(d.grid.at(Location::RightArm, 5), SlotEntry{});

    // A jump jet may push from a front leg, never from an arm.
    setWalk(f.editor, 4);
    setJumpRating(f.editor, 1);
    const int jet = d.unplaced.size();
    ASSERT_EQ(d.unplaced[jet].itemIndex, internal_item::jumpJet);
    // placeItem puts the new jet row into right front leg slot 5, which a jump jet may take on a
    // quad.
    placeItem(f.editor, Location::RightArm, jet);
    ASSERT_EQ(d.grid.at(Location::RightArm, 5).text, "Jump Jet");

    // Going back writes arm actuators over slots 1 to 4, reopens slots up to the arm's 11 and
    // sends the jet back, since an arm cannot hold one.
    selectMechType(f.editor, MechType::Biped);
    for (Location location : {Location::LeftArm, Location::RightArm}) {
        EXPECT_EQ(texts(d, location, 1, 4),
                  (std::vector<std::string>{"Shoulder Actuator", "Upper Arm Actuator",
                                            "Lower Arm Actuator", "Hand Actuator"}));
        EXPECT_EQ(d.grid.slotCount(location), 11);
        for (int slot = 7; slot <= 11; ++slot)
            EXPECT_EQ(d.grid.at(location, slot).content, 0) << location << "/" << slot;
        EXPECT_EQ(d.grid.at(location, 12).content, blocked);
        EXPECT_EQ(d.internalPoints[location], 6);
    }
    EXPECT_EQ(d.grid.at(Location::RightArm, 5), SlotEntry{});
    // The returned jet is again the last waiting row, with mounted row 0.
    EXPECT_EQ(d.unplaced[d.unplaced.size()],
              (UnplacedRow{1, ListType::Internal, internal_item::jumpJet, 0}));
    EXPECT_EQ(d.grid.at(Location::LeftArm, 5).text, "Small Laser");
    // No message is shown for items sent back.
    EXPECT_TRUE(f.host.messages.empty());
}

// Where a location's Null Signature System slot ends up when the location becomes a
// front leg: it keeps its slot in slots 5 or 6, or moves to the first empty one of
// them, or takes slot 6 from what is there.
TEST(MechType, NullSignatureSystemFindsAFrontLegSlot) {
    // One case per starting position; the fields give where the system starts and where it should
    // end.
    struct Case {
        const char* what;
        int from;               // the slot it sits in on the arm
        const char* inSlot5;    // item written at slot 5 first, or nullptr
        bool armored;           // the system's slot carries an armored mark
        int expectedSlot;       // where it sits on the front leg
        const char* expected5;  // what slot 5 shows afterwards
    };
    const Case cases[] = {
        {"from slot 3, both free", 3, nullptr, false, 5, "Null Signature System"},
        {"from slot 3, slot 5 taken", 3, "Small Laser", false, 6, "Small Laser"},
        {"from slot 3, slots 5 and 6 taken by one item", 3, "Large Laser", false, 6, ""},
        {"from slot 9, both free", 9, nullptr, false, 5, "Null Signature System"},
        {"from slot 11, armored, slots 5 and 6 taken", 11, "Large Laser", true, 6, ""},
        {"already in slot 6", 6, "Small Laser", false, 6, "Small Laser"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        MechDesign& d = f.design;
        // At 80 tons the arm has 12 slots, so slot 11 exists and lies past the six slots a front
        // leg keeps.
        setMechWeight(f.editor, 80);  // arms of 12 slots
        // Slot 3 holds the lower arm actuator, so it is cleared only when the system starts there.
        if (c.from == 3) clearSlot(f.editor, Location::LeftArm, 3);
        int item = 0;
        if (c.inSlot5 != nullptr) item = placeAt(f, c.inSlot5, Location::LeftArm, 5);
        SlotEntry& nss = d.grid.at(Location::LeftArm, c.from);
        ASSERT_EQ(nss.content, 0);
        // The system is written straight into the slot rather than installed, and its text is set
        // from its content.
        nss.content = nullSignature;
        setSlotText(f.editor, Location::LeftArm, c.from);
        if (c.armored) {
            // The armored mark adds 0.5 tons to OtherEquipment, which the switch must take back.
            nss.flags = slotflag::armored;
            addToCategory(d, SummaryCategory::OtherEquipment, 0.5);
        }

        selectMechType(f.editor, MechType::Quad);
        // Scans all slots, blocked ones included, so a copy left in a blocked slot would raise
        // count above 1.
        int found = 0;
        int count = 0;
        for (int slot = 1; slot <= slotsPerLocation; ++slot) {
            if (d.grid.at(Location::LeftArm, slot).content != nullSignature) continue;
            found = slot;
            ++count;
        }
        EXPECT_EQ(count, 1);
        EXPECT_EQ(found, c.expectedSlot);
        // In the Large Laser cases slot 5 ends empty: the system takes slot 6, and the two-slot
        // laser leaves both slots.
        EXPECT_EQ(d.grid.at(Location::LeftArm, 5).text, c.expected5);
        if (item != 0) {
            // The item in slot 5 waits exactly when slot 5 ends up empty.
            EXPECT_EQ(waiting(d, item), std::string(c.expected5).empty());
        }
        // No armor is paid for a slot the front leg does not have.
        EXPECT_EQ(formatFixed2(d.tonnage[SummaryCategory::OtherEquipment]), "0.00");
        // Slot 3 becomes the lower leg actuator even when the system began there.
        EXPECT_EQ(d.grid.at(Location::LeftArm, 3).text, "Lower Leg Actuator");
    }
}

TEST(MechType, ArmlessEmptiesAndHidesTheArms) {
    Fixture f;
    MechDesign& d = f.design;
    const int laser = placeAt(f, "Medium Laser", Location::RightArm, 5);
    applyArmorPreset(f.editor, maximumArmor);
    ASSERT_GT(d.armor[P::RightArm], 0);

    // Armless hides both arms, sends their placed items back and sets their armor to 0, while
    // slots 1 to 4 keep the arm actuator texts.
    selectMechType(f.editor, MechType::Armless);
    EXPECT_FALSE(locationShown(d, Location::LeftArm));
    EXPECT_FALSE(locationShown(d, Location::RightArm));
    EXPECT_TRUE(waiting(d, laser));
    for (Location location : {Location::LeftArm, Location::RightArm}) {
        EXPECT_EQ(d.armor[frontOf(location)], 0);
        EXPECT_EQ(d.grid.at(location, 1).text, "Shoulder Actuator");
        EXPECT_EQ(d.grid.at(location, 4).text, "Hand Actuator");
        EXPECT_EQ(d.grid.at(location, 5), SlotEntry{});
    }

    selectMechType(f.editor, MechType::Biped);
    EXPECT_TRUE(locationShown(d, Location::LeftArm));
    // At the fixture's tonnage a biped arm has 10 slots, and slot 11 is blocked again.
    EXPECT_EQ(d.grid.slotCount(Location::LeftArm), 10);
    EXPECT_EQ(d.grid.at(Location::LeftArm, 11).content, blocked);
}

TEST(MechType, AQuadWithJumpBoostersNeedsFreeFrontLegSlots) {
    Fixture f;
    MechDesign& d = f.design;
    // Boosters are fitted on the biped first, filling the legs from slot 5.
    toggleJumpBoosters(f.editor);
    ASSERT_TRUE(d.jumpSecondary);
    // As a quad, the front legs take boosters in slots 5 and 6, the only slots after their four
    // actuators.
    selectMechType(f.editor, MechType::Quad);
    ASSERT_EQ(d.mechType, MechType::Quad);
    for (Location location : {Location::LeftArm, Location::RightArm})
        for (int slot : {5, 6}) EXPECT_EQ(d.grid.at(location, slot).content, booster);

    // Back on the biped, the arm slots the boosters used are emptied completely.
    selectMechType(f.editor, MechType::Biped);
    for (Location location : {Location::LeftArm, Location::RightArm})
        for (int slot : {5, 6}) EXPECT_EQ(d.grid.at(location, slot), SlotEntry{});

    // A built-in component in slot 6 of an arm leaves no room for the boosters.
    d.grid.at(Location::RightArm, 6).content = nullSignature;
    setSlotText(f.editor, Location::RightArm, 6);
    const int laser = placeAt(f, "Medium Laser", Location::LeftArm, 5);
    // The refusal comes before any change: the type stays Biped, the arms keep their actuators and
    // the laser stays placed.
    selectMechType(f.editor, MechType::Quad);
    ASSERT_EQ(f.host.messages.size(), 1u);
    EXPECT_EQ(f.host.messages[0], quadBoostersMessage);
    EXPECT_EQ(d.mechType, MechType::Biped);
    EXPECT_EQ(d.grid.at(Location::LeftArm, 1).text, "Shoulder Actuator");
    EXPECT_EQ(d.grid.at(Location::LeftArm, 5).text, "Medium Laser");
    EXPECT_FALSE(waiting(d, laser));
}

TEST(MechType, RefusedQuadFromArmlessComesBackAsABiped) {
    Fixture f;
    MechDesign& d = f.design;
    toggleJumpBoosters(f.editor);
    // Boosters are on before going Armless, so the later Quad request must find room for them in
    // the arm locations.
    selectMechType(f.editor, MechType::Armless);
    d.grid.at(Location::LeftArm, 5).content = nullSignature;
    setSlotText(f.editor, Location::LeftArm, 5);
    // The refused quad leaves a biped, not the armless design it began as. The arms are shown
    // again with 10 slots, slot 11 blocked and 3 structure points at the fixture's tonnage.
    selectMechType(f.editor, MechType::Quad);
    EXPECT_EQ(d.mechType, MechType::Biped);
    EXPECT_TRUE(locationShown(d, Location::LeftArm));
    EXPECT_EQ(d.grid.slotCount(Location::LeftArm), 10);
    EXPECT_EQ(d.grid.at(Location::LeftArm, 11).content, blocked);
    EXPECT_EQ(d.internalPoints[Location::LeftArm], 3);
}

}  // namespace
}  // namespace tarvex
