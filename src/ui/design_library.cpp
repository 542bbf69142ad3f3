/*
 * Lists the design files of a folder, loads each through a DesignLoader into a LibraryRow, and
 * turns rows into table cells, a sort order, filter matches, totals and CSV lines. A row that
 * failed to load holds only its file and failure text, so every column function checks loaded()
 * before it reads design fields. Filter text is split into words, and parseLibraryFilter turns
 * those words into terms; a LibraryFilter matches a row only when every term holds, with a leading
 * minus inverting a term. The expected order is libraryFiles, then libraryRow for each file, then
 * cells, comparison, filtering, totals or export over the resulting rows.
 */
#include "ui/design_library.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <sstream>
#include <system_error>

#include "files/draft_file.h"
#include "files/file_checks.h"
#include "model/formats.h"
#include "model/summary.h"
#include "ratings/ratings.h"
#include "sheet/readout.h"

namespace tarvex {

namespace fs = std::filesystem;

// Only Clan is named as itself; every other tech base reads "Inner Sphere".
const char* techBaseText(TechBase techBase) {
    return techBase == TechBase::Clan ? "Clan" : "Inner Sphere";
}

// The design must already be rated; the mech type text and armor figures come from the readout
// helpers, so library cells agree with the readout.
LibraryRow libraryRowOf(const fs::path& file, const MechDesign& d) {
    LibraryRow row;
    row.file = file;
    row.name = d.designName;
    row.tons = d.mechWeight;
    row.techBase = d.techBase;
    row.mechType = d.mechType;
    row.mechTypeText = readoutMechType(d);
    row.omni = d.omni == OmniChoice::Omni;
    row.battleValue = d.battleValue;
    row.price = d.mechCost;
    row.walk = d.walk.value;
    row.run = d.run;
    row.jump = d.jumpRating.value;
    row.heatSinks = d.heatSinks.value;
    row.armor = readoutArmorPoints(d);
    row.armorMaximum = readoutArmorMaximum(d);
    row.tonnageUsed = d.tonnage[SummaryCategory::Total];
    row.finished = designFinished(d);
    return row;
}

// A failure text from the loader, or any std::exception thrown while loading or rating, becomes a
// row holding only the file and the failure, so one bad file does not stop a scan.
LibraryRow libraryRow(DesignLoader& loader, const fs::path& file) {
    try {
        if (std::optional<std::string> failure = loader.load(file)) {
            LibraryRow row;
            row.file = file;
            row.failure = std::move(failure);
            return row;
        }
        // Rated as `info` rates a design, so the row and `info` agree.
        WindowEditor& editor = loader.editor();
        // Ratings are computed on the loader's editor design before its fields are copied into the
        // row.
        computeRatings(editor.design, editor.table);
        return libraryRowOf(file, editor.design);
    } catch (const std::exception& error) {
        LibraryRow row;
        row.file = file;
        row.failure = std::string("Internal error: ") + error.what();
        return row;
    }
}

// Not recursive. It skips names that start with a dot, names that fail looksLikeDesignFileName,
// and directories. An error from opening or advancing the iterator ends the listing with the files
// gathered so far. Sorting by full path gives a stable order.
std::vector<fs::path> libraryFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::error_code typeError;
        if (!name.empty() && name[0] != '.' && looksLikeDesignFileName(name) &&
            !it->is_directory(typeError))
            files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// ---- columns --------------------------------------------------------------------------

namespace {

// Fixed notation with precision 0 writes a rounded whole number with no exponent; for example,
// 1234567.6 becomes "1234568".
std::string plainNumber(double value) {
    std::ostringstream out;
    out.precision(0);
    out << std::fixed << value;
    return out.str();
}

// The number a numeric column sorts and filters by; nothing where the row has none.
std::optional<double> columnNumber(const LibraryRow& r, LibraryColumn column) {
    // A row that did not load has no numbers. A missing battle value stays empty rather than 0, so
    // compareLibraryRows sorts it after rows that have one.
    if (!r.loaded()) return std::nullopt;
    switch (column) {
        case LibraryColumn::Tons: return r.tons;
        case LibraryColumn::BattleValue:
            return r.battleValue ? std::optional<double>(*r.battleValue) : std::nullopt;
        case LibraryColumn::Price: return r.price;
        case LibraryColumn::Walk: return r.walk;
        case LibraryColumn::Run: return r.run;
        case LibraryColumn::Jump: return r.jump;
        case LibraryColumn::HeatSinks: return r.heatSinks;
        case LibraryColumn::Armor: return r.armor;
        case LibraryColumn::TonnageUsed: return r.tonnageUsed;
        default: return std::nullopt;
    }
}

// The cast to unsigned char keeps bytes above 127 from reaching tolower as negative values.
std::string lowered(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

// These must be exactly the columns for which columnNumber returns a number; otherwise a numeric
// column would sort every row as missing.
bool numericLibraryColumn(LibraryColumn column) {
    switch (column) {
        case LibraryColumn::Tons:
        case LibraryColumn::BattleValue:
        case LibraryColumn::Price:
        case LibraryColumn::Walk:
        case LibraryColumn::Run:
        case LibraryColumn::Jump:
        case LibraryColumn::HeatSinks:
        case LibraryColumn::Armor:
        case LibraryColumn::TonnageUsed: return true;
        default: return false;
    }
}

// The File cell is filled even for a failed row. A failed row shows its failure text under Name
// and leaves every other cell empty.
std::string libraryCell(const LibraryRow& r, LibraryColumn column) {
    if (column == LibraryColumn::File) return r.file.filename().string();
    if (!r.loaded()) return column == LibraryColumn::Name ? *r.failure : std::string();
    switch (column) {
        case LibraryColumn::Name: return r.name;
        case LibraryColumn::Tons: return std::to_string(r.tons);
        case LibraryColumn::TechBase: return techBaseText(r.techBase);
        case LibraryColumn::MechType: return r.mechTypeText;
        case LibraryColumn::Omni: return r.omni ? "Omni" : "";
        case LibraryColumn::BattleValue: return ratingText(r.battleValue);
        case LibraryColumn::Price: return ratingText(r.price);
        case LibraryColumn::Walk: return std::to_string(r.walk);
        case LibraryColumn::Run: return std::to_string(r.run);
        case LibraryColumn::Jump: return std::to_string(r.jump);
        case LibraryColumn::HeatSinks: return std::to_string(r.heatSinks);
        case LibraryColumn::Armor:
            // Reads, for example, "152 of 208".
            return std::to_string(r.armor) + " of " + std::to_string(r.armorMaximum);
        case LibraryColumn::TonnageUsed: return formatFixed2(r.tonnageUsed);
        case LibraryColumn::State: return r.finished ? "Finished" : "Draft";
        case LibraryColumn::File: break;
    }
    return {};
}

// Returns -1, 0 or 1. Numeric columns sort by value, with rows that have no number placed after
// those that do. Other columns put loaded rows before failed ones (except File) and compare cell
// text case-insensitively. Ties fall back to the file name and then the full path, so two 65-ton
// rows in files "b" and "a" order as a, then b.
int compareLibraryRows(const LibraryRow& a, const LibraryRow& b, LibraryColumn column) {
    int order = 0;
    if (numericLibraryColumn(column)) {
        const std::optional<double> x = columnNumber(a, column);
        const std::optional<double> y = columnNumber(b, column);
        if (x && y)
            order = *x < *y ? -1 : (*x > *y ? 1 : 0);
        else if (x || y)
            order = x ? -1 : 1;
    } else if (a.loaded() != b.loaded() && column != LibraryColumn::File) {
        order = a.loaded() ? -1 : 1;
    } else {
        order = lowered(libraryCell(a, column)).compare(lowered(libraryCell(b, column)));
        order = order < 0 ? -1 : (order > 0 ? 1 : 0);
    }
    if (order != 0) return order;
    const int byFile = a.file.filename().compare(b.file.filename());
    if (byFile != 0) return byFile < 0 ? -1 : 1;
    return a.file.compare(b.file) < 0 ? -1 : (a.file == b.file ? 0 : 1);
}

// ---- the filter -----------------------------------------------------------------------

namespace {

// Maps a field name usable in the filter, such as bv, to the column whose number it compares.
struct Field {
    const char* name;
    LibraryColumn column;
};
constexpr std::array<Field, 9> filterFields{{{"tons", LibraryColumn::Tons},
                                             {"bv", LibraryColumn::BattleValue},
                                             {"price", LibraryColumn::Price},
                                             {"walk", LibraryColumn::Walk},
                                             {"run", LibraryColumn::Run},
                                             {"jump", LibraryColumn::Jump},
                                             {"hs", LibraryColumn::HeatSinks},
                                             {"armor", LibraryColumn::Armor},
                                             {"used", LibraryColumn::TonnageUsed}}};
// Flags are tested case-insensitively; "failed" is the only flag that a row which did not load can
// satisfy.
constexpr std::array<const char*, 9> filterFlags{"clan",  "is",      "omni", "draft", "finished",
                                                 "biped", "armless", "quad", "failed"};
// A whole run of operator characters must equal one of these, so "=<" or "<<" is rejected.
constexpr std::array<const char*, 7> filterOperators{"<=", ">=", "!=", "==", "<", ">", "="};

const Field* fieldNamed(std::string_view name) {
    for (const Field& f : filterFields)
        if (name == f.name) return &f;
    return nullptr;
}

bool isFlag(std::string_view word) {
    return std::find(filterFlags.begin(), filterFlags.end(), word) != filterFlags.end();
}

bool isOperatorChar(char c) {
    return c == '<' || c == '>' || c == '=' || c == '!';
}

// A word of the filter: a quoted text, a run of operator characters, or a plain word.
struct FilterWord {
    std::string text;
    bool quoted = false;
    bool op = false;
    bool negated = false;
};

// Words are separated by whitespace, and a run of operator characters also splits a word, so
// "tons>=60" and "tons >= 60" both give tons, >=, 60. An unclosed quote sets the error and returns
// nothing.
std::optional<std::vector<FilterWord>> splitFilter(std::string_view text, std::string& error) {
    std::vector<FilterWord> words;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
            continue;
        }
        FilterWord word;
        // A minus before a word negates it; a minus inside a word is the word's.
        if (c == '-' && i + 1 < text.size() && !std::isspace(static_cast<unsigned char>(text[i + 1]))) {
            word.negated = true;
            ++i;
        }
        // Quoted text may contain spaces and operator characters. An empty pair of quotes gives an
        // empty text term, which every row matches because find of an empty string returns 0.
        if (text[i] == '"') {
            const std::size_t close = text.find('"', i + 1);
            if (close == std::string_view::npos) {
                error = "a quote is not closed";
                return std::nullopt;
            }
            word.text = text.substr(i + 1, close - i - 1);
            word.quoted = true;
            i = close + 1;
        } else if (isOperatorChar(text[i])) {
            const std::size_t start = i;
            while (i < text.size() && isOperatorChar(text[i])) ++i;
            word.text = text.substr(start, i - start);
            word.op = true;
        } else {
            const std::size_t start = i;
            while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i])) &&
                   !isOperatorChar(text[i]) && text[i] != '"')
                ++i;
            word.text = text.substr(start, i - start);
        }
        words.push_back(std::move(word));
    }
    return words;
}

