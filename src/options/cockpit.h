#pragma once

#include <string_view>

#include "model/editor.h"

namespace tarvex {

// Cockpit menu choices, in menu order.
enum class Cockpit {
    standard = 1,
    commandConsole = 2,
    enhancedImaging = 3,
    small = 4,
    torsoMounted = 5,
};
enum class Sensors {
    standard = 1,
    longRange = 2,
    shortRange = 3,
    variableRange = 4,
    antiAircraft = 5,
    multiTrac = 6,
    multiTracII = 7,
    targetingComputer = 8,
    nullSignature = 9,
};
constexpr int code(Cockpit c) {
    return static_cast<int>(c);
}
constexpr int code(Sensors s) {
    return static_cast<int>(s);
}

// A command console needs a frame of at least this many tons.
constexpr int commandConsoleMinimumTonnage = 60;

void selectCockpit(Editor& editor, int index);
void selectSensors(Editor& editor, int index);
void toggleSatelliteUplink(Editor& editor);
// Empties every slot and removes every unplaced row whose item has exactly this name.
void removeItemByName(Editor& editor, std::string_view name);
// The tonnage rule's part: a frame below 60 tons gives up its command console.
void dropCommandConsole(Editor& editor);

// What the Cockpit menu offers when it opens.
bool cockpitOffered(const MechDesign& design, int index);
bool sensorsOffered(const MechDesign& design, int index);
bool satelliteUplinkOffered(const MechDesign& design);

}  // namespace tarvex
