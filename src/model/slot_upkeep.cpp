#include "model/slot_upkeep.h"

#include <array>
#include <optional>

#include "model/dependent_values.h"
#include "model/design_helpers.h"
#include "model/item_lists.h"
#include "model/summary.h"

namespace tarvex {

namespace {

constexpr const char* handBeforeLowerArmMessage =
    "You cannot reinstall the hand actuator without first reinstalling the lower arm actuator.";

// Artemis fire control serves the SRM or LRM racks the option names; Streak racks
// guide themselves and never take it.
bool artemisApplies(const EquipmentTable& table, const ItemRef& ref, Artemis option) {
    if (option == Artemis::None || ref.listType != ListType::Missile) return false;
    const ItemTraits& rack = table.traits(ref);
    if (rack.in(ItemFamily::Streak)) return false;
    const bool both = option == Artemis::Both;
    const bool srm = (option == Artemis::Srms || both) && rack.in(ItemFamily::Srm);
    const bool lrm = (option == Artemis::Lrms || both) && rack.in(ItemFamily::Lrm);
    return srm || lrm;
}

constexpr std::int16_t lowerArm = fixedContent(FixedItem::LowerArmActuator);
constexpr std::int16_t hand = fixedContent(FixedItem::HandActuator);

// The turret carries one tenth of what is attached to it; taking weight off the
// load moves the turret's share of Other Equipment with it.
void moveTurretLoad(MechDesign& design, Location location, float load) {
    addToCategory(design, SummaryCategory::OtherEquipment,
                  turretWeight(load) - turretWeight(design.turretLoad[location]));
    design.turretLoad[location] = load;
}

void putFixed(Editor& editor, Location location, int slot, FixedItem item) {
    SlotEntry& e = editor.design.grid.at(location, slot);
    e.content = fixedContent(item);
    setSlotText(editor, location, slot);
}

bool sameItem(const SlotEntry& a, const SlotEntry& b) {
    return a.mountedRow == b.mountedRow && a.content == b.content && a.listType == b.listType &&
           a.techBase == b.techBase;
}

// Hand actuator reinstalled into an empty slot 4: the lower arm must come first.
void reinstallHand(Editor& editor, Location location) {
    const SlotEntry& third = editor.design.grid.at(location, lowerArmActuatorSlot);
    if (third.content < 0 && third.content != lowerArm) {
        editor.host.message(handBeforeLowerArmMessage);
        return;
    }
    if (third.content > 0) clearSlot(editor, location, lowerArmActuatorSlot);
    if (editor.design.grid.at(location, lowerArmActuatorSlot).isEmpty())
        clearSlot(editor, location, lowerArmActuatorSlot);
    putFixed(editor, location, handActuatorSlot, FixedItem::HandActuator);
}

void removeArmActuator(Editor& editor, Location location, int slot) {
    MechDesign& d = editor.design;
    if (slot == handActuatorSlot) {
        // A hand weapon is held by the hand: it cannot stay once the hand is gone.
        for (int s = handActuatorSlot + 1; s <= d.grid.slotCount(location); ++s)
            if (editor.traits(d.grid.at(location, s)).handWeapon()) clearSlot(editor, location, s);
        emptySlot(editor, location, handActuatorSlot);
    } else if (slot == lowerArmActuatorSlot) {
        // The hand hangs from the lower arm and goes with it.
        if (d.grid.at(location, handActuatorSlot).content == hand)
            clearSlot(editor, location, handActuatorSlot);
        emptySlot(editor, location, lowerArmActuatorSlot);
    }
}

}  // namespace

bool artemisIVApplies(const MechDesign& design, const EquipmentTable& table, const ItemRef& ref) {
    return artemisApplies(table, ref, design.artemisIV);
}

bool artemisVApplies(const MechDesign& design, const EquipmentTable& table, const ItemRef& ref) {
    return !artemisIVApplies(design, table, ref) && artemisApplies(table, ref, design.artemisV);
}

bool artemisIVApplies(const Editor& editor, const ItemRef& ref) {
    return artemisIVApplies(editor.design, editor.table, ref);
}

bool artemisVApplies(const Editor& editor, const ItemRef& ref) {
    return artemisVApplies(editor.design, editor.table, ref);
}

float itemWeight(const Editor& editor, const ItemRef& ref) {
    const float w = editor.record(ref).weight;
    if (w < 0.0f) return editor.design.specialValues.named(static_cast<int>(-w));
    if (artemisIVApplies(editor, ref)) return w + static_cast<float>(artemisIVFigures.tons);
    if (artemisVApplies(editor, ref)) return w + static_cast<float>(artemisVFigures.tons);
    return w;
}

int itemCriticals(const MechDesign& design, const EquipmentTable& table, const ItemRef& ref) {
    const int c = table.record(ref).criticals;
    if (c < 0) return roundHalfEven(design.specialValues.named(-c));
    if (artemisIVApplies(design, table, ref)) return c + artemisIVFigures.extraSlots;
    if (artemisVApplies(design, table, ref)) return c + artemisVFigures.extraSlots;
    return c;
}

int itemCriticals(const Editor& editor, const ItemRef& ref) {
    return itemCriticals(editor.design, editor.table, ref);
}

std::string slotText(const MechDesign& design, Location location, int slot) {
    if (!hasSlotCell(location, slot)) return {};
    return design.grid.at(location, slot).text;
}

void setSlotText(MechDesign& design, Location location, int slot, const std::string& text) {
    if (hasSlotCell(location, slot)) design.grid.at(location, slot).text = text;
}

void setSlotText(Editor& editor, Location location, int slot) {
    const SlotEntry& e = editor.design.grid.at(location, slot);
    std::string text;
    if (e.content < 0 && -e.content < static_cast<int>(FixedItemNames.size())) {
        text = FixedItemNames[-e.content];
    } else if (e.content > 0) {
        const ItemRef ref = e.ref();
        text = editor.record(ref).name;
        if (e.flags & slotflag::artemis) {
            if (artemisIVApplies(editor, ref))
                text = artemisIVFireControl;
            else if (artemisVApplies(editor, ref))
                text = artemisVFireControl;
        }
        if (e.flags & slotflag::rear) text = "(" + text + ")";
    }
    setSlotText(editor.design, location, slot, text);
}

void setSlotStyle(MechDesign& design, Location location, int slot, SlotStyle style) {
    if (hasSlotCell(location, slot)) design.grid.at(location, slot).style = style;
}

void clearArmored(Editor& editor, Location location, int slot) {
    MechDesign& d = editor.design;
    SlotEntry& e = d.grid.at(location, slot);
    if (!(e.flags & slotflag::armored)) return;
    // An armored cockpit protects the pilot and weighs a full ton.
    const bool cockpit =
        hasSlotCell(location, slot) && e.content == fixedContent(FixedItem::Cockpit);
    const double tons = cockpit ? 1.0 : 0.5;
    addToCategory(d, SummaryCategory::OtherEquipment, -tons);
    e.flags = static_cast<std::int16_t>(e.flags & ~slotflag::armored);
    setSlotStyle(d, location, slot, SlotStyle::Normal);
}

void emptySlot(Editor& editor, Location location, int slot) {
    clearArmored(editor, location, slot);
    SlotEntry& e = editor.design.grid.at(location, slot);
    e.techBase = e.content = e.mountedRow = e.flags = 0;
    e.listType = ListType::None;
    setSlotText(editor.design, location, slot, "");
}

void uninstallPlacedItem(Editor& editor, Location location, int slot) {
    MechDesign& d = editor.design;
    const SlotEntry clicked = d.grid.at(location, slot);
    const ItemRef ref = clicked.ref();
    const int row = clicked.mountedRow;
    const int n = itemCriticals(editor, ref);

    appendUnplaced(d, ref, row);
    // A split item is attached only where the turret is, so the slot clicked may be
    // the part outside it: the turret lets go of the item whichever slot was chosen.
    std::optional<Location> attachedTo;
    const auto clear = [&](Location l, int s) {
        if (!attachedTo && (d.grid.at(l, s).flags & slotflag::turret)) attachedTo = l;
        emptySlot(editor, l, s);
    };
    clear(location, slot);

    if (row > 0) {
        // A mounted item is known by its row wherever its slots lie, so every slot
        // carrying the row goes, even when the item's size changed since it was placed.
        for (Location l : allLocations)
            for (int s = slotsPerLocation; s >= 1; --s)
                if (sameItem(d.grid.at(l, s), clicked)) clear(l, s);
    } else {
        // Items of the internal list share no row: two of a kind in one location are
        // told apart only by count, so the item's other slots are the highest matching.
        for (int k = 1; k < n; ++k) {
            for (int s = slotsPerLocation; s >= 1; --s) {
                if (sameItem(d.grid.at(location, s), clicked)) {
                    clear(location, s);
                    break;
                }
            }
        }
    }
    if (attachedTo && turretCapable(*attachedTo))
        moveTurretLoad(d, *attachedTo, d.turretLoad[*attachedTo] - itemWeight(editor, ref));
}

void clearSlot(Editor& editor, Location location, int slot) {
    MechDesign& d = editor.design;
    const SlotEntry& e = d.grid.at(location, slot);
    if (isArm(location) && e.isEmpty() &&
        (slot == lowerArmActuatorSlot || slot == handActuatorSlot)) {
        if (slot == lowerArmActuatorSlot)
            putFixed(editor, location, lowerArmActuatorSlot, FixedItem::LowerArmActuator);
        else
            reinstallHand(editor, location);
        return;
    }
    if (isArm(location) && (e.content == lowerArm || e.content == hand)) {
        removeArmActuator(editor, location, slot);
        return;
    }
    if (e.content < 0) return;
    if (e.content > 0) uninstallPlacedItem(editor, location, slot);
    recalculateSpecialValues(editor);
    updateTonnageSummary(editor);
}

void uninstallSlot(Editor& editor, Location location, int slot) {
    if (slot < 1 || slot > slotsPerLocation) return;
    clearSlot(editor, location, slot);
}

void removeSelectedSlot(Editor& editor, Location location, int slot) {
    if (slot < 1 || slot > slotsPerLocation) return;
    MechDesign& d = editor.design;
    const int row = d.grid.at(location, slot).mountedRow;
    if (row <= 0 || d.grid.at(location, slot).content <= 0) return;
    clearSlot(editor, location, slot);
    const int last = d.unplaced.size();
    if (last > 0 && d.unplaced[last].mountedRow == row) removeUnplaced(editor, last);
    recalculateSpecialValues(editor);
    updateTonnageSummary(editor);
}

}  // namespace tarvex
