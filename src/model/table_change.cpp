#include "model/table_change.h"

#include <algorithm>

namespace tarvex {

std::vector<std::string> reliedOnRecordsChanged(const MechDesign& design,
                                                const EquipmentTable& before,
                                                const EquipmentTable& after) {
    std::vector<std::string> names;
    std::vector<ItemRef> seen;
    const auto check = [&](const ItemRef& ref) {
        if (ref.itemIndex <= 0 || ref.listType == ListType::None) return;
        if (std::find(seen.begin(), seen.end(), ref) != seen.end()) return;
        seen.push_back(ref);
        const int base = ref.techBase;
        const int list = listNumber(ref.listType);
        if (!before.contains(base, list, ref.itemIndex)) return;
        const EquipmentRecord& old = before.at(base, list, ref.itemIndex);
        const bool same = ref.itemIndex <= after.count(base, list) &&
                          after.contains(base, list, ref.itemIndex) &&
                          after.at(base, list, ref.itemIndex) == old;
        if (!same && std::find(names.begin(), names.end(), old.name) == names.end())
            names.push_back(old.name);
    };

    for (const Location location : allLocations)
        for (int slot = 1; slot <= slotsPerLocation; ++slot) {
            const SlotEntry& e = design.grid.at(location, slot);
            if (e.content > 0) check(e.ref());
        }
    for (const ItemRef& ref : design.mounted.rows) check(ref);
    for (const UnplacedRow& row : design.unplaced.rows) check(row.ref());
    for (int base = 1; base <= before.bases(); ++base)
        for (int item = 1; item <= before.count(base, ListType::Internal); ++item)
            check(itemRef(base, ListType::Internal, item));
    return names;
}

}  // namespace tarvex
