// Where the main window opens: inside the screen's available area, centred the first
// time, then where the player left it, clamped to the screens there are now.

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QtTest>

#include "ui/qt/window_place.h"
#include "window_fixture.h"

using namespace tarvex::qt;
using tarvex::qt::test::WindowFixture;

// Qt Test runs these slots in the order declared: first the placement rule on screens it is given,
// then a real window that saves its place and hands it to another widget.
class WindowPlaceTest : public QObject {
    Q_OBJECT
private slots:
    void placesInsideTheAvailableArea();
    void windowOpensOnScreenAndRemembersItsPlace();
};

void WindowPlaceTest::placesInsideTheAvailableArea() {
    // 1366x768 less a 32-pixel panel at the top, and a second screen to its right.
    const std::vector<QRect> screens{QRect(0, 32, 1366, 736), QRect(1366, 0, 1920, 1080)};
    const QSize window(1129, 948);  // the window at 125 %, framed
    const QSize small(722, 620);
    struct Case {
        const char* what;
        QSize frame;
        std::optional<QPoint> remembered;
        QPoint expected;
    };
    // Traced: centred gives x (1366-722)/2 = 322 and y 32+(736-620)/2 = 90. A place at (1000,600)
    // is clamped to 1366-722 and 768-620. On the second screen 500+620 passes 1080, so y becomes
    // 460. Points in no available area, such as (4000,100) or (10,5), are centred on the first
    // screen. The framed window is taller than 736, so its top goes to 32, and x is centred at 118
    // or clamped to 1366-1129 = 237.
    const Case cases[] = {
        {"first run: centred", small, std::nullopt, {322, 32 + 58}},
        {"left where it fits", small, QPoint(100, 50), {100, 50}},
        {"left partly off the bottom right", small, QPoint(1000, 600), {1366 - 722, 768 - 620}},
        {"on the second screen", small, QPoint(2000, 500), {2000, 460}},
        {"on a screen that is gone", small, QPoint(4000, 100), {322, 90}},
        {"above the panel", small, QPoint(10, 5), {322, 90}},
        {"too tall: its top on the screen", window, std::nullopt, {118, 32}},
        {"too tall, left low", window, QPoint(300, 400), {237, 32}},
    };
    for (const Case& c : cases)
        QVERIFY2(placeInside(screens, c.frame, c.remembered) == c.expected, c.what);
    // The small frame at (0,40) ends at y 659, inside the first screen. The large one ends at 987,
    // past 767 there, but at x 1400 it lies within the second screen.
    QVERIFY(fitsScreen(screens, small, QPoint(0, 40)));
    QVERIFY(!fitsScreen(screens, window, QPoint(0, 40)));
    QVERIFY(fitsScreen(screens, window, QPoint(1400, 40)));
}

void WindowPlaceTest::windowOpensOnScreenAndRemembersItsPlace() {
    WindowFixture f;
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY2(available.contains(f.window->frameGeometry()),
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                            .arg(f.window->x())
                            .arg(f.window->y())
                            .arg(f.window->width())
                            .arg(f.window->height())));
    // Closing the window stores this offset from the available area's corner under "window/place".
    f.window->move(available.topLeft() + QPoint(7, 9));
    // Closing asks for confirmation; the queued true lets close() go ahead.
    f.host.confirmAnswers.push_back(true);  // "Exit the program?"
    QVERIFY(f.window->close());
    QCOMPARE(QSettings().value(QStringLiteral("window/place")).toPoint(),
             available.topLeft() + QPoint(7, 9));
    // A second widget placed with the same key opens at the stored point, which a 100x80 frame
    // fits.
    QWidget other;
    other.resize(100, 80);
    placeWindow(&other, "window/place");
    QCOMPARE(other.pos(), available.topLeft() + QPoint(7, 9));
}

QTEST_MAIN(WindowPlaceTest)
#include "window_place_test.moc"
