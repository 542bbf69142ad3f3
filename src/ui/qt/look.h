#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPalette>
#include <QRect>

class QStyle;
class QWidget;

namespace tarvex::qt {

// The window is laid out in twips; one screen pixel is fifteen of them.
constexpr int twipsPerPixel = 15;

// A twip distance in whole pixels, rounded to the nearest.
constexpr int px(int twips) {
    return (twips + twipsPerPixel / 2) / twipsPerPixel;
}

// A control's rectangle from its left, top, width and height in twips. The edges are
// rounded, not the sizes, so neighbours laid out edge to edge stay edge to edge.
QRect twipRect(int left, int top, int width, int height);

QColor backgroundColour();      // light grey of every window
QColor buttonTextColour();      // normal text
QColor otherTechColour();       // rows of the other tech base: dark red
QColor overWeightColour();      // the total when over the tonnage: pure red
QColor disabledTextColour();    // captions of disabled controls: grey
QColor listBackgroundColour();  // inside the list grids

// Bold 8.25-point serif throughout. The size is fixed in pixels because the layout
// is fixed in pixels: a screen with another resolution must not spill text over the
// cells.
QFont windowFont();

// The program's icon, drawn rather than shipped as a file.
QIcon programIcon();

// Background, text colours and font of a top-level window of the program.
void applyLook(QWidget* window);

// The window's look is the rules', not the platform's: its widgets are drawn by one
// Fusion style and its palette starts from Fusion's light one, whatever style or theme
// the desktop runs (the Windows style drew the value bars as blank buttons, a dark
// theme left dark bases among the grey panels). Dialogs and the file chooser keep the
// platform's look.
QStyle* windowStyle();
QPalette windowPalette();
// Puts a window and every widget in it under that style and palette.
void keepLook(QWidget* root);
// Drops an application style sheet; called as the program starts, before any window is
// built (a widget made under a style sheet keeps some of it).
void setAsideStyleSheet();

}  // namespace tarvex::qt
