#pragma once

#include <filesystem>

#include "core/host.h"
#include "database/equipment.h"

namespace tarvex {

namespace database {
constexpr const char* textFileName = "mechdata.sav";
constexpr const char* savedMessage = "File Saved ...";
}  // namespace database

// Reads <programFolder>/mechdata.sav; halts with the loading messages on failure.
EquipmentTable loadEquipmentText(const std::filesystem::path& programFolder, Host& host);

// The Upgrade command: reads the text database and writes <programFolder>/mechdata.bin,
// then reports "File Saved ...". Halts on failure. Answers the table it read, which
// replaces the one in memory.
EquipmentTable upgradeDatabase(const std::filesystem::path& programFolder, Host& host);

}  // namespace tarvex
