#include "ui/qt/library_window.h"

#include <QApplication>
#include <QBrush>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileSystemWatcher>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPalette>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#ifdef __linux__
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include "files/design_commands.h"
#include "files/draft_file.h"
#include "sheet/readout.h"
#include "sheet/record_sheet.h"
#include "qt_sheet/qt_sheet_book.h"
#include "qt_sheet/qt_sheet_printer.h"

namespace tarvex::qt {

namespace fs = std::filesystem;

namespace {

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

fs::path pathOf(const QString& text) {
    return fs::path(text.toStdString());
}

// At most this long a tick spends putting rows into the table, so that the window keeps
// answering however many wait.
constexpr int batchMilliseconds = 15;
constexpr int batchInterval = 10;

}  // namespace

// ---- the loading thread ---------------------------------------------------------------

// One thread that reads the folder and loads the files that are new or rewritten, one at
// a time, with a loader of its own. The loader only reads the table (see
// ui/design_loader.h); the table is the window's copy, which nothing writes while the
// thread runs. Reading a large folder is the thread's work too: ten thousand files take
// longer to list than the window may wait.
class LibraryLoading {
public:
    LibraryLoading(const EquipmentTable& table, fs::path programFolder)
        : thread_([this, &table, folder = std::move(programFolder)] { run(table, folder); }) {}
    ~LibraryLoading() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }

    // Forgets everything of the folder shown until now and reads this one.
    void show(const fs::path& folder) {
        {
            std::lock_guard lock(mutex_);
            ++generation_;
            known_.clear();
            waiting_.clear();
            done_.clear();
            gone_.clear();
            asked_ = 0;
            folder_ = folder;
            scanDue_ = true;
        }
        wake_.notify_all();
    }
    // Reads the folder again: new and rewritten files are loaded, gone ones reported.
    void rescan() {
        {
            std::lock_guard lock(mutex_);
            scanDue_ = true;
        }
        wake_.notify_all();
    }

    struct Taken {
        std::vector<LibraryRow> rows;
        std::vector<fs::path> gone;
        int asked = 0;     // files to load since the folder was shown
        bool idle = false;  // nothing left to read or load
    };
    Taken take(std::size_t most) {
        std::lock_guard lock(mutex_);
        Taken t;
        const std::size_t n = std::min(most, done_.size());
        t.rows.assign(std::make_move_iterator(done_.begin()),
                      std::make_move_iterator(done_.begin() + static_cast<long>(n)));
        done_.erase(done_.begin(), done_.begin() + static_cast<long>(n));
        t.gone.swap(gone_);
        t.asked = asked_;
        t.idle = !scanDue_ && !busy_ && waiting_.empty() && done_.empty();
        return t;
    }

private:
    void run(const EquipmentTable& table, const fs::path& programFolder) {
#ifdef __linux__
        // Below the window's own thread, so that drawing and typing come first when the
        // processors are busy.
        setpriority(PRIO_PROCESS, static_cast<id_t>(::syscall(SYS_gettid)), 10);
#endif
        DesignLoader loader(table, programFolder);
        std::unique_lock lock(mutex_);
        while (true) {
            wake_.wait(lock, [&] { return stop_ || scanDue_ || !waiting_.empty(); });
            if (stop_) return;
            const int generation = generation_;
            busy_ = true;
            if (scanDue_) {
                scanDue_ = false;
                const fs::path folder = folder_;
                lock.unlock();
                std::map<fs::path, fs::file_time_type> now;
                for (const fs::path& file : libraryFiles(folder)) {
                    std::error_code ec;
                    now[file] = fs::last_write_time(file, ec);
                }
                lock.lock();
                if (generation == generation_) {
                    for (const auto& [file, time] : now) {
                        const auto was = known_.find(file);
                        if (was != known_.end() && was->second == time) continue;
                        waiting_.push_back(file);
                        ++asked_;
                    }
                    for (const auto& [file, time] : known_)
                        if (now.count(file) == 0) gone_.push_back(file);
                    known_ = std::move(now);
                }
            } else {
                const fs::path file = waiting_.front();
                waiting_.pop_front();
                lock.unlock();
                LibraryRow row = libraryRow(loader, file);
                lock.lock();
                if (generation == generation_) done_.push_back(std::move(row));
            }
            busy_ = false;
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    fs::path folder_;
    bool scanDue_ = false;
    bool busy_ = false;
    std::map<fs::path, fs::file_time_type> known_;  // the files listed, when each was written
    std::deque<fs::path> waiting_;
    std::deque<LibraryRow> done_;
    std::vector<fs::path> gone_;
    int asked_ = 0;
    int generation_ = 0;
    bool stop_ = false;
    std::thread thread_;
};

// ---- the model ----------------------------------------------------------------------------

int LibraryModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int LibraryModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : libraryColumnCount;
}

QVariant LibraryModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const LibraryRow& r = row(index.row());
    const auto column = static_cast<LibraryColumn>(index.column());
    switch (role) {
        case Qt::DisplayRole: return qs(libraryCell(r, column));
        case Qt::ToolTipRole:
            return r.loaded() ? qs(r.file.string()) : qs(r.file.string() + ": " + *r.failure);
        case Qt::TextAlignmentRole:
            return numericLibraryColumn(column) ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                                : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
        case Qt::ForegroundRole:
            // A file that did not load is greyed, its message in place of the name.
            if (!r.loaded()) return QApplication::palette().brush(QPalette::Disabled, QPalette::Text);
            return {};
        default: return {};
    }
}

