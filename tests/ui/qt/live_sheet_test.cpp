// The live record sheet window: where it is offered, that it stays beside a working
// main window, that it follows every change without recomputing ratings, and its zoom.

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QPainter>
#include <QPrinter>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QtTest>

#include "ui/edit_history.h"
#include "ui/qt/controls.h"
#include "ui/qt/live_sheet_window.h"
#include "qt_sheet/qt_sheet_printer.h"
#include "window_fixture.h"

using namespace tarvex;
using namespace tarvex::qt;
using tarvex::qt::test::WindowFixture;

namespace {

struct SheetFixture : WindowFixture {
    EditHistory history;
    SheetFixture() { editor.history = &history; }

    LiveSheetWindow* open() {
        auto* file = window->menuBar()->findChild<QMenu*>("&File");
        if (file == nullptr) return nullptr;
        file->popup(window->mapToGlobal(QPoint(0, 0)));
        QAction* live = file->findChild<QAction*>("m_live_sheet");
        file->hide();
        if (live == nullptr) return nullptr;
        live->trigger();
        return window->findChild<LiveSheetWindow*>("f_live_sheet");
    }
};

QByteArray drawing(const LiveSheetWindow& sheet) {
    const QPicture& picture = sheet.view().picture();
    return QByteArray(picture.data(), static_cast<int>(picture.size()));
}

}  // namespace

class LiveSheetTest : public QObject {
    Q_OBJECT
private slots:
    void offeredAfterPrintPreview();
    void opensBesideAWorkingMainWindow();
    void followsEveryChangeWithoutRecomputingRatings();
    void zoomsToFitAndToActualSize();
    void showsTheSheetAsItWillPrint();
};

void LiveSheetTest::offeredAfterPrintPreview() {
    SheetFixture f;
    auto* file = f.window->menuBar()->findChild<QMenu*>("&File");
    QVERIFY(file != nullptr);
    file->popup(f.window->mapToGlobal(QPoint(0, 0)));
    const QList<QAction*> actions = file->actions();
    const auto preview = std::find_if(actions.begin(), actions.end(), [](QAction* a) {
        return a->objectName() == QStringLiteral("m_print_preview");
    });
    QVERIFY(preview != actions.end() && preview + 1 != actions.end());
    QCOMPARE((*(preview + 1))->objectName(), QStringLiteral("m_live_sheet"));
    QCOMPARE((*(preview + 1))->text(), QStringLiteral("L&ive Sheet"));
    // A design still being built can be watched: nothing needs to be placed first.
    QVERIFY(f.design.unplaced.size() > 0);
    QVERIFY((*(preview + 1))->isEnabled());
}

void LiveSheetTest::opensBesideAWorkingMainWindow() {
    SheetFixture f;
    LiveSheetWindow* sheet = f.open();
    QVERIFY(sheet != nullptr);
    QVERIFY(sheet->isVisible());
    QVERIFY(sheet->isWindow());
    QVERIFY(!sheet->isModal());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    // Resizable, unlike the main window.
    QVERIFY(sheet->minimumSize() != sheet->maximumSize());
    // The main window goes on taking events while the sheet is open.
    f.find<ValueScrollBar>("v_mech_weight")->moveTo(50);
    QCOMPARE(f.design.mechWeight, 50);
    // Asked for again, the one window comes back rather than a second one.
    QCOMPARE(f.open(), sheet);
    QCOMPARE(f.window->findChildren<LiveSheetWindow*>().size(), 1);
}

void LiveSheetTest::followsEveryChangeWithoutRecomputingRatings() {
    SheetFixture f;
    LiveSheetWindow* sheet = f.open();
    QVERIFY(sheet != nullptr);
    const QByteArray start = drawing(*sheet);
    QVERIFY(!start.isEmpty());

    f.find<ValueScrollBar>("v_mech_weight")->moveTo(50);
    const QByteArray heavier = drawing(*sheet);
    QVERIFY(heavier != start);
    // A weapon waiting to be placed has no location to print: it is left off, and the
    // window says so rather than stopping the program as Print's rules would.
    test::doubleClickCell(f.cell("d_list_box(1)"));
    QCOMPARE(f.design.mounted.count, 1);
    auto* note = sheet->findChild<QLabel*>("l_live_sheet_note");
    QVERIFY(note != nullptr);
    QVERIFY(note->isVisible());
    QCOMPARE(note->text(), QStringLiteral("1 item is not placed yet and not on the sheet."));
    QVERIFY(f.host.halts.empty());
    QVERIFY(f.window->isVisible());
    QVERIFY(!drawing(*sheet).isEmpty());

    // Undone twice from the sheet's own window, the design is the start's again, and
    // so is its sheet.
    sheet->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(sheet));
    QTest::keyClick(sheet, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.design.mounted.count, 0);
    QCOMPARE(drawing(*sheet), heavier);
    QTest::keyClick(sheet, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.design.mechWeight, 20);
    QCOMPARE(drawing(*sheet), start);
    QVERIFY(!note->isVisible());

    // The sheet shows the ratings as they were last computed: none yet.
    QVERIFY(!f.design.battleValue.has_value());
    QVERIFY(!f.design.mechCost.has_value());
}

