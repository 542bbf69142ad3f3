/*
 * Runs two batch commands over design files: one writes each file's readout, the other each file's
 * design-check findings. Both first open the program's equipment table and return
 * status::unreadable if it cannot be opened. They then expand the file arguments and load each
 * file through one DesignLoader built on that table and the user folder. A file that fails to load
 * is reported and marks the run failed, but the remaining files are still handled. The result is
 * status::someFailed when any expansion or load failed, and status::done otherwise.
 */
#include "tool/readout_commands.h"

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

int readoutCommand(const BatchOptions& a, ReadoutFormat format, std::ostream& out,
                   std::ostream& err) {
    const std::optional<EquipmentTable> table = openProgramTable(a.folders, "readout", err);
    if (!table) return status::unreadable;
    bool failed = false;
    // expandDesignFiles may set the flag itself, and that flag carries through to the returned
    // status even if every listed file loads.
    const std::vector<std::filesystem::path> files = expandDesignFiles(a.files, err, failed);
    DesignLoader loader(*table, a.folders.user);
    bool first = true;
    for (const std::filesystem::path& file : files) {
        if (const auto failure = loader.load(file)) {
            // Flushing first makes the readouts already written appear before this message
            // wherever both streams share one destination.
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

int checkCommand(const BatchOptions& a, std::ostream& out, std::ostream& err) {
    const std::optional<EquipmentTable> table = openProgramTable(a.folders, "check", err);
    if (!table) return status::unreadable;
    const bool asJson = a.json;
    bool missing = false;
    const std::vector<std::filesystem::path> files = expandDesignFiles(a.files, err, missing);
    bool anyError = missing;
    DesignLoader loader(*table, a.folders.user);
    for (const std::filesystem::path& file : files) {
        // A file that does not load is an error of its own, named by the load's message.
        const std::optional<std::string> failure = loader.load(file);
        const std::vector<Finding> findings =
            failure ? std::vector<Finding>{} : checkDesign(loader.editor().design, *table);
        // The flag sticks once set, and the loop still goes on to report every file before the
        // status is returned.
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
            // Each file's object is dumped on its own line, so the output is one JSON object per
            // line rather than a single array.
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
