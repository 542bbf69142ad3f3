// Placing items and setting the jump, booster and heat sink counts through the main
// window's real widgets, with the desktop host's own Multiple Area Installation window.

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "ui/qt/controls.h"
#include "ui/qt/multi_area_window.h"
#include "ui/qt/qt_host.h"
#include "window_fixture.h"

using namespace tarvex;
using namespace tarvex::qt;

namespace {

// The desktop host with its message boxes recorded instead of shown; the split of an
// item over two locations still goes through its real, modal window.
class SplitHost : public QtHost {
public:
    std::vector<std::string> messages;
    std::vector<std::string> halts;

    void showMessage(const std::string& text, const std::string&) override {
        messages.push_back(text);
    }
    bool confirm(const std::string& text) override {
        messages.push_back(text);
        return false;
    }
    bool ask(const std::string& text, const std::string&) override {
        messages.push_back(text);
        return false;
    }

protected:
    void showHalt(const std::string& text) override { halts.push_back(text); }
};

struct PlacementFixture {
    MechDesign design;
    WindowState state;
    SplitHost host;
    WindowEditor editor{{design, test::shippedTable(), host, TARVEX_PROGRAM_DIR}, state};
    std::unique_ptr<MainWindow> window;

    PlacementFixture() {
        openMainWindow(editor);
        window = std::make_unique<MainWindow>(editor);
        host.setParentWindow(window.get());
        host.setSplitDesign(&design);
        window->show();
        state.visible = true;
    }

    template <typename T = Panel3D>
    T* find(const QString& name) const {
        T* widget = window->findChild<T*>(name);
        if (widget == nullptr) throw std::runtime_error("no widget named " + name.toStdString());
        return widget;
    }
    test::GridCellAt cell(const QString& name) const { return test::findCell(window.get(), name); }
    // What a panel or a grid's cell of a control name shows, and whether it is shown.
    QString caption(const QString& name) const {
        if (auto* panel = window->findChild<Panel3D*>(name)) return panel->caption();
        return cell(name).caption();
    }
    bool shown(const QString& name) const { return cell(name).isVisible(); }

    // The captions of the critical list's rows that show something.
    QStringList criticalRows() const {
        QStringList rows;
        for (int n = 1; n <= criticalListRows; ++n) {
            const QString text = caption(QStringLiteral("d_critical_list(%1)").arg(n));
            if (!text.isEmpty()) rows << text;
        }
        return rows;
    }
    // The first visible row of the critical list showing `text` (0: none).
    int criticalRowOf(const QString& text) const {
        for (int n = 1; n <= criticalListRows; ++n)
            if (caption(QStringLiteral("d_critical_list(%1)").arg(n)) == text) return n;
        return 0;
    }
    int slotsShowing(const char* code, int count, const QString& text) const {
        int found = 0;
        for (int slot = 1; slot <= count; ++slot)
            found += caption(QStringLiteral("d_critical_%1(%2)").arg(code).arg(slot)) == text;
        return found;
    }
};

void clickTopArrow(QWidget* bar, int times = 1) {
    for (int i = 0; i < times; ++i)
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, 2));
}

// Chooses a command as the user does: a click on the menu bar's title, then on the item.
void chooseFromMenuBar(const PlacementFixture& f, const char* menuCaption, const char* action) {
    QMenuBar* bar = f.window->menuBar();
    auto* menu = bar->findChild<QMenu*>(menuCaption);
    QVERIFY2(menu != nullptr, menuCaption);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    QTRY_VERIFY2(menu->isVisible(), menuCaption);
    auto* item = menu->findChild<QAction*>(action);
    QVERIFY2(item != nullptr && item->isEnabled(), action);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    QTRY_VERIFY2(!menu->isVisible(), menuCaption);
}

