/*
 * Converts between a MechDesign and the bytes of its design file. designFileOf copies the design
 * into a DesignFile, storing ratings and the price as the numbers the window shows them as.
 * encodeDesignFile lays that struct out in a fixed order through a little-endian Writer.
 * decodeDesignFile checks the file's length before reading anything, reads each field through
 * Reader with a range, choice or switch check, and checks the critical grid as a whole against the
 * equipment table and the weapon list. Every check throws DesignFileError at the first problem
 * found, with a message naming the field as the user knows it.
 */
#include "files/design_file.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "model/formats.h"

namespace tarvex {

namespace {

// ---------------------------------------------------------------------------------------
// Byte order: the file is little-endian whatever the machine is.

class Writer {
public:
    // Keeps only the low 16 bits as two's complement and writes the low byte first: 300 becomes
    // 0x2C 0x01, and -1 becomes 0xFF 0xFF.
    void integer(int value) {
        const auto v = static_cast<std::uint16_t>(static_cast<std::int16_t>(value));
        bytes.push_back(static_cast<std::uint8_t>(v & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(v >> 8));
    }
    // A switch is stored as the whole number -1 for on and 0 for off, the only two values the
    // reading check accepts.
    void boolean(bool value) { integer(value ? -1 : 0); }
    // Writes the float's 32-bit pattern, low byte first, so the bytes do not depend on the
    // machine's byte order.
    void single(float value) {
        const auto v = std::bit_cast<std::uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(static_cast<std::uint8_t>((v >> shift) & 0xFF));
    }
    std::vector<std::uint8_t> bytes;
};

// Reads with no bounds checks of its own. decodeDesignFile has already matched the total length
// against the row count, so every read stays inside the span.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    std::int16_t integer() {
        // Builds the value low byte first: the bytes 0x2C 0x01 give 300, and 0xFF 0xFF give -1
        // after the cast to int16.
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

// Choices are 1-based, so 0 is refused along with anything above count; with a count of 3 only 1,
// 2 and 3 pass.
std::int16_t choice(Reader& in, const char* field, int count) {
    const std::int16_t v = in.integer();
    if (v < 1 || v > count)
        fail(std::string("the ") + field + " choice " + std::to_string(v) +
             " does not exist (1 to " + std::to_string(count) + ")");
    return v;
}

// Only -1 and 0 pass, so a switch stored as 1 is refused rather than read as on.
bool boolean(Reader& in, const char* field) {
    const std::int16_t v = in.integer();
    if (v != 0 && v != -1)
        fail(std::string("the ") + field + " switch holds " + std::to_string(v) +
             " instead of on (-1) or off (0)");
    return v == -1;
}

// Both bounds are inclusive: ranged(in, f, 10, 40) accepts 10 and 40.
std::int16_t ranged(Reader& in, const char* field, int low, int high) {
    const std::int16_t v = in.integer();
    if (v < low || v > high)
        fail(std::string("the ") + field + " " + std::to_string(v) + " lies outside " +
             std::to_string(low) + " to " + std::to_string(high));
    return v;
}

// Weights, counts and prices: a number that is not finite, or beyond anything a design
// can hold, would turn into undefined conversions further on.
float amount(Reader& in, const std::string& field, float high) {
    // isfinite is tested first, so NaN and infinities never reach the comparisons or formatFixed2;
    // the message then says "value" in place of the number.
    const float v = in.single();
    if (!std::isfinite(v) || v < 0.0f || v > high)
        fail("the " + field + " " + (std::isfinite(v) ? formatFixed2(v) : std::string("value")) +
             " is not a number between 0 and " + formatThousands(high));
    return v;
}

// Upper bounds for the weights and the price that amount enforces; priceField uses the same
// maxPrice, so a price that saves will also load.
constexpr float maxWeight = 10000.0f;
constexpr float maxPrice = 2.0e9f;

std::string slotName(Location location, int slot) {
    return std::string("slot ") + std::to_string(slot) + " of the " + locationNames[location];
}

bool validRef(const EquipmentTable& table, const ItemRef& r) {
    const int list = listNumber(r.listType);
    // Each part of the reference is 1-based and bounded by the table, and the item bound depends
    // on both the tech base and the list.
    return r.techBase >= 1 && r.techBase <= table.bases() && list >= 1 && list <= table.lists() &&
           r.itemIndex >= 1 && r.itemIndex <= table.count(r.techBase, list);
}

// Built-in components are stored as negative contents, -1 down to -20.
constexpr int fixedItemCount = 20;

// Slot 0 of each location is not a real slot: its techBase holds the location's slot count, which
// decides which of slots 1 to slotsPerLocation must be in use and which must be blocked.
void checkSlot(const DesignFile& f, const EquipmentTable& table, Location location, int slot) {
    const DesignFile::Slot& s = f.grid[location][slot];
    const int count = f.grid[location][0].techBase;
    const std::string where = slotName(location, slot);
    // A slot past the count may only hold the blocked marker, or be wholly empty when the location
    // is an arm.
    if (slot > count) {
        // An arm that was a quad's front leg keeps its six slots when the design turns
        // armless, the rest left empty: the program writes such files itself.
        if (s != DesignFile::Slot{0, 0, fixedContent(FixedItem::Blocked), 0, 0} &&
            !(isArm(location) && s == DesignFile::Slot{}))
            fail(where + " lies beyond the location's " + std::to_string(count) +
                 " slots but is not blocked");
        return;
    }
    // The flags are a four-bit set, so 0 to 15 are the only values.
    if (s.flags < 0 || s.flags > 15) fail(where + " carries unknown marks");
    // Content 0 means an empty slot, and every other field must then be zero.
    if (s.content == 0) {
        if (s != DesignFile::Slot{}) fail(where + " is empty but names an item");
        return;
    }
    // A built-in component carries no item data; armored is the only mark it may have.
    if (s.content < 0) {
        if (s.content < -fixedItemCount) fail(where + " holds an unknown built-in component");
        if (s.techBase != 0 || s.listType != 0 || s.mountedRow != 0 ||
            (s.flags & ~slotflag::armored) != 0)
            fail(where + " holds a built-in component with item data");
        return;
    }
    // Positive content is an item index into the equipment table under the slot's tech base and
    // list.
    const ListType type = listTypeFromNumber(s.listType);
    const ItemRef ref{s.techBase, type, s.content};
    if (!validRef(table, ref)) fail(where + " names an item the equipment database does not hold");
    // Internal items never appear in the weapon list. Every other item must name a 1-based row
    // that holds the very same reference: mountedRow 3 must match f.mounted[2].
    if (type == ListType::Internal) {
        if (s.mountedRow != 0) fail(where + " gives a built-in item a weapon list row");
    } else {
        const int n = static_cast<int>(f.mounted.size());
        if (s.mountedRow < 1 || s.mountedRow > n || f.mounted[s.mountedRow - 1] != ref)
            fail(where + " names a weapon list row that does not hold its item");
    }
    // Only energy, ballistic and missile items may face the rear.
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
    // The slot counts a location may have, checked before any slot is looked at, so checkSlot can
    // rely on the count.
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
    // First pass: each location's count slot, then every slot against that count.
    for (Location location : allLocations) {
        const DesignFile::Slot& head = f.grid[location][0];
        if (!validSlotCount(location, head.techBase))
            fail(std::string("the ") + locationNames[location] + " cannot have " +
                 std::to_string(head.techBase) + " slots");
        // The count slot uses techBase alone; any other value in it is refused.
        if (head.listType != 0 || head.content != 0 || head.mountedRow != 0 || head.flags != 0)
            fail(std::string("the slot count of the ") + locationNames[location] +
                 " carries other data");
        for (int slot = 1; slot <= slotsPerLocation; ++slot) checkSlot(f, table, location, slot);
    }
    // Every live row was placed when the design was saved (only a design with nothing
    // left to place can be saved), in one location or split over two; a draft's rows may
    // still wait in the critical list.
    for (int row = 1; row <= static_cast<int>(f.mounted.size()); ++row) {
        // A row whose itemIndex is 0 is a free row and needs no slot.
        if (f.mounted[row - 1].itemIndex == 0) continue;
        // Counts locations, not slots: a row filling three slots of one torso and two of another
        // counts as 2.
        int locations = 0;
        for (Location location : allLocations) {
            bool here = false;
            for (int slot = 1; slot <= slotsPerLocation; ++slot)
                here = here || f.grid[location][slot].mountedRow == row;
            locations += here ? 1 : 0;
        }
        // A row placed nowhere passes only when the caller lists it as still waiting, as a draft's
        // may; a placed row is held to two locations either way.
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
    // Drops thousands separators, so "1,234" reads as 1234; an empty text or "n/a" counts as 0. If
    // from_chars cannot parse the text, value stays 0.0.
    std::string digits;
    for (char c : text)
        if (c != ',') digits += c;
    if (digits.empty() || digits == "n/a") return 0.0;
    double value = 0.0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

// Goes through ratingText, so the file holds the rating as the window shows it. A value beyond
// int16, such as 40000, throws an overflow message instead of wrapping.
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
    // Compares after conversion to float, the type the file stores, so the value written is the
    // one a load will check against maxPrice.
    const double shown = shownNumber(ratingText(value));
    if (shown < 0.0 || static_cast<float>(shown) > maxPrice)
        throw DesignFileError("Overflow: the price " + ratingText(value) +
                              " C-Bills does not fit the design file (at most " +
                              formatThousands(maxPrice) + ").");
    return static_cast<float>(shown);
}

}  // namespace

// Fills the fields in file order. Choices are stored by their code, armor is reordered by
// designFileArmorOrder, and the design's 1-based arrays are shifted to the file's 0-based ones.
DesignFile designFileOf(const MechDesign& d) {
    DesignFile f;
    const auto i16 = [](int v) { return static_cast<std::int16_t>(v); };
    f.mechWeight = i16(d.mechWeight);
    f.combatValue = ratingField(d.combatValue, "combat value");
    f.battleValue = ratingField(d.battleValue, "battle value");
    f.mechCost = priceField(d.mechCost);
    f.lockArmor = d.lockArmor;
    f.restrictCriticals = d.restrictCriticals;
    f.techBase = i16(code(d.techBase));
    f.omni = i16(code(d.omni));
    f.mechType = i16(code(d.mechType));
    f.turretLocation = i16(code(d.turretLocation));
    f.cockpit = i16(code(d.cockpit));
    f.sensors = i16(code(d.sensors));
    f.sensorsSecondary = d.sensorsSecondary;
    f.artemisIV = i16(code(d.artemisIV));
    f.artemisV = i16(code(d.artemisV));
    f.internal = i16(code(d.internal));
    f.myomer = i16(code(d.myomer));
    f.engine = i16(code(d.engine));
    f.gyro = i16(code(d.gyro));
    f.engineSecondary = d.engineSecondary;
    f.jumpJets = i16(code(d.jumpJets));
    f.jumpSecondary = d.jumpSecondary;
    f.heatSinkType = i16(code(d.heatSinkType));
    f.armorType = i16(code(d.armorType));
    f.walk = i16(d.walk.value);
    f.jumpRating = i16(d.jumpRating.value);
    f.jumpBoosters = i16(d.jumpBoosters.value);
    f.heatSinks = i16(d.heatSinks.value);
    for (std::size_t i = 0; i < designFileArmorOrder.size(); ++i)
        f.armor[i] = i16(d.armor[designFileArmorOrder[i]]);
    f.directFireTonnage = d.directFireTonnage;
    for (std::size_t e = 0; e < turretLoadLocations.size(); ++e)
        f.turretLoad[e] = d.turretLoad[turretLoadLocations[e]];
    f.heatSinkItems = i16(d.heatSinkItems);
    f.mascTonnage = i16(d.mascTonnage);
    // The design's rows are 1-based and the vector is 0-based, so row r lands at index r-1, the
    // index checkSlot uses for mountedRow.
    for (int row = 1; row <= d.mounted.size(); ++row) f.mounted.push_back(d.mounted[row]);
    for (int e = 1; e <= specialValueEntries; ++e)
        f.specialValues[e - 1] = d.specialValues.entries[static_cast<std::size_t>(e)];
    for (Location location : allLocations) {
        // Slot 0 is copied too, since it carries the slot count.
        for (int slot = 0; slot <= slotsPerLocation; ++slot) {
            const SlotEntry& s = d.grid.at(location, slot);
            f.grid[location][slot] = {s.techBase, static_cast<std::int16_t>(listNumber(s.listType)),
                                      s.content, s.mountedRow, s.flags};
        }
    }
    f.controlComponents = d.tonnage[SummaryCategory::Controls];
    f.weaponsAmmo = d.tonnage[SummaryCategory::Weapons];
    f.otherEquipment = d.tonnage[SummaryCategory::OtherEquipment];
    return f;
}

// The write order here must match decodeDesignFile read for read. The reserve is the exact final
// size.
std::vector<std::uint8_t> encodeDesignFile(const DesignFile& f) {
    Writer out;
    out.bytes.reserve(designFileFixedBytes + designFileRowBytes * f.mounted.size());
    out.integer(f.mechWeight);
    out.integer(f.combatValue);
    out.integer(f.battleValue);
    out.single(f.mechCost);
    out.boolean(f.lockArmor);
    out.boolean(f.restrictCriticals);
    out.integer(f.techBase);
    out.integer(f.omni);
    out.integer(f.mechType);
    out.integer(f.turretLocation);
    out.integer(f.cockpit);
    out.integer(f.sensors);
    out.boolean(f.sensorsSecondary);
    out.integer(f.artemisIV);
    out.integer(f.artemisV);
    out.integer(f.internal);
    out.integer(f.myomer);
    out.integer(f.engine);
    out.integer(f.gyro);
    out.boolean(f.engineSecondary);
    out.integer(f.jumpJets);
    out.boolean(f.jumpSecondary);
    out.integer(f.heatSinkType);
    out.integer(f.armorType);
    out.integer(f.walk);
    out.integer(f.jumpRating);
    out.integer(f.jumpBoosters);
    out.integer(f.heatSinks);
    for (std::int16_t a : f.armor) out.integer(a);
    out.single(f.directFireTonnage);
    for (float t : f.turretLoad) out.single(t);
    out.integer(f.heatSinkItems);
    out.integer(f.mascTonnage);
    // The row count precedes the rows, at the fixed offset decodeDesignFile peeks at before
    // reading.
    out.integer(static_cast<int>(f.mounted.size()));
    for (const ItemRef& r : f.mounted) {
        out.integer(r.techBase);
        out.integer(listNumber(r.listType));
        out.integer(r.itemIndex);
    }
    for (float v : f.specialValues) out.single(v);
    for (Location location : allLocations) {
        // Writes every slot from 0 to slotsPerLocation in each location, the count slot included.
        for (const DesignFile::Slot& s : f.grid[location]) {
            out.integer(s.techBase);
            out.integer(s.listType);
            out.integer(s.content);
            out.integer(s.mountedRow);
            out.integer(s.flags);
        }
    }
    out.single(f.controlComponents);
    out.single(f.weaponsAmmo);
    out.single(f.otherEquipment);
    return std::move(out.bytes);
}

DesignFile decodeDesignFile(std::span<const std::uint8_t> bytes, const EquipmentTable& table,
                            std::span<const std::int16_t> waitingRows) {
    // The length comes first: every read below stays inside a file of the right size.
    constexpr std::size_t rowCountAt = 104;
    // The minimum size is checked before the row count is peeked at, so the peek at bytes 104 and
    // 105 is in range.
    if (bytes.size() < designFileFixedBytes)
        fail("the file holds " + std::to_string(bytes.size()) + " bytes, fewer than any design (" +
             std::to_string(designFileFixedBytes) + ")");
    // Offset 104 is the sum of the fields before the count: 26 whole numbers of 2 bytes, 11 armor
    // values of 2 bytes and 6 floats of 4 bytes give 52 + 22 + 24 + 6 = 104.
    const auto n = static_cast<std::int16_t>(bytes[rowCountAt] | (bytes[rowCountAt + 1] << 8));
    if (n < 0) fail("the number of weapon list rows is " + std::to_string(n));
    // More rows than a design may hold would let the next item overflow a row number.
    if (n > maxMountedItems)
        fail("the weapon list has " + std::to_string(n) + " rows, more than the " +
             std::to_string(maxMountedItems) + " a design can hold");
    // Each row is three 16-bit values. With n = 3, the file must be exactly designFileFixedBytes
    // plus three row sizes, neither shorter nor longer.
    const std::size_t expected =
        designFileFixedBytes + designFileRowBytes * static_cast<std::size_t>(n);
    if (bytes.size() != expected)
        fail("the file holds " + std::to_string(bytes.size()) + " bytes where its " +
             std::to_string(n) + " weapon list rows call for " + std::to_string(expected));

    Reader in(bytes);
    DesignFile f;
    f.mechWeight = in.integer();
    // The tonnage must be a multiple of 5 from 10 to 100: 55 passes and 57 is refused.
    if (f.mechWeight < 10 || f.mechWeight > 100 || f.mechWeight % 5 != 0)
        fail("the tonnage " + std::to_string(f.mechWeight) +
             " is not one of 10 to 100 in steps of 5");
    f.combatValue = ranged(in, "combat value", 0, std::numeric_limits<std::int16_t>::max());
    f.battleValue = ranged(in, "battle value", 0, std::numeric_limits<std::int16_t>::max());
    f.mechCost = amount(in, "price", maxPrice);
    f.lockArmor = boolean(in, "armor lock");
    f.restrictCriticals = boolean(in, "restrict criticals");
    f.techBase = choice(in, "tech base", choiceCount<TechBase>);
    f.omni = choice(in, "omni", choiceCount<OmniChoice>);
    f.mechType = choice(in, "mech type", choiceCount<MechType>);
    f.turretLocation = choice(in, "turret", choiceCount<TurretLocation>);
    f.cockpit = choice(in, "cockpit", choiceCount<Cockpit>);
    f.sensors = choice(in, "sensors", choiceCount<Sensors>);
    f.sensorsSecondary = boolean(in, "satellite uplink");
    f.artemisIV = choice(in, "Artemis IV", choiceCount<Artemis>);
    f.artemisV = choice(in, "Artemis V", choiceCount<Artemis>);
    f.internal = choice(in, "internal structure", choiceCount<InternalType>);
    f.myomer = choice(in, "myomer", choiceCount<Myomer>);
    f.engine = choice(in, "engine", choiceCount<EngineType>);
    f.gyro = choice(in, "gyro", choiceCount<GyroType>);
    f.engineSecondary = boolean(in, "supercharger");
    f.jumpJets = choice(in, "jump jet", choiceCount<JumpJetType>);
    f.jumpSecondary = boolean(in, "mechanical jump booster");
    f.heatSinkType = choice(in, "heat sink", choiceCount<HeatSinkType>);
    f.armorType = choice(in, "armor", choiceCount<ArmorType>);
    f.walk = ranged(in, "walking MP", 0, 30);
    f.jumpRating = ranged(in, "jumping MP", 0, 30);
    f.jumpBoosters = ranged(in, "booster MP", 0, 40);
    f.heatSinks = ranged(in, "heat sink count", 10, 40);
    for (std::int16_t& a : f.armor) a = ranged(in, "armor value", 0, 999);
    f.directFireTonnage = amount(in, "direct-fire tonnage", maxWeight);
    for (int e = 1; e <= 4; ++e)
        f.turretLoad[e - 1] = amount(in, "turret load " + std::to_string(e), maxWeight);
    f.heatSinkItems = ranged(in, "number of heat sink items", 0, 40);
    f.mascTonnage = ranged(in, "MASC tonnage", 0, 100);
    // Skips the row count, which was already read and checked.
    in.integer();  // n, checked above
    f.mounted.resize(static_cast<std::size_t>(n));
    for (int row = 1; row <= n; ++row) {
        ItemRef& r = f.mounted[static_cast<std::size_t>(row - 1)];
        r.techBase = in.integer();
        r.listType = listTypeFromNumber(in.integer());
        r.itemIndex = in.integer();
        // An all-zero row is a free row and is kept. Any other row must name a real table item
        // that is not Internal.
        const bool free = r == ItemRef{};
        if (!free && (!validRef(table, r) || r.listType == ListType::Internal))
            fail("weapon list row " + std::to_string(row) +
                 " names an item the equipment database does not hold");
    }
    for (int e = 1; e <= specialValueEntries; ++e)
        f.specialValues[e - 1] = amount(in, "special value " + std::to_string(e), maxWeight);
    for (Location location : allLocations) {
        // The grid is read raw here; its checks need the whole weapon list, so they wait for
        // checkGrid.
        for (DesignFile::Slot& s : f.grid[location]) {
            s.techBase = in.integer();
            s.listType = in.integer();
            s.content = in.integer();
            s.mountedRow = in.integer();
            s.flags = in.integer();
        }
    }
    f.controlComponents = amount(in, "control components weight", maxWeight);
    f.weaponsAmmo = amount(in, "weapons and ammunition weight", maxWeight);
    f.otherEquipment = amount(in, "other equipment weight", maxWeight);
    // Runs last, once the weapon list and every slot have been read.
    checkGrid(f, table, waitingRows);
    return f;
}

}  // namespace tarvex
