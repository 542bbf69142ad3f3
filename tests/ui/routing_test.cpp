// Every event of the window reaches its operation: each case does what a user does
// and looks at the design afterwards.

#include <filesystem>
#include <functional>

#include "ui/ui_support.h"

namespace tarvex::test {
namespace {

void choose(Editor& e, const std::string& menu, const std::vector<std::string>& path) {
    const std::optional<Menu> opened = openMenu(e, menu);
    ASSERT_TRUE(opened) << menu;
    const MenuItem* item = findMenuItem(*opened, path);
    ASSERT_NE(item, nullptr) << path.back();
    ASSERT_TRUE(item->enabled) << path.back();
    chooseMenuItem(e, *item);
}

void popup(Editor& e, const Cell& cell, const std::string& caption) {
    std::optional<Menu> menu = rightPress(e, cell);
    ASSERT_TRUE(menu) << "no pop-up for " << caption;
    const MenuItem* item = menu->find(caption);
    ASSERT_NE(item, nullptr) << caption;
    ASSERT_TRUE(item->enabled) << caption;
    chooseMenuItem(e, *item);
    endPopup(e);
}

struct Case {
    const char* event;
    std::function<void(Fixture&)> setUp;
    std::function<void(Fixture&)> act;
    std::function<void(Fixture&)> check;
};

const auto nothing = [](Fixture&) {};

// A medium laser added and placed in the right arm.
void laserInRightArm(Fixture& f) {
    addFromPanel(f.editor, 1, list::energy, "Medium Laser");
    installLast(f.editor, loc::RA);
    ASSERT_GT(slotOf(f.design, loc::RA, "Medium Laser"), 0);
}

void runCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        Fixture f;
        c.setUp(f);
        c.act(f);
        c.check(f);
        EXPECT_TRUE(f.host.halts.empty());
        EXPECT_EQ(f.window.selectedLocation, 0);
        EXPECT_EQ(f.window.selectedSlot, 0);
        EXPECT_EQ(f.window.selectedRow, 0);
    }
}

TEST(Routing, ScrollBars) {
    runCases({
        {"v_mech_weight", nothing,
         [](Fixture& f) { scroll(f.editor, ScrollControl::MechWeight, 55); },
         [](Fixture& f) {
             EXPECT_EQ(f.design.mechWeight, 55);
             EXPECT_EQ(f.design.internalPoints[loc::CT], 18);
         }},
        {"v_mech_weight stands on whole steps and inside 10..100", nothing,
         [](Fixture& f) {
             scroll(f.editor, ScrollControl::MechWeight, 23);
             EXPECT_EQ(f.design.mechWeight, 25);
             scroll(f.editor, ScrollControl::MechWeight, 400);
         },
         [](Fixture& f) { EXPECT_EQ(f.design.mechWeight, 100); }},
        {"v_walk", nothing, [](Fixture& f) { scroll(f.editor, ScrollControl::Walk, 4); },
         [](Fixture& f) {
             EXPECT_EQ(f.design.walk.value, 4);
             EXPECT_EQ(f.design.engineRating, 80);
         }},
        {"v_jump_rating", [](Fixture& f) { scroll(f.editor, ScrollControl::Walk, 4); },
         [](Fixture& f) { scroll(f.editor, ScrollControl::JumpRating, 3); },
         [](Fixture& f) {
             EXPECT_EQ(f.design.jumpRating.value, 3);
             int jets = 0;
             for (const UnplacedRow& r : f.design.unplaced.rows)
                 jets += r.listType == list::internal && r.itemIndex == internal_item::jumpJet;
             EXPECT_EQ(jets, 3);
         }},
        {"v_jump_rating is held to the walk",
         [](Fixture& f) { scroll(f.editor, ScrollControl::Walk, 4); },
         [](Fixture& f) { scroll(f.editor, ScrollControl::JumpRating, 9); },
         [](Fixture& f) { EXPECT_EQ(f.design.jumpRating.value, 4); }},
        {"v_jump_boosters", [](Fixture& f) { choose(f.editor, "&Jump Jets", {"&Mechanical"}); },
         [](Fixture& f) { scroll(f.editor, ScrollControl::JumpBoosters, 2); },
         [](Fixture& f) { EXPECT_EQ(f.design.jumpBoosters.value, 2); }},
        {"v_jump_boosters is hidden without boosters", nothing,
         [](Fixture& f) { scroll(f.editor, ScrollControl::JumpBoosters, 2); },
         [](Fixture& f) { EXPECT_EQ(f.design.jumpBoosters.value, 0); }},
        {"v_armor(5) is hidden on an armless design", [](Fixture& f) { f.design.mechType = 2; },
         [](Fixture& f) { scroll(f.editor, ScrollControl::Armor, 4, 5); },
         [](Fixture& f) { EXPECT_EQ(f.design.armor[5], 0); }},
        {"v_heat_sinks", nothing,
         [](Fixture& f) { scroll(f.editor, ScrollControl::HeatSinks, 12); },
         [](Fixture& f) {
             EXPECT_EQ(f.design.heatSinks.value, 12);
             EXPECT_EQ(f.design.unplaced.size(), 12);
         }},
        {"v_armor(5) with the lock on", nothing,
         [](Fixture& f) { scroll(f.editor, ScrollControl::Armor, 4, 5); },
         [](Fixture& f) {
             EXPECT_EQ(f.design.armor[5], 4);
             EXPECT_EQ(f.design.armor[6], 4);
         }},
        {"v_armor(13) kept inside the torso's maximum", nothing,
         [](Fixture& f) { scroll(f.editor, ScrollControl::Armor, 99, 13); },
         [](Fixture& f) { EXPECT_EQ(f.design.armor[13], f.design.armorMaximum[13]); }},
        {"v_list_box", [](Fixture& f) { clickListType(f.editor, list::energy); },
         [](Fixture& f) { scroll(f.editor, ScrollControl::ListBox, 2); },
         [](Fixture& f) {
             EXPECT_EQ(f.window.listScroll.value, 2);
             EXPECT_EQ(f.window.listRows[1].name(), "Large Laser");
         }},
        {"v_critical_list",
         [](Fixture& f) {
             for (int i = 0; i < 5; ++i) addFromPanel(f.editor, 1, list::energy, "Small Laser");
         },
         [](Fixture& f) { scroll(f.editor, ScrollControl::CriticalList, 2); },
         [](Fixture& f) {
             EXPECT_EQ(f.window.criticalScroll.value, 2);
             EXPECT_EQ(f.window.criticalRows[13].name(), "Small Laser");
             EXPECT_EQ(f.window.criticalRows[1].name(), "Heat Sink");
         }},
    });
}

