// Printing against a real CUPS server of the test's own (see private_cups.h): the job's
// name and queue, the sheet fitted to the printable area as the kept job file shows,
// and every way a hand-over fails — server stopped, queue removed, queue refusing jobs,
// server paused — said to the person, the window alive, and printing back once the
// fault is gone. Skipped, saying why, only where cupsd cannot start.

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <memory>

#include "private_cups.h"
#include "qt_sheet/qt_sheet_job.h"
#include "window_fixture.h"

using namespace tarvex;
using namespace tarvex::qt;
using tarvex::qt::test::PrivateCups;

namespace {

const QString marginQueue = QStringLiteral("Margins");
const QString otherQueue = QStringLiteral("Other");
const std::string hunterJob = "Tarvex \u2013 Hunter.55";

void makePrintable(test::WindowFixture& f) {
    scroll(f.editor, ScrollControl::MechWeight, 55);
    scroll(f.editor, ScrollControl::Walk, 5);
    f.design.designName = "Hunter";
    f.window->refresh();
}

void trigger(test::WindowFixture& f, const char* name) {
    auto* file = f.window->menuBar()->findChild<QMenu*>("&File");
    file->popup(QPoint(0, 0));
    QAction* action = file->findChild<QAction*>(name);
    QVERIFY(action != nullptr);
    action->trigger();
    file->hide();
}

struct Word {
    QString text;
    double xMin, yMin, xMax, yMax;
};

struct PdfWords {
    double width = 0;
    double height = 0;
    std::vector<Word> words;
};

// The words of a PDF's first page with their boxes, in points from the top-left
// corner, as poppler's pdftotext reads them.
PdfWords wordsOf(const QString& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    process.waitForFinished(30000);
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    PdfWords result;
    static const QRegularExpression page(
        QStringLiteral(R"RE(<page width="([\d.]+)" height="([\d.]+)">)RE"));
    if (const auto m = page.match(html); m.hasMatch()) {
        result.width = m.captured(1).toDouble();
        result.height = m.captured(2).toDouble();
    }
    static const QRegularExpression word(QStringLiteral(
        R"RE(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)RE"));
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        result.words.push_back({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(),
                                m.captured(3).toDouble(), m.captured(4).toDouble()});
    }
    return result;
}

QStringList sortedTexts(const PdfWords& words) {
    QStringList texts;
    for (const Word& w : words.words) texts << w.text;
    texts.sort();
    return texts;
}

QString toolPath() {
    return QStringLiteral(TARVEX_PROGRAM_DIR "/tarvex-tool");
}

struct ToolRun {
    int status = -1;
    QString err;
};

ToolRun runTool(const QStringList& arguments, const QByteArray& input = {}) {
    QProcess process;
    process.start(toolPath(), arguments);
    if (!input.isEmpty()) process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(120000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
}

}  // namespace

class CupsPrintingTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void jobIsNamedAfterTheDesign();
    void sheetLiesWholeInsideThePrintableArea_data();
    void sheetLiesWholeInsideThePrintableArea();
    void toolPrintsThroughTheSamePath();
    void cupsPdfWritesTheSheet();
    void failuresAreSaidAndPrintingRecovers_data();
    void failuresAreSaidAndPrintingRecovers();
    void pausedServerNeverFreezesTheWindow();
    void pausedServerNeverFreezesTheDefaultPrinterLookUp();
    void cancelInSetupKeepsTheEarlierPrinter();
    void setupReopensOnTheChosenFile();

private:
    // Prints from the window on the queue; the messages shown.
    std::vector<std::string> printFromWindow(const QString& queue,
                                             const std::function<void(QPrinter&)>& setUp = {});
    // The newest job on the server, after `before` jobs.
    std::optional<PrivateCups::Job> newJob(std::size_t before);

    std::unique_ptr<PrivateCups> cups_;
    QTemporaryDir work_;
    QString design_;     // Hunter.55, saved by the tool
    PdfWords toolSheet_;  // `tarvex-tool sheet --paper letter` of it
};

