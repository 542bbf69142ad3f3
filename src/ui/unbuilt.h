#pragma once

#include "model/editor.h"
#include "ui/menu_model.h"

// Commands and menu opening steps the window routes to whose operations are not
// written yet. Each does nothing; the routing table names them so that wiring a real
// operation in is a one-line change there.

namespace tarvex::unbuilt {

// File menu.
void newMech(Editor& editor);

// Edit menu ratings.
void calculateBattleValue(Editor& editor);
void calculatePrice(Editor& editor);

// Mech Type menu.
void selectTechBase(Editor& editor, int index);
void selectOmni(Editor& editor, int index);
void selectMechType(Editor& editor, int index);
void enableMechTypeMenu(Editor& editor, Menu& menu);

}  // namespace tarvex::unbuilt
