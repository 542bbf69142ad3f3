// The design library filled from a folder of 10,000 design files, as the window fills it:
// the files loaded on the library's own thread, handed to the table in batches between
// the window's events. Two figures: the time until the first rows show, and until every
// file has its row.

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QTableView>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "bench/loaded_design.h"
#include "files/design_commands.h"
#include "ratings/ratings.h"
#include "ui/qt/library_window.h"

namespace tarvex {
namespace {

namespace fs = std::filesystem;

constexpr int designCount = 10000;

// A folder of varied designs, written once for the whole program and removed at its end.
const fs::path& designFolder() {
    static const struct Folder {
        fs::path path = fs::temp_directory_path() / ("tarvex_bench_library_" + std::to_string(::getpid()));
        Folder() {
            fs::create_directories(path);
            for (int n = 0; n < designCount; ++n) {
                MechDesign design;
                SilentHost host;
                Editor editor{design, bench::shippedTable(), host, TARVEX_PROGRAM_DIR};
                bench::buildVariedDesign(editor, n % 1000);
                computeRatings(design, editor.table);
                const fs::path file = path / (design.designName + " " + std::to_string(n) + "." +
                                              std::to_string(design.mechWeight));
                writeFileAtomically(file, encodeDesignFile(designFileOf(design)));
            }
        }
        ~Folder() {
            std::error_code ec;
            fs::remove_all(path, ec);
        }
    } folder;
    return folder.path;
}

// Runs the window's events until the library holds `rows` rows (all: every file).
void fill(benchmark::State& state, bool all) {
    const fs::path& folder = designFolder();
    for (auto _ : state) {
        qt::LibraryWindow library(bench::shippedTable(), TARVEX_PROGRAM_DIR);
        library.show();
        library.showFolder(folder);
        // The window's own event loop, idle between its events as it is in use (a loop
        // spinning here would take the processor the loading thread needs).
        QEventLoop loop;
        QTimer check;
        check.setInterval(2);
        QObject::connect(&check, &QTimer::timeout, [&] {
            if (all ? library.loaded() : library.table()->model()->rowCount() > 0) loop.quit();
        });
        check.start();
        loop.exec();
        state.counters["rows"] = library.table()->model()->rowCount();
    }
}

void libraryFirstRows(benchmark::State& state) {
    fill(state, false);
}
BENCHMARK(libraryFirstRows)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void libraryAllRows(benchmark::State& state) {
    fill(state, true);
}
BENCHMARK(libraryAllRows)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
}  // namespace tarvex

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
