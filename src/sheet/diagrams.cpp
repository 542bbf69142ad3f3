/*
 * Prints the top of the record sheet: the title, the front armor diagram with its armor factor,
 * the rear armor of the three torsos, and the internal structure diagram beside them, framed by
 * ruled lines. Each diagram is three columns of location blocks, a bold label followed by one
 * circle per point; a block answers where it ended, the next starts a gap below, and the tallest
 * column sets where the following section begins. Headings come from tables indexed by the
 * design's armor and structure codes. printDiagrams answers the y where the next part of the sheet
 * may start.
 */
#include "sheet/diagrams.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "sheet/record_sheet.h"
#include "sheet/sheet_text.h"

namespace tarvex {

namespace {

struct Heading {
    const char* text;
    int x;  // chosen so that the heading stands over its diagram
};

// Indexed by the armor type's code; entry 0 is never chosen, since headingFor falls back to entry
// 1.
constexpr std::array<Heading, 8> armorHeadings{{{"", 1600},
                                                {"Armor", 1600},
                                                {"Ferro Fibrous Armor", 1300},
                                                {"Hardened Armor", 1250},
                                                {"Light Ferro Fibrous Armor", 850},
                                                {"Heavy Ferro Fibrous Armor", 800},
                                                {"Laser Reflective Armor", 1000},
                                                {"Blazer Armor", 1350}}};

constexpr std::array<Heading, 5> structureHeadings{{{"", 5000},
                                                    {"Internal Structure", 5000},
                                                    {"Endo Steel Internal", 4950},
                                                    {"Composite Internal", 4900},
                                                    {"Reinforced Internal", 4950}}};

constexpr PerLocation<const char*> quadDiagramLabels{{"", "Head", "Left Torso", "Center Torso",
                                                      "Right Torso", "Front LL", "Front RL",
                                                      "Back LL", "Back RL"}};

constexpr int columnTop = 700;
constexpr int blockGap = 300;

template <std::size_t N, typename Choice>
const Heading& headingFor(const std::array<Heading, N>& table, Choice choice) {
    const int c = code(choice);
    // Any code outside 1..N-1, including 0, gets entry 1: an armor code of 9 prints "Armor" at
    // 1600.
    return c >= 1 && c < static_cast<int>(N) ? table[static_cast<std::size_t>(c)] : table[1];
}

// A label and one circle per point; ends at the y of its last row of circles.
int printBlock(SheetPen& pen, const char* label, int x, int y, int points) {
    pen.printText(x, y, 8, true, label);
    return printCircles(pen, x, y + sheet::rowPitch, points);
}

// One column of the blocks of `locations` from the top of the diagrams; arms are left
// out of an armless design and the blocks below move up. `points` gives each count.
template <typename Points>
int printColumn(const MechDesign& d, SheetPen& pen, int x,
                std::initializer_list<Location> locations, Points points) {
    int y = columnTop;
    bool first = true;
    for (Location location : locations) {
        // A hidden location takes no space, so the blocks below it move up.
        if (!locationShown(d, location)) continue;
        // The first block shown starts at columnTop itself; later ones start a gap below the one
        // before.
        if (!first) y += blockGap;
        y = printBlock(pen, diagramLabel(d, location), x, y, points(location));
        first = false;
    }
    // columnTop when no location in the column is shown.
    return y;
}

}  // namespace

const char* diagramLabel(const MechDesign& design, Location location) {
    // A quad takes its own labels, such as "Front LL"; other designs use the location names.
    return design.mechType == MechType::Quad ? quadDiagramLabels[location]
                                             : locationNames[location];
}

const char* armorHeadingText(const MechDesign& design) {
    return headingFor(armorHeadings, design.armorType).text;
}

const char* structureHeadingText(const MechDesign& design) {
    return headingFor(structureHeadings, design.internal).text;
}

int printDiagrams(const MechDesign& d, SheetPen& pen) {
    pen.setFont(SheetFont::TimesNewRoman);
    pen.printText(1850, 0, 10, true, "Vantrel Record Sheet - The Tarvex");

    const Heading& armorHeading = headingFor(armorHeadings, d.armorType);
    pen.printText(armorHeading.x, 400, 9, true, armorHeading.text);
    // Each location's front armor position gives its circle count.
    const auto front = [&](Location location) { return d.armor[frontOf(location)]; };
    const int leftFront = printColumn(
        d, pen, 200, {Location::LeftTorso, Location::LeftArm, Location::LeftLeg}, front);
    int middleFront = printColumn(d, pen, 1400, {Location::Head, Location::CenterTorso}, front);
    // The armor factor line sits a gap below the head and center torso blocks.
    middleFront += blockGap;
    pen.printText(1600, middleFront, 8, true, "AF:");
    pen.printText(1950, middleFront, 8, false, sheet::trimmed(std::to_string(d.armorVal)));
    const int rightFront = printColumn(
        d, pen, 2600, {Location::RightTorso, Location::RightArm, Location::RightLeg}, front);
    const int frontEnd = std::max({leftFront, middleFront, rightFront});

    // The rear section starts 400 below the tallest front column, with a rule 150 above its
    // heading.
    const int rear = frontEnd + 400;
    pen.line(0, rear - 150, 3600, rear - 150);
    pen.printText(1400, rear, 9, true, "Rear Armor");
    const int rearTop = rear + 300;
    // All three torso rear blocks print side by side from the same top; the lowest end sets the
    // section's end.
    const int rearEnd = std::max(
        {printBlock(pen, "Left Torso", 200, rearTop, d.armor[ArmorPosition::LeftTorsoRear]),
         printBlock(pen, "Center Torso", 1400, rearTop, d.armor[ArmorPosition::CenterTorsoRear]),
         printBlock(pen, "Right Torso", 2600, rearTop, d.armor[ArmorPosition::RightTorsoRear])});

    const Heading& structureHeading = headingFor(structureHeadings, d.internal);
    pen.printText(structureHeading.x, 400, 9, true, structureHeading.text);
    const auto inner = [&](Location location) { return d.internalPoints[location]; };
    // The structure columns start at the same top as the front armor, right of the divider, so
    // they stand beside both armor sections.
    const int structureEnd = std::max(
        {printColumn(d, pen, 4000, {Location::LeftTorso, Location::LeftArm, Location::LeftLeg},
                     inner),
         printColumn(d, pen, 5200, {Location::Head, Location::CenterTorso}, inner),
         printColumn(d, pen, 6400, {Location::RightTorso, Location::RightArm, Location::RightLeg},
                     inner)});

    // The frame depends on whichever side ends lower: a vertical divider at x 3800 and a
    // full-width rule beneath both.
    const int bottom = std::max(rearEnd, structureEnd) + 50;
    pen.line(3800, 600, 3800, bottom + 150);
    pen.line(0, bottom + 350, 7421, bottom + 350);
    return bottom + 500;
}

}  // namespace tarvex
