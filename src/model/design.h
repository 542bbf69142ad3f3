#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "database/equipment.h"
#include "model/codes.h"

namespace tarvex {

// Names by location; the quad's front and back legs stand where the biped's arms and
// legs do.
constexpr PerLocation<const char*> locationShortCodes{
    {"", "HD", "LT", "CT", "RT", "LA", "RA", "LL", "RL"}};
constexpr PerLocation<const char*> locationNames{{"", "Head", "Left Torso", "Center Torso",
                                                  "Right Torso", "Left Arm", "Right Arm",
                                                  "Left Leg", "Right Leg"}};
constexpr PerLocation<const char*> quadLocationNames{
    {"", "Head", "Left Torso", "Center Torso", "Right Torso", "Left Front Leg", "Right Front Leg",
     "Left Back Leg", "Right Back Leg"}};

// Built-in components occupying slots without a database row; stored negated.
enum class FixedItem : std::int16_t {
    Cockpit = 1,
    Sensors = 2,
    LifeSupport = 3,
    Engine = 4,
    Gyro = 5,
    ShoulderActuator = 6,
    UpperArmActuator = 7,
    LowerArmActuator = 8,
    HandActuator = 9,
    HipActuator = 10,
    UpperLegActuator = 11,
    LowerLegActuator = 12,
    FootActuator = 13,
    Blocked = 14,
    CommandConsole = 15,
    VariableRangeTargeting = 16,
    MultiTracIITargeting = 17,
    MechanicalJumpBooster = 18,
    NullSignatureSystem = 19,
    Turret = 20,
};
constexpr std::int16_t fixedContent(FixedItem f) {
    return static_cast<std::int16_t>(-static_cast<int>(f));
}

// An arm's actuators fill its first slots, shoulder to hand. The lower arm and the hand can
// be taken out and put back, so the rules find them by their slots.
constexpr int lowerArmActuatorSlot = 3;
constexpr int handActuatorSlot = 4;

extern const std::array<const char*, 21> FixedItemNames;

// Slot flag bits.
namespace slotflag {
constexpr std::int16_t rear = 1;
constexpr std::int16_t armored = 2;
constexpr std::int16_t turret = 4;
constexpr std::int16_t artemis = 8;
}  // namespace slotflag

// How a slot cell is drawn: the normal, inset look or the raised look of an armored
// component. The location and mode buttons borrow the two looks: inset for the one
// chosen, raised for the others.
enum class SlotStyle { Normal = 1, Armored = 2 };

// The weapon-list row of an item the construction options add (heat sinks, jump jets,
// structure and armor items, ...): none, since the weapon list counts only what a person adds.
constexpr std::int16_t noMountedRow = 0;

struct SlotEntry {
    std::int16_t techBase = 0;  // in slot 0: the location's slot count
    ListType listType = ListType::None;
    std::int16_t content = 0;  // >0 item index, <0 minus a FixedItem code, 0 empty
    std::int16_t mountedRow = noMountedRow;
    std::int16_t flags = 0;
    std::string text;  // what the slot cell shows
    SlotStyle style = SlotStyle::Normal;
    // The database item the slot holds; meaningful only where content > 0.
    ItemRef ref() const { return ItemRef{techBase, listType, content}; }
    bool isEmpty() const { return content == 0; }
    friend bool operator==(const SlotEntry&, const SlotEntry&) = default;
};

constexpr int slotsPerLocation = 12;
// Head and legs show six slot cells; the other locations twelve.
constexpr int slotCellCount(Location location) {
    return location == Location::Head || isLeg(location) ? 6 : slotsPerLocation;
}
constexpr bool hasSlotCell(Location location, int slot) {
    return slot >= 1 && slot <= slotCellCount(location);
}
using LocationSlots = std::array<SlotEntry, slotsPerLocation + 1>;

// The eight locations' slots 0..12.
struct CriticalGrid {
    PerLocation<LocationSlots> locations{};

