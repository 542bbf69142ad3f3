#include "ui/qt/controls.h"

#include <QEvent>
#include <QAccessible>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QWheelEvent>
#include <unordered_map>

#include "ui/qt/accessible_controls.h"
#include "ui/qt/look.h"

namespace tarvex::qt {

namespace {

const QColor highlight(0xFF, 0xFF, 0xFF);
const QColor shadow(0x80, 0x80, 0x80);
const QColor emphasisedFace(0xA0, 0xA0, 0xA0);

// One-pixel bevel: light top and left, dark bottom and right for a raised face, the
// other way round for an inset one.
void drawBevel(QPainter& painter, const QRect& r, Bevel bevel) {
    if (bevel == Bevel::none) return;
    const QColor topLeft = bevel == Bevel::raised ? highlight : shadow;
    const QColor bottomRight = bevel == Bevel::raised ? shadow : highlight;
    // Each edge is filled as a strip one window pixel wide rather than drawn as a hairline:
    // at a scale such as 1.25 or 1.5 a hairline covers one device pixel, which can fall
    // outside the cell's clip where the cell begins part-way into a device pixel, and the
    // edge vanishes; the strip covers every device pixel of its window pixel.
    painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), topLeft);
    painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), topLeft);
    painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
    painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
}

// A caption laid out for a font, alignment and wrapping width (-1: one line). The
// window shows the same captions in many cells (the slot names, the zeros and blanks of
// a new design, the figures of the list columns), so each layout is shaped once and
// shared: QStaticText copies share their laid-out glyphs. The figures a session passes
// through are few, but the store is emptied now and then all the same.
QStaticText sharedLayout(const QString& text, const QFont& font, Qt::Alignment alignment,
                         int width) {
    struct Key {
        QString text;
        QFont font;
        int alignment;
        int width;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            return qHashMulti(0, k.text, k.font, k.alignment, k.width);
        }
    };
    static std::unordered_map<Key, QStaticText, KeyHash> layouts;
    Key key{text, font, static_cast<int>(alignment), width};
    const auto found = layouts.find(key);
    if (found != layouts.end()) return found->second;
    if (layouts.size() >= 4096) layouts.clear();
    QTextOption option(alignment);
    option.setWrapMode(width >= 0 ? QTextOption::WordWrap : QTextOption::NoWrap);
    // A plain text's line break only breaks a line as a line separator.
    QStaticText laidOut(width >= 0 ? QString(text).replace(QLatin1Char('\n'), QChar::LineSeparator)
                                   : text);
    laidOut.setTextWidth(width);
    laidOut.setTextFormat(Qt::PlainText);
    laidOut.setTextOption(option);
    laidOut.prepare(QTransform(), font);
    layouts.emplace(std::move(key), laidOut);
    return laidOut;
}

// The room a caption may use on a face.
QRect captionArea(const Face& face, const QRect& r) {
    // Inside a bevel the caption stays off the edge; a plain label may use it all.
    QRect area = face.bevel == Bevel::none ? r.adjusted(1, 0, -1, 0) : r.adjusted(2, 1, -2, -1);
    if (face.captionHeight > 0) area.setHeight(face.captionHeight);
    return area;
}

}  // namespace

void Face::paint(QPainter& painter, const QRect& r, const QFont& font, bool enabled) {
    if (filled) painter.fillRect(r, emphasised ? emphasisedFace : backgroundColour());
    drawBevel(painter, r, bevel);
    QRect area = captionArea(*this, r);
    if (!badge.isEmpty()) {
        // The chip stands inside the right end; the caption gives way to it.
        QFont bold = font;
        bold.setBold(true);
        const int width = QFontMetrics(bold).horizontalAdvance(badge) + 6;
        const QRect chip(r.right() - 1 - width, r.top() + 2, width, r.height() - 4);
        painter.fillRect(chip, emphasisedFace);
        drawBevel(painter, chip, Bevel::raised);
        painter.setPen(enabled ? textColour : shadow);
        painter.setFont(bold);
        painter.drawText(chip, Qt::AlignCenter, badge);
        area.setRight(chip.left() - 2);
    }
    if (caption.isEmpty()) return;
    if (area != laidOutArea) {
        const Qt::Alignment horizontal = alignment & Qt::AlignHorizontal_Mask;
        if (wordWrap)
            laidOut = sharedLayout(caption, font, horizontal, area.width());
        else
            // One line, as a single-line caption breaks at no newline.
            laidOut = sharedLayout(QString(caption).replace(QLatin1Char('\n'), QLatin1Char(' ')),
                                   font, horizontal, -1);
        laidOutArea = area;
    }
    painter.setPen(enabled ? textColour : shadow);
    painter.setFont(font);
    painter.setClipRect(bevel == Bevel::none ? area : area & r.adjusted(1, 1, -1, -1));

    const QSizeF size = laidOut.size();
    qreal x = area.left();
    if (!wordWrap) {
        if (alignment & Qt::AlignRight) x = area.right() + 1 - size.width();
        if (alignment & Qt::AlignHCenter) x = area.left() + (area.width() - size.width()) / 2;
    }
    qreal y = area.top();
    if (alignment & Qt::AlignBottom) y = area.bottom() + 1 - size.height();
    if (alignment & Qt::AlignVCenter) y = area.top() + (area.height() - size.height()) / 2;
    painter.drawStaticText(QPointF(x, y), laidOut);
    painter.setClipping(false);
}

