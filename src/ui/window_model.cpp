// The main window's events and where each one goes.

#include "changes/tonnage.h"
#include "options/walk.h"
#include "ui/window_model.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <functional>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <vector>

#include "changes/new_design.h"
#include "changes/startup.h"
#include "database/binary_database.h"
#include "database/text_database.h"
#include "files/design_commands.h"
#include "files/program_folder.h"
#include "model/armor.h"
#include "model/exit_command.h"
#include "model/frame.h"
#include "model/installing.h"
#include "model/item_lists.h"
#include "model/slot_counts.h"
#include "model/slot_upkeep.h"
#include "model/table_change.h"
#include "options/heat_sinks.h"
#include "options/jump_jets.h"
#include "options/mech_type.h"
#include "options/tech_base.h"
#include "ratings/ratings.h"
#include "ui/edit_history.h"
#include "ui/menu_opening.h"
#include "ui/work_guard.h"

namespace tarvex {

namespace {

// The gap after slot 6 sets the head's and legs' six cells apart from the rest.
constexpr std::array<int, slotsPerLocation + 1> slotCellTops{
    0, 240, 525, 810, 1095, 1380, 1665, 1995, 2280, 2565, 2850, 3135, 3420};

// "&Load Mech" and the window's part of it: the lists panel follows the loaded tech base,
// a hidden arm is no longer the shown location, and a loaded design opens on its Weapon
// List. A failed load leaves the default design, whose tech base is Inner Sphere. The
// lists are redrawn after the event.
LoadOutcome loadWith(WindowEditor& editor, const std::function<LoadOutcome(Editor&)>& load) {
    if (!mayReplaceWork(editor)) return LoadOutcome::Cancelled;
    const LoadOutcome outcome = load(editor);
    if (outcome == LoadOutcome::Cancelled) return outcome;
    keepWork(editor);
    WindowState& w = editor.window;
    if (!locationShown(editor.design, w.shownLocation)) w.shownLocation = Location::Head;
    w.listBase = editor.design.techBase;
    // A draft opens on the items still waiting to be placed.
    if (outcome == LoadOutcome::Loaded)
        w.criticalListMode = editor.design.unplaced.size() > 0 ? CriticalListMode::CriticalList
                                                               : CriticalListMode::WeaponList;
    return outcome;
}

}  // namespace

namespace detail {

void loadMechCommand(WindowEditor& editor) {
    loadWith(editor, loadMech);
}

// The window's part of the commands that reset or reshape the design: the lists panel
// returns to Inner Sphere after New (the Critical List showing) and follows a tech base switch, and a location that
// is gone from the design cannot stay the one shown. The lists are redrawn after every
// command anyway.
void newMech(WindowEditor& editor) {
    if (!newMechCommand(editor)) return;
    editor.window.listBase = TechBase::InnerSphere;
    // A new design's heat sinks wait in the Critical List: show it, or nothing says why
    // the design cannot be saved yet.
    switchCriticalListMode(editor, CriticalListMode::CriticalList);
    keepWork(editor);
}

void chooseTechBase(WindowEditor& editor, int index) {
    const std::optional<TechBase> chosen = choiceFromCode<TechBase>(index);
    if (!chosen) return;
    const TechBase before = editor.design.techBase;
    selectTechBase(editor, *chosen);
    if (editor.design.techBase != before) editor.window.listBase = editor.design.techBase;
}

void chooseMechType(WindowEditor& editor, int index) {
    const std::optional<MechType> chosen = choiceFromCode<MechType>(index);
    if (!chosen) return;
    selectMechType(editor, *chosen);
    if (!locationShown(editor.design, editor.window.shownLocation))
        editor.window.shownLocation = Location::Head;
}

// The Item List pop-up's commands: the selected row is an index into the shown list.
void addSelectedListItem(WindowEditor& editor) {
    const WindowState& w = editor.window;
    addItemFromList(editor, itemRef(w.listBase, w.listType, w.selectedRow));
}

void installSelectedListItem(WindowEditor& editor) {
    const WindowState& w = editor.window;
    installItemFromList(editor, itemRef(w.listBase, w.listType, w.selectedRow),
                        w.shownLocation);
}

}  // namespace detail

void setKeepRatingsCurrent(WindowEditor& editor, bool on) {
    editor.keepRatingsCurrent = on;
    keepRatingsCurrent(editor);
}

void keepRatingsCurrent(WindowEditor& editor) {
    if (editor.keepRatingsCurrent) computeRatings(editor.design, editor.table);
}

void exitWindow(WindowEditor& editor) {
    // A closed window ends the program: the Qt window closes itself, the tool stops.
    if (!exitCommand(editor)) return;
    editor.window.visible = false;
    // A clean exit: the player chose to leave the changes.
    if (editor.work) editor.work->discard();
}

LoadOutcome openDesignFile(WindowEditor& editor, const std::filesystem::path& file) {
    LoadOutcome outcome = LoadOutcome::Cancelled;
    startOverWith(editor, [&] {
        outcome = loadWith(editor, [&](Editor& e) { return loadDesignFile(e, file); });
    });
    // No menu event follows to redraw the lists, as one does after Load: without this
    // the critical list would go on showing the rows of the design just replaced.
    redrawLists(editor);
    return outcome;
}

namespace {

// The last row (1-based) of `after` that no row of `before` accounts for, rows matched
// one for one, so that a second heat sink like the first still counts as arrived; 0 when
// none. Most events leave the list as it was or add a few rows at the end: the rows both
// lists begin with are matched as they stand, and the rest are counted in a sorted copy
// of `before`'s remainder, so the cost grows with the list's length, not its square.
int lastReturnedRow(const std::vector<UnplacedRow>& before, const std::vector<UnplacedRow>& after) {
    std::size_t head = 0;
    while (head < before.size() && head < after.size() && before[head] == after[head]) ++head;
    if (head == after.size()) return 0;
    const auto key = [](const UnplacedRow& r) {
        return std::tuple(r.techBase, r.listType, r.itemIndex, r.mountedRow);
    };
    const auto less = [&](const UnplacedRow& a, const UnplacedRow& b) { return key(a) < key(b); };
    std::vector<UnplacedRow> rest(before.begin() + static_cast<std::ptrdiff_t>(head), before.end());
    std::sort(rest.begin(), rest.end(), less);
    std::vector<bool> used(rest.size(), false);
    int returned = 0;
    for (std::size_t i = head; i < after.size(); ++i) {
        // The first unused equal row of the sorted remainder, if any.
        auto at = std::lower_bound(rest.begin(), rest.end(), after[i], less);
        std::size_t k = static_cast<std::size_t>(at - rest.begin());
        while (k < rest.size() && rest[k] == after[i] && used[k]) ++k;
        if (k < rest.size() && rest[k] == after[i])
            used[k] = true;
        else
            returned = static_cast<int>(i) + 1;
    }
    return returned;
}

// Runs an event and redraws the lists; when the event brought an item into the critical
// list out of sight (added, or sent back, past the rows shown), scrolls so that the last
// such row shows: the user has to find it there to install it.
template <typename F>
void keepingReturnsInSight(WindowEditor& editor, F event) {
    const UnplacedList before = editor.design.unplaced;
    event();
    redrawLists(editor);
    const WindowState& w = editor.window;
    if (w.criticalListMode != CriticalListMode::CriticalList) return;
    const int returned = lastReturnedRow(before.rows, editor.design.unplaced.rows);
    if (returned == 0) return;
    const int top = w.criticalScroll.value;
    if (returned <= top)
        setCriticalScroll(editor, returned - 1);
    else if (returned > top + criticalListRows)
        setCriticalScroll(editor, returned - criticalListRows);
}

constexpr std::array<const char*, 8> scrollNames{
    "v_mech_weight", "v_walk",  "v_jump_rating", "v_jump_boosters",
    "v_heat_sinks",  "v_armor", "v_list_box",    "v_critical_list"};

}  // namespace

void openMainWindow(WindowEditor& editor) {
    startUp(editor);
    redrawLists(editor);
    keepWork(editor);
}

// ---------------------------------------------------------------------------------------
// What the window shows.

std::string windowCaption(const MechDesign& design) {
    return design.designName.empty() ? "Tarvex" : "Tarvex: " + design.designName;
}

std::string locationCaption(const MechDesign& design, int location) {
    const std::optional<Location> l = choiceFromCode<Location>(location);
    if (!l) return "";
    const auto& names = design.mechType == MechType::Quad ? quadLocationNames : locationNames;
    return names[*l];
}

std::string armorPositionCaption(const MechDesign& design, int position) {
    // The window sets these right-aligned in a column of their own, so they carry no
    // padding: blanks only line up in a fixed-width font.
    static const std::array<const char*, 15> twoLegged{
        "",          "Head:",      "Left Torso:", "Center Torso:", "Right Torso:",
        "Left Arm:", "Right Arm:", "Left Leg:",   "Right Leg:",    "",
        "",          "",           "Left Rear:",  "Center Rear:",  "Right Rear:"};
    if (!choiceFromCode<ArmorPosition>(position)) return "";
    const int firstLeg = code(Location::LeftArm);
    if (design.mechType == MechType::Quad && position >= firstLeg &&
        position <= code(Location::RightLeg)) {
        static const std::array<const char*, 4> quad{
            "Left Front Leg:", "Right Front Leg:", "Left Back Leg:", "Right Back Leg:"};
        return quad[static_cast<std::size_t>(position - firstLeg)];
    }
    return twoLegged[static_cast<std::size_t>(position)];
}

bool locationButtonShown(const MechDesign& design, int location) {
    const std::optional<Location> l = choiceFromCode<Location>(location);
    return l && locationShown(design, *l);
}

SlotStyle locationButtonStyle(const WindowState& window, int location) {
    return code(window.shownLocation) == location ? SlotStyle::Normal : SlotStyle::Armored;
}

int slotCellTop(int slot) {
    return slot >= 1 && slot <= slotsPerLocation ? slotCellTops[static_cast<std::size_t>(slot)] : 0;
}

bool slotCellShown(const MechDesign& design, int location, int slot) {
    const std::optional<Location> l = choiceFromCode<Location>(location);
    if (!l || !hasSlotCell(*l, slot)) return false;
    return slotCellTop(slot) + slotCellHeight <= slotPanelHeight(design, *l);
}

// ---------------------------------------------------------------------------------------
// Menus and pop-ups.

void chooseMenuItem(WindowEditor& editor, const MenuItem& item) {
    const HistoryStep step(editor);
    if (item.isSeparator() || !item.items.empty()) return;
    // Every item the menus offer has a command; one without is the caller's mistake,
    // which doing nothing would hide.
    if (!item.command)
        throw std::invalid_argument("no command answers to the menu item \"" + item.caption + "\"");
    if (!item.enabled) return;
    const CommandItem chosen = *item.command;
    keepingReturnsInSight(editor, [&] { commandRow(chosen.command).route(editor, chosen.index); });
}

std::optional<Menu> rightPress(WindowEditor& editor, const Cell& cell) {
    const HistoryStep step(editor);
    WindowState& w = editor.window;
    const MechDesign& d = editor.design;
    std::optional<Menu> menu;
    switch (cell.kind) {
        case CellKind::Slot:
            if (!slotCellShown(d, cell.location, cell.index)) break;
            w.selectedLocation = choiceFromCode<Location>(cell.location);
            w.selectedSlot = cell.index;
            // Only a slot that shows something has anything to act on.
            if (!slotText(d, *w.selectedLocation, cell.index).empty())
                menu = detail::openPopup(editor, MenuId::Layout);
            break;
        case CellKind::ListRow:
            if (cell.index < 1 || cell.index > listPanelRows) break;
            w.selectedRow = cell.index + w.listScroll.value;
            if (!w.listRows[static_cast<std::size_t>(cell.index)].name().empty())
                menu = detail::openPopup(editor, MenuId::ItemList);
            break;
        case CellKind::CriticalRow:
            if (cell.index < 1 || cell.index > criticalListRows) break;
            w.selectedRow = cell.index + w.criticalScroll.value;
            if (w.criticalListMode == CriticalListMode::WeaponList) {
                if (!w.criticalRows[static_cast<std::size_t>(cell.index)].name().empty())
                    menu = detail::openPopup(editor, MenuId::MechList);
            } else if (w.selectedRow <= d.unplaced.size()) {
                menu = detail::openPopup(editor, MenuId::Critical);
            }
            break;
        case CellKind::Armor:
            menu = detail::openPopup(editor, MenuId::ArmorList);
            break;
    }
    if (menu)
        holdStepForPopup(editor);
    else
        endPopup(editor);
    redrawLists(editor);
    return menu;
}

void endPopup(WindowEditor& editor) {
    editor.window.selectedLocation.reset();
    editor.window.selectedSlot = 0;
    editor.window.selectedRow = 0;
    // The press, the pop-up's command and this closing are one step.
    closePopupStep(editor);
}

// ---------------------------------------------------------------------------------------
// Find Item.

std::vector<FoundItem> findItems(const WindowEditor& editor, std::string_view text) {
    const auto lower = [](std::string_view from) {
        std::string to(from);
        for (char& c : to) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return to;
    };
    const std::string wanted = lower(text);
    std::vector<FoundItem> found;
    if (wanted.find_first_not_of(' ') == std::string::npos) return found;
    const TechBase own = editor.design.techBase;
    const TechBase other = own == TechBase::Clan ? TechBase::InnerSphere : TechBase::Clan;
    for (const TechBase base : {own, other}) {
        for (const ListType list : pickableLists) {
            const int count = editor.table.count(code(base), list);
            for (int index = 1; index <= count; ++index) {
                const std::string& name = editor.record(itemRef(base, list, index)).name;
                if (lower(name).find(wanted) != std::string::npos)
                    found.push_back({base, list, index, name});
            }
        }
    }
    return found;
}

int showFoundItem(WindowEditor& editor, const FoundItem& item) {
    const HistoryStep step(editor);
    clickListBase(editor, item.base);
    clickListType(editor, item.listType);
    // The item on the top row, or as near it as the list's end allows.
    setListScroll(editor, item.index - 1);
    redrawLists(editor);
    return item.index - editor.window.listScroll.value;
}

// ---------------------------------------------------------------------------------------
// Clicks and double-clicks.

void clickLocation(WindowEditor& editor, int location) {
    const HistoryStep step(editor);
    if (!locationButtonShown(editor.design, location)) return;
    editor.window.shownLocation = *choiceFromCode<Location>(location);
    redrawLists(editor);
}

void clickMode(WindowEditor& editor, CriticalListMode mode) {
    const HistoryStep step(editor);
    switchCriticalListMode(editor, mode);
    redrawLists(editor);
}

// Another list starts from its first row: a scroll position means nothing in it.
void clickListBase(WindowEditor& editor, TechBase base) {
    const HistoryStep step(editor);
    if (!choiceFromCode<TechBase>(code(base))) return;
    WindowState& w = editor.window;
    if (w.listBase != base) w.listScroll.value = 0;
    w.listBase = base;
    redrawLists(editor);
}

void clickListType(WindowEditor& editor, ListType type) {
    const HistoryStep step(editor);
    if (!isPickable(type)) return;
    WindowState& w = editor.window;
    if (w.listType != type) w.listScroll.value = 0;
    w.listType = type;
    redrawLists(editor);
}

void clickUpgrade(WindowEditor& editor) {
    if (editor.ownedTable != &editor.table)
        throw std::logic_error("the Upgrade needs the table the window works with");
    Host& host = editor.host;
    // The user's own text database when they keep one, the shipped one otherwise; the
    // result always goes to the user's folder, which is read first from then on.
    const ProgramFolders folders =
        editor.shippedFolder.empty() ? ProgramFolders(editor.programFolder)
                                     : ProgramFolders(editor.shippedFolder, editor.programFolder);
    // The table as the program will read it from the new binary file at its next start,
    // so that this session and the next agree on every name and figure. A damaged text
    // file halts here, before anything is written or replaced.
    EquipmentTable next = storedForm(loadEquipmentText(folders.readFrom(database::textFileName), host));
    // A table the rules would be blind in is refused before it replaces the binary file,
    // as the next start would refuse it.
    const std::string missing = missingItemHaltText(next);
    if (!missing.empty()) host.halt(missing);

    // The design names its items by place; where records it relies on change, it cannot
    // be carried over and the default design takes its place, once the player agrees.
    const std::vector<std::string> changed =
        reliedOnRecordsChanged(editor.design, editor.table, next);
    if (!changed.empty() && !host.confirm(upgradeReplacesDesignWarning(changed))) return;

    // The user's own folder may not exist before their first Upgrade; when it cannot be
    // made, the write below fails with the loading messages as any unwritable folder.
    std::error_code ignored;
    std::filesystem::create_directories(folders.user, ignored);
    writeEquipmentTable(next, folders.user, host);
    host.message(database::savedMessage);
    *editor.ownedTable = std::move(next);
    // The list panel keeps rows drawn from the same table object; they are stale now.
    editor.window.listRowsSource = {};
    // Undo steps hold designs that name items of the old table by place.
    if (editor.history != nullptr) editor.history->clear();
    if (!changed.empty()) {
        newDesign(editor);
        editor.window.listBase = TechBase::InnerSphere;
    }
    redrawLists(editor);
}

std::string upgradeReplacesDesignWarning(const std::vector<std::string>& changed) {
    std::string names;
    for (const std::string& name : changed) names += (names.empty() ? "" : ", ") + name;
    return "The new equipment table changes items this mech relies on (" + names +
           "). The mech cannot be carried over and will be cleared to a new mech; all "
           "unsaved work on it will be lost. Upgrade anyway?";
}

void doubleClickSlot(WindowEditor& editor, int location, int slot) {
    const HistoryStep step(editor);
    if (!slotCellShown(editor.design, location, slot)) return;
    const Location shown = *choiceFromCode<Location>(location);
    keepingReturnsInSight(editor, [&] { uninstallSlot(editor, shown, slot); });
}

void doubleClickListRow(WindowEditor& editor, int k) {
    const HistoryStep step(editor);
    if (k < 1 || k > listPanelRows) return;
    const WindowState& w = editor.window;
    if (w.listRows[static_cast<std::size_t>(k)].name().empty()) return;
    const ItemRef item = itemRef(w.listBase, w.listType, k + w.listScroll.value);
    keepingReturnsInSight(editor, [&] { addFromList(editor, item); });
}

void doubleClickCriticalRow(WindowEditor& editor, int k) {
    const HistoryStep step(editor);
    if (k < 1 || k > criticalListRows) return;
    WindowState& w = editor.window;
    w.selectedRow = k + w.criticalScroll.value;
    if (!w.criticalRows[static_cast<std::size_t>(k)].name().empty()) {
        if (w.criticalListMode == CriticalListMode::WeaponList)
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
            if (!indexed || !choiceFromCode<ArmorPosition>(index)) return std::nullopt;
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
            if (const auto p = choiceFromCode<ArmorPosition>(position))
                return {d.armor[*p], 0, std::max(0, d.armorMaximum[*p])};
            return {};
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
            if (const auto p = choiceFromCode<ArmorPosition>(position))
                return armorPositionShown(d, *p);
            return false;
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
            if (const auto p = choiceFromCode<ArmorPosition>(position)) setArmor(editor, *p, kept);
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
    const HistoryStep step(editor);
    // A hidden bar cannot be moved: the boosters without boosters fitted, the arm
    // armor of an armless design.
    if (!scrollBarShown(editor, control, position)) return;
    const Bounded bar = scrollBar(editor, control, position);
    int kept = std::clamp(value, bar.min, bar.max);
    // The tonnage bar only ever stands on whole steps of five tons.
    if (control == ScrollControl::MechWeight) kept = tonnageStepOf(kept);
    if (kept == bar.value) return;
    keepingReturnsInSight(editor, [&] { moveScrollBar(editor, control, kept, position); });
}

}  // namespace tarvex
