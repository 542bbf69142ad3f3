// Tarvex's start-up as the desktop program runs it, up to the first shown and painted
// window, then closed: the database read, the default design, the main window. Given
// "--refresh N" it then makes N tonnage steps, each followed by the full window
// refresh and a synchronous repaint, and prints the mean time of one.

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bench/counted.h"
#include "bench/startup/peak_memory.h"
#include "database/binary_database.h"
#include "model/editor.h"
#include "ui/qt/main_window.h"
#include "ui/qt/qt_host.h"
#include "ui/window_model.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    using namespace tarvex;
    qt::QtHost host;
    const std::filesystem::path programFolder = TARVEX_PROGRAM_DIR;
    EquipmentTable table = loadEquipmentTable(programFolder, host);
    MechDesign design;
    WindowState window;
    WindowEditor editor{{design, table, host, programFolder}, window};
    host.setSplitDesign(&design);
    openMainWindow(editor);
    qt::MainWindow mainWindow(editor);
    host.setParentWindow(&mainWindow);
    mainWindow.show();
    window.visible = true;
    mainWindow.repaint();
    QApplication::processEvents();
    std::printf("size %d %d\n", mainWindow.width(), mainWindow.height());

    const int refreshes =
        argc > 2 && std::strcmp(argv[1], "--refresh") == 0 ? std::atoi(argv[2]) : 0;
    if (refreshes > 0) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < refreshes; ++i) {
            const bench::Counted counted;
            scroll(editor, ScrollControl::MechWeight, i % 2 == 0 ? 25 : 20);
            mainWindow.refresh();
            mainWindow.repaint();
        }
        const std::chrono::duration<double, std::micro> spent =
            std::chrono::steady_clock::now() - start;
        std::printf("refresh-us %.1f\n", spent.count() / refreshes);
    }
    bench::printPeakMemory();
    return 0;
}
