#pragma once

#include <deque>
#include <iostream>
#include <string>

#include "model/silent_host.h"

namespace tarvex {

// The tool's Host: messages go to standard output, halting texts to standard error,
// and every dialog takes its cautious answer.
class ConsoleHost : public SilentHost {
protected:
    void showMessage(const std::string& text, const std::string&) override {
        std::cout << text << '\n';
    }
    void showHalt(const std::string& text) override { std::cerr << text << '\n'; }
};

}  // namespace tarvex
