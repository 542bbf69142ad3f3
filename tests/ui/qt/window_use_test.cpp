// The main window as a person uses it: every offered command does something, the
// keyboard and the wheel act on the control the user is at, the window scrolls to what
// it changed, and the current choices show at a glance.

#include <QClipboard>
#include <QGuiApplication>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QShortcut>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <set>

#include "ui/qt/controls.h"
#include "window_fixture.h"

using namespace tarvex;
using namespace tarvex::qt;

namespace {

// Counts every dialog the rules ask the host for; answers as the quiet host does.
class CountingHost : public test::QuietHost {
public:
    // Each host call that would show a dialog adds one. chooseAndCompare reads this before and
    // after a choice, so a command whose only effect is a dialog still counts as having done
    // something.
    int dialogs = 0;

    void showMessage(const std::string& text, const std::string& title) override {
        ++dialogs;
        QuietHost::showMessage(text, title);
    }
    bool confirm(const std::string& text) override {
        ++dialogs;
        return QuietHost::confirm(text);
    }
    // The answer is still the quiet host's; counting does not change what the rules get back.
    std::string askText(const std::string& a, const std::string& b, const std::string& c) override {
        ++dialogs;
        return QuietHost::askText(a, b, c);
    }
    std::optional<std::filesystem::path> chooseOpenFile(const std::string& a,
                                                        const std::vector<std::string>& b,
                                                        const std::filesystem::path& c) override {
        ++dialogs;
        return QuietHost::chooseOpenFile(a, b, c);
    }
    // A request to choose a split counts as a dialog too, even though the quiet host settles it
    // without one.
    void chooseSplit(PlacementRequest& request) override {
        ++dialogs;
        QuietHost::chooseSplit(request);
    }
};

// Closes every modal window the skin opens itself (the text windows, the printer
// set-up) and counts it.
class DialogCloser {
public:
    // Number of modal windows closed so far; chooseAndCompare treats any rise during a choice as
    // the command having acted.
    int closed = 0;

    DialogCloser() {
        // Polls every 5 ms. The timer also fires inside the event loop a modal window runs, so a
        // modal window that a triggered action opens gets closed and the trigger can return.
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            // Only the active modal widget is closed on each tick; when there is none, the tick
            // does nothing.
            if (QWidget* modal = QApplication::activeModalWidget()) {
                ++closed;
                modal->close();
            }
        });
        timer_.start();
    }

private:
    // Owned by the closer, so polling stops when the closer is destroyed at the end of each
    // design's walk.
    QTimer timer_;
};

// Members are built in the order declared: design, state and host exist before the editor that
// refers to them, and the window comes last.
struct UseFixture {
    MechDesign design;
    WindowState state;
    CountingHost host;
    // The editor works on this fixture's design and state, the shipped table, the counting host
    // and the program directory.
    WindowEditor editor{{design, test::shippedTable(), host, TARVEX_PROGRAM_DIR}, state};
    std::unique_ptr<MainWindow> window;

    UseFixture() {
        // openMainWindow runs on the editor before the Qt window is built on it.
        openMainWindow(editor);
        window = std::make_unique<MainWindow>(editor);
        window->show();
        // The rules' state is marked visible only after Qt has shown the window.
        state.visible = true;
        // If the wait fails, QVERIFY records the failure and returns from this constructor, so the
        // test goes on already marked failed.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    template <typename T = QWidget>
    T* find(const QString& name) const {
        T* widget = window->findChild<T*>(name);
        if (widget == nullptr) throw std::runtime_error("no widget named " + name.toStdString());
        return widget;
    }

    // Looks up a named cell inside the window's cell grids through test::findCell.
    test::GridCellAt cell(const QString& name) const { return test::findCell(window.get(), name); }
};

// A plain left click at (5,5) unless another point is given.
void click(QWidget* widget, QPoint at = {5, 5}) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
}

// Two pixels down from the top at mid-width lands on a vertical bar's top arrow. The tests expect
// this click to raise the value by one small step and give the bar focus.
void clickTopArrow(QWidget* bar) {
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, 2));
}

// Adds an item from the lists panel through the window's own events.
void addItem(WindowEditor& e, TechBase base, ListType type, const std::string& name) {
    // The base and the type are chosen first, so the rows searched belong to that list. Every
    // scroll position from 0 to the list's maximum is tried, and at each one the shown rows 1 to
    // listPanelRows are checked. The first row with a matching name is double-clicked. If no
    // position shows the name, the function throws.
    clickListBase(e, base);
    clickListType(e, type);
    for (int top = 0; top <= e.window.listScroll.max; ++top) {
        scroll(e, ScrollControl::ListBox, top);
        for (int k = 1; k <= listPanelRows; ++k) {
            if (e.window.listRows[k].name() == name) {
                doubleClickListRow(e, k);
                return;
            }
        }
    }
    throw std::runtime_error("the lists panel never shows " + name);
}

// Shows the location, switches to the critical list and scrolls it as far down as asked. Rows
// count from the top row shown, so the last unplaced entry is at its index less the scroll value.
// For example, with 20 unplaced and the list settled at 8, row 12 is double-clicked.
void installLastInto(WindowEditor& e, Location location) {
    clickLocation(e, code(location));
    clickMode(e, CriticalListMode::CriticalList);
    scroll(e, ScrollControl::CriticalList, e.design.unplaced.size());
    doubleClickCriticalRow(e, e.design.unplaced.size() - e.window.criticalScroll.value);
}

// ---- What a person can tell about the design and the window ------------------------

