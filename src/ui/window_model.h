#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "files/design_commands.h"
#include "model/editor.h"
#include "ui/lists.h"
#include "ui/menu_model.h"
#include "ui/window_state.h"

// The main window without its widgets: what each control shows that is not plain design
// data, every menu's opening step, and the routing of every event to its operation.
// The Qt window and the command-line tool both drive the design only through these
// functions, so no rule is written twice.

namespace tarvex {

// ---------------------------------------------------------------------------------------
// Start.

// The design's start-up, then the first drawing of both list panels.
void openMainWindow(WindowEditor& editor);

// ---------------------------------------------------------------------------------------
// What the window shows.

// "Tarvex" while the design has no name, "Tarvex: " + name once it has one.
std::string windowCaption(const MechDesign& design);

// Caption of p_layout(i) and p_location(i): the location's name ("Left Front Leg" and
// so on for a quad's locations 5..8).
std::string locationCaption(const MechDesign& design, int location);
// Caption of l_armor_pos(p) beside armor position p, front or rear; a quad's legs
// take their own names.
std::string armorPositionCaption(const MechDesign& design, int position);
// Whether p_layout(i) is visible (an armless design hides the arm buttons).
bool locationButtonShown(const MechDesign& design, int location);
// Bevel of p_layout(i): the normal, inset look for shownLocation, raised for the others.
SlotStyle locationButtonStyle(const WindowState& window, int location);
// Whether slot cell (location, slot) exists and lies inside its slot panel: HD, LL and
// RL have cells 1..6 only, and a panel's height follows its location's slot count.
bool slotCellShown(const MechDesign& design, int location, int slot);
// Where a slot cell sits inside its slot panel, in twips from the panel's top; every
// cell is slotCellHeight high.
int slotCellTop(int slot);
constexpr int slotCellHeight = 255;

// ---------------------------------------------------------------------------------------
// Menus.

// A menu as the window builds it from the command table, with its initial checks and
// enabled states and no opening step: a menu of the bar, one of its submenus or a pop-up.
Menu menuTemplate(MenuId menu);

// Opens a menu of the bar, or one of its submenus: runs the menu's opening step (which
// may change the design, e.g. the Armor menu unmarking Hardened armor on an omni) and
// returns every item with its caption, enabled, checked, visible and default state.
// A submenu is opened through its menu's opening step. Nothing for a pop-up, which opens
// only from its cell (rightPress), or for a menu only the Qt window keeps.
std::optional<Menu> openMenu(WindowEditor& editor, MenuId menu);

// The item at a path of captions below a menu (submenus included), e.g. {"&Turrets",
// "&Head Turret"} below "&Mech Type", as a recipe names it; nullptr when any step is
// missing.
const MenuItem* findMenuItem(const Menu& menu, const std::vector<std::string>& path);

// Runs the command of a chosen item of an opened menu or pop-up, through its route in
// the command table. A disabled item, a separator or a submenu does nothing. The
// commands that need the window's own dialogs, printer or clipboard (the Help texts,
// Printer Setup, printing and its preview, the PDF export, the readouts, Find Item) and
// the Live Sheet, which only reads the design, change nothing here: the Qt window runs
// those itself, the sheet through prepareRecordSheet and printPreparedSheet. An item
// without a command throws std::invalid_argument.
void chooseMenuItem(WindowEditor& editor, const MenuItem& item);

// "Keep Ratings &Current" checked or not. Checking it works both ratings out at once;
// unchecked, they change only through the Calculate commands.
void setKeepRatingsCurrent(WindowEditor& editor, bool on);
// While it is checked: both ratings, as the Calculate commands compute them (without
// their notes). Every event runs it at its end.
void keepRatingsCurrent(WindowEditor& editor);

// "E&xit" and the window's close box: asks whether to quit; on Yes the window is no
// longer visible.
void exitWindow(WindowEditor& editor);

// Opens a design file as "&Load Mech" does when the file is chosen in its dialog (the
// design library, the command line, a dropped file, Recent Designs): the unsaved-change
// question first, then the load and the window's steps after it, one undo step.
LoadOutcome openDesignFile(WindowEditor& editor, const std::filesystem::path& file);

// ---------------------------------------------------------------------------------------
// "&Find Item..." (Ctrl+F).

// An item of a list of the lists panel: its base and list, and its index in the list.
struct FoundItem {
    TechBase base = TechBase::InnerSphere;
    ListType listType = ListType::None;
    int index = 0;
    std::string name;
    friend bool operator==(const FoundItem&, const FoundItem&) = default;
};
// Every item whose name holds `text` (letters of either case alike), across the six
// lists of the design's own tech base and then of the other; nothing for blank text.
std::vector<FoundItem> findItems(const WindowEditor& editor, std::string_view text);
// Shows a found item in the lists panel: its base and list chosen, scrolled so that its
// row shows. Answers that row (1..9), which Enter or a double-click then adds.
int showFoundItem(WindowEditor& editor, const FoundItem& item);

// ---------------------------------------------------------------------------------------
// Right-button presses and the pop-ups they open.

enum class CellKind {
    Slot,         // slot cell (location, index = slot)
    ListRow,      // d_list_box(index), index 1..9
    CriticalRow,  // d_critical_list(index), index 1..13
    Armor,        // p_armor or any l_armor_pos(i)
};

struct Cell {
    CellKind kind = CellKind::Armor;
    int location = 0;
    int index = 0;

