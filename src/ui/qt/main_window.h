#pragma once

#include <QMainWindow>
#include <QPageLayout>
#include <QPoint>
#include <QString>
#include <array>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ui/window_model.h"
#include "ui/window_state.h"

class QAction;
class QPrinter;
class QMenu;
class QPushButton;
class QTimer;
class QRadioButton;

namespace tarvex::qt {

class CellGrid;
class DesignFiles;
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

    // "&Find Item...": picks one of the items found; nothing when cancelled. The window's
    // own picker is a dialog with a search box over the matches; tests put in one that
    // answers at once.
    using ItemPicker = std::function<std::optional<FoundItem>()>;
    void setItemPicker(ItemPicker picker) { itemPicker_ = std::move(picker); }

    // The printer "Printer Setup" chooses and "&Print Mech" prints on; the system's
    // default printer until the user picks another.
    QPrinter& printer();
    // The page the sheet will print on, as printing uses it (paper, orientation,
    // printable area): the chosen printer's; the default printer's as last looked up;
    // before any look-up, the locale's paper with quarter-inch margins. The Live Sheet
    // shows the sheet on it.
    QPageLayout sheetPage() const;
    // How long "&Print Mech" waits for a print server that does not answer.
    void setPrintTimeLimit(std::chrono::milliseconds limit) { printTimeLimit_ = limit; }
    // The last pop-up opened, after its opening step.
    const std::optional<Menu>& lastPopup() const { return lastPopup_; }
    // The area below the menu bar that holds the six panels.
    QWidget* area() const { return area_; }
    // The library, Recent Designs, dropped files and the file of the command line.
    DesignFiles& designFiles() { return *designFiles_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    // The mouse wheel over the rows of a list grid scrolls the grid's scroll bar.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Runs an event's operation, ends the program after a halting message, redraws.
    void handle(const std::function<void()>& operation);
    // Runs the operation; a halt or a fault in it ends the program (false).
    bool guarded(const std::function<void()>& operation);
    void halted();
    void runMenuItem(const MenuItem& item);
    void rightPressed(const Cell& cell, QPoint globalPosition);
    const MenuItem* execPopup(const Menu& menu, QPoint globalPosition);
    void showPrinterSetup();
    // Whether a printer or a file was chosen (in Printer Setup, or by a test); else
    // each Print finds the default printer afresh.
    bool printerChosen() const;
    // The default printer's name and page, looked up off the main thread: the print
    // server may not answer. Throws PrinterFailure, PrintCancelled.
    QPageLayout lookUpDefaultPage(std::string& queue);
    void printSheet();
    void previewSheet();
    void showLiveSheet();
    void findItem();
    void exportSheet();

    void fitScreen();
    void buildMenuBar();
    void fillMenu(QMenu* menu, MenuId id);
    void buildShortcuts();
    void buildTabOrder();
    void wheelOver(QWidget* grid, ValueScrollBar* bar);
    // The location buttons and the list-mode buttons as groups for the keyboard.
    void pressNextShown(const std::vector<Panel3D*>& group, Panel3D* from, int step);
    void followChoice(const std::vector<Panel3D*>& group, Panel3D* chosen);
    // The value box beside a bar: the wheel over it steps the bar, a click on it lets a
    // number be typed, which Enter sets through the bar's own setter.
    void boxOfBar(CellGrid* grid, int cell, ValueScrollBar* bar);
    void typeInto(CellGrid* grid, int cell, ValueScrollBar* bar);
    void mirrorMenu(MenuId id);
    void buildArmorPanel(FramePanel* parent);
    void buildMiscPanel(FramePanel* parent);
    void buildListsPanel(QWidget* parent);
    void buildSummaryPanel(FramePanel* parent);
    void buildLayoutPanel(QWidget* parent);
    void buildCriticalPanel(QWidget* parent);
    void connectRows(CellGrid* grid, std::vector<int> rowOfCell,
                     void (*doubleClickRow)(WindowEditor&, int), Cell (*rowCell)(int),
                     int* mark);
    // The keyboard on the lists and the slots: arrows move the marked row or slot,
    // Enter acts as a double-click, Delete removes a slot's item, the Menu key and
    // Shift+F10 open the pop-up a right press would.
    void listKey(int key);
    void criticalKey(int key);
    void slotKey(int key);
    // Moves a list's mark by `delta` rows, scrolling the list when it leaves the rows
    // shown; `filled` says whether a shown row has an item.
    void moveRowMark(int& mark, int rows, ScrollControl bar, int delta,
                     const std::function<bool(int)>& filled);
    void refreshFocusMarks();
    ValueScrollBar* addScrollBar(QWidget* parent, ScrollControl control, int position, QRect r);

    void refreshArmor();
    void refreshMisc();
    void refreshLists();
    void refreshSummary();
    void refreshLayout();
    void refreshCritical();
    void refreshHistoryItems();
    // The recovery file after an event: written now, or when its interval ends.
    void keepRecovery();

    WindowEditor& editor_;
    QWidget* area_ = nullptr;
    PopupRunner popupRunner_;
    LiveSheetWindow* liveSheet_ = nullptr;  // made when first asked for
    SaveFileChooser saveFileChooser_;
    ItemPicker itemPicker_;
    std::unique_ptr<QPrinter> printer_;
    std::optional<QPageLayout> defaultPage_;  // the default printer's, as last looked up
    std::chrono::milliseconds printTimeLimit_{std::chrono::seconds(60)};
    bool printing_ = false;
    std::optional<Menu> lastPopup_;
    bool closing_ = false;
    QTimer* recoveryTimer_ = nullptr;
    std::unique_ptr<DesignFiles> designFiles_;

    // Menu bar: the menus' actions by the item each stands for, and each menu as last
    // opened (the commands run from that).
    struct BarAction {
        MenuId menu;
        std::optional<CommandItem> command;  // a command's action
        std::optional<MenuId> submenu;       // a submenu's
        const MenuItem* find(const Menu& model) const {
            return command ? model.find(*command) : model.find(*submenu);
        }
    };
    std::map<QAction*, BarAction> barActions_;
    std::map<MenuId, Menu> openedMenus_;
    // The bar's menus whose items are made, and the keys the File items show.
    std::set<MenuId> filledMenus_;
    std::map<MenuCommand, QString> keyTexts_;

    std::vector<std::pair<ValueScrollBar*, std::pair<ScrollControl, int>>> scrollBars_;
    // The list grids and the bars their wheel events go to.
    std::map<QObject*, ValueScrollBar*> wheelTargets_;
    // The value boxes by grid and cell, and the bars they stand for.
    std::map<std::pair<QObject*, int>, ValueScrollBar*> valueBoxes_;

    // The cells are painted by one grid per panel; these are their numbers in it.
    // Armor panel, by armor position.
    CellGrid* armorGrid_ = nullptr;
    PerArmorPosition<int> armorLabels_{};
    PerArmorPosition<int> armorValues_{};
    PerArmorPosition<int> armorMaxima_{};
    PerLocation<int> internalValues_{};

    // Miscellaneous Information.
    CellGrid* miscGrid_ = nullptr;
    std::map<std::string, int> misc_;

    // Lists panel.
    PerCode<TechBase, QRadioButton*, 3> listBases_{};
    PerCode<ListType, QRadioButton*, 7> listTypes_{};
    CellGrid* listGrid_ = nullptr;
    std::array<std::array<int, 6>, listPanelRows + 1> listCells_{};

    // Summary, by category.
    CellGrid* summaryGrid_ = nullptr;
    PerSummaryCategory<int> summaryLabels_{};
    PerSummaryCategory<int> summaryValues_{};

    // Mech Layout: each location's panel carries its slot cells (-1: no cell).
    PerLocation<Panel3D*> layoutButtons_{};
    PerLocation<CellGrid*> slotPanels_{};
    PerLocation<std::array<int, slotsPerLocation + 1>> slotCells_{};

    // Critical list.
    FramePanel* criticalFrame_ = nullptr;
    PerCode<CriticalListMode, Panel3D*, 3> criticalHeaders_{};
    CellGrid* criticalGrid_ = nullptr;
    std::array<std::array<int, 3>, criticalListRows + 1> criticalCells_{};
    PerCode<CriticalListMode, Panel3D*, 3> modeButtons_{};

    // The rows and the slot the keyboard acts on: a shown row of each list (1..), a slot
    // of the shown location. Where the keyboard stands is the window's, not the design's.
    int listMark_ = 1;
    int criticalMark_ = 1;
    int slotMark_ = 1;
};

}  // namespace tarvex::qt
