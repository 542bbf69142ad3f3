/*
 * Reads and writes the equipment database in its fixed-width, little-endian binary form.
 * ByteReader pulls 16-bit integers, 32-bit singles, booleans and fixed-width text from a stream,
 * throwing Unreadable on a short read. readRecord and putRecord walk one record's fields in the
 * same order, and encodeTable lays out the three header counts, then every base's lists.
 * storedForm round-trips a table through its own bytes. writeEquipmentTable writes a temporary
 * file, syncs it and renames it over the database, halting through the Host on any failure.
 */
#include "database/binary_database.h"

#include <array>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "core/regular_file.h"
#include "database/table_reading.h"

#if defined(__unix__) || defined(__APPLE__)
#include <unistd.h>
#endif

namespace tarvex {

namespace database {

std::string loadingMessageAt(int line) {
    // The counter reads like a printed number: a blank where a minus sign would go.
    return std::string(loadingMessage) + (line >= 0 ? " " : "") + std::to_string(line);
}

void failLoading(BusyPointer& busy, Host& host, const std::string& text) {
    // The busy pointer is taken back before the halt text shows. halt throws, so failLoading never
    // returns to its caller.
    busy.release();
    host.halt(text);
}

std::ifstream openDatabase(const std::filesystem::path& path, Host& host, BusyPointer& busy) {
    std::error_code ec;
    // A folder, a FIFO or a device is no database; a FIFO would also hold the opening
    // until some writer came.
    if (existsButIsNotRegular(path)) failLoading(busy, host, openingMessage);
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        // The status tells a missing file from any other opening failure, and each gets its own
        // message.
        const auto status = std::filesystem::status(path, ec);
        failLoading(busy, host,
                    status.type() == std::filesystem::file_type::not_found ? fileNotFoundMessage
                                                                           : openingMessage);
    }
    return file;
}

bool priceFromSingle(float value, std::int32_t& price) {
    const double v = value;
    // Every single below 2^31 in magnitude rounds into the int32 range; NaN fails both tests.
    if (!(v >= -2147483648.0 && v < 2147483648.0)) return false;
    double whole = std::floor(v);
    const double fraction = v - whole;
    // Rounds half to even: 2.5 becomes 2, 3.5 becomes 4 and 2.6 becomes 3. Example for a negative
    // value: -2.5 floors to -3 with fraction 0.5, and -3 being odd, it becomes -2.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
    // Guards the cast in case rounding up reaches 2^31.
    if (whole >= 2147483648.0) return false;
    price = static_cast<std::int32_t>(whole);
    return true;
}

}  // namespace database

namespace {

using namespace database;

class ByteReader {
public:
    explicit ByteReader(std::istream& in) : in_(in) {}

    template <std::size_t n>
    std::array<unsigned char, n> take() {
        std::array<unsigned char, n> bytes{};
        in_.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(n));
        // A short read anywhere in a record throws Unreadable, which the caller handles for the
        // whole load.
        if (in_.gcount() != static_cast<std::streamsize>(n)) throw Unreadable{};
        return bytes;
    }

    std::int16_t integer() {
        const auto b = take<2>();
        // Low byte first, two's complement: bytes 0x34 0x12 give 0x1234, and 0xFF 0xFF give -1.
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(b[0] | (b[1] << 8)));
    }

    float single() {
        const auto b = take<4>();
        const std::uint32_t bits =
            static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
            (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
        // The four bytes are taken as the IEEE single they hold, with no conversion.
        return std::bit_cast<float>(bits);
    }

    // Any non-zero value reads as true; putBoolean writes true as -1.
    bool boolean() { return integer() != 0; }

    template <std::size_t width>
    std::string text() {
        const auto b = take<width>();
        return std::string(b.begin(), b.end());
    }

private:
    std::istream& in_;
};

std::string trimRight(std::string text) {
    // When the text is all blanks, find_last_not_of gives npos, and npos + 1 wraps to 0, so
    // everything is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

std::string trimBoth(std::string text) {
    text = trimRight(std::move(text));
    // An all-blank text is already empty here; find_first_not_of then gives npos and erase removes
    // nothing further.
    text.erase(0, text.find_first_not_of(' '));
    return text;
}

EquipmentRecord readRecord(ByteReader& in) {
    EquipmentRecord r;
    // Field order and widths must match putRecord exactly. The name is trimmed on the right only,
    // while the range texts are trimmed on both sides.
    r.name = trimRight(in.text<nameWidth>());
    r.weight = in.single();
    r.criticals = in.integer();
    r.heat = in.integer();
    r.damage = in.integer();
    r.rangeText = trimBoth(in.text<textWidth>());
    r.directFire = in.boolean();
    r.explosive = in.boolean();
    r.battleValue = in.integer();
    // The price is stored as a single; a value that does not round into int32, NaN included, makes
    // the whole file unreadable.
    if (!priceFromSingle(in.single(), r.price)) throw Unreadable{};
    r.bvCategory = in.integer();
    r.minRange = trimBoth(in.text<textWidth>());
    r.shortRange = trimBoth(in.text<textWidth>());
    r.mediumRange = trimBoth(in.text<textWidth>());
    r.longRange = trimBoth(in.text<textWidth>());
    r.splittable = in.boolean();
    r.turretMountable = in.boolean();
    return r;
}

void putInteger(std::vector<unsigned char>& out, int value) {
    // Keeps the low 16 bits of the value and writes them low byte first, mirroring integer().
    const auto bits = static_cast<std::uint16_t>(static_cast<std::int16_t>(value));
    out.push_back(static_cast<unsigned char>(bits & 0xFF));
    out.push_back(static_cast<unsigned char>(bits >> 8));
}

void putSingle(std::vector<unsigned char>& out, float value) {
    const auto bits = std::bit_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<unsigned char>((bits >> shift) & 0xFF));
}

