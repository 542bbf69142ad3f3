/*
 * Builds a readout of a design and renders it as plain text, Markdown or a single HTML page.
 * buildReadout rates a copy of the editor's design and gathers the title, an ordered list of label
 * and value facts, one armor row per shown location, and the record sheet's weapon rows; the facts
 * reuse the record sheet's line builders. Each renderer turns the armor and weapon lists into a
 * Table of heads, rows and per-column alignment and formats it in its own syntax, so a column
 * added to a table reaches all three formats. readoutFormatForFile picks the format from a file
 * name.
 */
#include "sheet/readout.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include "model/formats.h"
#include "ratings/battle_value.h"
#include "ratings/ratings.h"
#include "sheet/diagrams.h"
#include "sheet/heat_block.h"
#include "sheet/record_sheet.h"
#include "sheet/sheet_text.h"

namespace tarvex {

namespace {

// Indexed by the cockpit's code; entry 0 is empty.
constexpr std::array<const char*, 6> cockpitNames{
    "", "Standard", "Command Console", "Enhanced Imaging", "Small", "Torso Mounted"};

// "Tech Base: Clan Omni" -> "Clan Omni".
std::string afterLabel(const std::string& line) {
    // A line without ": " comes back whole.
    const auto colon = line.find(": ");
    return colon == std::string::npos ? line : line.substr(colon + 2);
}

// "XL Engine: 300 Vlar" -> "XL Engine 300 Vlar"; a standard engine says so.
std::string engineText(const MechDesign& d) {
    const std::string line = engineLine(d);
    const auto colon = line.find(": ");
    if (colon == std::string::npos) return line;
    std::string type = line.substr(0, colon);
    // engineLine trims a standard engine's line down to "Engine: ...", so the bare word marks a
    // standard engine; "Large Engine" is kept as it is.
    if (type == "Engine") type = "Standard Engine";
    return type + " " + line.substr(colon + 2);
}

// Walk 5, run 8, MASC run 10 and jump 5 read "Walk 5, Run 8 (10), Jump 5". Boosters are added
// whenever jumpSecondary is set, even with no jump.
std::string movementText(const MechDesign& d) {
    std::string text = "Walk " + std::to_string(d.walk.value) + ", Run " + std::to_string(d.run);
    if (d.runMascVisible) text += " (" + std::to_string(d.runMasc) + ")";
    if (d.jumpRating.value > 0) text += ", Jump " + std::to_string(d.jumpRating.value);
    if (d.jumpSecondary) text += ", Boosters " + std::to_string(d.jumpBoosters.value);
    return text;
}

// The eleven heads match weaponCells and the alignment list in weaponTable, column for column.
const std::vector<std::string> weaponHeads{"Qty",   "Item", "Loc",  "Heat", "Dmg",  "Min",
                                           "Short", "Med",  "Long", "Tons", "Slots"};
const std::vector<std::string> armorHeads{"Location", "Front", "Rear", "Internal"};

std::vector<std::string> weaponCells(const WeaponRow& row) {
    // A quantity of zero leaves the cell blank, and zero criticals show as a dash.
    return {row.quantity > 0 ? std::to_string(row.quantity) : "",
            row.name,
            row.location,
            row.heat,
            row.damage,
            row.minimum,
            row.shortRange,
            row.mediumRange,
            row.longRange,
            sheet::trimmed(formatWeight(row.weight)),
            row.criticals > 0 ? std::to_string(row.criticals) : "-"};
}

std::vector<std::string> armorCells(const ArmorReadoutRow& row) {
    // A location without rear armor shows a dash in the Rear column.
    return {row.location, std::to_string(row.front), row.rear ? std::to_string(*row.rear) : "-",
            std::to_string(row.internal)};
}

// Each row has as many cells as there are heads, and leftAligned has one entry per head: the
// renderers index all three by column.
struct Table {
    std::vector<std::string> heads;
    std::vector<std::vector<std::string>> rows;
    std::vector<bool> leftAligned;  // per column: text left, figures right
};

Table weaponTable(const Readout& r) {
    // Only the item and location columns are left-aligned.
    Table t{weaponHeads,
            {},
            {false, true, true, false, false, false, false, false, false, false, false}};
    for (const WeaponRow& row : r.weapons) t.rows.push_back(weaponCells(row));
    return t;
}

Table armorTable(const Readout& r) {
    Table t{armorHeads, {}, {true, false, false, false}};
    for (const ArmorReadoutRow& row : r.armor) t.rows.push_back(armorCells(row));
    return t;
}

// ---- Plain text ---------------------------------------------------------------------

std::string padded(const std::string& text, std::size_t width, bool left) {
    // Text longer than the width is returned whole, never cut.
    const std::string fill(width > text.size() ? width - text.size() : 0, ' ');
    return left ? text + fill : fill + text;
}

void textTable(std::string& out, const Table& t) {
    // Each column is as wide as its longest cell, head included: a Qty column holding 2 and 10 is
    // 3 wide and prints 2 as two spaces then 2.
    std::vector<std::size_t> widths(t.heads.size());
    for (std::size_t c = 0; c < t.heads.size(); ++c) {
        widths[c] = t.heads[c].size();
        for (const auto& row : t.rows) widths[c] = std::max(widths[c], row[c].size());
    }
    const auto line = [&](const std::vector<std::string>& cells) {
        std::string text;
        for (std::size_t c = 0; c < cells.size(); ++c) {
            if (c > 0) text += "  ";
            text += padded(cells[c], widths[c], t.leftAligned[c]);
        }
        // Drops the right-side padding of the last column. A line of only spaces has no non-space
        // character, so npos + 1 wraps to 0 and the whole line is erased.
        text.erase(text.find_last_not_of(' ') + 1);
        out += text + "\n";
    };
    line(t.heads);
    std::vector<std::string> rule;
    for (const std::size_t w : widths) rule.emplace_back(w, '-');
    line(rule);
    for (const auto& row : t.rows) line(row);
}

std::string renderText(const Readout& r) {
    // The underline of equals signs is as long as the name in bytes.
    std::string out = r.name + "\n" + std::string(r.name.size(), '=') + "\n";
    std::size_t labelWidth = 0;
    // Labels are padded to the longest label plus its colon, so "Battle Value" gives 13 and every
    // value starts in the same column.
    for (const auto& [label, value] : r.facts) labelWidth = std::max(labelWidth, label.size() + 1);
    for (const auto& [label, value] : r.facts)
        out += padded(label + ":", labelWidth, true) + " " + value + "\n";
    out += "\nArmor and Internal Structure\n";
    textTable(out, armorTable(r));
    out += "\nWeapons and Equipment\n";
    if (r.weapons.empty())
        out += "(none)\n";
    else
        textTable(out, weaponTable(r));
    return out;
}

// ---- Markdown -----------------------------------------------------------------------

// A cell keeps its text; a bar would end the cell and a backslash escape the next mark.
std::string markdownCell(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == '|' || c == '\\' || c == '*' || c == '_' || c == '`' || c == '[' || c == ']' ||
            c == '<' || c == '>' || c == '#')
            out += '\\';
        out += c;
    }
    return out;
}

