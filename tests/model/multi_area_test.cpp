/*
 * Tests the logic of the dialog that splits an item's criticals over its primary location and one
 * neighbour, first on its own and then through an Editor. The direct tests build a MultiAreaDialog
 * from a design and a PlacementRequest and read its buttons, labels and bounded counts. They then
 * check what confirm, abort and the close box write into the request. DialogHost stands in for the
 * window: chooseSplit builds the dialog from the Editor's request and runs a script on it, and the
 * script must leave the dialog closed. The Editor's installs then show how a confirmed split lands
 * in the slot grid.
 */
#include "model/multi_area.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <tuple>

#include "model/design_helpers.h"
#include "model/slot_counts.h"
#include "options/engine.h"
#include "support/item_steps.h"

namespace tarvex::test {
namespace {

// The chosen location's button uses the Normal style and every other button the Armored style, so
// these names read as pressed and raised.
constexpr SlotStyle inset = SlotStyle::Normal;
constexpr SlotStyle raised = SlotStyle::Armored;

// Packs the five request fields into a tuple, so one EXPECT_EQ compares whole requests.
std::tuple<std::optional<Location>, int, std::optional<Location>, int, int> fields(
    const PlacementRequest& r) {
    return {r.primLocation, r.primQty, r.altLocation, r.altQty, r.needed};
}

// A request as the dialog receives it on opening: the alternate location equals the primary and
// its count is zero. A refused confirm leaves it that way.
PlacementRequest opening(Location primary, int primQty, int needed) {
    return PlacementRequest{primary, primQty, primary, 0, needed};
}

// mechType is cast to MechType. enabled lists the buttons expected to be enabled for that primary.
struct NeighbourCase {
    int mechType;
    Location primary;
    std::vector<Location> enabled;
};

TEST(MultiArea, OpeningOffersOnlyTheNeighbours) {
    const std::vector<NeighbourCase> cases{
        {1, Location::LeftTorso, {Location::CenterTorso, Location::LeftArm}},
        {1, Location::CenterTorso, {Location::LeftTorso, Location::RightTorso}},
        {1, Location::RightTorso, {Location::CenterTorso, Location::RightArm}},
        {1, Location::LeftArm, {Location::LeftTorso}},
        {1, Location::RightArm, {Location::RightTorso}},
        {3, Location::LeftTorso, {Location::CenterTorso}},
        {3, Location::RightArm, {Location::RightTorso}},
    };
    Fixture f;
    for (const NeighbourCase& c : cases) {
        f.design.mechType = static_cast<MechType>(c.mechType);
        // The counts 3 and 7 play no part here; only the primary and the mech type decide which
        // buttons are offered.
        const MultiAreaDialog dialog(f.design, opening(c.primary, 3, 7));
        for (Location location : {Location::LeftTorso, Location::CenterTorso, Location::RightTorso,
                                  Location::LeftArm, Location::RightArm}) {
            const bool offered =
                std::find(c.enabled.begin(), c.enabled.end(), location) != c.enabled.end();
            EXPECT_EQ(dialog.buttonEnabled(location), offered) << c.primary << " " << location;
            EXPECT_EQ(dialog.buttonStyle(location), location == c.primary ? inset : raised);
            const bool arm = location == Location::LeftArm || location == Location::RightArm;
            // Arm buttons are hidden for any mech type but 1, and torso buttons always show.
            EXPECT_EQ(dialog.buttonVisible(location), !arm || c.mechType == 1);
        }
        EXPECT_EQ(dialog.primaryLabel(), MultiAreaDialog::locationLabel(c.primary));
        EXPECT_EQ(dialog.secondaryLabel(), "Secondary Location:");
    }
    EXPECT_EQ(MultiAreaDialog::locationLabel(Location::CenterTorso), std::string("Center Torso:"));
    EXPECT_EQ(MultiAreaDialog::buttonCaption(Location::RightArm), std::string("RA"));
}

TEST(MultiArea, CountsStayInsideTheirScrollBars) {
    Fixture f;  // LT has 10 free slots at 20 tons
    MultiAreaDialog dialog(f.design, opening(Location::LeftTorso, 10, 11));
    // Bounded reads as value, low, high. The primary starts at the requested 10, capped at the
    // left torso's 10 free slots. The secondary runs from 0 to 12 until a neighbour is chosen.
    EXPECT_EQ(dialog.primaryCount(), (Bounded{10, 0, 10}));
    EXPECT_EQ(dialog.secondaryCount(), (Bounded{0, 0, 12}));
    EXPECT_EQ(dialog.needed(), 11);
    // Confirm needs the two counts to reach needed, and 10 + 0 falls short of 11.
    EXPECT_FALSE(dialog.confirmEnabled());
    dialog.setPrimaryCount(14);
    EXPECT_EQ(dialog.primaryCount().value, 10);
    dialog.setPrimaryCount(-2);
    EXPECT_EQ(dialog.primaryCount().value, 0);

    dialog.setPrimaryCount(9);
    // Choosing a neighbour sets the secondary to the remainder, 11 - 9 = 2, and since 9 + 2 = 11,
    // confirm turns on.
    dialog.chooseSecondary(Location::CenterTorso);  // 2 free: the rest is limited to them
    EXPECT_EQ(dialog.secondaryLabel(), "Center Torso:");
    EXPECT_EQ(dialog.secondaryCount(), (Bounded{2, 0, 2}));
    EXPECT_TRUE(dialog.confirmEnabled());
    dialog.setSecondaryCount(1);
    // 9 + 1 falls short again, and raising the primary to 10 brings the total back to 11.
    EXPECT_FALSE(dialog.confirmEnabled());
    dialog.setPrimaryCount(10);
    EXPECT_TRUE(dialog.confirmEnabled());

    // Another neighbour: the first one's button rises again.
    dialog.chooseSecondary(Location::LeftArm);
    EXPECT_EQ(dialog.buttonStyle(Location::CenterTorso), raised);
    EXPECT_EQ(dialog.buttonStyle(Location::LeftArm), inset);
    EXPECT_EQ(dialog.chosenSecondary(), Location::LeftArm);
    // Switching neighbours recomputes the secondary as 11 - 10 = 1, now with a range up to 6.
    EXPECT_EQ(dialog.secondaryCount(), (Bounded{1, 0, 6}));
    // A button that is not offered does nothing.
    dialog.chooseSecondary(Location::RightTorso);
    EXPECT_EQ(dialog.chosenSecondary(), Location::LeftArm);
}

TEST(MultiArea, ASecondaryCountNeedsAChosenLocation) {
    Fixture f;
    MultiAreaDialog dialog(f.design, opening(Location::LeftTorso, 10, 12));
    // 10 + 2 would meet 12, but with no neighbour chosen confirm stays off. A refused confirm
    // writes nothing and keeps the dialog open.
    dialog.setSecondaryCount(2);
    EXPECT_FALSE(dialog.confirmEnabled());
    PlacementRequest request = opening(Location::LeftTorso, 10, 12);
    EXPECT_FALSE(dialog.confirm(request));
    EXPECT_EQ(request.altLocation, Location::LeftTorso);
    EXPECT_TRUE(dialog.isOpen());
}

TEST(MultiArea, ConfirmAbortAndCloseBoxWriteTheRequest) {
    Fixture f;
    {
        MultiAreaDialog dialog(f.design, opening(Location::LeftTorso, 7, 7));
        PlacementRequest request = opening(Location::LeftTorso, 7, 7);
        ASSERT_TRUE(dialog.confirm(request));
        // A placement in one location clears the alternate location to nullopt and keeps needed.
        // The dialog then closes and its buttons are no longer enabled.
        EXPECT_EQ(fields(request),
                  fields(PlacementRequest{Location::LeftTorso, 7, std::nullopt, 0, 7}));
        EXPECT_FALSE(dialog.isOpen());
        EXPECT_FALSE(dialog.buttonEnabled(Location::CenterTorso));
    }
    for (bool closeBox : {false, true}) {
        MultiAreaDialog dialog(f.design, opening(Location::LeftTorso, 7, 7));
        PlacementRequest request = opening(Location::LeftTorso, 7, 7);
        if (closeBox)
            dialog.closeBox(request);
        else
            dialog.abort(request);
        // Abort and the close box both clear both locations and both counts, keeping only needed.
        EXPECT_EQ(fields(request), fields(PlacementRequest{std::nullopt, 0, std::nullopt, 0, 7}));
        EXPECT_FALSE(dialog.isOpen());
    }
}

// A host whose dialog is the dialog logic, answered by a script.
class DialogHost : public RecordingHost {
public:
    // script plays the user, and opened counts how many times the Editor asked for a split.
    std::function<void(MultiAreaDialog&, PlacementRequest&)> script;
    const MechDesign* design = nullptr;
    int opened = 0;