// Everything the window shows, every check and enabled state of the menus (opened on
// a copy, since an opening step may change the design), the slot grid and the lists.
struct Look {
    // One line per fact a person could see. The defaulted == compares the lines in order, so two
    // looks at an unchanged window must list everything in the same order.
    std::vector<std::string> lines;
    friend bool operator==(const Look&, const Look&) = default;
};

// Builds the lines widget by widget, then from the menus, the window state and the design.
Look look(UseFixture& f) {
    Look l;
    auto add = [&](std::string line) { l.lines.push_back(std::move(line)); };
    add(f.window->windowTitle().toStdString());
    // Each panel gives its name, caption, visibility, bevel as a number and text colour, so a
    // change to any of these shows.
    for (Panel3D* p : f.window->findChildren<Panel3D*>())
        add(p->objectName().toStdString() + "=" + p->caption().toStdString() +
            (p->isVisible() ? " shown " : " hidden ") + std::to_string(int(p->bevel())) + " " +
            p->textColour().name().toStdString());
    // A cell counts as shown only while its grid is visible too.
    for (CellGrid* g : f.window->findChildren<CellGrid*>())
        for (int i = 0; i < g->cellCount(); ++i)
            add(g->cellName(i).toStdString() + "=" + g->cellCaption(i).toStdString() +
                (g->isVisible() && g->cellVisible(i) ? " shown " : " hidden ") +
                std::to_string(int(g->cellBevel(i))) + " " +
                g->cellTextColour(i).name().toStdString());
    // Each bar gives its model value and range, not the QScrollBar's own.
    for (ValueScrollBar* b : f.window->findChildren<ValueScrollBar*>())
        add(b->objectName().toStdString() + "=" + std::to_string(b->modelValue()) + " " +
            std::to_string(b->modelMinimum()) + ".." + std::to_string(b->modelMaximum()) +
            (b->isVisible() ? " shown" : " hidden"));
    for (QRadioButton* r : f.window->findChildren<QRadioButton*>())
        add(r->objectName().toStdString() + (r->isChecked() ? " on" : " off"));
    // A window of its own that a command opens beside the main one (the live sheet).
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top != f.window.get() && top->isVisible() && !top->isModal())
            add("window " + top->windowTitle().toStdString());

    // Menus are opened on copies with a quiet host, so an opening step that changes the design, or
    // asks for a dialog, touches neither the fixture's design nor its dialog count.
    MechDesign design = f.design;
    WindowState state = f.state;
    test::QuietHost quiet;
    WindowEditor copy{{design, f.editor.table, quiet, TARVEX_PROGRAM_DIR}, state};
    // A std::function lets the lambda call itself, so nested submenus are listed depth-first under
    // their parent. Each item adds " e" or " d" for enabled, then "c" or "-" for checked.
    std::function<void(const std::vector<MenuItem>&)> items = [&](const auto& list) {
        for (const MenuItem& m : list) {
            add(m.name() + (m.enabled ? " e" : " d") + (m.checked ? "c" : "-"));
            items(m.items);
        }
    };
    // A menu for which openMenu returns nothing adds no lines.
    for (const MenuId id : barMenus)
        if (auto menu = openMenu(copy, id)) items(menu->items);

    // The current location, list mode, list base, list type and both scroll values, as numbers.
    const WindowState& w = f.state;
    add("window " + std::to_string(code(w.shownLocation)) + " " +
        std::to_string(code(w.criticalListMode)) + " " + std::to_string(code(w.listBase)) + " " +
        std::to_string(listNumber(w.listType)) + " " + std::to_string(w.listScroll.value) + " " +
        std::to_string(w.criticalScroll.value));
    // Every slot of every location, shown or not, so a change to a hidden location's grid is still
    // seen.
    for (Location location : allLocations)
        for (int slot = 1; slot <= slotsPerLocation; ++slot) {
            const SlotEntry& e = f.design.grid.at(location, slot);
            add(e.text + "/" + std::to_string(e.content) + "/" + std::to_string(e.flags) + "/" +
                std::to_string(e.mountedRow));
        }
    // Mounted rows are numbered from 1 to size() inclusive.
    for (int row = 1; row <= f.design.mounted.size(); ++row) {
        const ItemRef& r = f.design.mounted[row];
        add("mounted " + std::to_string(r.techBase) + " " + std::to_string(listNumber(r.listType)) +
            " " + std::to_string(r.itemIndex));
    }
    for (const UnplacedRow& r : f.design.unplaced.rows)
        add("unplaced " + std::to_string(listNumber(r.listType)) + " " +
            std::to_string(r.itemIndex) + " " + std::to_string(r.mountedRow));
    return l;
}

// ---- Representative designs ---------------------------------------------------------

struct Design {
    // what names the design in failure messages; build shapes it through the editor before the
    // walk starts.
    const char* what;
    std::function<void(WindowEditor&)> build;
};

