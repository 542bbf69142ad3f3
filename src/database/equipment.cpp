/*
 * Stores the equipment database as one deque of rows per (tech base, list) pair, laid out flat at
 * base*(lists+1)+list, and holding only the rows written so far. Const lookups answer a shared
 * empty record outside the bounds or past the stored rows, while the writable at() throws outside
 * the bounds and grows the deque. recognise() builds a traits array beside the rows and must run
 * again after records change. Equality treats rows never written as empty records.
 */
#include "database/equipment.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tarvex {

namespace {
// Lives for the whole program, so the references that const lookups return for absent rows never
// dangle.
const EquipmentRecord emptyRecord{};
const ItemTraits noTraits{};
}  // namespace

bool specialValuesKept(const EquipmentRecord& record) {
    const float w = record.weight;
    if (!std::isfinite(w)) return false;
    // A weight of -5.0 names entry 5 and passes, while -6.0 fails because entry 6 only serves
    // damage.
    if (w < 0.0f) {
        // -2.5 would be read as entry 2 but never moved with it; below -20 no entry
        // exists (and no integer need hold the number).
        if (w != std::floor(w) || w < -20.0f) return false;
        // The floor check comes first because the cast truncates, so -2.5 would otherwise pass as
        // entry 2.
        if (!weighsBySpecialValue(static_cast<int>(-w))) return false;
    }
    // The int16 is promoted to int before negation, so -32768 becomes 32768 and fails instead of
    // overflowing. -9 passes as the sword's slots; -7 fails.
    if (record.criticals < 0 && !sizedBySpecialValue(-record.criticals)) return false;
    if (record.damage < 0 && !damagedBySpecialValue(-record.damage)) return false;
    return true;
}

// Only the lists are allocated: bases 2 and lists 7 give 3*8 = 24 empty deques whatever items
// claims.
EquipmentTable::EquipmentTable(int bases, int lists, int items)
    : bases_(bases),
      lists_(lists),
      items_(items),
      rows_(bases >= 0 && lists >= 0 && items >= 0
                ? static_cast<std::size_t>(bases + 1) * static_cast<std::size_t>(lists + 1)
                : 0) {
    // Zero bounds plus empty rows make contains() refuse every index, so a table built with a
    // negative bound answers nothing.
    if (rows_.empty()) bases_ = lists_ = items_ = 0;
}

bool EquipmentTable::contains(int techBase, int listType, int itemIndex) const {
    return techBase >= 0 && techBase <= bases_ && listType >= 0 && listType <= lists_ &&
           itemIndex >= 0 && itemIndex <= items_ && !rows_.empty();
}

// Valid only for indexes that contains() has accepted.
std::size_t EquipmentTable::listOffset(int techBase, int listType) const {
    return static_cast<std::size_t>(techBase) * static_cast<std::size_t>(lists_ + 1) +
           static_cast<std::size_t>(listType);
}

const EquipmentRecord& EquipmentTable::at(int techBase, int listType, int itemIndex) const {
    if (!contains(techBase, listType, itemIndex)) return emptyRecord;
    const auto& rows = rows_[listOffset(techBase, listType)];
    const auto row = static_cast<std::size_t>(itemIndex);
    return row < rows.size() ? rows[row] : emptyRecord;
}

EquipmentRecord& EquipmentTable::at(int techBase, int listType, int itemIndex) {
    if (!contains(techBase, listType, itemIndex))
        throw std::out_of_range("equipment table index out of range");
    auto& rows = rows_[listOffset(techBase, listType)];
    const auto row = static_cast<std::size_t>(itemIndex);
    // Writing item 5 into a list holding rows 0..1 appends empty rows 2..5. Growing a deque at its
    // end keeps earlier references valid.
    if (row >= rows.size()) rows.resize(row + 1);
    return rows[row];
}

int EquipmentTable::count(int techBase, int listType) const {
    // The header is row 0. An absent list reads the empty record, so its count is 0.
    return at(techBase, listType, 0).criticals;
}

const ItemTraits& EquipmentTable::traits(int techBase, int listType, int itemIndex) const {
    if (!contains(techBase, listType, itemIndex)) return noTraits;
    const std::size_t list = listOffset(techBase, listType);
    // Before recognise() runs, traits_ is empty and every lookup lands here.
    if (list >= traits_.size()) return noTraits;
    const auto row = static_cast<std::size_t>(itemIndex);
    return row < traits_[list].size() ? traits_[list][row] : noTraits;
}

void EquipmentTable::recognise() {
    // Rows appended after this call lie beyond their traits list and answer noTraits until it runs
    // again.
    traits_.assign(rows_.size(), {});
    for (std::size_t list = 0; list < rows_.size(); ++list) {
        traits_[list].reserve(rows_[list].size());
        for (const EquipmentRecord& record : rows_[list])
            traits_[list].push_back(recogniseName(record.name));
    }
}

bool operator==(const EquipmentTable& a, const EquipmentTable& b) {
    if (a.bases_ != b.bases_ || a.lists_ != b.lists_ || a.items_ != b.items_) return false;
    for (int base = 0; base <= a.bases_; ++base) {
        for (int list = 0; list <= a.lists_; ++list) {
            // Taking the larger size compares a row stored on only one side with the other side's
            // empty record.
            const std::size_t stored =
                std::max(a.rows_.empty() ? 0 : a.rows_[a.listOffset(base, list)].size(),
                         b.rows_.empty() ? 0 : b.rows_[b.listOffset(base, list)].size());
            for (std::size_t row = 0; row < stored; ++row) {
                const int item = static_cast<int>(row);
                // a and b are const, so these calls use the non-growing at().
                if (!(a.at(base, list, item) == b.at(base, list, item))) return false;
            }
        }
    }
    return true;
}

}  // namespace tarvex
