// What the lists panel and the critical list show: texts, formats, colours, scrolling.

#include <utility>

#include "options/artemis.h"
#include "ui/lists.h"
#include "ui/ui_support.h"

namespace tarvex::test {
namespace {

using Cells = std::array<std::string, 6>;

TEST(ListsPanel, RowsShowTheRecordInTheirFormats) {
    WindowFixture f;
    WindowEditor& e = f.editor;
    clickListType(e, ListType::Energy);
    // Weights: ".5" for half a ton, whole tons without decimals. Damage and heat are
    // plain integers here, so a 0 shows.
    EXPECT_EQ(f.window.listRows[1].cells, (Cells{"Small Laser", ".5", "1", "3", "1", "1/2/3"}));
    EXPECT_EQ(f.window.listRows[2].cells, (Cells{"Medium Laser", "1", "1", "5", "3", "3/6/9"}));
    clickListType(e, ListType::BallisticAmmo);
    EXPECT_EQ(f.window.listRows[1].cells, (Cells{"AC/2 Ammo (45)", "1", "1", "0", "0", "-"}));
    clickListType(e, ListType::Other);
    // The hatchet's weight, criticals and damage follow the frame's tonnage.
    const int hatchet = [&] {
        for (int k = 1; k <= listPanelRows; ++k)
            if (f.window.listRows[k].name() == "Hatchet") return k;
        return 0;
    }();
    ASSERT_GT(hatchet, 0);
    EXPECT_EQ(f.window.listRows[hatchet].cells, (Cells{"Hatchet", "2", "2", "4", "0", "Melee"}));
    scroll(e, ScrollControl::MechWeight, 50);
    EXPECT_EQ(f.window.listRows[hatchet].cells, (Cells{"Hatchet", "4", "4", "10", "0", "Melee"}));
}

// The panel is redrawn after every event but rebuilt only when what its rows are drawn
// from changed; the Artemis choices are part of that, as they weigh on the racks' rows.
TEST(ListsPanel, RackRowsFollowTheArtemisChoices) {
    WindowFixture f;
    WindowEditor& e = f.editor;
    clickListType(e, ListType::Missile);
    const int lrm5 = [&] {
        for (int k = 1; k <= listPanelRows; ++k)
            if (f.window.listRows[k].name() == "LRM 5") return k;
        return 0;
    }();
    ASSERT_GT(lrm5, 0);
    const auto weightAndCriticals = [&] {
        const ListRow& row = f.window.listRows[lrm5];
        return std::pair{row.cells[1], row.cells[2]};
    };
    using Shown = std::pair<std::string, std::string>;
    EXPECT_EQ(weightAndCriticals(), (Shown{"2", "1"}));
    // Artemis IV adds a ton and a slot to each LRM rack, Artemis V a ton and a half and
    // two slots.
    selectArtemisIV(e, Artemis::Lrms);
    redrawLists(e);
    EXPECT_EQ(weightAndCriticals(), (Shown{"3", "2"}));
    selectArtemisIV(e, Artemis::None);
    selectArtemisV(e, Artemis::Lrms);
    redrawLists(e);
    EXPECT_EQ(weightAndCriticals(), (Shown{"3.5", "3"}));
    selectArtemisV(e, Artemis::None);
    redrawLists(e);
    EXPECT_EQ(weightAndCriticals(), (Shown{"2", "1"}));
}

TEST(ListsPanel, OtherTechBaseIsDarkRedEvenOnBlankRows) {
    struct Case {
        TechBase designBase;
        TechBase listBase;
        bool darkRed;
    };
    constexpr TechBase is = TechBase::InnerSphere;
    constexpr TechBase clan = TechBase::Clan;
    for (const Case c : {Case{is, is, false}, Case{is, clan, true}, Case{clan, clan, false},
                         Case{clan, is, true}}) {
        SCOPED_TRACE(std::to_string(code(c.designBase)) + " on list " +
                     std::to_string(code(c.listBase)));
        WindowFixture f;
        f.design.techBase = c.designBase;
        clickListBase(f.editor, c.listBase);
        clickListType(f.editor, ListType::Energy);
        scroll(f.editor, ScrollControl::ListBox, f.window.listScroll.max);
        for (int k = 1; k <= listPanelRows; ++k) EXPECT_EQ(f.window.listRows[k].darkRed, c.darkRed);
    }
}

// A copy of the shipped table whose energy list holds only its first `count` items.
EquipmentTable withEnergyCount(int count) {
    EquipmentTable table = shippedTable();
    table.at(1, ListType::Energy, 0).criticals = static_cast<std::int16_t>(count);
    return table;
}

TEST(ListsPanel, ScrollsFromTenItemsOn) {
    struct Case {
        int items;
        int maximum;
    };
    for (const Case c : {Case{8, 0}, Case{9, 0}, Case{10, 1}, Case{12, 3}}) {
        SCOPED_TRACE(c.items);
        const EquipmentTable table = withEnergyCount(c.items);
        WindowFixture f(table);
        clickListType(f.editor, ListType::Energy);
        EXPECT_EQ(f.window.listScroll.max, c.maximum);
        scroll(f.editor, ScrollControl::ListBox, 50);
        EXPECT_EQ(f.window.listScroll.value, c.maximum) << "kept inside the range";
        // The last row shows the last item once scrolled to the end.
        EXPECT_EQ(f.window.listRows[std::min(c.items, listPanelRows)].name(),
                  table.at(1, ListType::Energy, c.items).name);
        if (c.items < listPanelRows) {
            EXPECT_EQ(f.window.listRows[listPanelRows].cells, Cells{});
        }
    }
}

TEST(ListsPanel, AnotherListStartsFromItsFirstRow) {
    const EquipmentTable table = withEnergyCount(10);
    WindowFixture f(table);
    WindowEditor& e = f.editor;
    clickListType(e, ListType::Ballistic);  // fifteen items: maximum 6
    scroll(e, ScrollControl::ListBox, 5);
    ASSERT_EQ(f.window.listScroll.value, 5);
    // Choosing the list already shown keeps its place.
    clickListType(e, ListType::Ballistic);
    EXPECT_EQ(f.window.listScroll.value, 5);
    clickListType(e, ListType::Energy);  // ten items: maximum 1
    EXPECT_EQ(f.window.listScroll.max, 1);
    EXPECT_EQ(f.window.listScroll.value, 0);
    EXPECT_EQ(f.window.listRows[1].name(), table.at(1, ListType::Energy, 1).name);
    EXPECT_EQ(f.window.listRows[9].name(), table.at(1, ListType::Energy, 9).name);

    scroll(e, ScrollControl::ListBox, 1);
    clickListBase(e, TechBase::Clan);
    EXPECT_EQ(f.window.listScroll.value, 0);
    EXPECT_EQ(f.window.listRows[1].name(), table.at(2, ListType::Energy, 1).name);
}

TEST(CriticalList, UnplacedRowsInTheirFormats) {
    WindowFixture f;
    WindowEditor& e = f.editor;
    EXPECT_EQ(f.window.criticalRows[1].cells, (Cells{"Heat Sink", "1", "1"}));
    addFromPanel(e, TechBase::InnerSphere, ListType::Energy, "Small Laser");
    EXPECT_EQ(f.window.criticalRows[11].cells, (Cells{"Small Laser", ".5", "1"}));
    EXPECT_FALSE(f.window.criticalRows[11].darkRed);
    addFromPanel(e, TechBase::Clan, ListType::Energy,
                 f.editor.table.at(2, ListType::Energy, 1).name);
    EXPECT_TRUE(f.window.criticalRows[12].darkRed) << "a Clan item on an Inner Sphere design";
    EXPECT_EQ(f.window.criticalRows[13].cells, Cells{});
    EXPECT_STREQ(criticalListHeader(CriticalListMode::CriticalList),
                 "     Item Name               Weight     Criticals");
}

TEST(CriticalList, WeaponListShowsLiveRowsWithoutGaps) {
    WindowFixture f;
    WindowEditor& e = f.editor;
    addFromPanel(e, TechBase::InnerSphere, ListType::Energy, "Medium Laser");
    addFromPanel(e, TechBase::InnerSphere, ListType::Other, "CASE");
    addFromPanel(e, TechBase::InnerSphere, ListType::Missile, "LRM 10");
    clickMode(e, CriticalListMode::WeaponList);
    EXPECT_STREQ(criticalListHeader(CriticalListMode::WeaponList),
                 "     Item Name                 Heat        Damage");
    // Heat and damage use "##": a 0 shows as an empty cell.
    EXPECT_EQ(f.window.criticalRows[1].cells, (Cells{"Medium Laser", "3", "5"}));
    EXPECT_EQ(f.window.criticalRows[2].cells, (Cells{"CASE", "", ""}));

    // Removing the CASE frees MountedList row 2; the list closes up over it.
    auto menu = rightPress(e, Cell::criticalRow(2));
    ASSERT_TRUE(menu);
    chooseMenuItem(e, *menu->find("&Remove"));
    endPopup(e);
    ASSERT_EQ(f.design.mounted.size(), 3);
    EXPECT_EQ(f.window.criticalRows[2].cells, (Cells{"LRM 10", "4", "10"}));
    EXPECT_EQ(f.window.criticalRows[3].cells, Cells{});
}

TEST(CriticalList, ScrollsFromFourteenRowsOnAndLowersTheValueWhenRowsGo) {
    WindowFixture f;
    WindowEditor& e = f.editor;
    struct Step {
        int added;  // items added on top of the ten waiting heat sinks
        int maximum;
    };
    int added = 0;
    for (const Step s : {Step{3, 0}, Step{4, 1}, Step{6, 3}}) {
        while (added < s.added) {
            addFromPanel(e, TechBase::InnerSphere, ListType::Energy, "Small Laser");
            ++added;
        }
        EXPECT_EQ(f.window.criticalScroll.max, s.maximum) << 10 + s.added << " rows";
    }
    scroll(e, ScrollControl::CriticalList, 3);
    EXPECT_EQ(f.window.criticalRows[13].name(), "Small Laser");

    // Installing the last two rows shortens the list: the value follows the maximum.
    installLast(e, Location::LeftTorso);
    installLast(e, Location::LeftTorso);
    EXPECT_EQ(f.window.criticalScroll.max, 1);
    EXPECT_EQ(f.window.criticalScroll.value, 1);
    EXPECT_EQ(f.window.criticalRows[13].name(), "Small Laser");
    EXPECT_EQ(f.window.criticalRows[1].name(), "Heat Sink");

    // The Weapon List holds six items: no scrolling, the value drops to 0.
    clickMode(e, CriticalListMode::WeaponList);
    EXPECT_EQ(f.window.criticalScroll.max, 0);
    EXPECT_EQ(f.window.criticalScroll.value, 0);
    EXPECT_EQ(modeButtonStyle(f.window, CriticalListMode::WeaponList), SlotStyle::Normal);
    EXPECT_EQ(modeButtonStyle(f.window, CriticalListMode::CriticalList), SlotStyle::Armored);
}

// An item sent back to a long critical list lands at its end, far below the rows in
// sight: the list scrolls so that its row shows. Taking a row out sends nothing back.
TEST(CriticalList, ItemSentBackScrollsIntoSight) {
    WindowFixture f;
    WindowEditor& e = f.editor;
    addFromPanel(e, TechBase::InnerSphere, ListType::Energy, "Medium Laser");
    installLast(e, Location::RightTorso);
    for (int i = 0; i < 30; ++i)
        addFromPanel(e, TechBase::InnerSphere, ListType::Energy, "Small Laser");
    const int waiting = f.design.unplaced.size();
    scroll(e, ScrollControl::CriticalList, 0);
    installLast(e, Location::LeftTorso);
    scroll(e, ScrollControl::CriticalList, 0);
    EXPECT_EQ(f.window.criticalScroll.value, 0) << "nothing came back";

    const int slot = slotOf(f.design, Location::RightTorso, "Medium Laser");
    ASSERT_GT(slot, 0);
    doubleClickSlot(e, code(Location::RightTorso), slot);
    ASSERT_EQ(f.design.unplaced.size(), waiting);
    EXPECT_EQ(f.window.criticalScroll.value, waiting - criticalListRows);
    EXPECT_EQ(f.window.criticalRows[criticalListRows].name(), "Medium Laser");
}

TEST(Window, CaptionCarriesTheDesignName) {
    MechDesign d;
    EXPECT_EQ(windowCaption(d), "Tarvex");
    d.designName = "Hunter";
    EXPECT_EQ(windowCaption(d), "Tarvex: Hunter");
}

TEST(Window, SlotCellsFollowThePanelHeights) {
    WindowFixture f;
    // Twenty tons restrict the side torsos to ten slots; the head has six cells.
    EXPECT_TRUE(slotCellShown(f.design, code(Location::LeftTorso), 10));
    EXPECT_FALSE(slotCellShown(f.design, code(Location::LeftTorso), 11));
    EXPECT_TRUE(slotCellShown(f.design, code(Location::Head), 6));
    EXPECT_FALSE(slotCellShown(f.design, code(Location::Head), 7));
    EXPECT_TRUE(slotCellShown(f.design, code(Location::CenterTorso), 12));
    EXPECT_EQ(locationCaption(f.design, code(Location::LeftArm)), "Left Arm");
    f.design.mechType = MechType::Quad;
    EXPECT_EQ(locationCaption(f.design, code(Location::LeftArm)), "Left Front Leg");
}

TEST(Window, ScrollControlNamesReadBack) {
    for (const char* name :
         {"v_mech_weight", "v_walk", "v_jump_rating", "v_jump_boosters", "v_heat_sinks",
          "v_armor(1)", "v_armor(14)", "v_list_box", "v_critical_list"}) {
        const auto parsed = parseScrollControl(name);
        ASSERT_TRUE(parsed) << name;
        EXPECT_EQ(scrollControlName(parsed->first, parsed->second), name);
    }
    for (const char* name : {"v_armor(9)", "v_armor", "v_walk(1)", "v_armor(x)", "m_engine"})
        EXPECT_FALSE(parseScrollControl(name)) << name;
}

}  // namespace
}  // namespace tarvex::test

namespace tarvex::test {
namespace {

TEST(ArmorPanel, PositionCaptionsFollowTheBody) {
    WindowFixture f;
    EXPECT_EQ(armorPositionCaption(f.design, 1), "Head:");
    EXPECT_EQ(armorPositionCaption(f.design, 5), "Left Arm:");
    EXPECT_EQ(armorPositionCaption(f.design, 13), "Center Rear:");
    EXPECT_EQ(armorPositionCaption(f.design, 10), "");
    f.design.mechType = MechType::Quad;
    EXPECT_EQ(armorPositionCaption(f.design, 5), "Left Front Leg:");
    EXPECT_EQ(armorPositionCaption(f.design, 8), "Right Back Leg:");
}

}  // namespace
}  // namespace tarvex::test
