#include "ui/qt/qt_sheet_print.h"

#include <QEventLoop>
#include <QPrintEngine>
#include <QPrinter>
#include <QProgressDialog>
#include <QSaveFile>
#include <exception>
#include <thread>

namespace tarvex::qt {

namespace {

// Where Qt's CUPS print engine keeps the driver options its print dialog set (the
// black-and-white option, resolutions, trays), as name, value, name, value.
const auto cupsOptionsKey = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// The progress dialog waits this long: a job handed over at once shows nothing.
constexpr int progressDelayMs = 400;

}  // namespace

std::vector<std::pair<std::string, std::string>> printJobOptions(QPrinter& printer) {
    std::vector<std::pair<std::string, std::string>> options;
    if (printer.copyCount() > 1) options.emplace_back("copies", std::to_string(printer.copyCount()));
    if (printer.colorMode() == QPrinter::GrayScale)
        options.emplace_back("print-color-mode", "monochrome");
    switch (printer.duplex()) {
    case QPrinter::DuplexNone: options.emplace_back("sides", "one-sided"); break;
    case QPrinter::DuplexLongSide: options.emplace_back("sides", "two-sided-long-edge"); break;
    case QPrinter::DuplexShortSide: options.emplace_back("sides", "two-sided-short-edge"); break;
    case QPrinter::DuplexAuto: break;
    }
    const QString paper = printer.pageLayout().pageSize().key();
    if (!paper.isEmpty()) options.emplace_back("media", paper.toStdString());
    if (QPrintEngine* engine = printer.printEngine()) {
        const QStringList driver = engine->property(cupsOptionsKey).toStringList();
        for (qsizetype n = 0; n + 1 < driver.size(); n += 2)
            options.emplace_back(driver[n].toStdString(), driver[n + 1].toStdString());
    }
    return options;
}

void copyPrinterSettings(QPrinter& from, QPrinter& to) {
    to.setPrinterName(from.printerName());
    to.setOutputFormat(from.outputFormat());
    to.setOutputFileName(from.outputFileName());
    to.setPageLayout(from.pageLayout());
    to.setCopyCount(from.copyCount());
    to.setCollateCopies(from.collateCopies());
    to.setColorMode(from.colorMode());
    to.setDuplex(from.duplex());
    to.setPrintRange(from.printRange());
    to.setFromTo(from.fromPage(), from.toPage());
    if (from.printEngine() != nullptr && to.printEngine() != nullptr)
        to.printEngine()->setProperty(cupsOptionsKey, from.printEngine()->property(cupsOptionsKey));
}

void sendPrintJobWithProgress(QWidget* parent, const PrintJob& job) {
    std::atomic<bool> cancel{false};
    std::exception_ptr failure;
    QEventLoop loop;
    QProgressDialog progress(QStringLiteral("Sending the record sheet to the printer..."),
                             QStringLiteral("Cancel"), 0, 0, parent);
    progress.setObjectName(QStringLiteral("f_print_progress"));
    progress.setWindowTitle(QStringLiteral("Print"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(progressDelayMs);
    QObject::connect(&progress, &QProgressDialog::canceled, &progress, [&cancel] { cancel = true; });
    std::thread worker([&] {
        try {
            sendPrintJob(job, cancel);
        } catch (...) {
            failure = std::current_exception();
        }
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    worker.join();
    if (failure) std::rethrow_exception(failure);
}

void writePrintFile(const QString& file, const std::string& document) {
    QSaveFile out(file);
    const auto fail = [&] {
        throw PrinterFailure("Cannot write " + file.toStdString() + ": " +
                             out.errorString().toStdString());
    };
    if (!out.open(QIODevice::WriteOnly)) fail();
    if (out.write(document.data(), static_cast<qint64>(document.size())) !=
        static_cast<qint64>(document.size()))
        fail();
    if (!out.commit()) fail();
}

}  // namespace tarvex::qt