TEST(Routing, ClicksAndDoubleClicks) {
    runCases({
        {"p_layout(4)", nothing, [](Fixture& f) { clickLocation(f.editor, loc::RT); },
         [](Fixture& f) {
             EXPECT_EQ(f.window.shownLocation, loc::RT);
             EXPECT_EQ(locationButtonStyle(f.window, loc::RT), 1);
             EXPECT_EQ(locationButtonStyle(f.window, loc::HD), 2);
         }},
        {"p_layout(5) of an armless design is hidden", [](Fixture& f) { f.design.mechType = 2; },
         [](Fixture& f) { clickLocation(f.editor, loc::LA); },
         [](Fixture& f) { EXPECT_EQ(f.window.shownLocation, loc::HD); }},
        {"p_mode(2)", nothing, [](Fixture& f) { clickMode(f.editor, 2); },
         [](Fixture& f) {
             EXPECT_EQ(f.window.criticalListMode, 2);
             EXPECT_STREQ(criticalListCaption(f.window.criticalListMode), "Weapon List");
             EXPECT_EQ(f.window.criticalRows[1].name(), "") << "nothing is mounted";
         }},
        {"o_list_base(2) and o_list_type(6)", nothing,
         [](Fixture& f) {
             clickListBase(f.editor, 2);
             clickListType(f.editor, 6);
         },
         [](Fixture& f) {
             EXPECT_EQ(f.window.listRows[1].name(), f.editor.table.at(2, 6, 1).name);
             EXPECT_TRUE(f.window.listRows[1].darkRed);
         }},
        {"d_list_box(2) adds the row's item", nothing,
         [](Fixture& f) {
             clickListType(f.editor, list::energy);
             doubleClickListRow(f.editor, 2);
         },
         [](Fixture& f) {
             EXPECT_EQ(f.design.mounted.count, 1);
             EXPECT_EQ(f.design.mounted[1], (ItemRef{1, list::energy, 2}));
             EXPECT_EQ(f.design.unplaced.size(), 11);
             EXPECT_EQ(f.window.criticalRows[11].name(), "Medium Laser");
         }},
        {"d_list_box(k) adds the scrolled row's item", nothing,
         [](Fixture& f) {
             clickListType(f.editor, list::energy);
             scroll(f.editor, ScrollControl::ListBox, 3);
             doubleClickListRow(f.editor, 9);
         },
         [](Fixture& f) {
             EXPECT_EQ(f.design.mounted[1], (ItemRef{1, list::energy, 12}));
         }},
        {"d_critical_list(k) installs into the shown location, not the last right-clicked slot",
         nothing,
         [](Fixture& f) {
             clickLocation(f.editor, loc::RT);
             EXPECT_FALSE(rightPress(f.editor, Cell::slot(loc::LT, 1)));
             doubleClickCriticalRow(f.editor, 1);
         },
         [](Fixture& f) {
             EXPECT_EQ(f.design.grid.at(loc::RT, 1).text, "Heat Sink");
             EXPECT_EQ(f.design.unplaced.size(), 9);
         }},
        {"d_critical_list(k) after scrolling acts on the scrolled row",
         [](Fixture& f) {
             for (int i = 0; i < 4; ++i) addFromPanel(f.editor, 1, list::energy, "Small Laser");
             addFromPanel(f.editor, 1, list::energy, "Medium Laser");  // row 15
         },
         [](Fixture& f) {
             clickLocation(f.editor, loc::LA);
             scroll(f.editor, ScrollControl::CriticalList, 2);
             doubleClickCriticalRow(f.editor, 13);
         },
         [](Fixture& f) { EXPECT_EQ(f.design.grid.at(loc::LA, 5).text, "Medium Laser"); }},
        {"d_critical_list(k) in the Weapon List installs that mounted item",
         [](Fixture& f) {
             addFromPanel(f.editor, 1, list::energy, "Small Laser");
             addFromPanel(f.editor, 1, list::energy, "Medium Laser");
         },
         [](Fixture& f) {
             clickLocation(f.editor, loc::RT);
             clickMode(f.editor, 2);
             doubleClickCriticalRow(f.editor, 2);
         },
         [](Fixture& f) { EXPECT_EQ(f.design.grid.at(loc::RT, 1).text, "Medium Laser"); }},
        {"d_critical_list(k) on an empty row does nothing", nothing,
         [](Fixture& f) { doubleClickCriticalRow(f.editor, 12); },
         [](Fixture& f) { EXPECT_EQ(f.design.unplaced.size(), 10); }},
        {"double-click on a placed slot uninstalls", laserInRightArm,
         [](Fixture& f) {
             doubleClickSlot(f.editor, loc::RA, slotOf(f.design, loc::RA, "Medium Laser"));
         },
         [](Fixture& f) {
             EXPECT_EQ(slotOf(f.design, loc::RA, "Medium Laser"), 0);
             EXPECT_EQ(f.window.criticalRows[11].name(), "Medium Laser");
         }},
        {"double-click on a biped's hand actuator takes it out", nothing,
         [](Fixture& f) {
             clickLocation(f.editor, loc::LA);
             doubleClickSlot(f.editor, loc::LA, 4);
         },
         [](Fixture& f) { EXPECT_EQ(f.design.grid.at(loc::LA, 4).content, 0); }},
        {"double-click on a head slot without a cell does nothing", nothing,
         [](Fixture& f) { doubleClickSlot(f.editor, loc::HD, 7); },
         [](Fixture& f) { EXPECT_EQ(f.design.grid.at(loc::HD, 7).content, -14); }},
    });
}

