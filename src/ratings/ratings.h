#pragma once

#include <functional>

#include "database/equipment.h"
#include "model/design.h"
#include "core/host.h"

// Both ratings together, and the Edit menu's commands that compute one of them.

namespace tarvex {

// The battle value, then the price: what saving and printing show and store.
void computeRatings(MechDesign& design, const EquipmentTable& table);

// "Calculate &Battle Value": computes it and says what the figure assumes. `shown`, when
// given, runs between the two, so that the figure is on screen before its note.
void calculateBattleValue(MechDesign& design, const EquipmentTable& table, Host& host,
                          const std::function<void()>& shown = {});
// "Calculate &Price of Mech": computes it and says what the figure assumes.
void calculatePrice(MechDesign& design, const EquipmentTable& table, Host& host,
                    const std::function<void()>& shown = {});

}  // namespace tarvex
