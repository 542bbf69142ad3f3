// The opening steps of the menus and pop-ups: which items each offers and marks.

#include <cctype>
#include <functional>
#include <map>
#include <set>

#include "model/summary.h"
#include "ratings/ratings.h"
#include "ui/edit_history.h"
#include "ui/ui_support.h"

namespace tarvex::test {
namespace {

// Places all ten heat sinks of the default design into the left torso.
void placeHeatSinks(WindowEditor& e) {
    while (e.design.unplaced.size() > 0) installLast(e, Location::LeftTorso);
}

// A chosen item runs its row's route; a row without one would fail only when chosen.
TEST(CommandTable, EveryCommandHasARoute) {
    // Each row's name is streamed into the failure message, so a row left without a route is named
    // in the test output rather than failing later when its item is chosen.
    for (const CommandRow& row : commandTable())
        EXPECT_NE(row.route, nullptr) << row.name;
}

TEST(FileMenu, SaveAndPrintNeedEverythingPlacedWithinTheTonnage) {
    // A case names itself for the trace, changes a fresh editor through setUp before the File menu
    // opens, and gives the one enabled state expected for all four output commands.
    struct Case {
        const char* what;
        std::function<void(WindowEditor&)> setUp;
        bool offered;
    };
    // The cases step from unplaced items to placed ones, then probe the weight limit from both
    // sides while everything is placed.
    const Case cases[] = {
        {"the default design waits for its heat sinks", [](WindowEditor&) {}, false},
        {"every heat sink placed", placeHeatSinks, true},
        {"placed, and a laser still waiting",
         [](WindowEditor& e) {
             placeHeatSinks(e);
             addFromPanel(e, TechBase::InnerSphere, ListType::Energy, "Medium Laser");
         },
         false},
        {"placed, total exactly the tonnage",
         [](WindowEditor& e) {
             placeHeatSinks(e);
             // The default design is the 20-ton one, so a total of exactly 20.0 tons must still be
             // offered: the tonnage bound is inclusive.
             e.design.tonnage[SummaryCategory::Total] = 20.0f;
         },
         true},
        {"placed, a hundredth over the tonnage",
         [](WindowEditor& e) {
             placeHeatSinks(e);
             // At 20.01 tons the total is just past the 20-ton limit, so the commands must grey
             // out again.
             e.design.tonnage[SummaryCategory::Total] = 20.01f;
         },
         false},
    };
    // Every case gets its own WindowFixture, so one case's placements and tonnage never reach the
    // next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WindowFixture f;
        c.setUp(f.editor);
        // The File menu is dereferenced without a check because the bar-menu test proves every bar
        // menu opens.
        const Menu file = *openMenu(f.editor, MenuId::File);
        EXPECT_EQ(itemNamed(file, "&Save Mech").enabled, c.offered);
        EXPECT_EQ(itemNamed(file, "&Print Mech").enabled, c.offered);
        EXPECT_EQ(itemNamed(file, "Print Pre&view...").enabled, c.offered);
        EXPECT_EQ(itemNamed(file, "E&xport Record Sheet (PDF)...").enabled, c.offered);
        // New Mech does not depend on placement or weight, so it stays enabled in every case.
        EXPECT_TRUE(itemNamed(file, "&New Mech").enabled);
    }
}

TEST(EditMenu, RemoveAllItemsNeedsAMountedItemAndTheLockShowsTheDesign) {
    WindowFixture f;
    WindowEditor& e = f.editor;
    // The default design's ten heat sinks wait unplaced, and they do not count as mounted items
    // here.
    EXPECT_FALSE(itemNamed(*openMenu(e, MenuId::Edit), "Remove All Items").enabled);

    addFromPanel(e, TechBase::InnerSphere, ListType::Energy, "Medium Laser");
    EXPECT_TRUE(itemNamed(*openMenu(e, MenuId::Edit), "Remove All Items").enabled);

    // Removing leaves a free MountedList row behind; a free row is not an item.
    clickMode(e, CriticalListMode::WeaponList);
    // In WeaponList mode, critical row 1 shows the first mounted row, which is the laser just
    // added.
    auto popup = rightPress(e, Cell::criticalRow(1));
    ASSERT_TRUE(popup);
    chooseMenuItem(e, itemNamed(*popup, "&Remove"));
    endPopup(e);
    // The size stays 1 after the removal: the row is kept but freed, and the menu must ignore free
    // rows.
    ASSERT_EQ(e.design.mounted.size(), 1);
    EXPECT_FALSE(itemNamed(*openMenu(e, MenuId::Edit), "Remove All Items").enabled);

    // The lock starts checked, matching the template's initial check on m_lock_armor.
    EXPECT_TRUE(itemNamed(*openMenu(e, MenuId::Edit), "&Lock Armor (Left/Right)").checked);
    e.design.lockArmor = false;
    // The check is read from design.lockArmor each time the menu opens, so clearing the field
    // unchecks the item.
    EXPECT_FALSE(itemNamed(*openMenu(e, MenuId::Edit), "&Lock Armor (Left/Right)").checked);
    // The Armor List pop-up's own lock item follows the same flag. It is closed afterwards because
    // rightPress left it open.
    EXPECT_FALSE(itemNamed(*rightPress(e, Cell::armor()), "Lock Armor (Left/Right)").checked);
    endPopup(e);
}

// What the Layout pop-up offers for a slot: enabled and checked per item.
struct LayoutState {
    // Uninstall and Remove only carry an enabled state, while each of the three slot attributes
    // carries both enabled and checked.
    bool uninstall;
    bool remove;
    bool rear, rearChecked;
    bool armored, armoredChecked;
    bool turret, turretChecked;
};

// The location is clicked first so the slot cells show it, and then the slot is right-pressed. The
// pop-up must also record that location and slot as the selection, and it is closed before
// returning so the next call starts with no pop-up open.
LayoutState layoutAt(WindowEditor& e, Location location, int slot) {
    clickLocation(e, code(location));
    auto menu = rightPress(e, Cell::slot(code(location), slot));
    EXPECT_TRUE(menu) << "no Layout menu on " << location << "/" << slot;
    // When no menu opens, an all-false state is returned, so expectLayout still reports each
    // mismatch after the failure above.
    if (!menu) return {};
    EXPECT_EQ(e.window.selectedLocation, location);
    EXPECT_EQ(e.window.selectedSlot, slot);
    EXPECT_EQ(menu->caption, "Layout");
    // Uninstall is the default item of the Layout menu whatever the slot holds.
    EXPECT_TRUE(itemNamed(*menu, "&Uninstall").isDefault);
    LayoutState s{itemNamed(*menu, "&Uninstall").enabled,
                  itemNamed(*menu, "&Remove").enabled,
                  itemNamed(*menu, "Rear &Mount").enabled,
                  itemNamed(*menu, "Rear &Mount").checked,
                  itemNamed(*menu, "&Armored Component").enabled,
                  itemNamed(*menu, "&Armored Component").checked,
                  itemNamed(*menu, "Attach to &Turret").enabled,
                  itemNamed(*menu, "Attach to &Turret").checked};
    endPopup(e);
    return s;
}

// The fields are compared one by one, each labelled with its caption, so a failure names the exact
// item and whether it was the enabled or the checked state.
void expectLayout(const LayoutState& got, LayoutState want) {
    EXPECT_EQ(got.uninstall, want.uninstall) << "&Uninstall";
    EXPECT_EQ(got.remove, want.remove) << "&Remove";
    EXPECT_EQ(got.rear, want.rear) << "Rear &Mount";
    EXPECT_EQ(got.rearChecked, want.rearChecked) << "Rear &Mount checked";
    EXPECT_EQ(got.armored, want.armored) << "&Armored Component";
    EXPECT_EQ(got.armoredChecked, want.armoredChecked) << "&Armored Component checked";
    EXPECT_EQ(got.turret, want.turret) << "Attach to &Turret";
    EXPECT_EQ(got.turretChecked, want.turretChecked) << "Attach to &Turret checked";
}

// Right-pressing an empty slot opens no menu and leaves the selection cleared: no location, and
// slot 0.
TEST(LayoutMenu, EmptySlotOpensNothingAndResetsTheSelection) {
    WindowFixture f;
    clickLocation(f.editor, code(Location::LeftTorso));
    EXPECT_FALSE(rightPress(f.editor, Cell::slot(code(Location::LeftTorso), 1)));
    EXPECT_FALSE(f.window.selectedLocation);
    EXPECT_EQ(f.window.selectedSlot, 0);
}

TEST(LayoutMenu, BuiltInComponents) {
    struct Case {
        const char* what;
        Location location;
        int slot;
        // mechType is a raw code cast to MechType. The cases use 1 for the biped rows and 3 for
        // the row marked not a biped.
        int mechType;
        LayoutState want;
    };
    // Built-in components take no attribute but armor, and only the two lower arm
    // actuators of a biped come out by hand.
    const Case cases[] = {
        {"cockpit", Location::Head, 3, 1, {false, false, false, false, true, false, false, false}},
        {"engine",
         Location::CenterTorso,
         1,
         1,
         {false, false, false, false, true, false, false, false}},
        {"shoulder",
         Location::LeftArm,
         1,
         1,
         {false, false, false, false, true, false, false, false}},
        {"upper arm",
         Location::RightArm,
         2,
         1,
         {false, false, false, false, true, false, false, false}},
        {"lower arm of a biped",
         Location::LeftArm,
         3,
         1,
         {true, false, false, false, true, false, false, false}},
        {"hand of a biped",
         Location::RightArm,
         4,
         1,
         {true, false, false, false, true, false, false, false}},
        {"lower arm, not a biped",
         Location::LeftArm,
         3,
         3,
         {false, false, false, false, true, false, false, false}},
        {"foot", Location::RightLeg, 4, 1, {false, false, false, false, true, false, false, false}},
    };
    // A fresh fixture per case keeps the mechType change from leaking into the next case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WindowFixture f;
        // The body type is the only input of the rule; the limb layout is another unit's.
        f.design.mechType = static_cast<MechType>(c.mechType);
        expectLayout(layoutAt(f.editor, c.location, c.slot), c.want);
    }
}

