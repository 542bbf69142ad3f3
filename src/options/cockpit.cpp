/*
 * Handles a mech design's cockpit and sensor choices. selectCockpit and selectSensors first take
 * the old choice's built-in components out of the grid and the summary, then store the new choice,
 * install its components and refresh the tonnage summary. The slot helpers search a location in
 * either direction; claimSlot and placeInOrder use an empty slot first and otherwise send an item
 * back to the critical list to make room. When room is short, an install messages the host and
 * falls back to the standard choice; when counted room still cannot be filled, it halts through
 * the host.
 */
#include "options/cockpit.h"

#include <array>
#include <optional>

#include "model/design_helpers.h"
#include "model/item_lists.h"
#include "model/slot_attributes.h"
#include "model/slot_upkeep.h"
#include "model/summary.h"
#include "options/fixed_slots.h"

namespace tarvex {

namespace {

// Every head search and count here runs over slots 1 through 6.
constexpr int headSlots = 6;

// Tons the summary gains or loses when a choice goes in or out; cockpitPlace and sensorsPlace
// report the same figures, so the record sheet matches the summary.
constexpr double commandConsoleWeight = 3.0;
constexpr double smallCockpitSaving = 1.0;
constexpr double torsoCockpitExtra = 1.0;
constexpr double targetingSensorsWeight = 0.5;

constexpr const char* smallCockpitNoRoomMessage =
    "Error: cannot free up space in the head to remove the small cockpit; system was not "
    "removed.";
constexpr const char* torsoCockpitNoHeadRoomMessage =
    "Error: There is not enough room to remount the cockpit in the head; system was not "
    "removed.";
constexpr const char* torsoCockpitRemovalHalt =
    "Critical error trying to remove torso mounted cockpit!!  Program Halted.";
constexpr const char* consoleNoRoomMessage =
    "Error: Can't find room in the head for the command console; system was not installed.";
constexpr const char* torsoCockpitNoRoomMessage =
    "Error - not enough space in the torsos to install a Torso-Mounted Cockpit; system was not "
    "installed.";
constexpr const char* torsoCockpitInstallHalt =
    "Critical Error trying to install Torso Mounted Cockpit - Program Halted.";
constexpr const char* nullSignatureNoRoomMessage =
    "Error: Not enough space to install Null Signature System - it requires a free slot in all "
    "locations except the head.";

// Pairs a head-mounted targeting component with the message shown when the head has no takeable
// slot and the halt text used when a counted slot still cannot be claimed.
struct HeadSensor {
    FixedItem component;
    const char* refusal;
    const char* halt;
};
constexpr HeadSensor variableRange{
    FixedItem::VariableRangeTargeting,
    "Error: No room in head to install Variable Range Targeting system - system not installed.",
    "Critical Error trying to install Variable Range Targeting system - program halted!"};
constexpr HeadSensor multiTracII{
    FixedItem::MultiTracIITargeting,
    "Error: No room in head to install Multi-Trac II Targeting System - system not installed.",
    "Critical Error trying to install Multi-Trac II Targeting System - program halted!"};

void put(MechDesign& d, Location location, int slot, FixedItem item) {
    setFixedSlot(d, location, slot, item, FixedItemNames[static_cast<int>(item)]);
}

bool holdsItem(const MechDesign& d, Location location, int slot) {
    // Positive content marks an equipment item; zero and negative content do not count here.
    return d.grid.at(location, slot).content > 0;
}

// A slot a built-in component may take: an empty one, or one whose item can go back
// to the critical list.
bool takeable(const MechDesign& d, Location location, int slot) {
    return d.grid.at(location, slot).content >= 0;
}

// Counts slots 1 through last that are empty or hold an item; fixed components with negative
// content are not counted.
int takeableSlots(const MechDesign& d, Location location, int last) {
    int n = 0;
    for (int slot = 1; slot <= last; ++slot)
        if (takeable(d, location, slot)) ++n;
    return n;
}

// The first slot in [from..to], searched in either direction, that passes the test.
template <typename Test>
std::optional<int> findSlot(int from, int to, Test passes) {
    // The bound is inclusive in both directions: from 6 to 1 gives step -1 and stops at 0, while
    // from == to checks that one slot.
    const int step = from <= to ? 1 : -1;
    for (int slot = from; slot != to + step; slot += step)
        if (passes(slot)) return slot;
    return std::nullopt;
}

std::optional<int> findFixed(const MechDesign& d, Location location, FixedItem item, int from,
                             int to) {
    return findSlot(from, to, [&](int slot) { return holdsFixed(d, location, slot, item); });
}

std::optional<int> findEmpty(const MechDesign& d, Location location, int from, int to) {
    return findSlot(from, to, [&](int slot) { return d.grid.at(location, slot).isEmpty(); });
}

std::optional<int> findItem(const MechDesign& d, Location location, int from, int to) {
    return findSlot(from, to, [&](int slot) { return holdsItem(d, location, slot); });
}

// Sends the item of a slot back to the critical list, leaving the slot empty.
void displace(Editor& editor, Location location, int slot) {
    if (holdsItem(editor.design, location, slot)) clearSlot(editor, location, slot);
}

// An empty slot found by the first search, else an item's slot found by the second,
// made empty; none when there is neither.
std::optional<int> claimSlot(Editor& editor, Location location, int emptyFrom, int emptyTo,
                             int itemFrom, int itemTo) {
    const MechDesign& d = editor.design;
    // An empty slot is always preferred, so nothing is displaced when there is free room.
    if (const auto slot = findEmpty(d, location, emptyFrom, emptyTo)) return slot;
    const auto slot = findItem(d, location, itemFrom, itemTo);
    if (!slot) return std::nullopt;
    displace(editor, location, *slot);
    // Clearing the slot may still leave it not empty; then nothing is claimed and the caller takes
    // its refusal or halt path.
    if (!d.grid.at(location, *slot).isEmpty()) return std::nullopt;
    return slot;
}

// Places the components in order: empty slots from slot 1 first, then the slots from
// the last one up that are empty or hold items, whose items go back to the critical
// list. Returns how many were placed.
template <std::size_t N>
int placeInOrder(Editor& editor, Location location, int last,
                 const std::array<FixedItem, N>& items) {
    MechDesign& d = editor.design;
    std::size_t placed = 0;
    // The first pass fills empty slots in ascending order, taking the components in array order;
    // if slots 2 and 4 are the only empty ones, the first two components go there.
    for (int slot = 1; slot <= last && placed < N; ++slot)
        if (d.grid.at(location, slot).isEmpty()) put(d, location, slot, items[placed++]);
    // The second pass runs downward from last and skips negative content, so the components placed
    // in the first pass and other fixed parts are kept.
    for (int slot = last; slot >= 1 && placed < N; --slot) {
        if (!takeable(d, location, slot)) continue;
        displace(editor, location, slot);
        if (d.grid.at(location, slot).isEmpty()) put(d, location, slot, items[placed++]);
    }
    return static_cast<int>(placed);
}

bool removeOldCockpit(Editor& editor) {
    MechDesign& d = editor.design;
    switch (d.cockpit) {
        case Cockpit::CommandConsole:
            // The weight comes off even when no console slot is found, which matches the
            // unconditional add on install.
            if (const auto slot =
                    findFixed(d, Location::Head, FixedItem::CommandConsole, 1, headSlots))
                emptySlot(editor, Location::Head, *slot);
            addToCategory(d, SummaryCategory::Controls, -commandConsoleWeight);
            return true;
        case Cockpit::Small: {
            // The second life support comes back, from the bottom of the head up.
            const auto slot = claimSlot(editor, Location::Head, headSlots, 1, headSlots, 1);
            if (!slot) {
                editor.host.message(smallCockpitNoRoomMessage);
                return false;
            }
            put(d, Location::Head, *slot, FixedItem::LifeSupport);
            addToCategory(d, SummaryCategory::Controls, smallCockpitSaving);
            return true;
        }
        case Cockpit::TorsoMounted: {
            // Cockpit plus two life supports need three takeable head slots; this check runs
            // before any change, so a refusal leaves the design as it was.
            if (takeableSlots(d, Location::Head, headSlots) < 3) {
                editor.host.message(torsoCockpitNoHeadRoomMessage);
                return false;
            }
            addToCategory(d, SummaryCategory::Controls, -torsoCockpitExtra);
            constexpr std::array<FixedItem, 3> head{FixedItem::Cockpit, FixedItem::LifeSupport,
                                                    FixedItem::LifeSupport};
            // Placement can only fall short if displacing items did not free slots after the count
            // said they would; the host is halted then.
            if (placeInOrder(editor, Location::Head, headSlots, head) < 3)
                editor.host.halt(torsoCockpitRemovalHalt);
            // Clears the torso-mounted cockpit, sensors and life support from all three torsos,
            // scanning every slot of each.
            for (Location location :
                 {Location::LeftTorso, Location::CenterTorso, Location::RightTorso})
                for (int slot = 1; slot <= slotsPerLocation; ++slot)
                    for (FixedItem f :
                         {FixedItem::Cockpit, FixedItem::Sensors, FixedItem::LifeSupport})
                        if (holdsFixed(d, location, slot, f)) emptySlot(editor, location, slot);
            return true;
        }
        default:
            // The remaining cockpits have no slots or weight to undo.
            return true;
    }
}

void installNewCockpit(Editor& editor) {
    MechDesign& d = editor.design;
    switch (d.cockpit) {
        case Cockpit::CommandConsole: {
            // Takes an empty head slot from the top down; otherwise it displaces an item,
            // searching from slot 6 upward.
            const auto slot = claimSlot(editor, Location::Head, 1, headSlots, headSlots, 1);
            if (!slot) {
                editor.host.message(consoleNoRoomMessage);
                // Falling back to Standard still lets selectCockpit refresh the tonnage summary;
                // no console weight was added.
                d.cockpit = Cockpit::Standard;
                return;
            }
            put(d, Location::Head, *slot, FixedItem::CommandConsole);
            addToCategory(d, SummaryCategory::Controls, commandConsoleWeight);
            return;
        }
        case Cockpit::Small: {
            // The saving applies even if the head holds fewer than two life supports; only the
            // second one found from slot 1 is emptied.
            addToCategory(d, SummaryCategory::Controls, -smallCockpitSaving);
            const auto first = findFixed(d, Location::Head, FixedItem::LifeSupport, 1, headSlots);
            if (!first) return;
            if (const auto second =
                    findFixed(d, Location::Head, FixedItem::LifeSupport, *first + 1, headSlots))
                emptySlot(editor, Location::Head, *second);
            return;
        }
        case Cockpit::TorsoMounted: {
            // Needs two takeable Center Torso slots (cockpit and sensors) and one in each side
            // torso for its life support.
            const bool room =
                takeableSlots(d, Location::CenterTorso, d.grid.slotCount(Location::CenterTorso)) >=
                    2 &&
                takeableSlots(d, Location::LeftTorso, d.grid.slotCount(Location::LeftTorso)) >= 1 &&
                takeableSlots(d, Location::RightTorso, d.grid.slotCount(Location::RightTorso)) >= 1;
            if (!room) {
                editor.host.message(torsoCockpitNoRoomMessage);
                d.cockpit = Cockpit::Standard;
                return;
            }
            addToCategory(d, SummaryCategory::Controls, torsoCockpitExtra);
            // The sensors stay in the head; the pilot moves down into the body.
            for (int slot = 1; slot <= headSlots; ++slot)
                if (holdsFixed(d, Location::Head, slot, FixedItem::Cockpit) ||
                    holdsFixed(d, Location::Head, slot, FixedItem::LifeSupport))
                    emptySlot(editor, Location::Head, slot);
            constexpr std::array<FixedItem, 2> centre{FixedItem::Cockpit, FixedItem::Sensors};
            // Placement uses the full Center Torso slot count, which is the same bound as the room
            // check above.
            if (placeInOrder(editor, Location::CenterTorso, d.grid.slotCount(Location::CenterTorso),
                             centre) != static_cast<int>(centre.size()))
                editor.host.halt(torsoCockpitInstallHalt);
            for (Location location : {Location::LeftTorso, Location::RightTorso}) {
                const int last = d.grid.slotCount(location);
                // Each side torso takes an empty slot from the top, else displaces an item
                // searched from its last slot upward; if there is neither, that side gets no life
                // support.
                if (const auto slot = claimSlot(editor, location, 1, last, last, 1))
                    put(d, location, *slot, FixedItem::LifeSupport);
            }
            return;
        }
        default:
            return;
    }
}

// Builds the targeting computer's reference from the design's tech base code, so its weight is
// looked up for the current tech base.
ItemRef targetingComputer(const MechDesign& d) {
    return {static_cast<std::int16_t>(code(d.techBase)), ListType::Internal,
            static_cast<std::int16_t>(internal_item::targetingComputer)};
}

void removeOldSensors(Editor& editor) {
    MechDesign& d = editor.design;
    switch (d.sensors) {
        // Every copy of the computer is removed, whether placed or unplaced, and its weight comes
        // out of Other Equipment.
        case Sensors::TargetingComputer:
            removeKnownItem(editor, KnownItem::TargetingComputer);
            addToCategory(d, SummaryCategory::OtherEquipment,
                          -itemWeight(editor, targetingComputer(d)));
            return;
        case Sensors::VariableRange:
        case Sensors::MultiTracII: {
            const FixedItem f = d.sensors == Sensors::VariableRange
                                    ? FixedItem::VariableRangeTargeting
                                    : FixedItem::MultiTracIITargeting;
            if (const auto slot = findFixed(d, Location::Head, f, 1, headSlots))
                emptySlot(editor, Location::Head, *slot);
            addToCategory(d, SummaryCategory::Controls, -targetingSensorsWeight);
            return;
        }
        // The null signature system adds no summary weight here, so only its slots are cleared.
        case Sensors::NullSignature:
            for (Location location : locationsBelowHead)
                for (int slot = 1; slot <= slotsPerLocation; ++slot)
                    if (holdsFixed(d, location, slot, FixedItem::NullSignatureSystem))
                        emptySlot(editor, location, slot);
            return;
        default:
            return;
    }
}

void installHeadSensor(Editor& editor, const HeadSensor& sensor) {
    MechDesign& d = editor.design;
    // Zero takeable head slots is refused before anything changes, and the choice drops back to
    // Standard.
    if (takeableSlots(d, Location::Head, headSlots) == 0) {
        editor.host.message(sensor.refusal);
        d.sensors = Sensors::Standard;
        return;
    }
    // Both searches start at slot 1, so the sensor takes the highest empty head slot, else the
    // highest item slot.
    const auto slot = claimSlot(editor, Location::Head, 1, headSlots, 1, headSlots);
    if (!slot) editor.host.halt(sensor.halt);
    put(d, Location::Head, *slot, sensor.component);
    addToCategory(d, SummaryCategory::Controls, targetingSensorsWeight);
}

void installNewSensors(Editor& editor) {
    MechDesign& d = editor.design;
    switch (d.sensors) {
        case Sensors::VariableRange:
            installHeadSensor(editor, variableRange);
            return;
        case Sensors::MultiTracII:
            installHeadSensor(editor, multiTracII);
            return;
        case Sensors::TargetingComputer: {
            const ItemRef ref = targetingComputer(d);
            // The computer is added to the unplaced list with no mounted row, and its weight
            // counts from then on.
            appendUnplaced(d, ref, noMountedRow);
            addToCategory(d, SummaryCategory::OtherEquipment, itemWeight(editor, ref));
            return;
        }
        case Sensors::NullSignature: {
            bool room = true;
            // Room is measured with freeSlots, and placement below uses only empty slots, so no
            // item is displaced; one location without room blocks the whole install.
            for (Location location : locationsBelowHead) room = room && freeSlots(d, location) >= 1;
            if (!room) {
                editor.host.message(nullSignatureNoRoomMessage);
                d.sensors = Sensors::Standard;
                return;
            }
            for (Location location : locationsBelowHead)
                if (const auto slot = findEmpty(d, location, 1, d.grid.slotCount(location)))
                    put(d, location, *slot, FixedItem::NullSignatureSystem);
            return;
        }
        default:
            return;
    }
}

}  // namespace

// Placed slots are scanned first, then the unplaced rows are removed from the last one up, so
// removing a row does not shift rows that are still to be checked.
void removeKnownItem(Editor& editor, KnownItem item) {
    MechDesign& d = editor.design;
    for (Location location : allLocations)
        for (int slot = 1; slot <= d.grid.slotCount(location); ++slot)
            if (editor.traits(d.grid.at(location, slot)).is(item))
                emptySlot(editor, location, slot);
    for (int row = d.unplaced.size(); row >= 1; --row)
        if (editor.traits(d.unplaced[row].ref()).is(item)) removeUnplaced(editor, row);
    // An item taken off a turret no longer weighs on it.
    syncTurretLoads(editor);
}

// Choosing the current cockpit does nothing; a removal that is refused keeps the old cockpit and
// its slots unchanged.
void selectCockpit(Editor& editor, Cockpit chosen) {
    MechDesign& d = editor.design;
    if (chosen == d.cockpit) return;
    if (!removeOldCockpit(editor)) return;
    d.cockpit = chosen;
    installNewCockpit(editor);
    updateTonnageSummary(editor);
}

// Removing sensors never refuses, so the new choice is always stored before its install is tried.
void selectSensors(Editor& editor, Sensors chosen) {
    MechDesign& d = editor.design;
    if (chosen == d.sensors) return;
    removeOldSensors(editor);
    d.sensors = chosen;
    installNewSensors(editor);
    updateTonnageSummary(editor);
}

void toggleSatelliteUplink(Editor& editor) {
    editor.design.sensorsSecondary = !editor.design.sensorsSecondary;
}

// The cockpit becomes Standard even when no console slot is found; the weight comes off only when
// one is.
void dropCommandConsole(Editor& editor) {
    MechDesign& d = editor.design;
    if (const auto slot = findFixed(d, Location::Head, FixedItem::CommandConsole, 1, headSlots)) {
        emptySlot(editor, Location::Head, *slot);
        addToCategory(d, SummaryCategory::Controls, -commandConsoleWeight);
    }
    d.cockpit = Cockpit::Standard;
}

// These figures mirror the install changes: a small cockpit saves 1 ton and a torso-mounted one
// adds 1 ton in the Center Torso.
OptionPlace cockpitPlace(Cockpit cockpit) {
    switch (cockpit) {
        case Cockpit::CommandConsole:
            return {Location::Head, commandConsoleWeight};
        case Cockpit::EnhancedImaging:
            return {Location::Head, 0.0};
        case Cockpit::Small:
            return {Location::Head, -smallCockpitSaving};
        case Cockpit::TorsoMounted:
            return {Location::CenterTorso, torsoCockpitExtra};
        default:
            return {};
    }
}

OptionPlace sensorsPlace(Sensors sensors) {
    // The other choices take no slot of their own in one location, or (the targeting
    // computer) sit wherever its item was placed.
    if (sensors == Sensors::VariableRange || sensors == Sensors::MultiTracII)
        return {Location::Head, targetingSensorsWeight};
    return {};
}

// With no head turret, a command console needs a non-Clan design of at least 60 tons, and enhanced
// imaging needs a tech base other than Inner Sphere.
bool cockpitOffered(const MechDesign& d, Cockpit cockpit) {
    // A head turret leaves no room for the pilot up there.
    if (d.turretLocation == TurretLocation::Head) return cockpit == Cockpit::TorsoMounted;
    if (cockpit == Cockpit::CommandConsole)
        return d.techBase != TechBase::Clan && d.mechWeight >= commandConsoleMinimumTonnage;
    if (cockpit == Cockpit::EnhancedImaging) return d.techBase != TechBase::InnerSphere;
    return true;
}

bool sensorsOffered(const MechDesign& d, Sensors sensors) {
    // The null signature system and the uplink's emissions defeat each other.
    if (sensors == Sensors::NullSignature)
        return d.techBase == TechBase::InnerSphere && !d.sensorsSecondary;
    return true;
}

// This check and sensorsOffered exclude each other, so the menu never shows the uplink and null
// signature together.
bool satelliteUplinkOffered(const MechDesign& d) {
    return d.sensors != Sensors::NullSignature;
}

}  // namespace tarvex