    static Cell slot(int location, int slot) { return {CellKind::Slot, location, slot}; }
    static Cell listRow(int k) { return {CellKind::ListRow, 0, k}; }
    static Cell criticalRow(int k) { return {CellKind::CriticalRow, 0, k}; }
    static Cell armor() { return {CellKind::Armor, 0, 0}; }
};

// A right-button press on a cell: sets the selection fields, and when a pop-up opens
// runs its opening step and returns it. The caller shows it, passes the chosen item (if
// any) to chooseMenuItem, and then calls endPopup. When nothing opens the selection
// fields are already reset and nothing is returned.
std::optional<Menu> rightPress(WindowEditor& editor, const Cell& cell);
// After a pop-up closes, chosen or dismissed: selectedLocation, selectedSlot and
// selectedRow go back to 0.
void endPopup(WindowEditor& editor);

// ---------------------------------------------------------------------------------------
// Clicks and double-clicks.

// p_layout(i): shows location i. A hidden button (an armless design's arms) does nothing.
void clickLocation(WindowEditor& editor, int location);
// p_mode(i), i 1..2: switches the critical list mode.
void clickMode(WindowEditor& editor, CriticalListMode mode);
// o_list_base(b), b 1..2, and o_list_type(t), t 1..6: choose the list shown. A list no
// button offers (Internal, None) is not chosen.
void clickListBase(WindowEditor& editor, TechBase base);
void clickListType(WindowEditor& editor, ListType type);
// cb_upgrade: the text database conversion, whose table the window then works with.
// A design relying on records the new table changes is replaced by the default design,
// after a confirmation (No: nothing is written or changed). A damaged text file halts
// before anything is written or replaced.
void clickUpgrade(WindowEditor& editor);
// The confirmation's text, naming the changed records.
std::string upgradeReplacesDesignWarning(const std::vector<std::string>& changed);

// Double-click on slot cell (location, slot); a cell that is not shown does nothing.
void doubleClickSlot(WindowEditor& editor, int location, int slot);
// Double-click on d_list_box(k): adds that row's item.
void doubleClickListRow(WindowEditor& editor, int k);
// Double-click on d_critical_list(k): installs the row's item (mode 1: into
// shownLocation; mode 2: from the Weapon List).
void doubleClickCriticalRow(WindowEditor& editor, int k);

// ---------------------------------------------------------------------------------------
// Scroll bars.

enum class ScrollControl {
    MechWeight,    // v_mech_weight
    Walk,          // v_walk
    JumpRating,    // v_jump_rating
    JumpBoosters,  // v_jump_boosters
    HeatSinks,     // v_heat_sinks
    Armor,         // v_armor(position), position 1..8, 12..14
    ListBox,       // v_list_box
    CriticalList,  // v_critical_list
};

struct ScrollSteps {
    int small = 1;
    int large = 1;
};

// "v_mech_weight", "v_armor(12)", ...
std::string scrollControlName(ScrollControl control, int position = 0);
// The control and armor position a name stands for; nothing for an unknown name.
std::optional<std::pair<ScrollControl, int>> parseScrollControl(std::string_view name);
// Value and range of the scroll bar as the window shows it now.
Bounded scrollBar(const WindowEditor& editor, ScrollControl control, int position = 0);
ScrollSteps scrollSteps(ScrollControl control);
// Whether the bar is drawn with its largest value at the top (so the up arrow raises the
// value): the design's values are, the two list scroll bars are not.
bool scrollTopIsMax(ScrollControl control);
// Whether the bar is visible: the boosters' bar only while boosters are fitted, the arm
// armor bars not on an armless design.
bool scrollBarShown(const WindowEditor& editor, ScrollControl control, int position = 0);

// Moves a scroll bar: the value is kept inside the bar's range (the tonnage bar moves
// in steps of 5) and the change rule runs only when the value really changes. A hidden
// bar (scrollBarShown false) does not move.
void scroll(WindowEditor& editor, ScrollControl control, int value, int position = 0);

}  // namespace tarvex
