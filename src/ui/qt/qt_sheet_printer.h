#pragma once

#include <QFont>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QString>
#include <filesystem>
#include <memory>
#include <optional>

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
class QtSheetPrinter : public SheetPrinter {
public:
    explicit QtSheetPrinter(QPaintDevice& device);
    ~QtSheetPrinter() override;

    void text(const SheetText& text) override;
    void line(const SheetLine& line) override;
    void endDocument() override;

private:
    void open();
    QPointF point(int x, int y) const;

    QPaintDevice& device_;
    QPainter painter_;
};

// A one-page PDF on letter paper with quarter-inch margins, which hold the sheet's
// 11500 x 15100 twips. The file is replaced only when the page is complete: a
// failure part-way leaves any earlier file as it was.
class PdfSheetPrinter : public SheetPrinter {
public:
    explicit PdfSheetPrinter(const std::filesystem::path& path);
    ~PdfSheetPrinter() override;

    void text(const SheetText& text) override;
    void line(const SheetLine& line) override;
    void endDocument() override;

private:
    QtSheetPrinter& page();

    QSaveFile file_;
    std::unique_ptr<QPdfWriter> writer_;
    std::unique_ptr<QtSheetPrinter> page_;
};

}  // namespace tarvex::qt
