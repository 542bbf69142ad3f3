/*
 * Turns a record's name into traits: an exact whole-name match gives one known item, and words
 * found in the name, or at its end, set family bits. It also checks that a table, once recognised,
 * holds the items the rules depend on. Fixed internal rows must carry exactly their item, and
 * other-equipment items may sit anywhere in their list. The first required item that is absent is
 * described for the halting message. The check reads traits rather than names, so the table's
 * recognise() must run before missingRecognisedItem.
 */
#include "database/recognised_items.h"

#include <array>

#include "database/equipment.h"

namespace tarvex {

namespace {

struct NamedItem {
    std::string_view name;
    KnownItem item;
};

// Matching is exact and case-sensitive, so "CASE II" never counts as "CASE". A name like "CASE "
// with a trailing blank matches neither.
constexpr std::array<NamedItem, 17> knownNames{{
    {"CASE", KnownItem::Case},
    {"CASE II", KnownItem::CaseII},
    {"Hatchet", KnownItem::Hatchet},
    {"Sword", KnownItem::Sword},
    {"Grenade Launcher", KnownItem::GrenadeLauncher},
    {"C3 Computer", KnownItem::C3Computer},
    {"C3 Slave", KnownItem::C3Slave},
    {"Heat Sink", KnownItem::HeatSink},
    {"Double Heat Sink", KnownItem::DoubleHeatSink},
    {"Compact Heat Sink (1)", KnownItem::CompactHeatSink1},
    {"Compact Heat Sink (2)", KnownItem::CompactHeatSink2},
    {"Laser Heat Sink", KnownItem::LaserHeatSink},
    {"Coolant Pod", KnownItem::CoolantPod},
    {"MASC", KnownItem::Masc},
    {"Targeting Computer", KnownItem::TargetingComputer},
    {"Triple Strength Myomer", KnownItem::TripleStrengthMyomer},
    {"Supercharger", KnownItem::Supercharger},
}};

struct FamilyWord {
    std::string_view word;
    ItemFamily family;
};

// These are substring tests, so one name can set several bits. "Arrow IV" sets Arrow and ArrowIV,
// an "SSRM" name also sets Srm, and an "SLRM" name also sets Lrm.
constexpr std::array<FamilyWord, 10> familyWords{{
    {"Streak", ItemFamily::Streak},
    {"Ultra", ItemFamily::Ultra},
    {"Arrow", ItemFamily::Arrow},
    {"Arrow IV", ItemFamily::ArrowIV},
    {"Artillery", ItemFamily::Artillery},
    {"SRM", ItemFamily::Srm},
    {"LRM", ItemFamily::Lrm},
    {"SSRM", ItemFamily::Ssrm},
    {"SLRM", ItemFamily::Slrm},
    {"Heat Sink", ItemFamily::HeatSink},
}};

// What the rules cannot work without. The construction options add their own items by
// fixed row of the internal list and take them away again by what they are, so those
// rows must hold exactly these items; the placement and rating rules for the items a
// player adds serve only if each tech base spells them as the rules know them.
struct Required {
    TechBase techBase;
    ListType listType;
    // A positive row is checked only at that row. It must also lie within the list's header count.
    int itemIndex;  // 0: anywhere in the list
    KnownItem item;
    std::string_view name;
};

// Order decides which absence gets reported: the fixed internal rows come first, then each tech
// base's other equipment. The Clan rows 11 and 12 differ from the Inner Sphere's, following
// internal_item.
constexpr std::array<Required, 29> requiredItems{{
    {TechBase::InnerSphere, ListType::Internal, internal_item::heatSink, KnownItem::HeatSink,
     "Heat Sink"},
    {TechBase::InnerSphere, ListType::Internal, internal_item::doubleHeatSink,
     KnownItem::DoubleHeatSink, "Double Heat Sink"},
    {TechBase::InnerSphere, ListType::Internal, internal_item::masc, KnownItem::Masc, "MASC"},
    {TechBase::InnerSphere, ListType::Internal, internal_item::targetingComputer,
     KnownItem::TargetingComputer, "Targeting Computer"},
    {TechBase::InnerSphere, ListType::Internal, internal_item::tripleStrengthMyomerIS,
     KnownItem::TripleStrengthMyomer, "Triple Strength Myomer"},
    {TechBase::InnerSphere, ListType::Internal, internal_item::superchargerIS,
     KnownItem::Supercharger, "Supercharger"},
    {TechBase::Clan, ListType::Internal, internal_item::heatSink, KnownItem::HeatSink, "Heat Sink"},
    {TechBase::Clan, ListType::Internal, internal_item::doubleHeatSink, KnownItem::DoubleHeatSink,
     "Double Heat Sink"},
    {TechBase::Clan, ListType::Internal, internal_item::masc, KnownItem::Masc, "MASC"},
    {TechBase::Clan, ListType::Internal, internal_item::targetingComputer,
     KnownItem::TargetingComputer, "Targeting Computer"},
    {TechBase::Clan, ListType::Internal, internal_item::laserHeatSinkClan, KnownItem::LaserHeatSink,
     "Laser Heat Sink"},
    {TechBase::Clan, ListType::Internal, internal_item::superchargerClan, KnownItem::Supercharger,
     "Supercharger"},
    {TechBase::InnerSphere, ListType::Other, 0, KnownItem::Case, "CASE"},
    {TechBase::InnerSphere, ListType::Other, 0, KnownItem::CaseII, "CASE II"},
    {TechBase::InnerSphere, ListType::Other, 0, KnownItem::Hatchet, "Hatchet"},
    {TechBase::InnerSphere, ListType::Other, 0, KnownItem::Sword, "Sword"},
    {TechBase::InnerSphere, ListType::Other, 0, KnownItem::GrenadeLauncher, "Grenade Launcher"},
    {TechBase::InnerSphere, ListType::Other, 0, KnownItem::C3Computer, "C3 Computer"},
    {TechBase::InnerSphere, ListType::Other, 0, KnownItem::C3Slave, "C3 Slave"},
    {TechBase::InnerSphere, ListType::Other, 0, KnownItem::HeatSink, "Heat Sink"},
    {TechBase::InnerSphere, ListType::Other, 0, KnownItem::DoubleHeatSink, "Double Heat Sink"},
    {TechBase::InnerSphere, ListType::Other, 0, KnownItem::CompactHeatSink1,
     "Compact Heat Sink (1)"},
    {TechBase::InnerSphere, ListType::Other, 0, KnownItem::CompactHeatSink2,
     "Compact Heat Sink (2)"},
    {TechBase::InnerSphere, ListType::Other, 0, KnownItem::CoolantPod, "Coolant Pod"},
    {TechBase::Clan, ListType::Other, 0, KnownItem::CaseII, "CASE II"},
    {TechBase::Clan, ListType::Other, 0, KnownItem::GrenadeLauncher, "Grenade Launcher"},
    {TechBase::Clan, ListType::Other, 0, KnownItem::HeatSink, "Heat Sink"},
    {TechBase::Clan, ListType::Other, 0, KnownItem::DoubleHeatSink, "Double Heat Sink"},
    {TechBase::Clan, ListType::Other, 0, KnownItem::LaserHeatSink, "Laser Heat Sink"},
}};

// Indexed by list number; slot 0 stands for None. Only the internal (7) and other (6) entries are
// reached from requiredItems.
constexpr std::array<std::string_view, 8> listNames{
    "",         "energy weapons",     "ballistic weapons", "ballistic ammunition",
    "missiles", "missile ammunition", "other equipment",   "internal items"};

bool endsWith(std::string_view text, std::string_view tail) {
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// A stored row beyond the header's count fails even if it holds the item. The search starts at row
// 1 because row 0 is the header. A count of 0 or less finds nothing, so the item is reported
// missing.
bool present(const EquipmentTable& table, const Required& r) {
    const int base = static_cast<int>(r.techBase);
    if (r.itemIndex > 0)
        return r.itemIndex <= table.count(base, r.listType) &&
               table.traits(base, r.listType, r.itemIndex).is(r.item);
    for (int item = 1; item <= table.count(base, r.listType); ++item)
        if (table.traits(base, r.listType, item).is(r.item)) return true;
    return false;
}

}  // namespace

// "Heat Sink" becomes known HeatSink with the HeatSink and EndsHeatSink bits. "Compact Heat Sink
// (1)" gets only the HeatSink bit, since it does not end in the phrase. An empty name yields no
// traits.
ItemTraits recogniseName(std::string_view name) {
    ItemTraits t;
    for (const NamedItem& n : knownNames)
        if (name == n.name) t.known = n.item;
    for (const FamilyWord& f : familyWords)
        if (name.find(f.word) != std::string_view::npos)
            t.families |= static_cast<std::uint16_t>(f.family);
    if (endsWith(name, "Heat Sink"))
        t.families |= static_cast<std::uint16_t>(ItemFamily::EndsHeatSink);
    if (endsWith(name, "Jump Jet")) t.families |= static_cast<std::uint16_t>(ItemFamily::JumpJet);
    return t;
}

std::string missingRecognisedItem(const EquipmentTable& table) {
    for (const Required& r : requiredItems) {
        if (present(table, r)) continue;
        // A Clan row 11 lacking the laser heat sink reads: "Laser Heat Sink" in the Clan internal
        // items at row 11.
        std::string text = "\"" + std::string(r.name) + "\" in the ";
        text += r.techBase == TechBase::Clan ? "Clan " : "Inner Sphere ";
        text += listNames[static_cast<std::size_t>(listNumber(r.listType))];
        if (r.itemIndex > 0) text += " at row " + std::to_string(r.itemIndex);
        return text;
    }
    // Empty means every required item was found. The caller halts only on a non-empty text.
    return {};
}

}  // namespace tarvex
