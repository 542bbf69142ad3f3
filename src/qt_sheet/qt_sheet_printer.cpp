/*
 * Draws record sheets with QPainter on any Qt paint device, turning the sheet's twip coordinates
 * into device units through the logical DPI. QtSheetPrinter begins its painter on the first text
 * or line, shifting it to a given area and shrinking the sheet to fit, and ends it in endDocument.
 * PdfSheetPrinter feeds one such printer from a PDF writer over a QSaveFile that is committed at
 * endDocument, and PdfDataSheetPrinter does the same into a memory buffer.
 */
#include "qt_sheet/qt_sheet_printer.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPaintDevice>
#include <QPen>
#include <algorithm>

#include "sheet/record_sheet.h"
#include "qt_sheet/shipped_fonts.h"

namespace tarvex::qt {

namespace {

// Sheet coordinates are in twips, 1440 to the inch.
constexpr double twipsPerInch = 1440.0;
// Rules are drawn half a point wide: thin, yet visible on paper and in a PDF.
constexpr double lineTwips = 10.0;

// Maps the sheet's font names to metric-compatible Liberation families. The static initializer
// makes the substitution run once per process.
void addMetricTwins() {
    static const bool added = [] {
        QFont::insertSubstitution(QStringLiteral("Times New Roman"),
                                  QStringLiteral("Liberation Serif"));
        QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
        return true;
    }();
    static_cast<void>(added);
}

}  // namespace

QFont sheetFont(SheetFont font, int size, bool bold, bool italic) {
    loadProgramFonts();
    addMetricTwins();
    const bool fixed = font == SheetFont::CourierNew;
    QFont f(fixed ? QStringLiteral("Courier New") : QStringLiteral("Times New Roman"));
    f.setStyleHint(fixed ? QFont::Monospace : QFont::Serif);
    f.setPointSize(size);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

QtSheetPrinter::QtSheetPrinter(QPaintDevice& device, Fit fit, const QRectF& area)
    : device_(device), fit_(fit), area_(area) {}

// The factor that fits the sheet, up to its right data column and its bottom, into the area. It is
// never above 1, so sheets shrink but never grow. For example, a sheet 11 inches tall in a 10-inch
// area at 300 dpi gives 3000/3300, about 0.91, unless the width needs less.
double sheetFitScale(const QPaintDevice& device, const QSizeF& area) {
    const double width = dataColumnRight * device.logicalDpiX() / twipsPerInch;
    const double height = sheetBottom * device.logicalDpiY() / twipsPerInch;
    // A zero size, such as from a device reporting no DPI, would divide by zero, so the scale
    // stays at 1.
    if (width <= 0.0 || height <= 0.0) return 1.0;
    return std::min({1.0, area.width() / width, area.height() / height});
}

double sheetFitScale(const QPaintDevice& device) {
    return sheetFitScale(device, QSizeF(device.width(), device.height()));
}

// Gives the offset and size of the printable paint rect within the device's, converted from points
// to dots. At 1440 dpi, an inner rect starting 18 points further in begins 360 dots in.
QRectF sheetArea(const QPageLayout& device, const QPageLayout& printable, int resolution) {
    const QRectF outer = device.paintRect(QPageLayout::Point);
    const QRectF inner = printable.paintRect(QPageLayout::Point);
    const double dots = resolution / 72.0;
    return {(inner.topLeft() - outer.topLeft()) * dots, inner.size() * dots};
}

// The margins are 18 points, a quarter inch, on every side.
QPageLayout sheetPageLayout(const QPageSize& paper) {
    return QPageLayout(paper, QPageLayout::Portrait, QMarginsF(18, 18, 18, 18),
                       QPageLayout::Point);
}

// For a landscape layout, left and right rise to at least the larger of top and bottom, and top
// and bottom to at least the larger of left and right. Margins 10, 20, 10, 30 (left, top, right,
// bottom) become 30, 20, 30, 30. Other orientations pass unchanged.
QPageLayout printableLayout(const QPageLayout& layout) {
    if (layout.orientation() != QPageLayout::Landscape) return layout;
    const QMarginsF m = layout.margins();
    const double across = std::max(m.top(), m.bottom());
    const double along = std::max(m.left(), m.right());
    QPageLayout turned = layout;
    turned.setMinimumMargins(QMarginsF());
    turned.setMargins(QMarginsF(std::max(m.left(), across), std::max(m.top(), along),
                                std::max(m.right(), across), std::max(m.bottom(), along)));
    return turned;
}

// A4 for a metric locale, Letter for every other, the C locale included.
QPageSize defaultSheetPaper() {
    const QLocale locale = QLocale::system();
    // The C locale says nothing about paper, though Qt calls its measures metric.
    if (locale.language() != QLocale::C && locale.measurementSystem() == QLocale::MetricSystem)
        return QPageSize(QPageSize::A4);
    return QPageSize(QPageSize::Letter);
}

// Only letter and a4 match, in any case; any other name gives no paper.
std::optional<QPageSize> sheetPaperNamed(const std::string& name) {
    const QString n = QString::fromStdString(name).toLower();
    if (n == QLatin1String("letter")) return QPageSize(QPageSize::Letter);
    if (n == QLatin1String("a4")) return QPageSize(QPageSize::A4);
    return std::nullopt;
}

std::unique_ptr<QPdfWriter> sheetPdfWriter(QIODevice& device, const QPageLayout& layout,
                                           const QString& title) {
    auto writer = std::make_unique<QPdfWriter>(&device);
    // At this resolution one device unit is one twip, so sheet coordinates carry over unchanged.
    writer->setResolution(static_cast<int>(twipsPerInch));
    writer->setPageLayout(layout);
    writer->setTitle(title);
    writer->setCreator(QStringLiteral("Tarvex"));
    return writer;
}

QtSheetPrinter::~QtSheetPrinter() {
    if (painter_.isActive()) painter_.end();
}

// Runs before every drawing call, but does nothing once the painter is active. The shift, the
// scale and the pen are therefore set once per page.
void QtSheetPrinter::open() {
    if (painter_.isActive()) return;
    if (!painter_.begin(&device_)) throw PrinterFailure("The printer could not start the page.");
    if (!area_.isEmpty()) painter_.translate(area_.topLeft());
    // Left as it is where the sheet fits, so that such pages come out exactly as drawn.
    if (fit_ == Fit::ToPage) {
        const double scale = area_.isEmpty() ? sheetFitScale(device_)
                                             : sheetFitScale(device_, area_.size());
        if (scale < 1.0) painter_.scale(scale, scale);
    }
    QPen pen(Qt::black);
    // Ten twips is half a point; at 1440 dpi the pen is 10 units wide.
    pen.setWidthF(lineTwips * device_.logicalDpiX() / twipsPerInch);
    painter_.setPen(pen);
}

// Converts twips to device units: x = 720 at 300 dpi is 150.
QPointF QtSheetPrinter::point(int x, int y) const {
    return {x * device_.logicalDpiX() / twipsPerInch, y * device_.logicalDpiY() / twipsPerInch};
}

void QtSheetPrinter::text(const SheetText& t) {
    open();
    const QFont font = sheetFont(t.font, t.size, t.bold, t.italic);
    painter_.setFont(font);
    const QFontMetricsF metrics(font, &device_);
    // drawText puts the baseline at the point, while the sheet's y is the top of the text, so the
    // ascent measured on this device moves it down.
    painter_.drawText(point(t.x, t.y) + QPointF(0.0, metrics.ascent()),
                      QString::fromStdString(t.text));
}

void QtSheetPrinter::line(const SheetLine& l) {
    open();
    painter_.drawLine(point(l.x1, l.y1), point(l.x2, l.y2));
}

// Calling open first means a page with nothing drawn still begins and ends.
void QtSheetPrinter::endDocument() {
    open();
    if (!painter_.end()) throw PrinterFailure("The printer could not finish the page.");
}

PdfSheetPrinter::PdfSheetPrinter(const std::filesystem::path& path, const QPageLayout& layout)
    : file_(QString::fromStdString(path.string())), layout_(layout) {}

PdfSheetPrinter::~PdfSheetPrinter() {
    // Without endDocument the page is unfinished; the file is not replaced.
    page_.reset();
    // The page's painter is ended and freed before the writer it paints on.
    writer_.reset();
    file_.cancelWriting();
}

QtSheetPrinter& PdfSheetPrinter::page() {
    if (page_) return *page_;
    if (!file_.open(QIODevice::WriteOnly))
        throw PrinterFailure("Cannot write " + file_.fileName().toStdString() + ": " +
                             file_.errorString().toStdString());
    writer_ = sheetPdfWriter(file_, layout_, QStringLiteral("Record Sheet"));
    page_ = std::make_unique<QtSheetPrinter>(*writer_, QtSheetPrinter::Fit::ToPage);
    return *page_;
}

void PdfSheetPrinter::text(const SheetText& text) {
    page().text(text);
}

void PdfSheetPrinter::line(const SheetLine& line) {
    page().line(line);
}

void PdfSheetPrinter::endDocument() {
    page().endDocument();
    if (!file_.commit())
        throw PrinterFailure("Cannot write " + file_.fileName().toStdString() + ": " +
                             file_.errorString().toStdString());
}

// Writes into the in-memory data_. The buffer, writer and printer are ready at construction, and
// painting begins on the first drawing.
PdfDataSheetPrinter::PdfDataSheetPrinter(const QPageLayout& layout, const QString& title)
    : buffer_(&data_) {
    buffer_.open(QIODevice::WriteOnly);
    writer_ = sheetPdfWriter(buffer_, layout, title);
    page_ = std::make_unique<QtSheetPrinter>(*writer_, QtSheetPrinter::Fit::ToPage);
}

PdfDataSheetPrinter::~PdfDataSheetPrinter() = default;

void PdfDataSheetPrinter::text(const SheetText& text) {
    page_->text(text);
}

void PdfDataSheetPrinter::line(const SheetLine& line) {
    page_->line(line);
}

void PdfDataSheetPrinter::endDocument() {
    page_->endDocument();
    // Closing the buffer after the painter ends leaves data_ holding the finished PDF.
    buffer_.close();
}

}  // namespace tarvex::qt
