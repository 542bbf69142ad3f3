#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QScrollBar>
#include <QStaticText>
#include <QString>
#include <QWidget>

namespace tarvex::qt {

// Bevel styles of the three-dimensional panels: none, inset (1) and raised (2). The
// slot cells, the location buttons and the mode buttons all use 1 and 2.
enum class Bevel { none = 0, inset = 1, raised = 2 };

// Bevel of a style number as the core keeps it (1 inset, 2 raised, anything else none).
Bevel bevelOfStyle(int style);

// A three-dimensional panel: a caption on a bevelled face, used as label, value cell,
// slot cell and button. Every mouse press is taken here (a press on a cell does not
// fall through to the panel behind it).
class Panel3D : public QWidget {
    Q_OBJECT
public:
    Panel3D(const QString& name, QWidget* parent, Bevel bevel = Bevel::none,
            Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);
    Bevel bevel() const { return bevel_; }
    void setBevel(Bevel bevel);
    QColor textColour() const { return textColour_; }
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
    bool emphasised() const { return emphasised_; }
    void setEmphasised(bool emphasised);

signals:
    void clicked();
    void doubleClicked();
    void pressed(Qt::MouseButton button, QPoint globalPosition);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QRect captionArea() const;
    // Shaping a caption costs far more than drawing it, and a window refresh repaints a
    // few hundred cells whose captions rarely change: the caption is laid out once for
    // its area and font and only drawn on later paints.
    void layOutCaption(const QRect& area);
    void forgetLayout() { laidOutArea_ = QRect(); }

    QStaticText laidOut_;
    QRect laidOutArea_;
    QString caption_;
    Bevel bevel_;
    Qt::Alignment alignment_;
    QColor textColour_;
    bool filled_ = true;
    int captionHeight_ = 0;
    bool wordWrap_ = false;
    bool emphasised_ = false;
    bool leftDown_ = false;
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
// tonnage, the movement and the counts), the up arrow raises the value: the bar runs
// over the negated range, so arrows, paging and dragging all move the right way.
// Mirroring a value from the core never raises `moved`; only the user's moves do.
// A click on the bar gives it the keyboard, so that the arrow and page keys then step
// the value the user is looking at.
class ValueScrollBar : public QScrollBar {
    Q_OBJECT
public:
    ValueScrollBar(const QString& name, bool largerAtTop, QWidget* parent);

    bool largerAtTop() const { return largerAtTop_; }
    int modelValue() const;
    int modelMinimum() const;
    int modelMaximum() const;
    // Shows a value and range held by the core, without reporting a move.
    void mirror(int value, int minimum, int maximum);
    // Moves the bar as the user would: `moved` reports the new value.
    void moveTo(int value);
    // Small and large steps, in the core's units.
    void setSteps(int small, int large);

signals:
    void moved(int value);

private:
    int toRaw(int value) const { return largerAtTop_ ? -value : value; }
    int fromRaw(int raw) const { return largerAtTop_ ? -raw : raw; }

    bool largerAtTop_;
};

}  // namespace tarvex::qt
