#include "tool/recipe.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

#include "model/design.h"
#include "ui/window_model.h"

namespace tarvex::recipe {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
}

std::string quoteForMessage(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

// A whole number written in decimal, with an optional minus sign.
std::optional<int> wholeNumber(std::string_view text) {
    int value = 0;
    if (text.empty() || text.front() == '+') return std::nullopt;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc{} || result.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

int number(const Word& word, int line, std::string_view what) {
    if (auto n = wholeNumber(word.text)) return *n;
    throw RecipeError(
        line, std::string(what) + " " + quoteForMessage(word.text) + " is not a whole number");
}

bool isRowNumber(const Word& word) {
    return !word.quoted && !word.text.empty() &&
           std::all_of(word.text.begin(), word.text.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

struct IndexedControl {
    const char* name;
    int first;  // 0 and 0: the control has no index
    int last;
};

constexpr std::array<IndexedControl, 5> clickControls{{
    {"p_layout", code(Location::Head), code(Location::RightLeg)},
    {"p_mode", 1, 2},
    {"o_list_base", 1, 2},
    {"o_list_type", 1, 6},
    {"cb_upgrade", 0, 0},
}};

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

bool matches(const auto& table, const Control& control) {
    for (const auto& c : table) {
        if (control.name != c.name) continue;
        if (c.first == 0) return !control.index.has_value();
        return control.index && *control.index >= c.first && *control.index <= c.last;
    }
    return false;
}

Control parseControl(const Word& word, int line) {
    const std::string& t = word.text;
    const auto open = t.find('(');
    if (open == std::string::npos) return Control{t, std::nullopt};
    if (t.back() != ')' || open == 0)
        throw RecipeError(
            line, "the control " + quoteForMessage(t) + " is not written NAME or NAME(INDEX)");
    const auto inner = std::string_view(t).substr(open + 1, t.size() - open - 2);
    const auto index = wholeNumber(inner);
    if (!index)
        throw RecipeError(line, "the index of " + quoteForMessage(t) + " is not a whole number");
    return Control{t.substr(0, open), index};
}

void expectCount(const std::vector<Word>& words, std::size_t count, int line,
                 std::string_view usage) {
    if (words.size() != count) throw RecipeError(line, "write it as: " + std::string(usage));
}

// Reads a cell from words[at...]; returns the number of words it took.
std::size_t parseCell(const std::vector<Word>& words, std::size_t at, int line, Cell& cell) {
    constexpr std::string_view usage =
        "a cell is one of: slot LOC N, list K, list \"NAME\", critical K, critical \"NAME\", "
        "armor";
    if (at >= words.size()) throw RecipeError(line, "a cell is missing; " + std::string(usage));
    const std::string& kind = words[at].text;
    if (kind == "armor") {
        cell = Cell{Cell::Kind::Armor, 0, 0, std::nullopt};
        return 1;
    }
    if (kind == "slot") {
        if (at + 2 >= words.size())
            throw RecipeError(line,
                              "write a slot cell as: slot LOC N (LOC one of HD LT CT RT "
                              "LA RA LL RL, N 1..12)");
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
            if (which.text.empty()) throw RecipeError(line, "an empty name names no row");
            cell.number = 0;
            cell.name = which.text;
        }
        return 2;
    }
    throw RecipeError(line, "unknown cell " + quoteForMessage(kind) + "; " + std::string(usage));
}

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
    for (const auto& [word, k] : plain) {
        if (kind != word) continue;
        expectCount(words, 2, line, "answer " + std::string(word));
        a.kind = k;
        return a;
    }
    if (kind == "text" || kind == "file") {
        expectCount(words, 3, line, "answer " + kind + (kind == "text" ? " \"TEXT\"" : " PATH"));
        a.kind = kind == "text" ? Answer::Kind::Text : Answer::Kind::File;
        a.text = words[2].text;
        if (a.kind == Answer::Kind::File && a.text.empty())
            throw RecipeError(line, "an empty path names no file");
        return a;
    }
    if (kind == "split") {
        if (words.size() != 3 && words.size() != 5)
            throw RecipeError(line, "write it as: answer split PRIMARY [LOCATION SECONDARY]");
        a.kind = Answer::Kind::Split;
        a.primary = number(words[2], line, "the primary count");
        if (words.size() == 5) {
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

}  // namespace

std::string RecipeError::report() const {
    return "recipe:" + std::to_string(line_) + ": " + what();
}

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
            if (i < n && !isBlank(line[i]) && line[i] != '#')
                throw RecipeError(lineNumber, "a closing quote must be followed by a blank");
        } else {
            while (i < n && !isBlank(line[i]) && line[i] != '#') {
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
            if (secondary != 0)
                out += std::string(" ") + locationWord(secondary) + " " +
                       std::to_string(secondaryCount);
            return out;
        }
    }
    return {};
}

const char* locationWord(int number) {
    const std::optional<Location> location = choiceFromCode<Location>(number);
    return location ? locationShortCodes[*location] : "";
}

int locationCode(std::string_view word) {
    for (Location l : allLocations)
        if (word == locationShortCodes[l]) return code(l);
    if (word.size() == 1 && word[0] >= '1' && word[0] <= '8') return word[0] - '0';
    return 0;
}

bool isClickControl(const Control& control) {
    return matches(clickControls, control);
}

std::optional<Command> parseLine(std::string_view text, int line) {
    const std::vector<Word> words = tokenize(text, line);
    if (words.empty()) return std::nullopt;
    Command c;
    c.line = line;
    const std::string& verb = words[0].text;
    if (verb == "scroll") {
        expectCount(words, 3, line, "scroll CONTROL VALUE");
        c.kind = Command::Kind::Scroll;
        c.control = parseControl(words[1], line);
        const auto bar = parseScrollControl(words[1].text);
        if (!bar && c.control.name == "v_armor")
            throw RecipeError(line,
                              "v_armor takes an armor position 1..8 or 12..14, e.g. v_armor(3)");
        if (!bar)
            throw RecipeError(line, "unknown scroll bar " + quoteForMessage(words[1].text) +
                                        "; one of v_mech_weight, v_walk, v_jump_rating, "
                                        "v_jump_boosters, v_heat_sinks, v_armor(P), v_list_box, "
                                        "v_critical_list");
        c.scroll = bar->first;
        c.position = bar->second;
        c.value = number(words[2], line, "the value");
        return c;
    }
    if (verb == "click") {
        expectCount(words, 2, line, "click CONTROL");
        c.kind = Command::Kind::Click;
        c.control = parseControl(words[1], line);
        if (!isClickControl(c.control))
            throw RecipeError(line, "unknown button " + quoteForMessage(words[1].text) +
                                        "; one of " + controlNames(clickControls));
        return c;
    }
    if (verb == "menu") {
        if (words.size() < 3)
            throw RecipeError(
                line, "write it as: menu MENU ITEM..., e.g. menu \"E&ngine\" \"&XL Engine\"");
        c.kind = Command::Kind::Menu;
        for (std::size_t i = 1; i < words.size(); ++i) c.captions.push_back(words[i].text);
        return c;
    }
    // Undo and redo are the Edit menu's items, written short; a disabled one is an
    // error just as the menu command makes it.
    if (verb == "undo" || verb == "redo") {
        expectCount(words, 1, line, verb);
        c.kind = Command::Kind::Menu;
        c.captions = {"&Edit", verb == "undo" ? "&Undo" : "Re&do"};
        return c;
    }
    if (verb == "dblclick") {
        c.kind = Command::Kind::DoubleClick;
        const std::size_t used = parseCell(words, 1, line, c.cell);
        if (1 + used != words.size()) throw RecipeError(line, "write it as: dblclick CELL");
        return c;
    }
    if (verb == "popup") {
        c.kind = Command::Kind::Popup;
        const std::size_t used = parseCell(words, 1, line, c.cell);
        if (1 + used + 1 != words.size())
            throw RecipeError(
                line, "write it as: popup CELL CAPTION, e.g. popup slot CT 11 \"&Uninstall\"");
        c.captions.push_back(words.back().text);
        return c;
    }
    if (verb == "answer") {
        c.kind = Command::Kind::Answer;
        c.answer = parseAnswer(words, line);
        return c;
    }
    if (verb == "state") {
        if (words.size() < 2)
            throw RecipeError(line, "write it as: state MENU... or state popup CELL");
        if (words[1].text == "popup" && !words[1].quoted) {
            c.kind = Command::Kind::StatePopup;
            const std::size_t used = parseCell(words, 2, line, c.cell);
            if (2 + used != words.size()) throw RecipeError(line, "write it as: state popup CELL");
            return c;
        }
        c.kind = Command::Kind::StateMenu;
        for (std::size_t i = 1; i < words.size(); ++i) c.captions.push_back(words[i].text);
        return c;
    }
    if (verb == "dump") {
        c.kind = Command::Kind::Dump;
        for (std::size_t i = 1; i < words.size(); ++i) {
            if (words[i].text.empty() || words[i].text.front() == '.' ||
                words[i].text.back() == '.' || words[i].text.find("..") != std::string::npos)
                throw RecipeError(line, "the part " + quoteForMessage(words[i].text) +
                                            " is not written KEY.KEY..., e.g. design.armor.3");
            c.captions.push_back(words[i].text);
        }
        return c;
    }
    if (verb == "print") {
        expectCount(words, 2, line, "print PATH");
        c.kind = Command::Kind::Print;
        c.path = words[1].text;
        return c;
    }
    if (verb == "find") {
        expectCount(words, 2, line, "find TEXT");
        c.kind = Command::Kind::Find;
        c.path = words[1].text;
        return c;
    }
    throw RecipeError(line, "unknown command " + quoteForMessage(verb) +
                                "; one of scroll, click, menu, undo, redo, dblclick, popup, "
                                "answer, state, dump, print, find");
}

const char* const runUsage =
    "NAME\n"
    "    tarvex-tool run - replay window events headless\n"
    "\n"
    "SYNOPSIS\n"
    "    tarvex-tool run RECIPE [--folder DIR] [--recovery RDIR]\n"
    "\n"
    "DESCRIPTION\n"
    "Starts as the program does (the equipment database DIR/mechdata.bin, DIR being the\n"
    "tool's own program folder unless given; the default design), then runs RECIPE line\n"
    "by line. RECIPE may be - for standard input.\n"
    "\n"
    "One command a line; # starts a comment; a word with blanks is written in double\n"
    "quotes (\\\" and \\\\ inside quotes stand for a quote and a backslash).\n"
    "\n"
    "  scroll CONTROL VALUE   v_mech_weight, v_walk, v_jump_rating, v_jump_boosters,\n"
    "                         v_heat_sinks, v_armor(P), v_list_box, v_critical_list;\n"
    "                         the value is kept inside the scroll bar's range\n"
    "  click CONTROL          p_layout(L), p_mode(M), o_list_base(B), o_list_type(T),\n"
    "                         cb_upgrade\n"
    "  menu CAPTION...        open a menu and choose an item, e.g.\n"
    "                         menu \"E&ngine\" \"&XL Engine\"\n"
    "                         menu \"&Edit\" \"Keep Ratings &Current\" checks (or unchecks)\n"
    "                         working both ratings out after every change, as the window\n"
    "                         does by default; a recipe starts with it unchecked\n"
    "  undo                   undo the last change to the design, as menu \"&Edit\" \"&Undo\"\n"
    "                         does (Ctrl+Z in the window); an error when there is none\n"
    "  redo                   redo the last undone change, as menu \"&Edit\" \"Re&do\"\n"
    "                         (Ctrl+Y or Ctrl+Shift+Z); New and Load forget both\n"
    "  dblclick CELL          double-click a cell\n"
    "  popup CELL CAPTION     right-button press on a cell, then choose from its pop-up\n"
    "  answer ANSWER          queue the answer for the next dialog: yes, no, ok, cancel,\n"
    "                         abort, text \"TEXT\", file PATH (relative to DIR),\n"
    "                         split PRIMARY [LOCATION SECONDARY]\n"
    "  state MENU...          print a menu's items after its opening step (JSON)\n"
    "  state popup CELL       the same for the pop-up CELL would open (null when none)\n"
    "  dump                   print the whole state (JSON, one line)\n"
    "  dump PART...           print only these parts of it, each a path of keys, e.g.\n"
    "                         dump summary design.unplacedList grid.3.slots.11\n"
    "                         (array elements are numbered from 1, as rows are)\n"
    "  print PATH             \"&Print Mech\" to a one-page PDF file at PATH (relative to\n"
    "                         DIR): asks for the name as the window does when there is none\n"
    "  find TEXT              \"&Find Item...\" (Ctrl+F in the window): shows the first item\n"
    "                         whose name holds TEXT (either case), the design's own tech\n"
    "                         base first, in the lists panel; then dblclick list \"NAME\"\n"
    "                         adds it; an error when no item matches\n"
    "\n"
    "Cells: slot LOC N (LOC one of HD LT CT RT LA RA LL RL), list K, list \"NAME\",\n"
    "critical K, critical \"NAME\", armor.\n"
    "\n"
    "Each dialog is printed as one line: message TITLE: TEXT, confirm TITLE: TEXT -> yes|no,\n"
    "input TITLE: PROMPT [\"PROPOSED\"] -> \"ANSWER\"|cancel (the proposed text only when\n"
    "there is one), open TITLE -> PATH|cancel, split -> ...|abort.\n"
    "A dialog with no queued answer takes its default (OK, No, cancel, abort).\n"
    "\n"
    "Design files: DIR/Mechs is the Mechs folder. \"&Save Mech\" takes the name from\n"
    "`answer text \"NAME\"` and, when NAME.TONS exists, the overwrite question from `answer\n"
    "yes` or `answer no`; \"&Load Mech\" takes the file from `answer file Mechs/NAME.TONS`\n"
    "(or `answer cancel`), e.g.\n"
    "  answer text \"Hunter\"\n"
    "  menu \"&File\" \"&Save Mech\"\n"
    "  answer file Mechs/Hunter.20\n"
    "  menu \"&File\" \"&Load Mech\"\n"
    "\"Save &Draft...\" saves as \"&Save Mech\" does, finished or not: a design with items\n"
    "waiting in the critical list or over its tonnage keeps them in the file. Load asks\n"
    "first (`answer yes`) when the design has changed since it was started, loaded or saved.\n"
    "\n"
    "Recovery: --recovery RDIR keeps the run's work in RDIR as the window keeps it in its\n"
    "Recovery folder: written after changes, left when the recipe ends without Exit or\n"
    "Save or the program halts, removed by Save, Save Draft and a confirmed Exit. A run\n"
    "that finds a file a run or window left there asks first whether to restore it;\n"
    "`answer yes` or `answer no` before the recipe's first event answers.\n"
    "\n"
    "EXIT STATUS\n"
    "    0 done; 1 the recipe could not be read; 2 a usage error or an error in the\n"
    "    recipe (recipe:LINE: what is wrong); 3 the program halted: a rule's \"Program\n"
    "    Halted.\" or an equipment database that could not be read.\n"
    "\n"
    "EXAMPLES\n"
    "    tarvex-tool run tests/scenarios/change_tonnage.recipe\n"
    "    printf 'scroll v_mech_weight 50\\ndump summary\\n' | tarvex-tool run -\n";

}  // namespace tarvex::recipe
