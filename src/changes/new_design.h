#pragma once

#include "model/editor.h"

namespace tarvex {

constexpr const char* newMechWarning =
    "All information will be lost!! Are you sure you wish to clear the current mech?";

// Resets the design in place to the default design of start-up, without asking:
// every field back to its default, then every derived rule once, in an order where
// later rules read what earlier ones wrote. lockArmor and restrictCriticals are the
// user's preferences and survive. Loading a design starts from here too.
void newDesign(Editor& editor);

// Sets every construction choice back to its first entry and hides what only some
// choices show. Only the fields change; newDesign re-runs the rules afterwards.
void resetConstructionChoices(MechDesign& design);

// "&New Mech": asks, and on Yes runs newDesign. True when the design was reset.
bool newMechCommand(Editor& editor);

}  // namespace tarvex
