// The window as a person uses it from the keyboard and the mouse wheel, with real key,
// mouse and wheel events on the offscreen platform: the lists and slots, the value
// boxes, Find Item, the ratings kept current, and what the window says and shows.

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest>

#include "model/formats.h"
#include "ratings/ratings.h"
#include "ui/edit_history.h"
#include "ui/qt/controls.h"
#include "window_fixture.h"

using namespace tarvex;
using namespace tarvex::qt;
using tarvex::qt::test::WindowFixture;

namespace {

using P = ArmorPosition;

// A notch of the wheel over a point of a widget, as the platform sends it.
void wheel(QWidget* widget, QPoint at, int notches) {
    QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

void key(QWidget* widget, int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(widget, static_cast<Qt::Key>(k), modifiers);
}

// Opens a bar menu as the user does and triggers one of its items by control name.
void trigger(const WindowFixture& f, const char* menuCaption, const char* name) {
    auto* menu = f.window->menuBar()->findChild<QMenu*>(menuCaption);
    QVERIFY(menu != nullptr);
    menu->popup(f.window->mapToGlobal(QPoint(0, 0)));
    QAction* action = menu->findChild<QAction*>(name);
    QVERIFY(action != nullptr);
    action->trigger();
    menu->hide();
}

// A pop-up runner that records the pop-ups shown and dismisses them.
struct PopupRecorder {
    std::vector<std::string> shown;
    MainWindow::PopupRunner runner() {
        return [this](const Menu& menu, QPoint) -> const MenuItem* {
            shown.push_back(menu.caption);
            return nullptr;
        };
    }
};

// The window active, as under the user's hands: the keyboard focus and the window's
// keys need it.
bool activate(const WindowFixture& f) {
    f.window->activateWindow();
    return QTest::qWaitForWindowActive(f.window.get());
}

CellGrid* grid(const WindowFixture& f, const char* name) {
    return f.find<CellGrid>(QString::fromLatin1(name));
}

std::pair<std::optional<int>, std::optional<double>> calculated(const WindowFixture& f) {
    MechDesign copy = f.design;
    computeRatings(copy, f.editor.table);
    return {copy.battleValue, copy.mechCost};
}

}  // namespace

class WindowKeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void listRowsTakeTheKeyboard();
    void criticalRowsInstallWithEnter();
    void slotsTakeArrowsDeleteAndTheMenuKey();
    void tabRunsThroughThePanels();
    void choiceButtonsTakeTheKeyboard();
    void findItemShowsTheRowForEnter();
    void wheelOverAValueBoxStepsOnce();
    void typedValuesGoThroughTheSetter();
    void valueControlsHaveNoScrollBarMenu();
    void keepRatingsCurrentIsOnByDefaultAndRemembered();
    void ratingsByHandStayAsCalculated();
    void greyedCommandsSayWhy();
    void theFigureIsShownBeforeItsNote();
    void slotAttributesAreMarked();
    void newShowsTheCriticalList();
};

void WindowKeyboardTest::listRowsTakeTheKeyboard() {
    WindowFixture f;
    QVERIFY(activate(f));
    PopupRecorder popups;
    f.window->setPopupRunner(popups.runner());
    CellGrid* list = grid(f, "p_list_box(1)");
    QCOMPARE(list->focusPolicy(), Qt::StrongFocus);
    list->setFocus();
    QVERIFY(list->hasFocus());
    // The mark starts on the first row and moves with the arrows, scrolling past the
    // ninth row.
    const QRect first = list->focusMark();
    QVERIFY(!first.isEmpty());
    key(list, Qt::Key_Down);
    QCOMPARE(list->focusMark().top(), list->cellRect(list->cellNamed("d_list_box(2)")).top());
    for (int i = 0; i < 9; ++i) key(list, Qt::Key_Down);
    QCOMPARE(f.state.listScroll.value, 2);
    QCOMPARE(list->focusMark().top(), list->cellRect(list->cellNamed("d_list_box(9)")).top());
    key(list, Qt::Key_Home);
    QCOMPARE(f.state.listScroll.value, 0);
    QCOMPARE(list->focusMark(), first);

    // Enter adds the marked row's item, as a double-click does.
    key(list, Qt::Key_Down);
    const std::string name = f.state.listRows[2].name();
    const int before = f.design.unplaced.size();
    key(list, Qt::Key_Return);
    QCOMPARE(f.design.unplaced.size(), before + 1);
    QVERIFY(f.design.unplaced[before + 1].ref() == itemRef(f.state.listBase, f.state.listType, 2));
    QCOMPARE(QString::fromStdString(f.state.listRows[2].name()), QString::fromStdString(name));

    // The Menu key and Shift+F10 open the row's pop-up, not the toolkit's.
    key(list, Qt::Key_Menu);
    key(list, Qt::Key_F10, Qt::ShiftModifier);
    QCOMPARE(popups.shown, (std::vector<std::string>{"Item List", "Item List"}));
}

