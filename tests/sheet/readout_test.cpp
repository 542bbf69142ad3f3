/*
 * Tests for the readout built from an editor's design. A ReadoutDesign mounts items over the
 * shipped database, buildReadout turns the editor's state into facts, armor rows and weapon rows,
 * and renderReadout writes them as plain text, Markdown or HTML. The weapon rows are compared cell
 * by cell with the rows the printed sheet draws, after the plain-text table is cut back into cells
 * at its dashed rule. Further tests check that building the readout leaves the design untouched,
 * that unplaced items are listed instead of halting, that Markdown escapes its bars, and that the
 * output format follows the file extension.
 */
#include "sheet/readout.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "model/formats.h"
#include "model/slot_upkeep.h"
#include "ratings/ratings.h"
#include "sheet/sheet_support.h"
#include "sheet/sheet_text.h"
#include "sheet/weapons_table.h"

namespace tarvex::test {
namespace {

using Texts = std::vector<std::string>;

// A design over the shipped database with rows of every kind the sheet knows.
struct ReadoutDesign {
    Fixture f;
    // Declared after f, so the reference binds to a design that is already constructed.
    MechDesign& d = f.design;
    ReadoutDesign() { d.designName = "Test Pattern"; }
    // Looks the item up by name in the given tech base (1 unless told otherwise), writes it into
    // the slots, and returns its mounted row.
    int put(const std::string& name, std::initializer_list<std::pair<Location, int>> slots,
            std::int16_t flags = 0, int techBase = 1) {
        return mount(d, shippedTable(), findItem(techBase, name), slots, flags);
    }
    // Builds from the editor rather than from the design alone, just as the sheet does.
    Readout readout() const { return buildReadout(f.editor); }
};

// The sheet's rows of the weapons table, as drawn.
std::vector<Texts> sheetRows(const Editor& editor) {
    // Draws the weapons table at 1000 and reads one row every 150 from 1500 on. row() keeps to x
    // below 7648, so only the table's half of the page is read. The scan stops at the first empty
    // row, so a row drawn with no text would end it early.
    RecordingPrinter p;
    SheetPen pen(p);
    printWeaponsTable(editor, pen, 1000);
    std::vector<Texts> rows;
    for (int y = 1500;; y += 150) {
        Texts row = p.row(y);
        if (row.empty()) break;
        rows.push_back(row);
    }
    return rows;
}

// The lines of a plain-text table that follows the heading: its head, its rule of dashes
// and its rows, each cut at the rule's columns. A character outside every column must be
// a blank; a cell is trimmed.
std::vector<Texts> textTable(const std::string& text, const std::string& heading) {
    // Skips every line up to and including the heading. A missing heading leaves nothing to read,
    // and the check below then reports a failure.
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line) && line != heading) {
    }
    // The table ends at the first blank line or at the end of the text.
    std::vector<std::string> lines;
    while (std::getline(in, line) && !line.empty()) lines.push_back(line);
    // A table needs at least its head and its rule of dashes.
    if (lines.size() < 2) {
        ADD_FAILURE() << "no table under " << heading;
        return {};
    }
    std::vector<std::pair<std::size_t, std::size_t>> columns;  // [begin, end)
    const std::string& rule = lines[1];
    // Each run of dashes up to the next space becomes one column. For example, the rule "--- ----"
    // gives the columns [0, 3) and [4, 8).
    for (std::size_t i = 0; i < rule.size();) {
        if (rule[i] != '-') {
            ++i;
            continue;
        }
        const std::size_t end = rule.find(' ', i);
        columns.emplace_back(i, end == std::string::npos ? rule.size() : end);
        i = columns.back().second;
    }
    std::vector<Texts> rows;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        // The rule itself is skipped, so rows[0] is the head and the table's rows follow it.
        if (n == 1) continue;
        // Padding to the rule's width keeps substr within the string when a line is shorter than
        // the rule.
        const std::string padded = lines[n] + std::string(rule.size(), ' ');
        EXPECT_LE(lines[n].size(), rule.size()) << lines[n];
        Texts cells;
        std::size_t at = 0;
        for (const auto& [begin, end] : columns) {
            // Only blanks may stand between the end of the previous column and the start of this
            // one, so a misaligned cell fails here instead of being cut silently.
            EXPECT_EQ(padded.substr(at, begin - at).find_first_not_of(' '), std::string::npos)
                << "text between the columns of: " << lines[n];
            cells.push_back(sheet::trimmed(padded.substr(begin, end - begin)));
            at = end;
        }
        rows.push_back(cells);
    }
    return rows;
}