QVariant LibraryModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= libraryColumnCount) return {};
    if (role == Qt::DisplayRole) return QString::fromLatin1(libraryColumnTitles[static_cast<std::size_t>(section)]);
    if (role == Qt::TextAlignmentRole && numericLibraryColumn(static_cast<LibraryColumn>(section)))
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

void LibraryModel::put(std::vector<LibraryRow> rows) {
    std::vector<LibraryRow> fresh;
    for (LibraryRow& r : rows) {
        const auto at = rowOf_.find(r.file);
        if (at == rowOf_.end()) {
            fresh.push_back(std::move(r));
            continue;
        }
        rows_[static_cast<std::size_t>(at->second)] = std::move(r);
        emit dataChanged(index(at->second, 0), index(at->second, libraryColumnCount - 1));
    }
    if (fresh.empty()) return;
    const int first = static_cast<int>(rows_.size());
    beginInsertRows({}, first, first + static_cast<int>(fresh.size()) - 1);
    for (LibraryRow& r : fresh) {
        rowOf_[r.file] = static_cast<int>(rows_.size());
        rows_.push_back(std::move(r));
    }
    endInsertRows();
}

void LibraryModel::remove(const fs::path& file) {
    const auto at = rowOf_.find(file);
    if (at == rowOf_.end()) return;
    const int r = at->second;
    beginRemoveRows({}, r, r);
    rows_.erase(rows_.begin() + r);
    rowOf_.erase(at);
    for (auto& [path, n] : rowOf_)
        if (n > r) --n;
    endRemoveRows();
}

void LibraryModel::clear() {
    beginResetModel();
    rows_.clear();
    rowOf_.clear();
    endResetModel();
}

const LibraryModel& LibraryProxy::library() const {
    return *static_cast<const LibraryModel*>(sourceModel());
}

void LibraryProxy::setLibraryFilter(std::optional<LibraryFilter> filter) {
    filter_ = std::move(filter);
    invalidateFilter();
}

bool LibraryProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    const LibraryRow& a = library().row(left.row());
    const LibraryRow& b = library().row(right.row());
    // Files that did not load stay below the designs in either order.
    if (a.loaded() != b.loaded()) return (sortOrder() == Qt::AscendingOrder) == a.loaded();
    return compareLibraryRows(a, b, static_cast<LibraryColumn>(left.column())) < 0;
}

bool LibraryProxy::filterAcceptsRow(int sourceRow, const QModelIndex&) const {
    return !filter_ || filter_->matches(library().row(sourceRow));
}

// ---- the window ---------------------------------------------------------------------------

