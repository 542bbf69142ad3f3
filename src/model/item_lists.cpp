#include "model/item_lists.h"

// Placeholder bodies: this unit is being built.
#pragma GCC diagnostic ignored "-Wunused-parameter"
namespace tarvex {

void addMounted(Editor& editor, int techBase, int listType, int itemIndex) {}
void removeMounted(Editor& editor, int row) {}
void removeUnplaced(Editor& editor, int row) {}
int findMountedRow(Editor& editor, int n) { return 0; }
void refresh(Editor& editor) {}
void addFromList(Editor& editor, int k) {}
void addItemFromList(Editor& editor) {}
void installItemFromList(Editor& editor) {}
void installFromCriticalList(Editor& editor) {}
void removeFromCriticalList(Editor& editor) {}
void installFromWeaponList(Editor& editor) {}
void uninstallFromWeaponList(Editor& editor) {}
void removeFromWeaponList(Editor& editor) {}
void installFromMechList(Editor& editor) {}
void uninstallFromMechList(Editor& editor) {}
void removeAllItems(Editor& editor) {}
void uninstallAllItems(Editor& editor) {}

}  // namespace tarvex
