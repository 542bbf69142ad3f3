// What a screen reader hears as the player works: with accessibility switched on, as it
// is while a screen reader runs, every move of the keyboard's mark, every value a bar
// sets and every change of the shown location is announced, on the right object and
// child, and the announced object then reads what the window draws.

#include <QAccessible>
#include <QMenu>
#include <QMenuBar>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QtTest>
#include <vector>

#include "ui/qt/controls.h"
#include "window_fixture.h"

using namespace tarvex;
using namespace tarvex::qt;
using tarvex::qt::test::WindowFixture;

namespace {

// One announcement, with what its object read when it was made.
struct Heard {
    QAccessible::Event type;
    QObject* object;
    int child;
    QString name;
    QString value;  // the value a value change carries, or the text a text change puts
    QAccessible::State changed;  // the states a state change names
    QAccessible::State state;    // the object's states then
};

std::vector<Heard>& heard() {
    static std::vector<Heard> all;
    return all;
}

void record(QAccessibleEvent* event) {
    Heard h{event->type(), event->object(), event->child(), {}, {}, {}, {}};
    if (QAccessibleInterface* i = event->accessibleInterface()) {
        h.name = i->text(QAccessible::Name);
        h.state = i->state();
    }
    if (event->type() == QAccessible::ValueChanged)
        h.value = static_cast<QAccessibleValueChangeEvent*>(event)->value().toString();
    if (event->type() == QAccessible::TextUpdated)
        h.value = static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted();
    if (event->type() == QAccessible::StateChanged)
        h.changed = static_cast<QAccessibleStateChangeEvent*>(event)->changedStates();
    heard().push_back(h);
}

// The last announcement of a kind on an object (and child, where given).
const Heard* last(QAccessible::Event type, const QObject* object, std::optional<int> child = {}) {
    for (auto it = heard().rbegin(); it != heard().rend(); ++it)
        if (it->type == type && it->object == object && (!child || it->child == *child))
            return &*it;
    return nullptr;
}

// The last announcements, for a failure's message.
QString describe() {
    QStringList lines;
    const std::size_t shown = std::min<std::size_t>(heard().size(), 24);
    for (const Heard& h : std::vector<Heard>(heard().end() - static_cast<long>(shown), heard().end()))
        lines << QStringLiteral("%1 %2[%3] \"%4\" %5")
                     .arg(int(h.type), 0, 16)
                     .arg(h.object != nullptr ? h.object->objectName() : QStringLiteral("-"))
                     .arg(h.child)
                     .arg(h.name, h.value);
    return lines.join(QLatin1Char('\n'));
}

bool activate(const WindowFixture& f) {
    f.window->activateWindow();
    return QTest::qWaitForWindowActive(f.window.get());
}

// The cell the keyboard's mark lies on: the first cell of the marked row, or the slot.
int markedCell(const CellGrid* grid) {
    for (int c = 0; c < grid->cellCount(); ++c)
        if (grid->cellVisible(c) && grid->focusMark().contains(grid->cellRect(c).center())) return c;
    return -1;
}

// The marked row or slot was announced as the selection and, with the keyboard on its
// grid, as the focus, reading then what the grid draws there.
#define VERIFY_MARK_ANNOUNCED(grid, expectedName)                                          \
    do {                                                                                   \
        const int cell_ = markedCell(grid);                                                \
        QVERIFY(cell_ >= 0);                                                               \
        const Heard* selected_ = last(QAccessible::Selection, grid, cell_);                \
        QVERIFY2(selected_ != nullptr, qPrintable(describe()));                            \
        QCOMPARE(selected_->name, expectedName);                                           \
        QVERIFY(selected_->state.selected);                                                \
        const Heard* focused_ = last(QAccessible::Focus, grid, cell_);                     \
        QVERIFY2(focused_ != nullptr, qPrintable(describe()));                             \
        QCOMPARE(focused_->name, expectedName);                                            \
        QVERIFY(focused_->state.focused);                                                  \
    } while (false)

}  // namespace

class AccessibilityEventsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init() { heard().clear(); }
    void listRowsAreAnnouncedAsTheMarkMovesAndScrolls();
    void slotsAreAnnouncedAsTheMarkMoves();
    void barsAnnounceTheValueTheyShow();
    void changingTheShownLocationIsAnnounced();
    void renamedLocationsAreAnnounced();
};

void AccessibilityEventsTest::initTestCase() {
    // What a running screen reader does: accessibility on, and each event taken by it.
    QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(platform != nullptr);
    platform->setActive(true);
    QVERIFY(QAccessible::isActive());
    QAccessible::installUpdateHandler(record);
}