TEST(Routing, EditAndArmorMenus) {
    runCases({
        {"&Maximum Armor", nothing,
         [](Fixture& f) { choose(f.editor, "&Edit", {"&Maximum Armor"}); },
         [](Fixture& f) {
             EXPECT_EQ(f.design.armor[1], 9);
             EXPECT_EQ(f.design.armorVal, 69);
         }},
        {"&Half Armor", nothing, [](Fixture& f) { choose(f.editor, "&Edit", {"&Half Armor"}); },
         [](Fixture& f) { EXPECT_EQ(f.design.armor[5], 3); }},
        {"&Zero Armor", [](Fixture& f) { choose(f.editor, "&Edit", {"&Maximum Armor"}); },
         [](Fixture& f) { choose(f.editor, "&Edit", {"&Zero Armor"}); },
         [](Fixture& f) { EXPECT_EQ(f.design.armorVal, 0); }},
        {"Armor List: Maximum Armor", nothing,
         [](Fixture& f) { popup(f.editor, Cell::armor(), "Maximum Armor"); },
         [](Fixture& f) { EXPECT_EQ(f.design.armorVal, 69); }},
        {"Armor List: Half Armor", nothing,
         [](Fixture& f) { popup(f.editor, Cell::armor(), "Half Armor"); },
         [](Fixture& f) { EXPECT_EQ(f.design.armor[5], 3); }},
        {"Armor List: Zero Armor",
         [](Fixture& f) { popup(f.editor, Cell::armor(), "Maximum Armor"); },
         [](Fixture& f) { popup(f.editor, Cell::armor(), "Zero Armor"); },
         [](Fixture& f) { EXPECT_EQ(f.design.armorVal, 0); }},
        {"&Lock Armor (Left/Right)", nothing,
         [](Fixture& f) { choose(f.editor, "&Edit", {"&Lock Armor (Left/Right)"}); },
         [](Fixture& f) {
             EXPECT_FALSE(f.design.lockArmor);
             EXPECT_FALSE(
                 rightPress(f.editor, Cell::armor())->find("Lock Armor (Left/Right)")->checked);
             endPopup(f.editor);
         }},
        {"Armor List: Lock Armor (Left/Right)", nothing,
         [](Fixture& f) { popup(f.editor, Cell::armor(), "Lock Armor (Left/Right)"); },
         [](Fixture& f) {
             EXPECT_FALSE(f.design.lockArmor);
             EXPECT_FALSE(openMenu(f.editor, "&Edit")->find("&Lock Armor (Left/Right)")->checked);
         }},
        {"&Restrict Criticals", nothing,
         [](Fixture& f) { choose(f.editor, "&Edit", {"&Restrict Criticals"}); },
         [](Fixture& f) {
             EXPECT_FALSE(f.design.restrictCriticals);
             EXPECT_EQ(f.design.grid.slotCount(loc::LT), 12);
         }},
        {"Remove All Items, answered Yes", laserInRightArm,
         [](Fixture& f) {
             addFromPanel(f.editor, 1, list::energy, "Small Laser");
             f.host.confirmAnswers.push_back(true);
             choose(f.editor, "&Edit", {"Remove All Items"});
         },
         [](Fixture& f) {
             EXPECT_EQ(f.design.mounted.count, 0);
             EXPECT_EQ(f.design.unplaced.size(), 10) << "the heat sinks stay";
             EXPECT_EQ(f.host.confirmations.size(), 1u);
         }},
        {"Remove All Items, answered No", laserInRightArm,
         [](Fixture& f) { choose(f.editor, "&Edit", {"Remove All Items"}); },
         [](Fixture& f) {
             EXPECT_EQ(f.design.mounted.count, 1);
             EXPECT_EQ(f.host.confirmations.size(), 1u);
         }},
        {"Uninstall All Items", laserInRightArm,
         [](Fixture& f) {
             f.host.confirmAnswers.push_back(true);
             choose(f.editor, "&Edit", {"Uninstall All Items"});
         },
         [](Fixture& f) {
             EXPECT_EQ(slotOf(f.design, loc::RA, "Medium Laser"), 0);
             EXPECT_EQ(f.design.unplaced.size(), 11);
         }},
    });
}

