/*
 * Checks the myomer choices and the supercharger. It covers the weight each adds to
 * OtherEquipment, the waiting rows each adds and takes away, and the boosted run and whether it is
 * shown. It also checks that leaving Triple Strength clears its myomer, waiting or placed. rowsOf
 * counts waiting rows equal to a given row in every field; slotsNamed counts grid slots with a
 * given text over every location.
 */
#include "options/myomer.h"

#include <gtest/gtest.h>

#include "changes/tonnage.h"
#include "model/frame.h"
#include "model/installing.h"
#include "model/slot_upkeep.h"
#include "options/engine.h"
#include "options/structure.h"
#include "options/walk.h"
#include "support/item_steps.h"

namespace tarvex {
namespace {

using test::Fixture;

int rowsOf(const MechDesign& d, const UnplacedRow& row) {
    int n = 0;
    for (const UnplacedRow& r : d.unplaced.rows)
        if (r == row) ++n;
    return n;
}

// A multi-slot item counts once for each slot it fills.
int slotsNamed(const MechDesign& d, const std::string& text) {
    int n = 0;
    for (Location l : allLocations)
        for (int s = 1; s <= slotsPerLocation; ++s)
            if (d.grid.at(l, s).text == text) ++n;
    return n;
}

TEST(Myomer, MascWeighsATwentiethOrATwentyFifthOfTheTonnage) {
    struct Case {
        int tons;
        int techBase;
        float weight;
    };
    // 50 / 20 = 2.5 rounds up to 3; 50 / 25 = 2; 55 / 20 = 2.75 gives 3; 55 / 25 = 2.2 gives 2.
    for (const Case& c :
         {Case{50, 1, 3.0f}, Case{50, 2, 2.0f}, Case{55, 1, 3.0f}, Case{55, 2, 2.0f}}) {
        SCOPED_TRACE(testing::Message() << c.tons << " tons, tech base " << c.techBase);
        Fixture f;
        MechDesign& d = f.design;
        // choiceFromCode turns the numeric code into a TechBase; the result is dereferenced, so
        // the codes used must be valid.
        d.techBase = *choiceFromCode<TechBase>(c.techBase);
        setMechWeight(f.editor, c.tons);
        // Read after the tonnage change, so the check isolates what MASC adds.
        const float other = d.tonnage[SummaryCategory::OtherEquipment];
        selectMyomer(f.editor, Myomer::Masc);
        EXPECT_FLOAT_EQ(d.tonnage[SummaryCategory::OtherEquipment], other + c.weight);
        // The row MASC is expected to add: the design's tech base, the Internal list, item 9 and
        // mounted row 0.
        const UnplacedRow masc{static_cast<std::int16_t>(c.techBase), ListType::Internal, 9, 0};
        EXPECT_EQ(rowsOf(d, masc), 1);
        EXPECT_TRUE(d.runMascVisible);

        // Going back to Standard takes away the row, the weight and mascTonnage, and hides the
        // boosted run.
        selectMyomer(f.editor, Myomer::Standard);
        EXPECT_FLOAT_EQ(d.tonnage[SummaryCategory::OtherEquipment], other);
        EXPECT_EQ(rowsOf(d, masc), 0);
        EXPECT_EQ(d.mascTonnage, 0);
        EXPECT_FALSE(d.runMascVisible);
    }
}

TEST(Myomer, BoostedRunFollowsMascAndTheSupercharger) {
    struct Case {
        const char* what;
        bool masc;
        bool supercharger;
        bool hardened;
        int boosted;
    };
    // Walk 4: twice the walk with one boost, 2.5 times with both; Hardened armor costs one.
    const Case cases[] = {
        {"MASC", true, false, false, 8},         {"supercharger", false, true, false, 8},
        {"both", true, true, false, 10},         {"MASC, Hardened", true, false, true, 7},
        {"both, Hardened", true, true, true, 9}, {"supercharger, Hardened", false, true, true, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        setWalk(f.editor, 4);
        // Hardened is chosen before the boosts, so the run penalty applies under each combination.
        if (c.hardened) selectArmorType(f.editor, ArmorType::Hardened);
        if (c.masc) selectMyomer(f.editor, Myomer::Masc);
        if (c.supercharger) toggleSupercharger(f.editor);
        // Either boost alone shows the boosted run.
        EXPECT_TRUE(f.design.runMascVisible);
        EXPECT_EQ(f.design.runMasc, c.boosted);
    }
}

TEST(Myomer, EitherBoostKeepsTheBoostedRunShownWhenTheOtherLeaves) {
    Fixture f;
    MechDesign& d = f.design;
    setWalk(f.editor, 4);
    selectMyomer(f.editor, Myomer::Masc);
    toggleSupercharger(f.editor);
    ASSERT_EQ(d.runMasc, 10);
    // With the supercharger gone, MASC alone gives twice the walk of 4.
    toggleSupercharger(f.editor);
    EXPECT_TRUE(d.runMascVisible);
    EXPECT_EQ(d.runMasc, 8);

    toggleSupercharger(f.editor);
    // With MASC gone instead, the supercharger alone keeps the same 8.
    selectMyomer(f.editor, Myomer::Standard);
    EXPECT_TRUE(d.runMascVisible);
    EXPECT_EQ(d.runMasc, 8);

    // MASC to Triple Strength without the supercharger hides it.
    toggleSupercharger(f.editor);
    selectMyomer(f.editor, Myomer::Masc);
    // Going from MASC straight to Triple Strength removes the MASC row and weight, leaving
    // OtherEquipment at 0.
    selectMyomer(f.editor, Myomer::TripleStrength);
    EXPECT_FALSE(d.runMascVisible);
    EXPECT_EQ(rowsOf(d, UnplacedRow{1, ListType::Internal, 9, 0}), 0);
    EXPECT_FLOAT_EQ(d.tonnage[SummaryCategory::OtherEquipment], 0.0f);
}

TEST(Supercharger, IsAnItemOfTheTechBaseWeighingATenthOfTheEngineToTheHalfTon) {
    struct Case {
        int techBase;
        std::int16_t item;
    };
    for (const Case& c : {Case{1, 13}, Case{2, 12}}) {
        SCOPED_TRACE(c.techBase);
        Fixture f;
        MechDesign& d = f.design;
        d.techBase = *choiceFromCode<TechBase>(c.techBase);
        setWalk(f.editor, 4);  // an 80 engine: a few tons, a tenth of it rounds to 0.5
        const float other = d.tonnage[SummaryCategory::OtherEquipment];
        toggleSupercharger(f.editor);
        // The supercharger row carries the design's tech base and a separate item index for each
        // tech base.
        const UnplacedRow row{static_cast<std::int16_t>(c.techBase), ListType::Internal, c.item, 0};
        ASSERT_EQ(rowsOf(d, row), 1);
        EXPECT_FLOAT_EQ(d.tonnage[SummaryCategory::OtherEquipment], other + 0.5f);
        // engineSecondary records that the supercharger is fitted.
        EXPECT_TRUE(d.engineSecondary);

        // The supercharger row is the last waiting one; it is installed in the center torso.
        installItem(f.editor, Location::CenterTorso, d.unplaced.size());
        ASSERT_EQ(slotsNamed(d, "Supercharger"), 1);
        // Turning it off clears the placed slot as well as the row, so no slot named Supercharger
        // remains.
        toggleSupercharger(f.editor);
        EXPECT_EQ(slotsNamed(d, "Supercharger"), 0);
        EXPECT_EQ(rowsOf(d, row), 0);
        EXPECT_FLOAT_EQ(d.tonnage[SummaryCategory::OtherEquipment], other);
        EXPECT_FALSE(d.runMascVisible);
    }
}

TEST(Myomer, TripleStrengthAddsSixInnerSphereItemsThatLeaveWhereverTheyLie) {
    Fixture f;
    MechDesign& d = f.design;
    d.techBase = TechBase::Clan;  // the myomer is the Inner Sphere item on any tech base
    const UnplacedRow myomer{1, ListType::Internal, internal_item::tripleStrengthMyomerIS, 0};
    selectMyomer(f.editor, Myomer::TripleStrength);
    // Six rows with tech base 1 are added.
    ASSERT_EQ(rowsOf(d, myomer), 6);
    // The myomer rows are the last ones: place four of them in three locations.
    for (Location location :
         {Location::LeftTorso, Location::LeftTorso, Location::RightArm, Location::LeftLeg}) {
        // installItem takes the last row each time, which is always a myomer row because they were
        // appended last; the left torso takes two.
        installItem(f.editor, location, d.unplaced.size());
    }
    ASSERT_EQ(rowsOf(d, myomer), 2);
    ASSERT_EQ(slotsNamed(d, "Triple Strength Myomer"), 4);
    // After four installs the list holds the heat sinks plus two myomer rows.
    const int heatSinks = d.unplaced.size() - 2;

    // Standard removes both the two waiting rows and the four placed slots, leaving only the heat
    // sinks and a fully free left torso.
    selectMyomer(f.editor, Myomer::Standard);
    EXPECT_EQ(rowsOf(d, myomer), 0);
    EXPECT_EQ(slotsNamed(d, "Triple Strength Myomer"), 0);
    EXPECT_EQ(d.unplaced.size(), heatSinks);
    EXPECT_EQ(freeSlots(d, Location::LeftTorso), d.grid.slotCount(Location::LeftTorso));
}

}  // namespace
}  // namespace tarvex