// The text is taken by value, so stripping commas does not touch the caller's word. Trailing
// characters are rejected: "60t" yields nothing.
std::optional<double> numberIn(std::string text) {
    // "1,500" and "1500" alike; the result of from_chars does not depend on the locale.
    text.erase(std::remove(text.begin(), text.end(), ','), text.end());
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// Any operator other than the four named here is treated as equality; the parser admits only the
// seven in filterOperators.
bool compareHolds(double value, const std::string& op, double number) {
    if (op == "<") return value < number;
    if (op == "<=") return value <= number;
    if (op == ">") return value > number;
    if (op == ">=") return value >= number;
    if (op == "!=") return value != number;
    return value == number;  // = and ==
}

bool termHolds(const LibraryFilter::Term& t, const LibraryRow& r) {
    using Kind = LibraryFilter::Term::Kind;
    // Term text is already lowercased by the parser. A failed row is searched by its failure text
    // in place of a name, and every row is also searched by file name.
    if (t.kind == Kind::Text)
        return lowered(r.loaded() ? r.name : *r.failure).find(t.text) != std::string::npos ||
               lowered(r.file.filename().string()).find(t.text) != std::string::npos;
    if (t.kind == Kind::Flag && t.text == "failed") return !r.loaded();
    // Every term except text and "failed" is false for a failed row, so a negated term such as
    // -omni matches failed rows.
    if (!r.loaded()) return false;
    if (t.kind == Kind::Compare) {
        // fieldNamed cannot return null here, because the parser accepts only known field names.
        const std::optional<double> value = columnNumber(r, fieldNamed(t.text)->column);
        return value && compareHolds(*value, t.op, t.number);
    }
    if (t.text == "clan") return r.techBase == TechBase::Clan;
    if (t.text == "is") return r.techBase == TechBase::InnerSphere;
    if (t.text == "omni") return r.omni;
    if (t.text == "draft") return !r.finished;
    if (t.text == "finished") return r.finished;
    if (t.text == "biped") return r.mechType == MechType::Biped;
    if (t.text == "armless") return r.mechType == MechType::Armless;
    if (t.text == "quad") return r.mechType == MechType::Quad;
    return false;
}

}  // namespace