Panel3D::Panel3D(const QString& name, QWidget* parent, Bevel bevel, Qt::Alignment alignment)
    : QWidget(parent) {
    installAccessibleControls();
    setObjectName(name);
    face_.bevel = bevel;
    face_.alignment = alignment;
    face_.textColour = buttonTextColour();
}

void Panel3D::setCaption(const QString& caption) {
    if (caption == face_.caption) return;
    face_.caption = caption;
    face_.forgetLayout();
    update();
    // Read by its caption (a location's button and slots, which a four-legged design
    // renames), the panel is renamed with it.
    if (QAccessible::isActive() && accessibleName().isEmpty()) {
        QAccessibleEvent renamed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
    }
}

void Panel3D::setBevel(Bevel bevel) {
    if (bevel == face_.bevel) return;
    face_.bevel = bevel;
    update();
}

void Panel3D::setTextColour(const QColor& colour) {
    if (colour == face_.textColour) return;
    face_.textColour = colour;
    update();
}

void Panel3D::setAlignment(Qt::Alignment alignment) {
    face_.alignment = alignment;
    face_.forgetLayout();
    update();
}

void Panel3D::setFilled(bool filled) {
    face_.filled = filled;
    update();
}

void Panel3D::setCaptionHeight(int pixels) {
    face_.captionHeight = pixels;
    update();
}

void Panel3D::setWordWrap(bool wrap) {
    face_.wordWrap = wrap;
    face_.forgetLayout();
    update();
}

void Panel3D::setEmphasised(bool emphasised) {
    if (emphasised == face_.emphasised) return;
    face_.emphasised = emphasised;
    update();
    // A button reads checked while it stands for the current choice.
    if (QAccessible::isActive() && actsAsButton_) {
        QAccessible::State checked;
        checked.checked = true;
        QAccessibleStateChangeEvent changed(this, checked);
        QAccessible::updateAccessibility(&changed);
    }
}

void Panel3D::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    face_.paint(painter, rect(), font(), isEnabled());
    // The focused button: a dotted frame inside its bevel, drawn as the grids mark their
    // row, so that it looks the same under every style.
    if (actsAsButton_ && hasFocus()) {
        QPen pen(buttonTextColour());
        pen.setStyle(Qt::DotLine);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(3, 3, -4, -4));
    }
}

void Panel3D::keyPressEvent(QKeyEvent* event) {
    if (actsAsButton_ && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        switch (event->key()) {
            case Qt::Key_Space:
            case Qt::Key_Return:
            case Qt::Key_Enter:
                if (!event->isAutoRepeat()) click();
                return;
            case Qt::Key_Left:
            case Qt::Key_Up:
                emit stepped(-1);
                return;
            case Qt::Key_Right:
            case Qt::Key_Down:
                emit stepped(1);
                return;
            default:
                break;
        }
    }
    QWidget::keyPressEvent(event);
}

void Panel3D::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    if (actsAsButton_) update();
}

void Panel3D::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    if (actsAsButton_) update();
}

void Panel3D::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) face_.forgetLayout();
    QWidget::changeEvent(event);
}

void Panel3D::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::LeftButton) leftDown_ = true;
    emit pressed(event->button(), event->globalPosition().toPoint());
}

void Panel3D::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    const bool click = leftDown_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton) leftDown_ = false;
    if (click) emit clicked();
}