TEST(LayoutMenu, PlacedItems) {
    struct Case {
        const char* what;
        TechBase base;
        ListType type;
        const char* name;
        Location location;
        // tweak runs after the item is placed and receives its first slot, so each case can set
        // flags or the turret before the menu is read.
        std::function<void(WindowEditor&, int slot)> tweak;
        LayoutState want;
    };
    // none is the tweak for cases that read the menu on the design exactly as installed.
    const auto none = [](WindowEditor&, int) {};
    // setFlags writes the flags to every slot in the shown location that carries the same
    // mountedRow, so a multi-slot item holds the attribute on all its slots. It reads
    // e.window.shownLocation, which must be the case's location when tweak runs.
    const auto setFlags = [](std::int16_t flags) {
        return [flags](WindowEditor& e, int slot) {
            const int row = e.design.grid.at(e.window.shownLocation, slot).mountedRow;
            // Slots are numbered 1 to slotsPerLocation, so the loop includes the last slot.
            for (int s = 1; s <= slotsPerLocation; ++s)
                if (e.design.grid.at(e.window.shownLocation, s).mountedRow == row)
                    e.design.grid.at(e.window.shownLocation, s).flags = flags;
        };
    };
    // turretAt casts a raw code to TurretLocation. The cases label 2 as head, 3 as left torso, 4
    // as elsewhere and 5 as both torsos.
    const auto turretAt = [](int choice) {
        return [choice](WindowEditor& e, int) {
            e.design.turretLocation = static_cast<TurretLocation>(choice);
        };
    };
    const Case cases[] = {
        {"a laser",
         TechBase::InnerSphere,
         ListType::Energy,
         "Medium Laser",
         Location::RightArm,
         none,
         {true, true, true, false, true, false, false, false}},
        {"a missile rack",
         TechBase::InnerSphere,
         ListType::Missile,
         "LRM 10",
         Location::LeftTorso,
         none,
         {true, true, true, false, true, false, false, false}},
        {"ammunition",
         TechBase::InnerSphere,
         ListType::BallisticAmmo,
         "AC/5 Ammo (20)",
         Location::LeftTorso,
         none,
         {true, true, false, false, false, false, false, false}},
        {"equipment",
         TechBase::InnerSphere,
         ListType::Other,
         "C3 Slave",
         Location::LeftTorso,
         none,
         {true, true, false, false, true, false, false, false}},
        {"CASE",
         TechBase::InnerSphere,
         ListType::Other,
         "CASE",
         Location::LeftTorso,
         none,
         {true, true, false, false, false, false, false, false}},
        {"a rear-mounted laser",
         TechBase::InnerSphere,
         ListType::Energy,
         "Medium Laser",
         Location::LeftTorso,
         setFlags(slotflag::rear),
         {true, true, true, true, true, false, false, false}},
        {"an armored laser",
         TechBase::InnerSphere,
         ListType::Energy,
         "Medium Laser",
         Location::LeftTorso,
         setFlags(slotflag::armored),
         {true, true, true, false, true, true, false, false}},
        {"a laser in a left torso turret's location",
         TechBase::InnerSphere,
         ListType::Energy,
         "Medium Laser",
         Location::LeftTorso,
         turretAt(3),
         {true, true, true, false, true, false, true, false}},
        {"both torsos carry a turret",
         TechBase::InnerSphere,
         ListType::Energy,
         "Medium Laser",
         Location::LeftTorso,
         turretAt(5),
         {true, true, true, false, true, false, true, false}},
        {"a turret elsewhere",
         TechBase::InnerSphere,
         ListType::Energy,
         "Medium Laser",
         Location::LeftTorso,
         turretAt(4),
         {true, true, true, false, true, false, false, false}},
        {"a head turret above a head laser",
         TechBase::InnerSphere,
         ListType::Energy,
         "Medium Laser",
         Location::Head,
         turretAt(2),
         {true, true, true, false, true, false, true, false}},
        {"a rear-mounted laser cannot turn with the turret",
         TechBase::InnerSphere,
         ListType::Energy,
         "Medium Laser",
         Location::LeftTorso,
         [](WindowEditor& e, int slot) {
             // The rear flag is set on the first slot, which is the one the menu is read from.
             e.design.turretLocation = TurretLocation::LeftTorso;
             // Being rear-mounted takes away the turret offer even though the laser sits in the
             // turret's location.
             e.design.grid.at(Location::LeftTorso, slot).flags = slotflag::rear;
         },
         {true, true, true, true, true, false, false, false}},
        {"a laser on the turret cannot face the rear",
         TechBase::InnerSphere,
         ListType::Energy,
         "Medium Laser",
         Location::LeftTorso,
         [](WindowEditor& e, int slot) {
             // This is the reverse of the case above: a slot already on the turret shows Attach to
             // Turret checked and loses Rear Mount.
             e.design.turretLocation = TurretLocation::LeftTorso;
             e.design.grid.at(Location::LeftTorso, slot).flags = slotflag::turret;
         },
         {true, true, false, false, true, false, true, true}},
    };
    // Each case adds the item from the lists panel, installs the newest unplaced item into its
    // location, finds the item's first slot, applies the tweak, and then reads the Layout menu.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WindowFixture f;
        WindowEditor& e = f.editor;
        addFromPanel(e, c.base, c.type, c.name);
        installLast(e, c.location);
        const int slot = slotOf(f.design, c.location, c.name);
        // slotOf returns 0 when no slot in that location carries the name, so this stops the case
        // before a menu is read from slot 0.
        ASSERT_GT(slot, 0) << c.name << " was not placed";
        c.tweak(e, slot);
        expectLayout(layoutAt(e, c.location, slot), c.want);
    }
}

