/*
 * Applies a change of tonnage. setMechWeight snaps the request to a tonnage step and, only when
 * that step differs from the current weight, runs the dependent rules in a fixed order.
 */
#include "changes/tonnage.h"

#include "model/dependent_values.h"
#include "model/frame.h"
#include "model/slot_counts.h"
#include "model/summary.h"
#include "options/cockpit.h"
#include "options/engine.h"
#include "options/heat_sinks.h"
#include "options/jump_jets.h"
#include "options/structure.h"

namespace tarvex {

namespace {

void tonnageChanged(Editor& editor) {
    MechDesign& d = editor.design;
    // Below the minimum tonnage a command console is dropped first, so the rules after it work on
    // the design without it.
    if (d.mechWeight < commandConsoleMinimumTonnage && d.cockpit == Cockpit::CommandConsole)
        dropCommandConsole(editor);
    updateMovement(editor);
    updateEngineRating(editor);
    updateHeatSinks(editor);
    setInternalStructure(editor, d.mechWeight);
    placeEndoSteel(editor);
    updateJumpWeight(editor);
    recalculateSpecialValues(editor);
    resizeLayout(editor);
    updateTonnageSummary(editor);
}

}  // namespace

void setMechWeight(Editor& editor, int tons) {
    const int value = tonnageStepOf(tons);
    // Comparing the snapped value means that, for example, a request landing on the current step
    // changes nothing.
    if (value == editor.design.mechWeight) return;
    editor.design.mechWeight = value;
    tonnageChanged(editor);
}

}  // namespace tarvex