// Built once and kept static, so entries keep their addresses: everyOfferedCommandDoesSomething
// recognises the default design by comparing against the first entry's address.
const std::vector<Design>& designs() {
    static const std::vector<Design> list{
        {"the default design", [](WindowEditor&) {}},
        {"weapons placed and waiting, jump jets and armor",
         [](WindowEditor& e) {
             // A 55-ton design with walk 5 and jump 3. The two lasers and the AC/5 are installed;
             // the LRM 10 and its ammo are left waiting in the critical list.
             scroll(e, ScrollControl::MechWeight, 55);
             scroll(e, ScrollControl::Walk, 5);
             scroll(e, ScrollControl::JumpRating, 3);
             addItem(e, TechBase::InnerSphere, ListType::Energy, "Medium Laser");
             installLastInto(e, Location::RightArm);
             addItem(e, TechBase::InnerSphere, ListType::Energy, "Large Laser");
             installLastInto(e, Location::LeftTorso);
             addItem(e, TechBase::InnerSphere, ListType::Missile, "LRM 10");
             addItem(e, TechBase::InnerSphere, ListType::MissileAmmo, "LRM 10 Ammo (12)");
             addItem(e, TechBase::InnerSphere, ListType::Ballistic, "AC/5");
             installLastInto(e, Location::RightTorso);
             // The extra argument picks the armor position: 9 on the head and 20 on the centre
             // torso.
             scroll(e, ScrollControl::Armor, 9, code(ArmorPosition::Head));
             scroll(e, ScrollControl::Armor, 20, code(ArmorPosition::CenterTorso));
         }},
        {"a heavy design over its tonnage with everything placed",
         [](WindowEditor& e) {
             // Tonnage 20 with walk 10. The unplaced rows are then cleared directly in the design,
             // which no event does, so the lists are redrawn by hand afterwards.
             scroll(e, ScrollControl::MechWeight, 20);
             scroll(e, ScrollControl::Walk, 10);
             e.design.unplaced.rows.clear();
             redrawLists(e);
         }},
    };
    return list;
}

// A snapshot held by value; restore copies it back before each choice so that every choice starts
// from the same point.
struct Saved {
    MechDesign design;
    WindowState state;
};

// Both parts are copied back, then refresh() updates the widgets, so the next look reads the
// restored design and not what the last choice left behind.
void restore(UseFixture& f, const Saved& s) {
    f.design = s.design;
    f.state = s.state;
    f.window->refresh();
}

// Items whose doing nothing is the rule, and why.
bool nothingIsTheRule(const MenuItem& item, const MechDesign& d, bool freshDesign) {
    using C = MenuCommand;
    // An item with no command, such as a submenu head, is never excused.
    if (!item.command) return false;
    const CommandItem chosen = *item.command;
    // An array command is one of a set of indexed choices; its checked item is the choice already
    // made.
    const bool arrayItem = commandRow(chosen.command).isArray();
    // A new design in place of a design just started is the same design.
    if (chosen.command == C::New && freshDesign) return true;
    // Unchecking "Keep Ratings Current" (the walk leaves it checked once chosen) keeps
    // the figures as they stand: only later changes tell.
    if (chosen.command == C::KeepRatingsCurrent && item.checked) return true;
    // Choosing the choice already made.
    if (arrayItem && item.checked) return true;
    // Both preset commands are judged on the armor as it stood before the choice.
    const bool preset = chosen.command == C::ArmorPreset || chosen.command == C::ArmorListPreset;
    // The armor presets where the armor already stands at the preset.
    if (preset && chosen.index == 2) {
        // Index 2 is excused only if every position's armor is already 0.
        bool zero = true;
        for (ArmorPosition p : allArmorPositions) zero = zero && d.armor[p] == 0;
        return zero;
    }
    if (preset && chosen.index == 0) {
        // Index 0 is excused only if every position already stands at its maximum, with negative
        // maxima counted as 0.
        bool full = true;
        for (ArmorPosition p : allArmorPositions)
            full = full && d.armor[p] == std::max(0, d.armorMaximum[p]);
        return full;
    }
    // Any other item that leaves everything unchanged is reported as dead.
    return false;
}

struct WalkResult {
    // Set for each design before its walk, from whether it is the first entry of designs().
    bool freshDesign = false;  // the design walked is the one start-up makes
    // How many items were chosen across all designs; the test requires more than 200.
    int chosen = 0;
    // Captions of the bar menus and pop-ups reached, checked against barMenus and popupMenus at
    // the end.
    std::set<std::string> menusSeen;
    // One description per item that changed nothing without an excuse.
    QStringList dead;
};

// Chooses one item (found again after the restore by its control name) and checks it
// changed something a person can tell.
void chooseAndCompare(UseFixture& f, DialogCloser& dialogs, const std::string& where,
                      const MenuItem& item, const std::function<void()>& choose,
                      WalkResult& result) {
    // The design is copied before the choice, because nothingIsTheRule must judge the item against
    // the design it was chosen on.
    const Look before = look(f);
    const int hostBefore = f.host.dialogs;
    const int skinBefore = dialogs.closed;
    const MechDesign designBefore = f.design;
    // A command may act outside the window only, as the readout's copy does.
    QGuiApplication::clipboard()->clear();
    choose();
    // Handles posted events and deferred work before the second look, so effects the choice queued
    // are seen.
    QApplication::processEvents();
    ++result.chosen;
    // A choice counts as untouched only if the look, both dialog counts and the empty clipboard
    // are all unchanged.
    const bool untouched = look(f) == before && f.host.dialogs == hostBefore &&
                           dialogs.closed == skinBefore &&
                           QGuiApplication::clipboard()->text().isEmpty();
    // Recorded as the menu or place, the quoted caption and the control name in brackets.
    if (untouched && !nothingIsTheRule(item, designBefore, result.freshDesign))
        result.dead << QString::fromStdString(where + " \"" + item.caption + "\" (" + item.name() +
                                              ")");
}

