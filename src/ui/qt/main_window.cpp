#include "ui/qt/main_window.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCloseEvent>
#include <QCursor>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFrame>
#include <QIntValidator>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QSettings>
#include <QShortcut>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <exception>

#include "files/file_checks.h"
#include "model/formats.h"
#include "model/slot_counts.h"
#include "model/summary.h"
#include "qt_sheet/qt_sheet_printer.h"
#include "sheet/record_sheet.h"
#include "ui/edit_history.h"
#include "ui/lists.h"
#include "ui/qt/controls.h"
#include "ui/qt/design_files.h"
#include "ui/qt/live_sheet_window.h"
#include "ui/qt/look.h"
#include "ui/qt/qt_host.h"
#include "ui/qt/qt_sheet_print.h"
#include "ui/qt/readout_actions.h"
#include "ui/qt/text_windows.h"
#include "ui/qt/window_place.h"
#include "ui/work_guard.h"

namespace tarvex::qt {

namespace {

const QString keepRatingsSetting = QStringLiteral("window/keepRatingsCurrent");
constexpr const char* windowPlaceSetting = "window/place";

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

constexpr PerLocation<int> layoutButtonTop{{0, 360, 960, 1320, 1680, 2280, 2640, 3240, 3600}};

QString slotCellName(Location location, int slot) {
    return QStringLiteral("d_critical_%1(%2)")
        .arg(QString::fromLatin1(locationShortCodes[location]).toLower())
        .arg(slot);
}

Panel3D* newCell(QWidget* parent, const QString& name, QRect r, Bevel bevel = Bevel::none,
                 Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter,
                 const QString& caption = QString()) {
    auto* cell = new Panel3D(name, parent, bevel, alignment);
    cell->setGeometry(r);
    cell->setCaption(caption);
    return cell;
}

// ---- Armor panel geometry (twips inside p_armor) -----------------------------------
// One row per armor position, in body order: the position's label, the location's
// internal structure, the armor points with their scroll bar, and the most the
// position may carry. A torso's rear follows its front.
constexpr std::array<ArmorPosition, 11> armorRows{
    ArmorPosition::Head,           ArmorPosition::LeftTorso,       ArmorPosition::LeftTorsoRear,
    ArmorPosition::CenterTorso,    ArmorPosition::CenterTorsoRear, ArmorPosition::RightTorso,
    ArmorPosition::RightTorsoRear, ArmorPosition::LeftArm,         ArmorPosition::RightArm,
    ArmorPosition::LeftLeg,        ArmorPosition::RightLeg};
constexpr int armorFirstRow = 480;
constexpr int armorRowHeight = 330;
constexpr int armorCellHeight = 270;
constexpr int labelLeft = 45, labelWidth = 1470;
constexpr int internalLeft = 1530, internalWidth = 225;
constexpr int pointsLeft = 1770, pointsWidth = 255;
constexpr int barLeft = 2025, barWidth = 165;
constexpr int maxLeft = 2190, maxWidth = 300;

// ---- Lists panel ------------------------------------------------------------------
struct ListColumn {
    const char* name;
    int left;
    int width;
    Qt::Alignment alignment;
};
// The range column runs to the grid's edge: a range text of eight characters is wider
// than its nominal cell.
constexpr std::array<ListColumn, 6> listColumns{{
    {"d_list_box", 30, 1830, Qt::AlignLeft | Qt::AlignVCenter},
    {"d_list_box_weight", 1920, 345, Qt::AlignHCenter | Qt::AlignVCenter},
    {"d_list_box_critical", 2760, 225, Qt::AlignHCenter | Qt::AlignVCenter},
    {"d_list_box_damage", 3480, 225, Qt::AlignHCenter | Qt::AlignVCenter},
    {"d_list_box_heat", 4080, 225, Qt::AlignHCenter | Qt::AlignVCenter},
    {"d_list_box_range", 4400, 610, Qt::AlignHCenter | Qt::AlignVCenter},
}};
constexpr std::array<ListColumn, 3> criticalColumns{{
    {"d_critical_list", 30, 1830, Qt::AlignLeft | Qt::AlignVCenter},
    {"d_critical_list_weight", 1965, 345, Qt::AlignHCenter | Qt::AlignVCenter},
    {"d_critical_list_critical", 2775, 225, Qt::AlignHCenter | Qt::AlignVCenter},
}};
constexpr int rowTop(int row) {
    return 30 + (row - 1) * 225;
}
constexpr int rowHeight = 255;

// Lays a list's rows of cells into its grid, row 1 at the top; answers the row of each
// cell in the order the cells were added.
template <std::size_t Columns, std::size_t Rows>
std::vector<int> addRowCells(CellGrid* grid, const std::array<ListColumn, Columns>& columns,
                             std::array<std::array<int, Columns>, Rows>& cells) {
    std::vector<int> rowOfCell;
    for (int k = 1; k < static_cast<int>(Rows); ++k) {
        for (std::size_t c = 0; c < Columns; ++c) {
            const ListColumn& column = columns[c];
            const int cell =
                grid->addCell(QStringLiteral("%1(%2)").arg(column.name).arg(k),
                              twipRect(column.left, rowTop(k), column.width, rowHeight),
                              Bevel::none, column.alignment);
            grid->setCellFilled(cell, false);
            cells[static_cast<std::size_t>(k)][c] = cell;
            rowOfCell.push_back(k);
        }
    }
    return rowOfCell;
}

// Writes a list's rows 1.. into the cells addRowCells laid out: each row's texts, in the
// colour that tells the other tech base's items apart.
template <std::size_t Columns, std::size_t Rows>
void showRows(CellGrid& grid, const std::array<std::array<int, Columns>, Rows>& cells,
              const std::array<ListRow, Rows>& rows) {
    for (std::size_t k = 1; k < Rows; ++k) {
        const QColor colour = rows[k].darkRed ? otherTechColour() : buttonTextColour();
        for (std::size_t c = 0; c < Columns; ++c) {
            grid.setCellCaption(cells[k][c], qs(rows[k].cells[c]));
            grid.setCellTextColour(cells[k][c], colour);
        }
    }
}

constexpr std::array<int, 7> listTypeLeft{0, 0, 0, 120, 0, 120, 0};

CellGrid* grid(QWidget* parent, const QString& name, QRect r) {
    auto* box = new CellGrid(name, parent, Bevel::inset);
    box->setGeometry(r);
    box->setFilled(false);
    box->setAutoFillBackground(true);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, listBackgroundColour());
    box->setPalette(palette);
    return box;
}

// A grid over the whole of a framed panel, painting the panel's cells; a press beside
// them is the panel's.
CellGrid* cellsOver(FramePanel* panel) {
    auto* cells = new CellGrid(panel->objectName() + QStringLiteral("_cells"), panel);
    cells->setGeometry(panel->rect());
    cells->setFilled(false);
    cells->setPassesPressesBeside(true);
    return cells;
}

void addMenuItems(QMenu* menu, const std::vector<MenuItem>& items,
                  std::map<QAction*, const MenuItem*>& chosen) {
    for (const MenuItem& item : items) {
        if (item.isSeparator()) {
            menu->addSeparator();
            continue;
        }
        if (!item.items.empty()) {
            QMenu* sub = menu->addMenu(qs(item.caption));
            sub->setEnabled(item.enabled);
            sub->menuAction()->setVisible(item.visible);
            addMenuItems(sub, item.items, chosen);
            continue;
        }
        QAction* action = menu->addAction(qs(item.caption));
        action->setObjectName(qs(item.name()));
        action->setEnabled(item.enabled);
        action->setVisible(item.visible);
        action->setCheckable(item.checked);
        action->setChecked(item.checked);
        if (item.isDefault) menu->setDefaultAction(action);
        chosen[action] = &item;
    }
}

}  // namespace