void CupsPrintingTest::initTestCase() {
    cups_ = std::make_unique<PrivateCups>();
    if (!cups_->running()) QSKIP(("no private CUPS server: " + cups_->failure()).c_str());
    QCOMPARE(cups_->addMarginQueue(marginQueue), std::string());
    QCOMPARE(cups_->addMarginQueue(otherQueue), std::string());
    QCOMPARE(cups_->run("lpadmin", {"-d", marginQueue}), std::string());

    // The design and the tool's own sheet of it, which every printed sheet must match.
    const QString folder = work_.path();
    QVERIFY(QFile::copy(QStringLiteral(TARVEX_PROGRAM_DIR "/mechdata.bin"),
                        folder + "/mechdata.bin"));
    QDir(folder).mkpath(QStringLiteral("Mechs"));
    const ToolRun saved = runTool({"run", "-", "--folder", folder},
                                  "scroll v_mech_weight 55\nscroll v_walk 5\n"
                                  "answer text \"Hunter\"\nmenu \"&File\" \"&Save Mech\"\n");
    QVERIFY2(saved.status == 0, qPrintable(saved.err));
    design_ = folder + "/Mechs/Hunter.55";
    QVERIFY(QFile::exists(design_));
    const ToolRun sheet =
        runTool({"sheet", "--paper", "letter", "--folder", folder, "-o", folder, design_});
    QVERIFY2(sheet.status == 0, qPrintable(sheet.err));
    toolSheet_ = wordsOf(folder + "/Hunter.55.pdf");
    QVERIFY(toolSheet_.words.size() > 400);
}

void CupsPrintingTest::cleanupTestCase() {
    cups_.reset();
}

void CupsPrintingTest::init() {
    if (cups_ && !cups_->running()) cups_->start();
}

std::vector<std::string> CupsPrintingTest::printFromWindow(
    const QString& queue, const std::function<void(QPrinter&)>& setUp) {
    test::WindowFixture f;
    makePrintable(f);
    f.window->setPrintTimeLimit(std::chrono::seconds(5));
    f.window->printer().setPrinterName(queue);
    if (setUp) setUp(f.window->printer());
    trigger(f, "m_print");
    return f.host.messages;
}

std::optional<PrivateCups::Job> CupsPrintingTest::newJob(std::size_t before) {
    const std::vector<PrivateCups::Job> jobs = cups_->jobs();
    if (jobs.size() <= before) return std::nullopt;
    return *std::max_element(jobs.begin(), jobs.end(),
                             [](const auto& a, const auto& b) { return a.id < b.id; });
}

void CupsPrintingTest::jobIsNamedAfterTheDesign() {
    const std::size_t before = cups_->jobs().size();
    const auto messages = printFromWindow(marginQueue);
    QVERIFY2(messages.empty(), messages.empty() ? "" : messages[0].c_str());
    const auto job = newJob(before);
    QVERIFY(job.has_value());
    QCOMPARE(job->queue, marginQueue.toStdString());
    QCOMPARE(job->title, hunterJob);
}

// The printable area of the margin printer: 18 pt left and right, 36 pt top and bottom
// (in landscape the paper turns: 36 pt left and right, 18 pt top and bottom).
void CupsPrintingTest::sheetLiesWholeInsideThePrintableArea_data() {
    QTest::addColumn<int>("paper");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::newRow("letter with margins") << int(QPageSize::Letter) << false << 612.0 << 792.0;
    QTest::newRow("A4") << int(QPageSize::A4) << false << 595.0 << 842.0;
    QTest::newRow("letter landscape") << int(QPageSize::Letter) << true << 792.0 << 612.0;
}

