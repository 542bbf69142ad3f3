/*
 * Checks the internal structure and armor types. It covers structure weight across tonnage and
 * type, and how many slot items (ferro-fibrous, endo steel, laser reflective, reactive) each type
 * and tech base asks for. It also covers which placed and waiting slot items survive a type
 * change, and Hardened armor's weight, run penalty and omni fallback. unplacedCount and
 * placedCount count Internal-list entries of one item in the waiting list and in the grid;
 * placeDirectly writes such an item into a slot without the editor.
 */
#include "options/structure.h"

#include <gtest/gtest.h>

#include "changes/tonnage.h"
#include "model/armor.h"
#include "model/formats.h"
#include "model/frame.h"
#include "model/summary.h"
#include "options/walk.h"
#include "support/test_support.h"

namespace tarvex {
namespace {

using test::Fixture;

// Only Internal-list rows count; the tech base is not compared.
int unplacedCount(const MechDesign& d, int item) {
    int n = 0;
    for (const UnplacedRow& r : d.unplaced.rows)
        if (r.listType == ListType::Internal && r.itemIndex == item) ++n;
    return n;
}

// Scans every slot of every location.
int placedCount(const MechDesign& d, int item) {
    int n = 0;
    for (Location location : allLocations)
        for (int slot = 1; slot <= slotsPerLocation; ++slot) {
            const SlotEntry& s = d.grid.at(location, slot);
            if (s.listType == ListType::Internal && s.content == item) ++n;
        }
    return n;
}

// Puts one armor or structure slot item straight into an empty slot.
void placeDirectly(MechDesign& d, Location location, int slot, int item) {
    SlotEntry& s = d.grid.at(location, slot);
    // The ASSERT leaves the helper without writing if the slot is already taken.
    ASSERT_EQ(s.content, 0) << location << "/" << slot;
    s.techBase = static_cast<std::int16_t>(d.techBase);
    s.listType = ListType::Internal;
    s.content = static_cast<std::int16_t>(item);
    // The text is a placeholder; the tests read only the content.
    s.text = "slot item";
}

TEST(InternalStructure, WeightFollowsEveryTonnageAndType) {
    // One divisor per InternalType code, so structure weighs tons / divisor; index 0 is unused
    // because the codes start at 1.
    const float divisor[] = {0, 10, 20, 20, 5};
    Fixture f;
    MechDesign& d = f.design;
    for (int type = 1; type <= choiceCount<InternalType>; ++type) {
        // The type is chosen before the tonnage loop, so each setMechWeight must recompute the
        // structure for the current type.
        selectInternalType(f.editor, static_cast<InternalType>(type));
        for (int tons = 10; tons <= 100; tons += 5) {
            setMechWeight(f.editor, tons);
            // The expected weight goes through keepTwoDecimals as the editor's does, e.g. 25 / 20
            // = 1.25 and 25 / 10 = 2.50.
            EXPECT_FLOAT_EQ(d.tonnage[SummaryCategory::Structure],
                            keepTwoDecimals(tons / divisor[type]))
                << tons << " t, type " << type;
        }
    }
    setMechWeight(f.editor, 25);
    const char* at25[] = {"", "2.50", "1.25", "1.25", "5.00"};
    for (int type = 1; type <= choiceCount<InternalType>; ++type) {
        selectInternalType(f.editor, static_cast<InternalType>(type));
        EXPECT_EQ(formatFixed2(d.tonnage[SummaryCategory::Structure]), at25[type]);
        // The rest of the design stays 3.00 tons at 25 tons, so Total moves with the structure
        // alone.
        EXPECT_EQ(formatFixed2(d.tonnage[SummaryCategory::Total]),
                  formatFixed2(keepTwoDecimals(3.0f + d.tonnage[SummaryCategory::Structure])));
    }
}

TEST(SlotItems, CountsFollowTypeAndTechBase) {
    struct Case {
        // Armor type code, internal type code, tech base code, the expected item and how many
        // waiting rows of it.
        int armorType, internal, techBase, item, count;
    };
    const Case cases[] = {
        {2, 1, 1, internal_item::ferroFibrous, 14},    {2, 1, 2, internal_item::ferroFibrous, 7},
        {4, 1, 1, internal_item::ferroFibrous, 7},     {5, 1, 1, internal_item::ferroFibrous, 21},
        {6, 1, 1, internal_item::laserReflective, 10}, {6, 1, 2, internal_item::laserReflective, 5},
        {7, 1, 1, internal_item::reactive, 14},        {7, 1, 2, internal_item::reactive, 7},
        {1, 2, 1, internal_item::endoSteel, 14},       {1, 2, 2, internal_item::endoSteel, 7},
        {3, 1, 1, internal_item::ferroFibrous, 0},     {1, 3, 1, internal_item::endoSteel, 0},
    };
    for (const Case& c : cases) {
        Fixture f;
        MechDesign& d = f.design;
        // The fields are set directly, then both place functions run to build the rows for them.
        d.techBase = static_cast<TechBase>(c.techBase);
        d.armorType = static_cast<ArmorType>(c.armorType);
        d.internal = static_cast<InternalType>(c.internal);
        placeFerroFibrous(f.editor);
        placeEndoSteel(f.editor);
        // In the table Clan asks half the Inner Sphere count, e.g. 7 against 14, and armor code 3
        // and internal code 3 ask for none.
        EXPECT_EQ(unplacedCount(d, c.item), c.count) << c.armorType << "/" << c.internal;
        EXPECT_EQ(d.unplaced.size(), 10 + c.count);  // the ten heat sinks stay
        for (const UnplacedRow& r : d.unplaced.rows) {
            // Added rows carry no mounted row.
            EXPECT_EQ(r.mountedRow, 0);
            if (r.itemIndex == c.item) {
                EXPECT_EQ(r.techBase, c.techBase);
            }
        }
    }
}

TEST(SlotItems, ChangingTypeKeepsPlacedSlotsFirstInSlotNumberOrder) {
    Fixture f;
    MechDesign& d = f.design;
    // FerroFibrous adds 14 rows at the fixture's tech base.
    selectArmorType(f.editor, ArmorType::FerroFibrous);
    ASSERT_EQ(unplacedCount(d, internal_item::ferroFibrous), 14);
    // Stand-in for placing all fourteen: the rows go, the slots fill.
    d.unplaced.rows.erase(d.unplaced.rows.begin() + 10, d.unplaced.rows.end());
    for (int slot = 1; slot <= 7; ++slot) {
        placeDirectly(d, Location::LeftTorso, slot, internal_item::ferroFibrous);
        placeDirectly(d, Location::RightTorso, slot, internal_item::ferroFibrous);
    }
    // Light Ferro-Fibrous needs 7 here, so 7 of the 14 placed slots are kept, the rest are emptied
    // and no new rows are added.
    selectArmorType(f.editor, ArmorType::LightFerroFibrous);
    // Slot number first: LT 1, RT 1, LT 2, RT 2, ... the seventh is LT 4.
    for (int slot = 1; slot <= 7; ++slot) {
        EXPECT_EQ(d.grid.at(Location::LeftTorso, slot).content,
                  slot <= 4 ? internal_item::ferroFibrous : 0)
            << "LT " << slot;
        EXPECT_EQ(d.grid.at(Location::RightTorso, slot).content,
                  slot <= 3 ? internal_item::ferroFibrous : 0)
            << "RT " << slot;
    }
    // A trimmed slot is reset to an empty SlotEntry, not only its content.
    const SlotEntry& emptied = d.grid.at(Location::RightTorso, 4);
    EXPECT_EQ(emptied, SlotEntry{});
    EXPECT_EQ(unplacedCount(d, internal_item::ferroFibrous), 0);

    // A type with a different item clears every placed ferro-fibrous slot and adds 14 reactive
    // rows.
    selectArmorType(f.editor, ArmorType::Reactive);
    EXPECT_EQ(placedCount(d, internal_item::ferroFibrous), 0);
    EXPECT_EQ(unplacedCount(d, internal_item::reactive), 14);
}

TEST(SlotItems, SwitchingBackOrToClanTrimsFromTheEndOfTheList) {
    Fixture f;
    MechDesign& d = f.design;
    selectInternalType(f.editor, InternalType::EndoSteel);
    ASSERT_EQ(unplacedCount(d, internal_item::endoSteel), 14);
    // The tech base is set directly and placeEndoSteel recounts, cutting 14 rows to 7 by dropping
    // rows from the end of the list.
    d.techBase = TechBase::Clan;
    placeEndoSteel(f.editor);
    EXPECT_EQ(unplacedCount(d, internal_item::endoSteel), 7);
    EXPECT_EQ(d.unplaced.size(), 17);
    selectInternalType(f.editor, InternalType::Standard);
    EXPECT_EQ(unplacedCount(d, internal_item::endoSteel), 0);
    // Only the ten heat sinks remain.
    EXPECT_EQ(d.unplaced.size(), 10);
}

TEST(ArmorType, HardenedDoublesTheWeightAndAnOmniCannotKeepIt) {
    Fixture f;
    MechDesign& d = f.design;
    setMechWeight(f.editor, 100);
    applyArmorPreset(f.editor, maximumArmor);
    selectArmorType(f.editor, ArmorType::Hardened);
    EXPECT_EQ(formatFixed2(d.tonnage[SummaryCategory::Armor]), "38.37");  // 614 / 16, cut
    // Total is the armor plus 13.00 tons for the rest of the design.
    EXPECT_EQ(formatFixed2(d.tonnage[SummaryCategory::Total]), "51.37");

    dropHardenedArmorOnOmni(f.editor);  // not an omni: nothing changes
    EXPECT_EQ(d.armorType, ArmorType::Hardened);
    EXPECT_TRUE(armorTypeOffered(d, ArmorType::Hardened));
    EXPECT_TRUE(armorTypeOffered(d, ArmorType::LightFerroFibrous));

    d.omni =
        OmniChoice::Omni;  // a design that arrives omni with Hardened armor falls back to Standard
    d.techBase = TechBase::Clan;
    // On an omni with Clan tech base, Hardened falls back to Standard, halving the weight to 19.18
    // (614 / 32, cut).
    dropHardenedArmorOnOmni(f.editor);
    EXPECT_EQ(d.armorType, ArmorType::Standard);
    EXPECT_EQ(formatFixed2(d.tonnage[SummaryCategory::Armor]), "19.18");
    // Hardened, Light and Heavy Ferro-Fibrous are no longer offered; Ferro-Fibrous still is.
    EXPECT_FALSE(armorTypeOffered(d, ArmorType::Hardened));
    EXPECT_FALSE(armorTypeOffered(d, ArmorType::LightFerroFibrous));
    EXPECT_FALSE(armorTypeOffered(d, ArmorType::HeavyFerroFibrous));
    EXPECT_TRUE(armorTypeOffered(d, ArmorType::FerroFibrous));
}

TEST(ArmorType, HardenedLowersTheRunAndStandardGivesItBack) {
    Fixture f;
    MechDesign& d = f.design;
    setWalk(f.editor, 4);
    applyArmorPreset(f.editor, maximumArmor);  // 69 points at 20 tons
    // Walk 4 gives run 6.
    ASSERT_EQ(d.run, 6);
    // 69 / 16 = 4.3125, cut to 4.31.
    ASSERT_EQ(formatFixed2(d.tonnage[SummaryCategory::Armor]), "4.31");
    selectArmorType(f.editor, ArmorType::Hardened);
    // Hardened lowers the run by one and doubles the armor weight.
    EXPECT_EQ(d.run, 5);
    EXPECT_EQ(formatFixed2(d.tonnage[SummaryCategory::Armor]), "8.62");  // 138 / 16, cut
    // Standard restores both the run and the weight.
    selectArmorType(f.editor, ArmorType::Standard);
    EXPECT_EQ(d.run, 6);
    EXPECT_EQ(formatFixed2(d.tonnage[SummaryCategory::Armor]), "4.31");
}

}  // namespace
}  // namespace tarvex
