#pragma once

#include "model/editor.h"
#include "ui/menu_model.h"

// The opening steps of the five pop-ups, run with the selection fields already set.
// Shared between the menu unit and the event routing; not part of the window's API.

namespace tarvex::detail {

Menu openLayoutMenu(Editor& editor);
Menu openCriticalMenu(Editor& editor);
Menu openMechListMenu(Editor& editor);
Menu openItemListMenu(Editor& editor);
Menu openArmorListMenu(Editor& editor);

}  // namespace tarvex::detail
