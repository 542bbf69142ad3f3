/*
 * Lets benchmarks run the rule code without a user: messages, busy state and halts are dropped,
 * each yes/no question returns false, and text and file choices come back empty.
 */
#pragma once

// A Host for timing: every dialog answers at once with its cautious default.

#include "core/host.h"
#include "model/placement_request.h"

namespace tarvex::bench {

class SilentHost : public Host {
public:
    void showMessage(const std::string&, const std::string&) override {}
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
    // The request is overwritten with a default-constructed one, so whatever the caller filled in
    // before asking is discarded.
    void chooseSplit(PlacementRequest& request) override { request = PlacementRequest{}; }
    void setBusy(bool) override {}

protected:
    void showHalt(const std::string&) override {}
};

}  // namespace tarvex::bench
