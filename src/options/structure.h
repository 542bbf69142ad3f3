#pragma once

#include "model/editor.h"
#include "ui/menu_model.h"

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
// The Armor menu's opening step: marks the chosen type among m_armor(1..7) and enables
// the types the tech base and the omni choice allow.
void enableArmorMenu(Editor& editor, Menu& menu);

}  // namespace tarvex
