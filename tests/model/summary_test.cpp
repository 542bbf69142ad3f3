/*
 * Checks the tonnage summary. Each category is stored rounded to two decimals, and
 * updateTonnageSummary derives the total, the remaining tons and the overweight flag from the
 * figures as they show at hundredths. Cases start from the default design, set the armor and
 * weapons categories and the omni choice, then compare the formatted figures, the red flag and the
 * remaining label. One test checks that the float edge cases really straddle the boundaries they
 * are meant to probe.
 */
#include "model/summary.h"

#include <gtest/gtest.h>

#include "model/formats.h"
#include "support/test_support.h"

namespace tarvex {
namespace {

using test::Fixture;

// The default design totals 5 of its 20 tons, 2 of them structure, and is not overweight.
TEST(TonnageSummary, DefaultDesignUsesFiveOfTwentyTons) {
    Fixture f;
    const MechDesign& d = f.design;
    EXPECT_EQ(formatFixed2(d.tonnage[SummaryCategory::Total]), "5.00");
    EXPECT_EQ(formatFixed2(d.tonnage[SummaryCategory::Remaining]), "15.00");
    EXPECT_EQ(formatFixed2(d.tonnage[SummaryCategory::Structure]), "2.00");
    EXPECT_FALSE(overWeight(d));
    EXPECT_STREQ(remainingLabel(d), "Tonnage Remaining:");
}

// Weights are entered as the categories would hold them after their own rules kept
// them; the two float pairs are sums that single precision lands a hair above 20 and a
// hair below 20.01 (3 + 2 + 11.06 + 3.94 = 20.0000019, 3 + 2 + 0.53 + 14.48 = 20.0099983).
TEST(TonnageSummary, TotalLeftoverAndRedFollowTheShownHundredths) {
    struct Case {
        const char* what;
        // A raw enum value; the label check below expects Pod Space only for 2.
        int omni;
        float armor, weapons;
        const char* total;
        const char* remaining;
        bool red;
    };
    // Remaining stops at 0.00 once the total passes 20, and 20.01 already counts as over. In the
    // fitting omni row, 5 + 4 + 6 = 15 tons, yet the total shows 20.00 with 5.00 of pod space.
    const Case cases[] = {
        {"half a ton over", 1, 10.0f, 5.5f, "20.50", "0.00", true},
        {"half a ton over, omni", 2, 10.0f, 5.5f, "20.50", "0.00", true},
        {"omni that fits counts its pod space", 2, 4.0f, 6.0f, "20.00", "5.00", false},
        {"exactly at the tonnage", 1, 10.0f, 5.0f, "20.00", "0.00", false},
        {"a hundredth over", 1, 10.0f, 5.01f, "20.01", "0.00", true},
        {"float sum a hair above 20", 1, 11.06f, 3.94f, "20.00", "0.00", false},
        {"float sum a hair below 20.01", 1, 0.53f, 14.48f, "20.01", "0.00", true},
        {"well inside", 1, 1.25f, 0.75f, "7.00", "13.00", false},
    };
    for (const Case& c : cases) {
        Fixture f;
        MechDesign& d = f.design;
        d.omni = static_cast<OmniChoice>(c.omni);
        d.tonnage[SummaryCategory::Armor] = c.armor;
        d.tonnage[SummaryCategory::Weapons] = c.weapons;
        // Recomputes total, remaining and the flag from the categories just written.
        updateTonnageSummary(f.editor);
        EXPECT_EQ(formatFixed2(d.tonnage[SummaryCategory::Total]), c.total) << c.what;
        EXPECT_EQ(formatFixed2(d.tonnage[SummaryCategory::Remaining]), c.remaining) << c.what;
        EXPECT_EQ(overWeight(d), c.red) << c.what;
        EXPECT_STREQ(remainingLabel(d), c.omni == 2 ? "Pod Space:" : "Tonnage Remaining:");
    }
}

TEST(TonnageSummary, FloatSumsOfTheRedCasesReallyLieOffTheHundredth) {
    // Guards the cases above: if the sums stopped straddling, they would test nothing.
    volatile float above = 3.0f;
    above = above + 2.0f;
    above = above + 11.06f;
    above = above + 3.94f;
    EXPECT_GT(above, 20.0f);
    volatile float below = 3.0f;
    below = below + 2.0f;
    below = below + 0.53f;
    below = below + 14.48f;
    // Times 100 the sum stays under 2001, so it truly lies below 20.01.
    EXPECT_LT(below * 100.0f, 2001.0f);
}

TEST(TonnageSummary, CategoriesAreKeptAtTwoDecimals) {
    MechDesign d;
    // 15.5 / 3 = 5.1666..., kept as 5.17.
    setCategory(d, SummaryCategory::Engine, 15.5 / 3.0);
    EXPECT_FLOAT_EQ(d.tonnage[SummaryCategory::Engine], 5.17f);
    setCategory(d, SummaryCategory::Weapons, 2.675f);  // kept at the digits a single holds
    EXPECT_FLOAT_EQ(d.tonnage[SummaryCategory::Weapons], 2.68f);
    addToCategory(d, SummaryCategory::Weapons, 0.333);
    // 2.68 + 0.333 = 3.013, kept as 3.01.
    EXPECT_FLOAT_EQ(d.tonnage[SummaryCategory::Weapons], 3.01f);
    addToCategory(d, SummaryCategory::Weapons, -3.01);
    // Taking the same 3.01 back off leaves a value that formats as 0.00.
    EXPECT_EQ(formatFixed2(d.tonnage[SummaryCategory::Weapons]), "0.00");
    float running = 0.0f;
    // Thirty adds of 0.1, each rounded back to two decimals, land exactly on 3.0 without drifting.
    for (int i = 0; i < 30; ++i) {
        addToCategory(d, SummaryCategory::OtherEquipment, 0.1);
        running = keepTwoDecimals(running + 0.1f);
    }
    EXPECT_FLOAT_EQ(d.tonnage[SummaryCategory::OtherEquipment], 3.0f);
    EXPECT_FLOAT_EQ(running, 3.0f);
}

}  // namespace
}  // namespace tarvex
