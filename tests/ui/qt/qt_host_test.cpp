// The desktop host's dialogs and the Help windows, answered by a timer that acts on
// whatever modal window is open.

#include "ui/qt/qt_host.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>
#include <functional>

#include "ui/qt/controls.h"
#include "ui/qt/multi_area_window.h"
#include "ui/qt/text_windows.h"
#include "window_fixture.h"

using namespace tarvex;
using namespace tarvex::qt;

namespace {

// Runs `answer` on the modal window that opens next (after the event loop starts it).
void whenModalOpens(std::function<void(QWidget*)> answer) {
    // The zero-delay timer fires only once an event loop is running, which here is the one the
    // host's modal call starts, so activeModalWidget() is that dialog; if no modal opened, the
    // check fails and returns from this lambda alone, skipping `answer`.
    QTimer::singleShot(0, [answer] {
        QWidget* modal = QApplication::activeModalWidget();
        QVERIFY(modal != nullptr);
        answer(modal);
    });
}

}  // namespace

// Most cases queue an answer with whenModalOpens before the blocking host call, then check what
// the answer recorded once that call returns; the help-window sizes and the busy pointer are
// checked directly.
class QtHostTest : public QObject {
    Q_OBJECT

private slots:
    void messageBoxIsTitledAndOkOnly();
    void confirmationWarnsWithNoAsDefault();
    void inputBoxAnswersTheTextOrNothing();
    void openFileDialogOffersTheTonnages();
    void busyPointerNests();
    void haltShowsTheTextThenEnds();
    void chooseSplitOpensTheMultiAreaWindow();
    void helpWindowsHaveTheirCaptionsAndSizes();
    void helpMenuOpensTheDocumentation();
    void printerSetupOnlySetsUp();
};

// With only a text, the box is titled "Tarvex" and offers OK alone; with a title as well, that
// title replaces it and the icon is Critical.
void QtHostTest::messageBoxIsTitledAndOkOnly() {
    QtHost host;
    QString title, text;
    QMessageBox::StandardButtons buttons;
    whenModalOpens([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box != nullptr);
        title = box->windowTitle();
        text = box->text();
        buttons = box->standardButtons();
        // The click closes the box, which lets host.message return; without it the test would wait
        // on the modal box forever.
        box->button(QMessageBox::Ok)->click();
    });
    host.message("Not enough room to install that item in that location!");
    QCOMPARE(title, QStringLiteral("Tarvex"));
    QCOMPARE(text, QStringLiteral("Not enough room to install that item in that location!"));
    QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));

    QMessageBox::Icon icon = QMessageBox::NoIcon;
    whenModalOpens([&](QWidget* modal) {
        title = modal->windowTitle();
        icon = qobject_cast<QMessageBox*>(modal)->icon();
        qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Ok)->click();
    });
    host.message("Disk full", "Save Error");
    QCOMPARE(title, QStringLiteral("Save Error"));
    QCOMPARE(icon, QMessageBox::Critical);
}

// Both answers are tried in turn so the return value is seen to follow the clicked button, while
// the default button is checked to be No, so Enter alone declines.
void QtHostTest::confirmationWarnsWithNoAsDefault() {
    QtHost host;
    for (bool yes : {false, true}) {
        QString title;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QAbstractButton* defaultButton = nullptr;
        QAbstractButton* noButton = nullptr;
        // `yes` is captured by value because the lambda runs later, from the event loop, inside
        // host.confirm.
        whenModalOpens([&, yes](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            title = box->windowTitle();
            icon = box->icon();
            defaultButton = box->defaultButton();
            noButton = box->button(QMessageBox::No);
            box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
        });
        // confirm answers true only when Yes was clicked: the false pass clicks No and expects
        // false.
        QCOMPARE(host.confirm("Are you sure you want to quit?"), yes);
        QCOMPARE(title, QStringLiteral("WARNING!"));
        QCOMPARE(icon, QMessageBox::Critical);
        QVERIFY(defaultButton != nullptr);
        QCOMPARE(defaultButton, noButton);
    }
    // A question (the overwrite question of a save) has its own title and the question
    // icon, with No the default as well.
    for (bool yes : {false, true}) {
        QString title;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QAbstractButton* defaultButton = nullptr;
        QAbstractButton* noButton = nullptr;
        // Same checks as the loop above, applied to host.ask, whose second argument becomes the
        // window title.
        whenModalOpens([&, yes](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            title = box->windowTitle();
            icon = box->icon();
            defaultButton = box->defaultButton();
            noButton = box->button(QMessageBox::No);
            box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
        });
        QCOMPARE(host.ask("That mech already exists! Do you wish to overwrite it?", "Save Game"),
                 yes);
        QCOMPARE(title, QStringLiteral("Save Game"));
        QCOMPARE(icon, QMessageBox::Question);
        QVERIFY(defaultButton != nullptr);
        QCOMPARE(defaultButton, noButton);
    }
}