// Every kind of row: rear, turret, split, Artemis, ammunition, an option row, on biped,
// quad and armless frames.
TEST(Readout, WeaponRowsAreTheSheetsAndLineUpInPlainText) {
    // rows is the number of weapon rows the readout and the sheet must both produce for the design
    // that build sets up.
    struct Case {
        const char* what;
        std::function<void(ReadoutDesign&)> build;
        int rows;
    };
    const std::vector<Case> cases{
        {"biped omni",
         [](ReadoutDesign& r) {
             r.d.omni = OmniChoice::Omni;
             r.d.artemisIV = Artemis::Lrms;
             r.d.turretLocation = TurretLocation::Head;
             // Slot 4 of the head is given the turret's fixed content, and the laser below is
             // flagged as mounted in the turret.
             r.d.grid.at(Location::Head, 4).content = fixedContent(FixedItem::Turret);
             r.put("Medium Laser", {{Location::RightTorso, 1}}, slotflag::rear);
             r.put("Medium Laser", {{Location::Head, 3}}, slotflag::turret);
             r.put("AC/10", {{Location::LeftTorso, 1}, {Location::LeftArm, 5}});
             r.put("LRM 10", {{Location::RightTorso, 2}, {Location::RightTorso, 3}});
             r.put("AC/10 Ammo (10)", {{Location::LeftLeg, 5}});
             r.d.cockpit = Cockpit::Small;
         },
         8},  // the two lasers apart, the split autocannon, rack and fire control,
              // ammunition, the cockpit's row and the turret's
        {"quad",
         [](ReadoutDesign& r) {
             r.d.mechType = MechType::Quad;
             r.put("Large Laser", {{Location::LeftTorso, 2}, {Location::CenterTorso, 11}});
             r.put("SRM 6", {{Location::LeftArm, 5}});
         },
         2},
        {"armless clan",
         [](ReadoutDesign& r) {
             // An armless Clan design with ammunition in a torso gains a CASE row, which is why it
             // has three rows from two items.
             r.d.mechType = MechType::Armless;
             r.d.techBase = TechBase::Clan;
             r.put("ER Medium Laser", {{Location::CenterTorso, 11}}, 0, 2);
             r.put("LRM 10 Ammo (12)", {{Location::RightTorso, 1}}, 0, 2);
         },
         3},  // with the Clan CASE row of the torso holding the ammunition
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ReadoutDesign r;
        c.build(r);
        const Readout readout = r.readout();
        const std::vector<Texts> sheet = sheetRows(r.f.editor);
        ASSERT_EQ(readout.weapons.size(), static_cast<std::size_t>(c.rows));
        ASSERT_EQ(sheet.size(), readout.weapons.size());

        const std::vector<Texts> text =
            textTable(renderReadout(readout, ReadoutFormat::Text), "Weapons and Equipment");
        // The plain-text table has one row more than the sheet, for its head.
        ASSERT_EQ(text.size(), sheet.size() + 1);
        EXPECT_EQ(text[0], (Texts{"Qty", "Item", "Loc", "Heat", "Dmg", "Min", "Short", "Med",
                                  "Long", "Tons", "Slots"}));
        for (std::size_t k = 0; k < sheet.size(); ++k) {
            // The sheet: quantity, name, location, weight, heat, damage, four ranges.
            const Texts& s = sheet[k];
            const Texts& t = text[k + 1];
            // Reorders the text's cells into the sheet's column order. Tons (t[9]) moves after
            // location, and Slots (t[10]) has no column on the sheet, so it is left out.
            EXPECT_EQ((Texts{t[0], t[1], t[2], t[9], t[3], t[4], t[5], t[6], t[7], t[8]}), s);
        }
    }
}

