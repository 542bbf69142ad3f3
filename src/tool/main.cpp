#include <cstring>
#include <exception>
#include <iostream>
#include <memory>
#include <string>

#include "database/text_database.h"
#include "files/program_folder.h"
#include "tool/console_host.h"
#include "tool/run_recipe.h"

#ifdef TARVEX_TOOL_PDF
#include <QGuiApplication>

#include "ui/qt/qt_sheet_printer.h"
#endif

namespace {

constexpr const char* usage =
    "Usage: tarvex-tool COMMAND [ARGS]\n"
    "\n"
    "Commands:\n"
    "  convert [FOLDER]   convert FOLDER/mechdata.sav into FOLDER/mechdata.bin\n"
    "                     (FOLDER defaults to the tool's own program folder)\n"
    "  run RECIPE [--folder DIR]\n"
    "                     replay the window events of RECIPE headless (- reads\n"
    "                     standard input); see tarvex-tool run --help\n"
    "\n"
    "  tarvex-tool COMMAND --help   shows the usage of one command\n";

int convert(int argc, char** argv) {
    if (argc > 3) {
        std::cerr << usage;
        return 2;
    }
    const std::filesystem::path folder =
        argc == 3 ? std::filesystem::path(argv[2]) : tarvex::executableFolder();
    tarvex::ConsoleHost host;
    try {
        tarvex::upgradeDatabase(folder, host);
    } catch (const tarvex::ProgramHalted&) {
        // The host has already written the message to standard error.
        return 1;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}

#ifdef TARVEX_TOOL_PDF
// Qt draws the PDF sheets with the desktop program's own printer code. Its fonts need a
// GUI application, which is started only when a recipe prints, on the offscreen
// platform unless the environment names another, so the tool runs without a display.
class PdfSheets {
public:
    std::unique_ptr<tarvex::SheetPrinter> open(const std::filesystem::path& file) {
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
        return std::make_unique<tarvex::qt::PdfSheetPrinter>(file);
    }

private:
    int argc_ = 1;
    char name_[12] = "tarvex-tool";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QGuiApplication> app_;
};
#endif

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << usage;
        return 2;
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
    if (command == "--help" || command == "-h" || help) {
        std::cout << usage;
        return 0;
    }
    if (command == "convert") return convert(argc, argv);
    std::cerr << usage;
    return 2;
}
