#pragma once

#include <string>
#include <vector>

#include "ui/window_state.h"

namespace tarvex {

// Redraw the lists panel and the critical list panel from the design into
// WindowState::listRows / criticalRows. Each sets its scroll bar's maximum; lowering
// it below the value lowers the value and redraws once more, as a scroll bar would.
void showEquipmentList(WindowEditor& editor);
void showCriticalList(WindowEditor& editor);
// Both panels. The window model draws them after every event, so no rule redraws.
void redrawLists(WindowEditor& editor);

// The critical list's thirteen rows as last drawn (front of the vector is row 1).
std::vector<ListRow> criticalRows(const WindowEditor& editor);

// Fixed texts of the two panels.
// l_list_name(0): the lists panel's column header.
const char* listsHeader();
// p_critical_list caption and the visible header l_list_name(mode) for a mode (1, 2).
const char* criticalListCaption(int mode);
const char* criticalListHeader(int mode);
// Captions of o_list_base(1..2) and o_list_type(1..6); "" outside.
const char* listBaseCaption(int base);
const char* listTypeCaption(int type);
// Bevel of p_mode(i): styleNormal (1, inset) for the current mode, styleArmored (2,
// raised) otherwise; the same styles as the slot cells' bevels.
int modeButtonStyle(const WindowState& window, int mode);

// Mode switch (p_mode(i) clicked): sets criticalListMode and redraws; the scroll value
// stays, lowered to the new maximum when above it.
void switchCriticalListMode(WindowEditor& editor, int mode);
// v_list_box / v_critical_list moved: the value is kept inside 0..maximum and the
// panel is redrawn only when the value really changes.
void setListScroll(WindowEditor& editor, int value);
void setCriticalScroll(WindowEditor& editor, int value);

}  // namespace tarvex
