#pragma once

#include "ui/menu_model.h"
#include "ui/window_state.h"

// The opening steps of the five pop-ups, run with the selection fields already set.
// Shared between the menu unit and the event routing; not part of the window's API.

namespace tarvex::detail {

Menu openLayoutMenu(WindowEditor& editor);
Menu openCriticalMenu(WindowEditor& editor);
Menu openMechListMenu(WindowEditor& editor);
Menu openItemListMenu(WindowEditor& editor);
Menu openArmorListMenu(WindowEditor& editor);

}  // namespace tarvex::detail
