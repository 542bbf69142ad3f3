#include "options/artemis.h"

#include <optional>
#include <string>

#include "model/design_helpers.h"
#include "model/slot_attributes.h"
#include "model/slot_upkeep.h"
#include "model/summary.h"

namespace tarvex {

namespace {

bool covers(Artemis choice, RackKind kind) {
    const Artemis own = kind == RackKind::srm ? Artemis::Srms : Artemis::Lrms;
    return choice == own || choice == Artemis::Both;
}

// A missile rack of the kind; Streak racks guide themselves and take no fire control.
bool matchingRack(const Editor& editor, const ItemRef& ref, RackKind kind) {
    if (ref.listType != ListType::Missile) return false;
    const ItemTraits& rack = editor.traits(ref);
    return rack.in(kind == RackKind::srm ? ItemFamily::Srm : ItemFamily::Lrm) &&
           !rack.in(ItemFamily::Streak);
}

int firstEmptySlot(const MechDesign& d, Location location) {
    for (int slot = 1; slot <= d.grid.slotCount(location); ++slot)
        if (d.grid.at(location, slot).isEmpty()) return slot;
    return 0;
}

// Gives a placed rack its fire-control slots, in its own location or, from the head or
// the centre torso, in the other of the two; a rack with room in neither goes back to
// the critical list and gets its fire control when it is installed again.
void fitPlacedRack(Editor& editor, int row, const FireControlFigures& system) {
    MechDesign& d = editor.design;
    std::optional<Location> found;
    int first = 0;
    for (Location l : allLocations)
        for (int s = 1; s <= slotsPerLocation && !found; ++s)
            if (d.grid.at(l, s).mountedRow == row) found = l, first = s;
    if (!found) return;
    const Location location = *found;
    const SlotEntry rack = d.grid.at(location, first);
    const bool onTurret = (rack.flags & slotflag::turret) != 0;

    std::optional<Location> fitted;
    if (freeSlots(d, location) >= system.extraSlots) {
        fitted = location;
    } else if ((location == Location::Head || location == Location::CenterTorso) && !onTurret) {
        // A rack on a turret must lie wholly on it, so it cannot spill over.
        const Location partner =
            location == Location::Head ? Location::CenterTorso : Location::Head;
        if (freeSlots(d, partner) >= system.extraSlots) fitted = partner;
    }
    if (!fitted) {
        uninstallPlacedItem(editor, location, first);
        return;
    }
    const Location target = *fitted;
    const bool rear = (rack.flags & slotflag::rear) != 0;
    std::int16_t flags = slotflag::artemis;
    if (rear) flags |= slotflag::rear;
    if (onTurret && target == location) flags |= slotflag::turret;
    const std::string text = rear ? "(" + std::string(system.text) + ")" : system.text;
    for (int i = 0; i < system.extraSlots; ++i) {
        const int slot = firstEmptySlot(d, target);
        SlotEntry& e = d.grid.at(target, slot);
        e.techBase = rack.techBase;
        e.listType = rack.listType;
        e.content = rack.content;
        e.mountedRow = rack.mountedRow;
        e.flags = flags;
        setSlotText(d, target, slot, text);
    }
}

void selectArtemis(Editor& editor, Artemis chosen, ArtemisSystem system,
                   Artemis MechDesign::*field) {
    MechDesign& d = editor.design;
    const Artemis old = d.*field;
    for (RackKind kind : {RackKind::srm, RackKind::lrm}) {
        if (covers(old, kind) && !covers(chosen, kind)) applyArtemis(editor, kind, system, false);
        if (!covers(old, kind) && covers(chosen, kind)) applyArtemis(editor, kind, system, true);
    }
    d.*field = chosen;
    // The racks now weigh what the new choice says, turret-borne ones included.
    syncTurretLoads(editor);
    updateTonnageSummary(editor);
}

// One kind of rack never carries both systems: a choice of one system closes the
// kinds it covers to the other.
bool choiceOffered(Artemis otherChoice, Artemis choice) {
    if (choice == Artemis::Both) return otherChoice == Artemis::None;
    if (choice == Artemis::Srms) return !covers(otherChoice, RackKind::srm);
    if (choice == Artemis::Lrms) return !covers(otherChoice, RackKind::lrm);
    return true;
}

}  // namespace

void applyArtemis(Editor& editor, RackKind kind, ArtemisSystem system, bool adding) {
    MechDesign& d = editor.design;
    const FireControlFigures& f = fireControlFigures(system);
    if (!adding) {
        // The fire control still in force is the old choice's, so it tells the slots of
        // this system apart from those of the other.
        for (Location l : allLocations) {
            for (int s = 1; s <= slotsPerLocation; ++s) {
                const SlotEntry& e = d.grid.at(l, s);
                if (e.content <= 0 || !(e.flags & slotflag::artemis)) continue;
                const ItemRef ref = e.ref();
                if (!matchingRack(editor, ref, kind)) continue;
                const bool thisSystem = system == ArtemisSystem::iv ? artemisIVApplies(editor, ref)
                                                                    : artemisVApplies(editor, ref);
                if (thisSystem) emptySlot(editor, l, s);
            }
        }
    }
    for (int row = 1; row <= d.mounted.size(); ++row) {
        if (!d.mounted.isLive(row) || !matchingRack(editor, d.mounted[row], kind)) continue;
        if (adding) fitPlacedRack(editor, row, f);
        addToCategory(d, SummaryCategory::Weapons, adding ? f.tons : -f.tons);
    }
}

void selectArtemisIV(Editor& editor, Artemis chosen) {
    selectArtemis(editor, chosen, ArtemisSystem::iv, &MechDesign::artemisIV);
}

void selectArtemisV(Editor& editor, Artemis chosen) {
    selectArtemis(editor, chosen, ArtemisSystem::v, &MechDesign::artemisV);
}

bool artemisVMenuOffered(const MechDesign& d) {
    return d.techBase == TechBase::Clan;
}

bool artemisIVChoiceOffered(const MechDesign& d, Artemis choice) {
    return choiceOffered(d.artemisV, choice);
}

bool artemisVChoiceOffered(const MechDesign& d, Artemis choice) {
    return choiceOffered(d.artemisIV, choice);
}

}  // namespace tarvex
