#pragma once

#include <optional>
#include <string_view>

#include "model/codes.h"
#include "model/editor.h"

namespace tarvex {

// A command console needs a frame of at least this many tons.
constexpr int commandConsoleMinimumTonnage = 60;

void selectCockpit(Editor& editor, Cockpit chosen);
void selectSensors(Editor& editor, Sensors chosen);
void toggleSatelliteUplink(Editor& editor);
// Empties every slot and removes every unplaced row that holds the item.
void removeKnownItem(Editor& editor, KnownItem item);
// The tonnage rule's part: a frame below 60 tons gives up its command console.
void dropCommandConsole(Editor& editor);

// Where a cockpit or sensor choice sits and the tons it adds to the standard one's (below
// zero, saves); no location for a choice with no place of its own, the standard ones
// included. The record sheet lists the choices with these figures.
struct OptionPlace {
    std::optional<Location> location;
    double tons = 0.0;
};
OptionPlace cockpitPlace(Cockpit cockpit);
OptionPlace sensorsPlace(Sensors sensors);

// What the Cockpit menu offers when it opens.
bool cockpitOffered(const MechDesign& design, Cockpit cockpit);
bool sensorsOffered(const MechDesign& design, Sensors sensors);
bool satelliteUplinkOffered(const MechDesign& design);

}  // namespace tarvex