TEST(Routing, OptionMenus) {
    runCases({
        {"&XL Engine", nothing, [](Fixture& f) { choose(f.editor, "E&ngine", {"&XL Engine"}); },
         [](Fixture& f) {
             EXPECT_EQ(f.design.engine, 3);
             EXPECT_EQ(openMenu(f.editor, "E&ngine")->find("&XL Engine")->checked, true);
         }},
        {"&Heavy Duty Gyro", nothing,
         [](Fixture& f) { choose(f.editor, "E&ngine", {"&Heavy Duty Gyro"}); },
         [](Fixture& f) { EXPECT_EQ(f.design.gyro, 3); }},
        {"&Improved jump jets", nothing,
         [](Fixture& f) { choose(f.editor, "&Jump Jets", {"&Improved"}); },
         [](Fixture& f) { EXPECT_EQ(f.design.jumpJets, 2); }},
        {"&Mechanical", nothing,
         [](Fixture& f) { choose(f.editor, "&Jump Jets", {"&Mechanical"}); },
         [](Fixture& f) { EXPECT_TRUE(f.design.jumpSecondary); }},
        {"&Double heat sinks", nothing,
         [](Fixture& f) { choose(f.editor, "&Heat Sinks", {"&Double"}); },
         [](Fixture& f) {
             EXPECT_EQ(f.design.heatSinkType, 2);
             EXPECT_EQ(f.design.unplaced[1].itemIndex, internal_item::doubleHeatSink);
         }},
        {"&Ferro-Fibrous", nothing,
         [](Fixture& f) { choose(f.editor, "&Armor", {"&Ferro-Fibrous"}); },
         [](Fixture& f) { EXPECT_EQ(f.design.armorType, 2); }},
        {"&Endo Steel Exoskeleton", nothing,
         [](Fixture& f) { choose(f.editor, "&Internal", {"&Endo Steel Exoskeleton"}); },
         [](Fixture& f) {
             EXPECT_EQ(f.design.internal, 2);
             EXPECT_EQ(f.design.unplaced.size(), 24) << "fourteen structure slots wait";
         }},
    });
}

