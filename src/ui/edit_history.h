#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "model/design.h"
#include "model/editor.h"
#include "ui/menu_model.h"
#include "ui/window_state.h"

// Undo and redo. A step is one user event that changed the design; undoing it puts
// back the design and the window state exactly as they were before the event, without
// running a single rule: the design is one plain value, so a copy of it is the whole
// truth, and replaying rules backwards could not be trusted to land on the same state.

namespace tarvex {

// Everything a step restores. The window's visibility is not part of it: undo never
// opens or closes the window.
struct Snapshot {
    MechDesign design;
    WindowState window;
};

// How many steps are kept. Older steps fall off the far end, so the history's memory
// stays bounded by this many snapshots (undo and redo together never hold more).
constexpr std::size_t historyDepth = 500;

class EditHistory {
public:
    // Starts a step with the state before an event. A step already open (a pop-up's,
    // from the right press until it closes) keeps its earlier start.
    void begin(const MechDesign& design, const WindowState& window);
    // Ends the open step: kept when the design differs from the step's start, in
    // which case what was undone can no longer be redone.
    void commit(const MechDesign& design);
    bool stepOpen() const { return pending_ != nullptr; }

    // While a pop-up is open its command and its closing belong to the right press.
    void holdForPopup() { popupOpen_ = true; }
    void releasePopup() { popupOpen_ = false; }
    bool popupOpen() const { return popupOpen_; }

    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }
    std::size_t undoSteps() const { return undo_.size(); }
    std::size_t redoSteps() const { return redo_.size(); }

    // Swaps the current state with the one before the last step (undo) or after the
    // last undone one (redo). False when there is none.
    bool undo(MechDesign& design, WindowState& window);
    bool redo(MechDesign& design, WindowState& window);

    // A new or loaded design starts a history of its own.
    void clear();

private:
    // Each step on the heap: keeping one moves a pointer, not the snapshot's kilobytes.
    std::unique_ptr<Snapshot> pending_;
    bool popupOpen_ = false;
    std::deque<std::unique_ptr<Snapshot>> undo_;
    std::deque<std::unique_ptr<Snapshot>> redo_;
};

// Heap and inline bytes one snapshot takes, for keeping an eye on the history's size.
std::size_t snapshotBytes(const Snapshot& snapshot);

// ---------------------------------------------------------------------------------------
// The window model's side: every event runs inside a HistoryStep, and the Edit menu's
// "&Undo" and "&Redo" run these. A window without a history (editor.history null)
// records nothing and offers neither.

class HistoryStep {
public:
    explicit HistoryStep(WindowEditor& editor);
    ~HistoryStep();
    HistoryStep(const HistoryStep&) = delete;
    HistoryStep& operator=(const HistoryStep&) = delete;

private:
    WindowEditor& editor_;
    bool owner_ = false;  // an event run inside another event's step adds nothing
};

// The right press that opened a pop-up keeps its step open until endPopup closes it.
void holdStepForPopup(WindowEditor& editor);
void closePopupStep(WindowEditor& editor);

void undoStep(WindowEditor& editor);
void redoStep(WindowEditor& editor);
bool undoOffered(const WindowEditor& editor);
bool redoOffered(const WindowEditor& editor);
// Sets the enabled state of Undo and Redo in an opened Edit menu, as their rules have it
// now: the window keeps them current after every event, not only when the menu opens.
void enableHistoryItems(const WindowEditor& editor, Menu& menu);

// Runs New or Load: once the command has put a different design in place, nothing
// before it can be undone. A command that was cancelled keeps the history.
void startOverWith(WindowEditor& editor, const std::function<void()>& command);

}  // namespace tarvex