// Runs `drive` on the Multiple Area Installation window as soon as it is shown. The
// window is modal, so it is driven from the event loop it runs; whatever `drive` leaves
// open is aborted, so a failed check cannot leave the test waiting on the window.
class SplitDriver {
public:
    explicit SplitDriver(std::function<void(QDialog&)> drive) : drive_(std::move(drive)) {
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<QDialog*>(top);
                if (dialog == nullptr || !dialog->isVisible() ||
                    dialog->windowTitle() != QStringLiteral("Multiple Area Installation"))
                    continue;
                poll_.stop();
                ++opened;
                drive_(*dialog);
                if (dialog->isVisible()) dialog->reject();
                return;
            }
        });
        poll_.start(10);
    }
    int opened = 0;

private:
    std::function<void(QDialog&)> drive_;
    QTimer poll_;
};

}  // namespace

class PlacementWindowTest : public QObject {
    Q_OBJECT

private slots:
    void doubleClicksInstallAndUninstallAHeatSink();
    void splitItemGoesOverLeftAndCentreTorso();
    void jumpBoosterAndHeatSinkBarsShowTheirValues();
    void cockpitAndInternalMenusOfferAndApplyTheirChoices();
};

void PlacementWindowTest::doubleClicksInstallAndUninstallAHeatSink() {
    PlacementFixture f;
    // Start-up leaves the ten heat sinks of a walk-0 engine unplaced.
    QCOMPARE(f.criticalRows(), QStringList(10, QStringLiteral("Heat Sink")));
    QTest::mouseClick(f.find("p_layout(5)"), Qt::LeftButton);
    QVERIFY(f.find("p_location(5)")->isVisible());
    // Slots 1 to 4 of the arm hold its actuators; slot 5 is the first free one.
    QCOMPARE(f.caption("d_critical_la(4)"), QStringLiteral("Hand Actuator"));
    QCOMPARE(f.caption("d_critical_la(5)"), QString());

    // The double-click lands on the row's criticals column: any cell of the row will do.
    test::doubleClickCell(f.cell("d_critical_list_critical(3)"));
    QCOMPARE(f.caption("d_critical_la(5)"), QStringLiteral("Heat Sink"));
    QCOMPARE(f.caption("d_critical_la(6)"), QString());
    QCOMPARE(f.criticalRows(), QStringList(9, QStringLiteral("Heat Sink")));
    QCOMPARE(f.design.unplaced.size(), 9);

    // A second one goes into the next free slot of the same arm.
    test::doubleClickCell(f.cell("d_critical_list(1)"));
    QCOMPARE(f.caption("d_critical_la(6)"), QStringLiteral("Heat Sink"));
    QCOMPARE(f.criticalRows().size(), 8);

    // Double-clicking the first one's slot sends it back to the list.
    test::doubleClickCell(f.cell("d_critical_la(5)"));
    QCOMPARE(f.caption("d_critical_la(5)"), QString());
    QCOMPARE(f.caption("d_critical_la(6)"), QStringLiteral("Heat Sink"));
    QCOMPARE(f.criticalRows(), QStringList(9, QStringLiteral("Heat Sink")));
    // An empty slot's double-click changes nothing.
    test::doubleClickCell(f.cell("d_critical_la(7)"));
    QCOMPARE(f.criticalRows().size(), 9);
    QCOMPARE(f.slotsShowing("la", 10, QStringLiteral("Heat Sink")), 1);
    QVERIFY(f.host.messages.empty());
}

