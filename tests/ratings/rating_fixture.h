#pragma once

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>

#include "database/equipment.h"
#include "model/design.h"

// Small designs for the ratings, built field by field, over a small equipment table
// whose every figure the tests can read off below.

namespace tarvex::test {

namespace rated {
using enum ListType;
// Inner Sphere.                                       heat  BV   price    category
constexpr ItemRef mediumLaser{1, Energy, 1};        //  3    46    40,000  offensive
constexpr ItemRef largeLaser{1, Energy, 2};         //  8   123   100,000  offensive
constexpr ItemRef ultraAC5{1, Ballistic, 1};        //  1   112   200,000  offensive
constexpr ItemRef ac20Ammo{1, BallisticAmmo, 1};    //  0    22     6,000  offensive, explosive
constexpr ItemRef srm6{1, Missile, 1};              //  4    59    80,000  offensive
constexpr ItemRef lrm10{1, Missile, 2};             //  4    90   100,000  offensive
constexpr ItemRef streakSrm2{1, Missile, 3};        //  2    30    15,000  offensive
constexpr ItemRef arrowIV{1, Missile, 4};           // 10   240   450,000  offensive
constexpr ItemRef sniperArtillery{1, Missile, 5};   // 10    85   300,000  offensive
constexpr ItemRef srm6Ammo{1, MissileAmmo, 1};      //  0     7    27,000  offensive, explosive
constexpr ItemRef lrm10Ammo{1, MissileAmmo, 2};     //  0    11    30,000  offensive, explosive
constexpr ItemRef ssrm2Ammo{1, MissileAmmo, 3};     //  0     4    27,000  offensive, explosive
constexpr ItemRef caseItem{1, Other, 1};            //  0     0    50,000  none
constexpr ItemRef caseII{1, Other, 2};              //  0     0   175,000  none
constexpr ItemRef hatchet{1, Other, 3};             //  0     0         0  offensive
constexpr ItemRef sword{1, Other, 4};               //  0     0         0  offensive
constexpr ItemRef c3Computer{1, Other, 5};          //  0     0 1,500,000  offensive
constexpr ItemRef c3Slave{1, Other, 6};             //  0     0   250,000  offensive
constexpr ItemRef heatSink{1, Other, 7};            //  0     0     2,000  none
constexpr ItemRef doubleHeatSink{1, Other, 8};      //  0     0     6,000  none
constexpr ItemRef coolantPod{1, Other, 9};          //  0    30    50,000  none, explosive
constexpr ItemRef antiMissile{1, Other, 10};        //  1    32   100,000  defensive
constexpr ItemRef unratedC3Computer{1, Other, 11};  //  0     0 1,500,000  none
// Clan.
constexpr ItemRef clanErMediumLaser{2, Energy, 1};   //  5   108    80,000  offensive
constexpr ItemRef clanLrm10{2, Missile, 1};          //  4   109   100,000  offensive
constexpr ItemRef clanLrm10Ammo{2, MissileAmmo, 1};  //  0    11    30,000  offensive, explosive
}  // namespace rated

inline const EquipmentTable& ratingTable() {
    static const EquipmentTable table = [] {
        EquipmentTable t(2, 7, 16);
        const auto put = [&t](ItemRef r, const char* name, int heat, int bv, int price,
                              int category, bool explosive = false) {
            EquipmentRecord& e = t.at(r.techBase, r.listType, r.itemIndex);
            e.name = name;
            e.heat = static_cast<std::int16_t>(heat);
            e.battleValue = static_cast<std::int16_t>(bv);
            e.price = price;
            e.bvCategory = static_cast<std::int16_t>(category);
            e.explosive = explosive;
        };
        using namespace rated;
        put(mediumLaser, "Medium Laser", 3, 46, 40000, 1);
        put(largeLaser, "Large Laser", 8, 123, 100000, 1);
        put(ultraAC5, "Ultra AC/5", 1, 112, 200000, 1);
        put(ac20Ammo, "AC/20 Ammo (5)", 0, 22, 6000, 1, true);
        put(srm6, "SRM 6", 4, 59, 80000, 1);
        put(lrm10, "LRM 10", 4, 90, 100000, 1);
        put(streakSrm2, "Streak SRM 2", 2, 30, 15000, 1);
        put(arrowIV, "Arrow IV", 10, 240, 450000, 1);
        put(sniperArtillery, "Sniper Artillery", 10, 85, 300000, 1);
        put(srm6Ammo, "SRM 6 Ammo (15)", 0, 7, 27000, 1, true);
        put(lrm10Ammo, "LRM 10 Ammo (12)", 0, 11, 30000, 1, true);
        put(ssrm2Ammo, "SSRM 2 Ammo (50)", 0, 4, 27000, 1, true);
        put(caseItem, "CASE", 0, 0, 50000, 0);
        put(caseII, "CASE II", 0, 0, 175000, 0);
        put(hatchet, "Hatchet", 0, 0, 0, 1);
        put(sword, "Sword", 0, 0, 0, 1);
        put(c3Computer, "C3 Computer", 0, 0, 1500000, 1);
        put(c3Slave, "C3 Slave", 0, 0, 250000, 1);
        put(heatSink, "Heat Sink", 0, 0, 2000, 0);
        put(doubleHeatSink, "Double Heat Sink", 0, 0, 6000, 0);
        put(coolantPod, "Coolant Pod", 0, 30, 50000, 0, true);
        put(antiMissile, "Anti-Missile System", 1, 32, 100000, 2);
        put(unratedC3Computer, "C3 Computer", 0, 0, 1500000, 0);
        put(clanErMediumLaser, "ER Medium Laser", 5, 108, 80000, 1);
        put(clanLrm10, "LRM 10", 4, 109, 100000, 1);
        put(clanLrm10Ammo, "LRM 10 Ammo (12)", 0, 11, 30000, 1, true);
        t.recognise();
        return t;
    }();
    return table;
}

// A 20-ton two-legged frame with nothing added: actuators in every limb, cockpit,
// sensors and life support in the head, engine and gyro in the centre torso, 33
// internal structure points, ten standard heat sinks (heatQty 10), no armor, no
// movement, 10.25 tons used.
inline MechDesign bareFrame() {
    MechDesign d;
    for (Location location : allLocations) {
        const bool six = location == Location::Head || location == Location::LeftLeg ||
                         location == Location::RightLeg;
        d.grid.setSlotCount(location, six ? 6 : 12);
        for (int slot = six ? 7 : 13; slot <= slotsPerLocation; ++slot)
            d.grid.at(location, slot).content = fixedContent(FixedItem::Blocked);
    }
    const auto fixed = [&d](Location location, std::initializer_list<int> slots, FixedItem item) {
        for (int slot : slots) d.grid.at(location, slot).content = fixedContent(item);
    };
    fixed(Location::Head, {1, 6}, FixedItem::LifeSupport);
    fixed(Location::Head, {2, 5}, FixedItem::Sensors);
    fixed(Location::Head, {3}, FixedItem::Cockpit);
    fixed(Location::CenterTorso, {1, 2, 3, 8, 9, 10}, FixedItem::Engine);
    fixed(Location::CenterTorso, {4, 5, 6, 7}, FixedItem::Gyro);
    for (Location arm : {Location::LeftArm, Location::RightArm}) {
        fixed(arm, {1}, FixedItem::ShoulderActuator);
        fixed(arm, {2}, FixedItem::UpperArmActuator);
        fixed(arm, {3}, FixedItem::LowerArmActuator);
        fixed(arm, {4}, FixedItem::HandActuator);
    }
    for (Location leg : {Location::LeftLeg, Location::RightLeg}) {
        fixed(leg, {1}, FixedItem::HipActuator);
        fixed(leg, {2}, FixedItem::UpperLegActuator);
        fixed(leg, {3}, FixedItem::LowerLegActuator);
        fixed(leg, {4}, FixedItem::FootActuator);
    }
    d.internalPoints = {0, 3, 5, 6, 5, 3, 3, 4, 4};
    d.tonnage = {};
    d.tonnage[SummaryCategory::Total] = 10.25f;
    d.heatQty = 10;
    return d;
}

// Adds an item as a new MountedList row and returns the row.
inline int mount(MechDesign& d, ItemRef ref) {
    d.mounted.rows.push_back(ref);
    ++d.mounted.count;
    return d.mounted.size();
}

// Writes a mounted row into `count` empty slots of a location from `slot` on.
inline void place(MechDesign& d, int row, Location location, int slot, int count = 1,
                  std::int16_t flags = 0) {
    const ItemRef& ref = d.mounted[row];
    for (int s = slot; s < slot + count; ++s) {
        SlotEntry& e = d.grid.at(location, s);
        ASSERT_EQ(e.content, 0) << "slot " << code(location) << "/" << s << " is taken";
        e.techBase = ref.techBase;
        e.listType = ref.listType;
        e.content = ref.itemIndex;
        e.mountedRow = static_cast<std::int16_t>(row);
        e.flags = flags;
    }
}

// Mounts an item and places it in one go; returns its row.
inline int fit(MechDesign& d, ItemRef ref, Location location, int slot, int count = 1,
               std::int16_t flags = 0) {
    const int row = mount(d, ref);
    place(d, row, location, slot, count, flags);
    return row;
}

// An Artemis fire-control slot of a placed launcher: the launcher's planes with flag 8.
inline void artemisSlotOf(MechDesign& d, int row, Location location, int slot) {
    place(d, row, location, slot, 1, slotflag::artemis);
}

}  // namespace tarvex::test
