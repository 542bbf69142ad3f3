/*
 * Checks the physical layout of the critical grid: where mounted items lie, and whether the fixed
 * components sit where the frame and options put them. itemBreak tallies each live mounted row's
 * slots per location and tests its size and spread. fixedBreak tests the leg actuators, the single
 * cockpit and the centre torso's engine and gyro counts. firstLayoutBreak runs the fixed check
 * only once the item check passes.
 */
#include "changes/layout_check.h"

#include <array>
#include <vector>

#include "model/slot_upkeep.h"
#include "options/engine.h"
#include "options/fixed_slots.h"

namespace tarvex {

namespace {

// Ordered by slot: entry k belongs in slot k + 1 of each leg, and legActuatorNames runs parallel
// to it.
constexpr std::array<FixedItem, 4> legActuators{FixedItem::HipActuator, FixedItem::UpperLegActuator,
                                                FixedItem::LowerLegActuator,
                                                FixedItem::FootActuator};
constexpr std::array<const char*, 4> legActuatorNames{"hip actuator", "upper leg actuator",
                                                      "lower leg actuator", "foot actuator"};

// Counts the slots of one location that hold the given fixed component, over all slotsPerLocation
// slots whether or not they lie within the slot count.
int fixedSlots(const MechDesign& d, Location location, FixedItem item) {
    int n = 0;
    for (int slot = 1; slot <= slotsPerLocation; ++slot)
        n += holdsFixed(d, location, slot, item) ? 1 : 0;
    return n;
}

// The two locations one item may lie in: those the Multiple Area Installation joins (a
// side torso with the centre torso or its arm), and the head with the centre torso,
// where a head launcher keeps its fire-control slot.
bool mayShareItem(Location a, Location b) {
    // The order of the two locations does not matter: (CenterTorso, LeftTorso) matches as well as
    // (LeftTorso, CenterTorso).
    const auto pair = [&](Location x, Location y) {
        return (a == x && b == y) || (a == y && b == x);
    };
    return pair(Location::LeftTorso, Location::CenterTorso) ||
           pair(Location::CenterTorso, Location::RightTorso) ||
           pair(Location::LeftTorso, Location::LeftArm) ||
           pair(Location::RightTorso, Location::RightArm) ||
           pair(Location::Head, Location::CenterTorso);
}

std::string itemBreak(const Editor& editor) {
    const MechDesign& d = editor.design;
    const int rows = d.mounted.size();
    // Per mounted row, a slot count for each location. Rows are numbered from 1, so index 0 is
    // unused.
    std::vector<PerLocation<int>> slots(static_cast<std::size_t>(rows) + 1, PerLocation<int>{});
    for (Location location : allLocations) {
        for (int slot = 1; slot <= slotsPerLocation; ++slot) {
            const SlotEntry& e = d.grid.at(location, slot);
            if (e.content <= 0 || e.listType < ListType::Energy || e.listType > ListType::Other)
                continue;
            if (e.mountedRow < 1 || e.mountedRow > rows) continue;  // the item checks' concern
            ++slots[static_cast<std::size_t>(e.mountedRow)][location];
        }
    }
    for (int row = 1; row <= rows; ++row) {
        if (!d.mounted.isLive(row)) continue;
        const PerLocation<int>& in = slots[static_cast<std::size_t>(row)];
        int total = 0;
        std::vector<Location> where;
        for (Location location : allLocations) {
            total += in[location];
            if (in[location] > 0) where.push_back(location);
        }
        if (total == 0) continue;  // waiting in the critical list
        const std::string name = editor.record(d.mounted[row]).name;
        const int needed = itemCriticals(editor, d.mounted[row]);
        // A placed row must fill exactly its size, wherever its slots lie. The message names the
        // first location found holding it.
        if (total != needed)
            return name + " fills " + std::to_string(total) + " slots (in the " +
                   locationNames[where.front()] + ") but needs " + std::to_string(needed);
        // More than two locations always fails. Two pass only when mayShareItem joins them:
        // LeftTorso with LeftArm passes, LeftArm with LeftLeg does not.
        if (where.size() > 2 || (where.size() == 2 && !mayShareItem(where[0], where[1])))
            return name + " lies in the " + locationNames[where[0]] + " and the " +
                   locationNames[where[1]] + (where.size() > 2 ? " and beyond" : "") +
                   ", which cannot share an item";
    }
    return {};
}

std::string fixedBreak(const MechDesign& d) {
    for (Location leg : {Location::LeftLeg, Location::RightLeg}) {
        // Slots 1 to 4 of each leg must hold hip, upper leg, lower leg and foot actuator in that
        // order. The first one missing is reported.
        for (int slot = 1; slot <= static_cast<int>(legActuators.size()); ++slot) {
            if (!holdsFixed(d, leg, slot, legActuators[static_cast<std::size_t>(slot - 1)]))
                return std::string("the ") + locationNames[leg] + " lacks its " +
                       legActuatorNames[static_cast<std::size_t>(slot - 1)] + " in slot " +
                       std::to_string(slot);
        }
    }
    int cockpits = 0;
    for (Location location : allLocations) cockpits += fixedSlots(d, location, FixedItem::Cockpit);
    // Counted over every location, so a second cockpit anywhere fails as much as none.
    if (cockpits != 1)
        return "the design holds " + std::to_string(cockpits) + " cockpit slots instead of one";

    // Expected engine slots start from the base count, lose compactEngineGap for a compact engine
    // and gain largeEngineSlots for a large one. The two adjustments are independent terms.
    const int engine = centreTorsoEngineSlots - (d.engine == EngineType::Compact ? compactEngineGap : 0) +
                       (largeEngine(d) ? largeEngineSlots : 0);
    if (const int found = fixedSlots(d, Location::CenterTorso, FixedItem::Engine); found != engine)
        return "the Center Torso holds " + std::to_string(found) + " engine slots where the " +
               "engine calls for " + std::to_string(engine);
    // The gyro count is worked out the same way: the standard count, less compactGyroGap for a
    // compact gyro, plus xlGyroExtra for an XL one.
    const int gyro = standardGyroSlots - (d.gyro == GyroType::Compact ? compactGyroGap : 0) +
                     (d.gyro == GyroType::XL ? xlGyroExtra : 0);
    if (const int found = fixedSlots(d, Location::CenterTorso, FixedItem::Gyro); found != gyro)
        return "the Center Torso holds " + std::to_string(found) + " gyro slots where the " +
               "gyro calls for " + std::to_string(gyro);
    return {};
}

}  // namespace

std::string firstLayoutBreak(const Editor& editor) {
    // An item break is reported before any fixed-component break.
    if (std::string found = itemBreak(editor); !found.empty()) return found;
    return fixedBreak(editor.design);
}

}  // namespace tarvex
