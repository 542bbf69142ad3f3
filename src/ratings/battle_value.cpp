#include "ratings/battle_value.h"

#include <array>
#include <cmath>
#include <optional>

#include "options/engine.h"
#include "options/structure.h"
#include "ratings/rating_inputs.h"

namespace tarvex {

using namespace ratings;

namespace {

// Structure is worth what the engine lets it soak up: engines that die of side-torso
// hits (XL, XXL) make it worth less, and a large engine's bulk makes it worth less
// again. Rows: XL, XXL, any other engine. Columns: Inner Sphere, Inner Sphere large,
// Clan, Clan large.
constexpr std::array<std::array<float, 4>, 3> engineStructureMultipliers{{
    {0.75f, 0.75f, 1.125f, 0.75f},
    {0.5f, 0.375f, 0.75f, 0.5f},
    {1.5f, 1.125f, 1.5f, 1.125f},
}};

// To-hit modifier a target earns by moving 0..24 hexes; 25 and more earn the top one.
constexpr std::array<int, 25> movementModifiers{0, 0, 0, 1, 1, 2, 2, 3, 3, 3, 4, 4, 4,
                                                4, 5, 5, 5, 5, 5, 6, 6, 6, 6, 6, 6};
constexpr int topMovementModifier = 7;

// Defence lost to each unprotected explosive item and to each point of heat the sinks
// cannot take away, and gained by the components that keep a design fighting.
constexpr float explosivePenalty = 20.0f;
constexpr float surplusHeatPenalty = 5.0f;
constexpr float commandConsoleBonus = 25.0f;
constexpr float heavyDutyGyroBonus = 30.0f;
constexpr float armoredSlotBonus = 5.0f;

// The rating is summed in single precision; a factor is applied in double and the
// product kept as a single, so figures agree with that precision to the whole point.
float scaled(float value, double factor) {
    return static_cast<float>(value * factor);
}

bool xlFamilyEngine(const MechDesign& d) {
    return d.engine == EngineType::XL || d.engine == EngineType::XXL;
}

float engineStructureMultiplier(const MechDesign& d) {
    const int row = d.engine == EngineType::XL ? 0 : d.engine == EngineType::XXL ? 1 : 2;
    const int column = (isClan(d) ? 2 : 0) + (ratedLarge(d) ? 1 : 0);
    return engineStructureMultipliers[static_cast<std::size_t>(row)]
                                     [static_cast<std::size_t>(column)];
}

// The recognised item whose name a slot shows as it is: neither a rear mount, which
// shows the name in parentheses, nor a fire-control slot, which shows the Artemis text.
KnownItem slotItem(const MechDesign& d, const EquipmentTable& table, Location location, int slot) {
    const SlotEntry& e = d.grid.at(location, slot);
    if (e.content <= 0 || (e.flags & (slotflag::rear | slotflag::artemis))) return KnownItem::None;
    return table.traits(e.ref()).known;
}

bool holdsCase(const MechDesign& d, const EquipmentTable& table, Location location) {
    for (int slot = 1; slot <= usedSlotCount(d, location); ++slot)
        if (slotItem(d, table, location, slot) == KnownItem::Case) return true;
    return false;
}

bool fillsSlotIn(const MechDesign& d, Location location, int mountedRow) {
    for (int slot = 1; slot <= usedSlotCount(d, location); ++slot)
        if (d.grid.at(location, slot).mountedRow == mountedRow) return true;
    return false;
}

bool rearFacing(const MechDesign& d, const SlotPlace& place) {
    return d.grid.at(place.location, place.slot).flags & slotflag::rear;
}

// The bonus of the first Artemis slot of a location, if it has one.
std::optional<double> firstArtemisBonus(const MechDesign& d, const EquipmentTable& table,
                                        Location location) {
    for (int slot = 1; slot <= usedSlotCount(d, location); ++slot) {
        switch (artemisSlot(d, table, location, slot)) {
            case ArtemisSlot::IV:
                return 1.2;
            case ArtemisSlot::V:
                return 1.3;
            case ArtemisSlot::None:
                break;
        }
    }
    return std::nullopt;
}

// A launcher takes the first fire control it finds. The head and the centre torso
// share theirs, the head's first; every other location has its own.
double artemisFactor(const MechDesign& d, const EquipmentTable& table, Location location) {
    const bool shared = location == Location::Head || location == Location::CenterTorso;
    std::optional<double> bonus = firstArtemisBonus(d, table, shared ? Location::Head : location);
    if (!bonus && shared) bonus = firstArtemisBonus(d, table, Location::CenterTorso);
    return bonus.value_or(1.0);
}

int armoredSlots(const MechDesign& d) {
    int n = 0;
    for (Location location : allLocations)
        for (int slot = 1; slot <= slotsPerLocation; ++slot)
            if (d.grid.at(location, slot).flags & slotflag::armored) ++n;
    return n;
}

}  // namespace

float totalInternalPoints(const MechDesign& design) {
    float sum = 0.0f;
    for (Location location : allLocations)
        sum += static_cast<float>(design.internalPoints[location]);
    return sum;
}

float defensiveEquipmentValue(const MechDesign& design, const EquipmentTable& table) {
    float sum = 0.0f;
    for (const MountedItem& item : mountedItems(design, table))
        if (item.record->bvCategory == 2) sum += static_cast<float>(item.record->battleValue);
    return sum;
}

float unprotectedExplosives(const MechDesign& design, const EquipmentTable& table,
                            Location location) {
    float e = 0.0f;
    // Only the records' explosive flags count here, so the rows are read as they stand
    // rather than through mountedItems, which also reads every item's name for its traits
    // and is asked once for each of the eight locations.
    for (int row = 1; row <= design.mounted.size(); ++row) {
        const ItemRef& ref = design.mounted[row];
        if (ref.itemIndex <= 0) continue;
        if (table.record(ref).explosive && fillsSlotIn(design, location, row)) e += 1.0f;
    }

    // Ammunition in the head, centre torso or legs takes the design with it, and so does
    // ammunition in a side torso that holds part of an XL-type engine: CASE saves nothing.
    const bool sideTorso = location == Location::LeftTorso || location == Location::RightTorso;
    if (location == Location::Head || location == Location::CenterTorso || isLeg(location))
        return e;
    if (sideTorso && !isClan(design) && xlFamilyEngine(design)) return e;
    if (sideTorso && isClan(design) && design.engine == EngineType::XXL) return e;

    for (int slot = 1; slot <= usedSlotCount(design, location); ++slot) {
        const KnownItem named = slotItem(design, table, location, slot);
        if (named == KnownItem::Case) return 0.0f;
        if (named == KnownItem::CaseII) return e * 0.25f;
    }
    // An arm's explosion vents through the side torso's CASE, unless the blast then
    // takes the engine in that torso with it.
    if (isArm(location)) {
        const Location torso =
            location == Location::LeftArm ? Location::LeftTorso : Location::RightTorso;
        if (holdsCase(design, table, torso) && !xlFamilyEngine(design)) return 0.0f;
    }
    return e;
}

float heatGenerated(const MechDesign& design, const EquipmentTable& table) {
    const bool multiTrac = hasSensors(design, Sensors::MultiTracII);
    float sum = 0.0f;
    for (const MountedItem& item : mountedItems(design, table)) {
        float h = static_cast<float>(item.record->heat);
        // Rear weapons are not fired with the front ones, unless Multi-Trac II aims both.
        const std::optional<SlotPlace> first = firstSlot(design, item.row);
        if (first && rearFacing(design, *first) && !multiTrac) h = 0.0f;
        if (item.traits.in(ItemFamily::Streak))
            h = h / 2.0f;
        else if (item.traits.in(ItemFamily::Ultra))
            h = h * 2.0f;
        sum += h;
    }
    if (hasSensors(design, Sensors::NullSignature)) sum += 10.0f;

    float jump = static_cast<float>(design.jumpRating.value);
    if (improvedJumpJets(design)) jump = jump / 2.0f;
    const float movement = jump == 0.0f ? 2.0f : jump < 3.0f ? 3.0f : jump;
    return sum + movement;
}

float heatDissipated(const MechDesign& design, const EquipmentTable& table) {
    float sum = static_cast<float>(design.heatQty);
    for (const MountedItem& item : mountedItems(design, table))
        sum += static_cast<float>(dissipation(item.traits));
    return sum;
}

float movementModifier(int mp) {
    if (mp < 0) return 0.0f;
    if (mp >= static_cast<int>(movementModifiers.size()))
        return static_cast<float>(topMovementModifier);
    return static_cast<float>(movementModifiers[static_cast<std::size_t>(mp)]);
}

float defensiveFactor(const MechDesign& design) {
    int running = 0;
    if (myomerOf(design) == Myomer::TripleStrength) {
        const double boost = design.engineSecondary ? 2.0 : 1.5;
        running = static_cast<int>(std::floor(design.walk.value * boost));
    } else {
        running = design.runMascVisible ? design.runMasc : design.run;
    }
    const int jumping = design.jumpSecondary && design.jumpRating.value < design.jumpBoosters.value
                            ? design.jumpBoosters.value
                            : design.jumpRating.value;

    // Jumping makes a target one step harder to hit than running as far.
    const auto runningFactor = static_cast<float>(1.0 + movementModifier(running) / 10.0);
    const auto jumpingFactor =
        jumping > 0 ? static_cast<float>(1.0 + (movementModifier(jumping) + 1.0) / 10.0) : 0.0f;
    float factor = jumpingFactor > runningFactor ? jumpingFactor : runningFactor;
    if (mechTypeOf(design) == MechType::Armless) factor += 0.1f;
    if (hasSensors(design, Sensors::NullSignature)) factor += 1.5f;
    return factor;
}

float offensiveValue(const MechDesign& design, const EquipmentTable& table) {
    float all = 0.0f;
    float turret = 0.0f;
    float c3Share = 0.0f;
    bool c3Unit = false;
    for (const MountedItem& item : mountedItems(design, table)) {
        if (item.record->bvCategory != 1) continue;
        const ItemTraits& t = item.traits;
        float e = static_cast<float>(item.record->battleValue);
        if (t.is(KnownItem::Hatchet))
            e = scaled(design.specialValues[SpecialValue::HatchetDamage], 1.5);
        if (t.is(KnownItem::Sword))
            e = scaled(design.specialValues[SpecialValue::SwordDamage], 1.725);

        if (const std::optional<SlotPlace> first = firstSlot(design, item.row)) {
            if (item.ref.listType == ListType::Missile && !t.in(ItemFamily::Streak) &&
                !t.in(ItemFamily::Arrow) && !t.in(ItemFamily::Artillery))
                e = scaled(e, artemisFactor(design, table, first->location));
            if (hasSensors(design, Sensors::VariableRange)) e = scaled(e, 1.1);
            if (cockpitOf(design) == Cockpit::EnhancedImaging) e = scaled(e, 1.05);
            const std::int16_t flags = design.grid.at(first->location, first->slot).flags;
            if ((flags & slotflag::rear) && !hasSensors(design, Sensors::MultiTracII)) e = e / 2.0f;
            if (flags & slotflag::turret) turret += e;
            // Weapons that fire at what a C3 network spots; artillery aims by the map.
            const ListType type = item.ref.listType;
            if ((type == ListType::Energy || type == ListType::Ballistic ||
                 type == ListType::Missile) &&
                !t.in(ItemFamily::ArrowIV) && !t.in(ItemFamily::Artillery))
                c3Share += e;
        }
        if (t.is(KnownItem::C3Computer) || t.is(KnownItem::C3Slave)) c3Unit = true;
        all += e;
    }
    if (hasSensors(design, Sensors::TargetingComputer)) all += scaled(turret, 0.2);
    if (c3Unit) all += scaled(c3Share, 0.35);
    return all;
}

int battleValueOf(const MechDesign& design, const EquipmentTable& table) {
    const bool hardened = design.armorType == ArmorType::Hardened;
    float d = static_cast<float>(design.armorVal * (hardened ? 4 : 2));
    // A cockpit in the centre torso is protected by that torso's armor as well.
    if (cockpitOf(design) == Cockpit::TorsoMounted)
        d += static_cast<float>(2 * (design.armor[ArmorPosition::CenterTorso] +
                                     design.armor[ArmorPosition::CenterTorsoRear]));

    float structure = totalInternalPoints(design) * engineStructureMultiplier(design);
    if (design.internal == InternalType::Reinforced) structure *= 2.0f;
    if (design.internal == InternalType::Composite) structure *= 0.5f;
    d += structure;
    d += design.tonnage[SummaryCategory::Total];
    d += defensiveEquipmentValue(design, table);

    const auto explosives = [&](Location location) {
        return unprotectedExplosives(design, table, location);
    };
    d -= explosivePenalty * (explosives(Location::Head) + explosives(Location::CenterTorso) +
                             explosives(Location::LeftLeg) + explosives(Location::RightLeg));
    if (!isClan(design))
        d -=
            explosivePenalty * (explosives(Location::LeftTorso) + explosives(Location::RightTorso) +
                                explosives(Location::LeftArm) + explosives(Location::RightArm));
    else if (design.engine == EngineType::XXL)
        d -=
            explosivePenalty * (explosives(Location::LeftTorso) + explosives(Location::RightTorso));

    const float generated = heatGenerated(design, table);
    const float dissipated = heatDissipated(design, table);
    if (generated > dissipated) d -= surplusHeatPenalty * (generated - dissipated);
    if (cockpitOf(design) == Cockpit::CommandConsole) d += commandConsoleBonus;
    if (design.gyro == GyroType::HeavyDuty) d += heavyDutyGyroBonus;
    d += armoredSlotBonus * static_cast<float>(armoredSlots(design));
    d *= defensiveFactor(design);

    // A design that cannot fire everything without overheating fires only part of it.
    float o = offensiveValue(design, table);
    if (generated > dissipated) o = o * (dissipated + generated) / (2.0f * generated);
    int speed = design.run + design.jumpRating.value;
    if (myomerOf(design) != Myomer::Standard) ++speed;
    if (design.engineSecondary) ++speed;
    o = scaled(o, std::pow(1.0 + (speed - 5) / 10.0, 1.2));

    return static_cast<int>(std::floor(d + o + 0.5f));
}

void computeBattleValue(MechDesign& design, const EquipmentTable& table) {
    design.battleValue = battleValueOf(design, table);
}

}  // namespace tarvex
