#include "model/frame.h"

#include <algorithm>
#include <array>

#include "model/armor.h"

namespace tarvex {

namespace {

// Internal structure points by tonnage; the head always has 3 and the sides are equal.
struct StructureRow {
    int tonnage;
    int sideTorso;
    int centreTorso;
    int arm;
    int leg;
};

constexpr std::array<StructureRow, 19> structureTable{{
    {10, 3, 4, 1, 2},     {15, 4, 5, 2, 3},     {20, 5, 6, 3, 4},      {25, 6, 8, 4, 6},
    {30, 7, 10, 5, 7},    {35, 8, 11, 6, 8},    {40, 10, 12, 6, 10},   {45, 11, 14, 7, 11},
    {50, 12, 16, 8, 12},  {55, 13, 18, 9, 13},  {60, 14, 20, 10, 14},  {65, 15, 21, 10, 15},
    {70, 15, 22, 11, 15}, {75, 16, 23, 12, 16}, {80, 17, 25, 13, 17},  {85, 18, 27, 14, 18},
    {90, 19, 29, 15, 19}, {95, 20, 30, 16, 20}, {100, 21, 31, 17, 21},
}};

constexpr int headStructure = 3;
constexpr int headArmorMaximum = 9;

constexpr const StructureRow* structureRow(int tonnage) {
    for (const StructureRow& row : structureTable)
        if (row.tonnage == tonnage) return &row;
    return nullptr;
}

// Standard engine weight in tons by rating / 5, ratings 0..500. Ratings 0 and 5 have no row.
constexpr std::array<float, 101> engineWeightTable{
    0,     0,    0.5,   0.5,  0.5,   0.5,  1,     1,    1,    1,     1.5,  1.5,  1.5,  2,     2,
    2,     2.5,  2.5,   3,    3,     3,    3.5,   3.5,  4,    4,     4,    4.5,  4.5,  5,     5,
    5.5,   5.5,  6,     6,    6,     7,    7,     7.5,  7.5,  8,     8.5,  8.5,  9,    9.5,   10,
    10,    10.5, 11,    11.5, 12,    12.5, 13,    13.5, 14,   14.5,  15.5, 16,   16.5, 17.5,  18,
    19,    19.5, 20.5,  21.5, 22.5,  23.5, 24.5,  25.5, 27,   28.5,  29.5, 31.5, 33,   34.5,  36.5,
    38.5,  41,   43.5,  46,   49,    52.5, 56.5,  61,   66.5, 72.5,  79.5, 87.5, 97,   107.5, 119.5,
    133.5, 150,  168.5, 190,  214.5, 243,  275.5, 313,  356,  405.5, 462.5};

static_assert(engineWeightTable[20] == 3.0f && engineWeightTable[55] == 15.5f &&
              engineWeightTable[80] == 52.5f && engineWeightTable[85] == 79.5f &&
              engineWeightTable[100] == 462.5f);

}  // namespace

// The tonnage control moves in steps of 5 only, and neither frame table has a row
// between them: an off-step value (a damaged file, a script) is taken to the nearest
// step rather than leaving the frame half-described.
int tonnageStepOf(int tons) {
    const int clamped = std::clamp(tons, minimumTonnage, maximumTonnage);
    return (clamped + tonnageStep / 2) / tonnageStep * tonnageStep;
}

int structurePoints(int tonnage, Location location) {
    if (location == Location::Head) return headStructure;
    const StructureRow* row = structureRow(tonnage);
    if (row == nullptr) return 0;
    switch (location) {
        case Location::LeftTorso:
        case Location::RightTorso:
            return row->sideTorso;
        case Location::CenterTorso:
            return row->centreTorso;
        case Location::LeftArm:
        case Location::RightArm:
            return row->arm;
        case Location::LeftLeg:
        case Location::RightLeg:
            return row->leg;
        default:
            return 0;
    }
}

float standardEngineWeight(int rating) {
    if (rating < 0 || rating % 5 != 0 || rating / 5 >= static_cast<int>(engineWeightTable.size()))
        return 0.0f;
    return engineWeightTable[static_cast<std::size_t>(rating / 5)];
}

void setInternalStructure(Editor& editor, int tonnage) {
    MechDesign& d = editor.design;
    if (structureRow(tonnage) != nullptr)
        for (Location location : locationsBelowHead)
            d.internalPoints[location] = structurePoints(tonnage, location);
    d.internalPoints[Location::Head] = headStructure;
    // A quad's front legs are legs.
    if (d.mechType == MechType::Quad) {
        d.internalPoints[Location::LeftArm] = d.internalPoints[Location::LeftLeg];
        d.internalPoints[Location::RightArm] = d.internalPoints[Location::RightLeg];
    }

    d.armorMaximum[ArmorPosition::Head] = headArmorMaximum;
    for (Location location : allLocations) {
        if (location == Location::Head) continue;
        const ArmorPosition position = frontOf(location);
        d.armorMaximum[position] = 2 * d.internalPoints[location];
        if (d.armor[position] > d.armorMaximum[position])
            setArmor(editor, position, d.armorMaximum[position]);
    }
    // Front and rear of a torso share one maximum; the rear gives way.
    for (Location location : allLocations) {
        const auto rear = rearOf(location);
        if (!rear) continue;
        const ArmorPosition front = frontOf(location);
        d.armorMaximum[*rear] = 2 * d.internalPoints[location];
        if (d.armor[front] + d.armor[*rear] > d.armorMaximum[*rear])
            setArmor(editor, *rear, d.armorMaximum[*rear] - d.armor[front]);
    }
}

}  // namespace tarvex
