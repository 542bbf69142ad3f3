// Drafts: an unfinished design saved with the items waiting in its critical list, loaded
// back whole; a finished design saved as a draft is the very file Save writes; a damaged
// draft part is refused whole.

#include "changes/tonnage.h"
#include "files/draft_file.h"

#include <algorithm>
#include <functional>

#include "files/files_support.h"
#include "model/dependent_values.h"
#include "model/frame.h"
#include "model/summary.h"
#include "options/heat_sinks.h"
#include "options/jump_jets.h"
#include "options/walk.h"

namespace tarvex::test {
namespace {

// A 20-ton frame carrying an AC/20 and two lasers nowhere placed, with jump jets and
// extra heat sinks waiting too: over its tonnage, with a long critical list.
void buildUnfinished(Fixture& f) {
    Editor& e = f.editor;
    setMechWeight(e, 20);
    setWalk(e, 4);
    setJumpRating(e, 2);
    setHeatSinks(e, 12);
    addMounted(e, findItem(1, "Medium Laser"));
    addMounted(e, findItem(1, "AC/20"));
    addMounted(e, findItem(1, "Medium Laser"));
    // As the window does after each event.
    recalculateSpecialValues(e);
    updateTonnageSummary(e);
}

std::vector<std::uint8_t> saveAs(Fixture& f, const std::filesystem::path& folder,
                                 const std::string& name, bool draft) {
    f.editor.programFolder = folder;
    f.host.textAnswers = {name};
    f.host.confirmAnswers = {true};
    EXPECT_TRUE(draft ? saveDraft(f.editor) : saveMech(f.editor));
    return readBytes(folder / "Mechs" / (name + "." + std::to_string(f.design.mechWeight)));
}

TEST(Draft, KeepsWaitingItemsInOrderAndOverWeight) {
    ProgramFolder folder;
    Fixture a;
    buildUnfinished(a);
    ASSERT_GE(a.design.unplaced.size(), 5);
    ASSERT_GT(a.design.tonnage[SummaryCategory::Total], 20.0f);
    ASSERT_FALSE(designFinished(a.design));
    const auto bytes = saveAs(a, folder.path(), "Halfway", true);

    // The design file's own layout comes first, exactly as Save would write it; the
    // draft part follows.
    const auto plain = encodeDesignFile(designFileOf(a.design));
    ASSERT_GT(bytes.size(), plain.size());
    EXPECT_TRUE(std::equal(plain.begin(), plain.end(), bytes.begin()));
    EXPECT_TRUE(std::equal(draftMarker.begin(), draftMarker.end(), bytes.begin() + plain.size()));
    EXPECT_EQ(bytes.size(), plain.size() + draftMarker.size() + 4 + 8 * a.design.unplaced.size());

    Fixture b;
    b.editor.programFolder = folder.path();
    ASSERT_EQ(loadDesignFile(b.editor, folder.mechs() / "Halfway.20"), LoadOutcome::Loaded)
        << b.host.messages.front();
    expectSameDesign(a.design, b.design);
    EXPECT_TRUE(a.design == b.design);
    EXPECT_FALSE(designFinished(b.design));
}

TEST(Draft, AFinishedDesignIsSavedAsSaveSavesIt) {
    ProgramFolder folder;
    Fixture f;
    setMechWeight(f.editor, 50);
    setWalk(f.editor, 4);
    placeEverything(f);
    updateTonnageSummary(f.editor);
    ASSERT_TRUE(designFinished(f.design));
    const auto saved = saveAs(f, folder.path(), "Plain", false);
    const auto drafted = saveAs(f, folder.path(), "Drafted", true);
    EXPECT_EQ(saved, drafted);
    EXPECT_EQ(saved.size(), designFileFixedBytes + designFileRowBytes * f.design.mounted.size());
}

// Each damage of the draft part ends in the default design with the reason.
TEST(Draft, DamagedDraftPartsAreRefusedWhole) {
    ProgramFolder folder;
    Fixture a;
    buildUnfinished(a);
    const auto good = saveAs(a, folder.path(), "Good", true);
    const std::size_t part = encodeDesignFile(designFileOf(a.design)).size() + draftMarker.size();
    const std::size_t rows = part + 4;
    // The first waiting item that is a weapon list row (the lasers and the AC/20).
    std::size_t mountedRowAt = 0;
    for (std::size_t k = 0; mountedRowAt == 0; ++k)
        if (a.design.unplaced[static_cast<int>(k) + 1].mountedRow != noMountedRow)
            mountedRowAt = rows + 8 * k + 6;
    const int firstRow = int16At(good, mountedRowAt);

    struct Damage {
        const char* what;
        std::function<void(std::vector<std::uint8_t>&)> apply;
        const char* says;
    };
    const Damage damages[] = {
        {"a later version", [&](auto& b) { putInt16(b, part, 2); }, "later version"},
        {"a negative count", [&](auto& b) { putInt16(b, part + 2, -1); }, "critical list holds"},
        {"cut short", [](auto& b) { b.resize(b.size() - 3); }, "ends too soon"},
        {"a byte too many", [](auto& b) { b.push_back(0); }, "too many"},
        {"an unknown item", [&](auto& b) { putInt16(b, rows + 4, 9999); }, "does not hold"},
        {"a waiting item naming another item's row",
         [&](auto& b) {
             // The first laser and the AC/20 wait side by side: their rows swapped.
             putInt16(b, mountedRowAt, int16At(b, mountedRowAt + 8));
             putInt16(b, mountedRowAt + 8, firstRow);
         },
         "does not hold its item"},
        {"a weapon row left out of the waiting items",
         [&](auto& b) { putInt16(b, mountedRowAt, 0); }, "not placed in any slot"},
    };
    Fixture fresh;
    const auto defaultBytes = encodeDesignFile(designFileOf(fresh.design));
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.what);
        std::vector<std::uint8_t> bytes = good;
        d.apply(bytes);
        const auto file = folder.mechs() / "Damaged.20";
        writeBytes(file, bytes);
        Fixture f;
        EXPECT_EQ(loadDesignFile(f.editor, file), LoadOutcome::Failed);
        ASSERT_EQ(f.host.messages.size(), 1u);
        EXPECT_NE(f.host.messages[0].find(d.says), std::string::npos) << f.host.messages[0];
        EXPECT_EQ(encodeDesignFile(designFileOf(f.design)), defaultBytes);
        EXPECT_EQ(f.design.unplaced, fresh.design.unplaced);
    }
}

}  // namespace
}  // namespace tarvex::test
