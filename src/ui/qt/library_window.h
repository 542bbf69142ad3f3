#pragma once

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>
#include <QString>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "database/equipment.h"
#include "ui/design_library.h"

class QFileSystemWatcher;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableView;
class QTimer;

namespace tarvex::qt {

class LibraryLoading;

// The rows of the library, one per design file, in the order they arrived.
class LibraryModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Adds rows, or replaces the row of a file already listed (a design saved again).
    void put(std::vector<LibraryRow> rows);
    void remove(const std::filesystem::path& file);
    void clear();
    const LibraryRow& row(int r) const { return rows_[static_cast<std::size_t>(r)]; }

private:
    std::vector<LibraryRow> rows_;
    std::map<std::filesystem::path, int> rowOf_;
};

// Sorts by compareLibraryRows and shows the rows the filter lets through.
class LibraryProxy : public QSortFilterProxyModel {
    Q_OBJECT
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    void setLibraryFilter(std::optional<LibraryFilter> filter);

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    const LibraryModel& library() const;
    std::optional<LibraryFilter> filter_;
};

// File > "Design Li&brary...": every design file of a folder with its figures, sorted
// and filtered, the totals of the rows selected, and their exports. The rows are loaded
// on a thread of their own and handed to the window in small batches, so the window
// answers while thousands of files load; the folder is watched, so a design saved
// elsewhere appears by itself.
class LibraryWindow : public QWidget {
    Q_OBJECT
public:
    // The table is copied: the main window may replace its own (an Upgrade) while rows
    // load. The program folder is the one designs load against.
    LibraryWindow(const EquipmentTable& table, std::filesystem::path programFolder,
                  QWidget* parent = nullptr);
    ~LibraryWindow() override;

    // Lists the design files of the folder, loading them anew.
    void showFolder(const std::filesystem::path& folder);
    const std::filesystem::path& folder() const { return folder_; }

    // Asked to open a design in the main window (a double-click, Enter, Open).
    using Opener = std::function<void(const std::filesystem::path&)>;
    void setOpener(Opener opener) { opener_ = std::move(opener); }
    // Where an export goes: a file (CSV, one PDF) or a folder (sheets or readouts one per
    // design); empty when cancelled. Tests put in choosers that answer at once.
    using PathChooser = std::function<QString(const QString& title, const QString& proposed)>;
    void setFileChooser(PathChooser chooser) { fileChooser_ = std::move(chooser); }
    void setFolderChooser(PathChooser chooser) { folderChooser_ = std::move(chooser); }

    // Whether every file listed has its row.
    bool loaded() const;
    // The rows in the order shown.
    std::vector<const LibraryRow*> shownRows() const;
    std::vector<const LibraryRow*> selectedRows() const;
    QTableView* table() const { return view_; }

    // The exports of the rows selected (all shown rows when none is); the messages the
    // window showed are returned too, for the caller to show or a test to read.
    QString exportCsv(const QString& file);
    QString exportSheets(const QString& target, bool oneFile);
    QString exportReadouts(const QString& folder);

signals:
    // A batch of rows reached the table.
    void rowsArrived();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void rescan();
    void takeRows();
    void filterChanged();
    void selectionChanged();
    void openSelected();
    void contextMenu(const QPoint& at);
    void chooseFolder();
    void chooseAndExport(int what);
    void showResult(const QString& text);

    EquipmentTable table_;
    std::filesystem::path programFolder_;
    std::filesystem::path folder_;
    std::unique_ptr<LibraryLoading> loading_;
    int expected_ = 0;  // rows asked for since the folder was shown
    int arrived_ = 0;
    bool idle_ = false;  // the folder read and every file asked for loaded

    LibraryModel* model_ = nullptr;
    LibraryProxy* proxy_ = nullptr;
    QTableView* view_ = nullptr;
    QLabel* folderLabel_ = nullptr;
    QLineEdit* filter_ = nullptr;
    QLabel* filterError_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* totals_ = nullptr;
    QTimer* batches_ = nullptr;
    QTimer* rescanLater_ = nullptr;
    QFileSystemWatcher* watcher_ = nullptr;
    Opener opener_;
    PathChooser fileChooser_;
    PathChooser folderChooser_;
};

}  // namespace tarvex::qt