void AccessibilityEventsTest::listRowsAreAnnouncedAsTheMarkMovesAndScrolls() {
    // Built while a screen reader listens, the window still reads as it should.
    WindowFixture f;
    QVERIFY(activate(f));
    auto* list = f.find<CellGrid>(QStringLiteral("p_list_box(1)"));
    QCOMPARE(QAccessible::queryAccessibleInterface(list)->role(), QAccessible::Table);
    QVERIFY(f.state.listScroll.max > 0);  // more items than rows: the list scrolls

    // The keyboard enters the list: after the list itself, its marked row.
    list->setFocus();
    QTRY_VERIFY2(last(QAccessible::Focus, list, 0) != nullptr, qPrintable(describe()));
    QCOMPARE(last(QAccessible::Focus, list)->child, 0);  // the row is heard last
    QCOMPARE(last(QAccessible::Focus, list, 0)->name, list->cellCaption(0).trimmed());
    QVERIFY(!list->cellCaption(0).trimmed().isEmpty());

    // Down moves the mark a row.
    heard().clear();
    QTest::keyClick(list, Qt::Key_Down);
    const int columns = list->readingColumns();
    QCOMPARE(markedCell(list), columns);
    VERIFY_MARK_ANNOUNCED(list, list->cellCaption(columns).trimmed());

    // At the last row the list scrolls under the mark: the row keeps its place (the
    // focus stays on it), and the row, still focused, reads the item now on it.
    for (int i = 0; i < listPanelRows; ++i) QTest::keyClick(list, Qt::Key_Down);
    const int bottom = markedCell(list);
    QCOMPARE(bottom, (listPanelRows - 1) * columns);
    const int scrolled = f.state.listScroll.value;
    QVERIFY(scrolled > 0);
    const QString before = list->cellCaption(bottom).trimmed();
    heard().clear();
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(f.state.listScroll.value, scrolled + 1);
    QCOMPARE(markedCell(list), bottom);
    const QString after = list->cellCaption(bottom).trimmed();
    QVERIFY(after != before);
    const Heard* renamed = last(QAccessible::NameChanged, list, bottom);
    QVERIFY2(renamed != nullptr, qPrintable(describe()));
    QCOMPARE(renamed->name, after);
    QVERIFY(renamed->state.focused && renamed->state.selected);
}

void AccessibilityEventsTest::slotsAreAnnouncedAsTheMarkMoves() {
    WindowFixture f;
    QVERIFY(activate(f));
    auto* head = f.find<CellGrid>(QStringLiteral("p_location(1)"));
    QCOMPARE(QAccessible::queryAccessibleInterface(head)->role(), QAccessible::List);
    head->setFocus();
    QTRY_VERIFY2(last(QAccessible::Focus, head, 0) != nullptr, qPrintable(describe()));
    QCOMPARE(last(QAccessible::Focus, head)->child, 0);  // the slot is heard last
    QCOMPARE(last(QAccessible::Focus, head, 0)->name, head->cellCaption(0).trimmed());
    // Down and Up step the slots; an empty slot is read as what it is.
    struct Step {
        Qt::Key key;
        int cell;
    };
    for (const Step& step : {Step{Qt::Key_Down, 1}, Step{Qt::Key_End, -1}, Step{Qt::Key_Up, -2}}) {
        heard().clear();
        QTest::keyClick(head, step.key);
        const int cell = markedCell(head);
        if (step.cell >= 0) QCOMPARE(cell, step.cell);
        const QString drawn = head->cellCaption(cell).trimmed();
        VERIFY_MARK_ANNOUNCED(head, drawn.isEmpty() ? QStringLiteral("Empty") : drawn);
    }
}

void AccessibilityEventsTest::barsAnnounceTheValueTheyShow() {
    WindowFixture f;
    QVERIFY(activate(f));
    struct Case {
        const char* bar;
        const char* box;
        const char* name;
        int (*value)(const MechDesign&);
    };
    const Case cases[] = {
        {"v_mech_weight", "d_mech_weight", "Tonnage", [](const MechDesign& d) { return d.mechWeight; }},
        {"v_armor(1)", "d_armor(1)", "Head armor",
         [](const MechDesign& d) { return d.armor[ArmorPosition::Head]; }},
    };
    for (const Case& c : cases) {
        auto* bar = f.find<ValueScrollBar>(QString::fromLatin1(c.bar));
        const tarvex::qt::test::GridCellAt box = f.cell(QString::fromLatin1(c.box));
        bar->setFocus();
        const int before = c.value(f.design);
        heard().clear();
        // Up raises the value, as the bar is drawn.
        QTest::keyClick(bar, Qt::Key_Up);
        const int now = c.value(f.design);
        QVERIFY2(now > before, c.bar);
        // The bar: its new value, as the design holds it.
        const Heard* moved = last(QAccessible::ValueChanged, bar);
        QVERIFY2(moved != nullptr, qPrintable(describe()));
        QCOMPARE(moved->value, QString::number(now));
        QCOMPARE(moved->name, QString::fromLatin1(c.name));
        QCOMPARE(QAccessible::queryAccessibleInterface(bar)->valueInterface()->currentValue().toInt(),
                 now);
        // The box beside it: the figure it now draws, its text, under its label.
        const Heard* shown = last(QAccessible::TextUpdated, box.grid, box.index);
        QVERIFY2(shown != nullptr, qPrintable(describe()));
        QCOMPARE(shown->value, QString::number(now));
        QCOMPARE(shown->value, box.caption().trimmed());
        QCOMPARE(shown->name, QString::fromLatin1(c.name));
        QAccessibleTextInterface* text =
            QAccessible::queryAccessibleInterface(box.grid)->child(box.index)->textInterface();
        QVERIFY(text != nullptr);
        QCOMPARE(text->text(0, text->characterCount()), QString::number(now));
        // Not as a value change, which the desktop's bridge refuses, with a warning, for
        // an object without a range.
        QVERIFY(last(QAccessible::ValueChanged, box.grid, box.index) == nullptr);
    }
}