TEST(LayoutMenu, PlacedHeatSinkCannotBeRemovedFromTheLayout) {
    WindowFixture f;
    // With nothing added, installLast takes the last unplaced row of the default design, which is
    // a heat sink.
    installLast(f.editor, Location::LeftTorso);
    const int slot = slotOf(f.design, Location::LeftTorso, "Heat Sink");
    ASSERT_GT(slot, 0);
    // Heat sinks belong to the heat sink count: they come out of slots, never off the
    // design, and are not weapons that could face the rear.
    expectLayout(layoutAt(f.editor, Location::LeftTorso, slot),
                 {true, false, false, false, true, false, false, false});
}

TEST(LayoutMenu, TurretsTakeOnlyTurretMountableItemsLyingWhollyThere) {
    WindowFixture f;
    WindowEditor& e = f.editor;
    MechDesign& d = f.design;
    // The turret is set before the laser is installed, so the laser lands in the turret's
    // location.
    d.turretLocation = TurretLocation::RightTorso;
    addFromPanel(e, TechBase::InnerSphere, ListType::Energy, "Large Laser");
    installLast(e, Location::RightTorso);
    const int laser = slotOf(d, Location::RightTorso, "Large Laser");
    ASSERT_GT(laser, 0);
    // These preconditions tie the outcome to the record's turretMountable flag: the laser
    // qualifies, so the turret item is offered.
    ASSERT_EQ(d.grid.at(Location::RightTorso, laser).listType, ListType::Energy);
    ASSERT_TRUE(f.editor.record(d.grid.at(Location::RightTorso, laser).ref()).turretMountable);
    EXPECT_TRUE(layoutAt(e, Location::RightTorso, laser).turret);

    // Ammunition records are not turret-mountable.
    addFromPanel(e, TechBase::InnerSphere, ListType::BallisticAmmo, "AC/5 Ammo (20)");
    installLast(e, Location::RightTorso);
    const int ammo = slotOf(d, Location::RightTorso, "AC/5 Ammo (20)");
    ASSERT_GT(ammo, 0);
    ASSERT_EQ(d.grid.at(Location::RightTorso, ammo).listType, ListType::BallisticAmmo);
    // Ammunition lies in the same turret location but its record is not turret-mountable, so the
    // turret item is refused.
    ASSERT_FALSE(f.editor.record(d.grid.at(Location::RightTorso, ammo).ref()).turretMountable);
    EXPECT_FALSE(layoutAt(e, Location::RightTorso, ammo).turret);

    // Nor may it ride the other turrets, whatever the location.
    for (int choice : {2, 3}) {
        // choiceFromCode gives an optional, and it is dereferenced because both codes appear in
        // the Turrets menu.
        d.turretLocation = *choiceFromCode<TurretLocation>(choice);
        const Location location = choice == 2 ? Location::Head : Location::LeftTorso;
        addFromPanel(e, TechBase::InnerSphere, ListType::BallisticAmmo, "AC/5 Ammo (20)");
        installLast(e, location);
        const int slot = slotOf(d, location, "AC/5 Ammo (20)");
        ASSERT_GT(slot, 0);
        EXPECT_FALSE(layoutAt(e, location, slot).turret) << location;
    }
    // The right torso turret is restored so the laser's split case below is read against its own
    // turret.
    d.turretLocation = TurretLocation::RightTorso;

    // The laser's second slot moved into the centre torso, as a split item lies: the
    // turret would carry only half of it.
    d.grid.at(Location::CenterTorso, 12) = d.grid.at(Location::RightTorso, laser + 1);
    d.grid.at(Location::RightTorso, laser + 1) = SlotEntry{};
    // With part of the laser outside the turret's location, the turret item is refused even though
    // the record is turret-mountable.
    EXPECT_FALSE(layoutAt(e, Location::RightTorso, laser).turret);
}

TEST(CriticalMenu, RemoveOnlyForItemsWithAMountedRow) {
    WindowFixture f;
    WindowEditor& e = f.editor;
    addFromPanel(e, TechBase::InnerSphere, ListType::Energy,
                 "Medium Laser");  // unplaced row 11, after 10 sinks
    // Rows 1 to 10 are the default heat sinks and row 11 is the laser.
    ASSERT_EQ(f.design.unplaced.size(), 11);
    struct Case {
        int row;
        bool opens;
        bool remove;
    };
    // Row 1, a heat sink, opens without Remove. Row 11, the laser, opens with Remove. Row 12 is
    // past the list and opens nothing.
    for (const Case c : {Case{1, true, false}, Case{11, true, true}, Case{12, false, false}}) {
        SCOPED_TRACE(c.row);
        // Eleven rows need no scrolling: cell n shows row n.
        auto menu = rightPress(e, Cell::criticalRow(c.row));
        ASSERT_EQ(menu.has_value(), c.opens);
        if (!menu) {
            // A press on a row that opens nothing leaves selectedRow at 0.
            EXPECT_EQ(f.window.selectedRow, 0);
            continue;
        }
        // selectedRow holds the pressed row only while the pop-up is open, and endPopup resets it
        // to 0.
        EXPECT_EQ(f.window.selectedRow, c.row);
        EXPECT_EQ(menu->caption, "Critical");
        EXPECT_TRUE(itemNamed(*menu, "&Install").enabled);
        EXPECT_TRUE(itemNamed(*menu, "&Install").isDefault);
        EXPECT_EQ(itemNamed(*menu, "&Remove").enabled, c.remove);
        endPopup(e);
        EXPECT_EQ(f.window.selectedRow, 0);
    }
}

