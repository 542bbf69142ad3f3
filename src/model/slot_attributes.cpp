#include "model/slot_attributes.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/design_helpers.h"
#include "model/slot_upkeep.h"
#include "model/summary.h"

namespace tarvex {

namespace {

constexpr double armoredSlotWeight = 0.5;
// Armoring the cockpit protects the pilot too and weighs a full ton.
constexpr double armoredCockpitWeight = 1.0;

constexpr const char* turretRemovalHalt =
    "Critical Error trying to remove the turret.  Program Halted.";
constexpr const char* turretNotAddedMessage =
    "Error trying to add turret to specified location.  Turret not added.";

bool validSlot(int slot) {
    return slot >= 1 && slot <= slotsPerLocation;
}

bool sameItem(const SlotEntry& a, const SlotEntry& b) {
    return a.mountedRow == b.mountedRow && a.content == b.content && a.listType == b.listType &&
           a.techBase == b.techBase;
}

void setFlag(SlotEntry& e, std::int16_t flag, bool on) {
    e.flags = static_cast<std::int16_t>(on ? (e.flags | flag) : (e.flags & ~flag));
}

bool whollyIn(const MechDesign& d, const EquipmentTable& table, Location location,
              const SlotEntry& e) {
    if (!d.mounted.isLive(e.mountedRow)) return false;
    int here = 0;
    for (int s = 1; s <= d.grid.slotCount(location); ++s)
        if (d.grid.at(location, s).mountedRow == e.mountedRow) ++here;
    return here == itemCriticals(d, table, d.mounted[e.mountedRow]);
}

// The weight the items attached in a location put on its turret. An item of the
// internal list has no row of its own, so its slots are counted out in item sizes.
float attachedWeight(const Editor& editor, Location location) {
    const MechDesign& d = editor.design;
    std::vector<std::pair<SlotEntry, int>> items;  // an item and how many slots it has here
    for (int s = 1; s <= slotsPerLocation; ++s) {
        const SlotEntry& e = d.grid.at(location, s);
        if (e.content <= 0 || !(e.flags & slotflag::turret)) continue;
        bool known = false;
        for (auto& [item, slots] : items)
            if (sameItem(item, e)) known = (++slots, true);
        if (!known) items.emplace_back(e, 1);
    }
    float load = 0.0f;
    for (const auto& [e, slots] : items) {
        const ItemRef ref = e.ref();
        int count = 1;
        if (e.mountedRow == noMountedRow) {
            const int size = std::max(1, itemCriticals(editor, ref));
            count = (slots + size - 1) / size;
        }
        load += static_cast<float>(count) * itemWeight(editor, ref);
    }
    return load;
}

}  // namespace

bool carriesTurret(const MechDesign& d, Location location) {
    const auto t = d.turretLocation;
    if (location == Location::Head) return t == TurretLocation::Head;
    if (location == Location::LeftTorso)
        return t == TurretLocation::LeftTorso || t == TurretLocation::BothTorsos;
    if (location == Location::RightTorso)
        return t == TurretLocation::RightTorso || t == TurretLocation::BothTorsos;
    return false;
}

bool rearMountOffered(const MechDesign& d, Location location, int slot) {
    if (!validSlot(slot)) return false;
    const SlotEntry& e = d.grid.at(location, slot);
    // A turret turns the weapon already; rear facing is for fixed mounts.
    return !(e.flags & slotflag::turret) && e.content > 0 &&
           (e.listType == ListType::Energy || e.listType == ListType::Ballistic ||
            e.listType == ListType::Missile);
}

// What cannot be armored: nothing at all, what explodes, what is not a component a hit
// can destroy (structure and armor slots), and CASE, which is armor itself.
bool armoredComponentOffered(const MechDesign& design, const EquipmentTable& table,
                             Location location, int slot) {
    if (!validSlot(slot) || !hasSlotCell(location, slot)) return false;
    const SlotEntry& e = design.grid.at(location, slot);
    if (e.isEmpty() || e.content == fixedContent(FixedItem::Blocked)) return false;
    if (e.listType == ListType::BallisticAmmo || e.listType == ListType::MissileAmmo) return false;
    const bool structureOrArmor = e.content > 0 && e.listType == ListType::Internal &&
                                  e.content >= internal_item::endoSteel &&
                                  e.content <= internal_item::reactive;
    return !structureOrArmor && !(e.content > 0 && table.traits(e.ref()).caseUnit());
}

bool turretAttachOffered(const MechDesign& d, const EquipmentTable& table, Location location,
                         int slot) {
    if (!validSlot(slot)) return false;
    const SlotEntry& e = d.grid.at(location, slot);
    if (e.mountedRow <= 0 || e.content <= 0 || (e.flags & slotflag::rear)) return false;
    if (!carriesTurret(d, location)) return false;
    // Only what the record marks for turrets may ride one, whichever turret it is:
    // ammunition in particular never does.
    if (!table.record(e.ref()).turretMountable) return false;
    return whollyIn(d, table, location, e);
}

void toggleRearMount(Editor& editor, Location location, int slot) {
    if (!validSlot(slot)) return;
    MechDesign& d = editor.design;
    const SlotEntry e = d.grid.at(location, slot);
    const bool rear = (e.flags & slotflag::rear) != 0;
    // Turning a mount forward again is always allowed; turning it rearward only where
    // the pop-up offers it.
    const bool allowed = rear ? e.content > 0 : rearMountOffered(d, location, slot);
    if (!allowed || e.mountedRow <= 0) return;
    for (Location l : allLocations) {
        for (int s = 1; s <= slotsPerLocation; ++s) {
            SlotEntry& x = d.grid.at(l, s);
            if (x.mountedRow != e.mountedRow || x.content <= 0) continue;
            setFlag(x, slotflag::rear, !rear);
            setSlotText(editor, l, s);
        }
    }
}

void toggleArmoredComponent(Editor& editor, Location location, int slot) {
    if (!validSlot(slot)) return;
    MechDesign& d = editor.design;
    SlotEntry& e = d.grid.at(location, slot);
    if (e.flags & slotflag::armored) {
        clearArmored(editor, location, slot);
    } else {
        if (!armoredComponentOffered(d, editor.table, location, slot)) return;
        const bool cockpit = e.content == fixedContent(FixedItem::Cockpit);
        addToCategory(d, SummaryCategory::OtherEquipment,
                      cockpit ? armoredCockpitWeight : armoredSlotWeight);
        setFlag(e, slotflag::armored, true);
        setSlotStyle(d, location, slot, SlotStyle::Armored);
    }
    updateTonnageSummary(editor);
}

void toggleTurretAttachment(Editor& editor, Location location, int slot) {
    if (!validSlot(slot) || !turretCapable(location)) return;
    MechDesign& d = editor.design;
    const SlotEntry e = d.grid.at(location, slot);
    if (e.content <= 0) return;
    const bool attach = !(e.flags & slotflag::turret);
    if (attach && !turretAttachOffered(d, editor.table, location, slot)) return;
    for (int s = 1; s <= slotsPerLocation; ++s)
        if (sameItem(d.grid.at(location, s), e))
            setFlag(d.grid.at(location, s), slotflag::turret, attach);
    const float w = itemWeight(editor, e.ref());
    setTurretLoad(editor, location, d.turretLoad[location] + (attach ? w : -w));
    updateTonnageSummary(editor);
}

void setTurretLoad(Editor& editor, Location location, float load) {
    MechDesign& d = editor.design;
    addToCategory(d, SummaryCategory::OtherEquipment,
                  turretWeight(load) - turretWeight(d.turretLoad[location]));
    d.turretLoad[location] = load;
}

bool setTurret(Editor& editor, Location location, bool add) {
    MechDesign& d = editor.design;
    const int last = d.grid.slotCount(location);
    if (add) {
        std::optional<int> slot;
        for (int s = 1; s <= last && !slot; ++s)
            if (d.grid.at(location, s).isEmpty()) slot = s;
        // A full location gives up its last item to make room.
        for (int s = last; s >= 1 && !slot; --s) {
            if (d.grid.at(location, s).content <= 0) continue;
            clearSlot(editor, location, s);
            if (d.grid.at(location, s).isEmpty()) slot = s;
        }
        if (!slot) return false;
        SlotEntry& e = d.grid.at(location, *slot);
        e = SlotEntry{};
        e.content = fixedContent(FixedItem::Turret);
        setSlotText(editor, location, *slot);
    } else {
        std::optional<int> slot;
        for (int s = 1; s <= last && !slot; ++s)
            if (d.grid.at(location, s).content == fixedContent(FixedItem::Turret)) slot = s;
        if (!slot) return false;
        emptySlot(editor, location, *slot);
    }
    // A new or vanished turret carries nothing yet.
    for (int s = 1; s <= slotsPerLocation; ++s)
        setFlag(d.grid.at(location, s), slotflag::turret, false);
    setTurretLoad(editor, location, 0.0f);
    return true;
}

void syncTurretLoads(Editor& editor) {
    MechDesign& d = editor.design;
    for (Location location : {Location::Head, Location::LeftTorso, Location::RightTorso}) {
        const float load = attachedWeight(editor, location);
        if (load != d.turretLoad[location]) setTurretLoad(editor, location, load);
    }
}

void selectTurretLocation(Editor& editor, TurretLocation chosen) {
    MechDesign& d = editor.design;
    const TurretLocation old = d.turretLocation;
    if (chosen == old) return;
    const auto wants = [&chosen](TurretLocation a, TurretLocation b) {
        return chosen == a || chosen == b;
    };
    const bool leftNow = carriesTurret(d, Location::LeftTorso);
    const bool rightNow = carriesTurret(d, Location::RightTorso);
    const bool leftWanted = wants(TurretLocation::LeftTorso, TurretLocation::BothTorsos);
    const bool rightWanted = wants(TurretLocation::RightTorso, TurretLocation::BothTorsos);

    // Out with the turrets the new choice does not keep.
    bool removed = true;
    if (old == TurretLocation::Head) {
        removed = setTurret(editor, Location::Head, false);
    } else {
        if (!leftWanted && leftNow) removed = setTurret(editor, Location::LeftTorso, false);
        if (removed && !rightWanted && rightNow)
            removed = setTurret(editor, Location::RightTorso, false);
    }
    if (!removed) editor.host.halt(turretRemovalHalt);

    // In with the ones it adds.
    bool added = true;
    bool leftAdded = false;
    if (chosen == TurretLocation::Head) {
        added = setTurret(editor, Location::Head, true);
    } else {
        if (leftWanted && !leftNow)
            leftAdded = added = setTurret(editor, Location::LeftTorso, true);
        if (added && rightWanted && !rightNow)
            added = setTurret(editor, Location::RightTorso, true);
    }
    if (!added) editor.host.message(turretNotAddedMessage);

    const bool fromOneTorso = old == TurretLocation::LeftTorso || old == TurretLocation::RightTorso;
    if (!added && chosen == TurretLocation::BothTorsos && fromOneTorso) {
        // The torso turret already there stays, and so does its choice.
        updateTonnageSummary(editor);
        return;
    }
    // Both torsos asked for from no torso turret: a left turret whose right partner
    // found no room comes out again, so that the design holds no turret the menu does
    // not show.
    if (!added && leftAdded && !setTurret(editor, Location::LeftTorso, false))
        editor.host.halt(turretRemovalHalt);
    d.turretLocation = added ? chosen : TurretLocation::None;
    updateTonnageSummary(editor);
}

}  // namespace tarvex