    SlotEntry& at(Location location, int slot) { return locations[location][slot]; }
    const SlotEntry& at(Location location, int slot) const { return locations[location][slot]; }
    int slotCount(Location location) const { return locations[location][0].techBase; }
    void setSlotCount(Location location, int n) {
        locations[location][0].techBase = static_cast<std::int16_t>(n);
    }
    friend bool operator==(const CriticalGrid&, const CriticalGrid&) = default;
};

// The most items of lists 1-6 a design holds. Slots, unplaced rows and design files
// keep row numbers in 16 bits, so the limit must stay far below 32767; and no real
// design comes near it: the largest frame places at most 78 items in its slots and
// carries no more than 200 of the lightest, half-ton ones within its 100 tons.
constexpr int maxMountedItems = 1000;

// Rows 1..M; a row whose item index is 0 is free and is reused before the list grows.
// Row numbers never change while an item is on the design: slots and unplaced rows
// point at them.
struct MountedList {
    std::vector<ItemRef> rows{ItemRef{}};  // rows[0] is not an item
    int count = 0;                         // live rows

    int size() const { return static_cast<int>(rows.size()) - 1; }
    ItemRef& operator[](int row) { return rows.at(static_cast<std::size_t>(row)); }
    const ItemRef& operator[](int row) const { return rows.at(static_cast<std::size_t>(row)); }
    bool isLive(int row) const { return row >= 1 && row <= size() && rows[row].itemIndex != 0; }
    void clear() {
        rows.assign(1, ItemRef{});
        count = 0;
    }
    friend bool operator==(const MountedList&, const MountedList&) = default;
};

struct UnplacedRow {
    std::int16_t techBase = 0;
    ListType listType = ListType::None;
    std::int16_t itemIndex = 0;
    std::int16_t mountedRow = noMountedRow;
    ItemRef ref() const { return ItemRef{techBase, listType, itemIndex}; }
    friend bool operator==(const UnplacedRow&, const UnplacedRow&) = default;
};

// Rows 1..U in order of arrival; a deleted row closes up.
struct UnplacedList {
    std::vector<UnplacedRow> rows;

    int size() const { return static_cast<int>(rows.size()); }
    UnplacedRow& operator[](int row) { return rows.at(static_cast<std::size_t>(row - 1)); }
    const UnplacedRow& operator[](int row) const {
        return rows.at(static_cast<std::size_t>(row - 1));
    }
    void append(const UnplacedRow& r) { rows.push_back(r); }
    void erase(int row) { rows.erase(rows.begin() + (row - 1)); }
    friend bool operator==(const UnplacedList&, const UnplacedList&) = default;
};

// A scroll-bar value whose range is design state: lowering the range pulls the value in.
struct Bounded {
    int value = 0;
    int min = 0;
    int max = 0;
    friend bool operator==(const Bounded&, const Bounded&) = default;
};

// Moves the value toward `wanted`, kept within min..max (a limit below the minimum
// holds it at the minimum). True when it changed: every setter runs its change rule
// only on a real change.
inline bool moveWithin(Bounded& bounded, int wanted) {
    const int upper = bounded.max > bounded.min ? bounded.max : bounded.min;
    const int value = wanted < bounded.min ? bounded.min : (wanted > upper ? upper : wanted);
    if (value == bounded.value) return false;
    bounded.value = value;
    return true;
}

// The special values by entry, 1..specialValueEntries; index 0 of the array is never an entry.
struct SpecialValues {
    std::array<float, specialValueEntries + 1> entries{};