TEST(Routing, MechTypeMenu) {
    runCases({
        {"&Clan and back: the lists panel follows", nothing,
         [](Fixture& f) {
             choose(f.editor, "&Mech Type", {"&Clan"});
             EXPECT_EQ(f.design.techBase, 2);
             EXPECT_EQ(f.window.listBase, 2);
             EXPECT_EQ(f.design.unplaced[1].techBase, 2);
             choose(f.editor, "&Mech Type", {"&Inner Sphere"});
         },
         [](Fixture& f) {
             EXPECT_EQ(f.design.techBase, 1);
             EXPECT_EQ(f.window.listBase, 1);
         }},
        {"&Clan chosen again leaves the lists panel alone",
         [](Fixture& f) {
             choose(f.editor, "&Mech Type", {"&Clan"});
             clickListBase(f.editor, 1);
         },
         [](Fixture& f) { choose(f.editor, "&Mech Type", {"&Clan"}); },
         [](Fixture& f) { EXPECT_EQ(f.window.listBase, 1); }},
        {"&Omni", nothing, [](Fixture& f) { choose(f.editor, "&Mech Type", {"&Omni"}); },
         [](Fixture& f) {
             EXPECT_EQ(f.design.omni, 2);
             EXPECT_TRUE(itemNamed(*openMenu(f.editor, "&Mech Type"), "&Omni").checked);
         }},
        {"&Armless Mech while the left arm is shown",
         [](Fixture& f) {
             laserInRightArm(f);
             clickLocation(f.editor, loc::LA);
         },
         [](Fixture& f) { choose(f.editor, "&Mech Type", {"&Armless Mech"}); },
         [](Fixture& f) {
             EXPECT_EQ(f.window.shownLocation, loc::HD);
             for (int arm : {loc::LA, loc::RA}) {
                 EXPECT_FALSE(locationButtonShown(f.design, arm));
                 EXPECT_FALSE(scrollBarShown(f.editor, ScrollControl::Armor, arm));
             }
             EXPECT_EQ(f.window.criticalRows[11].name(), "Medium Laser");
             clickLocation(f.editor, loc::RA);
             EXPECT_EQ(f.window.shownLocation, loc::HD);
             choose(f.editor, "&Mech Type", {"&Bi-ped Mech"});
             EXPECT_TRUE(locationButtonShown(f.design, loc::RA));
             EXPECT_TRUE(scrollBarShown(f.editor, ScrollControl::Armor, loc::RA));
         }},
        {"&Quad Mech", [](Fixture& f) { clickLocation(f.editor, loc::LA); },
         [](Fixture& f) { choose(f.editor, "&Mech Type", {"&Quad Mech"}); },
         [](Fixture& f) {
             EXPECT_EQ(f.window.shownLocation, loc::LA);
             EXPECT_EQ(locationCaption(f.design, loc::LA), "Left Front Leg");
             EXPECT_EQ(locationCaption(f.design, loc::RL), "Right Back Leg");
             EXPECT_EQ(armorPositionCaption(f.design, loc::RA), ":   Right Front Leg  :");
             EXPECT_EQ(f.design.slotPanelHeight[loc::LA], 1980);
             EXPECT_TRUE(slotCellShown(f.design, loc::LA, 6));
             EXPECT_FALSE(slotCellShown(f.design, loc::LA, 7));
             EXPECT_EQ(f.design.grid.at(loc::LA, 1).text, "Hip Actuator");
         }},
    });
}