// An Artemis launcher gives one of its slots to a separate fire-control row, and the other rows
// report the item's own slot count.
TEST(Readout, SlotsCountTheItemsOwnAndTheFireControlApart) {
    ReadoutDesign r;
    r.d.artemisIV = Artemis::Lrms;
    r.put("LRM 10",
          {{Location::RightTorso, 2}, {Location::RightTorso, 3}, {Location::RightTorso, 4}});
    r.put("AC/10", {{Location::LeftTorso, 1}});
    const Readout readout = r.readout();
    ASSERT_EQ(readout.weapons.size(), 3u);
    EXPECT_EQ(readout.weapons[0].name, "LRM 10");
    // The launcher row reports the item's criticals less one, and that one slot appears on the
    // fire-control row.
    EXPECT_EQ(readout.weapons[0].criticals, itemCriticals(r.f.editor, findItem(1, "LRM 10")) - 1);
    EXPECT_EQ(readout.weapons[1].name, artemisIVFireControl);
    EXPECT_EQ(readout.weapons[1].criticals, 1);
    // The AC/10 was written into one slot only, yet it reports 7, so the count comes from the item
    // and not from the slots filled.
    EXPECT_EQ(readout.weapons[2].criticals, 7);
}

// The figures at the top are the design's own, and the ratings are worked out for the
// readout without being written into the design.
TEST(Readout, FactsAreTheDesignsFigures) {
    ReadoutDesign r;
    r.d.mechType = MechType::Armless;
    r.d.armor[ArmorPosition::CenterTorso] = 7;
    r.d.armor[ArmorPosition::CenterTorsoRear] = 2;
    r.d.armor[ArmorPosition::LeftArm] = 4;  // an armless design has no arms to armor
    // A copy taken before building; the comparison after it proves buildReadout changes nothing in
    // the design.
    const MechDesign before = r.d;
    const Readout readout = r.readout();
    EXPECT_TRUE(r.d == before);

    // The expected ratings are worked out on a separate copy, since the design under test must
    // stay unrated.
    MechDesign rated = r.d;
    computeRatings(rated, shippedTable());
    // Returns the first value with that label, or reports a failure and gives an empty string.
    const auto fact = [&](const std::string& label) {
        for (const auto& [l, v] : readout.facts)
            if (l == label) return v;
        ADD_FAILURE() << "no fact " << label;
        return std::string();
    };
    EXPECT_EQ(readout.name, "Test Pattern");
    EXPECT_EQ(fact("Tonnage"),
              "20 tons (" + formatFixed2(r.d.tonnage[SummaryCategory::Total]) + " used)");
    EXPECT_EQ(fact("Tech Base"), "Inner Sphere");
    EXPECT_EQ(fact("Mech Type"), "Armless");
    EXPECT_EQ(fact("Battle Value"), ratingText(rated.battleValue));
    EXPECT_EQ(fact("Price"), ratingText(rated.mechCost) + " C-Bills");
    EXPECT_EQ(fact("Heat Sinks"), "10 Single, dissipating 10");
    // The armor maximum sums the front maximum of every location except the arms. The 9 points are
    // the center torso's 7 front and 2 rear; the 4 points set on an arm are not counted.
    int maximum = 0;
    for (const Location l : allLocations)
        if (!isArm(l)) maximum += r.d.armorMaximum[frontOf(l)];
    EXPECT_EQ(fact("Armor"), "Standard Armor, 9 of " + std::to_string(maximum) + " points");

    // An armless design lists six armor rows and none of them names an arm.
    ASSERT_EQ(readout.armor.size(), 6u);  // no arms
    for (const ArmorReadoutRow& row : readout.armor)
        EXPECT_EQ(row.location.find("Arm"), std::string::npos);
    EXPECT_EQ(readout.armor[2].location, "Center Torso");
    EXPECT_EQ(readout.armor[2].front, 7);
    EXPECT_EQ(readout.armor[2].rear, 2);
    EXPECT_EQ(readout.armor[2].internal, r.d.internalPoints[Location::CenterTorso]);
    // The first row has no rear value at all, which is not the same as a rear of zero.
    EXPECT_FALSE(readout.armor[0].rear.has_value());
}

