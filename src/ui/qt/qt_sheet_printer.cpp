#include "ui/qt/qt_sheet_printer.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPaintDevice>
#include <QPen>

namespace tarvex::qt {

namespace {

constexpr double twipsPerInch = 1440.0;
// Rules are drawn half a point wide: thin, yet visible on paper and in a PDF.
constexpr double lineTwips = 10.0;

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
    addMetricTwins();
    const bool fixed = font == SheetFont::CourierNew;
    QFont f(fixed ? QStringLiteral("Courier New") : QStringLiteral("Times New Roman"));
    f.setStyleHint(fixed ? QFont::Monospace : QFont::Serif);
    f.setPointSize(size);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

QtSheetPrinter::QtSheetPrinter(QPaintDevice& device) : device_(device) {}

QtSheetPrinter::~QtSheetPrinter() {
    if (painter_.isActive()) painter_.end();
}

void QtSheetPrinter::open() {
    if (painter_.isActive()) return;
    if (!painter_.begin(&device_)) throw PrinterFailure("The printer could not start the page.");
    QPen pen(Qt::black);
    pen.setWidthF(lineTwips * device_.logicalDpiX() / twipsPerInch);
    painter_.setPen(pen);
}

QPointF QtSheetPrinter::point(int x, int y) const {
    return {x * device_.logicalDpiX() / twipsPerInch, y * device_.logicalDpiY() / twipsPerInch};
}

void QtSheetPrinter::text(const SheetText& t) {
    open();
    const QFont font = sheetFont(t.font, t.size, t.bold, t.italic);
    painter_.setFont(font);
    const QFontMetricsF metrics(font, &device_);
    painter_.drawText(point(t.x, t.y) + QPointF(0.0, metrics.ascent()),
                      QString::fromStdString(t.text));
}

void QtSheetPrinter::line(const SheetLine& l) {
    open();
    painter_.drawLine(point(l.x1, l.y1), point(l.x2, l.y2));
}

void QtSheetPrinter::endDocument() {
    open();
    if (!painter_.end()) throw PrinterFailure("The printer could not finish the page.");
}

PdfSheetPrinter::PdfSheetPrinter(const std::filesystem::path& path)
    : file_(QString::fromStdString(path.string())) {}

PdfSheetPrinter::~PdfSheetPrinter() {
    // Without endDocument the page is unfinished; the file is not replaced.
    page_.reset();
    writer_.reset();
    file_.cancelWriting();
}

QtSheetPrinter& PdfSheetPrinter::page() {
    if (page_) return *page_;
    if (!file_.open(QIODevice::WriteOnly))
        throw PrinterFailure("Cannot write " + file_.fileName().toStdString() + ": " +
                             file_.errorString().toStdString());
    writer_ = std::make_unique<QPdfWriter>(&file_);
    writer_->setResolution(static_cast<int>(twipsPerInch));
    writer_->setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                       QMarginsF(18, 18, 18, 18), QPageLayout::Point));
    writer_->setTitle(QStringLiteral("Record Sheet"));
    writer_->setCreator(QStringLiteral("Tarvex"));
    page_ = std::make_unique<QtSheetPrinter>(*writer_);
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

}  // namespace tarvex::qt
