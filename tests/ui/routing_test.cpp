// Every event of the window reaches its operation: each case does what a user does
// and looks at the design afterwards.

#include <filesystem>
#include <functional>
#include <stdexcept>

#include "model/slot_counts.h"
#include "ui/ui_support.h"

namespace tarvex::test {
namespace {

using P = ArmorPosition;

// Opens a menu from the menu bar, walks the caption path to one item and chooses it. Each ASSERT
// only leaves this helper, so a failure is reported with the menu caption or the last caption, and
// the calling case still runs its remaining steps.
void choose(WindowEditor& e, MenuId menu, const std::vector<std::string>& path) {
    const std::optional<Menu> opened = openMenu(e, menu);
    ASSERT_TRUE(opened) << menuCaption(menu);
    // The path lists captions from the top of the menu down to the item, for example
    // {"&Mechanical"} inside the Jump Jets menu.
    const MenuItem* item = findMenuItem(*opened, path);
    ASSERT_NE(item, nullptr) << path.back();
    // A disabled item makes the case fail here rather than being chosen silently, so a case can
    // never pass on a command the window would refuse.
    ASSERT_TRUE(item->enabled) << path.back();
    chooseMenuItem(e, *item);
}

// Right-presses a cell, picks the pop-up item with the given caption and then closes the pop-up.
// Captions here have no menu path, because a pop-up is a single flat menu.
void popup(WindowEditor& e, const Cell& cell, const std::string& caption) {
    // An empty optional means the cell offers no pop-up at all, as for the empty left torso slot
    // in the double-click cases.
    std::optional<Menu> menu = rightPress(e, cell);
    ASSERT_TRUE(menu) << "no pop-up for " << caption;
    const MenuItem* item = menu->find(caption);
    ASSERT_NE(item, nullptr) << caption;
    ASSERT_TRUE(item->enabled) << caption;
    chooseMenuItem(e, *item);
    // Closing comes after the choice so that the command runs while the pop-up is still open,
    // which is the order a user produces.
    endPopup(e);
}

// One user event under test. runCases calls setUp, act and check in that order on a new fixture,
// and event names the case in failure output.
struct Case {
    const char* event;
    // Brings the window into the state the event needs. Failures here are reported under the same
    // event name as the act step.
    std::function<void(WindowFixture&)> setUp;
    std::function<void(WindowFixture&)> act;
    std::function<void(WindowFixture&)> check;
};

// No-op step, used as setUp by cases that start from the start-up design.
const auto nothing = [](WindowFixture&) {};

// A medium laser added and placed in the right arm.
void laserInRightArm(WindowFixture& f) {
    // The laser is looked up by name in the Inner Sphere energy list of the lists panel, so a
    // renamed table entry breaks every case that uses this helper.
    addFromPanel(f.editor, TechBase::InnerSphere, ListType::Energy, "Medium Laser");
    installLast(f.editor, Location::RightArm);
    // slotOf gives 0 when the named item is not in that location, and the uninstall cases below
    // check for that 0.
    ASSERT_GT(slotOf(f.design, Location::RightArm, "Medium Laser"), 0);
}

// Runs each case on its own WindowFixture, so nothing that one case changes can reach the next
// one.
void runCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        // SCOPED_TRACE tags every failure inside this loop pass with the case's event name, which
        // is the only way to tell which entry of the list failed.
        SCOPED_TRACE(c.event);
        WindowFixture f;
        c.setUp(f);
        c.act(f);
        c.check(f);
        // Checked after every case: the host recorded no halts, and no slot, row or location is
        // left selected. Any event that leaves a selection behind fails here even when its own
        // check passes.
        EXPECT_TRUE(f.host.halts.empty());
        EXPECT_FALSE(f.window.selectedLocation);
        EXPECT_EQ(f.window.selectedSlot, 0);
        EXPECT_EQ(f.window.selectedRow, 0);
    }
}

