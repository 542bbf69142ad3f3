// The desktop program: reads the equipment database, builds the default design and
// shows the main window. It exits with 0, or with 3 when it halted (a rule's "Program
// Halted." or an unreadable database), as tarvex-tool does (core/exit_status.h).

#include <QApplication>
#include <QCoreApplication>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string_view>

#include "changes/startup.h"
#include "core/exit_status.h"
#include "database/binary_database.h"
#include "files/design_commands.h"
#include "files/program_folder.h"
#include "model/editor.h"
#include "ui/edit_history.h"
#include "ui/qt/design_files.h"
#include "ui/qt/look.h"
#include "ui/qt/main_window.h"
#include "ui/qt/qt_host.h"
#include "ui/work_guard.h"

#ifndef TARVEX_VERSION
#define TARVEX_VERSION "0"
#endif

namespace {

// Answered before any window system is asked for, so that the manual page is made
// from it at build time without a display.
constexpr const char* help =
    "Usage: tarvex [OPTION]... [FILE]\n"
    "Design walking war machines under a tabletop wargame's construction rules.\n"
    "\n"
    "Opens the designer's window on the default design, or on FILE, a design file\n"
    "(NAME.TONS), as File > Load Mech would open it; a file that cannot be read is\n"
    "said so and the default design stays. The equipment database and the Mechs\n"
    "folder of design files are found as tarvex-tool --print-folders names them. The\n"
    "options of Qt programs (-platform, -style, ...) are understood too.\n"
    "\n"
    "Exit status:\n"
    "  0 done; 2 a command line it cannot use (more than one FILE, an unknown\n"
    "  option); 3 the program halted: a rule's \"Program Halted.\" or an equipment\n"
    "  database that could not be read.\n"
    "\n"
    "Options:\n"
    "  -h, --help  show this help and exit\n"
    "  --version   show the version and exit\n";

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << help;
            return 0;
        }
        if (arg == "--version") {
            std::cout << "tarvex " TARVEX_VERSION "\n";
            return 0;
        }
    }
    QApplication app(argc, argv);
    tarvex::qt::setAsideStyleSheet();
    // Qt has taken its own options out; what is left is the design file, if any.
    QString fileError;
    const std::optional<std::filesystem::path> file =
        tarvex::qt::designFileArgument(QApplication::arguments(), fileError);
    if (!fileError.isEmpty()) {
        std::cerr << "tarvex: " << fileError.toStdString() << "\nTry 'tarvex --help'.\n";
        return tarvex::exit_status::usage;
    }
    // Settings go where the platform keeps them (~/.config/Tarvex on Linux).
    QApplication::setOrganizationName(QStringLiteral("Tarvex"));
    QApplication::setApplicationName(QStringLiteral("Tarvex"));
    QApplication::setOrganizationName(QStringLiteral("Tarvex"));

    using namespace tarvex;
    qt::QtHost host;
    const ProgramFolders folders = programFoldersFor(
        QCoreApplication::applicationDirPath().toStdString(), FolderEnvironment::current());
    // The Load and Save dialogs open in the Mechs folder, so an installed program makes
    // the user's on its first start; a failure shows when a design is saved.
    if (!folders.portable()) makeMechsFolder(folders);

    // An unreadable database ends the program before any window is shown; the host
    // has already shown why.
    EquipmentTable table;
    try {
        table = loadProgramDatabase(folders.readFrom("mechdata.bin"), host);
    } catch (const ProgramHalted&) {
        return qt::QtHost::haltedStatus;
    }

    // Saves that an earlier run was ended in the middle of left their temporary files.
    removeStaleSaves(folders.mechs());

    MechDesign design;
    WindowState window;
    WindowEditor editor{{design, table, host, folders.user}, window};
    if (!folders.portable()) editor.shippedFolder = folders.shipped;
    EditHistory history;
    editor.history = &history;
    // The work of a window that ended without saving is offered back before anything
    // else; this window's own changes are kept the same way from here on.
    WorkGuard work(recoveryFolder(folders));
    editor.work = &work;
    editor.ownedTable = &table;
    host.setSplitDesign(&design);
    try {
        openMainWindow(editor);
        offerRecovery(editor);
    } catch (const ProgramHalted&) {
        return qt::QtHost::haltedStatus;
    }

    qt::MainWindow mainWindow(editor);
    host.setParentWindow(&mainWindow);
    mainWindow.show();
    window.visible = true;
    // The file of the command line opens once the window shows, as though dropped on it.
    if (file) mainWindow.designFiles().open(*file);
    return app.exec();
}