MainWindow::MainWindow(WindowEditor& editor, QWidget* parent)
    : QMainWindow(parent), editor_(editor) {
    setObjectName(QStringLiteral("f_tarvex"));
    setWindowTitle(QStringLiteral("Tarvex"));
    setWindowIcon(programIcon());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    popupRunner_ = [this](const Menu& menu, QPoint at) { return execPopup(menu, at); };
    editor_.drawNow = [this] { refresh(); };
    designFiles_ = std::make_unique<DesignFiles>(
        *this, editor_, [this](const std::function<void()>& operation) { handle(operation); });

    area_ = new QWidget(this);
    area_->setObjectName(QStringLiteral("area"));
    applyLook(area_);
    area_->setFixedSize(px(10830), px(8475));
    setCentralWidget(area_);

    auto* armor = new FramePanel("p_armor", "Armor/Internal Structure", area_);
    armor->setGeometry(twipRect(120, 0, 2535, 4230));
    auto* misc = new FramePanel("p_move_base", "Miscellaneous Information", area_);
    misc->setGeometry(twipRect(2760, 0, 7935, 1575));
    auto* lists = new FramePanel("p_lists", "Weapons and Equipment Lists", area_);
    lists->setGeometry(twipRect(2760, 1665, 7935, 2565));
    auto* summary = new FramePanel("p_summary", "Mech Summary", area_);
    summary->setGeometry(twipRect(120, 4320, 2535, 4110));
    auto* layout = new FramePanel("p_mech_layout", "Mech Layout", area_);
    layout->setGeometry(twipRect(2760, 4320, 3975, 4110));
    criticalFrame_ = new FramePanel("p_critical_list", "Critical List", area_);
    criticalFrame_->setGeometry(twipRect(6840, 4320, 3855, 4110));

    connect(armor, &FramePanel::pressed, this, [this](Qt::MouseButton button, QPoint at) {
        if (button == Qt::RightButton) rightPressed(Cell::armor(), at);
    });

    buildArmorPanel(armor);
    buildMiscPanel(misc);
    buildListsPanel(lists);
    buildSummaryPanel(summary);
    buildLayoutPanel(layout);
    buildCriticalPanel(criticalFrame_);
    buildMenuBar();
    buildShortcuts();

    // Started only by hand; it converts the text database into the binary one.
    auto* upgrade = new QPushButton(QStringLiteral("Upgrade"), layout);
    upgrade->setObjectName(QStringLiteral("cb_upgrade"));
    upgrade->setGeometry(twipRect(1200, 120, 975, 375));
    upgrade->hide();
    connect(upgrade, &QPushButton::clicked, this,
            [this] { handle([this] { clickUpgrade(editor_); }); });

    // The window is the area below the menu bar plus the bar itself, and never resizes.
    QMainWindow::layout()->setSizeConstraint(QLayout::SetFixedSize);
    fitScreen();
    keepLook(this);
    buildTabOrder();
    // A click on a panel takes the keyboard from the bar or option button that had it,
    // and the window opens with the keyboard on no control at all: arrow keys change
    // only a control the user has chosen.
    area_->setFocusPolicy(Qt::ClickFocus);
    area_->setFocus();
    // Where the keyboard rests then, a screen reader says what it is on.
    area_->setAccessibleName(QStringLiteral("Mech design"));
    // The window keeps the ratings current unless the user unchecked it last time. The
    // ratings worked out now are no change of the player's: a design as started is kept
    // with them (work brought back from a recovery file stays a change), so that opening
    // a file right away asks nothing.
    const bool unchanged = !workChanged(editor_);
    setKeepRatingsCurrent(editor_, QSettings().value(keepRatingsSetting, true).toBool());
    if (unchanged) keepWork(editor_);
    recoveryTimer_ = new QTimer(this);
    recoveryTimer_->setSingleShot(true);
    connect(recoveryTimer_, &QTimer::timeout, this, [this] {
        if (editor_.work) editor_.work->writeNow(editor_);
    });
    refresh();
}

// ---- Events -----------------------------------------------------------------------

void MainWindow::handle(const std::function<void()>& operation) {
    if (!guarded(operation)) return;
    if (!editor_.window.visible && isVisible()) {
        // The Exit command was confirmed.
        closing_ = true;
        close();
        return;
    }
    // Redrawing runs rules too (the live sheet draws the record sheet): a halt or a
    // fault there ends the program with its message as one in the operation does.
    if (!guarded([this] { refresh(); })) return;
    keepRecovery();
}

bool MainWindow::guarded(const std::function<void()>& operation) {
    try {
        operation();
        return true;
    } catch (const ProgramHalted&) {
    } catch (const std::exception& error) {
        // A fault of the program itself: say so and end, rather than go on with a
        // design in an unknown state.
        try {
            editor_.host.halt(std::string("Internal error: ") + error.what() + "  Program Halted.");
        } catch (const ProgramHalted&) {
        }
    }
    halted();
    return false;
}

void MainWindow::keepRecovery() {
    WorkGuard* work = editor_.work;
    if (!work) return;
    work->afterEvent(editor_);
    if (work->writeDue() && !recoveryTimer_->isActive())
        recoveryTimer_->start(static_cast<int>(work->dueIn().count()));
}

void MainWindow::halted() {
    // What the player did up to the halt is kept for the next start.
    if (editor_.work) editor_.work->writeNow(editor_);
    closing_ = true;
    hide();
    QCoreApplication::exit(QtHost::haltedStatus);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (closing_) {
        rememberPlace(this, windowPlaceSetting);
        event->accept();
        return;
    }
    // The close box asks as the Exit command does: closing ends the program, and an
    // unsaved design would be lost without a word.
    handle([&] { exitWindow(editor_); });
    if (closing_ || !editor_.window.visible) {
        rememberPlace(this, windowPlaceSetting);
        event->accept();
    } else {
        event->ignore();
    }
}

// The panels keep their fixed layout; where the screen the window opens on is too
// small for it (1366x768 at 125 %), they go into a scroll area and the window takes
// what the screen has, so that every control can still be reached. Then the window
// opens inside the screen: centred the first time, later where the player left it.
void MainWindow::fitScreen() {
    adjustSize();
    const QSize natural = size();
    QScreen* screen = QGuiApplication::primaryScreen();
    const QVariant saved = QSettings().value(QLatin1String(windowPlaceSetting));
    if (saved.isValid())
        if (QScreen* there = QGuiApplication::screenAt(saved.toPoint())) screen = there;
    const QRect available = screen != nullptr ? screen->availableGeometry() : QRect();
    // Room for the title bar the window manager adds.
    const int titleBar = style()->pixelMetric(QStyle::PM_TitleBarHeight);
    if (available.isValid() && (natural.width() > available.width() ||
                                natural.height() + titleBar > available.height())) {
        auto* scroll = new QScrollArea(this);
        scroll->setObjectName(QStringLiteral("area_scroll"));
        scroll->setFrameShape(QFrame::NoFrame);
        takeCentralWidget();
        scroll->setWidget(area_);
        setCentralWidget(scroll);
        // The fixed-size layout has already pinned the window to its whole size.
        QMainWindow::layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
        setMinimumSize(QSize(px(3000), px(3000)));
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        setMaximumSize(natural + QSize(bar, bar));
        // Wide enough for the panels and the vertical bar, where the screen has room.
        resize(std::min(natural.width() + bar, available.width()),
               std::min(natural.height(), available.height() - titleBar));
    }
    placeWindow(this, windowPlaceSetting, titleBar);
}

void MainWindow::runMenuItem(const MenuItem& item) {
    if (!item.enabled) return;
    // The commands whose work is the window's own: its dialogs, printer and clipboard.
    // Their routes in the window model change nothing.
    const std::optional<MenuCommand> command =
        item.command ? std::optional(item.command->command) : std::nullopt;
    switch (command.value_or(MenuCommand::New)) {
        case MenuCommand::Contents:
            showTextWindow(TextWindow::Documentation, this);
            break;
        case MenuCommand::Changes:
            showTextWindow(TextWindow::Changes, this);
            break;
        case MenuCommand::About:
            showTextWindow(TextWindow::About, this);
            break;
        case MenuCommand::PrinterSetup:
            showPrinterSetup();
            break;
        case MenuCommand::Print:
            printSheet();
            break;
        case MenuCommand::PrintPreview:
            previewSheet();
            break;
        case MenuCommand::LiveSheet:
            showLiveSheet();
            break;
        case MenuCommand::FindItem:
            findItem();
            break;
        case MenuCommand::ExportPdf:
            exportSheet();
            break;
        case MenuCommand::CopyReadout:
            copyReadout(editor_);
            break;
        case MenuCommand::ExportReadout:
            exportReadout(
                editor_, saveFileChooser_ ? saveFileChooser_ : [this](const QString& proposed) {
                    return chooseReadoutFile(this, proposed);
                });
            break;
        default:
            break;
    }
    chooseMenuItem(editor_, item);
    if (command) designFiles_->afterCommand(*command);
    if (command == MenuCommand::KeepRatingsCurrent)
        QSettings().setValue(keepRatingsSetting, editor_.keepRatingsCurrent);
}

// ---- Record sheet -----------------------------------------------------------------

MainWindow::~MainWindow() {
    editor_.drawNow = nullptr;
}