// Separators are skipped. A submenu is entered only when it is enabled, so the items of a disabled
// submenu are never chosen. A leaf is kept only when it is both enabled and visible.
void collectLeaves(const std::vector<MenuItem>& items, std::vector<MenuItem>& leaves) {
    for (const MenuItem& m : items) {
        if (m.isSeparator()) continue;
        if (!m.items.empty()) {
            if (m.enabled) collectLeaves(m.items, leaves);
            continue;
        }
        if (m.enabled && m.visible) leaves.push_back(m);
    }
}

// findChild searches recursively, so an action inside a submenu is found by its object name as
// well.
QAction* actionNamed(QMenu* menu, const std::string& name) {
    return menu->findChild<QAction*>(QString::fromStdString(name));
}

// For each bar menu, the Qt menu is popped up and hidden once so its opening step runs on the
// saved state, and then openMenu gives the items as the rules build them.
void walkMenuBar(UseFixture& f, DialogCloser& dialogs, const Saved& saved, WalkResult& result) {
    for (const MenuId id : barMenus) {
        const std::string caption = menuCaption(id);
        restore(f, saved);
        auto* qmenu = f.window->menuBar()->findChild<QMenu*>(QString::fromStdString(caption));
        // A failed QVERIFY returns only from this helper; the caller checks
        // QTest::currentTestFailed() after each design.
        QVERIFY(qmenu != nullptr);
        qmenu->popup(f.window->mapToGlobal(QPoint(0, 0)));
        qmenu->hide();
        const std::optional<Menu> opened = openMenu(f.editor, id);
        std::vector<MenuItem> leaves;
        collectLeaves(opened->items, leaves);
        result.menusSeen.insert(caption);
        for (const MenuItem& item : leaves) {
            // Each leaf is chosen from the saved state, so earlier choices cannot hide or enable
            // it.
            restore(f, saved);
            // Opened as the user opens it, so that its opening step has run.
            qmenu->popup(f.window->mapToGlobal(QPoint(0, 0)));
            QAction* action = actionNamed(qmenu, item.name());
            QVERIFY2(action != nullptr, item.name().c_str());
            // An item the rules offer as enabled must also be an enabled QAction in the window.
            QVERIFY2(action->isEnabled(), item.name().c_str());
            qmenu->hide();
            chooseAndCompare(
                f, dialogs, caption, item, [&] { action->trigger(); }, result);
        }
    }
}

// Right-presses a cell with a pop-up runner that chooses the named item (or dismisses
// when none) and answers the pop-up shown.
std::optional<Menu> pressFor(UseFixture& f, const test::GridCellAt& cell,
                             const std::string& choose) {
    // Filled in by the runner when a pop-up opens; it stays empty when the press opens none.
    std::optional<Menu> shown;
    // The runner takes the place of a real pop-up: it records the menu and returns the item to
    // choose, or null to dismiss it.
    f.window->setPopupRunner([&](const Menu& menu, QPoint) -> const MenuItem* {
        shown = menu;
        std::vector<MenuItem> leaves;
        if (choose.empty()) return nullptr;
        // Searches depth-first, submenus included, and returns the first item with the name. The
        // pointer refers into the menu the runner was given, which is still alive while the runner
        // answers.
        std::function<const MenuItem*(const std::vector<MenuItem>&)> byName =
            [&](const std::vector<MenuItem>& items) -> const MenuItem* {
            for (const MenuItem& m : items) {
                if (m.name() == choose) return &m;
                if (const MenuItem* inner = byName(m.items)) return inner;
            }
            return nullptr;
        };
        return byName(menu.items);
    });
    // A right press at (3,3) inside the cell.
    test::pressCell(cell, Qt::RightButton, QPoint(3, 3));
    return shown;
}

// The cell is taken from a function, so it is looked up again after every restore instead of being
// kept across states.
void walkPopup(UseFixture& f, DialogCloser& dialogs, const Saved& at,
               const std::function<test::GridCellAt()>& cell, const std::string& where,
               WalkResult& result) {
    restore(f, at);
    const test::GridCellAt shown = cell();
    // Hidden cells are skipped, and so are cells whose press opens no pop-up.
    if (!shown.isVisible()) return;
    // The first press dismisses the pop-up it opens, only to learn which items it offers.
    const std::optional<Menu> menu = pressFor(f, shown, "");
    if (!menu) return;
    result.menusSeen.insert(menu->caption);
    std::vector<MenuItem> leaves;
    collectLeaves(menu->items, leaves);
    for (const MenuItem& item : leaves) {
        restore(f, at);
        chooseAndCompare(
            f, dialogs, where + " " + menu->caption, item,
            [&] { pressFor(f, cell(), item.name()); }, result);
    }
}

// The location's short code is lowered and the slot number added: a code "XY" with slot 3 gives
// "d_critical_xy(3)".
QString slotCellName(Location location, int slot) {
    return QStringLiteral("d_critical_%1(%2)")
        .arg(QString::fromLatin1(locationShortCodes[location]).toLower())
        .arg(slot);
}

