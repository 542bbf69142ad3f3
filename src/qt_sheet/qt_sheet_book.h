#pragma once

#include <QPdfWriter>
#include <QSaveFile>
#include <filesystem>
#include <memory>

#include "qt_sheet/qt_sheet_printer.h"
#include "sheet/sheet_printer.h"

namespace tarvex::qt {

// Several record sheets as the pages of one PDF, on the paper and margins of a single
// sheet's PDF. The file is replaced only at close, once every page is complete.
class PdfSheetBook {
public:
    explicit PdfSheetBook(const std::filesystem::path& path,
                          const QPageLayout& layout = sheetPageLayout());
    ~PdfSheetBook();

    // The printer for the next page; its endDocument ends that page only.
    SheetPrinter& nextPage();
    // Ends the last page and writes the file. Throws PrinterFailure.
    void close();

private:
    class Page : public SheetPrinter {
    public:
        explicit Page(PdfSheetBook& book) : book_(book) {}
        void text(const SheetText& text) override;
        void line(const SheetLine& line) override;
        void endDocument() override {}

    private:
        PdfSheetBook& book_;
    };

    QtSheetPrinter& painter();

    QSaveFile file_;
    QPageLayout layout_;
    std::unique_ptr<QPdfWriter> writer_;
    std::unique_ptr<QtSheetPrinter> painter_;
    Page page_{*this};
    int pages_ = 0;
};

}  // namespace tarvex::qt