// A printer chosen while no print server answered has no name; it is looked for again,
// so that printing recovers once the server is back, without a visit to Printer Setup.
QPrinter& MainWindow::printer() {
    if (!printerChosen()) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

bool MainWindow::printerChosen() const {
    return printer_ && (!printer_->printerName().isEmpty() || !printer_->outputFileName().isEmpty());
}

QPageLayout MainWindow::sheetPage() const {
    if (printerChosen()) return printableLayout(printer_->pageLayout());
    if (defaultPage_) return *defaultPage_;
    return sheetPageLayout(defaultSheetPaper());
}

QPageLayout MainWindow::lookUpDefaultPage(std::string& queue) {
    struct Found {
        std::string queue;
        QPageLayout page;
    };
    const auto found = std::make_shared<Found>();
    const std::chrono::milliseconds limit = printTimeLimit_;
    runOffMainThread(this, limit, QStringLiteral("Looking for the printer..."),
                     "looking up the printer", [found, limit](const std::atomic<bool>& cancel) {
                         found->page = printerPage({}, {}, limit, cancel, &found->queue);
                     });
    queue = found->queue;
    defaultPage_ = printableLayout(found->page);
    if (liveSheet_ != nullptr) liveSheet_->setPage(sheetPage());
    return *defaultPage_;
}

namespace {

// Qt's print dialog opens on a queue even when the choice was Print to File, so that OK
// would quietly switch away from the file: it is put back on the file and its name.
void reopenOnFile(QPrintDialog& dialog, const QString& file) {
    for (QComboBox* printers : dialog.findChildren<QComboBox*>(QStringLiteral("printers"))) {
        // The file is the list's last entry, added once the dialog is shown.
        const int last = printers->count() - 1;
        if (last >= 0) printers->setCurrentIndex(last);
    }
    for (QLineEdit* name : dialog.findChildren<QLineEdit*>(QStringLiteral("filename")))
        name->setText(file);
}

}  // namespace

// The printer set-up dialog: it chooses the printer and its settings (paper,
// orientation) for the next sheet and prints nothing, so its accepting button says OK
// rather than Print. It works on a copy, so that a cancel keeps the earlier choice.
void MainWindow::showPrinterSetup() {
    auto choice = std::make_unique<QPrinter>(QPrinter::HighResolution);
    copyPrinterSettings(printer(), *choice);
    const QString file =
        choice->outputFormat() == QPrinter::PdfFormat ? choice->outputFileName() : QString();
    QPrintDialog dialog(choice.get(), this);
    dialog.setWindowTitle(QStringLiteral("Print Setup"));
    // The sheet is one page: there is no range to choose.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setMinMax(1, 1);
    for (QDialogButtonBox* buttons : dialog.findChildren<QDialogButtonBox*>())
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok))
            ok->setText(QStringLiteral("OK"));
    if (!file.isEmpty())
        QTimer::singleShot(0, &dialog, [&dialog, file] { reopenOnFile(dialog, file); });
    if (dialog.exec() != QDialog::Accepted) return;
    printer_ = std::move(choice);
    if (liveSheet_ != nullptr) liveSheet_->setPage(sheetPage());
}

void MainWindow::printSheet() {
    if (printing_ || !prepareRecordSheet(editor_)) return;
    printing_ = true;
    struct Done {
        bool& printing;
        ~Done() { printing = false; }
    } done{printing_};
    const bool chosen = printerChosen();
    if (chosen && printer_->printRange() == QPrinter::PageRange && printer_->fromPage() > 1) {
        editor_.host.message("The record sheet is one page; the pages " +
                                 std::to_string(printer_->fromPage()) + " to " +
                                 std::to_string(printer_->toPage()) +
                                 " hold nothing, so nothing was printed.",
                             "Print Error");
        return;
    }
    const std::string title = printJobTitle(editor_.design.designName, editor_.design.mechWeight);
    try {
        // The chosen printer's page is the one Printer Setup settled; the default
        // printer is found afresh for each sheet, off the main thread, so that a server
        // that does not answer never holds the window.
        std::string queue;
        QPageLayout page;
        std::vector<std::pair<std::string, std::string>> options;
        if (chosen) {
            queue = printer_->printerName().toStdString();
            page = printableLayout(printer_->pageLayout());
            options = printJobOptions(*printer_);
        } else {
            page = lookUpDefaultPage(queue);
        }
        PdfDataSheetPrinter sheet(page, qs(title));
        if (!printPreparedSheet(editor_, sheet)) return;
        if (chosen && printer_->outputFormat() == QPrinter::PdfFormat &&
            !printer_->outputFileName().isEmpty()) {
            writePrintFile(printer_->outputFileName(), sheet.data().toStdString());
        } else {
            const PrintJob job{queue, title, sheet.data().toStdString(), options,
                               printTimeLimit_};
            sendPrintJobWithProgress(this, job);
        }
    } catch (const PrintCancelled&) {
        // The person's own choice: nothing to tell.
    } catch (const PrinterFailure& failure) {
        editor_.host.message(failure.what(), "Print Error");
    }
}

// The preview draws the sheet again whenever it needs the page, fitted as it will print:
// inside the printable area printing keeps (in landscape, clear of the turned paper's
// edges). Its Print button prints through "&Print Mech", so that the job is handed
// over, named and its failures reported the same way.
void MainWindow::previewSheet() {
    if (!prepareRecordSheet(editor_)) return;
    // Without a chosen printer the preview needs the default one, which Qt looks up as it
    // makes a printer: that is done off the main thread too.
    std::unique_ptr<QPrinter> found;
    if (!printerChosen()) {
        const auto made = std::make_shared<std::unique_ptr<QPrinter>>();
        try {
            runOffMainThread(this, printTimeLimit_, QStringLiteral("Looking for the printer..."),
                             "looking up the printer", [made](const std::atomic<bool>&) {
                                 *made = std::make_unique<QPrinter>(QPrinter::HighResolution);
                             });
        } catch (const PrintCancelled&) {
            return;
        } catch (const PrinterFailure& failure) {
            editor_.host.message(failure.what(), "Print Error");
            return;
        }
        found = std::move(*made);
    }
    QPrinter* target = found ? found.get() : printer_.get();
    QPrintPreviewDialog dialog(target, this);
    dialog.setObjectName(QStringLiteral("f_print_preview"));
    dialog.setWindowTitle(QStringLiteral("Print Preview"));
    connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [this](QPrinter* shown) {
        const QPageLayout layout = shown->pageLayout();
        QtSheetPrinter sheet(*shown, QtSheetPrinter::Fit::ToPage,
                             sheetArea(layout, printableLayout(layout), shown->resolution()));
        printPreparedSheet(editor_, sheet);
    });
    bool print = false;
    for (QAction* action : dialog.findChildren<QAction*>()) {
        if (action->text() != QPrintPreviewDialog::tr("Print")) continue;
        disconnect(action, &QAction::triggered, nullptr, nullptr);
        connect(action, &QAction::triggered, &dialog, [&dialog, &print] {
            print = true;
            dialog.accept();
        });
    }
    dialog.exec();
    if (print) printSheet();
}

void MainWindow::showLiveSheet() {
    if (liveSheet_ == nullptr) {
        liveSheet_ = new LiveSheetWindow(editor_, this);
        liveSheet_->setPage(sheetPage());
        liveSheet_->place(*this);
        // Undo and Redo answer their keys in the sheet's window too, so that a change
        // seen there can be taken back without turning to the main window.
        for (auto& [action, where] : barActions_) {
            if (where.command == CommandItem{MenuCommand::Undo} ||
                where.command == CommandItem{MenuCommand::Redo})
                liveSheet_->addAction(action);
        }
    }
    liveSheet_->redraw();
    liveSheet_->show();
    liveSheet_->raise();
}

namespace {

// A search box over the matching items, each shown with its list; Enter or a
// double-click takes the chosen match (the first one while none is chosen).
std::optional<FoundItem> pickFoundItem(const WindowEditor& editor, QWidget* parent) {
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("f_find_item"));
    dialog.setWindowTitle(QStringLiteral("Find Item"));
    auto* prompt = new QLabel(QStringLiteral("Part of the item's &name:"), &dialog);
    auto* text = new QLineEdit(&dialog);
    text->setObjectName(QStringLiteral("t_find_text"));
    prompt->setBuddy(text);
    auto* matches = new QListWidget(&dialog);
    matches->setObjectName(QStringLiteral("l_find_matches"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(prompt);
    layout->addWidget(text);
    layout->addWidget(matches);
    layout->addWidget(buttons);
    dialog.resize(420, 360);
    std::vector<FoundItem> found;
    QObject::connect(text, &QLineEdit::textChanged, &dialog, [&](const QString& typed) {
        found = findItems(editor, typed.toStdString());
        matches->clear();
        for (const FoundItem& f : found)
            matches->addItem(QStringLiteral("%1    (%2, %3)")
                                 .arg(qs(f.name), QString::fromLatin1(listBaseCaption(f.base)),
                                      QString::fromLatin1(listTypeCaption(f.listType))));
        if (!found.empty()) matches->setCurrentRow(0);
    });
    QObject::connect(text, &QLineEdit::returnPressed, &dialog, &QDialog::accept);
    QObject::connect(matches, &QListWidget::itemActivated, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    struct Arrows : QObject {
        QListWidget* list;
        explicit Arrows(QListWidget* l) : list(l) {}
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() != QEvent::KeyPress) return false;
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key != Qt::Key_Up && key != Qt::Key_Down) return false;
            const int row = list->currentRow() + (key == Qt::Key_Up ? -1 : 1);
            if (row >= 0 && row < list->count()) list->setCurrentRow(row);
            return true;
        }
    } arrows(matches);
    // The arrows in the box move through the matches.
    text->installEventFilter(&arrows);
    if (dialog.exec() != QDialog::Accepted || found.empty()) return std::nullopt;
    const int row = std::max(0, matches->currentRow());
    return found[static_cast<std::size_t>(row)];
}

}  // namespace

void MainWindow::findItem() {
    const std::optional<FoundItem> chosen =
        itemPicker_ ? itemPicker_() : pickFoundItem(editor_, this);
    if (!chosen) return;
    handle([&] { listMark_ = showFoundItem(editor_, *chosen); });
    // The keyboard on the found row: Enter adds it.
    listGrid_->setFocus();
    refreshFocusMarks();
}