void WindowKeyboardTest::criticalRowsInstallWithEnter() {
    WindowFixture f;
    QVERIFY(activate(f));
    PopupRecorder popups;
    f.window->setPopupRunner(popups.runner());
    // The default design's ten heat sinks wait; the left torso is shown.
    QTest::mouseClick(f.find<Panel3D>("p_layout(2)"), Qt::LeftButton);
    CellGrid* critical = grid(f, "p_list_box(2)");
    critical->setFocus();
    const int waiting = f.design.unplaced.size();
    key(critical, Qt::Key_Return);
    QCOMPARE(f.design.unplaced.size(), waiting - 1);
    key(critical, Qt::Key_Down);
    key(critical, Qt::Key_Enter);
    QCOMPARE(f.design.unplaced.size(), waiting - 2);
    key(critical, Qt::Key_Menu);
    QCOMPARE(popups.shown, std::vector<std::string>{"Critical"});
}

void WindowKeyboardTest::slotsTakeArrowsDeleteAndTheMenuKey() {
    WindowFixture f;
    QVERIFY(activate(f));
    PopupRecorder popups;
    f.window->setPopupRunner(popups.runner());
    // A medium laser added and installed into the head, where slot 4 is free.
    const FoundItem laser = findItems(f.editor, "Medium Laser").front();
    doubleClickListRow(f.editor, showFoundItem(f.editor, laser));
    clickLocation(f.editor, code(Location::Head));
    doubleClickCriticalRow(f.editor, f.design.unplaced.size() - f.state.criticalScroll.value);
    f.window->refresh();
    const int mounted = f.design.mounted.count;
    QCOMPARE(QString::fromStdString(f.design.grid.at(Location::Head, 4).text),
             QString::fromStdString(laser.name));

    CellGrid* head = grid(f, "p_location(1)");
    QCOMPARE(head->focusPolicy(), Qt::StrongFocus);
    head->setFocus();
    key(head, Qt::Key_Home);
    QCOMPARE(head->focusMark(), head->cellRect(head->cellNamed("d_critical_hd(1)")));
    for (int i = 0; i < 3; ++i) key(head, Qt::Key_Down);
    QCOMPARE(head->focusMark(), head->cellRect(head->cellNamed("d_critical_hd(4)")));
    // The head has six slots: the mark stops on the last.
    for (int i = 0; i < 9; ++i) key(head, Qt::Key_Down);
    QCOMPARE(head->focusMark(), head->cellRect(head->cellNamed("d_critical_hd(6)")));
    for (int i = 0; i < 2; ++i) key(head, Qt::Key_Up);

    key(head, Qt::Key_Menu);
    key(head, Qt::Key_F10, Qt::ShiftModifier);
    QCOMPARE(popups.shown, (std::vector<std::string>{"Layout", "Layout"}));
    // Delete does what the pop-up's Remove does: the laser leaves the design.
    key(head, Qt::Key_Delete);
    QCOMPARE(f.design.mounted.count, mounted - 1);
    QVERIFY(f.design.grid.at(Location::Head, 4).text != laser.name);
    const ItemRef laserRef = itemRef(laser.base, laser.listType, laser.index);
    for (const UnplacedRow& row : f.design.unplaced.rows) QVERIFY(!(row.ref() == laserRef));
    // On a built-in component Remove is not offered, and Delete takes nothing.
    key(head, Qt::Key_Home);
    const MechDesign before = f.design;
    key(head, Qt::Key_Delete);
    QVERIFY(f.design == before);
}

