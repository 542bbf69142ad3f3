#include "options/mech_type.h"

#include <array>
#include <string>

#include "model/armor.h"
#include "model/frame.h"
#include "model/slot_counts.h"
#include "model/slot_upkeep.h"
#include "options/tech_base.h"

namespace tarvex {

namespace {

constexpr std::array<Location, 2> limbs{Location::LeftArm, Location::RightArm};
constexpr int actuatorSlots = 4;
// Slots 5 and 6 are all a quad's front leg has beyond its actuators.
constexpr int firstFreeLegSlot = 5;
constexpr int lastLegSlot = 6;

bool holds(const SlotEntry& e, FixedItem item) {
    return e.content == fixedContent(item);
}

FixedItem armActuator(int slot) {
    return static_cast<FixedItem>(static_cast<int>(FixedItem::ShoulderActuator) + slot - 1);
}
FixedItem legActuator(int slot) {
    return static_cast<FixedItem>(static_cast<int>(FixedItem::HipActuator) + slot - 1);
}

// A hand weapon needs a hand; a quad's front leg has a foot.
bool isHandWeapon(const Editor& editor, const SlotEntry& e) {
    return editor.traits(e).handWeapon();
}

// Jets push from legs and the body, never from arms: the improved kind no more than the
// standard one.
bool isJumpJet(const SlotEntry& e) {
    return e.listType == ListType::Internal &&
           (e.content == internal_item::jumpJet || e.content == internal_item::improvedJumpJet);
}

void putFixed(Editor& editor, Location location, int slot, FixedItem item) {
    SlotEntry& e = editor.design.grid.at(location, slot);
    e.techBase = e.mountedRow = 0;
    e.listType = ListType::None;
    e.content = fixedContent(item);
    setSlotText(editor, location, slot);
}

// Takes an installed item out of a slot; built-in components are left to the caller.
void uninstallItemAt(Editor& editor, Location location, int slot) {
    if (editor.design.grid.at(location, slot).content > 0) clearSlot(editor, location, slot);
}

// A slot the location no longer has: whatever was there goes, its armored mark (and
// the mark's weight) with it, since no component is left for the armor to protect.
void block(Editor& editor, Location location, int slot) {
    uninstallItemAt(editor, location, slot);
    clearArmored(editor, location, slot);
    SlotEntry& e = editor.design.grid.at(location, slot);
    e.techBase = e.mountedRow = e.flags = 0;
    e.listType = ListType::None;
    e.content = fixedContent(FixedItem::Blocked);
    setSlotText(editor.design, location, slot, "");
}

void layOutFrontLeg(Editor& editor, Location location) {
    MechDesign& d = editor.design;
    // The location's Null Signature System slot must stay in it. Whether it sits where
    // the leg actuators go or in slots 7..12, which a front leg does not have, it moves
    // to slot 5 or 6 below.
    bool nullSignatureDisplaced = false;
    for (int slot = 1; slot <= slotsPerLocation; ++slot) {
        if (slot >= firstFreeLegSlot && slot <= lastLegSlot) continue;
        if (holds(d.grid.at(location, slot), FixedItem::NullSignatureSystem))
            nullSignatureDisplaced = true;
    }
    for (int slot = 1; slot <= actuatorSlots; ++slot) {
        uninstallItemAt(editor, location, slot);
        putFixed(editor, location, slot, legActuator(slot));
    }
    for (int slot = firstFreeLegSlot; slot <= lastLegSlot; ++slot) {
        if (isHandWeapon(editor, d.grid.at(location, slot))) clearSlot(editor, location, slot);
        if (nullSignatureDisplaced && d.grid.at(location, slot).isEmpty()) {
            putFixed(editor, location, slot, FixedItem::NullSignatureSystem);
            nullSignatureDisplaced = false;
        }
    }
    if (nullSignatureDisplaced) {
        clearSlot(editor, location, lastLegSlot);
        putFixed(editor, location, lastLegSlot, FixedItem::NullSignatureSystem);
    }
    for (int slot = lastLegSlot + 1; slot <= slotsPerLocation; ++slot)
        block(editor, location, slot);
}

void layOutArm(Editor& editor, Location location) {
    MechDesign& d = editor.design;
    for (int slot = 1; slot <= actuatorSlots; ++slot)
        if (holds(d.grid.at(location, slot), legActuator(slot)))
            putFixed(editor, location, slot, armActuator(slot));
    for (int slot = firstFreeLegSlot; slot <= lastLegSlot; ++slot)
        if (isJumpJet(d.grid.at(location, slot))) clearSlot(editor, location, slot);
    for (int slot = lastLegSlot + 1; slot <= slotsPerLocation; ++slot) {
        SlotEntry& e = d.grid.at(location, slot);
        if (holds(e, FixedItem::Blocked)) e.content = 0;
    }
}

// Boosters fill a quad's free front-leg slots 5 and 6. Only booster slots go when the
// design stops being a quad: a Null Signature System there stays with its location.
void removeFrontLegBoosters(Editor& editor) {
    for (Location location : limbs)
        for (int slot = firstFreeLegSlot; slot <= lastLegSlot; ++slot)
            if (holds(editor.design.grid.at(location, slot), FixedItem::MechanicalJumpBooster))
                emptySlot(editor, location, slot);
}

bool frontLegsHaveRoomForBoosters(const MechDesign& d) {
    for (Location location : limbs)
        for (int slot = firstFreeLegSlot; slot <= lastLegSlot; ++slot)
            if (d.grid.at(location, slot).content < 0) return false;
    return true;
}

void fitFrontLegBoosters(Editor& editor) {
    for (Location location : limbs) {
        for (int slot = firstFreeLegSlot; slot <= lastLegSlot; ++slot) {
            uninstallItemAt(editor, location, slot);
            putFixed(editor, location, slot, FixedItem::MechanicalJumpBooster);
        }
    }
}

// An armless design's arm locations keep nothing: no items, no marks, no armor.
void emptyArms(Editor& editor) {
    MechDesign& d = editor.design;
    for (Location location : limbs) {
        for (int slot = 1; slot <= slotsPerLocation; ++slot) {
            clearArmored(editor, location, slot);
            d.grid.at(location, slot).flags = 0;
            uninstallItemAt(editor, location, slot);
        }
        setArmor(editor, frontOf(location), 0);
    }
}

void rebuildLimbs(Editor& editor) {
    setInternalStructure(editor, editor.design.mechWeight);
    applyLimbLayout(editor);
    resizeLayout(editor);
}

}  // namespace

void selectMechType(Editor& editor, MechType chosen) {
    MechDesign& d = editor.design;
    if (chosen == d.mechType) return;

    if (d.mechType == MechType::Armless) {
        // The arms are shown again by being part of the design once more.
        resizeLayout(editor);
    } else if (d.mechType == MechType::Quad && d.jumpSecondary) {
        removeFrontLegBoosters(editor);
    }

    d.mechType = chosen;

    if (d.mechType == MechType::Armless) {
        emptyArms(editor);
    } else if (d.mechType == MechType::Quad && d.jumpSecondary) {
        if (!frontLegsHaveRoomForBoosters(d)) {
            editor.host.message(quadBoostersMessage);
            // A refused quad stays two-legged; coming from armless it has its arms back,
            // so they are laid out and sized like any bi-ped's.
            d.mechType = MechType::Biped;
            rebuildLimbs(editor);
            return;
        }
        fitFrontLegBoosters(editor);
    }
    rebuildLimbs(editor);
}

void applyLimbLayout(Editor& editor) {
    MechDesign& d = editor.design;
    for (Location location : limbs) {
        if (d.mechType == MechType::Quad)
            layOutFrontLeg(editor, location);
        else
            layOutArm(editor, location);
        for (int slot = 1; slot <= actuatorSlots; ++slot)
            if (d.grid.at(location, slot).content < 0) setSlotText(editor, location, slot);
    }
}

bool quadOffered(const MechDesign& d) {
    return d.techBase == TechBase::InnerSphere && d.turretLocation != TurretLocation::Head &&
           d.turretLocation != TurretLocation::BothTorsos;
}

bool headTurretOffered(const MechDesign& d) {
    return d.mechType != MechType::Quad && d.cockpit == Cockpit::TorsoMounted;
}

bool bothTorsoTurretsOffered(const MechDesign& d) {
    return d.mechType != MechType::Quad;
}

}  // namespace tarvex