void MainWindow::exportSheet() {
    if (!prepareRecordSheet(editor_)) return;
    // Named as the tool names a design's sheet: the design file's name with ".pdf" added.
    const std::filesystem::path proposed =
        editor_.programFolder / "Mechs" /
        (editor_.design.designName + "." + std::to_string(editor_.design.mechWeight) + ".pdf");
    QString file = saveFileChooser_
                       ? saveFileChooser_(qs(proposed.string()))
                       : QFileDialog::getSaveFileName(this, QStringLiteral("Export Record Sheet"),
                                                      qs(proposed.string()),
                                                      QStringLiteral("PDF files (*.pdf)"));
    if (file.isEmpty()) return;
    if (!file.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) file += QStringLiteral(".pdf");
    // The PDF is written beside its target and renamed over it: a device or a FIFO
    // at that path would be replaced, not written to.
    if (const auto refused = outputRefusal(file.toStdString(), {})) {
        editor_.host.message(*refused, "Print Error");
        return;
    }
    // On the paper Printer Setup chose, or, before any printer is set up, the locale's.
    const QPageSize paper = printer_ ? printer_->pageLayout().pageSize() : defaultSheetPaper();
    PdfSheetPrinter sheet(file.toStdString(), sheetPageLayout(paper));
    if (printPreparedSheet(editor_, sheet))
        editor_.host.message("Record sheet saved to " + file.toStdString());
}

void MainWindow::rightPressed(const Cell& cell, QPoint globalPosition) {
    handle([&] {
        std::optional<Menu> menu = rightPress(editor_, cell);
        if (!menu) return;
        lastPopup_ = menu;
        if (const MenuItem* chosen = popupRunner_(*menu, globalPosition)) runMenuItem(*chosen);
        endPopup(editor_);
    });
}

const MenuItem* MainWindow::execPopup(const Menu& menu, QPoint globalPosition) {
    QMenu popup(this);
    popup.setObjectName(qs(menu.name()));
    popup.setTitle(qs(menu.caption));
    std::map<QAction*, const MenuItem*> items;
    addMenuItems(&popup, menu.items, items);
    QAction* chosen = popup.exec(globalPosition);
    const auto found = items.find(chosen);
    return found == items.end() ? nullptr : found->second;
}

// ---- Menu bar ---------------------------------------------------------------------

namespace {

bool answersKeys(const std::vector<MenuItem>& items) {
    for (const MenuItem& item : items)
        if (!item.shortcuts.empty() || answersKeys(item.items)) return true;
    return false;
}

}  // namespace

// A menu's items are made when it first opens: the hundred-odd actions of the bar cost
// the start-up more than anything else built, and the user sees none of them before
// opening their menu. A menu with items that answer keys (Undo, Redo) is filled at once,
// so that its keys work from the start.
void MainWindow::buildMenuBar() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("menu_bar"));
    for (const MenuId id : barMenus) {
        const Menu model = menuTemplate(id);
        QMenu* menu = bar->addMenu(qs(model.caption));
        menu->setObjectName(qs(model.caption));
        // A greyed command's tooltip says why it is greyed.
        menu->setToolTipsVisible(true);
        if (answersKeys(model.items)) fillMenu(menu, id);
        connect(menu, &QMenu::aboutToShow, this, [this, menu, id] {
            if (filledMenus_.count(id) == 0) fillMenu(menu, id);
            handle([&] {
                if (auto opened = openMenu(editor_, id)) openedMenus_[id] = *opened;
            });
            mirrorMenu(id);
        });
    }
}

void MainWindow::fillMenu(QMenu* menu, MenuId id) {
    filledMenus_.insert(id);
    const Menu model = menuTemplate(id);
    // Builds the actions, remembering which item of the menu each one stands for.
    std::function<void(QMenu*, const std::vector<MenuItem>&)> add =
        [&](QMenu* into, const std::vector<MenuItem>& items) {
            for (const MenuItem& item : items) {
                if (item.isSeparator()) {
                    into->addSeparator();
                    continue;
                }
                if (item.submenu) {
                    QMenu* sub = into->addMenu(qs(item.caption));
                    sub->setObjectName(qs(item.caption));
                    barActions_[sub->menuAction()] = {id, std::nullopt, item.submenu};
                    add(sub, item.items);
                    continue;
                }
                QString text = qs(item.caption);
                const auto key =
                    item.command ? keyTexts_.find(item.command->command) : keyTexts_.end();
                if (key != keyTexts_.end()) text += QLatin1Char('\t') + key->second;
                QAction* action = into->addAction(text);
                action->setObjectName(qs(item.name()));
                QList<QKeySequence> keys;
                for (const std::string& shortcut : item.shortcuts)
                    keys.append(QKeySequence(qs(shortcut)));
                action->setShortcuts(keys);
                barActions_[action] = {id, item.command, std::nullopt};
                connect(action, &QAction::triggered, this, [this, action] {
                    const BarAction& where = barActions_.at(action);
                    auto opened = openedMenus_.find(where.menu);
                    if (opened == openedMenus_.end()) {
                        // Triggered without the menu having opened: open it now,
                        // so the command sees the states of its opening step.
                        handle([&] {
                            if (auto menu = openMenu(editor_, where.menu))
                                openedMenus_[where.menu] = *menu;
                        });
                        opened = openedMenus_.find(where.menu);
                        if (opened == openedMenus_.end()) return;
                    }
                    const Menu menu = opened->second;
                    if (const MenuItem* item = where.find(menu))
                        handle([&] { runMenuItem(*item); });
                });
            }
        };
    add(menu, model.items);
    // The window's own File items: the design library and the recent designs.
    if (id == MenuId::File) designFiles_->addToFileMenu(menu);
    mirrorMenu(id);
}

void MainWindow::mirrorMenu(MenuId id) {
    const auto opened = openedMenus_.find(id);
    const Menu model = opened != openedMenus_.end() ? opened->second : menuTemplate(id);
    for (auto& [action, where] : barActions_) {
        if (where.menu != id) continue;
        const MenuItem* item = where.find(model);
        if (item == nullptr) continue;
        action->setEnabled(item->enabled);
        action->setVisible(item->visible);
        action->setToolTip(qs(item->toolTip));
        if (!item->items.empty()) continue;
        // Only a checked item shows a mark, as a plain menu does.
        action->setCheckable(item->checked);
        action->setChecked(item->checked);
    }
}

// The usual keys of the File commands. Each acts as choosing its item from the menu
// just opened, so the menu's opening step decides whether it is offered.
void MainWindow::buildShortcuts() {
    struct Key {
        MenuCommand command;
        QKeySequence::StandardKey key;
    };
    constexpr std::array<Key, 4> keys{{{MenuCommand::New, QKeySequence::New},
                                       {MenuCommand::Load, QKeySequence::Open},
                                       {MenuCommand::Save, QKeySequence::Save},
                                       {MenuCommand::Print, QKeySequence::Print}}};
    for (const Key& key : keys) {
        const CommandItem command{key.command};
        const MenuId menu = commandRow(key.command).menu;
        auto* shortcut = new QShortcut(QKeySequence(key.key), this);
        shortcut->setObjectName(qs(commandName(command) + "_key"));
        // The item shows its key, in a menu filled already or filled later.
        const QString keyText = shortcut->key().toString(QKeySequence::NativeText);
        keyTexts_[key.command] = keyText;
        for (auto& [action, where] : barActions_)
            if (where.command == command)
                action->setText(action->text() + QLatin1Char('\t') + keyText);
        connect(shortcut, &QShortcut::activated, this, [this, command, menu] {
            handle([&] {
                std::optional<Menu> opened = openMenu(editor_, menu);
                if (!opened) return;
                openedMenus_[menu] = *opened;
                if (const MenuItem* item = opened->find(command)) runMenuItem(*item);
            });
            mirrorMenu(menu);
        });
    }
}

