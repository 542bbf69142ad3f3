#include "options/myomer.h"

#include "model/dependent_values.h"
#include "model/design_helpers.h"
#include "model/summary.h"
#include "options/cockpit.h"
#include "options/engine.h"

namespace tarvex {

namespace {

constexpr int innerSphere = 1;
constexpr int clan = 2;
// The SpecialValues entries that weigh MASC on each tech base and the supercharger.
constexpr int mascEntryInnerSphere = 2;
constexpr int mascEntryClan = 3;
constexpr int superchargerEntry = 7;

constexpr const char* tripleStrengthName = "Triple Strength Myomer";
constexpr const char* mascName = "MASC";
constexpr const char* superchargerName = "Supercharger";

float mascWeight(const MechDesign& d) {
    return d.specialValues[d.techBase == clan ? mascEntryClan : mascEntryInnerSphere];
}

void appendInternal(MechDesign& d, int techBase, int item) {
    appendUnplaced(d, techBase, list::internal, item, 0);
}

void updateBoostedRun(MechDesign& d) {
    d.runMascVisible = boostedRunShown(d);
    d.runMasc = boostedRunningMP(d);
}

}  // namespace

bool boostedRunShown(const MechDesign& d) {
    return d.myomer == code(Myomer::masc) || d.engineSecondary;
}

void selectMyomer(Editor& editor, int index) {
    MechDesign& d = editor.design;
    if (index < code(Myomer::standard) || index > code(Myomer::masc) || index == d.myomer) return;

    if (d.myomer == code(Myomer::tripleStrength)) {
        removeItemByName(editor, tripleStrengthName);
    } else if (d.myomer == code(Myomer::masc)) {
        removeItemByName(editor, mascName);
        addToCategory(d, summary::otherEquipment, -mascWeight(d));
        d.mascTonnage = 0;
    }

    d.myomer = index;

    if (index == code(Myomer::tripleStrength)) {
        for (int i = 0; i < tripleStrengthSlots; ++i)
            appendInternal(d, innerSphere, internal_item::tripleStrengthMyomerIS);
    } else if (index == code(Myomer::masc)) {
        appendInternal(d, d.techBase, internal_item::masc);
        addToCategory(d, summary::otherEquipment, mascWeight(d));
    }

    recalculateSpecialValues(editor);
    updateTonnageSummary(editor);
    updateBoostedRun(d);
}

void toggleSupercharger(Editor& editor) {
    MechDesign& d = editor.design;
    if (d.engineSecondary) {
        removeItemByName(editor, superchargerName);
        addToCategory(d, summary::otherEquipment, -d.specialValues[superchargerEntry]);
    } else {
        appendInternal(
            d, d.techBase,
            d.techBase == clan ? internal_item::superchargerClan : internal_item::superchargerIS);
        addToCategory(d, summary::otherEquipment, d.specialValues[superchargerEntry]);
    }
    d.engineSecondary = !d.engineSecondary;
    updateTonnageSummary(editor);
    updateBoostedRun(d);
}

bool myomerOffered(const MechDesign& d, int index) {
    if (index == code(Myomer::tripleStrength)) return d.techBase == innerSphere;
    return true;
}

}  // namespace tarvex
