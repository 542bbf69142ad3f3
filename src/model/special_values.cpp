#include "model/special_values.h"

// Placeholder bodies: this unit is being built.
#pragma GCC diagnostic ignored "-Wunused-parameter"
namespace tarvex {

float computeSpecialValue(const Editor& editor, int k) { return 0.0f; }
void recalculateSpecialValues(Editor& editor) {}

}  // namespace tarvex
