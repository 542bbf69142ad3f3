#include "changes/startup.h"

#include "model/dependent_values.h"
#include "model/design_helpers.h"
#include "model/slot_counts.h"
#include "model/slot_upkeep.h"
#include "model/summary.h"
#include "options/engine.h"
#include "options/heat_sinks.h"

namespace tarvex {

namespace {

using F = FixedItem;

struct DefaultLocation {
    int slotCount;
    std::array<F, 6> firstSlots;  // slots 1..6; Blocked marks "nothing" below the count
    int filled;                   // how many of firstSlots hold a fixed item
};

// The fixed components every new frame starts with. The centre torso is written
// separately: its engine and gyro run past slot 6.
constexpr PerLocation<DefaultLocation> defaultLocations{{{
    {0, {}, 0},
    {6, {F::LifeSupport, F::Sensors, F::Cockpit, F::Blocked, F::Sensors, F::LifeSupport}, 6},
    {12, {}, 0},
    {12, {}, 0},
    {12, {}, 0},
    {12, {F::ShoulderActuator, F::UpperArmActuator, F::LowerArmActuator, F::HandActuator}, 4},
    {12, {F::ShoulderActuator, F::UpperArmActuator, F::LowerArmActuator, F::HandActuator}, 4},
    {6, {F::HipActuator, F::UpperLegActuator, F::LowerLegActuator, F::FootActuator}, 4},
    {6, {F::HipActuator, F::UpperLegActuator, F::LowerLegActuator, F::FootActuator}, 4},
}}};

constexpr std::array<F, 10> centreTorso{F::Engine, F::Engine, F::Engine, F::Gyro,   F::Gyro,
                                        F::Gyro,   F::Gyro,   F::Engine, F::Engine, F::Engine};

}  // namespace

void writeDefaultGrid(Editor& editor) {
    CriticalGrid& grid = editor.design.grid;
    for (Location location : allLocations) {
        const DefaultLocation& d = defaultLocations[location];
        grid.locations[location][0] = SlotEntry{};
        grid.setSlotCount(location, d.slotCount);
        for (int slot = 1; slot <= slotsPerLocation; ++slot) {
            SlotEntry& s = grid.at(location, slot);
            s = SlotEntry{};
            if (slot > d.slotCount) {
                s.content = fixedContent(F::Blocked);
            } else if (location == Location::CenterTorso &&
                       slot <= static_cast<int>(centreTorso.size())) {
                s.content = fixedContent(centreTorso[slot - 1]);
            } else if (slot <= d.filled && d.firstSlots[slot - 1] != F::Blocked) {
                s.content = fixedContent(d.firstSlots[slot - 1]);
            }
            setSlotStyle(editor.design, location, slot, SlotStyle::Normal);
            setSlotText(editor, location, slot);
        }
    }
}

void startUp(Editor& editor) {
    MechDesign& d = editor.design;
    writeDefaultGrid(editor);
    d.mounted.clear();
    d.unplaced.rows.clear();
    d.turretLoad = {};
    d.directFireTonnage = 0.0f;
    recalculateSpecialValues(editor);
    resizeLayout(editor);
    // The walk control's top is the most a 20-ton frame's engine allows, as after any
    // tonnage change; New, which passes through one, must end on the same design.
    updateMovement(editor);
    d.heatSinkItems = 0;
    d.mascTonnage = 0;
    updateHeatSinks(editor);
    updateTonnageSummary(editor);
}

}  // namespace tarvex
