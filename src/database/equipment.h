#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "database/recognised_items.h"

namespace tarvex {

// Tech bases and lists keep the numeric codes the files use.
enum class TechBase : std::int16_t { InnerSphere = 1, Clan = 2 };
inline constexpr std::array<TechBase, 2> allTechBases{TechBase::InnerSphere, TechBase::Clan};

// The database's lists, by the number the database and the design file give them. None
// marks a slot or a reference that holds no database item.
enum class ListType : std::int16_t {
    None = 0,
    Energy = 1,
    Ballistic = 2,
    BallisticAmmo = 3,
    Missile = 4,
    MissileAmmo = 5,
    Other = 6,
    // The equipment the construction options add by themselves, addressed by fixed index.
    Internal = 7,
};
// The lists a person picks items from, in the order the lists panel offers them;
// Internal is not among them.
constexpr int pickableListCount = 6;
inline constexpr std::array<ListType, pickableListCount> pickableLists{
    ListType::Energy,  ListType::Ballistic,   ListType::BallisticAmmo,
    ListType::Missile, ListType::MissileAmmo, ListType::Other};
constexpr bool isPickable(ListType type) {
    return type >= ListType::Energy && type <= ListType::Other;
}
constexpr int listNumber(ListType type) {
    return static_cast<int>(type);
}
// A database or design-file number as a list type; callers check the range themselves.
constexpr ListType listTypeFromNumber(int number) {
    return static_cast<ListType>(number);
}

// Fixed rows of the internal list. Rows 11 to 13 differ between the tech bases.
namespace internal_item {
constexpr int heatSink = 1;
constexpr int doubleHeatSink = 2;
constexpr int jumpJet = 3;
constexpr int improvedJumpJet = 4;
constexpr int endoSteel = 5;
constexpr int ferroFibrous = 6;
constexpr int laserReflective = 7;
constexpr int reactive = 8;
constexpr int masc = 9;
constexpr int targetingComputer = 10;
constexpr int tripleStrengthMyomerIS = 11;
constexpr int compactHeatSinkIS = 12;
constexpr int superchargerIS = 13;
constexpr int laserHeatSinkClan = 11;
constexpr int superchargerClan = 12;
}  // namespace internal_item

struct ItemRef {
    std::int16_t techBase = 0;
    ListType listType = ListType::None;
    std::int16_t itemIndex = 0;
    friend bool operator==(const ItemRef&, const ItemRef&) = default;
};

// A reference from the wider numbers a window row or a menu gives. Database numbers lie far
// inside 16 bits; a number outside them names no item (index 0) rather than wrapping round
// onto one.
constexpr ItemRef itemRef(int techBase, ListType listType, int itemIndex) {
    const auto fits = [](int n) { return n >= INT16_MIN && n <= INT16_MAX; };
    if (!fits(techBase) || !fits(itemIndex)) return ItemRef{};
    return ItemRef{static_cast<std::int16_t>(techBase), listType,
                   static_cast<std::int16_t>(itemIndex)};
}
constexpr ItemRef itemRef(TechBase techBase, ListType listType, int itemIndex) {
    return itemRef(static_cast<int>(techBase), listType, itemIndex);
}

// The design's special values: figures that follow the design (its tonnage, its
// direct-fire weapons, its engine) and that a record names as its weight, criticals or
// damage by the entry's number k, written -k. Entries 11 to 20 are kept, always 0.
enum class SpecialValue : int {
    Hatchet = 1,  // weight and slots
    MascInnerSphere = 2,
    MascClan = 3,
    TargetingComputerClan = 4,
    TargetingComputerInnerSphere = 5,
    HatchetDamage = 6,
    Supercharger = 7,
    SwordWeight = 8,
    SwordSlots = 9,
    SwordDamage = 10,
};
constexpr int specialValueEntries = 20;

constexpr SpecialValue mascEntry(TechBase base) {
    return base == TechBase::Clan ? SpecialValue::MascClan : SpecialValue::MascInnerSphere;
}
constexpr SpecialValue targetingComputerEntry(TechBase base) {
    return base == TechBase::Clan ? SpecialValue::TargetingComputerClan
                                  : SpecialValue::TargetingComputerInnerSphere;
}

// Special values a record may name. The design carries an entry's change into its
// weights only for these entries, and into placed slots only for those; an item
// naming any other entry would weigh or occupy one figure when added and another
// after the next recalculation. Damage is only shown, so every computed entry serves.
constexpr bool followsOwnerSpecialValue(SpecialValue v) {
    // The hatchet, MASC and the targeting computer: items whose weight and slots both
    // follow the design through their own entries.
    return v == SpecialValue::Hatchet || v == SpecialValue::MascInnerSphere ||
           v == SpecialValue::MascClan || v == SpecialValue::TargetingComputerClan ||
           v == SpecialValue::TargetingComputerInnerSphere;
}
constexpr bool weighsBySpecialValue(int entry) {
    const auto v = static_cast<SpecialValue>(entry);
    return followsOwnerSpecialValue(v) || v == SpecialValue::Supercharger ||
           v == SpecialValue::SwordWeight;
}
constexpr bool sizedBySpecialValue(int entry) {
    const auto v = static_cast<SpecialValue>(entry);
    return followsOwnerSpecialValue(v) || v == SpecialValue::SwordSlots;
}
constexpr bool damagedBySpecialValue(int entry) {
    return entry >= 1 && entry <= static_cast<int>(SpecialValue::SwordDamage);
}

struct EquipmentRecord;
// Whether the record's weight, criticals and damage are plain figures or name an entry
// the rules keep for that field; a weight must also be a finite number.
bool specialValuesKept(const EquipmentRecord& record);

struct EquipmentRecord {
    std::string name;
    float weight = 0.0f;         // negative -k: SpecialValues entry k
    std::int16_t criticals = 0;  // negative -k: SpecialValues entry k; in a list header: the count
    std::int16_t heat = 0;
    std::int16_t damage = 0;  // negative -k: SpecialValues entry k
    std::string rangeText;
    bool directFire = false;
    bool explosive = false;
    std::int16_t battleValue = 0;
    std::int32_t price = 0;
    std::int16_t bvCategory = 0;
    std::string minRange;
    std::string shortRange;
    std::string mediumRange;
    std::string longRange;
    bool splittable = false;
    bool turretMountable = false;
    friend bool operator==(const EquipmentRecord&, const EquipmentRecord&) = default;
};

// The whole equipment database, indexed (techBase 0..B, listType 0..L, item 0..N).
// Entry (b, t, 0) is the list header whose criticals hold the list's count.
// Lookups outside the table answer an empty record, so a damaged design file that
// names a row the database lacks cannot read past the table.
//
// Each list stores only the rows written so far; the rows up to N beyond them read as
// empty records. A header may claim N = 32767 while the file holds a handful of
// items, and the memory then follows the items, not the claim. Writing through at()
// grows the list up to the row written; the rows live in a deque, so references to
// rows already handed out stay valid while the list grows.
class EquipmentTable {
public:
    EquipmentTable() = default;
    EquipmentTable(int bases, int lists, int items);

