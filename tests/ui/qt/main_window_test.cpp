// The main window driven through its real widgets on the offscreen platform.

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <algorithm>

#include "model/summary.h"
#include "ui/qt/controls.h"
#include "ui/qt/look.h"
#include "ui/qt/qt_host.h"
#include "window_fixture.h"

using namespace tarvex;
using namespace tarvex::qt;
using tarvex::qt::test::WindowFixture;

namespace {

using P = ArmorPosition;

// A pop-up runner that records what it was shown and answers from a caption.
struct PopupRecorder {
    std::vector<Menu> shown;
    std::string choose;  // caption of the item to choose; empty: dismiss

    MainWindow::PopupRunner runner() {
        return [this](const Menu& menu, QPoint) -> const MenuItem* {
            shown.push_back(menu);
            return choose.empty() ? nullptr : menu.find(choose);
        };
    }
};

void rightPress(const test::GridCellAt& cell) {
    test::pressCell(cell, Qt::RightButton);
}

// A press at a point of a panel, received by whatever lies on top there.
void pressAt(QWidget* panel, QPoint point, Qt::MouseButton button) {
    QWidget* top = panel->childAt(point);
    if (top == nullptr) top = panel;
    QTest::mousePress(top, button, {}, top->mapFrom(panel, point));
}

void clickTopArrow(QWidget* bar) {
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, 2));
}

void clickBottomArrow(QWidget* bar) {
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - 3));
}

// Opens a menu of the bar as the user does, so that its opening step runs.
QMenu* openBarMenu(const WindowFixture& f, const char* caption) {
    auto* menu = f.window->menuBar()->findChild<QMenu*>(caption);
    if (menu == nullptr) return nullptr;
    menu->popup(f.window->mapToGlobal(QPoint(0, 0)));
    return menu;
}

QString caption(const WindowFixture& f, const QString& name) {
    return f.caption(name);
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void windowKeepsItsLayoutSize();
    void locationButtonShowsItsSlotPanel();
    void rightPressOnSlotsOpensLayoutOnlyOverSomething();
    void layoutMenuCommandActsOnTheSlot();
    void armorPanelOpensArmorList();
    void saveAndPrintNeedEverythingPlacedAndWithinTonnage();
    void listsPanelScrollsFromTenItems();
    void criticalListScrollsFromFourteenRows();
    void rowsOfTheOtherTechBaseAreDarkRed();
    void modeButtonsSwitchTheCriticalList();
    void tonnageBarUpdatesStructureArmorAndSummary();
    void totalTurnsRedOverTheTonnage();
    void armorBarRaisesWithTheUpArrowAndFollowsTheLock();
    void miscellaneousInformationFollowsTheDesign();
    void ratingsShowOnceComputed();
    void limbsFollowTheMechType();
    void hiddenUpgradeButtonConvertsTheTextDatabase();
    void haltingMessageEndsTheProgram();
    void closeBoxAsksAsExitDoes();
};

void MainWindowTest::windowKeepsItsLayoutSize() {
    WindowFixture f;
    QCOMPARE(f.window->objectName(), QStringLiteral("f_tarvex"));
    // The place Qt marks an unsaved change in follows the caption the rules set.
    QCOMPARE(f.window->windowTitle(), QStringLiteral("Tarvex[*]"));
    // The area below the menu bar is 10830 x 8475 twips.
    QCOMPARE(f.window->area()->size(), QSize(722, 565));
    QCOMPARE(f.window->width(), 722);
    QCOMPARE(f.window->height(), f.window->menuBar()->height() + 565);
    QCOMPARE(f.window->minimumSize(), f.window->maximumSize());

    // Every panel lies whole inside the area, where the layout puts it.
    const std::vector<std::pair<QString, QRect>> panels{
        {"p_armor", twipRect(120, 0, 2535, 4230)},
        {"p_move_base", twipRect(2760, 0, 7935, 1575)},
        {"p_lists", twipRect(2760, 1665, 7935, 2565)},
        {"p_summary", twipRect(120, 4320, 2535, 4110)},
        {"p_mech_layout", twipRect(2760, 4320, 3975, 4110)},
        {"p_critical_list", twipRect(6840, 4320, 3855, 4110)}};
    for (const auto& [name, rect] : panels) {
        QWidget* panel = f.find(name);
        QCOMPARE(panel->geometry(), rect);
        QVERIFY2(f.window->area()->rect().contains(panel->geometry()), qPrintable(name));
    }
    // ...and so does every control inside its panel.
    for (const auto& [name, rect] : panels) {
        QWidget* panel = f.find(name);
        for (QWidget* child : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->isHidden()) continue;
            QVERIFY2(panel->rect().contains(child->geometry()),
                     qPrintable(name + " / " + child->objectName()));
        }
    }
    // ...and every shown cell inside its grid.
    for (CellGrid* grid : f.window->findChildren<CellGrid*>()) {
        for (int i = 0; i < grid->cellCount(); ++i) {
            if (!grid->cellVisible(i)) continue;
            QVERIFY2(grid->rect().contains(grid->cellRect(i)),
                     qPrintable(grid->objectName() + " / " + grid->cellName(i)));
        }
    }
}

