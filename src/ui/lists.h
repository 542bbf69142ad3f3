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
// p_critical_list caption and the visible header l_list_name(mode) for a mode.
const char* criticalListCaption(CriticalListMode mode);
const char* criticalListHeader(CriticalListMode mode);
// Captions of o_list_base(1..2) and o_list_type(1..6); "" for a list none of them shows.
const char* listBaseCaption(TechBase base);
const char* listTypeCaption(ListType type);
// Bevel of p_mode(i): the slot cells' normal, inset look for the current mode, their
// raised look otherwise.
SlotStyle modeButtonStyle(const WindowState& window, CriticalListMode mode);

// Mode switch (p_mode(i) clicked): sets criticalListMode and redraws; the scroll value
// stays, lowered to the new maximum when above it.
void switchCriticalListMode(WindowEditor& editor, CriticalListMode mode);
// v_list_box / v_critical_list moved: the value is kept inside 0..maximum and the
// panel is redrawn only when the value really changes.
void setListScroll(WindowEditor& editor, int value);
void setCriticalScroll(WindowEditor& editor, int value);

}  // namespace tarvex
