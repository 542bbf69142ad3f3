#pragma once

#include "model/editor.h"

namespace tarvex {

// Armor types and internal structure types, 1-based in menu order.
namespace armor_type {
constexpr int standard = 1;
constexpr int ferroFibrous = 2;
constexpr int hardened = 3;
constexpr int lightFerroFibrous = 4;
constexpr int heavyFerroFibrous = 5;
constexpr int laserReflective = 6;
constexpr int reactive = 7;
constexpr int count = 7;
}  // namespace armor_type

namespace internal_type {
constexpr int standard = 1;
constexpr int endoSteel = 2;
constexpr int composite = 3;
constexpr int reinforced = 4;
constexpr int count = 4;
}  // namespace internal_type

void placeEndoSteel(Editor& editor);
void placeFerroFibrous(Editor& editor);

// Weight of the internal structure of a frame of this tonnage and structure type.
float internalStructureWeight(int tonnage, int internal);

// The Armor and Internal menu choices; choosing the current one does nothing.
void selectArmorType(Editor& editor, int index);
void selectInternalType(Editor& editor, int index);
// What opening the Armor menu does to the design: Hardened armor on an omni frame
// falls back to Standard.
void dropHardenedArmorOnOmni(Editor& editor);
// Whether the Armor menu offers a type (1..7): the light and heavy ferro-fibrous
// armors only to the Inner Sphere, Hardened not to an omni.
bool armorTypeOffered(const MechDesign& design, int type);

}  // namespace tarvex
