#pragma once

#include "ui/command_table.h"
#include "ui/menu_model.h"
#include "ui/window_state.h"

// What the menu unit, the command table and the event routing share; not part of the
// window's API.

namespace tarvex::detail {

// A pop-up after its opening step, run with the selection fields already set.
Menu openPopup(WindowEditor& editor, MenuId popup);

// The window's own parts of commands, routed from the command table: the lists panel
// and the shown location follow what the command did to the design.
void newMech(WindowEditor& editor);
void loadMechCommand(WindowEditor& editor);
void chooseTechBase(WindowEditor& editor, int index);
void chooseMechType(WindowEditor& editor, int index);
// The Item List pop-up's commands, on the row of the shown list the press selected.
void addSelectedListItem(WindowEditor& editor);
void installSelectedListItem(WindowEditor& editor);

}  // namespace tarvex::detail
