/*
 * Prices a design term by term in thousands of C-Bills, then turns the sum into one whole price.
 * costSheet passes a single Sum through addFrame, addEngineAndMovement, addOptions and addItems in
 * that order. Each step adds to the running sum and to the term it belongs to, so the sheet's
 * terms add up to its sum. The sum is then raised by the omni factor and by one percent per ton of
 * the design, and rounded to whole C-Bills. priceOf and computeCost read only that final price.
 */
#include "ratings/cost.h"

#include <cmath>

#include "model/design_helpers.h"
#include "options/engine.h"
#include "options/heat_sinks.h"
#include "options/structure.h"
#include "ratings/rating_inputs.h"

namespace tarvex {

using namespace ratings;

namespace {

// Prices in thousands of C-Bills, indexed by the choice's menu position (0 unused).
// A command console is a second cockpit on top of the standard one (200 + 500).
constexpr std::array<double, 6> cockpitPrices{0, 200, 700, 400, 175, 750};
constexpr double lifeSupportPrice = 50;
// Per ton of the design.
constexpr std::array<double, 5> structurePricePerTon{0, 0.4, 1.6, 1.6, 6.4};
// Per ton of the component.
constexpr std::array<double, 5> gyroPricePerTon{0, 300, 400, 500, 750};
constexpr std::array<double, 8> armorPricePerTon{0, 10, 20, 15, 15, 25, 30, 30};
// Per heat sink; the first ten standard ones come with the engine.
constexpr std::array<double, 5> heatSinkPrices{0, 2, 6, 3, 6};
constexpr int freeStandardHeatSinks = 10;

// Per ton of the design: every arm has its shoulder and upper arm, the lower arm and
// the hand only while fitted; every leg has all four actuators.
constexpr double upperArmPerTon = 0.1;
constexpr double lowerArmPerTon = 0.05;
constexpr double handPerTon = 0.08;
constexpr std::array<double, 3> legPricesPerTon{0.15, 0.08, 0.12};

constexpr double artemisIVSlotPrice = 100;
constexpr double artemisVSlotPrice = 125;
constexpr double clanCasePrice = 50;  // Clan designs carry CASE wherever they carry ammunition
constexpr double armoredSlotPrice = 150;
constexpr double omniFactor = 1.25;

// A choice whose code falls outside 1..N-1, the unused 0 included, is priced as prices[1] rather
// than read out of range; for example, code 7 in structurePricePerTon prices as 0.4.
template <std::size_t N, typename Choice>
double priceOfChoice(const std::array<double, N>& prices, Choice choice) {
    const int c = code(choice);
    return c >= 1 && c < static_cast<int>(N) ? prices[static_cast<std::size_t>(c)] : prices[1];
}

// Adds the terms one by one into the running sum, remembering each.
class Sum {
public:
    // A term may be added many times (arm actuators are added once per arm), so its slot
    // accumulates just as the sum does.
    void add(CostTerm t, double thousands) {
        sheet_.sum += thousands;
        sheet_.terms[static_cast<std::size_t>(t)] += thousands;
    }
    CostSheet& sheet() { return sheet_; }

private:
    CostSheet sheet_;
};

// Both serves either family; a launcher in neither the Srm nor the Lrm family is never served.
bool servesMissiles(Artemis c, const ItemTraits& t) {
    const bool srms = c == Artemis::Srms || c == Artemis::Both;
    const bool lrms = c == Artemis::Lrms || c == Artemis::Both;
    return (srms && t.in(ItemFamily::Srm)) || (lrms && t.in(ItemFamily::Lrm));
}

// Ammunition made for Artemis fire control costs more than the standard kind; streak
// ammunition never is.
double ammoFactor(const MechDesign& d, const MountedItem& item) {
    // Artemis IV is tested before Artemis V, so ammunition that both options serve takes the
    // factor 2.
    const ItemTraits& t = item.traits;
    if (item.ref.listType != ListType::MissileAmmo || t.in(ItemFamily::Ssrm) ||
        t.in(ItemFamily::Slrm))
        return 1;
    if (servesMissiles(d.artemisIV, t)) return 2;
    if (servesMissiles(d.artemisV, t)) return 5;
    return 1;
}

void addFrame(Sum& sum, const MechDesign& d) {
    const double tons = d.mechWeight;
    sum.add(CostTerm::Cockpit, priceOfChoice(cockpitPrices, d.cockpit));
    sum.add(CostTerm::LifeSupport, lifeSupportPrice);

    // The later tests replace the earlier ones: with both VariableRange and MultiTracII the design
    // pays 50 per ton, and NullSignature, tested last, replaces either with 2 per ton plus 2000.
    double sensors = 2 * tons;
    if (hasSensors(d, Sensors::VariableRange)) sensors = 10 * tons;
    if (hasSensors(d, Sensors::MultiTracII)) sensors = 50 * tons;
    if (hasSensors(d, Sensors::NullSignature)) sensors = 2 * tons + 2000;
    sum.add(CostTerm::Sensors, sensors);
    sum.add(CostTerm::Musculature, myomerOf(d) == Myomer::TripleStrength ? 16 * tons : 2 * tons);
    sum.add(CostTerm::InternalStructure, priceOfChoice(structurePricePerTon, d.internal) * tons);

    // Only bipeds pay for arm actuators; the lower arm and the hand count while their fixed slot
    // still holds that actuator.
    if (mechTypeOf(d) == MechType::Biped) {
        for (const Location arm : {Location::LeftArm, Location::RightArm}) {
            sum.add(CostTerm::ArmActuators, upperArmPerTon * tons);
            if (d.grid.at(arm, lowerArmActuatorSlot).content ==
                fixedContent(FixedItem::LowerArmActuator))
                sum.add(CostTerm::ArmActuators, lowerArmPerTon * tons);
            if (d.grid.at(arm, handActuatorSlot).content == fixedContent(FixedItem::HandActuator))
                sum.add(CostTerm::ArmActuators, handPerTon * tons);
        }
    }
    // Each leg pays all three per-ton prices; a 50-ton biped pays (0.15 + 0.08 + 0.12) * 50 * 2 =
    // 35.
    const int legs = mechTypeOf(d) == MechType::Quad ? 4 : 2;
    for (const double perTon : legPricesPerTon)
        sum.add(CostTerm::LegActuators, perTon * tons * legs);
}

void addEngineAndMovement(Sum& sum, const MechDesign& d) {
    const double tons = d.mechWeight;
    // A compact or large engine starts at 10, any other at 5; XL then multiplies by 4 and XXL by
    // 20. For example, a 75-ton design with an XL 300 pays 20 * 300 * 75 / 75 = 6000.
    double base = d.engine == EngineType::Compact || ratedLarge(d) ? 10 : 5;
    if (d.engine == EngineType::XL) base *= 4;
    if (d.engine == EngineType::XXL) base *= 20;
    sum.add(CostTerm::Engine, base * d.engineRating * tons / 75);
    sum.add(CostTerm::Gyro,
            d.tonnage[SummaryCategory::Gyro] * priceOfChoice(gyroPricePerTon, d.gyro));

    const int jump = d.jumpRating.value;
    // Jump jets scale with the square of the jump rating: 50 tons at 5 with standard jets gives 50
    // * 25 * 0.2 = 250.
    sum.add(CostTerm::JumpJets, tons * (jump * jump) * (improvedJumpJets(d) ? 0.5 : 0.2));
    if (d.jumpSecondary) {
        const int boosters = d.jumpBoosters.value;
        sum.add(CostTerm::JumpBoosters, tons * (boosters * boosters) * 0.15);
    }

    const int sinks = d.heatSinks.value;
    double heatSinks = priceOfChoice(heatSinkPrices, d.heatSinkType) * sinks;
    // Only standard sinks get the ten free ones: twelve of them cost 2 * 12 - 2 * 10 = 4.
    if (d.heatSinkType == HeatSinkType::Standard)
        heatSinks -= heatSinkPrices[code(HeatSinkType::Standard)] * freeStandardHeatSinks;
    sum.add(CostTerm::HeatSinks, heatSinks);
    sum.add(CostTerm::Armor,
            d.tonnage[SummaryCategory::Armor] * priceOfChoice(armorPricePerTon, d.armorType));
}

void addOptions(Sum& sum, const MechDesign& d, const EquipmentTable& table) {
    const bool anyArtemis = d.artemisIV != Artemis::None || d.artemisV != Artemis::None;
    // Slots are scanned only when the design chooses an Artemis option, and each IV or V slot
    // found adds its own price.
    if (anyArtemis) {
        for (Location location : allLocations) {
            for (int slot = 1; slot <= slotsPerLocation; ++slot) {
                const ArtemisSlot a = artemisSlot(d, table, location, slot);
                if (a == ArtemisSlot::IV) sum.add(CostTerm::ArtemisFireControl, artemisIVSlotPrice);
                if (a == ArtemisSlot::V) sum.add(CostTerm::ArtemisFireControl, artemisVSlotPrice);
            }
        }
    }
    if (myomerOf(d) == Myomer::Masc)
        sum.add(CostTerm::Masc,
                static_cast<double>(d.engineRating) * d.specialValues[mascEntry(d.techBase)]);
    if (d.engineSecondary) sum.add(CostTerm::Supercharger, d.engineRating * 10.0);
    if (hasSensors(d, Sensors::TargetingComputer))
        sum.add(CostTerm::TargetingComputer,
                10.0 * d.specialValues[targetingComputerEntry(d.techBase)]);
}

void addItems(Sum& sum, const MechDesign& d, const EquipmentTable& table) {
    // The list is built once here because the melee pass and the item pass both read it.
    const std::vector<MountedItem> items = mountedItems(d, table);
    // Melee weapons are priced by their design-dependent weight.
    for (const MountedItem& item : items) {
        if (item.traits.is(KnownItem::Sword))
            sum.add(CostTerm::MeleeWeapons, 10.0 * d.specialValues[SpecialValue::SwordWeight]);
        if (item.traits.is(KnownItem::Hatchet))
            sum.add(CostTerm::MeleeWeapons, 5.0 * d.specialValues[SpecialValue::Hatchet]);
    }
    // Record prices are in C-Bills, so dividing by 1000 gives thousands; missile ammunition is
    // then scaled by its Artemis factor.
    for (const MountedItem& item : items)
        sum.add(CostTerm::Items, item.record->price / 1000.0 * ammoFactor(d, item));

    // A Clan location pays its CASE price once, however many explosive slots it holds; the break
    // ends the scan at the first one.
    if (isClan(d)) {
        for (Location location : allLocations) {
            for (int slot = 1; slot <= slotsPerLocation; ++slot) {
                const SlotEntry& e = d.grid.at(location, slot);
                if (e.content > 0 && table.record(e.ref()).explosive) {
                    sum.add(CostTerm::ClanExplosives, clanCasePrice);
                    break;
                }
            }
        }
    }
    // Armored components are priced per slot, not per item, so an item spanning three armored
    // slots pays three times.
    for (Location location : allLocations)
        for (int slot = 1; slot <= slotsPerLocation; ++slot)
            if (d.grid.at(location, slot).flags & slotflag::armored)
                sum.add(CostTerm::ArmoredComponents, armoredSlotPrice);
    for (Location location : turretLoadLocations)
        sum.add(CostTerm::Turrets, 10.0 * turretWeight(d.turretLoad[location]));
}

}  // namespace

CostSheet costSheet(const MechDesign& design, const EquipmentTable& table) {
    Sum sum;
    addFrame(sum, design);
    addEngineAndMovement(sum, design);
    addOptions(sum, design, table);
    addItems(sum, design, table);

    CostSheet& sheet = sum.sheet();
    // For example, a sum of 1000 on a 50-ton omni design gives 1000 * 1.25 * 1.5 = 1875, a price
    // of 1875000.
    double k = sheet.sum;
    if (isOmni(design)) k *= omniFactor;
    k *= 1 + design.mechWeight / 100.0;
    sheet.total = k;
    // Adding 0.5 before the floor rounds a half upward to the next whole C-Bill.
    sheet.price = std::floor(k * 1000 + 0.5);
    return sheet;
}

double priceOf(const MechDesign& design, const EquipmentTable& table) {
    return costSheet(design, table).price;
}

void computeCost(MechDesign& design, const EquipmentTable& table) {
    design.mechCost = priceOf(design, table);
}

}  // namespace tarvex
