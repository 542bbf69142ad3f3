/*
 * Builds the tarvex-tool command line on CLI11 and runs the command it names. Tool holds the root
 * parser and a Page of prose for the root and each subcommand, keyed by the parser's address.
 * toolMain first declares every command, binding options to its own local variables or keeping the
 * options to read afterwards, then lets Tool::parse answer help, --version and usage errors. It
 * then checks what the declarations cannot (counts, empty or malformed values) and hands the
 * filled BatchOptions or folders to the batch, recipe or database code. Help pages join the Page
 * prose with option lists read back from the declared options, so --help shows exactly what the
 * parser accepts.
 */
#include "tool/commands.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <exception>
#include <map>
#include <optional>
#include <sstream>
#include <vector>

#include "core/exit_status.h"
#include "database/text_database.h"
#include "files/file_checks.h"
#include "files/program_folder.h"
#include "tool/console_host.h"
#include "tool/readout_commands.h"

#ifndef TARVEX_VERSION
// When the build defines no version this fallback is used; it is joined by string-literal
// concatenation into the --version line, so it must stay a plain literal.
#define TARVEX_VERSION "0"
#endif

namespace tarvex::tool {

namespace {

namespace status = exit_status;

// Written to standard error when no command word is given, when the first word names no command,
// with a usage error found before any command was chosen, and when only root options other than
// --version or --print-folders were given.
constexpr const char* shortUsage =
    "Usage: tarvex-tool COMMAND [ARGS]   (convert, run, info, library, sheet, readout, check, print)\n"
    "       tarvex-tool --help           tells more\n";

// The prose of a help page. Its options are not here: they are drawn from the
// declarations, so that --help and the manual pages made from it list exactly what the
// parser takes.
struct Page {
    std::string synopsis;     // what follows "tarvex-tool COMMAND" on the usage line
    std::string summary;      // one sentence
    std::string description;  // paragraphs; lines indented by two keep their layout
    // A single paragraph: page() rewraps it with an indent of two under "Exit status:", so unlike
    // the description it cannot keep line breaks or a laid-out table.
    std::string exitStatus;
    std::string examples;     // one command a line
};

// wrapped() breaks before any word that would end past this column, so lines stay within 79
// characters unless one word alone is longer.
constexpr std::size_t pageWidth = 79;

// `text` wrapped at the page width, each line after the first indented by `indent`.
std::string wrapped(const std::string& text, std::size_t indent, std::size_t first) {
    std::istringstream words(text);
    std::string out;
    std::size_t column = first;
    std::string word;
    bool lineStart = true;
    while (words >> word) {
        // The test is skipped at the start of a line, so a word wider than the page is still
        // placed, overrunning the width, instead of breaking forever. Example: at column 75 the
        // word "database" needs 75 + 1 + 8 = 84 > 79, so it moves to a new line at column
        // `indent`.
        if (!lineStart && column + 1 + word.size() > pageWidth) {
            out += "\n" + std::string(indent, ' ');
            column = indent;
            lineStart = true;
        }
        if (!lineStart) {
            out += ' ';
            ++column;
        }
        out += word;
        column += word.size();
        lineStart = false;
    }
    // No trailing newline is added; empty or all-blank text gives an empty string.
    return out;
}

// Paragraphs reflowed to the page width; a paragraph with a line indented by two (a
// table, an example) keeps its layout.
std::string paragraphs(const std::string& text) {
    std::string out;
    std::size_t at = 0;
    while (at < text.size()) {
        // Paragraphs are separated by a blank line; the last runs to the end of the text.
        std::size_t end = text.find("\n\n", at);
        if (end == std::string::npos) end = text.size();
        const std::string paragraph = text.substr(at, end - at);
        // The separator is added only once something has been written, so text that starts with a
        // blank line gets no leading gap.
        if (!out.empty()) out += "\n\n";
        // rfind("  ", 0) == 0 tests whether the paragraph begins with two blanks; together with a
        // later line beginning with two blanks, that paragraph is copied as written, line breaks
        // included. Every other paragraph is reflowed from column 0.
        const bool laidOut = paragraph.rfind("  ", 0) == 0 || paragraph.find("\n  ") != std::string::npos;
        out += laidOut ? paragraph : wrapped(paragraph, 0, 0);
        // Skips the two newlines. After the last paragraph this lands past the end of the text,
        // which ends the loop.
        at = end + 2;
    }
    return out;
}

// "-o OUTDIR", "--folder DIR", "-h, --help": the option as a user writes it.
std::string optionNames(const CLI::Option& option) {
    std::string names;
    // CLI11 keeps names without their dashes, so they are added back here: short names first, then
    // long, joined by ", ". Example: "-h,--help" gives "-h, --help".
    for (const std::string& s : option.get_snames()) names += (names.empty() ? "-" : ", -") + s;
    for (const std::string& l : option.get_lnames()) names += (names.empty() ? "--" : ", --") + l;
    // Only an option that expects a value shows its type name, so "-o" declared with type OUTDIR
    // reads "-o OUTDIR", while a flag shows its names alone.
    if (option.get_expected_min() > 0) names += " " + option.get_type_name();
    return names;
}

// The options of one command or of the tool, two columns, in declaration order.
std::string optionList(const CLI::App& app) {
    std::vector<std::pair<std::string, std::string>> rows;
    std::size_t widest = 0;
    for (const CLI::Option* option : app.get_options()) {
        // Positional arguments such as FILE... are shown in the usage line's synopsis, not in this
        // list.
        if (option->get_positional()) continue;
        rows.emplace_back(optionNames(*option), option->get_description());
        widest = std::max(widest, rows.back().first.size());
    }
    // Two blanks of indent, the widest name, then two blanks of gap. Example: when the widest
    // entry is "--folder DIR" (12 characters) the descriptions start at column 16.
    const std::size_t column = 2 + widest + 2;
    std::string out;
    for (const auto& [names, text] : rows) {
        // Each name is padded to the description column. The description is then wrapped with that
        // column as both first and indent, so its later lines line up under its first.
        out += "  " + names + std::string(column - 2 - names.size(), ' ');
        out += wrapped(text, column, column) + '\n';
    }
    return out;
}

// Every command of the tool with its help page.
class Tool {
public:
    // The root parser takes an empty description and "tarvex-tool" as its name. allow_extras makes
    // unknown words land in remaining() instead of failing the parse, so parse() can report them
    // in its own words.
    Tool() : app_("", "tarvex-tool") {
        app_.allow_extras();
        // Giving this flag makes CLI11 throw CallForHelp, which parse() answers with page(); it is
        // set again on each subcommand so that each command's --help shows that command's own
        // page.
        app_.set_help_flag("-h,--help", "show this help and exit");
        app_.add_flag("--print-folders", printFolders_,
                      "name the folders in use: the equipment database read, the user's "
                      "folder written and its Mechs folder");
        app_.add_flag("--version", version_, "show the version and exit");
        // The root's description is empty, so page() leaves out that section and prints the
        // command list instead.
        pages_[&app_] = {
            "COMMAND [ARGS]",
            "The mech designer's tools for the command line.",
            "",
            "The same for every command and for the desktop program: 0 done; 1 a file named "
            "on the command line could not be read, loaded or written (in a batch, the others "
            "go on); 2 a usage error or an error in a recipe; 3 the program halted: a rule's "
            "\"Program Halted.\" or an equipment database that could not be read.",
            "tarvex-tool run --help\ntarvex-tool --print-folders",
        };
    }