TEST(MechListMenu, InstallWhileUnplacedUninstallWhilePlaced) {
    WindowFixture f;
    WindowEditor& e = f.editor;
    addFromPanel(e, TechBase::InnerSphere, ListType::Energy, "Small Laser");
    addFromPanel(e, TechBase::InnerSphere, ListType::Energy, "Medium Laser");
    // installLast takes the most recently added unplaced item, so the Small Laser stays unplaced.
    installLast(e, Location::RightArm);  // the Medium Laser
    clickMode(e, CriticalListMode::WeaponList);
    // WeaponList rows follow the mounted order: row 1 is the Small Laser and row 2 the Medium
    // Laser, so row 3 is empty.
    EXPECT_FALSE(rightPress(e, Cell::criticalRow(3))) << "only two items are mounted";

    auto small = rightPress(e, Cell::criticalRow(1));
    ASSERT_TRUE(small);
    EXPECT_EQ(small->caption, "Mech List");
    // An unplaced item offers Install but not Uninstall, and it can still be removed from the
    // design.
    EXPECT_TRUE(itemNamed(*small, "&Install").enabled);
    EXPECT_FALSE(itemNamed(*small, "&Uninstall").enabled);
    EXPECT_TRUE(itemNamed(*small, "&Remove").enabled);
    endPopup(e);

    auto medium = rightPress(e, Cell::criticalRow(2));
    ASSERT_TRUE(medium);
    // Once placed, the Medium Laser swaps the offers: Install is greyed and Uninstall is enabled.
    EXPECT_FALSE(itemNamed(*medium, "&Install").enabled);
    EXPECT_TRUE(itemNamed(*medium, "&Uninstall").enabled);
    endPopup(e);
}

TEST(ItemListMenu, OpensOnlyOnARowThatShowsAnItem) {
    WindowFixture f;
    WindowEditor& e = f.editor;
    clickListType(e, ListType::Energy);  // twelve items: scrolled to the end, row 9 is the last
    // Scrolled to 3, the nine visible rows show items 4 to 12, so cell 9 shows item 3 + 9 = 12.
    scroll(e, ScrollControl::ListBox, 3);
    auto menu = rightPress(e, Cell::listRow(9));
    ASSERT_TRUE(menu);
    // selectedRow records the list index 12, not the visible cell 9.
    EXPECT_EQ(f.window.selectedRow, 12);
    EXPECT_EQ(menu->caption, "Item List");
    EXPECT_TRUE(itemNamed(*menu, "&Add Item").isDefault);
    endPopup(e);
    EXPECT_EQ(f.window.selectedRow, 0);
}

TEST(ArmorListMenu, AlwaysOpensWithoutADefault) {
    WindowFixture f;
    auto menu = rightPress(f.editor, Cell::armor());
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->caption, "Armor List");
    // No item of the Armor List pop-up is the default, whichever one it is.
    for (const MenuItem& item : menu->items) EXPECT_FALSE(item.isDefault) << item.caption;
    EXPECT_TRUE(itemNamed(*menu, "Lock Armor (Left/Right)").checked);
    endPopup(f.editor);
}

TEST(MenuBar, ChecksFollowTheDesignsChoices) {
    WindowFixture f;
    MechDesign& d = f.design;
    // The fields are set directly on the design, not chosen from menus: each menu is expected to
    // read its checks from the design when it opens.
    d.engine = EngineType::XL;
    d.gyro = GyroType::Compact;
    d.heatSinkType = HeatSinkType::Double;
    d.turretLocation = TurretLocation::BothTorsos;
    d.artemisV = Artemis::Lrms;
    d.jumpSecondary = true;
    d.restrictCriticals = false;
    struct Case {
        MenuId menu;
        const char* item;
        bool checked;
    };
    const Case cases[] = {
        {MenuId::Engine, "&XL Engine", true},
        {MenuId::Engine, "Standard &Engine", false},
        {MenuId::Engine, "C&ompact Gryo", true},
        {MenuId::HeatSinks, "&Double", true},
        {MenuId::HeatSinks, "&Standard", false},
        {MenuId::Turrets, "&Both Torsos", true},
        {MenuId::Turrets, "&None", false},
        {MenuId::ArtemisV, "&LRMs", true},
        {MenuId::ArtemisIV, "&None", true},
        {MenuId::JumpJets, "&Mechanical", true},
        {MenuId::Edit, "&Restrict Criticals", false},
        {MenuId::MechType, "&Inner Sphere", true},
        {MenuId::Armor, "&Standard", true},
        {MenuId::Internal, "&Standard Myomer", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(menuCaption(c.menu)) + " " + c.item);
        auto menu = openMenu(f.editor, c.menu);
        ASSERT_TRUE(menu);
        EXPECT_EQ(itemNamed(*menu, c.item).checked, c.checked);
    }
}

TEST(MenuBar, EveryMenuOpensWithItsItemsInOrder) {
    WindowFixture f;
    // The captions are listed in template order, and "-" stands for a separator.
    const std::pair<MenuId, std::vector<std::string>> menus[] = {
        {MenuId::File,
         {"&New Mech", "&Load Mech", "-", "&Save Mech", "Save &Draft...", "-", "Printer Setup",
          "&Print Mech", "Print Pre&view...", "L&ive Sheet", "E&xport Record Sheet (PDF)...",
          "Export &Readout...", "-", "&Exit"}},
        {MenuId::Edit,
         {"&Undo", "Re&do", "-", "&Maximum Armor", "&Half Armor", "&Zero Armor", "-",
          "&Lock Armor (Left/Right)", "-", "&Restrict Criticals", "-", "Calculate &Battle Value",
          "Calculate &Price of Mech", "Keep Ratings &Current", "-", "C&opy Readout",
          "Chec&k Design", "-", "Remove All Items", "Uninstall All Items", "-", "&Find Item..."}},
        {MenuId::JumpJets, {"&Standard", "&Improved", "-", "&Mechanical"}},
        {MenuId::Help, {"Changes since v2.00", "&Contents", "-", "&About"}},
        {MenuId::ArtemisIV, {"&None", "&SRMs", "&LRMs", "&Both"}},
    };
    for (const auto& [id, items] : menus) {
        SCOPED_TRACE(menuCaption(id));
        auto menu = openMenu(f.editor, id);
        ASSERT_TRUE(menu);
        std::vector<std::string> got;
        for (const MenuItem& item : menu->items) got.push_back(item.caption);
        EXPECT_EQ(got, items);
    }
    // The bar holds ten menus, and each must open and map back to its id by caption.
    EXPECT_EQ(barMenus.size(), 10u);
    for (const MenuId id : barMenus) {
        EXPECT_TRUE(openMenu(f.editor, id)) << menuCaption(id);
        EXPECT_EQ(barMenuCaptioned(menuCaption(id)), id);
    }
    // openMenu refuses pop-ups and the recent-designs menu, so these open only through their own
    // routes.
    EXPECT_FALSE(openMenu(f.editor, MenuId::Layout)) << "pop-ups open only from their cells";
    EXPECT_FALSE(openMenu(f.editor, MenuId::RecentDesigns)) << "the window keeps that one";
    // A caption that matches no bar menu, and a pop-up's caption, both give no bar menu.
    EXPECT_FALSE(barMenuCaptioned("&Nothing"));
    EXPECT_FALSE(barMenuCaptioned("Layout"));

    // Control names are unique, so a chosen item always finds its one command.
    std::set<std::string> names;
    // Separators are skipped because they carry no command name. Submenus are walked by recursion,
    // and insert reports false on a name already seen.
    std::function<void(const std::vector<MenuItem>&)> collect = [&](const auto& items) {
        for (const MenuItem& item : items) {
            if (!item.isSeparator()) {
                EXPECT_TRUE(names.insert(item.name()).second) << item.name();
            }
            collect(item.items);
        }
    };
    // Pop-up templates are included, so a name is checked against the bar menus and the pop-ups
    // together.
    for (const MenuId id : barMenus) collect(menuTemplate(id).items);
    for (const MenuId id : popupMenus) collect(menuTemplate(id).items);
    // These sample names confirm that indexed option items carry the "(n)" form the walk compared.
    EXPECT_TRUE(names.count("m_engine(3)"));
    EXPECT_TRUE(names.count("m_max_armor(0)"));
    EXPECT_TRUE(names.count("m_turret_loc(5)"));
}

