#pragma once

#include <filesystem>

#include "database/equipment.h"
#include "model/host.h"

namespace tarvex {

// Reads <programFolder>/mechdata.bin. On failure shows the loading message through
// the host and halts (throws ProgramHalted).
EquipmentTable loadEquipmentTable(const std::filesystem::path& programFolder, Host& host);

}  // namespace tarvex
