#include "options/engine.h"

// Placeholder bodies: this unit is being built.
#pragma GCC diagnostic ignored "-Wunused-parameter"
namespace tarvex {

void updateMovement(Editor& editor) {}
void placeEngineSlots(Editor& editor) {}
void labelGyroSlots(Editor& editor) {}

}  // namespace tarvex
