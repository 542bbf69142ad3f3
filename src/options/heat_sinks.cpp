#include "options/heat_sinks.h"

// Placeholder bodies: this unit is being built.
#pragma GCC diagnostic ignored "-Wunused-parameter"
namespace tarvex {

void updateHeatSinks(Editor& editor) {}
void setHeatSinks(Editor& editor, int count) {}

}  // namespace tarvex
