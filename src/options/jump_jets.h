#pragma once

#include "model/editor.h"

namespace tarvex {

void updateJumpWeight(Editor& editor);
void setJumpRating(Editor& editor, int mp);
void setJumpBoosters(Editor& editor, int mp);

}  // namespace tarvex
