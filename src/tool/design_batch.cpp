#include "tool/design_batch.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <sstream>

#include "core/silent_host.h"
#include "database/binary_database.h"
#include "files/design_commands.h"
#include "files/draft_file.h"
#include "files/program_folder.h"
#include "model/formats.h"
#include "model/summary.h"
#include "ratings/ratings.h"
#include "sheet/record_sheet.h"
#include "tool/state_dump.h"
#include "ui/window_model.h"

namespace tarvex::batch {

namespace fs = std::filesystem;

// No one answers the dialogs of a batch: the "Mech Bay" dialog answers with the file
// being loaded, every question with its cautious answer, and the messages are kept
// for the report.
class DesignLoader::QuietHost : public SilentHost {
public:
    std::optional<std::filesystem::path> file;
    std::vector<std::pair<std::string, std::string>> shown;  // title, text

    std::optional<std::filesystem::path> chooseOpenFile(const std::string&,
                                                        const std::vector<std::string>&,
                                                        const std::filesystem::path&) override {
        return std::exchange(file, std::nullopt);
    }

protected:
    void showMessage(const std::string& text, const std::string& title) override {
        shown.emplace_back(title, text);
    }
    void showHalt(const std::string& text) override { shown.emplace_back("", text); }
};

struct DesignLoader::Window {
    MechDesign design;
    WindowState state;
    WindowEditor editor;
    Window(const EquipmentTable& table, Host& host, const std::filesystem::path& folder)
        : editor{{design, table, host, folder}, state} {}
};

DesignLoader::DesignLoader(const EquipmentTable& table, std::filesystem::path programFolder)
    : table_(table),
      programFolder_(std::move(programFolder)),
      host_(std::make_unique<QuietHost>()) {}

DesignLoader::~DesignLoader() = default;

WindowEditor& DesignLoader::editor() {
    return window_->editor;
}

std::optional<std::string> DesignLoader::load(const std::filesystem::path& file) {
    // A fresh window for each file, so that nothing of one design reaches the next.
    window_ = std::make_unique<Window>(table_, *host_, programFolder_);
    host_->shown.clear();
    try {
        openMainWindow(window_->editor);
        window_->state.visible = true;
        host_->file = file;
        const std::optional<Menu> menu = openMenu(window_->editor, "&File");
        const MenuItem* item = menu ? findMenuItem(*menu, {"&Load Mech"}) : nullptr;
        if (item == nullptr || !item->enabled) return "the window offers no Load Mech";
        chooseMenuItem(window_->editor, *item);
    } catch (const ProgramHalted&) {
        // The halting text is among the messages.
    } catch (const std::exception& error) {
        return std::string("Internal error: ") + error.what();
    }
    for (const auto& [title, text] : host_->shown)
        if (title.empty() || title == designFileErrorTitle) return text;
    return std::nullopt;
}

namespace {

const char* techBaseName(TechBase techBase) {
    return techBase == TechBase::Clan ? "Clan" : "Inner Sphere";
}

std::string csvField(const std::string& text) {
    if (text.find_first_of(",\"\n\r") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::string plainRating(const std::optional<int>& value) {
    return value ? std::to_string(*value) : "";
}

std::string plainPrice(const std::optional<double>& value) {
    if (!value) return {};
    std::ostringstream out;
    out.precision(0);
    out << std::fixed << *value;
    return out.str();
}

}  // namespace

std::string infoLine(const std::filesystem::path& file, const MechDesign& d) {
    std::ostringstream out;
    out << file.string() << ": " << d.designName << ", " << d.mechWeight << " tons, "
        << techBaseName(d.techBase) << ", BV " << ratingText(d.battleValue) << ", "
        << ratingText(d.mechCost) << " C-bills, " << formatFixed2(d.tonnage[summary::total])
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
        << techBaseName(d.techBase) << ',' << plainRating(d.battleValue) << ','
        << plainPrice(d.mechCost) << ',' << formatFixed2(d.tonnage[summary::total]) << ','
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
            const std::string name = it->path().filename().string();
            if (!name.empty() && name[0] != '.' && !it->is_directory(ec))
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

const char* const infoUsage =
    "NAME\n"
    "    tarvex-tool info - summarize design files\n"
    "\n"
    "SYNOPSIS\n"
    "    tarvex-tool info [--json | --csv] [--folder DIR] FILE...\n"
    "\n"
    "DESCRIPTION\n"
    "    Loads each FILE exactly as the window's \"&Load Mech\" does (the same checks\n"
    "    and the same rule re-runs) and prints one line per design: the file, name,\n"
    "    tonnage, tech base, battle value, price in C-bills, tonnage used, movement\n"
    "    (walk/run/jump MP) and heat sinks, and \"draft (not finished)\" for a draft\n"
    "    (\"Save &Draft...\": items still wait in the critical list, or the design is\n"
    "    over its tonnage). A FILE that is a folder stands for the design files in it,\n"
    "    in name order.\n"
    "\n"
    "    A file that cannot be loaded is reported on standard error with the message\n"
    "    the window would show; the other files go on.\n"
    "\n"
    "OPTIONS\n"
    "    --json        one JSON object per design: {\"file\":FILE,\"draft\":BOOL,\n"
    "                  \"dump\":STATE}, STATE being the whole state as `tarvex-tool run`\n"
    "                  prints it for `dump`\n"
    "    --csv         a header line, then one comma-separated row per design; its\n"
    "                  last field, draft, is yes for a draft\n"
    "    --folder DIR  the program folder holding mechdata.bin (default: the tool's\n"
    "                  own folder)\n"
    "    -h, --help    this text\n"
    "\n"
    "EXIT STATUS\n"
    "    0 every file loaded; 1 some file failed; 2 a usage error; 3 the equipment\n"
    "    database could not be read (the program halted).\n"
    "\n"
    "EXAMPLES\n"
    "    tarvex-tool info Mechs/Hunter.55\n"
    "    tarvex-tool info --csv Mechs > force.csv\n";

const char* const sheetUsage =
    "NAME\n"
    "    tarvex-tool sheet - write the record sheets of design files as PDF\n"
    "\n"
    "SYNOPSIS\n"
    "    tarvex-tool sheet [-o OUTDIR] [--paper letter|a4] [--folder DIR] FILE...\n"
    "    tarvex-tool sheet --one-file OUT.pdf [--paper letter|a4] [--folder DIR] FILE...\n"
    "\n"
    "DESCRIPTION\n"
    "    Loads each FILE as the window's \"&Load Mech\" does and draws its record sheet\n"
    "    as \"&Print Mech\" does, the ratings computed just before. Each sheet goes to\n"
    "    a PDF of the file's own name with .pdf added (Hunter.55 -> Hunter.55.pdf),\n"
    "    beside the file or in OUTDIR. A FILE that is a folder stands for the design\n"
    "    files in it, in name order.\n"
    "\n"
    "    A file that cannot be loaded or written is reported on standard error and\n"
    "    skipped; the others go on. So is a draft, which has no sheet until it is\n"
    "    finished. With more than five files, progress is shown on standard error.\n"
    "\n"
    "OPTIONS\n"
    "    -o OUTDIR           write the PDFs into OUTDIR (made when missing)\n"
    "    --one-file OUT.pdf  write all sheets into OUT.pdf, one page per design\n"
    "    --paper letter|a4   the paper (default: the locale's where it tells, else\n"
    "                        letter); a sheet larger than the paper's printable area\n"
    "                        is scaled down to fit\n"
    "    --folder DIR        the program folder holding mechdata.bin (default: the\n"
    "                        tool's own folder)\n"
    "    -h, --help          this text\n"
    "\n"
    "EXIT STATUS\n"
    "    0 every sheet written; 1 some file failed; 2 a usage error, or a tool built\n"
    "    without printing; 3 the equipment database could not be read (the program\n"
    "    halted).\n"
    "\n"
    "EXAMPLES\n"
    "    tarvex-tool sheet Mechs/Hunter.55\n"
    "    tarvex-tool sheet -o sheets Mechs\n"
    "    tarvex-tool sheet --one-file lance.pdf Mechs/Hunter.55 Mechs/Stalker.85\n";

const char* const printUsage =
    "NAME\n"
    "    tarvex-tool print - print the record sheets of design files\n"
    "\n"
    "SYNOPSIS\n"
    "    tarvex-tool print [--printer NAME] [--paper letter|a4] [--folder DIR] FILE...\n"
    "\n"
    "DESCRIPTION\n"
    "    Loads each FILE as the window's \"&Load Mech\" does and prints its record sheet\n"
    "    as \"&Print Mech\" does: one job per design, named \"Tarvex - NAME.TONS\", the\n"
    "    sheet scaled down only where it does not fit the paper's printable area. A\n"
    "    FILE that is a folder stands for the design files in it, in name order. The\n"
    "    print server is CUPS, at CUPS_SERVER where that is set.\n"
    "\n"
    "    A file that cannot be loaded, or whose job the printer does not take, is\n"
    "    reported on standard error with the reason; the others go on.\n"
    "\n"
    "OPTIONS\n"
    "    --printer NAME      the printer (default: the print server's default printer)\n"
    "    --paper letter|a4   the paper (default: the printer's own)\n"
    "    --folder DIR        the program folder holding mechdata.bin (default: the\n"
    "                        tool's own folder)\n"
    "    -h, --help          this text\n"
    "\n"
    "EXIT STATUS\n"
    "    0 every sheet queued; 1 some file failed; 2 a usage error, or a tool built\n"
    "    without printing; 3 the equipment database could not be read (the program\n"
    "    halted).\n"
    "\n"
    "EXAMPLES\n"
    "    tarvex-tool print Mechs/Hunter.55\n"
    "    tarvex-tool print --printer Lobby --paper a4 Mechs\n";

namespace {

struct Options {
    std::vector<std::string> files;
    std::optional<std::filesystem::path> folder;
    std::optional<std::filesystem::path> outFolder;
    std::optional<std::filesystem::path> oneFile;
    std::optional<std::string> paper;
    bool json = false;
    bool csv = false;
    bool help = false;
};

// The value of --paper: letter or a4.
std::optional<std::string> paperOf(int& i, int argc, char** argv, std::optional<std::string>& into) {
    if (into) return "--paper is given twice";
    if (i + 1 >= argc) return "--paper needs a value";
    into = argv[++i];
    if (*into != "letter" && *into != "a4") return "--paper is letter or a4, not " + *into;
    return std::nullopt;
}

// Parses the arguments after the command; the message of a usage error, or nothing.
std::optional<std::string> parseOptions(int argc, char** argv, bool sheet, Options& o) {
    auto valueOf = [&](int& i, const std::string& arg,
                       std::optional<std::filesystem::path>& into) -> std::optional<std::string> {
        if (into) return arg + " is given twice";
        if (i + 1 >= argc) return arg + " needs a value";
        into = argv[++i];
        return std::nullopt;
    };
    bool onlyFiles = false;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (onlyFiles || arg.empty() || arg[0] != '-' || arg == "-") {
            o.files.push_back(arg);
        } else if (arg == "--") {
            onlyFiles = true;
        } else if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--folder") {
            if (auto e = valueOf(i, arg, o.folder)) return e;
        } else if (!sheet && arg == "--json") {
            o.json = true;
        } else if (!sheet && arg == "--csv") {
            o.csv = true;
        } else if (sheet && arg == "-o") {
            if (auto e = valueOf(i, arg, o.outFolder)) return e;
        } else if (sheet && arg == "--one-file") {
            if (auto e = valueOf(i, arg, o.oneFile)) return e;
        } else if (sheet && arg == "--paper") {
            if (auto e = paperOf(i, argc, argv, o.paper)) return e;
        } else {
            return "unknown option " + arg;
        }
    }
    if (o.help) return std::nullopt;
    if (o.json && o.csv) return "--json and --csv exclude each other";
    if (o.outFolder && o.oneFile) return "-o and --one-file exclude each other";
    if (o.files.empty()) return "no design file given";
    return std::nullopt;
}

std::optional<EquipmentTable> openTable(const Options& o, const char* command, std::ostream& err) {
    std::filesystem::path folder;
    try {
        folder = o.folder ? *o.folder : executableFolder();
        struct StartHost : SilentHost {
            std::ostream& err;
            explicit StartHost(std::ostream& e) : err(e) {}

        protected:
            void showMessage(const std::string& text, const std::string&) override {
                err << text << '\n';
            }
            void showHalt(const std::string& text) override { err << text << '\n'; }
        } host(err);
        return loadProgramDatabase(folder, host);
    } catch (const ProgramHalted&) {
    } catch (const std::exception& error) {
        err << "tarvex-tool " << command
            << ": the equipment database could not be read: " << error.what() << '\n';
    }
    return std::nullopt;
}

int usageError(const char* command, const std::string& text, const char* usage, std::ostream& err) {
    err << "tarvex-tool " << command << ": " << text << "\n\n" << usage;
    return status::usage;
}

// "Hunter.55" -> "Hunter.55.pdf": the tonnage stays in the name, so that designs of one
// name at several tonnages keep their own sheets.
std::filesystem::path sheetFileFor(const std::filesystem::path& file,
                                   const std::optional<std::filesystem::path>& outFolder) {
    const std::filesystem::path name = file.filename().string() + ".pdf";
    return outFolder ? *outFolder / name : file.parent_path() / name;
}

}  // namespace

int infoCommand(int argc, char** argv, std::ostream& out, std::ostream& err) {
    Options o;
    if (auto e = parseOptions(argc, argv, false, o)) return usageError("info", *e, infoUsage, err);
    if (o.help) {
        out << infoUsage;
        return status::done;
    }
    const std::optional<EquipmentTable> table = openTable(o, "info", err);
    if (!table) return status::unreadable;
    bool failed = false;
    const std::vector<std::filesystem::path> files = expandDesignFiles(o.files, err, failed);
    DesignLoader loader(*table, o.folder ? *o.folder : executableFolder());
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

int sheetCommand(int argc, char** argv, std::ostream& out, std::ostream& err,
                 const SheetTargets& targets) {
    Options o;
    if (auto e = parseOptions(argc, argv, true, o)) return usageError("sheet", *e, sheetUsage, err);
    if (o.help) {
        out << sheetUsage;
        return status::done;
    }
    if (!targets.file || !targets.book) {
        err << "tarvex-tool sheet: this tarvex-tool was built without printing\n";
        return status::usage;
    }
    const std::optional<EquipmentTable> table = openTable(o, "sheet", err);
    if (!table) return status::unreadable;
    bool failed = false;
    const std::vector<std::filesystem::path> files = expandDesignFiles(o.files, err, failed);
    if (o.outFolder) {
        std::error_code ec;
        std::filesystem::create_directories(*o.outFolder, ec);
        if (ec) {
            err << "tarvex-tool sheet: " << o.outFolder->string() << ": " << ec.message() << '\n';
            return status::someFailed;
        }
    }
    if (o.paper && targets.paper) targets.paper(*o.paper);
    std::unique_ptr<SheetBook> book;
    if (o.oneFile) book = targets.book(*o.oneFile);

    const bool progress = files.size() > 5;
    int pages = 0;
    bool bookFailed = false;
    std::set<fs::path> written;
    DesignLoader loader(*table, o.folder ? *o.folder : executableFolder());
    for (std::size_t n = 0; n < files.size(); ++n) {
        const std::filesystem::path& file = files[n];
        if (progress) err << "[" << n + 1 << "/" << files.size() << "] " << file.string() << '\n';
        if (const auto failure = loader.load(file)) {
            err << file.string() << ": " << *failure << '\n';
            failed = true;
            continue;
        }
        WindowEditor& editor = loader.editor();
        // The window offers no printing for an unfinished design either.
        if (!designFinished(editor.design)) {
            err << file.string()
                << ": a draft, not finished (items wait in the critical list or it is over "
                   "its tonnage): no record sheet\n";
            failed = true;
            continue;
        }
        if (!prepareRecordSheet(editor)) {
            err << file.string() << ": the design has no name\n";
            failed = true;
            continue;
        }
        const fs::path pdf = sheetFileFor(file, o.outFolder);
        // Two designs of one file name from different folders would share a sheet.
        if (!book && !written.insert(fs::weakly_canonical(pdf)).second) {
            err << file.string() << ": its sheet " << pdf.string()
                << " was already written for another file of that name\n";
            failed = true;
            continue;
        }
        try {
            std::unique_ptr<SheetPrinter> own;
            SheetPrinter& printer = book ? book->nextPage() : *(own = targets.file(pdf));
            // Drawn as "&Print Mech" draws it; a printer's failure is this file's error
            // line instead of a dialog.
            drawRecordSheet(editor, printer);
            printer.endDocument();
            ++pages;
        } catch (const PrinterFailure& failure) {
            err << file.string() << ": " << failure.what() << '\n';
            failed = true;
            if (book) {
                bookFailed = true;
                break;  // a book that cannot be written takes no further page
            }
        }
    }
    if (book && pages > 0) {
        try {
            book->close();
        } catch (const PrinterFailure& failure) {
            err << o.oneFile->string() << ": " << failure.what() << '\n';
            failed = true;
        }
    }
    if (book && pages == 0 && !bookFailed) {
        err << "tarvex-tool sheet: no sheet to write; " << o.oneFile->string()
            << " was not written\n";
        failed = true;
    }
    if (progress) err << pages << " of " << files.size() << " sheets written\n";
    out.flush();
    return failed ? status::someFailed : status::done;
}

int printCommand(int argc, char** argv, std::ostream& out, std::ostream& err,
                 const SheetSender& send) {
    Options o;
    std::optional<std::string> printer;
    std::optional<std::string> paper;
    bool onlyFiles = false;
    std::optional<std::string> error;
    for (int i = 2; i < argc && !error; ++i) {
        const std::string arg = argv[i];
        if (onlyFiles || arg.empty() || arg[0] != '-' || arg == "-") {
            o.files.push_back(arg);
        } else if (arg == "--") {
            onlyFiles = true;
        } else if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--folder") {
            if (o.folder) error = arg + " is given twice";
            else if (i + 1 >= argc) error = arg + " needs a value";
            else o.folder = argv[++i];
        } else if (arg == "--printer") {
            if (printer) error = arg + " is given twice";
            else if (i + 1 >= argc || argv[i + 1][0] == '\0') error = arg + " needs a value";
            else printer = argv[++i];
        } else if (arg == "--paper") {
            error = paperOf(i, argc, argv, paper);
        } else {
            error = "unknown option " + arg;
        }
    }
    if (!error && !o.help && o.files.empty()) error = "no design file given";
    if (error && !o.help) return usageError("print", *error, printUsage, err);
    if (o.help) {
        out << printUsage;
        return status::done;
    }
    if (!send) {
        err << "tarvex-tool print: this tarvex-tool was built without printing\n";
        return status::usage;
    }
    const std::optional<EquipmentTable> table = openTable(o, "print", err);
    if (!table) return status::unreadable;
    bool failed = false;
    const std::vector<std::filesystem::path> files = expandDesignFiles(o.files, err, failed);
    DesignLoader loader(*table, o.folder ? *o.folder : executableFolder());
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
            send(editor, printer.value_or(""), paper.value_or(""));
        } catch (const PrinterFailure& failure) {
            err << file.string() << ": " << failure.what() << '\n';
            failed = true;
        }
    }
    out.flush();
    return failed ? status::someFailed : status::done;
}

}  // namespace tarvex::batch
