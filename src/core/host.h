#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tarvex {

struct PlacementRequest;

// The end of the program after an inconsistency or an unreadable database. The
// core throws it after the Host has shown the text; whoever runs the event loop
// turns it into a non-zero exit.
class ProgramHalted : public std::runtime_error {
public:
    explicit ProgramHalted(const std::string& text) : std::runtime_error(text) {}
};

// Everything through which the rules talk to a person.
class Host {
public:
    virtual ~Host() = default;

    // A message box with only an OK button, titled "Tarvex".
    void message(const std::string& text) { showMessage(text, "Tarvex"); }
    // A message box with only an OK button and the title given.
    void message(const std::string& text, const std::string& title) { showMessage(text, title); }
    // "WARNING!", Yes and No, stop icon, No the default. True for Yes.
    virtual bool confirm(const std::string& text) = 0;
    // A question: the title given, Yes and No, question icon, No the default. True for Yes.
    virtual bool ask(const std::string& text, const std::string& title) = 0;
    // An input box; the empty text when cancelled.
    virtual std::string askText(const std::string& prompt, const std::string& title,
                                const std::string& proposed) = 0;
    // The open-file dialog; nothing when cancelled.
    virtual std::optional<std::filesystem::path> chooseOpenFile(
        const std::string& title, const std::vector<std::string>& filters,
        const std::filesystem::path& folder) = 0;
    // The Multiple Area Installation dialog; it writes into the request (no primLocation: aborted).
    virtual void chooseSplit(PlacementRequest& request) = 0;
    virtual void setBusy(bool busy) = 0;

    // Shows the text, then ends the program.
    [[noreturn]] void halt(const std::string& text) {
        showHalt(text);
        throw ProgramHalted(text);
    }

protected:
    // Overridden rather than message itself, so that neither overload is hidden in a
    // Host and the default title lives in one place.
    virtual void showMessage(const std::string& text, const std::string& title) = 0;
    virtual void showHalt(const std::string& text) = 0;
};

}  // namespace tarvex
