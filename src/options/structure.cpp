#include "options/structure.h"

// Placeholder bodies: this unit is being built.
#pragma GCC diagnostic ignored "-Wunused-parameter"
namespace tarvex {

void placeEndoSteel(Editor& editor) {}
void placeFerroFibrous(Editor& editor) {}

}  // namespace tarvex