TEST(Routing, NewMechAsksThenResetsTheDesignButNotTheWindow) {
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        Fixture fresh;
        Fixture f;
        Editor& e = f.editor;
        choose(e, "&Mech Type", {"&Clan"});
        choose(e, "&Mech Type", {"&Armless Mech"});
        addFromPanel(e, 2, list::missile, "LRM 10");
        clickLocation(e, loc::CT);
        clickMode(e, 2);
        const MechDesign before = f.design;
        const WindowState window = f.window;
        f.host.confirmAnswers.push_back(yes);
        choose(e, "&File", {"&New Mech"});
        EXPECT_EQ(f.host.confirmations.size(), 1u);
        EXPECT_TRUE(f.design == (yes ? fresh.design : before));
        EXPECT_EQ(f.window.listBase, yes ? 1 : 2);
        EXPECT_EQ(f.window.listType, window.listType);
        EXPECT_EQ(f.window.shownLocation, loc::CT);
        EXPECT_EQ(f.window.criticalListMode, 2);
        EXPECT_EQ(f.host.busyDepth, 0);
    }
}

TEST(Routing, PopupCommands) {
    runCases({
        {"Layout: &Uninstall", laserInRightArm,
         [](Fixture& f) {
             popup(f.editor, Cell::slot(loc::RA, slotOf(f.design, loc::RA, "Medium Laser")),
                   "&Uninstall");
         },
         [](Fixture& f) {
             EXPECT_EQ(slotOf(f.design, loc::RA, "Medium Laser"), 0);
             EXPECT_EQ(f.design.mounted.count, 1);
             EXPECT_EQ(f.window.criticalRows[11].name(), "Medium Laser");
         }},
        {"Layout: &Remove", laserInRightArm,
         [](Fixture& f) {
             popup(f.editor, Cell::slot(loc::RA, slotOf(f.design, loc::RA, "Medium Laser")),
                   "&Remove");
         },
         [](Fixture& f) {
             EXPECT_EQ(slotOf(f.design, loc::RA, "Medium Laser"), 0);
             EXPECT_EQ(f.design.mounted.count, 0);
             EXPECT_EQ(f.design.unplaced.size(), 10);
         }},
        {"Layout: &Uninstall on a biped's lower arm actuator", nothing,
         [](Fixture& f) {
             clickLocation(f.editor, loc::RA);
             popup(f.editor, Cell::slot(loc::RA, 3), "&Uninstall");
         },
         [](Fixture& f) {
             EXPECT_EQ(f.design.grid.at(loc::RA, 3).content, 0);
             EXPECT_EQ(f.design.grid.at(loc::RA, 4).content, 0) << "the hand goes with it";
         }},
        {"Critical: &Install",
         [](Fixture& f) { addFromPanel(f.editor, 1, list::energy, "Medium Laser"); },
         [](Fixture& f) {
             clickLocation(f.editor, loc::CT);
             popup(f.editor, Cell::criticalRow(11), "&Install");
         },
         [](Fixture& f) { EXPECT_EQ(f.design.grid.at(loc::CT, 11).text, "Medium Laser"); }},
        {"Critical: &Remove",
         [](Fixture& f) { addFromPanel(f.editor, 1, list::energy, "Medium Laser"); },
         [](Fixture& f) { popup(f.editor, Cell::criticalRow(11), "&Remove"); },
         [](Fixture& f) {
             EXPECT_EQ(f.design.mounted.count, 0);
             EXPECT_EQ(f.design.unplaced.size(), 10);
             EXPECT_EQ(f.window.criticalRows[11].name(), "");
         }},
        {"Critical: &Remove after scrolling acts on the scrolled row",
         [](Fixture& f) {
             for (int i = 0; i < 4; ++i) addFromPanel(f.editor, 1, list::energy, "Small Laser");
             addFromPanel(f.editor, 1, list::energy, "Medium Laser");  // row 15
         },
         [](Fixture& f) {
             scroll(f.editor, ScrollControl::CriticalList, 2);
             popup(f.editor, Cell::criticalRow(13), "&Remove");
         },
         [](Fixture& f) {
             EXPECT_EQ(f.design.unplaced.size(), 14);
             EXPECT_EQ(f.design.mounted.count, 4);
             for (const UnplacedRow& r : f.design.unplaced.rows)
                 EXPECT_NE(f.editor.record(r.ref()).name, "Medium Laser");
         }},
        {"Mech List: &Uninstall after scrolling acts on the scrolled row",
         [](Fixture& f) {
             for (int i = 0; i < 14; ++i) addFromPanel(f.editor, 1, list::energy, "Small Laser");
             addFromPanel(f.editor, 1, list::energy, "Medium Laser");
             installLast(f.editor, loc::RA);
         },
         [](Fixture& f) {
             clickMode(f.editor, 2);
             scroll(f.editor, ScrollControl::CriticalList, 2);
             ASSERT_EQ(f.window.criticalRows[13].name(), "Medium Laser");
             popup(f.editor, Cell::criticalRow(13), "&Uninstall");
         },
         [](Fixture& f) { EXPECT_EQ(slotOf(f.design, loc::RA, "Medium Laser"), 0); }},
        {"Mech List: &Install",
         [](Fixture& f) {
             addFromPanel(f.editor, 1, list::energy, "Small Laser");
             addFromPanel(f.editor, 1, list::energy, "Medium Laser");
         },
         [](Fixture& f) {
             clickLocation(f.editor, loc::LT);
             clickMode(f.editor, 2);
             popup(f.editor, Cell::criticalRow(2), "&Install");
         },
         [](Fixture& f) { EXPECT_EQ(f.design.grid.at(loc::LT, 1).text, "Medium Laser"); }},
        {"Mech List: &Uninstall", laserInRightArm,
         [](Fixture& f) {
             clickMode(f.editor, 2);
             popup(f.editor, Cell::criticalRow(1), "&Uninstall");
         },
         [](Fixture& f) {
             EXPECT_EQ(slotOf(f.design, loc::RA, "Medium Laser"), 0);
             EXPECT_EQ(f.design.unplaced.size(), 11);
         }},
        {"Mech List: &Remove of a placed item", laserInRightArm,
         [](Fixture& f) {
             clickMode(f.editor, 2);
             popup(f.editor, Cell::criticalRow(1), "&Remove");
         },
         [](Fixture& f) {
             EXPECT_EQ(slotOf(f.design, loc::RA, "Medium Laser"), 0);
             EXPECT_EQ(f.design.mounted.count, 0);
             EXPECT_EQ(f.design.unplaced.size(), 10);
             EXPECT_EQ(f.window.criticalRows[1].name(), "");
         }},
        {"Item List: &Add Item", nothing,
         [](Fixture& f) {
             clickListType(f.editor, list::missile);
             popup(f.editor, Cell::listRow(2), "&Add Item");
         },
         [](Fixture& f) {
             EXPECT_EQ(f.design.mounted[1], (ItemRef{1, list::missile, 2}));
             EXPECT_EQ(f.design.unplaced.size(), 11);
         }},
        {"Item List: &Install Item", nothing,
         [](Fixture& f) {
             clickLocation(f.editor, loc::LT);
             clickListType(f.editor, list::energy);
             popup(f.editor, Cell::listRow(2), "&Install Item");
         },
         [](Fixture& f) {
             EXPECT_EQ(f.design.grid.at(loc::LT, 1).text, "Medium Laser");
             EXPECT_EQ(f.design.unplaced.size(), 10);
         }},
    });
}

