/*
 * Drives an Editor through long runs of random edits and checks after every step that the mounted
 * list, the unplaced list, the slot grid and the tonnage totals still agree. Harness owns the
 * design fixture, an Editor wired to RandomDialogHost, and one seeded generator that both use, so
 * a seed replays the same edits and the same dialog answers. step picks an edit by weight. faults
 * then rebuilds the expected weights and each row's placement from scratch and reports every
 * mismatch as text. The test runs five seeds of 400 steps each and stops at the first throw, fault
 * or recorded halt.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>

#include "changes/tonnage.h"
#include "model/design_helpers.h"
#include "model/frame.h"
#include "model/item_lists.h"
#include "model/multi_area.h"
#include "model/slot_counts.h"
#include "model/slot_upkeep.h"
#include "model/summary.h"
#include "support/item_steps.h"

namespace tarvex::test {
namespace {

using Random = std::mt19937;

// Both bounds are inclusive, because uniform_int_distribution draws from the closed range; pick(r,
// 0, 2) == 0 is therefore a one-in-three chance.
int pick(Random& random, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
}

// The dialog answered at random: any offered neighbour or none, any counts, then
// Confirm when it can and otherwise Abort or the close box.
class RandomDialogHost : public RecordingHost {
public:
    Random* random = nullptr;
    const MechDesign* design = nullptr;

    // Every path closes the dialog: a confirm that succeeds returns at once, and a refused one is
    // followed by abort or the close box, so the request always leaves written by the dialog.
    void chooseSplit(PlacementRequest& request) override {
        MultiAreaDialog dialog(*design, request);
        Random& r = *random;
        // The range runs one past the right arm's code. That value, and any code choiceFromCode
        // turns down, chooses no neighbour, so answers with no secondary are exercised too.
        const int choice = pick(r, 1, code(Location::RightArm) + 1);
        if (const auto location = choiceFromCode<Location>(choice);
            location && *location <= Location::RightArm)
            dialog.chooseSecondary(*location);
        // Counts up to 12 can lie outside the scroll bar ranges. The setters clamp them, and
        // confirm may still be refused afterwards.
        if (pick(r, 0, 2) == 0) dialog.setPrimaryCount(pick(r, 0, 12));
        if (pick(r, 0, 2) == 0) dialog.setSecondaryCount(pick(r, 0, 12));
        if (dialog.confirm(request)) return;
        if (pick(r, 0, 1) == 0)
            dialog.abort(request);
        else
            dialog.closeBox(request);
    }
};

struct Harness {
    Fixture f;
    RandomDialogHost host;
    // The Editor shares the fixture's table and program folder but reports to the random host, so
    // every split request reaches chooseSplit above. Members are built in declaration order, so f
    // and host exist before the Editor binds to them.
    Editor editor{f.design, f.editor.table, host, f.editor.programFolder};
    Random random;

    // The host's pointers are filled in here, before any step can open a dialog.
    explicit Harness(unsigned seed) : random(seed) {
        host.random = &random;
        host.design = &f.design;
    }

    MechDesign& d() { return f.design; }

    // Any item of either tech base; hand weapons often, since their weight and size
    // move with the tonnage.
    void add() {
        ItemRef ref;
        if (pick(random, 0, 4) == 0) {
            ref = findItem(1, pick(random, 0, 1) == 0 ? "Hatchet" : "Sword");
        } else {
            // Otherwise it draws tech base 1 or 2, list type 1 to 6 and an index from 1 up to that
            // list's count, so any list entry can come up.
            ref.techBase = static_cast<std::int16_t>(pick(random, 1, 2));
            ref.listType = listTypeFromNumber(pick(random, 1, 6));
            ref.itemIndex = static_cast<std::int16_t>(
                pick(random, 1, editor.table.count(ref.techBase, ref.listType)));
        }
        addItemFromList(editor, ref);
    }

    Location anyLocation() {
        return *choiceFromCode<Location>(pick(random, 1, choiceCount<Location>));
    }

    void install() {
        // Returns early on an empty list, since pick(random, 1, 0) would ask for an empty range.
        if (d().unplaced.size() == 0) return;
        const int row = pick(random, 1, d().unplaced.size());
        // The location is drawn from all locations, fitting or not, so refused installs and
        // dialog-driven splits both occur.
        installFromCriticalList(editor, row, anyLocation());
    }

    // A double-click on any slot cell: items, actuators, built-in and empty slots alike.
    void doubleClickSlot() {
        const Location location = anyLocation();
        // The slot number stays within the location's current count, which tonnage changes and the
        // restrict toggle move.
        uninstallSlot(editor, location, pick(random, 1, d().grid.slotCount(location)));
    }

    void uninstallFromWeapons() {
        // mounted.count holds only live rows, so the ordinal picks among items that exist; a count
        // of zero would again give an empty range.
        if (d().mounted.count == 0) return;
        uninstallFromMechList(editor, pick(random, 1, d().mounted.count));
    }

    void remove() {
        if (d().mounted.count == 0) return;
        const int ordinal = pick(random, 1, d().mounted.count);
        if (pick(random, 0, 1) == 0) {
            removeFromWeaponList(editor, ordinal);
        } else {
            // findMountedRow turns the ordinal among live items into a mounted row, and
            // unplacedRowOf maps that row to its unplaced row.
            const int m = findMountedRow(editor, ordinal);
            removeFromCriticalList(editor, unplacedRowOf(d(), m));  // nothing for a placed item
        }
    }

    // Weights run from 10 to 100 tons in steps of 5.
    void changeTonnage() { setMechWeight(editor, 5 * pick(random, 2, 20)); }

    void step() {
        // Out of ten draws, three add, three install, and one each double-clicks a slot,
        // uninstalls from the weapons list or removes. The last draw splits one in six for the
        // restrict toggle and five in six for a tonnage change, so the toggle comes up about once
        // in 60 steps.
        switch (pick(random, 0, 9)) {
            case 0:
            case 1:
            case 2:
                add();
                break;
            case 3:
            case 4:
            case 5:
                install();
                break;
            case 6:
                doubleClickSlot();
                break;
            case 7:
                uninstallFromWeapons();
                break;
            case 8:
                remove();
                break;
            default:
                if (pick(random, 0, 5) == 0)
                    toggleRestrictCriticals(editor);
                else
                    changeTonnage();
        }
    }

    // Every broken promise of the two lists, as text; empty when all hold.
    std::string faults() {
        std::ostringstream out;
        const MechDesign& m = d();
        double weapons = 0.0;
        double other = 0.0;
        double directFire = 0.0;
        int live = 0;
        // size counts every row, freed ones included, while count holds only live rows. isLive
        // skips the freed rows, and live tallies the rest for the check after the loop.
        for (int row = 1; row <= m.mounted.size(); ++row) {
            if (!m.mounted.isLive(row)) continue;
            ++live;
            const ItemRef ref = m.mounted[row];
            const float w = itemWeight(editor, ref);
            (ref.listType == ListType::Other ? other : weapons) += w;
            if (editor.record(ref).directFire) directFire += w;
            int unplaced = 0;
            // Each bool adds 0 or 1, counting how many unplaced rows name this row.
            for (const UnplacedRow& u : m.unplaced.rows) unplaced += u.mountedRow == row;
            const auto slots = slotsOf(m, row);
            for (const auto& [l, s] : slots) {
                const SlotEntry& e = m.grid.at(l, s);
                if (e.ref() != ref)
                    out << "row " << row << " slot " << l << "/" << s << " holds another item\n";
            }
            const int n = itemCriticals(editor, ref);
            // A row is sound in only two shapes. Waiting means one unplaced row and no slots.
            // Placed means no unplaced row and as many slots as the item has criticals, so a
            // 10-critical item split 6 and 4 over two locations counts as placed.
            const bool waiting = unplaced == 1 && slots.empty();
            const bool placed = unplaced == 0 && static_cast<int>(slots.size()) == n;
            if (!waiting && !placed)
                out << "row " << row << " (" << editor.record(ref).name << "): " << unplaced
                    << " unplaced rows, " << slots.size() << " slots, " << n << " criticals\n";
        }
        // count must equal the number of rows isLive accepts.
        if (live != m.mounted.count)
            out << "live count " << m.mounted.count << " of " << live << "\n";
        for (const UnplacedRow& u : m.unplaced.rows)
            if (u.mountedRow != 0 && !m.mounted.isLive(u.mountedRow))
                out << "unplaced row points at free row " << u.mountedRow << "\n";
        for (Location l : allLocations)
            for (int s = 1; s <= slotsPerLocation; ++s) {
                const SlotEntry& e = m.grid.at(l, s);
                // A slot with content and a nonzero row must name a live row.
                if (e.content > 0 && e.mountedRow != 0 && !m.mounted.isLive(e.mountedRow))
                    out << "slot " << l << "/" << s << " points at free row " << e.mountedRow
                        << "\n";
                // Past its current count, every slot of a location must hold the Blocked marker.
                if (s > m.grid.slotCount(l) && e.content != fixedContent(FixedItem::Blocked))
                    out << "slot " << l << "/" << s << " beyond the count is not blocked\n";
            }
        // Float sums of many item weights drift, so the totals must match within 0.001 tons rather
        // than exactly.
        if (std::abs(m.tonnage[SummaryCategory::Weapons] - weapons) > 0.001)
            out << "Weapons/Ammo " << m.tonnage[SummaryCategory::Weapons] << " for " << weapons
                << "\n";
        if (std::abs(m.tonnage[SummaryCategory::OtherEquipment] - other) > 0.001)
            out << "Other Equipment " << m.tonnage[SummaryCategory::OtherEquipment] << " for "
                << other << "\n";
        if (std::abs(m.directFireTonnage - directFire) > 0.001)
            out << "direct fire " << m.directFireTonnage << " for " << directFire << "\n";
        return out.str();
    }
};

TEST(ItemProperty, RandomEditsKeepBothListsAndTheWeightsTrue) {
    for (unsigned seed : {1u, 7u, 42u, 2024u, 31337u}) {
        Harness h(seed);
        for (int i = 0; i < 400; ++i) {
            // Any throw, ProgramHalted included, stops the seed with its seed and step number. The
            // halts list must also stay empty.
            ASSERT_NO_THROW(h.step()) << "seed " << seed << " step " << i;
            const std::string faults = h.faults();
            ASSERT_TRUE(faults.empty()) << "seed " << seed << " step " << i << "\n" << faults;
            ASSERT_TRUE(h.host.halts.empty());
        }
        // Something really happened: items were placed and tonnage moved at some point.
        EXPECT_GT(h.d().mounted.size(), 5) << seed;
    }
}

}  // namespace
}  // namespace tarvex::test
