#include "ui/design_loader.h"

#include <exception>
#include <utility>
#include <vector>

#include "model/silent_host.h"
#include "files/design_commands.h"
#include "ui/window_model.h"

namespace tarvex {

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
        const std::optional<Menu> menu = openMenu(window_->editor, MenuId::File);
        const MenuItem* item = menu ? menu->find(CommandItem{MenuCommand::Load}) : nullptr;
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

}  // namespace tarvex
