#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>
#include <vector>

class QWidget;

namespace tarvex::qt {

// Where a window of a fixed size opens: at the place the player left it when that still
// lies on a screen, else centred on the first screen; in both cases moved wholly
// inside the screen's available area (no panel or dock over it) where it fits.
// `screens` are the available areas, the first the primary one; `frame` the window's
// size with its frame.
QPoint placeInside(const std::vector<QRect>& screens, QSize frame,
                   const std::optional<QPoint>& remembered);

// Whether a window of that size fits the available area of the screen it opens on.
bool fitsScreen(const std::vector<QRect>& screens, QSize frame, QPoint at);

// Places a window by the setting `key` (as placeInside), keeping `titleBar` pixels
// free above it for the window manager's frame while it has none yet; rememberPlace
// keeps its place in the setting.
void placeWindow(QWidget* window, const char* key, int titleBar = 0);
void rememberPlace(const QWidget* window, const char* key);

}  // namespace tarvex::qt
