#pragma once

#include <optional>

#include "model/editor.h"

namespace tarvex {

// Armor presets of the Edit menu and the "Armor List" context menu.
enum ArmorPreset : int { maximumArmor = 0, halfArmor = 1, zeroArmor = 2 };

// Sets one armor position through the armor change rule (only on a real change),
// kept inside 0..armorMaximum of the position.
void setArmor(Editor& editor, ArmorPosition position, int points);
void updateArmorWeight(Editor& editor);
// 0 Maximum, 1 Half, 2 Zero.
void applyArmorPreset(Editor& editor, int choice);
void toggleArmorLock(Editor& editor);

// Armor tonnage of a number of points for an armor type and tech base, cut to hundredths.
float armorWeight(int points, ArmorType armorType, TechBase techBase);
// The right-side position a left-side one follows under the lock, and back; none for the
// head and the centre torso.
std::optional<ArmorPosition> mirrorPosition(ArmorPosition position);

}  // namespace tarvex
