#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The database items the rules single out. A record is recognised once, when the table is
// loaded, by the name the game's rules give the item; the rules then compare these codes
// and never a name or a slot's text.

namespace tarvex {

class EquipmentTable;

// Items a rule recognises by their whole name.
enum class KnownItem : std::uint8_t {
    None,
    Case,
    CaseII,
    Hatchet,
    Sword,
    GrenadeLauncher,
    C3Computer,
    C3Slave,
    HeatSink,
    DoubleHeatSink,
    CompactHeatSink1,
    CompactHeatSink2,
    LaserHeatSink,
    CoolantPod,
    Masc,
    TargetingComputer,
    TripleStrengthMyomer,
    Supercharger,
};

// Families of items a rule treats alike, known by a word in the name.
enum class ItemFamily : std::uint16_t {
    Streak = 1 << 0,         // "Streak": racks that guide themselves
    Ultra = 1 << 1,          // "Ultra"
    Arrow = 1 << 2,          // "Arrow"
    ArrowIV = 1 << 3,        // "Arrow IV"
    Artillery = 1 << 4,      // "Artillery"
    Srm = 1 << 5,            // "SRM"
    Lrm = 1 << 6,            // "LRM"
    Ssrm = 1 << 7,           // "SSRM": Streak SRM ammunition
    Slrm = 1 << 8,           // "SLRM": Streak LRM ammunition
    HeatSink = 1 << 9,       // "Heat Sink" anywhere in the name
    EndsHeatSink = 1 << 10,  // a name ending in "Heat Sink"
    JumpJet = 1 << 11,       // a name ending in "Jump Jet"
};

struct ItemTraits {
    KnownItem known = KnownItem::None;
    std::uint16_t families = 0;

    bool is(KnownItem item) const { return known == item; }
    bool in(ItemFamily family) const {
        return (families & static_cast<std::uint16_t>(family)) != 0;
    }
    // A hatchet or a sword, held in a hand.
    bool handWeapon() const { return known == KnownItem::Hatchet || known == KnownItem::Sword; }
    bool caseUnit() const { return known == KnownItem::Case || known == KnownItem::CaseII; }
    friend bool operator==(const ItemTraits&, const ItemTraits&) = default;
};

// What a record's name makes of it.
ItemTraits recogniseName(std::string_view name);

// The first recognised item the rules cannot do without that the table lacks, described
// for the loading message ("Hatchet" in the Inner Sphere's other equipment); empty when
// the table has them all.
std::string missingRecognisedItem(const EquipmentTable& table);

}  // namespace tarvex
