/*
 * Implements the test doubles the suites share. RecordingHost appends each dialog request to a
 * vector and answers from the front of a deque. When a queue is empty it answers No, empty text,
 * no file or an empty PlacementRequest. shippedTable loads the program database once, and each
 * Fixture builds its Editor over it before running startUp. findItem scans that same table.
 */
#include "support/test_support.h"

#include <gtest/gtest.h>

#include "changes/startup.h"
#include "database/binary_database.h"
#include "model/placement_request.h"

namespace tarvex::test {

void RecordingHost::showMessage(const std::string& text, const std::string& title) {
    messages.push_back(text);
    titles.push_back(title);
}

bool RecordingHost::confirm(const std::string& text) {
    confirmations.push_back(text);
    // confirm and ask share confirmAnswers, so a test queues answers in the order the dialogs will
    // appear.
    if (confirmAnswers.empty()) return false;
    const bool answer = confirmAnswers.front();
    confirmAnswers.pop_front();
    return answer;
}

bool RecordingHost::ask(const std::string& text, const std::string& title) {
    questions.push_back(title + ": " + text);
    if (confirmAnswers.empty()) return false;
    const bool answer = confirmAnswers.front();
    confirmAnswers.pop_front();
    return answer;
}

std::string RecordingHost::askText(const std::string& prompt, const std::string& title,
                                   const std::string& proposed) {
    inputs.push_back(title + ": " + prompt + " [" + proposed + "]");
    if (textAnswers.empty()) return {};
    std::string answer = textAnswers.front();
    textAnswers.pop_front();
    return answer;
}

std::optional<std::filesystem::path> RecordingHost::chooseOpenFile(
    const std::string& title, const std::vector<std::string>& filters,
    const std::filesystem::path& folder) {
    openDialogs.push_back({title, filters, folder});
    if (fileAnswers.empty()) return std::nullopt;
    auto answer = fileAnswers.front();
    fileAnswers.pop_front();
    return answer;
}

void RecordingHost::chooseSplit(PlacementRequest& request) {
    // The request is recorded before it is overwritten, so splitRequests keeps what the dialog was
    // opened with.
    splitRequests.push_back(request);
    if (splitAnswers.empty()) {
        request = PlacementRequest{};
        return;
    }
    request = splitAnswers.front();
    splitAnswers.pop_front();
}

std::filesystem::path programFolder() {
    return TARVEX_PROGRAM_DIR;
}
std::filesystem::path sourceFolder() {
    return TARVEX_SOURCE_DIR;
}

const EquipmentTable& shippedTable() {
    // The function-local static loads the database on first call only; its throwaway host's
    // messages are dropped, and every later Fixture shares the table by reference.
    static const EquipmentTable table = [] {
        RecordingHost host;
        return loadProgramDatabase(programFolder(), host);
    }();
    return table;
}

Fixture::Fixture() : Fixture(shippedTable()) {}

// design and host are declared before editor, so both exist when the editor is built from them.
Fixture::Fixture(const EquipmentTable& table) : editor{design, table, host, programFolder()} {
    startUp(editor);
}

ItemRef findItem(int techBase, const std::string& name) {
    const EquipmentTable& table = shippedTable();
    // Lists and item indices are 1-based, and the first exact match wins; when nothing matches,
    // ADD_FAILURE fails the test without stopping it and a default ItemRef is returned.
    for (int list = 1; list <= table.lists(); ++list)
        for (int i = 1; i <= table.count(techBase, list); ++i)
            if (table.at(techBase, list, i).name == name)
                return ItemRef{static_cast<std::int16_t>(techBase), listTypeFromNumber(list),
                               static_cast<std::int16_t>(i)};
    ADD_FAILURE() << "no item named " << name;
    return ItemRef{};
}

}  // namespace tarvex::test
