#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

#include "core/exit_status.h"
#include "core/host.h"
#include "model/design.h"

namespace tarvex::qt {

// The desktop's Host: message boxes, the input box, the file dialog, the busy pointer
// and the Multiple Area Installation window, all modal over the main window.
class QtHost : public Host {
public:
    // Exit status of a program ended by a halting message.
    static constexpr int haltedStatus = exit_status::halted;

    QtHost() = default;
    ~QtHost() override;

    // The window the dialogs open over (none before the main window exists).
    void setParentWindow(QWidget* window) { parent_ = window; }

    void showMessage(const std::string& text, const std::string& title) override;
    bool confirm(const std::string& text) override;
    bool ask(const std::string& text, const std::string& title) override;
    std::string askText(const std::string& prompt, const std::string& title,
                        const std::string& proposed) override;
    std::optional<std::filesystem::path> chooseOpenFile(
        const std::string& title, const std::vector<std::string>& filters,
        const std::filesystem::path& folder) override;
    void chooseSplit(PlacementRequest& request) override;
    void setBusy(bool busy) override;

    // The file last chosen in the open dialog, for Recent Designs.
    const std::optional<std::filesystem::path>& lastChosenFile() const { return lastChosen_; }

    // The design the Multiple Area Installation window reads its free slots from.
    void setSplitDesign(const MechDesign* design) { splitDesign_ = design; }

protected:
    void showHalt(const std::string& text) override;

private:
    QPointer<QWidget> parent_;
    const MechDesign* splitDesign_ = nullptr;
    int busyDepth_ = 0;
    std::optional<std::filesystem::path> lastChosen_;
};

// The file dialog's filter entries: each pattern described by itself ("*.10 (*.10)").
QStringList nameFilters(const std::vector<std::string>& patterns);

}  // namespace tarvex::qt
