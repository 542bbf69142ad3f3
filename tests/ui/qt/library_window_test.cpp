// The design library window and the other ways a design file opens: sorting, the
// filter, a force's totals, opening with the unsaved-change question, a damaged file, a
// large folder loading without holding up the window, a design saved in the main window
// appearing, the command line, a dropped file and Recent Designs.

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QProcess>
#include <QTableView>
#include <QTimer>
#include <QUrl>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <time.h>
#include <unistd.h>

#include "changes/tonnage.h"
#include "files/design_commands.h"
#include "model/armor.h"
#include "model/frame.h"
#include "options/tech_base.h"
#include "options/walk.h"
#include "ui/edit_history.h"
#include "ui/qt/design_files.h"
#include "ui/qt/library_window.h"
#include "ui/qt/window_fixture.h"
#include "ui/window_model.h"
#include "ui/work_guard.h"

namespace tarvex::qt::test {
namespace {

namespace fs = std::filesystem;

// A program folder of the test's own with a Mechs folder, removed afterwards.
class ScratchProgram {
public:
    ScratchProgram() {
        static int serial = 0;
        path_ = fs::temp_directory_path() /
                ("tarvex_library_" + std::to_string(::getpid()) + "_" + std::to_string(serial++));
        fs::create_directories(path_ / "Mechs");
    }
    ~ScratchProgram() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }
    fs::path mechs() const { return path_ / "Mechs"; }

private:
    fs::path path_;
};

// Saves a design through "&Save Mech" of a window of its own.
void saveDesign(const fs::path& program, const std::string& name, int tons, int walk,
                TechBase techBase = TechBase::InnerSphere) {
    MechDesign design;
    WindowState state;
    QuietHost host;
    WindowEditor editor{{design, shippedTable(), host, program}, state};
    openMainWindow(editor);
    if (techBase == TechBase::Clan) selectTechBase(editor, TechBase::Clan);
    setMechWeight(editor, tons);
    setWalk(editor, walk);
    setArmor(editor, ArmorPosition::Head, 9);
    host.textAnswers = {name};
    if (!saveMech(editor)) throw std::runtime_error("not saved: " + name);
}

// Hunter.50, Laser Hound.55 (walks 4), Stalker.75 (Clan) and Broken.40, not a design.
void fillFolder(const ScratchProgram& program) {
    saveDesign(program.path(), "Hunter", 50, 5);
    saveDesign(program.path(), "Laser Hound", 55, 4);
    saveDesign(program.path(), "Stalker", 75, 4, TechBase::Clan);
    std::ofstream(program.mechs() / "Broken.40") << "not a design at all";
}

QStringList namesShown(const LibraryWindow& library) {
    QStringList names;
    for (const LibraryRow* row : library.shownRows())
        names.append(QString::fromStdString(row->file.filename().string()));
    return names;
}

// The row of a file in the view, by its file name.
int viewRowOf(const LibraryWindow& library, const std::string& fileName) {
    const std::vector<const LibraryRow*> rows = library.shownRows();
    for (std::size_t r = 0; r < rows.size(); ++r)
        if (rows[r]->file.filename() == fileName) return static_cast<int>(r);
    return -1;
}

// The window's guard of unsaved work (without a recovery file) and its undo steps, as
// the program gives them, over a program folder.
struct Guarded {
    WorkGuard work;
    EditHistory history;
    Guarded(WindowFixture& f, const fs::path& program) {
        f.editor.programFolder = program;
        f.editor.history = &history;
        f.editor.work = &work;
        keepWork(f.editor);
        f.window->refresh();
    }
};

// The window with the library over the scratch folder, its rows all loaded.
struct LibraryFixture {
    ScratchProgram program;
    WindowFixture f;
    Guarded guard{f, program.path()};
    LibraryWindow* library = nullptr;

    explicit LibraryFixture(bool fill = true) {
        if (fill) fillFolder(program);
        library = f.window->designFiles().showLibrary();
    }
    bool loaded() const { return library->loaded() && library->table()->model()->rowCount() > 0; }
    QLabel* totals() const { return library->findChild<QLabel*>(QStringLiteral("l_library_totals")); }
    QLineEdit* filter() const { return library->findChild<QLineEdit*>(QStringLiteral("t_library_filter")); }
};

qint64 threadCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<qint64>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

QMimeData* fileDrop(const fs::path& file) {
    auto* data = new QMimeData;
    data->setUrls({QUrl::fromLocalFile(QString::fromStdString(file.string()))});
    return data;
}

void dropOn(QWidget* window, const fs::path& file) {
    std::unique_ptr<QMimeData> data(fileDrop(file));
    const QPoint at = window->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(at), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &drop);
    QVERIFY(drop.isAccepted());
}

