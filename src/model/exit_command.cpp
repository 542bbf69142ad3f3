/*
 * Asks the host to confirm quitting and returns its answer unchanged.
 */
#include "model/exit_command.h"

namespace tarvex {

bool exitCommand(Editor& editor) {
    return editor.host.confirm(
        "Are you sure you want to quit?  If you haven't saved the current mech, you will lose "
        "all work done to it!!");
}

}  // namespace tarvex