// saved is taken by value, and each section below restores from it before it changes the state.
void walkPopups(UseFixture& f, DialogCloser& dialogs, Saved saved, WalkResult& result) {
    for (Location location : allLocations) {
        restore(f, saved);
        // Choosing the location first shows its slot grid, and the walk for its slots starts from
        // that snapshot.
        clickLocation(f.editor, code(location));
        const Saved shown{f.design, f.state};
        for (int slot = 1; slot <= slotsPerLocation; ++slot) {
            // The head and both legs have 6 slot cells; each other location has slotsPerLocation.
            // Slots past a location's cells are skipped.
            const int cells = location == Location::Head || location == Location::LeftLeg ||
                                      location == Location::RightLeg
                                  ? 6
                                  : slotsPerLocation;
            if (slot > cells) continue;
            walkPopup(
                f, dialogs, shown,
                [&, location, slot] { return f.cell(slotCellName(location, slot)); },
                "slot " + std::to_string(code(location)) + "/" + std::to_string(slot), result);
        }
    }
    // Every row of the critical list is walked once in each mode.
    for (CriticalListMode mode : allCriticalListModes) {
        restore(f, saved);
        clickMode(f.editor, mode);
        const Saved inMode{f.design, f.state};
        for (int n = 1; n <= criticalListRows; ++n)
            walkPopup(
                f, dialogs, inMode,
                [&, n] { return f.cell(QStringLiteral("d_critical_list(%1)").arg(n)); },
                "critical row " + std::to_string(n), result);
    }
    for (ListType type : pickableLists) {
        restore(f, saved);
        clickListType(f.editor, type);
        const Saved listed{f.design, f.state};
        // Only every fourth row is walked (1, 5, 9, ...) in each pickable list.
        for (int k = 1; k <= listPanelRows; k += 4)
            walkPopup(
                f, dialogs, listed,
                [&, k] { return f.cell(QStringLiteral("d_list_box(%1)").arg(k)); },
                "list row " + std::to_string(k), result);
    }
    // The armor position label's pop-up is walked once, from the saved state.
    walkPopup(
        f, dialogs, saved, [&] { return f.cell(QStringLiteral("l_armor_pos(1)")); }, "armor",
        result);
}

}  // namespace

// Each test builds its own UseFixture, so no window or design state carries over between tests.
class WindowUseTest : public QObject {
    Q_OBJECT

private slots:
    void everyOfferedCommandDoesSomething();
    void everyItemHasACommand();
    void clickedBarTakesTheArrowAndPageKeys();
    void optionButtonsTakeArrowsOnlyWithTheFocus();
    void tabRunsThroughThePanelsInReadingOrder();
    void menuMnemonicsAndFileKeys();
    void wheelOverListRowsScrollsThem();
    void returnedItemScrollsIntoSight();
    void anotherListStartsAtItsFirstRow();
    void currentLocationAndModeStandOut();
    void armorLabelsAreRightAlignedBesideTheirFigures();
};

void WindowUseTest::everyOfferedCommandDoesSomething() {
    WalkResult result;
    for (const Design& d : designs()) {
        UseFixture f;
        DialogCloser dialogs;
        // Emptied so the confirmations asked during the walk get no queued answers.
        f.host.confirmAnswers.clear();
        d.build(f.editor);
        f.window->refresh();
        // Compares addresses: only the first entry of the static list counts as the design
        // start-up makes.
        result.freshDesign = &d == &designs().front();
        const Saved saved{f.design, f.state};
        walkMenuBar(f, dialogs, saved, result);
        walkPopups(f, dialogs, saved, result);
        // A helper's failed QVERIFY only returns from that helper, so the test stops here instead
        // of walking the next design.
        if (QTest::currentTestFailed()) return;
    }
    // The walk reached every menu and pop-up and chose a fair number of items.
    for (const MenuId id : barMenus)
        QVERIFY2(result.menusSeen.count(menuCaption(id)), menuCaption(id));
    for (const MenuId id : popupMenus)
        QVERIFY2(result.menusSeen.count(menuCaption(id)), menuCaption(id));
    QVERIFY2(result.chosen > 200, qPrintable(QString::number(result.chosen)));
    QVERIFY2(result.dead.isEmpty(), qPrintable(result.dead.join(QStringLiteral("\n"))));
}

void WindowUseTest::everyItemHasACommand() {
    UseFixture f;
    // Every item the window shows, in a menu filled at start-up (Edit, for its keys) and
    // after opening, stands for a command of the command table.
    std::set<std::string> commands;
    // An array command gives one name per index, from row.first up; any other command gives one
    // name, with index 0.
    for (const CommandRow& row : commandTable())
        for (int i = 0; i < row.count(); ++i)
            commands.insert(commandName({row.command, row.isArray() ? row.first + i : 0}));
    int items = 0;
    for (const MenuId id : barMenus) {
        auto* qmenu = f.window->menuBar()->findChild<QMenu*>(QString::fromLatin1(menuCaption(id)));
        // The first pass reads the menu as filled at start-up; the second reads it after popping
        // it up, once its opening step has run.
        for (int opened = 0; opened < 2; ++opened) {
            if (opened) qmenu->popup(f.window->mapToGlobal(QPoint(0, 0)));
            for (QAction* action : qmenu->findChildren<QAction*>()) {
                const std::string name = action->objectName().toStdString();
                // Actions with no object name, and actions that only open a submenu, stand for no
                // command.
                if (name.empty() || action->menu() != nullptr) continue;
                QVERIFY2(commands.count(name), name.c_str());
                ++items;
            }
            qmenu->hide();
        }
    }
    QVERIFY(items > 0);
    // Pop-ups too: the Layout attributes.
    std::optional<Menu> layout = pressFor(f, f.cell(slotCellName(Location::Head, 3)), "");
    QVERIFY(layout);
    for (const MenuItem& m : layout->items)
        if (!m.isSeparator()) QVERIFY2(m.command, m.caption.c_str());
}

