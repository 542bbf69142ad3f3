#pragma once

// Shared by the widget tests: a host that answers without showing anything, and a
// main window over the default design and the shipped database.

#include <QApplication>
#include <QString>
#include <QWidget>
#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/silent_host.h"
#include "database/binary_database.h"
#include "model/editor.h"
#include "model/startup.h"
#include "ui/qt/main_window.h"

namespace tarvex::qt::test {

class QuietHost : public SilentHost {
public:
    std::vector<std::string> messages;
    std::deque<bool> confirmAnswers;  // empty: No
    std::vector<std::string> halts;
    bool haltOnConfirm = false;  // stands in for a rule that finds an inconsistency

    void showMessage(const std::string& text, const std::string&) override {
        messages.push_back(text);
    }
    bool confirm(const std::string& text) override {
        messages.push_back(text);
        if (haltOnConfirm) halt("Critical Error while testing.  Program Halted.");
        if (confirmAnswers.empty()) return false;
        const bool answer = confirmAnswers.front();
        confirmAnswers.pop_front();
        return answer;
    }
    bool ask(const std::string& text, const std::string&) override { return confirm(text); }

protected:
    void showHalt(const std::string& text) override { halts.push_back(text); }
};

inline const EquipmentTable& shippedTable() {
    static QuietHost host;
    static const EquipmentTable table = loadEquipmentTable(TARVEX_PROGRAM_DIR, host);
    return table;
}

// The default design after start-up, and the main window over it, shown offscreen.
struct WindowFixture {
    MechDesign design;
    WindowState state;
    QuietHost host;
    WindowEditor editor{{design, shippedTable(), host, TARVEX_PROGRAM_DIR}, state};
    std::unique_ptr<MainWindow> window;

    WindowFixture() {
        openMainWindow(editor);
        window = std::make_unique<MainWindow>(editor);
        window->show();
        state.visible = true;
    }

    template <typename T = QWidget>
    T* find(const QString& name) const {
        T* widget = window->findChild<T*>(name);
        if (widget == nullptr) throw std::runtime_error("no widget named " + name.toStdString());
        return widget;
    }
};

}  // namespace tarvex::qt::test
