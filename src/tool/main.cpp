#include <algorithm>
#include <atomic>
#include <iostream>
#include <memory>
#include <string>
#include <thread>

#include "tool/commands.h"

#ifdef TARVEX_TOOL_PDF
#include <QGuiApplication>

#include "qt_sheet/qt_sheet_book.h"
#include "qt_sheet/qt_sheet_job.h"
#include "qt_sheet/qt_sheet_printer.h"
#include "sheet/record_sheet.h"
#endif

namespace {

#ifdef TARVEX_TOOL_PDF
// Qt draws the PDF sheets with the desktop program's own printer code. Its fonts need a
// GUI application, which is started only when a recipe prints, on the offscreen
// platform unless the environment names another, so the tool runs without a display.
class PdfSheets {
public:
    // A recipe's print writes letter sheets, as the window's export does before any
    // printer is set up on a machine without a locale.
    explicit PdfSheets(QPageSize paper = QPageSize(QPageSize::Letter)) : paper_(paper) {}

    std::unique_ptr<tarvex::SheetPrinter> open(const std::filesystem::path& file) {
        start();
        return std::make_unique<tarvex::qt::PdfSheetPrinter>(file, layout());
    }

    void setPaper(const std::string& name) {
        if (auto paper = tarvex::qt::sheetPaperNamed(name)) paper_ = *paper;
    }
    QPageLayout layout() const { return tarvex::qt::sheetPageLayout(paper_); }

    void start() {
        if (QGuiApplication::instance() == nullptr) {
            if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
                qputenv("QT_QPA_PLATFORM", "offscreen");
            // Qt's notes about the headless session (no runtime folder and the like) are
            // not the recipe's output; only its own failures are.
            qInstallMessageHandler(
                [](QtMsgType type, const QMessageLogContext&, const QString& text) {
                    if (type == QtCriticalMsg || type == QtFatalMsg)
                        std::cerr << text.toStdString() << '\n';
                });
            app_ = std::make_unique<QGuiApplication>(argc_, argv_);
        }
    }

private:
    QPageSize paper_;
    int argc_ = 1;
    char name_[12] = "tarvex-tool";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QGuiApplication> app_;
};

// The one-file form of `sheet`: Qt's multi-page PDF behind the tool's book.
class PdfBook : public tarvex::batch::SheetBook {
public:
    PdfBook(const std::filesystem::path& file, const QPageLayout& layout) : book_(file, layout) {}
    tarvex::SheetPrinter& nextPage() override { return book_.nextPage(); }
    void close() override { book_.close(); }

private:
    tarvex::qt::PdfSheetBook book_;
};

// `print`: the window's print path. The sheet is drawn on the printer's own page (its
// paper or the one asked for, its printable area), fitted to it, and handed to CUPS.
void printSheet(PdfSheets& sheets, tarvex::WindowEditor& editor, const std::string& printer,
                const std::string& paper) {
    sheets.start();
    const std::atomic<bool> never{false};
    const std::string media = paper == "a4"       ? "iso_a4_210x297mm"
                              : paper == "letter" ? "na_letter_8.5x11in"
                                                  : "";
    tarvex::qt::PrintJob job;
    job.printer = printer;
    job.title = tarvex::qt::printJobTitle(editor.design.designName, editor.design.mechWeight);
    const QPageLayout page = tarvex::qt::printerPage(printer, media, job.timeLimit, never);
    tarvex::qt::PdfDataSheetPrinter sheet(page, QString::fromStdString(job.title));
    tarvex::drawRecordSheet(editor, sheet);
    sheet.endDocument();
    job.document = sheet.data().toStdString();
    if (!media.empty()) job.options.emplace_back("media", media);
    tarvex::qt::sendPrintJob(job, never);
}
#endif

}  // namespace

int main(int argc, char** argv) {
    tarvex::tool::Outputs outputs;
#ifdef TARVEX_TOOL_PDF
    // A recipe's print keeps to letter; the sheet command takes the locale's paper unless
    // --paper names one.
    PdfSheets recipeSheets;
    PdfSheets sheets(tarvex::qt::defaultSheetPaper());
    outputs.recipeSheets = [&recipeSheets](const std::filesystem::path& file) {
        return recipeSheets.open(file);
    };
    outputs.sheets.file = [&sheets](const std::filesystem::path& file) { return sheets.open(file); };
    outputs.sheets.book = [&sheets](const std::filesystem::path& file) {
        sheets.start();
        return std::make_unique<PdfBook>(file, sheets.layout());
    };
    outputs.sheets.processes = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
    outputs.sheets.paper = [&sheets](const std::string& paper) { sheets.setPaper(paper); };
    outputs.send = [&sheets](tarvex::WindowEditor& editor, const std::string& printer,
                             const std::string& paper) { printSheet(sheets, editor, printer, paper); };
#endif
    return tarvex::tool::toolMain(argc, argv, std::cout, std::cerr, outputs);
}