    CLI::App& command(const std::string& name, Page page) {
        // The summary doubles as CLI11's description of the subcommand. pages_ is keyed by the
        // subcommand's address, the same address chosen() and page() compare against.
        CLI::App* sub = app_.add_subcommand(name, page.summary);
        sub->allow_extras();
        sub->set_help_flag("-h,--help", "show this help and exit");
        pages_[sub] = std::move(page);
        return *sub;
    }

    // Parses; the exit status when the command line is answered already (help, a usage
    // error), nothing when the chosen command is to run.
    std::optional<int> parse(int argc, char** argv, std::ostream& out, std::ostream& err) {
        // Nothing after the program name: only the short usage, status usage.
        if (argc < 2) {
            err << shortUsage;
            return status::usage;
        }
        // A word that names no command is refused before anything after it is read,
        // --help included.
        const std::string first = argv[1];
        // Only a word of two or more characters starting with '-' is looked up as an option, so a
        // lone "-" is checked as a command name and refused.
        const bool option = first.size() > 1 && first[0] == '-';
        // An empty filter makes get_subcommands return every declared command, not just the parsed
        // ones.
        const std::vector<CLI::App*> commands = app_.get_subcommands({});
        // The root's options are only -h, --help, --print-folders and --version, so a command's
        // option written first, such as --jobs, is refused here as an unknown command.
        if ((option && app_.get_option_no_throw(first) == nullptr) ||
            (!option && std::none_of(commands.begin(), commands.end(),
                                     [&](const CLI::App* c) { return c->get_name() == first; }))) {
            err << "tarvex-tool: unknown command " << printable(first) << '\n' << shortUsage;
            return status::usage;
        }
        try {
            app_.parse(argc, argv);
        } catch (const CLI::CallForHelp&) {
            // chosen() is the command parsed so far, so "tarvex-tool run --help" prints run's page
            // and "tarvex-tool --help" the tool's; help is status done, not a usage error.
            out << page(chosen());
            return status::done;
        } catch (const CLI::ArgumentMismatch& e) {
            // "--folder: 1 required DIR missing": an option without its value.
            const std::string what = e.what();
            // Everything before the first colon is the option's name. Example: "--folder: 1
            // required DIR missing" becomes "--folder needs a value".
            return usageError(what.substr(0, what.find(':')) + " needs a value", err);
        } catch (const CLI::ExcludesError& e) {
            // "--json excludes --csv"
            std::string what = e.what();
            // Ten is the length of " excludes ". Example: "--json excludes --csv" becomes "--json
            // and --csv exclude each other".
            what.replace(what.find(" excludes "), 10, " and ");
            return usageError(what + " exclude each other", err);
        } catch (const CLI::ParseError& e) {
            // Any other parse error is passed on in CLI11's own words, followed by the usage text
            // or the command's page.
            return usageError(e.what(), err);
        }
        // No command was chosen. --version wins over --print-folders; --print-folders returns
        // nothing so that toolMain goes on to print the folders; anything else is a usage error.
        if (&chosen() == &app_) {
            if (version_) {
                out << "tarvex-tool " TARVEX_VERSION "\n";
                return status::done;
            }
            if (printFolders_) return std::nullopt;
            err << shortUsage;
            return status::usage;
        }
        // The words allow_extras kept. A word starting with '-' is reported as an unknown option,
        // except "--" and a lone "-", which the run command takes as standard input.
        for (const std::string& extra : chosen().remaining()) {
            if (extra.size() > 1 && extra[0] == '-' && extra != "--")
                return usageError("unknown option " + printable(extra), err);
        }
        // Options declared through valueOption keep every occurrence, so a count above one means
        // the option was written twice. Flags, which expect no value, and positionals may repeat.
        for (const CLI::Option* o : chosen().get_options()) {
            if (!o->get_positional() && o->get_expected_min() > 0 && o->count() > 1)
                return usageError(o->get_name() + " is given twice", err);
        }
        return std::nullopt;
    }

