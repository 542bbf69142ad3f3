/*
 * Builds WindowFixture over its own copy of a table and opens the main window; menuOf assembles a
 * Menu from captions.
 */
#include "support/window_support.h"

#include "ui/window_model.h"

namespace tarvex::test {

WindowFixture::WindowFixture() : WindowFixture(shippedTable()) {}

WindowFixture::WindowFixture(const EquipmentTable& table)
    : table(table), editor{{design, this->table, host, programFolder()}, window} {
    // The editor and ownedTable both point at the member copy, not the caller's table.
    editor.ownedTable = &this->table;
    openMainWindow(editor);
}

Menu menuOf(const char* caption, std::initializer_list<const char*> items) {
    Menu menu;
    menu.caption = caption;
    for (const char* item : items) {
        MenuItem entry;
        entry.caption = item;
        menu.items.push_back(entry);
    }
    return menu;
}

}  // namespace tarvex::test
