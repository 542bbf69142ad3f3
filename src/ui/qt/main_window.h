#pragma once

#include <QMainWindow>
#include <QPoint>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/window_model.h"
#include "ui/window_state.h"

class QAction;
class QPrinter;
class QMenu;
class QPushButton;
class QRadioButton;

namespace tarvex::qt {

class FramePanel;
class LiveSheetWindow;
class Panel3D;
class ValueScrollBar;

// The main window f_tarvex. It draws what the core holds and hands every event to the
// window model; after each event it redraws everything from the core, so no widget
// keeps state of its own.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // Shows a pop-up and answers the chosen item (nullptr: dismissed). The window's own
    // runner opens a QMenu at the mouse; tests put in one that answers at once.
    using PopupRunner = std::function<const MenuItem*(const Menu& menu, QPoint globalPosition)>;

    explicit MainWindow(WindowEditor& editor, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Redraws every panel, caption and scroll bar from the core.
    void refresh();

    void setPopupRunner(PopupRunner runner) { popupRunner_ = std::move(runner); }

    // Asks where the PDF sheet goes, proposing a file; empty when cancelled. The window's
    // own chooser is the save-file dialog; tests put in one that answers at once.
    using SaveFileChooser = std::function<QString(const QString& proposed)>;
    void setSaveFileChooser(SaveFileChooser chooser) { saveFileChooser_ = std::move(chooser); }

    // The printer "Printer Setup" chooses and "&Print Mech" prints on; the system's
    // default printer until the user picks another.
    QPrinter& printer();
    // The last pop-up opened, after its opening step.
    const std::optional<Menu>& lastPopup() const { return lastPopup_; }
    // The area below the menu bar that holds the six panels.
    QWidget* area() const { return area_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    // The mouse wheel over the rows of a list grid scrolls the grid's scroll bar.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Runs an event's operation, ends the program after a halting message, redraws.
    void handle(const std::function<void()>& operation);
    void halted();
    void runMenuItem(const MenuItem& item);
    void rightPressed(const Cell& cell, QPoint globalPosition);
    const MenuItem* execPopup(const Menu& menu, QPoint globalPosition);
    void showPrinterSetup();
    void printSheet();
    void previewSheet();
    void showLiveSheet();
    void exportSheet();

    void buildMenuBar();
    void buildShortcuts();
    void buildTabOrder();
    void wheelOver(QWidget* grid, ValueScrollBar* bar);
    void mirrorMenu(const std::string& caption);
    void buildArmorPanel(QWidget* parent);
    void buildMiscPanel(QWidget* parent);
    void buildListsPanel(QWidget* parent);
    void buildSummaryPanel(QWidget* parent);
    void buildLayoutPanel(QWidget* parent);
    void buildCriticalPanel(QWidget* parent);
    ValueScrollBar* addScrollBar(QWidget* parent, ScrollControl control, int position, QRect r);

    void refreshArmor();
    void refreshMisc();
    void refreshLists();
    void refreshSummary();
    void refreshLayout();
    void refreshCritical();
    void refreshHistoryItems();

    WindowEditor& editor_;
    QWidget* area_ = nullptr;
    PopupRunner popupRunner_;
    LiveSheetWindow* liveSheet_ = nullptr;  // made when first asked for
    SaveFileChooser saveFileChooser_;
    std::unique_ptr<QPrinter> printer_;
    std::optional<Menu> lastPopup_;
    bool closing_ = false;

    // Menu bar: the menus' actions by their path of captions, and each menu as last
    // opened (the commands run from that).
    struct BarAction {
        std::string menu;
        std::vector<std::string> path;
    };
    std::map<QAction*, BarAction> barActions_;
    std::map<std::string, Menu> openedMenus_;

    std::vector<std::pair<ValueScrollBar*, std::pair<ScrollControl, int>>> scrollBars_;
    // The list grids and the bars their wheel events go to.
    std::map<QObject*, ValueScrollBar*> wheelTargets_;

    // Armor panel, by armor position.
    PerArmorPosition<Panel3D*> armorLabels_{};
    PerArmorPosition<Panel3D*> armorValues_{};
    PerArmorPosition<Panel3D*> armorMaxima_{};
    PerLocation<Panel3D*> internalValues_{};

    // Miscellaneous Information.
    std::map<std::string, Panel3D*> misc_;

    // Lists panel.
    std::array<QRadioButton*, 3> listBases_{};
    std::array<QRadioButton*, 7> listTypes_{};
    std::array<std::array<Panel3D*, 6>, listPanelRows + 1> listCells_{};

    // Summary, by category.
    std::array<Panel3D*, 11> summaryLabels_{};
    std::array<Panel3D*, 11> summaryValues_{};

    // Mech Layout.
    PerLocation<Panel3D*> layoutButtons_{};
    PerLocation<Panel3D*> slotPanels_{};
    PerLocation<std::array<Panel3D*, slotsPerLocation + 1>> slotCells_{};

    // Critical list.
    FramePanel* criticalFrame_ = nullptr;
    std::array<Panel3D*, 3> criticalHeaders_{};
    std::array<std::array<Panel3D*, 3>, criticalListRows + 1> criticalCells_{};
    std::array<Panel3D*, 3> modeButtons_{};
};

}  // namespace tarvex::qt
