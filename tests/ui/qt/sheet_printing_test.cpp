// The sheet on Qt's paint devices: fonts, placement by the top-left corner, the PDF
// file, and the File menu's print, preview and export commands.
#include <QAction>
#include <QBuffer>
#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

#include <sys/stat.h>

#include "qt_sheet/qt_sheet_printer.h"
#include "sheet/record_sheet.h"
#include "ui/qt/qt_host.h"
#include "window_fixture.h"

using namespace tarvex;
using namespace tarvex::qt;

namespace {

QByteArray contents(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

// Makes the default design printable: at 55 tons and walk 5 the engine holds every
// heat sink, so nothing waits to be placed.
void makePrintable(test::WindowFixture& f, const std::string& name) {
    scroll(f.editor, ScrollControl::MechWeight, 55);
    scroll(f.editor, ScrollControl::Walk, 5);
    f.design.designName = name;
    f.window->refresh();
}

void trigger(test::WindowFixture& f, const char* name) {
    auto* file = f.window->menuBar()->findChild<QMenu*>("&File");
    file->popup(QPoint(0, 0));
    QAction* action = file->findChild<QAction*>(name);
    QVERIFY(action != nullptr);
    QVERIFY(action->isEnabled());
    action->trigger();
    file->hide();
}

}  // namespace

class SheetPrintingTest : public QObject {
    Q_OBJECT
private slots:
    void fontsResolveToMetricTwins();
    void textIsPlacedByItsTopLeftCorner();
    void pdfIsReplacedOnlyWhenComplete();
    void unwritablePdfFails();
    void exportWritesTheSheet();
    void exportRefusesASpecialFile();
    void printUsesTheChosenPrinter();
    void previewShowsTheSheet();
    void printErrorShowsTheStopSign();
    void sheetIsFittedToThePrintableArea();
    void exportTakesThePaperOfPrinterSetup();
};

void SheetPrintingTest::fontsResolveToMetricTwins() {
    const QStringList serif{QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")};
    const QStringList mono{QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")};
    const QFontInfo times(sheetFont(SheetFont::TimesNewRoman, 10, true, false));
    const QFontInfo courier(sheetFont(SheetFont::CourierNew, 8, false, false));
    QVERIFY2(serif.contains(times.family()), qPrintable(times.family()));
    QVERIFY2(mono.contains(courier.family()), qPrintable(courier.family()));
    QVERIFY(times.bold());
    QCOMPARE(times.pointSize(), 10);
    QVERIFY(courier.fixedPitch());
    QVERIFY(sheetFont(SheetFont::TimesNewRoman, 8, false, true).italic());
}

// At 144 dots per inch a twip is a tenth of a dot.
void SheetPrintingTest::textIsPlacedByItsTopLeftCorner() {
    QImage image(400, 400, QImage::Format_RGB32);
    image.setDotsPerMeterX(5669);  // 144 dpi
    image.setDotsPerMeterY(5669);
    image.fill(Qt::white);
    {
        QtSheetPrinter sheet(image);
        sheet.text(SheetText{1000, 1000, SheetFont::TimesNewRoman, 20, true, false, "H"});
        sheet.line(SheetLine{0, 3000, 3000, 3000});
        sheet.endDocument();
    }
    int left = image.width();
    int top = image.height();
    for (int y = 0; y < 250; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                left = std::min(left, x);
                top = std::min(top, y);
            }
    // The ink of an "H" starts just right of and below the corner at (100, 100): below
    // by the room the font keeps above its capitals, never above the corner.
    QVERIFY2(left >= 100 && left <= 106, qPrintable(QString::number(left)));
    QVERIFY2(top >= 100 && top <= 112, qPrintable(QString::number(top)));
    QVERIFY(qGray(image.pixel(150, 300)) < 128);
    QVERIFY(qGray(image.pixel(150, 296)) > 128);
}

void SheetPrintingTest::pdfIsReplacedOnlyWhenComplete() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sheet.pdf"));
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("earlier sheet");
    }
    {
        // Drawing stops part-way, as after a failure: the earlier file stays.
        PdfSheetPrinter sheet(path.toStdString());
        sheet.text(SheetText{0, 0, SheetFont::TimesNewRoman, 10, true, false, "Unfinished"});
    }
    QCOMPARE(contents(path), QByteArray("earlier sheet"));
    {
        PdfSheetPrinter sheet(path.toStdString());
        sheet.text(SheetText{0, 0, SheetFont::TimesNewRoman, 10, true, false, "Finished"});
        sheet.endDocument();
    }
    QVERIFY(contents(path).startsWith("%PDF-"));
}

void SheetPrintingTest::unwritablePdfFails() {
    QTemporaryDir dir;
    PdfSheetPrinter sheet(dir.filePath(QStringLiteral("missing/sheet.pdf")).toStdString());
    bool failed = false;
    try {
        sheet.line(SheetLine{0, 0, 100, 100});
    } catch (const PrinterFailure& failure) {
        failed = std::string(failure.what()).find("missing/sheet.pdf") != std::string::npos;
    }
    QVERIFY(failed);
}

void SheetPrintingTest::exportWritesTheSheet() {
    test::WindowFixture f;
    makePrintable(f, "Hunter");
    QTemporaryDir dir;
    QString proposed;
    const QString chosen = dir.filePath(QStringLiteral("hunter"));
    f.window->setSaveFileChooser([&](const QString& offer) {
        proposed = offer;
        return chosen;
    });
    trigger(f, "m_export_pdf");
    // Named as the tool names the sheet of Mechs/Hunter.55, and said where it went.
    QVERIFY2(proposed.endsWith(QStringLiteral("/Mechs/Hunter.55.pdf")), qPrintable(proposed));
    QVERIFY(contents(chosen + QStringLiteral(".pdf")).startsWith("%PDF-"));
    QCOMPARE(f.host.messages, std::vector<std::string>{"Record sheet saved to " +
                                                        (chosen + QStringLiteral(".pdf")).toStdString()});

    // Cancelling the file dialog writes nothing.
    f.window->setSaveFileChooser([](const QString&) { return QString(); });
    trigger(f, "m_export_pdf");
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}

// A FIFO or a device at the chosen path is not replaced by the PDF.
void SheetPrintingTest::exportRefusesASpecialFile() {
    test::WindowFixture f;
    makePrintable(f, "Hunter");
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("pipe.pdf"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    f.window->setSaveFileChooser([&](const QString&) { return fifo; });
    trigger(f, "m_export_pdf");
    QCOMPARE(f.host.messages.size(), std::size_t{1});
    QVERIFY2(f.host.messages.front().find("is not a plain file") != std::string::npos,
             f.host.messages.front().c_str());
    struct stat st {};
    QCOMPARE(::stat(QFile::encodeName(fifo).constData(), &st), 0);
    QVERIFY(S_ISFIFO(st.st_mode));
}

void SheetPrintingTest::printUsesTheChosenPrinter() {
    test::WindowFixture f;
    makePrintable(f, "Hunter");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("printed.pdf"));
    f.window->printer().setOutputFormat(QPrinter::PdfFormat);
    f.window->printer().setOutputFileName(path);
    trigger(f, "m_print");
    QVERIFY(contents(path).startsWith("%PDF-"));
    QVERIFY(f.host.messages.empty());

    // No name given: nothing is printed.
    QFile::remove(path);
    f.design.designName.clear();
    trigger(f, "m_print");
    QVERIFY(!QFile::exists(path));
    QCOMPARE(f.host.messages.size(), std::size_t{1});
    QCOMPARE(f.host.messages[0], std::string("Mech name not specified; Print request cancelled."));

    // Print to File into a folder that is not there: the file and the reason are named,
    // nothing is written.
    f.design.designName = "Hunter";
    const QString missing = dir.filePath(QStringLiteral("missing/printed.pdf"));
    f.window->printer().setOutputFileName(missing);
    trigger(f, "m_print");
    QCOMPARE(f.host.messages.size(), std::size_t{2});
    QVERIFY2(QString::fromStdString(f.host.messages[1]).startsWith("Cannot write " + missing + ": "),
             f.host.messages[1].c_str());
    QVERIFY(!QFile::exists(missing));

    // A range past the sheet's one page prints nothing, and says so.
    f.window->printer().setOutputFileName(path);
    f.window->printer().setPrintRange(QPrinter::PageRange);
    f.window->printer().setFromTo(2, 2);
    trigger(f, "m_print");
    QVERIFY(!QFile::exists(path));
    QCOMPARE(f.host.messages.size(), std::size_t{3});
    QCOMPARE(f.host.messages[2], std::string("The record sheet is one page; the pages 2 to 2 "
                                             "hold nothing, so nothing was printed."));
}

// Where the sheet fits the printable area it is drawn as it is; where it does not it is
// scaled down uniformly to fit, never up.
void SheetPrintingTest::sheetIsFittedToThePrintableArea() {
    QBuffer letterPdf;
    letterPdf.open(QIODevice::WriteOnly);
    const auto letter = sheetPdfWriter(letterPdf, sheetPageLayout(), QString());
    QCOMPARE(sheetFitScale(*letter), 1.0);
    QBuffer a4Pdf;
    a4Pdf.open(QIODevice::WriteOnly);
    const auto a4 = sheetPdfWriter(a4Pdf, sheetPageLayout(QPageSize(QPageSize::A4)), QString());
    // A4's printable width, 595 - 36 pt, against the sheet's 11500 twips (575 pt).
    QVERIFY(qAbs(sheetFitScale(*a4) - 559.0 / 575.0) < 0.002);
    QBuffer landscapePdf;
    landscapePdf.open(QIODevice::WriteOnly);
    QPageLayout turned = sheetPageLayout();
    turned.setOrientation(QPageLayout::Landscape);
    const auto landscape = sheetPdfWriter(landscapePdf, turned, QString());
    // 612 - 36 pt high, against the sheet's 15100 twips (755 pt).
    QVERIFY(qAbs(sheetFitScale(*landscape) - 576.0 / 755.0) < 0.002);

    // A preview's page keeps the printer's own margins; the sheet goes where printing
    // puts it: in landscape, clear of both edges the paper's unprintable sides may lie on.
    QPageLayout printerPage(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                            QMarginsF(18, 36, 18, 36), QPageLayout::Point);
    QCOMPARE(sheetArea(printerPage, printableLayout(printerPage), 72), QRectF(0, 0, 576, 720));
    printerPage.setOrientation(QPageLayout::Landscape);
    QCOMPARE(sheetArea(printerPage, printableLayout(printerPage), 144),
             QRectF(36, 0, 1440, 1080));
}

// Export takes its paper from Printer Setup.
void SheetPrintingTest::exportTakesThePaperOfPrinterSetup() {
    test::WindowFixture f;
    makePrintable(f, "Hunter");
    QTemporaryDir dir;
    const QString chosen = dir.filePath(QStringLiteral("hunter.pdf"));
    f.window->setSaveFileChooser([&](const QString&) { return chosen; });
    f.window->printer().setPageSize(QPageSize(QPageSize::A4));
    trigger(f, "m_export_pdf");
    // The page's box in points: A4 is 595 x 842.
    QVERIFY2(contents(chosen).contains("/MediaBox [0 0 595.000000 842.000000]"), contents(chosen).left(2000).constData());
}

void SheetPrintingTest::printErrorShowsTheStopSign() {
    QtHost host;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box != nullptr);
        icon = box->icon();
        title = box->windowTitle();
        box->button(QMessageBox::Ok)->click();
    });
    host.message("The printer is off line.", "Print Error");
    QCOMPARE(title, QStringLiteral("Print Error"));
    QCOMPARE(icon, QMessageBox::Critical);
}

void SheetPrintingTest::previewShowsTheSheet() {
    test::WindowFixture f;
    makePrintable(f, "Hunter");
    QString title;
    int pages = 0;
    // The preview opens once the default printer has been looked for, off the main
    // thread: it is waited for.
    QTimer look;
    connect(&look, &QTimer::timeout, [&] {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (preview == nullptr) return;
        title = preview->windowTitle();
        pages = preview->findChild<QPrintPreviewWidget*>()->pageCount();
        preview->reject();
    });
    look.start(50);
    trigger(f, "m_print_preview");
    QCOMPARE(title, QStringLiteral("Print Preview"));
    QCOMPARE(pages, 1);
    QVERIFY(f.host.messages.empty());
}

QTEST_MAIN(SheetPrintingTest)
#include "sheet_printing_test.moc"
