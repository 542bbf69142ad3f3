// The command table and the menu table: every command of the window's menus with its
// control name, captions, menu, route and rules, in the order the menus show them.

#include "ui/command_table.h"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "changes/new_design.h"
#include "files/design_commands.h"
#include "files/draft_file.h"
#include "model/armor.h"
#include "model/formats.h"
#include "model/item_lists.h"
#include "model/slot_attributes.h"
#include "model/slot_counts.h"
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
#include "ratings/design_check.h"
#include "ratings/ratings.h"
#include "ui/edit_history.h"
#include "ui/menu_opening.h"
#include "ui/window_model.h"
#include "ui/work_guard.h"

namespace tarvex {

MenuView menuView(const WindowEditor& editor) {
    return {editor.design, editor.table, editor.window, editor.history, editor.keepRatingsCurrent};
}

namespace {

// ---------------------------------------------------------------------------------------
// Routes.

// Printing, the preview, the readouts, the help texts and Find Item need the window's own
// dialogs, printer or clipboard: the window runs those itself, and nothing changes here.
void byTheWindow(WindowEditor&, int) {}

template <auto operation>
void plain(WindowEditor& editor, int) {
    operation(editor);
}

template <typename F>
struct ChoiceOf;
template <typename Choice>
struct ChoiceOf<void (*)(Editor&, Choice)> {
    using type = Choice;
};

// An item of a choice's array: its index is the choice's code.
template <auto select>
void choose(WindowEditor& editor, int index) {
    using Choice = typename ChoiceOf<decltype(select)>::type;
    if (const std::optional<Choice> chosen = choiceFromCode<Choice>(index)) select(editor, *chosen);
}

// A Layout pop-up command on the slot the right-button press selected.
template <auto operation>
void onSelectedSlot(WindowEditor& editor, int) {
    // Without the press that opened the pop-up there is no slot to act on.
    if (const std::optional<Location> location = editor.window.selectedLocation)
        operation(editor, *location, editor.window.selectedSlot);
}

void armorPreset(WindowEditor& editor, int index) {
    applyArmorPreset(editor, index);
}

// ---------------------------------------------------------------------------------------
// Rules. Each reads the view only; the menus ask them each time they open.

template <auto field>
bool isSet(const MenuView& view, int) {
    return view.design.*field;
}

// The item of a choice's array that shows the design's choice.
template <auto field>
bool chosen(const MenuView& view, int index) {
    return index == code(view.design.*field);
}

template <bool (*offered)(const MechDesign&)>
bool offeredBy(const MenuView& view, int) {
    return offered(view.design);
}

// One item of a choice's array follows its rule; the others are always offered.
template <auto choice, bool (*offered)(const MechDesign&)>
bool offersOne(const MenuView& view, int index) {
    return index != code(choice) || offered(view.design);
}

template <typename F>
struct OfferedChoice;
template <typename Choice>
struct OfferedChoice<bool (*)(const MechDesign&, Choice)> {
    using type = Choice;
};

// Each item of a choice's array follows the rule for its choice.
template <auto offered>
bool offersEach(const MenuView& view, int index) {
    using Choice = typename OfferedChoice<decltype(offered)>::type;
    const std::optional<Choice> choice = choiceFromCode<Choice>(index);
    return !choice || offered(view.design, *choice);
}

// Save and Print need a design within its tonnage with every item placed; the preview
// and the PDF export draw the same sheet, so they follow Print.
bool finished(const MenuView& view, int) {
    return designFinished(view.design);
}

// A greyed command says what stands in its way.
std::string unfinishedReason(const MenuView& view) {
    const MechDesign& d = view.design;
    std::string why;
    if (const int waiting = d.unplaced.size(); waiting > 0)
        why = std::to_string(waiting) + (waiting == 1 ? " item is" : " items are") +
              " not placed yet";
    if (overWeight(d))
        why += (why.empty() ? "" : "; ") + std::string("over weight by ") +
               formatFixed2(d.tonnage[SummaryCategory::Total] - static_cast<float>(d.mechWeight)) + " tons";
    return why;
}

// A draft keeps whatever differs from a new design, finished or not.
bool draftOffered(const MenuView& view, int) {
    return differsFromNewDesign(view.design, view.table, view.keepRatingsCurrent);
}

bool undoOffered(const MenuView& view, int) {
    return view.history != nullptr && view.history->canUndo();
}

bool redoOffered(const MenuView& view, int) {
    return view.history != nullptr && view.history->canRedo();
}

bool keepingRatings(const MenuView& view, int) {
    return view.keepRatingsCurrent;
}

bool anyItemMounted(const MenuView& view, int) {
    const MountedList& mounted = view.design.mounted;
    for (int row = 1; row <= mounted.size(); ++row)
        if (mounted[row].itemIndex > 0) return true;
    return false;
}

bool techBaseOffered(const MenuView& view, int index) {
    if (index == code(TechBase::InnerSphere)) return innerSphereOffered(view.design);
    if (index == code(TechBase::Clan)) return clanOffered(view.design);
    return true;
}

bool turretOffered(const MenuView& view, int index) {
    if (index == code(TurretLocation::Head)) return headTurretOffered(view.design);
    if (index == code(TurretLocation::BothTorsos)) return bothTorsoTurretsOffered(view.design);
    return true;
}

// The Layout pop-up's slot, which the right-button press that opened it selected.
Location selectedLocation(const MenuView& view) {
    return *view.window.selectedLocation;
}

const SlotEntry& selectedEntry(const MenuView& view) {
    return view.design.grid.at(selectedLocation(view), view.window.selectedSlot);
}

// The lower arm and hand actuators of a two-armed biped come out by hand; the other
// built-in components are part of the frame.
bool slotUninstallOffered(const MenuView& view, int) {
    const Location location = selectedLocation(view);
    const int slot = view.window.selectedSlot;
    const SlotEntry& e = selectedEntry(view);
    const bool armActuator = isArm(location) &&
                             (slot == lowerArmActuatorSlot || slot == handActuatorSlot) &&
                             (e.content == fixedContent(FixedItem::LowerArmActuator) ||
                              e.content == fixedContent(FixedItem::HandActuator)) &&
                             view.design.mechType == MechType::Biped;
    return e.content > 0 || armActuator;
}

bool slotRemoveOffered(const MenuView& view, int) {
    return selectedEntry(view).mountedRow > 0;
}

bool rearOffered(const MenuView& view, int) {
    return rearMountOffered(view.design, selectedLocation(view), view.window.selectedSlot);
}

bool armoredOffered(const MenuView& view, int) {
    return armoredComponentOffered(view.design, view.table, selectedLocation(view),
                                   view.window.selectedSlot);
}

bool turretAttachmentOffered(const MenuView& view, int) {
    return turretAttachOffered(view.design, view.table, selectedLocation(view),
                               view.window.selectedSlot);
}

// An attribute that cannot be changed here is not shown as set either.
template <ItemRule offered, std::int16_t flag>
bool slotMarked(const MenuView& view, int index) {
    return offered(view, index) && (selectedEntry(view).flags & flag) != 0;
}

// Items the construction options put into the critical list leave only with the option.
bool criticalRemoveOffered(const MenuView& view, int) {
    const UnplacedList& unplaced = view.design.unplaced;
    const int row = view.window.selectedRow;
    return row >= 1 && row <= unplaced.size() && unplaced[row].mountedRow > 0;
}

// Whether the Weapon List row the pop-up was opened on waits in the critical list.
bool selectedItemWaiting(const MenuView& view, int) {
    const int m = mountedRowOfOrdinal(view.design, view.window.selectedRow);
    for (const UnplacedRow& r : view.design.unplaced.rows)
        if (m > 0 && r.mountedRow == m) return true;
    return false;
}

bool selectedItemPlaced(const MenuView& view, int index) {
    return !selectedItemWaiting(view, index);
}

// Hardened armor and an omni frame exclude each other: the Armor and the Mech Type menus
// each give up their own choice when they open on both.
bool hardenedOnOmni(const MechDesign& design) {
    return design.omni == OmniChoice::Omni && design.armorType == ArmorType::Hardened;
}

// A Weapon List row that names no item halts, as the Weapon List's commands do.
void checkSelectedOrdinal(WindowEditor& editor) {
    findMountedRow(editor, editor.window.selectedRow);
}

using C = MenuCommand;
using M = MenuId;

constexpr CommandRow commandRows[] = {
    // File.
    {.command = C::New,
     .name = "m_new",
     .menu = M::File,
     .captions = {"&New Mech"},
     .route = [](WindowEditor& e, int) { startOverWith(e, [&] { detail::newMech(e); }); }},
    {.command = C::Load,
     .name = "m_load",
     .menu = M::File,
     .captions = {"&Load Mech"},
     .route = [](WindowEditor& e, int) { startOverWith(e, [&] { detail::loadMechCommand(e); }); }},
    {.command = C::Save,
     .name = "m_save",
     .menu = M::File,
     .captions = {"&Save Mech"},
     .lineBefore = true,
     .startsGreyed = true,
     .route =
         [](WindowEditor& e, int) {
             if (saveMech(e)) keepWork(e);
         },
     .enabled = finished,
     .greyedReason = unfinishedReason},
    {.command = C::SaveDraft,
     .name = "m_save_draft",
     .menu = M::File,
     .captions = {"Save &Draft..."},
     .startsGreyed = true,
     .route =
         [](WindowEditor& e, int) {
             if (saveDraft(e)) keepWork(e);
         },
     .enabled = draftOffered},
    {.command = C::PrinterSetup,
     .name = "m_printer_setup",
     .menu = M::File,
     .captions = {"Printer Setup"},
     .lineBefore = true,
     .route = byTheWindow},
    {.command = C::Print,
     .name = "m_print",
     .menu = M::File,
     .captions = {"&Print Mech"},
     .route = byTheWindow,
     .enabled = finished,
     .greyedReason = unfinishedReason},
    {.command = C::PrintPreview,
     .name = "m_print_preview",
     .menu = M::File,
     .captions = {"Print Pre&view..."},
     .route = byTheWindow,
     .enabled = finished,
     .greyedReason = unfinishedReason},
    // The sheet window only reads the design.
    {.command = C::LiveSheet,
     .name = "m_live_sheet",
     .menu = M::File,
     .captions = {"L&ive Sheet"},
     .route = byTheWindow},
    {.command = C::ExportPdf,
     .name = "m_export_pdf",
     .menu = M::File,
     .captions = {"E&xport Record Sheet (PDF)..."},
     .route = byTheWindow,
     .enabled = finished,
     .greyedReason = unfinishedReason},
    // The readout goes to a file the window chooses; the window builds it with readoutOf.
    {.command = C::ExportReadout,
     .name = "m_export_readout",
     .menu = M::File,
     .captions = {"Export &Readout..."},
     .route = byTheWindow},
    {.command = C::Exit,
     .name = "m_exit",
     .menu = M::File,
     .captions = {"&Exit"},
     .lineBefore = true,
     .route = plain<exitWindow>},
    // The library of design files, which the window opens in a window of its own.
    {.command = C::DesignLibrary,
     .name = "m_library",
     .menu = M::File,
     .captions = {"Design Li&brary..."},
     .keys = {"Ctrl+L"},
     .route = byTheWindow,
     .windowOnly = true},

    // Edit. Nothing to undo or redo before the first change.
    {.command = C::Undo,
     .name = "m_undo",
     .menu = M::Edit,
     .captions = {"&Undo"},
     .startsGreyed = true,
     .keys = {"Ctrl+Z"},
     .route = plain<undoStep>,
     .enabled = undoOffered},
    {.command = C::Redo,
     .name = "m_redo",
     .menu = M::Edit,
     .captions = {"Re&do"},
     .startsGreyed = true,
     .keys = {"Ctrl+Y", "Ctrl+Shift+Z"},
     .route = plain<redoStep>,
     .enabled = redoOffered},
    {.command = C::ArmorPreset,
     .name = "m_max_armor",
     .menu = M::Edit,
     .captions = {"&Maximum Armor", "&Half Armor", "&Zero Armor"},
     .first = 0,
     .lineBefore = true,
     .route = armorPreset},
    {.command = C::LockArmor,
     .name = "m_lock_armor",
     .menu = M::Edit,
     .captions = {"&Lock Armor (Left/Right)"},
     .lineBefore = true,
     .startsChecked = true,
     .route = plain<toggleArmorLock>,
     .checked = isSet<&MechDesign::lockArmor>},
    {.command = C::RestrictCriticals,
     .name = "m_restrict",
     .menu = M::Edit,
     .captions = {"&Restrict Criticals"},
     .lineBefore = true,
     .startsChecked = true,
     .route = plain<toggleRestrictCriticals>,
     .checked = isSet<&MechDesign::restrictCriticals>},
    {.command = C::BattleValue,
     .name = "m_battle_value",
     .menu = M::Edit,
     .captions = {"Calculate &Battle Value"},
     .lineBefore = true,
     .route = [](WindowEditor& e,
                 int) { calculateBattleValue(e.design, e.table, e.host, e.drawNow); }},
    {.command = C::Price,
     .name = "m_price",
     .menu = M::Edit,
     .captions = {"Calculate &Price of Mech"},
     .route = [](WindowEditor& e, int) { calculatePrice(e.design, e.table, e.host, e.drawNow); }},
    // The window's own choice, not the design's: checked by the window from what the user
    // chose last time; a recipe starts without it.
    {.command = C::KeepRatingsCurrent,
     .name = "m_keep_ratings",
     .menu = M::Edit,
     .captions = {"Keep Ratings &Current"},
     .route = [](WindowEditor& e, int) { setKeepRatingsCurrent(e, !e.keepRatingsCurrent); },
     .checked = keepingRatings},
    // The readout goes to the clipboard; the window builds it with readoutOf.
    {.command = C::CopyReadout,
     .name = "m_copy_readout",
     .menu = M::Edit,
     .captions = {"C&opy Readout"},
     .lineBefore = true,
     .route = byTheWindow},
    {.command = C::CheckDesign,
     .name = "m_check_design",
     .menu = M::Edit,
     .captions = {"Chec&k Design"},
     .route = plain<showDesignCheck>},
    {.command = C::RemoveAll,
     .name = "m_remove_all",
     .menu = M::Edit,
     .captions = {"Remove All Items"},
     .lineBefore = true,
     .route = plain<removeAllItems>,
     .enabled = anyItemMounted},
    {.command = C::UninstallAll,
     .name = "m_uninstall_all",
     .menu = M::Edit,
     .captions = {"Uninstall All Items"},
     .route = plain<uninstallAllItems>},
    // The window asks for the item in a dialog of its own and shows it through
    // showFoundItem; a recipe writes `find TEXT`.
    {.command = C::FindItem,
     .name = "m_find_item",
     .menu = M::Edit,
     .captions = {"&Find Item..."},
     .lineBefore = true,
     .keys = {"Ctrl+F"},
     .route = byTheWindow},

    // Mech Type. The arrays that stand for a choice of the design start with their first
    // item checked, the new design's choice.
    {.command = C::TechBase,
     .name = "m_tech_base",
     .menu = M::MechType,
     .captions = {"&Inner Sphere", "&Clan"},
     .first = 1,
     .startsChecked = true,
     .route = detail::chooseTechBase,
     .enabled = techBaseOffered,
     .checked = chosen<&MechDesign::techBase>},
    {.command = C::Omni,
     .name = "m_omni",
     .menu = M::MechType,
     .captions = {"&Standard", "&Omni"},
     .first = 1,
     .lineBefore = true,
     .startsChecked = true,
     .route = choose<selectOmni>,
     .enabled = offersOne<OmniChoice::Omni, omniOffered>,
     .checked = chosen<&MechDesign::omni>},
    {.command = C::MechType,
     .name = "m_mech_type",
     .menu = M::MechType,
     .captions = {"&Bi-ped Mech", "&Armless Mech", "&Quad Mech"},
     .first = 1,
     .lineBefore = true,
     .startsChecked = true,
     .route = detail::chooseMechType,
     .enabled = offersOne<MechType::Quad, quadOffered>,
     .checked = chosen<&MechDesign::mechType>},
    {.command = C::TurretLocation,
     .name = "m_turret_loc",
     .menu = M::Turrets,
     .captions = {"&None", "&Head Turret", "&Left Torso", "&Right Torso", "&Both Torsos"},
     .first = 1,
     .startsChecked = true,
     .route = choose<selectTurretLocation>,
     .enabled = turretOffered,
     .checked = chosen<&MechDesign::turretLocation>},

    // Cockpit.
    {.command = C::Cockpit,
     .name = "m_cockpit",
     .menu = M::Cockpit,
     .captions = {"Standard Cockpit", "&Command Console", "Enhanced Imaging &Display",
                  "&Small Cockpit", "T&orso-Mounted Cockpit"},
     .first = 1,
     .startsChecked = true,
     .route = choose<selectCockpit>,
     .enabled = offersEach<cockpitOffered>,
     .checked = chosen<&MechDesign::cockpit>},
    {.command = C::Sensors,
     .name = "m_sensors",
     .menu = M::Cockpit,
     .captions = {"Standard Sensors", "&Long-Range Sensors", "S&hort-Range Sensors",
                  "Variable-&Range Sensors", "&Anti-Aircraft Sensors", "&Multi-Trac Sensors",
                  "M&ulti-Trac II Sensors", "&Targeting Computer", "&Null Signature System"},
     .first = 1,
     .lineBefore = true,
     .startsChecked = true,
     .route = choose<selectSensors>,
     .enabled = offersEach<sensorsOffered>,
     .checked = chosen<&MechDesign::sensors>},
    {.command = C::SatelliteUplink,
     .name = "m_uplink",
     .menu = M::Cockpit,
     .captions = {"&Enhanced Satellite Uplink"},
     .lineBefore = true,
     .route = plain<toggleSatelliteUplink>,
     .enabled = offeredBy<satelliteUplinkOffered>,
     .checked = isSet<&MechDesign::sensorsSecondary>},
    {.command = C::ArtemisIV,
     .name = "m_artemis_iv",
     .menu = M::ArtemisIV,
     .captions = {"&None", "&SRMs", "&LRMs", "&Both"},
     .first = 1,
     .startsChecked = true,
     .route = choose<selectArtemisIV>,
     .enabled = offersEach<artemisIVChoiceOffered>,
     .checked = chosen<&MechDesign::artemisIV>},
    {.command = C::ArtemisV,
     .name = "m_artemis_v",
     .menu = M::ArtemisV,
     .captions = {"&None", "&SRMs", "&LRMs", "&Both"},
     .first = 1,
     .startsChecked = true,
     .route = choose<selectArtemisV>,
     .enabled = offersEach<artemisVChoiceOffered>,
     .checked = chosen<&MechDesign::artemisV>},

    // Internal.
    {.command = C::InternalStructure,
     .name = "m_internal",
     .menu = M::Internal,
     .captions = {"Standard E&xoskeleton", "&Endo Steel Exoskeleton", "&Composite Exoskeleton",
                  "&Reinforced Exoskeleton"},
     .first = 1,
     .startsChecked = true,
     .route = choose<selectInternalType>,
     .checked = chosen<&MechDesign::internal>},
    {.command = C::Myomer,
     .name = "m_myomer",
     .menu = M::Internal,
     .captions = {"&Standard Myomer", "&Triple Strength Myomer", "&MASC"},
     .first = 1,
     .lineBefore = true,
     .startsChecked = true,
     .route = choose<selectMyomer>,
     .enabled = offersEach<myomerOffered>,
     .checked = chosen<&MechDesign::myomer>},

    // Engine.
    {.command = C::Engine,
     .name = "m_engine",
     .menu = M::Engine,
     .captions = {"Standard &Engine", "&Compact Engine", "&XL Engine", "XX&L Engine"},
     .first = 1,
     .startsChecked = true,
     .route = choose<selectEngine>,
     .enabled = offersOne<EngineType::Compact, compactEngineOffered>,
     .checked = chosen<&MechDesign::engine>},
    // "Gryo" is the item's caption as the menu has always shown it.
    {.command = C::Gyro,
     .name = "m_gyro",
     .menu = M::Engine,
     .captions = {"Standard &Gyro", "C&ompact Gryo", "&Heavy Duty Gyro", "XL G&yro"},
     .first = 1,
     .lineBefore = true,
     .startsChecked = true,
     .route = choose<selectGyro>,
     .checked = chosen<&MechDesign::gyro>},
    {.command = C::Supercharger,
     .name = "m_supercharger",
     .menu = M::Engine,
     .captions = {"&Supercharger"},
     .lineBefore = true,
     .route = plain<toggleSupercharger>,
     .checked = isSet<&MechDesign::engineSecondary>},

    // Jump Jets.
    {.command = C::JumpJets,
     .name = "m_jump_jets",
     .menu = M::JumpJets,
     .captions = {"&Standard", "&Improved"},
     .first = 1,
     .startsChecked = true,
     .route = choose<selectJumpJetType>,
     .enabled = offersOne<JumpJetType::Improved, improvedJumpJetsOffered>,
     .checked = chosen<&MechDesign::jumpJets>},
    {.command = C::JumpBoosters,
     .name = "m_mechanical",
     .menu = M::JumpJets,
     .captions = {"&Mechanical"},
     .lineBefore = true,
     .route = plain<toggleJumpBoosters>,
     .enabled = offeredBy<jumpBoostersOffered>,
     .checked = isSet<&MechDesign::jumpSecondary>},

    // Heat Sinks and Armor.
    {.command = C::HeatSinks,
     .name = "m_heat_sinks",
     .menu = M::HeatSinks,
     .captions = {"&Standard", "&Double", "&Compact", "&Laser"},
     .first = 1,
     .startsChecked = true,
     .route = choose<selectHeatSinkType>,
     .enabled = offersEach<heatSinkTypeOffered>,
     .checked = chosen<&MechDesign::heatSinkType>},
    {.command = C::ArmorType,
     .name = "m_armor",
     .menu = M::Armor,
     .captions = {"&Standard", "&Ferro-Fibrous", "&Hardened", "L&ight Ferro-Fibrous",
                  "Hea&vy Ferro-Fibrous", "&Laser Reflective", "&Reactive (Blazer)"},
     .first = 1,
     .startsChecked = true,
     .route = choose<selectArmorType>,
     .enabled = offersEach<armorTypeOffered>,
     .checked = chosen<&MechDesign::armorType>},

    // Help: the window opens its text windows itself.
    {.command = C::Changes,
     .name = "m_changes",
     .menu = M::Help,
     .captions = {"Changes since v2.00"},
     .route = byTheWindow},
    {.command = C::Contents,
     .name = "m_contents",
     .menu = M::Help,
     .captions = {"&Contents"},
     .route = byTheWindow},
    {.command = C::About,
     .name = "m_about",
     .menu = M::Help,
     .captions = {"&About"},
     .lineBefore = true,
     .route = byTheWindow},

    // Layout: the slot the right-button press selected.
    {.command = C::LayoutUninstall,
     .name = "m_layout_uninstall",
     .menu = M::Layout,
     .captions = {"&Uninstall"},
     .isDefault = true,
     .route = onSelectedSlot<uninstallSlot>,
     .enabled = slotUninstallOffered},
    {.command = C::LayoutRemove,
     .name = "m_layout_remove",
     .menu = M::Layout,
     .captions = {"&Remove"},
     .startsGreyed = true,
     .route = onSelectedSlot<removeSelectedSlot>,
     .enabled = slotRemoveOffered},
    {.command = C::RearMount,
     .name = "m_layout_rear",
     .menu = M::Layout,
     .captions = {"Rear &Mount"},
     .lineBefore = true,
     .route = onSelectedSlot<toggleRearMount>,
     .enabled = rearOffered,
     .checked = slotMarked<rearOffered, slotflag::rear>},
    {.command = C::ArmoredComponent,
     .name = "m_layout_armored",
     .menu = M::Layout,
     .captions = {"&Armored Component"},
     .route = onSelectedSlot<toggleArmoredComponent>,
     .enabled = armoredOffered,
     .checked = slotMarked<armoredOffered, slotflag::armored>},
    {.command = C::TurretAttach,
     .name = "m_layout_turret",
     .menu = M::Layout,
     .captions = {"Attach to &Turret"},
     .route = onSelectedSlot<toggleTurretAttachment>,
     .enabled = turretAttachmentOffered,
     .checked = slotMarked<turretAttachmentOffered, slotflag::turret>},

    // Critical: the selected row of the UnplacedList, installed into the shown location.
    {.command = C::CriticalInstall,
     .name = "m_critical_install",
     .menu = M::Critical,
     .captions = {"&Install"},
     .isDefault = true,
     .route =
         [](WindowEditor& e, int) {
             installFromCriticalList(e, e.window.selectedRow, e.window.shownLocation);
         }},
    {.command = C::CriticalRemove,
     .name = "m_critical_remove",
     .menu = M::Critical,
     .captions = {"&Remove"},
     .route = [](WindowEditor& e, int) { removeFromCriticalList(e, e.window.selectedRow); },
     .enabled = criticalRemoveOffered},

    // Mech List: the selected row is a Weapon List ordinal.
    {.command = C::MechListInstall,
     .name = "m_mech_list_install",
     .menu = M::MechList,
     .captions = {"&Install"},
     .isDefault = true,
     .route = [](WindowEditor& e,
                 int) { installFromMechList(e, e.window.selectedRow, e.window.shownLocation); },
     .enabled = selectedItemWaiting},
    {.command = C::MechListUninstall,
     .name = "m_mech_list_uninstall",
     .menu = M::MechList,
     .captions = {"&Uninstall"},
     .route = [](WindowEditor& e, int) { uninstallFromMechList(e, e.window.selectedRow); },
     .enabled = selectedItemPlaced},
    {.command = C::MechListRemove,
     .name = "m_mech_list_remove",
     .menu = M::MechList,
     .captions = {"&Remove"},
     .route = [](WindowEditor& e, int) { removeFromWeaponList(e, e.window.selectedRow); }},

    // Item List: the selected row is an index into the shown list.
    {.command = C::ItemListAdd,
     .name = "m_item_list_add",
     .menu = M::ItemList,
     .captions = {"&Add Item"},
     .isDefault = true,
     .route = plain<detail::addSelectedListItem>},
    {.command = C::ItemListInstall,
     .name = "m_item_list_install",
     .menu = M::ItemList,
     .captions = {"&Install Item"},
     .route = plain<detail::installSelectedListItem>},

    // Armor List.
    {.command = C::ArmorListPreset,
     .name = "m_max_armor2",
     .menu = M::ArmorList,
     .captions = {"Maximum Armor", "Half Armor", "Zero Armor"},
     .first = 0,
     .route = armorPreset},
    // Both lock items show the one lockArmor value.
    {.command = C::ArmorListLock,
     .name = "m_lock_armor2",
     .menu = M::ArmorList,
     .captions = {"Lock Armor (Left/Right)"},
     .lineBefore = true,
     .startsChecked = true,
     .route = plain<toggleArmorLock>,
     .checked = isSet<&MechDesign::lockArmor>},
};

constexpr MenuRow menuRows[] = {
    {.id = M::File, .caption = "&File", .name = "", .holder = M::File},
    {.id = M::Edit, .caption = "&Edit", .name = "", .holder = M::Edit},
    {.id = M::MechType,
     .caption = "&Mech Type",
     .name = "",
     .holder = M::MechType,
     .opening = [](WindowEditor& e) { dropOmniWithHardenedArmor(e); },
     .openingChanges = hardenedOnOmni},
    {.id = M::Cockpit, .caption = "&Cockpit", .name = "", .holder = M::Cockpit},
    {.id = M::Internal, .caption = "&Internal", .name = "", .holder = M::Internal},
    {.id = M::Engine, .caption = "E&ngine", .name = "", .holder = M::Engine},
    {.id = M::JumpJets, .caption = "&Jump Jets", .name = "", .holder = M::JumpJets},
    {.id = M::HeatSinks, .caption = "&Heat Sinks", .name = "", .holder = M::HeatSinks},
    {.id = M::Armor,
     .caption = "&Armor",
     .name = "",
     .holder = M::Armor,
     .opening = [](WindowEditor& e) { dropHardenedArmorOnOmni(e); },
     .openingChanges = hardenedOnOmni},
    {.id = M::Help, .caption = "&Help", .name = "", .holder = M::Help},
    {.id = M::Turrets,
     .caption = "&Turrets",
     .name = "m_turrets",
     .holder = M::MechType,
     .lineBefore = true},
    {.id = M::ArtemisIV,
     .caption = "Artemis &IV",
     .name = "m_artemis_iv_menu",
     .holder = M::Cockpit,
     .lineBefore = true},
    {.id = M::ArtemisV,
     .caption = "Artemis &V",
     .name = "m_artemis_v_menu",
     .holder = M::Cockpit,
     .enabled = [](const MenuView& v) { return artemisVMenuOffered(v.design); }},
    {.id = M::Layout, .caption = "Layout", .name = "m_layout", .holder = M::Layout},
    {.id = M::Critical, .caption = "Critical", .name = "m_critical", .holder = M::Critical},
    {.id = M::MechList,
     .caption = "Mech List",
     .name = "m_mech_list",
     .holder = M::MechList,
     .opening = checkSelectedOrdinal},
    {.id = M::ItemList, .caption = "Item List", .name = "m_item_list", .holder = M::ItemList},
    {.id = M::ArmorList, .caption = "Armor List", .name = "m_armor2", .holder = M::ArmorList},
    {.id = M::RecentDesigns,
     .caption = "Recen&t Designs",
     .name = "m_recent",
     .holder = M::File,
     .windowOnly = true},
};

// Each table lists its rows in the order of their type, so a row is found by its number;
// every command has at least one caption. (That every command has a route is a test's:
// GCC cannot compare a function's address in a constant expression in the sanitized
// build.)
constexpr bool commandsInOrder() {
    for (std::size_t i = 0; i < std::size(commandRows); ++i) {
        const CommandRow& row = commandRows[i];
        if (static_cast<std::size_t>(row.command) != i || row.captions[0] == nullptr ||
            row.name == nullptr)
            return false;
    }
    return std::size(commandRows) == static_cast<std::size_t>(MenuCommand::ArmorListLock) + 1;
}
static_assert(commandsInOrder());

constexpr bool menusInOrder() {
    for (std::size_t i = 0; i < std::size(menuRows); ++i)
        if (static_cast<std::size_t>(menuRows[i].id) != i) return false;
    return std::size(menuRows) == static_cast<std::size_t>(MenuId::RecentDesigns) + 1;
}
static_assert(menusInOrder());

}  // namespace

int CommandRow::count() const {
    return static_cast<int>(std::find(captions.begin(), captions.end(), nullptr) -
                            captions.begin());
}

std::span<const CommandRow> commandTable() {
    return commandRows;
}

const CommandRow& commandRow(MenuCommand command) {
    return commandRows[static_cast<std::size_t>(command)];
}

std::span<const MenuRow> menuTable() {
    return menuRows;
}

const MenuRow& menuRow(MenuId menu) {
    return menuRows[static_cast<std::size_t>(menu)];
}

std::string commandName(const CommandItem& item) {
    const CommandRow& row = commandRow(item.command);
    if (!row.isArray()) return row.name;
    return std::string(row.name) + "(" + std::to_string(item.index) + ")";
}

std::string commandCaption(const CommandItem& item) {
    const CommandRow& row = commandRow(item.command);
    const int at = row.isArray() ? item.index - row.first : 0;
    return at >= 0 && at < row.count() ? row.captions[static_cast<std::size_t>(at)] : "";
}

const char* menuCaption(MenuId menu) {
    return menuRow(menu).caption;
}

const char* menuName(MenuId menu) {
    return menuRow(menu).name;
}

bool isSubmenu(MenuId menu) {
    return menuRow(menu).holder != menu;
}

std::optional<MenuId> barMenuCaptioned(std::string_view caption) {
    for (const MenuId id : barMenus)
        if (caption == menuCaption(id)) return id;
    return std::nullopt;
}

}  // namespace tarvex