void markdownTable(std::string& out, const Table& t) {
    const auto line = [&](const std::vector<std::string>& cells) {
        out += "|";
        for (const std::string& cell : cells) out += " " + markdownCell(cell) + " |";
        out += "\n";
    };
    line(t.heads);
    out += "|";
    // The alignment row follows the heads: :--- for left columns, ---: for right ones.
    for (std::size_t c = 0; c < t.heads.size(); ++c)
        out += t.leftAligned[c] ? " :--- |" : " ---: |";
    out += "\n";
    for (const auto& row : t.rows) line(row);
}

std::string renderMarkdown(const Readout& r) {
    std::string out = "# " + markdownCell(r.name) + "\n\n";
    for (const auto& [label, value] : r.facts)
        out += "- **" + label + ":** " + markdownCell(value) + "\n";
    out += "\n## Armor and Internal Structure\n\n";
    markdownTable(out, armorTable(r));
    out += "\n## Weapons and Equipment\n\n";
    if (r.weapons.empty())
        out += "(none)\n";
    else
        markdownTable(out, weaponTable(r));
    return out;
}

// ---- HTML ---------------------------------------------------------------------------

std::string escaped(const std::string& text) {
    std::string out;
    // Five characters become entities; every other byte, UTF-8 sequences included, is copied as it
    // is.
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

void htmlTable(std::string& out, const Table& t) {
    out += "<table>\n<thead><tr>";
    for (std::size_t c = 0; c < t.heads.size(); ++c)
        out += std::string("<th") + (t.leftAligned[c] ? ">" : " class=\"num\">") +
               escaped(t.heads[c]) + "</th>";
    out += "</tr></thead>\n<tbody>\n";
    for (const auto& row : t.rows) {
        out += "<tr>";
        for (std::size_t c = 0; c < row.size(); ++c)
            out += std::string("<td") + (t.leftAligned[c] ? ">" : " class=\"num\">") +
                   escaped(row[c]) + "</td>";
        out += "</tr>\n";
    }
    out += "</tbody>\n</table>\n";
}

// Small, black on white, and tables that break between rows: it reads on screen and
// prints on one page.
constexpr const char* htmlStyle =
    "body { font-family: sans-serif; font-size: 10pt; color: #000; background: #fff; "
    "margin: 1em; }\n"
    "h1 { font-size: 14pt; margin: 0 0 0.4em 0; }\n"
    "h2 { font-size: 11pt; margin: 1em 0 0.3em 0; }\n"
    "table { border-collapse: collapse; }\n"
    "th, td { border: 1px solid #888; padding: 1px 6px; text-align: left; }\n"
    "th.num, td.num { text-align: right; }\n"
    "table.facts th, table.facts td { border: none; padding: 0 6px 0 0; }\n"
    "tr { page-break-inside: avoid; }\n";

std::string renderHtml(const Readout& r) {
    // The name is escaped for both the title and the heading; the facts go in a borderless table
    // of class facts.
    std::string out =
        "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\" />\n<title>" +
        escaped(r.name) + "</title>\n<style>\n" + htmlStyle + "</style>\n</head>\n<body>\n<h1>" +
        escaped(r.name) + "</h1>\n<table class=\"facts\">\n<tbody>\n";
    for (const auto& [label, value] : r.facts)
        out += "<tr><th>" + escaped(label) + ":</th><td>" + escaped(value) + "</td></tr>\n";
    out += "</tbody>\n</table>\n<h2>Armor and Internal Structure</h2>\n";
    htmlTable(out, armorTable(r));
    out += "<h2>Weapons and Equipment</h2>\n";
    if (r.weapons.empty())
        out += "<p>(none)</p>\n";
    else
        htmlTable(out, weaponTable(r));
    out += "</body>\n</html>\n";
    return out;
}

}  // namespace