// Scroll events go through scroll(), which takes the control, the new value and, for indexed
// controls such as armor, the index.
TEST(Routing, ScrollBars) {
    runCases({
        {"v_mech_weight", nothing,
         [](WindowFixture& f) { scroll(f.editor, ScrollControl::MechWeight, 55); },
         [](WindowFixture& f) {
             EXPECT_EQ(f.design.mechWeight, 55);
             // The centre torso's internal points follow the new weight. The value comes from the
             // structure table, not from this test.
             EXPECT_EQ(f.design.internalPoints[Location::CenterTorso], 18);
         }},
        {"v_mech_weight stands on whole steps and inside 10..100", nothing,
         [](WindowFixture& f) {
             // 23 is not taken as it stands: the weight moves to 25, and a value of 400 past the
             // top is held at 100.
             scroll(f.editor, ScrollControl::MechWeight, 23);
             EXPECT_EQ(f.design.mechWeight, 25);
             scroll(f.editor, ScrollControl::MechWeight, 400);
         },
         [](WindowFixture& f) { EXPECT_EQ(f.design.mechWeight, 100); }},
        {"v_walk", nothing, [](WindowFixture& f) { scroll(f.editor, ScrollControl::Walk, 4); },
         [](WindowFixture& f) {
             EXPECT_EQ(f.design.walk.value, 4);
             // Worked number: on the 20-ton start-up frame, walk 4 gives rating 20 × 4 = 80.
             EXPECT_EQ(f.design.engineRating, 80);
         }},
        {"v_jump_rating", [](WindowFixture& f) { scroll(f.editor, ScrollControl::Walk, 4); },
         [](WindowFixture& f) { scroll(f.editor, ScrollControl::JumpRating, 3); },
         [](WindowFixture& f) {
             EXPECT_EQ(f.design.jumpRating.value, 3);
             int jets = 0;
             // Counts only internal rows that are jump jets. Each point of jump rating adds one
             // unplaced jet, so 3 points give 3 rows beside the heat sinks.
             for (const UnplacedRow& r : f.design.unplaced.rows)
                 jets += r.listType == ListType::Internal && r.itemIndex == internal_item::jumpJet;
             EXPECT_EQ(jets, 3);
         }},
        {"v_jump_rating is held to the walk",
         [](WindowFixture& f) { scroll(f.editor, ScrollControl::Walk, 4); },
         [](WindowFixture& f) { scroll(f.editor, ScrollControl::JumpRating, 9); },
         [](WindowFixture& f) { EXPECT_EQ(f.design.jumpRating.value, 4); }},
        {"v_jump_boosters",
         [](WindowFixture& f) { choose(f.editor, MenuId::JumpJets, {"&Mechanical"}); },
         [](WindowFixture& f) { scroll(f.editor, ScrollControl::JumpBoosters, 2); },
         [](WindowFixture& f) { EXPECT_EQ(f.design.jumpBoosters.value, 2); }},
        {"v_jump_boosters is hidden without boosters", nothing,
         [](WindowFixture& f) { scroll(f.editor, ScrollControl::JumpBoosters, 2); },
         [](WindowFixture& f) { EXPECT_EQ(f.design.jumpBoosters.value, 0); }},
        {"v_armor(5) is hidden on an armless design",
         [](WindowFixture& f) { f.design.mechType = MechType::Armless; },
         [](WindowFixture& f) { scroll(f.editor, ScrollControl::Armor, 4, 5); },
         [](WindowFixture& f) { EXPECT_EQ(f.design.armor[P::LeftArm], 0); }},
        {"v_heat_sinks", nothing,
         [](WindowFixture& f) { scroll(f.editor, ScrollControl::HeatSinks, 12); },
         [](WindowFixture& f) {
             EXPECT_EQ(f.design.heatSinks.value, 12);
             // The unplaced list holds only heat sinks on a new design, so its size equals the
             // heat sink count: 12 after the scroll.
             EXPECT_EQ(f.design.unplaced.size(), 12);
         }},
        {"v_armor(5) with the lock on", nothing,
         [](WindowFixture& f) { scroll(f.editor, ScrollControl::Armor, 4, 5); },
         [](WindowFixture& f) {
             EXPECT_EQ(f.design.armor[P::LeftArm], 4);
             EXPECT_EQ(f.design.armor[P::RightArm], 4);
         }},
        {"v_armor(13) kept inside the torso's maximum", nothing,
         [](WindowFixture& f) { scroll(f.editor, ScrollControl::Armor, 99, 13); },
         [](WindowFixture& f) {
             // Asking for 99 on the rear centre torso leaves the value at that position's maximum,
             // whatever the maximum happens to be.
             EXPECT_EQ(f.design.armor[P::CenterTorsoRear],
                       f.design.armorMaximum[P::CenterTorsoRear]);
         }},
        {"v_list_box", [](WindowFixture& f) { clickListType(f.editor, ListType::Energy); },
         [](WindowFixture& f) { scroll(f.editor, ScrollControl::ListBox, 2); },
         [](WindowFixture& f) {
             // A scroll value of k shifts the shown rows by k. Row 1 at value 2 shows the energy
             // list's third entry, which is Large Laser.
             EXPECT_EQ(f.window.listScroll.value, 2);
             EXPECT_EQ(f.window.listRows[1].name(), "Large Laser");
         }},
        {"v_critical_list",
         [](WindowFixture& f) {
             // Five small lasers follow the ten start-up heat sinks, giving fifteen entries in the
             // Critical List.
             for (int i = 0; i < 5; ++i)
                 addFromPanel(f.editor, TechBase::InnerSphere, ListType::Energy, "Small Laser");
         },
         [](WindowFixture& f) { scroll(f.editor, ScrollControl::CriticalList, 2); },
         [](WindowFixture& f) {
             // Worked rows: at value 2, row 13 shows entry 15 (the last small laser) and row 1
             // shows entry 3 (a heat sink).
             EXPECT_EQ(f.window.criticalScroll.value, 2);
             EXPECT_EQ(f.window.criticalRows[13].name(), "Small Laser");
             EXPECT_EQ(f.window.criticalRows[1].name(), "Heat Sink");
         }},
    });
}

