#include "database/text_database.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <string>
#include <system_error>

#include "database/binary_database.h"
#include "database/table_reading.h"

namespace tarvex {

namespace {

using namespace database;

// Reads comma-separated fields in order. A line end separates fields like a comma, so
// the reader never needs to know where a record's line ends: a line short of a field
// takes the next line's first field, as the format always has.
class FieldReader {
public:
    explicit FieldReader(std::istream& in) : in_(*in.rdbuf()) {}

    // The next field's text; quotes removed, and the blanks inside them kept.
    std::string field() {
        skipBlanks();
        int c = in_.sgetc();
        if (c == eof) throw Unreadable{};  // past the end of the file
        std::string value;
        if (c == '"') {
            in_.sbumpc();
            for (c = in_.sbumpc(); c != '"'; c = in_.sbumpc()) {
                // A text runs to its closing quote on the same line.
                if (c == eof || c == '\n' || c == '\r') throw Unreadable{};
                value.push_back(static_cast<char>(c));
            }
            skipBlanks();
            c = in_.sgetc();
            if (c != eof && c != ',' && c != '\n' && c != '\r') throw Unreadable{};
        } else {
            for (c = in_.sgetc(); c != eof && c != ',' && c != '\n' && c != '\r'; c = in_.sgetc()) {
                value.push_back(static_cast<char>(c));
                in_.sbumpc();
            }
            value.erase(value.find_last_not_of(" \t") + 1);
        }
        skipSeparator();
        return value;
    }

    double number() {
        std::string text = field();
        if (text.empty()) return 0.0;
        const char* first = text.data();
        const char* last = text.data() + text.size();
        if (*first == '+') ++first;
        double value = 0.0;
        const auto [end, error] = std::from_chars(first, last, value);
        if (error != std::errc{} || end != last || !std::isfinite(value)) throw Unreadable{};
        return value;
    }

    // A whole number within [low, high]; a fraction here means the fields have shifted.
    long long whole(long long low, long long high) {
        const double value = number();
        if (value != std::floor(value) || value < static_cast<double>(low) ||
            value > static_cast<double>(high))
            throw Unreadable{};
        return static_cast<long long>(value);
    }

    std::int16_t integer() {
        return static_cast<std::int16_t>(whole(std::numeric_limits<std::int16_t>::min(),
                                               std::numeric_limits<std::int16_t>::max()));
    }

    std::int32_t price() {
        return static_cast<std::int32_t>(whole(std::numeric_limits<std::int32_t>::min(),
                                               std::numeric_limits<std::int32_t>::max()));
    }

    float single() {
        const double value = number();
        if (std::fabs(value) > std::numeric_limits<float>::max()) throw Unreadable{};
        return static_cast<float>(value);
    }

    // #TRUE# or #FALSE#, or a number that is true unless 0.
    bool boolean() {
        std::string text = field();
        for (char& ch : text) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        if (text == "#TRUE#") return true;
        if (text == "#FALSE#") return false;
        const char* first = text.data();
        const char* last = text.data() + text.size();
        if (first != last && *first == '+') ++first;
        double value = 0.0;
        const auto [end, error] = std::from_chars(first, last, value);
        if (text.empty() || error != std::errc{} || end != last || std::isnan(value))
            throw Unreadable{};
        return value != 0.0;
    }

private:
    static constexpr int eof = std::char_traits<char>::eof();

    void skipBlanks() {
        while (in_.sgetc() == ' ' || in_.sgetc() == '\t') in_.sbumpc();
    }

    void skipSeparator() {
        const int c = in_.sgetc();
        if (c == ',' || c == '\n') {
            in_.sbumpc();
        } else if (c == '\r') {
            in_.sbumpc();
            if (in_.sgetc() == '\n') in_.sbumpc();
        }
    }

    std::streambuf& in_;
};

EquipmentRecord readRecord(FieldReader& in) {
    EquipmentRecord r;
    r.name = in.field();
    r.weight = in.single();
    r.criticals = in.integer();
    r.heat = in.integer();
    r.damage = in.integer();
    r.rangeText = in.field();
    r.directFire = in.boolean();
    r.explosive = in.boolean();
    r.battleValue = in.integer();
    r.price = in.price();
    // The binary file keeps the price as a single; one that rounds up to 2^31 there
    // could not be read back, so it is refused here rather than written.
    std::int32_t stored = 0;
    if (!priceFromSingle(static_cast<float>(r.price), stored)) throw Unreadable{};
    r.bvCategory = in.integer();
    r.minRange = in.field();
    r.shortRange = in.field();
    r.mediumRange = in.field();
    r.longRange = in.field();
    r.splittable = in.boolean();
    r.turretMountable = in.boolean();
    return r;
}

}  // namespace

EquipmentTable loadEquipmentText(const std::filesystem::path& programFolder, Host& host) {
    return loadDatabase<FieldReader>(programFolder / textFileName, host,
                                     [](FieldReader& in) { return readRecord(in); });
}

EquipmentTable upgradeDatabase(const std::filesystem::path& from, const std::filesystem::path& to,
                               Host& host) {
    EquipmentTable table = loadEquipmentText(from, host);
    // The user's own folder may not exist before their first Upgrade; when it cannot be
    // made, the write below fails with the loading messages as any unwritable folder.
    std::error_code ignored;
    std::filesystem::create_directories(to, ignored);
    writeEquipmentTable(table, to, host);
    host.message(savedMessage);
    return table;
}

}  // namespace tarvex