QMenu* fileMenu(const WindowFixture& f) {
    auto* menu = f.window->menuBar()->findChild<QMenu*>(QStringLiteral("&File"));
    // A menu is filled when it first opens.
    menu->popup(QPoint(0, 0));
    menu->hide();
    return menu;
}

QChar mnemonic(const QString& caption) {
    const auto at = caption.indexOf(QLatin1Char('&'));
    return at >= 0 && at + 1 < caption.size() ? caption[at + 1].toUpper() : QChar();
}

}  // namespace

class LibraryWindowTest : public QObject {
    Q_OBJECT

private slots:
    void rowsSortFilterAndTotal();
    void aDamagedFileIsAGreyRowAndNoHarm();
    void openingAsksBeforeReplacingChanges();
    void aDesignSavedInTheWindowAppears();
    void tenThousandFilesKeepTheWindowAnswering();
    void exportsWriteTheSelection();
    void commandLineNamesOneFile();
    void helpAndVersionAnswerWithoutADisplay();
    void aFileOpenedAtStartUpAsksNothing();
    void aDroppedFileOpens();
    void recentDesignsListTheLastOpenedAndGreyTheGone();
    void fileMenuLettersStayUnique();
};

void LibraryWindowTest::rowsSortFilterAndTotal() {
    LibraryFixture l;
    QTRY_VERIFY(l.loaded());
    QTableView* view = l.library->table();
    QCOMPARE(view->model()->rowCount(), 4);

    // Sorted by name at first; the file that did not load comes last.
    QCOMPARE(namesShown(*l.library),
             (QStringList{"Hunter.50", "Laser Hound.55", "Stalker.75", "Broken.40"}));
    // Tons as numbers, either way; the broken file stays below the designs.
    view->sortByColumn(static_cast<int>(LibraryColumn::Tons), Qt::DescendingOrder);
    QCOMPARE(namesShown(*l.library),
             (QStringList{"Stalker.75", "Laser Hound.55", "Hunter.50", "Broken.40"}));
    view->sortByColumn(static_cast<int>(LibraryColumn::Walk), Qt::AscendingOrder);
    QCOMPARE(namesShown(*l.library).first(2), (QStringList{"Laser Hound.55", "Stalker.75"}));

    // The filter box: conditions and text; nonsense is explained and hides nothing.
    const struct {
        const char* text;
        QStringList shown;
    } filters[] = {
        {"tons>=55", {"Laser Hound.55", "Stalker.75"}},
        {"clan", {"Stalker.75"}},
        {"hound walk<5", {"Laser Hound.55"}},
        {"failed", {"Broken.40"}},
    };
    view->sortByColumn(static_cast<int>(LibraryColumn::Name), Qt::AscendingOrder);
    auto* error = l.library->findChild<QLabel*>(QStringLiteral("l_library_filter_error"));
    for (const auto& c : filters) {
        l.filter()->clear();
        QTest::keyClicks(l.filter(), QString::fromLatin1(c.text));
        QCOMPARE(namesShown(*l.library), c.shown);
        QVERIFY(error->text().isEmpty());
    }
    l.filter()->setText(QStringLiteral("speed>5"));
    QVERIFY(error->text().contains(QStringLiteral("not a field")));
    QCOMPARE(namesShown(*l.library).size(), 4);

    // Several rows selected: the force's count and sums.
    l.filter()->clear();
    QVERIFY(l.totals()->text().contains(QStringLiteral("4 of 4")));
    view->selectRow(0);
    view->selectionModel()->select(view->model()->index(2, 0),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
    const std::vector<const LibraryRow*> picked = l.library->selectedRows();
    QCOMPARE(picked.size(), std::size_t{2});
    QCOMPARE(picked[0]->file.filename().string(), std::string("Hunter.50"));
    QCOMPARE(picked[1]->file.filename().string(), std::string("Stalker.75"));
    const LibraryTotals totals = libraryTotals(picked);
    QCOMPARE(totals.tons, 125);
    QCOMPARE(totals.battleValue, static_cast<long long>(*picked[0]->battleValue + *picked[1]->battleValue));
    QCOMPARE(l.totals()->text(),
             QStringLiteral("Selected: ") + QString::fromStdString(libraryTotalsText(totals)));
    QVERIFY(l.totals()->text().startsWith(QStringLiteral("Selected: 2 designs: BV ")));
}

void LibraryWindowTest::aDamagedFileIsAGreyRowAndNoHarm() {
    LibraryFixture l;
    QTRY_VERIFY(l.loaded());
    const int row = viewRowOf(*l.library, "Broken.40");
    QVERIFY(row >= 0);
    const QAbstractItemModel* model = l.library->table()->model();
    const QModelIndex name = model->index(row, static_cast<int>(LibraryColumn::Name));
    const LibraryRow& broken = *l.library->shownRows()[static_cast<std::size_t>(row)];
    QVERIFY(!broken.loaded());
    QCOMPARE(model->data(name).toString().toStdString(), *broken.failure);
    QCOMPARE(model->data(name, Qt::ForegroundRole).value<QBrush>().color(),
             QApplication::palette().color(QPalette::Disabled, QPalette::Text));
    QVERIFY(model->data(model->index(row, static_cast<int>(LibraryColumn::Tons))).toString().isEmpty());

    // Opening it says what is wrong and leaves the default design.
    l.f.window->designFiles().open(l.program.mechs() / "Broken.40");
    QVERIFY(!l.f.host.messages.empty());
    QCOMPARE(QString::fromStdString(l.f.host.messages.back()), model->data(name).toString());
    QCOMPARE(l.f.design.mechWeight, 20);
    QVERIFY(l.f.design.designName.empty());
}

void LibraryWindowTest::openingAsksBeforeReplacingChanges() {
    LibraryFixture l;
    QTRY_VERIFY(l.loaded());
    QTableView* view = l.library->table();
    // A change the player made and did not save.
    setMechWeight(l.f.editor, 35);
    l.f.window->refresh();
    QVERIFY(workChanged(l.f.editor));

    view->setFocus();
    view->setCurrentIndex(view->model()->index(viewRowOf(*l.library, "Stalker.75"), 0));
    // No: the changed design stays.
    l.f.host.messages.clear();
    l.f.host.confirmAnswers = {false};
    QTest::keyClick(view, Qt::Key_Return);
    QCOMPARE(l.f.host.messages.size(), std::size_t{1});
    QCOMPARE(l.f.design.mechWeight, 35);
    // Yes: Stalker opens, as Load would open it, and it is no longer a change.
    l.f.host.confirmAnswers = {true};
    const QPoint at = view->visualRect(view->currentIndex()).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(l.f.design.designName, std::string("Stalker"));
    QCOMPARE(l.f.design.mechWeight, 75);
    QCOMPARE(l.f.design.techBase, TechBase::Clan);
    QVERIFY(l.f.window->windowTitle().startsWith(QStringLiteral("Tarvex: Stalker")));
    QVERIFY(!l.f.window->isWindowModified());
    QVERIFY(!workChanged(l.f.editor));
    // An unchanged design is replaced without a question.
    l.f.host.messages.clear();
    view->setCurrentIndex(view->model()->index(viewRowOf(*l.library, "Hunter.50"), 0));
    QTest::keyClick(view, Qt::Key_Return);
    QVERIFY(l.f.host.messages.empty());
    QCOMPARE(l.f.design.designName, std::string("Hunter"));
}

void LibraryWindowTest::aDesignSavedInTheWindowAppears() {
    LibraryFixture l;
    QTRY_VERIFY(l.loaded());
    QCOMPARE(l.library->table()->model()->rowCount(), 4);
    setMechWeight(l.f.editor, 60);
    setWalk(l.f.editor, 5);
    l.f.host.textAnswers = {"Newcomer"};
    auto* save = l.f.window->findChild<QAction*>(QStringLiteral("m_save"));
    if (save == nullptr) fileMenu(l.f);
    save = l.f.window->findChild<QAction*>(QStringLiteral("m_save"));
    QVERIFY(save != nullptr);
    save->trigger();
    QVERIFY(fs::exists(l.program.mechs() / "Newcomer.60"));
    QTRY_COMPARE(viewRowOf(*l.library, "Newcomer.60") >= 0, true);
    QTRY_VERIFY(l.library->loaded());
    const LibraryRow& added = *l.library->shownRows()[static_cast<std::size_t>(viewRowOf(*l.library, "Newcomer.60"))];
    QCOMPARE(added.tons, 60);
    // Saved again under its name, the row follows; a file removed leaves the table.
    setWalk(l.f.editor, 4);
    l.f.host.textAnswers = {"Newcomer"};
    l.f.host.confirmAnswers = {true};  // replace the file
    save->trigger();
    QTRY_COMPARE(l.library->shownRows()[static_cast<std::size_t>(viewRowOf(*l.library, "Newcomer.60"))]->walk, 4);
    QCOMPARE(l.library->table()->model()->rowCount(), 5);
    fs::remove(l.program.mechs() / "Hunter.50");
    QTRY_COMPARE(viewRowOf(*l.library, "Hunter.50"), -1);
}

// The longest step of the event loop allowed while a folder loads: 50 ms in the program
// as it is built to run. A build without optimisation, or with every memory access
// checked by the sanitizers, does the same work several times slower (53 ms was seen
// there against 7-10 ms optimised), so it is held to four times the bound instead.
#if defined(__SANITIZE_ADDRESS__) || !defined(NDEBUG)
constexpr qint64 longestStepAllowed = 200;
#else
constexpr qint64 longestStepAllowed = 50;
#endif

// Ten thousand files: the first rows show long before the last, and no step of the
// window's event loop takes more than 50 ms while they load.
void LibraryWindowTest::tenThousandFilesKeepTheWindowAnswering() {
    ScratchProgram program;
    saveDesign(program.path(), "Unit", 50, 5);
    fs::path big = program.path() / "Big";
    fs::create_directory(big);
    for (int i = 0; i < 10000; ++i)
        fs::copy_file(program.mechs() / "Unit.50", big / ("Unit " + std::to_string(i) + ".50"));

    WindowFixture f;
    f.editor.programFolder = program.path();
    LibraryWindow* library = f.window->designFiles().showLibrary();
    // Between two ticks of a 5 ms timer the event loop did one step of work. Its length
    // is read on this thread's own clock, which stands still while the system runs
    // other programs (the wall-clock gap is printed too, for the record).
    QElapsedTimer sinceTick;
    qint64 longestGap = 0;
    qint64 longestWallGap = 0;
    qint64 lastCpu = threadCpuMilliseconds();
    QTimer ticks;
    ticks.setInterval(5);
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        const qint64 cpu = threadCpuMilliseconds();
        longestGap = std::max(longestGap, cpu - lastCpu);
        lastCpu = cpu;
        longestWallGap = std::max(longestWallGap, sinceTick.restart());
    });
    QElapsedTimer clock;
    clock.start();
    sinceTick.start();
    lastCpu = threadCpuMilliseconds();
    ticks.start();
    // Reading the folder is a step of the loop too, as it is when the watcher sees a save.
    QTimer::singleShot(0, library, [&] { library->showFolder(big); });
    QTRY_VERIFY_WITH_TIMEOUT(library->table()->model()->rowCount() > 0, 20000);
    const qint64 firstRows = clock.elapsed();
    auto* progress = library->findChild<QWidget*>(QStringLiteral("p_library_progress"));
    const bool progressShown = progress->isVisible() || library->loaded();
    QTRY_VERIFY_WITH_TIMEOUT(library->loaded(), 180000);
    ticks.stop();
    qInfo("first rows after %lld ms, all 10000 after %lld ms, longest event-loop step %lld ms "
          "of work (%lld ms on the wall clock)",
          firstRows, clock.elapsed(), longestGap, longestWallGap);
    QCOMPARE(library->table()->model()->rowCount(), 10000);
    QVERIFY(progressShown);
    QVERIFY(!progress->isVisible());
    QVERIFY2(longestGap <= longestStepAllowed, qPrintable(QString::number(longestGap)));
}