// Clicks and double-clicks on location buttons, mode buttons, list rows, critical rows and slots.
TEST(Routing, ClicksAndDoubleClicks) {
    runCases({
        {"p_layout(4)", nothing,
         [](WindowFixture& f) { clickLocation(f.editor, code(Location::RightTorso)); },
         [](WindowFixture& f) {
             // Only the shown location's button is drawn Normal; every other button keeps the
             // Armored style, as the head button shows.
             EXPECT_EQ(f.window.shownLocation, Location::RightTorso);
             EXPECT_EQ(locationButtonStyle(f.window, code(Location::RightTorso)),
                       SlotStyle::Normal);
             EXPECT_EQ(locationButtonStyle(f.window, code(Location::Head)), SlotStyle::Armored);
         }},
        {"p_layout(5) of an armless design is hidden",
         [](WindowFixture& f) { f.design.mechType = MechType::Armless; },
         [](WindowFixture& f) { clickLocation(f.editor, code(Location::LeftArm)); },
         [](WindowFixture& f) { EXPECT_EQ(f.window.shownLocation, Location::Head); }},
        {"p_mode(2)", nothing,
         [](WindowFixture& f) { clickMode(f.editor, CriticalListMode::WeaponList); },
         [](WindowFixture& f) {
             EXPECT_EQ(f.window.criticalListMode, CriticalListMode::WeaponList);
             EXPECT_STREQ(criticalListCaption(f.window.criticalListMode), "Weapon List");
             // In Weapon List mode the list holds mounted items only, so a new design leaves row 1
             // empty.
             EXPECT_EQ(f.window.criticalRows[1].name(), "") << "nothing is mounted";
         }},
        {"o_list_base(2) and o_list_type(6)", nothing,
         [](WindowFixture& f) {
             clickListBase(f.editor, TechBase::Clan);
             clickListType(f.editor, ListType::Other);
         },
         [](WindowFixture& f) {
             // Clan and Other are base 2 and type 6 in the item table. Row 1 must show that table
             // entry, and Clan rows are drawn dark red.
             EXPECT_EQ(f.window.listRows[1].name(), f.editor.table.at(2, 6, 1).name);
             EXPECT_TRUE(f.window.listRows[1].darkRed);
         }},
        {"d_list_box(2) adds the row's item", nothing,
         [](WindowFixture& f) {
             clickListType(f.editor, ListType::Energy);
             doubleClickListRow(f.editor, 2);
         },
         [](WindowFixture& f) {
             // The ItemRef is base 1 (Inner Sphere, the start-up base), list Energy, row 2. The
             // new item joins the ten heat sinks as unplaced entry 11.
             EXPECT_EQ(f.design.mounted.count, 1);
             EXPECT_EQ(f.design.mounted[1], (ItemRef{1, ListType::Energy, 2}));
             EXPECT_EQ(f.design.unplaced.size(), 11);
             EXPECT_EQ(f.window.criticalRows[11].name(), "Medium Laser");
         }},
        {"d_list_box(k) adds the scrolled row's item", nothing,
         [](WindowFixture& f) {
             clickListType(f.editor, ListType::Energy);
             scroll(f.editor, ScrollControl::ListBox, 3);
             // Row 9 at list scroll 3 is entry 9 + 3 = 12, so the table row stored in the ItemRef
             // is 12, not 9.
             doubleClickListRow(f.editor, 9);
         },
         [](WindowFixture& f) {
             EXPECT_EQ(f.design.mounted[1], (ItemRef{1, ListType::Energy, 12}));
         }},
        {"d_critical_list(k) installs into the shown location, not the last right-clicked slot",
         nothing,
         [](WindowFixture& f) {
             clickLocation(f.editor, code(Location::RightTorso));
             // Right-pressing an empty left torso slot offers no pop-up. The double-click that
             // follows must still target the right torso shown by the click before it.
             EXPECT_FALSE(rightPress(f.editor, Cell::slot(code(Location::LeftTorso), 1)));
             doubleClickCriticalRow(f.editor, 1);
         },
         [](WindowFixture& f) {
             // Critical row 1 is a heat sink. It lands in the shown location's first slot and
             // leaves nine unplaced.
             EXPECT_EQ(f.design.grid.at(Location::RightTorso, 1).text, "Heat Sink");
             EXPECT_EQ(f.design.unplaced.size(), 9);
         }},
        {"d_critical_list(k) after scrolling acts on the scrolled row",
         [](WindowFixture& f) {
             for (int i = 0; i < 4; ++i)
                 addFromPanel(f.editor, TechBase::InnerSphere, ListType::Energy, "Small Laser");
             // Ten heat sinks plus four small lasers come first, so this laser is entry 15.
             addFromPanel(f.editor, TechBase::InnerSphere, ListType::Energy,
                          "Medium Laser");  // row 15
         },
         [](WindowFixture& f) {
             clickLocation(f.editor, code(Location::LeftArm));
             // Row 13 at scroll 2 is entry 15, the medium laser. On the biped left arm slots 1 to
             // 4 hold actuators, so slot 5 is the first free one.
             scroll(f.editor, ScrollControl::CriticalList, 2);
             doubleClickCriticalRow(f.editor, 13);
         },
         [](WindowFixture& f) {
             EXPECT_EQ(f.design.grid.at(Location::LeftArm, 5).text, "Medium Laser");
         }},
        {"d_critical_list(k) in the Weapon List installs that mounted item",
         [](WindowFixture& f) {
             addFromPanel(f.editor, TechBase::InnerSphere, ListType::Energy, "Small Laser");
             addFromPanel(f.editor, TechBase::InnerSphere, ListType::Energy, "Medium Laser");
         },
         [](WindowFixture& f) {
             clickLocation(f.editor, code(Location::RightTorso));
             clickMode(f.editor, CriticalListMode::WeaponList);
             // In Weapon List mode row 2 is the second mounted item, the medium laser. It goes
             // into the first slot of the shown right torso.
             doubleClickCriticalRow(f.editor, 2);
         },
         [](WindowFixture& f) {
             EXPECT_EQ(f.design.grid.at(Location::RightTorso, 1).text, "Medium Laser");
         }},
        {"d_critical_list(k) on an empty row does nothing", nothing,
         [](WindowFixture& f) { doubleClickCriticalRow(f.editor, 12); },
         [](WindowFixture& f) { EXPECT_EQ(f.design.unplaced.size(), 10); }},
        {"double-click on a placed slot uninstalls", laserInRightArm,
         [](WindowFixture& f) {
             // The slot number is looked up rather than fixed, so this case does not depend on
             // which free slot installLast picked.
             doubleClickSlot(f.editor, code(Location::RightArm),
                             slotOf(f.design, Location::RightArm, "Medium Laser"));
         },
         [](WindowFixture& f) {
             EXPECT_EQ(slotOf(f.design, Location::RightArm, "Medium Laser"), 0);
             // The uninstalled laser goes back to the Critical List after the ten heat sinks, at
             // row 11.
             EXPECT_EQ(f.window.criticalRows[11].name(), "Medium Laser");
         }},
        {"double-click on a biped's hand actuator takes it out", nothing,
         [](WindowFixture& f) {
             clickLocation(f.editor, code(Location::LeftArm));
             // Slot 4 of a biped arm is the hand actuator. A content of 0 afterwards means the
             // slot is empty.
             doubleClickSlot(f.editor, code(Location::LeftArm), 4);
         },
         [](WindowFixture& f) { EXPECT_EQ(f.design.grid.at(Location::LeftArm, 4).content, 0); }},
        {"double-click on a head slot without a cell does nothing", nothing,
         [](WindowFixture& f) { doubleClickSlot(f.editor, code(Location::Head), 7); },
         [](WindowFixture& f) { EXPECT_EQ(f.design.grid.at(Location::Head, 7).content, -14); }},
    });
}

