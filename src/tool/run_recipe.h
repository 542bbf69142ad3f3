#pragma once

#include <filesystem>
#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "core/exit_status.h"
#include "sheet/sheet_printer.h"
#include "tool/recipe.h"
#include "files/program_folder.h"
#include "tool/scripted_host.h"
#include "ui/menu_model.h"
#include "ui/window_state.h"

namespace tarvex::recipe {

// Exit status of `tarvex-tool run`, in the scheme of both programs.
namespace status {
constexpr int done = exit_status::done;
constexpr int unreadableRecipe = exit_status::failed;
constexpr int recipeError = exit_status::usage;
constexpr int halted = exit_status::halted;  // a rule ended the program, or no database
}  // namespace status

// A recipe is read a line at a time within these bounds; beyond them it is a recipe
// error naming the line, rather than memory and time without end.
constexpr std::size_t longestRecipeLine = 16 * 1024;         // characters a line
constexpr std::size_t longestRecipe = 64 * 1024 * 1024;     // bytes a recipe

// Where `print PATH` draws the sheet: a printer writing a PDF file at the path. Empty
// in a tool built without Qt, which then refuses the command.
using SheetOutput =
    std::function<std::unique_ptr<SheetPrinter>(const std::filesystem::path& pdfFile)>;

// Executes recipe commands against a started window, one window event each, through
// the same window model the desktop window drives.
class Runner {
public:
    Runner(WindowEditor& editor, ScriptedHost& host, std::ostream& out, SheetOutput output = {});

    // Runs one command; throws RecipeError for a step the window would not allow,
    // ProgramHalted when a rule ends the program.
    void execute(const Command& command);
    // After the last line: an answer no dialog used is a mistake in the recipe.
    void finish();

    // The line whose command closed the window; 0 while it is open.
    int closedAt() const { return closedAt_; }

private:
    void run(const Command& c);
    void scrollTo(const Command& c);
    void click(const Command& c);
    void menu(const Command& c);
    void doubleClick(const Command& c);
    void popup(const Command& c);
    void stateMenu(const Command& c);
    // Runs an item found by its caption; an item no command answers to is the
    // recipe's error on its line.
    void choose(const MenuItem& item, int line);
    void statePopup(const Command& c);
    void dump(const Command& c);
    void print(const Command& c);
    void find(const Command& c);
    void copyReadout(const Command& c);
    void exportReadout(const Command& c);
    // A recipe error when the item at the path of a bar menu is missing or disabled.
    void requireEnabled(MenuCommand command, int line);

    // The window cell a recipe cell stands for; a named row is scrolled into view
    // first. A slot cell must be on screen (its location shown) and exist.
    tarvex::Cell windowCell(const recipe::Cell& cell, int line);
    int findNamedRow(ScrollControl bar, int pageRows, const std::string& name, bool lists,
                     int line);

    WindowEditor& editor_;
    ScriptedHost& host_;
    std::ostream& out_;
    SheetOutput output_;
    int closedAt_ = 0;
};

// `tarvex-tool run RECIPE [--folder DIR] [--recovery RDIR]`: starts as the program does
// over the folders, runs the recipe read from `recipe`, and answers the exit status. With
// a recovery folder the run keeps its work there as the window does: it offers a file a
// run or window that ended without saving left behind (answered by the recipe's answers
// before its first event), writes its own after changes, and leaves it when the recipe
// ends without Exit or Save, or halts.
int runRecipe(std::istream& recipe, const ProgramFolders& folders, std::ostream& out,
              std::ostream& err, const SheetOutput& output = {},
              const std::optional<std::filesystem::path>& recovery = std::nullopt);

// The same for the recipe file at `recipePath` ("-": standard input).
int runRecipeFile(const std::string& recipePath, const ProgramFolders& folders, std::ostream& out,
                  std::ostream& err, const SheetOutput& output = {},
                  const std::optional<std::filesystem::path>& recovery = std::nullopt);

}  // namespace tarvex::recipe
