/*
 * Checks a design for what keeps it from the table and returns the findings: over weight and
 * unplaced items as errors, then unmatched weapons and ammunition, heat, thin armor and spare
 * tonnage as warnings. Weapons and ammunition are matched only by name. ammoKey cuts an ammunition
 * record's name before " Ammo (" or " Pods (", weaponAmmoKey shortens a weapon's name the same
 * way, and ammoFiredBy lists the ammunition records of the weapon's tech base whose keys match.
 * checkDesign adds findings in rule order; showDesignCheck joins them one per line into a message
 * box, and hasError asks whether any is an error.
 */
#include "ratings/design_check.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <utility>

#include "model/formats.h"
#include "model/summary.h"
#include "ratings/battle_value.h"
#include "ratings/rating_inputs.h"

namespace tarvex {

namespace {

using ratings::MountedItem;
using ratings::mountedItems;

// The shortenings ammunition names use for the weapons that fire it.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> shortenings{{
    {"Machine Gun", "MG"},
    {"Streak SRM", "SSRM"},
    {"Anti-Missile System", "AMS"},
}};
// The words ammunition names leave off the end of a weapon's name.
constexpr std::array<std::string_view, 4> droppedEndings{" AC", " Rifle", " Artillery",
                                                         " Missile Beacon"};
// The words that part an ammunition name's key from its shot count, tried in this order; the first
// that matches gives the key.
constexpr std::array<std::string_view, 2> ammoWords{" Ammo (", " Pods ("};

// Only these two lists hold ammunition, so a record elsewhere never counts as ammunition even if
// its name matches.
bool ammoList(ListType type) {
    return type == ListType::BallisticAmmo || type == ListType::MissileAmmo;
}

// Comma-separated, with no separator before the first name: {"A", "B"} gives "A, B", and an empty
// list gives an empty string.
std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    return text;
}

// Names once each, in the order first met.
void addOnce(std::vector<std::string>& names, const std::string& name) {
    // Duplicates are dropped, so a message names each record once even when several mounted rows
    // share it.
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}

}  // namespace

// rfind takes the last occurrence of the word. "at > 0" rejects a name that begins with it and
// would give an empty key, and the name must end in ")". Example: "AC/5 Ammo (20)" finds " Ammo ("
// at 4, giving "AC/5".
std::optional<std::string> ammoKey(const EquipmentRecord& ammo) {
    for (const std::string_view word : ammoWords) {
        const auto at = ammo.name.rfind(word);
        if (at != std::string::npos && at > 0 && ammo.name.back() == ')')
            return ammo.name.substr(0, at);
    }
    return std::nullopt;
}

// Example: "Streak SRM 6" becomes "SSRM 6"; "LB 10-X AC" loses " AC" and becomes "LB 10-X".
std::string weaponAmmoKey(const std::string& weaponName) {
    std::string key = weaponName;
    for (const auto& [longForm, shortForm] : shortenings) {
        const auto at = key.find(longForm);
        // Only the first occurrence of each long form is replaced.
        if (at != std::string::npos) key.replace(at, longForm.size(), shortForm);
    }
    for (const std::string_view ending : droppedEndings) {
        // At most one ending is dropped, and only from a name longer than the ending, so the key
        // is never left empty.
        if (key.size() > ending.size() && key.ends_with(ending)) {
            key.erase(key.size() - ending.size());
            break;
        }
    }
    return key;
}

bool isAmmo(const ItemRef& ref, const EquipmentTable& table) {
    return ammoList(ref.listType) && ammoKey(table.record(ref)).has_value();
}

std::vector<ItemRef> ammoFiredBy(const ItemRef& weapon, const EquipmentTable& table) {
    std::vector<ItemRef> found;
    // Ammunition and internal items fire nothing, so they answer an empty list without searching.
    if (ammoList(weapon.listType) || weapon.listType == ListType::Internal) return found;
    const std::string key = weaponAmmoKey(table.record(weapon).name);
    for (const ListType list : {ListType::BallisticAmmo, ListType::MissileAmmo}) {
        for (int item = 1; item <= table.count(weapon.techBase, list); ++item) {
            const ItemRef ammo = itemRef(weapon.techBase, list, item);
            // A record with no ammunition key yields nullopt, which never equals a string, so it
            // is skipped.
            if (ammoKey(table.record(ammo)) == key) found.push_back(ammo);
        }
    }
    return found;
}