// Armor and other Edit commands, reached both from the Edit menu and from the pop-up on the armor
// cell.
TEST(Routing, EditAndArmorMenus) {
    runCases({
        {"&Maximum Armor", nothing,
         [](WindowFixture& f) { choose(f.editor, MenuId::Edit, {"&Maximum Armor"}); },
         [](WindowFixture& f) {
             // The numbers are the start-up design's maximum head armor and total armor, read from
             // the design rules rather than worked out here.
             EXPECT_EQ(f.design.armor[P::Head], 9);
             EXPECT_EQ(f.design.armorVal, 69);
         }},
        {"&Half Armor", nothing,
         [](WindowFixture& f) { choose(f.editor, MenuId::Edit, {"&Half Armor"}); },
         [](WindowFixture& f) { EXPECT_EQ(f.design.armor[P::LeftArm], 3); }},
        {"&Zero Armor",
         [](WindowFixture& f) { choose(f.editor, MenuId::Edit, {"&Maximum Armor"}); },
         [](WindowFixture& f) { choose(f.editor, MenuId::Edit, {"&Zero Armor"}); },
         [](WindowFixture& f) { EXPECT_EQ(f.design.armorVal, 0); }},
        {"Armor List: Maximum Armor", nothing,
         [](WindowFixture& f) { popup(f.editor, Cell::armor(), "Maximum Armor"); },
         [](WindowFixture& f) { EXPECT_EQ(f.design.armorVal, 69); }},
        {"Armor List: Half Armor", nothing,
         [](WindowFixture& f) { popup(f.editor, Cell::armor(), "Half Armor"); },
         [](WindowFixture& f) { EXPECT_EQ(f.design.armor[P::LeftArm], 3); }},
        {"Armor List: Zero Armor",
         [](WindowFixture& f) { popup(f.editor, Cell::armor(), "Maximum Armor"); },
         [](WindowFixture& f) { popup(f.editor, Cell::armor(), "Zero Armor"); },
         [](WindowFixture& f) { EXPECT_EQ(f.design.armorVal, 0); }},
        {"&Lock Armor (Left/Right)", nothing,
         [](WindowFixture& f) { choose(f.editor, MenuId::Edit, {"&Lock Armor (Left/Right)"}); },
         [](WindowFixture& f) {
             // The menu item toggles the start-up lock off. The check mark on the armor pop-up
             // must follow the same flag, which shows that both menus read one state.
             EXPECT_FALSE(f.design.lockArmor);
             EXPECT_FALSE(
                 rightPress(f.editor, Cell::armor())->find("Lock Armor (Left/Right)")->checked);
             // rightPress opens a pop-up just to read the check mark, so it is closed here before
             // runCases looks at the window.
             endPopup(f.editor);
         }},
        {"Armor List: Lock Armor (Left/Right)", nothing,
         [](WindowFixture& f) { popup(f.editor, Cell::armor(), "Lock Armor (Left/Right)"); },
         [](WindowFixture& f) {
             // The reverse direction: toggling from the pop-up clears the check mark on the Edit
             // menu.
             EXPECT_FALSE(f.design.lockArmor);
             EXPECT_FALSE(
                 openMenu(f.editor, MenuId::Edit)->find("&Lock Armor (Left/Right)")->checked);
         }},
        {"&Restrict Criticals", nothing,
         [](WindowFixture& f) { choose(f.editor, MenuId::Edit, {"&Restrict Criticals"}); },
         [](WindowFixture& f) {
             EXPECT_FALSE(f.design.restrictCriticals);
             // With the restriction toggled off, the left torso shows its 12 slots.
             EXPECT_EQ(f.design.grid.slotCount(Location::LeftTorso), 12);
         }},
        {"Calculate &Battle Value", nothing,
         [](WindowFixture& f) { choose(f.editor, MenuId::Edit, {"Calculate &Battle Value"}); },
         [](WindowFixture& f) {
             // Start-up design: structure 33 × 1.5 + 5 tons used, standing still.
             EXPECT_EQ(f.design.battleValue, 55);
             // Each calculation sets only its own result and leaves the other at zero, so running
             // one never fills in the other.
             EXPECT_FALSE(f.design.mechCost);
             // Exactly one message box is shown, carrying the calculation's caveats, under the
             // window's title.
             ASSERT_EQ(f.host.messages.size(), 1u);
             EXPECT_EQ(f.host.messages[0],
                       "Battle Value: Assumes an active C3 network, and standard ammo.  The "
                       "200pts for TAG, Satellite Uplink and Command Console, however, has not "
                       "been added.");
             EXPECT_EQ(f.host.titles[0], "Tarvex");
         }},
        {"Calculate &Price of Mech", nothing,
         [](WindowFixture& f) { choose(f.editor, MenuId::Edit, {"Calculate &Price of Mech"}); },
         [](WindowFixture& f) {
             // 200 + 50 + 40 + 40 + 8 + 9.2 + 14 thousand for a 20-ton frame with no
             // engine rating yet, × 1.2.
             EXPECT_EQ(f.design.mechCost, 433440.0);
             // The battle value staying zero confirms that the price command does not also run the
             // battle value calculation.
             EXPECT_FALSE(f.design.battleValue);
             ASSERT_EQ(f.host.messages.size(), 1u);
             EXPECT_EQ(f.host.messages[0],
                       "Mech Cost: Assumes standard ammo, including standard Arrow IV ammo, but "
                       "with the exception of Artemis FCS.");
         }},
        {"Remove All Items, answered Yes", laserInRightArm,
         [](WindowFixture& f) {
             addFromPanel(f.editor, TechBase::InnerSphere, ListType::Energy, "Small Laser");
             // The fake host answers confirmations from this queue in order. Yes is queued before
             // choosing, because the question is asked during the choice.
             f.host.confirmAnswers.push_back(true);
             choose(f.editor, MenuId::Edit, {"Remove All Items"});
         },
         [](WindowFixture& f) {
             EXPECT_EQ(f.design.mounted.count, 0);
             // The ten heat sinks come from the heat sink setting rather than from mounted items,
             // so they survive the removal.
             EXPECT_EQ(f.design.unplaced.size(), 10) << "the heat sinks stay";
             EXPECT_EQ(f.host.confirmations.size(), 1u);
         }},
        {"Remove All Items, answered No", laserInRightArm,
         [](WindowFixture& f) { choose(f.editor, MenuId::Edit, {"Remove All Items"}); },
         [](WindowFixture& f) {
             // No answer is queued, and the laser stays mounted, so an empty queue acts as No for
             // this host. The question is still asked once.
             EXPECT_EQ(f.design.mounted.count, 1);
             EXPECT_EQ(f.host.confirmations.size(), 1u);
         }},
        {"Uninstall All Items", laserInRightArm,
         [](WindowFixture& f) {
             // Uninstall asks first as well. Yes lets the laser leave its slot while staying
             // mounted, which puts 11 entries in the unplaced list.
             f.host.confirmAnswers.push_back(true);
             choose(f.editor, MenuId::Edit, {"Uninstall All Items"});
         },
         [](WindowFixture& f) {
             EXPECT_EQ(slotOf(f.design, Location::RightArm, "Medium Laser"), 0);
             EXPECT_EQ(f.design.unplaced.size(), 11);
         }},
    });
}

