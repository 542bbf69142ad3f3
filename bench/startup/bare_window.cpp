// The yardstick for Tarvex's start-up: a bare QMainWindow of the given size with a menu
// bar, shown, painted once and closed. bench/run runs it beside first_window.

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <cstdio>
#include <cstdlib>

#include "bench/startup/peak_memory.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int width = argc > 2 ? std::atoi(argv[1]) : 640;
    const int height = argc > 2 ? std::atoi(argv[2]) : 480;
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("&Exit"));
    window.setFixedSize(width, height);
    window.show();
    window.repaint();
    QApplication::processEvents();
    std::printf("size %d %d\n", window.width(), window.height());
    tarvex::bench::printPeakMemory();
    return 0;
}
