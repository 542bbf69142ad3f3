/*
 * Draws the one-page record sheet and builds the text lines it shares with the readout.
 * drawRecordSheet prints a divider, then the data column top (header, movement and tonnage
 * summary), the heat block from where the summary ends, the diagrams, the weapons table from the y
 * the diagrams return, and the critical table. prepareRecordSheet has to run first: it asks for a
 * name when the design has none and computes the ratings the header prints. printPreparedSheet
 * then draws the sheet, ends the document and reports a printer failure to the user.
 */
#include "sheet/record_sheet.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/busy_pointer.h"
#include "model/formats.h"
#include "model/summary.h"
#include "options/engine.h"
#include "ratings/ratings.h"
#include "sheet/critical_table.h"
#include "sheet/diagrams.h"
#include "sheet/heat_block.h"
#include "sheet/sheet_text.h"
#include "sheet/weapons_table.h"

namespace tarvex {

namespace {

using sheet::trimmed;

// A maker's name and the engine ratings credited to it.
struct Maker {
    const char* name;
    std::vector<int> ratings;
};

// Which maker's engine a rating is, as the published designs of each rating name it.
const std::array<Maker, 13> engineMakers{{
    {"Omni", {10, 25, 70, 145, 175, 290}},
    {"GM",
     {15, 40, 45, 75, 110, 115, 120, 150, 155, 180, 185, 210, 235, 270, 295, 305, 315, 375, 380}},
    {"Pitban", {20, 240, 285, 320}},
    {"Nissan", {30, 65, 95, 195, 200}},
    {"VOX", {35, 55, 80, 165, 225, 280, 325, 330, 340}},
    {"DAV", {50, 85, 90, 105, 170, 190, 220}},
    {"Leenex", {60, 140, 230, 335}},
    {"Hermes", {100, 135, 360, 365, 395}},
    {"Vlar", {125, 205, 265, 300, 345}},
    {"Magna", {130, 245, 250, 260, 310, 350, 370, 390}},
    {"LTV", {160, 355, 385, 400}},
    {"Core Tek", {215, 275}},
    {"Strand", {255}},
}};

constexpr int headerSize = 10;
constexpr int textSize = 8;

}  // namespace

std::string techBaseLine(const MechDesign& d) {
    std::string line = "Tech Base:";
    line += d.techBase == TechBase::Clan ? " Clan" : " Inner Sphere";
    if (d.omni == OmniChoice::Omni) line += " Omni";
    return line;
}

std::string mechTypeLine(const MechDesign& d) {
    // Each name starts with a space so that it follows the colon; the index is the mech type's
    // code.
    static constexpr std::array<const char*, 4> types{"", " Bi-ped", " Armless", " Quad"};
    return std::string("Mech Type:") + types[static_cast<std::size_t>(code(d.mechType))];
}

std::string engineLine(const MechDesign& d) {
    static constexpr std::array<const char*, 5> types{"", "", "Compact", "XL", "XXL"};
    const auto t = static_cast<std::size_t>(code(d.engine));
    // A rating above largeEngineRating gets "Large " in front, and any other rating gets one
    // space. trimmed removes that space along with the gap an empty type leaves: a 300 XL gives
    // "XL Engine: 300 Vlar" and a standard 250 gives "Engine: 250 Magna".
    std::string line = d.engineRating > largeEngineRating ? "Large " : " ";
    line += types[t];
    line += " Engine: " + std::to_string(d.engineRating) + " " + engineMaker(d.engineRating);
    return trimmed(line);
}

std::string gyroLine(const MechDesign& d) {
    static constexpr std::array<const char*, 5> gyros{"", "Standard", "Compact", "Heavy Duty",
                                                      "XL"};
    return std::string(gyros[static_cast<std::size_t>(code(d.gyro))]) + " Gyro";
}

namespace {

// A tonnage figure in its six-character field, so that the decimal points line up.
std::string tonnageField(float tons) {
    // Right-aligned in six characters and printed in a fixed-width font, so 4.50 becomes two
    // spaces then 4.50 and its decimal point sits under the one in 12.00.
    return sheet::rightAligned(formatFixed2(tons), 6);
}

int printHeader(const MechDesign& d, SheetPen& pen) {
    // The header lines sit at fixed y values, the right-hand figures use their own x, and the rule
    // at 900 is returned.
    const int x = dataColumnX;
    pen.printText(x, 0, headerSize, true, d.designName);
    pen.printText(x, 300, textSize, false, techBaseLine(d));
    pen.printText(10200, 300, textSize, false, "BV: " + ratingText(d.battleValue));
    pen.printText(x, 450, textSize, false, mechTypeLine(d));
    pen.printText(10200, 450, textSize, false, "CV: " + ratingText(d.combatValue));
    pen.printText(x, 600, textSize, false, "Tonnage: " + std::to_string(d.mechWeight));
    pen.printText(10125, 600, textSize, false, "Cost: " + ratingText(d.mechCost));
    pen.line(x, 900, dataColumnRight, 900);
    return 900;
}

int printMovement(const MechDesign& d, SheetPen& pen) {
    const int x = dataColumnX;
    pen.printText(x, 1050, headerSize, true, "Movement:");
    pen.printText(x, 1350, textSize, false, "Walk: " + formatHash(d.walk.value));
    pen.printText(9100, 1350, textSize, false, engineLine(d));
    std::string run = "  Run: " + std::to_string(d.run);
    if (d.runMascVisible) run += " (" + std::to_string(d.runMasc) + ")";
    pen.printText(x, 1500, textSize, false, run);
    pen.printText(9100, 1500, textSize, false, gyroLine(d));
    // Walk and Run are fixed at 1350 and 1500. Jump and Boosters each add a row only when present,
    // and the rule falls 300 below the last printed row.
    int y = 1500;
    if (d.jumpRating.value > 0) {
        y += sheet::rowPitch;
        pen.printText(x, y, textSize, false, "Jump: " + formatHash(d.jumpRating.value));
    }
    if (d.jumpSecondary) {
        y += sheet::rowPitch;
        pen.printText(x, y, textSize, false, "Boosters: " + formatHash(d.jumpBoosters.value));
    }
    y += 300;
    pen.line(x, y, dataColumnRight, y);
    return y;
}

int printTonnageSummary(const MechDesign& d, SheetPen& pen, int y) {
    const int x = dataColumnX;
    // Figures print 1760 to the right of the labels in Courier New, with the font switched back
    // after each one so that the labels stay in the body font.
    const int figures = x + 1760;
    y += sheet::rowPitch;
    pen.printText(x, y, headerSize, true, "Tonnage Allocation Summary");
    y += sheet::rowPitch;
    // The parts and what is left, row by row; the total closes the summary below a rule.
    for (SummaryCategory category : allSummaryCategories) {
        // Total is skipped in the loop and printed after a short rule that runs from the figure
        // column to x+2350.
        if (category == SummaryCategory::Total) continue;
        y += sheet::rowPitch;
        pen.printText(x, y, textSize, false, categoryLabel(d, category));
        pen.setFont(SheetFont::CourierNew);
        pen.printText(figures, y, textSize, false, tonnageField(d.tonnage[category]));
        pen.setFont(SheetFont::TimesNewRoman);
    }
    y += sheet::rowPitch;
    pen.line(figures, y, x + 2350, y);
    y += 50;
    pen.printText(x, y + 40, textSize, true, categoryLabels[SummaryCategory::Total]);
    pen.setFont(SheetFont::CourierNew);
    pen.printText(figures, y, textSize, true, tonnageField(d.tonnage[SummaryCategory::Total]));
    pen.setFont(SheetFont::TimesNewRoman);
    y += 300;
    pen.line(x, y, dataColumnRight, y);
    return y;
}


}  // namespace

std::string engineMaker(int rating) {
    // The first maker that lists the rating wins; a rating no maker lists, such as 420, gives an
    // empty name.
    for (const Maker& maker : engineMakers)
        if (std::find(maker.ratings.begin(), maker.ratings.end(), rating) != maker.ratings.end())
            return maker.name;
    return {};
}

int printCircles(SheetPen& pen, int x, int y, int count) {
    pen.setFont(SheetFont::CourierNew);
    int cx = x;
    // Ten circles to a row, 100 apart. A new row starts only while more circles remain, so 25
    // circles use three rows and return the third row's y, while 10 circles return y itself and 0
    // leave it unchanged.
    for (int k = 1; k <= count; ++k) {
        pen.printText(cx, y, 8, false, "O");
        if (k % 10 == 0 && k < count) {
            cx = x;
            y += sheet::rowPitch;
        } else {
            cx += 100;
        }
    }
    pen.setFont(SheetFont::TimesNewRoman);
    return y;
}

int printDataColumnTop(const Editor& editor, SheetPen& pen) {
    const MechDesign& d = editor.design;
    printHeader(d, pen);
    const int y = printMovement(d, pen);
    return printTonnageSummary(d, pen, y);
}

void drawRecordSheet(const Editor& editor, SheetPrinter& printer) {
    SheetPen pen(printer);
    pen.setFont(SheetFont::TimesNewRoman);
    // A vertical divider down the whole sheet. The diagrams start their own y from the top,
    // independent of the data column.
    pen.line(sheetDividerX, 0, sheetDividerX, sheetBottom);
    const int summaryEnd = printDataColumnTop(editor, pen);
    printHeatBlock(editor.design, editor.table, pen, summaryEnd);
    const int tableTop = printDiagrams(editor.design, pen);
    printWeaponsTable(editor, pen, tableTop);
    printCriticalTable(editor.design, pen);
}

bool prepareRecordSheet(Editor& editor) {
    MechDesign& d = editor.design;
    if (d.designName.empty()) {
        // Only an empty name prompts; a reply of only spaces trims to empty and cancels the print.
        const std::string name =
            trimmed(editor.host.askText("Enter the Mech Name:", "Mech Name", ""));
        if (name.empty()) {
            editor.host.message("Mech name not specified; Print request cancelled.");
            return false;
        }
        d.designName = name;
    }
    // The ratings are stored on the editor's own design, so the header's BV, CV and cost are
    // current.
    computeRatings(editor.design, editor.table);
    return true;
}

bool printPreparedSheet(Editor& editor, SheetPrinter& printer) {
    // The busy pointer is held while drawing and released before the error message is shown.
    BusyPointer busy(editor.host);
    try {
        drawRecordSheet(editor, printer);
        // The document is ended only after the whole sheet is drawn without a printer failure;
        // other exceptions are not caught here.
        printer.endDocument();
    } catch (const PrinterFailure& failure) {
        busy.release();
        editor.host.message(failure.what(), "Print Error");
        return false;
    }
    return true;
}

}  // namespace tarvex
