#include "model/slot_counts.h"

// Placeholder bodies: this unit is being built.
#pragma GCC diagnostic ignored "-Wunused-parameter"
namespace tarvex {

void resizeLayout(Editor& editor) {}
void resizeLocation(Editor& editor, int location, int count) {}
void toggleRestrictCriticals(Editor& editor) {}

}  // namespace tarvex