int readoutArmorPoints(const MechDesign& d) {
    // Only positions the design shows add their armor.
    int points = 0;
    for (const ArmorPosition p : allArmorPositions)
        if (armorPositionShown(d, p)) points += d.armor[p];
    return points;
}

int readoutArmorMaximum(const MechDesign& d) {
    int maximum = 0;
    for (const Location location : allLocations)
        if (locationShown(d, location)) maximum += d.armorMaximum[frontOf(location)];
    return maximum;
}

std::string readoutMechType(const MechDesign& d) {
    return afterLabel(mechTypeLine(d));
}

Readout buildReadout(const Editor& editor) {
    // The ratings are worked out on a copy: a readout only reads the design.
    MechDesign rated = editor.design;
    computeRatings(rated, editor.table);
    const MechDesign& d = rated;

    Readout r;
    // An empty name is shown as Unnamed Mech; the design itself keeps the empty name.
    r.name = d.designName.empty() ? "Unnamed Mech" : d.designName;
    const int maximum = readoutArmorMaximum(d);
    // Standard armor and structure get fixed names; other types reuse the sheet's diagram
    // headings.
    const std::string armorName =
        d.armorType == ArmorType::Standard ? "Standard Armor" : armorHeadingText(d);
    const std::string structureName =
        d.internal == InternalType::Standard ? "Standard Internal" : structureHeadingText(d);
    const int sinks = sheetHeatSinkCount(d, editor.table);
    // Dissipation is rounded half away from zero, so 20.5 reads as 21.
    const auto dissipation = static_cast<int>(std::lround(heatDissipated(d, editor.table)));

    // The renderers print the facts in this order. Tonnage reads, for example, "75 tons (74.50
    // used)": the chassis weight, then the used total in two decimals.
    r.facts = {
        {"Tonnage", std::to_string(d.mechWeight) + " tons (" +
                        formatFixed2(d.tonnage[SummaryCategory::Total]) + " used)"},
        {"Tech Base", afterLabel(techBaseLine(d))},
        {"Mech Type", readoutMechType(d)},
        {"Battle Value", ratingText(d.battleValue)},
        {"Price", ratingText(d.mechCost) + " C-Bills"},
        {"Movement", movementText(d)},
        {"Engine", engineText(d)},
        {"Gyro", gyroLine(d)},
        {"Cockpit", cockpitNames[static_cast<std::size_t>(code(d.cockpit))]},
        {"Structure", structureName},
        {"Armor", armorName + ", " + std::to_string(readoutArmorPoints(d)) + " of " +
                      std::to_string(maximum) + " points"},
        {"Heat Sinks", std::to_string(sinks) + " " + heatSinkTypeName(d) + ", dissipating " +
                           std::to_string(dissipation)},
    };

    // Rows follow allLocations and skip locations the design does not show; rear is filled only
    // where rearOf names a position.
    for (const Location location : allLocations) {
        if (!locationShown(d, location)) continue;
        ArmorReadoutRow row;
        row.location = diagramLabel(d, location);
        row.front = d.armor[frontOf(location)];
        if (const auto rear = rearOf(location)) row.rear = d.armor[*rear];
        row.internal = d.internalPoints[location];
        r.armor.push_back(row);
    }

    // The weapon rows come from an editor over the rated copy, and items not yet placed are listed
    // too.
    const Editor ratedEditor{rated, editor.table, editor.host, editor.programFolder};
    forEachWeaponRow(
        ratedEditor, [&](const WeaponRow& row) { r.weapons.push_back(row); },
        UnplacedItems::Listed);
    return r;
}

std::string renderReadout(const Readout& readout, ReadoutFormat format) {
    // Any value not named in the switch also gets plain text.
    switch (format) {
        case ReadoutFormat::Markdown:
            return renderMarkdown(readout);
        case ReadoutFormat::Html:
            return renderHtml(readout);
        case ReadoutFormat::Text:
            break;
    }
    return renderText(readout);
}

std::string readoutOf(const Editor& editor, ReadoutFormat format) {
    return renderReadout(buildReadout(editor), format);
}

ReadoutFormat readoutFormatForFile(const std::string& fileName) {
    const auto dot = fileName.rfind('.');
    // Only the part after the last dot counts; a name with no dot has an empty extension and reads
    // as text.
    std::string extension = dot == std::string::npos ? "" : fileName.substr(dot + 1);
    // Each character passes through unsigned char, so tolower never receives a negative value;
    // "Sheet.HTML" then counts as html.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == "md" || extension == "markdown") return ReadoutFormat::Markdown;
    if (extension == "html" || extension == "htm") return ReadoutFormat::Html;
    return ReadoutFormat::Text;
}

}  // namespace tarvex
