#include "database/text_database.h"

// Placeholder bodies: this unit is being built.
namespace tarvex {

EquipmentTable loadEquipmentText(const std::filesystem::path&, Host& host) {
    host.halt("Error opening data file ... program halted.");
}

void upgradeDatabase(const std::filesystem::path&, Host& host) {
    host.halt("Error opening data file ... program halted.");
}

}  // namespace tarvex
