/*
 * Checks the jump jet options, using a fresh test Fixture for each case. It covers the jump weight
 * worked out from tonnage, jet type, jump MP and boosters, and how setJumpRating adds or takes
 * away waiting jet rows and placed jet slots. It also covers how selectJumpJetType sends placed
 * jets back and moves the rating limit, how toggleJumpBoosters fills or empties the legs from slot
 * 5, and how improved jets and boosters shut each other out of the menu. The helpers do an install
 * by hand: jetRow builds a waiting jet row, countRows counts rows equal to it, and placeJet moves
 * one such row into grid slots.
 */
#include "options/jump_jets.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "model/frame.h"
#include "options/walk.h"
#include "support/test_support.h"

namespace tarvex {
namespace {

using test::Fixture;

// Slot content written in every leg slot a mechanical jump booster fills; the booster tests
// compare grid slots against it.
constexpr std::int16_t booster = fixedContent(FixedItem::MechanicalJumpBooster);

// A waiting jet row holds tech base 1, the Internal list, the item and mounted row 0. Rows are
// compared whole, so all four fields must match.
UnplacedRow jetRow(int itemIndex) {
    return UnplacedRow{1, ListType::Internal, static_cast<std::int16_t>(itemIndex), 0};
}

int countRows(const Fixture& f, const UnplacedRow& row) {
    return static_cast<int>(
        std::count(f.design.unplaced.rows.begin(), f.design.unplaced.rows.end(), row));
}

// Places one waiting jet of the given item into consecutive slots, as an install would.
void placeJet(Fixture& f, int itemIndex, Location location, int firstSlot, int slots) {
    auto& rows = f.design.unplaced.rows;
    const auto it = std::find(rows.begin(), rows.end(), jetRow(itemIndex));
    // ASSERT_NE leaves the helper when no row is found, so no slot is written for a jet that was
    // never waiting.
    ASSERT_NE(it, rows.end());
    // Only the first equal row goes, as one installed jet would take.
    rows.erase(it);
    for (int slot = firstSlot; slot < firstSlot + slots; ++slot) {
        SlotEntry& s = f.design.grid.at(location, slot);
        // Each slot starts from an empty SlotEntry, so nothing already in it, such as a mounted
        // row or flags, stays with the jet.
        s = SlotEntry{};
        s.techBase = 1;
        s.listType = ListType::Internal;
        s.content = static_cast<std::int16_t>(itemIndex);
        // The text comes from the editor's record for the slot's reference, so a placed jet shows
        // the same name an install gives.
        s.text = f.editor.record(s.ref()).name;
    }
}

// One weight case: tonnage, jet type code, jump MP, whether boosters are fitted, booster MP, and
// the expected JumpJets tonnage.
struct WeightCase {
    int tons;
    int jets;
    int jumpMP;
    bool boosters;
    int boosterMP;
    float weight;
};

TEST(JumpWeight, ByTonnageClassTypeAndBoosters) {
    // The jet cases fit 0.5 tons per MP at 50 and 55 tons and 1 at 60 and 85 tons, with type 2
    // costing double at 50 tons and 4 per MP at 90 tons. Boosters add tons / 20 per booster MP,
    // rounded up to the half ton: 25 t with one MP is 1.25, giving 1.5, and 35 t with three is
    // 5.25, giving 5.5. The last case shows booster MP weighs nothing while boosters are off.
    for (const WeightCase& c :
         {WeightCase{55, 1, 5, false, 0, 2.5f}, WeightCase{60, 1, 5, false, 0, 5.0f},
          WeightCase{85, 1, 2, false, 0, 2.0f}, WeightCase{90, 2, 3, false, 0, 12.0f},
          WeightCase{50, 2, 3, false, 0, 3.0f}, WeightCase{25, 1, 0, true, 1, 1.5f},
          WeightCase{35, 1, 0, true, 3, 5.5f}, WeightCase{20, 1, 0, true, 1, 1.0f},
          WeightCase{20, 1, 2, true, 1, 2.0f}, WeightCase{25, 1, 0, false, 1, 0.0f}}) {
        SCOPED_TRACE(testing::Message() << c.tons << " t, type " << c.jets << ", " << c.jumpMP
                                        << " MP, boosters " << c.boosters << " " << c.boosterMP);
        Fixture f;
        f.design.mechWeight = c.tons;
        f.design.jumpJets = static_cast<JumpJetType>(c.jets);
        f.design.jumpRating.value = c.jumpMP;
        f.design.jumpSecondary = c.boosters;
        f.design.jumpBoosters.value = c.boosterMP;
        // The fields are written directly rather than through the setters, so the weight is
        // recomputed by calling updateJumpWeight itself.
        updateJumpWeight(f.editor);
        EXPECT_FLOAT_EQ(f.design.tonnage[SummaryCategory::JumpJets], c.weight);
    }
}

TEST(JumpRating, LoweringTakesUnplacedJetsBeforePlacedOnes) {
    Fixture f;
    // Walk 5 lets the jump rating reach 3, since the rating is held to the walk.
    setWalk(f.editor, 5);
    // Unplaced rows are counted from 1, so the three jet rows land at waiting + 1 through waiting
    // + 3.
    const int waiting = f.design.unplaced.size();  // the heat sinks
    setJumpRating(f.editor, 3);
    ASSERT_EQ(f.design.unplaced.size(), waiting + 3);
    for (int row = waiting + 1; row <= waiting + 3; ++row)
        EXPECT_EQ(f.design.unplaced[row], jetRow(internal_item::jumpJet));
    // Three standard jets at the fixture's tonnage weigh 0.5 each.
    EXPECT_FLOAT_EQ(f.design.tonnage[SummaryCategory::JumpJets], 1.5f);

    placeJet(f, internal_item::jumpJet, Location::LeftTorso, 1, 1);
    // Going from 3 to 1 drops two jets. Both still-waiting rows go, and the jet placed in the left
    // torso stays.
    setJumpRating(f.editor, 1);
    EXPECT_EQ(countRows(f, jetRow(internal_item::jumpJet)), 0);
    EXPECT_EQ(f.design.grid.at(Location::LeftTorso, 1).content, internal_item::jumpJet);
    EXPECT_FLOAT_EQ(f.design.tonnage[SummaryCategory::JumpJets], 0.5f);

    // With no waiting rows left, the last MP comes out of the placed slot, which loses both
    // content and text.
    setJumpRating(f.editor, 0);
    EXPECT_EQ(f.design.grid.at(Location::LeftTorso, 1).content, 0);
    EXPECT_EQ(f.design.grid.at(Location::LeftTorso, 1).text, "");
    EXPECT_EQ(f.design.unplaced.size(), waiting);
}

TEST(JumpRating, PlacedJetsGoInScanOrderAndImprovedSlotsCountHalf) {
    Fixture f;
    setWalk(f.editor, 5);
    // The type is chosen before the rating, so the new rows are improved jets.
    selectJumpJetType(f.editor, JumpJetType::Improved);
    setJumpRating(f.editor, 3);
    EXPECT_EQ(countRows(f, jetRow(internal_item::improvedJumpJet)), 3);
    // Each improved jet fills two slots, so three jets take right torso 1-2 and left torso 3-6.
    placeJet(f, internal_item::improvedJumpJet, Location::RightTorso, 1, 2);
    placeJet(f, internal_item::improvedJumpJet, Location::LeftTorso, 3, 2);
    placeJet(f, internal_item::improvedJumpJet, Location::LeftTorso, 5, 2);

    // One MP down: the first two matching slots in scan order are one improved jet.
    setJumpRating(f.editor, 2);
    // Left torso 3 and 4 are the slots cleared, so the scan visits the left torso before the right
    // torso, and lower slots first.
    for (int slot : {3, 4})
        EXPECT_EQ(f.design.grid.at(Location::LeftTorso, slot).content, 0) << slot;
    for (int slot : {5, 6})
        EXPECT_EQ(f.design.grid.at(Location::LeftTorso, slot).content,
                  internal_item::improvedJumpJet)
            << slot;
    for (int slot : {1, 2})
        EXPECT_EQ(f.design.grid.at(Location::RightTorso, slot).content,
                  internal_item::improvedJumpJet)
            << slot;
    // Two improved jets remain at 1 ton each, double the standard rate.
    EXPECT_FLOAT_EQ(f.design.tonnage[SummaryCategory::JumpJets], 2.0f);
}

TEST(JumpRating, ValueStaysInsideItsLimit) {
    Fixture f;
    setWalk(f.editor, 3);
    // The request of 6 is held to the walk of 3, and only the three accepted MP get rows.
    setJumpRating(f.editor, 6);
    EXPECT_EQ(f.design.jumpRating.value, 3);
    EXPECT_EQ(countRows(f, jetRow(internal_item::jumpJet)), 3);
}

TEST(JumpJetType, SwitchingSendsPlacedJetsBackAndMovesTheLimit) {
    Fixture f;
    setWalk(f.editor, 4);  // run 6
    setJumpRating(f.editor, 2);
    placeJet(f, internal_item::jumpJet, Location::LeftLeg, 5, 1);

    // Every placed jet returns as a waiting row of the new type: the left leg slot empties and
    // both MP come back as improved rows.
    selectJumpJetType(f.editor, JumpJetType::Improved);
    EXPECT_EQ(f.design.grid.at(Location::LeftLeg, 5).content, 0);
    EXPECT_EQ(countRows(f, jetRow(internal_item::improvedJumpJet)), 2);
    EXPECT_EQ(countRows(f, jetRow(internal_item::jumpJet)), 0);
    // Improved jets take their limit from the run, 6, instead of the walk, 4.
    EXPECT_EQ(f.design.jumpRating.max, 6);

    setJumpRating(f.editor, 6);
    EXPECT_EQ(countRows(f, jetRow(internal_item::improvedJumpJet)), 6);
    // Back on Standard the limit falls to the walk, so the rating of 6 is cut to 4. Only four
    // standard rows return, weighing 4 × 0.5 = 2.0.
    selectJumpJetType(f.editor, JumpJetType::Standard);
    EXPECT_EQ(f.design.jumpRating.max, 4);
    EXPECT_EQ(f.design.jumpRating.value, 4);
    EXPECT_EQ(countRows(f, jetRow(internal_item::jumpJet)), 4);
    EXPECT_EQ(countRows(f, jetRow(internal_item::improvedJumpJet)), 0);
    EXPECT_FLOAT_EQ(f.design.tonnage[SummaryCategory::JumpJets], 2.0f);
}

TEST(JumpBoosters, FillTheLegsAndGoAgain) {
    Fixture f;
    setWalk(f.editor, 3);
    setJumpRating(f.editor, 1);
    placeJet(f, internal_item::jumpJet, Location::RightLeg, 5, 1);
    // The booster MP is stored while boosters are off but adds no weight until they are turned on.
    setJumpBoosters(f.editor, 2);
    EXPECT_FLOAT_EQ(f.design.tonnage[SummaryCategory::JumpJets], 0.5f);  // boosters not fitted yet

    // Turning boosters on fills each leg from slot 5 to its last slot and pushes the jet in right
    // leg slot 5 back to the waiting rows.
    toggleJumpBoosters(f.editor);
    EXPECT_TRUE(f.design.jumpSecondary);
    EXPECT_TRUE(f.design.boostersVisible);
    for (Location location : {Location::LeftLeg, Location::RightLeg})
        for (int slot = 5; slot <= f.design.grid.slotCount(location); ++slot) {
            EXPECT_EQ(f.design.grid.at(location, slot).content, booster) << location << "/" << slot;
            EXPECT_EQ(f.design.grid.at(location, slot).text, "Mechanical Jump Booster");
        }
    EXPECT_EQ(countRows(f, jetRow(internal_item::jumpJet)), 1);  // the displaced jet
    EXPECT_FLOAT_EQ(f.design.tonnage[SummaryCategory::JumpJets], 2.5f);  // 0.5 + 20/20 × 2

    // Turning them off empties those leg slots and keeps the booster MP of 2. The displaced jet
    // stays waiting, so right leg slot 5 is left empty.
    toggleJumpBoosters(f.editor);
    EXPECT_FALSE(f.design.jumpSecondary);
    EXPECT_FALSE(f.design.boostersVisible);
    EXPECT_EQ(f.design.jumpBoosters.value, 2);
    for (Location location : {Location::LeftLeg, Location::RightLeg})
        for (int slot = 5; slot <= f.design.grid.slotCount(location); ++slot)
            EXPECT_EQ(f.design.grid.at(location, slot).content, 0) << location << "/" << slot;
    EXPECT_FLOAT_EQ(f.design.tonnage[SummaryCategory::JumpJets], 0.5f);
}

TEST(JumpBoosters, QuadFrontLegsTakeBoostersToo) {
    Fixture f;
    // The mech type is written directly; on a quad the arm locations are the front legs, and they
    // also get boosters from slot 5.
    f.design.mechType = MechType::Quad;
    toggleJumpBoosters(f.editor);
    ASSERT_TRUE(f.design.jumpSecondary);
    EXPECT_EQ(f.design.grid.at(Location::LeftArm, 5).content, booster);
    EXPECT_EQ(f.design.grid.at(Location::RightArm, 5).content, booster);
}

TEST(JumpBoosters, RefusedBesideANullSignatureSystemSlot) {
    Fixture f;
    SlotEntry& nss = f.design.grid.at(Location::RightLeg, 6);
    nss.content = fixedContent(FixedItem::NullSignatureSystem);
    nss.text = "Null Signature System";
    // A copy of the whole grid, so the refusal can be checked as leaving every slot as it was.
    const CriticalGrid grid = f.design.grid;

    // The system sits in right leg slot 6, inside the range the boosters fill, so the toggle is
    // refused with a single message and no field or slot changes.
    toggleJumpBoosters(f.editor);
    ASSERT_EQ(f.host.messages.size(), 1u);
    EXPECT_EQ(f.host.messages[0],
              "Error: cannot install Mechanical Jump Boosters, not enough room in the legs.");
    EXPECT_FALSE(f.design.jumpSecondary);
    EXPECT_FALSE(f.design.boostersVisible);
    EXPECT_EQ(f.design.grid, grid);
}

TEST(JumpJetMenu, ImprovedJetsAndBoostersExcludeEachOther) {
    Fixture f;
    const MechDesign& d = f.design;
    EXPECT_EQ(d.jumpJets, JumpJetType::Standard);
    EXPECT_TRUE(improvedJumpJetsOffered(d));
    EXPECT_TRUE(jumpBoostersOffered(d));
    EXPECT_FALSE(d.jumpSecondary);

    toggleJumpBoosters(f.editor);
    EXPECT_TRUE(d.jumpSecondary);
    EXPECT_FALSE(improvedJumpJetsOffered(d));
    // With boosters fitted, improved jets are not offered and the selection is ignored.
    selectJumpJetType(f.editor, JumpJetType::Improved);  // not offered: nothing happens
    EXPECT_EQ(f.design.jumpJets, JumpJetType::Standard);
    // Boosters go off again so improved jets can be chosen.
    toggleJumpBoosters(f.editor);

    selectJumpJetType(f.editor, JumpJetType::Improved);
    EXPECT_EQ(d.jumpJets, JumpJetType::Improved);
    EXPECT_FALSE(jumpBoostersOffered(d));
    // With improved jets fitted the toggle is ignored, so no booster reaches left leg slot 5.
    toggleJumpBoosters(f.editor);  // not offered: nothing happens
    EXPECT_FALSE(f.design.jumpSecondary);
    EXPECT_EQ(f.design.grid.at(Location::LeftLeg, 5).content, 0);
}

}  // namespace
}  // namespace tarvex
