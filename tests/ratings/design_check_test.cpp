/*
 * Checks the design-check rules by starting from a ReadyDesign that fires none and changing one
 * thing per case, then comparing the rules of checkDesign's findings in order. Further tests check
 * finding text and error severity through findingLine and hasError. The last two walk the shipped
 * equipment table, checking that ammoFiredBy and isAmmo pair each ammunition-firing weapon with
 * exactly its own ammunition.
 */
#include "ratings/design_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "sheet/sheet_support.h"
#include "support/test_support.h"

namespace tarvex::test {
namespace {

using Rules = std::vector<CheckRule>;

// The default 20-ton design made ready for the table: nothing waiting to be placed, the
// tonnage used to the last quarter ton, armor at its maximum.
struct ReadyDesign {
    // d refers into f.design, so f must be declared first for d to bind to a constructed design.
    Fixture f;
    MechDesign& d = f.design;
    // Clearing the unplaced list, leaving 19.75 t used with 0.25 t spare and filling every front
    // armor position to its maximum keeps the ready case from firing any rule.
    ReadyDesign() {
        d.unplaced.rows.clear();
        d.tonnage[SummaryCategory::Total] = 19.75f;
        d.tonnage[SummaryCategory::Remaining] = 0.25f;
        for (const Location location : allLocations)
            d.armor[frontOf(location)] = d.armorMaximum[frontOf(location)];
    }
    // Looks the item up by name in tech base 1 and mounts it at a single location and slot.
    void put(const std::string& name, Location location, int slot) {
        mount(d, shippedTable(), findItem(1, name), {{location, slot}});
    }
    // Keeps checkDesign's order, so the expected rule lists must match that order as well as their
    // contents.
    Rules fired() const {
        Rules rules;
        for (const Finding& finding : checkDesign(d, shippedTable())) rules.push_back(finding.rule);
        return rules;
    }
};

// The cases probe each threshold from both sides: 20.0 t is not over but 20.25 t is, and 0.5 t
// spare is silent but 0.51 t fires. Armor fires one point below (maximum + 1) / 2, meaning half
// rounded up.
TEST(DesignCheck, EachRuleFiresOnlyWhereItsCaseHolds) {
    struct Case {
        const char* what;
        std::function<void(ReadyDesign&)> change;
        Rules expected;
    };
    using enum CheckRule;
    const std::vector<Case> cases{
        {"ready", [](ReadyDesign&) {}, {}},
        {"a quarter ton over",
         [](ReadyDesign& r) { r.d.tonnage[SummaryCategory::Total] = 20.25f; },
         {OverWeight}},
        {"exactly at the tonnage",
         [](ReadyDesign& r) { r.d.tonnage[SummaryCategory::Total] = 20.0f; },
         {}},
        {"a heat sink waiting",
         [](ReadyDesign& r) {
             // A heat sink left on the unplaced list with no mounted row is enough for
             // ItemsNotPlaced.
             r.d.unplaced.append(UnplacedRow{1, ListType::Internal, 1, noMountedRow});
         },
         {ItemsNotPlaced}},
        {"an autocannon without its ammunition",
         [](ReadyDesign& r) { r.put("AC/10", Location::RightTorso, 1); },
         {WeaponWithoutAmmo}},
        {"an autocannon with its ammunition",
         [](ReadyDesign& r) {
             r.put("AC/10", Location::RightTorso, 1);
             r.put("AC/10 Ammo (10)", Location::LeftTorso, 1);
         },
         {}},
        {"ammunition alone",
         [](ReadyDesign& r) { r.put("SRM 6 Ammo (15)", Location::LeftTorso, 1); },
         {AmmoWithoutWeapon}},
        {"an Ultra AC/5 with the standard AC/5's ammunition",
         [](ReadyDesign& r) {
             // The Ultra AC/5 does not accept standard AC/5 ammunition, so both the weapon and the
             // bin are reported.
             r.put("Ultra AC/5", Location::RightTorso, 1);
             r.put("AC/5 Ammo (20)", Location::LeftTorso, 1);
         },
         {WeaponWithoutAmmo, AmmoWithoutWeapon}},
        {"a laser needs no ammunition",
         [](ReadyDesign& r) { r.put("Medium Laser", Location::RightArm, 1); },
         {}},
        {"large and medium laser: 8 + 3 + 2 running above 10",
         [](ReadyDesign& r) {
             r.put("Large Laser", Location::RightArm, 1);
             r.put("Medium Laser", Location::LeftArm, 1);
         },
         {HeatAboveDissipation}},
        {"armor one point below half",
         [](ReadyDesign& r) {
             int maximum = 0;
             for (const Location l : allLocations) maximum += r.d.armorMaximum[frontOf(l)];
             for (const ArmorPosition p : allArmorPositions) r.d.armor[p] = 0;
             // Every position is zeroed and the whole total is put in the center torso, so only
             // the sum against half the front maximum matters.
             r.d.armor[ArmorPosition::CenterTorso] = (maximum + 1) / 2 - 1;
         },
         {ArmorBelowHalf}},
        {"armor at half",
         [](ReadyDesign& r) {
             int maximum = 0;
             for (const Location l : allLocations) maximum += r.d.armorMaximum[frontOf(l)];
             for (const ArmorPosition p : allArmorPositions) r.d.armor[p] = 0;
             r.d.armor[ArmorPosition::CenterTorso] = (maximum + 1) / 2;
         },
         {}},
        {"0.51 tons left",
         [](ReadyDesign& r) { r.d.tonnage[SummaryCategory::Remaining] = 0.51f; },
         {TonnageUnused}},
        {"half a ton left",
         [](ReadyDesign& r) { r.d.tonnage[SummaryCategory::Remaining] = 0.5f; },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ReadyDesign r;
        c.change(r);
        EXPECT_EQ(r.fired(), c.expected);
    }
}

TEST(DesignCheck, FindingsNameWhatTheyAreAbout) {
    ReadyDesign r;
    r.d.tonnage[SummaryCategory::Total] = 21.5f;
    r.put("Ultra AC/5", Location::RightTorso, 1);
    r.put("LRM 10 Ammo (12)", Location::LeftTorso, 1);
    const std::vector<Finding> findings = checkDesign(r.d, shippedTable());
    // The order is the over-weight error, then the weapon, then the ammunition. hasError is true
    // only because of the first finding, as the two warnings alone give false.
    ASSERT_EQ(findings.size(), 3u);
    EXPECT_TRUE(hasError(findings));
    EXPECT_EQ(findingLine(findings[0]), "error: over weight: 21.50 tons on a 20-ton frame");
    EXPECT_EQ(findingLine(findings[1]), "warning: no ammunition aboard for Ultra AC/5");
    EXPECT_EQ(findingLine(findings[2]), "warning: no weapon aboard fires LRM 10 Ammo (12)");
    EXPECT_FALSE(hasError({findings[1], findings[2]}));
}

// Every weapon of the shipped database that fires ammunition finds exactly its own, and
// every ammunition record is fired by some weapon of its tech base.
TEST(DesignCheck, AmmunitionMatchesOnEveryWeaponOfTheShippedDatabase) {
    const EquipmentTable& table = shippedTable();
    // firedSomewhere restarts for each tech base, so an ammunition record counts only if a weapon
    // of its own base fires it.
    for (int base = 1; base <= 2; ++base) {
        std::vector<ItemRef> firedSomewhere;
        for (int list = 1; list <= pickableListCount; ++list) {
            const ListType type = listTypeFromNumber(list);
            for (int item = 1; item <= table.count(base, type); ++item) {
                const ItemRef ref = itemRef(base, type, item);
                const std::string& name = table.record(ref).name;
                SCOPED_TRACE(name);
                const std::vector<ItemRef> ammo = ammoFiredBy(ref, table);
                // Weapons in the ballistic and missile lists, plus the Anti-Missile System by
                // name, must fire exactly one ammunition record. Every other item must fire none.
                const bool firesAmmo = type == ListType::Ballistic || type == ListType::Missile ||
                                       name == "Anti-Missile System";
                EXPECT_EQ(ammo.size(), firesAmmo ? 1u : 0u);
                for (const ItemRef& a : ammo) {
                    EXPECT_TRUE(isAmmo(a, table));
                    firedSomewhere.push_back(a);
                }
                if (type == ListType::BallisticAmmo || type == ListType::MissileAmmo) {
                    EXPECT_TRUE(isAmmo(ref, table));
                }
            }
        }
        // Second pass: every record in the two ammunition lists must have been matched by some
        // weapon in the first pass.
        for (const ListType type : {ListType::BallisticAmmo, ListType::MissileAmmo})
            for (int item = 1; item <= table.count(base, type); ++item) {
                const ItemRef ref = itemRef(base, type, item);
                EXPECT_NE(std::find(firedSomewhere.begin(), firedSomewhere.end(), ref),
                          firedSomewhere.end())
                    << table.record(ref).name << " is fired by no weapon";
            }
    }
}

TEST(DesignCheck, WeaponKeysFollowTheAmmunitionNames) {
    // Several weapons map to ammunition whose name starts differently, such as Streak SRM 2 to
    // SSRM 2, Machine Gun to MG and Narc Missile Beacon to Narc Pods.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"AC/5", "AC/5 Ammo (20)"},
        {"Ultra AC/5", "Ultra AC/5 Ammo (20)"},
        {"LB 10-X AC", "LB 10-X Ammo (10)"},
        {"Streak SRM 2", "SSRM 2 Ammo (50)"},
        {"Machine Gun", "MG Ammo (200)"},
        {"Gauss Rifle", "Gauss Ammo (8)"},
        {"Light Gauss Rifle", "Light Gauss Ammo (16)"},
        {"Anti-Missile System", "AMS Ammo (12)"},
        {"Narc Missile Beacon", "Narc Pods (6)"},
        {"Sniper Artillery", "Sniper Ammo (10)"},
        {"Arrow IV", "Arrow IV Ammo (5)"},
    };
    const EquipmentTable& table = shippedTable();
    for (const auto& [weapon, ammo] : cases) {
        const std::vector<ItemRef> fired = ammoFiredBy(findItem(1, weapon), table);
        // An ASSERT failure returns from the whole test, so later weapons go unchecked once one
        // weapon fails to match exactly one record.
        ASSERT_EQ(fired.size(), 1u) << weapon;
        EXPECT_EQ(table.record(fired[0]).name, ammo) << weapon;
    }
}

}  // namespace
}  // namespace tarvex::test