void putBoolean(std::vector<unsigned char>& out, bool value) {
    // True is written with all bits set, which boolean() reads back as true.
    putInteger(out, value ? -1 : 0);
}

// Left-aligned, cut to the field, padded with blanks.
void putText(std::vector<unsigned char>& out, const std::string& text, std::size_t width) {
    // Text longer than the width is cut; shorter text is padded with blanks, which readRecord
    // trims off again.
    for (std::size_t i = 0; i < width; ++i)
        out.push_back(i < text.size() ? static_cast<unsigned char>(text[i]) : ' ');
}

void putRecord(std::vector<unsigned char>& out, const EquipmentRecord& r) {
    putText(out, r.name, nameWidth);
    putSingle(out, r.weight);
    putInteger(out, r.criticals);
    putInteger(out, r.heat);
    putInteger(out, r.damage);
    putText(out, r.rangeText, textWidth);
    putBoolean(out, r.directFire);
    putBoolean(out, r.explosive);
    putInteger(out, r.battleValue);
    putSingle(out, static_cast<float>(r.price));  // the nearest single
    putInteger(out, r.bvCategory);
    putText(out, r.minRange, textWidth);
    putText(out, r.shortRange, textWidth);
    putText(out, r.mediumRange, textWidth);
    putText(out, r.longRange, textWidth);
    putBoolean(out, r.splittable);
    putBoolean(out, r.turretMountable);
}

std::vector<unsigned char> encodeTable(const EquipmentTable& table) {
    std::vector<unsigned char> out;
    // The header gives the base, list and item counts. Then, for each base and list in order, a
    // count is followed by that many records.
    putInteger(out, table.bases());
    putInteger(out, table.lists());
    putInteger(out, table.items());
    for (int base = 1; base <= table.bases(); ++base) {
        for (int list = 1; list <= table.lists(); ++list) {
            const int count = table.count(base, list);
            putInteger(out, count);
            for (int item = 1; item <= count; ++item) putRecord(out, table.at(base, list, item));
        }
    }
    return out;
}

}  // namespace

EquipmentTable loadEquipmentTable(const std::filesystem::path& programFolder, Host& host) {
    return loadDatabase<ByteReader>(programFolder / binaryFileName, host,
                                    [](ByteReader& in) { return readRecord(in); });
}

EquipmentTable storedForm(const EquipmentTable& table) {
    const std::vector<unsigned char> bytes = encodeTable(table);
    // The bytes are read back through the same ByteReader that loading uses, so the result is what
    // a saved file would load as.
    std::istringstream in(std::string(bytes.begin(), bytes.end()), std::ios::binary);
    int line = 1;
    try {
        ByteReader reader(in);
        EquipmentTable stored =
            readLists(reader, line, [](ByteReader& r) { return readRecord(r); });
        // The read-back table goes through recognise, as a loaded one would, before it is
        // returned.
        stored.recognise();
        return stored;
    } catch (const Unreadable&) {
        // encodeTable writes only what readLists reads back.
        throw std::logic_error("the equipment table does not read back from its own bytes");
    }
}

std::string missingItemHaltText(const EquipmentTable& table) {
    const std::string missing = missingRecognisedItem(table);
    // Empty when every recognised item is present; otherwise the message, the missing item's text
    // and a full stop.
    return missing.empty() ? std::string() : missingItemMessage + missing + ".";
}

EquipmentTable loadProgramDatabase(const std::filesystem::path& programFolder, Host& host) {
    EquipmentTable table = loadEquipmentTable(programFolder, host);
    const std::string missing = missingItemHaltText(table);
    // halt throws, so a table is returned only when nothing recognised is missing.
    if (!missing.empty()) host.halt(missing);
    return table;
}

void writeEquipmentTable(const EquipmentTable& table, const std::filesystem::path& programFolder,
                         Host& host) {
    const std::filesystem::path path = programFolder / binaryFileName;
    std::filesystem::path temporary = path;
    // The temporary sits beside the database in the same folder, so the rename below stays within
    // one directory.
    temporary += ".tmp";
    BusyPointer busy(host);

    const std::vector<unsigned char> bytes = encodeTable(table);

    std::FILE* file = std::fopen(temporary.string().c_str(), "wb");
    if (file == nullptr) {
        // Failing to create the temporary halts before anything is written; ENOENT gets the
        // not-found message.
        failLoading(busy, host, errno == ENOENT ? fileNotFoundMessage : openingMessage);
    }

    // Removes the partial temporary before halting, so the old database remains untouched.
    const auto savingFailed = [&](const std::string& description) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        failLoading(busy, host, savingMessage + description);
    };

    bool written =
        std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0;
    // errno is captured at once, before the calls that follow can overwrite it.
    int error = written ? 0 : errno;
#if defined(__unix__) || defined(__APPLE__)
    // The new file must be on disk before it replaces the old one.
    if (written && ::fsync(::fileno(file)) != 0) {
        written = false;
        error = errno;
    }
#endif
    // fclose always runs. Its error is kept only when nothing failed earlier, so the first failure
    // is the one reported.
    if (std::fclose(file) != 0 && written) {
        written = false;
        error = errno;
    }
    // EIO stands in when the failing call left errno at 0, so the message always has a text.
    if (!written) savingFailed(std::generic_category().message(error != 0 ? error : EIO));

    std::error_code renameError;
    // Only a fully written and synced temporary replaces the database.
    std::filesystem::rename(temporary, path, renameError);
    if (renameError) savingFailed(renameError.message());
}

}  // namespace tarvex
