#include "ui/qt/qt_sheet_book.h"

#include <QPageLayout>
#include <QPageSize>

namespace tarvex::qt {

namespace {
constexpr int twipsPerInch = 1440;
}

PdfSheetBook::PdfSheetBook(const std::filesystem::path& path)
    : file_(QString::fromStdString(path.string())) {}

PdfSheetBook::~PdfSheetBook() {
    // Without close the book is unfinished; the file is not replaced.
    painter_.reset();
    writer_.reset();
    file_.cancelWriting();
}

QtSheetPrinter& PdfSheetBook::painter() {
    if (painter_) return *painter_;
    if (!file_.open(QIODevice::WriteOnly))
        throw PrinterFailure("Cannot write " + file_.fileName().toStdString() + ": " +
                             file_.errorString().toStdString());
    writer_ = std::make_unique<QPdfWriter>(&file_);
    writer_->setResolution(twipsPerInch);
    writer_->setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                       QMarginsF(18, 18, 18, 18), QPageLayout::Point));
    writer_->setTitle(QStringLiteral("Record Sheets"));
    writer_->setCreator(QStringLiteral("Tarvex"));
    painter_ = std::make_unique<QtSheetPrinter>(*writer_);
    return *painter_;
}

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

void PdfSheetBook::close() {
    painter().endDocument();
    if (!file_.commit())
        throw PrinterFailure("Cannot write " + file_.fileName().toStdString() + ": " +
                             file_.errorString().toStdString());
}

}  // namespace tarvex::qt
