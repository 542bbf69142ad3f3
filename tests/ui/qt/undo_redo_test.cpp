// Undo and Redo in the real window: their place in the Edit menu, their keys, and
// their enabled states following every event without the menu having to open.

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

#include "ui/edit_history.h"
#include "ui/qt/controls.h"
#include "window_fixture.h"

using namespace tarvex;
using namespace tarvex::qt;
using tarvex::qt::test::WindowFixture;

namespace {

// Adds an EditHistory to the fixture. The constructor body runs after the base and the history
// exist, and only then points the editor at the history. Refreshing makes the Undo and Redo states
// reflect the empty history. Activating the window lets key clicks reach it.
struct HistoryWindow : WindowFixture {
    EditHistory history;
    HistoryWindow() {
        editor.history = &history;
        window->refresh();
        window->activateWindow();
    }
    // Looks the action up without opening the menu, and gives null when there is no Edit menu.
    QAction* action(const char* name) const {
        auto* edit = window->menuBar()->findChild<QMenu*>("&Edit");
        return edit ? edit->findChild<QAction*>(name) : nullptr;
    }
    // Splits the combination into the key and modifiers that QTest::keyClick expects.
    void press(QKeyCombination keys) const {
        QTest::keyClick(window.get(), keys.key(), keys.keyboardModifiers());
    }
};

}  // namespace

class UndoRedoTest : public QObject {
    Q_OBJECT
private slots:
    void editMenuStartsWithUndoAndRedo();
    void keysUndoAndRedoWithoutOpeningTheMenu();
    void itemsAreEnabledOnlyWithSomethingToDo();
};

void UndoRedoTest::editMenuStartsWithUndoAndRedo() {
    HistoryWindow f;
    auto* edit = f.window->menuBar()->findChild<QMenu*>("&Edit");
    QVERIFY(edit != nullptr);
    const QList<QAction*> actions = edit->actions();
    // Requiring more than four items keeps the indexes 0 to 3 below valid.
    QVERIFY(actions.size() > 4);
    QCOMPARE(actions[0]->objectName(), QStringLiteral("m_undo"));
    QCOMPARE(actions[0]->text(), QStringLiteral("&Undo"));
    QCOMPARE(actions[0]->shortcuts(), QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Z)});
    QCOMPARE(actions[1]->objectName(), QStringLiteral("m_redo"));
    QCOMPARE(actions[1]->text(), QStringLiteral("Re&do"));
    const QList<QKeySequence> redoKeys{QKeySequence(Qt::CTRL | Qt::Key_Y),
                                       QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)};
    QCOMPARE(actions[1]->shortcuts(), redoKeys);
    QVERIFY(actions[2]->isSeparator());
    QCOMPARE(actions[3]->text(), QStringLiteral("&Maximum Armor"));
}

void UndoRedoTest::keysUndoAndRedoWithoutOpeningTheMenu() {
    HistoryWindow f;
    // Shortcuts only fire in the active window, so the test waits for it.
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    auto* sinks = f.find<ValueScrollBar>("v_heat_sinks");
    // Two moves give two history steps above the default of 10 sinks.
    sinks->moveTo(12);
    sinks->moveTo(13);
    QCOMPARE(f.design.heatSinks.value, 13);

    struct Case {
        QKeyCombination keys;
        int sinks;
    };
    // Traced: 13, then Ctrl+Z to 12 and to 10, and a third Ctrl+Z stays at 10. Then Ctrl+Y gives
    // 12, Ctrl+Shift+Z gives 13, and a final Ctrl+Y stays at 13.
    const std::vector<Case> cases{
        {Qt::CTRL | Qt::Key_Z, 12}, {Qt::CTRL | Qt::Key_Z, 10},
        {Qt::CTRL | Qt::Key_Z, 10},  // nothing left: the key does nothing
        {Qt::CTRL | Qt::Key_Y, 12}, {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, 13},
        {Qt::CTRL | Qt::Key_Y, 13},  // nothing left to redo
    };
    for (const Case& c : cases) {
        f.press(c.keys);
        QCOMPARE(f.design.heatSinks.value, c.sinks);
        // The window drew the restored state.
        QCOMPARE(sinks->modelValue(), c.sinks);
    }
    QVERIFY(f.host.halts.empty());
}

void UndoRedoTest::itemsAreEnabledOnlyWithSomethingToDo() {
    HistoryWindow f;
    QAction* undo = f.action("m_undo");
    QAction* redo = f.action("m_redo");
    QVERIFY(undo && redo);
    struct Case {
        const char* after;
        std::function<void()> act;
        bool undo;
        bool redo;
    };
    auto* walk = f.find<ValueScrollBar>("v_walk");
    // Each case acts on the state left by the cases before it and then checks both items. The
    // enabled states are read without ever opening the menu.
    const std::vector<Case> cases{
        {"start", [] {}, false, false},
        {"a change", [&] { walk->moveTo(3); }, true, false},
        {"a window-only click", [&] { QTest::mouseClick(f.find("p_layout(5)"), Qt::LeftButton); },
         true, false},
        {"undo", [&] { undo->trigger(); }, false, true},
        {"redo", [&] { redo->trigger(); }, true, false},
        {"undo, then a new change",
         [&] {
             // The new change after an undo leaves Redo disabled, so nothing remains to redo.
             undo->trigger();
             walk->moveTo(4);
         },
         true, false},
    };
    for (const Case& c : cases) {
        c.act();
        QVERIFY2(undo->isEnabled() == c.undo, c.after);
        QVERIFY2(redo->isEnabled() == c.redo, c.after);
    }
    // The final change, walk 4, is the one that stands.
    QCOMPARE(f.design.walk.value, 4);

    // Opened, the menu shows the same states.
    auto* edit = f.window->menuBar()->findChild<QMenu*>("&Edit");
    // Opening the menu must not change the states already checked.
    edit->popup(f.window->mapToGlobal(QPoint(0, 0)));
    QVERIFY(undo->isEnabled());
    QVERIFY(!redo->isEnabled());
    edit->hide();
}

QTEST_MAIN(UndoRedoTest)
#include "undo_redo_test.moc"
