#pragma once

#include <array>
#include <cstddef>

#include "database/equipment.h"
#include "model/design.h"

// The price of a design in C-Bills: its structure, options and items, a quarter more for
// an omni design, then raised with the tonnage. The sum is kept in thousands of C-Bills,
// in double precision, until the price is rounded to a whole C-Bill.

namespace tarvex {

// The terms of the sum, in the order they are added.
enum class CostTerm {
    Cockpit,
    LifeSupport,
    Sensors,
    Musculature,
    InternalStructure,
    ArmActuators,
    LegActuators,
    Engine,
    Gyro,
    JumpJets,
    JumpBoosters,
    HeatSinks,
    Armor,
    ArtemisFireControl,
    Masc,
    Supercharger,
    TargetingComputer,
    MeleeWeapons,
    Items,
    ClanExplosives,
    ArmoredComponents,
    Turrets,
};
constexpr std::size_t costTermCount = 22;

struct CostSheet {
    std::array<double, costTermCount> terms{};  // thousands of C-Bills
    double sum = 0.0;                           // thousands, all terms added in order
    double total = 0.0;                         // thousands, after the omni and tonnage factors
    double price = 0.0;                         // whole C-Bills

    double term(CostTerm t) const { return terms[static_cast<std::size_t>(t)]; }
};

// Every term of the price and how they add up.
CostSheet costSheet(const MechDesign& design, const EquipmentTable& table);
// The price in whole C-Bills.
double priceOf(const MechDesign& design, const EquipmentTable& table);
// Computes the price and keeps it in the design.
void computeCost(MechDesign& design, const EquipmentTable& table);

}  // namespace tarvex