void WindowKeyboardTest::tabRunsThroughThePanels() {
    WindowFixture f;
    QVERIFY(activate(f));
    CellGrid* list = grid(f, "p_list_box(1)");
    auto* listBar = f.find<ValueScrollBar>("v_list_box");
    list->setFocus();
    QVERIFY(list->hasFocus());
    key(list, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(listBar));
    key(listBar, Qt::Key_Tab);
    // The shown location's button and slots come next (the head's, on a new design): one
    // stop for the eight buttons.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.find<Panel3D>("p_layout(1)")));
    key(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(grid(f, "p_location(1)")));
    key(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(grid(f, "p_list_box(2)")));
    key(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(),
             static_cast<QWidget*>(f.find<ValueScrollBar>("v_critical_list")));
    // Then the list mode shown: one stop for its two buttons.
    key(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.find<Panel3D>("p_mode(1)")));
    key(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(),
             static_cast<QWidget*>(f.find<ValueScrollBar>("v_critical_list")));
}

void WindowKeyboardTest::choiceButtonsTakeTheKeyboard() {
    WindowFixture f;
    QVERIFY(activate(f));
    auto* listBar = f.find<ValueScrollBar>("v_list_box");
    auto button = [&](const char* name) { return f.find<Panel3D>(QString::fromLatin1(name)); };
    auto focused = [](Panel3D* b) {
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(b);
        return b->hasFocus() && read->state().focused && read->state().checked;
    };
    listBar->setFocus();
    key(listBar, Qt::Key_Tab);
    QVERIFY(focused(button("p_layout(1)")));

    // Right shows the next location, as its click does, and the keyboard goes with it.
    key(button("p_layout(1)"), Qt::Key_Right);
    QCOMPARE(f.state.shownLocation, Location::LeftTorso);
    QVERIFY(grid(f, "p_location(2)")->isVisible());
    QVERIFY(!grid(f, "p_location(1)")->isVisible());
    QVERIFY(focused(button("p_layout(2)")));
    QCOMPARE(button("p_layout(1)")->focusPolicy(), Qt::NoFocus);
    QCOMPARE(button("p_layout(2)")->focusPolicy(), Qt::TabFocus);
    // Up goes back; past the first comes the last.
    key(button("p_layout(2)"), Qt::Key_Up);
    key(button("p_layout(1)"), Qt::Key_Left);
    QCOMPARE(f.state.shownLocation, Location::RightLeg);
    QVERIFY(focused(button("p_layout(8)")));

    // An armless design's arm buttons are passed over. The arm shown goes, and the
    // keyboard on its button goes to the head's, shown instead.
    for (int i = 0; i < 3; ++i) key(QApplication::focusWidget(), Qt::Key_Left);
    QCOMPARE(f.state.shownLocation, Location::LeftArm);
    trigger(f, "&Mech Type", "m_mech_type(2)");
    QVERIFY(button("p_layout(5)")->isHidden());
    QCOMPARE(f.state.shownLocation, Location::Head);
    QVERIFY(focused(button("p_layout(1)")));
    for (int i = 0; i < 3; ++i) key(QApplication::focusWidget(), Qt::Key_Left);
    QCOMPARE(f.state.shownLocation, Location::RightTorso);
    key(button("p_layout(4)"), Qt::Key_Down);
    QCOMPARE(f.state.shownLocation, Location::LeftLeg);
    QVERIFY(grid(f, "p_location(7)")->isVisible());
    QVERIFY(focused(button("p_layout(7)")));

    // The list-mode buttons are a group of their own. Space and Enter press the focused
    // button as a click does (the keyboard put on the other button, as a screen reader
    // may); the arrows go round the two.
    Panel3D* weapons = button("p_mode(2)");
    weapons->setFocus(Qt::OtherFocusReason);
    key(weapons, Qt::Key_Space);
    QCOMPARE(f.state.criticalListMode, CriticalListMode::WeaponList);
    QCOMPARE(f.find<FramePanel>("p_critical_list")->caption(), QStringLiteral("Weapon List"));
    QVERIFY(focused(weapons));
    key(weapons, Qt::Key_Right);
    QCOMPARE(f.state.criticalListMode, CriticalListMode::CriticalList);
    QVERIFY(focused(button("p_mode(1)")));
    QSignalSpy presses(button("p_mode(1)"), &Panel3D::clicked);
    key(button("p_mode(1)"), Qt::Key_Enter);
    key(button("p_mode(1)"), Qt::Key_Return);
    QCOMPARE(presses.count(), 2);
    QCOMPARE(f.state.criticalListMode, CriticalListMode::CriticalList);
    QCOMPARE(f.state.shownLocation, Location::LeftLeg);
}

