#include "model/item_lists.h"

// Placeholder bodies: this unit is being built.
#pragma GCC diagnostic ignored "-Wunused-parameter"
namespace tarvex {

void addMounted(Editor& editor, int techBase, int listType, int itemIndex) {}
void removeMounted(Editor& editor, int row) {}
void removeUnplaced(Editor& editor, int row) {}
int findMountedRow(Editor& editor, int n) { return 0; }
void refresh(Editor& editor) {}

}  // namespace tarvex
