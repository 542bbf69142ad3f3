#pragma once

#include <string>

#include "model/editor.h"
#include "sheet/sheet_printer.h"

// The one-page record sheet players take to the table. Every position is in twips from
// the top-left corner of the printable area: the left half (up to the divider at 7648)
// holds the title, diagrams, weapons and critical hit table; the right half, from 7875
// to 11500, the data column.

namespace tarvex {

constexpr int sheetDividerX = 7648;
constexpr int sheetBottom = 15100;
constexpr int dataColumnX = 7875;
constexpr int dataColumnRight = 11500;

// The data column's lines: "Tech Base: Clan Omni", "Mech Type: Quad",
// "XL Engine: 300 Vlar", "Heavy Duty Gyro".
std::string techBaseLine(const MechDesign& design);
std::string mechTypeLine(const MechDesign& design);
std::string engineLine(const MechDesign& design);
std::string gyroLine(const MechDesign& design);

// The maker printed after an engine rating; "" for a rating no maker builds.
std::string engineMaker(int rating);

// Check circles "O", ten to a row 100 apart, rows sheet::rowPitch apart. Answers the y of the last
// row (the starting y when there are none).
int printCircles(SheetPen& pen, int x, int y, int count);

// The top of the data column: header, movement block and tonnage allocation summary.
// Answers the y of the line under the summary, where the heat sink block follows.
int printDataColumnTop(const Editor& editor, SheetPen& pen);

// The whole page, without ending the document.
void drawRecordSheet(const Editor& editor, SheetPrinter& printer);

// The steps every way of producing a sheet (print, preview, PDF) takes first: a design
// without a name is given one, or the sheet is cancelled with a message; then the
// ratings are brought up to date. False when cancelled.
bool prepareRecordSheet(Editor& editor);

// Draws a prepared sheet on the printer and ends the document, under the busy pointer.
// A printer failure stops the drawing and is shown under "Print Error". True when the
// page was sent.
bool printPreparedSheet(Editor& editor, SheetPrinter& printer);

}  // namespace tarvex
