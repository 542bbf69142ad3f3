#pragma once

#include "model/editor.h"

namespace tarvex {

void addMounted(Editor& editor, int techBase, int listType, int itemIndex);
void removeMounted(Editor& editor, int row);
void removeUnplaced(Editor& editor, int row);
int findMountedRow(Editor& editor, int n);
// recalculateSpecialValues, updateTonnageSummary and both list panels.
void refresh(Editor& editor);

}  // namespace tarvex
