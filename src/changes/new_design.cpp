/*
 * Puts the design back to the start-up default in place. newDesign changes tonnage and structure
 * through the ordinary setters first, so that their follow-on rules run. It then clears the rating
 * values, resets every construction choice, and sets walk, jump, heat sinks and armor to their
 * defaults. Next it empties the mounted and critical lists and rewrites the default grid. Last, it
 * runs each derived rule once, in an order where later rules read what earlier ones wrote.
 * newMechCommand puts a confirmation in front of newDesign.
 */
#include "changes/new_design.h"

#include "changes/startup.h"
#include "changes/tonnage.h"
#include "core/busy_pointer.h"
#include "model/armor.h"
#include "model/dependent_values.h"
#include "model/frame.h"
#include "model/slot_counts.h"
#include "model/summary.h"
#include "options/engine.h"
#include "options/heat_sinks.h"
#include "options/jump_jets.h"
#include "options/mech_type.h"
#include "options/structure.h"
#include "options/tech_base.h"
#include "options/walk.h"

namespace tarvex {

namespace {

constexpr int defaultTonnage = 20;
constexpr int defaultHeatSinks = 10;
constexpr float defaultControls = 3.0f;


}  // namespace

void resetConstructionChoices(MechDesign& d) {
    d.techBase = TechBase::InnerSphere;
    d.omni = OmniChoice::Standard;
    d.mechType = MechType::Biped;
    d.turretLocation = TurretLocation::None;
    d.cockpit = Cockpit::Standard;
    d.sensors = Sensors::Standard;
    d.sensorsSecondary = false;
    d.artemisIV = Artemis::None;
    d.artemisV = Artemis::None;
    d.internal = InternalType::Standard;
    d.myomer = Myomer::Standard;
    d.runMascVisible = false;
    d.engine = EngineType::Standard;
    d.gyro = GyroType::Standard;
    d.engineSecondary = false;
    d.jumpJets = JumpJetType::Standard;
    d.jumpSecondary = false;
    d.boostersVisible = false;
    d.heatSinkType = HeatSinkType::Standard;
    d.armorType = ArmorType::Standard;
}

void newDesign(Editor& editor) {
    MechDesign& d = editor.design;
    // Shows the busy pointer until newDesign returns, and takes it back also when a rule throws.
    const BusyPointer busy(editor.host);

    // The tonnage rules would otherwise hold the old speed against the new frame.
    if (d.mechWeight < defaultTonnage) setWalk(editor, 0);
    setMechWeight(editor, defaultTonnage);
    setInternalStructure(editor, defaultTonnage);

    d.battleValue.reset();
    d.combatValue.reset();
    d.mechCost.reset();

    // The choices are reset after the first tonnage and structure calls, so those calls still ran
    // under the old choices; hence the second structure call below.
    resetConstructionChoices(d);
    // The structure points above were taken while the old body type still stood; a
    // quad's front legs would keep leg points (and armor maxima) as arms.
    setInternalStructure(editor, defaultTonnage);

    setWalk(editor, 0);
    setJumpRating(editor, 0);
    setJumpBoosters(editor, 0);
    setHeatSinks(editor, defaultHeatSinks);
    for (ArmorPosition position : allArmorPositions) setArmor(editor, position, 0);

    d.directFireTonnage = 0.0f;
    d.turretLoad = {};
    d.heatSinkItems = defaultHeatSinks;
    d.mascTonnage = 0;

    d.mounted.clear();
    // Ten heat sinks wait in the critical list as internal items with no mounted row, matching
    // heatSinkItems set just above. The invariant check compares the two.
    d.unplaced.rows.assign(defaultHeatSinks,
                           UnplacedRow{1, ListType::Internal, internal_item::heatSink, 0});

    for (int k = 1; k <= specialValueEntries; ++k)
        d.specialValues.entries[static_cast<std::size_t>(k)] = computeSpecialValue(editor, k);

    // The grid is rewritten only after the lists are emptied, so no cell names a mounted row.
    writeDefaultGrid(editor);

    setCategory(d, SummaryCategory::Weapons, 0.0);
    setCategory(d, SummaryCategory::OtherEquipment, 0.0);
    setCategory(d, SummaryCategory::Controls, defaultControls);

    // Each update reads fields written by the ones before it, so moving one can leave a derived
    // value computed from stale input.
    recalculateSpecialValues(editor);
    placeEndoSteel(editor);
    placeFerroFibrous(editor);
    updateArmorWeight(editor);
    updateHeatSinks(editor);
    updateJumpWeight(editor);
    updateEngineRating(editor);
    placeEngineSlots(editor);
    updateTonnageSummary(editor);
    applyLimbLayout(editor);
    resizeLayout(editor);
    labelGyroSlots(editor);

    // The name is cleared last.
    d.designName.clear();
}

bool newMechCommand(Editor& editor) {
    if (!editor.host.confirm(newMechWarning)) return false;
    newDesign(editor);
    return true;
}

}  // namespace tarvex