    CLI::App& chosen() {
        // Without arguments get_subcommands gives only the parsed commands, so this is meaningful
        // only after parse(); before it, or with no command, the root is answered.
        for (CLI::App* sub : app_.get_subcommands())
            if (sub->parsed()) return *sub;
        return app_;
    }
    bool printFolders() const { return printFolders_; }

    // Before a command is chosen the message is followed by the short usage; inside a command, by
    // a blank line and that command's whole page. It always returns status usage, so callers can
    // return its result directly.
    int usageError(const std::string& text, std::ostream& err) {
        if (&chosen() == &app_) {
            err << "tarvex-tool: " << text << '\n' << shortUsage;
        } else {
            err << "tarvex-tool " << chosen().get_name() << ": " << text << "\n\n"
                << page(chosen());
        }
        return status::usage;
    }

    // The help page: usage, summary, description, exit status, options, examples, in
    // the layout help2man reads.
    std::string page(const CLI::App& app) const {
        // The App must be the root or one registered through command(); any other has no page, and
        // at() throws std::out_of_range.
        const Page& p = pages_.at(&app);
        const bool tool = &app == &app_;
        const std::string name = tool ? "tarvex-tool" : "tarvex-tool " + app.get_name();
        std::string text = "Usage: " + name + " " + p.synopsis + "\n";
        // The root's page alone shows the second usage form.
        if (tool) text += "  or:  tarvex-tool COMMAND --help\n";
        text += p.summary + "\n\n";
        if (!p.description.empty()) text += paragraphs(p.description) + "\n\n";
        // Starts at column 2 because "  " already precedes it, which is why wrapped is given 2 as
        // both first and indent.
        text += "Exit status:\n  " + wrapped(p.exitStatus, 2, 2) + "\n\n";
        if (tool) {
            text += "Commands:\n";
            // Commands appear in declaration order, each with its synopsis on one line and its
            // summary wrapped below it at an indent of six.
            for (const CLI::App* sub : app_.get_subcommands({})) {
                const Page& s = pages_.at(sub);
                text += "  " + sub->get_name() + " " + s.synopsis + "\n      " +
                        wrapped(s.summary, 6, 6) + "\n";
            }
            text += "\n";
        }
        text += "Options:\n" + optionList(app) + "\n";
        text += "Examples:\n";
        std::istringstream examples(p.examples);
        // Each line of the examples becomes its own line indented by two; the examples are not
        // reflowed.
        for (std::string line; std::getline(examples, line);) text += "  " + line + "\n";
        return text;
    }

private:
    CLI::App app_;
    // Holds the root's page, set in the constructor, and one page per command added through
    // command().
    std::map<const CLI::App*, Page> pages_;
    // Bound to the root's flags and set by parse().
    bool printFolders_ = false;
    bool version_ = false;
};

// An option taking one value, given at most once; the value read from its results.
CLI::Option& valueOption(CLI::App& command, const std::string& names, const std::string& help,
                         const std::string& value) {
    // TakeAll keeps every occurrence so that parse() can count repeats and refuse them. The value
    // is not bound to a variable; callers read results().front() after parsing, and type_name
    // supplies the word optionNames shows after the option.
    return *command.add_option(names)
                ->description(help)
                ->type_name(value)
                ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
}

// --folder DIR: everything in DIR; otherwise the folders the programs choose.
ProgramFolders foldersOf(const CLI::Option& folder) {
    // parse() has already refused a repeated --folder, so the first result is the only one.
    if (folder.count() > 0) return ProgramFolders(folder.results().front());
    return programFolders();
}

// The value of --paper, letter or a4, into `paper`; the message of a wrong value.
std::optional<std::string> paperOf(const CLI::Option& option, std::optional<std::string>& paper) {
    // When --paper is not given `paper` is left as it was, so the batch's own default stands.
    if (option.count() == 0) return std::nullopt;
    const std::string& value = option.results().front();
    // The comparison is exact: "A4" or "Letter" are refused, with the value quoted in the message.
    if (value != "letter" && value != "a4") return "--paper is letter or a4, not " + value;
    paper = value;
    return std::nullopt;
}

// --jobs N: a whole number from 1 to 64.
std::optional<std::string> jobsOf(const CLI::Option& option, int& processes) {
    if (option.count() == 0) return std::nullopt;
    const std::string& value = option.results().front();
    int n = 0;
    // from_chars must consume the whole value and accepts no leading '+', so "8x", "+8" and " 8"
    // are refused. "08" reads as 8; an overflowing value sets an error; "0" and "65" fail the
    // range test.
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), n);
    if (error != std::errc() || end != value.data() + value.size() || n < 1 || n > 64)
        return "--jobs is a whole number from 1 to 64, not " + value;
    processes = n;
    return std::nullopt;
}

