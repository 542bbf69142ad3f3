#pragma once

#include "model/design.h"

namespace tarvex {

// State that belongs to the window rather than to the design; never saved.
struct WindowState {
    int shownLocation = loc::HD;
    int selectedLocation = 0;
    int selectedSlot = 0;
    int selectedRow = 0;
    int criticalListMode = 1;  // 1 Critical List, 2 Weapon List
    int listBase = 1;          // o_list_base
    int listType = 1;          // o_list_type
    Bounded listScroll{0, 0, 0};      // v_list_box
    Bounded criticalScroll{0, 0, 0};  // v_critical_list
    bool visible = false;             // the window has been shown
};

}  // namespace tarvex
