// The main window's events and where each one goes.

#include "ui/window_model.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <functional>

#include "database/text_database.h"
#include "model/armor.h"
#include "model/exit_command.h"
#include "model/frame.h"
#include "model/installing.h"
#include "model/item_lists.h"
#include "model/slot_counts.h"
#include "model/slot_upkeep.h"
#include "model/startup.h"
#include "options/engine.h"
#include "options/heat_sinks.h"
#include "options/jump_jets.h"
#include "options/structure.h"
#include "ui/menu_opening.h"
#include "ui/unbuilt.h"

namespace tarvex {

namespace {

// Slot cell tops inside a slot panel, by slot number; every cell is 255 twips high.
constexpr std::array<int, slotsPerLocation + 1> slotCellTop{
    0, 240, 525, 810, 1095, 1380, 1665, 1995, 2280, 2565, 2850, 3135, 3420};
constexpr int slotCellHeight = 255;

bool validLocation(int location) {
    return location >= 1 && location <= loc::count;
}

// HD and the legs have cells for slots 1..6 only.
int slotCells(int location) {
    return location == loc::HD || location == loc::LL || location == loc::RL ? 6 : slotsPerLocation;
}

// ---------------------------------------------------------------------------------------
// Menu commands, by the chosen item's control name. Array items ("m_engine(3)") pass
// their index on.

using Command = std::function<void(WindowEditor&, int)>;

struct Route {
    const char* name;  // the item's name, or an array's name without its index
    Command command;
};

template <typename F>
Command plain(F f) {
    return [f](WindowEditor& editor, int) { f(editor); };
}

// A Layout pop-up command on the slot the right-button press selected.
Command onSelectedSlot(void (*f)(Editor&, int, int)) {
    return [f](WindowEditor& editor, int) {
        f(editor, editor.window.selectedLocation, editor.window.selectedSlot);
    };
}

const std::vector<Route>& routes() {
    static const std::vector<Route> table{
        // File. Printer Setup is the window's own dialog and changes nothing here.
        {"m_new", plain(unbuilt::newMech)},
        {"m_load", plain(unbuilt::loadMech)},
        {"m_save", plain(unbuilt::saveMech)},
        {"m_printer_setup", plain([](WindowEditor&) {})},
        {"m_print", plain(unbuilt::printMech)},
        {"m_exit", plain([](WindowEditor& e) {
             // A closed window ends the program: the Qt window closes itself, the tool stops.
             if (exitCommand(e)) e.window.visible = false;
         })},
        // Edit.
        {"m_max_armor", applyArmorPreset},
        {"m_lock_armor", plain(toggleArmorLock)},
        {"m_restrict", plain(toggleRestrictCriticals)},
        {"m_battle_value", plain(unbuilt::calculateBattleValue)},
        {"m_price", plain(unbuilt::calculatePrice)},
        {"m_remove_all", plain(removeAllItems)},
        {"m_uninstall_all", plain(uninstallAllItems)},
        // Mech Type.
        {"m_tech_base", unbuilt::selectTechBase},
        {"m_omni", unbuilt::selectOmni},
        {"m_mech_type", unbuilt::selectMechType},
        {"m_turret_loc", unbuilt::selectTurretLocation},
        // Cockpit.
        {"m_cockpit", unbuilt::selectCockpit},
        {"m_sensors", unbuilt::selectSensors},
        {"m_uplink", plain(unbuilt::toggleSatelliteUplink)},
        {"m_artemis_iv", unbuilt::selectArtemisIV},
        {"m_artemis_v", unbuilt::selectArtemisV},
        // Internal.
        {"m_internal", selectInternalType},
        {"m_myomer", unbuilt::selectMyomer},
        // Engine.
        {"m_engine", selectEngine},
        {"m_gyro", selectGyro},
        {"m_supercharger", plain(unbuilt::toggleSupercharger)},
        // Jump Jets.
        {"m_jump_jets", selectJumpJetType},
        {"m_mechanical", plain(toggleJumpBoosters)},
        // Heat Sinks and Armor.
        {"m_heat_sinks", selectHeatSinkType},
        {"m_armor", selectArmorType},
        // Help: the window opens its text windows itself; nothing in the design changes.
        {"m_changes", plain([](WindowEditor&) {})},
        {"m_contents", plain([](WindowEditor&) {})},
        {"m_about", plain([](WindowEditor&) {})},
        // Layout.
        {"m_layout_uninstall", onSelectedSlot(uninstallSlot)},
        {"m_layout_remove", onSelectedSlot(removeSelectedSlot)},
        {"m_layout_rear", onSelectedSlot(unbuilt::toggleRearMount)},
        {"m_layout_armored", onSelectedSlot(unbuilt::toggleArmoredComponent)},
        {"m_layout_turret", onSelectedSlot(unbuilt::toggleTurretAttachment)},
        // Critical: the selected row of the UnplacedList, installed into the shown location.
        {"m_critical_install", plain([](WindowEditor& e) {
             installFromCriticalList(e, e.window.selectedRow, e.window.shownLocation);
         })},
        {"m_critical_remove",
         plain([](WindowEditor& e) { removeFromCriticalList(e, e.window.selectedRow); })},
        // Mech List: the selected row is a Weapon List ordinal.
        {"m_mech_list_install", plain([](WindowEditor& e) {
             installFromMechList(e, e.window.selectedRow, e.window.shownLocation);
         })},
        {"m_mech_list_uninstall",
         plain([](WindowEditor& e) { uninstallFromMechList(e, e.window.selectedRow); })},
        {"m_mech_list_remove",
         plain([](WindowEditor& e) { removeFromWeaponList(e, e.window.selectedRow); })},
        // Item List: the selected row is an index into the shown list.
        {"m_item_list_add", plain([](WindowEditor& e) {
             const WindowState& w = e.window;
             addItemFromList(e, w.listBase, w.listType, w.selectedRow);
         })},
        {"m_item_list_install", plain([](WindowEditor& e) {
             const WindowState& w = e.window;
             installItemFromList(e, w.listBase, w.listType, w.selectedRow, w.shownLocation);
         })},
        // Armor List.
        {"m_max_armor2", applyArmorPreset},
        {"m_lock_armor2", plain(toggleArmorLock)},
    };
    return table;
}

// "m_engine(3)" -> ("m_engine", 3); a plain name keeps index 0.
std::pair<std::string_view, int> splitName(std::string_view name) {
    const auto open = name.find('(');
    if (open == std::string_view::npos || name.back() != ')') return {name, 0};
    int index = 0;
    const char* first = name.data() + open + 1;
    const char* last = name.data() + name.size() - 1;
    const auto [end, error] = std::from_chars(first, last, index);
    if (error != std::errc{} || end != last) return {name, 0};
    return {name.substr(0, open), index};
}

constexpr std::array<const char*, 8> scrollNames{
    "v_mech_weight", "v_walk",  "v_jump_rating", "v_jump_boosters",
    "v_heat_sinks",  "v_armor", "v_list_box",    "v_critical_list"};

}  // namespace

void openMainWindow(WindowEditor& editor) {
    startUp(editor);
    redrawLists(editor);
}

// ---------------------------------------------------------------------------------------
// What the window shows.

std::string windowCaption(const MechDesign& design) {
    return design.designName.empty() ? "Tarvex" : "Tarvex: " + design.designName;
}

std::string locationCaption(const MechDesign& design, int location) {
    if (!validLocation(location)) return "";
    const auto& names = design.mechType == 3 ? quadLocationNames : locationNames;
    return names[static_cast<std::size_t>(location)];
}

std::string armorPositionCaption(const MechDesign& design, int position) {
    // Padded between colons, so that every label spans the same width before its cells.
    static const std::array<const char*, 15> twoLegged{"",
                                                       ":          Head          :",
                                                       ":       Left Torso      :",
                                                       ":     Center Torso     :",
                                                       ":      Right Torso     :",
                                                       ":        Left Arm       :",
                                                       ":       Right Arm       :",
                                                       ":         Left Leg        :",
                                                       ":        Right Leg       :",
                                                       "",
                                                       "",
                                                       "",
                                                       ":       Left Rear       :",
                                                       ":     Center Rear      :",
                                                       ":      Right Rear      :"};
    if (!armorpos::valid(position)) return "";
    if (design.mechType == 3 && position >= loc::LA && position <= loc::RL) {
        static const std::array<const char*, 4> quad{
            ":    Left Front Leg   :", ":   Right Front Leg  :", ":     Left Back Leg   :",
            ":    Right Back Leg  :"};
        return quad[static_cast<std::size_t>(position - loc::LA)];
    }
    return twoLegged[static_cast<std::size_t>(position)];
}

bool locationButtonShown(const MechDesign& design, int location) {
    return validLocation(location) && locationShown(design, location);
}

int locationButtonStyle(const WindowState& window, int location) {
    return window.shownLocation == location ? styleNormal : styleArmored;
}

bool slotCellShown(const MechDesign& design, int location, int slot) {
    if (!validLocation(location) || slot < 1 || slot > slotCells(location)) return false;
    return slotCellTop[static_cast<std::size_t>(slot)] + slotCellHeight <=
           slotPanelHeight(design, location);
}

// ---------------------------------------------------------------------------------------
// Menus and pop-ups.

void chooseMenuItem(WindowEditor& editor, const MenuItem& item) {
    if (!item.enabled || item.isSeparator() || !item.items.empty()) return;
    const auto [array, index] = splitName(item.name);
    for (const Route& route : routes()) {
        if (array == route.name) {
            route.command(editor, index);
            break;
        }
    }
    redrawLists(editor);
}

std::optional<Menu> rightPress(WindowEditor& editor, const Cell& cell) {
    WindowState& w = editor.window;
    const MechDesign& d = editor.design;
    std::optional<Menu> menu;
    switch (cell.kind) {
        case CellKind::Slot:
            if (!slotCellShown(d, cell.location, cell.index)) break;
            w.selectedLocation = cell.location;
            w.selectedSlot = cell.index;
            // Only a slot that shows something has anything to act on.
            if (!slotText(d, cell.location, cell.index).empty())
                menu = detail::openLayoutMenu(editor);
            break;
        case CellKind::ListRow:
            if (cell.index < 1 || cell.index > listPanelRows) break;
            w.selectedRow = cell.index + w.listScroll.value;
            if (!w.listRows[static_cast<std::size_t>(cell.index)].name().empty())
                menu = detail::openItemListMenu(editor);
            break;
        case CellKind::CriticalRow:
            if (cell.index < 1 || cell.index > criticalListRows) break;
            w.selectedRow = cell.index + w.criticalScroll.value;
            if (w.criticalListMode == 2) {
                if (!w.criticalRows[static_cast<std::size_t>(cell.index)].name().empty())
                    menu = detail::openMechListMenu(editor);
            } else if (w.selectedRow <= d.unplaced.size()) {
                menu = detail::openCriticalMenu(editor);
            }
            break;
        case CellKind::Armor:
            menu = detail::openArmorListMenu(editor);
            break;
    }
    if (!menu) endPopup(editor);
    redrawLists(editor);
    return menu;
}

void endPopup(WindowEditor& editor) {
    editor.window.selectedLocation = 0;
    editor.window.selectedSlot = 0;
    editor.window.selectedRow = 0;
}

// ---------------------------------------------------------------------------------------
// Clicks and double-clicks.

void clickLocation(WindowEditor& editor, int location) {
    if (!locationButtonShown(editor.design, location)) return;
    editor.window.shownLocation = location;
    redrawLists(editor);
}

void clickMode(WindowEditor& editor, int mode) {
    switchCriticalListMode(editor, mode);
    redrawLists(editor);
}

void clickListBase(WindowEditor& editor, int base) {
    if (base < 1 || base > 2) return;
    editor.window.listBase = base;
    redrawLists(editor);
}

void clickListType(WindowEditor& editor, int type) {
    if (type < 1 || type > 6) return;
    editor.window.listType = type;
    redrawLists(editor);
}

void clickUpgrade(WindowEditor& editor) {
    upgradeDatabase(editor.programFolder, editor.host);
    redrawLists(editor);
}

void doubleClickSlot(WindowEditor& editor, int location, int slot) {
    if (!slotCellShown(editor.design, location, slot)) return;
    uninstallSlot(editor, location, slot);
    redrawLists(editor);
}

void doubleClickListRow(WindowEditor& editor, int k) {
    if (k < 1 || k > listPanelRows) return;
    const WindowState& w = editor.window;
    if (w.listRows[static_cast<std::size_t>(k)].name().empty()) return;
    addFromList(editor, w.listBase, w.listType, k + w.listScroll.value);
    redrawLists(editor);
}

void doubleClickCriticalRow(WindowEditor& editor, int k) {
    if (k < 1 || k > criticalListRows) return;
    WindowState& w = editor.window;
    w.selectedRow = k + w.criticalScroll.value;
    if (!w.criticalRows[static_cast<std::size_t>(k)].name().empty()) {
        if (w.criticalListMode == 2)
            installFromWeaponList(editor, w.selectedRow, w.shownLocation);
        else
            installItem(editor, w.shownLocation, w.selectedRow);
    }
    w.selectedRow = 0;
    redrawLists(editor);
}

// ---------------------------------------------------------------------------------------
// Scroll bars.

std::string scrollControlName(ScrollControl control, int position) {
    std::string name = scrollNames[static_cast<std::size_t>(control)];
    if (control == ScrollControl::Armor) name += "(" + std::to_string(position) + ")";
    return name;
}

std::optional<std::pair<ScrollControl, int>> parseScrollControl(std::string_view name) {
    const auto [array, index] = splitName(name);
    for (std::size_t i = 0; i < scrollNames.size(); ++i) {
        if (array != scrollNames[i]) continue;
        const auto control = static_cast<ScrollControl>(i);
        const bool indexed = array != name;
        if (control == ScrollControl::Armor) {
            if (!indexed || !armorpos::valid(index)) return std::nullopt;
            return std::pair{control, index};
        }
        if (indexed) return std::nullopt;
        return std::pair{control, 0};
    }
    return std::nullopt;
}

Bounded scrollBar(const WindowEditor& editor, ScrollControl control, int position) {
    const MechDesign& d = editor.design;
    switch (control) {
        case ScrollControl::MechWeight:
            return {d.mechWeight, minimumTonnage, maximumTonnage};
        case ScrollControl::Walk:
            return d.walk;
        case ScrollControl::JumpRating:
            return d.jumpRating;
        case ScrollControl::JumpBoosters:
            return d.jumpBoosters;
        case ScrollControl::HeatSinks:
            return d.heatSinks;
        case ScrollControl::Armor:
            if (!armorpos::valid(position)) return {};
            return {d.armor[static_cast<std::size_t>(position)], 0,
                    std::max(0, d.armorMaximum[static_cast<std::size_t>(position)])};
        case ScrollControl::ListBox:
            return editor.window.listScroll;
        case ScrollControl::CriticalList:
            return editor.window.criticalScroll;
    }
    return {};
}

ScrollSteps scrollSteps(ScrollControl control) {
    switch (control) {
        case ScrollControl::MechWeight:
            return {tonnageStep, tonnageStep};
        case ScrollControl::ListBox:
        case ScrollControl::CriticalList:
            return {1, 5};
        default:
            return {1, 1};
    }
}

bool scrollTopIsMax(ScrollControl control) {
    return control != ScrollControl::ListBox && control != ScrollControl::CriticalList;
}

bool scrollBarShown(const WindowEditor& editor, ScrollControl control, int position) {
    const MechDesign& d = editor.design;
    switch (control) {
        case ScrollControl::JumpBoosters:
            return d.jumpSecondary;
        case ScrollControl::Armor:
            if (!armorpos::valid(position)) return false;
            // The rear positions belong to the torsos, which are always shown.
            return position > loc::count || locationShown(d, position);
        default:
            return true;
    }
}

namespace {

// The bar's value has really changed: run its change rule.
void moveScrollBar(WindowEditor& editor, ScrollControl control, int kept, int position) {
    switch (control) {
        case ScrollControl::MechWeight:
            setMechWeight(editor, kept);
            break;
        case ScrollControl::Walk:
            setWalk(editor, kept);
            break;
        case ScrollControl::JumpRating:
            setJumpRating(editor, kept);
            break;
        case ScrollControl::JumpBoosters:
            setJumpBoosters(editor, kept);
            break;
        case ScrollControl::HeatSinks:
            setHeatSinks(editor, kept);
            break;
        case ScrollControl::Armor:
            setArmor(editor, position, kept);
            break;
        case ScrollControl::ListBox:
            setListScroll(editor, kept);
            break;
        case ScrollControl::CriticalList:
            setCriticalScroll(editor, kept);
            break;
    }
}

}  // namespace

void scroll(WindowEditor& editor, ScrollControl control, int value, int position) {
    // A hidden bar cannot be moved: the boosters without boosters fitted, the arm
    // armor of an armless design.
    if (!scrollBarShown(editor, control, position)) return;
    const Bounded bar = scrollBar(editor, control, position);
    int kept = std::clamp(value, bar.min, bar.max);
    // The tonnage bar only ever stands on whole steps of five tons.
    if (control == ScrollControl::MechWeight)
        kept = std::clamp((kept + tonnageStep / 2) / tonnageStep * tonnageStep, bar.min, bar.max);
    if (kept == bar.value) return;
    moveScrollBar(editor, control, kept, position);
    redrawLists(editor);
}

}  // namespace tarvex
