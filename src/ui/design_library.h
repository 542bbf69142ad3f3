#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/codes.h"
#include "ui/design_loader.h"

// The design library: one row of figures per design file of a folder, a filter over
// them and the totals of a force. The window's library and `tarvex-tool library` both
// build their rows here, from a design loaded as "&Load Mech" loads it and rated as
// `tarvex-tool info` rates it, so a row never disagrees with the design it stands for.

namespace tarvex {

// One design file. A file that does not load keeps its message and no figures.
struct LibraryRow {
    std::filesystem::path file;
    std::optional<std::string> failure;  // the load's message; the figures below are unset

    std::string name;
    int tons = 0;
    TechBase techBase = TechBase::InnerSphere;
    MechType mechType = MechType::Biped;
    std::string mechTypeText;  // as the readout says it: "Bi-ped", "Armless", "Quad"
    bool omni = false;
    std::optional<int> battleValue;
    std::optional<double> price;
    int walk = 0;
    int run = 0;
    int jump = 0;
    int heatSinks = 0;
    int armor = 0;
    int armorMaximum = 0;
    double tonnageUsed = 0;
    bool finished = false;

    bool loaded() const { return !failure; }
};

// Loads the file with the loader and reads its row. Never throws: a failure is the row's.
LibraryRow libraryRow(DesignLoader& loader, const std::filesystem::path& file);
// The row of a design already loaded and rated.
LibraryRow libraryRowOf(const std::filesystem::path& file, const MechDesign& design);

// The design files of a folder: the files named NAME.TONS, hidden ones (an unfinished
// save) left out, in name order. An unreadable folder gives what it could list.
std::vector<std::filesystem::path> libraryFiles(const std::filesystem::path& folder);

// "Clan" or "Inner Sphere", as the library and `info` name a tech base.
const char* techBaseText(TechBase techBase);

// ---- columns --------------------------------------------------------------------------

enum class LibraryColumn {
    Name,
    Tons,
    TechBase,
    MechType,
    Omni,
    BattleValue,
    Price,
    Walk,
    Run,
    Jump,
    HeatSinks,
    Armor,
    TonnageUsed,
    State,
    File
};
inline constexpr int libraryColumnCount = 15;
inline constexpr std::array<const char*, libraryColumnCount> libraryColumnTitles{
    "Name", "Tons", "Tech Base", "Type", "Omni",  "BV",    "Price", "Walk",
    "Run",  "Jump", "Heat Sinks", "Armor", "Used", "State", "File"};

// What a cell shows. A row that did not load shows its message in the Name column and
// its file name; the other cells are empty.
std::string libraryCell(const LibraryRow& row, LibraryColumn column);
// Whether a column holds numbers (shown right-aligned, sorted as numbers).
bool numericLibraryColumn(LibraryColumn column);
// Orders two rows by a column: numbers as numbers, text without regard to case, rows
// without the figure (not loaded, not rated) after those with it, ties by file name.
// Negative, zero or positive as a comes before, with or after b (ascending).
int compareLibraryRows(const LibraryRow& a, const LibraryRow& b, LibraryColumn column);

// ---- the filter -----------------------------------------------------------------------

// A filter is words that must all hold:
//   text            the name or the file name contains it (any case); "two words" quoted
//   FIELD OP NUMBER tons, bv, price, walk, run, jump, hs, armor, used with <, <=, >, >=,
//                   = or != (blanks around OP are allowed: tons >= 60)
//   clan, is        the tech base (is: Inner Sphere)
//   omni, draft, finished, biped, armless, quad, failed (a file that did not load)
//   -WORD           the word does not hold (-clan, -"Hunter")
// A file that did not load holds text words and `failed` only.
struct LibraryFilter {
    struct Term {
        enum class Kind { Text, Compare, Flag };
        Kind kind = Kind::Text;
        bool negated = false;
        std::string text;  // Text: lower-case; Compare: the field; Flag: the keyword
        std::string op;    // Compare
        double number = 0;
    };
    std::vector<Term> terms;
    bool matches(const LibraryRow& row) const;
};

// The filter the text says, or the reason it makes no sense (an unknown field, an
// operator without a number, an unclosed quote).
struct ParsedFilter {
    std::optional<LibraryFilter> filter;
    std::string error;
};
ParsedFilter parseLibraryFilter(std::string_view text);

// ---- totals and exports -----------------------------------------------------------------

// A force: the designs counted, those that did not load, and the sums of what is known.
struct LibraryTotals {
    int designs = 0;
    int failed = 0;
    long long battleValue = 0;
    double price = 0;
    int tons = 0;
};
LibraryTotals libraryTotals(const std::vector<const LibraryRow*>& rows);
// "3 designs: BV 3,456, 12,345,678 C-bills, 165 tons (1 file not loaded)"
std::string libraryTotalsText(const LibraryTotals& totals);

// The table as CSV: a header, then one row per design with the columns' figures (plain
// numbers, no separators); a field a spreadsheet would take for a formula stays text.
std::string libraryCsvHeader();
std::string libraryCsvRow(const LibraryRow& row);
// A CSV field, quoted when it needs to be.
std::string csvField(const std::string& text);

}  // namespace tarvex
