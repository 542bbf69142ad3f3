#include "ui/qt/controls.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <unordered_map>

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
    painter.setPen(topLeft);
    painter.drawLine(r.left(), r.top(), r.right(), r.top());
    painter.drawLine(r.left(), r.top(), r.left(), r.bottom());
    painter.setPen(bottomRight);
    painter.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    painter.drawLine(r.right(), r.top(), r.right(), r.bottom());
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
    QStaticText laidOut(text);
    laidOut.setTextWidth(width);
    laidOut.setTextFormat(Qt::PlainText);
    laidOut.setTextOption(option);
    laidOut.prepare(QTransform(), font);
    layouts.emplace(std::move(key), laidOut);
    return laidOut;
}

}  // namespace

Bevel bevelOfStyle(int style) {
    if (style == 1) return Bevel::inset;
    if (style == 2) return Bevel::raised;
    return Bevel::none;
}

Panel3D::Panel3D(const QString& name, QWidget* parent, Bevel bevel, Qt::Alignment alignment)
    : QWidget(parent), bevel_(bevel), alignment_(alignment), textColour_(buttonTextColour()) {
    setObjectName(name);
}

void Panel3D::setCaption(const QString& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    forgetLayout();
    update();
}

void Panel3D::setBevel(Bevel bevel) {
    if (bevel == bevel_) return;
    bevel_ = bevel;
    update();
}

void Panel3D::setTextColour(const QColor& colour) {
    if (colour == textColour_) return;
    textColour_ = colour;
    update();
}

void Panel3D::setAlignment(Qt::Alignment alignment) {
    alignment_ = alignment;
    forgetLayout();
    update();
}

void Panel3D::setFilled(bool filled) {
    filled_ = filled;
    update();
}

void Panel3D::setCaptionHeight(int pixels) {
    captionHeight_ = pixels;
    update();
}

void Panel3D::setWordWrap(bool wrap) {
    wordWrap_ = wrap;
    forgetLayout();
    update();
}

void Panel3D::setEmphasised(bool emphasised) {
    if (emphasised == emphasised_) return;
    emphasised_ = emphasised;
    update();
}

QRect Panel3D::captionArea() const {
    const QRect r = rect();
    // Inside a bevel the caption stays off the edge; a plain label may use it all.
    QRect area = bevel_ == Bevel::none ? r.adjusted(1, 0, -1, 0) : r.adjusted(2, 1, -2, -1);
    if (captionHeight_ > 0) area.setHeight(captionHeight_);
    return area;
}

void Panel3D::layOutCaption(const QRect& area) {
    const Qt::Alignment horizontal = alignment_ & Qt::AlignHorizontal_Mask;
    if (wordWrap_)
        laidOut_ = sharedLayout(caption_, font(), horizontal, area.width());
    else
        // One line, as a single-line caption breaks at no newline.
        laidOut_ = sharedLayout(QString(caption_).replace(QLatin1Char('\n'), QLatin1Char(' ')),
                                font(), horizontal, -1);
    laidOutArea_ = area;
}

void Panel3D::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect r = rect();
    if (filled_) painter.fillRect(r, emphasised_ ? emphasisedFace : backgroundColour());
    drawBevel(painter, r, bevel_);
    if (caption_.isEmpty()) return;
    const QRect area = captionArea();
    if (area != laidOutArea_) layOutCaption(area);
    painter.setPen(isEnabled() ? textColour_ : shadow);
    painter.setFont(font());
    painter.setClipRect(bevel_ == Bevel::none ? area : area & r.adjusted(1, 1, -1, -1));

    const QSizeF size = laidOut_.size();
    qreal x = area.left();
    if (!wordWrap_) {
        if (alignment_ & Qt::AlignRight) x = area.right() + 1 - size.width();
        if (alignment_ & Qt::AlignHCenter) x = area.left() + (area.width() - size.width()) / 2;
    }
    qreal y = area.top();
    if (alignment_ & Qt::AlignBottom) y = area.bottom() + 1 - size.height();
    if (alignment_ & Qt::AlignVCenter) y = area.top() + (area.height() - size.height()) / 2;
    painter.drawStaticText(QPointF(x, y), laidOut_);
}

void Panel3D::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) forgetLayout();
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

FramePanel::FramePanel(const QString& name, const QString& caption, QWidget* parent)
    : QWidget(parent), caption_(caption) {
    setObjectName(name);
}

void FramePanel::setCaption(const QString& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    update();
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
    connect(this, &QScrollBar::valueChanged, this, [this](int raw) { emit moved(fromRaw(raw)); });
}

int ValueScrollBar::modelValue() const {
    return fromRaw(value());
}

int ValueScrollBar::modelMinimum() const {
    return largerAtTop_ ? -maximum() : minimum();
}

int ValueScrollBar::modelMaximum() const {
    return largerAtTop_ ? -minimum() : maximum();
}

void ValueScrollBar::mirror(int value, int minimum, int maximum) {
    const QSignalBlocker blocker(this);
    if (largerAtTop_)
        setRange(-maximum, -minimum);
    else
        setRange(minimum, maximum);
    setValue(toRaw(value));
}

void ValueScrollBar::moveTo(int value) {
    setValue(toRaw(value));
}

void ValueScrollBar::setSteps(int small, int large) {
    setSingleStep(small);
    setPageStep(large);
}

}  // namespace tarvex::qt