void MainWindowTest::locationButtonShowsItsSlotPanel() {
    WindowFixture f;
    QVERIFY(f.find("p_location(1)")->isVisible());
    QCOMPARE(f.find<Panel3D>("p_layout(1)")->bevel(), Bevel::inset);
    for (int shown : {2, 7, 3, 1}) {
        QTest::mouseClick(f.find(QStringLiteral("p_layout(%1)").arg(shown)), Qt::LeftButton);
        QCOMPARE(code(f.state.shownLocation), shown);
        for (Location location : allLocations) {
            const bool current = code(location) == shown;
            QCOMPARE(f.find(QStringLiteral("p_location(%1)").arg(code(location)))->isVisible(),
                     current);
            QCOMPARE(f.find<Panel3D>(QStringLiteral("p_layout(%1)").arg(code(location)))->bevel(),
                     current ? Bevel::inset : Bevel::raised);
        }
    }
    QCOMPARE(caption(f, "p_location(2)"), QStringLiteral("Left Torso"));
    QCOMPARE(caption(f, "d_critical_ct(4)"), QStringLiteral("Gyro"));
}

void MainWindowTest::rightPressOnSlotsOpensLayoutOnlyOverSomething() {
    WindowFixture f;
    PopupRecorder popups;
    f.window->setPopupRunner(popups.runner());

    // Head slot 4 is empty: no menu, and nothing stays selected.
    rightPress(f.cell("d_critical_hd(4)"));
    QVERIFY(popups.shown.empty());
    QVERIFY(!f.state.selectedLocation);

    // The cockpit is a fixed item: neither uninstalled nor removed from here.
    rightPress(f.cell("d_critical_hd(3)"));
    QCOMPARE(popups.shown.size(), std::size_t{1});
    const Menu& layout = popups.shown.back();
    QCOMPARE(layout.caption, std::string("Layout"));
    QVERIFY(!layout.find("&Uninstall")->enabled);
    QVERIFY(!layout.find("&Remove")->enabled);
    QVERIFY(layout.find("&Uninstall")->isDefault);
    QVERIFY(!f.state.selectedLocation);
    QCOMPARE(f.state.selectedSlot, 0);

    // A biped's lower arm actuator may be taken out.
    QTest::mouseClick(f.find("p_layout(5)"), Qt::LeftButton);
    rightPress(f.cell("d_critical_la(3)"));
    QCOMPARE(popups.shown.size(), std::size_t{2});
    QVERIFY(popups.shown.back().find("&Uninstall")->enabled);
    QVERIFY(!popups.shown.back().find("&Remove")->enabled);
    QVERIFY(f.window->lastPopup().has_value());
}

void MainWindowTest::layoutMenuCommandActsOnTheSlot() {
    WindowFixture f;
    PopupRecorder popups;
    popups.choose = "&Uninstall";
    f.window->setPopupRunner(popups.runner());
    QTest::mouseClick(f.find("p_layout(6)"), Qt::LeftButton);
    QCOMPARE(caption(f, "d_critical_ra(4)"), QStringLiteral("Hand Actuator"));
    rightPress(f.cell("d_critical_ra(4)"));
    QCOMPARE(caption(f, "d_critical_ra(4)"), QString());
    // A double-click puts it back.
    test::doubleClickCell(f.cell("d_critical_ra(4)"));
    QCOMPARE(caption(f, "d_critical_ra(4)"), QStringLiteral("Hand Actuator"));
}

