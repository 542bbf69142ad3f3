#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "ui/window_state.h"

// The window's menus and their commands, written down once: each command's control name,
// caption, menu, what it runs and when it is offered. The window model builds every menu
// and routes every chosen item from these tables; the Qt window and the recipes read
// them too. A caption is only ever looked up here (the recipes name items by caption),
// never compared to decide what an item is.

namespace tarvex {

enum class MenuId : std::uint8_t {
    // The menu bar, in its order.
    File,
    Edit,
    MechType,
    Cockpit,
    Internal,
    Engine,
    JumpJets,
    HeatSinks,
    Armor,
    Help,
    // Submenus, opened through the opening step of the menu that holds them.
    Turrets,
    ArtemisIV,
    ArtemisV,
    // The pop-ups a right-button press opens.
    Layout,
    Critical,
    MechList,
    ItemList,
    ArmorList,
    // The File menu's list of recent design files, which only the Qt window keeps.
    RecentDesigns,
};

inline constexpr std::array<MenuId, 10> barMenus{
    MenuId::File,   MenuId::Edit,     MenuId::MechType,  MenuId::Cockpit, MenuId::Internal,
    MenuId::Engine, MenuId::JumpJets, MenuId::HeatSinks, MenuId::Armor,   MenuId::Help};
inline constexpr std::array<MenuId, 5> popupMenus{
    MenuId::Layout, MenuId::Critical, MenuId::MechList, MenuId::ItemList, MenuId::ArmorList};

enum class MenuCommand : std::uint8_t {
    // File.
    New,
    Load,
    Save,
    SaveDraft,
    PrinterSetup,
    Print,
    PrintPreview,
    LiveSheet,
    ExportPdf,
    ExportReadout,
    Exit,
    DesignLibrary,
    // Edit.
    Undo,
    Redo,
    ArmorPreset,
    LockArmor,
    RestrictCriticals,
    BattleValue,
    Price,
    KeepRatingsCurrent,
    CopyReadout,
    CheckDesign,
    RemoveAll,
    UninstallAll,
    FindItem,
    // Mech Type.
    TechBase,
    Omni,
    MechType,
    TurretLocation,
    // Cockpit.
    Cockpit,
    Sensors,
    SatelliteUplink,
    ArtemisIV,
    ArtemisV,
    // Internal.
    InternalStructure,
    Myomer,
    // Engine.
    Engine,
    Gyro,
    Supercharger,
    // Jump Jets, Heat Sinks, Armor.
    JumpJets,
    JumpBoosters,
    HeatSinks,
    ArmorType,
    // Help.
    Changes,
    Contents,
    About,
    // Layout.
    LayoutUninstall,
    LayoutRemove,
    RearMount,
    ArmoredComponent,
    TurretAttach,
    // Critical.
    CriticalInstall,
    CriticalRemove,
    // Mech List.
    MechListInstall,
    MechListUninstall,
    MechListRemove,
    // Item List.
    ItemListAdd,
    ItemListInstall,
    // Armor List.
    ArmorListPreset,
    ArmorListLock,
};

// One item of the menus: its command, and for a command offered as an array of items
// (one per choice, the Engine menu's four engines) which of them; 0 for a single item.
struct CommandItem {
    MenuCommand command{};
    int index = 0;
    friend bool operator==(const CommandItem&, const CommandItem&) = default;
};

// What a rule that enables or checks an item may look at, every part of it const. An
// Editor would not do: a const Editor still hands out its design writable.
struct MenuView {
    const MechDesign& design;
    const EquipmentTable& table;
    const WindowState& window;
    const EditHistory* history;  // null where nothing is recorded
    bool keepRatingsCurrent;
};
MenuView menuView(const WindowEditor& editor);

// A command's work in the window model, with the item's index.
using Route = void (*)(WindowEditor& editor, int index);
// Whether an item of the command is offered, or checked, as things stand.
using ItemRule = bool (*)(const MenuView& view, int index);
// Why the command's items are greyed, for their tooltip.
using GreyedReason = std::string (*)(const MenuView& view);

// A single item's index; an array's items count from `first`.
inline constexpr int singleItem = -1;

struct CommandRow {
    MenuCommand command;
    // The item's control name; an array's items add their index in parentheses.
    const char* name;
    MenuId menu;
    // The item's caption, or an array's in index order (the rest null).
    std::array<const char*, 9> captions;
    int first = singleItem;
    // A separator stands before the command's first item.
    bool lineBefore = false;
    // As the menu stands before its first opening: greyed, or its first item checked.
    bool startsGreyed = false;
    bool startsChecked = false;
    // Drawn bold in its pop-up: what a double-click does.
    bool isDefault = false;
    // Keys that choose the item, as the toolkit writes them; the first is the one shown.
    std::array<const char*, 2> keys{};
    Route route = nullptr;
    ItemRule enabled = nullptr;  // null: always offered
    ItemRule checked = nullptr;  // null: checked only as it starts
    GreyedReason greyedReason = nullptr;
    // Offered by the Qt window alone, which places it itself; the model's menus and the
    // recipes leave it out.
    bool windowOnly = false;

    int count() const;
    bool isArray() const { return first != singleItem; }
};

struct MenuRow {
    MenuId id;
    const char* caption;
    // The control name of a pop-up or a submenu; empty for the bar's menus.
    const char* name;
    // A submenu's menu; a menu of the bar or a pop-up names itself.
    MenuId holder;
    // A separator stands before the submenu in its menu.
    bool lineBefore = false;
    // A submenu's own rule, besides having an item left to choose.
    bool (*enabled)(const MenuView&) = nullptr;
    // What opening the menu does before it is read: an operation of the rules (the Armor
    // menu unmarks Hardened armor on an omni), or a check that the pop-up's selection is
    // sound. Whether it may change the design decides whether the opening is an undo step.
    void (*opening)(WindowEditor&) = nullptr;
    bool (*openingChanges)(const MechDesign&) = nullptr;
    bool windowOnly = false;
};

std::span<const CommandRow> commandTable();
const CommandRow& commandRow(MenuCommand command);
std::span<const MenuRow> menuTable();
const MenuRow& menuRow(MenuId menu);

// The control name of the item, with an array item's index in parentheses.
std::string commandName(const CommandItem& item);
std::string commandCaption(const CommandItem& item);
const char* menuCaption(MenuId menu);
const char* menuName(MenuId menu);
bool isSubmenu(MenuId menu);
// The menu of the bar with this caption, as a recipe names it; nothing for another.
std::optional<MenuId> barMenuCaptioned(std::string_view caption);

}  // namespace tarvex
