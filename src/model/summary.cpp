#include "model/summary.h"

#include <cmath>

#include "model/design_helpers.h"
#include "model/formats.h"
#include "model/slot_upkeep.h"

namespace tarvex {

const char* remainingLabel(const MechDesign& design) {
    return design.omni == OmniChoice::Omni ? podSpaceLabel
                                           : categoryLabels[SummaryCategory::Remaining];
}

const char* categoryLabel(const MechDesign& design, SummaryCategory category) {
    return category == SummaryCategory::Remaining ? remainingLabel(design)
                                                  : categoryLabels[category];
}

// Summary weights are single precision throughout, so a value is kept at the seven
// digits a single holds: 2.675 kept is 2.68 although its binary value lies below.
float keepTwoDecimals(double tons) {
    return keptTwoDecimals(static_cast<float>(tons));
}

EquipmentWeights countEquipmentWeights(const Editor& editor) {
    const MechDesign& d = editor.design;
    EquipmentWeights w;
    for (int row = 1; row <= d.mounted.size(); ++row) {
        if (!d.mounted.isLive(row)) continue;
        const ItemRef& ref = d.mounted[row];
        (ref.listType == ListType::Other ? w.other : w.weapons) += itemWeight(editor, ref);
    }
    for (Location location : allLocations) {
        for (int slot = 1; slot <= slotsPerLocation; ++slot) {
            const SlotEntry& e = d.grid.at(location, slot);
            // An armored cockpit protects the pilot and weighs a full ton.
            if (e.flags & slotflag::armored)
                w.other += e.content == fixedContent(FixedItem::Cockpit) ? 1.0 : 0.5;
        }
    }
    for (float load : d.turretLoad.entries) w.other += turretWeight(load);
    const bool innerSphere = d.techBase == TechBase::InnerSphere;
    const bool masc = d.myomer == Myomer::Masc;
    const bool targetingComputer = d.sensors == Sensors::TargetingComputer;
    const std::pair<bool, SpecialValue> owned[] = {
        {innerSphere && masc, SpecialValue::MascInnerSphere},
        {!innerSphere && masc, SpecialValue::MascClan},
        {!innerSphere && targetingComputer, SpecialValue::TargetingComputerClan},
        {innerSphere && targetingComputer, SpecialValue::TargetingComputerInnerSphere},
        {d.engineSecondary, SpecialValue::Supercharger}};
    for (const auto& [held, entry] : owned)
        if (held) w.other += d.specialValues[entry];
    return w;
}

bool sameCategoryWeight(double counted, float kept) {
    // Kept values round at every change, counted ones once: half a hundredth each way
    // and a little more for the single-precision sums.
    constexpr double tolerance = 0.015;
    return std::isfinite(kept) && std::fabs(counted - kept) <= tolerance;
}

void addToCategory(MechDesign& design, SummaryCategory category, double tons) {
    const float sum = design.tonnage[category] + static_cast<float>(tons);
    design.tonnage[category] = keptTwoDecimals(sum);
}

void setCategory(MechDesign& design, SummaryCategory category, double tons) {
    design.tonnage[category] = keepTwoDecimals(tons);
}

void updateTonnageSummary(Editor& editor) {
    MechDesign& d = editor.design;
    float used = 0.0f;
    for (SummaryCategory category : summedCategories) used += d.tonnage[category];

    const float leftover = static_cast<float>(d.mechWeight) - used;
    if (leftover < 0.0f) {
        d.tonnage[SummaryCategory::Remaining] = 0.0f;
    } else {
        d.tonnage[SummaryCategory::Remaining] = keptTwoDecimals(leftover);
        // Pod space is tonnage the omni frame has committed to swappable equipment.
        if (d.omni == OmniChoice::Omni) used += leftover;
    }
    d.tonnage[SummaryCategory::Total] = keptTwoDecimals(used);
}

bool overWeight(const MechDesign& design) {
    // Whole hundredths of the total as it is shown. The categories are kept at two
    // decimals, so their single-precision sum lies within a hair of a hundredth on
    // either side: truncating would take a shown 20.01 stored as 20.009998 for 20.00,
    // rounding reads both that and a 20.000002 for what they are.
    const long usedHundredths =
        std::lround(static_cast<double>(design.tonnage[SummaryCategory::Total]) * 100.0);
    return usedHundredths > static_cast<long>(design.mechWeight) * 100;
}

}  // namespace tarvex