void WindowUseTest::clickedBarTakesTheArrowAndPageKeys() {
    UseFixture f;
    // Nothing has the keyboard at first: arrow keys change nothing.
    const TechBase listBase = f.state.listBase;
    const ListType listType = f.state.listType;
    const int tonnage = f.design.mechWeight;
    // Sent to the window itself while no control has focus.
    QTest::keyClick(f.window.get(), Qt::Key_Down);
    QTest::keyClick(f.window.get(), Qt::Key_Up);
    QCOMPARE(f.state.listBase, listBase);
    QCOMPARE(f.state.listType, listType);
    QCOMPARE(f.design.mechWeight, tonnage);

    // Walking 4 leaves the jump rating room to rise.
    f.find<ValueScrollBar>("v_walk")->moveTo(4);
    struct Case {
        const char* bar;
        std::function<int()> value;
        int small, large;
    };
    // The small step is applied by an arrow or Up/Down, the large one by PageUp/PageDown. Tonnage
    // moves by 5 for both, the others by 1.
    const Case cases[] = {
        {"v_mech_weight", [&] { return f.design.mechWeight; }, 5, 5},
        {"v_walk", [&] { return f.design.walk.value; }, 1, 1},
        {"v_jump_rating", [&] { return f.design.jumpRating.value; }, 1, 1},
        {"v_heat_sinks", [&] { return f.design.heatSinks.value; }, 1, 1},
    };
    for (const Case& c : cases) {
        auto* bar = f.find<ValueScrollBar>(c.bar);
        const int start = c.value();
        // The click on the top arrow both raises the value by one small step and gives the bar the
        // keyboard, which the key checks below rely on.
        clickTopArrow(bar);
        QVERIFY2(bar->hasFocus(), c.bar);
        const int after = c.value();
        QCOMPARE(after, start + c.small);
        QTest::keyClick(bar, Qt::Key_Up);
        QCOMPARE(c.value(), after + c.small);
        QTest::keyClick(bar, Qt::Key_Down);
        QCOMPARE(c.value(), after);
        QTest::keyClick(bar, Qt::Key_PageUp);
        QCOMPARE(c.value(), after + c.large);
        QTest::keyClick(bar, Qt::Key_PageDown);
        QCOMPARE(c.value(), after);
    }
    // The list bars page by five rows.
    auto* list = f.find<ValueScrollBar>("v_list_box");
    // List type 6 is long enough for the scroll maximum to reach at least 6.
    click(f.find(QStringLiteral("o_list_type(6)")));
    QVERIFY(list->modelMaximum() >= 6);
    // Three pixels up from the bottom lands on the bottom arrow: the scroll moves from 0 to 1, and
    // PageDown then adds five rows, to 6.
    QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(list->width() / 2, list->height() - 3));
    QVERIFY(list->hasFocus());
    QCOMPARE(f.state.listScroll.value, 1);
    QTest::keyClick(list, Qt::Key_PageDown);
    QCOMPARE(f.state.listScroll.value, 6);

    // A click on a panel takes the keyboard away again.
    auto* walk = f.find<ValueScrollBar>("v_walk");
    clickTopArrow(walk);
    const int walking = f.design.walk.value;
    // After this click no bar has focus, so Up sent to the window leaves the walk unchanged.
    click(f.find(QStringLiteral("p_layout(3)")));
    QVERIFY(!walk->hasFocus());
    QTest::keyClick(f.window.get(), Qt::Key_Up);
    QCOMPARE(f.design.walk.value, walking);
}

void WindowUseTest::optionButtonsTakeArrowsOnlyWithTheFocus() {
    UseFixture f;
    auto* option = f.find<QRadioButton>(QStringLiteral("o_list_type(2)"));
    // Clicking option 2 picks Ballistic and gives it focus. Down then moves both the choice and
    // the focus to option 3.
    click(option);
    QVERIFY(option->hasFocus());
    QCOMPARE(f.state.listType, ListType::Ballistic);
    QTest::keyClick(option, Qt::Key_Down);
    QCOMPARE(f.state.listType, ListType::BallisticAmmo);
    QVERIFY(f.find<QRadioButton>(QStringLiteral("o_list_type(3)"))->hasFocus());
    // Once the user is at the tonnage bar, Down lowers the tonnage, not the list.
    auto* tonnage = f.find<ValueScrollBar>("v_mech_weight");
    clickTopArrow(tonnage);
    const int weight = f.design.mechWeight;
    // Sent to whatever holds focus after the arrow click, which the test expects to be the tonnage
    // bar.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(f.state.listType, ListType::BallisticAmmo);
    QCOMPARE(f.design.mechWeight, weight - 5);
}

void WindowUseTest::tabRunsThroughThePanelsInReadingOrder() {
    UseFixture f;
    // Armor top to bottom, then the miscellaneous bars row by row, then the lists with
    // their rows, the shown location's button and slots, the critical list's rows and the
    // shown list mode's button.
    const QStringList expected{
        "v_armor(1)",     "v_armor(2)",     "v_armor(12)",   "v_armor(3)",    "v_armor(13)",
        "v_armor(4)",     "v_armor(14)",    "v_armor(5)",    "v_armor(6)",    "v_armor(7)",
        "v_armor(8)",     "v_mech_weight",  "v_heat_sinks",  "v_walk",        "v_jump_rating",
        "o_list_base(1)", "o_list_type(1)", "p_list_box(1)", "v_list_box",    "p_layout(1)",
        "p_location(1)",  "p_list_box(2)",  "v_critical_list", "p_mode(1)",
    };
    // Focus starts on the first armor bar; each Tab is sent to whichever widget holds focus then,
    // and its name is recorded.
    f.find(QStringLiteral("v_armor(1)"))->setFocus();
    QStringList visited{QApplication::focusWidget()->objectName()};
    for (int i = 1; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, expected);
}

