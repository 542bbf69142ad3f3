// The menus of the main window: how each is built, its checks, and the opening steps
// that enable and disable its items each time it opens.

#include <algorithm>
#include <array>
#include <string>

#include "files/draft_file.h"
#include "model/formats.h"
#include "model/item_lists.h"
#include "model/slot_attributes.h"
#include "model/slot_upkeep.h"
#include "model/summary.h"
#include "options/artemis.h"
#include "options/cockpit.h"
#include "options/engine.h"
#include "options/heat_sinks.h"
#include "options/jump_jets.h"
#include "options/mech_type.h"
#include "options/myomer.h"
#include "options/structure.h"
#include "options/tech_base.h"
#include "ui/edit_history.h"
#include "ui/menu_opening.h"
#include "ui/window_model.h"
#include "ui/work_guard.h"

namespace tarvex {

namespace {

MenuItem item(std::string caption, std::string name, bool enabled = true, bool checked = false) {
    MenuItem m;
    m.caption = std::move(caption);
    m.name = std::move(name);
    m.enabled = enabled;
    m.checked = checked;
    return m;
}

MenuItem separator() {
    return item("-", "");
}

std::string indexed(const char* array, int index) {
    return std::string(array) + "(" + std::to_string(index) + ")";
}

// An array of menu items m_name(first..), in menu order. The arrays that stand for a
// choice of the design start with their first item checked, the new design's choice.
enum class FirstChecked { no, yes };
template <std::size_t N>
void appendArray(std::vector<MenuItem>& items, const char* array, int first,
                 const std::array<const char*, N>& captions,
                 FirstChecked firstChecked = FirstChecked::yes) {
    for (std::size_t i = 0; i < N; ++i)
        items.push_back(item(captions[i], indexed(array, first + static_cast<int>(i)), true,
                             i == 0 && firstChecked == FirstChecked::yes));
}

MenuItem submenu(std::string caption, std::string name, std::vector<MenuItem> items) {
    MenuItem m = item(std::move(caption), std::move(name));
    m.items = std::move(items);
    return m;
}

constexpr std::array<const char*, 3> armorPresets{"&Maximum Armor", "&Half Armor", "&Zero Armor"};
constexpr std::array<const char*, 4> artemisChoices{"&None", "&SRMs", "&LRMs", "&Both"};

Menu fileMenu() {
    return {
        "&File",
        "",
        {item("&New Mech", "m_new"), item("&Load Mech", "m_load"), separator(),
         item("&Save Mech", "m_save", false), item("Save &Draft...", "m_save_draft", false),
         separator(), item("Printer Setup", "m_printer_setup"),
         item("&Print Mech", "m_print"), item("Print Pre&view...", "m_print_preview"),
         item("L&ive Sheet", "m_live_sheet"), item("E&xport Record Sheet (PDF)...", "m_export_pdf"),
         item("Export &Readout...", "m_export_readout"), separator(), item("&Exit", "m_exit")}};
}

Menu editMenu() {
    Menu m{"&Edit", "", {}};
    // Nothing to undo or redo before the first change.
    m.items.push_back(item("&Undo", "m_undo", false));
    m.items.back().shortcuts = {"Ctrl+Z"};
    m.items.push_back(item("Re&do", "m_redo", false));
    m.items.back().shortcuts = {"Ctrl+Y", "Ctrl+Shift+Z"};
    m.items.push_back(separator());
    appendArray(m.items, "m_max_armor", 0, armorPresets, FirstChecked::no);
    m.items.push_back(separator());
    m.items.push_back(item("&Lock Armor (Left/Right)", "m_lock_armor", true, true));
    m.items.push_back(separator());
    m.items.push_back(item("&Restrict Criticals", "m_restrict", true, true));
    m.items.push_back(separator());
    m.items.push_back(item("Calculate &Battle Value", "m_battle_value"));
    m.items.push_back(item("Calculate &Price of Mech", "m_price"));
    // The window's own choice, not the design's: checked by the window from what the user
    // chose last time; a recipe starts without it.
    m.items.push_back(item("Keep Ratings &Current", "m_keep_ratings"));
    m.items.push_back(separator());
    m.items.push_back(item("C&opy Readout", "m_copy_readout"));
    m.items.push_back(item("Chec&k Design", "m_check_design"));
    m.items.push_back(separator());
    m.items.push_back(item("Remove All Items", "m_remove_all"));
    m.items.push_back(item("Uninstall All Items", "m_uninstall_all"));
    m.items.push_back(separator());
    m.items.push_back(item("&Find Item...", "m_find_item"));
    m.items.back().shortcuts = {"Ctrl+F"};
    return m;
}

std::vector<MenuItem> turretItems() {
    std::vector<MenuItem> items;
    appendArray(items, "m_turret_loc", 1,
                std::array<const char*, 5>{"&None", "&Head Turret", "&Left Torso", "&Right Torso",
                                           "&Both Torsos"});
    return items;
}

Menu mechTypeMenu() {
    Menu m{"&Mech Type", "", {}};
    appendArray(m.items, "m_tech_base", 1, std::array<const char*, 2>{"&Inner Sphere", "&Clan"});
    m.items.push_back(separator());
    appendArray(m.items, "m_omni", 1, std::array<const char*, 2>{"&Standard", "&Omni"});
    m.items.push_back(separator());
    appendArray(m.items, "m_mech_type", 1,
                std::array<const char*, 3>{"&Bi-ped Mech", "&Armless Mech", "&Quad Mech"});
    m.items.push_back(separator());
    m.items.push_back(submenu("&Turrets", "m_turrets", turretItems()));
    return m;
}

std::vector<MenuItem> artemisItems(const char* array) {
    std::vector<MenuItem> items;
    appendArray(items, array, 1, artemisChoices);
    return items;
}

Menu cockpitMenu() {
    Menu m{"&Cockpit", "", {}};
    appendArray(m.items, "m_cockpit", 1,
                std::array<const char*, 5>{"Standard Cockpit", "&Command Console",
                                           "Enhanced Imaging &Display", "&Small Cockpit",
                                           "T&orso-Mounted Cockpit"});
    m.items.push_back(separator());
    appendArray(m.items, "m_sensors", 1,
                std::array<const char*, 9>{
                    "Standard Sensors", "&Long-Range Sensors", "S&hort-Range Sensors",
                    "Variable-&Range Sensors", "&Anti-Aircraft Sensors", "&Multi-Trac Sensors",
                    "M&ulti-Trac II Sensors", "&Targeting Computer", "&Null Signature System"});
    m.items.push_back(separator());
    m.items.push_back(item("&Enhanced Satellite Uplink", "m_uplink"));
    m.items.push_back(separator());
    m.items.push_back(submenu("Artemis &IV", "m_artemis_iv_menu", artemisItems("m_artemis_iv")));
    m.items.push_back(submenu("Artemis &V", "m_artemis_v_menu", artemisItems("m_artemis_v")));
    return m;
}

Menu internalMenu() {
    Menu m{"&Internal", "", {}};
    appendArray(m.items, "m_internal", 1,
                std::array<const char*, 4>{"Standard E&xoskeleton", "&Endo Steel Exoskeleton",
                                           "&Composite Exoskeleton", "&Reinforced Exoskeleton"});
    m.items.push_back(separator());
    appendArray(m.items, "m_myomer", 1,
                std::array<const char*, 3>{"&Standard Myomer", "&Triple Strength Myomer", "&MASC"});
    return m;
}

Menu engineMenu() {
    Menu m{"E&ngine", "", {}};
    appendArray(m.items, "m_engine", 1,
                std::array<const char*, 4>{"Standard &Engine", "&Compact Engine", "&XL Engine",
                                           "XX&L Engine"});
    m.items.push_back(separator());
    // "Gryo" is the item's caption as the menu has always shown it.
    appendArray(m.items, "m_gyro", 1,
                std::array<const char*, 4>{"Standard &Gyro", "C&ompact Gryo", "&Heavy Duty Gyro",
                                           "XL G&yro"});
    m.items.push_back(separator());
    m.items.push_back(item("&Supercharger", "m_supercharger"));
    return m;
}

Menu jumpJetsMenu() {
    Menu m{"&Jump Jets", "", {}};
    appendArray(m.items, "m_jump_jets", 1, std::array<const char*, 2>{"&Standard", "&Improved"});
    m.items.push_back(separator());
    m.items.push_back(item("&Mechanical", "m_mechanical"));
    return m;
}

Menu heatSinksMenu() {
    Menu m{"&Heat Sinks", "", {}};
    appendArray(m.items, "m_heat_sinks", 1,
                std::array<const char*, 4>{"&Standard", "&Double", "&Compact", "&Laser"});
    return m;
}

Menu armorMenu() {
    Menu m{"&Armor", "", {}};
    appendArray(m.items, "m_armor", 1,
                std::array<const char*, 7>{"&Standard", "&Ferro-Fibrous", "&Hardened",
                                           "L&ight Ferro-Fibrous", "Hea&vy Ferro-Fibrous",
                                           "&Laser Reflective", "&Reactive (Blazer)"});
    return m;
}

Menu helpMenu() {
    return {"&Help",
            "",
            {item("Changes since v2.00", "m_changes"), item("&Contents", "m_contents"), separator(),
             item("&About", "m_about")}};
}

Menu layoutMenu() {
    Menu m{"Layout",
           "m_layout",
           {item("&Uninstall", "m_layout_uninstall"), item("&Remove", "m_layout_remove", false),
            separator(), item("Rear &Mount", "m_layout_rear"),
            item("&Armored Component", "m_layout_armored"),
            item("Attach to &Turret", "m_layout_turret")}};
    m.items[0].isDefault = true;
    return m;
}

Menu criticalMenu() {
    Menu m{"Critical",
           "m_critical",
           {item("&Install", "m_critical_install"), item("&Remove", "m_critical_remove")}};
    m.items[0].isDefault = true;
    return m;
}

Menu mechListMenu() {
    Menu m{"Mech List",
           "m_mech_list",
           {item("&Install", "m_mech_list_install"), item("&Uninstall", "m_mech_list_uninstall"),
            item("&Remove", "m_mech_list_remove")}};
    m.items[0].isDefault = true;
    return m;
}

Menu itemListMenu() {
    Menu m{"Item List",
           "m_item_list",
           {item("&Add Item", "m_item_list_add"), item("&Install Item", "m_item_list_install")}};
    m.items[0].isDefault = true;
    return m;
}

Menu armorListMenu() {
    Menu m{"Armor List", "m_armor2", {}};
    appendArray(m.items, "m_max_armor2", 0,
                std::array<const char*, 3>{"Maximum Armor", "Half Armor", "Zero Armor"},
                FirstChecked::no);
    m.items.push_back(separator());
    m.items.push_back(item("Lock Armor (Left/Right)", "m_lock_armor2", true, true));
    return m;
}

using MenuBuilder = Menu (*)();
struct NamedMenu {
    const char* caption;
    MenuBuilder build;
};

constexpr std::array<NamedMenu, 15> menuBuilders{{
    {"&File", fileMenu},
    {"&Edit", editMenu},
    {"&Mech Type", mechTypeMenu},
    {"&Cockpit", cockpitMenu},
    {"&Internal", internalMenu},
    {"E&ngine", engineMenu},
    {"&Jump Jets", jumpJetsMenu},
    {"&Heat Sinks", heatSinksMenu},
    {"&Armor", armorMenu},
    {"&Help", helpMenu},
    {"Layout", layoutMenu},
    {"Critical", criticalMenu},
    {"Mech List", mechListMenu},
    {"Item List", itemListMenu},
    {"Armor List", armorListMenu},
}};

// The menu bar's menus in their order, then the pop-ups.
constexpr std::size_t menuBarMenus = 10;

std::vector<std::string> builderCaptions(std::size_t first, std::size_t end) {
    std::vector<std::string> captions;
    for (std::size_t i = first; i < end; ++i) captions.emplace_back(menuBuilders[i].caption);
    return captions;
}

// The submenus open through the opening step of the menu that holds them.
struct Submenu {
    const char* caption;
    const char* parent;
};
constexpr std::array<Submenu, 3> submenus{{
    {"&Turrets", "&Mech Type"},
    {"Artemis &IV", "&Cockpit"},
    {"Artemis &V", "&Cockpit"},
}};

MenuItem* findByName(std::vector<MenuItem>& items, std::string_view name) {
    for (MenuItem& m : items) {
        if (m.name == name) return &m;
        if (MenuItem* inner = findByName(m.items, name)) return inner;
    }
    return nullptr;
}

MenuItem* named(Menu& menu, std::string_view name) {
    return findByName(menu.items, name);
}

void setEnabled(Menu& menu, std::string_view name, bool enabled) {
    if (MenuItem* m = named(menu, name)) m->enabled = enabled;
}

// Runs f(item, array, index) on every item with a control name, submenus included.
template <typename F>
void forEachNamed(std::vector<MenuItem>& items, const F& f) {
    for (MenuItem& item : items) {
        if (!item.name.empty()) {
            const auto [array, index] = splitName(item.name);
            f(item, array, index);
        }
        forEachNamed(item.items, f);
    }
}

// Every choice of the design is shown by the check of exactly one item of its array.
// A choice's menu items are numbered by its codes.
template <typename Choice>
void checkChoice(MenuItem& item, int index, Choice chosen) {
    if (index >= 1 && index <= choiceCount<Choice>) item.checked = index == code(chosen);
}

template <typename Choice, typename Offered>
void enableChoice(MenuItem& item, int index, Offered offered) {
    if (index >= 1 && index <= choiceCount<Choice>) item.enabled = offered(static_cast<Choice>(index));
}

template <typename Choice>
void enableOne(MenuItem& item, int index, Choice choice, bool offered) {
    if (index == code(choice)) item.enabled = offered;
}

// One item's check and enabled state as the design has them, found by its array name.
// Each item is read once: looking every check up by its name walked the whole menu
// for each of some hundred names.
void applyCheck(const MechDesign& d, MenuItem& item, std::string_view array, int i) {
    if (array == "m_tech_base") {
        checkChoice(item, i, d.techBase);
        enableOne(item, i, TechBase::InnerSphere, innerSphereOffered(d));
        enableOne(item, i, TechBase::Clan, clanOffered(d));
    } else if (array == "m_omni") {
        checkChoice(item, i, d.omni);
        enableOne(item, i, OmniChoice::Omni, omniOffered(d));
    } else if (array == "m_mech_type") {
        checkChoice(item, i, d.mechType);
        enableOne(item, i, MechType::Quad, quadOffered(d));
    } else if (array == "m_turret_loc") {
        checkChoice(item, i, d.turretLocation);
        enableOne(item, i, TurretLocation::Head, headTurretOffered(d));
        enableOne(item, i, TurretLocation::BothTorsos, bothTorsoTurretsOffered(d));
    } else if (array == "m_cockpit") {
        checkChoice(item, i, d.cockpit);
    } else if (array == "m_sensors") {
        checkChoice(item, i, d.sensors);
    } else if (array == "m_uplink") {
        item.checked = d.sensorsSecondary;
    } else if (array == "m_artemis_iv") {
        checkChoice(item, i, d.artemisIV);
    } else if (array == "m_artemis_v") {
        checkChoice(item, i, d.artemisV);
    } else if (array == "m_internal") {
        checkChoice(item, i, d.internal);
    } else if (array == "m_myomer") {
        checkChoice(item, i, d.myomer);
    } else if (array == "m_engine") {
        checkChoice(item, i, d.engine);
        enableOne(item, i, EngineType::Compact, compactEngineOffered(d));
    } else if (array == "m_gyro") {
        checkChoice(item, i, d.gyro);
    } else if (array == "m_supercharger") {
        item.checked = d.engineSecondary;
    } else if (array == "m_jump_jets") {
        checkChoice(item, i, d.jumpJets);
        enableOne(item, i, JumpJetType::Improved, improvedJumpJetsOffered(d));
    } else if (array == "m_mechanical") {
        item.checked = d.jumpSecondary;
        item.enabled = jumpBoostersOffered(d);
    } else if (array == "m_heat_sinks") {
        checkChoice(item, i, d.heatSinkType);
        enableChoice<HeatSinkType>(item, i, [&](HeatSinkType t) { return heatSinkTypeOffered(d, t); });
    } else if (array == "m_armor") {
        checkChoice(item, i, d.armorType);
        enableChoice<ArmorType>(item, i, [&](ArmorType t) { return armorTypeOffered(d, t); });
    } else if (array == "m_lock_armor" || array == "m_lock_armor2") {
        // Both lock items show the one lockArmor value.
        item.checked = d.lockArmor;
    } else if (array == "m_restrict") {
        item.checked = d.restrictCriticals;
    }
}

void applyChecks(const MechDesign& d, Menu& menu) {
    forEachNamed(menu.items, [&](MenuItem& item, std::string_view array, int i) {
        applyCheck(d, item, array, i);
    });
}

// Save and Print need a design within its tonnage with every item placed; the preview
// and the PDF export draw the same sheet, so they follow Print.
void openFileMenu(WindowEditor& editor, Menu& menu) {
    const MechDesign& d = editor.design;
    const bool ready = designFinished(d);
    // A greyed command says what stands in its way.
    std::string why;
    if (const int waiting = d.unplaced.size(); waiting > 0)
        why = std::to_string(waiting) + (waiting == 1 ? " item is" : " items are") +
              " not placed yet";
    if (overWeight(d))
        why += (why.empty() ? "" : "; ") + std::string("over weight by ") +
               formatFixed2(d.tonnage[SummaryCategory::Total] - static_cast<float>(d.mechWeight)) +
               " tons";
    for (const char* name : {"m_save", "m_print", "m_print_preview", "m_export_pdf"}) {
        setEnabled(menu, name, ready);
        if (MenuItem* m = named(menu, name)) m->toolTip = ready ? "" : why;
    }
    // A draft keeps whatever differs from a new design, finished or not.
    setEnabled(menu, "m_save_draft", differsFromNewDesign(editor));
}

void openEditMenu(WindowEditor& editor, Menu& menu) {
    const MountedList& mounted = editor.design.mounted;
    bool anyItem = false;
    for (int row = 1; row <= mounted.size(); ++row) anyItem = anyItem || mounted[row].itemIndex > 0;
    setEnabled(menu, "m_remove_all", anyItem);
    if (MenuItem* m = named(menu, "m_keep_ratings")) m->checked = editor.keepRatingsCurrent;
    enableHistoryItems(editor, menu);
}

// Cockpits, sensors, the uplink and the two Artemis submenus, as the design allows.
void openCockpitMenu(const MechDesign& d, Menu& menu) {
    forEachNamed(menu.items, [&](MenuItem& item, std::string_view array, int i) {
        if (array == "m_cockpit")
            enableChoice<Cockpit>(item, i, [&](Cockpit c) { return cockpitOffered(d, c); });
        else if (array == "m_sensors")
            enableChoice<Sensors>(item, i, [&](Sensors s) { return sensorsOffered(d, s); });
        else if (array == "m_uplink")
            item.enabled = satelliteUplinkOffered(d);
        else if (array == "m_artemis_v_menu")
            item.enabled = artemisVMenuOffered(d);
        else if (array == "m_artemis_iv")
            enableChoice<Artemis>(item, i, [&](Artemis a) { return artemisIVChoiceOffered(d, a); });
        else if (array == "m_artemis_v")
            enableChoice<Artemis>(item, i, [&](Artemis a) { return artemisVChoiceOffered(d, a); });
    });
}

void openMyomerItems(const MechDesign& d, Menu& menu) {
    forEachNamed(menu.items, [&](MenuItem& item, std::string_view array, int i) {
        if (array == "m_myomer")
            enableChoice<Myomer>(item, i, [&](Myomer m) { return myomerOffered(d, m); });
    });
}

void runOpeningStep(WindowEditor& editor, std::string_view caption, Menu& menu) {
    if (caption == "&File") openFileMenu(editor, menu);
    if (caption == "&Edit") openEditMenu(editor, menu);
    if (caption == "&Cockpit") openCockpitMenu(editor.design, menu);
    if (caption == "&Internal") openMyomerItems(editor.design, menu);
}

}  // namespace

// ---------------------------------------------------------------------------------------

const std::vector<std::string>& menuBarCaptions() {
    static const std::vector<std::string> captions = builderCaptions(0, menuBarMenus);
    return captions;
}

const std::vector<std::string>& popupCaptions() {
    static const std::vector<std::string> captions =
        builderCaptions(menuBarMenus, menuBuilders.size());
    return captions;
}

std::optional<Menu> menuTemplate(std::string_view caption) {
    for (const NamedMenu& m : menuBuilders) {
        if (caption != m.caption) continue;
        Menu menu = m.build();
        withdrawUnrouted(menu.items);
        return menu;
    }
    for (const Submenu& s : submenus) {
        if (caption != s.caption) continue;
        Menu parent = *menuTemplate(s.parent);
        for (MenuItem& candidate : parent.items)
            if (candidate.caption == caption)
                return Menu{candidate.caption, candidate.name, std::move(candidate.items)};
    }
    return std::nullopt;
}

std::optional<Menu> openMenu(WindowEditor& editor, std::string_view caption) {
    // An opening step that changes the design (the Armor menu's, say) is a step. Only
    // the Armor and Mech Type menus' can, and only on an omni with Hardened armor (see
    // dropHardenedArmorOnOmni and dropOmniWithHardenedArmor); every other opening keeps
    // no step, so it neither copies nor compares the design.
    const MechDesign& d = editor.design;
    std::optional<HistoryStep> step;
    if ((caption == "&Armor" || caption == "&Mech Type") && d.omni == OmniChoice::Omni &&
        d.armorType == ArmorType::Hardened)
        step.emplace(editor);
    for (const Submenu& s : submenus) {
        if (caption != s.caption) continue;
        std::optional<Menu> parent = openMenu(editor, s.parent);
        for (MenuItem& candidate : parent->items)
            if (candidate.caption == caption)
                return Menu{candidate.caption, candidate.name, std::move(candidate.items)};
    }
    const auto& bar = menuBarCaptions();
    if (std::find(bar.begin(), bar.end(), caption) == bar.end()) return std::nullopt;
    // The opening steps that change the design run before the menu is read: Hardened
    // armor and an omni frame exclude each other, and each menu gives up its own choice.
    if (caption == "&Armor") dropHardenedArmorOnOmni(editor);
    if (caption == "&Mech Type") dropOmniWithHardenedArmor(editor);
    Menu menu = *menuTemplate(caption);
    applyChecks(editor.design, menu);
    runOpeningStep(editor, caption, menu);
    // An opening step may enable an item whose command is not written yet.
    withdrawUnrouted(menu.items);
    redrawLists(editor);
    return menu;
}

const MenuItem* findMenuItem(const Menu& menu, const std::vector<std::string>& path) {
    const std::vector<MenuItem>* items = &menu.items;
    const MenuItem* found = nullptr;
    for (const std::string& caption : path) {
        if (items == nullptr) return nullptr;
        found = nullptr;
        for (const MenuItem& m : *items)
            if (m.caption == caption && !m.isSeparator()) found = &m;
        if (found == nullptr) return nullptr;
        items = &found->items;
    }
    return found;
}

// ---------------------------------------------------------------------------------------
// Pop-up opening steps. Each runs with the selection fields already set.

namespace detail {

Menu openLayoutMenu(WindowEditor& editor) {
    const MechDesign& d = editor.design;
    // Opened only by a right press on a slot, which selected it.
    const Location location = *editor.window.selectedLocation;
    const int slot = editor.window.selectedSlot;
    const SlotEntry& e = d.grid.at(location, slot);
    Menu menu = *menuTemplate("Layout");

    // The lower arm and hand actuators of a two-armed biped come out by hand; the other
    // built-in components are part of the frame.
    const bool armActuator = isArm(location) &&
                             (slot == lowerArmActuatorSlot || slot == handActuatorSlot) &&
                             (e.content == fixedContent(FixedItem::LowerArmActuator) ||
                              e.content == fixedContent(FixedItem::HandActuator)) &&
                             d.mechType == MechType::Biped;
    named(menu, "m_layout_uninstall")->enabled = e.content > 0 || armActuator;
    named(menu, "m_layout_remove")->enabled = e.mountedRow > 0;

    MenuItem& rearMount = *named(menu, "m_layout_rear");
    rearMount.enabled = rearMountOffered(d, location, slot);
    rearMount.checked = (e.flags & slotflag::rear) != 0;
    MenuItem& armored = *named(menu, "m_layout_armored");
    armored.enabled = armoredComponentOffered(editor, location, slot);
    armored.checked = (e.flags & slotflag::armored) != 0;
    MenuItem& turret = *named(menu, "m_layout_turret");
    turret.enabled = turretAttachOffered(editor, location, slot);
    turret.checked = (e.flags & slotflag::turret) != 0;

    // An attribute that cannot be changed here is not shown as set either.
    for (MenuItem* m : {&rearMount, &armored, &turret})
        if (!m->enabled) m->checked = false;
    return menu;
}

Menu openCriticalMenu(WindowEditor& editor) {
    Menu menu = *menuTemplate("Critical");
    const UnplacedList& unplaced = editor.design.unplaced;
    const int row = editor.window.selectedRow;
    // Items the construction options put there (list 7) leave only with the option.
    named(menu, "m_critical_remove")->enabled =
        row >= 1 && row <= unplaced.size() && unplaced[row].mountedRow > 0;
    return menu;
}

Menu openMechListMenu(WindowEditor& editor) {
    Menu menu = *menuTemplate("Mech List");
    const int m = findMountedRow(editor, editor.window.selectedRow);
    bool unplaced = false;
    for (const UnplacedRow& r : editor.design.unplaced.rows)
        unplaced = unplaced || (m > 0 && r.mountedRow == m);
    named(menu, "m_mech_list_install")->enabled = unplaced;
    named(menu, "m_mech_list_uninstall")->enabled = !unplaced;
    return menu;
}

Menu openItemListMenu(WindowEditor&) {
    return *menuTemplate("Item List");
}

Menu openArmorListMenu(WindowEditor& editor) {
    Menu menu = *menuTemplate("Armor List");
    applyChecks(editor.design, menu);
    return menu;
}

}  // namespace detail

}  // namespace tarvex