// An accepted dialog returns the edited text rather than the proposed "Scout"; a rejected one
// returns an empty string, so cancelling and accepting an empty name give the same result.
void QtHostTest::inputBoxAnswersTheTextOrNothing() {
    QtHost host;
    QString title, proposed;
    whenModalOpens([&](QWidget* modal) {
        auto* dialog = qobject_cast<QInputDialog*>(modal);
        QVERIFY(dialog != nullptr);
        title = dialog->windowTitle();
        proposed = dialog->textValue();
        dialog->setTextValue(QStringLiteral("Hunter"));
        dialog->accept();
    });
    QCOMPARE(host.askText("Enter the Mech Name:", "Mech Name", "Scout"), std::string("Hunter"));
    QCOMPARE(title, QStringLiteral("Mech Name"));
    QCOMPARE(proposed, QStringLiteral("Scout"));

    whenModalOpens([](QWidget* modal) { qobject_cast<QInputDialog*>(modal)->reject(); });
    QCOMPARE(host.askText("Enter the Mech Name:", "Mech Name", "Scout"), std::string());
}

void QtHostTest::openFileDialogOffersTheTonnages() {
    std::vector<std::string> patterns;
    // Every fifth tonnage from 10 to 100 gives (100 - 10) / 5 + 1 = 19 patterns, each turned by
    // nameFilters into "pattern (pattern)".
    for (int tons = 10; tons <= 100; tons += 5) patterns.push_back("*." + std::to_string(tons));
    const QStringList filters = nameFilters(patterns);
    QCOMPARE(filters.size(), 19);
    QCOMPARE(filters.front(), QStringLiteral("*.10 (*.10)"));
    QCOMPARE(filters.back(), QStringLiteral("*.100 (*.100)"));

    QtHost host;
    QTemporaryDir folder;
    // An empty "Raven.35" is made so the dialog has a real file to select in the second run.
    QVERIFY(folder.isValid());
    QFile file(folder.filePath("Raven.35"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QString title, shownFilter, directory;
    whenModalOpens([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QVERIFY(dialog != nullptr);
        title = dialog->windowTitle();
        // The first filter is expected to be the selected one when the dialog opens.
        shownFilter = dialog->selectedNameFilter();
        directory = dialog->directory().absolutePath();
        dialog->reject();
    });
    const auto cancelled = host.chooseOpenFile("Mech Bay", patterns, folder.path().toStdString());
    QVERIFY(!cancelled.has_value());
    QCOMPARE(title, QStringLiteral("Mech Bay"));
    QCOMPARE(shownFilter, QStringLiteral("*.10 (*.10)"));
    // Canonical paths are compared so that a temporary folder reached through a symbolic link
    // still matches the folder the dialog shows.
    QCOMPARE(QDir(directory).canonicalPath(), QDir(folder.path()).canonicalPath());

    // Selecting the file and accepting makes chooseOpenFile return a path, whose file name alone
    // is checked.
    whenModalOpens([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        dialog->selectFile(folder.filePath("Raven.35"));
        QMetaObject::invokeMethod(dialog, "accept");
    });
    const auto chosen = host.chooseOpenFile("Mech Bay", patterns, folder.path().toStdString());
    QVERIFY(chosen.has_value());
    QCOMPARE(QString::fromStdString(chosen->filename().string()), QStringLiteral("Raven.35"));
}

// setBusy keeps a count: two busy calls need two restores before the override cursor goes, and the
// check in between proves the first restore leaves it in place.
void QtHostTest::busyPointerNests() {
    QtHost host;
    QVERIFY(QApplication::overrideCursor() == nullptr);
    host.setBusy(true);
    host.setBusy(true);
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    host.setBusy(false);
    QVERIFY(QApplication::overrideCursor() != nullptr);
    host.setBusy(false);
    QVERIFY(QApplication::overrideCursor() == nullptr);
    // One restore too many must not take away a pointer someone else set.
    host.setBusy(false);
    QVERIFY(QApplication::overrideCursor() == nullptr);
}

// The pointer is made busy first to show that halt drops it before the box appears; halt then
// throws ProgramHalted once the box is answered.
void QtHostTest::haltShowsTheTextThenEnds() {
    QtHost host;
    host.setBusy(true);
    QString text;
    whenModalOpens([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        text = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    QVERIFY_THROWS_EXCEPTION(ProgramHalted,
                             host.halt("Critical Error trying to find item in critical list.  "
                                       "Program Halted."));
    QVERIFY(text.endsWith(QStringLiteral("Program Halted.")));
    // The last message is not shown under an hourglass.
    QVERIFY(QApplication::overrideCursor() == nullptr);
}

// The split window needs a design to show, so the fixture's design is handed to the host first.
void QtHostTest::chooseSplitOpensTheMultiAreaWindow() {
    test::WindowFixture f;
    QtHost host;
    host.setSplitDesign(&f.design);
    PlacementRequest request{Location::LeftTorso, 4, Location::LeftTorso, 0, 6};
    QString caption;
    whenModalOpens([&](QWidget* modal) {
        caption = modal->windowTitle();
        QCOMPARE(modal->objectName(), QStringLiteral("f_multiple_install"));
        // Abort closes the window without a choice, and chooseSplit then leaves the request's
        // primLocation empty.
        modal->findChild<QPushButton*>("cb_abort")->click();
    });
    host.chooseSplit(request);
    QCOMPARE(caption, QStringLiteral("Multiple Area Installation"));
    QVERIFY(!request.primLocation);
}

// Each text window is built directly, without the host, and checked for caption, fixed size,
// missing maximize button and its labels.
void QtHostTest::helpWindowsHaveTheirCaptionsAndSizes() {
    struct Case {
        TextWindow which;
        const char* caption;
        QSize size;
        // A null subtitle selects the about-box branch, which checks the thanks label and no text
        // area.
        const char* subtitle;  // nullptr: the about box has none
    };
    const std::vector<Case> cases{
        {TextWindow::Documentation,
         "Tarvex Documentation",
         {570, 315},
         "Help Documentation and Notes"},
        {TextWindow::Changes,
         "Changes Since Previous Release",
         {570, 315},
         " Changes Since v2.00 Beta release"},
        {TextWindow::About, "About Tarvex", {384, 391}, nullptr},
    };
    for (const Case& c : cases) {
        std::unique_ptr<QDialog> window(createTextWindow(c.which, nullptr));
        QCOMPARE(window->windowTitle(), QString::fromLatin1(c.caption));
        QCOMPARE(window->size(), c.size);
        // Equal minimum and maximum sizes mean the window cannot be resized.
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(window->findChild<Panel3D*>("l_title")->caption(),
                 QStringLiteral("Tarvex Version 3.01"));
        if (c.subtitle) {
            QCOMPARE(window->findChild<Panel3D*>("l_subtitle")->caption(),
                     QString::fromLatin1(c.subtitle));
            auto* text = window->findChild<QPlainTextEdit*>("t_text");
            QVERIFY(text->isReadOnly());
            QVERIFY(!text->toPlainText().isEmpty());
        } else {
            QCOMPARE(window->findChild<Panel3D*>("l_thanks")->caption(),
                     QStringLiteral("(Thanx for the help and the support, guys!)"));
        }
        // Every element lies whole inside the window.
        for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            QVERIFY2(window->rect().contains(child->geometry()), qPrintable(child->objectName()));
        // The window is shown so the OK click reaches a visible button; the click closes it with
        // the Accepted result.
        window->show();
        QTest::mouseClick(window->findChild<QPushButton*>("cb_ok"), Qt::LeftButton);
        QVERIFY(!window->isVisible());
        QCOMPARE(window->result(), int(QDialog::Accepted));
    }
}

// The Help menu is popped up so its action is live, and the action is triggered directly instead
// of clicked; the documentation window opens from the trigger and is answered by the queued OK.
void QtHostTest::helpMenuOpensTheDocumentation() {
    test::WindowFixture f;
    QString caption;
    whenModalOpens([&](QWidget* modal) {
        caption = modal->windowTitle();
        modal->findChild<QPushButton*>("cb_ok")->click();
    });
    auto* help = f.window->menuBar()->findChild<QMenu*>("&Help");
    help->popup(QPoint(0, 0));
    help->findChild<QAction*>("m_contents")->trigger();
    help->hide();
    QCOMPARE(caption, QStringLiteral("Tarvex Documentation"));
    // Closing the documentation window leaves the main window open.
    QVERIFY(f.window->isVisible());
}

// Printer Setup's dialog is inspected for its visible buttons and then cancelled, so nothing
// reaches a printer.
void QtHostTest::printerSetupOnlySetsUp() {
    test::WindowFixture f;
    QString title;
    QStringList buttons;
    whenModalOpens([&](QWidget* modal) {
        title = modal->windowTitle();
        for (const QPushButton* button : modal->findChildren<QPushButton*>())
            if (button->isVisible()) buttons << button->text();
        static_cast<QDialog*>(modal)->reject();
    });
    auto* file = f.window->menuBar()->findChild<QMenu*>("&File");
    file->popup(QPoint(0, 0));
    file->findChild<QAction*>("m_printer_setup")->trigger();
    file->hide();
    // It chooses the printer for Print Mech and prints nothing, so no button says Print.
    QCOMPARE(title, QStringLiteral("Print Setup"));
    // Joined button texts go into the failure message, showing what was actually offered.
    QVERIFY2(buttons.contains(QStringLiteral("OK")), qPrintable(buttons.join('|')));
    QVERIFY2(!buttons.contains(QStringLiteral("&Print")), qPrintable(buttons.join('|')));
    // Cancelling the setup must not make the host report anything.
    QVERIFY(f.host.messages.empty());
}

// QTEST_MAIN supplies main(), creating the QApplication that the widgets, timers and override
// cursor need before any case runs.
QTEST_MAIN(QtHostTest)
#include "qt_host_test.moc"