void CupsPrintingTest::sheetLiesWholeInsideThePrintableArea() {
    QFETCH(int, paper);
    QFETCH(bool, landscape);
    QFETCH(double, width);
    QFETCH(double, height);
    const std::size_t before = cups_->jobs().size();
    const auto messages = printFromWindow(marginQueue, [&](QPrinter& printer) {
        printer.setPageSize(QPageSize(QPageSize::PageSizeId(paper)));
        printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    });
    QVERIFY2(messages.empty(), messages.empty() ? "" : messages[0].c_str());
    const auto job = newJob(before);
    QVERIFY(job.has_value());
    const PdfWords printed = wordsOf(cups_->jobFile(job->id));
    QCOMPARE(qRound(printed.width), qRound(width));
    QCOMPARE(qRound(printed.height), qRound(height));
    QCOMPARE(sortedTexts(printed), sortedTexts(toolSheet_));
    const double side = landscape ? 36 : 18;
    const double top = landscape ? 18 : 36;
    for (const Word& w : printed.words) {
        const bool inside = w.xMin >= side - 0.5 && w.xMax <= width - side + 0.5 &&
                            w.yMin >= top - 0.5 && w.yMax <= height - top + 0.5;
        QVERIFY2(inside, qPrintable(QStringLiteral("%1 at %2,%3-%4,%5")
                                        .arg(w.text)
                                        .arg(w.xMin)
                                        .arg(w.yMin)
                                        .arg(w.xMax)
                                        .arg(w.yMax)));
    }
}

void CupsPrintingTest::toolPrintsThroughTheSamePath() {
    const std::size_t before = cups_->jobs().size();
    const ToolRun printed = runTool({"print", "--printer", marginQueue, "--paper", "a4",
                                     "--folder", work_.path(), design_});
    QVERIFY2(printed.status == 0, qPrintable(printed.err));
    const auto job = newJob(before);
    QVERIFY(job.has_value());
    QCOMPARE(job->title, hunterJob);
    const PdfWords sheet = wordsOf(cups_->jobFile(job->id));
    QCOMPARE(qRound(sheet.width), 595);
    QCOMPARE(sortedTexts(sheet), sortedTexts(toolSheet_));
    for (const Word& w : sheet.words) QVERIFY(w.xMin >= 17.5 && w.xMax <= 595 - 17.5);

    // A printer that is not there: the reason, and exit status 1.
    const ToolRun missing =
        runTool({"print", "--printer", "Gone", "--folder", work_.path(), design_});
    QCOMPARE(missing.status, 1);
    QVERIFY2(missing.err.contains(QStringLiteral("Hunter.55: The printer Gone is not on")),
             qPrintable(missing.err));
}

// A cups-pdf queue (A4, no margins) turns the job into a PDF of its own: the sheet's
// words, on A4, in a file named after the job.
void CupsPrintingTest::cupsPdfWritesTheSheet() {
    const QString queue = QStringLiteral("TarvexPdf%1").arg(QCoreApplication::applicationPid());
    const std::string refused = cups_->addPdfQueue(queue);
    if (!refused.empty()) QSKIP(("no cups-pdf queue: " + refused).c_str());
    const std::size_t before = cups_->jobs().size();
    const auto messages = printFromWindow(queue);
    QVERIFY2(messages.empty(), messages.empty() ? "" : messages[0].c_str());
    auto job = newJob(before);
    QVERIFY(job.has_value());
    QCOMPARE(job->queue, queue.toStdString());
    QCOMPARE(job->title, hunterJob);
    const int id = job->id;
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     for (const auto& j : cups_->jobs())
                         if (j.id == id) return j.state >= IPP_JSTATE_CANCELED;
                     return false;
                 },
                 60000),
             (cups_->log() + "\n" + cups_->log("cups-pdf-" + queue + "_log")).c_str());
    for (const auto& j : cups_->jobs())
        if (j.id == id) QCOMPARE(j.state, IPP_JSTATE_COMPLETED);
    const QFileInfoList pdfs =
        QDir(cups_->pdfFolder()).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files);
    QCOMPARE(pdfs.size(), 1);
    // cups-pdf makes the job's name a file name: "Tarvex", the dash's bytes, the design.
    QVERIFY2(pdfs[0].fileName().startsWith(QStringLiteral("Tarvex")) &&
                 pdfs[0].fileName().contains(QStringLiteral("Hunter")),
             qPrintable(pdfs[0].fileName()));
    const PdfWords written = wordsOf(pdfs[0].filePath());
    QCOMPARE(qRound(written.width), 595);
    QCOMPARE(qRound(written.height), 842);
    QCOMPARE(sortedTexts(written), sortedTexts(toolSheet_));
}

