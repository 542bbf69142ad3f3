#pragma once

#include <filesystem>

#include "database/equipment.h"
#include "model/host.h"

namespace tarvex {

// Reads <programFolder>/mechdata.sav; halts with the loading messages on failure.
EquipmentTable loadEquipmentText(const std::filesystem::path& programFolder, Host& host);

// The Upgrade command: reads the text database and writes <programFolder>/mechdata.bin,
// then reports "File Saved ...". Halts on failure.
void upgradeDatabase(const std::filesystem::path& programFolder, Host& host);

}  // namespace tarvex
