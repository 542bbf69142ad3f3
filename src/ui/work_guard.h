#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "files/program_folder.h"
#include "model/design.h"
#include "ui/window_state.h"

// A player's work is never lost: the window knows whether the design changed since it was
// started, loaded or saved (the caption's mark, the question before Load), and keeps a
// recovery file of the design and the window state while it has changes no file holds.
//
// Recovery files live in recoveryFolder(): one "window-K.recovery" per running window,
// each claimed through "window-K.lock", which its window holds locked (flock) for as long
// as it runs. The lock goes with the process however it ends, so a recovery file whose
// lock can be taken was left by a window that is gone, and two windows never take each
// other's file.

namespace tarvex {

// "Recovery" in the folder the user's files go to: the program folder of a portable
// build, the user's own folder of an installed program (files/program_folder.h).
std::filesystem::path recoveryFolder(const ProgramFolders& folders);

// The design a New would give with the player's preferences: Save Draft is offered once
// the design differs from it. With the ratings kept current a new design carries them.
bool differsFromNewDesign(const MechDesign& design, const EquipmentTable& table,
                          bool keepRatingsCurrent);

class WorkGuard {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    // At most one recovery write a second while changes keep coming.
    static constexpr std::chrono::milliseconds writeInterval{1000};

    // Keeps no recovery file: only the unsaved-change mark.
    WorkGuard();
    // Keeps its recovery file in `folder` (made when missing). A file another window left
    // behind is taken over as leftOver(); this window's own file is one no running window
    // holds. Without a usable folder no file is kept (failure() says why).
    explicit WorkGuard(const std::filesystem::path& folder, Clock clock = {});
    ~WorkGuard();
    WorkGuard(const WorkGuard&) = delete;
    WorkGuard& operator=(const WorkGuard&) = delete;

    // The design as it was last started, loaded or saved: nothing of it can be lost, so
    // the recovery file goes.
    void keep(const MechDesign& design);
    // Whether the design changed since then.
    bool changed(const MechDesign& design) const;

    // After each event of a visible window: writes the recovery file when the design has unkept changes and
    // the state differs from the one last written, at most once per writeInterval; a
    // write held back is due (writeDue) and its wait is dueIn. Without unkept changes the
    // file goes.
    void afterEvent(const WindowEditor& editor);
    bool writeDue() const { return due_; }
    std::chrono::milliseconds dueIn() const;
    // Writes the state now when it has unkept changes not yet written, whatever the
    // interval (its end, a halt, the end of a run).
    void writeNow(const WindowEditor& editor);
    // Removes this window's recovery file (a clean exit).
    void discard();

    // This window's recovery file; nothing when no file is kept.
    const std::optional<std::filesystem::path>& file() const { return file_; }
    // A file a window that is gone left behind, now this window's own; nothing when none.
    const std::optional<std::filesystem::path>& leftOver() const { return leftOver_; }
    void forgetLeftOver() { leftOver_.reset(); }
    // Why no recovery file is kept, or why the last write failed; empty when all is well.
    const std::string& failure() const { return failure_; }

private:
    void write(const WindowEditor& editor);

    std::optional<MechDesign> kept_;
    std::optional<std::filesystem::path> file_;
    std::optional<std::filesystem::path> leftOver_;
    int lockFd_ = -1;
    Clock clock_;
    std::optional<std::chrono::steady_clock::time_point> lastWrite_;
    std::optional<MechDesign> writtenDesign_;
    std::optional<WindowState> writtenWindow_;
    bool due_ = false;
    std::string failure_;
};

// ---------------------------------------------------------------------------------------
// The window model's side.

// Marks the design as kept (after start-up, New, Load and a save).
void keepWork(WindowEditor& editor);
// Whether the window shows the unsaved-change mark.
bool workChanged(const WindowEditor& editor);
// Asks before a command that replaces a changed design, in New's words; true to go on.
bool mayReplaceWork(WindowEditor& editor);

// At start-up: when a window that is gone left a recovery file, asks whether to restore
// its design; Yes restores design and window state, No removes the file. A file that
// cannot be read is said so and left beside, renamed ".damaged".
void offerRecovery(WindowEditor& editor);

constexpr const char* recoveryQuestion =
    "Tarvex ended before the mech you were working on was saved. Do you wish to restore it?";

}  // namespace tarvex