void Panel3D::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton) {
        // A quick second press of another button is still a press of its own.
        emit pressed(event->button(), event->globalPosition().toPoint());
        return;
    }
    // The second press of a double-click is not a new press for the click.
    leftDown_ = false;
    emit doubleClicked();
}

CellGrid::CellGrid(const QString& name, QWidget* parent, Bevel bevel, Qt::Alignment alignment)
    : Panel3D(name, parent, bevel, alignment) {}

int CellGrid::addCell(const QString& name, const QRect& r, Bevel bevel, Qt::Alignment alignment,
                      const QString& caption) {
    GridCell cell;
    cell.name = name;
    cell.rect = r;
    cell.face.bevel = bevel;
    cell.face.alignment = alignment;
    cell.face.textColour = buttonTextColour();
    cell.face.caption = caption;
    cells_.push_back(std::move(cell));
    update(r);
    return cellCount() - 1;
}

int CellGrid::cellNamed(const QString& name) const {
    for (std::size_t i = 0; i < cells_.size(); ++i)
        if (cells_[i].name == name) return static_cast<int>(i);
    return -1;
}

int CellGrid::cellAt(const QPoint& point) const {
    // The last cell added lies on top, as the last widget made would.
    for (std::size_t i = cells_.size(); i-- > 0;) {
        const GridCell& cell = cells_[i];
        if (cell.visible && cell.takesMouse && cell.rect.contains(point))
            return static_cast<int>(i);
    }
    return -1;
}

void CellGrid::updateCell(int cell) {
    update(at(cell).rect);
}

void CellGrid::setCellCaption(int cell, const QString& caption) {
    Face& face = at(cell).face;
    if (caption == face.caption) return;
    const QString before = face.caption;
    face.caption = caption;
    face.forgetLayout();
    updateCell(cell);
    if (QAccessible::isActive()) {
        // A named box's caption is its value, offered as its text: the change of a text
        // is what the desktop's screen readers take for it (a value change is only theirs
        // for a control with a range). Any other cell's caption is its name.
        if (cellAccessibleName(cell).isEmpty()) {
            QAccessibleEvent changed(this, QAccessible::NameChanged);
            changed.setChild(cell);
            QAccessible::updateAccessibility(&changed);
        } else {
            QAccessibleTextUpdateEvent changed(this, 0, before.trimmed(), caption.trimmed());
            changed.setChild(cell);
            QAccessible::updateAccessibility(&changed);
        }
    }
}

void CellGrid::setCellBevel(int cell, Bevel bevel) {
    Face& face = at(cell).face;
    if (bevel == face.bevel) return;
    face.bevel = bevel;
    updateCell(cell);
}

void CellGrid::setCellBadge(int cell, const QString& badge) {
    Face& face = at(cell).face;
    if (badge == face.badge) return;
    face.badge = badge;
    face.forgetLayout();
    updateCell(cell);
}

void CellGrid::setCellTextColour(int cell, const QColor& colour) {
    Face& face = at(cell).face;
    if (colour == face.textColour) return;
    face.textColour = colour;
    updateCell(cell);
}

void CellGrid::setCellVisible(int cell, bool visible) {
    if (visible == at(cell).visible) return;
    at(cell).visible = visible;
    updateCell(cell);
}

void CellGrid::setCellFilled(int cell, bool filled) {
    at(cell).face.filled = filled;
    updateCell(cell);
}

void CellGrid::setCellTakesMouse(int cell, bool takes) {
    at(cell).takesMouse = takes;
}

void CellGrid::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QFont& shown = font();
    const bool enabled = isEnabled();
    face_.paint(painter, rect(), shown, enabled);
    const QRegion& region = event->region();
    for (GridCell& cell : cells_)
        if (cell.visible && region.intersects(cell.rect))
            cell.face.paint(painter, cell.rect, shown, enabled);
    // The keyboard's row or slot: a dotted frame, as the platform marks a focused item.
    if (hasFocus() && !focusMark_.isEmpty()) {
        QPen pen(buttonTextColour());
        pen.setStyle(Qt::DotLine);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(focusMark_.adjusted(0, 0, -1, -1));
    }
}

void CellGrid::setFocusMark(const QRect& r) {
    if (r == focusMark_) return;
    update(focusMark_.adjusted(-1, -1, 1, 1));
    focusMark_ = r;
    update(focusMark_.adjusted(-1, -1, 1, 1));
    // A screen reader hears the row or slot the mark moved to.
    announceMark(true);
}

