/*
 * Runs both ratings for saving and printing, and the two Edit menu commands; each command
 * recomputes its rating, lets the caller redraw through `shown`, then shows a fixed note on what
 * the figure assumes.
 */
#include "ratings/ratings.h"

#include "ratings/battle_value.h"
#include "ratings/cost.h"

namespace tarvex {

namespace {

constexpr const char* battleValueNote =
    "Battle Value: Assumes an active C3 network, and standard ammo.  The 200pts for TAG, "
    "Satellite Uplink and Command Console, however, has not been added.";
constexpr const char* priceNote =
    "Mech Cost: Assumes standard ammo, including standard Arrow IV ammo, but with the "
    "exception of Artemis FCS.";

}  // namespace

void computeRatings(MechDesign& design, const EquipmentTable& table) {
    computeBattleValue(design, table);
    computeCost(design, table);
}

void calculateBattleValue(MechDesign& design, const EquipmentTable& table, Host& host,
                          const std::function<void()>& shown) {
    computeBattleValue(design, table);
    // An empty function is skipped, so callers need not pass one.
    if (shown) shown();
    host.message(battleValueNote);
}

void calculatePrice(MechDesign& design, const EquipmentTable& table, Host& host,
                    const std::function<void()>& shown) {
    computeCost(design, table);
    if (shown) shown();
    host.message(priceNote);
}

}  // namespace tarvex
