#include "tool/readout_commands.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "files/program_folder.h"
#include "ratings/design_check.h"
#include "sheet/readout.h"
#include "tool/design_batch.h"
#include "tool/json.h"

namespace tarvex::batch {

const char* const readoutUsage =
    "NAME\n"
    "    tarvex-tool readout - design files as text to post or print\n"
    "\n"
    "SYNOPSIS\n"
    "    tarvex-tool readout [--text | --markdown | --html] [--folder DIR] FILE...\n"
    "\n"
    "DESCRIPTION\n"
    "    Loads each FILE as the window's \"&Load Mech\" does and prints its readout, as\n"
    "    the window's \"C&opy Readout\" and \"Export &Readout...\" make it: name, tonnage,\n"
    "    tech base, type, battle value, price, movement, engine, gyro, cockpit,\n"
    "    structure, armor per location, heat sinks and the weapons and equipment table\n"
    "    in the record sheet's order. Readouts of several files follow one another.\n"
    "    A FILE that is a folder stands for the design files in it, in name order.\n"
    "\n"
    "OPTIONS\n"
    "    --text        plain text in fixed-width columns (the default)\n"
    "    --markdown    Markdown with tables\n"
    "    --html        a self-contained HTML page per design\n"
    "    --folder DIR  the program folder holding mechdata.bin (default: the tool's\n"
    "                  own folder)\n"
    "    -h, --help    this text\n"
    "\n"
    "EXIT STATUS\n"
    "    0 every file read out; 1 some file could not be loaded; 2 a usage error; 3 the\n"
    "    equipment database could not be read (the program halted).\n"
    "\n"
    "EXAMPLES\n"
    "    tarvex-tool readout Mechs/Hunter.55\n"
    "    tarvex-tool readout --html Mechs/Hunter.55 > hunter.html\n";

const char* const checkUsage =
    "NAME\n"
    "    tarvex-tool check - what keeps designs from being ready for the table\n"
    "\n"
    "SYNOPSIS\n"
    "    tarvex-tool check [--json] [--folder DIR] FILE...\n"
    "\n"
    "DESCRIPTION\n"
    "    Loads each FILE as the window's \"&Load Mech\" does and runs the window's\n"
    "    \"Chec&k Design\" on it, printing one line per finding:\n"
    "        FILE: error: TEXT      over weight; items not placed\n"
    "        FILE: warning: TEXT    a weapon with none of its ammunition aboard;\n"
    "                               ammunition no weapon aboard fires; heat of all\n"
    "                               weapons firing and moving above the dissipation;\n"
    "                               armor below half of the maximum; more than half a\n"
    "                               ton unused\n"
    "    A file that cannot be loaded is an error line with the load's message. A FILE\n"
    "    that is a folder stands for the design files in it, in name order.\n"
    "\n"
    "OPTIONS\n"
    "    --json        one JSON object per file: {\"file\":FILE,\"loaded\":true|false,\n"
    "                  \"findings\":[{\"severity\":..,\"rule\":..,\"text\":..},...]}\n"
    "    --folder DIR  the program folder holding mechdata.bin (default: the tool's\n"
    "                  own folder)\n"
    "    -h, --help    this text\n"
    "\n"
    "EXIT STATUS\n"
    "    0 no file has an error (warnings allowed); 1 some file has an error or could\n"
    "    not be loaded; 2 a usage error; 3 the equipment database could not be read.\n"
    "\n"
    "EXAMPLES\n"
    "    tarvex-tool check Mechs\n"
    "    tarvex-tool check --json Mechs/Hunter.55\n";

namespace {

struct Arguments {
    std::vector<std::string> files;
    std::optional<std::filesystem::path> folder;
    std::optional<std::string> format;  // the one format flag given
    bool help = false;
};

// The message of a usage error, or nothing. `formats` are the flags the command takes,
// of which one at most may be given.
std::optional<std::string> parseArguments(int argc, char** argv,
                                          const std::vector<std::string>& formats, Arguments& a) {
    bool onlyFiles = false;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (onlyFiles || arg.empty() || arg[0] != '-' || arg == "-") {
            a.files.push_back(arg);
        } else if (arg == "--") {
            onlyFiles = true;
        } else if (arg == "--help" || arg == "-h") {
            a.help = true;
        } else if (arg == "--folder") {
            if (a.folder) return "--folder is given twice";
            if (i + 1 >= argc) return "--folder needs a value";
            a.folder = argv[++i];
        } else if (std::find(formats.begin(), formats.end(), arg) != formats.end()) {
            if (a.format && *a.format != arg)
                return *a.format + " and " + arg + " exclude each other";
            a.format = arg;
        } else {
            return "unknown option " + arg;
        }
    }
    if (!a.help && a.files.empty()) return "no design file given";
    return std::nullopt;
}

// Parses, answers --help and opens the database; nothing further to do when `exitWith` is set.
std::optional<EquipmentTable> start(int argc, char** argv, const char* command, const char* usage,
                                    const std::vector<std::string>& formats, Arguments& a,
                                    std::ostream& out, std::ostream& err,
                                    std::optional<int>& exitWith) {
    if (const auto e = parseArguments(argc, argv, formats, a)) {
        err << "tarvex-tool " << command << ": " << *e << "\n\n" << usage;
        exitWith = status::usage;
        return std::nullopt;
    }
    if (a.help) {
        out << usage;
        exitWith = status::done;
        return std::nullopt;
    }
    std::optional<EquipmentTable> table = openProgramTable(a.folder, command, err);
    if (!table) exitWith = status::unreadable;
    return table;
}

}  // namespace

