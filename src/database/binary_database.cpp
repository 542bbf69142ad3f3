#include "database/binary_database.h"

// Placeholder bodies: this unit is being built.
namespace tarvex {

EquipmentTable loadEquipmentTable(const std::filesystem::path&, Host& host) {
    host.halt("Error opening data file ... program halted.");
}

}  // namespace tarvex