void MainWindowTest::armorPanelOpensArmorList() {
    WindowFixture f;
    PopupRecorder popups;
    f.window->setPopupRunner(popups.runner());
    rightPress(f.cell("l_armor_pos(5)"));
    // Beside every figure, and on a column head (part of the panel's face), a press is the
    // panel's own.
    QWidget* panel = f.find("p_armor");
    pressAt(panel, QPoint(5, 10), Qt::RightButton);
    const test::GridCellAt head = f.cell("d_internal(1)");
    const QPoint overHead(head.rect().center().x(), head.rect().top() - 4);
    pressAt(panel, head.grid->mapTo(panel, overHead), Qt::RightButton);
    QCOMPARE(popups.shown.size(), std::size_t{3});
    for (const Menu& menu : popups.shown) {
        QCOMPARE(menu.caption, std::string("Armor List"));
        QVERIFY(std::none_of(menu.items.begin(), menu.items.end(),
                             [](const MenuItem& item) { return item.isDefault; }));
        QVERIFY(menu.find("Lock Armor (Left/Right)")->checked);
    }
    // A left press opens nothing, nor does a right press on the figures beside a label.
    QTest::mousePress(f.cell("l_armor_pos(5)").grid, Qt::LeftButton, {},
                      f.cell("l_armor_pos(5)").point());
    for (const char* figure : {"d_armor(5)", "d_internal(5)", "d_armor_max(5)"})
        rightPress(f.cell(figure));
    QCOMPARE(popups.shown.size(), std::size_t{3});
}

void MainWindowTest::saveAndPrintNeedEverythingPlacedAndWithinTonnage() {
    WindowFixture f;
    auto offered = [&] {
        QMenu* file = openBarMenu(f, "&File");
        const bool save = file->findChild<QAction*>("m_save")->isEnabled();
        const bool print = file->findChild<QAction*>("m_print")->isEnabled();
        file->hide();
        if (save != print) throw std::logic_error("Save and Print disagree");
        return save;
    };
    // Ten heat sinks wait to be placed after start-up.
    QVERIFY(!offered());
    // With nothing left to place the design may be saved and printed...
    f.design.unplaced.rows.clear();
    QVERIFY(offered());
    // ...but not while it is over its tonnage.
    f.find<ValueScrollBar>("v_walk")->moveTo(14);
    QVERIFY(overWeight(f.design));
    QVERIFY(!offered());
}

void MainWindowTest::listsPanelScrollsFromTenItems() {
    WindowFixture f;
    auto* bar = f.find<ValueScrollBar>("v_list_box");
    bool sawLongList = false;
    for (int base = 1; base <= 2; ++base) {
        QTest::mouseClick(f.find(QStringLiteral("o_list_base(%1)").arg(base)), Qt::LeftButton, {},
                          QPoint(5, 5));
        for (int type = 1; type <= 6; ++type) {
            QTest::mouseClick(f.find(QStringLiteral("o_list_type(%1)").arg(type)), Qt::LeftButton,
                              {}, QPoint(5, 5));
            QCOMPARE(code(f.state.listBase), base);
            QCOMPARE(listNumber(f.state.listType), type);
            const int count = f.editor.table.count(base, type);
            QCOMPARE(bar->modelMaximum(), count >= 10 ? count - 9 : 0);
            QCOMPARE(caption(f, "d_list_box(1)"),
                     count >= 1 ? QString::fromStdString(f.editor.table.at(base, type, 1).name)
                                : QString());
            sawLongList |= count >= 10;
            if (count < 11) continue;
            // One step down shows the list one item further on.
            clickBottomArrow(bar);
            QCOMPARE(bar->modelValue(), 1);
            QCOMPARE(caption(f, "d_list_box(1)"),
                     QString::fromStdString(f.editor.table.at(base, type, 2).name));
            QCOMPARE(caption(f, "d_list_box(9)"),
                     QString::fromStdString(f.editor.table.at(base, type, 10).name));
            bar->moveTo(0);
        }
    }
    // Every list of the shipped table is long enough to scroll; the bar's range of a
    // shorter one is checked above all the same.
    QVERIFY(sawLongList);
}

