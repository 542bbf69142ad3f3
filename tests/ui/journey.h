#pragma once

// Random journeys through the window: any event a user may cause, recorded step by step
// with the whole state before each change, for the tests that compare whole states
// (undo and redo, drafts, recovery).

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "ui/edit_history.h"
#include "ui/ui_support.h"

namespace tarvex::test {

struct HistoryFixture : WindowFixture {
    EditHistory history;
    HistoryFixture() { editor.history = &history; }

    Snapshot state() const { return Snapshot{design, window}; }
};

inline bool sameState(const Snapshot& a, const Snapshot& b) {
    return a.design == b.design && a.window == b.window;
}

// Leaf items of a menu that a user may choose, submenus included.
inline void leaves(const std::vector<MenuItem>& items, std::vector<const MenuItem*>& into) {
    for (const MenuItem& item : items) {
        if (item.isSeparator() || !item.visible || !item.enabled) continue;
        if (!item.items.empty()) {
            leaves(item.items, into);
            continue;
        }
        into.push_back(&item);
    }
}

// Commands a journey leaves alone: history itself, the program's end, the file
// commands (their dialogs), and the conversion of the database file.
inline bool outsideJourney(const MenuItem& item) {
    using C = MenuCommand;
    static const std::vector<MenuCommand> commands{
        C::Undo,  C::Redo,         C::Exit,    C::New,      C::Load,  C::Save,
        C::Print, C::PrinterSetup, C::Changes, C::Contents, C::About, C::SaveDraft};
    for (const MenuCommand c : commands)
        if (item.command && item.command->command == c) return true;
    return false;
}

// Random user events: anything the window offers except the history's own items.
// Every state before an event that changed the design is kept, so that undoing must
// walk back through exactly those states.
class Journey {
public:
    Journey(HistoryFixture& f, unsigned seed) : f_(f), random_(seed) {}

    std::vector<Snapshot> beforeSteps;

    void act() {
        switch (pick(8)) {
            case 0:
            case 1:
                scrollDesignBar();
                break;
            case 2:
                chooseFromBar();
                break;
            case 3:
                event([&] { clickListBase(f_.editor, allTechBases[pick(2)]); });
                event([&] { clickListType(f_.editor, pickableLists[pick(pickableListCount)]); });
                event([&] {
                    scroll(f_.editor, ScrollControl::ListBox, pick(f_.window.listScroll.max + 1));
                });
                event([&] { doubleClickListRow(f_.editor, 1 + pick(listPanelRows)); });
                break;
            case 4:
                event([&] { clickLocation(f_.editor, 1 + pick(choiceCount<Location>)); });
                event([&] { clickMode(f_.editor, allCriticalListModes[pick(2)]); });
                event([&] { doubleClickCriticalRow(f_.editor, 1 + pick(criticalListRows)); });
                break;
            case 5:
                event([&] {
                    doubleClickSlot(f_.editor, 1 + pick(choiceCount<Location>),
                                    1 + pick(slotsPerLocation));
                });
                break;
            case 6:
                event([&] { popupCommand(); });
                break;
            default:
                event([&] { scroll(f_.editor, ScrollControl::CriticalList, pick(6)); });
                event([&] { clickLocation(f_.editor, 1 + pick(choiceCount<Location>)); });
                break;
        }
    }

private:
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    // One window event; a pop-up's press, command and closing are one event.
    void event(const std::function<void()>& run) {
        Snapshot before{f_.design, f_.window};
        const std::size_t steps = f_.history.undoSteps();
        run();
        ASSERT_TRUE(f_.host.halts.empty());
        if (f_.history.undoSteps() > steps) {
            ASSERT_EQ(f_.history.undoSteps(), steps + 1);
            ASSERT_FALSE(before.design == f_.design);
            beforeSteps.push_back(std::move(before));
        } else {
            ASSERT_TRUE(before.design == f_.design) << "a change that is no step";
        }
    }

    void scrollDesignBar() {
        static const std::vector<ScrollControl> bars{
            ScrollControl::MechWeight, ScrollControl::Walk,         ScrollControl::JumpRating,
            ScrollControl::HeatSinks,  ScrollControl::JumpBoosters, ScrollControl::Armor};
        const ScrollControl bar = bars[static_cast<std::size_t>(pick(6))];
        const int position = code(allArmorPositions[static_cast<std::size_t>(pick(11))]);
        const Bounded now = scrollBar(f_.editor, bar, position);
        event([&] { scroll(f_.editor, bar, now.min + pick(now.max - now.min + 1), position); });
    }

    void chooseFrom(const Menu& menu) {
        std::vector<const MenuItem*> items;
        leaves(menu.items, items);
        std::erase_if(items, [](const MenuItem* i) { return outsideJourney(*i); });
        if (items.empty()) return;
        // Confirmations (Remove All Items and the like) go through now and then.
        if (pick(2) == 0) f_.host.confirmAnswers.push_back(true);
        const int chosen = pick(static_cast<int>(items.size()));
        chooseMenuItem(f_.editor, *items[static_cast<std::size_t>(chosen)]);
        f_.host.confirmAnswers.clear();
    }

    void chooseFromBar() {
        const MenuId id =
            barMenus[static_cast<std::size_t>(pick(static_cast<int>(barMenus.size())))];
        std::optional<Menu> menu;
        event([&] { menu = openMenu(f_.editor, id); });
        if (menu) event([&] { chooseFrom(*menu); });
    }

    void popupCommand() {
        Cell cell = Cell::armor();
        switch (pick(4)) {
            case 0:
                cell = Cell::slot(1 + pick(choiceCount<Location>), 1 + pick(slotsPerLocation));
                break;
            case 1:
                cell = Cell::listRow(1 + pick(listPanelRows));
                break;
            case 2:
                cell = Cell::criticalRow(1 + pick(criticalListRows));
                break;
            default:
                break;
        }
        if (const std::optional<Menu> menu = rightPress(f_.editor, cell)) {
            if (pick(4) != 0) chooseFrom(*menu);
            endPopup(f_.editor);
        }
    }

    HistoryFixture& f_;
    std::mt19937 random_;
};

}  // namespace tarvex::test
