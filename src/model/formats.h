#pragma once

#include <optional>
#include <string>

namespace tarvex {

// The number formats the window and the sheet show. Rounding is half away from zero
// on the value's decimal form (seven digits for single precision, fifteen for double),
// so a single-precision 2.675 shows as 2.68 although its binary value lies below.

// "##0.00": at least one whole digit, always two decimals ("0.00", "15.50").
std::string formatFixed2(double value);
std::string formatFixed2(float value);
// A list weight: "##.##" when it has a fractional part, "##" when whole
// (0.5 -> ".5", 1.5 -> "1.5", 2 -> "2", 0 -> "").
std::string formatWeight(double value);
std::string formatWeight(float value);
// "##": a whole number with no digit forced (0 -> "").
std::string formatHash(double value);
std::string formatHash(float value);
std::string formatHash(int value);
// "###,##0", and the price's "###,###,##0", which shows the same: a whole number with
// thousands separators ("0", "1,234", "1,250,000").
std::string formatThousands(double value);
std::string formatThousands(float value);
std::string formatThousands(int value);
// A rating as the window shows it: "n/a" until computed, else with thousands
// separators (the battle value and the price).
std::string ratingText(const std::optional<int>& value);
std::string ratingText(const std::optional<double>& value);
// The value as printf's "%.*f" writes it in the C locale ("-3.50", "inf", "nan"),
// whatever locale the C library is in.
std::string fixedDecimals(double value, int decimals);
// The value a shown "##0.00" text reads back as.
double keptTwoDecimals(double value);
float keptTwoDecimals(float value);

}  // namespace tarvex