void WindowUseTest::menuMnemonicsAndFileKeys() {
    UseFixture f;
    // Alt mnemonics are tried only once the window is active.
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    auto* file = f.window->menuBar()->findChild<QMenu*>(QStringLiteral("&File"));
    QTest::keyClick(f.window.get(), Qt::Key_F, Qt::AltModifier);
    // QTRY_VERIFY retries for a while, because the menu can become visible after the key click has
    // returned.
    QTRY_VERIFY(file->isVisible());
    QTest::keyClick(file, Qt::Key_Escape);
    QTRY_VERIFY(!file->isVisible());
    auto* armor = f.window->menuBar()->findChild<QMenu*>(QStringLiteral("&Armor"));
    QTest::keyClick(f.window.get(), Qt::Key_A, Qt::AltModifier);
    QTRY_VERIFY(armor->isVisible());
    QTest::keyClick(armor, Qt::Key_Escape);

    // Each File command takes its usual key.
    const std::vector<std::pair<const char*, QKeySequence>> keys{{"m_new", QKeySequence::New},
                                                                 {"m_load", QKeySequence::Open},
                                                                 {"m_save", QKeySequence::Save},
                                                                 {"m_print", QKeySequence::Print}};
    for (const auto& [name, key] : keys) {
        // Each shortcut's object name is the item's name followed by "_key".
        auto* shortcut = f.window->findChild<QShortcut*>(QStringLiteral("%1_key").arg(name));
        QVERIFY2(shortcut != nullptr, name);
        QCOMPARE(shortcut->key(), key);
        // The menu item shows the key beside its caption.
        auto* item = file->findChild<QAction*>(QString::fromLatin1(name));
        QVERIFY2(item != nullptr, name);
        // The item's text ends with a tab and then the key in the platform's own notation, which
        // is how Qt shows a key beside a caption.
        QVERIFY2(
            item->text().endsWith(QLatin1Char('\t') + key.toString(QKeySequence::NativeText)),
            name);
    }
}

