#pragma once

#include <initializer_list>

#include "support/test_support.h"
#include "ui/menu_model.h"
#include "ui/window_state.h"

namespace tarvex::test {

// A design after start-up over the shipped database, with its own host and window, both
// list panels drawn as the window first shows them.
struct WindowFixture {
    EquipmentTable table;  // the window's own, which the Upgrade replaces
    MechDesign design;
    WindowState window;
    RecordingHost host;
    WindowEditor editor;
    WindowFixture();
    explicit WindowFixture(const EquipmentTable& table);
};

// A menu holding items with these captions, as the window builds it.
Menu menuOf(const char* caption, std::initializer_list<const char*> items);

}  // namespace tarvex::test
