#include "tool/design_batch.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <sstream>

#include "database/binary_database.h"
#include "files/design_commands.h"
#include "files/draft_file.h"
#include "files/file_checks.h"
#include "files/program_folder.h"
#include "model/formats.h"
#include "model/silent_host.h"
#include "model/summary.h"
#include "ratings/ratings.h"
#include "sheet/record_sheet.h"
#include "tool/sheet_workers.h"
#include "tool/state_dump.h"
#include "ui/design_library.h"
#include "ui/window_model.h"

namespace tarvex::batch {

namespace fs = std::filesystem;

namespace {

std::string plainRating(const std::optional<int>& value) {
    return value ? std::to_string(*value) : "";
}

std::string plainPrice(const std::optional<double>& value) {
    if (!value) return {};
    return fixedDecimals(*value, 0);
}

}  // namespace

std::string infoLine(const std::filesystem::path& file, const MechDesign& d) {
    std::ostringstream out;
    out << file.string() << ": " << d.designName << ", " << d.mechWeight << " tons, "
        << techBaseText(d.techBase) << ", BV " << ratingText(d.battleValue) << ", "
        << ratingText(d.mechCost) << " C-bills, " << formatFixed2(d.tonnage[SummaryCategory::Total])
        << " tons used, MP " << d.walk.value << "/" << d.run << "/" << d.jumpRating.value << ", "
        << d.heatSinks.value << " heat sinks";
    if (!designFinished(d)) out << ", draft (not finished)";
    return out.str();
}

std::string csvHeader() {
    return "file,name,tonnage,techBase,battleValue,price,tonnageUsed,walk,run,jump,heatSinks,draft";
}

std::string csvRow(const std::filesystem::path& file, const MechDesign& d) {
    std::ostringstream out;
    out << csvField(file.string()) << ',' << csvField(d.designName) << ',' << d.mechWeight << ','
        << techBaseText(d.techBase) << ',' << plainRating(d.battleValue) << ','
        << plainPrice(d.mechCost) << ',' << formatFixed2(d.tonnage[SummaryCategory::Total]) << ','
        << d.walk.value << ',' << d.run << ',' << d.jumpRating.value << ',' << d.heatSinks.value
        << ',' << (designFinished(d) ? "no" : "yes");
    return out.str();
}

json::Value jsonEntry(const std::filesystem::path& file, const WindowEditor& editor) {
    json::Value entry = json::Value::object();
    entry["file"] = file.string();
    entry["draft"] = !designFinished(editor.design);
    entry["dump"] = recipe::stateDump(editor);
    return entry;
}

std::vector<std::filesystem::path> expandDesignFiles(const std::vector<std::string>& args,
                                                     std::ostream& err, bool& anyMissing) {
    std::vector<std::filesystem::path> files;
    for (const std::string& arg : args) {
        std::error_code ec;
        if (!std::filesystem::is_directory(arg, ec)) {
            files.emplace_back(arg);
            continue;
        }
        std::vector<std::filesystem::path> inFolder;
        for (std::filesystem::directory_iterator it(arg, ec), end; !ec && it != end;
             it.increment(ec)) {
            // Only what looks like a design (NAME.TONS) is taken from a folder: the sheets
            // written beside the designs, notes and the like are not designs.
            const std::string name = it->path().filename().string();
            if (name[0] != '.' && looksLikeDesignFileName(name) && !it->is_directory(ec))
                inFolder.push_back(it->path());
        }
        if (ec) {
            err << arg << ": " << ec.message() << '\n';
            anyMissing = true;
        }
        std::sort(inFolder.begin(), inFolder.end());
        files.insert(files.end(), inFolder.begin(), inFolder.end());
    }
    return files;
}

namespace {

std::optional<EquipmentTable> openTable(const BatchOptions& o, const char* command,
                                        std::ostream& err) {
    return openProgramTable(o.folders, command, err);
}

}  // namespace

std::optional<EquipmentTable> openProgramTable(const ProgramFolders& folders, const char* command,
                                               std::ostream& err) {
    try {
        struct StartHost : SilentHost {
            std::ostream& err;
            explicit StartHost(std::ostream& e) : err(e) {}

        protected:
            void showMessage(const std::string& text, const std::string&) override {
                err << text << '\n';
            }
            void showHalt(const std::string& text) override { err << text << '\n'; }
        } host(err);
        return loadProgramDatabase(folders.readFrom("mechdata.bin"), host);
    } catch (const ProgramHalted&) {
    } catch (const std::exception& error) {
        err << "tarvex-tool " << command
            << ": the equipment database could not be read: " << error.what() << '\n';
    }
    return std::nullopt;
}

namespace {

// A printer that draws nothing: the sheet is drawn on it first, so that a design whose
// sheet a rule refuses (a halt) is skipped before a PDF or a book's page is begun.
class NoPrinter : public SheetPrinter {
public:
    void text(const SheetText&) override {}
    void line(const SheetLine&) override {}
    void endDocument() override {}
};

// "Hunter.55" -> "Hunter.55.pdf": the tonnage stays in the name, so that designs of one
// name at several tonnages keep their own sheets.

std::filesystem::path sheetFileFor(const std::filesystem::path& file,
                                   const std::optional<std::filesystem::path>& outFolder) {
    const std::filesystem::path name = file.filename().string() + ".pdf";
    return outFolder ? *outFolder / name : file.parent_path() / name;
}

}  // namespace

int infoCommand(const BatchOptions& o, std::ostream& out, std::ostream& err) {
    const std::optional<EquipmentTable> table = openTable(o, "info", err);
    if (!table) return status::unreadable;
    bool failed = false;
    const std::vector<std::filesystem::path> files = expandDesignFiles(o.files, err, failed);
    DesignLoader loader(*table, o.folders.user);
    if (o.csv) out << csvHeader() << '\n';
    for (const std::filesystem::path& file : files) {
        if (const auto failure = loader.load(file)) {
            out.flush();
            err << file.string() << ": " << *failure << '\n';
            failed = true;
            continue;
        }
        WindowEditor& editor = loader.editor();
        computeRatings(editor.design, editor.table);
        if (o.json)
            out << json::dump(jsonEntry(file, editor)) << '\n';
        else if (o.csv)
            out << csvRow(file, editor.design) << '\n';
        else
            out << infoLine(file, editor.design) << '\n';
    }
    out.flush();
    return failed ? status::someFailed : status::done;
}

namespace {

// Loads a design for its sheet and draws it once on no printer: the reason it has no
// sheet (not loaded, a draft, no name, a rule's halt), or nothing when it can be printed.
std::optional<std::string> sheetRefusal(DesignLoader& loader, const fs::path& file) {
    if (const auto failure = loader.load(file)) return *failure;
    WindowEditor& editor = loader.editor();
    // The window offers no printing for an unfinished design either.
    if (!designFinished(editor.design))
        return std::string("a draft, not finished (items wait in the critical list or it is over "
                           "its tonnage): no record sheet");
    if (!prepareRecordSheet(editor)) return std::string("the design has no name");
    try {
        NoPrinter trial;
        drawRecordSheet(editor, trial);
    } catch (const ProgramHalted&) {
        // The rule's message; the design is not printed, the batch goes on.
        return loader.lastHalt();
    }
    return std::nullopt;
}

// Draws the loaded design's sheet on a printer, as "&Print Mech" draws it; a printer's
// failure is this file's error line instead of a dialog.
std::optional<std::string> drawSheet(DesignLoader& loader, SheetPrinter& printer) {
    try {
        drawRecordSheet(loader.editor(), printer);
        printer.endDocument();
    } catch (const PrinterFailure& failure) {
        return std::string(failure.what());
    }
    return std::nullopt;
}

// One file of `sheet`: what is said about it on standard error, and where its sheet goes
// when it gets one.
struct SheetPlan {
    std::string said;
    std::optional<fs::path> pdf;
};

// Where the sheets go, made ready before any is drawn: OUTDIR made, and a --one-file
// book that would replace a design read refused. False, said on err, when they cannot be.
bool outputsReady(const BatchOptions& o, const std::vector<fs::path>& files, std::ostream& err) {
    if (o.outFolder) {
        std::error_code ec;
        std::filesystem::create_directories(*o.outFolder, ec);
        if (ec) {
            err << "tarvex-tool sheet: " << o.outFolder->string() << ": " << ec.message() << '\n';
            return false;
        }
    }
    if (o.oneFile) {
        if (const auto refused = outputRefusal(*o.oneFile, files)) {
            err << "tarvex-tool sheet: " << *refused << '\n';
            return false;
        }
    }
    return true;
}

// One run of `sheet`: the files in order, and what came of them so far.
struct SheetRun {
    const BatchOptions& o;
    const SheetTargets& targets;
    std::ostream& err;
    const std::vector<fs::path>& files;
    DesignLoader& loader;
    bool failed = false;
    int pages = 0;