// An empty filter matches every row. A negated term must fail to hold, since its result is
// compared against its negated flag.
bool LibraryFilter::matches(const LibraryRow& row) const {
    return std::all_of(terms.begin(), terms.end(),
                       [&](const Term& t) { return termHolds(t, row) != t.negated; });
}

// Stops at the first problem and returns with the error set; the filter is assigned only when the
// whole text parses.
ParsedFilter parseLibraryFilter(std::string_view text) {
    ParsedFilter parsed;
    const std::optional<std::vector<FilterWord>> words = splitFilter(text, parsed.error);
    if (!words) return parsed;
    LibraryFilter filter;
    using Kind = LibraryFilter::Term::Kind;
    for (std::size_t i = 0; i < words->size(); ++i) {
        const FilterWord& w = (*words)[i];
        LibraryFilter::Term term;
        term.negated = w.negated;
        // A word is a field only when it is plain and unquoted and the next word is an operator.
        const bool comparison = i + 1 < words->size() && (*words)[i + 1].op && !w.op && !w.quoted;
        // Catches an operator at the start, or one left after a finished comparison, as in
        // "tons>=60 <5".
        if (w.op) {
            parsed.error = "\"" + w.text + "\" needs a field before it, as in tons" + w.text + "60";
            return parsed;
        }
        if (comparison) {
            const std::string field = lowered(w.text);
            const std::string& op = (*words)[i + 1].text;
            if (fieldNamed(field) == nullptr) {
                parsed.error = "\"" + w.text +
                               "\" is not a field; the fields are tons, bv, price, walk, run, "
                               "jump, hs, armor and used";
                return parsed;
            }
            if (std::find(filterOperators.begin(), filterOperators.end(), op) ==
                filterOperators.end()) {
                parsed.error = "\"" + op + "\" is not a comparison; use <, <=, >, >=, = or !=";
                return parsed;
            }
            // The number must be the word after the operator and must be neither an operator nor
            // negated. So "tons>=-5" is rejected, because its "-5" splits into a negated 5. A
            // quoted number is accepted.
            const std::optional<double> number =
                i + 2 < words->size() && !(*words)[i + 2].op && !(*words)[i + 2].negated
                    ? numberIn((*words)[i + 2].text)
                    : std::nullopt;
            if (!number) {
                parsed.error = field + op + " needs a number after it";
                return parsed;
            }
            term.kind = Kind::Compare;
            term.text = field;
            term.op = op;
            term.number = *number;
            // Skips the operator and the number, which this term has consumed.
            i += 2;
        } else if (!w.quoted && isFlag(lowered(w.text))) {
            term.kind = Kind::Flag;
            term.text = lowered(w.text);
        } else {
            term.kind = Kind::Text;
            term.text = lowered(w.text);
        }
        filter.terms.push_back(std::move(term));
    }
    parsed.filter = std::move(filter);
    return parsed;
}

