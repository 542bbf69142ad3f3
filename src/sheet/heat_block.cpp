/*
 * Prints the lower blocks of the record sheet's data column: the heat sinks with one circle per
 * sink, one or two warrior data boxes, and the heat scale. Each block starts from the y it is
 * given, prints downward and ends with a rule whose y it returns. printHeatBlock chains the blocks
 * in that order, starting from where the tonnage summary ends. The sheet's heat sink count is also
 * worked out here, and the readout uses the same function, so both show the same figure.
 */
#include "sheet/heat_block.h"

#include <array>
#include <string>

#include "model/formats.h"
#include "sheet/record_sheet.h"
#include "sheet/sheet_text.h"

namespace tarvex {

namespace {

// Every block here prints at the data column's left edge.
constexpr int x = dataColumnX;

// Indexed by the heat sink type's code; entry 0 is empty.
constexpr std::array<const char*, 5> heatSinkTypes{"", "Single", "Double", "Compact", "Laser"};

// One line of the heat scale; tripleStrength replaces standard only for a design with triple
// strength myomer.
struct HeatLine {
    const char* standard;
    const char* tripleStrength;  // nullptr: the same line
};

// Heat 30 down to 0. Triple strength myomer works hardest when hot: its movement
// penalties are a point smaller, and at 9 it gains speed and doubles physical damage.
constexpr std::array<HeatLine, 31> heatScale{{
    {"[30] Automatic Shutdown", nullptr},
    {"[29]", nullptr},
    {"[28] Ammo Explosion, avoid on 8+", nullptr},
    {"[27]", nullptr},
    {"[26] Shutdown, avoid on 10+", nullptr},
    {"[25] -5 Movement Points", "[25] -4 Movement Point"},
    {"[24] +4 Modifier to Fire", nullptr},
    {"[23] Ammo Explosion, avoid on 6+", nullptr},
    {"[22] Shutdown, avoid on 8+", nullptr},
    {"[21]", nullptr},
    {"[20] -4 Movement Points", "[20] -3 Movement Point"},
    {"[19] Ammo Explosion, avoid on 4+", nullptr},
    {"[18] Shutdown, avoid on 6+", nullptr},
    {"[17] +3 Modifier to Fire", nullptr},
    {"[16]", nullptr},
    {"[15] -3 Movement Points", "[15] -2 Movement Point"},
    {"[14] Shutdown, avoid on 4+", nullptr},
    {"[13] +2 Modifier to Fire", nullptr},
    {"[12]", nullptr},
    {"[11]", nullptr},
    {"[10] -2 Movement Points", "[10] -1 Movement Points"},
    {"[09]", "[09] +1 Movement Point, Double physical damage"},
    {"[08] +1 Modifier to Fire", nullptr},
    {"[07]", nullptr},
    {"[06]", nullptr},
    {"[05] -1 Movement Point", nullptr},
    {"[04]", nullptr},
    {"[03]", nullptr},
    {"[02]", nullptr},
    {"[01]", nullptr},
    {"[00]", nullptr},
}};

int printHeatSinks(const MechDesign& d, const EquipmentTable& table, SheetPen& pen, int y) {
    y += sheet::rowPitch;
    pen.printText(x, y, 10, true, "Heat Sinks");
    const int type = code(d.heatSinkType);
    y += 300;
    pen.printText(x, y, 8, false, std::string("Type of Heat Sinks: ") + heatSinkTypes[type]);
    const int n = sheetHeatSinkCount(d, table);
    std::string total = "Total Heat Sinks: " + formatHash(n);
    // Double and laser heat sinks each shed two points of heat.
    if (d.heatSinkType == HeatSinkType::Double || d.heatSinkType == HeatSinkType::Laser)
        total += " (" + sheet::trimmed(formatHash(2 * n)) + ")";
    y += sheet::rowPitch;
    pen.printText(x, y, 8, false, total);

    y += sheet::rowPitch;
    pen.setFont(SheetFont::CourierNew);
    int cx = x;
    // Circles run 20 to a row, with a wider gap after the tenth. For 23 sinks, circles 1-10 step
    // 100 from x, the 11th sits at x+1150 after the 250 gap, the 20th at x+2050, and 21-23 start
    // the next row.
    for (int k = 1; k <= n; ++k) {
        pen.printText(cx, y, 8, false, "O");
        if (k % 20 == 0) {
            // A full row begins the next one even after the last circle.
            y += sheet::rowPitch;
            cx = x;
        } else {
            cx += k % 10 == 0 ? 250 : 100;
        }
    }
    // Back to the body font for the rule and for the blocks that follow.
    pen.setFont(SheetFont::TimesNewRoman);
    y += 300;
    pen.line(x, y, dataColumnRight, y);
    return y;
}

// Blank fields a pilot fills in by hand; the design is not read.
int printWarriorData(SheetPen& pen, int y, const char* title) {
    y += sheet::rowPitch;
    pen.printText(x, y, 10, true, title);
    y += 300;
    pen.printText(x, y, 8, false, "Pilot Name: ______________________");
    y += 170;
    pen.printText(x, y, 8, false, "Gunnery:________  Piloting:________");
    y += 300;
    pen.printText(x, y, 8, false, "Hits Taken:");
    y += sheet::rowPitch;
    pen.printText(x, y, 8, false, "1st     2nd     3rd     4th     5th      6th");
    y += sheet::rowPitch;
    pen.printText(x, y, 8, false, "(3)     (5)      (7)     (10)    (11)   (Dead)");
    y += 300;
    pen.line(x, y, dataColumnRight, y);
    return y;
}

}  // namespace

const char* heatSinkTypeName(const MechDesign& design) {
    return heatSinkTypes[static_cast<std::size_t>(code(design.heatSinkType))];
}

int sheetHeatSinkCount(const MechDesign& design, const EquipmentTable& table) {
    // The set count comes first. Rows are 1-based up to size inclusive, and only live rows count,
    // so 10 set plus two mounted heat sink items gives 12.
    int n = design.heatSinks.value;
    for (int row = 1; row <= design.mounted.size(); ++row)
        if (design.mounted.isLive(row) &&
            table.traits(design.mounted[row]).in(ItemFamily::HeatSink))
            ++n;
    return n;
}

void printHeatBlock(const MechDesign& d, const EquipmentTable& table, SheetPen& pen, int y) {
    // The font is set first because the heat sink block prints its first lines without setting
    // one.
    pen.setFont(SheetFont::TimesNewRoman);
    y = printHeatSinks(d, table, pen, y);
    y = printWarriorData(pen, y, "Warrior Data");
    if (d.cockpit == Cockpit::CommandConsole)
        y = printWarriorData(pen, y, "2nd Warrior Data (Command Console)");

    y += sheet::rowPitch;
    pen.printText(x, y, 10, true, "Heat Scale");
    y += sheet::rowPitch;
    // With triple strength myomer, each line that has a second text prints that text instead; at
    // heat 9, for example, it adds the speed and damage bonus.
    const bool tsm = d.myomer == Myomer::TripleStrength;
    for (const HeatLine& line : heatScale) {
        y += sheet::rowPitch;
        pen.printText(x, y, 8, false,
                      tsm && line.tripleStrength ? line.tripleStrength : line.standard);
    }
}

}  // namespace tarvex
