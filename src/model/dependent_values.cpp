#include "model/dependent_values.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "model/design_helpers.h"
#include "model/slot_attributes.h"
#include "model/slot_upkeep.h"
#include "model/summary.h"

namespace tarvex {

namespace {

constexpr const char* unrecognizedMessage =
    "Error: Unrecognized item while recalculating special items!!  Program halted.";

double roundDown(double v) {
    return std::floor(v);
}

// Whether the construction options hold an item of the internal list whose weight
// and slots are this entry; that item has no MountedList row of its own.
bool optionOwns(const MechDesign& d, int k) {
    switch (static_cast<SpecialValue>(k)) {
        case SpecialValue::MascInnerSphere:
            return d.techBase == TechBase::InnerSphere && d.myomer == Myomer::Masc;
        case SpecialValue::MascClan:
            return d.techBase == TechBase::Clan && d.myomer == Myomer::Masc;
        case SpecialValue::TargetingComputerClan:
            return d.techBase == TechBase::Clan && d.sensors == Sensors::TargetingComputer;
        case SpecialValue::TargetingComputerInnerSphere:
            return d.techBase == TechBase::InnerSphere && d.sensors == Sensors::TargetingComputer;
        case SpecialValue::Supercharger:
            return d.engineSecondary;
        default:
            return false;
    }
}

// The internal item an option-owned entry stands for, when it has to go back to the
// critical list.
ItemRef ownedItem(int k) {
    constexpr auto masc = static_cast<std::int16_t>(internal_item::masc);
    constexpr auto computer = static_cast<std::int16_t>(internal_item::targetingComputer);
    constexpr auto internal = ListType::Internal;
    constexpr auto innerSphere = static_cast<std::int16_t>(TechBase::InnerSphere);
    constexpr auto clan = static_cast<std::int16_t>(TechBase::Clan);
    switch (static_cast<SpecialValue>(k)) {
        case SpecialValue::MascInnerSphere:
            return {innerSphere, internal, masc};
        case SpecialValue::MascClan:
            return {clan, internal, masc};
        case SpecialValue::TargetingComputerClan:
            return {clan, internal, computer};
        case SpecialValue::TargetingComputerInnerSphere:
            return {innerSphere, internal, computer};
        default:
            return {};
    }
}

bool refersTo(const EquipmentRecord& r, int k) {
    return r.weight == static_cast<float>(-k) || r.criticals == -k || r.damage == -k;
}

// Every item that weighs what the entry says carries the change: two hatchets on a
// design both grow when the tonnage does, and each keeps the category it was added to.
void moveWeights(Editor& editor, int k, float change) {
    MechDesign& d = editor.design;
    if (optionOwns(d, k)) addToCategory(d, SummaryCategory::OtherEquipment, change);
    for (int row = 1; row <= d.mounted.size(); ++row) {
        if (!d.mounted.isLive(row)) continue;
        const ItemRef ref = d.mounted[row];
        if (editor.record(ref).weight != static_cast<float>(-k)) continue;
        addToCategory(d,
                      ref.listType == ListType::Other ? SummaryCategory::OtherEquipment
                                                      : SummaryCategory::Weapons,
                      change);
    }
}

bool stillUnplaced(const MechDesign& d, int mountedRow) {
    for (const UnplacedRow& r : d.unplaced.rows)
        if (r.mountedRow == mountedRow) return true;
    return false;
}

// The item at (j, s) no longer needs as many slots: the highest of its slots in j go.
// At zero it has no slots left and waits in the critical list again.
void shrinkItem(Editor& editor, int k, Location j, int s, int d, bool gone) {
    MechDesign& design = editor.design;
    const SlotEntry item = design.grid.at(j, s);
    for (int slot = slotsPerLocation; slot >= 1 && d > 0; --slot) {
        SlotEntry& e = design.grid.at(j, slot);
        if (e.mountedRow != item.mountedRow || e.content != item.content ||
            e.listType != item.listType)
            continue;
        emptySlot(editor, j, slot);
        --d;
    }
    if (!gone) return;
    if (item.mountedRow > 0) {
        if (!design.mounted.isLive(item.mountedRow) || stillUnplaced(design, item.mountedRow))
            return;
        const ItemRef ref = design.mounted[item.mountedRow];
        appendUnplaced(design, ref, item.mountedRow);
        return;
    }
    const ItemRef ref = ownedItem(k);
    if (ref.itemIndex == 0) editor.host.halt(unrecognizedMessage);
    appendUnplaced(design, ref, noMountedRow);
}

// The item at (j, s) needs d more slots: it takes the lowest empty slots of its
// location, or goes back to the critical list whole when they are not there.
void growItem(Editor& editor, Location j, int s, int d) {
    MechDesign& design = editor.design;
    if (freeSlots(design, j) < d) {
        uninstallPlacedItem(editor, j, s);
        return;
    }
    const SlotEntry item = design.grid.at(j, s);
    const std::string name = editor.record(item.ref()).name;
    for (int slot = 1; slot <= design.grid.slotCount(j) && d > 0; ++slot) {
        SlotEntry& e = design.grid.at(j, slot);
        if (!e.isEmpty()) continue;
        e.techBase = item.techBase;
        e.listType = item.listType;
        e.content = item.content;
        e.mountedRow = item.mountedRow;
        // A turret carries the whole item, the slots it grows into as well.
        e.flags = static_cast<std::int16_t>(item.flags & slotflag::turret);
        setSlotText(design, j, slot, name);
        --d;
    }
}

void adjustSlots(Editor& editor, int k, int oldCount, int newCount) {
    MechDesign& design = editor.design;
    const int d = std::abs(newCount - oldCount);
    if (d == 0) return;
    for (Location j : allLocations) {
        // Each item in the location changes once, however many of its slots the scan
        // meets afterwards.
        std::vector<SlotEntry> done;
        for (int s = 1; s <= slotsPerLocation; ++s) {
            const SlotEntry e = design.grid.at(j, s);
            if (e.content <= 0) continue;
            if (editor.record(e.ref()).criticals != -k) continue;
            const auto same = [&e](const SlotEntry& x) {
                return x.mountedRow == e.mountedRow && x.content == e.content &&
                       x.listType == e.listType;
            };
            if (std::any_of(done.begin(), done.end(), same)) continue;
            done.push_back(e);
            if (newCount > oldCount)
                growItem(editor, j, s, d);
            else
                shrinkItem(editor, k, j, s, d, newCount == 0);
        }
    }
}

}  // namespace

float computeSpecialValue(const Editor& editor, int k) {
    const MechDesign& d = editor.design;
    const double t = d.mechWeight;
    const double direct = d.directFireTonnage;
    const double engine = d.tonnage[SummaryCategory::Engine];
    // The constants are the game's rounding: 0.999 rounds a fraction up while a
    // whole quotient stays whole, 0.49 takes the supercharger to the half ton below.
    switch (static_cast<SpecialValue>(std::abs(k))) {
        case SpecialValue::Hatchet:
        case SpecialValue::SwordSlots:
            return static_cast<float>(roundDown(t / 15 + 0.999));
        case SpecialValue::MascInnerSphere:
            return static_cast<float>(roundDown(t / 20 + 0.5));
        case SpecialValue::MascClan:
            return static_cast<float>(roundDown(t / 25 + 0.5));
        case SpecialValue::TargetingComputerClan:
            return static_cast<float>(roundDown(direct / 5 + 0.999));
        case SpecialValue::TargetingComputerInnerSphere:
            return static_cast<float>(roundDown(direct / 4 + 0.999));
        case SpecialValue::HatchetDamage:
            return static_cast<float>(roundDown(t / 5 + 0.5));
        case SpecialValue::Supercharger:
            return static_cast<float>(roundDown((engine / 10 + 0.49) * 2) / 2);
        case SpecialValue::SwordWeight:
            return static_cast<float>(roundDown(t / 20 * 2 + 0.999) / 2);
        case SpecialValue::SwordDamage:
            return static_cast<float>(roundDown(t / 10 + 1 + 0.999));
        default:
            return 0.0f;
    }
}

void recalculateSpecialValues(Editor& editor) {
    MechDesign& d = editor.design;
    for (int k = 1; k <= specialValueEntries; ++k) {
        const float next = computeSpecialValue(editor, k);
        float& kept = d.specialValues.entries[static_cast<std::size_t>(k)];
        const float old = kept;
        if (next == old) continue;
        bool inUse = optionOwns(d, k);
        for (int row = 1; row <= d.mounted.size() && !inUse; ++row)
            inUse = d.mounted.isLive(row) && refersTo(editor.record(d.mounted[row]), k);
        if (inUse) {
            if (weighsBySpecialValue(k)) moveWeights(editor, k, next - old);
            if (sizedBySpecialValue(k))
                adjustSlots(editor, k, roundHalfEven(old), roundHalfEven(next));
        }
        kept = next;
    }
    // An item whose weight moved may sit on a turret, whose weight follows its load.
    syncTurretLoads(editor);
}

}  // namespace tarvex