// Choices from the Engine, Jump Jets, Heat Sinks, Armor and Internal menus.
TEST(Routing, OptionMenus) {
    runCases({
        {"&XL Engine", nothing,
         [](WindowFixture& f) { choose(f.editor, MenuId::Engine, {"&XL Engine"}); },
         [](WindowFixture& f) {
             EXPECT_EQ(f.design.engine, EngineType::XL);
             // The menu is opened again after the choice, so the check mark shown matches the
             // design's new engine.
             EXPECT_EQ(openMenu(f.editor, MenuId::Engine)->find("&XL Engine")->checked, true);
         }},
        {"&Heavy Duty Gyro", nothing,
         [](WindowFixture& f) { choose(f.editor, MenuId::Engine, {"&Heavy Duty Gyro"}); },
         [](WindowFixture& f) { EXPECT_EQ(f.design.gyro, GyroType::HeavyDuty); }},
        {"&Improved jump jets", nothing,
         [](WindowFixture& f) { choose(f.editor, MenuId::JumpJets, {"&Improved"}); },
         [](WindowFixture& f) { EXPECT_EQ(f.design.jumpJets, JumpJetType::Improved); }},
        {"&Mechanical", nothing,
         [](WindowFixture& f) { choose(f.editor, MenuId::JumpJets, {"&Mechanical"}); },
         [](WindowFixture& f) { EXPECT_TRUE(f.design.jumpSecondary); }},
        {"&Double heat sinks", nothing,
         [](WindowFixture& f) { choose(f.editor, MenuId::HeatSinks, {"&Double"}); },
         [](WindowFixture& f) {
             EXPECT_EQ(f.design.heatSinkType, HeatSinkType::Double);
             // The waiting heat sink rows are rebuilt as double heat sinks, starting with row 1.
             EXPECT_EQ(f.design.unplaced[1].itemIndex, internal_item::doubleHeatSink);
         }},
        {"&Ferro-Fibrous", nothing,
         [](WindowFixture& f) { choose(f.editor, MenuId::Armor, {"&Ferro-Fibrous"}); },
         [](WindowFixture& f) { EXPECT_EQ(f.design.armorType, ArmorType::FerroFibrous); }},
        {"&Endo Steel Exoskeleton", nothing,
         [](WindowFixture& f) { choose(f.editor, MenuId::Internal, {"&Endo Steel Exoskeleton"}); },
         [](WindowFixture& f) {
             EXPECT_EQ(f.design.internal, InternalType::EndoSteel);
             // Ten heat sinks plus fourteen endo steel structure slots gives 24 unplaced entries.
             EXPECT_EQ(f.design.unplaced.size(), 24) << "fourteen structure slots wait";
         }},
    });
}

