#pragma once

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

}  // namespace tarvex