void WindowKeyboardTest::findItemShowsTheRowForEnter() {
    WindowFixture f;
    QVERIFY(activate(f));
    // The matches, the design's own tech base first; the picker takes the first.
    const std::vector<FoundItem> found = findItems(f.editor, "medium LASER");
    QVERIFY(!found.empty());
    QCOMPARE(found.front().base, TechBase::InnerSphere);
    QVERIFY(found.front().name.find("Medium Laser") != std::string::npos);
    QVERIFY(findItems(f.editor, "   ").empty());
    QVERIFY(findItems(f.editor, "no such thing at all").empty());

    std::optional<FoundItem> pick = found.front();
    f.window->setItemPicker([&] { return pick; });
    // Ctrl+F, as the user presses it on the window.
    QTest::keyClick(f.window.get(), Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(f.state.listBase, found.front().base);
    QCOMPARE(f.state.listType, found.front().listType);
    CellGrid* list = grid(f, "p_list_box(1)");
    QVERIFY(list->hasFocus());
    const int row = found.front().index - f.state.listScroll.value;
    QCOMPARE(QString::fromStdString(f.state.listRows[static_cast<std::size_t>(row)].name()),
             QString::fromStdString(found.front().name));
    QCOMPARE(list->focusMark().top(),
             list->cellRect(list->cellNamed(QStringLiteral("d_list_box(%1)").arg(row))).top());
    // Enter then adds it.
    const int before = f.design.unplaced.size();
    key(list, Qt::Key_Return);
    QCOMPARE(f.design.unplaced.size(), before + 1);
    QVERIFY(f.design.unplaced[before + 1].ref() ==
            itemRef(found.front().base, found.front().listType, found.front().index));

    // Cancelled, nothing moves.
    pick.reset();
    const ListType type = f.state.listType;
    trigger(f, "&Edit", "m_find_item");
    QCOMPARE(f.state.listType, type);
}

void WindowKeyboardTest::wheelOverAValueBoxStepsOnce() {
    WindowFixture f;
    const test::GridCellAt weight = f.cell("d_mech_weight");
    wheel(weight.grid, weight.point(), 1);
    QCOMPARE(f.design.mechWeight, 25);
    QCOMPARE(f.caption("d_mech_weight"), QStringLiteral("25"));
    wheel(weight.grid, weight.point(), -1);
    QCOMPARE(f.design.mechWeight, 20);
    for (int i = 0; i < 4; ++i) wheel(weight.grid, weight.point(), -1);
    QCOMPARE(f.design.mechWeight, 10);  // the least tonnage holds

    const test::GridCellAt walk = f.cell("d_walk");
    const int walking = f.design.walk.value;
    wheel(walk.grid, walk.point(), 1);
    QCOMPARE(f.design.walk.value, walking + 1);

    const test::GridCellAt head = f.cell("d_armor(1)");
    wheel(head.grid, head.point(), 1);
    QCOMPARE(f.design.armor[P::Head], 1);
    QCOMPARE(f.caption("d_armor(1)"), QStringLiteral("1"));
    // Beside the boxes the wheel changes nothing.
    const test::GridCellAt label = f.cell("l_armor_pos(1)");
    wheel(label.grid, label.point(), 1);
    QCOMPARE(f.design.armor[P::Head], 1);
}

void WindowKeyboardTest::typedValuesGoThroughTheSetter() {
    WindowFixture f;
    QVERIFY(activate(f));
    EditHistory history;
    f.editor.history = &history;
    auto typeInto = [&](const char* box, const QString& text, int finish) {
        const test::GridCellAt cell = f.cell(QString::fromLatin1(box));
        QTest::mouseClick(cell.grid, Qt::LeftButton, {}, cell.point());
        auto* editor = cell.grid->findChild<QLineEdit*>(QStringLiteral("t_value_box"));
        QVERIFY(editor != nullptr);
        QVERIFY(editor->hasFocus());
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, static_cast<Qt::Key>(finish));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    // 63 tons lands on the tonnage bar's step, and the tonnage's rule runs: the
    // structure follows.
    typeInto("d_mech_weight", QStringLiteral("63"), Qt::Key_Return);
    QCOMPARE(f.design.mechWeight, 65);
    QCOMPARE(f.caption("d_mech_weight"), QStringLiteral("65"));
    QCOMPARE(f.caption("d_internal(3)"), QString::number(f.design.internalPoints[Location::CenterTorso]));
    // Past the limit, the limit.
    typeInto("d_mech_weight", QStringLiteral("400"), Qt::Key_Return);
    QCOMPARE(f.design.mechWeight, 100);
    typeInto("d_armor(1)", QStringLiteral("50"), Qt::Key_Enter);
    QCOMPARE(f.design.armor[P::Head], f.design.armorMaximum[P::Head]);
    // Escape leaves the value as it was, and so does leaving the box.
    const int walking = f.design.walk.value;
    typeInto("d_walk", QString::number(walking + 1), Qt::Key_Escape);
    QCOMPARE(f.design.walk.value, walking);
    for (QLineEdit* box : f.window->findChildren<QLineEdit*>(QStringLiteral("t_value_box")))
        QVERIFY(!box->isVisible());
    // Undo takes a typed value back as one step.
    trigger(f, "&Edit", "m_undo");
    QCOMPARE(f.design.armor[P::Head], 0);
}

void WindowKeyboardTest::valueControlsHaveNoScrollBarMenu() {
    WindowFixture f;
    QVERIFY(activate(f));
    // Whatever menu opens is recorded and closed, so that a failure cannot hang the test.
    QStringList opened;
    QTimer closer;
    connect(&closer, &QTimer::timeout, [&] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            opened << popup->metaObject()->className();
            popup->close();
        }
    });
    closer.start(20);
    const auto bars = f.window->findChildren<ValueScrollBar*>();
    QCOMPARE(bars.size(), 18);  // eleven armor positions, five values, two lists
    for (ValueScrollBar* bar : bars) {
        QCOMPARE(bar->contextMenuPolicy(), Qt::PreventContextMenu);
        if (!bar->isVisible()) continue;
        QTest::mouseClick(bar, Qt::RightButton, {}, QPoint(bar->width() / 2, bar->height() / 2));
        bar->setFocus();
        key(bar, Qt::Key_Menu);
        key(bar, Qt::Key_F10, Qt::ShiftModifier);
    }
    QTest::qWait(50);
    QCOMPARE(opened, QStringList());
    // Nothing moved: the default design's tonnage stands.
    QCOMPARE(f.design.mechWeight, 20);
}

