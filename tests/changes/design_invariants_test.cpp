/*
 * Checks firstBrokenInvariant, which returns an empty string for a sound design and otherwise a
 * message about the first rule it finds broken. The Placed fixture builds a sound design through
 * the editor calls. Each damage case then breaks one rule by writing to the design directly,
 * bypassing the editor, and expects a fragment of the message. Every case starts from its own
 * fresh Placed, so no damage carries over to the next.
 */
#include "changes/design_invariants.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/design_helpers.h"
#include "model/installing.h"
#include "model/item_lists.h"
#include "model/slot_upkeep.h"
#include "options/heat_sinks.h"
#include "options/structure.h"
#include "support/test_support.h"

namespace tarvex::test {
namespace {

// The new design with a Medium Laser placed in the right arm, a Large Laser over two
// slots of the left torso and an AC/5 waiting in the critical list.
struct Placed : Fixture {
    // Mounted-row numbers of the two placed lasers; slotOf finds their slots by them, and the
    // damage cases reach the design through them.
    int medium = 0;
    int large = 0;
    Placed() {
        for (const char* name : {"Medium Laser", "Large Laser", "AC/5"}) {
            const ItemRef ref = findItem(1, name);
            addMounted(editor, ref);
        }
        // The three new rows are last in the unplaced list, so size()-2 is the Medium Laser and
        // size()-1 the Large Laser, with the AC/5 at size().
        medium = design.unplaced[design.unplaced.size() - 2].mountedRow;
        large = design.unplaced[design.unplaced.size() - 1].mountedRow;
        installItem(editor, Location::RightArm, design.unplaced.size() - 2);
        // size() is read again after the first install has taken the Medium Laser out of the list,
        // so size()-1 now lands on the Large Laser and the AC/5 stays last.
        installItem(editor, Location::LeftTorso, design.unplaced.size() - 1);
    }
    // Searches every slot up to slotsPerLocation, past the location's own count too, for a filled
    // slot tied to the row; 0, never a real slot, means not found.
    int slotOf(Location location, int row) const {
        for (int s = 1; s <= slotsPerLocation; ++s)
            if (design.grid.at(location, s).content > 0 &&
                design.grid.at(location, s).mountedRow == row)
                return s;
        return 0;
    }
    // Stops at the location's slot count, so slots beyond it are never offered; 0 means no free
    // slot.
    int firstFree(Location location) const {
        for (int s = 1; s <= design.grid.slotCount(location); ++s)
            if (design.grid.at(location, s).content == 0) return s;
        return 0;
    }
};

TEST(DesignInvariants, HoldForADesignBuiltByTheRules) {
    Placed f;
    // Both lasers must sit in their slots before an empty result means anything.
    ASSERT_GT(f.slotOf(Location::RightArm, f.medium), 0);
    ASSERT_GT(f.slotOf(Location::LeftTorso, f.large), 0);
    EXPECT_EQ(firstBrokenInvariant(f.editor), "");
    // More heat sinks from their bar, all waiting in the critical list.
    setHeatSinks(f.editor, 14);
    EXPECT_EQ(firstBrokenInvariant(f.editor), "");
}

// Each break is made by hand in a sound design; the checker names it.
TEST(DesignInvariants, NameEachKindOfBreak) {
    struct Case {
        const char* what;
        std::function<void(Placed&)> damage;
        const char* says;
    };
    const std::vector<Case> cases = {
        {"slot of a removed item",
         [](Placed& f) {
             // Clears the Medium Laser's row and shortens the count while its right-arm slot still
             // points at that row.
             f.design.mounted[f.medium] = ItemRef{};
             --f.design.mounted.count;
         },
         "RA slot"},
        {"placed and waiting at once",
         [](Placed& f) { appendUnplaced(f.design, f.design.mounted[f.medium], f.medium); },
         "is in the critical list 1 times and in 1 slots"},
        {"one slot of two lost",
         [](Placed& f) {
             f.design.grid.at(Location::LeftTorso, f.slotOf(Location::LeftTorso, f.large)) =
                 SlotEntry{};
         },
         "fills 1 slots but needs 2"},
        {"waiting item gone from the critical list",
         [](Placed& f) { f.design.unplaced.erase(f.design.unplaced.size()); },
         "fills 0 slots but needs"},
        {"count of live rows wrong", [](Placed& f) { ++f.design.mounted.count; },
         "the weapon list counts 4 items but holds 3"},
        {"blocked slot inside the count",
         [](Placed& f) {
             f.design.grid.at(Location::CenterTorso, f.firstFree(Location::CenterTorso)).content =
                 fixedContent(FixedItem::Blocked);
         },
         "is blocked within the slot count"},
        {"slot past the count not blocked",
         [](Placed& f) { f.design.grid.at(Location::Head, 12).content = 0; },
         "HD slot 12 lies past the slot count 6"},
        {"heat sink lost",
         [](Placed& f) {
             // Walks from the end and returns after the first Internal row, so exactly one row
             // disappears.
             for (int row = f.design.unplaced.size(); row >= 1; --row)
                 if (f.design.unplaced[row].listType == ListType::Internal) {
                     f.design.unplaced.erase(row);
                     return;
                 }
         },
         "heat sinks"},
        {"endo steel slot lost",
         [](Placed& f) {
             // Endo Steel is chosen first and checked sound, so the erased slot is the only broken
             // rule: 14 wanted, 13 left waiting.
             selectInternalType(f.editor, InternalType::EndoSteel);
             ASSERT_EQ(firstBrokenInvariant(f.editor), "");
             for (int row = f.design.unplaced.size(); row >= 1; --row)
                 if (f.design.unplaced[row].itemIndex == internal_item::endoSteel &&
                     f.design.unplaced[row].listType == ListType::Internal) {
                     f.design.unplaced.erase(row);
                     return;
                 }
         },
         "13 unplaced Endo Steel Exoskeleton and 0 placed slots of them (1 each), where it calls "
         "for 14"},
        {"ferro-fibrous left on standard armor",
         [](Placed& f) {
             // Mounted row 0 ties the added row to no weapon; with standard armor the checker
             // wants none of these.
             appendUnplaced(f.design, itemRef(1, ListType::Internal, internal_item::ferroFibrous),
                            0);
         },
         "where it calls for 0"},
        {"weapons total off", [](Placed& f) { f.design.tonnage[SummaryCategory::Weapons] += 1.0f; },
         "the weapons total is"},
        {"other equipment below what it holds",
         [](Placed& f) { f.design.tonnage[SummaryCategory::OtherEquipment] = -5.0f; },
         "the other equipment total is -5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Placed f;
        c.damage(f);
        const std::string found = firstBrokenInvariant(f.editor);
        // A substring match, so messages may carry more detail; the full message is printed on
        // failure.
        EXPECT_NE(found.find(c.says), std::string::npos) << found;
    }
}

}  // namespace
}  // namespace tarvex::test