LibraryWindow::LibraryWindow(const EquipmentTable& table, fs::path programFolder, QWidget* parent)
    : QWidget(parent, Qt::Window), table_(table), programFolder_(std::move(programFolder)) {
    setObjectName(QStringLiteral("f_library"));
    setWindowTitle(QStringLiteral("Design Library"));
    resize(1240, 560);

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    folderLabel_ = new QLabel(this);
    folderLabel_->setObjectName(QStringLiteral("l_library_folder"));
    folderLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* folderButton = new QPushButton(QStringLiteral("Open F&older..."), this);
    folderButton->setObjectName(QStringLiteral("b_library_folder"));
    top->addWidget(new QLabel(QStringLiteral("Folder:"), this));
    top->addWidget(folderLabel_, 1);
    top->addWidget(folderButton);
    layout->addLayout(top);

    auto* filterRow = new QHBoxLayout;
    auto* filterLabel = new QLabel(QStringLiteral("&Filter:"), this);
    filter_ = new QLineEdit(this);
    filter_->setObjectName(QStringLiteral("t_library_filter"));
    filter_->setPlaceholderText(QStringLiteral("name text, tons>=60, bv<1500, clan, is, omni, draft..."));
    filter_->setClearButtonEnabled(true);
    filterLabel->setBuddy(filter_);
    filterError_ = new QLabel(this);
    filterError_->setObjectName(QStringLiteral("l_library_filter_error"));
    QPalette warning = filterError_->palette();
    warning.setColor(QPalette::WindowText, Qt::darkRed);
    filterError_->setPalette(warning);
    filterRow->addWidget(filterLabel);
    filterRow->addWidget(filter_, 2);
    filterRow->addWidget(filterError_, 3);
    layout->addLayout(filterRow);

    model_ = new LibraryModel(this);
    proxy_ = new LibraryProxy(this);
    proxy_->setSourceModel(model_);
    view_ = new QTableView(this);
    view_->setObjectName(QStringLiteral("g_library"));
    view_->setAccessibleName(QStringLiteral("Designs"));
    view_->setModel(proxy_);
    view_->setSortingEnabled(true);
    view_->sortByColumn(static_cast<int>(LibraryColumn::Name), Qt::AscendingOrder);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setAlternatingRowColors(true);
    view_->setWordWrap(false);
    view_->verticalHeader()->hide();
    // Rows of one height: the view need not measure ten thousand of them.
    view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view_->verticalHeader()->setDefaultSectionSize(view_->fontMetrics().height() + 6);
    view_->horizontalHeader()->setStretchLastSection(true);
    const std::array<int, libraryColumnCount> widths{170, 45, 90, 60, 50, 55, 95, 45,
                                                     40, 45, 75, 90, 60, 65, 160};
    for (int c = 0; c < libraryColumnCount; ++c)
        view_->setColumnWidth(c, widths[static_cast<std::size_t>(c)]);
    view_->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(view_, 1);

    auto* bottom = new QHBoxLayout;
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("p_library_progress"));
    progress_->setMinimumWidth(200);
    progress_->setMaximumWidth(260);
    progress_->setFormat(QStringLiteral("%v of %m loaded"));
    progress_->hide();
    totals_ = new QLabel(this);
    totals_->setObjectName(QStringLiteral("l_library_totals"));
    auto* open = new QPushButton(QStringLiteral("&Open"), this);
    open->setObjectName(QStringLiteral("b_library_open"));
    auto* sheets = new QPushButton(QStringLiteral("Export &Sheets"), this);
    sheets->setObjectName(QStringLiteral("b_library_sheets"));
    auto* sheetMenu = new QMenu(sheets);
    sheetMenu->addAction(QStringLiteral("&One PDF, a Page Each..."), this, [this] { chooseAndExport(1); });
    sheetMenu->addAction(QStringLiteral("One PDF &per Design..."), this, [this] { chooseAndExport(2); });
    sheets->setMenu(sheetMenu);
    auto* readouts = new QPushButton(QStringLiteral("Export &Readouts..."), this);
    readouts->setObjectName(QStringLiteral("b_library_readouts"));
    auto* csv = new QPushButton(QStringLiteral("Export &CSV..."), this);
    csv->setObjectName(QStringLiteral("b_library_csv"));
    bottom->addWidget(progress_);
    bottom->addWidget(totals_, 1);
    bottom->addWidget(open);
    bottom->addWidget(sheets);
    bottom->addWidget(readouts);
    bottom->addWidget(csv);
    layout->addLayout(bottom);

    batches_ = new QTimer(this);
    batches_->setInterval(batchInterval);
    connect(batches_, &QTimer::timeout, this, &LibraryWindow::takeRows);
    // A save is a burst of changes (a temporary file, then the rename): the folder is
    // read again once the burst is over.
    rescanLater_ = new QTimer(this);
    rescanLater_->setSingleShot(true);
    rescanLater_->setInterval(150);
    connect(rescanLater_, &QTimer::timeout, this, &LibraryWindow::rescan);
    watcher_ = new QFileSystemWatcher(this);
    connect(watcher_, &QFileSystemWatcher::directoryChanged, rescanLater_,
            qOverload<>(&QTimer::start));

    connect(filter_, &QLineEdit::textChanged, this, &LibraryWindow::filterChanged);
    connect(view_, &QTableView::doubleClicked, this, [this] { openSelected(); });
    connect(view_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &LibraryWindow::selectionChanged);
    connect(proxy_, &QAbstractItemModel::rowsInserted, this, &LibraryWindow::selectionChanged);
    connect(proxy_, &QAbstractItemModel::rowsRemoved, this, &LibraryWindow::selectionChanged);
    connect(proxy_, &QAbstractItemModel::layoutChanged, this, &LibraryWindow::selectionChanged);
    connect(proxy_, &QAbstractItemModel::modelReset, this, &LibraryWindow::selectionChanged);
    connect(view_, &QWidget::customContextMenuRequested, this, &LibraryWindow::contextMenu);
    connect(open, &QPushButton::clicked, this, &LibraryWindow::openSelected);
    connect(readouts, &QPushButton::clicked, this, [this] { chooseAndExport(3); });
    connect(csv, &QPushButton::clicked, this, [this] { chooseAndExport(0); });
    connect(folderButton, &QPushButton::clicked, this, &LibraryWindow::chooseFolder);

    loading_ = std::make_unique<LibraryLoading>(table_, programFolder_);
}

