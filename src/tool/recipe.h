#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "ui/window_model.h"

namespace tarvex::recipe {

// A mistake in a recipe: the line it is on and what is wrong. Running stops there.
class RecipeError : public std::runtime_error {
public:
    RecipeError(int line, const std::string& what) : std::runtime_error(what), line_(line) {}
    int line() const { return line_; }
    // "recipe:LINE: what is wrong"
    std::string report() const;

private:
    int line_;
};

// One word of a recipe line. A quoted word keeps its blanks and is never read as a
// number, so `list "42"` names an item while `list 42` names a row.
struct Word {
    std::string text;
    bool quoted = false;
    friend bool operator==(const Word&, const Word&) = default;
};

// Splits a line into words: blanks separate them, a double-quoted word may hold
// blanks (\" and \\ inside quotes stand for a quote and a backslash), and # outside
// quotes starts a comment that runs to the end of the line.
std::vector<Word> tokenize(std::string_view line, int lineNumber);

// A window control named as the window names it: "v_armor(12)" is {"v_armor", 12}.
struct Control {
    std::string name;
    std::optional<int> index;
    std::string text() const;  // back to "v_armor(12)"
    friend bool operator==(const Control&, const Control&) = default;
};

// A cell a double-click or a right-button press lands on.
struct Cell {
    enum class Kind { Slot, List, Critical, Armor };
    Kind kind = Kind::Armor;
    int location = 0;                 // Slot: 1..8
    int number = 0;                   // Slot: slot 1..12; List, Critical: row (0 when named)
    std::optional<std::string> name;  // List, Critical: the row showing this name
    std::string text() const;         // as a recipe writes it
    friend bool operator==(const Cell&, const Cell&) = default;
};

// An answer waiting for the next dialog.
struct Answer {
    enum class Kind { Yes, No, Ok, Text, Cancel, File, Split, Abort };
    Kind kind = Kind::Ok;
    std::string text;              // Text: the typed text; File: the path as written
    int primary = 0;               // Split: the primary count
    int secondary = 0;             // Split: the secondary location (0: none)
    int secondaryCount = 0;        // Split: its count
    int line = 0;                  // where it was queued
    std::string describe() const;  // as a recipe writes it, e.g. `text "Hunter"`
    friend bool operator==(const Answer&, const Answer&) = default;
};

struct Command {
    enum class Kind {
        Scroll,
        Click,
        Menu,
        DoubleClick,
        Popup,
        Answer,
        StateMenu,
        StatePopup,
        Dump,
        Print,
        Find
    };
    Kind kind = Kind::Dump;
    int line = 0;
    Control control;                                   // Scroll, Click: as written
    ScrollControl scroll = ScrollControl::MechWeight;  // Scroll
    int position = 0;                                  // Scroll: the armor position of v_armor(P)
    int value = 0;                                     // Scroll
    std::vector<std::string> captions;  // Menu, StateMenu: the path; Popup: one caption;
                                        // Dump: the parts asked for (none: everything)
    Cell cell;                          // DoubleClick, Popup, StatePopup
    recipe::Answer answer;              // Answer
    std::string path;                   // Print: the PDF file as written; Find: the text
    friend bool operator==(const Command&, const Command&) = default;
};

// Reads one line; nothing for a blank or comment line. Throws RecipeError.
std::optional<Command> parseLine(std::string_view line, int lineNumber);

// Buttons and options a recipe may click, with the indices each takes.
bool isClickControl(const Control& control);

// "HD".."RL" or "1".."8"; 0 when it is neither.
int locationCode(std::string_view word);
// "HD", "LT", ... for a location number; "" for a number that names none.
const char* locationWord(int number);

// The usage text of `tarvex-tool run`, the recipe language included.
extern const char* const runUsage;

}  // namespace tarvex::recipe