int readoutCommand(int argc, char** argv, std::ostream& out, std::ostream& err) {
    Arguments a;
    std::optional<int> exitWith;
    const std::optional<EquipmentTable> table =
        start(argc, argv, "readout", readoutUsage, {"--text", "--markdown", "--html"}, a, out, err,
              exitWith);
    if (exitWith) return *exitWith;
    const ReadoutFormat format = a.format == "--markdown" ? ReadoutFormat::Markdown
                                 : a.format == "--html"   ? ReadoutFormat::Html
                                                          : ReadoutFormat::Text;
    bool failed = false;
    const std::vector<std::filesystem::path> files = expandDesignFiles(a.files, err, failed);
    DesignLoader loader(*table, a.folder ? *a.folder : executableFolder());
    bool first = true;
    for (const std::filesystem::path& file : files) {
        if (const auto failure = loader.load(file)) {
            out.flush();
            err << file.string() << ": " << *failure << '\n';
            failed = true;
            continue;
        }
        // Plain-text and Markdown readouts of several files are set apart by a blank line.
        if (!first && format != ReadoutFormat::Html) out << '\n';
        first = false;
        out << readoutOf(loader.editor(), format);
    }
    out.flush();
    return failed ? status::someFailed : status::done;
}

int checkCommand(int argc, char** argv, std::ostream& out, std::ostream& err) {
    Arguments a;
    std::optional<int> exitWith;
    const std::optional<EquipmentTable> table =
        start(argc, argv, "check", checkUsage, {"--json"}, a, out, err, exitWith);
    if (exitWith) return *exitWith;
    const bool asJson = a.format.has_value();
    bool missing = false;
    const std::vector<std::filesystem::path> files = expandDesignFiles(a.files, err, missing);
    bool anyError = missing;
    DesignLoader loader(*table, a.folder ? *a.folder : executableFolder());
    for (const std::filesystem::path& file : files) {
        // A file that does not load is an error of its own, named by the load's message.
        const std::optional<std::string> failure = loader.load(file);
        const std::vector<Finding> findings =
            failure ? std::vector<Finding>{} : checkDesign(loader.editor().design, *table);
        anyError = anyError || failure || hasError(findings);
        if (asJson) {
            json::Value entry;
            entry["file"] = file.string();
            entry["loaded"] = !failure;
            entry["findings"] = json::Value::array();
            if (failure)
                entry["findings"].push_back(
                    {{"severity", "error"}, {"rule", "not-loaded"}, {"text", *failure}});
            for (const Finding& f : findings)
                entry["findings"].push_back({{"severity", severityName(f.severity)},
                                             {"rule", ruleName(f.rule)},
                                             {"text", f.text}});
            out << json::dump(entry) << '\n';
            continue;
        }
        if (failure) out << file.string() << ": error: " << *failure << '\n';
        for (const Finding& f : findings) out << file.string() << ": " << findingLine(f) << '\n';
    }
    out.flush();
    return anyError ? status::someFailed : status::done;
}

}  // namespace tarvex::batch
