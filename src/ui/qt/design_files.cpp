#include "ui/qt/design_files.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QMimeData>
#include <QSettings>
#include <QUrl>

#include "files/design_commands.h"
#include "ui/qt/library_window.h"
#include "ui/qt/qt_host.h"
#include "ui/recent_designs.h"
#include "ui/window_model.h"
#include "ui/work_guard.h"

namespace tarvex::qt {

namespace fs = std::filesystem;

namespace {

constexpr const char* recentKey = "recentDesigns";

// The one local file a drop carries; nothing for several files, a folder or a link to
// elsewhere.
std::optional<fs::path> droppedFile(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls() || data->urls().size() != 1) return std::nullopt;
    const QUrl url = data->urls().front();
    if (!url.isLocalFile()) return std::nullopt;
    const QFileInfo info(url.toLocalFile());
    if (!info.isFile()) return std::nullopt;
    return fs::path(info.absoluteFilePath().toStdString());
}

}  // namespace

DesignFiles::DesignFiles(QMainWindow& window, WindowEditor& editor, Handler handle)
    : window_(window), editor_(editor), handle_(std::move(handle)) {
    const CommandItem library{MenuCommand::DesignLibrary};
    libraryAction_ = new QAction(QString::fromStdString(commandCaption(library)), &window);
    libraryAction_->setObjectName(QString::fromStdString(commandName(library)));
    libraryAction_->setShortcut(
        QKeySequence(QString::fromLatin1(commandRow(MenuCommand::DesignLibrary).keys[0])));
    // The key works before the File menu was ever opened.
    window.addAction(libraryAction_);
    connect(libraryAction_, &QAction::triggered, this, [this] { showLibrary(); });

    recentMenu_ = new QMenu(QString::fromLatin1(menuCaption(MenuId::RecentDesigns)), &window);
    recentMenu_->setObjectName(QString::fromLatin1(menuName(MenuId::RecentDesigns)));
    connect(recentMenu_, &QMenu::aboutToShow, this, &DesignFiles::fillRecentMenu);

    window.setAcceptDrops(true);
    window.installEventFilter(this);
}

DesignFiles::~DesignFiles() = default;

void DesignFiles::addToFileMenu(QMenu* file) {
    QAction* before = nullptr;
    const QList<QAction*> actions = file->actions();
    for (int i = static_cast<int>(actions.size()) - 1; i >= 0 && before == nullptr; --i)
        if (actions[i]->isSeparator()) before = actions[i];
    file->insertSeparator(before);
    file->insertAction(before, libraryAction_);
    file->insertMenu(before, recentMenu_);
    fillRecentMenu();
}

void DesignFiles::fillRecentMenu() {
    recentMenu_->clear();
    const QStringList recent = recentDesigns();
    for (int i = 0; i < recent.size(); ++i) {
        const std::string file = recent[i].toStdString();
        QAction* action = recentMenu_->addAction(
            QString::fromStdString(recentDesignCaption(static_cast<std::size_t>(i), file)));
        // Each file's item is named after the menu, with its place in it.
        action->setObjectName(QStringLiteral("%1(%2)")
                                  .arg(QString::fromLatin1(menuName(MenuId::RecentDesigns)))
                                  .arg(i + 1));
        action->setToolTip(recent[i]);
        std::error_code ec;
        // A file that is gone stays listed, greyed, until newer ones push it out.
        action->setEnabled(fs::is_regular_file(file, ec));
        connect(action, &QAction::triggered, this, [this, file] { open(file); });
    }
    recentMenu_->setToolTipsVisible(true);
    if (recent.isEmpty()) recentMenu_->addAction(QStringLiteral("(none)"))->setEnabled(false);
}

QStringList DesignFiles::recentDesigns() {
    return QSettings().value(QLatin1String(recentKey)).toStringList();
}

void DesignFiles::rememberDesign(const fs::path& file) {
    std::vector<std::string> recent;
    for (const QString& entry : recentDesigns()) recent.push_back(entry.toStdString());
    recent = withRecentDesign(std::move(recent), file.string());
    QStringList kept;
    for (const std::string& entry : recent) kept.append(QString::fromStdString(entry));
    QSettings().setValue(QLatin1String(recentKey), kept);
}

bool DesignFiles::open(const fs::path& file) {
    LoadOutcome outcome = LoadOutcome::Cancelled;
    handle_([&] { outcome = openDesignFile(editor_, file); });
    if (outcome == LoadOutcome::Loaded) rememberDesign(file);
    return outcome == LoadOutcome::Loaded;
}

void DesignFiles::afterCommand(MenuCommand command) {
    if (workChanged(editor_) || editor_.design.designName.empty()) return;
    if (command == MenuCommand::Save || command == MenuCommand::SaveDraft) {
        const fs::path saved = designFilePath(editor_.programFolder, editor_.design.designName,
                                              editor_.design.mechWeight);
        std::error_code ec;
        if (fs::is_regular_file(saved, ec)) rememberDesign(saved);
    } else if (command == MenuCommand::Load) {
        if (auto* host = dynamic_cast<QtHost*>(&editor_.host); host && host->lastChosenFile())
            rememberDesign(*host->lastChosenFile());
    }
}

LibraryWindow* DesignFiles::library() const {
    return library_;
}

LibraryWindow* DesignFiles::showLibrary() {
    if (!library_) {
        library_ = new LibraryWindow(editor_.table, editor_.programFolder, &window_);
        library_->setAttribute(Qt::WA_DeleteOnClose, false);
        library_->setOpener([this](const fs::path& file) {
            if (open(file)) {
                window_.raise();
                window_.activateWindow();
            }
        });
        library_->showFolder(mechsFolder(editor_.programFolder));
    }
    library_->show();
    library_->raise();
    library_->activateWindow();
    return library_;
}

bool DesignFiles::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ &&
        (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove)) {
        auto* drag = static_cast<QDropEvent*>(event);
        if (droppedFile(drag->mimeData())) {
            drag->acceptProposedAction();
            return true;
        }
    } else if (watched == &window_ && event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        if (const std::optional<fs::path> file = droppedFile(drop->mimeData())) {
            drop->acceptProposedAction();
            open(*file);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

std::optional<fs::path> designFileArgument(const QStringList& arguments, QString& error) {
    std::optional<fs::path> file;
    bool optionsEnded = false;
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        if (!optionsEnded && arg == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        if (!optionsEnded && arg.startsWith(QLatin1Char('-')) && arg.size() > 1) {
            error = QStringLiteral("unknown option %1").arg(arg);
            return std::nullopt;
        }
        if (file) {
            error = QStringLiteral("one design file at a time: %1 and %2")
                        .arg(QString::fromStdString(file->string()), arg);
            return std::nullopt;
        }
        file = fs::path(arg.toStdString());
    }
    return file;
}

}  // namespace tarvex::qt
