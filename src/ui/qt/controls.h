#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QScrollBar>
#include <QStaticText>
#include <QString>
#include <QWidget>
#include <vector>

#include "model/design.h"

class QPainter;

namespace tarvex::qt {

// Bevel styles of the three-dimensional panels: none, inset (1) and raised (2). The
// slot cells, the location buttons and the mode buttons take inset or raised from the
// style the core gives them (bevelOfStyle).
enum class Bevel { none = 0, inset = 1, raised = 2 };

// Bevel of a style as the core keeps it: the normal look inset, the armored one raised.
Bevel bevelOfStyle(SlotStyle style);

// How a caption sits on a bevelled face, and its layout once made. Panels and the cells
// of a grid are drawn alike from it.
struct Face {
    QString caption;
    Bevel bevel = Bevel::none;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    QColor textColour;
    bool filled = true;
    int captionHeight = 0;
    bool wordWrap = false;
    bool emphasised = false;
    // A short tag at the face's right end, on a raised chip of its own (the slot cells'
    // "T" for a slot attached to a turret, "A" for an armored one). Empty: none.
    QString badge;

    // Shaping a caption costs far more than drawing it, and a window refresh repaints a
    // few hundred cells whose captions rarely change: the caption is laid out once for
    // its area and font and only drawn on later paints.
    QStaticText laidOut;
    QRect laidOutArea;
    void forgetLayout() { laidOutArea = QRect(); }

    // Paints the face on a rectangle of the painter's device.
    void paint(QPainter& painter, const QRect& r, const QFont& font, bool enabled);
};

// A three-dimensional panel: a caption on a bevelled face, used as label, button and
// the face of a grid of cells. Every mouse press is taken here (a press on a cell does not
// fall through to the panel behind it).
class Panel3D : public QWidget {
    Q_OBJECT
public:
    Panel3D(const QString& name, QWidget* parent, Bevel bevel = Bevel::none,
            Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);

    QString caption() const { return face_.caption; }
    void setCaption(const QString& caption);
    Bevel bevel() const { return face_.bevel; }
    void setBevel(Bevel bevel);
    QColor textColour() const { return face_.textColour; }
    void setTextColour(const QColor& colour);
    void setAlignment(Qt::Alignment alignment);
    // A panel without a fill lets its parent's face show through (grid cells).
    void setFilled(bool filled);
    // Room kept free at the top for the caption when the panel carries cells below it.
    void setCaptionHeight(int pixels);
    // Long captions break into lines (the dialogs' titles).
    void setWordWrap(bool wrap);
    // A button standing for the current choice (the shown location, the list mode) is
    // drawn on a darker face, so that it tells itself apart at a glance and not only
    // by its one-pixel bevel.
    bool emphasised() const { return face_.emphasised; }
    void setEmphasised(bool emphasised);
    // A panel that answers clicks (the location and list-mode buttons) is read out as
    // a button, and a screen reader's press clicks it. With the keyboard, Space and Enter
    // click it and the arrows ask for the group's previous or next button (`stepped`),
    // as in a group of radio buttons; the window decides which one that is.
    bool actsAsButton() const { return actsAsButton_; }
    void setActsAsButton(bool button) { actsAsButton_ = button; }
    void click() { emit clicked(); }

signals:
    void clicked();
    void doubleClicked();
    void pressed(Qt::MouseButton button, QPoint globalPosition);
    // An arrow on a focused button: -1 for the previous button (Left, Up), 1 for the next.
    void stepped(int step);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

    Face face_;

private:
    bool leftDown_ = false;
    bool actsAsButton_ = false;
};

// A grid of captioned cells painted by one widget: the slot cells of a location, the
// rows of the lists, the figures of a panel. A widget per cell would cost the window's
// start-up several hundred widgets to build, show, paint and destroy for what looks and
// behaves the same. The grid is itself a panel (its face and caption are painted under
// the cells) and takes a press on a cell as a cell widget would: the press and the
// double-click are each reported with the cell. Cells keep the control names they would
// have as widgets, so that they can be found by name.
class CellGrid : public Panel3D {
    Q_OBJECT
public:
    CellGrid(const QString& name, QWidget* parent, Bevel bevel = Bevel::none,
             Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);

    // Adds a cell at a rectangle of the grid and answers its number (from 0).
    int addCell(const QString& name, const QRect& r, Bevel bevel = Bevel::none,
                Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter,
                const QString& caption = QString());
    int cellCount() const { return static_cast<int>(cells_.size()); }
    // The number of the cell of a name; -1 when the grid has none.
    int cellNamed(const QString& name) const;
    // The visible cell at a point of the grid that takes the mouse; -1 when none.
    int cellAt(const QPoint& point) const;