// Each fault: what makes it, what the message says, what mends it.
void CupsPrintingTest::failuresAreSaidAndPrintingRecovers_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("says");
    // The reason is the connection's, not that of closing the socket afterwards.
    QTest::newRow("server stopped") << "stopped" << "cannot be reached: No such file or directory.";
    QTest::newRow("queue removed") << "removed" << "is not on the print server";
    QTest::newRow("queue rejecting") << "rejecting" << "not accepting jobs";
}

void CupsPrintingTest::failuresAreSaidAndPrintingRecovers() {
    QFETCH(QString, fault);
    QFETCH(QString, says);
    const QString queue = QStringLiteral("Faulty");
    QCOMPARE(cups_->addMarginQueue(queue), std::string());
    // The printer is chosen while all is well; the fault comes between choice and Print.
    test::WindowFixture f;
    makePrintable(f);
    f.window->setPrintTimeLimit(std::chrono::seconds(5));
    f.window->printer().setPrinterName(queue);
    QCOMPARE(f.window->printer().printerName(), queue);
    if (fault == "stopped") cups_->stop();
    if (fault == "removed") QCOMPARE(cups_->run("lpadmin", {"-x", queue}), std::string());
    if (fault == "rejecting") QCOMPARE(cups_->run("cupsreject", {queue}), std::string());

    trigger(f, "m_print");
    QCOMPARE(f.host.messages.size(), std::size_t{1});
    QVERIFY2(QString::fromStdString(f.host.messages[0]).contains(says), f.host.messages[0].c_str());

    // Mended, the same window prints again.
    if (fault == "stopped") cups_->start();
    if (fault == "removed") QCOMPARE(cups_->addMarginQueue(queue), std::string());
    if (fault == "rejecting") QCOMPARE(cups_->run("cupsaccept", {queue}), std::string());
    f.host.messages.clear();
    const std::size_t before = cups_->jobs().size();
    trigger(f, "m_print");
    QVERIFY2(f.host.messages.empty(), f.host.messages.empty() ? "" : f.host.messages[0].c_str());
    const auto job = newJob(before);
    QVERIFY(job.has_value());
    QCOMPARE(job->queue, queue.toStdString());
}

