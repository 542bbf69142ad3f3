#include "model/formats.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <clocale>
#include <cstdlib>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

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

// Whole numbers take their own road, without the decimal form; they must show exactly
// what the double road shows for the same value, signs and separators included.
TEST(Formats, WholeNumbersShowAsTheDoubleRoadShowsThem) {
    std::vector<int> values;
    for (int v = -20'000; v <= 20'000; ++v) values.push_back(v);
    // Worked out wide, so that the largest powers of ten keep only the values an int holds.
    for (long long p = 10; p <= 1'000'000'000; p *= 10)
        for (long long v : {p - 1, p, p + 1, 2 * p - 1, 5 * p + 4})
            if (v <= std::numeric_limits<int>::max())
                for (int sign : {1, -1}) values.push_back(sign * static_cast<int>(v));
    for (int v : {std::numeric_limits<int>::max(), std::numeric_limits<int>::min(),
                  std::numeric_limits<int>::min() + 1})
        values.push_back(v);
    std::mt19937 random(31);
    std::uniform_int_distribution<int> anywhere(std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max());
    for (int i = 0; i < 20'000; ++i) values.push_back(anywhere(random));
    for (int v : values) {
        const double d = v;
        ASSERT_EQ(formatHash(v), formatHash(d)) << v;
        ASSERT_EQ(formatThousands(v), formatThousands(d)) << v;
        ASSERT_EQ(ratingText(std::optional<int>{v}), ratingText(std::optional<double>{d})) << v;
    }
    struct Case {
        int value;
        const char *hash, *thousands;
    };
    const Case cases[] = {{0, "", "0"},           {-7, "-7", "-7"},
                          {999, "999", "999"},    {-1000, "-1000", "-1,000"},
                          {123456, "123456", "123,456"},
                          {-2147483647 - 1, "-2147483648", "-2,147,483,648"}};
    for (const Case& c : cases) {
        EXPECT_EQ(formatHash(c.value), c.hash) << c.value;
        EXPECT_EQ(formatThousands(c.value), c.thousands) << c.value;
    }
}

// List weights take a short road when a value lies near whole hundredths; it must show
// the very texts of the decimal-form road ("##.##" over a value read at its digits).
TEST(Formats, ListWeightsNearHundredthsShowAsTheirDecimalForm) {
    struct Case {
        float value;
        const char* shown;
    };
    const Case cases[] = {
        {0.01f, ".01"},      {0.1f, ".1"},          {0.3f, ".3"},  {1.05f, "1.05"},
        {-1.05f, "-1.05"},   {9999.99f, "9999.99"}, {12.0f, "12"}, {-3.0f, "-3"},
        {2.675f, "2.68"},    {0.125f, ".13"},       {0.0f, ""},    {10000.5f, "10000.5"},
        {0.1f + 0.2f, ".3"}, {-0.001f, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(formatWeight(c.value), c.shown) << c.value;
}

// A value rounded half away at the given decimals on its decimal form ("%.*g" at the
// value's digits), as every kept and shown figure was rounded before the short road.
double decimalFormRound(double value, int decimals, int digits) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
    const double scale = std::pow(10.0, decimals);
    return std::round(std::strtod(buffer, nullptr) * scale) / scale;
}

// The texts a list weight showed when every value went through its decimal form.
std::string decimalFormWeight(double value, int digits) {
    const auto roundAt = [digits](double v, int decimals) {
        return decimalFormRound(v, decimals, digits);
    };
    const auto withDecimals = [&](double v, int decimals) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.*f", decimals, roundAt(v, decimals));
        std::string text = buffer;
        if (text == "-0.00" || text == "-0") text.erase(0, 1);
        return text;
    };
    const double rounded = roundAt(value, 2);
    if (rounded == std::trunc(rounded)) {
        const std::string text = withDecimals(rounded, 0);
        return text == "0" ? std::string{} : text;
    }
    std::string text = withDecimals(rounded, 2);
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (text.rfind("0.", 0) == 0) text.erase(0, 1);
    if (text.rfind("-0.", 0) == 0) text.erase(1, 1);
    return text;
}

TEST(Formats, WeightsAndKeptValuesAgreeWithTheDecimalFormEverywhere) {
    std::mt19937 random(19);
    std::uniform_int_distribution<int> hundredths(-1'200'000, 1'200'000);
    std::uniform_real_distribution<double> noise(-2e-3, 2e-3);
    std::uniform_real_distribution<double> anywhere(-20'000.0, 20'000.0);
    for (int i = 0; i < 20'000; ++i) {
        const double near = hundredths(random) / 100.0 + (i % 3 == 0 ? noise(random) : 0.0);
        const double halves = hundredths(random) / 1000.0 + 0.0005 * (i % 2);
        const double tiny = (i % 2 == 0 ? -1 : 1) * noise(random);
        for (double value : {near, halves, anywhere(random), hundredths(random) / 8.0, tiny}) {
            const float single = static_cast<float>(value);
            ASSERT_EQ(formatWeight(single), decimalFormWeight(single, 7)) << value;
            ASSERT_EQ(formatWeight(value), decimalFormWeight(value, 15)) << value;
            // Kept values must be the very same numbers, the sign of a zero included.
            const float keptSingle = static_cast<float>(decimalFormRound(single, 2, 7));
            const double keptDouble = decimalFormRound(value, 2, 15);
            ASSERT_EQ(keptTwoDecimals(single), keptSingle) << value;
            ASSERT_EQ(std::signbit(keptTwoDecimals(single)), std::signbit(keptSingle)) << value;
            ASSERT_EQ(keptTwoDecimals(value), keptDouble) << value;
            ASSERT_EQ(std::signbit(keptTwoDecimals(value)), std::signbit(keptDouble)) << value;
            char shown[64];
            std::snprintf(shown, sizeof shown, "%.2f", decimalFormRound(single, 2, 7));
            const std::string fixed2 = shown;
            ASSERT_EQ(formatFixed2(single), fixed2 == "-0.00" ? "0.00" : fixed2) << value;
        }
    }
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

namespace tarvex {
namespace {

// Puts the C library in another locale for one test and back into "C" after it.
class CLocale {
public:
    explicit CLocale(const char* name) : ok_(std::setlocale(LC_ALL, name) != nullptr) {}
    ~CLocale() { std::setlocale(LC_ALL, "C"); }
    bool ok() const { return ok_; }

private:
    bool ok_;
};

// The figures the rules format are the same in every locale: a toolkit or the printing
// support may put the C library in the user's locale in mid-run, and a German one
// writes decimal commas and reads "14.94" as 14.
TEST(Formats, FiguresDoNotFollowTheCLibrarysLocale) {
    const double values[] = {0.0,     0.5,        1.5,       14.94,   2.675, 5.1666667, -0.5,
                             0.004,   1250000.0,  4078024.0, 1234.5,  -1e4,  123456789.125,
                             40.0625, 0.1 + 0.2};
    struct Shown {
        std::string fixed2, fixed2Single, weight, weightSingle, hash, thousands, kept, six, none;
    };
    const auto show = [](double v) {
        const float f = static_cast<float>(v);
        return Shown{formatFixed2(v),
                     formatFixed2(f),
                     formatWeight(v),
                     formatWeight(f),
                     formatHash(v),
                     formatThousands(v),
                     formatFixed2(keptTwoDecimals(v)) + "/" + formatFixed2(keptTwoDecimals(f)),
                     fixedDecimals(v, 6),
                     fixedDecimals(v, 0)};
    };
    std::vector<Shown> inC;
    for (double v : values) inC.push_back(show(v));
    EXPECT_EQ(inC[3].fixed2, "14.94");
    EXPECT_EQ(inC[9].thousands, "4,078,024");

    const CLocale german("de_DE.UTF-8");
    ASSERT_TRUE(german.ok()) << "the de_DE.UTF-8 locale is not generated (scripts/setup makes it)";
    // The locale really writes a comma, so the comparison below can fail.
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.2f", 14.94);
    ASSERT_STREQ(probe, "14,94");
    for (std::size_t i = 0; i < std::size(values); ++i) {
        const Shown s = show(values[i]);
        const Shown& c = inC[i];
        EXPECT_EQ(s.fixed2, c.fixed2) << values[i];
        EXPECT_EQ(s.fixed2Single, c.fixed2Single) << values[i];
        EXPECT_EQ(s.weight, c.weight) << values[i];
        EXPECT_EQ(s.weightSingle, c.weightSingle) << values[i];
        EXPECT_EQ(s.hash, c.hash) << values[i];
        EXPECT_EQ(s.thousands, c.thousands) << values[i];
        EXPECT_EQ(s.kept, c.kept) << values[i];
        EXPECT_EQ(s.six, c.six) << values[i];
        EXPECT_EQ(s.none, c.none) << values[i];
    }
}

// fixedDecimals writes what printf's "%.*f" writes in the C locale.
TEST(Formats, FixedDecimalsWriteAsPrintfInTheCLocale) {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> anywhere(-1e7, 1e7);
    for (int i = 0; i < 5'000; ++i) {
        const double v = i % 2 ? anywhere(random) : anywhere(random) / 1e6;
        for (int decimals : {0, 2, 6}) {
            char buffer[64];
            std::snprintf(buffer, sizeof buffer, "%.*f", decimals, v);
            ASSERT_EQ(fixedDecimals(v, decimals), buffer) << v;
        }
    }
}

}  // namespace
}  // namespace tarvex
