#include "model/formats.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <system_error>

namespace tarvex {

namespace {

// The value as its fifteen-digit decimal form, so that binary noise does not decide
// which way a half rounds.
// Single-precision values are read at the seven digits they hold.
// The conversions are std::to_chars and std::from_chars, which never consult the C
// library's locale: printf and strtod would write and read a decimal comma once
// something (the printing support, a toolkit) has set LC_NUMERIC to the user's.
double decimalForm(double value, int digits) {
    char buffer[64];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
    double read = value;
    std::from_chars(buffer, written.ptr, read);
    return read;
}

// The whole hundredths a value stands for, when it lies so close to them that its
// decimal form cannot round elsewhere: below 10 000 even seven digits keep three
// decimals, an error under 0.05 hundredths, so 0.1 of slack still rounds the same.
// Weights are nearly always such values, and every summary category and list row
// rounds one per step; halves, noise and large values take the decimal form instead.
// (The sign of a rounded zero is kept, as the decimal form keeps it.)
std::optional<double> nearHundredths(double value) {
    if (!(std::fabs(value) < 1e4)) return std::nullopt;
    const double hundredths = value * 100.0;
    const double nearest = std::round(hundredths);
    if (std::fabs(hundredths - nearest) > 0.1) return std::nullopt;
    return nearest;
}

// Rounds half away from zero at the given number of decimals.
double roundAt(double value, int decimals, int digits) {
    if (decimals == 2)
        if (const auto hundredths = nearHundredths(value)) return *hundredths / 100.0;
    const double scale = std::pow(10.0, decimals);
    return std::round(decimalForm(value, digits) * scale) / scale;
}

}  // namespace

std::string fixedDecimals(double value, int decimals) {
    // Room for the largest double written out in full (309 digits) and its decimals.
    char buffer[400];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (written.ec != std::errc{}) return "nan";
    return std::string(buffer, written.ptr);
}

namespace {

std::string withDecimals(double value, int decimals, int digits) {
    std::string text = fixedDecimals(roundAt(value, decimals, digits), decimals);
    if (text == "-0.00" || text == "-0") text.erase(0, 1);
    return text;
}

constexpr int doubleDigits = 15;
constexpr int singleDigits = 7;

std::string fixed2(double value, int digits) {
    return withDecimals(value, 2, digits);
}

std::string hash(double value, int digits) {
    std::string text = withDecimals(value, 0, digits);
    return text == "0" ? std::string{} : text;
}

std::string weightOfHundredths(long long hundredths) {
    if (hundredths == 0) return {};
    std::string text = hundredths < 0 ? "-" : "";
    const unsigned long long size = static_cast<unsigned long long>(std::llabs(hundredths));
    const unsigned long long whole = size / 100;
    const unsigned long long part = size % 100;
    if (whole > 0) text += std::to_string(whole);
    if (part > 0) {
        text += '.';
        text += static_cast<char>('0' + part / 10);
        if (part % 10 != 0) text += static_cast<char>('0' + part % 10);
    }
    return text;
}

std::string weight(double value, int digits) {
    if (const auto hundredths = nearHundredths(value))
        return weightOfHundredths(static_cast<long long>(*hundredths));
    const double rounded = roundAt(value, 2, digits);
    if (rounded == std::trunc(rounded)) return hash(rounded, digits);
    std::string text = withDecimals(rounded, 2, digits);
    while (!text.empty() && text.back() == '0') text.pop_back();
    // "##" before the point forces no digit: 0.5 shows as ".5".
    if (text.rfind("0.", 0) == 0) text.erase(0, 1);
    if (text.rfind("-0.", 0) == 0) text.erase(1, 1);
    return text;
}

std::string thousands(double value, int digits) {
    std::string whole = withDecimals(value, 0, digits);
    const bool negative = !whole.empty() && whole[0] == '-';
    if (negative) whole.erase(0, 1);
    std::string out;
    const int n = static_cast<int>(whole.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += whole[static_cast<std::size_t>(i)];
    }
    return negative ? "-" + out : out;
}

// A whole number needs no rounding and no decimal form: every int is exact as a double
// and prints as the same digits, so the counts and ratings most texts show skip the
// double path (two conversions to text and one back a call). The digits are written from the
// right, two at a time, into the end of a buffer.
class WholeNumber {
public:
    WholeNumber(int value, bool separators) {
        unsigned magnitude =
            value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
        if (separators)
            for (; magnitude >= 1000; magnitude /= 1000) {
                const unsigned group = magnitude % 1000;
                putPair(group % 100);
                *--first_ = static_cast<char>('0' + group / 100);
                *--first_ = ',';
            }
        for (; magnitude >= 100; magnitude /= 100) putPair(magnitude % 100);
        if (magnitude >= 10)
            putPair(magnitude);
        else
            *--first_ = static_cast<char>('0' + magnitude);
        if (value < 0) *--first_ = '-';
    }
    std::string text() const {
        return std::string(first_, static_cast<std::size_t>(buffer_ + sizeof buffer_ - first_));
    }

private:
    void putPair(unsigned n) {
        static constexpr char pairs[] =
            "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
            "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
            "8081828384858687888990919293949596979899";
        first_ -= 2;
        first_[0] = pairs[2 * n];
        first_[1] = pairs[2 * n + 1];
    }
    char buffer_[16];  // "-2,147,483,648"
    char* first_ = buffer_ + sizeof buffer_;
};

}  // namespace

double keptTwoDecimals(double value) {
    return roundAt(value, 2, doubleDigits);
}
float keptTwoDecimals(float value) {
    return static_cast<float>(roundAt(value, 2, singleDigits));
}

std::string formatFixed2(double value) {
    return fixed2(value, doubleDigits);
}
std::string formatFixed2(float value) {
    return fixed2(value, singleDigits);
}
std::string formatWeight(double value) {
    return weight(value, doubleDigits);
}
std::string formatWeight(float value) {
    return weight(value, singleDigits);
}
std::string formatHash(double value) {
    return hash(value, doubleDigits);
}
std::string formatHash(float value) {
    return hash(value, singleDigits);
}
std::string formatHash(int value) {
    if (value == 0) return {};
    return WholeNumber(value, false).text();
}
std::string formatThousands(double value) {
    return thousands(value, doubleDigits);
}
std::string formatThousands(float value) {
    return thousands(value, singleDigits);
}
std::string formatThousands(int value) {
    return WholeNumber(value, true).text();
}

std::string ratingText(const std::optional<int>& value) {
    return value ? formatThousands(*value) : "n/a";
}

std::string ratingText(const std::optional<double>& value) {
    return value ? formatThousands(*value) : "n/a";
}

}  // namespace tarvex
