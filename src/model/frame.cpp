#include "model/frame.h"

// Placeholder bodies: this unit is being built.
#pragma GCC diagnostic ignored "-Wunused-parameter"
namespace tarvex {

void updateEngineRating(Editor& editor) {}
void setInternalStructure(Editor& editor, int tonnage) {}
void setMechWeight(Editor& editor, int tons) {}
void setWalk(Editor& editor, int walk) {}
void setWalkMaximum(Editor& editor, int maximum) {}

}  // namespace tarvex
