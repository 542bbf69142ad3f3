#pragma once

#include <string>

namespace tarvex {

// The number formats the window and the sheet show. Rounding is half away from zero
// on the value's shortest decimal form, so 2.675 shows as 2.68 whatever its binary form.

// "##0.00": at least one whole digit, always two decimals ("0.00", "15.50").
std::string formatFixed2(double value);
// A list weight: "##.##" when it has a fractional part, "##" when whole
// (0.5 -> ".5", 1.5 -> "1.5", 2 -> "2", 0 -> "").
std::string formatWeight(double value);
// "##": a whole number with no digit forced (0 -> "").
std::string formatHash(double value);
// "###,##0": whole number with thousands separators ("0", "1,250,000").
std::string formatThousands(double value);
// The value a shown "##0.00" text reads back as.
double keptTwoDecimals(double value);

}  // namespace tarvex
