#pragma once

#include <deque>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/host.h"
#include "database/equipment.h"
#include "model/editor.h"

namespace tarvex {

// Failure messages name a location or an armor position by its number.
inline std::ostream& operator<<(std::ostream& out, Location location) {
    return out << code(location);
}
inline std::ostream& operator<<(std::ostream& out, ArmorPosition position) {
    return out << code(position);
}

}  // namespace tarvex

namespace tarvex::test {

// A Host that records every message and answers dialogs from queues.
class RecordingHost : public Host {
public:
    std::vector<std::string> messages;  // texts of message boxes, in order
    std::vector<std::string> titles;
    std::vector<std::string> confirmations;
    std::vector<std::string> questions;  // "TITLE: TEXT" of each question box
    std::vector<std::string> inputs;     // "TITLE: PROMPT [PROPOSED]" of each input box
    struct OpenDialog {
        std::string title;
        std::vector<std::string> filters;
        std::filesystem::path folder;
    };
    std::vector<OpenDialog> openDialogs;
    std::vector<std::string> halts;
    std::deque<bool> confirmAnswers;  // empty: No
    std::deque<std::string> textAnswers;
    std::deque<std::optional<std::filesystem::path>> fileAnswers;
    std::deque<PlacementRequest> splitAnswers;    // empty: abort
    std::vector<PlacementRequest> splitRequests;  // what each dialog was opened with
    int busyDepth = 0;

    void showMessage(const std::string& text, const std::string& title) override;
    bool confirm(const std::string& text) override;
    bool ask(const std::string& text, const std::string& title) override;
    std::string askText(const std::string& prompt, const std::string& title,
                        const std::string& proposed) override;
    std::optional<std::filesystem::path> chooseOpenFile(
        const std::string& title, const std::vector<std::string>& filters,
        const std::filesystem::path& folder) override;
    void chooseSplit(PlacementRequest& request) override;
    void setBusy(bool busy) override { busyDepth += busy ? 1 : -1; }

protected:
    void showHalt(const std::string& text) override { halts.push_back(text); }
};

// The shipped database, converted at build time into the program folder.
const EquipmentTable& shippedTable();

// A design after start-up over the shipped database, with its own host.
struct Fixture {
    MechDesign design;
    RecordingHost host;
    Editor editor;
    Fixture();
    explicit Fixture(const EquipmentTable& table);
};

// Finds an item of the shipped database by exact name; fails the test when absent.
ItemRef findItem(int techBase, const std::string& name);

std::filesystem::path programFolder();
std::filesystem::path sourceFolder();

}  // namespace tarvex::test
