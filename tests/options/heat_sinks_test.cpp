/*
 * Checks how the heat sink count, type and engine rating decide how many sink items a design
 * carries, where they sit and what they weigh and dissipate. A fresh Fixture starts with ten
 * single sinks on the unplaced list; placeSingleSink moves one of those into a grid slot, so the
 * total stays the same while some sit placed. Tests then change weight, walk, sink count, type or
 * tech base through the editor. They read back the unplaced rows, the sink slots counted by
 * heatSinkSlots, heatSinkItems, the sink tonnage and heatQty.
 */
#include "options/heat_sinks.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "changes/tonnage.h"
#include "model/design_helpers.h"
#include "model/frame.h"
#include "options/walk.h"
#include "support/test_support.h"

namespace tarvex {
namespace {

using test::Fixture;

// Builds the unplaced row for one internal-list item, with 0 in its last field.
UnplacedRow internalRow(int techBase, int itemIndex) {
    return UnplacedRow{static_cast<std::int16_t>(techBase), ListType::Internal,
                       static_cast<std::int16_t>(itemIndex), 0};
}

// Places one waiting single heat sink into a slot, as an install would.
void placeSingleSink(Fixture& f, Location location, int slot) {
    auto& rows = f.design.unplaced.rows;
    // Only the first matching row is removed, and the test stops here if no single sink is
    // waiting.
    const auto it = std::find(rows.begin(), rows.end(), internalRow(1, internal_item::heatSink));
    ASSERT_NE(it, rows.end());
    rows.erase(it);
    SlotEntry& s = f.design.grid.at(location, slot);
    s = SlotEntry{};
    s.techBase = 1;
    s.listType = ListType::Internal;
    s.content = internal_item::heatSink;
    s.text = "Heat Sink";
}

// Counts over every location's slots, using the editor to tell sink items from other internal
// items; empty slots have content 0 and are skipped.
int heatSinkSlots(const Fixture& f) {
    int n = 0;
    for (Location location : allLocations)
        for (int slot = 1; slot <= slotsPerLocation; ++slot) {
            const SlotEntry& s = f.design.grid.at(location, slot);
            if (s.content > 0 && isHeatSinkItem(f.editor, s.ref(), s.mountedRow)) ++n;
        }
    return n;
}

// Copied so comparisons see the list as it stood at the call.
std::vector<UnplacedRow> rowsOf(const Fixture& f) {
    return f.design.unplaced.rows;
}

TEST(HeatSinks, StartUpLeavesTenSinglesWaiting) {
    Fixture f;
    EXPECT_EQ(rowsOf(f), std::vector<UnplacedRow>(10, internalRow(1, internal_item::heatSink)));
    EXPECT_EQ(f.design.heatSinkItems, 10);
    // Ten single sinks weigh nothing here, and heatQty 10 is not shown for single sinks.
    EXPECT_FLOAT_EQ(f.design.tonnage[SummaryCategory::HeatSinks], 0.0f);
    EXPECT_EQ(f.design.heatQty, 10);
    EXPECT_FALSE(f.design.heatQtyShown);
}

TEST(HeatSinks, IntegralSinksTakeEveryItemButNothingElse) {
    Fixture f;
    placeSingleSink(f, Location::LeftTorso, 1);
    placeSingleSink(f, Location::LeftTorso, 2);
    placeSingleSink(f, Location::CenterTorso, 11);
    placeSingleSink(f, Location::RightArm, 6);
    // Rows 11 and 12 of the internal list that are not heat sinks must survive.
    appendUnplaced(f.design, itemRef(1, ListType::Internal, internal_item::tripleStrengthMyomerIS),
                   0);
    appendUnplaced(f.design, itemRef(2, ListType::Internal, internal_item::superchargerClan), 0);
    SlotEntry& tsm = f.design.grid.at(Location::LeftTorso, 3);
    tsm.techBase = 1;
    tsm.listType = ListType::Internal;
    tsm.content = internal_item::tripleStrengthMyomerIS;
    tsm.text = "Triple Strength Myomer";

    // 50 × 5 = 250 gives ten integral sinks, enough for all ten, so both the waiting and the
    // placed sinks go while the myomer row, the supercharger row and the myomer slot stay, in
    // order.
    setMechWeight(f.editor, 50);
    setWalk(f.editor, 5);
    ASSERT_EQ(f.design.engineRating, 250);
    EXPECT_EQ(f.design.heatSinkItems, 0);
    EXPECT_EQ(heatSinkSlots(f), 0);
    EXPECT_EQ(rowsOf(f),
              (std::vector<UnplacedRow>{internalRow(1, internal_item::tripleStrengthMyomerIS),
                                        internalRow(2, internal_item::superchargerClan)}));
    EXPECT_EQ(f.design.grid.at(Location::LeftTorso, 3).content,
              internal_item::tripleStrengthMyomerIS);
}

TEST(HeatSinks, RemovalTakesUnplacedFirstThenPlacedFromTheFirstLocationsBottom) {
    Fixture f;
    placeSingleSink(f, Location::LeftTorso, 1);
    placeSingleSink(f, Location::LeftTorso, 2);
    placeSingleSink(f, Location::CenterTorso, 11);
    placeSingleSink(f, Location::RightTorso, 1);
    appendUnplaced(f.design, itemRef(1, ListType::Internal, internal_item::tripleStrengthMyomerIS),
                   0);

    // 25 tons at walk 7: rating 175, seven integral sinks, three items still needed.
    setMechWeight(f.editor, 25);
    setWalk(f.editor, 7);
    ASSERT_EQ(integralHeatSinks(f.design), 7);
    // Of the ten, the six waiting rows go first, then one placed sink: Left Torso slot 2, the
    // lower of the two there, is emptied and its text cleared, while the others stay.
    EXPECT_EQ(f.design.heatSinkItems, 3);
    EXPECT_EQ(rowsOf(f),
              (std::vector<UnplacedRow>{internalRow(1, internal_item::tripleStrengthMyomerIS)}));
    EXPECT_EQ(f.design.grid.at(Location::LeftTorso, 1).content, internal_item::heatSink);
    EXPECT_EQ(f.design.grid.at(Location::LeftTorso, 2).content, 0);
    EXPECT_EQ(f.design.grid.at(Location::LeftTorso, 2).text, "");
    EXPECT_EQ(f.design.grid.at(Location::CenterTorso, 11).content, internal_item::heatSink);
    EXPECT_EQ(f.design.grid.at(Location::RightTorso, 1).content, internal_item::heatSink);
}

TEST(HeatSinks, CompactItemsHoldTwoSinksEach) {
    MechDesign d;
    d.heatSinkType = HeatSinkType::Compact;
    d.engineRating = 100;  // four integral sinks, counted twice
    // Four integral Compact sinks count as 8 and each item holds two: 12 leaves 4 for 2 items, 11
    // leaves 3 rounded up to 2, 9 leaves 1 for 1 item, and 8 needs none.
    for (const auto& [sinks, items] : {std::pair{12, 2}, {11, 2}, {9, 1}, {8, 0}}) {
        d.heatSinks.value = sinks;
        EXPECT_EQ(heatSinkItemsNeeded(d), items) << sinks << " sinks";
    }

    Fixture f;
    setWalk(f.editor, 5);  // 20 tons: rating 100
    // Ten sinks less the 8 integral leaves 2, which is one Compact item.
    selectHeatSinkType(f.editor, HeatSinkType::Compact);
    EXPECT_EQ(rowsOf(f),
              (std::vector<UnplacedRow>{internalRow(1, internal_item::compactHeatSinkIS)}));
    setHeatSinks(f.editor, 12);
    EXPECT_EQ(f.design.heatSinkItems, 2);
    EXPECT_EQ(rowsOf(f),
              std::vector<UnplacedRow>(2, internalRow(1, internal_item::compactHeatSinkIS)));
    // 11 still needs two items, so neither the count nor the list changes.
    setHeatSinks(f.editor, 11);
    EXPECT_EQ(f.design.heatSinkItems, 2);
    EXPECT_EQ(f.design.unplaced.size(), 2);
}

TEST(HeatSinks, TypeChangeSendsPlacedSinksBackAsTheNewType) {
    Fixture f;
    placeSingleSink(f, Location::LeftTorso, 1);
    placeSingleSink(f, Location::LeftTorso, 2);
    placeSingleSink(f, Location::RightArm, 5);

    // Placed sinks are taken out of the grid and all ten return as Double rows; heatQty doubles to
    // 20 and is shown.
    selectHeatSinkType(f.editor, HeatSinkType::Double);
    EXPECT_EQ(heatSinkSlots(f), 0);
    EXPECT_EQ(rowsOf(f),
              std::vector<UnplacedRow>(10, internalRow(1, internal_item::doubleHeatSink)));
    EXPECT_EQ(f.design.heatSinkItems, 10);
    EXPECT_EQ(f.design.heatQty, 20);
    EXPECT_TRUE(f.design.heatQtyShown);

    // Going back turns every row into a single sink and hides heatQty again.
    selectHeatSinkType(f.editor, HeatSinkType::Standard);
    EXPECT_EQ(rowsOf(f), std::vector<UnplacedRow>(10, internalRow(1, internal_item::heatSink)));
    EXPECT_EQ(f.design.heatQty, 10);
    EXPECT_FALSE(f.design.heatQtyShown);
}

TEST(HeatSinks, ClanSinksComeFromTheClanTable) {
    Fixture f;
    f.design.techBase = TechBase::Clan;
    // With the Clan tech base the new rows carry tech base 2 and the Clan laser sink index.
    selectHeatSinkType(f.editor, HeatSinkType::Laser);
    EXPECT_EQ(rowsOf(f),
              std::vector<UnplacedRow>(10, internalRow(2, internal_item::laserHeatSinkClan)));
    EXPECT_TRUE(f.design.heatQtyShown);
}

TEST(HeatSinks, WeightAndDissipation) {
    Fixture f;
    // 15 singles weigh 5 tons against 0 for the default ten.
    setHeatSinks(f.editor, 15);
    EXPECT_FLOAT_EQ(f.design.tonnage[SummaryCategory::HeatSinks], 5.0f);
    EXPECT_EQ(f.design.heatSinkItems, 15);
    // The same 15 as Compact weigh 7.5 tons in 8 items.
    selectHeatSinkType(f.editor, HeatSinkType::Compact);
    EXPECT_FLOAT_EQ(f.design.tonnage[SummaryCategory::HeatSinks], 7.5f);
    EXPECT_EQ(f.design.heatSinkItems, 8);

    setHeatSinks(f.editor, 12);
    // 12 Double sinks dissipate 24 and weigh 2 tons.
    selectHeatSinkType(f.editor, HeatSinkType::Double);
    EXPECT_EQ(f.design.heatQty, 24);
    EXPECT_TRUE(f.design.heatQtyShown);
    EXPECT_FLOAT_EQ(f.design.tonnage[SummaryCategory::HeatSinks], 2.0f);
}

TEST(HeatSinks, CountStaysInsideTheScrollBar) {
    Fixture f;
    // The count is clamped to 10 to 40, and heatSinkItems and the waiting rows follow the clamped
    // value.
    setHeatSinks(f.editor, 45);
    EXPECT_EQ(f.design.heatSinks.value, 40);
    EXPECT_EQ(f.design.heatSinkItems, 40);
    setHeatSinks(f.editor, 3);
    EXPECT_EQ(f.design.heatSinks.value, 10);
    EXPECT_EQ(f.design.heatSinkItems, 10);
    EXPECT_EQ(f.design.unplaced.size(), 10);
}

TEST(HeatSinks, TypesOfTheOtherTechBaseAreNotOffered) {
    Fixture f;
    // A reference, so the later checks through d see the changes made by the editor.
    const MechDesign& d = f.design;
    EXPECT_EQ(d.heatSinkType, HeatSinkType::Standard);
    EXPECT_TRUE(heatSinkTypeOffered(d, HeatSinkType::Double));
    EXPECT_TRUE(heatSinkTypeOffered(d, HeatSinkType::Compact));
    EXPECT_FALSE(heatSinkTypeOffered(d, HeatSinkType::Laser));

    // Row 11 of the Inner Sphere table is myomer: asking for laser sinks there must not
    // turn the waiting sinks into it.
    selectHeatSinkType(f.editor, HeatSinkType::Laser);
    // The refused choice leaves both the type and the rows as they were.
    EXPECT_EQ(f.design.heatSinkType, HeatSinkType::Standard);
    EXPECT_EQ(rowsOf(f), std::vector<UnplacedRow>(10, internalRow(1, internal_item::heatSink)));

    // Changing the tech base changes what is offered: Compact is refused, Double is accepted, and
    // Laser is offered in place of Compact.
    f.design.techBase = TechBase::Clan;
    selectHeatSinkType(f.editor, HeatSinkType::Compact);
    EXPECT_EQ(f.design.heatSinkType, HeatSinkType::Standard);
    selectHeatSinkType(f.editor, HeatSinkType::Double);
    EXPECT_EQ(d.heatSinkType, HeatSinkType::Double);
    EXPECT_FALSE(heatSinkTypeOffered(d, HeatSinkType::Compact));
    EXPECT_TRUE(heatSinkTypeOffered(d, HeatSinkType::Laser));
}

}  // namespace
}  // namespace tarvex