void LibraryWindowTest::exportsWriteTheSelection() {
    LibraryFixture l;
    QTRY_VERIFY(l.loaded());
    QTableView* view = l.library->table();
    view->selectRow(viewRowOf(*l.library, "Hunter.50"));
    view->selectionModel()->select(view->model()->index(viewRowOf(*l.library, "Broken.40"), 0),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
    const fs::path out = l.program.path() / "out";
    fs::create_directory(out);

    const QString csv = QString::fromStdString((out / "force.csv").string());
    QVERIFY(l.library->exportCsv(csv).startsWith(QStringLiteral("2 designs written")));
    std::ifstream in(out / "force.csv");
    std::string header;
    std::string first;
    std::string second;
    std::getline(in, header);
    std::getline(in, first);
    std::getline(in, second);
    QCOMPARE(header, libraryCsvHeader());
    QCOMPARE(first, libraryCsvRow(*l.library->selectedRows()[0]));
    QVERIFY(second.find("Broken.40") != std::string::npos);

    // Sheets: the design's page; the broken file is named, not printed.
    const QString book = QString::fromStdString((out / "force.pdf").string());
    const QString said = l.library->exportSheets(book, true);
    QVERIFY2(said.startsWith(QStringLiteral("1 record sheets written")), qPrintable(said));
    QVERIFY(said.contains(QStringLiteral("Broken.40")));
    QVERIFY(fs::file_size(out / "force.pdf") > 1000);
    QVERIFY(l.library->exportSheets(QString::fromStdString(out.string()), false)
                .startsWith(QStringLiteral("1 record")));
    QVERIFY(fs::exists(out / "Hunter.50.pdf"));

    QVERIFY(l.library->exportReadouts(QString::fromStdString(out.string()))
                .startsWith(QStringLiteral("1 readouts written")));
    std::ifstream readout(out / "Hunter.50.txt");
    std::string line;
    std::getline(readout, line);
    QVERIFY2(line.find("Hunter") != std::string::npos, line.c_str());
}

void LibraryWindowTest::commandLineNamesOneFile() {
    const struct {
        QStringList arguments;
        std::optional<std::string> file;
        const char* error;
    } cases[] = {
        {{"tarvex"}, std::nullopt, ""},
        {{"tarvex", "Mechs/Hunter.50"}, "Mechs/Hunter.50", ""},
        {{"tarvex", "--", "-odd.50"}, "-odd.50", ""},
        {{"tarvex", "a.50", "b.50"}, std::nullopt, "one design file at a time"},
        {{"tarvex", "--frobnicate"}, std::nullopt, "unknown option --frobnicate"},
    };
    for (const auto& c : cases) {
        QString error;
        const std::optional<fs::path> file = designFileArgument(c.arguments, error);
        QCOMPARE(file.has_value(), c.file.has_value());
        if (file) QCOMPARE(file->string(), *c.file);
        QVERIFY2(QString::fromLatin1(c.error).isEmpty() ? error.isEmpty()
                                                        : error.contains(QLatin1String(c.error)),
                 qPrintable(error));
    }
}

void LibraryWindowTest::helpAndVersionAnswerWithoutADisplay() {
    const QString program = QStringLiteral(TARVEX_PROGRAM_DIR "/tarvex");
    QProcess help;
    help.start(program, {QStringLiteral("--help")});
    QVERIFY(help.waitForFinished(20000));
    QCOMPARE(help.exitCode(), 0);
    const QString text = QString::fromUtf8(help.readAllStandardOutput());
    QVERIFY(text.startsWith(QStringLiteral("Usage: tarvex [OPTION]... [FILE]")));
    QProcess version;
    version.start(program, {QStringLiteral("--version")});
    QVERIFY(version.waitForFinished(20000));
    QVERIFY(QString::fromUtf8(version.readAllStandardOutput()).startsWith(QStringLiteral("tarvex ")));
    // Two files are refused before any window opens.
    QProcess two;
    two.start(program, {QStringLiteral("-platform"), QStringLiteral("offscreen"),
                        QStringLiteral("a.50"), QStringLiteral("b.50")});
    QVERIFY(two.waitForFinished(20000));
    QCOMPARE(two.exitCode(), 2);
    QVERIFY(QString::fromUtf8(two.readAllStandardError()).contains(QStringLiteral("one design file")));
}

// As the program starts: the work guard first, then the window, which keeps the ratings
// current (a fresh installation's choice). The file of the command line then opens
// without the unsaved-change question, and a damaged one leaves the default design.
void LibraryWindowTest::aFileOpenedAtStartUpAsksNothing() {
    ScratchProgram program;
    fillFolder(program);
    QStandardPaths::setTestModeEnabled(true);
    QSettings().clear();
    EquipmentTable table = shippedTable();
    MechDesign design;
    WindowState state;
    QuietHost host;
    WindowEditor editor{{design, table, host, program.path()}, state};
    WorkGuard work;
    EditHistory history;
    editor.work = &work;
    editor.history = &history;
    editor.ownedTable = &table;
    openMainWindow(editor);
    MainWindow window(editor);
    window.show();
    state.visible = true;
    QVERIFY(editor.keepRatingsCurrent);
    QVERIFY(!workChanged(editor));
    QVERIFY(window.designFiles().open(program.mechs() / "Hunter.50"));
    QVERIFY(host.messages.empty());
    QCOMPARE(design.designName, std::string("Hunter"));
    QVERIFY(!window.designFiles().open(program.mechs() / "Broken.40"));
    QCOMPARE(host.messages.size(), std::size_t{1});
    QCOMPARE(design.mechWeight, 20);
}

void LibraryWindowTest::aDroppedFileOpens() {
    ScratchProgram program;
    fillFolder(program);
    WindowFixture f;
    Guarded guard(f, program.path());
    dropOn(f.window.get(), program.mechs() / "Laser Hound.55");
    QCOMPARE(f.design.designName, std::string("Laser Hound"));
    // Changed, then another file dropped: the question first; No keeps the change.
    setMechWeight(f.editor, 60);
    f.host.confirmAnswers = {false};
    f.host.messages.clear();
    dropOn(f.window.get(), program.mechs() / "Hunter.50");
    QCOMPARE(f.host.messages.size(), std::size_t{1});
    QCOMPARE(f.design.mechWeight, 60);
    // A folder is no design: the drop is refused.
    std::unique_ptr<QMimeData> folder(fileDrop(program.mechs()));
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, folder.get(), Qt::LeftButton, Qt::NoModifier);
    enter.setAccepted(false);
    QApplication::sendEvent(f.window.get(), &enter);
    QVERIFY(!enter.isAccepted());
}

