#include "files/design_file.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "files/design_fields.h"
#include "model/formats.h"

namespace tarvex {

namespace {

// ---------------------------------------------------------------------------------------
// Byte order: the file is little-endian whatever the machine is.

class Writer {
public:
    void integer(int value) {
        const auto v = static_cast<std::uint16_t>(static_cast<std::int16_t>(value));
        bytes.push_back(static_cast<std::uint8_t>(v & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(v >> 8));
    }
    void boolean(bool value) { integer(value ? -1 : 0); }
    void single(float value) {
        const auto v = std::bit_cast<std::uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(static_cast<std::uint8_t>((v >> shift) & 0xFF));
    }
    std::vector<std::uint8_t> bytes;
};

class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    std::int16_t integer() {
        const auto v = static_cast<std::uint16_t>(bytes_[at_] | (bytes_[at_ + 1] << 8));
        at_ += 2;
        return static_cast<std::int16_t>(v);
    }
    std::uint32_t raw32() {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(bytes_[at_ + i]) << (8 * i);
        at_ += 4;
        return v;
    }
    float single() { return std::bit_cast<float>(raw32()); }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

// ---------------------------------------------------------------------------------------
// Checks. Each names the field as the user would recognise it.

[[noreturn]] void fail(const std::string& what) {
    throw DesignFileError(what);
}

std::int16_t choice(Reader& in, const char* field, int count) {
    const std::int16_t v = in.integer();
    if (v < 1 || v > count)
        fail(std::string("the ") + field + " choice " + std::to_string(v) +
             " does not exist (1 to " + std::to_string(count) + ")");
    return v;
}

bool boolean(Reader& in, const char* field) {
    const std::int16_t v = in.integer();
    if (v != 0 && v != -1)
        fail(std::string("the ") + field + " switch holds " + std::to_string(v) +
             " instead of on (-1) or off (0)");
    return v == -1;
}

// A whole number within its limits; the tonnage also on its steps.
std::int16_t ranged(Reader& in, const char* field, const designfield::Limits& limits) {
    const std::int16_t v = in.integer();
    if (v >= limits.low && v <= limits.high && (v - limits.low) % limits.step == 0) return v;
    const std::string said = std::string("the ") + field + " " + std::to_string(v);
    const std::string range = std::to_string(limits.low) + " to " + std::to_string(limits.high);
    if (limits.step > 1)
        fail(said + " is not one of " + range + " in steps of " + std::to_string(limits.step));
    fail(said + " lies outside " + range);
}

// Weights, counts and prices: a number that is not finite, or beyond anything a design
// can hold, would turn into undefined conversions further on.
float amount(Reader& in, const std::string& field, float high) {
    const float v = in.single();
    if (!std::isfinite(v) || v < 0.0f || v > high)
        fail("the " + field + " " + (std::isfinite(v) ? formatFixed2(v) : std::string("value")) +
             " is not a number between 0 and " + formatThousands(high));
    return v;
}

using designfield::maxPrice;
using designfield::maxWeight;

std::string slotName(Location location, int slot) {
    return std::string("slot ") + std::to_string(slot) + " of the " + locationNames[location];
}

bool validRef(const EquipmentTable& table, const ItemRef& r) {
    const int list = listNumber(r.listType);
    return r.techBase >= 1 && r.techBase <= table.bases() && list >= 1 && list <= table.lists() &&
           r.itemIndex >= 1 && r.itemIndex <= table.count(r.techBase, list);
}

constexpr int fixedItemCount = 20;

void checkSlot(const DesignFile& f, const EquipmentTable& table, Location location, int slot) {
    const DesignFile::Slot& s = f.grid[location][slot];
    const int count = f.grid[location][0].techBase;
    const std::string where = slotName(location, slot);
    if (slot > count) {
        // An arm that was a quad's front leg keeps its six slots when the design turns
        // armless, the rest left empty: the program writes such files itself.
        if (s != DesignFile::Slot{0, 0, fixedContent(FixedItem::Blocked), 0, 0} &&
            !(isArm(location) && s == DesignFile::Slot{}))
            fail(where + " lies beyond the location's " + std::to_string(count) +
                 " slots but is not blocked");
        return;
    }
    if (s.flags < 0 || s.flags > 15) fail(where + " carries unknown marks");
    if (s.content == 0) {
        if (s != DesignFile::Slot{}) fail(where + " is empty but names an item");
        return;
    }
    if (s.content < 0) {
        if (s.content < -fixedItemCount) fail(where + " holds an unknown built-in component");
        if (s.techBase != 0 || s.listType != 0 || s.mountedRow != 0 ||
            (s.flags & ~slotflag::armored) != 0)
            fail(where + " holds a built-in component with item data");
        return;
    }
    const ListType type = listTypeFromNumber(s.listType);
    const ItemRef ref{s.techBase, type, s.content};
    if (!validRef(table, ref)) fail(where + " names an item the equipment database does not hold");
    if (type == ListType::Internal) {
        if (s.mountedRow != 0) fail(where + " gives a built-in item a weapon list row");
    } else {
        const int n = static_cast<int>(f.mounted.size());
        if (s.mountedRow < 1 || s.mountedRow > n || f.mounted[s.mountedRow - 1] != ref)
            fail(where + " names a weapon list row that does not hold its item");
    }
    if ((s.flags & slotflag::rear) && type != ListType::Energy && type != ListType::Ballistic &&
        type != ListType::Missile)
        fail(where + " mounts an item to the rear that cannot be");
    if ((s.flags & slotflag::artemis) && type != ListType::Missile)
        fail(where + " is an Artemis slot of an item that is no missile launcher");
    if ((s.flags & slotflag::turret) && !turretCapable(location))
        fail(where + " is attached to a turret the location cannot have");
}

// Slot counts the window can draw: the head 6, the centre torso 12, the legs (and a
// quad's front legs) 5 or 6, the side torsos and arms up to 12.
bool validSlotCount(Location location, int count) {
    switch (location) {
        case Location::Head:
            return count == 6;
        case Location::CenterTorso:
            return count == 12;
        case Location::LeftLeg:
        case Location::RightLeg:
            return count == 5 || count == 6;
        default:
            return count >= 5 && count <= slotsPerLocation;
    }
}

void checkGrid(const DesignFile& f, const EquipmentTable& table,
               std::span<const std::int16_t> waitingRows) {
    for (Location location : allLocations) {
        const DesignFile::Slot& head = f.grid[location][0];
        if (!validSlotCount(location, head.techBase))
            fail(std::string("the ") + locationNames[location] + " cannot have " +
                 std::to_string(head.techBase) + " slots");
        if (head.listType != 0 || head.content != 0 || head.mountedRow != 0 || head.flags != 0)
            fail(std::string("the slot count of the ") + locationNames[location] +
                 " carries other data");
        for (int slot = 1; slot <= slotsPerLocation; ++slot) checkSlot(f, table, location, slot);
    }
    // Every live row was placed when the design was saved (only a design with nothing
    // left to place can be saved), in one location or split over two; a draft's rows may
    // still wait in the critical list.
    for (int row = 1; row <= static_cast<int>(f.mounted.size()); ++row) {
        if (f.mounted[row - 1].itemIndex == 0) continue;
        int locations = 0;
        for (Location location : allLocations) {
            bool here = false;
            for (int slot = 1; slot <= slotsPerLocation; ++slot)
                here = here || f.grid[location][slot].mountedRow == row;
            locations += here ? 1 : 0;
        }
        if (locations == 0 && std::find(waitingRows.begin(), waitingRows.end(), row) !=
                                  waitingRows.end())
            continue;
        if (locations == 0)
            fail("weapon list row " + std::to_string(row) + " is not placed in any slot");
        if (locations > 2)
            fail("weapon list row " + std::to_string(row) + " is spread over " +
                 std::to_string(locations) + " locations");
    }
}

// The whole-number text of a shown rating, read back as the number it shows.
double shownNumber(const std::string& text) {
    std::string digits;
    for (char c : text)
        if (c != ',') digits += c;
    if (digits.empty() || digits == "n/a") return 0.0;
    double value = 0.0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

std::int16_t ratingField(const std::optional<int>& value, const char* field) {
    const double shown = shownNumber(ratingText(value));
    if (shown < std::numeric_limits<std::int16_t>::min() ||
        shown > std::numeric_limits<std::int16_t>::max())
        throw DesignFileError(std::string("Overflow: the ") + field + " " + ratingText(value) +
                              " does not fit the design file.");
    return static_cast<std::int16_t>(shown);
}

// The price as the file stores it, within what a load accepts: a save never writes a
// file that will not load again.
float priceField(const std::optional<double>& value) {
    const double shown = shownNumber(ratingText(value));
    if (shown < 0.0 || static_cast<float>(shown) > maxPrice)
        throw DesignFileError("Overflow: the price " + ratingText(value) +
                              " C-Bills does not fit the design file (at most " +
                              formatThousands(maxPrice) + ").");
    return static_cast<float>(shown);
}

// ---------------------------------------------------------------------------------------
// Saving: each field of the table as the file stores it.

std::int16_t i16(int value) {
    return static_cast<std::int16_t>(value);
}

std::int16_t storedNumber(int value, const char*) {
    return i16(value);
}
std::int16_t storedNumber(const Bounded& value, const char*) {
    return i16(value.value);
}
std::int16_t storedNumber(const std::optional<int>& rating, const char* field) {
    return ratingField(rating, field);
}
float storedAmount(float value) {
    return value;
}
float storedAmount(const std::optional<double>& price) {
    return priceField(price);
}

template <typename Choice>
void fromDesign(const designfield::ChoiceField<Choice>& c, const MechDesign& d, DesignFile& f) {
    f.*c.file = i16(code(d.*c.design));
}
void fromDesign(const designfield::SwitchField& s, const MechDesign& d, DesignFile& f) {
    f.*s.file = d.*s.design;
}
template <typename Held>
void fromDesign(const designfield::NumberField<Held>& n, const MechDesign& d, DesignFile& f) {
    f.*n.file = storedNumber(d.*n.design, n.label);
}
template <typename Held>
void fromDesign(const designfield::AmountField<Held>& a, const MechDesign& d, DesignFile& f) {
    f.*a.file = storedAmount(d.*a.design);
}
void fromDesign(const designfield::ArmorField& a, const MechDesign& d, DesignFile& f) {
    for (std::size_t i = 0; i < designFileArmorOrder.size(); ++i)
        (f.*a.file)[i] = i16((d.*a.design)[designFileArmorOrder[i]]);
}
template <typename Held, std::size_t N>
void fromDesign(const designfield::EntriesField<Held, N>& e, const MechDesign& d, DesignFile& f) {
    for (std::size_t i = 0; i < N; ++i) (f.*e.file)[i] = (d.*e.design).entries[i + 1];
}
void fromDesign(const designfield::MountedField& m, const MechDesign& d, DesignFile& f) {
    const MountedList& list = d.*m.design;
    for (int row = 1; row <= list.size(); ++row) (f.*m.file).push_back(list[row]);
}
void fromDesign(const designfield::GridField& g, const MechDesign& d, DesignFile& f) {
    for (Location location : allLocations) {
        for (int slot = 0; slot <= slotsPerLocation; ++slot) {
            const SlotEntry& s = (d.*g.design).at(location, slot);
            (f.*g.file)[location][slot] = {s.techBase, i16(listNumber(s.listType)), s.content,
                                           s.mountedRow, s.flags};
        }
    }
}
void fromDesign(const designfield::CategoryField& c, const MechDesign& d, DesignFile& f) {
    f.*c.file = d.tonnage[c.category];
}

// ---------------------------------------------------------------------------------------
// Encoding: the stored values, one after another.

// A slot's five planes in the order the file holds them.
template <typename Slot, typename Visit>
void forEachPlane(Slot& s, Visit&& visit) {
    visit(s.techBase);
    visit(s.listType);
    visit(s.content);
    visit(s.mountedRow);
    visit(s.flags);
}

void put(Writer& out, std::int16_t value) {
    out.integer(value);
}
void put(Writer& out, bool value) {
    out.boolean(value);
}
void put(Writer& out, float value) {
    out.single(value);
}
// The row count, then each row.
void put(Writer& out, const std::vector<ItemRef>& rows) {
    out.integer(static_cast<int>(rows.size()));
    for (const ItemRef& r : rows) {
        out.integer(r.techBase);
        out.integer(listNumber(r.listType));
        out.integer(r.itemIndex);
    }
}
void put(Writer& out, const DesignFile::Slot& s) {
    forEachPlane(s, [&](std::int16_t plane) { out.integer(plane); });
}
template <typename T, std::size_t N>
void put(Writer& out, const std::array<T, N>& values) {
    for (const T& value : values) put(out, value);
}
// Locations 1..8; the grid keeps no location 0.
template <typename T>
void put(Writer& out, const PerLocation<T>& byLocation) {
    for (Location location : allLocations) put(out, byLocation[location]);
}

// ---------------------------------------------------------------------------------------
// Decoding: each field read and checked in file order, so that a bad file is named by
// its first fault.

struct Decoding {
    Reader in;
    const EquipmentTable& table;
    DesignFile file{};
};

template <typename Choice>
void read(Decoding& r, const designfield::ChoiceField<Choice>& c) {
    r.file.*c.file = choice(r.in, c.label, choiceCount<Choice>);
}
void read(Decoding& r, const designfield::SwitchField& s) {
    r.file.*s.file = boolean(r.in, s.label);
}
template <typename Held>
void read(Decoding& r, const designfield::NumberField<Held>& n) {
    r.file.*n.file = ranged(r.in, n.label, n.limits);
}
template <typename Held>
void read(Decoding& r, const designfield::AmountField<Held>& a) {
    r.file.*a.file = amount(r.in, a.label, a.high);
}
void read(Decoding& r, const designfield::ArmorField& a) {
    for (std::int16_t& value : r.file.*a.file) value = ranged(r.in, a.label, a.limits);
}
template <typename Held, std::size_t N>
void read(Decoding& r, const designfield::EntriesField<Held, N>& e) {
    for (std::size_t i = 0; i < N; ++i)
        (r.file.*e.file)[i] =
            amount(r.in, std::string(e.label) + " " + std::to_string(i + 1), e.high);
}
void read(Decoding& r, const designfield::MountedField& m) {
    std::vector<ItemRef>& rows = r.file.*m.file;
    rows.resize(static_cast<std::size_t>(r.in.integer()));  // n, checked with the length
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ItemRef& row = rows[i];
        row.techBase = r.in.integer();
        row.listType = listTypeFromNumber(r.in.integer());
        row.itemIndex = r.in.integer();
        const bool free = row == ItemRef{};
        if (!free && (!validRef(r.table, row) || row.listType == ListType::Internal))
            fail("weapon list row " + std::to_string(i + 1) +
                 " names an item the equipment database does not hold");
    }
}
// The slots are checked together once the whole file is read (checkGrid).
void read(Decoding& r, const designfield::GridField& g) {
    for (Location location : allLocations)
        for (DesignFile::Slot& s : (r.file.*g.file)[location])
            forEachPlane(s, [&](std::int16_t& plane) { plane = r.in.integer(); });
}
void read(Decoding& r, const designfield::CategoryField& c) {
    r.file.*c.file = amount(r.in, c.label, maxWeight);
}

// The length comes first: every read after it stays inside a file of the right size.
void checkLength(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < designFileFixedBytes)
        fail("the file holds " + std::to_string(bytes.size()) + " bytes, fewer than any design (" +
             std::to_string(designFileFixedBytes) + ")");
    const auto n = static_cast<std::int16_t>(bytes[designFileRowCountAt] |
                                             (bytes[designFileRowCountAt + 1] << 8));
    if (n < 0) fail("the number of weapon list rows is " + std::to_string(n));
    // More rows than a design may hold would let the next item overflow a row number.
    if (n > maxMountedItems)
        fail("the weapon list has " + std::to_string(n) + " rows, more than the " +
             std::to_string(maxMountedItems) + " a design can hold");
    const std::size_t expected =
        designFileFixedBytes + designFileRowBytes * static_cast<std::size_t>(n);
    if (bytes.size() != expected)
        fail("the file holds " + std::to_string(bytes.size()) + " bytes where its " +
             std::to_string(n) + " weapon list rows call for " + std::to_string(expected));
}

}  // namespace

DesignFile designFileOf(const MechDesign& d) {
    DesignFile f;
    forEachDesignField([&](const auto& field) { fromDesign(field, d, f); });
    return f;
}

std::vector<std::uint8_t> encodeDesignFile(const DesignFile& f) {
    Writer out;
    out.bytes.reserve(designFileFixedBytes + designFileRowBytes * f.mounted.size());
    forEachDesignField([&](const auto& field) { put(out, f.*field.file); });
    return std::move(out.bytes);
}

DesignFile decodeDesignFile(std::span<const std::uint8_t> bytes, const EquipmentTable& table,
                            std::span<const std::int16_t> waitingRows) {
    checkLength(bytes);
    Decoding r{Reader(bytes), table};
    forEachDesignField([&](const auto& field) { read(r, field); });
    checkGrid(r.file, table, waitingRows);
    return std::move(r.file);
}

}  // namespace tarvex
