#pragma once

#include <string>

#include "model/editor.h"

namespace tarvex {

// Above this rating an engine is a large engine; a Compact engine never is one.
constexpr int largeEngineRating = 400;
constexpr int maximumEngineRating = 500;

// The Center Torso's engine and gyro slots: a standard engine's and gyro's, and what the
// other types and a large engine change.
constexpr int centreTorsoEngineSlots = 6;
constexpr int compactEngineGap = 3;  // Center Torso engine slots a Compact engine gives up
constexpr int largeEngineSlots = 2;  // Center Torso engine slots a large engine adds
constexpr int standardGyroSlots = 4;
constexpr int compactGyroGap = 1;  // gyro slots a Compact gyro gives up
constexpr int xlGyroExtra = 2;     // gyro slots an XL gyro needs beyond the standard four

// Whether the engine the walk and tonnage now call for is a large engine.
bool largeEngine(const MechDesign& design);
// Engine slots each side torso holds for the engine type and tech base.
int engineSlotsPerSideTorso(const MechDesign& design);
// What every engine slot reads: "Engine", "Compact Engine", "Large XL Engine", ...
std::string engineText(const MechDesign& design);
// Running MP, and the boosted running MP with MASC or a supercharger.
int runningMP(const MechDesign& design);
int boostedRunningMP(const MechDesign& design);

// The rating from walk and tonnage, its label, and the engine and gyro weights.
void updateEngineRating(Editor& editor);
void selectEngine(Editor& editor, EngineType type);
void selectGyro(Editor& editor, GyroType type);
void updateMovement(Editor& editor);
void placeEngineSlots(Editor& editor);
void labelGyroSlots(Editor& editor);
// A Compact engine is offered only up to a rating of 400.
bool compactEngineOffered(const MechDesign& design);

}  // namespace tarvex