// A design still being built reads out: its unplaced items say so, where the sheet,
// drawn only for a finished design, halts.
TEST(Readout, UnplacedItemsAreListedAsUnplaced) {
    // Mounts a laser with no slot at all. The sheet would halt on such an item, but the readout
    // lists it under unplacedLabel, and the host records no halt.
    ReadoutDesign r;
    r.d.mounted.rows.push_back(findItem(1, "Medium Laser"));
    ++r.d.mounted.count;
    const Readout readout = r.readout();
    ASSERT_EQ(readout.weapons.size(), 1u);
    EXPECT_EQ(readout.weapons[0].location, unplacedLabel);
    EXPECT_TRUE(r.f.host.halts.empty());
}

TEST(Readout, MarkdownTablesKeepTheirColumns) {
    ReadoutDesign r;
    // A bar in the name must be escaped, or it would split the Markdown heading and tables into
    // extra cells.
    r.d.designName = "Pipe | Dream";
    r.put("Medium Laser", {{Location::RightArm, 5}});
    const std::string md = renderReadout(r.readout(), ReadoutFormat::Markdown);
    EXPECT_EQ(md.rfind("# Pipe \\| Dream\n", 0), 0u) << md;
    std::istringstream in(md);
    std::string line;
    int tableLines = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] != '|') continue;
        ++tableLines;
        // Counts only bars that are not escaped with a backslash. An n-column row has n + 1 bars,
        // so armor rows have 5 and weapon rows have 12.
        int bars = 0;
        for (std::size_t i = 0; i < line.size(); ++i)
            if (line[i] == '|' && (i == 0 || line[i - 1] != '\\')) ++bars;
        EXPECT_TRUE(bars == 5 || bars == 12) << line;  // armor: 4 columns; weapons: 11
    }
    // Thirteen table lines: each table's head and separator, the eight armor rows of a biped, and
    // the single weapon row.
    EXPECT_EQ(tableLines, 2 + 8 + 2 + 1);
    EXPECT_NE(md.find("| 1 | Medium Laser | RA | 3 | 5 | - | 3 | 6 | 9 | 1 | 1 |"),
              std::string::npos)
        << md;
}

TEST(Readout, FormatFollowsTheFileType) {
    const std::vector<std::pair<const char*, ReadoutFormat>> cases{
        {"Hunter.txt", ReadoutFormat::Text},
        {"Hunter.md", ReadoutFormat::Markdown},
        {"Hunter.MARKDOWN", ReadoutFormat::Markdown},
        {"a.b/Hunter.html", ReadoutFormat::Html},
        {"Hunter.HTM", ReadoutFormat::Html},
        {"Hunter", ReadoutFormat::Text},
        {"Hunter.55", ReadoutFormat::Text}};
    // Extensions match without regard to case, and a dot in a folder name is ignored. A file with
    // no extension or an unknown one falls back to Text.
    for (const auto& [file, format] : cases) EXPECT_EQ(readoutFormatForFile(file), format) << file;
}

}  // namespace
}  // namespace tarvex::test