void WindowUseTest::wheelOverListRowsScrollsThem() {
    UseFixture f;
    click(f.find(QStringLiteral("o_list_type(6)")));
    QVERIFY(f.state.listScroll.max >= 3);
    // 120 units are one standard wheel notch; a negative count scrolls down. The event is sent
    // straight to the grid under the cell.
    auto wheel = [](const test::GridCellAt& cell, int notches) {
        QWidget* over = cell.grid;
        const QPoint at = cell.point(QPoint(5, 5));
        QWheelEvent event(at, over->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(over, &event);
    };
    // One notch down moves as the bar's own wheel does: three rows.
    wheel(f.cell(QStringLiteral("d_list_box_heat(4)")), -1);
    QCOMPARE(f.state.listScroll.value, 3);
    QCOMPARE(f.cell(QStringLiteral("d_list_box(1)")).caption().toStdString(),
             f.editor.table.at(1, ListType::Other, 4).name);
    // One notch up from 3 goes back to 0.
    wheel(f.cell(QStringLiteral("d_list_box(9)")), 1);
    QCOMPARE(f.state.listScroll.value, 0);

    // Fifteen heat sinks wait in the critical list: it scrolls by two.
    f.find<ValueScrollBar>("v_heat_sinks")->moveTo(15);
    // A notch down would move three rows, but the scroll stops at its maximum of 2.
    QCOMPARE(f.state.criticalScroll.max, 2);
    wheel(f.cell(QStringLiteral("d_critical_list_weight(7)")), -1);
    QCOMPARE(f.state.criticalScroll.value, 2);
    wheel(f.cell(QStringLiteral("d_critical_list(1)")), 1);
    QCOMPARE(f.state.criticalScroll.value, 0);
}

void WindowUseTest::returnedItemScrollsIntoSight() {
    UseFixture f;
    // Twenty heat sinks wait; a laser goes into the right arm; the list is scrolled
    // to its top.
    f.find<ValueScrollBar>("v_heat_sinks")->moveTo(20);
    // The laser is added, then installed, so it leaves the critical list, and the list is then
    // scrolled back to its top.
    addItem(f.editor, TechBase::InnerSphere, ListType::Energy, "Medium Laser");
    installLastInto(f.editor, Location::RightArm);
    scroll(f.editor, ScrollControl::CriticalList, 0);
    f.window->refresh();
    // Finds the right-arm slot holding the laser, or 0 if no slot does.
    const int slot = [&] {
        for (int s = 1; s <= slotsPerLocation; ++s)
            if (f.design.grid.at(Location::RightArm, s).text == "Medium Laser") return s;
        return 0;
    }();
    QVERIFY(slot > 0);
    QCOMPARE(f.state.criticalScroll.value, 0);
    // Double-clicking the laser's slot sends it back below the twenty heat sinks.
    click(f.find(QStringLiteral("p_layout(6)")));
    test::doubleClickCell(f.cell(slotCellName(Location::RightArm, slot)), QPoint(5, 5));
    // The laser's return brings the waiting rows from 20 to 21; the list scrolls so its last rows
    // show, with the laser at row 13.
    QCOMPARE(f.design.unplaced.size(), 21);
    QCOMPARE(f.state.criticalScroll.value, 21 - criticalListRows);
    QCOMPARE(f.cell(QStringLiteral("d_critical_list(13)")).caption(),
             QStringLiteral("Medium Laser"));
}

void WindowUseTest::anotherListStartsAtItsFirstRow() {
    UseFixture f;
    click(f.find(QStringLiteral("o_list_type(6)")));
    auto* bar = f.find<ValueScrollBar>("v_list_box");
    // Scroll 4 in list type 6; switching to list type 2 must bring the scroll back to 0, with row
    // 1 on that list's first item.
    bar->moveTo(4);
    QCOMPARE(f.state.listScroll.value, 4);
    click(f.find(QStringLiteral("o_list_type(2)")));
    QCOMPARE(bar->modelValue(), 0);
    QCOMPARE(f.cell(QStringLiteral("d_list_box(1)")).caption().toStdString(),
             f.editor.table.at(1, ListType::Ballistic, 1).name);
    bar->moveTo(2);
    // Changing the base resets the scroll as well, and row 1 then shows base 2's first ballistic
    // item.
    click(f.find(QStringLiteral("o_list_base(2)")));
    QCOMPARE(bar->modelValue(), 0);
    QCOMPARE(f.cell(QStringLiteral("d_list_box(1)")).caption().toStdString(),
             f.editor.table.at(2, ListType::Ballistic, 1).name);
}

void WindowUseTest::currentLocationAndModeStandOut() {
    UseFixture f;
    // Layout button 4 stands for the right torso. After the click only that button is inset and
    // emphasised; every other location's button stays raised.
    click(f.find(QStringLiteral("p_layout(4)")));
    for (Location location : allLocations) {
        auto* button = f.find<Panel3D>(QStringLiteral("p_layout(%1)").arg(code(location)));
        QCOMPARE(button->bevel(), location == Location::RightTorso ? Bevel::inset : Bevel::raised);
        QCOMPARE(button->emphasised(), location == Location::RightTorso);
    }
    // Drawn, not only flagged: the shown button's face is darker than another's.
    const QImage shown = f.find(QStringLiteral("p_layout(4)"))->grab().toImage();
    const QImage other = f.find(QStringLiteral("p_layout(3)"))->grab().toImage();
    // Compares the grey at x 4, halfway down each button, so the darker face must be drawn and not
    // only flagged.
    QVERIFY(qGray(shown.pixel(4, shown.height() / 2)) < qGray(other.pixel(4, other.height() / 2)));
    // The slot grid shown carries the location's name.
    auto* grid = f.find<Panel3D>(QStringLiteral("p_location(4)"));
    QVERIFY(grid->isVisible());
    QCOMPARE(grid->caption(), QStringLiteral("Right Torso"));

    // Mode button 2 becomes inset and emphasised, and mode button 1 loses its emphasis.
    click(f.find(QStringLiteral("p_mode(2)")));
    QVERIFY(f.find<Panel3D>(QStringLiteral("p_mode(2)"))->emphasised());
    QVERIFY(!f.find<Panel3D>(QStringLiteral("p_mode(1)"))->emphasised());
    QCOMPARE(f.find<Panel3D>(QStringLiteral("p_mode(2)"))->bevel(), Bevel::inset);
}

void WindowUseTest::armorLabelsAreRightAlignedBesideTheirFigures() {
    UseFixture f;
    for (ArmorPosition position : allArmorPositions) {
        const test::GridCellAt label =
            f.cell(QStringLiteral("l_armor_pos(%1)").arg(code(position)));
        // Padding with spaces would fake right alignment, so captions may have neither a leading
        // space nor runs of two spaces.
        QVERIFY(!label.caption().startsWith(QLatin1Char(' ')));
        QVERIFY(!label.caption().contains(QStringLiteral("  ")));
        // The text ends at the column's right edge, next to the figures: the last inked
        // column of the label lies within a few pixels of its right side.
        const QImage image = label.grid->grab(label.rect()).toImage();
        // Scans the label's own rectangle for the rightmost column holding a pixel with grey below
        // 96; that column must lie within 6 pixels of the right edge.
        int lastInk = -1;
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                if (qGray(image.pixel(x, y)) < 96) lastInk = x;
        QVERIFY2(lastInk >= image.width() - 6, qPrintable(label.caption()));
    }
    // The two column heads do not overlap.
    std::optional<test::GridCellAt> is;
    std::optional<test::GridCellAt> armor;
    // The column heads are found by caption among the armor panel's grids.
    for (CellGrid* g : f.find(QStringLiteral("p_armor"))->findChildren<CellGrid*>()) {
        for (int i = 0; i < g->cellCount(); ++i) {
            if (g->cellCaption(i) == QStringLiteral("IS")) is = test::GridCellAt{g, i};
            if (g->cellCaption(i) == QStringLiteral("Armor")) armor = test::GridCellAt{g, i};
        }
    }
    QVERIFY(is && armor);
    QVERIFY(!is->rect().intersects(armor->rect()));
    // Each head starts no further left than the first cell of its own column.
    QVERIFY(is->rect().left() >= f.cell(QStringLiteral("d_internal(1)")).rect().left());
    QVERIFY(armor->rect().left() >= f.cell(QStringLiteral("d_armor(1)")).rect().left());
    // Each head's text fits its cell, so neither is cut off nor runs into the other.
    for (const test::GridCellAt& head : {*is, *armor})
        QVERIFY(head.grid->fontMetrics().horizontalAdvance(head.caption()) + 4 <=
                head.rect().width());
}

QTEST_MAIN(WindowUseTest)
#include "window_use_test.moc"
