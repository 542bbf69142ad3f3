#pragma once

#include <deque>
#include <filesystem>
#include <ostream>

#include "core/host.h"
#include "model/design.h"
#include "tool/recipe.h"

namespace tarvex::recipe {

// The Host of a recipe run. Each dialog takes the answer queued for it (or its default:
// OK, No, cancel, abort) and prints one line saying what it showed and how it was
// answered. A queued answer that cannot answer the dialog met next is a recipe error
// on the line that opened the dialog; a message box answers only a queued `ok` and
// leaves any other answer for the dialog it was meant for.
class ScriptedHost : public Host {
public:
    ScriptedHost(std::ostream& out, std::ostream& err, std::filesystem::path folder);

    // The design the Multiple Area Installation dialog reads its free slots from.
    void attach(const MechDesign& design) { design_ = &design; }
    // The recipe line running now, named by errors raised inside a dialog.
    void setLine(int line) { line_ = line; }
    void queue(const Answer& answer) { answers_.push_back(answer); }
    const std::deque<Answer>& pending() const { return answers_; }
    // While the database is read there is no window yet: messages go to standard error.
    void setStartingUp(bool startingUp) { startingUp_ = startingUp; }

    void showMessage(const std::string& text, const std::string& title) override;
    bool confirm(const std::string& text) override;
    bool ask(const std::string& text, const std::string& title) override;
    std::string askText(const std::string& prompt, const std::string& title,
                        const std::string& proposed) override;
    std::optional<std::filesystem::path> chooseOpenFile(
        const std::string& title, const std::vector<std::string>& filters,
        const std::filesystem::path& folder) override;
    void chooseSplit(PlacementRequest& request) override;
    void setBusy(bool) override {}

protected:
    void showHalt(const std::string& text) override;

private:
    // The next answer when it is one of the kinds this dialog takes; nothing when the
    // queue is empty; a recipe error when the next answer is meant for another dialog.
    std::optional<Answer> take(std::initializer_list<Answer::Kind> kinds,
                               const std::string& dialog);
    void splitSteps(const Answer& answer, PlacementRequest& request);

    std::ostream& out_;
    std::ostream& err_;
    std::filesystem::path folder_;
    const MechDesign* design_ = nullptr;
    std::deque<Answer> answers_;
    int line_ = 0;
    bool startingUp_ = false;
};

// A dialog's text on one output line: line breaks are written as \n.
std::string oneLine(const std::string& text);

}  // namespace tarvex::recipe