// Mech type menu: tech base, Omni and body shape, and how the window follows each one.
TEST(Routing, MechTypeMenu) {
    runCases({
        {"&Clan and back: the lists panel follows", nothing,
         [](WindowFixture& f) {
             choose(f.editor, MenuId::MechType, {"&Clan"});
             EXPECT_EQ(f.design.techBase, TechBase::Clan);
             EXPECT_EQ(f.window.listBase, TechBase::Clan);
             // Switching to Clan also rebuilds the waiting heat sinks as Clan items, which carry
             // base 2.
             EXPECT_EQ(f.design.unplaced[1].techBase, 2);
             choose(f.editor, MenuId::MechType, {"&Inner Sphere"});
         },
         [](WindowFixture& f) {
             EXPECT_EQ(f.design.techBase, TechBase::InnerSphere);
             EXPECT_EQ(f.window.listBase, TechBase::InnerSphere);
         }},
        {"&Clan chosen again leaves the lists panel alone",
         [](WindowFixture& f) {
             // The lists panel is moved back to Inner Sphere by hand while the design stays Clan.
             choose(f.editor, MenuId::MechType, {"&Clan"});
             clickListBase(f.editor, TechBase::InnerSphere);
         },
         [](WindowFixture& f) { choose(f.editor, MenuId::MechType, {"&Clan"}); },
         [](WindowFixture& f) { EXPECT_EQ(f.window.listBase, TechBase::InnerSphere); }},
        {"&Omni", nothing, [](WindowFixture& f) { choose(f.editor, MenuId::MechType, {"&Omni"}); },
         [](WindowFixture& f) {
             EXPECT_EQ(f.design.omni, OmniChoice::Omni);
             EXPECT_TRUE(itemNamed(*openMenu(f.editor, MenuId::MechType), "&Omni").checked);
         }},
        {"&Armless Mech while the left arm is shown",
         [](WindowFixture& f) {
             // The laser is placed in the right arm before the arms disappear, so the case can
             // check where it ends up.
             laserInRightArm(f);
             clickLocation(f.editor, code(Location::LeftArm));
         },
         [](WindowFixture& f) { choose(f.editor, MenuId::MechType, {"&Armless Mech"}); },
         [](WindowFixture& f) {
             // The shown left arm goes away, so the head is shown instead. Both arms lose their
             // location buttons and armor bars.
             EXPECT_EQ(f.window.shownLocation, Location::Head);
             for (Location arm : {Location::LeftArm, Location::RightArm}) {
                 EXPECT_FALSE(locationButtonShown(f.design, code(arm)));
                 EXPECT_FALSE(scrollBarShown(f.editor, ScrollControl::Armor, code(arm)));
             }
             // The laser from the removed right arm is back in the Critical List at row 11, after
             // the heat sinks.
             EXPECT_EQ(f.window.criticalRows[11].name(), "Medium Laser");
             clickLocation(f.editor, code(Location::RightArm));
             // A click on the hidden right arm changes nothing. Going back to Bi-ped brings the
             // button and armor bar back.
             EXPECT_EQ(f.window.shownLocation, Location::Head);
             choose(f.editor, MenuId::MechType, {"&Bi-ped Mech"});
             EXPECT_TRUE(locationButtonShown(f.design, code(Location::RightArm)));
             EXPECT_TRUE(
                 scrollBarShown(f.editor, ScrollControl::Armor, code(ArmorPosition::RightArm)));
         }},
        {"&Quad Mech", [](WindowFixture& f) { clickLocation(f.editor, code(Location::LeftArm)); },
         [](WindowFixture& f) { choose(f.editor, MenuId::MechType, {"&Quad Mech"}); },
         [](WindowFixture& f) {
             // A quad keeps the arm locations but renames them as front legs, so the shown left
             // arm stays shown.
             EXPECT_EQ(f.window.shownLocation, Location::LeftArm);
             EXPECT_EQ(locationCaption(f.design, code(Location::LeftArm)), "Left Front Leg");
             EXPECT_EQ(locationCaption(f.design, code(Location::RightLeg)), "Right Back Leg");
             EXPECT_EQ(armorPositionCaption(f.design, code(ArmorPosition::RightArm)),
                       "Right Front Leg:");
             // Worked numbers for a front leg: the slot panel is 1980 high, slots 1 to 6 have
             // cells and slot 7 has none, and slot 1 holds a hip actuator.
             EXPECT_EQ(slotPanelHeight(f.design, Location::LeftArm), 1980);
             EXPECT_TRUE(slotCellShown(f.design, code(Location::LeftArm), 6));
             EXPECT_FALSE(slotCellShown(f.design, code(Location::LeftArm), 7));
             EXPECT_EQ(f.design.grid.at(Location::LeftArm, 1).text, "Hip Actuator");
         }},
    });
}

TEST(Routing, NewMechAsksThenResetsTheDesignButNotTheRestOfTheWindow) {
    // Runs once answering No and once answering Yes, each time on a fixture that differs from the
    // start-up one in design, list base, list type, shown location and list mode.
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        // Built and never touched, so it supplies the start-up design that Yes must return to.
        WindowFixture fresh;
        WindowFixture f;
        WindowEditor& e = f.editor;
        choose(e, MenuId::MechType, {"&Clan"});
        choose(e, MenuId::MechType, {"&Armless Mech"});
        addFromPanel(e, TechBase::Clan, ListType::Missile, "LRM 10");
        clickLocation(e, code(Location::CenterTorso));
        clickMode(e, CriticalListMode::WeaponList);
        // Copies taken before the question. No must leave the design equal to this copy.
        const MechDesign before = f.design;
        const WindowState window = f.window;
        f.host.confirmAnswers.push_back(yes);
        choose(e, MenuId::File, {"&New Mech"});
        EXPECT_EQ(f.host.confirmations.size(), 1u);
        EXPECT_TRUE(f.design == (yes ? fresh.design : before));
        // Yes resets the list base with the design, while the list type and the shown location
        // keep their values either way.
        EXPECT_EQ(f.window.listBase, yes ? TechBase::InnerSphere : TechBase::Clan);
        EXPECT_EQ(f.window.listType, window.listType);
        EXPECT_EQ(f.window.shownLocation, Location::CenterTorso);
        // A new design shows its heat sinks waiting in the Critical List.
        EXPECT_EQ(f.window.criticalListMode,
                  yes ? CriticalListMode::CriticalList : CriticalListMode::WeaponList);
        // A depth of 0 means every busy state entered while the command ran was left again, on
        // both answers.
        EXPECT_EQ(f.host.busyDepth, 0);
    }
}

