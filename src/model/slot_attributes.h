#pragma once

#include "model/codes.h"
#include "model/editor.h"

namespace tarvex {

// Whether the design's turret choice puts a turret into this location.
bool carriesTurret(const MechDesign& design, Location location);

// What the Layout pop-up offers for one slot.
bool rearMountOffered(const MechDesign& design, Location location, int slot);
bool armoredComponentOffered(const MechDesign& design, const EquipmentTable& table,
                             Location location, int slot);
bool turretAttachOffered(const MechDesign& design, const EquipmentTable& table, Location location,
                         int slot);

// The three slot attributes, each a toggle on the slot the pop-up was opened on.
void toggleRearMount(Editor& editor, Location location, int slot);
void toggleArmoredComponent(Editor& editor, Location location, int slot);
void toggleTurretAttachment(Editor& editor, Location location, int slot);

// Moves the turret's weight in Other Equipment to what a load of `load` tons needs.
void setTurretLoad(Editor& editor, Location location, float load);
// Puts a turret into a location (add) or takes it out; false when that cannot be done.
bool setTurret(Editor& editor, Location location, bool add);
// Brings each turret's load to the weight of what is attached to it now: weights that
// follow the design (a targeting computer, Artemis racks) move the turret with them.
void syncTurretLoads(Editor& editor);
// The "&Turrets" submenu choice.
void selectTurretLocation(Editor& editor, TurretLocation chosen);

}  // namespace tarvex
