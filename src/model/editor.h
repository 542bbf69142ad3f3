#pragma once

#include <filesystem>

#include "database/equipment.h"
#include "model/design.h"
#include "model/host.h"
#include "model/placement_request.h"
#include "ui/window_state.h"

namespace tarvex {

class EditHistory;

// What every operation works on: the one design, the read-only database, the
// window's own state and the person at the keyboard.
struct Editor {
    MechDesign& design;
    const EquipmentTable& table;
    WindowState& window;
    Host& host;
    std::filesystem::path programFolder;
    PlacementRequest request{};
    // The window's undo and redo steps; null where nothing is recorded.
    EditHistory* history = nullptr;

    const EquipmentRecord& record(const ItemRef& ref) const { return table.record(ref); }
    const EquipmentRecord& record(int techBase, int listType, int itemIndex) const {
        return table.at(techBase, listType, itemIndex);
    }
};

}  // namespace tarvex