// Commands chosen from the pop-ups of slots, critical rows and item list rows.
TEST(Routing, PopupCommands) {
    runCases({
        {"Layout: &Uninstall", laserInRightArm,
         [](WindowFixture& f) {
             popup(f.editor,
                   Cell::slot(code(Location::RightArm),
                              slotOf(f.design, Location::RightArm, "Medium Laser")),
                   "&Uninstall");
         },
         [](WindowFixture& f) {
             EXPECT_EQ(slotOf(f.design, Location::RightArm, "Medium Laser"), 0);
             // Uninstall only clears the slot. The laser stays mounted, so the count remains 1 and
             // the laser returns to row 11.
             EXPECT_EQ(f.design.mounted.count, 1);
             EXPECT_EQ(f.window.criticalRows[11].name(), "Medium Laser");
         }},
        {"Layout: &Remove", laserInRightArm,
         [](WindowFixture& f) {
             popup(f.editor,
                   Cell::slot(code(Location::RightArm),
                              slotOf(f.design, Location::RightArm, "Medium Laser")),
                   "&Remove");
         },
         [](WindowFixture& f) {
             EXPECT_EQ(slotOf(f.design, Location::RightArm, "Medium Laser"), 0);
             // Remove drops the item from the design as well, leaving only the ten heat sinks
             // unplaced.
             EXPECT_EQ(f.design.mounted.count, 0);
             EXPECT_EQ(f.design.unplaced.size(), 10);
         }},
        {"Layout: &Uninstall on a biped's lower arm actuator", nothing,
         [](WindowFixture& f) {
             clickLocation(f.editor, code(Location::RightArm));
             // Slot 3 of the biped right arm is the lower arm actuator, and taking it out also
             // empties the hand in slot 4.
             popup(f.editor, Cell::slot(code(Location::RightArm), 3), "&Uninstall");
         },
         [](WindowFixture& f) {
             EXPECT_EQ(f.design.grid.at(Location::RightArm, 3).content, 0);
             EXPECT_EQ(f.design.grid.at(Location::RightArm, 4).content, 0)
                 << "the hand goes with it";
         }},
        {"Critical: &Install",
         [](WindowFixture& f) {
             addFromPanel(f.editor, TechBase::InnerSphere, ListType::Energy, "Medium Laser");
         },
         [](WindowFixture& f) {
             clickLocation(f.editor, code(Location::CenterTorso));
             // Row 11 is the laser after the ten heat sinks. The check expects it in centre torso
             // slot 11, the slot its row number gives.
             popup(f.editor, Cell::criticalRow(11), "&Install");
         },
         [](WindowFixture& f) {
             EXPECT_EQ(f.design.grid.at(Location::CenterTorso, 11).text, "Medium Laser");
         }},
        {"Critical: &Remove",
         [](WindowFixture& f) {
             addFromPanel(f.editor, TechBase::InnerSphere, ListType::Energy, "Medium Laser");
         },
         [](WindowFixture& f) { popup(f.editor, Cell::criticalRow(11), "&Remove"); },
         [](WindowFixture& f) {
             EXPECT_EQ(f.design.mounted.count, 0);
             EXPECT_EQ(f.design.unplaced.size(), 10);
             // Once removed, the laser's row is empty rather than showing the next entry.
             EXPECT_EQ(f.window.criticalRows[11].name(), "");
         }},
        {"Critical: &Remove after scrolling acts on the scrolled row",
         [](WindowFixture& f) {
             for (int i = 0; i < 4; ++i)
                 addFromPanel(f.editor, TechBase::InnerSphere, ListType::Energy, "Small Laser");
             addFromPanel(f.editor, TechBase::InnerSphere, ListType::Energy,
                          "Medium Laser");  // row 15
         },
         [](WindowFixture& f) {
             scroll(f.editor, ScrollControl::CriticalList, 2);
             // Row 13 at scroll 2 is entry 15, the medium laser, so the four small lasers and ten
             // heat sinks remain: 14 unplaced and 4 mounted.
             popup(f.editor, Cell::criticalRow(13), "&Remove");
         },
         [](WindowFixture& f) {
             EXPECT_EQ(f.design.unplaced.size(), 14);
             EXPECT_EQ(f.design.mounted.count, 4);
             // Every remaining row is checked by name, which shows that the scrolled row went and
             // not the row under the unscrolled index.
             for (const UnplacedRow& r : f.design.unplaced.rows)
                 EXPECT_NE(f.editor.record(r.ref()).name, "Medium Laser");
         }},
        {"Mech List: &Uninstall after scrolling acts on the scrolled row",
         [](WindowFixture& f) {
             // Fifteen mounted weapons make the Weapon List long enough to scroll by 2.
             for (int i = 0; i < 14; ++i)
                 addFromPanel(f.editor, TechBase::InnerSphere, ListType::Energy, "Small Laser");
             addFromPanel(f.editor, TechBase::InnerSphere, ListType::Energy, "Medium Laser");
             installLast(f.editor, Location::RightArm);
         },
         [](WindowFixture& f) {
             clickMode(f.editor, CriticalListMode::WeaponList);
             scroll(f.editor, ScrollControl::CriticalList, 2);
             // Guards the row arithmetic (13 + 2 = weapon 15, the installed laser) so the pop-up
             // below cannot act on the wrong row.
             ASSERT_EQ(f.window.criticalRows[13].name(), "Medium Laser");
             popup(f.editor, Cell::criticalRow(13), "&Uninstall");
         },
         [](WindowFixture& f) {
             EXPECT_EQ(slotOf(f.design, Location::RightArm, "Medium Laser"), 0);
         }},
        {"Mech List: &Install",
         [](WindowFixture& f) {
             addFromPanel(f.editor, TechBase::InnerSphere, ListType::Energy, "Small Laser");
             addFromPanel(f.editor, TechBase::InnerSphere, ListType::Energy, "Medium Laser");
         },
         [](WindowFixture& f) {
             clickLocation(f.editor, code(Location::LeftTorso));
             clickMode(f.editor, CriticalListMode::WeaponList);
             // Row 2 of the Weapon List is the medium laser. Installing it puts it into the first
             // slot of the shown left torso.
             popup(f.editor, Cell::criticalRow(2), "&Install");
         },
         [](WindowFixture& f) {
             EXPECT_EQ(f.design.grid.at(Location::LeftTorso, 1).text, "Medium Laser");
         }},
        {"Mech List: &Uninstall", laserInRightArm,
         [](WindowFixture& f) {
             clickMode(f.editor, CriticalListMode::WeaponList);
             // The laser is the only mounted item, so it is row 1 of the Weapon List.
             popup(f.editor, Cell::criticalRow(1), "&Uninstall");
         },
         [](WindowFixture& f) {
             EXPECT_EQ(slotOf(f.design, Location::RightArm, "Medium Laser"), 0);
             EXPECT_EQ(f.design.unplaced.size(), 11);
         }},
        {"Mech List: &Remove of a placed item", laserInRightArm,
         [](WindowFixture& f) {
             clickMode(f.editor, CriticalListMode::WeaponList);
             popup(f.editor, Cell::criticalRow(1), "&Remove");
         },
         [](WindowFixture& f) {
             EXPECT_EQ(slotOf(f.design, Location::RightArm, "Medium Laser"), 0);
             EXPECT_EQ(f.design.mounted.count, 0);
             EXPECT_EQ(f.design.unplaced.size(), 10);
             // Remove on a placed item clears the slot and unmounts it together, so row 1 becomes
             // empty.
             EXPECT_EQ(f.window.criticalRows[1].name(), "");
         }},
        {"Item List: &Add Item", nothing,
         [](WindowFixture& f) {
             clickListType(f.editor, ListType::Missile);
             popup(f.editor, Cell::listRow(2), "&Add Item");
         },
         [](WindowFixture& f) {
             // Row 2 of the Inner Sphere missile list becomes ItemRef base 1, list Missile, row 2,
             // and waits unplaced as entry 11.
             EXPECT_EQ(f.design.mounted[1], (ItemRef{1, ListType::Missile, 2}));
             EXPECT_EQ(f.design.unplaced.size(), 11);
         }},
        {"Item List: &Install Item", nothing,
         [](WindowFixture& f) {
             clickLocation(f.editor, code(Location::LeftTorso));
             clickListType(f.editor, ListType::Energy);
             popup(f.editor, Cell::listRow(2), "&Install Item");
         },
         [](WindowFixture& f) {
             EXPECT_EQ(f.design.grid.at(Location::LeftTorso, 1).text, "Medium Laser");
             // Install Item adds and places in one step, so the unplaced count stays at the ten
             // heat sinks.
             EXPECT_EQ(f.design.unplaced.size(), 10);
         }},
    });
}