// ---- totals and exports -----------------------------------------------------------------

LibraryTotals libraryTotals(const std::vector<const LibraryRow*>& rows) {
    // Failed rows are only counted. A missing battle value or price adds 0, and tons are summed
    // for loaded rows only.
    LibraryTotals t;
    for (const LibraryRow* r : rows) {
        if (!r->loaded()) {
            ++t.failed;
            continue;
        }
        ++t.designs;
        t.battleValue += r->battleValue.value_or(0);
        t.price += r->price.value_or(0);
        t.tons += r->tons;
    }
    return t;
}

std::string libraryTotalsText(const LibraryTotals& t) {
    // One design reads "1 design". With no loaded designs the sums are left out, giving for
    // example "0 designs (2 files not loaded)".
    std::string text = std::to_string(t.designs) + (t.designs == 1 ? " design" : " designs");
    if (t.designs > 0)
        text += ": BV " + formatThousands(static_cast<double>(t.battleValue)) + ", " +
                formatThousands(t.price) + " C-bills, " + std::to_string(t.tons) + " tons";
    if (t.failed > 0)
        text += " (" + std::to_string(t.failed) + (t.failed == 1 ? " file" : " files") +
                " not loaded)";
    return text;
}

// A field is quoted when it contains a comma, quote or line break, with each inner quote doubled:
// Atlas "A" becomes "Atlas ""A""".
std::string csvField(const std::string& text) {
    // A field that a spreadsheet would take for a formula (a design name such as
    // "=HYPERLINK(...)") is kept as text by a leading apostrophe, inside quotes.
    const bool formula =
        !text.empty() && std::string_view("=+-@\t\r").find(text[0]) != std::string_view::npos;
    if (!formula && text.find_first_of(",\"\n\r") == std::string::npos) return text;
    std::string quoted = formula ? "\"'" : "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

// Seventeen columns; both row forms below must write exactly this many fields.
std::string libraryCsvHeader() {
    return "file,name,tons,techBase,mechType,omni,battleValue,price,walk,run,jump,heatSinks,"
           "armor,armorMaximum,tonnageUsed,state,error";
}

std::string libraryCsvRow(const LibraryRow& r) {
    std::ostringstream out;
    out << csvField(r.file.string()) << ',';
    if (!r.loaded()) {
        // Fifteen empty fields cover name through state, so the failure text lands in the error
        // column.
        out << ",,,,,,,,,,,,,,," << csvField(*r.failure);
        return out.str();
    }
    // Battle value and price are empty when unrated. Price goes through plainNumber, so it has no
    // exponent. The trailing comma leaves the error column empty.
    out << csvField(r.name) << ',' << r.tons << ',' << techBaseText(r.techBase) << ','
        << csvField(r.mechTypeText) << ',' << (r.omni ? "yes" : "no") << ','
        << (r.battleValue ? std::to_string(*r.battleValue) : "") << ','
        << (r.price ? plainNumber(*r.price) : "") << ',' << r.walk << ',' << r.run << ','
        << r.jump << ',' << r.heatSinks << ',' << r.armor << ',' << r.armorMaximum << ','
        << formatFixed2(r.tonnageUsed) << ',' << (r.finished ? "finished" : "draft") << ',';
    return out.str();
}

}  // namespace tarvex
