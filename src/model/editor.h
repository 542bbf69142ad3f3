#pragma once

#include <filesystem>

#include "core/host.h"
#include "database/equipment.h"
#include "model/design.h"
#include "model/placement_request.h"

namespace tarvex {

// What every operation works on: the one design, the read-only database and the person
// at the keyboard. Nothing of the window: a rule that needs what the window shows or
// has selected takes it as an argument.
struct Editor {
    MechDesign& design;
    const EquipmentTable& table;
    Host& host;
    // The folder the program writes into: the Mechs folder and an upgraded database.
    std::filesystem::path programFolder;
    PlacementRequest request{};
    // Where the installed database lies when it is not programFolder (see
    // files/program_folder.h); empty when everything is in programFolder.
    std::filesystem::path shippedFolder{};

    const EquipmentRecord& record(const ItemRef& ref) const { return table.record(ref); }
    const ItemTraits& traits(const ItemRef& ref) const { return table.traits(ref); }
    // What the slot's item is; nothing for a built-in component or an empty slot.
    const ItemTraits& traits(const SlotEntry& e) const {
        static const ItemTraits none{};
        return e.content > 0 ? table.traits(e.ref()) : none;
    }
};

}  // namespace tarvex
