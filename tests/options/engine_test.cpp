/*
 * Exercises the engine, gyro and movement options through a Fixture whose editor changes the
 * design's critical grid, unplaced list and host messages. Each test builds a fresh Fixture and
 * drives it through selectEngine, selectGyro, setWalk, setMechWeight and the jump jet calls. It
 * then reads back which slots hold the fixed engine or gyro content, their texts, the rows
 * appended to the unplaced list and any refusal message. The helpers write slots directly, as a
 * placement would, so the displacement and refusal paths can be reached. Engine rating in these
 * tests is mech weight times walk.
 */
#include "options/engine.h"

#include <gtest/gtest.h>

#include <vector>

#include "changes/tonnage.h"
#include "model/frame.h"
#include "options/jump_jets.h"
#include "options/walk.h"
#include "support/test_support.h"

namespace tarvex {
namespace {

using test::Fixture;

// Fixed items are stored in SlotEntry::content as fixedContent of the item, so these two values
// are what slotsHolding compares against to find engine and gyro slots.
constexpr std::int16_t engineSlot = fixedContent(FixedItem::Engine);
constexpr std::int16_t gyroSlot = fixedContent(FixedItem::Gyro);

// Returns the matching slot numbers, counted from 1, in ascending order so tests can compare them
// with literal vectors such as {1, 2, 3, 8, 9, 10}.
std::vector<int> slotsHolding(const MechDesign& d, Location location, std::int16_t content) {
    std::vector<int> slots;
    for (int slot = 1; slot <= slotsPerLocation; ++slot)
        if (d.grid.at(location, slot).content == content) slots.push_back(slot);
    return slots;
}

// Writes one slot of an internal-list item, as a placement would.
void putInternal(Fixture& f, Location location, int slot, int techBase, int itemIndex) {
    SlotEntry& s = f.design.grid.at(location, slot);
    // Resetting the whole entry first clears anything left by an earlier occupant, such as a fixed
    // item's text, before only the internal-list fields are set.
    s = SlotEntry{};
    s.techBase = static_cast<std::int16_t>(techBase);
    s.listType = ListType::Internal;
    s.content = static_cast<std::int16_t>(itemIndex);
    // The text comes from the editor's record for the slot's reference, so it matches what the
    // editor would show, e.g. Supercharger.
    s.text = f.editor.record(s.ref()).name;
}

void putFixed(Fixture& f, Location location, int slot, FixedItem item) {
    SlotEntry& s = f.design.grid.at(location, slot);
    s = SlotEntry{};
    s.content = fixedContent(item);
    // FixedItemNames is indexed by the enum's integer value.
    s.text = FixedItemNames[static_cast<int>(item)];
}

// Builds the unplaced row expected for one internal-list item; every row these tests expect
// carries 0 in its last field.
UnplacedRow internalRow(int techBase, int itemIndex) {
    return UnplacedRow{static_cast<std::int16_t>(techBase), ListType::Internal,
                       static_cast<std::int16_t>(itemIndex), 0};
}

// Compact keeps engine slots 1 to 3 and blanks 8 to 10; going back to Standard refills exactly
// those three and relabels them, with no message.
TEST(EngineChoice, CompactEmptiesTheLastThreeEngineSlotsAndStandardRefillsThem) {
    Fixture f;
    selectEngine(f.editor, EngineType::Compact);
    EXPECT_EQ(slotsHolding(f.design, Location::CenterTorso, engineSlot),
              (std::vector<int>{1, 2, 3}));
    for (int slot : {8, 9, 10})
        EXPECT_EQ(f.design.grid.at(Location::CenterTorso, slot).content, 0) << slot;
    EXPECT_EQ(f.design.grid.at(Location::CenterTorso, 1).text, "Compact Engine");

    selectEngine(f.editor, EngineType::Standard);
    EXPECT_EQ(f.design.engine, EngineType::Standard);
    EXPECT_EQ(slotsHolding(f.design, Location::CenterTorso, engineSlot),
              (std::vector<int>{1, 2, 3, 8, 9, 10}));
    EXPECT_EQ(f.design.grid.at(Location::CenterTorso, 8).text, "Engine");
    EXPECT_TRUE(f.host.messages.empty());
}

TEST(EngineChoice, LeavingCompactTakesTheEmptySlotFirstThenTheLowestItems) {
    Fixture f;
    selectEngine(f.editor, EngineType::Compact);
    // Slot 8 stays empty; 9..12 hold single heat sinks.
    for (int slot : {9, 10, 11, 12})
        putInternal(f, Location::CenterTorso, slot, 1, internal_item::heatSink);
    // The unplaced list is indexed from 1, so rows appended after this point are read at before +
    // 1 and before + 2.
    const int before = f.design.unplaced.size();

    // Standard needs slots 8, 9 and 10: the empty slot 8 is taken first, then the sinks in 9 and
    // 10 are displaced, lowest first, while 11 and 12 keep theirs.
    selectEngine(f.editor, EngineType::Standard);
    EXPECT_EQ(slotsHolding(f.design, Location::CenterTorso, engineSlot),
              (std::vector<int>{1, 2, 3, 8, 9, 10}));
    EXPECT_EQ(f.design.grid.at(Location::CenterTorso, 11).content, internal_item::heatSink);
    EXPECT_EQ(f.design.grid.at(Location::CenterTorso, 12).content, internal_item::heatSink);
    ASSERT_EQ(f.design.unplaced.size(), before + 2);
    EXPECT_EQ(f.design.unplaced[before + 1], internalRow(1, internal_item::heatSink));
    EXPECT_EQ(f.design.unplaced[before + 2], internalRow(1, internal_item::heatSink));
}

TEST(EngineChoice, LeavingCompactFillsTheSlotsADisplacedItemGivesUp) {
    // The only room is one three-slot item: sending it back frees the two slots below it,
    // which must be taken too rather than halting with room to spare.
    Fixture f;
    selectEngine(f.editor, EngineType::Compact);
    for (int slot : {8, 9, 10})
        putInternal(f, Location::CenterTorso, slot, 1, internal_item::doubleHeatSink);
    // With slots 11 and 12 holding fixed items, the double sink in 8 to 10 is the only thing that
    // can give way.
    putFixed(f, Location::CenterTorso, 11, FixedItem::NullSignatureSystem);
    putFixed(f, Location::CenterTorso, 12, FixedItem::Cockpit);
    const int before = f.design.unplaced.size();

    selectEngine(f.editor, EngineType::Standard);
    EXPECT_TRUE(f.host.halts.empty());
    EXPECT_EQ(f.design.engine, EngineType::Standard);
    EXPECT_EQ(slotsHolding(f.design, Location::CenterTorso, engineSlot),
              (std::vector<int>{1, 2, 3, 8, 9, 10}));
    // One row, not three: the three-slot item goes back as a single entry.
    ASSERT_EQ(f.design.unplaced.size(), before + 1);
    EXPECT_EQ(f.design.unplaced[before + 1], internalRow(1, internal_item::doubleHeatSink));
}

TEST(EngineChoice, LeavingCompactWithoutRoomIsRefused) {
    Fixture f;
    selectEngine(f.editor, EngineType::Compact);
    for (int slot : {8, 9, 10, 11})
        putFixed(f, Location::CenterTorso, slot, FixedItem::NullSignatureSystem);
    // Copied so the test can show that the refused change leaves every slot untouched.
    const CriticalGrid grid = f.design.grid;

    // Slots 8 to 11 all hold fixed items, so no three engine slots can be found; XL is refused
    // with the message below and the engine stays Compact.
    selectEngine(f.editor, EngineType::XL);
    ASSERT_EQ(f.host.messages.size(), 1u);
    EXPECT_EQ(f.host.messages[0],
              "Error: Not enough room in Center Torso to reinstall engine criticals; system not "
              "installed.");
    EXPECT_EQ(f.design.engine, EngineType::Compact);
    EXPECT_EQ(f.design.grid, grid);
}

// One row of the side torso table: for a tech base and engine, how many slots from the top of each
// side torso the engine takes and what they read.
struct SideTorsoCase {
    int techBase;
    EngineType engine;
    int slots;
    const char* text;
};

TEST(EngineChoice, SideTorsoSlotsFollowEngineAndTechBase) {
    // Tech base 1 takes more side slots than tech base 2: XL uses 3 against 2, XXL 6 against 4.
    for (const SideTorsoCase& c : {SideTorsoCase{1, EngineType::XL, 3, "XL Engine"},
                                   SideTorsoCase{2, EngineType::XL, 2, "XL Engine"},
                                   SideTorsoCase{1, EngineType::XXL, 6, "XXL Engine"},
                                   SideTorsoCase{2, EngineType::XXL, 4, "XXL Engine"}}) {
        SCOPED_TRACE(testing::Message()
                     << "tech base " << c.techBase << " engine " << code(c.engine));
        Fixture f;
        f.design.techBase = static_cast<TechBase>(c.techBase);
        selectEngine(f.editor, c.engine);
        for (Location location : {Location::LeftTorso, Location::RightTorso}) {
            std::vector<int> expected;
            for (int slot = 1; slot <= c.slots; ++slot) expected.push_back(slot);
            EXPECT_EQ(slotsHolding(f.design, location, engineSlot), expected);
            EXPECT_EQ(f.design.grid.at(location, 1).text, c.text);
        }
        // Centre torso slot 10 also carries the new text, so relabelling is not limited to the
        // side torsos.
        EXPECT_EQ(f.design.grid.at(Location::CenterTorso, 10).text, c.text);

        // Standard removes every side torso engine slot and leaves their texts empty.
        selectEngine(f.editor, EngineType::Standard);
        for (Location location : {Location::LeftTorso, Location::RightTorso}) {
            EXPECT_TRUE(slotsHolding(f.design, location, engineSlot).empty());
            EXPECT_EQ(f.design.grid.at(location, 1).text, "");
        }
    }
}

TEST(EngineChoice, StandardEngineSendsASideTorsoSuperchargerBack) {
    Fixture f;
    selectEngine(f.editor, EngineType::XL);
    // Slot 4 lies just below the three XL engine slots in the left torso.
    putInternal(f, Location::LeftTorso, 4, 1, internal_item::superchargerIS);
    ASSERT_EQ(f.design.grid.at(Location::LeftTorso, 4).text, "Supercharger");
    const int before = f.design.unplaced.size();

    // Besides clearing the side engine slots, Standard empties the supercharger's slot and appends
    // it to the unplaced list.
    selectEngine(f.editor, EngineType::Standard);
    EXPECT_EQ(f.design.grid.at(Location::LeftTorso, 4).content, 0);
    ASSERT_EQ(f.design.unplaced.size(), before + 1);
    EXPECT_EQ(f.design.unplaced[before + 1], internalRow(1, internal_item::superchargerIS));
}

TEST(EngineChoice, FullSideTorsoGivesUpItemsFromTheBottomWhole) {
    Fixture f;
    const int n = f.design.grid.slotCount(Location::LeftTorso);
    // Singles above, then a three-slot double heat sink, then one single at the bottom.
    for (int slot = 1; slot <= n - 4; ++slot)
        putInternal(f, Location::LeftTorso, slot, 1, internal_item::heatSink);
    for (int slot = n - 3; slot <= n - 1; ++slot)
        putInternal(f, Location::LeftTorso, slot, 1, internal_item::doubleHeatSink);
    putInternal(f, Location::LeftTorso, n, 1, internal_item::heatSink);
    const int before = f.design.unplaced.size();

    // The left torso is full, so XL takes three slots from the bottom: the single at n goes first,
    // then the double heat sink goes whole, freeing n - 3 to n - 1; the engine takes n - 2 to n
    // and n - 3 is left empty.
    selectEngine(f.editor, EngineType::XL);
    EXPECT_EQ(slotsHolding(f.design, Location::LeftTorso, engineSlot),
              (std::vector<int>{n - 2, n - 1, n}));
    EXPECT_EQ(f.design.grid.at(Location::LeftTorso, n - 3).content,
              0);  // the rest of the double sink
    for (int slot = 1; slot <= n - 4; ++slot)
        EXPECT_EQ(f.design.grid.at(Location::LeftTorso, slot).content, internal_item::heatSink)
            << slot;
    // Rows are appended in the order the items were given up: the bottom single, then the double.
    ASSERT_EQ(f.design.unplaced.size(), before + 2);
    EXPECT_EQ(f.design.unplaced[before + 1], internalRow(1, internal_item::heatSink));
    EXPECT_EQ(f.design.unplaced[before + 2], internalRow(1, internal_item::doubleHeatSink));
}

// 100 × 4 = 400 keeps six centre slots, while 100 × 5 = 500 adds slots 11 and 12 and labels all
// eight Large Engine.
TEST(LargeEngine, WalkAcross400AddsAndRemovesCentreTorsoSlots) {
    Fixture f;
    setMechWeight(f.editor, 100);
    setWalk(f.editor, 4);
    ASSERT_EQ(f.design.engineRating, 400);
    EXPECT_EQ(slotsHolding(f.design, Location::CenterTorso, engineSlot),
              (std::vector<int>{1, 2, 3, 8, 9, 10}));

    setWalk(f.editor, 5);
    EXPECT_EQ(f.design.engineRating, 500);
    EXPECT_EQ(slotsHolding(f.design, Location::CenterTorso, engineSlot),
              (std::vector<int>{1, 2, 3, 8, 9, 10, 11, 12}));
    for (int slot : slotsHolding(f.design, Location::CenterTorso, engineSlot))
        EXPECT_EQ(f.design.grid.at(Location::CenterTorso, slot).text, "Large Engine") << slot;

    // Dropping back to 400 frees 11 and 12, clears their text and restores the Engine label.
    setWalk(f.editor, 4);
    EXPECT_EQ(slotsHolding(f.design, Location::CenterTorso, engineSlot),
              (std::vector<int>{1, 2, 3, 8, 9, 10}));
    EXPECT_EQ(f.design.grid.at(Location::CenterTorso, 11).text, "");
    EXPECT_EQ(f.design.grid.at(Location::CenterTorso, 1).text, "Engine");
    EXPECT_TRUE(f.host.messages.empty());
}

TEST(LargeEngine, TonnageAcross400RelabelsTheEngineSlots) {
    // The tonnage rule places no engine slots after the rating is recomputed, so the
    // movement rule itself must leave the texts right in both directions.
    Fixture f;
    // 80 × 5 = 400, then 100 × 5 = 500 crosses into a large rating through tonnage alone.
    setMechWeight(f.editor, 80);
    setWalk(f.editor, 5);
    setMechWeight(f.editor, 100);
    EXPECT_EQ(slotsHolding(f.design, Location::CenterTorso, engineSlot),
              (std::vector<int>{1, 2, 3, 8, 9, 10, 11, 12}));
    EXPECT_EQ(f.design.grid.at(Location::CenterTorso, 1).text, "Large Engine");

    // Back to 80 × 5 = 400: slots 11 and 12 go and the remaining six read Engine again.
    setMechWeight(f.editor, 80);
    EXPECT_EQ(slotsHolding(f.design, Location::CenterTorso, engineSlot),
              (std::vector<int>{1, 2, 3, 8, 9, 10}));
    EXPECT_EQ(f.design.grid.at(Location::CenterTorso, 1).text, "Engine");
}

TEST(LargeEngine, RefusedWithoutTwoCentreTorsoSlots) {
    Fixture f;
    setMechWeight(f.editor, 100);
    setWalk(f.editor, 4);
    // Both slots a large rating needs are taken by fixed items.
    putFixed(f, Location::CenterTorso, 11, FixedItem::NullSignatureSystem);
    putFixed(f, Location::CenterTorso, 12, FixedItem::Cockpit);

    // Walk 5 would give 500; the change is refused whole, so walk, rating and engine slots keep
    // their values for 400 and one message is posted.
    setWalk(f.editor, 5);
    EXPECT_EQ(f.design.walk.value, 4);
    EXPECT_EQ(f.design.engineRating, 400);
    ASSERT_EQ(f.host.messages.size(), 1u);
    EXPECT_EQ(f.host.messages[0],
              "A Large Engine requires 2 critical slots in the Center Torso - those slots are "
              "currently unavailable.");
    EXPECT_EQ(slotsHolding(f.design, Location::CenterTorso, engineSlot),
              (std::vector<int>{1, 2, 3, 8, 9, 10}));
}

// A Compact engine caps the rating at 400 and the other engines here at 500, and the walk is
// clamped to the highest value within the cap: 85 × 5 = 425 is over 400, so walk stays 4.
TEST(WalkLimits, CompactEngineAndLargeRatingCapTheWalk) {
    {
        Fixture f;
        setMechWeight(f.editor, 85);
        selectEngine(f.editor, EngineType::Compact);
        setWalk(f.editor, 5);
        EXPECT_EQ(f.design.walk.value, 4);
        EXPECT_EQ(f.design.walk.max, 4);
    }
    {
        // A heavier frame under a Compact engine pulls an allowed walk back down.
        Fixture f;
        setMechWeight(f.editor, 80);
        selectEngine(f.editor, EngineType::Compact);
        setWalk(f.editor, 5);
        ASSERT_EQ(f.design.walk.value, 5);
        // 85 × 5 = 425 is over the Compact limit, so the walk falls to 4 and the rating to 85 × 4
        // = 340.
        setMechWeight(f.editor, 85);
        EXPECT_EQ(f.design.walk.value, 4);
        EXPECT_EQ(f.design.engineRating, 340);
    }
    {
        Fixture f;
        setMechWeight(f.editor, 100);
        // 100 × 6 = 600 is over 500, so walk settles at 5.
        setWalk(f.editor, 6);
        EXPECT_EQ(f.design.walk.value, 5);
        EXPECT_EQ(f.design.engineRating, 500);
    }
    {
        // Leaving the Compact engine gives the walk its room up to 500 back at once.
        Fixture f;
        setMechWeight(f.editor, 85);
        selectEngine(f.editor, EngineType::Compact);
        setWalk(f.editor, 4);
        // Under Standard 85 × 5 = 425 fits within 500 while 85 × 6 = 510 does not, so walk.max
        // becomes 5 at once.
        selectEngine(f.editor, EngineType::Standard);
        EXPECT_EQ(f.design.walk.max, 5);
        setWalk(f.editor, 5);
        EXPECT_EQ(f.design.walk.value, 5);
        EXPECT_EQ(f.design.engineRating, 425);
    }
}

// Expected run and boosted run for a walk, armour type, myomer and supercharger flag.
struct RunCase {
    int walk;
    int armorType;
    int myomer;
    bool supercharger;
    int run;
    int runMasc;
};

TEST(Movement, RunAndBoostedRunWithHardenedArmor) {
    // In this table run is walk × 1.5 rounded up and runMasc walk × 2 (walk 5 gives 8 and 10);
    // armour type 3 lowers both by one (7 and 9); runMasc rises above walk × 2 only with myomer 3
    // and the supercharger together (12 at walk 5); walk 0 stays at 0, not below.
    for (const RunCase& c :
         {RunCase{5, 1, 1, false, 8, 10}, RunCase{5, 3, 1, false, 7, 9},
          RunCase{5, 1, 3, true, 8, 12}, RunCase{5, 3, 3, true, 7, 11},
          RunCase{4, 1, 3, false, 6, 8}, RunCase{4, 3, 1, true, 5, 7}, RunCase{4, 3, 3, true, 5, 9},
          RunCase{0, 3, 1, false, 0, 0}, RunCase{3, 1, 1, false, 5, 6}}) {
        SCOPED_TRACE(testing::Message() << "walk " << c.walk << " armor " << c.armorType
                                        << " myomer " << c.myomer << " sc " << c.supercharger);
        Fixture f;
        f.design.armorType = static_cast<ArmorType>(c.armorType);
        f.design.myomer = static_cast<Myomer>(c.myomer);
        f.design.engineSecondary = c.supercharger;
        setWalk(f.editor, c.walk);
        // Recomputes run and runMasc from the walk and the fields set directly above.
        updateMovement(f.editor);
        EXPECT_EQ(f.design.run, c.run);
        EXPECT_EQ(f.design.runMasc, c.runMasc);
    }
}

TEST(Movement, JumpLimitFollowsWalkOrRun) {
    Fixture f;
    setWalk(f.editor, 5);
    // With standard jets the jump limit equals the walk, 5.
    EXPECT_EQ(f.design.jumpRating.max, 5);
    setJumpRating(f.editor, 5);
    selectJumpJetType(f.editor, JumpJetType::Improved);
    // Improved jets raise the limit to the run, 8 at walk 5.
    EXPECT_EQ(f.design.jumpRating.max, 8);
    setWalk(f.editor, 2);
    // Walk 2 runs 3, so the limit falls to 3 and the jump rating of 5 is clamped with it.
    EXPECT_EQ(f.design.jumpRating.max, 3);
    EXPECT_EQ(f.design.jumpRating.value, 3);
}

// Gyro slots start at centre slot 4: Compact uses 4 to 6, Standard and Heavy Duty 4 to 7, and XL
// adds 11 and 12 past the engine's 8 to 10.
TEST(GyroChoice, CompactAndXlSlotCounts) {
    Fixture f;
    selectGyro(f.editor, GyroType::Compact);
    EXPECT_EQ(slotsHolding(f.design, Location::CenterTorso, gyroSlot), (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(f.design.grid.at(Location::CenterTorso, 4).text, "Compact Gyro");

    selectGyro(f.editor, GyroType::XL);
    EXPECT_EQ(slotsHolding(f.design, Location::CenterTorso, gyroSlot),
              (std::vector<int>{4, 5, 6, 7, 11, 12}));
    for (int slot : {4, 7, 11, 12})
        EXPECT_EQ(f.design.grid.at(Location::CenterTorso, slot).text, "XL Gyro");

    // From XL to Compact: the two highest gyro slots go, then one more.
    selectGyro(f.editor, GyroType::Compact);
    EXPECT_EQ(slotsHolding(f.design, Location::CenterTorso, gyroSlot), (std::vector<int>{4, 5, 6}));

    // Heavy Duty regains slot 7 and relabels it, with no message for any of these changes.
    selectGyro(f.editor, GyroType::HeavyDuty);
    EXPECT_EQ(slotsHolding(f.design, Location::CenterTorso, gyroSlot),
              (std::vector<int>{4, 5, 6, 7}));
    EXPECT_EQ(f.design.grid.at(Location::CenterTorso, 7).text, "Heavy Duty Gyro");
    EXPECT_TRUE(f.host.messages.empty());
}

TEST(GyroChoice, XlWithoutRoomLeavesAStandardGyro) {
    Fixture f;
    selectGyro(f.editor, GyroType::HeavyDuty);
    // Fixed Engine content in 11 and 12 is not displaced, so an XL gyro has nowhere to go.
    putFixed(f, Location::CenterTorso, 11, FixedItem::Engine);
    putFixed(f, Location::CenterTorso, 12, FixedItem::Engine);

    // The refused XL leaves a Standard gyro, not the Heavy Duty one chosen before, still on slots
    // 4 to 7 with the plain Gyro text.
    selectGyro(f.editor, GyroType::XL);
    ASSERT_EQ(f.host.messages.size(), 1u);
    EXPECT_EQ(f.host.messages[0],
              "There is not enough room in the center torso to install an XL gyro; system not "
              "installed.");
    EXPECT_EQ(f.design.gyro, GyroType::Standard);
    EXPECT_EQ(slotsHolding(f.design, Location::CenterTorso, gyroSlot),
              (std::vector<int>{4, 5, 6, 7}));
    EXPECT_EQ(f.design.grid.at(Location::CenterTorso, 4).text, "Gyro");
}

TEST(GyroChoice, XlDisplacesItemsWhenNoSlotIsEmpty) {
    Fixture f;
    putInternal(f, Location::CenterTorso, 11, 1, internal_item::heatSink);
    putInternal(f, Location::CenterTorso, 12, 1, internal_item::jumpJet);
    const int before = f.design.unplaced.size();

    // Internal items, unlike fixed ones, are displaced; they return in slot order, heat sink from
    // 11 then jump jet from 12.
    selectGyro(f.editor, GyroType::XL);
    EXPECT_EQ(slotsHolding(f.design, Location::CenterTorso, gyroSlot),
              (std::vector<int>{4, 5, 6, 7, 11, 12}));
    ASSERT_EQ(f.design.unplaced.size(), before + 2);
    EXPECT_EQ(f.design.unplaced[before + 1], internalRow(1, internal_item::heatSink));
    EXPECT_EQ(f.design.unplaced[before + 2], internalRow(1, internal_item::jumpJet));
}

TEST(GyroChoice, LeavingCompactWithoutRoomIsRefused) {
    Fixture f;
    selectGyro(f.editor, GyroType::Compact);
    // Slots 7, 11 and 12 are all fixed, so no fourth gyro slot can be found and Compact is kept.
    for (int slot : {7, 11, 12})
        putFixed(f, Location::CenterTorso, slot, FixedItem::NullSignatureSystem);

    selectGyro(f.editor, GyroType::Standard);
    ASSERT_EQ(f.host.messages.size(), 1u);
    EXPECT_EQ(f.host.messages[0],
              "Error: not enough room in the Center Torso to place a standard Gyro!  Compact Gyro "
              "was not removed.");
    EXPECT_EQ(f.design.gyro, GyroType::Compact);
    EXPECT_EQ(slotsHolding(f.design, Location::CenterTorso, gyroSlot), (std::vector<int>{4, 5, 6}));
}

TEST(EngineText, ReadsTypeAndSize) {
    MechDesign d;
    d.mechWeight = 100;
    d.walk.value = 4;
    // Index 0 is empty so each text sits at its EngineType's integer value, 1 to 4.
    const char* normal[] = {"", "Engine", "Compact Engine", "XL Engine", "XXL Engine"};
    for (int type = 1; type <= 4; ++type) {
        d.engine = static_cast<EngineType>(type);
        EXPECT_EQ(engineText(d), normal[type]);
    }
    // 100 × 5 = 500 is over 400, so Standard and XL gain the Large prefix.
    d.walk.value = 5;
    d.engine = EngineType::Standard;
    EXPECT_EQ(engineText(d), "Large Engine");
    d.engine = EngineType::XL;
    EXPECT_EQ(engineText(d), "Large XL Engine");
}

TEST(EngineMenu, CompactOfferedOnlyUpTo400AndChoicesChecked) {
    Fixture f;
    setMechWeight(f.editor, 80);
    setWalk(f.editor, 5);
    selectEngine(f.editor, EngineType::XL);
    selectGyro(f.editor, GyroType::HeavyDuty);
    // 80 × 5 = 400 is still within the Compact limit.
    EXPECT_TRUE(compactEngineOffered(f.design));
    EXPECT_EQ(f.design.engine, EngineType::XL);
    EXPECT_EQ(f.design.gyro, GyroType::HeavyDuty);
    EXPECT_FALSE(f.design.engineSecondary);

    setMechWeight(f.editor, 85);
    // 85 × 5 = 425 is over it.
    EXPECT_FALSE(compactEngineOffered(f.design));

    // What the menu does not offer cannot be chosen: a Compact engine is never large.
    selectEngine(f.editor, EngineType::Compact);
    EXPECT_EQ(f.design.engine, EngineType::XL);
    // At 425 the XL engine is large and keeps centre slots 11 and 12.
    EXPECT_EQ(slotsHolding(f.design, Location::CenterTorso, engineSlot),
              (std::vector<int>{1, 2, 3, 8, 9, 10, 11, 12}));
}

}  // namespace
}  // namespace tarvex