    void chooseSplit(PlacementRequest& request) override {
        ++opened;
        MultiAreaDialog dialog(*design, request);
        script(dialog, request);
        // Every script must end with a successful confirm, an abort or the close box.
        ASSERT_FALSE(dialog.isOpen());
    }
};

struct DialogFixture {
    Fixture f;
    DialogHost host;
    // The Editor reports to DialogHost, so an install that needs a split opens the scripted
    // dialog.
    Editor editor{f.design, f.editor.table, host, f.editor.programFolder};
    DialogFixture() { host.design = &f.design; }

    void install(int mountedRow, Location location) {
        // Installs go by unplaced row, so the mounted row is mapped through unplacedRowOf first.
        installItem(editor, location, unplacedRowOf(f.design, mountedRow));
    }
};

TEST(MultiArea, TenCriticalsSplitSixAndFourOverLeftAndCentreTorso) {
    DialogFixture t;
    selectEngine(t.f.editor,
                 EngineType::Compact);  // a compact engine leaves the centre torso 5 free slots
    ASSERT_EQ(freeSlots(t.f.design, Location::CenterTorso), 5);
    // With six free slots in the left torso and five in the centre torso, the AC/20's ten
    // criticals fit only when split.
    fillUntilFree(t.f, Location::LeftTorso, 6);
    const int ac = addByName(t.f, 1, "AC/20");
    t.host.script = [](MultiAreaDialog& dialog, PlacementRequest& request) {
        // The primary starts at the six free slots, short of ten, and choosing the centre torso
        // sets the secondary to the remaining 10 - 6 = 4.
        EXPECT_EQ(dialog.primaryCount().value, 6);
        EXPECT_FALSE(dialog.confirmEnabled());
        dialog.chooseSecondary(Location::CenterTorso);
        EXPECT_EQ(dialog.secondaryCount().value, 4);
        EXPECT_TRUE(dialog.confirmEnabled());
        EXPECT_TRUE(dialog.confirm(request));
    };
    t.install(ac, Location::LeftTorso);
    EXPECT_EQ(t.host.opened, 1);
    EXPECT_TRUE(t.host.messages.empty());
    const auto slots = slotsOf(t.f.design, ac);
    const auto in = [&slots](Location location) {
        return std::count_if(slots.begin(), slots.end(),
                             [location](const auto& s) { return s.first == location; });
    };
    EXPECT_EQ(in(Location::LeftTorso), 6);
    EXPECT_EQ(in(Location::CenterTorso), 4);
    EXPECT_EQ(freeSlots(t.f.design, Location::LeftTorso), 0);
    EXPECT_EQ(t.f.design.grid.at(Location::CenterTorso, 11).text, "AC/20");
    // Zero from unplacedRowOf means the item has left the unplaced list.
    EXPECT_EQ(unplacedRowOf(t.f.design, ac), 0);
}

TEST(MultiArea, ConfirmingAtOnceWithRoomPlacesWhole) {
    DialogFixture t;
    toggleRestrictCriticals(t.f.editor);  // twelve free side-torso slots
    const int ac = addByName(t.f, 1, "AC/20");
    t.host.script = [](MultiAreaDialog& dialog, PlacementRequest& request) {
        // With twelve free slots the primary starts at all ten criticals, so confirm is on without
        // choosing a neighbour.
        EXPECT_EQ(dialog.primaryCount().value, 10);
        EXPECT_TRUE(dialog.confirmEnabled());
        EXPECT_TRUE(dialog.confirm(request));
    };
    t.install(ac, Location::RightTorso);
    const auto slots = slotsOf(t.f.design, ac);
    ASSERT_EQ(slots.size(), 10u);
    // The ten slots run without a gap from slot 1 to slot 10 of the right torso.
    EXPECT_EQ(slots.front(), (std::pair<Location, int>{Location::RightTorso, 1}));
    EXPECT_EQ(slots.back(), (std::pair<Location, int>{Location::RightTorso, 10}));
}

TEST(MultiArea, ClosingTheWindowLeavesTheItemWithoutAMessage) {
    DialogFixture t;
    const int ac = addByName(t.f, 1, "AC/20");
    // A copy of the whole design taken before the attempt, so the grid and the unplaced list can
    // be compared in full.
    const MechDesign before = t.f.design;
    t.host.script = [](MultiAreaDialog& dialog, PlacementRequest& request) {
        dialog.setSecondaryCount(3);  // no location chosen
        // Three secondary criticals with no neighbour chosen: confirm refuses, and the close box
        // ends the dialog.
        EXPECT_FALSE(dialog.confirm(request));
        dialog.closeBox(request);
    };
    t.install(ac, Location::LeftTorso);
    EXPECT_TRUE(t.host.messages.empty());
    // Closing leaves the grid and the unplaced list exactly as before and posts no message.
    EXPECT_EQ(t.f.design.grid, before.grid);
    EXPECT_EQ(t.f.design.unplaced, before.unplaced);
}

}  // namespace
}  // namespace tarvex::test
