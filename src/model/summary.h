#pragma once

#include "model/editor.h"

namespace tarvex {

// Keeps a weight the way the summary shows it: two decimals.
float keepTwoDecimals(double tons);
// Adds to a category and keeps the rounded result.
void addToCategory(MechDesign& design, int category, double tons);
void setCategory(MechDesign& design, int category, double tons);
void updateTonnageSummary(Editor& editor);

}  // namespace tarvex
