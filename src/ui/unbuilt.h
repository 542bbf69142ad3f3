#pragma once

#include "model/editor.h"
#include "ui/menu_model.h"

// Commands and menu opening steps the window routes to whose operations are not
// written yet. Each does nothing; the routing table names them so that wiring a real
// operation in is a one-line change there.

namespace tarvex::unbuilt {

// File menu.
void newMech(Editor& editor);

// Mech Type menu.
void selectTechBase(Editor& editor, int index);
void selectOmni(Editor& editor, int index);
void selectMechType(Editor& editor, int index);
void selectTurretLocation(Editor& editor, int index);
void enableMechTypeMenu(Editor& editor, Menu& menu);

// Cockpit menu.
void selectCockpit(Editor& editor, int index);
void selectSensors(Editor& editor, int index);
void toggleSatelliteUplink(Editor& editor);
void selectArtemisIV(Editor& editor, int index);
void selectArtemisV(Editor& editor, int index);
void enableCockpitMenu(Editor& editor, Menu& menu);

// Internal and Engine menus: myomer, MASC and the supercharger.
void selectMyomer(Editor& editor, int index);
void toggleSupercharger(Editor& editor);
void enableInternalMenu(Editor& editor, Menu& menu);

// Layout pop-up attributes.
void toggleRearMount(Editor& editor, int location, int slot);
void toggleArmoredComponent(Editor& editor, int location, int slot);
void toggleTurretAttachment(Editor& editor, int location, int slot);

}  // namespace tarvex::unbuilt
