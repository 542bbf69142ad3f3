// The live sheet is drawn again after every event of the main window, so one redraw
// (the sheet recorded into a picture, then painted into the window at a fitting zoom)
// must stay well under 20 ms, or typing and scrolling in the main window would lag.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <cstdlib>

#include "changes/startup.h"
#include "changes/tonnage.h"
#include "database/binary_database.h"
#include "model/armor.h"
#include "model/frame.h"
#include "model/item_lists.h"
#include "model/silent_host.h"
#include "options/walk.h"
#include "ui/qt/live_sheet_window.h"

namespace tarvex {
namespace {

using tarvex::SilentHost;

// A 100-ton design with a dozen weapons: a full weapons table and critical table.
struct LoadedDesign {
    SilentHost host;
    EquipmentTable table = loadEquipmentTable(TARVEX_PROGRAM_DIR, host);
    MechDesign design;
    Editor editor{design, table, host, TARVEX_PROGRAM_DIR};

    LoadedDesign() {
        startUp(editor);
        setMechWeight(editor, 100);
        setWalk(editor, 4);
        applyArmorPreset(editor, maximumArmor);
        for (ListType list : {ListType::Energy, ListType::Ballistic, ListType::Missile})
            for (int item = 1; item <= 4 && item <= table.count(1, list); ++item)
                addMounted(editor, itemRef(1, list, item));
        for (Location location :
             {Location::LeftArm, Location::RightArm, Location::LeftTorso, Location::RightTorso})
            installFromCriticalList(editor, design.unplaced.size(), location);
    }
};

void BM_LiveSheetRedrawAfterAction(benchmark::State& state) {
    LoadedDesign loaded;
    // The window's default size.
    QImage window(520, 700, QImage::Format_ARGB32_Premultiplied);
    int tons = 100;
    for (auto _ : state) {
        state.PauseTiming();
        tons = tons == 100 ? 95 : 100;
        setMechWeight(loaded.editor, tons);
        state.ResumeTiming();
        const QPicture picture = qt::drawSheetPicture(loaded.editor);
        const QSize page = qt::sheetPageSize(picture);
        QPainter painter(&window);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        const double zoom = std::min(520.0 / page.width(), 700.0 / page.height());
        painter.fillRect(window.rect(), Qt::white);
        painter.scale(zoom, zoom);
        painter.drawPicture(0, 0, picture);
        painter.end();
        benchmark::DoNotOptimize(window.constBits());
    }
    state.counters["items"] = loaded.design.mounted.count;
}
BENCHMARK(BM_LiveSheetRedrawAfterAction)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarvex

int main(int argc, char** argv) {
    // Fonts need an application; no display is needed.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
