// A player's work is never lost: Load asks before replacing a changed design, Save Draft
// keeps unfinished designs whole (random journeys saved, renewed and loaded back), and the
// recovery file follows the work and gives back design and window state exactly.

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "changes/new_design.h"
#include "files/draft_file.h"
#include "files/files_support.h"
#include "ui/journey.h"
#include "ui/recovery_file.h"
#include "ui/work_guard.h"

namespace tarvex::test {
namespace {

namespace fs = std::filesystem;

struct GuardedWindow : HistoryFixture {
    ProgramFolder folder;
    WorkGuard guard;
    GuardedWindow() {
        editor.programFolder = folder.path();
        editor.work = &guard;
        keepWork(editor);
    }
};

const MenuItem* fileItem(WindowEditor& e, MenuCommand command) {
    static std::optional<Menu> menu;
    menu = openMenu(e, MenuId::File);
    return menu->find(CommandItem{command});
}

void chooseFile(WindowEditor& e, MenuCommand command) {
    const MenuItem* item = fileItem(e, command);
    ASSERT_NE(item, nullptr) << commandName({command});
    ASSERT_TRUE(item->enabled) << commandName({command});
    chooseMenuItem(e, *item);
}

void saveDraftAs(GuardedWindow& f, const std::string& name) {
    f.host.textAnswers = {name};
    f.host.confirmAnswers = {true};  // an earlier draft of the name is replaced
    chooseFile(f.editor, MenuCommand::SaveDraft);
    f.host.confirmAnswers.clear();
}

// The state a restored window must show: the same, whatever its visibility.
bool sameRestored(const Snapshot& a, const Snapshot& b) {
    Snapshot c = b;
    c.window.visible = a.window.visible;
    return sameState(a, c);
}

TEST(NeverLost, LoadAsksFirstOnlyWhenTheDesignChanged) {
    GuardedWindow f;
    f.host.fileAnswers = {std::nullopt};
    chooseFile(f.editor, MenuCommand::Load);
    EXPECT_TRUE(f.host.confirmations.empty()) << "a design as started has nothing to lose";
    EXPECT_EQ(f.host.openDialogs.size(), 1u);

    addFromPanel(f.editor, TechBase::InnerSphere, ListType::Energy, "Medium Laser");
    ASSERT_TRUE(workChanged(f.editor));
    // No: nothing happens, not even the Mech Bay dialog; Undo still undoes the addition.
    const Snapshot before = f.state();
    chooseFile(f.editor, MenuCommand::Load);
    ASSERT_EQ(f.host.confirmations.size(), 1u);
    EXPECT_EQ(f.host.confirmations.back(), newMechWarning);
    EXPECT_EQ(f.host.openDialogs.size(), 1u);
    EXPECT_TRUE(sameState(f.state(), before));
    EXPECT_TRUE(undoOffered(f.editor));
    // Yes opens the dialog; cancelling it keeps the design too.
    f.host.confirmAnswers = {true};
    f.host.fileAnswers = {std::nullopt};
    chooseFile(f.editor, MenuCommand::Load);
    EXPECT_EQ(f.host.openDialogs.size(), 2u);
    EXPECT_TRUE(sameState(f.state(), before));

    // Saved (as a draft: the laser waits), the design is kept: Load asks no more.
    saveDraftAs(f, "Waiting");
    EXPECT_FALSE(workChanged(f.editor));
    const MechDesign saved = f.design;
    f.host.fileAnswers = {f.folder.mechs() / "Waiting.20"};
    const std::size_t asked = f.host.confirmations.size();
    chooseFile(f.editor, MenuCommand::Load);
    EXPECT_EQ(f.host.confirmations.size(), asked);
    EXPECT_FALSE(workChanged(f.editor));
    // A loaded draft opens on what still waits.
    EXPECT_EQ(f.window.criticalListMode, CriticalListMode::CriticalList);
    EXPECT_TRUE(f.design == saved);

    // Undoing back to the kept design takes the mark away again.
    scroll(f.editor, ScrollControl::Walk, 3);
    EXPECT_TRUE(workChanged(f.editor));
    undoStep(f.editor);
    EXPECT_FALSE(workChanged(f.editor));
}

// A design opened by name (the library, Recent Designs, a file on the command line or
// dropped on the window) shows the lists as Load does, not the rows of the design it
// replaced.
TEST(NeverLost, ADesignOpenedByNameShowsItsListsAsLoadDoes) {
    GuardedWindow f;
    const auto names = [&] {
        std::vector<std::string> shown;
        for (const ListRow& row : criticalRows(f.editor)) shown.push_back(row.name());
        return shown;
    };
    addFromPanel(f.editor, TechBase::InnerSphere, ListType::Energy, "Medium Laser");
    addFromPanel(f.editor, TechBase::InnerSphere, ListType::Energy, "Large Laser");
    saveDraftAs(f, "Waiting");
    const fs::path file = f.folder.mechs() / "Waiting.20";
    f.host.fileAnswers = {file};
    chooseFile(f.editor, MenuCommand::Load);
    const std::vector<std::string> loadedRows = names();

    f.host.confirmAnswers = {true};
    chooseFile(f.editor, MenuCommand::New);
    const std::vector<std::string> newRows = names();
    ASSERT_NE(newRows, loadedRows) << "the draft must show other rows than a new design";
    ASSERT_EQ(openDesignFile(f.editor, file), LoadOutcome::Loaded);
    EXPECT_EQ(names(), loadedRows);
}

// With the ratings kept current, every event ends by working them out; New and Load
// must not count those figures as a change of the player's.
TEST(NeverLost, RatingsKeptCurrentLeaveNoMarkAfterNewOrLoad) {
    GuardedWindow f;
    setKeepRatingsCurrent(f.editor, true);
    addFromPanel(f.editor, TechBase::InnerSphere, ListType::Energy, "Medium Laser");
    ASSERT_TRUE(workChanged(f.editor));
    f.host.confirmAnswers = {true};
    chooseFile(f.editor, MenuCommand::New);
    EXPECT_FALSE(workChanged(f.editor));
    // Nor is a new design with its figures a draft to keep.
    EXPECT_FALSE(fileItem(f.editor, MenuCommand::SaveDraft)->enabled);
    addFromPanel(f.editor, TechBase::InnerSphere, ListType::Energy, "Medium Laser");
    saveDraftAs(f, "Rated");
    f.host.confirmAnswers = {true};
    chooseFile(f.editor, MenuCommand::New);
    f.host.fileAnswers = {f.folder.mechs() / "Rated.20"};
    const std::size_t asked = f.host.confirmations.size();
    chooseFile(f.editor, MenuCommand::Load);
    EXPECT_EQ(f.host.confirmations.size(), asked);
    EXPECT_EQ(f.design.designName, "Rated");
    EXPECT_FALSE(workChanged(f.editor));
}

TEST(NeverLost, SaveDraftStandsBelowSaveAndIsOfferedOnceTheDesignDiffersFromANewOne) {
    GuardedWindow f;
    const Menu menu = menuTemplate(MenuId::File);
    const auto at = [&](MenuCommand command) {
        return std::find_if(menu.items.begin(), menu.items.end(),
                            [&](const MenuItem& i) { return i.command == CommandItem{command}; }) -
               menu.items.begin();
    };
    EXPECT_EQ(at(MenuCommand::SaveDraft), at(MenuCommand::Save) + 1);
    EXPECT_EQ(menu.items[static_cast<std::size_t>(at(MenuCommand::SaveDraft))].caption,
              "Save &Draft...");

    EXPECT_FALSE(fileItem(f.editor, MenuCommand::SaveDraft)->enabled);
    // The preferences survive New, so they make no design of their own.
    chooseMenuItem(f.editor,
                   itemNamed(*openMenu(f.editor, MenuId::Edit), "&Lock Armor (Left/Right)"));
    EXPECT_FALSE(fileItem(f.editor, MenuCommand::SaveDraft)->enabled);
    scroll(f.editor, ScrollControl::MechWeight, 35);
    EXPECT_TRUE(fileItem(f.editor, MenuCommand::SaveDraft)->enabled);
    // Finished or not.
    addFromPanel(f.editor, TechBase::InnerSphere, ListType::Energy, "Medium Laser");
    EXPECT_FALSE(fileItem(f.editor, MenuCommand::Save)->enabled);
    EXPECT_TRUE(fileItem(f.editor, MenuCommand::SaveDraft)->enabled);
}

// Random journeys, saved as drafts along the way, each followed by New and Load: the
// loaded design is the saved one, whole; and the recovery file of each moment restores
// design and window state exactly in a window of its own.
TEST(NeverLost, RandomJourneysComeBackWholeFromDraftsAndRecovery) {
    int withWaitingItems = 0, drafts = 0;
    for (unsigned seed : {11u, 12u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        GuardedWindow f;
        Journey journey(f, seed);
        for (int action = 1; action <= 400; ++action) {
            journey.act();
            if (::testing::Test::HasFatalFailure()) return;
            if (action % 25 != 0) continue;
            SCOPED_TRACE("action " + std::to_string(action));

            const Snapshot now = f.state();
            WindowFixture other;
            restoreRecovery(other.editor, encodeRecovery(now.design, now.window));
            ASSERT_TRUE(sameRestored(now, Snapshot{other.design, other.window}));

            if (!fileItem(f.editor, MenuCommand::SaveDraft)->enabled) continue;
            saveDraftAs(f, "Journey");
            ASSERT_EQ(f.host.messages.back(), "Mech: Journey was successfully saved.");
            MechDesign saved = f.design;
            // The price comes back as the design file holds it, finished or draft: a
            // single, whole C-Bills only up to 2^24; unless the ratings are kept current
            // (the journey may check it), when Load's event works it out again exactly.
            const float filePrice = designFileOf(saved).mechCost;
            if (filePrice != 0.0f && !f.editor.keepRatingsCurrent) saved.mechCost = filePrice;
            f.host.confirmAnswers = {true};
            chooseFile(f.editor, MenuCommand::New);
            f.host.fileAnswers = {f.folder.mechs() /
                                  ("Journey." + std::to_string(saved.mechWeight))};
            chooseFile(f.editor, MenuCommand::Load);
            expectSameDesign(saved, f.design);
            ASSERT_TRUE(f.design == saved) << f.host.messages.back();
            ++drafts;
            withWaitingItems += saved.unplaced.size() > 0 ? 1 : 0;
        }
    }
    EXPECT_GE(drafts, 10);
    EXPECT_GE(withWaitingItems, 3);
}

// ---------------------------------------------------------------------------------------
// The recovery file.

struct RecoveryFolder {
    ProgramFolder holder;
    fs::path path() const { return holder.path() / "Recovery"; }
    std::vector<fs::path> files() const {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(path()))
            if (e.path().extension() == ".recovery") out.push_back(e.path());
        return out;
    }
};

struct RecoveringWindow : WindowFixture {
    EditHistory history;
    WorkGuard guard;
    RecoveringWindow(const fs::path& folder, WorkGuard::Clock clock = {})
        : guard(folder, std::move(clock)) {
        editor.history = &history;
        editor.work = &guard;
        keepWork(editor);
        window.visible = true;
    }
    // An event as the window runs it: the recovery file follows.
    template <typename F>
    void event(F f) {
        f();
        guard.afterEvent(editor);
    }
};

TEST(Recovery, TwoWindowsNeverShareAFileAndAGoneWindowsWorkIsOfferedBack) {
    RecoveryFolder folder;
    auto first = std::make_unique<RecoveringWindow>(folder.path());
    RecoveringWindow second(folder.path());
    ASSERT_TRUE(first->guard.file() && second.guard.file());
    EXPECT_NE(*first->guard.file(), *second.guard.file());

    first->event([&] {
        addFromPanel(first->editor, TechBase::InnerSphere, ListType::Energy, "Medium Laser");
    });
    first->event([&] { clickLocation(first->editor, code(Location::RightArm)); });
    first->event([&] { scroll(first->editor, ScrollControl::Walk, 3); });
    first->guard.writeNow(first->editor);  // as a halt does
    const Snapshot work{first->design, first->window};
    const fs::path file = *first->guard.file();
    ASSERT_TRUE(fs::exists(file));
    // A window running holds its file: a third one starting now leaves it alone.
    {
        RecoveringWindow third(folder.path());
        EXPECT_FALSE(third.guard.leftOver());
        EXPECT_NE(*third.guard.file(), file);
    }
    first.reset();  // the process ends without a clean exit: the file stays
    ASSERT_TRUE(fs::exists(file));

    RecoveringWindow next(folder.path());
    ASSERT_EQ(next.guard.leftOver(), file);
    next.host.confirmAnswers = {true};
    offerRecovery(next.editor);
    EXPECT_EQ(next.host.confirmations, std::vector<std::string>{recoveryQuestion});
    EXPECT_TRUE(sameRestored(work, Snapshot{next.design, next.window}));
    EXPECT_TRUE(workChanged(next.editor));
    EXPECT_FALSE(undoOffered(next.editor));
    // Its file now follows this window's work, until a clean exit.
    EXPECT_TRUE(fs::exists(file));
    next.host.confirmAnswers = {true};
    next.event([&] { exitWindow(next.editor); });
    EXPECT_FALSE(fs::exists(file));
}

TEST(Recovery, NoRemovesTheFileAndADamagedOneIsSetAside) {
    RecoveryFolder folder;
    fs::path file;
    {
        RecoveringWindow gone(folder.path());
        gone.event([&] { scroll(gone.editor, ScrollControl::MechWeight, 60); });
        file = *gone.guard.file();
    }
    {
        RecoveringWindow next(folder.path());
        offerRecovery(next.editor);  // No
        EXPECT_FALSE(fs::exists(file));
        EXPECT_EQ(next.design.mechWeight, 20);
    }
    {
        RecoveringWindow gone(folder.path());
        gone.event([&] { scroll(gone.editor, ScrollControl::MechWeight, 60); });
        file = *gone.guard.file();
    }
    auto bytes = readBytes(file);
    bytes.resize(bytes.size() - 100);
    writeBytes(file, bytes);
    RecoveringWindow next(folder.path());
    next.host.confirmAnswers = {true};
    offerRecovery(next.editor);
    ASSERT_EQ(next.host.messages.size(), 1u);
    EXPECT_NE(next.host.messages[0].find("could not be restored"), std::string::npos);
    EXPECT_EQ(next.design.mechWeight, 20);
    EXPECT_TRUE(fs::exists(fs::path(file).concat(".damaged")));
}

// At most one write a second while changes keep coming; the held-back state is written
// when the second is over.
TEST(Recovery, WritesAtMostOnceASecondAndOnlyWhileSomethingIsUnsaved) {
    RecoveryFolder folder;
    auto now = std::chrono::steady_clock::time_point{};
    RecoveringWindow w(folder.path(), [&] { return now; });
    const fs::path file = *w.guard.file();
    w.event([&] { clickLocation(w.editor, code(Location::LeftArm)); });
    EXPECT_FALSE(fs::exists(file)) << "nothing unsaved yet";

    w.event([&] { scroll(w.editor, ScrollControl::MechWeight, 40); });
    ASSERT_TRUE(fs::exists(file));
    const auto first = readBytes(file);
    now += std::chrono::milliseconds(400);
    w.event([&] { scroll(w.editor, ScrollControl::MechWeight, 45); });
    EXPECT_EQ(readBytes(file), first);
    EXPECT_TRUE(w.guard.writeDue());
    EXPECT_EQ(w.guard.dueIn(), std::chrono::milliseconds(600));
    now += std::chrono::milliseconds(300);
    w.event([&] { scroll(w.editor, ScrollControl::MechWeight, 50); });
    EXPECT_EQ(readBytes(file), first);
    now += std::chrono::milliseconds(300);
    w.guard.writeNow(w.editor);  // the window's timer
    EXPECT_EQ(readBytes(file), encodeRecovery(w.design, w.window));
    EXPECT_FALSE(w.guard.writeDue());
    // No temporary file is left beside it.
    EXPECT_EQ(folder.files().size(), 1u);

    // Save removes it; so does undoing back to the saved design, and New.
    now += std::chrono::seconds(2);
    w.editor.programFolder = folder.holder.path();
    w.host.textAnswers = {"Kept"};
    w.event([&] { chooseFile(w.editor, MenuCommand::SaveDraft); });
    EXPECT_FALSE(fs::exists(file));
    w.event([&] { scroll(w.editor, ScrollControl::Walk, 2); });
    EXPECT_TRUE(fs::exists(file));
    w.event([&] { undoStep(w.editor); });
    EXPECT_FALSE(fs::exists(file));
    now += std::chrono::seconds(2);
    w.event([&] { scroll(w.editor, ScrollControl::Walk, 2); });
    EXPECT_TRUE(fs::exists(file));
    w.host.confirmAnswers = {true};
    w.event([&] { chooseFile(w.editor, MenuCommand::New); });
    EXPECT_FALSE(fs::exists(file));
}

}  // namespace
}  // namespace tarvex::test