TEST(MenuBar, TemplatesCarryTheInitialChecks) {
    std::set<std::string> checked;
    // Every item at every depth is walked, and only names whose template check is set are
    // collected.
    std::function<void(const std::vector<MenuItem>&)> collect = [&](const auto& items) {
        for (const MenuItem& item : items) {
            if (item.checked) checked.insert(item.name());
            collect(item.items);
        }
    };
    for (const MenuId id : barMenus) collect(menuTemplate(id).items);
    for (const MenuId id : popupMenus) collect(menuTemplate(id).items);
    // Every option group starts on its first choice, shown as "(1)"; only the lock and restrict
    // toggles appear without an index.
    const std::set<std::string> expected{
        "m_lock_armor",    "m_restrict",   "m_tech_base(1)", "m_omni(1)",       "m_mech_type(1)",
        "m_turret_loc(1)", "m_cockpit(1)", "m_sensors(1)",   "m_artemis_iv(1)", "m_artemis_v(1)",
        "m_internal(1)",   "m_myomer(1)",  "m_engine(1)",    "m_gyro(1)",       "m_jump_jets(1)",
        "m_heat_sinks(1)", "m_armor(1)",   "m_lock_armor2"};
    EXPECT_EQ(checked, expected);
}

TEST(MenuBar, OpeningStepsOfTheOptionsRun) {
    WindowFixture f;
    WindowEditor& e = f.editor;
    // Above a rating of 400 the Compact engine is withdrawn, and a disabled item
    // chosen anyway does nothing.
    scroll(e, ScrollControl::MechWeight, 85);
    // 85 tons at walk 5 gives the asserted rating of 425 (85 × 5), which is above 400.
    scroll(e, ScrollControl::Walk, 5);
    ASSERT_EQ(f.design.engineRating, 425);
    const Menu engine = *openMenu(e, MenuId::Engine);
    EXPECT_FALSE(itemNamed(engine, "&Compact Engine").enabled);
    // Choosing the greyed item anyway leaves the engine Standard.
    chooseMenuItem(e, itemNamed(engine, "&Compact Engine"));
    EXPECT_EQ(f.design.engine, EngineType::Standard);

    // Hardened armor cannot go on an omni.
    f.design.omni = OmniChoice::Omni;
    EXPECT_FALSE(itemNamed(*openMenu(e, MenuId::Armor), "&Hardened").enabled);
    // Compact heat sinks are Inner Sphere only, laser ones Clan only.
    const Menu sinks = *openMenu(e, MenuId::HeatSinks);
    EXPECT_TRUE(itemNamed(sinks, "&Compact").enabled);
    EXPECT_FALSE(itemNamed(sinks, "&Laser").enabled);
}

