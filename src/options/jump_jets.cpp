#include "options/jump_jets.h"

// Placeholder bodies: this unit is being built.
#pragma GCC diagnostic ignored "-Wunused-parameter"
namespace tarvex {

void updateJumpWeight(Editor& editor) {}
void setJumpRating(Editor& editor, int mp) {}
void setJumpBoosters(Editor& editor, int mp) {}

}  // namespace tarvex