int printFolders(std::ostream& out) {
    // The root has no --folder, so this always names the folders programFolders() picks.
    const ProgramFolders folders = programFolders();
    // readFrom names the folder a file is read from, so each database line shows the full path of
    // the file actually used.
    out << "database: " << (folders.readFrom("mechdata.bin") / "mechdata.bin").string() << '\n'
        << "text database: " << (folders.readFrom("mechdata.sav") / "mechdata.sav").string()
        << '\n'
        << "shipped folder: " << folders.shipped.string() << '\n'
        << "user folder: " << folders.user.string() << '\n'
        << "Mechs folder: " << folders.mechs().string() << '\n';
    return status::done;
}

int convert(const std::vector<std::string>& folder) {
    // convert FOLDER turns FOLDER's text database into FOLDER's binary one; without a
    // folder it is the window's Upgrade: the user's text database or the shipped one,
    // written into the user's folder.
    const ProgramFolders folders =
        folder.empty() ? programFolders() : ProgramFolders(folder.front());
    ConsoleHost host;
    try {
        // A halt and any other failure both end with status halted. Only the message differs: a
        // halt's is already written by the host, any other is written here as the exception's bare
        // text.
        upgradeDatabase(folders.readFrom("mechdata.sav"), folders.user, host);
    } catch (const ProgramHalted&) {
        // The host has already written the message to standard error.
        return status::halted;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return status::halted;
    }
    return status::done;
}

// Shared by every command's --folder, so the help pages describe it the same way each time.
const char* const folderHelp =
    "the program folder: the equipment database DIR/mechdata.bin and the Mechs folder "
    "DIR/Mechs (default: the folders --print-folders names)";

}  // namespace