void LibraryWindowTest::recentDesignsListTheLastOpenedAndGreyTheGone() {
    ScratchProgram program;
    fillFolder(program);
    WindowFixture f;
    Guarded guard(f, program.path());
    DesignFiles& files = f.window->designFiles();
    QVERIFY(files.open(program.mechs() / "Hunter.50"));
    QVERIFY(!files.open(program.mechs() / "Broken.40"));  // not loaded: not listed
    QVERIFY(files.open(program.mechs() / "Stalker.75"));
    // A save enters the list too.
    setWalk(f.editor, 5);
    f.host.textAnswers = {"Stalker Prime"};
    fileMenu(f);
    f.window->findChild<QAction*>(QStringLiteral("m_save"))->trigger();
    QVERIFY(fs::exists(program.mechs() / "Stalker Prime.75"));
    const QStringList recent = DesignFiles::recentDesigns();
    QVERIFY2(recent.size() == 3, qPrintable(recent.join(QLatin1Char('|'))));
    QVERIFY(recent[0].endsWith(QStringLiteral("Stalker Prime.75")));
    QVERIFY(recent[1].endsWith(QStringLiteral("Stalker.75")));
    QVERIFY(recent[2].endsWith(QStringLiteral("Hunter.50")));

    fs::remove(program.mechs() / "Hunter.50");
    QMenu* menu = files.recentMenu();
    emit menu->aboutToShow();
    const QList<QAction*> entries = menu->actions();
    QCOMPARE(entries.size(), 3);
    QCOMPARE(entries[0]->text(), QStringLiteral("&1 Stalker Prime.75"));
    QVERIFY(entries[0]->isEnabled());
    QVERIFY(!entries[2]->isEnabled());  // gone: greyed
    // Chosen, an entry opens its design.
    entries[1]->trigger();
    QCOMPARE(f.design.designName, std::string("Stalker"));
}

void LibraryWindowTest::fileMenuLettersStayUnique() {
    WindowFixture f;
    QMenu* menu = fileMenu(f);
    QAction* library = f.window->findChild<QAction*>(QStringLiteral("m_library"));
    QVERIFY(library != nullptr);
    QVERIFY(menu->actions().contains(library));
    QCOMPARE(library->shortcut(), QKeySequence(QStringLiteral("Ctrl+L")));
    QVERIFY(menu->actions().contains(f.window->designFiles().recentMenu()->menuAction()));
    std::map<QChar, QString> taken;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator()) continue;
        const QChar letter = mnemonic(action->text());
        if (letter.isNull()) continue;
        const auto [at, fresh] = taken.emplace(letter, action->text());
        QVERIFY2(fresh, qPrintable(at->second + " and " + action->text()));
    }
    // Ctrl+L opens the library.
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    QTest::keyClick(f.window.get(), Qt::Key_L, Qt::ControlModifier);
    QVERIFY(f.window->designFiles().library() != nullptr);
}

}  // namespace tarvex::qt::test

QTEST_MAIN(tarvex::qt::test::LibraryWindowTest)
#include "library_window_test.moc"
