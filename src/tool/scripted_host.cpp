/*
 * Implements the Host of a recipe run, which answers each dialog from a queue of answers instead
 * of a user. Every dialog method pulls the next answer through take, which hands it over only when
 * its kind fits that dialog, returns nothing on an empty queue so the dialog falls back to its
 * default, and otherwise throws a RecipeError naming the current recipe line. Dialogs print one
 * line each to the output stream, while startup messages and halts go to the error stream after
 * the output is flushed. The split dialog is worked step by step on a MultiAreaDialog built from
 * the attached design, so attach must be called before any chooseSplit.
 */
#include "tool/scripted_host.h"

#include "model/multi_area.h"
#include "model/placement_request.h"

namespace tarvex::recipe {

namespace {

// Words used by take's error message to list the kinds a dialog accepts; the empty fallback covers
// a value outside the listed enumerators.
const char* kindWord(Answer::Kind kind) {
    switch (kind) {
        case Answer::Kind::Yes:
            return "yes";
        case Answer::Kind::No:
            return "no";
        case Answer::Kind::Ok:
            return "ok";
        case Answer::Kind::Text:
            return "text";
        case Answer::Kind::Cancel:
            return "cancel";
        case Answer::Kind::File:
            return "file";
        case Answer::Kind::Split:
            return "split";
        case Answer::Kind::Abort:
            return "abort";
    }
    return "";
}

// Wraps text in double quotes and puts a backslash before each quote and backslash, so a"b prints
// as "a\"b" and a printed answer cannot be confused with the text around it.
std::string quotedAnswer(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

}  // namespace

// A CR LF pair becomes a single \n escape, and so does a lone CR or LF; for example "a\r\nb\rc"
// prints as a\nb\nc.
std::string oneLine(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
            out += "\\n";
        } else if (text[i] == '\n') {
            out += "\\n";
        } else {
            out += text[i];
        }
    }
    return out;
}

ScriptedHost::ScriptedHost(std::ostream& out, std::ostream& err, std::filesystem::path folder)
    : out_(out), err_(err), folder_(std::move(folder)) {}

std::optional<Answer> ScriptedHost::take(std::initializer_list<Answer::Kind> kinds,
                                         const std::string& dialog) {
    // An empty queue is not an error: callers read nullopt as the dialog's default answer.
    if (answers_.empty()) return std::nullopt;
    // Only the front answer is looked at, so answers are used strictly in queue order; an answer
    // of the wrong kind stays queued while the error is thrown.
    const Answer next = answers_.front();
    for (Answer::Kind k : kinds) {
        if (next.kind != k) continue;
        answers_.pop_front();
        return next;
    }
    std::string takes;
    // Joins the accepted kinds with commas, e.g. "yes, no" for a confirmation.
    for (Answer::Kind k : kinds) takes += std::string(takes.empty() ? "" : ", ") + kindWord(k);
    throw RecipeError(line_, "the " + dialog + " takes " + takes +
                                 ", but the answer queued at line " + std::to_string(next.line) +
                                 " is " + next.describe());
}

void ScriptedHost::showMessage(const std::string& text, const std::string& title) {
    // Flushing the output first makes text already written there appear before the message when
    // both streams reach the same place.
    if (startingUp_) {
        out_.flush();
        err_ << text << '\n';
        return;
    }
    // A message box has only OK: a queued `ok` is used up, any other answer waits for
    // the dialog it was written for.
    if (!answers_.empty() && answers_.front().kind == Answer::Kind::Ok) answers_.pop_front();
    out_ << "message " << title << ": " << oneLine(text) << '\n';
}

bool ScriptedHost::confirm(const std::string& text) {
    return ask(text, "WARNING!");
}

bool ScriptedHost::ask(const std::string& text, const std::string& title) {
    const auto answer =
        take({Answer::Kind::Yes, Answer::Kind::No}, "confirmation \"" + oneLine(text) + "\"");
    // No queued answer counts as No.
    const bool yes = answer && answer->kind == Answer::Kind::Yes;
    out_ << "confirm " << title << ": " << oneLine(text) << " -> " << (yes ? "yes" : "no") << '\n';
    return yes;
}

std::string ScriptedHost::askText(const std::string& prompt, const std::string& title,
                                  const std::string& proposed) {
    const auto answer =
        take({Answer::Kind::Text, Answer::Kind::Cancel}, "input box \"" + oneLine(title) + "\"");
    out_ << "input " << title << ": " << oneLine(prompt);
    // The proposed text is shown only when there is one.
    if (!proposed.empty()) out_ << " [" << quotedAnswer(proposed) << "]";
    out_ << " -> ";
    if (answer && answer->kind == Answer::Kind::Text) {
        out_ << quotedAnswer(answer->text) << '\n';
        return answer->text;
    }
    // The input box answers an empty text when cancelled.
    out_ << "cancel\n";
    return {};
}

