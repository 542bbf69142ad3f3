#include "ui/unbuilt.h"

// Placeholder bodies: these operations are not written yet.
#pragma GCC diagnostic ignored "-Wunused-parameter"
namespace tarvex::unbuilt {

Pending newMech(Editor& editor) {
    return {};
}
Pending loadMech(Editor& editor) {
    return {};
}
Pending saveMech(Editor& editor) {
    return {};
}
Pending printMech(Editor& editor) {
    return {};
}

Pending calculateBattleValue(Editor& editor) {
    return {};
}
Pending calculatePrice(Editor& editor) {
    return {};
}

Pending selectTechBase(Editor& editor, int index) {
    return {};
}
Pending selectOmni(Editor& editor, int index) {
    return {};
}
Pending selectMechType(Editor& editor, int index) {
    return {};
}
Pending selectTurretLocation(Editor& editor, int index) {
    return {};
}
void enableMechTypeMenu(Editor& editor, Menu& menu) {}

Pending selectCockpit(Editor& editor, int index) {
    return {};
}
Pending selectSensors(Editor& editor, int index) {
    return {};
}
Pending toggleSatelliteUplink(Editor& editor) {
    return {};
}
Pending selectArtemisIV(Editor& editor, int index) {
    return {};
}
Pending selectArtemisV(Editor& editor, int index) {
    return {};
}
void enableCockpitMenu(Editor& editor, Menu& menu) {}

Pending selectMyomer(Editor& editor, int index) {
    return {};
}
Pending toggleSupercharger(Editor& editor) {
    return {};
}
void enableInternalMenu(Editor& editor, Menu& menu) {}

Pending toggleRearMount(Editor& editor, int location, int slot) {
    return {};
}
Pending toggleArmoredComponent(Editor& editor, int location, int slot) {
    return {};
}
Pending toggleTurretAttachment(Editor& editor, int location, int slot) {
    return {};
}

}  // namespace tarvex::unbuilt
