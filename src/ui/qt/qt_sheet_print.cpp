#include "ui/qt/qt_sheet_print.h"

#include <QEventLoop>
#include <QPrintEngine>
#include <QPrinter>
#include <QProgressDialog>
#include <QSaveFile>
#include <QTimer>
#include <exception>
#include <memory>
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

void runOffMainThread(QWidget* parent, std::chrono::milliseconds limit, const QString& doing,
                      const std::string& step,
                      std::function<void(const std::atomic<bool>& cancel)> work) {
    // The work's state is shared with its thread, which may outlive this call: the
    // window stops waiting at Cancel or at the time limit, whatever libcups is doing.
    struct Handover {
        std::atomic<bool> cancel{false};
        std::atomic<bool> done{false};
        std::exception_ptr failure;
    };
    const auto handover = std::make_shared<Handover>();
    std::thread([handover, work = std::move(work)] {
        try {
            work(handover->cancel);
        } catch (...) {
            handover->failure = std::current_exception();
        }
        handover->done = true;
    }).detach();

    QEventLoop loop;
    QProgressDialog progress(doing, QStringLiteral("Cancel"), 0, 0, parent);
    progress.setObjectName(QStringLiteral("f_print_progress"));
    progress.setWindowTitle(QStringLiteral("Print"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(progressDelayMs);
    progress.setValue(0);  // starts the delay; without a value the dialog never shows
    QObject::connect(&progress, &QProgressDialog::canceled, &loop, [&] {
        handover->cancel = true;
        loop.quit();
    });
    const auto deadline = std::chrono::steady_clock::now() + limit + std::chrono::seconds(1);
    bool silent = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (handover->done) {
            loop.quit();
        } else if (progress.wasCanceled()) {
            handover->cancel = true;
            loop.quit();
        } else if (std::chrono::steady_clock::now() >= deadline) {
            silent = true;
            handover->cancel = true;
            loop.quit();
        }
    });
    poll.start(50);
    // Finished before the loop starts (no server at all answers at once): no wait.
    if (!handover->done) loop.exec();
    if (handover->done) {
        if (handover->failure) std::rethrow_exception(handover->failure);
        return;
    }
    if (silent) throw PrinterFailure(silentServerMessage(limit, step));
    throw PrintCancelled();
}

void sendPrintJobWithProgress(QWidget* parent, const PrintJob& job) {
    runOffMainThread(parent, job.timeLimit,
                     QStringLiteral("Sending the record sheet to the printer..."), "printing",
                     [job](const std::atomic<bool>& cancel) { sendPrintJob(job, cancel); });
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
