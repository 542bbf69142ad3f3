#include "model/summary.h"

// Placeholder bodies: this unit is being built.
#pragma GCC diagnostic ignored "-Wunused-parameter"
namespace tarvex {

float keepTwoDecimals(double tons) { return 0.0f; }
void addToCategory(MechDesign& design, int category, double tons) {}
void setCategory(MechDesign& design, int category, double tons) {}
void updateTonnageSummary(Editor& editor) {}

}  // namespace tarvex
