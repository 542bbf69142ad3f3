#pragma once

#include "model/editor.h"

namespace tarvex {

void showEquipmentList(Editor& editor);
void showCriticalList(Editor& editor);

}  // namespace tarvex
