#pragma once

#include <string>
#include <vector>

#include "tool/json.h"
#include "ui/menu_model.h"
#include "ui/window_state.h"

namespace tarvex::recipe {

// The whole state as the recipe command `dump` prints it: the caption, every field of
// the design, the critical grid, the summary as shown, what the window shows or hides,
// and the window's own state with the rows of both list panels. Field names are the
// design's own; locations and armor positions are object keys ("1".."8", "12".."14").
json::Value stateDump(const WindowEditor& editor);

// The parts of the dump named by paths of keys ("summary", "grid.3.slots.11"; array
// elements numbered from 1), as one object keyed by the paths, each as the whole dump
// shows it; only the top-level parts the paths name are built. Nothing when a path
// names nothing; `missing` then holds that path.
std::optional<json::Value> dumpParts(const WindowEditor& editor,
                                     const std::vector<std::string>& paths, std::string& missing);

// The items of an opened menu as the recipe command `state` prints them:
// {"menu":[path...],"items":[{"caption":..,"enabled":..,"checked":..},...]}.
// Hidden items carry "visible":false, the bold item of a pop-up "default":true, and a
// submenu its own "items".
json::Value menuState(const std::vector<std::string>& path, const std::vector<MenuItem>& items);

}  // namespace tarvex::recipe