LibraryWindow::~LibraryWindow() = default;

void LibraryWindow::showFolder(const fs::path& folder) {
    if (!watcher_->directories().isEmpty()) watcher_->removePaths(watcher_->directories());
    model_->clear();
    expected_ = arrived_ = 0;
    idle_ = false;
    folder_ = folder;
    folderLabel_->setText(qs(folder.string()));
    std::error_code ec;
    if (fs::is_directory(folder, ec)) watcher_->addPath(qs(folder.string()));
    loading_->show(folder);
    batches_->start();
}

void LibraryWindow::rescan() {
    idle_ = false;
    loading_->rescan();
    batches_->start();
}

// Moves the rows loaded so far into the table, for no longer than a batch's time.
void LibraryWindow::takeRows() {
    QElapsedTimer clock;
    clock.start();
    bool any = false;
    LibraryLoading::Taken taken;
    do {
        taken = loading_->take(200);
        for (const fs::path& file : taken.gone) model_->remove(file);
        if (taken.rows.empty() && taken.gone.empty()) break;
        arrived_ += static_cast<int>(taken.rows.size());
        model_->put(std::move(taken.rows));
        any = true;
    } while (clock.elapsed() < batchMilliseconds);
    expected_ = taken.asked;
    idle_ = taken.idle;
    progress_->setRange(0, std::max(expected_, 1));
    progress_->setValue(arrived_);
    // A handful of files needs no progress shown; a large folder does.
    progress_->setVisible(!idle_ && expected_ - arrived_ > 50);
    if (idle_) batches_->stop();
    if (any) emit rowsArrived();
}

bool LibraryWindow::loaded() const {
    return idle_ && arrived_ >= expected_;
}