    int bases() const { return bases_; }
    int lists() const { return lists_; }
    int items() const { return items_; }

    bool contains(int techBase, int listType, int itemIndex) const;
    const EquipmentRecord& at(int techBase, int listType, int itemIndex) const;
    // Throws std::out_of_range outside (0..B, 0..L, 0..N).
    EquipmentRecord& at(int techBase, int listType, int itemIndex);
    const EquipmentRecord& at(int techBase, ListType type, int itemIndex) const {
        return at(techBase, listNumber(type), itemIndex);
    }
    EquipmentRecord& at(int techBase, ListType type, int itemIndex) {
        return at(techBase, listNumber(type), itemIndex);
    }
    const EquipmentRecord& record(const ItemRef& ref) const {
        return at(ref.techBase, listNumber(ref.listType), ref.itemIndex);
    }
    // Number of items of a list, from its header entry.
    int count(int techBase, int listType) const;
    int count(int techBase, ListType type) const { return count(techBase, listNumber(type)); }

    // What the rules recognise in a record; nothing outside the table or before recognise().
    const ItemTraits& traits(int techBase, int listType, int itemIndex) const;
    const ItemTraits& traits(const ItemRef& ref) const {
        return traits(ref.techBase, listNumber(ref.listType), ref.itemIndex);
    }
    const ItemTraits& traits(int techBase, ListType type, int itemIndex) const {
        return traits(techBase, listNumber(type), itemIndex);
    }
    // Recognises every record by its name. Loading does it once; whoever rewrites records
    // afterwards does it again.
    void recognise();

    // Equal bounds and equal records everywhere; rows never written equal empty rows.
    friend bool operator==(const EquipmentTable& a, const EquipmentTable& b);

private:
    std::size_t listOffset(int techBase, int listType) const;

    int bases_ = 0;
    int lists_ = 0;
    int items_ = 0;
    std::vector<std::deque<EquipmentRecord>> rows_;  // one per (techBase, listType)
    std::vector<std::vector<ItemTraits>> traits_;    // beside rows_, filled by recognise()
};

}  // namespace tarvex
