#pragma once

#include "model/editor.h"

namespace tarvex {

void resizeLayout(Editor& editor);
void resizeLocation(Editor& editor, Location location, int count);
void toggleRestrictCriticals(Editor& editor);
// Height in twips of a location's slot panel, which follows its slot count. The head's
// panel keeps the height it has always been drawn with.
int slotPanelHeight(const MechDesign& design, Location location);

}  // namespace tarvex
