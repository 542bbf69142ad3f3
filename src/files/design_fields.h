#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "changes/tonnage.h"
#include "files/design_file.h"
#include "model/frame.h"
#include "options/heat_sinks.h"
#include "options/jump_jets.h"
#include "options/myomer.h"
#include "options/walk.h"

// The design file's fields, listed once. Saving (designFileOf, encodeDesignFile), loading
// (decodeDesignFile, applyDesignFile) and the tool's state dump all walk the one table
// below, so a field is added, moved or renamed in one place and the four cannot drift
// apart. The file's layout is the table's order: each field follows the one before it,
// at the width of the DesignFile member that holds it.

namespace tarvex {

namespace designfield {

// Weights, counts and prices: a number that is not finite, or beyond anything a design
// can hold, would turn into undefined conversions further on.
inline constexpr float maxWeight = 10000.0f;
inline constexpr float maxPrice = 2.0e9f;

// A change rule a load runs for a value, as a user's change of it would.
using Rule = void (*)(Editor&, int);

// The whole numbers a load accepts: low to high, on the steps from low.
struct Limits {
    int low = 0;
    int high = 0;
    int step = 1;
};

// Every kind names its field twice: `name` as the state dump shows it, `label` as a
// message for a bad file does ("the <label> ... "). `dumpAt` is the field's place among
// the design's values in the state dump (1 first), which keeps the order the dump has
// always had; a kind without it is not part of that list.

// A construction choice, stored as its 1-based number; a load only records it, since the
// grid read later already holds what its operation puts into the slots.
template <typename Choice>
struct ChoiceField {
    std::string_view name;
    int dumpAt;
    const char* label;
    std::int16_t DesignFile::*file;
    Choice MechDesign::*design;
};
// Deduction guides for the field kinds that are templates: clang 14, which builds the
// fuzz targets, does not deduce an aggregate's template arguments from its members.
template <typename Choice>
ChoiceField(std::string_view, int, const char*, std::int16_t DesignFile::*, Choice MechDesign::*)
    -> ChoiceField<Choice>;

// A switch, stored as -1 (on) or 0 (off); a load records it, then `shows` sets what the
// window shows with it.
struct SwitchField {
    std::string_view name;
    int dumpAt;
    const char* label;
    bool DesignFile::*file;
    bool MechDesign::*design;
    void (*shows)(MechDesign&) = nullptr;
};

// A whole number: the tonnage, a rating (0 for "n/a"), a movement value or a count. A
// load sets it through `rule` where a user's change runs one, and records it otherwise; a
// value the design bounds (Bounded) always has a rule, and must come out as stored.
template <typename Held>
struct NumberField {
    std::string_view name;
    int dumpAt;
    const char* label;
    std::int16_t DesignFile::*file;
    Held MechDesign::*design;
    Limits limits;
    Rule rule = nullptr;
};
template <typename Held>
NumberField(std::string_view, int, const char*, std::int16_t DesignFile::*, Held MechDesign::*,
            Limits) -> NumberField<Held>;
template <typename Held>
NumberField(std::string_view, int, const char*, std::int16_t DesignFile::*, Held MechDesign::*,
            Limits, Rule) -> NumberField<Held>;

// A weight or a price, stored as a single (a price of 0 is "n/a"); a load records it.
template <typename Held>
struct AmountField {
    std::string_view name;
    int dumpAt;
    const char* label;
    float DesignFile::*file;
    Held MechDesign::*design;
    float high;
};
template <typename Held>
AmountField(std::string_view, int, const char*, float DesignFile::*, Held MechDesign::*, float)
    -> AmountField<Held>;

// The eleven armor values in designFileArmorOrder, each set through the armor change
// rule once the structure follows the loaded mech type.
struct ArmorField {
    std::string_view name;
    int dumpAt;
    const char* label;
    std::array<std::int16_t, 11> DesignFile::*file;
    PerArmorPosition<int> MechDesign::*design;
    Limits limits;
};

// Weights kept by entry 1..N of a one-based array (`entries`, whose index 0 is no
// entry); the messages number them ("special value 3").
template <typename Held, std::size_t N>
struct EntriesField {
    static_assert(std::tuple_size_v<decltype(Held::entries)> == N + 1);
    std::string_view name;
    int dumpAt;
    const char* label;
    std::array<float, N> DesignFile::*file;
    Held MechDesign::*design;
    float high;
};
template <typename Held, std::size_t N>
EntriesField(std::string_view, int, const char*, std::array<float, N> DesignFile::*,
             Held MechDesign::*, float) -> EntriesField<Held, N>;
// The turret loads the file keeps are those of locations 1..4: entries 1..4.
static_assert([] {
    for (std::size_t i = 0; i < turretLoadLocations.size(); ++i)
        if (code(turretLoadLocations[i]) != static_cast<int>(i) + 1) return false;
    return true;
}());

// The MountedList: its row count n, then per row techBase, listType and itemIndex.
struct MountedField {
    std::string_view name;
    int dumpAt;
    std::vector<ItemRef> DesignFile::*file;
    MountedList MechDesign::*design;
};

// The critical grid: for each location, slots 0..12, the five planes of each. Read as
// it stands and checked as a whole once every field is read.
struct GridField {
    std::string_view name;
    PerLocation<std::array<DesignFile::Slot, slotsPerLocation + 1>> DesignFile::*file;
    CriticalGrid MechDesign::*design;
};

// A tonnage summary category that cannot be recounted from the rest of the design.
struct CategoryField {
    std::string_view name;
    const char* label;
    float DesignFile::*file;
    SummaryCategory category;
};

// What a load runs for the tonnage: the tonnage change rule (on a real change only), then
// the structure for it.
inline void loadTonnage(Editor& editor, int tons) {
    setMechWeight(editor, tons);
    setInternalStructure(editor, tons);
}

inline constexpr Limits ratingLimits{0, std::numeric_limits<std::int16_t>::max()};

}  // namespace designfield

// Calls `visit` with each field of the design file, in file order.
template <typename Visit>
constexpr void forEachDesignField(Visit&& visit) {
    using namespace designfield;
    using F = DesignFile;
    using D = MechDesign;
    const Limits tonnage{minimumTonnage, maximumTonnage, tonnageStep};
    visit(NumberField{"mechWeight", 1, "tonnage", &F::mechWeight, &D::mechWeight, tonnage,
                      loadTonnage});
    visit(NumberField{"combatValue", 31, "combat value", &F::combatValue, &D::combatValue,
                      ratingLimits});
    visit(NumberField{"battleValue", 30, "battle value", &F::battleValue, &D::battleValue,
                      ratingLimits});
    visit(AmountField{"mechCost", 32, "price", &F::mechCost, &D::mechCost, maxPrice});
    visit(SwitchField{"lockArmor", 28, "armor lock", &F::lockArmor, &D::lockArmor});
    visit(SwitchField{"restrictCriticals", 29, "restrict criticals", &F::restrictCriticals,
                      &D::restrictCriticals});
    visit(ChoiceField{"techBase", 10, "tech base", &F::techBase, &D::techBase});
    visit(ChoiceField{"omni", 11, "omni", &F::omni, &D::omni});
    visit(ChoiceField{"mechType", 12, "mech type", &F::mechType, &D::mechType});
    visit(ChoiceField{"turretLocation", 13, "turret", &F::turretLocation, &D::turretLocation});
    visit(ChoiceField{"cockpit", 14, "cockpit", &F::cockpit, &D::cockpit});
    visit(ChoiceField{"sensors", 15, "sensors", &F::sensors, &D::sensors});
    visit(SwitchField{"sensorsSecondary", 16, "satellite uplink", &F::sensorsSecondary,
                      &D::sensorsSecondary});
    visit(ChoiceField{"artemisIV", 17, "Artemis IV", &F::artemisIV, &D::artemisIV});
    visit(ChoiceField{"artemisV", 18, "Artemis V", &F::artemisV, &D::artemisV});
    visit(ChoiceField{"internal", 19, "internal structure", &F::internal, &D::internal});
    visit(ChoiceField{"myomer", 20, "myomer", &F::myomer, &D::myomer});
    visit(ChoiceField{"engine", 21, "engine", &F::engine, &D::engine});
    visit(ChoiceField{"gyro", 22, "gyro", &F::gyro, &D::gyro});
    visit(SwitchField{"engineSecondary", 23, "supercharger", &F::engineSecondary,
                      &D::engineSecondary,
                      [](MechDesign& d) { d.runMascVisible = boostedRunShown(d); }});
    visit(ChoiceField{"jumpJets", 24, "jump jet", &F::jumpJets, &D::jumpJets});
    visit(SwitchField{"jumpSecondary", 25, "mechanical jump booster", &F::jumpSecondary,
                      &D::jumpSecondary,
                      [](MechDesign& d) { d.boostersVisible = d.jumpSecondary; }});
    visit(ChoiceField{"heatSinkType", 26, "heat sink", &F::heatSinkType, &D::heatSinkType});
    visit(ChoiceField{"armorType", 27, "armor", &F::armorType, &D::armorType});
    visit(NumberField{"walk", 2, "walking MP", &F::walk, &D::walk, Limits{0, 30}, setWalk});
    visit(NumberField{"jumpRating", 6, "jumping MP", &F::jumpRating, &D::jumpRating, Limits{0, 30},
                      setJumpRating});
    visit(NumberField{"jumpBoosters", 7, "booster MP", &F::jumpBoosters, &D::jumpBoosters,
                      Limits{0, 40}, setJumpBoosters});
    visit(NumberField{"heatSinks", 8, "heat sink count", &F::heatSinks, &D::heatSinks,
                      Limits{10, 40}, setHeatSinks});
    visit(ArmorField{"armor", 37, "armor value", &F::armor, &D::armor, Limits{0, 999}});
    visit(AmountField{"directFireTonnage", 33, "direct-fire tonnage", &F::directFireTonnage,
                      &D::directFireTonnage, maxWeight});
    visit(EntriesField{"turretLoad", 41, "turret load", &F::turretLoad, &D::turretLoad, maxWeight});
    visit(NumberField{"heatSinkItems", 34, "number of heat sink items", &F::heatSinkItems,
                      &D::heatSinkItems, Limits{0, 40}});
    visit(NumberField{"mascTonnage", 35, "MASC tonnage", &F::mascTonnage, &D::mascTonnage,
                      Limits{0, 100}});
    visit(MountedField{"mountedList", 42, &F::mounted, &D::mounted});
    visit(EntriesField{"specialValues", 40, "special value", &F::specialValues, &D::specialValues,
                       maxWeight});
    visit(GridField{"grid", &F::grid, &D::grid});
    visit(CategoryField{"controlComponents", "control components weight", &F::controlComponents,
                        SummaryCategory::Controls});
    visit(CategoryField{"weaponsAmmo", "weapons and ammunition weight", &F::weaponsAmmo,
                        SummaryCategory::Weapons});
    visit(CategoryField{"otherEquipment", "other equipment weight", &F::otherEquipment,
                        SummaryCategory::OtherEquipment});
}

}  // namespace tarvex
