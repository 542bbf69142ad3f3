#pragma once

#include <optional>
#include <string>
#include <vector>

#include "database/equipment.h"
#include "model/design.h"
#include "model/editor.h"

// What keeps a design from being ready for the table. Each finding follows from a rule
// the program already keeps, or from plain arithmetic on the design: an error makes the
// design unplayable (the File menu will not save or print it), a warning is legal but
// most likely a slip.

namespace tarvex {

enum class Severity { Error, Warning };

enum class CheckRule {
    OverWeight,            // the total above the tonnage: Save and Print refuse it
    ItemsNotPlaced,        // items on the unplaced list: Save and Print refuse it
    WeaponWithoutAmmo,     // a weapon that fires ammunition, and none of its ammunition aboard
    AmmoWithoutWeapon,     // ammunition that no weapon aboard fires
    HeatAboveDissipation,  // all weapons firing plus movement, as the battle value counts it
    ArmorBelowHalf,        // armor below half of the design's maximum
    TonnageUnused,         // more than half a ton left
};

struct Finding {
    Severity severity = Severity::Warning;
    CheckRule rule = CheckRule::OverWeight;
    std::string text;
};

// Every finding, errors first, each rule in the order above.
std::vector<Finding> checkDesign(const MechDesign& design, const EquipmentTable& table);
bool hasError(const std::vector<Finding>& findings);

// The finding as one line: "error: over weight: ...".
std::string findingLine(const Finding& finding);

// "Chec&k Design": every finding in a box titled "Check Design", one a line, or the word
// that the design is ready. Changes nothing.
constexpr const char* checkDesignTitle = "Check Design";
constexpr const char* designReadyText = "No problems found: the design is ready for the table.";
void showDesignCheck(Editor& editor);

// "error" or "warning"; the rule's short name ("over-weight", "ammo-without-weapon").
const char* severityName(Severity severity);
const char* ruleName(CheckRule rule);

// Ammunition records are named for what fires them: "<key> Ammo (<shots>)", or
// "<key> Pods (<shots>)". A weapon's key is its name with the shortenings those names
// use ("Machine Gun" MG, "Streak SRM" SSRM, "Anti-Missile System" AMS) and without the
// word the ammunition leaves off ("LB 10-X AC" LB 10-X, "Gauss Rifle" Gauss,
// "Sniper Artillery" Sniper, "Narc Missile Beacon" Narc). A weapon fires the ammunition
// of its own tech base whose key equals its key exactly, so that "Ultra AC/5" never
// takes "AC/5 Ammo (20)".
std::optional<std::string> ammoKey(const EquipmentRecord& ammo);
std::string weaponAmmoKey(const std::string& weaponName);
// Whether the record is ammunition: a record of an ammunition list named as above.
bool isAmmo(const ItemRef& ref, const EquipmentTable& table);
// The ammunition records of the weapon's tech base that it fires; empty for a weapon that
// fires none (lasers, flamers).
std::vector<ItemRef> ammoFiredBy(const ItemRef& weapon, const EquipmentTable& table);

}  // namespace tarvex
