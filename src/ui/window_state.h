#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "model/design.h"
#include "model/editor.h"

namespace tarvex {

class EditHistory;
class WorkGuard;

// One row of a list panel as drawn: the lists panel fills all six cells (name, weight,
// criticals, damage, heat, range), the critical list the first three (name, weight,
// criticals in the Critical List; name, heat, damage in the Weapon List).
struct ListRow {
    std::array<std::string, 6> cells{};
    bool darkRed = false;  // an item of the other tech base (blank rows take the colour too)
    const std::string& name() const { return cells[0]; }
    friend bool operator==(const ListRow&, const ListRow&) = default;
};

constexpr int listPanelRows = 9;
constexpr int criticalListRows = 13;

// What the critical list panel shows: the items waiting for a slot (the Critical List)
// or the items the design mounts (the Weapon List). The numbers are the mode buttons'.
enum class CriticalListMode { CriticalList = 1, WeaponList = 2 };
template <>
inline constexpr int choiceCount<CriticalListMode> = 2;
inline constexpr std::array<CriticalListMode, 2> allCriticalListModes{
    CriticalListMode::CriticalList, CriticalListMode::WeaponList};

// Everything the lists panel's rows are drawn from besides the fixed records: the list
// shown and its scroll value, the design's tech base (the colour), its special values
// (the weights, criticals and damage that follow the frame) and its Artemis choices.
// When none of it changed since the last drawing, neither did a row. It says nothing
// the window shows, so it takes no part when two window states are compared.
struct ListPanelSource {
    const EquipmentTable* table = nullptr;  // null: never drawn
    TechBase listBase{};
    ListType listType = ListType::None;
    int scroll = 0;
    TechBase techBase = TechBase::InnerSphere;
    Artemis artemisIV = Artemis::None;
    Artemis artemisV = Artemis::None;
    SpecialValues specialValues;

    // The same rows of the same list in the same colour, with the same Artemis choices:
    // only rows whose figures come from special values can differ.
    bool sameRows(const ListPanelSource& other) const {
        return table == other.table && listBase == other.listBase && listType == other.listType &&
               scroll == other.scroll && techBase == other.techBase &&
               artemisIV == other.artemisIV && artemisV == other.artemisV;
    }
    friend bool operator==(const ListPanelSource&, const ListPanelSource&) { return true; }
};

// State that belongs to the window rather than to the design; never saved.
struct WindowState {
    Location shownLocation = Location::Head;
    std::optional<Location> selectedLocation;  // the slot a Layout pop-up was opened on
    int selectedSlot = 0;
    int selectedRow = 0;
    CriticalListMode criticalListMode = CriticalListMode::CriticalList;
    TechBase listBase = TechBase::InnerSphere;  // o_list_base
    ListType listType = ListType::Energy;       // o_list_type
    Bounded listScroll{0, 0, 0};      // v_list_box
    Bounded criticalScroll{0, 0, 0};  // v_critical_list
    bool visible = false;             // the window has been shown

    // What the two list panels show, as last drawn by showEquipmentList and
    // showCriticalList after the last event. The window model reads these cells back
    // ("if the row's name cell is not empty"), so they are kept rather than recomputed
    // on every look.
    std::array<ListRow, listPanelRows + 1> listRows{};         // 1..9
    std::array<ListRow, criticalListRows + 1> criticalRows{};  // 1..13
    ListPanelSource listRowsSource;                            // what listRows were drawn from

    friend bool operator==(const WindowState&, const WindowState&) = default;
};

// The context the window model works in: the rules' Editor, which it hands to every
// operation, and the window's own state, which no rule sees.
struct WindowEditor : Editor {
    WindowState& window;
    // The window's undo and redo steps; null where nothing is recorded.
    EditHistory* history = nullptr;
    // "Keep Ratings &Current": both ratings are worked out again after every event, as
    // the Calculate commands would. The window's choice, kept outside WindowState so
    // that undoing a step never flips it.
    bool keepRatingsCurrent = false;
    // Draws the window as the design stands, in the middle of an event: a note about a
    // figure comes after the figure is on screen. Empty where nothing is drawn.
    std::function<void()> drawNow{};
    // What keeps the player's work: the unsaved-change mark and the recovery file; null
    // where nothing is kept (a batch's windows).
    WorkGuard* work = nullptr;
    // The same object as table, writable: the Upgrade puts the converted table in its
    // place. Null where the window works on a table it does not own.
    EquipmentTable* ownedTable = nullptr;
};

}  // namespace tarvex