// A server that stops answering: the window's event loop keeps running, the progress
// dialog comes with its Cancel, Cancel ends the wait at once, and without Cancel the
// time limit ends it with the message.
void CupsPrintingTest::pausedServerNeverFreezesTheWindow() {
    test::WindowFixture f;
    makePrintable(f);
    f.window->printer().setPrinterName(marginQueue);
    f.window->setPrintTimeLimit(std::chrono::seconds(3));
    cups_->pause();
    struct Resume {
        PrivateCups& cups;
        ~Resume() { cups.resume(); }
    } resume{*cups_};

    int ticks = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    ticker.start(50);
    bool sawProgress = false;
    QTimer::singleShot(1000, [&] {
        auto* progress = f.window->findChild<QProgressDialog*>("f_print_progress");
        sawProgress = progress != nullptr && progress->isVisible();
        if (auto* cancel = progress ? progress->findChild<QPushButton*>() : nullptr)
            cancel->click();
    });
    QElapsedTimer clock;
    clock.start();
    trigger(f, "m_print");
    QVERIFY(sawProgress);
    QVERIFY2(clock.elapsed() < 2500, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(ticks >= 10);
    QVERIFY(f.host.messages.empty());  // cancelled: nothing to tell

    ticks = 0;
    clock.restart();
    trigger(f, "m_print");
    QVERIFY(clock.elapsed() >= 2900 && clock.elapsed() < 6000);
    QVERIFY(ticks >= 40);
    QCOMPARE(f.host.messages.size(), std::size_t{1});
    QVERIFY2(QString::fromStdString(f.host.messages[0]).contains("did not answer for 3 seconds"),
             f.host.messages[0].c_str());

    cups_->resume();
    const std::size_t before = cups_->jobs().size();
    f.host.messages.clear();
    trigger(f, "m_print");
    QVERIFY2(f.host.messages.empty(), f.host.messages.empty() ? "" : f.host.messages[0].c_str());
    QVERIFY(newJob(before).has_value());
}

// With no printer chosen, Print and Print Preview look the default printer up: the
// window goes on while the server is silent, and each says so at the time limit. Once
// the server answers again, Print finds the default printer afresh.
void CupsPrintingTest::pausedServerNeverFreezesTheDefaultPrinterLookUp() {
    test::WindowFixture f;
    makePrintable(f);
    f.window->setPrintTimeLimit(std::chrono::seconds(2));
    cups_->pause();
    struct Resume {
        PrivateCups& cups;
        ~Resume() { cups.resume(); }
    } resume{*cups_};
    int ticks = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    ticker.start(50);
    for (const char* command : {"m_print", "m_print_preview"}) {
        ticks = 0;
        f.host.messages.clear();
        QElapsedTimer clock;
        clock.start();
        trigger(f, command);
        QVERIFY2(clock.elapsed() >= 1900 && clock.elapsed() < 5000,
                 qPrintable(QString::number(clock.elapsed())));
        QVERIFY(ticks >= 25);
        QCOMPARE(f.host.messages.size(), std::size_t{1});
        QVERIFY2(QString::fromStdString(f.host.messages[0])
                     .contains("did not answer for 2 seconds while looking up the printer"),
                 f.host.messages[0].c_str());
    }

    cups_->resume();
    f.host.messages.clear();
    const std::size_t before = cups_->jobs().size();
    trigger(f, "m_print");
    QVERIFY2(f.host.messages.empty(), f.host.messages.empty() ? "" : f.host.messages[0].c_str());
    const auto job = newJob(before);
    QVERIFY(job.has_value());
    QCOMPARE(job->queue, marginQueue.toStdString());
    QCOMPARE(job->title, hunterJob);
}

void CupsPrintingTest::cancelInSetupKeepsTheEarlierPrinter() {
    test::WindowFixture f;
    makePrintable(f);
    f.window->printer().setPrinterName(marginQueue);
    // In the dialog another queue is chosen, then Cancel.
    QTimer::singleShot(300, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        for (QComboBox* printers : dialog->findChildren<QComboBox*>("printers")) {
            const int other = printers->findText(otherQueue);
            if (other >= 0) printers->setCurrentIndex(other);
        }
        dialog->reject();
    });
    trigger(f, "m_printer_setup");
    QCOMPARE(f.window->printer().printerName(), marginQueue);
    const std::size_t before = cups_->jobs().size();
    trigger(f, "m_print");
    const auto job = newJob(before);
    QVERIFY(job.has_value());
    QCOMPARE(job->queue, marginQueue.toStdString());
}

// Printer Setup reopens on Print to File and its file after that was chosen: OK keeps
// them, and Cancel after choosing a queue keeps them too; Print then writes the file.
void CupsPrintingTest::setupReopensOnTheChosenFile() {
    test::WindowFixture f;
    makePrintable(f);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("hunter-sheet.pdf"));
    f.window->printer().setOutputFormat(QPrinter::PdfFormat);
    f.window->printer().setOutputFileName(file);
    for (const bool ok : {true, false}) {
        QString shownPrinter;
        QString shownFile;
        QTimer::singleShot(300, [&] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) return;
            auto* printers = dialog->findChild<QComboBox*>("printers");
            auto* name = dialog->findChild<QLineEdit*>("filename");
            if (printers == nullptr || name == nullptr) return dialog->reject();
            shownPrinter = printers->currentText();
            shownFile = name->text();
            if (ok) return dialog->accept();
            printers->setCurrentIndex(printers->findText(otherQueue));
            dialog->reject();
        });
        trigger(f, "m_printer_setup");
        QCOMPARE(shownPrinter, QStringLiteral("Print to File (PDF)"));
        QCOMPARE(shownFile, file);
        QCOMPARE(f.window->printer().outputFileName(), file);
        QCOMPARE(f.window->printer().outputFormat(), QPrinter::PdfFormat);
    }
    const std::size_t before = cups_->jobs().size();
    trigger(f, "m_print");
    QVERIFY2(f.host.messages.empty(), f.host.messages.empty() ? "" : f.host.messages[0].c_str());
    QCOMPARE(cups_->jobs().size(), before);
    QCOMPARE(sortedTexts(wordsOf(file)), sortedTexts(toolSheet_));
}

QTEST_MAIN(CupsPrintingTest)
#include "cups_printing_test.moc"
