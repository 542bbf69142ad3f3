#include <atomic>
#include <cstring>
#include <exception>
#include <iostream>
#include <memory>
#include <string>

#include "core/exit_status.h"
#include "database/text_database.h"
#include "files/program_folder.h"
#include "tool/console_host.h"
#include "tool/design_batch.h"
#include "tool/run_recipe.h"

#ifdef TARVEX_TOOL_PDF
#include <QGuiApplication>

#include "sheet/record_sheet.h"
#include "ui/qt/qt_sheet_book.h"
#include "ui/qt/qt_sheet_job.h"
#include "ui/qt/qt_sheet_printer.h"
#endif

namespace {

constexpr const char* usage =
    "NAME\n"
    "    tarvex-tool - the mech designer's tools for the command line\n"
    "\n"
    "SYNOPSIS\n"
    "    tarvex-tool COMMAND [ARGS]\n"
    "    tarvex-tool COMMAND --help\n"
    "\n"
    "COMMANDS\n"
    "    convert [FOLDER]\n"
    "        convert FOLDER/mechdata.sav into FOLDER/mechdata.bin (FOLDER defaults to\n"
    "        the tool's own program folder)\n"
    "    run RECIPE [--folder DIR] [--recovery RDIR]\n"
    "        replay the window events of RECIPE headless (- reads standard input)\n"
    "    info [--json | --csv] FILE...\n"
    "        load design files as the window does and summarize each in one line\n"
    "    sheet [-o OUTDIR | --one-file OUT.pdf] [--paper letter|a4] FILE...\n"
    "        write the record sheets of design files as PDF\n"
    "    print [--printer NAME] [--paper letter|a4] FILE...\n"
    "        print the record sheets of design files\n"
    "\n"
    "EXIT STATUS\n"
    "    The same for every command and for the desktop program:\n"
    "    0 done; 1 a file named on the command line could not be read, loaded or\n"
    "    written (in a batch, the others go on); 2 a usage error or an error in a\n"
    "    recipe; 3 the program halted: a rule's \"Program Halted.\" or an equipment\n"
    "    database that could not be read.\n";

constexpr const char* shortUsage =
    "Usage: tarvex-tool COMMAND [ARGS]   (convert, run, info, sheet, print)\n"
    "       tarvex-tool --help           tells more\n";

constexpr const char* convertUsage =
    "NAME\n"
    "    tarvex-tool convert - build the binary equipment database\n"
    "\n"
    "SYNOPSIS\n"
    "    tarvex-tool convert [FOLDER]\n"
    "\n"
    "DESCRIPTION\n"
    "    Reads FOLDER/mechdata.sav, the equipment database in its text form, and writes\n"
    "    FOLDER/mechdata.bin, the form the program and the other commands load. FOLDER\n"
    "    defaults to the tool's own program folder.\n"
    "\n"
    "EXIT STATUS\n"
    "    0 written; 2 a usage error; 3 the database could not be read or written (the\n"
    "    program halted, as the window's Upgrade does).\n"
    "\n"
    "EXAMPLES\n"
    "    tarvex-tool convert /opt/tarvex\n";

int convert(int argc, char** argv) {
    if (argc > 3) {
        std::cerr << "tarvex-tool convert: one folder at most\n" << shortUsage;
        return tarvex::exit_status::usage;
    }
    const std::filesystem::path folder =
        argc == 3 ? std::filesystem::path(argv[2]) : tarvex::programFolder();
    tarvex::ConsoleHost host;
    try {
        tarvex::upgradeDatabase(folder, host);
    } catch (const tarvex::ProgramHalted&) {
        // The host has already written the message to standard error.
        return tarvex::exit_status::halted;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return tarvex::exit_status::halted;
    }
    return tarvex::exit_status::done;
}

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
    if (argc < 2) {
        std::cerr << shortUsage;
        return tarvex::exit_status::usage;
    }
    const std::string command = argv[1];
    const bool help = argc >= 3 && std::strcmp(argv[2], "--help") == 0;
    if (command == "run") {
#ifdef TARVEX_TOOL_PDF
        PdfSheets sheets;
        return tarvex::recipe::runCommand(
            argc, argv, std::cout, std::cerr,
            [&sheets](const std::filesystem::path& file) { return sheets.open(file); });
#else
        return tarvex::recipe::runCommand(argc, argv, std::cout, std::cerr);
#endif
    }
    if (command == "info") return tarvex::batch::infoCommand(argc, argv, std::cout, std::cerr);
    if (command == "sheet") {
        tarvex::batch::SheetTargets targets;
#ifdef TARVEX_TOOL_PDF
        PdfSheets sheets(tarvex::qt::defaultSheetPaper());
        targets.file = [&sheets](const std::filesystem::path& file) { return sheets.open(file); };
        targets.book = [&sheets](const std::filesystem::path& file) {
            sheets.start();
            return std::make_unique<PdfBook>(file, sheets.layout());
        };
        targets.paper = [&sheets](const std::string& paper) { sheets.setPaper(paper); };
#endif
        return tarvex::batch::sheetCommand(argc, argv, std::cout, std::cerr, targets);
    }
    if (command == "print") {
        tarvex::batch::SheetSender send;
#ifdef TARVEX_TOOL_PDF
        PdfSheets sheets;
        send = [&sheets](tarvex::WindowEditor& editor, const std::string& printer,
                         const std::string& paper) { printSheet(sheets, editor, printer, paper); };
#endif
        return tarvex::batch::printCommand(argc, argv, std::cout, std::cerr, send);
    }
    if (command == "convert" && help) {
        std::cout << convertUsage;
        return tarvex::exit_status::done;
    }
    if (command == "--help" || command == "-h" || help) {
        std::cout << usage;
        return tarvex::exit_status::done;
    }
    if (command == "convert") return convert(argc, argv);
    std::cerr << "tarvex-tool: unknown command " << command << "\n" << shortUsage;
    return tarvex::exit_status::usage;
}
