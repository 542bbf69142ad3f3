// Undo and redo over the window model: random journeys undone and redone step by step
// against whole-state copies taken along the way, the history's bound, what is one
// step, what clears the history, and the Edit menu's two items.

#include "changes/tonnage.h"
#include "ui/edit_history.h"

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "model/frame.h"
#include "ui/journey.h"

namespace tarvex::test {
namespace {

TEST(EditHistory, RandomJourneyUndoneAndRedoneStepByStep) {
    for (unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        HistoryFixture f;
        const Snapshot start = f.state();
        Journey journey(f, seed);
        for (int action = 0; action < 500; ++action) {
            SCOPED_TRACE("action " + std::to_string(action));
            journey.act();
            if (::testing::Test::HasFatalFailure()) return;
        }
        const std::vector<Snapshot>& beforeSteps = journey.beforeSteps;
        // A journey that hardly changes anything proves nothing.
        ASSERT_GE(beforeSteps.size(), 200u);
        const Snapshot end = f.state();
        const std::size_t messages = f.host.messages.size();

        std::vector<Snapshot> afterUndo;
        for (std::size_t k = beforeSteps.size(); k-- > 0;) {
            ASSERT_TRUE(undoOffered(f.editor));
            afterUndo.push_back(f.state());
            undoStep(f.editor);
            ASSERT_TRUE(sameState(f.state(), beforeSteps[k])) << "undo to before step " << k;
        }
        EXPECT_FALSE(undoOffered(f.editor));
        // Nothing before the first step changed the design.
        EXPECT_TRUE(f.design == start.design);

        for (std::size_t k = afterUndo.size(); k-- > 0;) {
            ASSERT_TRUE(redoOffered(f.editor));
            redoStep(f.editor);
            ASSERT_TRUE(sameState(f.state(), afterUndo[k])) << "redo " << k;
        }
        EXPECT_FALSE(redoOffered(f.editor));
        EXPECT_TRUE(sameState(f.state(), end));
        // Restoring runs no rule: no rule spoke while it happened.
        EXPECT_EQ(f.host.messages.size(), messages);
        EXPECT_TRUE(f.host.halts.empty());
    }
}

// Armor points of the head, moved one step at a time: each move is one step.
TEST(EditHistory, KeepsTheNewestStepsWithinItsDepth) {
    HistoryFixture f;
    scroll(f.editor, ScrollControl::MechWeight, 100);  // room for the head's 9 points
    std::vector<MechDesign> designs;
    const int moves = static_cast<int>(historyDepth) + 20;
    for (int i = 0; i < moves; ++i) {
        designs.push_back(f.design);
        scroll(f.editor, ScrollControl::Armor, i % 2 == 0 ? 9 : 0, code(ArmorPosition::Head));
    }
    ASSERT_EQ(f.history.undoSteps(), historyDepth);
    while (undoOffered(f.editor)) undoStep(f.editor);
    // The oldest 21 steps (the tonnage and the first 20 moves) have fallen off.
    EXPECT_TRUE(f.design == designs[20]);
    EXPECT_EQ(f.design.mechWeight, 100);
    EXPECT_EQ(f.history.redoSteps(), historyDepth);
}

TEST(EditHistory, SnapshotStaysSmall) {
    HistoryFixture f;
    addFromPanel(f.editor, TechBase::InnerSphere, ListType::Energy, "Medium Laser");
    installLast(f.editor, Location::RightArm);
    const std::size_t bytes = snapshotBytes(f.state());
    // Kept in view: a full history is the depth times this.
    RecordProperty("snapshotBytes", static_cast<int>(bytes));
    EXPECT_LT(bytes, 32u * 1024u);
}

TEST(EditHistory, WhatMakesOneStep) {
    HistoryFixture f;
    // Window-only events are not steps.
    clickLocation(f.editor, code(Location::RightArm));
    clickListType(f.editor, ListType::Energy);
    EXPECT_FALSE(undoOffered(f.editor));
    // A refused event changes nothing and is not a step: the head has 6 cells only.
    doubleClickSlot(f.editor, code(Location::Head), 9);
    EXPECT_FALSE(undoOffered(f.editor));

    // A pop-up's press, command and closing are one step, undone to the state before
    // the press (no selection left behind).
    const Snapshot beforePopup = f.state();
    std::optional<Menu> menu = rightPress(f.editor, Cell::armor());
    ASSERT_TRUE(menu);
    const MenuItem* maximum = menu->find("Maximum Armor");
    ASSERT_NE(maximum, nullptr);
    chooseMenuItem(f.editor, *maximum);
    endPopup(f.editor);
    EXPECT_EQ(f.history.undoSteps(), 1u);
    undoStep(f.editor);
    EXPECT_TRUE(sameState(f.state(), beforePopup));

    // A dismissed pop-up is no step.
    ASSERT_TRUE(rightPress(f.editor, Cell::armor()));
    endPopup(f.editor);
    EXPECT_EQ(f.history.undoSteps(), 0u);
    EXPECT_EQ(f.history.redoSteps(), 1u);
}

// New and Load go through startOverWith; a stand-in command plays their part.
TEST(EditHistory, ANewDesignForgetsTheHistoryACancelledOneDoesNot) {
    HistoryFixture f;
    scroll(f.editor, ScrollControl::MechWeight, 50);
    scroll(f.editor, ScrollControl::MechWeight, 60);
    undoStep(f.editor);
    ASSERT_TRUE(undoOffered(f.editor) && redoOffered(f.editor));

    startOverWith(f.editor, [] {});  // cancelled: nothing changed
    EXPECT_TRUE(undoOffered(f.editor) && redoOffered(f.editor));

    startOverWith(f.editor, [&] { setMechWeight(f.editor, 20); });
    EXPECT_FALSE(undoOffered(f.editor));
    EXPECT_FALSE(redoOffered(f.editor));
    EXPECT_EQ(f.design.mechWeight, 20);
}

const MenuItem& editItem(HistoryFixture& f, const char* caption) {
    static Menu opened;
    opened = *openMenu(f.editor, MenuId::Edit);
    return itemNamed(opened, caption);
}

TEST(EditHistory, EditMenuOffersUndoAndRedoWhenThereIsSomething) {
    HistoryFixture f;
    const Menu edit = *openMenu(f.editor, MenuId::Edit);
    ASSERT_GE(edit.items.size(), 4u);
    EXPECT_EQ(edit.items[0].caption, "&Undo");
    EXPECT_EQ(edit.items[0].shortcuts, (std::vector<std::string>{"Ctrl+Z"}));
    EXPECT_EQ(edit.items[1].caption, "Re&do");
    EXPECT_EQ(edit.items[1].shortcuts, (std::vector<std::string>{"Ctrl+Y", "Ctrl+Shift+Z"}));
    EXPECT_TRUE(edit.items[2].isSeparator());
    EXPECT_EQ(edit.items[3].caption, "&Maximum Armor");

    struct Expect {
        const char* after;
        std::function<void()> act;
        bool undo;
        bool redo;
    };
    const std::vector<Expect> cases{
        {"start", [] {}, false, false},
        {"a change", [&] { scroll(f.editor, ScrollControl::HeatSinks, 12); }, true, false},
        {"a second change", [&] { scroll(f.editor, ScrollControl::Walk, 3); }, true, false},
        {"undo", [&] { chooseMenuItem(f.editor, editItem(f, "&Undo")); }, true, true},
        {"undo again", [&] { chooseMenuItem(f.editor, editItem(f, "&Undo")); }, false, true},
        {"redo", [&] { chooseMenuItem(f.editor, editItem(f, "Re&do")); }, true, true},
        {"a new change", [&] { scroll(f.editor, ScrollControl::HeatSinks, 14); }, true, false},
    };
    for (const Expect& c : cases) {
        SCOPED_TRACE(c.after);
        c.act();
        EXPECT_EQ(editItem(f, "&Undo").enabled, c.undo);
        EXPECT_EQ(editItem(f, "Re&do").enabled, c.redo);
    }
    EXPECT_EQ(f.design.heatSinks.value, 14);
    EXPECT_EQ(f.design.walk.value, 0);

    // A window without a history offers neither.
    WindowFixture plain;
    const Menu none = *openMenu(plain.editor, MenuId::Edit);
    EXPECT_FALSE(itemNamed(none, "&Undo").enabled);
    EXPECT_FALSE(itemNamed(none, "Re&do").enabled);
}

}  // namespace
}  // namespace tarvex::test