TEST(Routing, UpgradeButtonConvertsTheTextDatabaseInTheProgramFolder) {
    Fixture f;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "tarvex_ui_upgrade_test";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(sourceFolder() / "data" / "mechdata.sav", folder / "mechdata.sav");
    f.editor.programFolder = folder;

    clickUpgrade(f.editor);

    EXPECT_TRUE(std::filesystem::exists(folder / "mechdata.bin"));
    ASSERT_EQ(f.host.messages.size(), 1u);
    EXPECT_EQ(f.host.messages[0].rfind("File Saved", 0), 0u) << f.host.messages[0];
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace tarvex::test

namespace tarvex::test {
namespace {

TEST(Routing, ExitAsksAndClosesOnlyOnYes) {
    for (const bool yes : {false, true}) {
        Fixture f;
        f.window.visible = true;
        f.host.confirmAnswers.push_back(yes);
        choose(f.editor, "&File", {"&Exit"});
        ASSERT_EQ(f.host.confirmations.size(), 1u);
        EXPECT_EQ(f.host.confirmations[0],
                  "Are you sure you want to quit?  If you haven't saved the current mech, you "
                  "will lose all work done to it!!");
        EXPECT_EQ(f.window.visible, !yes);
    }
}

}  // namespace
}  // namespace tarvex::test