void PlacementWindowTest::splitItemGoesOverLeftAndCentreTorso() {
    PlacementFixture f;
    // The default centre torso has only slots 11 and 12 free. A Compact engine gives up
    // three of its engine slots (10, 9, 8), so there is room for four of the cannon's
    // ten criticals beside the six in the left torso.
    chooseFromMenuBar(f, "E&ngine", "m_engine(2)");
    if (QTest::currentTestFailed()) return;
    QCOMPARE(f.design.engine, EngineType::Compact);
    for (int slot = 8; slot <= 12; ++slot)
        QCOMPARE(f.caption(QStringLiteral("d_critical_ct(%1)").arg(slot)), QString());

    // The cannon is added from the lists panel's Ballistic Weapons.
    QTest::mouseClick(f.find<QWidget>("o_list_type(2)"), Qt::LeftButton, {}, QPoint(5, 5));
    int listRow = 0;
    for (int k = 1; k <= listPanelRows && listRow == 0; ++k)
        if (f.caption(QStringLiteral("d_list_box(%1)").arg(k)) == QStringLiteral("AC/20"))
            listRow = k;
    QVERIFY(listRow != 0);
    QCOMPARE(f.caption(QStringLiteral("d_list_box_critical(%1)").arg(listRow)),
             QStringLiteral("10"));
    test::doubleClickCell(f.cell(QStringLiteral("d_list_box(%1)").arg(listRow)));
    const int criticalRow = f.criticalRowOf(QStringLiteral("AC/20"));
    QVERIFY(criticalRow != 0);

    QTest::mouseClick(f.find("p_layout(2)"), Qt::LeftButton);
    QCOMPARE(f.find("p_location(2)")->caption(), QStringLiteral("Left Torso"));

    // "Abort" places nothing and says nothing: the cannon stays in the list.
    {
        SplitDriver abort([](QDialog& dialog) {
            QTest::mouseClick(dialog.findChild<QWidget*>("cb_abort"), Qt::LeftButton);
        });
        test::doubleClickCell(f.cell(QStringLiteral("d_critical_list(%1)").arg(criticalRow)));
        QCOMPARE(abort.opened, 1);
        QCOMPARE(f.criticalRowOf(QStringLiteral("AC/20")), criticalRow);
        QCOMPARE(f.slotsShowing("lt", 10, QStringLiteral("AC/20")), 0);
        QVERIFY(f.host.messages.empty());
    }

    QString primaryLabel, neededShown;
    SplitDriver driver([&](QDialog& dialog) {
        auto* primary = dialog.findChild<ValueScrollBar*>("v_location(1)");
        auto* secondary = dialog.findChild<ValueScrollBar*>("v_location(2)");
        auto* confirm = dialog.findChild<QPushButton*>("cb_confirm");
        QVERIFY(primary && secondary && confirm);
        primaryLabel = dialog.findChild<Panel3D*>("l_location(1)")->caption();
        neededShown = dialog.findChild<Panel3D*>("d_location(0)")->caption();
        // The left torso's ten free slots would take it whole: four down arrows leave 6.
        QCOMPARE(primary->modelValue(), 10);
        for (int i = 0; i < 4; ++i)
            QTest::mouseClick(primary, Qt::LeftButton, {},
                              QPoint(primary->width() / 2, primary->height() - 2));
        QCOMPARE(dialog.findChild<Panel3D*>("d_location(1)")->caption(), QStringLiteral("6"));
        QVERIFY(!confirm->isEnabled());
        QTest::mouseClick(dialog.findChild<QWidget*>("p_install(3)"), Qt::LeftButton);
        QCOMPARE(dialog.findChild<Panel3D*>("l_location(2)")->caption(),
                 QStringLiteral("Center Torso:"));
        QCOMPARE(secondary->modelMaximum(), 5);
        QCOMPARE(dialog.findChild<Panel3D*>("d_location(2)")->caption(), QStringLiteral("4"));
        QVERIFY(confirm->isEnabled());
        QTest::mouseClick(confirm, Qt::LeftButton);
    });
    test::doubleClickCell(f.cell(QStringLiteral("d_critical_list(%1)").arg(criticalRow)));
    QCOMPARE(driver.opened, 1);
    QCOMPARE(primaryLabel, QStringLiteral("Left Torso:"));
    QCOMPARE(neededShown, QStringLiteral("10"));

    // Six in the left torso from its first slot, four in the lowest free centre slots.
    QCOMPARE(f.slotsShowing("lt", 10, QStringLiteral("AC/20")), 6);
    for (int slot = 1; slot <= 6; ++slot)
        QCOMPARE(f.caption(QStringLiteral("d_critical_lt(%1)").arg(slot)), QStringLiteral("AC/20"));
    QTest::mouseClick(f.find("p_layout(3)"), Qt::LeftButton);
    QCOMPARE(f.slotsShowing("ct", 12, QStringLiteral("AC/20")), 4);
    for (int slot = 8; slot <= 11; ++slot)
        QCOMPARE(f.caption(QStringLiteral("d_critical_ct(%1)").arg(slot)), QStringLiteral("AC/20"));
    QCOMPARE(f.caption("d_critical_ct(12)"), QString());
    QCOMPARE(f.criticalRowOf(QStringLiteral("AC/20")), 0);
    QCOMPARE(f.criticalRows().size(), 10);
    QVERIFY(f.host.messages.empty());

    // Double-clicking one of its centre torso slots takes the whole cannon out of both.
    test::doubleClickCell(f.cell("d_critical_ct(9)"));
    QCOMPARE(f.slotsShowing("ct", 12, QStringLiteral("AC/20")), 0);
    QCOMPARE(f.slotsShowing("lt", 10, QStringLiteral("AC/20")), 0);
    QVERIFY(f.criticalRowOf(QStringLiteral("AC/20")) != 0);
    QVERIFY(f.host.halts.empty());
}