// Tab runs through the panels left to right, top to bottom: the armor, the
// miscellaneous information, the lists with their rows, the shown location's button and
// slots, then the critical list's rows and bar and its mode button.
void MainWindow::buildTabOrder() {
    std::vector<QWidget*> order;
    auto bar = [&](ScrollControl control, int position) {
        for (auto& [widget, which] : scrollBars_)
            if (which.first == control && which.second == position) order.push_back(widget);
    };
    for (ArmorPosition position : armorRows) bar(ScrollControl::Armor, code(position));
    // The miscellaneous bars row by row.
    for (ScrollControl control :
         {ScrollControl::MechWeight, ScrollControl::HeatSinks, ScrollControl::Walk,
          ScrollControl::JumpRating, ScrollControl::JumpBoosters})
        bar(control, 0);
    for (TechBase base : allTechBases) order.push_back(listBases_[base]);
    for (ListType type : pickableLists) order.push_back(listTypes_[type]);
    order.push_back(listGrid_);
    bar(ScrollControl::ListBox, 0);
    // The slots of the shown location (the hidden panels are passed over), then the
    // critical list.
    for (Location location : allLocations) order.push_back(layoutButtons_[location]);
    for (Location location : allLocations) order.push_back(slotPanels_[location]);
    order.push_back(criticalGrid_);
    bar(ScrollControl::CriticalList, 0);
    for (CriticalListMode mode : allCriticalListModes) order.push_back(modeButtons_[mode]);
    for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

// An arrow on a button of a group presses the group's previous or next button shown,
// round the ends, as a click on it would; the keyboard goes with the choice (refresh).
void MainWindow::pressNextShown(const std::vector<Panel3D*>& group, Panel3D* from, int step) {
    const auto at = std::find(group.begin(), group.end(), from);
    if (at == group.end()) return;
    const std::ptrdiff_t count = static_cast<std::ptrdiff_t>(group.size());
    std::ptrdiff_t i = at - group.begin();
    for (std::ptrdiff_t tried = 1; tried < count; ++tried) {
        i = ((i + step) % count + count) % count;
        Panel3D* next = group[static_cast<std::size_t>(i)];
        if (next->isHidden() || !next->isEnabled()) continue;
        next->click();
        return;
    }
}

// A group of buttons standing for one choice is one stop of the tab order, as a group
// of radio buttons is: the button of the current choice takes the keyboard by Tab (not
// by a click, which leaves the keyboard where it was), and the keyboard on another
// button of the group moves to it with the choice.
void MainWindow::followChoice(const std::vector<Panel3D*>& group, Panel3D* chosen) {
    bool focused = false;
    for (Panel3D* button : group) {
        if (button != chosen) focused = focused || button->hasFocus();
        button->setFocusPolicy(button == chosen ? Qt::TabFocus : Qt::NoFocus);
    }
    // The chosen button takes the keyboard before the one left may hide, which would hand
    // it on down the tab order. (The current choice's button is always one shown.)
    if (focused) {
        chosen->setVisible(true);
        chosen->setFocus(Qt::OtherFocusReason);
    }
}

// The grid hands the wheel to the bar: its own wheel event would otherwise go nowhere.
void MainWindow::wheelOver(QWidget* grid, ValueScrollBar* bar) {
    grid->installEventFilter(this);
    wheelTargets_[grid] = bar;
}

void MainWindow::boxOfBar(CellGrid* grid, int cell, ValueScrollBar* bar) {
    if (valueBoxes_.empty() || std::none_of(valueBoxes_.begin(), valueBoxes_.end(),
                                            [grid](const auto& box) { return box.first.first == grid; }))
        grid->installEventFilter(this);
    valueBoxes_[{grid, cell}] = bar;
}

// A line editor laid over the box, holding the value selected so that typing replaces it.
// Enter sets the number through the bar (the same rule and limits as its arrows); Escape
// or a click elsewhere leaves the value as it was.
void MainWindow::typeInto(CellGrid* grid, int cell, ValueScrollBar* bar) {
    if (!bar->isVisible()) return;
    auto* box = new QLineEdit(grid);
    box->setObjectName(QStringLiteral("t_value_box"));
    box->setGeometry(grid->cellRect(cell));
    box->setAlignment(Qt::AlignCenter);
    box->setFrame(false);
    box->setValidator(new QIntValidator(0, 9999, box));
    box->setText(QString::number(bar->modelValue()));
    box->setAccessibleName(grid->cellAccessibleName(cell));
    if (QStyle* style = windowStyle()) box->setStyle(style);
    box->selectAll();
    box->show();
    box->setFocus();
    auto done = std::make_shared<bool>(false);
    connect(box, &QLineEdit::returnPressed, this, [this, box, bar, done] {
        if (*done) return;
        *done = true;
        bool number = false;
        const int value = box->text().toInt(&number);
        box->hide();
        box->deleteLater();
        bar->setFocus();
        if (number) bar->moveTo(value);
    });
    connect(box, &QLineEdit::editingFinished, this, [box, done] {
        if (*done) return;
        *done = true;
        box->hide();
        box->deleteLater();
    });
    box->installEventFilter(this);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched->objectName() == QLatin1String("t_value_box") &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        auto* box = static_cast<QLineEdit*>(watched);
        box->blockSignals(true);
        box->hide();
        box->deleteLater();
        return true;
    }
    if (event->type() == QEvent::Wheel) {
        // Over a value box: one step of its bar a notch, up raising the value.
        if (auto* grid = qobject_cast<CellGrid*>(watched)) {
            auto* wheel = static_cast<QWheelEvent*>(event);
            const auto box = valueBoxes_.find({grid, grid->cellAt(wheel->position().toPoint())});
            if (box != valueBoxes_.end()) {
                ValueScrollBar* bar = box->second;
                const int notch = wheel->angleDelta().y();
                if (notch != 0 && bar->isVisible())
                    bar->moveTo(bar->modelValue() + (notch > 0 ? 1 : -1) * bar->singleStep());
                return true;
            }
        }
        const auto target = wheelTargets_.find(watched);
        if (target != wheelTargets_.end() && target->second->isVisible()) {
            QCoreApplication::sendEvent(target->second, event);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---- Panels -----------------------------------------------------------------------

ValueScrollBar* MainWindow::addScrollBar(QWidget* parent, ScrollControl control, int position,
                                         QRect r) {
    auto* bar = new ValueScrollBar(qs(scrollControlName(control, position)),
                                   scrollTopIsMax(control), parent);
    bar->setGeometry(r);
    const ScrollSteps steps = scrollSteps(control);
    bar->setSteps(steps.small, steps.large);
    connect(bar, &ValueScrollBar::moved, this, [this, control, position](int value) {
        handle([&] { tarvex::scroll(editor_, control, value, position); });
    });
    scrollBars_.push_back({bar, {control, position}});
    return bar;
}

void MainWindow::buildArmorPanel(FramePanel* parent) {
    armorGrid_ = cellsOver(parent);
    // Column heads; they may overhang their columns, so none paints a face.
    struct Head {
        const char* text;
        int left, width;
    };
    // Each head stands over its own column, apart from the other: "IS" over the
    // structure, "Armor" over the points with their bar and maximum.
    constexpr std::array<Head, 2> heads{{{"IS", internalLeft, internalWidth},
                                         {"Armor", pointsLeft, pointsWidth + barWidth + maxWidth}}};
    for (const Head& head : heads) {
        const int cell =
            armorGrid_->addCell(QString(), twipRect(head.left, 240, head.width, 225), Bevel::none,
                                Qt::AlignCenter, QString::fromLatin1(head.text));
        armorGrid_->setCellFilled(cell, false);
        // Part of the panel's face: a press on a head is a press on the panel.
        armorGrid_->setCellTakesMouse(cell, false);
    }
    for (std::size_t row = 0; row < armorRows.size(); ++row) {
        const ArmorPosition p = armorRows[row];
        const int position = code(p);
        const int top = armorFirstRow + static_cast<int>(row) * armorRowHeight;
        armorLabels_[p] = armorGrid_->addCell(QStringLiteral("l_armor_pos(%1)").arg(position),
                                              twipRect(labelLeft, top, labelWidth, armorCellHeight),
                                              Bevel::none, Qt::AlignRight | Qt::AlignVCenter);
        if (!isRear(p)) {
            internalValues_[locationOf(p)] =
                armorGrid_->addCell(QStringLiteral("d_internal(%1)").arg(position),
                                    twipRect(internalLeft, top, internalWidth, armorCellHeight),
                                    Bevel::inset, Qt::AlignCenter);
            armorGrid_->setCellLabel(internalValues_[locationOf(p)], armorLabels_[p],
                                     QStringLiteral(" internal structure"));
        }
        armorValues_[p] = armorGrid_->addCell(
            QStringLiteral("d_armor(%1)").arg(position),
            twipRect(pointsLeft, top, pointsWidth, armorCellHeight), Bevel::inset, Qt::AlignCenter);
        boxOfBar(armorGrid_, armorValues_[p],
                 addScrollBar(parent, ScrollControl::Armor, position,
                              twipRect(barLeft, top, barWidth, armorCellHeight)));
        armorMaxima_[p] = armorGrid_->addCell(QStringLiteral("d_armor_max(%1)").arg(position),
                                              twipRect(maxLeft, top, maxWidth, armorCellHeight),
                                              Bevel::none, Qt::AlignLeft | Qt::AlignVCenter);
        // Read as "Head armor 9" and "Head armor maximum /9", with the bar named as its box.
        armorGrid_->setCellLabel(armorValues_[p], armorLabels_[p], QStringLiteral(" armor"));
        armorGrid_->setCellLabel(armorMaxima_[p], armorLabels_[p],
                                 QStringLiteral(" armor maximum"));
    }
    // The panel itself (connected with the frames) and the position labels open the
    // "Armor List"; the figures beside a label take no right press.
    connect(armorGrid_, &CellGrid::cellPressed, this,
            [this](int cell, Qt::MouseButton button, QPoint at) {
                if (button == Qt::LeftButton) {
                    const auto box = valueBoxes_.find({armorGrid_, cell});
                    if (box != valueBoxes_.end()) typeInto(armorGrid_, cell, box->second);
                }
                if (button != Qt::RightButton) return;
                for (ArmorPosition position : allArmorPositions)
                    if (armorLabels_[position] == cell) rightPressed(Cell::armor(), at);
            });
}

void MainWindow::buildMiscPanel(FramePanel* parent) {
    miscGrid_ = cellsOver(parent);
    struct Line {
        const char* label;  // control name of the label
        const char* caption;
        const char* value;
        int column;  // 0, 1, 2
        int row;     // 0..3
        std::optional<ScrollControl> bar;
        const char* extra;  // a figure in parentheses after the bar
    };
    const std::array<Line, 10> lines{{
        {"l_mech_weight", "Tonnage:", "d_mech_weight", 0, 0, ScrollControl::MechWeight, nullptr},
        {"l_walk", "Walking MP:", "d_walk", 0, 1, ScrollControl::Walk, nullptr},
        {"l_run", "Running MP:", "d_run", 0, 2, std::nullopt, "d_run_masc"},
        {"l_jump_rating", "Jump Rating:", "d_jump_rating", 0, 3, ScrollControl::JumpRating,
         nullptr},
        {"l_heat_sinks", "Heat Sinks:", "d_heat_sinks", 1, 0, ScrollControl::HeatSinks,
         "d_heat_qty"},
        {"l_engine_rating", "Engine Rating:", "d_engine_rating", 1, 1, std::nullopt, nullptr},
        {"l_armor_val", "Armor Factor:", "d_armor_val", 1, 2, std::nullopt, nullptr},
        {"l_jump_boosters", "Jump Boosters:", "d_jump_boosters", 1, 3, ScrollControl::JumpBoosters,
         nullptr},
        {"l_battle_value", "Battle Value:", "d_battle_value", 2, 0, std::nullopt, nullptr},
        {"l_mech_cost", "Cost (C-Bills):", "d_mech_cost", 2, 1, std::nullopt, nullptr},
    }};
    struct Column {
        int labelLeft, labelWidth, valueLeft, valueWidth;
    };
    constexpr std::array<Column, 3> columns{
        {{90, 1080, 1200, 420}, {2400, 1560, 3990, 420}, {5100, 1365, 6495, 1320}}};
    for (const Line& line : lines) {
        const Column& c = columns[static_cast<std::size_t>(line.column)];
        const int top = 300 + line.row * 300;
        misc_[line.label] = miscGrid_->addCell(
            line.label, twipRect(c.labelLeft, top, c.labelWidth, 255), Bevel::none,
            Qt::AlignRight | Qt::AlignVCenter, QString::fromLatin1(line.caption));
        misc_[line.value] = miscGrid_->addCell(
            line.value, twipRect(c.valueLeft, top, c.valueWidth, 255), Bevel::inset,
            line.column == 2 ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignCenter);
        miscGrid_->setCellLabel(misc_[line.value], misc_[line.label]);
        const int afterValue = c.valueLeft + c.valueWidth;
        if (line.bar)
            boxOfBar(miscGrid_, misc_[line.value],
                     addScrollBar(parent, *line.bar, 0, twipRect(afterValue, top, 180, 255)));
        if (line.extra)
            misc_[line.extra] =
                miscGrid_->addCell(line.extra, twipRect(afterValue + 210, top, 450, 255),
                                   Bevel::none, Qt::AlignLeft | Qt::AlignVCenter);
    }
    connect(miscGrid_, &CellGrid::cellPressed, this, [this](int cell, Qt::MouseButton button, QPoint) {
        const auto box = valueBoxes_.find({miscGrid_, cell});
        if (button == Qt::LeftButton && box != valueBoxes_.end())
            typeInto(miscGrid_, cell, box->second);
    });
}

void MainWindow::buildListsPanel(QWidget* parent) {
    auto* bases = new QWidget(parent);
    bases->setObjectName(QStringLiteral("p_list_group(1)"));
    bases->setGeometry(twipRect(120, 360, 1575, 495));
    // The option groups draw no caption; a screen reader entering one hears what it chooses.
    bases->setAccessibleName(QStringLiteral("Tech base"));
    for (TechBase base : allTechBases) {
        const int b = code(base);
        auto* option = new QRadioButton(listBaseCaption(base), bases);
        option->setObjectName(QStringLiteral("o_list_base(%1)").arg(b));
        option->setGeometry(twipRect(0, (b - 1) * 240, b == 1 ? 1575 : 1095, 255));
        connect(option, &QRadioButton::clicked, this,
                [this, base] { handle([&] { clickListBase(editor_, base); }); });
        listBases_[base] = option;
    }
    auto* types = new QWidget(parent);
    types->setObjectName(QStringLiteral("p_list_group(2)"));
    types->setGeometry(twipRect(120, 960, 2415, 1575));
    types->setAccessibleName(QStringLiteral("Equipment type"));
    for (ListType type : pickableLists) {
        const int t = listNumber(type);
        auto* option = new QRadioButton(listTypeCaption(type), types);
        option->setObjectName(QStringLiteral("o_list_type(%1)").arg(t));
        option->setGeometry(twipRect(listTypeLeft[t], (t - 1) * 240, 2415 - listTypeLeft[t], 255));
        connect(option, &QRadioButton::clicked, this,
                [this, type] { handle([&] { clickListType(editor_, type); }); });
        listTypes_[type] = option;
    }
    newCell(parent, "l_list_name(0)", twipRect(2640, 120, 5055, 255), Bevel::none,
            Qt::AlignLeft | Qt::AlignVCenter, QString::fromLatin1(listsHeader()));
    listGrid_ = grid(parent, "p_list_box(1)", twipRect(2640, 360, 5040, 2115));
    connectRows(listGrid_, addRowCells(listGrid_, listColumns, listCells_), doubleClickListRow,
                Cell::listRow, &listMark_);
    listGrid_->setReading(CellGrid::Reading::Table, static_cast<int>(listColumns.size()));
    listGrid_->setAccessibleName(QStringLiteral("Equipment list"));
    connect(listGrid_, &CellGrid::keyPressed, this, &MainWindow::listKey);
    ValueScrollBar* bar =
        addScrollBar(parent, ScrollControl::ListBox, 0, twipRect(7680, 360, 180, 2095));
    bar->setAccessibleName(QStringLiteral("Equipment list"));
    wheelOver(listGrid_, bar);
}

void MainWindow::buildSummaryPanel(FramePanel* parent) {
    summaryGrid_ = cellsOver(parent);
    auto place = [&](SummaryCategory category, int top) {
        summaryLabels_[category] = summaryGrid_->addCell(
            QStringLiteral("l_weight(%1)").arg(code(category)), twipRect(90, top, 1620, 255),
            Bevel::none, Qt::AlignLeft | Qt::AlignVCenter);
        summaryValues_[category] = summaryGrid_->addCell(
            QStringLiteral("d_weight(%1)").arg(code(category)), twipRect(1725, top, 690, 255),
            Bevel::inset, Qt::AlignRight | Qt::AlignVCenter);
        summaryGrid_->setCellLabel(summaryValues_[category], summaryLabels_[category]);
    };
    for (SummaryCategory category : allSummaryCategories)
        if (category != SummaryCategory::Total) place(category, 300 + (code(category) - 1) * 315);
    // A rule under the categories, then the total.
    auto* rule = new QFrame(parent);
    rule->setObjectName(QStringLiteral("l_summary_rule"));
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    rule->setGeometry(twipRect(90, 3450, 2325, 30));
    place(SummaryCategory::Total, 3600);
}

void MainWindow::buildLayoutPanel(QWidget* parent) {
    for (Location location : allLocations) {
        const int index = code(location);
        auto* button = new Panel3D(QStringLiteral("p_layout(%1)").arg(index), parent, Bevel::raised,
                                   Qt::AlignCenter);
        button->setGeometry(twipRect(2400, layoutButtonTop[location], 1455, 330));
        button->setActsAsButton(true);
        connect(button, &Panel3D::clicked, this,
                [this, index] { handle([&] { clickLocation(editor_, index); }); });
        layoutButtons_[location] = button;
        connect(button, &Panel3D::stepped, this, [this, location](int step) {
            std::vector<Panel3D*> group;
            for (Location l : allLocations) group.push_back(layoutButtons_[l]);
            pressNextShown(group, layoutButtons_[location], step);
        });

        auto* panel = new CellGrid(QStringLiteral("p_location(%1)").arg(index), parent,
                                   Bevel::raised, Qt::AlignHCenter | Qt::AlignTop);
        panel->setGeometry(twipRect(210, 300, 2040, slotPanelHeight(editor_.design, location)));
        panel->setCaptionHeight(px(240));
        panel->setReading(CellGrid::Reading::List);
        slotPanels_[location] = panel;
        std::vector<int> slotOfCell;
        slotCells_[location].fill(-1);
        for (int slot = 1; slot <= slotsPerLocation; ++slot) {
            if (!hasSlotCell(location, slot)) continue;
            slotCells_[location][slot] = panel->addCell(
                slotCellName(location, slot), twipRect(0, slotCellTop(slot), 2040, slotCellHeight),
                Bevel::inset, Qt::AlignLeft | Qt::AlignVCenter);
            slotOfCell.push_back(slot);
        }
        connect(panel, &CellGrid::cellDoubleClicked, this, [this, index, slotOfCell](int cell) {
            const int slot = slotOfCell[static_cast<std::size_t>(cell)];
            handle([&] { doubleClickSlot(editor_, index, slot); });
        });
        connect(panel, &CellGrid::cellPressed, this,
                [this, index, slotOfCell](int cell, Qt::MouseButton button, QPoint at) {
                    const int slot = slotOfCell[static_cast<std::size_t>(cell)];
                    slotMark_ = slot;
                    refreshFocusMarks();
                    if (button == Qt::RightButton) rightPressed(Cell::slot(index, slot), at);
                });
        panel->setFocusPolicy(Qt::StrongFocus);
        connect(panel, &CellGrid::keyPressed, this, &MainWindow::slotKey);
    }
}

// A double-click or right press anywhere on a list's row acts on the row.
void MainWindow::connectRows(CellGrid* grid, std::vector<int> rowOfCell,
                             void (*doubleClickRow)(WindowEditor&, int), Cell (*rowCell)(int),
                             int* mark) {
    grid->setFocusPolicy(Qt::StrongFocus);
    connect(grid, &CellGrid::cellDoubleClicked, this, [this, rowOfCell, doubleClickRow](int cell) {
        const int row = rowOfCell[static_cast<std::size_t>(cell)];
        handle([&] { doubleClickRow(editor_, row); });
    });
    // A press on a row also puts the keyboard's mark there.
    connect(grid, &CellGrid::cellPressed, this,
            [this, rowOfCell, rowCell, mark](int cell, Qt::MouseButton button, QPoint at) {
                *mark = rowOfCell[static_cast<std::size_t>(cell)];
                refreshFocusMarks();
                if (button == Qt::RightButton)
                    rightPressed(rowCell(rowOfCell[static_cast<std::size_t>(cell)]), at);
            });
}

// ---- Keyboard on the lists and slots ---------------------------------------------

void MainWindow::moveRowMark(int& mark, int rows, ScrollControl control, int delta,
                             const std::function<bool(int)>& filled) {
    const Bounded bar = scrollBar(editor_, control);
    int row = mark + bar.value + delta;  // the list's row
    int last = bar.max + rows;           // the list's last row with anything to show
    row = std::clamp(row, 1, std::max(1, last));
    int top = bar.value;
    if (row <= top) top = row - 1;
    if (row > top + rows) top = row - rows;
    if (top != bar.value) handle([&] { tarvex::scroll(editor_, control, top, 0); });
    const int shownTop = scrollBar(editor_, control).value;
    mark = std::clamp(row - shownTop, 1, rows);
    // Not past the last row that shows an item.
    while (mark > 1 && !filled(mark)) --mark;
    refreshFocusMarks();
}

namespace {

// How far a key moves a mark; 0 for a key that does not move it.
int markStep(int key, int rows) {
    switch (key) {
        case Qt::Key_Up:
            return -1;
        case Qt::Key_Down:
            return 1;
        case Qt::Key_PageUp:
            return -rows;
        case Qt::Key_PageDown:
            return rows;
        case Qt::Key_Home:
            return -100000;
        case Qt::Key_End:
            return 100000;
        default:
            return 0;
    }
}

QPoint markCentre(CellGrid* grid) {
    return grid->mapToGlobal(grid->focusMark().center());
}

}  // namespace

void MainWindow::listKey(int key) {
    const auto filled = [this](int k) {
        return !editor_.window.listRows[static_cast<std::size_t>(k)].name().empty();
    };
    if (const int step = markStep(key, listPanelRows)) {
        moveRowMark(listMark_, listPanelRows, ScrollControl::ListBox, step, filled);
    } else if (key == Qt::Key_Return) {
        handle([&] { doubleClickListRow(editor_, listMark_); });
    } else if (key == Qt::Key_Menu) {
        rightPressed(Cell::listRow(listMark_), markCentre(listGrid_));
    }
}

void MainWindow::criticalKey(int key) {
    const auto filled = [this](int k) {
        return !editor_.window.criticalRows[static_cast<std::size_t>(k)].name().empty();
    };
    if (const int step = markStep(key, criticalListRows)) {
        moveRowMark(criticalMark_, criticalListRows, ScrollControl::CriticalList, step, filled);
    } else if (key == Qt::Key_Return) {
        handle([&] { doubleClickCriticalRow(editor_, criticalMark_); });
    } else if (key == Qt::Key_Menu) {
        rightPressed(Cell::criticalRow(criticalMark_), markCentre(criticalGrid_));
    }
}

void MainWindow::slotKey(int key) {
    const Location location = editor_.window.shownLocation;
    const int index = code(location);
    const auto shown = [&](int slot) { return slotCellShown(editor_.design, index, slot); };
    if (const int step = markStep(key, slotsPerLocation)) {
        int slot = std::clamp(slotMark_ + step, 1, slotsPerLocation);
        while (slot > 1 && !shown(slot)) --slot;
        slotMark_ = slot;
        refreshFocusMarks();
    } else if (key == Qt::Key_Return) {
        handle([&] { doubleClickSlot(editor_, index, slotMark_); });
    } else if (key == Qt::Key_Menu) {
        rightPressed(Cell::slot(index, slotMark_), markCentre(slotPanels_[location]));
    } else if (key == Qt::Key_Delete) {
        // What the slot pop-up's Remove does, when it offers it.
        handle([&] {
            if (std::optional<Menu> menu = rightPress(editor_, Cell::slot(index, slotMark_))) {
                lastPopup_ = menu;
                const MenuItem* remove = menu->find(CommandItem{MenuCommand::LayoutRemove});
                if (remove != nullptr && remove->enabled) runMenuItem(*remove);
                endPopup(editor_);
            }
        });
    }
}

void MainWindow::refreshFocusMarks() {
    listMark_ = std::clamp(listMark_, 1, listPanelRows);
    criticalMark_ = std::clamp(criticalMark_, 1, criticalListRows);
    const auto& list = listCells_[static_cast<std::size_t>(listMark_)];
    listGrid_->setFocusMark(listGrid_->cellRect(list.front()).united(listGrid_->cellRect(list.back())));
    const auto& critical = criticalCells_[static_cast<std::size_t>(criticalMark_)];
    criticalGrid_->setFocusMark(
        criticalGrid_->cellRect(critical.front()).united(criticalGrid_->cellRect(critical.back())));
    const Location shown = editor_.window.shownLocation;
    int& slot = slotMark_;
    slot = std::clamp(slot, 1, slotsPerLocation);
    while (slot > 1 && !slotCellShown(editor_.design, code(shown), slot)) --slot;
    for (Location location : allLocations) {
        const int cell = slotCells_[location][static_cast<std::size_t>(slot)];
        slotPanels_[location]->setFocusMark(location == shown && cell >= 0
                                                ? slotPanels_[location]->cellRect(cell)
                                                : QRect());
    }
}

void MainWindow::buildCriticalPanel(QWidget* parent) {
    for (CriticalListMode mode : allCriticalListModes) {
        criticalHeaders_[mode] =
            newCell(parent, QStringLiteral("l_list_name(%1)").arg(code(mode)),
                    twipRect(120, 270, 3375, 255), Bevel::none, Qt::AlignLeft | Qt::AlignVCenter,
                    QString::fromLatin1(criticalListHeader(mode)));
    }
    criticalGrid_ = grid(parent, "p_list_box(2)", twipRect(120, 525, 3480, 3060));
    connectRows(criticalGrid_, addRowCells(criticalGrid_, criticalColumns, criticalCells_),
                doubleClickCriticalRow, Cell::criticalRow, &criticalMark_);
    connect(criticalGrid_, &CellGrid::keyPressed, this, &MainWindow::criticalKey);
    criticalGrid_->setReading(CellGrid::Reading::Table, static_cast<int>(criticalColumns.size()));
    criticalGrid_->setAccessibleName(QStringLiteral("Critical list"));
    ValueScrollBar* bar =
        addScrollBar(parent, ScrollControl::CriticalList, 0, twipRect(3600, 525, 180, 3060));
    bar->setAccessibleName(QStringLiteral("Critical list"));
    wheelOver(criticalGrid_, bar);
    for (CriticalListMode mode : allCriticalListModes) {
        auto* button = new Panel3D(QStringLiteral("p_mode(%1)").arg(code(mode)), parent,
                                   Bevel::raised, Qt::AlignCenter);
        button->setCaption(QString::fromLatin1(criticalListCaption(mode)));
        button->setGeometry(
            twipRect(mode == CriticalListMode::CriticalList ? 240 : 1920, 3660, 1575, 330));
        button->setActsAsButton(true);
        connect(button, &Panel3D::clicked, this,
                [this, mode] { handle([&] { clickMode(editor_, mode); }); });
        modeButtons_[mode] = button;
        connect(button, &Panel3D::stepped, this, [this, mode](int step) {
            std::vector<Panel3D*> group;
            for (CriticalListMode m : allCriticalListModes) group.push_back(modeButtons_[m]);
            pressNextShown(group, modeButtons_[mode], step);
        });
    }
}

// ---- Redrawing ----------------------------------------------------------------------

void MainWindow::refresh() {
    // The caption the rules set, with the place Qt marks an unsaved change in.
    setWindowTitle(qs(windowCaption(editor_.design)) + QStringLiteral("[*]"));
    setWindowModified(workChanged(editor_));
    for (auto& [bar, control] : scrollBars_) {
        const Bounded b = scrollBar(editor_, control.first, control.second);
        bar->mirror(b.value, b.min, b.max);
        bar->setVisible(scrollBarShown(editor_, control.first, control.second));
    }
    refreshArmor();
    refreshMisc();
    refreshLists();
    refreshSummary();
    refreshLayout();
    refreshCritical();
    refreshHistoryItems();
    refreshFocusMarks();
    // A bar is read by the name of the box it sets, which follows the box's label.
    for (const auto& [box, bar] : valueBoxes_) {
        const QString name =
            static_cast<CellGrid*>(box.first)->cellAccessibleName(box.second);
        if (bar->accessibleName() != name) bar->setAccessibleName(name);
    }
    // Nothing is drawn for a closed sheet window; it catches up when shown again.
    if (liveSheet_ != nullptr && liveSheet_->isVisible()) liveSheet_->redraw();
}

// Undo and Redo answer their keys without their menu opening, so their enabled
// states follow every event rather than the menu's last opening.
void MainWindow::refreshHistoryItems() {
    const auto edit = openedMenus_.find(MenuId::Edit);
    if (edit != openedMenus_.end()) enableHistoryItems(editor_, edit->second);
    for (auto& [action, where] : barActions_) {
        if (where.command == CommandItem{MenuCommand::Undo})
            action->setEnabled(undoOffered(editor_));
        if (where.command == CommandItem{MenuCommand::Redo})
            action->setEnabled(redoOffered(editor_));
    }
}

void MainWindow::refreshArmor() {
    const MechDesign& d = editor_.design;
    for (ArmorPosition p : allArmorPositions) {
        const int position = code(p);
        const bool shown = scrollBarShown(editor_, ScrollControl::Armor, position);
        CellGrid& g = *armorGrid_;
        g.setCellCaption(armorLabels_[p], qs(armorPositionCaption(d, position)));
        g.setCellVisible(armorLabels_[p], shown);
        g.setCellCaption(armorValues_[p], QString::number(d.armor[p]));
        g.setCellVisible(armorValues_[p], shown);
        // The most the position may carry, read as "out of".
        g.setCellCaption(armorMaxima_[p], QStringLiteral(" /%1").arg(d.armorMaximum[p]));
        g.setCellVisible(armorMaxima_[p], shown);
        if (!isRear(p)) {
            const Location location = locationOf(p);
            g.setCellCaption(internalValues_[location],
                             QString::number(d.internalPoints[location]));
            g.setCellVisible(internalValues_[location], shown);
        }
    }
}

void MainWindow::refreshMisc() {
    const MechDesign& d = editor_.design;
    auto set = [&](const char* name, const QString& text) {
        miscGrid_->setCellCaption(misc_.at(name), text);
    };
    auto show = [&](const char* name, bool shown) {
        miscGrid_->setCellVisible(misc_.at(name), shown);
    };
    set("d_mech_weight", QString::number(d.mechWeight));
    set("d_walk", QString::number(d.walk.value));
    set("d_run", QString::number(d.run));
    set("d_run_masc", QStringLiteral("(%1)").arg(d.runMasc));
    show("d_run_masc", d.runMascVisible);
    set("d_jump_rating", QString::number(d.jumpRating.value));
    set("d_jump_boosters", QString::number(d.jumpBoosters.value));
    const bool boosters = scrollBarShown(editor_, ScrollControl::JumpBoosters);
    show("l_jump_boosters", boosters);
    show("d_jump_boosters", boosters);
    set("d_heat_sinks", QString::number(d.heatSinks.value));
    set("d_heat_qty", QStringLiteral("(%1)").arg(d.heatQty));
    show("d_heat_qty", d.heatQtyShown);
    set("l_engine_rating", qs(d.engineRatingLabel));
    set("d_engine_rating", QString::number(d.engineRating));
    set("d_armor_val", QString::number(d.armorVal));
    set("d_battle_value", qs(ratingText(d.battleValue)));
    set("d_mech_cost", qs(ratingText(d.mechCost)));
}

void MainWindow::refreshLists() {
    const WindowState& w = editor_.window;
    for (TechBase base : allTechBases) {
        const QSignalBlocker blocker(listBases_[base]);
        listBases_[base]->setChecked(w.listBase == base);
    }
    for (ListType type : pickableLists) {
        const QSignalBlocker blocker(listTypes_[type]);
        listTypes_[type]->setChecked(w.listType == type);
    }
    showRows(*listGrid_, listCells_, w.listRows);
}

void MainWindow::refreshSummary() {
    const MechDesign& d = editor_.design;
    for (SummaryCategory category : allSummaryCategories) {
        summaryGrid_->setCellCaption(summaryLabels_[category],
                                     QString::fromLatin1(categoryLabel(d, category)));
        summaryGrid_->setCellCaption(summaryValues_[category],
                                     qs(formatFixed2(d.tonnage[category])));
    }
    const QColor total = overWeight(d) ? overWeightColour() : buttonTextColour();
    summaryGrid_->setCellTextColour(summaryLabels_[SummaryCategory::Total], total);
    summaryGrid_->setCellTextColour(summaryValues_[SummaryCategory::Total], total);
}

void MainWindow::refreshLayout() {
    const MechDesign& d = editor_.design;
    const WindowState& w = editor_.window;
    // The keyboard in one location's slots stays in the slots when another location is
    // shown: the new panel takes it before the old one hides, which would hand it on
    // down the tab order to the critical list.
    CellGrid* shownPanel = slotPanels_[w.shownLocation];
    for (Location location : allLocations)
        if (location != w.shownLocation && slotPanels_[location]->hasFocus()) {
            shownPanel->setVisible(true);
            shownPanel->setFocus(Qt::OtherFocusReason);
        }
    std::vector<Panel3D*> locationButtons;
    for (Location location : allLocations) locationButtons.push_back(layoutButtons_[location]);
    followChoice(locationButtons, layoutButtons_[w.shownLocation]);
    for (Location location : allLocations) {
        const int index = code(location);
        const QString caption = qs(locationCaption(d, index));
        Panel3D* button = layoutButtons_[location];
        button->setCaption(caption);
        button->setVisible(locationButtonShown(d, index));
        button->setBevel(bevelOfStyle(locationButtonStyle(w, index)));
        button->setEmphasised(w.shownLocation == location);
        CellGrid* panel = slotPanels_[location];
        panel->setCaption(caption);
        // The panel ends just below its last cell shown: the rest of the height the
        // location's slot count gives would show as an empty sliver.
        int lastBottom = 0;
        for (int slot = 1; slot <= slotsPerLocation; ++slot)
            if (slotCells_[location][slot] >= 0 && slotCellShown(d, index, slot))
                lastBottom = slotCellTop(slot) + slotCellHeight;
        panel->resize(panel->width(), lastBottom > 0 ? px(lastBottom) + 2
                                                     : px(slotPanelHeight(d, location)));
        panel->setVisible(w.shownLocation == location);
        for (int slot = 1; slot <= slotsPerLocation; ++slot) {
            const int cell = slotCells_[location][slot];
            if (cell < 0) continue;
            const SlotEntry& entry = d.grid.at(location, slot);
            panel->setCellCaption(cell, qs(entry.text));
            panel->setCellBevel(cell, bevelOfStyle(entry.style));
            // The slot's own attributes, which a one-pixel bevel alone hardly tells.
            QString badge;
            if ((entry.flags & slotflag::armored) != 0) badge += QLatin1Char('A');
            if ((entry.flags & slotflag::turret) != 0) badge += QLatin1Char('T');
            panel->setCellBadge(cell, badge);
            panel->setCellVisible(cell, slotCellShown(d, index, slot));
        }
    }
}

void MainWindow::refreshCritical() {
    const WindowState& w = editor_.window;
    const CriticalListMode mode = w.criticalListMode;
    criticalFrame_->setCaption(QString::fromLatin1(criticalListCaption(mode)));
    // The rows and their bar are read by the list they show.
    const QString listName = mode == CriticalListMode::WeaponList ? QStringLiteral("Weapon list")
                                                                  : QStringLiteral("Critical list");
    if (criticalGrid_->accessibleName() != listName) {
        criticalGrid_->setAccessibleName(listName);
        for (auto& [bar, control] : scrollBars_)
            if (control.first == ScrollControl::CriticalList) bar->setAccessibleName(listName);
    }
    std::vector<Panel3D*> modeButtons;
    for (CriticalListMode m : allCriticalListModes) modeButtons.push_back(modeButtons_[m]);
    followChoice(modeButtons, modeButtons_[mode]);
    for (CriticalListMode m : allCriticalListModes) {
        criticalHeaders_[m]->setVisible(mode == m);
        modeButtons_[m]->setBevel(bevelOfStyle(modeButtonStyle(w, m)));
        modeButtons_[m]->setEmphasised(mode == m);
    }
    showRows(*criticalGrid_, criticalCells_, w.criticalRows);
}

}  // namespace tarvex::qt
