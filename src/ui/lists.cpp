#include "ui/lists.h"

// Placeholder bodies: this unit is being built.
#pragma GCC diagnostic ignored "-Wunused-parameter"
namespace tarvex {

void showEquipmentList(Editor& editor) {}
void showCriticalList(Editor& editor) {}

}  // namespace tarvex
