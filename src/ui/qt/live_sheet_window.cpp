/*
 * Draws the record sheet of the editor's design into a QPicture and shows it in a separate,
 * non-modal window. drawSheetPicture works on a copy of the design: it recomputes the ratings,
 * empties mounted entries that still wait in the unplaced list, and draws through a SilentHost so
 * that a refused sheet becomes a note rather than a halt. SheetView paints that picture scaled by
 * a zoom and sizes itself to the scaled page inside the window's scroll area. While fitting_ is
 * set, LiveSheetWindow refits the page to the viewport on each redraw, resize and show. Resize,
 * move and hide store the geometry in QSettings, which place reads back before falling back to a
 * spot beside the main window.
 */
#include "ui/qt/live_sheet_window.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QVBoxLayout>
#include <algorithm>

#include "model/silent_host.h"
#include "qt_sheet/qt_sheet_printer.h"
#include "ratings/ratings.h"
#include "sheet/record_sheet.h"

namespace tarvex::qt {

namespace {

// Where the user left the sheet window, kept between runs.
const QString geometrySetting = QStringLiteral("liveSheet/geometry");

}  // namespace

// Draws on the default page that sheetPageLayout gives.
QPicture drawSheetPicture(const Editor& editor, std::string* note) {
    return drawSheetPicture(editor, note, sheetPageLayout());
}

QPicture drawSheetPicture(const Editor& editor, std::string* note, const QPageLayout& page) {
    // The sheet of what is placed: items waiting in the critical list have no location
    // to print yet.
    MechDesign placed = editor.design;
    // Print works both ratings out before it draws, so the preview does too: the
    // figures shown are the ones that would print, whatever the window shows.
    computeRatings(placed, editor.table);
    // Each unplaced row whose mountedRow is a live entry of the copy is emptied there and counted,
    // so the sheet holds only placed items; rows at index 0 or below, or that fail isLive, are
    // skipped and not counted.
    int waiting = 0;
    for (const UnplacedRow& row : placed.unplaced.rows) {
        if (row.mountedRow <= 0 || !placed.mounted.isLive(row.mountedRow)) continue;
        placed.mounted[row.mountedRow] = ItemRef{};
        --placed.mounted.count;
        ++waiting;
    }
    // The sheet's rules speak through a host; a preview answers for the person.
    SilentHost host;
    const Editor preview{placed, editor.table, host, editor.programFolder};
    QPicture picture;
    // The paper and its printable area in the picture's units.
    const double dots = picture.logicalDpiX() / 72.0;
    const QRectF paper(QPointF(0, 0), page.fullRect(QPageLayout::Point).size() * dots);
    const QRectF area(page.paintRect(QPageLayout::Point).topLeft() * dots,
                      page.paintRect(QPageLayout::Point).size() * dots);
    std::string said;
    // Either failure throws away the partly drawn picture and puts the reason in the note; the
    // note about waiting items is set only after a full draw.
    try {
        QtSheetPrinter printer(picture, QtSheetPrinter::Fit::ToPage, area);
        drawRecordSheet(preview, printer);
        if (waiting > 0)
            said = std::to_string(waiting) + (waiting == 1 ? " item is" : " items are") +
                   " not placed yet and not on the sheet.";
    } catch (const ProgramHalted&) {
        picture = QPicture();
        said = "The sheet cannot be drawn: " + host.lastHalt;
    } catch (const PrinterFailure& failure) {
        picture = QPicture();
        said = std::string("The sheet cannot be drawn: ") + failure.what();
    }
    if (note) *note = said;
    // The bounding rect is the whole paper even when the picture is empty, so sheetPageSize and
    // the zoom still give a page-sized view.
    picture.setBoundingRect(paper.toRect());
    return picture;
}

QSize sheetPageSize(const QPicture& picture) {
    return picture.boundingRect().size();
}

SheetView::SheetView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("p_live_sheet"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

void SheetView::setPicture(const QPicture& picture) {
    picture_ = picture;
    // Applying the current zoom again resizes the widget to the new picture's page.
    setZoom(zoom_);
    update();
}

void SheetView::setZoom(double zoom) {
    zoom_ = zoom;
    const QSize page = sheetPageSize(picture_);
    // The floor of 1 keeps the widget at least 1x1 when the picture has no size or the zoom is
    // tiny.
    resize(std::max(1, static_cast<int>(page.width() * zoom_)),
           std::max(1, static_cast<int>(page.height() * zoom_)));
    update();
}

void SheetView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The page is paper: white under any palette or style sheet, as the sheet's black
    // text needs.
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The painter is scaled, not the picture redrawn, so a zoom change only replays the recorded
    // picture.
    painter.scale(zoom_, zoom_);
    painter.drawPicture(0, 0, picture_);
}

LiveSheetWindow::LiveSheetWindow(const Editor& editor, QWidget* parent)
    : QWidget(parent, Qt::Window), editor_(editor) {
    setObjectName(QStringLiteral("f_live_sheet"));
    setWindowTitle(QStringLiteral("Live Sheet"));
    setWindowModality(Qt::NonModal);

    auto* fit = new QPushButton(QStringLiteral("Zoom to &Fit"), this);
    fit->setObjectName(QStringLiteral("cb_zoom_fit"));
    connect(fit, &QPushButton::clicked, this, &LiveSheetWindow::zoomToFit);
    auto* actual = new QPushButton(QStringLiteral("&100%"), this);
    actual->setObjectName(QStringLiteral("cb_zoom_100"));
    connect(actual, &QPushButton::clicked, this, &LiveSheetWindow::zoomToActualSize);

    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("l_live_sheet_note"));
    note_->setWordWrap(true);
    note_->hide();

