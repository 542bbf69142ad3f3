#pragma once

// Shared by the widget tests: a host that answers without showing anything, and a
// main window over the default design and the shipped database.

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <QWidget>
#include <QtTest>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "changes/startup.h"
#include "database/binary_database.h"
#include "model/editor.h"
#include "model/silent_host.h"
#include "ui/qt/controls.h"
#include "ui/qt/main_window.h"

namespace tarvex::qt::test {

class QuietHost : public SilentHost {
public:
    std::vector<std::string> messages;
    std::deque<bool> confirmAnswers;  // empty: No
    std::vector<std::string> halts;
    bool haltOnConfirm = false;  // stands in for a rule that finds an inconsistency
    // Runs as a message is shown, while the window stands as the user sees it then.
    std::function<void()> onMessage;

    void showMessage(const std::string& text, const std::string&) override {
        messages.push_back(text);
        if (onMessage) onMessage();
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
    std::deque<std::string> textAnswers;  // empty: cancelled
    std::string askText(const std::string&, const std::string&, const std::string&) override {
        if (textAnswers.empty()) return {};
        std::string answer = textAnswers.front();
        textAnswers.pop_front();
        return answer;
    }

protected:
    void showHalt(const std::string& text) override { halts.push_back(text); }
};

inline const EquipmentTable& shippedTable() {
    static QuietHost host;
    static const EquipmentTable table = loadEquipmentTable(TARVEX_PROGRAM_DIR, host);
    return table;
}

// A cell of one of the window's grids: what it shows, and where to press it.
struct GridCellAt {
    CellGrid* grid;
    int index;

    QString caption() const { return grid->cellCaption(index); }
    QColor textColour() const { return grid->cellTextColour(index); }
    Bevel bevel() const { return grid->cellBevel(index); }
    // Shown as a widget would be: the cell and its grid with every panel it lies on.
    bool isVisible() const { return grid->isVisible() && grid->cellVisible(index); }
    // The cell's rectangle in its grid.
    QRect rect() const { return grid->cellRect(index); }
    // A point of the grid, given from the cell's top left corner (default: its centre).
    QPoint point(std::optional<QPoint> offset = std::nullopt) const {
        return offset ? rect().topLeft() + *offset : rect().center();
    }
};

// The cell of a name among a widget's grids; throws when there is none.
inline GridCellAt findCell(const QWidget* window, const QString& name) {
    for (CellGrid* grid : window->findChildren<CellGrid*>()) {
        const int index = grid->cellNamed(name);
        if (index >= 0) return {grid, index};
    }
    throw std::runtime_error("no cell named " + name.toStdString());
}

// Presses on a cell as the user does, at its centre or at a point from its corner.
inline void pressCell(const GridCellAt& cell, Qt::MouseButton button,
                      std::optional<QPoint> offset = std::nullopt) {
    QTest::mousePress(cell.grid, button, {}, cell.point(offset));
    QTest::mouseRelease(cell.grid, button, {}, cell.point(offset));
}

inline void doubleClickCell(const GridCellAt& cell, std::optional<QPoint> offset = std::nullopt) {
    QTest::mouseDClick(cell.grid, Qt::LeftButton, {}, cell.point(offset));
}

// The default design after start-up, and the main window over it, shown offscreen.
struct WindowFixture {
    EquipmentTable table = shippedTable();  // the window's own, which the Upgrade replaces
    MechDesign design;
    WindowState state;
    QuietHost host;
    WindowEditor editor{{design, table, host, TARVEX_PROGRAM_DIR}, state};
    std::unique_ptr<MainWindow> window;

    // The window's remembered choices: as a fresh installation has them, or (the
    // default) with the ratings left as last calculated, the window's older behaviour
    // that most tests describe.
    enum class Settings { ratingsByHand, fresh };

    explicit WindowFixture(Settings settings = Settings::ratingsByHand) {
        // Each test program keeps its settings apart from the user's.
        QStandardPaths::setTestModeEnabled(true);
        QSettings().clear();
        editor.ownedTable = &table;
        if (settings == Settings::ratingsByHand)
            QSettings().setValue(QStringLiteral("window/keepRatingsCurrent"), false);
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

    GridCellAt cell(const QString& name) const { return findCell(window.get(), name); }

    // What a panel or a grid's cell of a control name shows, and whether it is shown.
    QString caption(const QString& name) const {
        if (auto* panel = window->findChild<Panel3D*>(name)) return panel->caption();
        return cell(name).caption();
    }
    bool shown(const QString& name) const {
        if (auto* widget = window->findChild<QWidget*>(name)) return widget->isVisible();
        return cell(name).isVisible();
    }
};

}  // namespace tarvex::qt::test
