#include "ui/unbuilt.h"

// Placeholder bodies: these operations are not written yet.
#pragma GCC diagnostic ignored "-Wunused-parameter"
namespace tarvex::unbuilt {

void newMech(Editor& editor) {}

void calculateBattleValue(Editor& editor) {}
void calculatePrice(Editor& editor) {}

void selectTechBase(Editor& editor, int index) {}
void selectOmni(Editor& editor, int index) {}
void selectMechType(Editor& editor, int index) {}
void enableMechTypeMenu(Editor& editor, Menu& menu) {}

}  // namespace tarvex::unbuilt
