#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/exit_status.h"
#include "database/equipment.h"
#include "files/program_folder.h"
#include "sheet/sheet_printer.h"
#include "tool/json.h"
#include "ui/design_loader.h"
#include "ui/window_state.h"

// `tarvex-tool info` and `tarvex-tool sheet`: many design files, each loaded exactly as
// the window's "&Load Mech" loads it.

namespace tarvex::batch {

// Exit status of `info` and `sheet`, in the scheme of both programs.
namespace status {
constexpr int done = exit_status::done;
constexpr int someFailed = exit_status::failed;  // a file not loaded or its sheet not written
constexpr int usage = exit_status::usage;
constexpr int unreadable = exit_status::halted;  // the equipment database could not be read
}  // namespace status

// The loader lives with the window model, which the design library shares it with.
using tarvex::DesignLoader;

// The summary of one loaded design: one line of `info`, one row of `info --csv`.
std::string infoLine(const std::filesystem::path& file, const MechDesign& design);
std::string csvHeader();
std::string csvRow(const std::filesystem::path& file, const MechDesign& design);
// One line of `info --json`: the file and the whole state as `run`'s `dump` prints it.
json::Value jsonEntry(const std::filesystem::path& file, const WindowEditor& editor);

// The equipment database the folders hold, loaded as the program loads it; nothing when
// it cannot be read, after saying why on err.
std::optional<EquipmentTable> openProgramTable(const ProgramFolders& folders, const char* command,
                                               std::ostream& err);

// The design files named on a command line: a file as given, a folder as its files in
// name order (hidden files, such as an unfinished save, left out).
std::vector<std::filesystem::path> expandDesignFiles(const std::vector<std::string>& args,
                                                     std::ostream& err, bool& anyMissing);

// Several record sheets as the pages of one PDF. nextPage's printer ends its page at
// endDocument; close finishes the file, which appears only then.
class SheetBook {
public:
    virtual ~SheetBook() = default;
    virtual SheetPrinter& nextPage() = 0;
    virtual void close() = 0;
};

// Where `sheet` draws: a printer for one PDF file, a book for --one-file. Empty in a
// tool built without Qt, which then refuses the command.
struct SheetTargets {
    std::function<std::unique_ptr<SheetPrinter>(const std::filesystem::path&)> file;
    std::function<std::unique_ptr<SheetBook>(const std::filesystem::path&)> book;
    // The paper asked for with --paper ("letter" or "a4"), told before any sheet is drawn.
    std::function<void(const std::string&)> paper;
    // How many processes may draw separate sheets at once (`-o`); the tool gives one per
    // core unless --jobs says otherwise. A book's pages are drawn by this process.
    int processes = 1;
};

// `print`'s hand-over of one loaded design's sheet to a printer ("" for the default
// one), on the paper asked for ("letter", "a4", or "" for the printer's own). Throws
// PrinterFailure with the reason the job was not queued.
using SheetSender = std::function<void(WindowEditor& editor, const std::string& printer,
                                       const std::string& paper)>;

// What `info`, `sheet` and `print` are asked to do, their command lines checked.
struct BatchOptions {
    std::vector<std::string> files;
    ProgramFolders folders;
    std::optional<std::filesystem::path> outFolder;  // sheet -o
    std::optional<std::filesystem::path> oneFile;    // sheet --one-file
    std::optional<std::string> paper;                // sheet and print --paper: letter or a4
    std::optional<std::string> printer;              // print --printer
    bool json = false;                               // info --json
    bool csv = false;                                // info --csv
};

// `tarvex-tool info ...` and `tarvex-tool sheet ...`.
int infoCommand(const BatchOptions& o, std::ostream& out, std::ostream& err);
int sheetCommand(const BatchOptions& o, std::ostream& out, std::ostream& err,
                 const SheetTargets& targets);
// `tarvex-tool library ...`: the design library's rows of the design files (the Mechs
// folder when none is named) that the filter lets through, as CSV sorted by name, or
// with `totals` the force they make in one line.
int libraryCommand(const BatchOptions& o, const std::string& filter, bool totals,
                   std::ostream& out, std::ostream& err);

// `tarvex-tool print ...`; an empty sender refuses the command (a tool without printing).
int printCommand(const BatchOptions& o, std::ostream& out, std::ostream& err,
                 const SheetSender& send);

}  // namespace tarvex::batch
