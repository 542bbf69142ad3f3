// The window keeps the rules' look under any platform style, palette and style sheet: its widgets
// are drawn by the program's own Fusion style from a light palette, and the live
// sheet's page stays white, even when the desktop runs the Windows style with a dark
// palette.

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QtTest>
#include <cmath>

#include "ui/edit_history.h"
#include "ui/qt/controls.h"
#include "ui/qt/live_sheet_window.h"
#include "ui/qt/look.h"
#include "window_fixture.h"

using namespace tarvex;
using namespace tarvex::qt;
using tarvex::qt::test::WindowFixture;

namespace {

QPalette darkPalette() {
    QPalette dark;
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button, QPalette::AlternateBase})
        dark.setColor(role, QColor(0x20, 0x20, 0x20));
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(role, QColor(0xE0, 0xE0, 0xE0));
    dark.setColor(QPalette::Highlight, QColor(0x30, 0x60, 0xA0));
    return dark;
}

// The colour drawn at a point of a widget.
QColor drawnAt(QWidget* widget, QPoint at) {
    return widget->grab().toImage().pixelColor(at * widget->devicePixelRatioF());
}

}  // namespace

class WindowLookTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void theWindowKeepsItsStyleAndPalette();
    void theSheetPageStaysWhite();
    void locationButtonsKeepEveryBevelEdge();
};

void WindowLookTest::initTestCase() {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    QApplication::setPalette(darkPalette());
    // As `-stylesheet dark.qss` would give it.
    qApp->setStyleSheet(QStringLiteral("QWidget { background-color: #202020; color: #e0e0e0; }"));
    setAsideStyleSheet();
    QVERIFY(qApp->styleSheet().isEmpty());
    // The desktop's palette stays the application's, for the dialogs.
    QCOMPARE(QApplication::palette().color(QPalette::Window), darkPalette().color(QPalette::Window));
}

void WindowLookTest::theWindowKeepsItsStyleAndPalette() {
    WindowFixture f;
    QVERIFY(windowStyle() != nullptr);
    QCOMPARE(windowStyle()->name(), QStringLiteral("fusion"));
    QStringList others;
    for (QWidget* w : f.window->findChildren<QWidget*>())
        if (w->style() != windowStyle()) others << w->objectName();
    QVERIFY2(others.isEmpty(), qPrintable(others.join(QLatin1Char(' '))));
    // The panels' grey and the lists' white are drawn, not the platform's dark.
    QCOMPARE(drawnAt(f.window->area(), QPoint(2, 2)), backgroundColour());
    auto* list = f.find<CellGrid>(QStringLiteral("p_list_box(1)"));
    QCOMPARE(drawnAt(list, QPoint(list->width() - 4, list->height() - 4)), listBackgroundColour());
    // The menu bar and the bars read dark on light.
    QVERIFY(f.window->menuBar()->palette().color(QPalette::Window).lightness() > 160);
    QVERIFY(f.window->menuBar()->palette().color(QPalette::WindowText).lightness() < 80);
    auto* tonnage = f.find<ValueScrollBar>(QStringLiteral("v_mech_weight"));
    QVERIFY(tonnage->palette().color(QPalette::Button).lightness() > 160);
    if (qEnvironmentVariableIsSet("TARVEX_LOOK_SHOT"))
        f.window->grab().save(qEnvironmentVariable("TARVEX_LOOK_SHOT"));
}

void WindowLookTest::theSheetPageStaysWhite() {
    WindowFixture f;
    EditHistory history;
    f.editor.history = &history;
    auto* file = f.window->menuBar()->findChild<QMenu*>(QStringLiteral("&File"));
    QVERIFY(file != nullptr);
    file->popup(f.window->mapToGlobal(QPoint(0, 0)));
    QAction* live = file->findChild<QAction*>(QStringLiteral("m_live_sheet"));
    file->hide();
    QVERIFY(live != nullptr);
    live->trigger();
    auto* sheet = f.window->findChild<LiveSheetWindow*>(QStringLiteral("f_live_sheet"));
    QVERIFY(sheet != nullptr);
    auto* page = sheet->findChild<QWidget*>(QStringLiteral("p_live_sheet"));
    QVERIFY(page != nullptr);
    // A corner of the page has no drawing on it: paper white.
    QCOMPARE(drawnAt(page, QPoint(1, 1)), QColor(Qt::white));
}

// Each location button's bevel, drawn as the window draws it, shows its four edges:
// light above and left of a raised button, dark above and left of the pressed one. At a
// scale such as 1.25 a button starts part-way into a device pixel; an edge drawn as a
// hairline there fell outside the button and was lost. ctest runs this at 1.25 and 1.5
// as well as at 1.
void WindowLookTest::locationButtonsKeepEveryBevelEdge() {
    WindowFixture f;
    const QImage drawn = f.window->area()->grab().toImage();
    const double scale = drawn.devicePixelRatioF();
    int buttons = 0;
    for (Panel3D* button : f.window->area()->findChildren<Panel3D*>()) {
        if (!button->objectName().startsWith(QStringLiteral("p_layout("))) continue;
        ++buttons;
        const QRect at(button->mapTo(f.window->area(), QPoint(0, 0)), button->size());
        // The device pixels wholly inside the button.
        const int left = static_cast<int>(std::ceil(at.left() * scale));
        const int top = static_cast<int>(std::ceil(at.top() * scale));
        const int right = static_cast<int>(std::floor((at.right() + 1) * scale)) - 1;
        const int bottom = static_cast<int>(std::floor((at.bottom() + 1) * scale)) - 1;
        const QColor a = drawn.pixelColor((left + right) / 2, top);
        const QColor b = drawn.pixelColor(left, (top + bottom) / 2);
        const QColor c = drawn.pixelColor((left + right) / 2, bottom);
        const QColor d = drawn.pixelColor(right, (top + bottom) / 2);
        const QString where = QStringLiteral("%1 at %2: top %3 left %4 bottom %5 right %6")
                                  .arg(button->objectName())
                                  .arg(scale)
                                  .arg(a.name(), b.name(), c.name(), d.name());
        // One light and one dark pair, never the face's grey on an edge.
        QVERIFY2(a == b && c == d && a != c, qPrintable(where));
        QVERIFY2(a != backgroundColour() && c != backgroundColour(), qPrintable(where));
    }
    QVERIFY(buttons >= 8);
}

QTEST_MAIN(WindowLookTest)
#include "window_look_test.moc"
