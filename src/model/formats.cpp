#include "model/formats.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace tarvex {

namespace {

// The value as its fifteen-digit decimal form, so that binary noise does not decide
// which way a half rounds.
double decimalForm(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    return std::strtod(buffer, nullptr);
}

// Rounds half away from zero at the given number of decimals.
double roundAt(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::round(decimalForm(value) * scale) / scale;
}

std::string withDecimals(double value, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, roundAt(value, decimals));
    std::string text = buffer;
    if (text == "-0.00" || text == "-0") text.erase(0, 1);
    return text;
}

}  // namespace

double keptTwoDecimals(double value) { return roundAt(value, 2); }

std::string formatFixed2(double value) { return withDecimals(value, 2); }

std::string formatHash(double value) {
    std::string text = withDecimals(value, 0);
    return text == "0" ? std::string{} : text;
}

std::string formatWeight(double value) {
    const double rounded = roundAt(value, 2);
    if (rounded == std::trunc(rounded)) return formatHash(rounded);
    std::string text = withDecimals(rounded, 2);
    while (!text.empty() && text.back() == '0') text.pop_back();
    // "##" before the point forces no digit: 0.5 shows as ".5".
    if (text.rfind("0.", 0) == 0) text.erase(0, 1);
    if (text.rfind("-0.", 0) == 0) text.erase(1, 1);
    return text;
}

std::string formatThousands(double value) {
    std::string digits = withDecimals(value, 0);
    const bool negative = !digits.empty() && digits[0] == '-';
    if (negative) digits.erase(0, 1);
    std::string out;
    const int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += digits[static_cast<std::size_t>(i)];
    }
    return negative ? "-" + out : out;
}

}  // namespace tarvex