void PlacementWindowTest::jumpBoosterAndHeatSinkBarsShowTheirValues() {
    PlacementFixture f;
    // 25 tons (one up arrow from 20) and walk 4: a rating-100 engine with 4 integral
    // heat sinks, so 6 of the 10 heat sinks wait in the critical list.
    clickTopArrow(f.find<QWidget>("v_mech_weight"));
    clickTopArrow(f.find<QWidget>("v_walk"), 4);
    QCOMPARE(f.caption("d_mech_weight"), QStringLiteral("25"));
    QCOMPARE(f.caption("d_walk"), QStringLiteral("4"));
    QCOMPARE(f.caption("d_engine_rating"), QStringLiteral("100"));
    QCOMPARE(f.criticalRows(), QStringList(6, QStringLiteral("Heat Sink")));
    QCOMPARE(f.caption("l_weight(6)"), QStringLiteral("Jump Jets:"));
    QCOMPARE(f.caption("d_weight(6)"), QStringLiteral("0.00"));

    // Three jumping MP: three jump jet items, half a ton each below 60 tons.
    auto* jump = f.find<ValueScrollBar>("v_jump_rating");
    QCOMPARE(jump->modelMaximum(), 4);
    clickTopArrow(jump, 3);
    QCOMPARE(f.caption("d_jump_rating"), QStringLiteral("3"));
    QCOMPARE(f.caption("d_weight(6)"), QStringLiteral("1.50"));
    QCOMPARE(f.criticalRows().count(QStringLiteral("Jump Jet")), 3);
    // The walk caps it: a fifth MP is not offered.
    clickTopArrow(jump, 2);
    QCOMPARE(f.caption("d_jump_rating"), QStringLiteral("4"));
    QTest::mouseClick(jump, Qt::LeftButton, {}, QPoint(jump->width() / 2, jump->height() - 2));
    QCOMPARE(f.caption("d_jump_rating"), QStringLiteral("3"));
    QCOMPARE(f.criticalRows().count(QStringLiteral("Jump Jet")), 3);

    // Mechanical boosters fill the legs' free slots 5 and 6 and show their bar.
    QVERIFY(!f.find<QWidget>("v_jump_boosters")->isVisible());
    chooseFromMenuBar(f, "&Jump Jets", "m_mechanical");
    if (QTest::currentTestFailed()) return;
    auto* boosters = f.find<ValueScrollBar>("v_jump_boosters");
    QVERIFY(boosters->isVisible());
    QVERIFY(f.shown("d_jump_boosters"));
    QCOMPARE(f.caption("d_jump_boosters"), QStringLiteral("0"));
    QTest::mouseClick(f.find("p_layout(7)"), Qt::LeftButton);
    QCOMPARE(f.caption("d_critical_ll(5)"), QStringLiteral("Mechanical Jump Booster"));
    QCOMPARE(f.caption("d_critical_ll(6)"), QStringLiteral("Mechanical Jump Booster"));
    // One booster MP at 25 tons is 1.25 tons, rounded up to the half ton: 1.50.
    clickTopArrow(boosters);
    QCOMPARE(f.caption("d_jump_boosters"), QStringLiteral("1"));
    QCOMPARE(f.caption("d_weight(6)"), QStringLiteral("3.00"));
    // Three: 3.75 tons, rounded up to 4.00.
    clickTopArrow(boosters, 2);
    QCOMPARE(f.caption("d_jump_boosters"), QStringLiteral("3"));
    QCOMPARE(f.caption("d_weight(6)"), QStringLiteral("5.50"));

    // Twelve heat sinks: two more items to place, and two tons (the first ten are free).
    auto* heatSinks = f.find<ValueScrollBar>("v_heat_sinks");
    clickTopArrow(heatSinks, 2);
    QCOMPARE(f.caption("d_heat_sinks"), QStringLiteral("12"));
    QCOMPARE(f.caption("l_weight(7)"), QStringLiteral("Heat Sinks:"));
    QCOMPARE(f.caption("d_weight(7)"), QStringLiteral("2.00"));
    QCOMPARE(f.criticalRows().count(QStringLiteral("Heat Sink")), 8);
    QVERIFY(!f.shown("d_heat_qty"));
    // Double heat sinks dissipate twice their count, shown beside the bar.
    chooseFromMenuBar(f, "&Heat Sinks", "m_heat_sinks(2)");
    if (QTest::currentTestFailed()) return;
    QVERIFY(f.shown("d_heat_qty"));
    QCOMPARE(f.caption("d_heat_qty"), QStringLiteral("(24)"));
    QCOMPARE(f.caption("d_weight(7)"), QStringLiteral("2.00"));
    QVERIFY(f.host.messages.empty());
}

