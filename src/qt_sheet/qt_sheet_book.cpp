/*
 * Writes several record sheets as pages of one PDF through a QSaveFile. The file, writer and
 * painter are made on the first drawing. Page forwards drawing to that one shared painter and
 * ignores endDocument, so only close ends the painter and commits the file.
 */
#include "qt_sheet/qt_sheet_book.h"

#include <QPageLayout>
#include <QPageSize>

namespace tarvex::qt {

PdfSheetBook::PdfSheetBook(const std::filesystem::path& path, const QPageLayout& layout)
    : file_(QString::fromStdString(path.string())), layout_(layout) {}

PdfSheetBook::~PdfSheetBook() {
    // Without close the book is unfinished; the file is not replaced.
    painter_.reset();
    // The painter goes before the writer it paints on, and cancelWriting drops the partial file.
    writer_.reset();
    file_.cancelWriting();
}

QtSheetPrinter& PdfSheetBook::painter() {
    if (painter_) return *painter_;
    if (!file_.open(QIODevice::WriteOnly))
        throw PrinterFailure("Cannot write " + file_.fileName().toStdString() + ": " +
                             file_.errorString().toStdString());
    writer_ = sheetPdfWriter(file_, layout_, QStringLiteral("Record Sheets"));
    painter_ = std::make_unique<QtSheetPrinter>(*writer_, QtSheetPrinter::Fit::ToPage);
    return *painter_;
}

// pages_ counts pages begun. The first page exists once the writer is made, so newPage runs only
// from the second call on, by which time painter() has created writer_.
SheetPrinter& PdfSheetBook::nextPage() {
    // Every page but the first starts on a new sheet of paper.
    if (pages_ > 0 && !writer_->newPage())
        throw PrinterFailure("The printer could not start the page.");
    ++pages_;
    painter();
    return page_;
}

void PdfSheetBook::Page::text(const SheetText& text) {
    book_.painter().text(text);
}

void PdfSheetBook::Page::line(const SheetLine& line) {
    book_.painter().line(line);
}

// Because this goes through painter(), a book with no pages still opens the file and ends a
// document before the commit.
void PdfSheetBook::close() {
    painter().endDocument();
    if (!file_.commit())
        throw PrinterFailure("Cannot write " + file_.fileName().toStdString() + ": " +
                             file_.errorString().toStdString());
}

}  // namespace tarvex::qt