    area_ = new QScrollArea(this);
    area_->setObjectName(QStringLiteral("p_live_sheet_area"));
    area_->setAlignment(Qt::AlignCenter);
    view_ = new SheetView;
    area_->setWidget(view_);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(fit);
    buttons->addWidget(actual);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(note_);
    layout->addWidget(area_);

    // A page's proportions, small enough to sit beside the main window.
    resize(520, 700);
    // page_ must be set before redraw, which draws against it.
    page_ = sheetPageLayout();
    redraw();
}

void LiveSheetWindow::setPage(const QPageLayout& page) {
    page_ = page;
    redraw();
}

void LiveSheetWindow::redraw() {
    std::string note;
    view_->setPicture(drawSheetPicture(editor_, &note, page_));
    note_->setText(QString::fromStdString(note));
    note_->setVisible(!note.empty());
    // A new page layout may change the page size, so the fit is worked out again.
    if (fitting_) applyFit();
}

void LiveSheetWindow::zoomToFit() {
    fitting_ = true;
    applyFit();
}

void LiveSheetWindow::zoomToActualSize() {
    fitting_ = false;
    view_->setZoom(1.0);
}

void LiveSheetWindow::applyFit() {
    const QSize page = sheetPageSize(view_->picture());
    const QSize room = area_->maximumViewportSize();
    // An empty page or viewport (before layout) returns at once, which avoids dividing by zero.
    // With a 500x680 viewport and an 816x1056 page, the zoom is min(0.613, 0.644), or about 0.613.
    if (page.isEmpty() || room.isEmpty()) return;
    view_->setZoom(std::min(static_cast<double>(room.width()) / page.width(),
                            static_cast<double>(room.height()) / page.height()));
}

void LiveSheetWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The visibility check keeps the resizes made while building or placing the window out of the
    // saved geometry.
    if (isVisible()) QSettings().setValue(geometrySetting, saveGeometry());
    if (fitting_) applyFit();
}

void LiveSheetWindow::place(const QWidget& main) {
    // The saved geometry is kept only if its frame's centre lies on a screen whose available area
    // it meets; otherwise the window goes beside the main window.
    if (restoreGeometry(QSettings().value(geometrySetting).toByteArray())) {
        const QScreen* screen = QGuiApplication::screenAt(frameGeometry().center());
        if (screen != nullptr && screen->availableGeometry().intersects(frameGeometry())) return;
    }
    const QScreen* screen = main.screen();
    // Without a screen, a 1280x1024 area is assumed.
    const QRect room = screen ? screen->availableGeometry() : QRect(0, 0, 1280, 1024);
    const QRect beside = main.frameGeometry();
    // The frame the window manager adds around the sheet window, as around the main one.
    const QSize frame = main.frameGeometry().size() - main.geometry().size();
    QSize size(520, 700);
    size = size.boundedTo(room.size() - frame);
    const int rightRoom = room.right() - beside.right();
    const int leftRoom = beside.left() - room.left();
    int x = beside.right() + 1;
    // The left side is used only when the right is too narrow and the left has more room. For
    // example, with rightRoom 419, a frame width of 2 and leftRoom 100, the window stays on the
    // right at max(200, min(520, 417)) = 417 wide.
    if (rightRoom < size.width() + frame.width() && leftRoom > rightRoom) {
        size.setWidth(std::min(size.width(), leftRoom - frame.width()));
        x = beside.left() - size.width() - frame.width();
    } else {
        size.setWidth(std::max(200, std::min(size.width(), rightRoom - frame.width())));
    }
    // The top follows the main window but is clamped into the screen; the max keeps the upper
    // bound from falling below room.top() when the window is taller than the room.
    int y = std::clamp(beside.top(), room.top(),
                       std::max(room.top(), room.bottom() + 1 - size.height() - frame.height()));
    x = std::clamp(x, room.left(), std::max(room.left(), room.right() + 1 - size.width() - frame.width()));
    resize(size);
    move(x, y);
}

void LiveSheetWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // This is saved without a visibility check, so the place the window was closed at is kept.
    QSettings().setValue(geometrySetting, saveGeometry());
}

void LiveSheetWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (isVisible()) QSettings().setValue(geometrySetting, saveGeometry());
}

void LiveSheetWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The viewport has its real size only once the window is shown, so the fit is applied again
    // here.
    if (fitting_) applyFit();
}

}  // namespace tarvex::qt