void AccessibilityEventsTest::changingTheShownLocationIsAnnounced() {
    WindowFixture f;
    QVERIFY(activate(f));
    // The keyboard in the head's slots, on its third.
    auto* head = f.find<CellGrid>(QStringLiteral("p_location(1)"));
    head->setFocus();
    QTest::keyClick(head, Qt::Key_Down);
    QTest::keyClick(head, Qt::Key_Down);
    // The player presses Left Arm, then the Head again (a panel earlier in the tab
    // order), as a screen reader presses them.
    struct Step {
        Location from, to;
    };
    for (const Step step : {Step{Location::Head, Location::LeftArm}, Step{Location::LeftArm, Location::Head}}) {
        auto* oldGrid = f.find<CellGrid>(QStringLiteral("p_location(%1)").arg(code(step.from)));
        auto* newGrid = f.find<CellGrid>(QStringLiteral("p_location(%1)").arg(code(step.to)));
        auto* oldButton = f.find<Panel3D>(QStringLiteral("p_layout(%1)").arg(code(step.from)));
        auto* newButton = f.find<Panel3D>(QStringLiteral("p_layout(%1)").arg(code(step.to)));
        heard().clear();
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(newButton);
        button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(f.state.shownLocation, step.to);
        // The pressed button is now the checked one, and the other no longer.
        const Heard* checked = last(QAccessible::StateChanged, newButton);
        QVERIFY2(checked != nullptr && checked->changed.checked, qPrintable(describe()));
        QVERIFY(checked->state.checked);
        QCOMPARE(checked->name, newButton->caption().trimmed());
        const Heard* unchecked = last(QAccessible::StateChanged, oldButton);
        QVERIFY2(unchecked != nullptr && unchecked->changed.checked, qPrintable(describe()));
        QVERIFY(!unchecked->state.checked);
        // The old slots go, the new come, and the keyboard goes with them onto the same
        // slot, which is announced with what the location holds there.
        QVERIFY2(last(QAccessible::ObjectHide, oldGrid) != nullptr, qPrintable(describe()));
        QVERIFY2(last(QAccessible::ObjectShow, newGrid) != nullptr, qPrintable(describe()));
        QVERIFY(newGrid->hasFocus());
        QCOMPARE(markedCell(newGrid), 2);
        VERIFY_MARK_ANNOUNCED(newGrid, newGrid->cellCaption(2).trimmed());
        QCOMPARE(newGrid->cellCaption(2).trimmed(),
                 QString::fromStdString(f.design.grid.at(step.to, 3).text).trimmed());
    }
}

void AccessibilityEventsTest::renamedLocationsAreAnnounced() {
    WindowFixture f;
    auto* armButton = f.find<Panel3D>(QStringLiteral("p_layout(5)"));
    auto* armGrid = f.find<CellGrid>(QStringLiteral("p_location(5)"));
    auto* criticalFrame = f.window->findChild<FramePanel*>(QStringLiteral("p_critical_list"));
    QVERIFY(criticalFrame != nullptr);
    heard().clear();
    // A four-legged design: the arms become front legs.
    QMenu* menu = f.window->menuBar()->findChild<QMenu*>(QStringLiteral("&Mech Type"));
    QVERIFY(menu != nullptr);
    menu->popup(f.window->mapToGlobal(QPoint(0, 0)));
    menu->findChild<QAction*>(QStringLiteral("m_mech_type(3)"))->trigger();
    menu->hide();
    QCOMPARE(f.design.mechType, MechType::Quad);
    for (QObject* renamed : {static_cast<QObject*>(armButton), static_cast<QObject*>(armGrid)}) {
        const Heard* named = last(QAccessible::NameChanged, renamed, -1);
        QVERIFY2(named != nullptr, qPrintable(describe()));
        QCOMPARE(named->name, QStringLiteral("Left Front Leg"));
    }
    // The critical list's frame, rows and bar are named by the list they show.
    heard().clear();
    f.find<Panel3D>(QStringLiteral("p_mode(2)"))->click();
    QCOMPARE(f.state.criticalListMode, CriticalListMode::WeaponList);
    const Heard* framed = last(QAccessible::NameChanged, criticalFrame, -1);
    QVERIFY2(framed != nullptr, qPrintable(describe()));
    QCOMPARE(framed->name, QStringLiteral("Weapon List"));
    for (const char* name : {"p_list_box(2)", "v_critical_list"}) {
        const Heard* list = last(QAccessible::NameChanged, f.find(QString::fromLatin1(name)), -1);
        QVERIFY2(list != nullptr, qPrintable(describe()));
        QCOMPARE(list->name, QStringLiteral("Weapon list"));
    }
}

QTEST_MAIN(AccessibilityEventsTest)
#include "accessibility_events_test.moc"