int CellGrid::markedCell() const {
    if (focusMark_.isEmpty()) return -1;
    for (int cell = 0; cell < cellCount(); ++cell)
        if (at(cell).visible && focusMark_.contains(at(cell).rect.center())) return cell;
    return -1;
}

void CellGrid::announceMark(bool selection) {
    if (!QAccessible::isActive() || reading_ == Reading::Texts) return;
    const int cell = markedCell();
    if (cell < 0) return;
    if (selection) {
        QAccessibleEvent selected(this, QAccessible::Selection);
        selected.setChild(cell);
        QAccessible::updateAccessibility(&selected);
    }
    if (hasFocus()) {
        QAccessibleEvent focused(this, QAccessible::Focus);
        focused.setChild(cell);
        QAccessible::updateAccessibility(&focused);
    }
}

void CellGrid::setReading(Reading reading, int columns) {
    reading_ = reading;
    readingColumns_ = std::max(1, columns);
}

QString CellGrid::cellAccessibleName(int cell) const {
    const GridCell& c = at(cell);
    if (c.label < 0) return c.accessibleName;
    QString name = at(c.label).face.caption.trimmed();
    if (name.endsWith(QLatin1Char(':'))) name.chop(1);
    return name + c.labelSuffix;
}

void CellGrid::setCellLabel(int cell, int label, const QString& suffix) {
    at(cell).label = label;
    at(cell).labelSuffix = suffix;
}

void CellGrid::setCellAccessibleName(int cell, const QString& name) {
    GridCell& c = at(cell);
    if (c.accessibleName == name) return;
    c.accessibleName = name;
    if (QAccessible::isActive()) {
        QAccessibleEvent changed(this, QAccessible::NameChanged);
        changed.setChild(cell);
        QAccessible::updateAccessibility(&changed);
    }
}

void CellGrid::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool menuKey =
        key == Qt::Key_Menu || (key == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier);
    if (menuKey) {
        emit keyPressed(Qt::Key_Menu);
        return;
    }
    switch (key) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Delete:
            if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) break;
            emit keyPressed(key == Qt::Key_Enter ? Qt::Key_Return : key);
            return;
        default:
            break;
    }
    Panel3D::keyPressEvent(event);
}

// The platform's own context-menu key arrives here rather than as a key: the same pop-up.
void CellGrid::contextMenuEvent(QContextMenuEvent* event) {
    if (event->reason() == QContextMenuEvent::Keyboard) {
        event->accept();
        emit keyPressed(Qt::Key_Menu);
        return;
    }
    Panel3D::contextMenuEvent(event);
}

void CellGrid::focusInEvent(QFocusEvent* event) {
    Panel3D::focusInEvent(event);
    update(focusMark_.adjusted(-1, -1, 1, 1));
    // The toolkit announces the grid itself once this event is done; the marked row or
    // slot follows it, so that entering a list says which row the keys act on.
    if (QAccessible::isActive())
        QMetaObject::invokeMethod(this, [this] { announceMark(false); }, Qt::QueuedConnection);
}

void CellGrid::focusOutEvent(QFocusEvent* event) {
    Panel3D::focusOutEvent(event);
    update(focusMark_.adjusted(-1, -1, 1, 1));
}

void CellGrid::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange)
        for (GridCell& cell : cells_) cell.face.forgetLayout();
    Panel3D::changeEvent(event);
}

void CellGrid::mousePressEvent(QMouseEvent* event) {
    const int cell = cellAt(event->position().toPoint());
    if (cell < 0) {
        if (passesBeside_)
            event->ignore();
        else
            Panel3D::mousePressEvent(event);
        return;
    }
    event->accept();
    emit cellPressed(cell, event->button(), event->globalPosition().toPoint());
}

void CellGrid::mouseReleaseEvent(QMouseEvent* event) {
    if (cellAt(event->position().toPoint()) >= 0)
        event->accept();
    else if (passesBeside_)
        event->ignore();
    else
        Panel3D::mouseReleaseEvent(event);
}

void CellGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    const int cell = cellAt(event->position().toPoint());
    if (cell < 0) {
        if (passesBeside_)
            event->ignore();
        else
            Panel3D::mouseDoubleClickEvent(event);
        return;
    }
    event->accept();
    if (event->button() != Qt::LeftButton) {
        // A quick second press of another button is still a press of its own.
        emit cellPressed(cell, event->button(), event->globalPosition().toPoint());
        return;
    }
    emit cellDoubleClicked(cell);
}

