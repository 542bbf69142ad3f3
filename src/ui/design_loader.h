#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "database/equipment.h"
#include "ui/window_state.h"

// Loading a design file the way the window loads it, for everything that reads many
// files: `tarvex-tool info`, `sheet`, `print`, `readout` and the design library.
//
// A loader only reads the equipment table (its editor holds it const and owns no table
// to convert), so loaders on several threads may share one table; each loader, with its
// window and its host, belongs to one thread.

namespace tarvex {

// Loads design files one at a time, each into a freshly opened window, through the
// File menu's "&Load Mech" with the file as the "Mech Bay" dialog's answer: the same
// checks, the same rule re-runs and the same window steps as a user's load.
class DesignLoader {
public:
    DesignLoader(const EquipmentTable& table, std::filesystem::path programFolder);
    ~DesignLoader();

    // The message the load showed when it failed; nothing when the design is loaded.
    std::optional<std::string> load(const std::filesystem::path& file);

    // The window holding the last loaded design.
    WindowEditor& editor();

    // The text of the last halt a rule raised in that window.
    std::string lastHalt() const;

private:
    class QuietHost;
    struct Window;

    const EquipmentTable& table_;
    std::filesystem::path programFolder_;
    std::unique_ptr<QuietHost> host_;
    std::unique_ptr<Window> window_;
};

}  // namespace tarvex
