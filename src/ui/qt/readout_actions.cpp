#include "ui/qt/readout_actions.h"

#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMimeData>
#include <QSaveFile>

#include "sheet/readout.h"

namespace tarvex::qt {

void copyReadout(const Editor& editor) {
    const Readout readout = buildReadout(editor);
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(renderReadout(readout, ReadoutFormat::Text)));
    data->setHtml(QString::fromStdString(renderReadout(readout, ReadoutFormat::Html)));
    QGuiApplication::clipboard()->setMimeData(data);
}

QString chooseReadoutFile(QWidget* parent, const QString& proposed) {
    return QFileDialog::getSaveFileName(
        parent, QStringLiteral("Export Readout"), proposed,
        QStringLiteral("Plain text (*.txt);;Markdown (*.md);;HTML (*.html *.htm)"));
}

void exportReadout(Editor& editor, const std::function<QString(const QString&)>& chooseFile) {
    const std::string name =
        editor.design.designName.empty() ? "Readout" : editor.design.designName;
    // The design's name is the player's text: only its file name part is proposed, in the
    // Mechs folder, and the dialog's answer is the player's own choice of place.
    const std::filesystem::path proposed =
        editor.programFolder / "Mechs" / (std::filesystem::path(name).filename().string() + ".txt");
    QString file = chooseFile(QString::fromStdString(proposed.string()));
    if (file.isEmpty()) return;
    const std::string text = readoutOf(editor, readoutFormatForFile(file.toStdString()));
    QSaveFile out(file);
    const bool written = out.open(QIODevice::WriteOnly) &&
                         out.write(text.data(), static_cast<qint64>(text.size())) ==
                             static_cast<qint64>(text.size()) &&
                         out.commit();
    if (!written)
        editor.host.message("The readout could not be written to " + file.toStdString() + ": " +
                                out.errorString().toStdString(),
                            "Save Error");
}

}  // namespace tarvex::qt