Bevel bevelOfStyle(SlotStyle style) {
    switch (style) {
        case SlotStyle::Normal:
            return Bevel::inset;
        case SlotStyle::Armored:
            return Bevel::raised;
    }
    return Bevel::none;
}

FramePanel::FramePanel(const QString& name, const QString& caption, QWidget* parent)
    : QWidget(parent), caption_(caption) {
    installAccessibleControls();
    setObjectName(name);
}

void FramePanel::setCaption(const QString& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    update();
    if (QAccessible::isActive() && accessibleName().isEmpty()) {
        QAccessibleEvent renamed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
    }
}

void FramePanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const int lineY = metrics.height() / 2;
    // An etched line: dark, with a light line one pixel inside.
    const QRect outer = rect().adjusted(0, lineY, -2, -2);
    painter.setPen(shadow);
    painter.drawRect(outer);
    painter.setPen(highlight);
    painter.drawRect(outer.translated(1, 1));
    if (caption_.isEmpty()) return;
    const int textWidth = metrics.horizontalAdvance(caption_);
    const QRect textRect(8, 0, textWidth + 4, metrics.height());
    painter.fillRect(textRect, backgroundColour());
    painter.setPen(buttonTextColour());
    painter.drawText(textRect, Qt::AlignCenter | Qt::TextSingleLine, caption_);
}

void FramePanel::mousePressEvent(QMouseEvent* event) {
    event->accept();
    emit pressed(event->button(), event->globalPosition().toPoint());
}

ValueScrollBar::ValueScrollBar(const QString& name, bool largerAtTop, QWidget* parent)
    : QScrollBar(Qt::Vertical, parent), largerAtTop_(largerAtTop) {
    setObjectName(name);
    setFocusPolicy(Qt::StrongFocus);
    // The toolkit's own menu (Scroll here, Top, Bottom, ...) would move a design's value
    // by a jump nobody meant: a press of Top took a 70-ton design to 100 tons.
    setContextMenuPolicy(Qt::PreventContextMenu);
    connect(this, &QScrollBar::valueChanged, this, &ValueScrollBar::moved);
    if (!largerAtTop_) return;
    // Drawn upside down, the bar keeps the toolkit's controls, which still step down
    // from the top arrow and the page above the handle: each step is turned round as
    // it is taken, before the value follows the handle. Dragging follows the drawing.
    setInvertedAppearance(true);
    connect(this, &QAbstractSlider::actionTriggered, this, [this](int action) {
        const int v = value();
        switch (action) {
            case SliderSingleStepAdd:
                setSliderPosition(v - singleStep());
                break;
            case SliderSingleStepSub:
                setSliderPosition(v + singleStep());
                break;
            case SliderPageStepAdd:
                setSliderPosition(v - pageStep());
                break;
            case SliderPageStepSub:
                setSliderPosition(v + pageStep());
                break;
            case SliderToMinimum:
                setSliderPosition(maximum());
                break;
            case SliderToMaximum:
                setSliderPosition(minimum());
                break;
            default:
                break;
        }
    });
}

// The wheel scrolls the bar without an action to turn round: up raises the value here
// by turning the wheel's notches before the bar reads them.
bool ValueScrollBar::event(QEvent* event) {
    if (largerAtTop_ && event->type() == QEvent::Wheel) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        QWheelEvent turned(wheel->position(), wheel->globalPosition(), -wheel->pixelDelta(),
                           -wheel->angleDelta(), wheel->buttons(), wheel->modifiers(),
                           wheel->phase(), wheel->inverted(), wheel->source(),
                           wheel->pointingDevice());
        const bool handled = QScrollBar::event(&turned);
        wheel->setAccepted(turned.isAccepted());
        return handled;
    }
    return QScrollBar::event(event);
}

void ValueScrollBar::mirror(int value, int minimum, int maximum) {
    const QSignalBlocker blocker(this);
    setRange(minimum, maximum);
    setValue(value);
}

void ValueScrollBar::moveTo(int value) {
    setValue(value);
}

void ValueScrollBar::setSteps(int small, int large) {
    setSingleStep(small);
    setPageStep(large);
}

}  // namespace tarvex::qt
