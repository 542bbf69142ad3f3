#pragma once

#include <array>

#include "model/editor.h"

namespace tarvex {

// Labels of the summary categories; what is left is relabelled for an omni design.
constexpr PerSummaryCategory<const char*> categoryLabels{
    {"Total Tonnage Used:", "Engine Tonnage:", "Gyro Tonnage:", "Control Components:",
     "Internal Structure:", "Armor Tonnage:", "Jump Jets:", "Heat Sinks:", "Weapons/Ammo:",
     "Other Equipment:", "Tonnage Remaining:"}};
constexpr const char* podSpaceLabel = "Pod Space:";
// What the remaining tonnage is called for this design.
const char* remainingLabel(const MechDesign& design);
// A category's label as this design shows it.
const char* categoryLabel(const MechDesign& design, SummaryCategory category);

// Keeps a weight the way the summary shows it: two decimals.
float keepTwoDecimals(double tons);
// Adds to a category and keeps the rounded result.
void addToCategory(MechDesign& design, SummaryCategory category, double tons);
void setCategory(MechDesign& design, SummaryCategory category, double tons);
void updateTonnageSummary(Editor& editor);
// The weapons and other equipment categories counted afresh from the design: the items
// of lists 1-6 by their list; armored slots, turret mounts and the special-value
// entries the construction options own (MASC, the targeting computer, the supercharger)
// as other equipment. The categories are kept as things change; this is what they must
// come to.
struct EquipmentWeights {
    double weapons = 0.0;
    double other = 0.0;
};
EquipmentWeights countEquipmentWeights(const Editor& editor);
// Whether two figures of a category agree at the two decimals it is kept to.
bool sameCategoryWeight(double counted, float kept);

// Whether the total shown exceeds the tonnage: the total is then drawn red, Save and
// Print are refused and the check lists it. The one test of "within its tonnage".
bool overWeight(const MechDesign& design);

}  // namespace tarvex
