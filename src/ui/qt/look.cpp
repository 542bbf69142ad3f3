#include "ui/qt/look.h"

#include <QApplication>
#include <QCoreApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

#include "qt_sheet/shipped_fonts.h"

namespace tarvex::qt {

QRect twipRect(int left, int top, int width, int height) {
    const int x = px(left);
    const int y = px(top);
    return QRect(x, y, px(left + width) - x, px(top + height) - y);
}

QColor backgroundColour() {
    return QColor(0xC0, 0xC0, 0xC0);
}
QColor buttonTextColour() {
    return QColor(0, 0, 0);
}
QColor otherTechColour() {
    return QColor(128, 0, 0);
}
QColor overWeightColour() {
    return QColor(255, 0, 0);
}
QColor disabledTextColour() {
    return QColor(0x80, 0x80, 0x80);
}
QColor listBackgroundColour() {
    return QColor(0xFF, 0xFF, 0xFF);
}

QFont windowFont() {
    // The program's own Liberation Serif first: the cells are laid out for its metrics
    // (those of Times New Roman), and a fallback serif is wider.
    loadProgramFonts();
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Serif"), QStringLiteral("Times New Roman"),
                      QStringLiteral("serif")});
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(11);  // 8.25 point at 96 dots per inch
    font.setBold(true);
    return font;
}

namespace {

// A walking frame seen from the front: head, torso, two legs, on a 32-unit square.
// Drawn at whatever size is asked for, when it is asked for, so that no size is scaled
// up soft (the About box at 200 %) and start-up draws none it does not show.
class ProgramIconEngine : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.topLeft());
        painter->scale(rect.width() / 32.0, rect.height() / 32.0);
        painter->setPen(QPen(QColor(40, 40, 40), 1.5));
        painter->setBrush(QColor(128, 0, 0));
        painter->drawRoundedRect(QRectF(12, 3, 8, 6), 1.5, 1.5);
        painter->setBrush(QColor(0x90, 0x90, 0x90));
        painter->drawRoundedRect(QRectF(7, 10, 18, 11), 2, 2);
        painter->drawRect(QRectF(3, 11, 4, 9));
        painter->drawRect(QRectF(25, 11, 4, 9));
        painter->drawRect(QRectF(9, 21, 5, 9));
        painter->drawRect(QRectF(18, 21, 5, 9));
        painter->restore();
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }
    QIconEngine* clone() const override { return new ProgramIconEngine; }
};

QIcon drawProgramIcon() {
    return QIcon(new ProgramIconEngine);
}

}  // namespace

QIcon programIcon() {
    // Every window of the program carries it, and the main window alone asks twice while
    // it is built: it is made once. Kept for the program's whole life (never destroyed,
    // so that no pixmap outlives the application object).
    static const QIcon* const icon = new QIcon(drawProgramIcon());
    return *icon;
}

QStyle* windowStyle() {
    // One for the program's life, owned by the application so that it goes before it.
    static QPointer<QStyle> style;
    if (style.isNull()) {
        style = QStyleFactory::create(QStringLiteral("Fusion"));
        if (style != nullptr && QCoreApplication::instance() != nullptr)
            style->setParent(QCoreApplication::instance());
    }
    return style.data();
}

QPalette windowPalette() {
    QStyle* style = windowStyle();
    return style != nullptr ? style->standardPalette() : QPalette(backgroundColour());
}

void setAsideStyleSheet() {
    // An application style sheet (Qt's -stylesheet, or one a desktop sets) would wrap
    // every widget's style, recolour the panels and change the fonts the cells are laid
    // out for. Style sheets cascade from the application to every window and cannot be
    // refused by one, so the program sets it aside; its dialogs then follow the
    // platform's style alone.
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
        app != nullptr && !app->styleSheet().isEmpty())
        app->setStyleSheet(QString());
}

void keepLook(QWidget* root) {
    QStyle* style = windowStyle();
    if (style == nullptr) return;
    root->setStyle(style);
    for (QWidget* child : root->findChildren<QWidget*>()) child->setStyle(style);
    root->setPalette(windowPalette());
}

void applyLook(QWidget* window) {
    // From the program's own palette, not the platform's: a dark theme would otherwise
    // leave its dark bases and highlights among the light-grey panels.
    QPalette palette = windowPalette();
    for (auto role : {QPalette::Window, QPalette::Button})
        palette.setColor(role, backgroundColour());
    for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        palette.setColor(role, buttonTextColour());
        // A disabled control ("Confirm" while the counts do not add up) must look it.
        palette.setColor(QPalette::Disabled, role, disabledTextColour());
    }
    if (QStyle* style = windowStyle()) window->setStyle(style);
    window->setPalette(palette);
    window->setAutoFillBackground(true);
    window->setFont(windowFont());
    window->setWindowIcon(programIcon());
}

}  // namespace tarvex::qt
