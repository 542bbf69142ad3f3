#include "model/formats.h"

#include <gtest/gtest.h>

namespace tarvex {
namespace {

TEST(Formats, ShowNumbersAsTheWindowDoes) {
    struct Case {
        double value;
        const char *fixed2, *weight, *hash, *thousands;
    };
    const Case cases[] = {
        {0.0, "0.00", "", "", "0"},
        {0.5, "0.50", ".5", "1", "1"},
        {1.5, "1.50", "1.5", "2", "2"},
        {15.0, "15.00", "15", "15", "15"},
        {5.1666667, "5.17", "5.17", "5", "5"},
        {2.675, "2.68", "2.68", "3", "3"},
        {0.25, "0.25", ".25", "", "0"},
        {1250000.0, "1250000.00", "1250000", "1250000", "1,250,000"},
        {-0.5, "-0.50", "-.5", "-1", "-1"},
        {0.004, "0.00", "", "", "0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(formatFixed2(c.value), c.fixed2) << c.value;
        EXPECT_EQ(formatWeight(c.value), c.weight) << c.value;
        EXPECT_EQ(formatHash(c.value), c.hash) << c.value;
        EXPECT_EQ(formatThousands(c.value), c.thousands) << c.value;
    }
    EXPECT_EQ(formatThousands(999.0), "999");
    EXPECT_EQ(formatThousands(1000.0), "1,000");
}

TEST(Formats, KeptValueIsTheShownValue) {
    EXPECT_DOUBLE_EQ(keptTwoDecimals(5.1666667), 5.17);
    EXPECT_FLOAT_EQ(keptTwoDecimals(2.675f), 2.68f);
    EXPECT_EQ(formatFixed2(2.675f), "2.68");
    EXPECT_EQ(formatFixed2(15.5f), "15.50");
    EXPECT_EQ(formatHash(0), "");
    EXPECT_DOUBLE_EQ(keptTwoDecimals(20.000002), 20.0);
}

}  // namespace
}  // namespace tarvex

namespace tarvex {
namespace {

TEST(Formats, RatingsShowNotAvailableUntilComputed) {
    EXPECT_EQ(ratingText(std::optional<int>{}), "n/a");
    EXPECT_EQ(ratingText(std::optional<double>{}), "n/a");
    EXPECT_EQ(ratingText(std::optional<int>{1234}), "1,234");
    EXPECT_EQ(ratingText(std::optional<int>{0}), "0");
    EXPECT_EQ(ratingText(std::optional<double>{2500000.0}), "2,500,000");
    EXPECT_EQ(ratingText(std::optional<double>{1234567.0}), "1,234,567");
    // Above a single's whole-number range every C-Bill still shows.
    EXPECT_EQ(ratingText(std::optional<double>{20123457.0}), "20,123,457");
}

}  // namespace
}  // namespace tarvex
