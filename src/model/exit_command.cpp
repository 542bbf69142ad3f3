#include "model/exit_command.h"

namespace tarvex {

void exitCommand(Editor& editor) {
    if (!editor.host.confirm(
            "Are you sure you want to quit?  If you haven't saved the current mech, you will "
            "lose all work done to it!!"))
        return;
    // The window reads this as "closed": the Qt window closes itself, the tool stops.
    editor.window.visible = false;
}

}  // namespace tarvex