QTEST_MAIN(PlacementWindowTest)
void PlacementWindowTest::cockpitAndInternalMenusOfferAndApplyTheirChoices() {
    PlacementFixture f;
    QMenuBar* bar = f.window->menuBar();
    auto* cockpit = bar->findChild<QMenu*>("&Cockpit");
    QVERIFY(cockpit != nullptr);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(cockpit->menuAction()).center());
    QTRY_VERIFY(cockpit->isVisible());
    // A 20-ton Inner Sphere design has neither the console nor the imaging display.
    QVERIFY(!cockpit->findChild<QAction*>("m_cockpit(2)")->isEnabled());
    QVERIFY(!cockpit->findChild<QAction*>("m_cockpit(3)")->isEnabled());
    QVERIFY(cockpit->findChild<QAction*>("m_cockpit(5)")->isEnabled());
    cockpit->close();
    QTRY_VERIFY(!cockpit->isVisible());

    chooseFromMenuBar(f, "&Cockpit", "m_sensors(7)");
    if (QTest::currentTestFailed()) return;
    QCOMPARE(f.caption("d_critical_hd(4)"), QStringLiteral("Multi-trac II Targeting"));

    QVERIFY(!f.shown("d_run_masc"));
    chooseFromMenuBar(f, "&Internal", "m_myomer(3)");
    if (QTest::currentTestFailed()) return;
    QCOMPARE(f.design.myomer, Myomer::Masc);
    QVERIFY(f.shown("d_run_masc"));
    QCOMPARE(f.design.unplaced.size(), 11);
}

#include "placement_window_test.moc"