void LibraryWindow::filterChanged() {
    const ParsedFilter parsed = parseLibraryFilter(filter_->text().toStdString());
    filterError_->setText(qs(parsed.error));
    // A filter that makes no sense hides nothing: the message says what is wrong.
    proxy_->setLibraryFilter(parsed.filter);
    selectionChanged();
}

std::vector<const LibraryRow*> LibraryWindow::shownRows() const {
    std::vector<const LibraryRow*> rows;
    for (int r = 0; r < proxy_->rowCount(); ++r)
        rows.push_back(&model_->row(proxy_->mapToSource(proxy_->index(r, 0)).row()));
    return rows;
}

std::vector<const LibraryRow*> LibraryWindow::selectedRows() const {
    QModelIndexList picked = view_->selectionModel()->selectedRows();
    std::sort(picked.begin(), picked.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    std::vector<const LibraryRow*> rows;
    for (const QModelIndex& index : picked)
        rows.push_back(&model_->row(proxy_->mapToSource(index).row()));
    return rows;
}

// Several rows selected: the force they make. Otherwise how many designs are shown.
void LibraryWindow::selectionChanged() {
    const std::vector<const LibraryRow*> picked = selectedRows();
    if (picked.size() >= 2) {
        totals_->setText(QStringLiteral("Selected: ") + qs(libraryTotalsText(libraryTotals(picked))));
        return;
    }
    QString text = QStringLiteral("%1 of %2 files shown").arg(proxy_->rowCount()).arg(model_->rowCount());
    totals_->setText(text);
}

void LibraryWindow::openSelected() {
    const QModelIndex current = view_->currentIndex();
    if (!current.isValid() || !opener_) return;
    const LibraryRow& r = model_->row(proxy_->mapToSource(current).row());
    opener_(r.file);
}

void LibraryWindow::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && view_->hasFocus()) {
        openSelected();
        return;
    }
    QWidget::keyPressEvent(event);
}

void LibraryWindow::contextMenu(const QPoint& at) {
    QMenu menu(this);
    menu.addAction(QStringLiteral("&Open"), this, &LibraryWindow::openSelected);
    menu.addSeparator();
    menu.addAction(QStringLiteral("Export Sheets, &One PDF..."), this, [this] { chooseAndExport(1); });
    menu.addAction(QStringLiteral("Export Sheets, One PDF &per Design..."), this,
                   [this] { chooseAndExport(2); });
    menu.addAction(QStringLiteral("Export &Readouts..."), this, [this] { chooseAndExport(3); });
    menu.addAction(QStringLiteral("Export &CSV..."), this, [this] { chooseAndExport(0); });
    menu.exec(view_->viewport()->mapToGlobal(at));
}

void LibraryWindow::chooseFolder() {
    const QString chosen =
        folderChooser_ ? folderChooser_(QStringLiteral("Design Folder"), qs(folder_.string()))
                       : QFileDialog::getExistingDirectory(this, QStringLiteral("Design Folder"),
                                                           qs(folder_.string()));
    if (!chosen.isEmpty()) showFolder(pathOf(chosen));
}

// 0: CSV, 1: sheets in one PDF, 2: a PDF per design, 3: readouts.
void LibraryWindow::chooseAndExport(int what) {
    const bool toFile = what == 0 || what == 1;
    const QString proposed =
        qs((folder_ / (what == 0 ? "designs.csv" : (what == 1 ? "sheets.pdf" : ""))).string());
    const QString title = what == 0   ? QStringLiteral("Export CSV")
                          : what == 3 ? QStringLiteral("Export Readouts To")
                                      : QStringLiteral("Export Record Sheets");
    PathChooser& chooser = toFile ? fileChooser_ : folderChooser_;
    const QString target =
        chooser ? chooser(title, proposed)
                : (toFile ? QFileDialog::getSaveFileName(this, title, proposed)
                          : QFileDialog::getExistingDirectory(this, title, qs(folder_.string())));
    if (target.isEmpty()) return;
    QString result;
    if (what == 0) result = exportCsv(target);
    if (what == 1 || what == 2) result = exportSheets(target, what == 1);
    if (what == 3) result = exportReadouts(target);
    showResult(result);
}

