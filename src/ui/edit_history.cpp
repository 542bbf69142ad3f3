#include "ui/edit_history.h"

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "ui/command_table.h"
#include "ui/window_model.h"

namespace tarvex {

namespace {

// The window's visibility belongs to the window's life, not to the design's history.
void restore(Snapshot&& from, MechDesign& design, WindowState& window) {
    const bool visible = window.visible;
    design = std::move(from.design);
    window = std::move(from.window);
    window.visible = visible;
}

void keepWithin(std::deque<std::unique_ptr<Snapshot>>& steps) {
    while (steps.size() > historyDepth) steps.pop_front();
}

std::size_t heapBytes(const std::string& text) {
    // A short text lives inside the string object itself.
    return text.capacity() > std::string().capacity() ? text.capacity() + 1 : 0;
}

template <typename T>
std::size_t heapBytes(const std::vector<T>& rows) {
    return rows.capacity() * sizeof(T);
}

}  // namespace

void EditHistory::begin(const MechDesign& design, const WindowState& window) {
    if (pending_) return;
    pending_ = std::make_unique<Snapshot>(Snapshot{design, window});
}

void EditHistory::commit(const MechDesign& design) {
    if (!pending_) return;
    if (!(pending_->design == design)) {
        undo_.push_back(std::move(pending_));
        keepWithin(undo_);
        redo_.clear();
    }
    pending_.reset();
}

bool EditHistory::undo(MechDesign& design, WindowState& window) {
    if (undo_.empty()) return false;
    redo_.push_back(std::make_unique<Snapshot>(Snapshot{design, window}));
    restore(std::move(*undo_.back()), design, window);
    undo_.pop_back();
    return true;
}

bool EditHistory::redo(MechDesign& design, WindowState& window) {
    if (redo_.empty()) return false;
    undo_.push_back(std::make_unique<Snapshot>(Snapshot{design, window}));
    restore(std::move(*redo_.back()), design, window);
    redo_.pop_back();
    return true;
}

void EditHistory::clear() {
    undo_.clear();
    redo_.clear();
    pending_.reset();
    popupOpen_ = false;
}

std::size_t snapshotBytes(const Snapshot& s) {
    std::size_t bytes = sizeof(Snapshot);
    const MechDesign& d = s.design;
    for (const LocationSlots& slots : d.grid.locations.entries)
        for (const SlotEntry& e : slots) bytes += heapBytes(e.text);
    bytes += heapBytes(d.mounted.rows) + heapBytes(d.unplaced.rows);
    bytes += heapBytes(d.designName) + heapBytes(d.engineRatingLabel);
    for (const ListRow& row : s.window.listRows)
        for (const std::string& cell : row.cells) bytes += heapBytes(cell);
    for (const ListRow& row : s.window.criticalRows)
        for (const std::string& cell : row.cells) bytes += heapBytes(cell);
    return bytes;
}

// ---------------------------------------------------------------------------------------

HistoryStep::HistoryStep(WindowEditor& editor)
    : editor_(editor), owner_(editor.history && !editor.history->stepOpen()) {
    if (owner_) editor_.history->begin(editor_.design, editor_.window);
}

HistoryStep::~HistoryStep() {
    // The ratings follow the event before it is kept, so that undoing it brings back the
    // figures that went with the design. An event that failed leaves them be.
    if (editor_.keepRatingsCurrent && std::uncaught_exceptions() == 0) {
        try {
            keepRatingsCurrent(editor_);
        } catch (...) {
            // A rating that cannot be worked out keeps its last figure; the event stands.
        }
    }
    EditHistory* history = editor_.history;
    if (!owner_ || history->popupOpen()) return;
    try {
        history->commit(editor_.design);
    } catch (...) {
        // Out of memory while keeping a step: the step is lost, the design is not.
    }
}

void holdStepForPopup(WindowEditor& editor) {
    if (editor.history) editor.history->holdForPopup();
}

void closePopupStep(WindowEditor& editor) {
    if (!editor.history || !editor.history->popupOpen()) return;
    editor.history->releasePopup();
    editor.history->commit(editor.design);
}

void undoStep(WindowEditor& editor) {
    if (!editor.history) return;
    // A change the menu's opening step made is a step of its own, undone first.
    editor.history->commit(editor.design);
    editor.history->undo(editor.design, editor.window);
}

void redoStep(WindowEditor& editor) {
    if (!editor.history) return;
    editor.history->commit(editor.design);
    editor.history->redo(editor.design, editor.window);
}

bool undoOffered(const WindowEditor& editor) {
    return editor.history && editor.history->canUndo();
}

bool redoOffered(const WindowEditor& editor) {
    return editor.history && editor.history->canRedo();
}

void enableHistoryItems(const WindowEditor& editor, Menu& menu) {
    const MenuView view = menuView(editor);
    for (MenuItem& item : menu.items) {
        if (item.command != CommandItem{MenuCommand::Undo} &&
            item.command != CommandItem{MenuCommand::Redo})
            continue;
        item.enabled = commandRow(item.command->command).enabled(view, item.command->index);
    }
}

void startOverWith(WindowEditor& editor, const std::function<void()>& command) {
    const MechDesign before = editor.design;
    command();
    if (editor.history && !(editor.design == before)) editor.history->clear();
}

}  // namespace tarvex
