#include <iostream>
#include <memory>

#include "tool/commands.h"

#ifdef TARVEX_TOOL_PDF
#include <QGuiApplication>

#include "ui/qt/qt_sheet_book.h"
#include "ui/qt/qt_sheet_printer.h"
#endif

namespace {

#ifdef TARVEX_TOOL_PDF
// Qt draws the PDF sheets with the desktop program's own printer code. Its fonts need a
// GUI application, which is started only when a recipe prints, on the offscreen
// platform unless the environment names another, so the tool runs without a display.
class PdfSheets {
public:
    std::unique_ptr<tarvex::SheetPrinter> open(const std::filesystem::path& file) {
        start();
        return std::make_unique<tarvex::qt::PdfSheetPrinter>(file);
    }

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
    int argc_ = 1;
    char name_[12] = "tarvex-tool";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QGuiApplication> app_;
};

// The one-file form of `sheet`: Qt's multi-page PDF behind the tool's book.
class PdfBook : public tarvex::batch::SheetBook {
public:
    explicit PdfBook(const std::filesystem::path& file) : book_(file) {}
    tarvex::SheetPrinter& nextPage() override { return book_.nextPage(); }
    void close() override { book_.close(); }

private:
    tarvex::qt::PdfSheetBook book_;
};
#endif

}  // namespace

int main(int argc, char** argv) {
    tarvex::tool::Outputs outputs;
#ifdef TARVEX_TOOL_PDF
    PdfSheets sheets;
    outputs.recipeSheets = [&sheets](const std::filesystem::path& file) { return sheets.open(file); };
    outputs.sheets.file = outputs.recipeSheets;
    outputs.sheets.book = [&sheets](const std::filesystem::path& file) {
        sheets.start();
        return std::make_unique<PdfBook>(file);
    };
#endif
    return tarvex::tool::toolMain(argc, argv, std::cout, std::cerr, outputs);
}