int toolMain(int argc, char** argv, std::ostream& out, std::ostream& err, const Outputs& outputs) {
    // Every command must be declared before parse(): the parser fills the variables below, which
    // live in this frame, and the help pages list only what has been declared.
    Tool tool;

    // A vector lets "convert A B" parse so that the count can be refused later with convert's own
    // page.
    std::vector<std::string> convertFolder;
    CLI::App& convertCommand = tool.command(
        "convert", {"[FOLDER]", "Build the binary equipment database.",
                    "Reads FOLDER/mechdata.sav, the equipment database in its text form, and "
                    "writes FOLDER/mechdata.bin, the form the program and the other commands "
                    "load. Without FOLDER it does what the window's Upgrade does: the user's "
                    "own mechdata.sav, or else the shipped one, becomes mechdata.bin in the "
                    "user's folder (see --print-folders).",
                    "0 written; 2 a usage error; 3 the database could not be read or written "
                    "(the program halted, as the window's Upgrade does).",
                    "tarvex-tool convert /opt/tarvex"});
    convertCommand.add_option("folder", convertFolder, "the folder")->type_name("FOLDER");

    std::vector<std::string> recipes;
    CLI::App& runCommand = tool.command("run", {"RECIPE [--folder DIR] [--recovery RDIR]",
                                                "Replay window events headless.",
                                                R"(Starts as the program does (the equipment database, then the default design),
then runs RECIPE line by line. RECIPE may be - for standard input; otherwise it
must be a plain file. DIR below stands for the program folder: --folder DIR, or
the user's folder that --print-folders names.

A line may hold at most 16384 characters and a recipe at most 64 MiB (67108864
bytes); a longer one is an error in the recipe at the line that passes the limit.

One command a line; # starts a comment; a word with blanks is written in double
quotes (\" and \\ inside quotes stand for a quote and a backslash).

  scroll CONTROL VALUE   v_mech_weight, v_walk, v_jump_rating, v_jump_boosters,
                         v_heat_sinks, v_armor(P), v_list_box, v_critical_list;
                         the value is kept inside the scroll bar's range
  click CONTROL          p_layout(L), p_mode(M), o_list_base(B), o_list_type(T),
                         cb_upgrade
  menu CAPTION...        open a menu and choose an item, e.g.
                         menu "E&ngine" "&XL Engine"
                         menu "&Edit" "Keep Ratings &Current" checks (or unchecks)
                         working both ratings out after every change, as the window
                         does by default; a recipe starts with it unchecked
  undo                   undo the last change to the design, as menu "&Edit" "&Undo"
                         does (Ctrl+Z in the window); an error when there is none
  redo                   redo the last undone change, as menu "&Edit" "Re&do"
                         (Ctrl+Y or Ctrl+Shift+Z); New and Load forget both
  dblclick CELL          double-click a cell
  popup CELL CAPTION     right-button press on a cell, then choose from its pop-up
  answer ANSWER          queue the answer for the next dialog: yes, no, ok, cancel,
                         abort, text "TEXT", file PATH (relative to DIR),
                         split PRIMARY [LOCATION SECONDARY]
  state MENU...          print a menu's items after its opening step (JSON)
  state popup CELL       the same for the pop-up CELL would open (null when none)
  dump                   print the whole state (JSON, one line)
  dump PART...           print only these parts of it, each a path of keys, e.g.
                         dump summary design.unplacedList grid.3.slots.11
                         (array elements are numbered from 1, as rows are)
  print PATH             "&Print Mech" to a one-page PDF file at PATH (relative to
                         DIR): asks for the name as the window does when there is none
  find TEXT              "&Find Item..." (Ctrl+F in the window): shows the first item
                         whose name holds TEXT (either case), the design's own tech
                         base first, in the lists panel; then dblclick list "NAME"
                         adds it; an error when no item matches
  copy-readout           "C&opy Readout" of the Edit menu: prints the plain-text
                         readout it puts on the clipboard
  export-readout PATH    "Export &Readout..." of the File menu to PATH (relative to
                         DIR); .md gives Markdown, .html or .htm HTML, else plain text

"Chec&k Design" of the Edit menu is `menu "&Edit" "Chec&k Design"`; its findings
are printed as its message box.

Cells: slot LOC N (LOC one of HD LT CT RT LA RA LL RL), list K, list "NAME",
critical K, critical "NAME", armor.

Each dialog is printed as one line: message TITLE: TEXT, confirm TITLE: TEXT -> yes|no,
input TITLE: PROMPT ["PROPOSED"] -> "ANSWER"|cancel (the proposed text only when
there is one), open TITLE -> PATH|cancel, split -> ...|abort.
A dialog with no queued answer takes its default (OK, No, cancel, abort).

Design files: DIR/Mechs is the Mechs folder. "&Save Mech" takes the name from
`answer text "NAME"` and, when NAME.TONS exists, the overwrite question from `answer
yes` or `answer no`; "&Load Mech" takes the file from `answer file Mechs/NAME.TONS`
(or `answer cancel`), e.g.
  answer text "Hunter"
  menu "&File" "&Save Mech"
  answer file Mechs/Hunter.20
  menu "&File" "&Load Mech"

"Save &Draft..." saves as "&Save Mech" does, finished or not: a design with items
waiting in the critical list or over its tonnage keeps them in the file. Load asks
first (`answer yes`) when the design has changed since it was started, loaded or saved.

Recovery: --recovery RDIR keeps the run's work in RDIR as the window keeps it in its
Recovery folder: written after changes, left when the recipe ends without Exit or
Save or the program halts, removed by Save, Save Draft and a confirmed Exit. A run
that finds a file a run or window left there asks first whether to restore it;
`answer yes` or `answer no` before the recipe's first event answers.)",
                                                "0 done; 1 the recipe could not be read; 2 a "
                                                "usage error or an error in the recipe "
                                                "(recipe:LINE: what is wrong); 3 the program "
                                                "halted: a rule's \"Program Halted.\" or an "
                                                "equipment database that could not be read.",
                                                "tarvex-tool run tests/scenarios/change_tonnage.recipe\n"
                                                "printf 'scroll v_mech_weight 50\\ndump summary\\n' "
                                                "| tarvex-tool run -"});
    runCommand.add_option("recipe", recipes, "the recipe")->type_name("RECIPE");
    // The returned references stay valid after parsing; the values are read from their results
    // once a command is known to have been chosen.
    const CLI::Option& runFolder = valueOption(runCommand, "--folder", folderHelp, "DIR");
    const CLI::Option& recovery = valueOption(
        runCommand, "--recovery",
        "keep the run's work in RDIR as the window keeps it in its Recovery folder, and "
        "offer what a run or window left there", "RDIR");

    // One BatchOptions serves every batch command. info binds its files and --json straight into
    // it, while the other commands copy their own values in after parsing.
    batch::BatchOptions batch;
    const std::string loadedAsTheWindowDoes =
        "A FILE that is a folder stands for the design files in it, in name order.";
    CLI::App& infoCommand = tool.command(
        "info", {"[--json | --csv] [--folder DIR] FILE...", "Summarize design files.",
                 "Loads each FILE exactly as the window's \"&Load Mech\" does (the same checks and "
                 "the same rule re-runs) and prints one line per design: the file, name, "
                 "tonnage, tech base, battle value, price in C-bills, tonnage used, movement "
                 "(walk/run/jump MP) and heat sinks, and \"draft (not finished)\" for a draft "
                 "(\"Save &Draft...\": items still wait in the critical list, or the design is "
                 "over its tonnage). " +
                     loadedAsTheWindowDoes +
                     " A FILE named on its own is tried whatever its name."
                     "\n\nIn --csv rows, a text field beginning with =, +, -, @, a tab or a "
                     "carriage return is written with a leading apostrophe inside its quotes "
                     "('=A1), so that spreadsheets show it as text instead of running it as a "
                     "formula."
                     "\n\nA file that cannot be loaded is reported on standard error with the "
                     "message the window would show; the other files go on.",
                 "0 every file loaded; 1 some file failed; 2 a usage error; 3 the equipment "
                 "database could not be read (the program halted).",
                 "tarvex-tool info Mechs/Hunter.55\ntarvex-tool info --csv Mechs > force.csv"});
    infoCommand.add_option("files", batch.files, "design files")->type_name("FILE");
    // The pointer is kept so that --csv can exclude it; giving both reaches parse() as the
    // exclusion error it rewrites.
    CLI::Option* json = infoCommand.add_flag(
        "--json", batch.json,
        "one JSON object per design: {\"file\":FILE,\"draft\":BOOL,\"dump\":STATE}, STATE "
        "being the whole state as `tarvex-tool run` prints it for `dump`");
    infoCommand.add_flag("--csv", batch.csv, "a header line, then one comma-separated row per design; its last field, draft, "
                         "is yes for a draft")
        ->excludes(json);
    const CLI::Option& infoFolder = valueOption(infoCommand, "--folder", folderHelp, "DIR");

    std::vector<std::string> libraryPlaces;
    std::string libraryFilter;
    bool libraryTotals = false;
    CLI::App& libraryCommand = tool.command(
        "library",
        {"[--filter TEXT] [--totals] [--folder DIR] [FOLDER | FILE]...",
         "List design files as the window's design library does.",
         "Loads every design file (NAME.TONS) of each FOLDER, and each FILE, as the window's "
         "\"&Load Mech\" does, rates it as info does, and prints the design library's rows: "
         "a header line, then one comma-separated row per design, sorted by name: file, name, "
         "tons, tech base, mech type, omni, battle value, price, walk, run, jump, heat sinks, "
         "armor points, the most armor the design takes, tonnage used, finished or draft, and "
         "the load's message for a file that did not load (its figures empty). Without "
         "FOLDER or FILE the Mechs folder of DIR is listed."
         "\n\nThe filter is the library window's: words that must all hold. A word is name "
         "text (any case; \"two words\" in quotes), a condition FIELD OP NUMBER with FIELD "
         "one of tons, bv, price, walk, run, jump, hs, armor, used and OP one of <, <=, >, >=, "
         "=, != (tons>=60, bv<1500), or one of clan, is, omni, draft, finished, biped, "
         "armless, quad, failed; -WORD negates a word."
         "\n\n--totals prints instead the force the rows make, as the window's footer "
         "says it for the rows selected.",
         "0 every file loaded; 1 some file failed (it is listed, and reported on standard "
         "error); 2 a usage error, such as a filter that makes no sense; 3 the equipment "
         "database could not be read (the program halted).",
         "tarvex-tool library --filter 'clan tons>=60' > heavy-clan.csv\n"
         "tarvex-tool library --filter 'hunter' --totals Mechs"});
    // Unlike the other commands, library accepts no place at all; the batch code then lists DIR's
    // Mechs folder.
    libraryCommand.add_option("places", libraryPlaces, "design folders and files")
        ->type_name("FOLDER");
    // Bound straight to a string rather than through valueOption; because it takes a value,
    // parse() still refuses it when it is written twice.
    libraryCommand.add_option("--filter", libraryFilter, "only the designs the filter lets through")
        ->type_name("TEXT");
    libraryCommand.add_flag("--totals", libraryTotals,
                            "one line: the number of designs and the sums of battle value, "
                            "price and tons");
    const CLI::Option& libraryFolder = valueOption(libraryCommand, "--folder", folderHelp, "DIR");

    std::vector<std::string> sheetFiles;
    CLI::App& sheetCommand = tool.command(
        "sheet", {"[-o OUTDIR | --one-file OUT.pdf] [--paper letter|a4] [--folder DIR] FILE...",
                  "Write the record sheets of design files as PDF.",
                  "Loads each FILE as the window's \"&Load Mech\" does and draws its record sheet "
                  "as \"&Print Mech\" does, the ratings computed just before. Each sheet goes to "
                  "a PDF of the file's own name with .pdf added (Hunter.55 -> Hunter.55.pdf), "
                  "beside the file or in OUTDIR. " +
                      loadedAsTheWindowDoes +
                      "\n\nA file that cannot be loaded, printed or written is reported on "
                      "standard error and skipped; the others go on. So is a draft, which has no "
                      "sheet until it is finished. A sheet never replaces one of the design files "
                      "read, nor anything that is not a plain file (a device, a FIFO): such an "
                      "output is refused. With more than five files, progress is shown on "
                      "standard error.",
                  "0 every sheet written; 1 some file failed; 2 a usage error, or a tool built "
                  "without printing; 3 the equipment database could not be read (the program "
                  "halted).",
                  "tarvex-tool sheet Mechs/Hunter.55\ntarvex-tool sheet -o sheets Mechs\n"
                  "tarvex-tool sheet --one-file lance.pdf Mechs/Hunter.55 Mechs/Stalker.85"});
    sheetCommand.add_option("files", sheetFiles, "design files")->type_name("FILE");
    CLI::Option& outFolder =
        valueOption(sheetCommand, "-o", "write the PDFs into OUTDIR (made when missing)", "OUTDIR");
    CLI::Option& oneFile = valueOption(sheetCommand, "--one-file",
                                       "write all sheets into OUT.pdf, one page per design", "OUT.pdf");
    // -o and --one-file cannot both be given; either alone, or neither, is accepted.
    oneFile.excludes(&outFolder);
    const CLI::Option& sheetPaper = valueOption(
        sheetCommand, "--paper",
        "the paper (default: the locale's where it tells, else letter); a sheet larger than "
        "the paper's printable area is scaled down to fit", "letter|a4");
    const CLI::Option& sheetFolder = valueOption(sheetCommand, "--folder", folderHelp, "DIR");
    // The text of N is checked after parsing by jobsOf, not by CLI11.
    const CLI::Option& sheetJobs = valueOption(
        sheetCommand, "--jobs",
        "draw separate sheets with up to N processes at once (default: one per core); the "
        "messages keep the files' order", "N");

    std::vector<std::string> readoutFiles;
    bool text = false;
    bool markdown = false;
    bool html = false;
    CLI::App& readoutCommand = tool.command(
        "readout", {"[--text | --markdown | --html] [--folder DIR] FILE...",
                    "Print design files as text to post or print.",
                    "Loads each FILE as the window's \"&Load Mech\" does and prints its readout, "
                    "as the window's \"C&opy Readout\" and \"Export &Readout...\" make it: name, "
                    "tonnage, tech base, type, battle value, price, movement, engine, gyro, "
                    "cockpit, structure, armor per location, heat sinks and the weapons and "
                    "equipment table in the record sheet's order. Readouts of several files "
                    "follow one another. " +
                        loadedAsTheWindowDoes,
                    "0 every file read out; 1 some file could not be loaded; 2 a usage error; 3 "
                    "the equipment database could not be read (the program halted).",
                    "tarvex-tool readout Mechs/Hunter.55\n"
                    "tarvex-tool readout --html Mechs/Hunter.55 > hunter.html"});
    readoutCommand.add_option("files", readoutFiles, "design files")->type_name("FILE");
    CLI::Option* textFlag =
        readoutCommand.add_flag("--text", text, "plain text in fixed-width columns (the default)");
    CLI::Option* markdownFlag = readoutCommand.add_flag("--markdown", markdown, "Markdown with tables");
    CLI::Option* htmlFlag =
        readoutCommand.add_flag("--html", html, "a self-contained HTML page per design");
    // Each pair of the three format flags excludes the other, so at most one format is given.
    textFlag->excludes(markdownFlag)->excludes(htmlFlag);
    markdownFlag->excludes(htmlFlag);
    const CLI::Option& readoutFolder = valueOption(readoutCommand, "--folder", folderHelp, "DIR");

    std::vector<std::string> checkFiles;
    bool checkJson = false;
    CLI::App& checkCommand = tool.command(
        "check", {"[--json] [--folder DIR] FILE...",
                  "List what keeps design files from being ready for the table.",
                  "Loads each FILE as the window's \"&Load Mech\" does and runs the window's "
                  "\"Chec&k Design\" on it, printing one line per finding:\n\n"
                  "  FILE: error: TEXT      over weight; items not placed\n"
                  "  FILE: warning: TEXT    a weapon with none of its ammunition aboard;\n"
                  "                         ammunition no weapon aboard fires; heat of all\n"
                  "                         weapons firing and moving above the dissipation;\n"
                  "                         armor below half of the maximum; more than half a\n"
                  "                         ton unused\n\n"
                  "A file that cannot be loaded is an error line with the load's message. " +
                      loadedAsTheWindowDoes,
                  "0 no file has an error (warnings allowed); 1 some file has an error or could "
                  "not be loaded; 2 a usage error; 3 the equipment database could not be read.",
                  "tarvex-tool check Mechs\ntarvex-tool check --json Mechs/Hunter.55"});
    checkCommand.add_option("files", checkFiles, "design files")->type_name("FILE");
    checkCommand.add_flag("--json", checkJson,
                          "one JSON object per file: {\"file\":FILE,\"loaded\":true|false,"
                          "\"findings\":[{\"severity\":..,\"rule\":..,\"text\":..},...]}");
    const CLI::Option& checkFolder = valueOption(checkCommand, "--folder", folderHelp, "DIR");

    std::vector<std::string> printFiles;
    CLI::App& printCommand = tool.command(
        "print", {"[--printer NAME] [--paper letter|a4] [--folder DIR] FILE...",
                  "Print the record sheets of design files.",
                  "Loads each FILE as the window's \"&Load Mech\" does and prints its record "
                  "sheet as \"&Print Mech\" does: one job per design, named \"Tarvex - "
                  "NAME.TONS\", the sheet scaled down only where it does not fit the paper's "
                  "printable area. " +
                      loadedAsTheWindowDoes +
                      " The print server is CUPS, at CUPS_SERVER where that is set."
                      "\n\nA file that cannot be loaded, or whose job the printer does not take, "
                      "is reported on standard error with the reason; the others go on.",
                  "0 every sheet queued; 1 some file failed; 2 a usage error, or a tool built "
                  "without printing; 3 the equipment database could not be read (the program "
                  "halted).",
                  "tarvex-tool print Mechs/Hunter.55\n"
                  "tarvex-tool print --printer Lobby --paper a4 Mechs"});
    printCommand.add_option("files", printFiles, "design files")->type_name("FILE");
    const CLI::Option& printer = valueOption(
        printCommand, "--printer", "the printer (default: the print server's default printer)",
        "NAME");
    const CLI::Option& printPaper =
        valueOption(printCommand, "--paper", "the paper (default: the printer's own)", "letter|a4");
    const CLI::Option& printFolder = valueOption(printCommand, "--folder", folderHelp, "DIR");

    // Help, --version and every usage error found while parsing end here; nothing returned means a
    // command, or --print-folders alone, is to run.
    if (const std::optional<int> answered = tool.parse(argc, argv, out, err)) return *answered;

    // What the declarations cannot say: how many of a kind.
    CLI::App& chosen = tool.chosen();
    try {
        if (&chosen == &convertCommand) {
            if (convertFolder.size() > 1) return tool.usageError("one folder at most", err);
            // An argument written as "" is refused rather than treated as the current folder.
            if (!convertFolder.empty() && convertFolder.front().empty())
                return tool.usageError("the folder is empty", err);
            return convert(convertFolder);
        }
        if (&chosen == &runCommand) {
            if (recipes.empty()) return tool.usageError("no recipe given", err);
            if (recipes.size() > 1) return tool.usageError("one recipe at a time", err);
            std::optional<std::filesystem::path> recoveryFolder;
            // Without --recovery the recipe runs with no recovery folder.
            if (recovery.count() > 0) recoveryFolder = recovery.results().front();
            return recipe::runRecipeFile(recipes.front(), foldersOf(runFolder), out, err,
                                         outputs.recipeSheets, recoveryFolder);
        }
        if (&chosen == &infoCommand) {
            // info's files were bound into batch.files by the parser, so only their count is
            // checked here.
            if (batch.files.empty()) return tool.usageError("no design file given", err);
            batch.folders = foldersOf(infoFolder);
            return batch::infoCommand(batch, out, err);
        }
        if (&chosen == &libraryCommand) {
            batch.files = libraryPlaces;
            batch.folders = foldersOf(libraryFolder);
            return batch::libraryCommand(batch, libraryFilter, libraryTotals, out, err);
        }
        if (&chosen == &sheetCommand) {
            if (sheetFiles.empty()) return tool.usageError("no design file given", err);
            batch.files = sheetFiles;
            if (outFolder.count() > 0) batch.outFolder = outFolder.results().front();
            if (oneFile.count() > 0) batch.oneFile = oneFile.results().front();
            if (const auto wrong = paperOf(sheetPaper, batch.paper))
                return tool.usageError(*wrong, err);
            batch.folders = foldersOf(sheetFolder);
            // A copy, so --jobs changes the process count of this run only and leaves `outputs` as
            // it was.
            batch::SheetTargets targets = outputs.sheets;
            if (const auto wrong = jobsOf(sheetJobs, targets.processes))
                return tool.usageError(*wrong, err);
            return batch::sheetCommand(batch, out, err, targets);
        }
        if (&chosen == &readoutCommand) {
            if (readoutFiles.empty()) return tool.usageError("no design file given", err);
            batch.files = readoutFiles;
            batch.folders = foldersOf(readoutFolder);
            // Markdown is tested before HTML, and --text or no flag gives Text; the exclusions
            // ensure at most one flag is set.
            const ReadoutFormat format = markdown ? ReadoutFormat::Markdown
                                         : html   ? ReadoutFormat::Html
                                                  : ReadoutFormat::Text;
            return batch::readoutCommand(batch, format, out, err);
        }
        if (&chosen == &checkCommand) {
            if (checkFiles.empty()) return tool.usageError("no design file given", err);
            batch.files = checkFiles;
            batch.json = checkJson;
            batch.folders = foldersOf(checkFolder);
            return batch::checkCommand(batch, out, err);
        }
        if (&chosen == &printCommand) {
            if (printFiles.empty()) return tool.usageError("no design file given", err);
            batch.files = printFiles;
            if (printer.count() > 0) {
                // --printer '' is refused here; an empty value of the other options is left to the
                // code that uses it.
                if (printer.results().front().empty())
                    return tool.usageError("--printer needs a value", err);
                batch.printer = printer.results().front();
            }
            if (const auto wrong = paperOf(printPaper, batch.paper))
                return tool.usageError(*wrong, err);
            batch.folders = foldersOf(printFolder);
            return batch::printCommand(batch, out, err, outputs.send);
        }
        // Reached only when no command was chosen and parse() returned nothing, which only
        // --print-folders does.
        return printFolders(out);
    } catch (const std::exception& error) {
        // Without its program folder the tool has no database: as unreadable as a
        // damaged one.
        err << "tarvex-tool: " << error.what() << '\n';
        // Any exception the commands let through, such as one raised while looking up the program
        // folders, ends with the same status as a halt.
        return status::halted;
    }
}

}  // namespace tarvex::tool
