#pragma once

#include "model/editor.h"
#include "ui/menu_model.h"

// Commands and menu opening steps the window routes to whose operations are not
// written yet. Each does nothing; the routing table names them so that wiring a real
// operation in is a one-line change there.
//
// A command here answers `Pending` rather than nothing: the routing table reads that
// type off each route, and the window greys every item whose route still ends here, so
// that no item offers a command that does nothing. Wiring a real operation into the
// route makes its items live without any other change.

namespace tarvex::unbuilt {

struct Pending {};

// File menu.
Pending newMech(Editor& editor);

// Mech Type menu.
Pending selectTechBase(Editor& editor, int index);
Pending selectOmni(Editor& editor, int index);
Pending selectMechType(Editor& editor, int index);
void enableMechTypeMenu(Editor& editor, Menu& menu);

}  // namespace tarvex::unbuilt
