// A player's work in the real window: the caption's unsaved-change mark, Load's question,
// Save Draft below Save, and a halt that keeps the work for the next start.

#include <unistd.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QtTest>
#include <filesystem>

#include "changes/new_design.h"
#include "ui/edit_history.h"
#include "ui/recovery_file.h"
#include "ui/work_guard.h"
#include "window_fixture.h"

using namespace tarvex;
using namespace tarvex::qt;

namespace {

namespace fs = std::filesystem;

// A folder of its own for the design files and the recovery files, removed afterwards.
struct Scratch {
    fs::path path;
    Scratch() {
        static int serial = 0;
        path = fs::temp_directory_path() /
               ("tarvex_never_lost_" + std::to_string(::getpid()) + "_" + std::to_string(serial++));
        fs::create_directories(path / "Mechs");
    }
    ~Scratch() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

// The window's File menu opened as the user opens it, so that its opening step ran.
QMenu* openFileMenu(test::WindowFixture& f) {
    auto* menu = f.window->menuBar()->findChild<QMenu*>(QStringLiteral("&File"));
    menu->popup(f.window->mapToGlobal(QPoint(0, 0)));
    return menu;
}

void guard(test::WindowFixture& f, EditHistory& history, WorkGuard& work, const fs::path& folder) {
    f.editor.programFolder = folder;
    f.editor.history = &history;
    f.editor.work = &work;
    keepWork(f.editor);
    f.window->refresh();
    f.window->activateWindow();
}

// A window whose work is kept, without a recovery file.
struct GuardedWindow {
    test::WindowFixture f;
    Scratch scratch;
    EditHistory history;
    WorkGuard work;
    GuardedWindow() { guard(f, history, work, scratch.path); }
};

}  // namespace

class NeverLostWindowTest : public QObject {
    Q_OBJECT
private slots:
    void markAppearsWithAChangeAndGoesWithUndoAndSave();
    void loadOnAChangedDesignAsksAndNoKeepsIt();
    void saveDraftStandsBelowSave();
    void haltKeepsTheWorkForTheNextStart();
};

void NeverLostWindowTest::markAppearsWithAChangeAndGoesWithUndoAndSave() {
    GuardedWindow g;
    test::WindowFixture& f = g.f;
    const Scratch& scratch = g.scratch;
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    // The caption the rules set stays; Qt marks the change in its place.
    QCOMPARE(f.window->windowTitle(), QStringLiteral("Tarvex[*]"));
    QVERIFY(!f.window->isWindowModified());

    test::doubleClickCell(f.cell(QStringLiteral("d_list_box(1)")));
    QCOMPARE(f.design.mounted.count, 1);
    QVERIFY(f.window->isWindowModified());
    QTest::keyClick(f.window.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.design.mounted.count, 0);
    QVERIFY(!f.window->isWindowModified());

    test::doubleClickCell(f.cell(QStringLiteral("d_list_box(1)")));
    QVERIFY(f.window->isWindowModified());
    // Save Draft keeps it: the mark goes, and the caption takes the name.
    f.host.textAnswers = {"Marked"};
    QMenu* file = openFileMenu(f);
    QAction* draft = file->findChild<QAction*>(QStringLiteral("m_save_draft"));
    QVERIFY(draft->isEnabled());
    draft->trigger();
    file->hide();
    QVERIFY(fs::exists(scratch.path / "Mechs" / "Marked.20"));
    QVERIFY(!f.window->isWindowModified());
    QCOMPARE(f.window->windowTitle(), QStringLiteral("Tarvex: Marked[*]"));
}

void NeverLostWindowTest::loadOnAChangedDesignAsksAndNoKeepsIt() {
    GuardedWindow g;
    test::WindowFixture& f = g.f;
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    test::doubleClickCell(f.cell(QStringLiteral("d_list_box(1)")));
    const MechDesign changed = f.design;
    f.host.messages.clear();
    // Ctrl+O, answered No.
    QTest::keyClick(f.window.get(), Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(f.host.messages, std::vector<std::string>{newMechWarning});
    QVERIFY(f.design == changed);
    QVERIFY(f.window->isWindowModified());
    QVERIFY(undoOffered(f.editor));
}

void NeverLostWindowTest::saveDraftStandsBelowSave() {
    test::WindowFixture f;
    QMenu* file = openFileMenu(f);
    const QList<QAction*> actions = file->actions();
    int save = -1;
    for (int i = 0; i < actions.size(); ++i)
        if (actions[i]->objectName() == QStringLiteral("m_save")) save = i;
    QVERIFY(save >= 0 && save + 1 < actions.size());
    QCOMPARE(actions[save + 1]->objectName(), QStringLiteral("m_save_draft"));
    QCOMPARE(actions[save + 1]->text(), QStringLiteral("Save &Draft..."));
    // A new design has nothing a draft would keep.
    QVERIFY(!actions[save + 1]->isEnabled());
    file->hide();
}

void NeverLostWindowTest::haltKeepsTheWorkForTheNextStart() {
    Scratch scratch;
    fs::path left;
    MechDesign atHalt;
    {
        test::WindowFixture f;
        EditHistory history;
        WorkGuard work(scratch.path / "Recovery");
        guard(f, history, work, scratch.path);
        left = *work.file();
        test::doubleClickCell(f.cell(QStringLiteral("d_list_box(1)")));
        test::doubleClickCell(f.cell(QStringLiteral("d_list_box(2)")));
        QCOMPARE(f.design.mounted.count, 2);
        atHalt = f.design;
        f.host.haltOnConfirm = true;
        QEventLoop loop;
        QTimer::singleShot(0, [&] {
            auto* edit = f.window->menuBar()->findChild<QMenu*>(QStringLiteral("&Edit"));
            edit->popup(f.window->mapToGlobal(QPoint(0, 0)));
            edit->findChild<QAction*>(QStringLiteral("m_remove_all"))->trigger();
        });
        QCOMPARE(loop.exec(), 3);
        QCOMPARE(f.host.halts.size(), std::size_t{1});
    }
    QVERIFY(fs::exists(left));

    test::WindowFixture next;
    WorkGuard work(scratch.path / "Recovery");
    next.editor.work = &work;
    QCOMPARE(work.leftOver(), std::optional<fs::path>(left));
    next.host.confirmAnswers = {true};
    offerRecovery(next.editor);
    QCOMPARE(next.host.messages.back(), std::string(recoveryQuestion));
    QVERIFY(next.design == atHalt);
}

QTEST_MAIN(NeverLostWindowTest)
#include "never_lost_window_test.moc"
