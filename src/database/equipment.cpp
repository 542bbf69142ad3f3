#include "database/equipment.h"

namespace tarvex {

namespace {
const EquipmentRecord emptyRecord{};
}

EquipmentTable::EquipmentTable(int bases, int lists, int items)
    : bases_(bases),
      lists_(lists),
      items_(items),
      records_(static_cast<std::size_t>(bases + 1) * static_cast<std::size_t>(lists + 1) *
               static_cast<std::size_t>(items + 1)) {}

bool EquipmentTable::contains(int techBase, int listType, int itemIndex) const {
    return techBase >= 0 && techBase <= bases_ && listType >= 0 && listType <= lists_ &&
           itemIndex >= 0 && itemIndex <= items_ && !records_.empty();
}

std::size_t EquipmentTable::offset(int techBase, int listType, int itemIndex) const {
    return (static_cast<std::size_t>(techBase) * static_cast<std::size_t>(lists_ + 1) +
            static_cast<std::size_t>(listType)) *
               static_cast<std::size_t>(items_ + 1) +
           static_cast<std::size_t>(itemIndex);
}

const EquipmentRecord& EquipmentTable::at(int techBase, int listType, int itemIndex) const {
    if (!contains(techBase, listType, itemIndex)) return emptyRecord;
    return records_[offset(techBase, listType, itemIndex)];
}

EquipmentRecord& EquipmentTable::at(int techBase, int listType, int itemIndex) {
    return records_.at(offset(techBase, listType, itemIndex));
}

int EquipmentTable::count(int techBase, int listType) const {
    return at(techBase, listType, 0).criticals;
}

}  // namespace tarvex