void LiveSheetTest::zoomsToFitAndToActualSize() {
    SheetFixture f;
    LiveSheetWindow* sheet = f.open();
    QVERIFY(sheet != nullptr);
    auto* area = sheet->findChild<QScrollArea*>("p_live_sheet_area");
    QVERIFY(area != nullptr);
    const QSize page = sheetPageSize(sheet->view().picture());
    QVERIFY(page.width() > 0 && page.height() > page.width());

    for (const QSize size : {QSize(400, 500), QSize(900, 600)}) {
        sheet->resize(size);
        QVERIFY(sheet->fitting());
        const QSize room = area->maximumViewportSize();
        const QSize shown = sheet->view().size();
        // The whole page is in view, touching the window on one side.
        QVERIFY(shown.width() <= room.width() && shown.height() <= room.height());
        QVERIFY(room.width() - shown.width() <= 1 || room.height() - shown.height() <= 1);
    }

    QTest::mouseClick(sheet->findChild<QPushButton*>("cb_zoom_100"), Qt::LeftButton);
    QVERIFY(!sheet->fitting());
    QCOMPARE(sheet->view().size(), page);
    // At its size the page stays as it is when the window changes.
    sheet->resize(500, 500);
    QCOMPARE(sheet->view().size(), page);

    QTest::mouseClick(sheet->findChild<QPushButton*>("cb_zoom_fit"), Qt::LeftButton);
    QVERIFY(sheet->fitting());
    QVERIFY(sheet->view().height() <= area->maximumViewportSize().height());
}

// The page is the paper Printer Setup chose, the sheet inside its printable area and
// fitted to it as printing fits it: at its size on letter, scaled down uniformly on A4
// and in landscape (whose turned margins keep clear of both edges).
void LiveSheetTest::showsTheSheetAsItWillPrint() {
    struct Case {
        QPageSize::PageSizeId paper;
        QPageLayout::Orientation orientation;
        double scale;  // the sheet is 575 x 755 pt
    };
    const Case cases[] = {
        {QPageSize::Letter, QPageLayout::Portrait, 1.0},
        {QPageSize::A4, QPageLayout::Portrait, (595.0 - 36.0) / 575.0},
        {QPageSize::Letter, QPageLayout::Landscape, (612.0 - 36.0) / 755.0},
    };
    QRect unscaled;
    for (const Case& c : cases) {
        SheetFixture f;
        QTemporaryDir dir;
        QPrinter& printer = f.window->printer();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("sheet.pdf")));
        printer.setPageLayout(QPageLayout(QPageSize(c.paper), c.orientation,
                                          QMarginsF(18, 18, 18, 18), QPageLayout::Point));
        LiveSheetWindow* sheet = f.open();
        QVERIFY(sheet != nullptr);
        const QPageLayout page = printableLayout(printer.pageLayout());
        QVERIFY(sheet->page().isEquivalentTo(page));
        QCOMPARE(sheet->page().orientation(), c.orientation);

        const QPicture& picture = sheet->view().picture();
        const double dots = picture.logicalDpiX() / 72.0;
        const QSizeF paper = page.fullRect(QPageLayout::Point).size() * dots;
        QCOMPARE(sheetPageSize(picture), paper.toSize());
        QImage image(sheetPageSize(picture), QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.drawPicture(0, 0, picture);
        }
        QRect ink;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 160) ink |= QRect(x, y, 1, 1);
        const QRectF area(page.paintRect(QPageLayout::Point).topLeft() * dots,
                          page.paintRect(QPageLayout::Point).size() * dots);
        QVERIFY2(area.adjusted(-1, -1, 1, 1).contains(QRectF(ink)),
                 qPrintable(QStringLiteral("ink %1,%2 %3x%4 outside %5,%6 %7x%8")
                                .arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height())
                                .arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height())));
        if (c.scale == 1.0) unscaled = ink;
        QVERIFY(unscaled.isValid());
        QVERIFY2(qAbs(ink.height() - c.scale * unscaled.height()) <= 3,
                 qPrintable(QStringLiteral("%1 against %2").arg(ink.height()).arg(unscaled.height())));
    }
}

QTEST_MAIN(LiveSheetTest)
#include "live_sheet_test.moc"