void LibraryWindow::showResult(const QString& text) {
    if (text.isEmpty()) return;
    if (QApplication::platformName() == QLatin1String("offscreen")) return;
    QMessageBox::information(this, QStringLiteral("Design Library"), text);
}

namespace {

std::vector<const LibraryRow*> rowsFor(const LibraryWindow& w) {
    std::vector<const LibraryRow*> rows = w.selectedRows();
    return rows.empty() ? w.shownRows() : rows;
}

}  // namespace

QString LibraryWindow::exportCsv(const QString& file) {
    std::string text = libraryCsvHeader() + "\n";
    const std::vector<const LibraryRow*> rows = rowsFor(*this);
    for (const LibraryRow* r : rows) text += libraryCsvRow(*r) + "\n";
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    if (const std::error_code ec = writeFileAtomically(pathOf(file), {bytes, text.size()}))
        return QStringLiteral("%1 was not written: %2").arg(file, qs(ec.message()));
    return QStringLiteral("%1 designs written to %2").arg(rows.size()).arg(file);
}

// Each design is loaded again as the main window would load it and drawn as "&Print
// Mech" draws it; a draft or a file that does not load is listed, not printed.
QString LibraryWindow::exportSheets(const QString& target, bool oneFile) {
    std::vector<std::string> skipped;
    int written = 0;
    DesignLoader loader(table_, programFolder_);
    std::unique_ptr<PdfSheetBook> book;
    if (oneFile) book = std::make_unique<PdfSheetBook>(pathOf(target));
    try {
        for (const LibraryRow* r : rowsFor(*this)) {
            const std::string name = r->file.filename().string();
            if (const auto failure = loader.load(r->file)) {
                skipped.push_back(name + ": " + *failure);
                continue;
            }
            WindowEditor& editor = loader.editor();
            if (!designFinished(editor.design)) {
                skipped.push_back(name + ": a draft, not finished");
                continue;
            }
            if (!prepareRecordSheet(editor)) {
                skipped.push_back(name + ": the design has no name");
                continue;
            }
            try {
                struct Trial : SheetPrinter {
                    void text(const SheetText&) override {}
                    void line(const SheetLine&) override {}
                    void endDocument() override {}
                } trial;
                drawRecordSheet(editor, trial);
            } catch (const ProgramHalted&) {
                skipped.push_back(name + ": " + loader.lastHalt());
                continue;
            }
            if (book) {
                SheetPrinter& page = book->nextPage();
                drawRecordSheet(editor, page);
                page.endDocument();
            } else {
                PdfSheetPrinter pdf(pathOf(target) / (name + ".pdf"));
                drawRecordSheet(editor, pdf);
                pdf.endDocument();
            }
            ++written;
        }
        if (book && written > 0) book->close();
    } catch (const PrinterFailure& failure) {
        return QStringLiteral("The sheets were not written: %1").arg(qs(failure.what()));
    }
    QString text = QStringLiteral("%1 record sheets written").arg(written);
    for (const std::string& s : skipped) text += QLatin1Char('\n') + qs(s);
    return text;
}

QString LibraryWindow::exportReadouts(const QString& folder) {
    std::vector<std::string> skipped;
    int written = 0;
    DesignLoader loader(table_, programFolder_);
    for (const LibraryRow* r : rowsFor(*this)) {
        const std::string name = r->file.filename().string();
        if (const auto failure = loader.load(r->file)) {
            skipped.push_back(name + ": " + *failure);
            continue;
        }
        const std::string text = readoutOf(loader.editor(), ReadoutFormat::Text);
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
        if (const std::error_code ec =
                writeFileAtomically(pathOf(folder) / (name + ".txt"), {bytes, text.size()})) {
            skipped.push_back(name + ": " + ec.message());
            continue;
        }
        ++written;
    }
    QString text = QStringLiteral("%1 readouts written").arg(written);
    for (const std::string& s : skipped) text += QLatin1Char('\n') + qs(s);
    return text;
}

}  // namespace tarvex::qt