void MainWindowTest::criticalListScrollsFromFourteenRows() {
    WindowFixture f;
    auto* heatSinks = f.find<ValueScrollBar>("v_heat_sinks");
    auto* bar = f.find<ValueScrollBar>("v_critical_list");
    QVERIFY(heatSinks->largerAtTop());
    QCOMPARE(f.design.unplaced.size(), 10);
    heatSinks->moveTo(13);
    QCOMPARE(f.design.unplaced.size(), 13);
    QCOMPARE(bar->modelMaximum(), 0);
    QVERIFY(!caption(f, "d_critical_list(13)").isEmpty());
    // The up arrow of the heat sink bar adds one more: now the list scrolls by one.
    clickTopArrow(heatSinks);
    QCOMPARE(f.design.heatSinks.value, 14);
    QCOMPARE(f.design.unplaced.size(), 14);
    QCOMPARE(bar->modelMaximum(), 1);
    clickBottomArrow(bar);
    QCOMPARE(bar->modelValue(), 1);
    QVERIFY(!caption(f, "d_critical_list(13)").isEmpty());
    // Back to 13 rows: the scroll value falls with the maximum.
    clickBottomArrow(heatSinks);
    QCOMPARE(bar->modelMaximum(), 0);
    QCOMPARE(bar->modelValue(), 0);
}

