/*
 * Parses recipe text, one line at a time, into Command values for the runner. tokenize splits a
 * line into Word values, and parseLine looks the first word up in the verbs table. That verb's
 * reader checks the word count and fills in the Command, with parseControl, parseCell and
 * parseAnswer handling the shared pieces. Every mistake is thrown as a RecipeError that carries
 * the line number and a message, which usually shows the expected form. The file also converts
 * locations between short codes and numbers, and turns controls, cells and answers back into
 * recipe text.
 */
#include "tool/recipe.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

#include "model/design.h"
#include "ui/window_model.h"

namespace tarvex::recipe {

namespace {

// Newline is not treated as a blank, because the runner hands over lines with their newline
// already removed.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
}

std::string quoteForMessage(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

// A whole number written in decimal, with an optional minus sign.
std::optional<int> wholeNumber(std::string_view text) {
    int value = 0;
    // Empty text and a leading plus are refused, while "-3" yields -3.
    if (text.empty() || text.front() == '+') return std::nullopt;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // Trailing characters or a value outside int make the text no number: "12a" stops at the 'a',
    // and "99999999999" gives result_out_of_range.
    if (result.ec != std::errc{} || result.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

// Converts a word or throws, with `what` naming the field in the message, e.g. `the slot "x" is
// not a whole number`; a quoted word that reads as a number is still accepted here.
int number(const Word& word, int line, std::string_view what) {
    if (auto n = wholeNumber(word.text)) return *n;
    throw RecipeError(
        line, std::string(what) + " " + quoteForMessage(word.text) + " is not a whole number");
}

// Only unquoted all-digit words count as rows, so `list 42` is row 42, while `list "42"` and `list
// -1` are both taken as names.
bool isRowNumber(const Word& word) {
    return !word.quoted && !word.text.empty() &&
           std::all_of(word.text.begin(), word.text.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

// One entry per clickable control: its name and the range its index may take.
struct IndexedControl {
    const char* name;
    int first;  // 0 and 0: the control has no index
    int last;
};

// p_layout takes location codes from the head to the right leg, and cb_upgrade takes no index;
// this order is also the order of the unknown-button message.
constexpr std::array<IndexedControl, 5> clickControls{{
    {"p_layout", code(Location::Head), code(Location::RightLeg)},
    {"p_mode", 1, 2},
    {"o_list_base", 1, 2},
    {"o_list_type", 1, 6},
    {"cb_upgrade", 0, 0},
}};

// Builds the list for an error message, e.g. `p_mode(1..2)` for a ranged control and a plain
// `cb_upgrade` for one without an index.
std::string controlNames(const auto& table) {
    std::string out;
    for (const auto& c : table) {
        if (!out.empty()) out += ", ";
        out += c.name;
        if (c.first != 0)
            out += "(" + std::to_string(c.first) + ".." + std::to_string(c.last) + ")";
    }
    return out;
}

// The first entry with the control's name decides: an unindexed entry wants no index, and a ranged
// one wants an index inside its bounds, so both `p_mode(3)` and a bare `p_mode` are refused.
bool matches(const auto& table, const Control& control) {
    for (const auto& c : table) {
        if (control.name != c.name) continue;
        if (c.first == 0) return !control.index.has_value();
        return control.index && *control.index >= c.first && *control.index <= c.last;
    }
    return false;
}

// A word with no '(' is a bare name even if it holds ')'; `v_armor(12)` gives v_armor and 12, and
// `(3)` is refused for its empty name.
Control parseControl(const Word& word, int line) {
    const std::string& t = word.text;
    const auto open = t.find('(');
    if (open == std::string::npos) return Control{t, std::nullopt};
    if (t.back() != ')' || open == 0)
        throw RecipeError(
            line, "the control " + quoteForMessage(t) + " is not written NAME or NAME(INDEX)");
    // Takes the characters between the parentheses: for `x(12)`, open is 1 and the size is 5, so
    // the substring starts at 2 with length 2.
    const auto inner = std::string_view(t).substr(open + 1, t.size() - open - 2);
    const auto index = wholeNumber(inner);
    if (!index)
        throw RecipeError(line, "the index of " + quoteForMessage(t) + " is not a whole number");
    return Control{t.substr(0, open), index};
}

// Holds a verb to an exact word count and shows `usage` when the count differs.
void expectCount(const std::vector<Word>& words, std::size_t count, int line,
                 std::string_view usage) {
    if (words.size() != count) throw RecipeError(line, "write it as: " + std::string(usage));
}

// Reads a cell from words[at...]; returns the number of words it took.
std::size_t parseCell(const std::vector<Word>& words, std::size_t at, int line, Cell& cell) {
    constexpr std::string_view usage =
        "a cell is one of: slot LOC N, list K, list \"NAME\", critical K, critical \"NAME\", "
        "armor";
    // Reached when a verb has nothing after it, e.g. a bare `dblclick`.
    if (at >= words.size()) throw RecipeError(line, "a cell is missing; " + std::string(usage));
    const std::string& kind = words[at].text;
    if (kind == "armor") {
        cell = Cell{Cell::Kind::Armor, 0, 0, std::nullopt};
        return 1;
    }
    if (kind == "slot") {
        // at is the index of `slot`, so the location and slot words at at+1 and at+2 must both
        // exist.
        if (at + 2 >= words.size())
            throw RecipeError(line,
                              "write a slot cell as: slot LOC N (LOC one of HD LT CT RT "
                              "LA RA LL RL, N 1..12)");
        // locationCode also accepts the digits 1..8, so `slot 3 5` names location 3.
        const int location = locationCode(words[at + 1].text);
        if (location == 0)
            throw RecipeError(line, "unknown location " + quoteForMessage(words[at + 1].text) +
                                        "; one of HD LT CT RT LA RA LL RL");
        const int slot = number(words[at + 2], line, "the slot");
        if (slot < 1 || slot > slotsPerLocation)
            throw RecipeError(line,
                              "slot " + std::to_string(slot) + " does not exist; slots run 1..12");
        cell = Cell{Cell::Kind::Slot, location, slot, std::nullopt};
        return 3;
    }
    if (kind == "list" || kind == "critical") {
        const bool list = kind == "list";
        const int rows = list ? listPanelRows : criticalListRows;
        if (at + 1 >= words.size())
            throw RecipeError(line, "write it as: " + kind + " K or " + kind + " \"NAME\"");
        const Word& which = words[at + 1];
        // The fields are set one by one, and each branch below clears the other's field: a row
        // resets the name, and a name zeroes the number.
        cell.kind = list ? Cell::Kind::List : Cell::Kind::Critical;
        cell.location = 0;
        if (isRowNumber(which)) {
            const int row = number(which, line, "the row");
            if (row < 1 || row > rows)
                throw RecipeError(line, "the " +
                                            std::string(list ? "lists panel" : "critical list") +
                                            " shows rows 1.." + std::to_string(rows) + ", not " +
                                            std::to_string(row));
            cell.number = row;
            cell.name.reset();
        } else {
            // Only a quoted empty word can reach this, because tokenize never produces an empty
            // unquoted word.
            if (which.text.empty()) throw RecipeError(line, "an empty name names no row");
            cell.number = 0;
            cell.name = which.text;
        }
        return 2;
    }
    throw RecipeError(line, "unknown cell " + quoteForMessage(kind) + "; " + std::string(usage));
}

// Records the line in the Answer, so that an answer nobody uses can be reported where it was
// queued.
Answer parseAnswer(const std::vector<Word>& words, int line) {
    constexpr std::string_view usage =
        "answer yes|no|ok|cancel|abort, answer text \"TEXT\", answer file PATH, "
        "answer split PRIMARY [LOCATION SECONDARY]";
    if (words.size() < 2) throw RecipeError(line, "write it as: " + std::string(usage));
    const std::string& kind = words[1].text;
    Answer a;
    a.line = line;
    static constexpr std::array<std::pair<std::string_view, Answer::Kind>, 5> plain{{
        {"yes", Answer::Kind::Yes},
        {"no", Answer::Kind::No},
        {"ok", Answer::Kind::Ok},
        {"cancel", Answer::Kind::Cancel},
        {"abort", Answer::Kind::Abort},
    }};
    // The five plain answers take no further word, so `answer yes now` is refused by the count
    // check.
    for (const auto& [word, k] : plain) {
        if (kind != word) continue;
        expectCount(words, 2, line, "answer " + std::string(word));
        a.kind = k;
        return a;
    }
    // Both kinds take exactly one more word; a text may be empty, but a file path may not.
    if (kind == "text" || kind == "file") {
        expectCount(words, 3, line, "answer " + kind + (kind == "text" ? " \"TEXT\"" : " PATH"));
        a.kind = kind == "text" ? Answer::Kind::Text : Answer::Kind::File;
        a.text = words[2].text;
        if (a.kind == Answer::Kind::File && a.text.empty())
            throw RecipeError(line, "an empty path names no file");
        return a;
    }
    if (kind == "split") {
        // Three words give only a primary count, and five add a location and its count: `answer
        // split 2 LT 1` gives primary 2, the code of LT, and secondaryCount 1. Four words are
        // refused.
        if (words.size() != 3 && words.size() != 5)
            throw RecipeError(line, "write it as: answer split PRIMARY [LOCATION SECONDARY]");
        a.kind = Answer::Kind::Split;
        a.primary = number(words[2], line, "the primary count");
        if (words.size() == 5) {
            // A secondary of 0 means no second location, so an unknown word must be refused here
            // rather than stored.
            a.secondary = locationCode(words[3].text);
            if (a.secondary == 0)
                throw RecipeError(line, "unknown location " + quoteForMessage(words[3].text) +
                                            "; one of LT CT RT LA RA");
            a.secondaryCount = number(words[4], line, "the secondary count");
        }
        return a;
    }
    throw RecipeError(line, "unknown answer " + quoteForMessage(kind) + "; " + std::string(usage));
}

// Each verb's reading of a line's words (words[0] is the verb) into the command.
using VerbReader = void (*)(const std::vector<Word>& words, int line, Command& c);

// The same word is parsed twice: parseControl keeps the written form for messages, and
// parseScrollControl supplies the bar and its armor position.
void readScroll(const std::vector<Word>& words, int line, Command& c) {
    expectCount(words, 3, line, "scroll CONTROL VALUE");
    c.kind = Command::Kind::Scroll;
    c.control = parseControl(words[1], line);
    const auto bar = parseScrollControl(words[1].text);
    // v_armor gets its own message, because a bare name and a wrong position both fail the lookup.
    if (!bar && c.control.name == "v_armor")
        throw RecipeError(line, "v_armor takes an armor position 1..8 or 12..14, e.g. v_armor(3)");
    if (!bar)
        throw RecipeError(line, "unknown scroll bar " + quoteForMessage(words[1].text) +
                                    "; one of v_mech_weight, v_walk, v_jump_rating, "
                                    "v_jump_boosters, v_heat_sinks, v_armor(P), v_list_box, "
                                    "v_critical_list");
    c.scroll = bar->first;
    c.position = bar->second;
    c.value = number(words[2], line, "the value");
}

void readClick(const std::vector<Word>& words, int line, Command& c) {
    expectCount(words, 2, line, "click CONTROL");
    c.kind = Command::Kind::Click;
    c.control = parseControl(words[1], line);
    if (!isClickControl(c.control))
        throw RecipeError(line, "unknown button " + quoteForMessage(words[1].text) + "; one of " +
                                    controlNames(clickControls));
}

// The menu and at least one item are required; captions are kept as written, ampersands included,
// and are resolved only when the command runs.
void readMenu(const std::vector<Word>& words, int line, Command& c) {
    if (words.size() < 3)
        throw RecipeError(line,
                          "write it as: menu MENU ITEM..., e.g. menu \"E&ngine\" \"&XL Engine\"");
    c.kind = Command::Kind::Menu;
    for (std::size_t i = 1; i < words.size(); ++i) c.captions.push_back(words[i].text);
}

// Undo and redo are the Edit menu's items, written short; a disabled one is an error just
// as the menu command makes it.
void readUndoOrRedo(const std::vector<Word>& words, int line, Command& c) {
    // The verb serves as its own usage text, so `undo 2` reports `write it as: undo`.
    const std::string& verb = words[0].text;
    expectCount(words, 1, line, verb);
    c.kind = Command::Kind::Menu;
    // This is the same Menu command as `menu "&Edit" "&Undo"`.
    c.captions = {"&Edit", verb == "undo" ? "&Undo" : "Re&do"};
}

void readDoubleClick(const std::vector<Word>& words, int line, Command& c) {
    c.kind = Command::Kind::DoubleClick;
    const std::size_t used = parseCell(words, 1, line, c.cell);
    // The cell must use up every remaining word, so `dblclick armor x` has one word left over and
    // is refused.
    if (1 + used != words.size()) throw RecipeError(line, "write it as: dblclick CELL");
}

void readPopup(const std::vector<Word>& words, int line, Command& c) {
    c.kind = Command::Kind::Popup;
    const std::size_t used = parseCell(words, 1, line, c.cell);
    // Exactly one word must follow the cell, and it is the caption: `popup slot CT 11
    // "&Uninstall"` is 1 + 3 + 1 = 5 words.
    if (1 + used + 1 != words.size())
        throw RecipeError(line,
                          "write it as: popup CELL CAPTION, e.g. popup slot CT 11 \"&Uninstall\"");
    c.captions.push_back(words.back().text);
}

void readAnswer(const std::vector<Word>& words, int line, Command& c) {
    c.kind = Command::Kind::Answer;
    c.answer = parseAnswer(words, line);
}

void readState(const std::vector<Word>& words, int line, Command& c) {
    if (words.size() < 2) throw RecipeError(line, "write it as: state MENU... or state popup CELL");
    // Only an unquoted `popup` switches to the pop-up form, so a menu captioned popup can still be
    // asked for by quoting it.
    if (words[1].text == "popup" && !words[1].quoted) {
        c.kind = Command::Kind::StatePopup;
        const std::size_t used = parseCell(words, 2, line, c.cell);
        if (2 + used != words.size()) throw RecipeError(line, "write it as: state popup CELL");
        return;
    }
    // Unlike `menu`, a lone menu caption is allowed here, to show the bar menu itself.
    c.kind = Command::Kind::StateMenu;
    for (std::size_t i = 1; i < words.size(); ++i) c.captions.push_back(words[i].text);
}

// Each part must be non-empty keys joined by single dots: `design.armor.3` passes, while `.x`,
// `x.` and `a..b` are refused. Giving no parts at all asks for the whole state.
void readDump(const std::vector<Word>& words, int line, Command& c) {
    c.kind = Command::Kind::Dump;
    for (std::size_t i = 1; i < words.size(); ++i) {
        const std::string& part = words[i].text;
        if (part.empty() || part.front() == '.' || part.back() == '.' ||
            part.find("..") != std::string::npos)
            throw RecipeError(line, "the part " + quoteForMessage(part) +
                                        " is not written KEY.KEY..., e.g. design.armor.3");
        c.captions.push_back(part);
    }
}

// A command of one word after the verb, which it keeps as its path.
void readPath(const std::vector<Word>& words, int line, Command& c, Command::Kind kind,
              std::string_view usage) {
    expectCount(words, 2, line, usage);
    c.kind = kind;
    c.path = words[1].text;
}

void readPrint(const std::vector<Word>& words, int line, Command& c) {
    readPath(words, line, c, Command::Kind::Print, "print PATH");
}

void readFind(const std::vector<Word>& words, int line, Command& c) {
    readPath(words, line, c, Command::Kind::Find, "find TEXT");
}

void readExportReadout(const std::vector<Word>& words, int line, Command& c) {
    readPath(words, line, c, Command::Kind::ExportReadout, "export-readout PATH");
}

void readCopyReadout(const std::vector<Word>& words, int line, Command& c) {
    expectCount(words, 1, line, "copy-readout");
    c.kind = Command::Kind::CopyReadout;
}

struct Verb {
    std::string_view name;
    VerbReader read;
};

// The verbs in the order the unknown-command message names them.
constexpr std::array<Verb, 14> verbs{{
    {"scroll", readScroll},
    {"click", readClick},
    {"menu", readMenu},
    {"undo", readUndoOrRedo},
    {"redo", readUndoOrRedo},
    {"dblclick", readDoubleClick},
    {"popup", readPopup},
    {"answer", readAnswer},
    {"state", readState},
    {"dump", readDump},
    {"print", readPrint},
    {"find", readFind},
    {"copy-readout", readCopyReadout},
    {"export-readout", readExportReadout},
}};

std::string verbNames() {
    std::string out;
    for (const Verb& v : verbs) {
        if (!out.empty()) out += ", ";
        out += v.name;
    }
    return out;
}

}  // namespace

std::string RecipeError::report() const {
    return "recipe:" + std::to_string(line_) + ": " + what();
}

// Scans from left to right. Outside quotes, a '#' ends both the current word and the line, so
// `a#b` gives the word `a` and nothing more. Inside quotes, '#' is kept.
std::vector<Word> tokenize(std::string_view line, int lineNumber) {
    std::vector<Word> words;
    std::size_t i = 0;
    const std::size_t n = line.size();
    while (i < n) {
        if (isBlank(line[i])) {
            ++i;
            continue;
        }
        if (line[i] == '#') break;
        Word word;
        if (line[i] == '"') {
            word.quoted = true;
            ++i;
            bool closed = false;
            while (i < n) {
                const char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                // Only \" and \\ are escapes, so a Windows path keeps its backslashes.
                if (c == '\\' && i < n && (line[i] == '"' || line[i] == '\\')) {
                    word.text += line[i++];
                    continue;
                }
                word.text += c;
            }
            if (!closed) throw RecipeError(lineNumber, "a quoted word has no closing quote");
            // `"a"b` is refused, while `"a"#note` is a word followed by a comment.
            if (i < n && !isBlank(line[i]) && line[i] != '#')
                throw RecipeError(lineNumber, "a closing quote must be followed by a blank");
        } else {
            while (i < n && !isBlank(line[i]) && line[i] != '#') {
                // A quote may only start a word, so `ab"c` is refused rather than split into two
                // words.
                if (line[i] == '"')
                    throw RecipeError(lineNumber, "a quote inside the word " +
                                                      quoteForMessage(word.text) +
                                                      "; quote the whole word");
                word.text += line[i++];
            }
        }
        words.push_back(std::move(word));
    }
    return words;
}

std::string Control::text() const {
    return index ? name + "(" + std::to_string(*index) + ")" : name;
}

// The inverse of parseCell's forms; a named row is written quoted, so it reads back as a name and
// not as a row number.
std::string Cell::text() const {
    switch (kind) {
        case Kind::Armor:
            return "armor";
        case Kind::Slot:
            return std::string("slot ") + locationWord(location) + " " + std::to_string(number);
        case Kind::List:
        case Kind::Critical: {
            const std::string word = kind == Kind::List ? "list " : "critical ";
            return word + (name ? quoteForMessage(*name) : std::to_string(number));
        }
    }
    return {};
}

std::string Answer::describe() const {
    switch (kind) {
        case Kind::Yes:
            return "yes";
        case Kind::No:
            return "no";
        case Kind::Ok:
            return "ok";
        case Kind::Cancel:
            return "cancel";
        case Kind::Abort:
            return "abort";
        case Kind::Text:
            return "text " + quoteForMessage(text);
        case Kind::File:
            return "file " + text;
        case Kind::Split: {
            std::string out = "split " + std::to_string(primary);
            // A secondary of 0 means none, so a plain `split 2` stays three words.
            if (secondary != 0)
                out += std::string(" ") + locationWord(secondary) + " " +
                       std::to_string(secondaryCount);
            return out;
        }
    }
    return {};
}

// A number that names no location yields the empty string, never a null pointer.
const char* locationWord(int number) {
    const std::optional<Location> location = choiceFromCode<Location>(number);
    return location ? locationShortCodes[*location] : "";
}

// Short codes are tried first, then a single digit 1..8 is taken as the number itself, so "3"
// gives 3, while "0", "9" and "12" give 0.
int locationCode(std::string_view word) {
    for (Location l : allLocations)
        if (word == locationShortCodes[l]) return code(l);
    if (word.size() == 1 && word[0] >= '1' && word[0] <= '8') return word[0] - '0';
    return 0;
}

bool isClickControl(const Control& control) {
    return matches(clickControls, control);
}

// A line of blanks or only a comment yields no words and therefore no command. The verb is matched
// exactly and case-sensitively on its text alone, so a quoted verb matches too.
std::optional<Command> parseLine(std::string_view text, int line) {
    const std::vector<Word> words = tokenize(text, line);
    if (words.empty()) return std::nullopt;
    const std::string& verb = words[0].text;
    for (const Verb& v : verbs) {
        if (verb != v.name) continue;
        Command c;
        c.line = line;
        v.read(words, line, c);
        return c;
    }
    throw RecipeError(line, "unknown command " + quoteForMessage(verb) + "; one of " + verbNames());
}

}  // namespace tarvex::recipe