void WindowKeyboardTest::keepRatingsCurrentIsOnByDefaultAndRemembered() {
    WindowFixture f(WindowFixture::Settings::fresh);
    QCOMPARE(f.editor.keepRatingsCurrent, true);
    QVERIFY(f.caption("d_battle_value") != QStringLiteral("n/a"));
    QVERIFY(calculated(f) == std::pair(f.design.battleValue, f.design.mechCost));
    // The figure follows an armor change at once.
    const QString before = f.caption("d_battle_value");
    f.find<ValueScrollBar>("v_armor(3)")->moveTo(10);
    QVERIFY(f.caption("d_battle_value") != before);
    QVERIFY(calculated(f) == std::pair(f.design.battleValue, f.design.mechCost));
    QCOMPARE(f.caption("d_battle_value"),
             QString::fromStdString(ratingText(f.design.battleValue)));
    QVERIFY(f.host.messages.empty());

    // Unchecked from the Edit menu: remembered for the next window.
    trigger(f, "&Edit", "m_keep_ratings");
    QCOMPARE(f.editor.keepRatingsCurrent, false);
    QCOMPARE(QSettings().value(QStringLiteral("window/keepRatingsCurrent")).toBool(), false);
    MechDesign design;
    WindowState state;
    test::QuietHost host;
    WindowEditor editor{{design, test::shippedTable(), host, TARVEX_PROGRAM_DIR}, state};
    openMainWindow(editor);
    MainWindow second(editor);
    QCOMPARE(editor.keepRatingsCurrent, false);
    QCOMPARE(design.battleValue, std::optional<int>());
}