TEST(Routing, UpgradeButtonConvertsTheTextDatabaseInTheProgramFolder) {
    WindowFixture f;
    // A private folder under the system temp directory acts as the program folder. It is cleared
    // first so that a file left by an earlier run cannot satisfy the check.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "tarvex_ui_upgrade_test";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(sourceFolder() / "data" / "mechdata.sav", folder / "mechdata.sav");
    f.editor.programFolder = folder;

    // The conversion reads mechdata.sav from programFolder and is expected to write mechdata.bin
    // beside it.
    clickUpgrade(f.editor);

    EXPECT_TRUE(std::filesystem::exists(folder / "mechdata.bin"));
    ASSERT_EQ(f.host.messages.size(), 1u);
    // rfind with position 0 only matches at the start, so this checks that the message begins with
    // "File Saved".
    EXPECT_EQ(f.host.messages[0].rfind("File Saved", 0), 0u) << f.host.messages[0];
    // The folder is removed only when every assertion above passes; a failed ASSERT leaves it for
    // the next run's remove_all.
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace tarvex::test

namespace tarvex::test {
namespace {

using P = ArmorPosition;

// Runs once answering No and once answering Yes. The window starts visible and must be hidden only
// after Yes.
TEST(Routing, ExitAsksAndClosesOnlyOnYes) {
    for (const bool yes : {false, true}) {
        WindowFixture f;
        f.window.visible = true;
        f.host.confirmAnswers.push_back(yes);
        choose(f.editor, MenuId::File, {"&Exit"});
        ASSERT_EQ(f.host.confirmations.size(), 1u);
        // The exact wording of the question is checked, so any change to the text must be made
        // here as well.
        EXPECT_EQ(f.host.confirmations[0],
                  "Are you sure you want to quit?  If you haven't saved the current mech, you "
                  "will lose all work done to it!!");
        EXPECT_EQ(f.window.visible, !yes);
    }
}

// An item no command answers to is a caller's mistake and must not pass for a choice
// that did nothing; a real item beside it still runs.
TEST(Routing, AnItemWithoutACommandIsAnError) {
    WindowFixture f;
    // Taken before the loop, to show that neither failed choice touched the design.
    const int weight = f.design.mechWeight;
    // Throwing does not depend on the enabled flag, so even a disabled item without a command is
    // an error.
    for (const bool enabled : {true, false}) {
        MenuItem nameless;
        nameless.caption = "&Nothing";
        nameless.enabled = enabled;
        EXPECT_THROW(chooseMenuItem(f.editor, nameless), std::invalid_argument) << enabled;
    }
    EXPECT_EQ(f.design.mechWeight, weight);
    EXPECT_TRUE(f.host.messages.empty());

    f.window.visible = true;
    f.host.confirmAnswers.push_back(true);
    MenuItem exit;
    exit.caption = "E&xit";
    // This caption differs from the File menu's "&Exit", yet the item still quits, because it is
    // the command that gets dispatched, not the caption.
    exit.command = CommandItem{MenuCommand::Exit};
    EXPECT_NO_THROW(chooseMenuItem(f.editor, exit));
    // A Yes was queued for the quit question, so a choice that really ran leaves the window
    // hidden.
    EXPECT_FALSE(f.window.visible);
}

}  // namespace
}  // namespace tarvex::test
