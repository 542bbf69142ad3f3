/*
 * Switches myomer type and the supercharger, keeping their items in the unplaced list and their
 * weight in the Other Equipment summary. selectMyomer undoes the old choice before applying the
 * new one, then recalculates special values, refreshes the tonnage summary and updates the boosted
 * running MP. toggleSupercharger adds or removes its item and weight before flipping
 * engineSecondary. The boosted running MP is shown while MASC or a supercharger is fitted.
 */
#include "options/myomer.h"

#include "model/dependent_values.h"
#include "model/design_helpers.h"
#include "model/summary.h"
#include "options/cockpit.h"
#include "options/engine.h"

namespace tarvex {

namespace {

float mascWeight(const MechDesign& d) {
    // The MASC weight is read from specialValues at the entry for the design's tech base.
    return d.specialValues[mascEntry(d.techBase)];
}

void appendInternal(MechDesign& d, TechBase techBase, int item) {
    appendUnplaced(d, itemRef(techBase, ListType::Internal, item), noMountedRow);
}

void updateBoostedRun(MechDesign& d) {
    d.runMascVisible = boostedRunShown(d);
    d.runMasc = boostedRunningMP(d);
}

}  // namespace

bool boostedRunShown(const MechDesign& d) {
    return d.myomer == Myomer::Masc || d.engineSecondary;
}

void selectMyomer(Editor& editor, Myomer chosen) {
    MechDesign& d = editor.design;
    if (chosen == d.myomer) return;

    if (d.myomer == Myomer::TripleStrength) {
        removeKnownItem(editor, KnownItem::TripleStrengthMyomer);
    } else if (d.myomer == Myomer::Masc) {
        removeKnownItem(editor, KnownItem::Masc);
        // The old weight leaves the summary while the type still names it, before the new choice
        // is applied.
        addToCategory(d, SummaryCategory::OtherEquipment, -mascWeight(d));
        d.mascTonnage = 0;
    }

    d.myomer = chosen;

    if (d.myomer == Myomer::TripleStrength) {
        // Triple-strength myomer is always Inner Sphere items, tripleStrengthSlots of them, one
        // per slot.
        for (int i = 0; i < tripleStrengthSlots; ++i)
            appendInternal(d, TechBase::InnerSphere, internal_item::tripleStrengthMyomerIS);
    } else if (d.myomer == Myomer::Masc) {
        appendInternal(d, d.techBase, internal_item::masc);
        addToCategory(d, SummaryCategory::OtherEquipment, mascWeight(d));
    }

    recalculateSpecialValues(editor);
    updateTonnageSummary(editor);
    // Runs last, so the boosted MP and its visibility read the new myomer.
    updateBoostedRun(d);
}

void toggleSupercharger(Editor& editor) {
    MechDesign& d = editor.design;
    if (d.engineSecondary) {
        removeKnownItem(editor, KnownItem::Supercharger);
        addToCategory(d, SummaryCategory::OtherEquipment,
                      -d.specialValues[SpecialValue::Supercharger]);
    } else {
        appendInternal(d, d.techBase,
                       d.techBase == TechBase::Clan ? internal_item::superchargerClan
                                                    : internal_item::superchargerIS);
        addToCategory(d, SummaryCategory::OtherEquipment,
                      d.specialValues[SpecialValue::Supercharger]);
    }
    // Flipped only after the item and weight work, since the branch above reads the old state.
    d.engineSecondary = !d.engineSecondary;
    updateTonnageSummary(editor);
    updateBoostedRun(d);
}

bool myomerOffered(const MechDesign& d, Myomer myomer) {
    if (myomer == Myomer::TripleStrength) return d.techBase == TechBase::InnerSphere;
    return true;
}

}  // namespace tarvex
