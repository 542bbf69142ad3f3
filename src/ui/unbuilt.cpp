#include "ui/unbuilt.h"

// Placeholder bodies: these operations are not written yet.
#pragma GCC diagnostic ignored "-Wunused-parameter"
namespace tarvex::unbuilt {

Pending newMech(Editor& editor) {
    return {};
}

Pending selectTechBase(Editor& editor, int index) {
    return {};
}
Pending selectOmni(Editor& editor, int index) {
    return {};
}
Pending selectMechType(Editor& editor, int index) {
    return {};
}
void enableMechTypeMenu(Editor& editor, Menu& menu) {}

}  // namespace tarvex::unbuilt
