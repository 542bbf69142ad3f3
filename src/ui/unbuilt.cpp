/*
 * Gives the window's routing table a named function for each of these commands and menu opening
 * steps. Every body is empty, so a call changes neither the editor nor any menu passed to it. The
 * unused-parameter warning is switched off for the whole file.
 */
#include "ui/unbuilt.h"

// Placeholder bodies: these operations are not written yet.
#pragma GCC diagnostic ignored "-Wunused-parameter"
namespace tarvex::unbuilt {

void newMech(Editor& editor) {}

void selectTechBase(Editor& editor, int index) {}
void selectOmni(Editor& editor, int index) {}
void selectMechType(Editor& editor, int index) {}
void selectTurretLocation(Editor& editor, int index) {}
// The menu handed in comes back exactly as it was, so its items keep whatever enabled state they
// already had.
void enableMechTypeMenu(Editor& editor, Menu& menu) {}

void selectCockpit(Editor& editor, int index) {}
void selectSensors(Editor& editor, int index) {}
void toggleSatelliteUplink(Editor& editor) {}
void selectArtemisIV(Editor& editor, int index) {}
void selectArtemisV(Editor& editor, int index) {}
void enableCockpitMenu(Editor& editor, Menu& menu) {}

void selectMyomer(Editor& editor, int index) {}
void toggleSupercharger(Editor& editor) {}
void enableInternalMenu(Editor& editor, Menu& menu) {}

void toggleRearMount(Editor& editor, int location, int slot) {}
void toggleArmoredComponent(Editor& editor, int location, int slot) {}
void toggleTurretAttachment(Editor& editor, int location, int slot) {}

}  // namespace tarvex::unbuilt
