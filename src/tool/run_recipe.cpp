/*
 * Runs a recipe against a windowless copy of the editor. runRecipe loads the equipment database
 * and builds the design, window state, edit history and work guard, then opens the window. It then
 * reads the recipe line by line, parses each line, and hands the resulting command to a Runner.
 * Runner turns each command into the editor calls the window's controls make, first checking that
 * the control, menu item or cell is shown and enabled, and throwing RecipeError otherwise. Answers
 * are queued on the ScriptedHost for later dialogs, and finish rejects a recipe that leaves any of
 * them unused.
 */
#include "tool/run_recipe.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <stdexcept>

#include "changes/startup.h"
#include "database/binary_database.h"
#include "files/file_checks.h"
#include "files/program_folder.h"
#include "sheet/readout.h"
#include "sheet/record_sheet.h"
#include "tool/state_dump.h"
#include "ui/edit_history.h"
#include "ui/window_model.h"
#include "ui/work_guard.h"

namespace tarvex::recipe {

namespace {

std::string quoteForMessage(const std::string& s) {
    return "\"" + s + "\"";
}

// Quotes and joins the first `count` captions: count 2 of {"&Edit", "&Undo", "x"} gives `"&Edit"
// "&Undo"`, and a count past the size stops at the size.
std::string joinedPath(const std::vector<std::string>& captions, std::size_t count) {
    std::string out;
    for (std::size_t i = 0; i < count && i < captions.size(); ++i)
        out += (i > 0 ? " " : "") + quoteForMessage(captions[i]);
    return out;
}

// Returns the first item with exactly this caption, separators included, or null when there is
// none.
const MenuItem* itemByCaption(const std::vector<MenuItem>& items, const std::string& caption) {
    for (const MenuItem& item : items)
        if (item.caption == caption) return &item;
    return nullptr;
}

std::string menuBarList() {
    std::string out;
    for (const MenuId menu : barMenus)
        out += (out.empty() ? "" : ", ") + quoteForMessage(menuCaption(menu));
    return out;
}

// One line of a recipe without its newline; false at the end of the recipe. A line
// longer than longestRecipeLine ends one character beyond it, so that an endless line
// (standard input from a device) is caught without being read whole.
bool readRecipeLine(std::istream& in, std::string& text) {
    text.clear();
    char c = 0;
    bool any = false;
    // Reading one character at a time lets the cap stop at longestRecipeLine + 1 characters; the
    // caller sees that length and raises the error.
    while (in.get(c)) {
        any = true;
        if (c == '\n') return true;
        text.push_back(c);
        if (text.size() > longestRecipeLine) return true;
    }
    // A last line without a newline still counts, while an empty stream yields false at once.
    return any;
}

}  // namespace

Runner::Runner(WindowEditor& editor, ScriptedHost& host, std::ostream& out, SheetOutput output)
    : editor_(editor), host_(host), out_(out), output_(std::move(output)) {}

// Once the window has closed, every later command is refused, naming the line that closed it.
void Runner::execute(const Command& c) {
    if (closedAt_ != 0)
        throw RecipeError(c.line, "the window was closed by \"&Exit\" at line " +
                                      std::to_string(closedAt_) + "; nothing can follow");
    // The host is given the current line before the command runs, so it has that line throughout
    // the command.
    host_.setLine(c.line);
    run(c);
    // A confirmed "&Exit" closes the window and so ends the program.
    if (!editor_.window.visible) closedAt_ = c.line;
}

// Dispatches on the kind; an Answer command runs nothing itself and only queues its answer on the
// host.
void Runner::run(const Command& c) {
    switch (c.kind) {
        case Command::Kind::Scroll:
            scrollTo(c);
            return;
        case Command::Kind::Click:
            click(c);
            return;
        case Command::Kind::Menu:
            menu(c);
            return;
        case Command::Kind::DoubleClick:
            doubleClick(c);
            return;
        case Command::Kind::Popup:
            popup(c);
            return;
        case Command::Kind::Answer:
            host_.queue(c.answer);
            return;
        case Command::Kind::StateMenu:
            stateMenu(c);
            return;
        case Command::Kind::StatePopup:
            statePopup(c);
            return;
        case Command::Kind::Dump:
            dump(c);
            return;
        case Command::Kind::Print:
            print(c);
            return;
        case Command::Kind::Find:
            find(c);
            return;
        case Command::Kind::CopyReadout:
            copyReadout(c);
            return;
        case Command::Kind::ExportReadout:
            exportReadout(c);
            return;
    }
}

// As "&Print Mech" does, with a PDF file for the printer; offered when the menu item is.
void Runner::print(const Command& c) {
    // Checked first, so a disabled Print fails just as the menu would, before anything else is
    // tried.
    requireEnabled(MenuCommand::Print, c.line);
    if (!output_) throw RecipeError(c.line, "this tarvex-tool was built without printing");
    // A false return ends the command without printing and without an error.
    if (!prepareRecordSheet(editor_)) return;
    // The path is joined to the program folder with std::filesystem's /, so an absolute path
    // replaces the folder.
    const std::unique_ptr<SheetPrinter> printer = output_(editor_.programFolder / c.path);
    printPreparedSheet(editor_, *printer);
}

// As "&Find Item..." does when the first match is taken.
void Runner::find(const Command& c) {
    // Only the first match is shown, and no match at all is a recipe error.
    const std::vector<FoundItem> found = findItems(editor_, c.path);
    if (found.empty()) throw RecipeError(c.line, "no item's name holds " + quoteForMessage(c.path));
    showFoundItem(editor_, found.front());
}

// As "C&opy Readout" does; the clipboard's text is printed instead.
void Runner::copyReadout(const Command& c) {
    requireEnabled(MenuCommand::CopyReadout, c.line);
    out_ << readoutOf(editor_, ReadoutFormat::Text);
}

// As "Export &Readout..." does, with PATH as the file dialog's answer.
void Runner::exportReadout(const Command& c) {
    requireEnabled(MenuCommand::ExportReadout, c.line);
    // The path is relative to the program folder, and the file name chooses the readout format
    // through readoutFormatForFile.
    const std::filesystem::path file = editor_.programFolder / c.path;
    const std::string text = readoutOf(editor_, readoutFormatForFile(file.filename().string()));
    // Written in binary so the text's bytes go out unchanged; the check after close catches a
    // failed open as well as a failed write.
    std::ofstream out(file, std::ios::binary);
    out << text;
    out.close();
    if (!out) throw RecipeError(c.line, "the readout could not be written to " + file.string());
}

void Runner::requireEnabled(MenuCommand command, int line) {
    // Opens the menu that holds the command and looks the item up, so the rule is the enabled
    // state the menu itself shows; a menu that does not open counts as disabled.
    const CommandItem chosen{command};
    const MenuId menu = commandRow(command).menu;
    const std::optional<Menu> opened = openMenu(editor_, menu);
    const MenuItem* item = opened ? opened->find(chosen) : nullptr;
    if (item == nullptr || !item->enabled)
        throw RecipeError(
            line, joinedPath({menuCaption(menu), commandCaption(chosen)}, 2) + " is disabled");
}

void Runner::dump(const Command& c) {
    // With no parts, the whole state is written as one JSON line; otherwise dumpParts reports in
    // `missing` the part it could not find.
    if (c.captions.empty()) {
        out_ << json::dump(stateDump(editor_)) << '\n';
        return;
    }
    std::string missing;
    const auto parts = dumpParts(editor_, c.captions, missing);
    if (!parts) throw RecipeError(c.line, "the dump has no part " + quoteForMessage(missing));
    out_ << json::dump(*parts) << '\n';
}

// Called once the recipe ends. Any answer still queued means its dialog never came, and the first
// such answer is reported at the line that queued it.
void Runner::finish() {
    if (host_.pending().empty()) return;
    const Answer& unused = host_.pending().front();
    throw RecipeError(unused.line, "the answer " + unused.describe() +
                                       " was never used: no dialog that takes it opened after it");
}

// A hidden bar is refused; position selects which armor bar v_armor(P) means.
void Runner::scrollTo(const Command& c) {
    if (!scrollBarShown(editor_, c.scroll, c.position))
        throw RecipeError(c.line, c.control.text() + " is hidden");
    scroll(editor_, c.scroll, c.value, c.position);
}

void Runner::click(const Command& c) {
    // A missing index counts as 0; parsing has already held each name to its range through
    // isClickControl.
    const int i = c.control.index.value_or(0);
    if (c.control.name == "p_layout") {
        if (!locationButtonShown(editor_.design, i))
            throw RecipeError(c.line, c.control.text() + " is hidden");
        clickLocation(editor_, i);
    } else if (c.control.name == "p_mode") {
        // When choiceFromCode yields nothing for the code, the click does nothing.
        if (const auto mode = choiceFromCode<CriticalListMode>(i)) clickMode(editor_, *mode);
    } else if (c.control.name == "o_list_base") {
        if (const auto base = choiceFromCode<TechBase>(i)) clickListBase(editor_, *base);
    } else if (c.control.name == "o_list_type") {
        clickListType(editor_, listTypeFromNumber(i));
    } else if (c.control.name == "cb_upgrade") {
        clickUpgrade(editor_);
    }
}

// Walks the captions down the menu tree: the first names a bar menu, and each later one an item at
// the level reached so far. readMenu requires at least two captions, so item is set by the time
// choose runs.
void Runner::menu(const Command& c) {
    const std::string& top = c.captions.front();
    const std::optional<MenuId> menu = barMenuCaptioned(top);
    if (!menu)
        throw RecipeError(c.line, "the menu bar has no menu " + quoteForMessage(top) + "; one of " +
                                      menuBarList());
    const std::optional<Menu> opened = openMenu(editor_, *menu);
    if (!opened) throw RecipeError(c.line, "the menu " + quoteForMessage(top) + " does not open");
    const std::vector<MenuItem>* items = &opened->items;
    const MenuItem* item = nullptr;
    for (std::size_t i = 1; i < c.captions.size(); ++i) {
        // where is the path up to and including this caption, used by the messages that blame this
        // item.
        const std::string where = joinedPath(c.captions, i + 1);
        item = itemByCaption(*items, c.captions[i]);
        if (!item || item->isSeparator())
            throw RecipeError(c.line, joinedPath(c.captions, i) + " has no item " +
                                          quoteForMessage(c.captions[i]));
        if (!item->visible) throw RecipeError(c.line, where + " is hidden");
        const bool last = i + 1 == c.captions.size();
        // A submenu named alone is a mistake of the recipe, greyed or not.
        if (last && !item->items.empty())
            throw RecipeError(c.line, where + " opens a submenu; name one of its items");
        // Hidden is checked before the submenu rule, and both before enabled, so a greyed submenu
        // named alone still reports that it opens a submenu.
        if (!item->enabled) throw RecipeError(c.line, where + " is disabled");
        if (!last && item->items.empty())
            throw RecipeError(c.line, where + " is an item, not a submenu");
        items = &item->items;
    }
    choose(*item, c.line);
}

// Returns the row's place in view, from 1 to pageRows, after scrolling so that the row shows.
int Runner::findNamedRow(ScrollControl bar, int pageRows, const std::string& name, bool lists,
                         int line) {
    const auto shows = [&](int k) {
        const ListRow& row = lists ? editor_.window.listRows[k] : editor_.window.criticalRows[k];
        return row.name() == name;
    };
    // Look down the list a page at a time from the top, as a user would, for the first
    // row showing the name; then leave the list where the user left it when that row is
    // already in view, or scroll no further than needed to bring it into view.
    const int original = tarvex::scrollBar(editor_, bar).value;
    const int maximum = tarvex::scrollBar(editor_, bar).max;
    int found = 0;
    // Pages stop at the bar's maximum: with pageRows 10 and a maximum of 25, the tops tried are 0,
    // 10, 20 and 25, and the last page overlaps so the final rows are seen too.
    for (int top = 0; found == 0; top += pageRows) {
        const int at = std::min(top, maximum);
        scroll(editor_, bar, at);
        for (int k = 1; k <= pageRows && found == 0; ++k)
            if (shows(k)) found = at + k;
        if (at >= maximum) break;
    }
    // The list is put back where it was before the error, so a failed lookup leaves no scrolling
    // behind.
    if (found == 0) {
        scroll(editor_, bar, original);
        throw RecipeError(line, std::string("no row of the ") +
                                    (lists ? "lists panel" : "critical list") + " shows " +
                                    quoteForMessage(name));
    }
    // With pageRows 10 and the list at 5 (rows 6..15 shown): found 8 keeps 5; found 3 scrolls to
    // 2; found 20 scrolls to 10, which puts it on the last visible row.
    int target = original;
    if (found <= original)
        target = found - 1;
    else if (found > original + pageRows)
        target = found - pageRows;
    scroll(editor_, bar, target);
    // Measured from the bar's actual value after scrolling, not from target.
    return found - tarvex::scrollBar(editor_, bar).value;
}

// Maps a recipe cell to a window cell and checks what the parser could not. The location a slot
// names must be the one on screen, and a named row is first scrolled into view.
tarvex::Cell Runner::windowCell(const recipe::Cell& cell, int line) {
    switch (cell.kind) {
        case recipe::Cell::Kind::Armor:
            return tarvex::Cell::armor();
        case recipe::Cell::Kind::Slot: {
            const int shown = code(editor_.window.shownLocation);
            if (cell.location != shown)
                throw RecipeError(
                    line,
                    cell.text() + " is not on screen: " + locationCaption(editor_.design, shown) +
                        " is shown; click p_layout(" + std::to_string(cell.location) + ") first");
            if (!slotCellShown(editor_.design, cell.location, cell.number))
                throw RecipeError(line, cell.text() + " has no cell on screen");
            return tarvex::Cell::slot(cell.location, cell.number);
        }
        case recipe::Cell::Kind::List: {
            const int k = cell.name ? findNamedRow(ScrollControl::ListBox, listPanelRows,
                                                   *cell.name, true, line)
                                    : cell.number;
            return tarvex::Cell::listRow(k);
        }
        case recipe::Cell::Kind::Critical: {
            const int k = cell.name ? findNamedRow(ScrollControl::CriticalList, criticalListRows,
                                                   *cell.name, false, line)
                                    : cell.number;
            return tarvex::Cell::criticalRow(k);
        }
    }
    return tarvex::Cell::armor();
}

void Runner::doubleClick(const Command& c) {
    // Refused before windowCell, so the message can point to popup armor instead.
    if (c.cell.kind == recipe::Cell::Kind::Armor)
        throw RecipeError(c.line,
                          "a double-click on the armor panel does nothing; use popup armor");
    const tarvex::Cell cell = windowCell(c.cell, c.line);
    switch (cell.kind) {
        case CellKind::Slot:
            doubleClickSlot(editor_, cell.location, cell.index);
            return;
        case CellKind::ListRow:
            doubleClickListRow(editor_, cell.index);
            return;
        case CellKind::CriticalRow:
            doubleClickCriticalRow(editor_, cell.index);
            return;
        case CellKind::Armor:
            return;
    }
}

void Runner::popup(const Command& c) {
    const tarvex::Cell cell = windowCell(c.cell, c.line);
    // Once rightPress has opened the pop-up, every path below, on success or on a recipe error,
    // closes it with endPopup.
    const std::optional<Menu> menu = rightPress(editor_, cell);
    if (!menu) throw RecipeError(c.line, "no pop-up opens on " + c.cell.text());
    const std::string& caption = c.captions.front();
    const MenuItem* item = itemByCaption(menu->items, caption);
    std::string wrong;
    // The checks run in the order missing, hidden, disabled, and the first that applies is
    // reported.
    if (!item || item->isSeparator())
        wrong = "the pop-up " + quoteForMessage(menu->caption) + " has no item " +
                quoteForMessage(caption);
    else if (!item->visible)
        wrong = quoteForMessage(caption) + " of the pop-up " + quoteForMessage(menu->caption) +
                " is hidden";
    else if (!item->enabled)
        wrong = quoteForMessage(caption) + " of the pop-up " + quoteForMessage(menu->caption) +
                " is disabled";
    if (!wrong.empty()) {
        endPopup(editor_);
        throw RecipeError(c.line, wrong);
    }
    // A RecipeError from choose still closes the pop-up first; other exceptions pass on to
    // runRecipe's handlers.
    try {
        choose(*item, c.line);
    } catch (const RecipeError&) {
        endPopup(editor_);
        throw;
    }
    endPopup(editor_);
}

// An invalid_argument from the editor becomes a recipe error at this line, with its text as the
// message.
void Runner::choose(const MenuItem& item, int line) {
    try {
        chooseMenuItem(editor_, item);
    } catch (const std::invalid_argument& error) {
        throw RecipeError(line, error.what());
    }
}

// Like menu, but it only reports state: each caption after the first must name a submenu, and the
// level reached is written as JSON. A single caption reports the bar menu itself.
void Runner::stateMenu(const Command& c) {
    const std::string& top = c.captions.front();
    const std::optional<MenuId> menu = barMenuCaptioned(top);
    if (!menu)
        throw RecipeError(c.line, "the menu bar has no menu " + quoteForMessage(top) + "; one of " +
                                      menuBarList() + " (for a pop-up: state popup CELL)");
    const std::optional<Menu> opened = openMenu(editor_, *menu);
    if (!opened) throw RecipeError(c.line, "the menu " + quoteForMessage(top) + " does not open");
    const std::vector<MenuItem>* items = &opened->items;
    for (std::size_t i = 1; i < c.captions.size(); ++i) {
        const MenuItem* item = itemByCaption(*items, c.captions[i]);
        if (!item || item->items.empty())
            throw RecipeError(c.line, joinedPath(c.captions, i) + " has no submenu " +
                                          quoteForMessage(c.captions[i]));
        items = &item->items;
    }
    out_ << json::dump(menuState(c.captions, *items)) << '\n';
}

void Runner::statePopup(const Command& c) {
    const tarvex::Cell cell = windowCell(c.cell, c.line);
    const std::optional<Menu> menu = rightPress(editor_, cell);
    // When no pop-up opens, JSON null is written instead of an error, so a recipe can record that
    // fact.
    if (!menu) {
        out_ << "null\n";
        return;
    }
    out_ << json::dump(menuState({menu->caption}, menu->items)) << '\n';
    // The pop-up is closed only after its state has been written.
    endPopup(editor_);
}

int runRecipe(std::istream& recipe, const ProgramFolders& folders, std::ostream& out,
              std::ostream& err, const SheetOutput& output,
              const std::optional<std::filesystem::path>& recovery) {
    ScriptedHost host(out, err, folders.user);
    // Start exactly as the program does: the database first (a failure ends the run
    // before any window exists), then the default design.
    host.setStartingUp(true);
    EquipmentTable table;
    try {
        // Read while the host is in start-up mode; a ProgramHalted here means the host has already
        // shown the halt.
        table = loadProgramDatabase(folders.readFrom("mechdata.bin"), host);
    } catch (const ProgramHalted&) {
        return status::halted;
    } catch (const std::exception& error) {
        err << "tarvex-tool: the equipment database could not be read: " << error.what() << '\n';
        return status::halted;
    }
    host.setStartingUp(false);

    // On the heap: clang 14, which builds the event fuzzer over this runner, crashes
    // compiling a local of the design's type.
    const auto ownedDesign = std::make_unique<MechDesign>();
    MechDesign& design = *ownedDesign;
    WindowState window;
    // The editor is given pointers to history, table and work guard, all locals that live until
    // this function returns.
    WindowEditor editor{{design, table, host, folders.user}, window};
    if (!folders.portable()) editor.shippedFolder = folders.shipped;
    EditHistory history;
    editor.history = &history;
    editor.ownedTable = &table;
    host.attach(design);
    // The unsaved-change mark always (Load asks by it); a recovery file only when asked.
    std::optional<WorkGuard> work;
    // With a recovery path, the guard is built on it; a failure it reports is printed, and the run
    // goes on.
    if (recovery) {
        work.emplace(*recovery);
        if (!work->failure().empty()) err << "tarvex-tool: " << work->failure() << '\n';
    } else {
        work.emplace();
    }
    editor.work = &*work;
    // The work so far, for the next run: at a halt, at the end, and whenever the run
    // waits for more of the recipe (its interval then is over before anything follows).
    const auto keepWork = [&] {
        if (work) work->writeNow(editor);
    };
    try {
        // visible is set after opening, so that execute can tell a closed window by it turning
        // false.
        openMainWindow(editor);
        window.visible = true;
        Runner runner(editor, host, out, output);
        // The start-up question waits for the answers the recipe gives before its first
        // event.
        bool started = false;
        const auto start = [&](int line) {
            // std::exchange makes offerRecovery run only once, at the first command that is not an
            // answer or at the end, so answers queued before then can reply to its question.
            if (std::exchange(started, true)) return;
            host.setLine(line);
            offerRecovery(editor);
        };
        std::string text;
        int line = 0;
        std::size_t total = 0;
        while (readRecipeLine(recipe, text)) {
            ++line;
            // The total counts each newline too, so n lines of length L add up to n*(L+1) bytes
            // against longestRecipe.
            total += text.size() + 1;
            // readRecipeLine stops one character past the limit, so an overlong line is caught
            // here without reading the rest of it.
            if (text.size() > longestRecipeLine)
                throw RecipeError(line, "the line is longer than " +
                                            std::to_string(longestRecipeLine) + " characters");
            if (total > longestRecipe)
                throw RecipeError(line, "the recipe is longer than " +
                                            std::to_string(longestRecipe) + " bytes");
            if (auto command = parseLine(text, line)) {
                // Answer lines before the first event are queued without starting, so they can
                // reply to the start-up question.
                if (command->kind != Command::Kind::Answer) start(line);
                runner.execute(*command);
                if (work) work->afterEvent(editor);
            }
            // in_avail of zero or less means nothing more is buffered and the next read may wait,
            // so the work is written first.
            if (recipe.rdbuf()->in_avail() <= 0) keepWork();
        }
        // bad rather than fail, because reaching end of file sets fail, while bad marks a read
        // error.
        if (recipe.bad()) {
            out.flush();
            err << "tarvex-tool: the recipe could not be read past line " << line << '\n';
            return status::unreadableRecipe;
        }
        // A recipe with no events still gets the start-up question before finish checks for unused
        // answers.
        start(line);
        runner.finish();
        keepWork();
    } catch (const RecipeError& error) {
        keepWork();
        out.flush();
        err << error.report() << '\n';
        return status::recipeError;
    } catch (const ProgramHalted&) {
        // The host has shown the halting text on standard error.
        keepWork();
        out.flush();
        return status::halted;
    } catch (const std::exception& error) {
        // A fault of the program itself ends the run as it ends the window: with the text,
        // and no further step on a design in an unknown state.
        try {
            host.halt(std::string("Internal error: ") + error.what() + "  Program Halted.");
        } catch (const ProgramHalted&) {
        }
        keepWork();
        return status::halted;
    }
    out.flush();
    return status::done;
}

int runRecipeFile(const std::string& recipePath, const ProgramFolders& folders, std::ostream& out,
                  std::ostream& err, const SheetOutput& output,
                  const std::optional<std::filesystem::path>& recovery) {
    // `-` reads the recipe from standard input.
    if (recipePath == "-") return runRecipe(std::cin, folders, out, err, output, recovery);

    std::error_code ec;
    // The error_code form keeps a failed check from throwing; it then reports false, and the open
    // below reports the error.
    if (std::filesystem::is_directory(recipePath, ec)) {
        err << "tarvex-tool: cannot read the recipe " << recipePath << ": it is a folder\n";
        return status::unreadableRecipe;
    }
    // A FIFO or a device is refused before it is opened: opening a FIFO would wait for
    // a writer, and a device may never end.
    if (existsButIsNotRegular(recipePath)) {
        err << "tarvex-tool: cannot read the recipe " << printable(recipePath)
            << ": it is not a plain file\n";
        return status::unreadableRecipe;
    }
    std::ifstream file(recipePath);
    if (!file) {
        err << "tarvex-tool: cannot read the recipe " << recipePath << ": " << std::strerror(errno)
            << '\n';
        return status::unreadableRecipe;
    }
    return runRecipe(file, folders, out, err, output, recovery);
}

}  // namespace tarvex::recipe
