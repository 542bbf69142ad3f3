#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "database/equipment.h"

// The design's construction choices as types. Each keeps the number the design file and
// the menus use (1-based, in menu order); the numbers appear only where a file is read
// or written and where a menu item's index is turned into a choice.

namespace tarvex {

// TechBase (InnerSphere 1, Clan 2) lives with the database, whose lists it keys.

enum class OmniChoice { Standard = 1, Omni = 2 };
enum class MechType { Biped = 1, Armless = 2, Quad = 3 };
enum class TurretLocation { None = 1, Head = 2, LeftTorso = 3, RightTorso = 4, BothTorsos = 5 };
enum class Cockpit {
    Standard = 1,
    CommandConsole = 2,
    EnhancedImaging = 3,
    Small = 4,
    TorsoMounted = 5
};
enum class Sensors {
    Standard = 1,
    LongRange = 2,
    ShortRange = 3,
    VariableRange = 4,
    AntiAircraft = 5,
    MultiTrac = 6,
    MultiTracII = 7,
    TargetingComputer = 8,
    NullSignature = 9,
};
// Artemis IV and Artemis V fire control: on none, the SRMs, the LRMs or both.
enum class Artemis { None = 1, Srms = 2, Lrms = 3, Both = 4 };
// What a slot, a list row and the record sheet show for the fire control an Artemis system
// adds to a rack.
inline constexpr const char* artemisIVFireControl = "Artemis IV FCS";
inline constexpr const char* artemisVFireControl = "Artemis V FCS";
// The two systems, and what the fire control of each adds to every rack it guides: the
// slots, the tons and the text its slots show. The rack's own weight and criticals, the
// Cockpit menu's fitting and the record sheet's fire-control row all take them from here.
enum class ArtemisSystem { iv = 1, v = 2 };
struct FireControlFigures {
    int extraSlots;
    double tons;
    const char* text;
};
inline constexpr FireControlFigures artemisIVFigures{1, 1.0, artemisIVFireControl};
inline constexpr FireControlFigures artemisVFigures{2, 1.5, artemisVFireControl};
constexpr const FireControlFigures& fireControlFigures(ArtemisSystem system) {
    return system == ArtemisSystem::iv ? artemisIVFigures : artemisVFigures;
}
enum class InternalType { Standard = 1, EndoSteel = 2, Composite = 3, Reinforced = 4 };
enum class Myomer { Standard = 1, TripleStrength = 2, Masc = 3 };
enum class EngineType { Standard = 1, Compact = 2, XL = 3, XXL = 4 };
enum class GyroType { Standard = 1, Compact = 2, HeavyDuty = 3, XL = 4 };
enum class JumpJetType { Standard = 1, Improved = 2 };
enum class HeatSinkType { Standard = 1, Double = 2, Compact = 3, Laser = 4 };
enum class ArmorType {
    Standard = 1,
    FerroFibrous = 2,
    Hardened = 3,
    LightFerroFibrous = 4,
    HeavyFerroFibrous = 5,
    LaserReflective = 6,
    Reactive = 7,
};

// The tonnage summary's categories, numbered as the summary panel and the dump number them:
// the total first, then the nine parts it adds up, then what is left of the tonnage.
enum class SummaryCategory {
    Total = 0,
    Engine = 1,
    Gyro = 2,
    Controls = 3,
    Structure = 4,
    Armor = 5,
    JumpJets = 6,
    HeatSinks = 7,
    Weapons = 8,
    OtherEquipment = 9,
    Remaining = 10,
};
// The parts of the total, in the order it adds them up.
inline constexpr std::array<SummaryCategory, 9> summedCategories{
    SummaryCategory::Engine,    SummaryCategory::Gyro,    SummaryCategory::Controls,
    SummaryCategory::Structure, SummaryCategory::Armor,   SummaryCategory::JumpJets,
    SummaryCategory::HeatSinks, SummaryCategory::Weapons, SummaryCategory::OtherEquipment};
inline constexpr std::array<SummaryCategory, 11> allSummaryCategories{
    SummaryCategory::Total,          SummaryCategory::Engine,    SummaryCategory::Gyro,
    SummaryCategory::Controls,       SummaryCategory::Structure, SummaryCategory::Armor,
    SummaryCategory::JumpJets,       SummaryCategory::HeatSinks, SummaryCategory::Weapons,
    SummaryCategory::OtherEquipment, SummaryCategory::Remaining};

// Body locations; a quad's arms are its front legs and its legs its back legs.
enum class Location {
    Head = 1,
    LeftTorso = 2,
    CenterTorso = 3,
    RightTorso = 4,
    LeftArm = 5,
    RightArm = 6,
    LeftLeg = 7,
    RightLeg = 8,
};
inline constexpr std::array<Location, 8> allLocations{
    Location::Head,    Location::LeftTorso, Location::CenterTorso, Location::RightTorso,
    Location::LeftArm, Location::RightArm,  Location::LeftLeg,     Location::RightLeg};
// The locations below the head, whose structure follows the tonnage.
inline constexpr std::array<Location, 7> locationsBelowHead{
    Location::LeftTorso, Location::CenterTorso, Location::RightTorso, Location::LeftArm,
    Location::RightArm,  Location::LeftLeg,     Location::RightLeg};

// Armor positions: the front of each location at the location's own number, and the
// rear of the three torsos ten above their front (9..11 name nothing).
inline constexpr int armorRearOffset = 10;
enum class ArmorPosition {
    Head = static_cast<int>(Location::Head),
    LeftTorso = static_cast<int>(Location::LeftTorso),
    CenterTorso = static_cast<int>(Location::CenterTorso),
    RightTorso = static_cast<int>(Location::RightTorso),
    LeftArm = static_cast<int>(Location::LeftArm),
    RightArm = static_cast<int>(Location::RightArm),
    LeftLeg = static_cast<int>(Location::LeftLeg),
    RightLeg = static_cast<int>(Location::RightLeg),
    LeftTorsoRear = static_cast<int>(Location::LeftTorso) + armorRearOffset,
    CenterTorsoRear = static_cast<int>(Location::CenterTorso) + armorRearOffset,
    RightTorsoRear = static_cast<int>(Location::RightTorso) + armorRearOffset,
};
inline constexpr std::array<ArmorPosition, 11> allArmorPositions{
    ArmorPosition::Head,          ArmorPosition::LeftTorso,
    ArmorPosition::CenterTorso,   ArmorPosition::RightTorso,
    ArmorPosition::LeftArm,       ArmorPosition::RightArm,
    ArmorPosition::LeftLeg,       ArmorPosition::RightLeg,
    ArmorPosition::LeftTorsoRear, ArmorPosition::CenterTorsoRear,
    ArmorPosition::RightTorsoRear};

constexpr bool isRear(ArmorPosition p) {
    return static_cast<int>(p) > armorRearOffset;
}
// The location whose front or rear a position covers.
constexpr Location locationOf(ArmorPosition p) {
    const int n = static_cast<int>(p);
    return static_cast<Location>(isRear(p) ? n - armorRearOffset : n);
}
constexpr bool isTorso(Location l) {
    return l == Location::LeftTorso || l == Location::CenterTorso || l == Location::RightTorso;
}
// A quad's arms are its front legs: callers ask about the mech type where that matters.
constexpr bool isArm(Location l) {
    return l == Location::LeftArm || l == Location::RightArm;
}
constexpr bool isLeg(Location l) {
    return l == Location::LeftLeg || l == Location::RightLeg;
}
// Front and rear of the three torsos: the positions that share one maximum.
constexpr bool isTorso(ArmorPosition p) {
    return isTorso(locationOf(p));
}
constexpr ArmorPosition frontOf(Location l) {
    return static_cast<ArmorPosition>(static_cast<int>(l));
}
// The rear of a torso; the other locations have none.
constexpr std::optional<ArmorPosition> rearOf(Location l) {
    if (!isTorso(l)) return std::nullopt;
    return static_cast<ArmorPosition>(static_cast<int>(l) + armorRearOffset);
}

// How many choices each type has: its numbers run 1..choiceCount.
template <typename Choice>
inline constexpr int choiceCount = 0;
template <>
inline constexpr int choiceCount<TechBase> = 2;
template <>
inline constexpr int choiceCount<OmniChoice> = 2;
template <>
inline constexpr int choiceCount<MechType> = 3;
template <>
inline constexpr int choiceCount<TurretLocation> = 5;
template <>
inline constexpr int choiceCount<Cockpit> = 5;
template <>
inline constexpr int choiceCount<Sensors> = 9;
template <>
inline constexpr int choiceCount<Artemis> = 4;
template <>
inline constexpr int choiceCount<InternalType> = 4;
template <>
inline constexpr int choiceCount<Myomer> = 3;
template <>
inline constexpr int choiceCount<EngineType> = 4;
template <>
inline constexpr int choiceCount<GyroType> = 4;
template <>
inline constexpr int choiceCount<JumpJetType> = 2;
template <>
inline constexpr int choiceCount<HeatSinkType> = 4;
template <>
inline constexpr int choiceCount<ArmorType> = 7;
template <>
inline constexpr int choiceCount<Location> = 8;

// The number a file or a menu uses for a choice.
template <typename Choice>
constexpr int code(Choice choice) {
    return static_cast<int>(choice);
}

// The choice a file's or a menu's number stands for; nothing outside 1..choiceCount.
template <typename Choice>
constexpr std::optional<Choice> choiceFromCode(int number) {
    if (number < 1 || number > choiceCount<Choice>) return std::nullopt;
    return static_cast<Choice>(number);
}

// Armor positions skip 9..11, which name nothing.
template <>
constexpr std::optional<ArmorPosition> choiceFromCode<ArmorPosition>(int number) {
    const bool front = number >= 1 && number <= 8;
    const bool rear = number >= 12 && number <= 14;
    if (!front && !rear) return std::nullopt;
    return static_cast<ArmorPosition>(number);
}

// Values kept per code at the code's own number, as the design file numbers them; the
// numbers no code stands for are never read.
template <typename Code, typename T, std::size_t Size>
struct PerCode {
    std::array<T, Size> entries{};

    constexpr T& operator[](Code c) { return entries[static_cast<std::size_t>(c)]; }
    constexpr const T& operator[](Code c) const { return entries[static_cast<std::size_t>(c)]; }
    friend bool operator==(const PerCode&, const PerCode&) = default;
};
template <typename T>
using PerLocation = PerCode<Location, T, 9>;
template <typename T>
using PerArmorPosition = PerCode<ArmorPosition, T, 15>;
template <typename T>
using PerSummaryCategory = PerCode<SummaryCategory, T, 11>;

}  // namespace tarvex
