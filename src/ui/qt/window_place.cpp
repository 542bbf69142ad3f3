#include "ui/qt/window_place.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>
#include <algorithm>

namespace tarvex::qt {

namespace {

// The screen whose area holds a point; the primary one when none does.
QRect screenOf(const std::vector<QRect>& screens, QPoint at) {
    for (const QRect& screen : screens)
        if (screen.contains(at)) return screen;
    return screens.empty() ? QRect() : screens.front();
}

// The top-left corner that keeps as much of the window on the area as it can: the top
// left stays on it, so that the title bar and the menus can always be reached.
QPoint clampInto(const QRect& area, QSize frame, QPoint at) {
    const int x = std::max(area.left(), std::min(at.x(), area.right() + 1 - frame.width()));
    const int y = std::max(area.top(), std::min(at.y(), area.bottom() + 1 - frame.height()));
    return {x, y};
}

std::vector<QRect> availableAreas() {
    std::vector<QRect> areas;
    if (QScreen* primary = QGuiApplication::primaryScreen())
        areas.push_back(primary->availableGeometry());
    for (QScreen* screen : QGuiApplication::screens())
        if (screen != QGuiApplication::primaryScreen()) areas.push_back(screen->availableGeometry());
    return areas;
}

// The window with its frame: as the window manager framed it once shown, else with
// room for a title bar.
QSize frameSize(const QWidget* window, int titleBar) {
    if (window->isVisible()) return window->frameGeometry().size();
    return window->size() + QSize(0, titleBar);
}

}  // namespace

QPoint placeInside(const std::vector<QRect>& screens, QSize frame,
                   const std::optional<QPoint>& remembered) {
    if (screens.empty()) return remembered.value_or(QPoint(0, 0));
    // A place left on a screen that is gone (a second monitor unplugged) counts as none.
    bool onAScreen = false;
    if (remembered)
        for (const QRect& screen : screens)
            if (screen.contains(*remembered)) onAScreen = true;
    if (onAScreen) return clampInto(screenOf(screens, *remembered), frame, *remembered);
    const QRect area = screens.front();
    const QPoint centred(area.left() + (area.width() - frame.width()) / 2,
                         area.top() + (area.height() - frame.height()) / 2);
    return clampInto(area, frame, centred);
}

bool fitsScreen(const std::vector<QRect>& screens, QSize frame, QPoint at) {
    const QRect area = screenOf(screens, at);
    return frame.width() <= area.width() && frame.height() <= area.height();
}

void placeWindow(QWidget* window, const char* key, int titleBar) {
    const QVariant saved = QSettings().value(QLatin1String(key));
    std::optional<QPoint> remembered;
    if (saved.canConvert<QPoint>() && saved.isValid()) remembered = saved.toPoint();
    window->move(placeInside(availableAreas(), frameSize(window, titleBar), remembered));
}

void rememberPlace(const QWidget* window, const char* key) {
    QSettings().setValue(QLatin1String(key), window->pos());
}

}  // namespace tarvex::qt