std::vector<Finding> checkDesign(const MechDesign& d, const EquipmentTable& table) {
    std::vector<Finding> findings;
    const auto add = [&](Severity severity, CheckRule rule, std::string text) {
        findings.push_back({severity, rule, std::move(text)});
    };

    if (overWeight(d))
        add(Severity::Error, CheckRule::OverWeight,
            "over weight: " + formatFixed2(d.tonnage[SummaryCategory::Total]) + " tons on a " +
                std::to_string(d.mechWeight) + "-ton frame");
    // The count is of rows, and the names are listed once each: three rows holding two different
    // items read "3 items not placed: A, B".
    if (!d.unplaced.rows.empty()) {
        std::vector<std::string> names;
        for (const UnplacedRow& row : d.unplaced.rows) addOnce(names, table.record(row.ref()).name);
        add(Severity::Error, CheckRule::ItemsNotPlaced,
            std::to_string(d.unplaced.rows.size()) + " item" +
                (d.unplaced.rows.size() == 1 ? "" : "s") + " not placed: " + joined(names));
    }

    // Ammunition and the weapons aboard, by the names of both.
    const std::vector<MountedItem> items = mountedItems(d, table);
    // Every ammunition record that some mounted weapon could fire; the idle-ammunition pass below
    // reads it, so this loop must run first.
    std::vector<ItemRef> fired;
    std::vector<std::string> dryWeapons;
    for (const MountedItem& item : items) {
        const std::vector<ItemRef> ammo = ammoFiredBy(item.ref, table);
        if (ammo.empty()) continue;
        fired.insert(fired.end(), ammo.begin(), ammo.end());
        // The weapon has ammunition aboard when any mounted item is one of the records it fires.
        const bool aboard = std::any_of(items.begin(), items.end(), [&](const MountedItem& other) {
            return std::find(ammo.begin(), ammo.end(), other.ref) != ammo.end();
        });
        if (!aboard) addOnce(dryWeapons, item.record->name);
    }
    std::vector<std::string> idleAmmo;
    // Mounted ammunition that appears in no weapon's list is idle.
    for (const MountedItem& item : items)
        if (isAmmo(item.ref, table) &&
            std::find(fired.begin(), fired.end(), item.ref) == fired.end())
            addOnce(idleAmmo, item.record->name);
    if (!dryWeapons.empty())
        add(Severity::Warning, CheckRule::WeaponWithoutAmmo,
            "no ammunition aboard for " + joined(dryWeapons));
    if (!idleAmmo.empty())
        add(Severity::Warning, CheckRule::AmmoWithoutWeapon,
            "no weapon aboard fires " + joined(idleAmmo));

    const float heat = heatGenerated(d, table);
    const float dissipated = heatDissipated(d, table);
    // The comparison uses the unrounded figures and rounds only for the text: heat 20.4 against
    // 20.0 still warns and reads "heat 20 ... dissipation of 20".
    if (heat > dissipated)
        add(Severity::Warning, CheckRule::HeatAboveDissipation,
            "heat " + std::to_string(std::lround(heat)) +
                " with all weapons firing and moving, above the dissipation of " +
                std::to_string(std::lround(dissipated)));

    // The points add every shown position, rear ones included, while the maximum counts the front
    // position of each shown location.
    int points = 0;
    int maximum = 0;
    for (const ArmorPosition p : allArmorPositions)
        if (armorPositionShown(d, p)) points += d.armor[p];
    for (const Location location : allLocations)
        if (locationShown(d, location)) maximum += d.armorMaximum[frontOf(location)];
    // Doubling avoids halves: with a maximum of 151, 75 points warns (150 < 151) and 76 does not.
    if (2 * points < maximum)
        add(Severity::Warning, CheckRule::ArmorBelowHalf,
            "armor " + std::to_string(points) + " points, below half of the maximum " +
                std::to_string(maximum));

    const float left = d.tonnage[SummaryCategory::Remaining];
    // Exactly half a ton left does not warn.
    if (left > 0.5f)
        add(Severity::Warning, CheckRule::TonnageUnused, formatFixed2(left) + " tons left unused");
    return findings;
}

std::string findingLine(const Finding& finding) {
    return std::string(severityName(finding.severity)) + ": " + finding.text;
}

void showDesignCheck(Editor& editor) {
    const std::vector<Finding> findings = checkDesign(editor.design, editor.table);
    std::string text;
    for (const Finding& finding : findings)
        text += (text.empty() ? "" : "\n") + findingLine(finding);
    // Only reads the design; when there are no findings the box shows the ready text instead.
    editor.host.message(findings.empty() ? designReadyText : text, checkDesignTitle);
}

bool hasError(const std::vector<Finding>& findings) {
    return std::any_of(findings.begin(), findings.end(),
                       [](const Finding& f) { return f.severity == Severity::Error; });
}

const char* severityName(Severity severity) {
    // Any severity other than Error reads "warning".
    return severity == Severity::Error ? "error" : "warning";
}

const char* ruleName(CheckRule rule) {
    switch (rule) {
        case CheckRule::OverWeight:
            return "over-weight";
        case CheckRule::ItemsNotPlaced:
            return "items-not-placed";
        case CheckRule::WeaponWithoutAmmo:
            return "weapon-without-ammo";
        case CheckRule::AmmoWithoutWeapon:
            return "ammo-without-weapon";
        case CheckRule::HeatAboveDissipation:
            return "heat-above-dissipation";
        case CheckRule::ArmorBelowHalf:
            return "armor-below-half";
        case CheckRule::TonnageUnused:
            return "tonnage-unused";
    }
    // A value outside the listed rules gets an empty name.
    return "";
}

}  // namespace tarvex
