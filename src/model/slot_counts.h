#pragma once

#include "model/editor.h"

namespace tarvex {

void resizeLayout(Editor& editor);
void resizeLocation(Editor& editor, int location, int count);
void toggleRestrictCriticals(Editor& editor);

}  // namespace tarvex