TEST(CockpitMenu, OffersFollowTonnageTechBaseTurretAndTheOtherChoices) {
    struct Offer {
        // standard is checked against both Standard Cockpit and Small Cockpit, which share one
        // expected state.
        bool console, imaging, standard, torso, nullSignature, uplink, artemisV;
    };
    struct Case {
        const char* what;
        std::function<void(WindowEditor&)> setUp;
        Offer offer;
    };
    // Reading across the cases: the Command Console needs 60 tons and the Inner Sphere, while Clan
    // brings Enhanced Imaging and Artemis V and drops Null Signature. A head turret removes both
    // head cockpits, and the uplink and Null Signature each rule out the other.
    const Case cases[] = {
        {"a 20-ton Inner Sphere design",
         [](WindowEditor&) {},
         {false, false, true, true, true, true, false}},
        {"60 tons",
         [](WindowEditor& e) { scroll(e, ScrollControl::MechWeight, 60); },
         {true, false, true, true, true, true, false}},
        {"a 60-ton Clan design",
         [](WindowEditor& e) {
             // The weight is scrolled before the tech base is changed, so the 60-ton setup matches
             // the Inner Sphere case above.
             scroll(e, ScrollControl::MechWeight, 60);
             e.design.techBase = TechBase::Clan;
         },
         {false, true, true, true, false, true, true}},
        {"a head turret",
         [](WindowEditor& e) {
             scroll(e, ScrollControl::MechWeight, 60);
             e.design.turretLocation = TurretLocation::Head;
         },
         {false, false, false, true, true, true, false}},
        {"the uplink",
         [](WindowEditor& e) { e.design.sensorsSecondary = true; },
         {false, false, true, true, false, true, false}},
        {"the null signature system",
         [](WindowEditor& e) { e.design.sensors = Sensors::NullSignature; },
         {false, false, true, true, true, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WindowFixture f;
        c.setUp(f.editor);
        const Menu m = *openMenu(f.editor, MenuId::Cockpit);
        EXPECT_EQ(itemNamed(m, "&Command Console").enabled, c.offer.console);
        EXPECT_EQ(itemNamed(m, "Enhanced Imaging &Display").enabled, c.offer.imaging);
        EXPECT_EQ(itemNamed(m, "Standard Cockpit").enabled, c.offer.standard);
        EXPECT_EQ(itemNamed(m, "&Small Cockpit").enabled, c.offer.standard);
        EXPECT_EQ(itemNamed(m, "T&orso-Mounted Cockpit").enabled, c.offer.torso);
        EXPECT_EQ(itemNamed(m, "&Null Signature System").enabled, c.offer.nullSignature);
        EXPECT_EQ(itemNamed(m, "&Enhanced Satellite Uplink").enabled, c.offer.uplink);
        EXPECT_EQ(itemNamed(m, "Artemis &V").enabled, c.offer.artemisV);
    }
}

TEST(CockpitMenu, OneKindOfRackNeverCarriesBothArtemisSystems) {
    WindowFixture f;
    // Clan is set because only then is Artemis V offered in the Cockpit menu.
    f.design.techBase = TechBase::Clan;
    // findMenuItem follows the caption path into the Artemis IV submenu to reach its SRMs item.
    chooseMenuItem(f.editor,
                   *findMenuItem(*openMenu(f.editor, MenuId::Cockpit), {"Artemis &IV", "&SRMs"}));
    ASSERT_EQ(f.design.artemisIV, Artemis::Srms);
    const Menu v = *openMenu(f.editor, MenuId::ArtemisV);
    EXPECT_TRUE(itemNamed(v, "&None").enabled);
    // With Artemis IV on SRMs, Artemis V cannot also take SRMs, or Both, which would include them.
    EXPECT_FALSE(itemNamed(v, "&SRMs").enabled);
    EXPECT_TRUE(itemNamed(v, "&LRMs").enabled);
    EXPECT_FALSE(itemNamed(v, "&Both").enabled);

    chooseMenuItem(f.editor, itemNamed(v, "&LRMs"));
    ASSERT_EQ(f.design.artemisV, Artemis::Lrms);
    const Menu iv = *openMenu(f.editor, MenuId::ArtemisIV);
    // The exclusion works both ways: Artemis V's LRMs greys Artemis IV's LRMs and Both, while its
    // chosen SRMs stays enabled and checked.
    EXPECT_TRUE(itemNamed(iv, "&SRMs").enabled);
    EXPECT_TRUE(itemNamed(iv, "&SRMs").checked);
    EXPECT_FALSE(itemNamed(iv, "&LRMs").enabled);
    EXPECT_FALSE(itemNamed(iv, "&Both").enabled);
}

TEST(InternalMenu, TripleStrengthMyomerOnlyForTheInnerSphere) {
    WindowFixture f;
    EXPECT_TRUE(
        itemNamed(*openMenu(f.editor, MenuId::Internal), "&Triple Strength Myomer").enabled);
    f.design.techBase = TechBase::Clan;
    const Menu m = *openMenu(f.editor, MenuId::Internal);
    // Clan greys Triple Strength Myomer only; MASC and standard myomer remain available.
    EXPECT_FALSE(itemNamed(m, "&Triple Strength Myomer").enabled);
    EXPECT_TRUE(itemNamed(m, "&MASC").enabled);
    EXPECT_TRUE(itemNamed(m, "&Standard Myomer").enabled);
}

TEST(CockpitMenu, ChoicesRouteToTheirRules) {
    WindowFixture f;
    // 60 tons makes the Command Console available, as in the Cockpit offers case.
    scroll(f.editor, ScrollControl::MechWeight, 60);
    chooseMenuItem(f.editor, itemNamed(*openMenu(f.editor, MenuId::Cockpit), "&Command Console"));
    // Choosing the console places it directly in head slot 4.
    EXPECT_EQ(f.design.grid.at(Location::Head, 4).text, "Command Console");
    chooseMenuItem(f.editor, itemNamed(*openMenu(f.editor, MenuId::Internal), "&MASC"));
    EXPECT_EQ(f.design.myomer, Myomer::Masc);
    chooseMenuItem(f.editor, itemNamed(*openMenu(f.editor, MenuId::Engine), "&Supercharger"));
    EXPECT_TRUE(f.design.engineSecondary);
    chooseMenuItem(f.editor, *findMenuItem(*openMenu(f.editor, MenuId::MechType),
                                           {"&Turrets", "&Left Torso"}));
    EXPECT_EQ(f.design.turretLocation, TurretLocation::LeftTorso);
    // Choosing a turret both sets the design's location and fills the first slot of that torso.
    EXPECT_EQ(f.design.grid.at(Location::LeftTorso, 1).text, "Turret");
}

TEST(MenuBar, FindMenuItemFollowsAPathOfCaptions) {
    WindowFixture f;
    const Menu mechType = *openMenu(f.editor, MenuId::MechType);
    const MenuItem* head = findMenuItem(mechType, {"&Turrets", "&Head Turret"});
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->name(), "m_turret_loc(2)");
    // Matching starts at the top level, so a submenu caption on its own is not found. An unknown
    // second caption also gives nullptr.
    EXPECT_EQ(findMenuItem(mechType, {"&Head Turret"}), nullptr);
    EXPECT_EQ(findMenuItem(mechType, {"&Turrets", "&Nowhere"}), nullptr);
    const Menu cockpit = *openMenu(f.editor, MenuId::Cockpit);
    // The result is dereferenced without a check because the path exists in the Cockpit template.
    EXPECT_EQ(findMenuItem(cockpit, {"Artemis &V", "&None"})->name(), "m_artemis_v(1)");
}

TEST(MechTypeMenu, OffersWhatTheDesignAllows) {
    // The defaults are what a new design offers: everything except the head turret.
    struct Offered {
        bool innerSphere = true, clan = true, omni = true, quad = true, headTurret = false,
             bothTorsos = true;
    };
    struct Case {
        const char* what;
        std::function<void(MechDesign&)> setUp;
        Offered offered;
    };
    // no copies the defaults and clears the one field named through the pointer-to-member, which
    // fits the cases that differ in a single offer.
    const auto no = [](bool Offered::*field) {
        Offered o;
        o.*field = false;
        return o;
    };
    // The last two cases pair up: a Torso-Mounted Cockpit offers the head turret, but as a quad it
    // is not offered, and the quad's own limits still apply.
    const Case cases[] = {
        {"a new design", [](MechDesign&) {}, {}},
        {"Triple Strength Myomer", [](MechDesign& d) { d.myomer = Myomer::TripleStrength; },
         no(&Offered::clan)},
        {"a quad", [](MechDesign& d) { d.mechType = MechType::Quad; },
         [] {
             Offered o;
             o.clan = false;
             o.bothTorsos = false;
             return o;
         }()},
        {"the Command Console", [](MechDesign& d) { d.cockpit = Cockpit::CommandConsole; },
         no(&Offered::clan)},
        {"Compact heat sinks", [](MechDesign& d) { d.heatSinkType = HeatSinkType::Compact; },
         no(&Offered::clan)},
        {"Light Ferro-Fibrous", [](MechDesign& d) { d.armorType = ArmorType::LightFerroFibrous; },
         no(&Offered::clan)},
        {"Heavy Ferro-Fibrous", [](MechDesign& d) { d.armorType = ArmorType::HeavyFerroFibrous; },
         no(&Offered::clan)},
        {"the Null Signature System", [](MechDesign& d) { d.sensors = Sensors::NullSignature; },
         no(&Offered::clan)},
        {"the Enhanced Imaging Display",
         [](MechDesign& d) { d.cockpit = Cockpit::EnhancedImaging; }, no(&Offered::innerSphere)},
        {"Laser heat sinks", [](MechDesign& d) { d.heatSinkType = HeatSinkType::Laser; },
         no(&Offered::innerSphere)},
        {"Artemis V for SRMs", [](MechDesign& d) { d.artemisV = Artemis::Srms; },
         no(&Offered::innerSphere)},
        {"Hardened armor", [](MechDesign& d) { d.armorType = ArmorType::Hardened; },
         no(&Offered::omni)},
        {"a Clan design", [](MechDesign& d) { d.techBase = TechBase::Clan; }, no(&Offered::quad)},
        {"a head turret", [](MechDesign& d) { d.turretLocation = TurretLocation::Head; },
         no(&Offered::quad)},
        {"turrets in both torsos",
         [](MechDesign& d) { d.turretLocation = TurretLocation::BothTorsos; }, no(&Offered::quad)},
        {"a left torso turret",
         [](MechDesign& d) { d.turretLocation = TurretLocation::LeftTorso; },
         {}},
        {"a Torso-Mounted Cockpit", [](MechDesign& d) { d.cockpit = Cockpit::TorsoMounted; },
         [] {
             Offered o;
             o.headTurret = true;
             return o;
         }()},
        {"a quad with a Torso-Mounted Cockpit",
         [](MechDesign& d) {
             d.mechType = MechType::Quad;
             d.cockpit = Cockpit::TorsoMounted;
         },
         [] {
             Offered o;
             o.clan = false;
             o.bothTorsos = false;
             return o;
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WindowFixture f;
        // setUp changes the design directly rather than going through the editor, so the menu sees
        // the fields with no other step run first.
        c.setUp(f.design);
        const Menu menu = *openMenu(f.editor, MenuId::MechType);
        EXPECT_EQ(itemNamed(menu, "&Inner Sphere").enabled, c.offered.innerSphere);
        EXPECT_EQ(itemNamed(menu, "&Clan").enabled, c.offered.clan);
        EXPECT_EQ(itemNamed(menu, "&Omni").enabled, c.offered.omni);
        EXPECT_EQ(itemNamed(menu, "&Quad Mech").enabled, c.offered.quad);
        EXPECT_EQ(findMenuItem(menu, {"&Turrets", "&Head Turret"})->enabled, c.offered.headTurret);
        EXPECT_EQ(findMenuItem(menu, {"&Turrets", "&Both Torsos"})->enabled, c.offered.bothTorsos);
        // These items stay enabled under every setup, including the nested turret choices other
        // than Head and Both Torsos.
        for (const char* always : {"&Standard", "&Bi-ped Mech", "&Armless Mech"})
            EXPECT_TRUE(itemNamed(menu, always).enabled) << always;
        for (const char* always : {"&None", "&Left Torso", "&Right Torso"})
            EXPECT_TRUE(findMenuItem(menu, {"&Turrets", always})->enabled) << always;
    }
}

TEST(MechTypeMenu, AnOmniWithHardenedArmorOpensAsAStandardDesign) {
    WindowFixture f;
    f.design.omni = OmniChoice::Omni;
    f.design.armorType = ArmorType::Hardened;
    const Menu menu = *openMenu(f.editor, MenuId::MechType);
    // Opening the menu itself rewrites omni to Standard when the armor is Hardened, before
    // reporting the checks.
    EXPECT_EQ(f.design.omni, OmniChoice::Standard);
    EXPECT_TRUE(itemNamed(menu, "&Standard").checked);
    EXPECT_FALSE(itemNamed(menu, "&Omni").checked);
    EXPECT_FALSE(itemNamed(menu, "&Omni").enabled);
    // After the rewrite the design reports the label "Tonnage Remaining:".
    EXPECT_STREQ(remainingLabel(f.design), "Tonnage Remaining:");
}

}  // namespace
}  // namespace tarvex::test

namespace tarvex::test {
namespace {

// The letter an "&" marks in a caption (lower case); 0 when it marks none.
char mnemonic(const std::string& caption) {
    // The loop stops one character early because a "&" needs a following letter. "&&" is a literal
    // ampersand and is skipped as a pair, so "A&&B" gives 0 while "Print Pre&view..." gives 'v'.
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (caption[i + 1] == '&') {
            ++i;
            continue;
        }
        // The cast to unsigned char keeps tolower's argument non-negative for any byte value.
        return static_cast<char>(std::tolower(static_cast<unsigned char>(caption[i + 1])));
    }
    return 0;
}

// Within one menu (each submenu a menu of its own) no two items share a letter: Alt and
// the letter would only move the highlight between them instead of choosing. The menu
// bar's own captions are checked the same way, apart from the one pair the rules name
// ("&Heat Sinks" and "&Help").
TEST(MenuBar, EveryMenuGivesEachLetterToOneItem) {
    // Each clash is recorded as a readable path, so one comparison at the end can show all of
    // them.
    std::vector<std::string> clashes;
    std::function<void(const std::string&, const std::vector<MenuItem>&)> walk =
        [&](const std::string& where, const std::vector<MenuItem>& items) {
            // A fresh map for each call scopes letters to one menu level, so a submenu may reuse
            // its parent's letters.
            std::map<char, std::string> taken;
            for (const MenuItem& item : items) {
                if (item.isSeparator()) continue;
                // A caption with no mnemonic gives 0, which fails the condition and takes part in
                // no clash.
                if (const char letter = mnemonic(item.caption)) {
                    // emplace leaves the first holder in place, so the message pairs the earlier
                    // caption with the one that clashes.
                    const auto [it, fresh] = taken.emplace(letter, item.caption);
                    if (!fresh) clashes.push_back(where + ": " + it->second + " / " + item.caption);
                }
                // The submenu's path is extended with its caption, so a clash inside it names
                // where it sits.
                if (!item.items.empty()) walk(where + " > " + item.caption, item.items);
            }
        };
    for (const MenuId id : barMenus) walk(menuCaption(id), menuTemplate(id).items);
    for (const MenuId id : popupMenus) walk(menuCaption(id), menuTemplate(id).items);
    EXPECT_EQ(clashes, std::vector<std::string>{});

    std::map<char, std::vector<std::string>> bar;
    // Bar captions are grouped by letter, so any letter used twice shows up as a group of two or
    // more.
    for (const MenuId id : barMenus) bar[mnemonic(menuCaption(id))].push_back(menuCaption(id));
    for (const auto& [letter, captions] : bar) {
        // Only groups sharing a letter are checked, and each must be exactly the one allowed pair.
        if (captions.size() < 2) continue;
        EXPECT_EQ(captions, (std::vector<std::string>{"&Heat Sinks", "&Help"}));
    }
}

TEST(FileMenu, AGreyedCommandSaysWhy) {
    struct Case {
        const char* what;
        std::function<void(WindowEditor&)> setUp;
        std::string why;
    };
    // The reasons are joined with "; " in a fixed order, placement first. The amounts are reckoned
    // against the 20-ton default: 21.5 tons is 1.50 over, and 20.25 is 0.25 over. The count of
    // items takes the singular at 1.
    const Case cases[] = {
        {"the default design's ten heat sinks", [](WindowEditor&) {},
         "10 items are not placed yet"},
        {"one laser waiting",
         [](WindowEditor& e) {
             placeHeatSinks(e);
             addFromPanel(e, TechBase::InnerSphere, ListType::Energy, "Medium Laser");
         },
         "1 item is not placed yet"},
        {"over weight",
         [](WindowEditor& e) {
             placeHeatSinks(e);
             e.design.tonnage[SummaryCategory::Total] = 21.5f;
         },
         "over weight by 1.50 tons"},
        {"both", [](WindowEditor& e) { e.design.tonnage[SummaryCategory::Total] = 20.25f; },
         "10 items are not placed yet; over weight by 0.25 tons"},
        {"ready", placeHeatSinks, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WindowFixture f;
        c.setUp(f.editor);
        const Menu file = *openMenu(f.editor, MenuId::File);
        for (const char* caption : {"&Save Mech", "&Print Mech", "Print Pre&view...",
                                    "E&xport Record Sheet (PDF)..."})
            EXPECT_EQ(itemNamed(file, caption).toolTip, c.why) << caption;
        // New Mech is never greyed, so it carries no reason.
        EXPECT_EQ(itemNamed(file, "&New Mech").toolTip, "");
    }
}

// A failed ASSERT returns only from this helper, not from the calling test. findMenuItem with one
// caption searches only the menu's top level.
void chooseItem(WindowEditor& e, MenuId menu, const std::string& caption) {
    const std::optional<Menu> opened = openMenu(e, menu);
    ASSERT_TRUE(opened) << menuCaption(menu);
    const MenuItem* item = findMenuItem(*opened, {caption});
    ASSERT_NE(item, nullptr) << caption;
    ASSERT_TRUE(item->enabled) << caption;
    chooseMenuItem(e, *item);
}

TEST(EditMenu, KeepRatingsCurrent) {
    WindowFixture f;
    WindowEditor& e = f.editor;
    // Attaching a history lets undoStep restore an earlier design later in the test.
    EditHistory history;
    e.history = &history;
    const auto figures = [&] { return std::pair(e.design.battleValue, e.design.mechCost); };
    // Ratings are computed on a copy, so the expected figures never change the fixture's design.
    const auto calculated = [&] {
        MechDesign copy = e.design;
        computeRatings(copy, e.table);
        return std::pair(copy.battleValue, copy.mechCost);
    };
    // Off, as a recipe starts: the figures stay "n/a" until a Calculate command.
    EXPECT_FALSE(e.keepRatingsCurrent);
    EXPECT_FALSE(itemNamed(*openMenu(e, MenuId::Edit), "Keep Ratings &Current").checked);
    // The extra argument picks which armor position the scroll bar changes.
    scroll(e, ScrollControl::Armor, 20, code(ArmorPosition::CenterTorso));
    // With the option off, a change leaves both figures empty.
    EXPECT_FALSE(e.design.battleValue);
    EXPECT_FALSE(e.design.mechCost);

    // Checked: at once, and after every change, exactly the Calculate commands' figures.
    chooseItem(e, MenuId::Edit, "Keep Ratings &Current");
    EXPECT_TRUE(e.keepRatingsCurrent);
    EXPECT_TRUE(itemNamed(*openMenu(e, MenuId::Edit), "Keep Ratings &Current").checked);
    ASSERT_TRUE(e.design.battleValue);
    // Choosing the item fills the figures at once, with no further change needed.
    EXPECT_EQ(figures(), calculated());
    const auto armored = figures();
    // Each change afterwards, armor or an added item, recomputes the figures to what the Calculate
    // commands would give.
    scroll(e, ScrollControl::Armor, 5, code(ArmorPosition::CenterTorso));
    EXPECT_NE(figures(), armored);
    EXPECT_EQ(figures(), calculated());
    addFromPanel(e, TechBase::InnerSphere, ListType::Energy, "Medium Laser");
    EXPECT_EQ(figures(), calculated());
    // No message is expected while the figures are kept current.
    EXPECT_TRUE(f.host.messages.empty()) << "no note comes with a kept figure";

    // Undoing brings back the earlier design with its figures, and keeps the choice.
    const auto withLaser = figures();
    // Undo restores the earlier figures, and the option itself is not part of the undone state.
    undoStep(e);
    EXPECT_TRUE(e.keepRatingsCurrent);
    EXPECT_NE(figures(), withLaser);
    EXPECT_EQ(figures(), calculated());

    // Unchecked again: the figures stand still.
    chooseItem(e, MenuId::Edit, "Keep Ratings &Current");
    EXPECT_FALSE(e.keepRatingsCurrent);
    const auto kept = figures();
    // With the option off again, a change leaves the last figures as they were.
    scroll(e, ScrollControl::Armor, 20, code(ArmorPosition::CenterTorso));
    EXPECT_EQ(figures(), kept);
}

TEST(NewMech, ShowsTheCriticalListWithItsHeatSinks) {
    WindowFixture f;
    clickMode(f.editor, CriticalListMode::WeaponList);
    // The queued true answers the confirmation that New Mech asks before replacing the design.
    f.host.confirmAnswers = {true};
    chooseItem(f.editor, MenuId::File, "&New Mech");
    // New Mech switches back from WeaponList, so the fresh heat sinks show in row 1.
    EXPECT_EQ(f.window.criticalListMode, CriticalListMode::CriticalList);
    ASSERT_GT(f.design.unplaced.size(), 0);
    EXPECT_FALSE(f.window.criticalRows[1].name().empty());
}

// Whatever arrives in the critical list is scrolled into view: a second item of a kind
// already there as much as a first, and an item added from the lists panel.
TEST(CriticalList, EveryArrivalIsScrolledIntoView) {
    WindowFixture f;
    WindowEditor& e = f.editor;
    scroll(e, ScrollControl::MechWeight, 100);
    for (int i = 0; i < 6; ++i)
        addFromPanel(e, TechBase::InnerSphere, ListType::Energy, "Medium Laser");
    // The ten default heat sinks plus six lasers give sixteen unplaced rows, more than the list
    // shows at once.
    const int last = e.design.unplaced.size();
    ASSERT_GT(last, criticalListRows);
    const int top = e.window.criticalScroll.value;
    // The newest row must lie within the visible window, from top + 1 to top + criticalListRows.
    EXPECT_LE(top + 1, last);
    EXPECT_GE(top + criticalListRows, last);
    // Cell n shows row top + n, so the newest row is in cell last − top; with top 5 and 16 rows,
    // cell 11 shows row 16.
    EXPECT_EQ(e.window.criticalRows[static_cast<std::size_t>(last - top)].name(), "Medium Laser");
    // Scrolling back to the top checks that the next arrival scrolls the list again rather than
    // relying on the earlier position.
    scroll(e, ScrollControl::CriticalList, 0);
    addFromPanel(e, TechBase::InnerSphere, ListType::Energy, "Medium Laser");
    EXPECT_GE(e.window.criticalScroll.value + criticalListRows, e.design.unplaced.size());
}

}  // namespace
}  // namespace tarvex::test