    // Progress is shown for more than five files.
    bool progress() const { return files.size() > 5; }
    std::string progressLine(std::size_t n) const {
        return "[" + std::to_string(n + 1) + "/" + std::to_string(files.size()) + "] " +
               files[n].string() + '\n';
    }
};

// --one-file: a page of one book for each sheet, in the files' order. The book is closed
// once it has a page; a book that cannot be written takes no further page.
void writeBook(SheetRun& run) {
    std::ostream& err = run.err;
    std::unique_ptr<SheetBook> book = run.targets.book(*run.o.oneFile);
    bool bookFailed = false;
    for (std::size_t n = 0; n < run.files.size(); ++n) {
        const std::filesystem::path& file = run.files[n];
        if (run.progress()) err << run.progressLine(n);
        if (const auto refused = sheetRefusal(run.loader, file)) {
            err << file.string() << ": " << *refused << '\n';
            run.failed = true;
            continue;
        }
        if (const auto failure = drawSheet(run.loader, book->nextPage())) {
            err << file.string() << ": " << *failure << '\n';
            run.failed = bookFailed = true;
            break;
        }
        ++run.pages;
    }
    if (run.pages > 0) {
        try {
            book->close();
        } catch (const PrinterFailure& failure) {
            err << run.o.oneFile->string() << ": " << failure.what() << '\n';
            run.failed = true;
        }
    } else if (!bookFailed) {
        err << "tarvex-tool sheet: no sheet to write; " << run.o.oneFile->string()
            << " was not written\n";
        run.failed = true;
    }
}

// Every file checked in order and its sheet's file settled, before anything is drawn:
// what is said about each file, and the files whose sheets are drawn (`drawn`, in order).
std::vector<SheetPlan> planSheets(SheetRun& run, std::vector<std::size_t>& drawn) {
    std::vector<SheetPlan> plans(run.files.size());
    std::set<fs::path> written;
    for (std::size_t n = 0; n < run.files.size(); ++n) {
        const std::filesystem::path& file = run.files[n];
        SheetPlan& plan = plans[n];
        if (run.progress()) plan.said = run.progressLine(n);
        if (const auto refused = sheetRefusal(run.loader, file)) {
            plan.said += file.string() + ": " + *refused + '\n';
            continue;
        }
        const fs::path pdf = sheetFileFor(file, run.o.outFolder);
        if (const auto refused = outputRefusal(pdf, run.files)) {
            plan.said += file.string() + ": " + *refused + '\n';
            continue;
        }
        // Two designs of one file name from different folders would share a sheet.
        if (!written.insert(fs::weakly_canonical(pdf)).second) {
            plan.said += file.string() + ": its sheet " + pdf.string() +
                         " was already written for another file of that name\n";
            continue;
        }
        plan.pdf = pdf;
        drawn.push_back(n);
    }
    return plans;
}

// A PDF file of each sheet: every file is checked first, in order, and its sheet's file
// settled; then the sheets are drawn, on several processes where there are several
// cores. What is said about each file comes in the files' order either way.
void writeSheetFiles(SheetRun& run) {
    std::vector<std::size_t> drawn;  // the files whose sheets are drawn, in order
    const std::vector<SheetPlan> plans = planSheets(run, drawn);
    std::size_t told = 0;  // the files whose lines have been written to err
    auto tellUpTo = [&](std::size_t end) {
        for (; told < end; ++told) {
            run.err << plans[told].said;
            if (!plans[told].pdf) run.failed = true;
        }
    };
    drawInProcesses(
        drawn.size(), run.targets.processes,
        [&](std::size_t job) -> std::string {
            const std::size_t n = drawn[job];
            // A fresh load draws exactly what the check above drew: a process of its own
            // has only the files given to it.
            if (const auto refused = sheetRefusal(run.loader, run.files[n])) return *refused;
            try {
                const std::unique_ptr<SheetPrinter> printer = run.targets.file(*plans[n].pdf);
                return drawSheet(run.loader, *printer).value_or("");
            } catch (const PrinterFailure& failure) {
                return failure.what();
            }
        },
        [&](std::size_t job, const std::string& failure) {
            const std::size_t n = drawn[job];
            tellUpTo(n + 1);
            if (failure.empty()) {
                ++run.pages;
            } else {
                run.err << run.files[n].string() << ": " << failure << '\n';
                run.failed = true;
            }
        });
    tellUpTo(run.files.size());
}

}  // namespace

int sheetCommand(const BatchOptions& o, std::ostream& out, std::ostream& err,
                 const SheetTargets& targets) {
    if (!targets.file || !targets.book) {
        err << "tarvex-tool sheet: this tarvex-tool was built without printing\n";
        return status::usage;
    }
    const std::optional<EquipmentTable> table = openTable(o, "sheet", err);
    if (!table) return status::unreadable;
    bool failed = false;
    const std::vector<std::filesystem::path> files = expandDesignFiles(o.files, err, failed);
    if (!outputsReady(o, files, err)) return status::someFailed;
    if (o.paper && targets.paper) targets.paper(*o.paper);
    DesignLoader loader(*table, o.folders.user);
    SheetRun run{o, targets, err, files, loader, failed};
    if (o.oneFile)
        writeBook(run);
    else
        writeSheetFiles(run);
    if (run.progress()) err << run.pages << " of " << files.size() << " sheets written\n";
    out.flush();
    return run.failed ? status::someFailed : status::done;
}

int libraryCommand(const BatchOptions& o, const std::string& filter, bool totals,
                   std::ostream& out, std::ostream& err) {
    const ParsedFilter parsed = parseLibraryFilter(filter);
    if (!parsed.filter) {
        err << "tarvex-tool library: --filter: " << parsed.error << '\n';
        return status::usage;
    }
    const std::optional<EquipmentTable> table = openTable(o, "library", err);
    if (!table) return status::unreadable;
    std::vector<fs::path> files;
    const std::vector<std::string> places =
        o.files.empty() ? std::vector<std::string>{mechsFolder(o.folders.user).string()} : o.files;
    bool failed = false;
    for (const std::string& place : places) {
        std::error_code ec;
        if (!fs::is_directory(place, ec)) {
            files.emplace_back(place);
            continue;
        }
        const std::vector<fs::path> inFolder = libraryFiles(place);
        files.insert(files.end(), inFolder.begin(), inFolder.end());
    }
    DesignLoader loader(*table, o.folders.user);
    std::vector<LibraryRow> rows;
    for (const fs::path& file : files) {
        LibraryRow row = libraryRow(loader, file);
        if (!row.loaded()) {
            err << file.string() << ": " << *row.failure << '\n';
            failed = true;
        }
        if (parsed.filter->matches(row)) rows.push_back(std::move(row));
    }
    // In the order the window lists them at first: by name, the files not loaded last.
    std::stable_sort(rows.begin(), rows.end(), [](const LibraryRow& a, const LibraryRow& b) {
        if (a.loaded() != b.loaded()) return a.loaded();
        return compareLibraryRows(a, b, LibraryColumn::Name) < 0;
    });
    if (totals) {
        std::vector<const LibraryRow*> force;
        for (const LibraryRow& row : rows) force.push_back(&row);
        out << libraryTotalsText(libraryTotals(force)) << '\n';
    } else {
        out << libraryCsvHeader() << '\n';
        for (const LibraryRow& row : rows) out << libraryCsvRow(row) << '\n';
    }
    out.flush();
    return failed ? status::someFailed : status::done;
}

int printCommand(const BatchOptions& o, std::ostream& out, std::ostream& err,
                 const SheetSender& send) {
    if (!send) {
        err << "tarvex-tool print: this tarvex-tool was built without printing\n";
        return status::usage;
    }
    const std::optional<EquipmentTable> table = openTable(o, "print", err);
    if (!table) return status::unreadable;
    bool failed = false;
    const std::vector<std::filesystem::path> files = expandDesignFiles(o.files, err, failed);
    DesignLoader loader(*table, o.folders.user);
    for (const std::filesystem::path& file : files) {
        if (const auto failure = loader.load(file)) {
            err << file.string() << ": " << *failure << '\n';
            failed = true;
            continue;
        }
        WindowEditor& editor = loader.editor();
        if (!prepareRecordSheet(editor)) {
            err << file.string() << ": the design has no name\n";
            failed = true;
            continue;
        }
        try {
            send(editor, o.printer.value_or(""), o.paper.value_or(""));
        } catch (const PrinterFailure& failure) {
            err << file.string() << ": " << failure.what() << '\n';
            failed = true;
        }
    }
    out.flush();
    return failed ? status::someFailed : status::done;
}

}  // namespace tarvex::batch
