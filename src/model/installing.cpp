#include "model/installing.h"

// Placeholder bodies: this unit is being built.
#pragma GCC diagnostic ignored "-Wunused-parameter"
namespace tarvex {

void installItem(Editor& editor) {}
void placeItem(Editor& editor, int location, int row) {}

}  // namespace tarvex
