#include "ui/qt/qt_host.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <iostream>

#include "model/placement_request.h"
#include "ui/qt/multi_area_window.h"

namespace tarvex::qt {

namespace {
QString qs(const std::string& text) {
    return QString::fromStdString(text);
}
}  // namespace

QStringList nameFilters(const std::vector<std::string>& patterns) {
    QStringList filters;
    for (const std::string& pattern : patterns) {
        const QString p = qs(pattern);
        filters << (p.contains('(') ? p : QStringLiteral("%1 (%1)").arg(p));
    }
    return filters;
}

namespace {

// A message box breaks its lines between words only: a long file name would run off the
// box's edge. Such a run gets a place to break after each path separator and every
// forty characters (an invisible zero-width space).
QString breakable(const std::string& text) {
    const QString plain = QString::fromStdString(text);
    QString out;
    int run = 0;
    for (const QChar c : plain) {
        out += c;
        run = c.isSpace() ? 0 : run + 1;
        if (run >= 40 || (run > 0 && (c == QLatin1Char('/') || c == QLatin1Char('\\')))) {
            out += QChar(0x200B);
            run = 0;
        }
    }
    return out;
}

}  // namespace

QtHost::~QtHost() {
    while (busyDepth_ > 0) setBusy(false);
}

void QtHost::showMessage(const std::string& text, const std::string& title) {
    // File and printer errors carry the stop icon; refusals and notices carry none.
    const bool error = title == "Save Error" || title == "Print Error";
    QMessageBox box(error ? QMessageBox::Critical : QMessageBox::NoIcon, qs(title),
                    breakable(text), QMessageBox::Ok, parent_);
    box.exec();
}

bool QtHost::confirm(const std::string& text) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("WARNING!"), qs(text),
                    QMessageBox::Yes | QMessageBox::No, parent_);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

bool QtHost::ask(const std::string& text, const std::string& title) {
    QMessageBox box(QMessageBox::Question, qs(title), qs(text), QMessageBox::Yes | QMessageBox::No,
                    parent_);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

std::string QtHost::askText(const std::string& prompt, const std::string& title,
                            const std::string& proposed) {
    bool ok = false;
    const QString answer =
        QInputDialog::getText(parent_, qs(title), qs(prompt), QLineEdit::Normal, qs(proposed), &ok);
    return ok ? answer.toStdString() : std::string{};
}

std::optional<std::filesystem::path> QtHost::chooseOpenFile(const std::string& title,
                                                            const std::vector<std::string>& filters,
                                                            const std::filesystem::path& folder) {
    QFileDialog dialog(parent_, qs(title), QString::fromStdString(folder.string()));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    const QStringList entries = nameFilters(filters);
    dialog.setNameFilters(entries);
    if (!entries.isEmpty()) dialog.selectNameFilter(entries.front());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    lastChosen_ = std::filesystem::path(dialog.selectedFiles().front().toStdString());
    return lastChosen_;
}

void QtHost::chooseSplit(PlacementRequest& request) {
    if (splitDesign_ == nullptr) {
        // Without a design to read the free slots from the dialog cannot offer a
        // split; the placement is abandoned as by "Abort".
        request = PlacementRequest{};
        return;
    }
    MultiAreaWindow window(*splitDesign_, request, parent_);
    window.exec();
}

void QtHost::setBusy(bool busy) {
    if (busy) {
        ++busyDepth_;
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (busyDepth_ > 0) {
        --busyDepth_;
        QApplication::restoreOverrideCursor();
    }
}

void QtHost::showHalt(const std::string& text) {
    std::cerr << text << std::endl;
    // The pointer must not stay an hourglass over the last message.
    while (busyDepth_ > 0) setBusy(false);
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Tarvex"), qs(text), QMessageBox::Ok,
                    parent_);
    box.exec();
}

}  // namespace tarvex::qt
