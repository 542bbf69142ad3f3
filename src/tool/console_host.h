#pragma once

#include <deque>
#include <iostream>
#include <string>

#include "core/host.h"
#include "model/placement_request.h"

namespace tarvex {

// The tool's Host: messages go to standard output, halting texts to standard error,
// and dialogs take their answers from a queue (empty queue: the cautious answer).
class ConsoleHost : public Host {
public:
    void showMessage(const std::string& text, const std::string& title) override {
        (void)title;
        std::cout << text << '\n';
    }
    bool confirm(const std::string& text) override {
        (void)text;
        return false;
    }
    bool ask(const std::string& text, const std::string& title) override {
        (void)text;
        (void)title;
        return false;
    }
    std::string askText(const std::string&, const std::string&, const std::string&) override {
        return {};
    }
    std::optional<std::filesystem::path> chooseOpenFile(const std::string&,
                                                        const std::vector<std::string>&,
                                                        const std::filesystem::path&) override {
        return std::nullopt;
    }
    void chooseSplit(PlacementRequest& request) override { request = PlacementRequest{}; }
    void setBusy(bool) override {}

protected:
    void showHalt(const std::string& text) override { std::cerr << text << '\n'; }
};

}  // namespace tarvex