void MainWindowTest::rowsOfTheOtherTechBaseAreDarkRed() {
    WindowFixture f;
    auto rowColours = [&](const QColor& expected) {
        for (int k = 1; k <= listPanelRows; ++k)
            for (const char* column : {"d_list_box", "d_list_box_weight", "d_list_box_range"})
                if (f.cell(QStringLiteral("%1(%2)").arg(column).arg(k)).textColour() != expected)
                    return false;
        return true;
    };
    QVERIFY(rowColours(buttonTextColour()));
    QTest::mouseClick(f.find("o_list_base(2)"), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(f.find<QRadioButton>("o_list_base(2)")->isChecked());
    QVERIFY(rowColours(QColor(128, 0, 0)));
    QTest::mouseClick(f.find("o_list_base(1)"), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(rowColours(buttonTextColour()));
    // The critical list's heat sinks are of the design's own tech base.
    QCOMPARE(f.cell("d_critical_list(1)").textColour(), buttonTextColour());
}

void MainWindowTest::modeButtonsSwitchTheCriticalList() {
    WindowFixture f;
    auto* frame = f.find<FramePanel>("p_critical_list");
    QCOMPARE(frame->caption(), QStringLiteral("Critical List"));
    QTest::mouseClick(f.find("p_mode(2)"), Qt::LeftButton);
    QCOMPARE(f.state.criticalListMode, CriticalListMode::WeaponList);
    QCOMPARE(frame->caption(), QStringLiteral("Weapon List"));
    QVERIFY(f.shown("l_list_name(2)"));
    QVERIFY(!f.shown("l_list_name(1)"));
    QCOMPARE(f.find<Panel3D>("p_mode(2)")->bevel(), Bevel::inset);
    QCOMPARE(f.find<Panel3D>("p_mode(1)")->bevel(), Bevel::raised);
    // Nothing is mounted yet, so the Weapon List is empty.
    QCOMPARE(caption(f, "d_critical_list(1)"), QString());
    QTest::mouseClick(f.find("p_mode(1)"), Qt::LeftButton);
    QCOMPARE(frame->caption(), QStringLiteral("Critical List"));
    QVERIFY(!caption(f, "d_critical_list(1)").isEmpty());
}

void MainWindowTest::tonnageBarUpdatesStructureArmorAndSummary() {
    WindowFixture f;
    auto* tonnage = f.find<ValueScrollBar>("v_mech_weight");
    QVERIFY(tonnage->largerAtTop());
    struct Case {
        int tons;
        const char* leftTorso;  // internal structure
        const char* centreTorso;
        const char* leftTorsoMax;
        const char* structure;  // summary category 4
        const char* total;
        const char* remaining;
    };
    // The first case is the up arrow from 20 tons; the others move the bar directly.
    const std::vector<Case> cases{
        {25, "6", "8", " /12", "2.50", "5.50", "19.50"},
        {100, "21", "31", " /42", "10.00", "13.00", "87.00"},
        {10, "3", "4", " /6", "1.00", "4.00", "6.00"},
    };
    for (const Case& c : cases) {
        if (c.tons == 25)
            clickTopArrow(tonnage);
        else
            tonnage->moveTo(c.tons);
        QCOMPARE(f.design.mechWeight, c.tons);
        QCOMPARE(tonnage->modelValue(), c.tons);
        QCOMPARE(caption(f, "d_mech_weight"), QString::number(c.tons));
        QCOMPARE(caption(f, "d_internal(2)"), QString::fromLatin1(c.leftTorso));
        QCOMPARE(caption(f, "d_internal(3)"), QString::fromLatin1(c.centreTorso));
        QCOMPARE(caption(f, "d_armor_max(2)"), QString::fromLatin1(c.leftTorsoMax));
        QCOMPARE(caption(f, "d_armor_max(12)"), QString::fromLatin1(c.leftTorsoMax));
        QCOMPARE(f.find<ValueScrollBar>("v_armor(2)")->modelMaximum(),
                 f.design.armorMaximum[P::LeftTorso]);
        QCOMPARE(caption(f, "d_weight(4)"), QString::fromLatin1(c.structure));
        QCOMPARE(caption(f, "d_weight(0)"), QString::fromLatin1(c.total));
        QCOMPARE(caption(f, "d_weight(10)"), QString::fromLatin1(c.remaining));
        QCOMPARE(caption(f, "l_weight(10)"), QStringLiteral("Tonnage Remaining:"));
    }
    // The head's maximum never follows the tonnage.
    QCOMPARE(caption(f, "d_armor_max(1)"), QStringLiteral(" /9"));
}

void MainWindowTest::totalTurnsRedOverTheTonnage() {
    WindowFixture f;
    auto* walk = f.find<ValueScrollBar>("v_walk");
    // 20 tons at walk 14: a 280 engine of 16 tons alone nearly fills the frame.
    walk->moveTo(14);
    QCOMPARE(caption(f, "d_engine_rating"), QStringLiteral("280"));
    QCOMPARE(caption(f, "d_weight(0)"), QStringLiteral("24.00"));
    QCOMPARE(f.cell("d_weight(0)").textColour(), QColor(255, 0, 0));
    QCOMPARE(f.cell("l_weight(0)").textColour(), QColor(255, 0, 0));
    QCOMPARE(caption(f, "d_weight(10)"), QStringLiteral("0.00"));
    walk->moveTo(5);
    QCOMPARE(caption(f, "d_engine_rating"), QStringLiteral("100"));
    QCOMPARE(f.cell("d_weight(0)").textColour(), buttonTextColour());
    QCOMPARE(f.cell("l_weight(0)").textColour(), buttonTextColour());
}

void MainWindowTest::armorBarRaisesWithTheUpArrowAndFollowsTheLock() {
    WindowFixture f;
    auto* leftArm = f.find<ValueScrollBar>("v_armor(5)");
    clickTopArrow(leftArm);
    clickTopArrow(leftArm);
    QCOMPARE(f.design.armor[P::LeftArm], 2);
    QCOMPARE(caption(f, "d_armor(5)"), QStringLiteral("2"));
    // The lock is on: the right arm follows, and the armor factor counts both.
    QCOMPARE(caption(f, "d_armor(6)"), QStringLiteral("2"));
    QCOMPARE(f.find<ValueScrollBar>("v_armor(6)")->modelValue(), 2);
    QCOMPARE(caption(f, "d_armor_val"), QStringLiteral("4"));
    QCOMPARE(caption(f, "d_weight(5)"), QStringLiteral("0.25"));
    // No armor position goes past its maximum.
    leftArm->moveTo(50);
    QCOMPARE(f.design.armor[P::LeftArm], 6);
    QCOMPARE(leftArm->modelValue(), 6);
}

void MainWindowTest::miscellaneousInformationFollowsTheDesign() {
    WindowFixture f;
    QCOMPARE(caption(f, "l_engine_rating"), QStringLiteral("Engine Rating:"));
    QCOMPARE(caption(f, "d_battle_value"), QStringLiteral("n/a"));
    QCOMPARE(caption(f, "d_mech_cost"), QStringLiteral("n/a"));
    QVERIFY(!f.shown("l_jump_boosters"));
    QVERIFY(!f.find("v_jump_boosters")->isVisible());
    QVERIFY(!f.shown("d_heat_qty"));

    // 85 tons at walk 5: a large engine.
    f.find<ValueScrollBar>("v_mech_weight")->moveTo(85);
    f.find<ValueScrollBar>("v_walk")->moveTo(5);
    QCOMPARE(caption(f, "d_engine_rating"), QStringLiteral("425"));
    QCOMPARE(caption(f, "l_engine_rating"), QStringLiteral("Large Engine Rating:"));
    QCOMPARE(caption(f, "d_walk"), QStringLiteral("5"));
    QCOMPARE(caption(f, "d_run"), QStringLiteral("8"));
    QCOMPARE(caption(f, "d_weight(1)"), QStringLiteral("79.50"));

    // Menu choices show and hide their figures.
    auto choose = [&](const char* menuCaption, const char* item) {
        QMenu* menu = openBarMenu(f, menuCaption);
        menu->findChild<QAction*>(item)->trigger();
        menu->hide();
    };
    choose("&Jump Jets", "m_mechanical");
    QVERIFY(f.design.jumpSecondary);
    QVERIFY(f.shown("l_jump_boosters"));
    QVERIFY(f.find("v_jump_boosters")->isVisible());
    choose("&Heat Sinks", "m_heat_sinks(2)");
    QCOMPARE(f.design.heatSinkType, HeatSinkType::Double);
    QVERIFY(f.shown("d_heat_qty"));
    QCOMPARE(caption(f, "d_heat_qty"), QStringLiteral("(20)"));
}

void MainWindowTest::ratingsShowOnceComputed() {
    WindowFixture f;
    auto choose = [&](const char* item) {
        QMenu* menu = openBarMenu(f, "&Edit");
        menu->findChild<QAction*>(item)->trigger();
        menu->hide();
    };
    // The start-up design: 33 structure points × 1.5 + 5 tons used, standing still.
    choose("m_battle_value");
    QCOMPARE(caption(f, "d_battle_value"), QStringLiteral("55"));
    QCOMPARE(caption(f, "d_mech_cost"), QStringLiteral("n/a"));
    // 361.2 thousand for the 20-ton frame without an engine rating, × 1.2.
    choose("m_price");
    QCOMPARE(caption(f, "d_mech_cost"), QStringLiteral("433,440"));
    QCOMPARE(f.host.messages.size(), std::size_t{2});
    // Nothing recomputes them while the design changes.
    f.find<ValueScrollBar>("v_walk")->moveTo(5);
    QCOMPARE(caption(f, "d_battle_value"), QStringLiteral("55"));
    QCOMPARE(caption(f, "d_mech_cost"), QStringLiteral("433,440"));
}

void MainWindowTest::limbsFollowTheMechType() {
    WindowFixture f;
    auto choose = [&](const char* item) {
        QMenu* menu = openBarMenu(f, "&Mech Type");
        QVERIFY(menu != nullptr);
        menu->findChild<QAction*>(item)->trigger();
        menu->hide();
    };
    QTest::mouseClick(f.find("p_layout(5)"), Qt::LeftButton);
    choose("m_mech_type(2)");
    QCOMPARE(f.design.mechType, MechType::Armless);
    for (const char* name : {"p_layout(5)", "p_layout(6)", "v_armor(5)", "d_armor(6)",
                             "l_armor_pos(5)", "d_internal(6)", "p_location(5)"})
        QVERIFY2(!f.shown(name), name);
    // The arm that was shown is gone: the head is shown instead.
    QVERIFY(f.find("p_location(1)")->isVisible());

    choose("m_mech_type(3)");
    QCOMPARE(f.design.mechType, MechType::Quad);
    QVERIFY(f.find("v_armor(5)")->isVisible());
    QVERIFY(f.find("p_layout(6)")->isVisible());
    QCOMPARE(caption(f, "p_layout(5)"), QStringLiteral("Left Front Leg"));
    QCOMPARE(caption(f, "l_armor_pos(8)"), QStringLiteral("Right Back Leg:"));
    QTest::mouseClick(f.find("p_layout(6)"), Qt::LeftButton);
    QCOMPARE(caption(f, "p_location(6)"), QStringLiteral("Right Front Leg"));
    // Six slots: the panel ends just below the sixth cell and the seventh is not shown.
    QCOMPARE(f.find("p_location(6)")->height(), px(slotCellTop(6) + slotCellHeight) + 2);
    QVERIFY(f.shown("d_critical_ra(6)"));
    QVERIFY(!f.shown("d_critical_ra(7)"));
    QCOMPARE(caption(f, "d_critical_ra(1)"), QStringLiteral("Hip Actuator"));

    choose("m_mech_type(1)");
    QCOMPARE(caption(f, "l_armor_pos(5)"), QStringLiteral("Left Arm:"));
    QCOMPARE(caption(f, "p_location(6)"), QStringLiteral("Right Arm"));
    // Ten slots: the panel ends just below the tenth cell.
    QCOMPARE(f.find("p_location(6)")->height(), px(slotCellTop(10) + slotCellHeight) + 2);
    QCOMPARE(caption(f, "d_critical_ra(1)"), QStringLiteral("Shoulder Actuator"));
}

void MainWindowTest::hiddenUpgradeButtonConvertsTheTextDatabase() {
    WindowFixture f;
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The shipped text database with its first Inner Sphere energy weapon renamed.
    QFile shipped(QStringLiteral(TARVEX_SOURCE_DIR "/data/mechdata.sav"));
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    QByteArray text = shipped.readAll();
    QVERIFY(text.contains("\"Small Laser\",0.5,1,"));
    text.replace("\"Small Laser\",0.5,1,", "\"Pulse Cutter\",2.5,1,");
    QFile sav(folder.filePath("mechdata.sav"));
    QVERIFY(sav.open(QIODevice::WriteOnly));
    sav.write(text);
    sav.close();
    f.editor.programFolder = folder.path().toStdString();
    QCOMPARE(f.caption("d_list_box(1)").trimmed(), QStringLiteral("Small Laser"));
    auto* upgrade = f.find<QPushButton>("cb_upgrade");
    QVERIFY(!upgrade->isVisible());
    QCOMPARE(upgrade->text(), QStringLiteral("Upgrade"));
    upgrade->click();
    QVERIFY(QFileInfo(folder.filePath("mechdata.bin")).size() > 0);
    QVERIFY(!f.host.messages.empty());
    QVERIFY(f.window->isVisible());
    // The running window shows the converted table at once.
    QCOMPARE(f.caption("d_list_box(1)").trimmed(), QStringLiteral("Pulse Cutter"));
    QCOMPARE(f.caption("d_list_box_weight(1)").trimmed(), QStringLiteral("2.5"));
}

// The close box runs Exit's question: No keeps the window, Yes closes it.
void MainWindowTest::closeBoxAsksAsExitDoes() {
    for (const bool yes : {false, true}) {
        WindowFixture f;
        f.host.confirmAnswers.push_back(yes);
        f.window->close();
        QCOMPARE(f.host.messages.size(), std::size_t{1});
        QVERIFY(f.host.messages[0].rfind("Are you sure you want to quit?", 0) == 0);
        QCOMPARE(f.window->isVisible(), !yes);
        QCOMPARE(f.state.visible, !yes);
    }
}

void MainWindowTest::haltingMessageEndsTheProgram() {
    WindowFixture f;
    test::doubleClickCell(f.cell("d_list_box(1)"));
    QCOMPARE(f.design.mounted.count, 1);
    f.host.haltOnConfirm = true;
    QEventLoop loop;
    QTimer::singleShot(0, [&] {
        QMenu* edit = openBarMenu(f, "&Edit");
        QAction* removeAll = edit->findChild<QAction*>("m_remove_all");
        QVERIFY(removeAll->isEnabled());
        removeAll->trigger();
    });
    QCOMPARE(loop.exec(), 3);  // the halted status of both programs
    QCOMPARE(f.host.halts.size(), std::size_t{1});
    QVERIFY(!f.window->isVisible());
    // Nothing ran past the halt.
    QCOMPARE(f.design.mounted.count, 1);
}

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
