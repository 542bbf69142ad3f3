#include "ui/work_guard.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <iterator>
#include <vector>

#include "changes/new_design.h"
#include "changes/startup.h"
#include "files/design_commands.h"
#include "files/program_folder.h"
#include "model/silent_host.h"
#include "ratings/ratings.h"
#include "ui/recovery_file.h"
#include "ui/window_model.h"

namespace tarvex {

namespace fs = std::filesystem;

namespace {

// How many windows may run at once, each with a file of its own.
constexpr int recoverySlots = 1000;

fs::path slotFile(const fs::path& folder, int slot, const char* ending) {
    return folder / ("window-" + std::to_string(slot) + ending);
}

// The slot's lock, taken without waiting; -1 when another running window holds it.
int takeLock(const fs::path& lock) {
    const int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

std::vector<std::uint8_t> readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

fs::path recoveryFolder(const ProgramFolders& folders) {
    return folders.user / "Recovery";
}

bool differsFromNewDesign(const MechDesign& design, const EquipmentTable& table,
                          bool keepRatingsCurrent) {
    // On the heap: the design is large, and clang 14 (the fuzz targets' compiler) fails on
    // this function with it on the stack.
    const auto owned = std::make_unique<MechDesign>();
    MechDesign& fresh = *owned;
    SilentHost quiet;
    Editor making{fresh, table, quiet, {}};
    startUp(making);
    fresh.lockArmor = design.lockArmor;
    fresh.restrictCriticals = design.restrictCriticals;
    newDesign(making);
    // With the ratings kept current, a new design shows its figures too.
    if (keepRatingsCurrent) computeRatings(fresh, table);
    return !(fresh == design);
}

WorkGuard::WorkGuard() = default;

WorkGuard::WorkGuard(const fs::path& folder, Clock clock) : clock_(std::move(clock)) {
    if (!clock_) clock_ = [] { return std::chrono::steady_clock::now(); };
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (!fs::is_directory(folder, ec)) {
        failure_ = "the recovery folder " + folder.string() + " cannot be made";
        return;
    }
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, ec);
    // The newest file a gone window left is taken over; older ones wait for the next
    // start.
    std::optional<fs::file_time_type> newest;
    for (int slot = 1; slot <= recoverySlots; ++slot) {
        const fs::path data = slotFile(folder, slot, ".recovery");
        if (!fs::exists(data, ec)) continue;
        const int fd = takeLock(slotFile(folder, slot, ".lock"));
        if (fd < 0) continue;
        const fs::file_time_type when = fs::last_write_time(data, ec);
        if (newest && when <= *newest) {
            ::close(fd);
            continue;
        }
        if (lockFd_ >= 0) ::close(lockFd_);
        lockFd_ = fd;
        newest = when;
        file_ = data;
        leftOver_ = data;
    }
    for (int slot = 1; slot <= recoverySlots && lockFd_ < 0; ++slot) {
        const fs::path data = slotFile(folder, slot, ".recovery");
        const int fd = takeLock(slotFile(folder, slot, ".lock"));
        if (fd < 0) continue;
        if (fs::exists(data, ec)) {
            ::close(fd);  // another gone window's work, for a later start
            continue;
        }
        lockFd_ = fd;
        file_ = data;
    }
    if (lockFd_ < 0) failure_ = "every recovery file of " + folder.string() + " is taken";
}

WorkGuard::~WorkGuard() {
    if (lockFd_ >= 0) ::close(lockFd_);
}

void WorkGuard::keep(const MechDesign& design) {
    kept_ = design;
    discard();
}

bool WorkGuard::changed(const MechDesign& design) const {
    return kept_ && !(*kept_ == design);
}

void WorkGuard::discard() {
    due_ = false;
    writtenDesign_.reset();
    writtenWindow_.reset();
    if (!file_ || leftOver_) return;  // a left-over file waits for the player's answer
    std::error_code ec;
    fs::remove(*file_, ec);
}

void WorkGuard::afterEvent(const WindowEditor& editor) {
    // A closed window has ended cleanly: its file is gone and stays gone.
    if (!file_ || leftOver_ || !editor.window.visible) return;
    if (!changed(editor.design)) {
        if (writtenDesign_ || due_) discard();
        return;
    }
    if (writtenDesign_ && *writtenDesign_ == editor.design && writtenWindow_ &&
        *writtenWindow_ == editor.window) {
        due_ = false;
        return;
    }
    if (lastWrite_ && clock_() - *lastWrite_ < writeInterval) {
        due_ = true;
        return;
    }
    write(editor);
}

std::chrono::milliseconds WorkGuard::dueIn() const {
    if (!due_ || !lastWrite_) return std::chrono::milliseconds{0};
    const auto waited =
        std::chrono::duration_cast<std::chrono::milliseconds>(clock_() - *lastWrite_);
    return waited >= writeInterval ? std::chrono::milliseconds{0} : writeInterval - waited;
}

void WorkGuard::writeNow(const WindowEditor& editor) {
    if (!file_ || leftOver_ || !editor.window.visible || !changed(editor.design)) return;
    if (writtenDesign_ && *writtenDesign_ == editor.design && writtenWindow_ &&
        *writtenWindow_ == editor.window)
        return;
    write(editor);
}

void WorkGuard::write(const WindowEditor& editor) {
    due_ = false;
    lastWrite_ = clock_();
    std::vector<std::uint8_t> bytes;
    try {
        bytes = encodeRecovery(editor.design, editor.window);
    } catch (const std::exception& e) {
        failure_ = e.what();
        return;
    }
    if (const std::error_code ec = writeFileAtomically(*file_, bytes)) {
        failure_ = ec.message();
        return;
    }
    failure_.clear();
    writtenDesign_ = editor.design;
    writtenWindow_ = editor.window;
}

// ---------------------------------------------------------------------------------------

void keepWork(WindowEditor& editor) {
    if (!editor.work) return;
    // While "Keep Ratings Current" is checked, the event's end works both ratings out
    // again: the design as started, loaded or saved is kept with them, or New and Load
    // would leave the mark of a change nobody made.
    try {
        keepRatingsCurrent(editor);
    } catch (...) {
        // A rating that cannot be worked out keeps its last figure, as at an event's end.
    }
    editor.work->keep(editor.design);
}

bool workChanged(const WindowEditor& editor) {
    return editor.work && editor.work->changed(editor.design);
}

bool mayReplaceWork(WindowEditor& editor) {
    return !workChanged(editor) || editor.host.confirm(newMechWarning);
}

void offerRecovery(WindowEditor& editor) {
    WorkGuard* work = editor.work;
    if (!work || !work->leftOver()) return;
    const fs::path file = *work->leftOver();
    const bool restore = editor.host.confirm(recoveryQuestion);
    work->forgetLeftOver();
    std::error_code ec;
    if (!restore) {
        fs::remove(file, ec);
        return;
    }
    try {
        restoreRecovery(editor, readAll(file));
    } catch (const std::exception& e) {
        fs::rename(file, fs::path(file).concat(".damaged"), ec);
        editor.host.message(std::string("The work could not be restored: ") + e.what(),
                            std::string(designFileErrorTitle));
        return;
    }
    // Still unsaved: the restored design is the window's changes, and its file stays
    // until they are saved or the window closes cleanly.
    work->afterEvent(editor);
}

}  // namespace tarvex
