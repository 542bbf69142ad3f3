#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "ui/command_table.h"
#include "ui/window_state.h"

class QAction;
class QMainWindow;
class QMenu;

namespace tarvex::qt {

class LibraryWindow;

// The main window's ways to open design files besides "&Load Mech": the design library
// (File > "Design Li&brary...", Ctrl+L), File > "Recen&t Designs", a design file
// dropped on the window and the file named on the command line. Each opens through
// openDesignFile, so the unsaved-change question comes first as with Load.
class DesignFiles : public QObject {
    Q_OBJECT
public:
    // Runs an event's operation as the window runs its own (a halt ends the program,
    // everything is redrawn afterwards).
    using Handler = std::function<void(const std::function<void()>&)>;

    DesignFiles(QMainWindow& window, WindowEditor& editor, Handler handle);
    ~DesignFiles() override;

    // Adds the library and Recent Designs to the File menu, before its last separator.
    void addToFileMenu(QMenu* file);
    // After a menu command: a load or a save enters Recent Designs.
    void afterCommand(MenuCommand command);

    // Opens the file in the window; true when it loaded.
    bool open(const std::filesystem::path& file);
    // Shows the library window (made when first asked for) over the Mechs folder.
    LibraryWindow* showLibrary();
    LibraryWindow* library() const;
    QAction* libraryAction() const { return libraryAction_; }

    // File > Recent Designs, latest first, as kept in the settings.
    static QStringList recentDesigns();
    static void rememberDesign(const std::filesystem::path& file);
    QMenu* recentMenu() const { return recentMenu_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillRecentMenu();

    QMainWindow& window_;
    WindowEditor& editor_;
    Handler handle_;
    QAction* libraryAction_ = nullptr;
    QMenu* recentMenu_ = nullptr;
    QPointer<LibraryWindow> library_;
};

// The design file named on the program's command line (after Qt took its own options):
// nothing when none is; more than one, or an option the program does not know, is an
// error said in `error`.
std::optional<std::filesystem::path> designFileArgument(const QStringList& arguments,
                                                        QString& error);

}  // namespace tarvex::qt
