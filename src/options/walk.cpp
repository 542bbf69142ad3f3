/*
 * Sets the design's walk within its bounds and, only when the value really changes, re-runs
 * movement, engine rating and slots, heat sinks, special values and the tonnage summary, in that
 * order.
 */
#include "options/walk.h"

#include <algorithm>

#include "model/dependent_values.h"
#include "model/frame.h"
#include "model/summary.h"
#include "options/engine.h"
#include "options/heat_sinks.h"

namespace tarvex {

namespace {

void walkChanged(Editor& editor) {
    updateMovement(editor);
    updateEngineRating(editor);
    placeEngineSlots(editor);
    updateHeatSinks(editor);
    recalculateSpecialValues(editor);
    updateTonnageSummary(editor);
}

}  // namespace

void setWalk(Editor& editor, int walk) {
    if (moveWithin(editor.design.walk, walk)) walkChanged(editor);
}

void setWalkMaximum(Editor& editor, int maximum) {
    Bounded& w = editor.design.walk;
    w.max = std::clamp(maximum, w.min, walkTop);
    // A limit lowered below the current walk pulls the walk down through setWalk, so the dependent
    // rules run too.
    if (w.value > w.max) setWalk(editor, w.max);
}

}  // namespace tarvex
