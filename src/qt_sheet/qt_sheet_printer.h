#pragma once

#include <QBuffer>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QString>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "sheet/sheet_printer.h"

class QPaintDevice;

namespace tarvex::qt {

// The font a sheet text asks for. "Times New Roman" and "Courier New" fall back to
// their metric twins (Liberation Serif and Liberation Mono) where they are not
// installed, so the sheet's columns keep their widths.
QFont sheetFont(SheetFont font, int size, bool bold, bool italic);

// Paints the sheet on any paint device: a printer, a preview page, a PDF writer.
// Twips become device units by the device's resolution; each text is placed by its
// top-left corner. The painter opens at the first drawing call, so a printer that
// cannot start fails inside the drawing, where the failure is reported.
//
// On paper (Fit::ToPage) the device's size is the printable area. A sheet that fits in
// it is drawn exactly where its positions say; one that does not is scaled down
// uniformly, never up, until it lies whole inside it: on A4, in landscape, or on a
// printer with wide margins, the sheet shrinks rather than losing its edges.
//
// `area`, in device units, narrows the printable area to part of the device: where the
// device is a whole paper (the Live Sheet's page), or a preview page whose margins are
// not yet the ones printing keeps. Empty, it is the whole device.
class QtSheetPrinter : public SheetPrinter {
public:
    enum class Fit { AsDrawn, ToPage };
    explicit QtSheetPrinter(QPaintDevice& device, Fit fit = Fit::AsDrawn,
                            const QRectF& area = QRectF());
    ~QtSheetPrinter() override;

    void text(const SheetText& text) override;
    void line(const SheetLine& line) override;
    void endDocument() override;

private:
    void open();
    QPointF point(int x, int y) const;

    QPaintDevice& device_;
    QPainter painter_;
    Fit fit_;
    QRectF area_;
};

// The factor that fits the sheet in the printable area of a device: 1 where it fits.
double sheetFitScale(const QPaintDevice& device);
// The same for an area of a device, in its units.
double sheetFitScale(const QPaintDevice& device, const QSizeF& area);

// Where `printable` (a page as printing uses it) lies on a device laid out as `device`
// at `resolution` dots per inch: the two share the paper, not always the margins.
QRectF sheetArea(const QPageLayout& device, const QPageLayout& printable, int resolution);

// The sheet's page in a PDF: the paper with quarter-inch margins, which hold the sheet's
// 11500 x 15100 twips on letter paper.
QPageLayout sheetPageLayout(const QPageSize& paper = QPageSize(QPageSize::Letter));

// A printer's page as the sheet may use it. A driver describes the printable area of the
// paper upright; turned to landscape, the paper's unprintable edges turn with it, so
// each side keeps clear of both edges that may now lie there.
QPageLayout printableLayout(const QPageLayout& layout);

// The paper a sheet is written on when none is asked for: the locale's where Qt can tell
// it (A4 where the metric system is used), else letter.
QPageSize defaultSheetPaper();

// "letter" or "a4" (any case) as a paper; nothing for any other name.
std::optional<QPageSize> sheetPaperNamed(const std::string& name);

// A one-page PDF, on letter paper with quarter-inch margins unless another page is given,
// the sheet fitted to it. The file is replaced only when the page is complete: a
// failure part-way leaves any earlier file as it was.
class PdfSheetPrinter : public SheetPrinter {
public:
    explicit PdfSheetPrinter(const std::filesystem::path& path,
                             const QPageLayout& layout = sheetPageLayout());
    ~PdfSheetPrinter() override;

    void text(const SheetText& text) override;
    void line(const SheetLine& line) override;
    void endDocument() override;

private:
    QtSheetPrinter& page();

    QSaveFile file_;
    QPageLayout layout_;
    std::unique_ptr<QPdfWriter> writer_;
    std::unique_ptr<QtSheetPrinter> page_;
};

// The sheet as a finished one-page PDF in memory, on a printer's page (its paper,
// orientation and printable area), fitted to it: what a print job hands to the print
// server. The document carries the job's title.
class PdfDataSheetPrinter : public SheetPrinter {
public:
    PdfDataSheetPrinter(const QPageLayout& layout, const QString& title);
    ~PdfDataSheetPrinter() override;

    void text(const SheetText& text) override;
    void line(const SheetLine& line) override;
    void endDocument() override;

    // The document, complete once endDocument has returned.
    const QByteArray& data() const { return data_; }

private:
    QByteArray data_;
    QBuffer buffer_;
    std::unique_ptr<QPdfWriter> writer_;
    std::unique_ptr<QtSheetPrinter> page_;
};

// The writer every PDF sheet is drawn through: twips as its units, the page given.
std::unique_ptr<QPdfWriter> sheetPdfWriter(QIODevice& device, const QPageLayout& layout,
                                           const QString& title);

}  // namespace tarvex::qt
