#pragma once

#include <optional>

#include "model/editor.h"

namespace tarvex {

void placeEndoSteel(Editor& editor);
void placeFerroFibrous(Editor& editor);

// How many of an internal-list item the armor and structure types spread over the
// frame call for: the type's slot items at the design's tech base, 0 for any other
// item of the armor or structure sets, nothing for an item outside them.
std::optional<int> slotItemsCalledFor(const MechDesign& design, int internalItem);

// Weight of the internal structure of a frame of this tonnage and structure type.
float internalStructureWeight(int tonnage, InternalType internal);

// The Armor and Internal menu choices; choosing the current one does nothing.
void selectArmorType(Editor& editor, ArmorType type);
void selectInternalType(Editor& editor, InternalType type);
// What opening the Armor menu does to the design: Hardened armor on an omni frame
// falls back to Standard.
void dropHardenedArmorOnOmni(Editor& editor);
// Whether the Armor menu offers a type: the light and heavy ferro-fibrous
// armors only to the Inner Sphere, Hardened not to an omni.
bool armorTypeOffered(const MechDesign& design, ArmorType type);

}  // namespace tarvex