std::optional<std::filesystem::path> ScriptedHost::chooseOpenFile(const std::string& title,
                                                                  const std::vector<std::string>&,
                                                                  const std::filesystem::path&) {
    const auto answer = take({Answer::Kind::File, Answer::Kind::Cancel},
                             "open-file dialog \"" + oneLine(title) + "\"");
    out_ << "open " << title << " -> ";
    if (answer && answer->kind == Answer::Kind::File) {
        // Printed as written so that the output does not depend on where DIR lies.
        out_ << answer->text << '\n';
        // The answer is taken relative to the run's folder; under std::filesystem's operator/, an
        // absolute answer replaces that folder entirely.
        return folder_ / answer->text;
    }
    out_ << "cancel\n";
    return std::nullopt;
}

void ScriptedHost::chooseSplit(PlacementRequest& request) {
    const auto answer =
        take({Answer::Kind::Split, Answer::Kind::Abort}, "Multiple Area Installation dialog");
    if (answer && answer->kind == Answer::Kind::Split) {
        splitSteps(*answer, request);
        // The answer's description is printed without its first six characters.
        out_ << "split -> " << answer->describe().substr(6) << '\n';
        return;
    }
    // Without a Split answer, the request is aborted through the dialog, so an empty queue also
    // aborts.
    MultiAreaDialog dialog(*design_, request);
    dialog.abort(request);
    out_ << "split -> abort\n";
}

// Works the dialog as a user would: the primary count's scroll bar, the secondary
// location's button, its count, then Confirm. A step the dialog would not allow is a
// mistake in the recipe, not something to quietly work around.
void ScriptedHost::splitSteps(const Answer& answer, PlacementRequest& request) {
    MultiAreaDialog dialog(*design_, request);
    // Appended to every error below so that the message names both the running line and the line
    // that queued the answer.
    const auto where = " (answer queued at line " + std::to_string(answer.line) + ")";
    const Bounded& primary = dialog.primaryCount();
    // The range is checked before the count is set so that the error can state it; for a range of
    // 1..4, an answer of 5 reports "runs 1..4, not 5".
    if (answer.primary < primary.min || answer.primary > primary.max)
        throw RecipeError(line_, "the primary count of the Multiple Area Installation runs " +
                                     std::to_string(primary.min) + ".." +
                                     std::to_string(primary.max) + ", not " +
                                     std::to_string(answer.primary) + where);
    dialog.setPrimaryCount(answer.primary);
    // A secondary code of 0 chooses no secondary location, and only the primary count is set.
    if (answer.secondary != 0) {
        const std::string button = "the " + std::string(locationWord(answer.secondary)) + " button";
        // An unknown code, a location without a button, and a hidden button all give the same
        // "shows no" error; substr(4) drops the leading "the " from the button phrase.
        const std::optional<Location> location = choiceFromCode<Location>(answer.secondary);
        if (!location || !MultiAreaDialog::hasButton(*location) || !dialog.buttonVisible(*location))
            throw RecipeError(
                line_, "the Multiple Area Installation shows no " + button.substr(4) + where);
        if (!dialog.buttonEnabled(*location))
            throw RecipeError(line_,
                              button + " of the Multiple Area Installation is disabled" + where);
        dialog.chooseSecondary(*location);
        // The secondary range is read only after the location has been chosen on the dialog.
        const Bounded& secondary = dialog.secondaryCount();
        if (answer.secondaryCount < secondary.min || answer.secondaryCount > secondary.max)
            throw RecipeError(line_, "the secondary count of the Multiple Area Installation runs " +
                                         std::to_string(secondary.min) + ".." +
                                         std::to_string(secondary.max) + ", not " +
                                         std::to_string(answer.secondaryCount) + where);
        dialog.setSecondaryCount(answer.secondaryCount);
    }
    // The message sets the two counts against the number needed, e.g. "2 + 1 is not the 4
    // criticals needed".
    if (!dialog.confirmEnabled())
        throw RecipeError(line_, "Confirm of the Multiple Area Installation is disabled: " +
                                     std::to_string(dialog.primaryCount().value) + " + " +
                                     std::to_string(dialog.secondaryCount().value) +
                                     " is not the " + std::to_string(dialog.needed()) +
                                     " criticals needed" + where);
    dialog.confirm(request);
}

void ScriptedHost::showHalt(const std::string& text) {
    // Output written so far appears before the halt text on the error stream.
    out_.flush();
    err_ << oneLine(text) << '\n';
}

}  // namespace tarvex::recipe