    QString cellName(int cell) const { return at(cell).name; }
    QRect cellRect(int cell) const { return at(cell).rect; }
    QString cellCaption(int cell) const { return at(cell).face.caption; }
    Bevel cellBevel(int cell) const { return at(cell).face.bevel; }
    QColor cellTextColour(int cell) const { return at(cell).face.textColour; }
    bool cellVisible(int cell) const { return at(cell).visible; }

    void setCellCaption(int cell, const QString& caption);
    void setCellBevel(int cell, Bevel bevel);
    QString cellBadge(int cell) const { return at(cell).face.badge; }
    void setCellBadge(int cell, const QString& badge);
    void setCellTextColour(int cell, const QColor& colour);
    void setCellVisible(int cell, bool visible);
    // A cell without a fill lets the grid's face show through (the list rows).
    void setCellFilled(int cell, bool filled);
    // A cell that is part of the face takes no press (the column heads).
    void setCellTakesMouse(int cell, bool takes);
    // Laid over a framed panel that answers presses of its own, the grid hands a press
    // beside every cell on to the panel beneath.
    void setPassesPressesBeside(bool passes) { passesBeside_ = passes; }
    // The rectangle of the row or slot the keyboard acts on, marked while the grid has
    // the keyboard; an empty one marks nothing.
    QRect focusMark() const { return focusMark_; }
    void setFocusMark(const QRect& r);
    // The cell the mark lies on (a row's first cell, or the slot); -1 when none.
    int markedCell() const;

    // How a screen reader meets the cells: as texts (the labels and figures of a
    // panel), as the items of a list (the slots of a location) or as a table of rows of
    // `columns` cells each (the lists, whose cells are added row by row).
    enum class Reading { Texts, List, Table };
    Reading reading() const { return reading_; }
    int readingColumns() const { return readingColumns_; }
    void setReading(Reading reading, int columns = 1);
    // The name a cell is read by where its caption does not say what it is: a value box
    // is named by its label, and its caption is then read as its value. Empty: the
    // caption is the name.
    QString cellAccessibleName(int cell) const;
    void setCellAccessibleName(int cell, const QString& name);
    // Names a cell by the caption of a label cell beside it, as it reads at the time
    // ("Head:" and " armor" name the box "Head armor"), so a caption the rules change
    // (a quad's legs, a large engine) renames the box with it.
    void setCellLabel(int cell, int label, const QString& suffix = QString());

signals:
    void cellPressed(int cell, Qt::MouseButton button, QPoint globalPosition);
    void cellDoubleClicked(int cell);
    // A key for the marked row or slot: an arrow, Enter, Delete, or the pop-up's keys
    // (the Menu key and Shift+F10, reported as Qt::Key_Menu).
    void keyPressed(int key);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    struct GridCell {
        QString name;
        QRect rect;
        Face face;
        bool visible = true;
        bool takesMouse = true;
        QString accessibleName;
        int label = -1;
        QString labelSuffix;
    };
    const GridCell& at(int cell) const { return cells_.at(static_cast<std::size_t>(cell)); }
    GridCell& at(int cell) { return cells_.at(static_cast<std::size_t>(cell)); }
    void updateCell(int cell);
    // Tells a screen reader the marked row or slot: as the selection where it moved, and
    // as the focus while the grid has the keyboard.
    void announceMark(bool selection);

    std::vector<GridCell> cells_;
    bool passesBeside_ = false;
    QRect focusMark_;
    Reading reading_ = Reading::Texts;
    int readingColumns_ = 1;
};

// A framed group with its caption set into the top edge.
class FramePanel : public QWidget {
    Q_OBJECT
public:
    FramePanel(const QString& name, const QString& caption, QWidget* parent);

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);

signals:
    void pressed(Qt::MouseButton button, QPoint globalPosition);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QString caption_;
};

// A vertical scroll bar over a core value. Where the larger value is at the top (the
// tonnage, the movement and the counts), the bar is drawn upside down and its arrows,
// pages, keys and wheel are turned to match, so that the up arrow raises the value. The
// bar's own value and range are always the core's: a screen reader reads the tonnage
// as the window shows it, not a negated stand-in.
// Mirroring a value from the core never raises `moved`; only the user's moves do.
// A click on the bar gives it the keyboard, so that the arrow and page keys then step
// the value the user is looking at.
class ValueScrollBar : public QScrollBar {
    Q_OBJECT
public:
    ValueScrollBar(const QString& name, bool largerAtTop, QWidget* parent);

    bool largerAtTop() const { return largerAtTop_; }
    int modelValue() const { return value(); }
    int modelMinimum() const { return minimum(); }
    int modelMaximum() const { return maximum(); }
    // Shows a value and range held by the core, without reporting a move.
    void mirror(int value, int minimum, int maximum);
    // Moves the bar as the user would: `moved` reports the new value.
    void moveTo(int value);
    // Small and large steps, in the core's units.
    void setSteps(int small, int large);

signals:
    void moved(int value);

protected:
    bool event(QEvent* event) override;

private:
    bool largerAtTop_;
};

}  // namespace tarvex::qt
