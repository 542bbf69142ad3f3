// The desktop program: reads the equipment database, builds the default design and
// shows the main window. It exits with 0, or with 3 when it halted (a rule's "Program
// Halted." or an unreadable database), as tarvex-tool does (core/exit_status.h).

#include <QApplication>
#include <QCoreApplication>
#include <filesystem>

#include "database/binary_database.h"
#include "files/program_folder.h"
#include "model/editor.h"
#include "model/startup.h"
#include "ui/edit_history.h"
#include "ui/qt/main_window.h"
#include "ui/qt/qt_host.h"
#include "ui/work_guard.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarvex"));
    QApplication::setOrganizationName(QStringLiteral("Tarvex"));

    using namespace tarvex;
    qt::QtHost host;
    const std::filesystem::path programFolder =
        programFolderFor(QCoreApplication::applicationDirPath().toStdString());

    // An unreadable database ends the program before any window is shown; the host
    // has already shown why.
    EquipmentTable table;
    try {
        table = loadProgramDatabase(programFolder, host);
    } catch (const ProgramHalted&) {
        return qt::QtHost::haltedStatus;
    }

    MechDesign design;
    WindowState window;
    WindowEditor editor{{design, table, host, programFolder}, window};
    EditHistory history;
    editor.history = &history;
    // The work of a window that ended without saving is offered back before anything
    // else; this window's own changes are kept the same way from here on.
    WorkGuard work(recoveryFolder(programFolder));
    editor.work = &work;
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
    return app.exec();
}
