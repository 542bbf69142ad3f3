/*
 * Tests how switching between the Inner Sphere and Clan tech bases rewrites a design already being
 * edited. Each test edits through a Fixture's editor, then calls selectTechBase and checks the
 * slot grid, the waiting (unplaced) rows and the summary tonnages. Tech base shows up as 1 for
 * Inner Sphere and 2 for Clan on both grid slots and waiting rows. The local helpers find, count
 * and place waiting rows by list type and item index. The last tests cover the omni choice and the
 * no-op case of picking the values already in force.
 */
#include "options/tech_base.h"

#include <gtest/gtest.h>

#include "changes/tonnage.h"
#include "model/armor.h"
#include "model/dependent_values.h"
#include "model/design_helpers.h"
#include "model/formats.h"
#include "model/frame.h"
#include "model/installing.h"
#include "model/item_lists.h"
#include "model/slot_upkeep.h"
#include "model/summary.h"
#include "options/heat_sinks.h"
#include "options/structure.h"
#include "support/test_support.h"

namespace tarvex {
namespace {

using test::Fixture;

// Returns the 1-based index of the first waiting row at or after from that matches both list type
// and item, or 0 when there is none. Rows run from 1 to size(), so 0 can never be a real row.
// Calling again with from set to a found row + 1 checks whether a second match exists.
int unplacedRowOfItem(const MechDesign& d, ListType listType, int item, int from = 1) {
    for (int row = from; row <= d.unplaced.size(); ++row)
        if (d.unplaced[row].listType == listType && d.unplaced[row].itemIndex == item) return row;
    return 0;
}

// Counts every waiting internal-list row of the item, whatever its tech base. It walks the rows
// directly instead of by index.
int countUnplaced(const MechDesign& d, int item) {
    int n = 0;
    for (const UnplacedRow& r : d.unplaced.rows)
        if (r.listType == ListType::Internal && r.itemIndex == item) ++n;
    return n;
}

// Places the first waiting row of an internal-list item into the location.
void placeFirst(Fixture& f, int item, Location location) {
    // On failure ASSERT_GT returns from this void helper, so placeItem is never called with row 0.
    // Gtest's fatal assertions only compile in functions returning void.
    const int row = unplacedRowOfItem(f.design, ListType::Internal, item);
    ASSERT_GT(row, 0) << "item " << item << " is not waiting";
    placeItem(f.editor, location, row);
}

// The Inner Sphere version waits as 14 rows. With 9 placed (LT slots 1–5, RT slots 1–4) and 5
// waiting, the Clan switch keeps seven, counted across locations slot by slot. So LT slot 5 and RT
// slot 4 end up empty.
TEST(TechBase, ClanKeepsSevenFerroFibrousSlotsPlacedOnesFirstInSlotNumberOrder) {
    Fixture f;
    MechDesign& d = f.design;
    selectArmorType(f.editor, ArmorType::FerroFibrous);
    ASSERT_EQ(countUnplaced(d, internal_item::ferroFibrous), 14);
    for (int i = 0; i < 5; ++i) placeFirst(f, internal_item::ferroFibrous, Location::LeftTorso);
    for (int i = 0; i < 4; ++i) placeFirst(f, internal_item::ferroFibrous, Location::RightTorso);
    ASSERT_EQ(countUnplaced(d, internal_item::ferroFibrous), 5);

    selectTechBase(f.editor, TechBase::Clan);
    // Slot 1 of LT and RT, slot 2 of both, slot 3 of both, then LT 4: seven.
    for (int slot = 1; slot <= 5; ++slot) {
        const SlotEntry& lt = d.grid.at(Location::LeftTorso, slot);
        const SlotEntry& rt = d.grid.at(Location::RightTorso, slot);
        EXPECT_EQ(lt.content, slot <= 4 ? internal_item::ferroFibrous : 0) << "LT " << slot;
        EXPECT_EQ(rt.content, slot <= 3 ? internal_item::ferroFibrous : 0) << "RT " << slot;
        if (slot <= 3) {
            EXPECT_EQ(lt.techBase, 2);
            EXPECT_EQ(rt.techBase, 2);
        }
    }
    // The five rows that were still waiting are dropped outright rather than kept for later
    // placement.
    EXPECT_EQ(countUnplaced(d, internal_item::ferroFibrous), 0);
    // The ten heat sinks wait on as Clan heat sinks.
    ASSERT_EQ(d.unplaced.size(), 10);
    for (const UnplacedRow& r : d.unplaced.rows)
        EXPECT_EQ(r, (UnplacedRow{2, ListType::Internal, internal_item::heatSink, 0}));

    // Back to the Inner Sphere: seven more wait, the seven placed stay.
    selectTechBase(f.editor, TechBase::InnerSphere);
    // 14 needed minus the 7 still placed leaves 7 waiting, and a kept slot reports tech base 1
    // again.
    EXPECT_EQ(countUnplaced(d, internal_item::ferroFibrous), 7);
    EXPECT_EQ(d.grid.at(Location::LeftTorso, 4).techBase, 1);
}

// Armor tonnage is recomputed from the new tech base's points per ton. Both figures fit 16 points
// a ton: 274 / 16 = 17.125 is shown as "17.12", and 256 / 16 = 16.
TEST(TechBase, FerroFibrousArmorWeighsByTheNewTechBase) {
    Fixture f;
    MechDesign& d = f.design;
    setMechWeight(f.editor, 100);
    applyArmorPreset(f.editor, maximumArmor);  // 307 points
    selectArmorType(f.editor, ArmorType::FerroFibrous);
    EXPECT_EQ(formatFixed2(d.tonnage[SummaryCategory::Armor]), "17.12");  // 307 / 1.12 = 274 points
    selectTechBase(f.editor, TechBase::Clan);
    EXPECT_EQ(formatFixed2(d.tonnage[SummaryCategory::Armor]), "16.00");  // 307 / 1.2 = 256 points
}

// The targeting computer is a Cockpit menu choice; here its row is put on the design as
// that choice would, with its weight in Other Equipment.
void fitTargetingComputer(Fixture& f) {
    MechDesign& d = f.design;
    d.sensors = Sensors::TargetingComputer;
    // The row is appended as an Inner Sphere internal-list item with no mounted row behind it (0).
    appendUnplaced(d, itemRef(1, ListType::Internal, internal_item::targetingComputer), 0);
    // The weight is taken from the row just appended, so it reflects the design's current tech
    // base and weapons.
    addToCategory(d, SummaryCategory::OtherEquipment,
                  itemWeight(f.editor, d.unplaced.rows.back().ref()));
}

TEST(TechBase, APlacedTargetingComputerGoesBackOnceWithTheWeightDifference) {
    Fixture f;
    MechDesign& d = f.design;
    setMechWeight(f.editor, 50);
    const ItemRef laser = test::findItem(1, "Large Laser");
    addMounted(f.editor, laser);
    addMounted(f.editor, laser);
    // Two large lasers make 10 tons of direct-fire weapons, which is the figure the targeting
    // computer's size is taken from.
    ASSERT_FLOAT_EQ(d.directFireTonnage, 10.0f);
    // The special values are refreshed after the lasers go in and before the computer's weight is
    // read.
    recalculateSpecialValues(f.editor);
    fitTargetingComputer(f);
    // Inner Sphere: 10 / 4 rounded up, 3 tons and 3 slots; Clan: 10 / 5, 2 and 2.
    ASSERT_EQ(formatFixed2(d.tonnage[SummaryCategory::OtherEquipment]), "3.00");
    // Three Inner Sphere slots land in RT slots 1–3, so slot 3 is the last one it fills.
    placeFirst(f, internal_item::targetingComputer, Location::RightTorso);
    ASSERT_EQ(d.grid.at(Location::RightTorso, 3).content, internal_item::targetingComputer);
    const float weaponsBefore = d.tonnage[SummaryCategory::Weapons];

    // The Clan computer is smaller. The placed copy is cleared from all three slots, and exactly
    // one Clan row waits in its place.
    selectTechBase(f.editor, TechBase::Clan);
    EXPECT_EQ(formatFixed2(d.tonnage[SummaryCategory::OtherEquipment]), "2.00");
    for (int slot = 1; slot <= 3; ++slot)
        EXPECT_EQ(d.grid.at(Location::RightTorso, slot), SlotEntry{});
    const int row = unplacedRowOfItem(d, ListType::Internal, internal_item::targetingComputer);
    ASSERT_GT(row, 0);
    EXPECT_EQ(d.unplaced[row],
              (UnplacedRow{2, ListType::Internal, internal_item::targetingComputer, 0}));
    // Searching past the found row must find nothing, which proves the computer was put back only
    // once.
    EXPECT_EQ(unplacedRowOfItem(d, ListType::Internal, internal_item::targetingComputer, row + 1),
              0);

    // The lasers came from the Inner Sphere lists and stay Inner Sphere lasers.
    for (int m = 1; m <= 2; ++m) EXPECT_EQ(d.mounted[m], laser);
    // Waiting rows that point at a mounted row belong to the lasers, and each of them must still
    // carry tech base 1.
    for (const UnplacedRow& r : d.unplaced.rows)
        if (r.mountedRow > 0) {
            EXPECT_EQ(r.techBase, 1);
        }
    EXPECT_FLOAT_EQ(d.tonnage[SummaryCategory::Weapons], weaponsBefore);
}

TEST(TechBase, TheSuperchargerTakesTheOtherTablesRow) {
    Fixture f;
    MechDesign& d = f.design;
    // The supercharger row is appended by hand with engineSecondary set, as the engine's secondary
    // option would leave the design.
    d.engineSecondary = true;
    appendUnplaced(d, itemRef(1, ListType::Internal, internal_item::superchargerIS), 0);
    // The new row is the last one, and with 1-based rows its index equals size().
    const int row = d.unplaced.size();
    selectTechBase(f.editor, TechBase::Clan);
    EXPECT_EQ(d.unplaced[row],
              (UnplacedRow{2, ListType::Internal, internal_item::superchargerClan, 0}));
    EXPECT_EQ(f.editor.record(d.unplaced[row].ref()).name, "Supercharger");
    selectTechBase(f.editor, TechBase::InnerSphere);
    EXPECT_EQ(d.unplaced[row],
              (UnplacedRow{1, ListType::Internal, internal_item::superchargerIS, 0}));

    // Placed beside the engine, it keeps its slot and is the other table's row there too.
    placeItem(f.editor, Location::CenterTorso, row);
    ASSERT_EQ(d.grid.at(Location::CenterTorso, 11).content, internal_item::superchargerIS);
    selectTechBase(f.editor, TechBase::Clan);
    EXPECT_EQ(d.grid.at(Location::CenterTorso, 11).techBase, 2);
    EXPECT_EQ(d.grid.at(Location::CenterTorso, 11).content, internal_item::superchargerClan);
    EXPECT_EQ(d.grid.at(Location::CenterTorso, 11).text, "Supercharger");
}

TEST(TechBase, PlacedDoubleHeatSinksOfAnotherSizeWaitAgainAsClanOnes) {
    Fixture f;
    MechDesign& d = f.design;
    selectHeatSinkType(f.editor, HeatSinkType::Double);
    ASSERT_EQ(countUnplaced(d, internal_item::doubleHeatSink), 10);
    // Each Inner Sphere double heat sink takes three slots, so two of them fill LT slots 1–6.
    placeFirst(f, internal_item::doubleHeatSink, Location::LeftTorso);  // three slots each
    placeFirst(f, internal_item::doubleHeatSink, Location::LeftTorso);
    ASSERT_EQ(d.grid.at(Location::LeftTorso, 6).content, internal_item::doubleHeatSink);
    // The tonnages are kept as two-decimal strings so the later comparison matches what the
    // summary shows.
    const std::string heatSinkTons = formatFixed2(d.tonnage[SummaryCategory::HeatSinks]);
    const std::string otherTons = formatFixed2(d.tonnage[SummaryCategory::OtherEquipment]);

    selectTechBase(f.editor, TechBase::Clan);
    // A Clan double heat sink takes two slots, not three: both go back, as Clan items.
    for (int slot = 1; slot <= 6; ++slot)
        EXPECT_EQ(d.grid.at(Location::LeftTorso, slot), SlotEntry{});
    // All ten heat sinks now wait, the two that were placed included. The heat sink count and both
    // tonnages stay the same.
    EXPECT_EQ(d.unplaced.size(), 10);
    for (const UnplacedRow& r : d.unplaced.rows)
        EXPECT_EQ(r, (UnplacedRow{2, ListType::Internal, internal_item::doubleHeatSink, 0}));
    EXPECT_EQ(d.heatSinkItems, 10);
    EXPECT_EQ(formatFixed2(d.tonnage[SummaryCategory::HeatSinks]), heatSinkTons);
    EXPECT_EQ(formatFixed2(d.tonnage[SummaryCategory::OtherEquipment]), otherTons);
}

TEST(TechBase, ChoosingTheCurrentOneDoesNothing) {
    Fixture f;
    MechDesign& d = f.design;
    selectArmorType(f.editor, ArmorType::FerroFibrous);
    // The copy is taken after the armor change, so only the two selections that repeat the current
    // values are compared. operator== must report that nothing changed.
    const MechDesign before = d;
    selectTechBase(f.editor, TechBase::InnerSphere);
    selectOmni(f.editor, OmniChoice::Standard);
    EXPECT_TRUE(d == before);
}

TEST(Omni, PodSpaceAndHardenedArmor) {
    Fixture f;
    MechDesign& d = f.design;
    // Choosing omni relabels the remaining-tonnage figure as pod space.
    selectOmni(f.editor, OmniChoice::Omni);
    EXPECT_EQ(d.omni, OmniChoice::Omni);
    EXPECT_STREQ(remainingLabel(d), "Pod Space:");

    // A loaded omni design with Hardened armor counts as a standard one.
    d.armorType = ArmorType::Hardened;
    dropOmniWithHardenedArmor(f.editor);
    EXPECT_EQ(d.omni, OmniChoice::Standard);
    EXPECT_STREQ(remainingLabel(d), "Tonnage Remaining:");
    EXPECT_FALSE(omniOffered(d));
}

}  // namespace
}  // namespace tarvex
