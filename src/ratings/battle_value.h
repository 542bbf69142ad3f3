#pragma once

#include "database/equipment.h"
#include "model/design.h"

// The battle value: how much a design is worth in play. A defensive part (armor,
// structure, tonnage, defensive equipment, less what unprotected ammunition and surplus
// heat cost it) scaled by how hard the design is to hit, plus an offensive part (its
// weapons) scaled by its speed. Figures are single precision, as the rating has always
// been summed.

namespace tarvex {

// Internal structure points of all eight locations.
float totalInternalPoints(const MechDesign& design);
// Battle values of every mounted item rated as defensive equipment.
float defensiveEquipmentValue(const MechDesign& design, const EquipmentTable& table);
// Explosive items with a slot in the location, less what CASE protects.
float unprotectedExplosives(const MechDesign& design, const EquipmentTable& table,
                            Location location);
// Heat of one turn of firing everything that faces forward, plus movement.
float heatGenerated(const MechDesign& design, const EquipmentTable& table);
float heatDissipated(const MechDesign& design, const EquipmentTable& table);
// How hard the design is to hit: by its best movement, armless and stealth bonuses.
float defensiveFactor(const MechDesign& design);
// The to-hit modifier a target earns by moving mp hexes.
float movementModifier(int mp);
// The weapons' values with their fire control, sensor, turret and C3 modifiers.
float offensiveValue(const MechDesign& design, const EquipmentTable& table);

// The battle value as a whole number.
int battleValueOf(const MechDesign& design, const EquipmentTable& table);
// Computes the battle value and keeps it in the design.
void computeBattleValue(MechDesign& design, const EquipmentTable& table);

}  // namespace tarvex
