// The record sheet written as a one-page PDF, as `tarvex-tool sheet` and the print
// dialog's PDF printer make it: every text shaped and embedded, the file replaced whole.

#include "sheet/record_sheet.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdlib>
#include <filesystem>

#include "bench/counted.h"
#include "bench/loaded_design.h"
#include "qt_sheet/qt_sheet_printer.h"
#include "ratings/ratings.h"

namespace tarvex {
namespace {

namespace fs = std::filesystem;

// The first sheet a process draws loads and shapes its fonts; later ones find them
// ready. Cold counts only a first sheet (one iteration in a fresh process: bench/run
// runs each benchmark in its own); warm draws one sheet before it counts.
void drawSheets(benchmark::State& state, bool warm) {
    MechDesign design;
    SilentHost host;
    Editor editor{design, bench::shippedTable(), host, TARVEX_PROGRAM_DIR};
    bench::buildCompleteDesign(editor);
    design.designName = "Bench";
    computeRatings(design, editor.table);
    const fs::path folder = fs::temp_directory_path() / "tarvex-bench-sheet";
    fs::create_directories(folder);
    const fs::path pdf = folder / "Bench.pdf";
    const auto sheet = [&] {
        qt::PdfSheetPrinter printer(pdf);
        drawRecordSheet(editor, printer);
        printer.endDocument();
    };
    if (warm) sheet();
    for (auto _ : state) {
        const bench::Counted counted;
        sheet();
    }
    std::error_code ec;
    state.counters["bytes"] = static_cast<double>(fs::file_size(pdf, ec));
    if (ec) state.SkipWithError("no PDF was written");
    fs::remove_all(folder);
}

void sheetToPdfCold(benchmark::State& state) {
    drawSheets(state, false);
}
BENCHMARK(sheetToPdfCold)->Iterations(1)->Unit(benchmark::kMillisecond);

void sheetToPdfWarm(benchmark::State& state) {
    drawSheets(state, true);
}
BENCHMARK(sheetToPdfWarm)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarvex

int main(int argc, char** argv) {
    // Fonts need an application; no display is needed.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