    float& operator[](SpecialValue v) { return entries[static_cast<std::size_t>(v)]; }
    float operator[](SpecialValue v) const { return entries[static_cast<std::size_t>(v)]; }
    // The entry a record names by its number; a number outside 1..20 names none and is 0.
    float named(int k) const {
        return k >= 1 && k <= specialValueEntries ? entries[static_cast<std::size_t>(k)] : 0.0f;
    }
    friend bool operator==(const SpecialValues&, const SpecialValues&) = default;
};

// Only the head and the side torsos can carry a turret, and with it a load.
constexpr bool turretCapable(Location location) {
    return location == Location::Head || location == Location::LeftTorso ||
           location == Location::RightTorso;
}

// The locations the design file keeps a turret load for, in file order.
inline constexpr std::array<Location, 4> turretLoadLocations{
    Location::Head, Location::LeftTorso, Location::CenterTorso, Location::RightTorso};

struct MechDesign {
    // Frame and movement.
    int mechWeight = 20;
    Bounded walk{0, 0, 30};
    int engineRating = 0;
    int run = 0;
    int runMasc = 0;
    Bounded jumpRating{0, 0, 0};
    Bounded jumpBoosters{0, 0, 40};
    Bounded heatSinks{10, 10, 40};
    PerLocation<int> internalPoints{{0, 3, 5, 6, 5, 3, 3, 4, 4}};

    // Construction choices (model/codes.h).
    TechBase techBase = TechBase::InnerSphere;
    OmniChoice omni = OmniChoice::Standard;
    MechType mechType = MechType::Biped;
    TurretLocation turretLocation = TurretLocation::None;
    Cockpit cockpit = Cockpit::Standard;
    Sensors sensors = Sensors::Standard;
    bool sensorsSecondary = false;
    Artemis artemisIV = Artemis::None;
    Artemis artemisV = Artemis::None;
    InternalType internal = InternalType::Standard;
    Myomer myomer = Myomer::Standard;
    EngineType engine = EngineType::Standard;
    GyroType gyro = GyroType::Standard;
    bool engineSecondary = false;
    JumpJetType jumpJets = JumpJetType::Standard;
    bool jumpSecondary = false;
    HeatSinkType heatSinkType = HeatSinkType::Standard;
    ArmorType armorType = ArmorType::Standard;
    bool lockArmor = true;
    bool restrictCriticals = true;

    PerArmorPosition<int> armor{};
    PerArmorPosition<int> armorMaximum{{0, 9, 10, 12, 10, 6, 6, 8, 8, 0, 0, 0, 10, 12, 10}};
    int armorVal = 0;

    // Ratings: absent means "n/a". combatValue is never computed, only carried.
    // The price is kept in double precision: a single holds whole C-Bills only up to
    // 16,777,216, and heavy designs cost more than that.
    std::optional<int> battleValue;
    std::optional<int> combatValue;
    std::optional<double> mechCost;

    CriticalGrid grid;
    MountedList mounted;
    UnplacedList unplaced;
    SpecialValues specialValues;
    // What the turret of the head or a side torso carries, by location; the file keeps
    // a place for the centre torso too, which never carries one.
    PerCode<Location, float, 5> turretLoad{};
    // The summary's categories, each a weight kept at two decimals; a new frame carries
    // its controls and its structure.
    PerSummaryCategory<float> tonnage{
        {0.0f, 0.0f, 0.0f, 3.0f, 2.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 15.0f}};
    int heatSinkItems = 0;
    float directFireTonnage = 0.0f;
    int mascTonnage = 0;

    // What the window shows that rules set and read back.
    std::string designName;  // empty: the caption is "Tarvex" alone
    std::string engineRatingLabel = "Engine Rating:";
    bool runMascVisible = false;
    bool boostersVisible = false;
    int heatQty = 10;           // heat dissipation figure
    bool heatQtyShown = false;  // dissipation in parentheses beside the count

    friend bool operator==(const MechDesign&, const MechDesign&) = default;
};

// Whether arms 5 and 6 take part (an armless design hides them).
inline bool locationShown(const MechDesign& d, Location location) {
    return !(d.mechType == MechType::Armless && isArm(location));
}
// The rear positions belong to the torsos, which are always shown.
inline bool armorPositionShown(const MechDesign& d, ArmorPosition position) {
    return isRear(position) || locationShown(d, locationOf(position));
}

}  // namespace tarvex
