#pragma once

#include <stdexcept>
#include <string>

namespace tarvex {

// The two typefaces of the sheet: the proportional one for every text, the fixed-pitch
// one for check circles and tonnage figures, whose columns must line up.
enum class SheetFont { TimesNewRoman, CourierNew };

// One text as the sheet asks for it: placed by its top-left corner, in twips from the
// top-left corner of the printable area, size in points.
struct SheetText {
    int x = 0;
    int y = 0;
    SheetFont font = SheetFont::TimesNewRoman;
    int size = 8;
    bool bold = false;
    bool italic = false;
    std::string text;
    friend bool operator==(const SheetText&, const SheetText&) = default;
};

struct SheetLine {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    friend bool operator==(const SheetLine&, const SheetLine&) = default;
};

// Whatever the sheet is drawn on: a printer, a PDF file, a preview, a test's recorder.
// A printer that fails (none installed, off line, a file that cannot be written)
// throws PrinterFailure with the platform's text for it.
class SheetPrinter {
public:
    virtual ~SheetPrinter() = default;
    virtual void text(const SheetText& text) = 0;
    virtual void line(const SheetLine& line) = 0;
    // Sends the finished page.
    virtual void endDocument() = 0;
};

class PrinterFailure : public std::runtime_error {
public:
    explicit PrinterFailure(const std::string& text) : std::runtime_error(text) {}
};

// The printer as the drawing code uses it: a current typeface that texts are printed
// in until it is switched, as on the printers the sheet was laid out for.
class SheetPen {
public:
    explicit SheetPen(SheetPrinter& printer) : printer_(printer) {}

    void setFont(SheetFont font) { font_ = font; }
    void printText(int x, int y, int size, bool bold, const std::string& text,
                   bool italic = false) {
        printer_.text(SheetText{x, y, font_, size, bold, italic, text});
    }
    void line(int x1, int y1, int x2, int y2) { printer_.line(SheetLine{x1, y1, x2, y2}); }

private:
    SheetPrinter& printer_;
    SheetFont font_ = SheetFont::TimesNewRoman;
};

}  // namespace tarvex
