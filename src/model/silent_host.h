#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/host.h"
#include "model/placement_request.h"

namespace tarvex {

// A Host with no one at the keyboard: every dialog answers at once with its cautious
// default (No, no text, no file, the split aborted), and nothing is shown. It keeps just
// enough of what went by for a caller to look at afterwards; a host that prints or
// collects messages overrides showMessage and showHalt.
class SilentHost : public Host {
public:
    std::string lastTitle;  // of the last message box
    std::string lastHalt;   // the last halting text
    int haltCount = 0;
    int busyDepth = 0;  // busy pointers shown and not yet taken back

    bool confirm(const std::string&) override { return false; }
    bool ask(const std::string&, const std::string&) override { return false; }
    std::string askText(const std::string&, const std::string&, const std::string&) override {
        return {};
    }
    std::optional<std::filesystem::path> chooseOpenFile(const std::string&,
                                                        const std::vector<std::string>&,
                                                        const std::filesystem::path&) override {
        return std::nullopt;
    }
    void chooseSplit(PlacementRequest& request) override { request = PlacementRequest{}; }
    void setBusy(bool busy) override { busyDepth += busy ? 1 : -1; }

protected:
    void showMessage(const std::string&, const std::string& title) override { lastTitle = title; }
    void showHalt(const std::string& text) override {
        lastHalt = text;
        ++haltCount;
    }
};

}  // namespace tarvex
