#include "ui/qt/text_windows.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ui/qt/controls.h"
#include "ui/qt/help_texts.h"
#include "ui/qt/look.h"

namespace tarvex::qt {

namespace {

QDialog* newWindow(const QString& name, const char* caption, int width, int height,
                   QWidget* parent) {
    auto* window = new QDialog(parent);
    window->setObjectName(name);
    window->setWindowTitle(QString::fromUtf8(caption));
    // A fixed dialog border: no minimize or maximize button, no taskbar entry.
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    window->setModal(true);
    applyLook(window);
    window->setFixedSize(px(width), px(height));
    return window;
}

Panel3D* panel(QDialog* window, const QString& name, const QString& text, QRect r,
               Qt::Alignment alignment = Qt::AlignCenter, bool wrap = false) {
    auto* p = new Panel3D(name, window, Bevel::none, alignment);
    p->setCaption(text);
    p->setWordWrap(wrap);
    p->setGeometry(r);
    return p;
}

void okButton(QDialog* window, QRect r) {
    auto* ok = new QPushButton(QStringLiteral("OK"), window);
    ok->setObjectName(QStringLiteral("cb_ok"));
    ok->setGeometry(r);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, window, &QDialog::accept);
}

// The documentation and the change history share one layout.
QDialog* textPage(const QString& name, const char* caption, const char* subtitle, const char* text,
                  QWidget* parent) {
    QDialog* window = newWindow(name, caption, 8550, 4725, parent);
    window->setCursor(Qt::ArrowCursor);
    panel(window, "l_title", help_text::versionTitle, twipRect(240, 120, 8055, 255));
    panel(window, "l_subtitle", subtitle, twipRect(240, 360, 8055, 255));
    auto* box = new QPlainTextEdit(window);
    box->setObjectName(QStringLiteral("t_text"));
    box->setReadOnly(true);
    box->setPlainText(QString::fromUtf8(text));
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box->viewport()->setCursor(Qt::ArrowCursor);
    box->setGeometry(twipRect(240, 840, 8055, 3255));
    okButton(window, twipRect(1560, 4320, 5415, 270));
    return window;
}

QDialog* aboutPage(QWidget* parent) {
    QDialog* window = newWindow("f_about", help_text::aboutCaption, 5760, 5865, parent);
    auto* icon = new QLabel(window);
    icon->setObjectName(QStringLiteral("i_icon"));
    icon->setPixmap(programIcon().pixmap(QSize(px(480), px(480)), icon->devicePixelRatioF()));
    icon->setGeometry(twipRect(240, 240, 480, 480));
    panel(window, "l_title", help_text::versionTitle, twipRect(1095, 240, 4455, 255));
    panel(window, "l_terms", help_text::terms, twipRect(1095, 480, 4455, 255));
    panel(window, "l_description", help_text::origin, twipRect(360, 840, 4935, 1095),
          Qt::AlignLeft | Qt::AlignTop, true);
    panel(window, "l_legal", help_text::legal, twipRect(360, 1920, 4935, 855),
          Qt::AlignLeft | Qt::AlignTop, true);
    panel(window, "l_credits", help_text::credits, twipRect(120, 3000, 5430, 1680),
          Qt::AlignHCenter | Qt::AlignTop, true);
    panel(window, "l_thanks", help_text::thanks, twipRect(120, 5160, 5430, 255));
    okButton(window, twipRect(120, 5520, 5415, 270));
    return window;
}

}  // namespace

QDialog* createTextWindow(TextWindow which, QWidget* parent) {
    switch (which) {
        case TextWindow::Documentation:
            return textPage("f_help", help_text::documentationCaption,
                            help_text::documentationSubtitle, help_text::documentation, parent);
        case TextWindow::Changes:
            return textPage("f_changes", help_text::changesCaption, help_text::changesSubtitle,
                            help_text::changes, parent);
        case TextWindow::About:
            return aboutPage(parent);
    }
    return nullptr;
}

void showTextWindow(TextWindow which, QWidget* parent) {
    QDialog* window = createTextWindow(which, parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->exec();
}

}  // namespace tarvex::qt