void WindowKeyboardTest::ratingsByHandStayAsCalculated() {
    WindowFixture f;  // Keep Ratings Current unchecked, as the user left it
    QCOMPARE(f.editor.keepRatingsCurrent, false);
    QCOMPARE(f.caption("d_battle_value"), QStringLiteral("n/a"));
    f.find<ValueScrollBar>("v_armor(3)")->moveTo(10);
    QCOMPARE(f.caption("d_battle_value"), QStringLiteral("n/a"));
    trigger(f, "&Edit", "m_battle_value");
    const QString figure = f.caption("d_battle_value");
    QVERIFY(figure != QStringLiteral("n/a"));
    f.find<ValueScrollBar>("v_armor(3)")->moveTo(2);
    QCOMPARE(f.caption("d_battle_value"), figure);
    // Checking it brings the figures up to date.
    trigger(f, "&Edit", "m_keep_ratings");
    QVERIFY(calculated(f) == std::pair(f.design.battleValue, f.design.mechCost));
    QVERIFY(f.caption("d_battle_value") != figure);
}

void WindowKeyboardTest::greyedCommandsSayWhy() {
    WindowFixture f;
    auto* file = f.window->menuBar()->findChild<QMenu*>("&File");
    QVERIFY(file->toolTipsVisible());
    file->popup(f.window->mapToGlobal(QPoint(0, 0)));
    for (const char* name : {"m_save", "m_print", "m_print_preview", "m_export_pdf"}) {
        QAction* action = file->findChild<QAction*>(name);
        QVERIFY(!action->isEnabled());
        QCOMPARE(action->toolTip(), QStringLiteral("10 items are not placed yet"));
    }
    file->hide();
}

void WindowKeyboardTest::theFigureIsShownBeforeItsNote() {
    WindowFixture f;
    QString shown;
    f.host.onMessage = [&] { shown = f.caption("d_mech_cost"); };
    trigger(f, "&Edit", "m_price");
    QCOMPARE(f.host.messages.size(), std::size_t{1});
    QVERIFY(shown != QStringLiteral("n/a"));
    QCOMPARE(shown, QString::fromStdString(ratingText(f.design.mechCost)));
}

void WindowKeyboardTest::slotAttributesAreMarked() {
    WindowFixture f;
    CellGrid* torso = grid(f, "p_location(3)");
    const int cell = torso->cellNamed(QStringLiteral("d_critical_ct(4)"));
    const int other = torso->cellNamed(QStringLiteral("d_critical_ct(5)"));
    const struct {
        std::int16_t flags;
        const char* badge;
    } cases[] = {{0, ""}, {slotflag::armored, "A"}, {slotflag::turret, "T"},
                 {slotflag::armored | slotflag::turret, "AT"}, {slotflag::rear, ""}};
    for (const auto& c : cases) {
        f.design.grid.at(Location::CenterTorso, 4).flags = c.flags;
        f.window->refresh();
        QCOMPARE(torso->cellBadge(cell), QString::fromLatin1(c.badge));
        QCOMPARE(torso->cellBadge(other), QString());
    }
}

void WindowKeyboardTest::newShowsTheCriticalList() {
    WindowFixture f;
    QTest::mouseClick(f.find<Panel3D>("p_mode(2)"), Qt::LeftButton);
    QCOMPARE(f.state.criticalListMode, CriticalListMode::WeaponList);
    f.host.confirmAnswers = {true};
    trigger(f, "&File", "m_new");
    QCOMPARE(f.state.criticalListMode, CriticalListMode::CriticalList);
    QCOMPARE(f.find<FramePanel>("p_critical_list")->caption(), QStringLiteral("Critical List"));
}

QTEST_MAIN(WindowKeyboardTest)
#include "window_keyboard_test.moc"
