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

std::string DesignLoader::lastHalt() const {
    for (auto it = host_->shown.rbegin(); it != host_->shown.rend(); ++it)
        if (it->first.empty()) return it->second;
    return "Program Halted.";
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
    // A field that a spreadsheet would take for a formula (a design name such as
    // "=HYPERLINK(...)") is kept as text by a leading apostrophe, inside quotes.
    const bool formula = !text.empty() && std::string_view("=+-@\t\r").find(text[0]) !=
                                              std::string_view::npos;
    if (!formula && text.find_first_of(",\"\n\r") == std::string::npos) return text;
    std::string quoted = formula ? "\"'" : "\"";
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
    if (o.outFolder) {
        std::error_code ec;
        std::filesystem::create_directories(*o.outFolder, ec);
        if (ec) {
            err << "tarvex-tool sheet: " << o.outFolder->string() << ": " << ec.message() << '\n';
            return status::someFailed;
        }
    }
    if (o.oneFile) {
        if (const auto refused = outputRefusal(*o.oneFile, files)) {
            err << "tarvex-tool sheet: " << *refused << '\n';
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
    DesignLoader loader(*table, o.folders.user);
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
        try {
            NoPrinter trial;
            drawRecordSheet(editor, trial);
        } catch (const ProgramHalted&) {
            // The rule's message; the design is not printed, the batch goes on.
            err << file.string() << ": " << loader.lastHalt() << '\n';
            failed = true;
            continue;
        }
        const fs::path pdf = sheetFileFor(file, o.outFolder);
        if (!book) {
            if (const auto refused = outputRefusal(pdf, files)) {
                err << file.string() << ": " << *refused << '\n';
                failed = true;
                continue;
            }
        }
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
