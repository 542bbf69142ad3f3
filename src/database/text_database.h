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

// The Upgrade command: reads <from>/mechdata.sav and writes <to>/mechdata.bin (the same
// folder in a build's program folder; the user's own folder when installed),
// then reports "File Saved ...". Halts on failure. Answers the table it read, which
// replaces the one in memory.
EquipmentTable upgradeDatabase(const std::filesystem::path& from, const std::filesystem::path& to,
                               Host& host);

}  // namespace tarvex
