#include "model/multi_area.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <tuple>

#include "model/design_helpers.h"
#include "model/item_steps.h"
#include "model/slot_counts.h"
#include "options/engine.h"

namespace tarvex::test {
namespace {

constexpr int inset = styleNormal;
constexpr int raised = styleArmored;

std::tuple<int, int, int, int, int> fields(const PlacementRequest& r) {
    return {r.primLocation, r.primQty, r.altLocation, r.altQty, r.needed};
}

PlacementRequest opening(int primary, int primQty, int needed) {
    return PlacementRequest{primary, primQty, primary, 0, needed};
}

struct NeighbourCase {
    int mechType;
    int primary;
    std::vector<int> enabled;
};

TEST(MultiArea, OpeningOffersOnlyTheNeighbours) {
    const std::vector<NeighbourCase> cases{
        {1, loc::LT, {loc::CT, loc::LA}}, {1, loc::CT, {loc::LT, loc::RT}},
        {1, loc::RT, {loc::CT, loc::RA}}, {1, loc::LA, {loc::LT}},
        {1, loc::RA, {loc::RT}},          {3, loc::LT, {loc::CT}},
        {3, loc::RA, {loc::RT}},
    };
    Fixture f;
    for (const NeighbourCase& c : cases) {
        f.design.mechType = static_cast<MechType>(c.mechType);
        const MultiAreaDialog dialog(f.design, opening(c.primary, 3, 7));
        for (int location = loc::LT; location <= loc::RA; ++location) {
            const bool offered =
                std::find(c.enabled.begin(), c.enabled.end(), location) != c.enabled.end();
            EXPECT_EQ(dialog.buttonEnabled(location), offered) << c.primary << " " << location;
            EXPECT_EQ(dialog.buttonStyle(location), location == c.primary ? inset : raised);
            const bool arm = location == loc::LA || location == loc::RA;
            EXPECT_EQ(dialog.buttonVisible(location), !arm || c.mechType == 1);
        }
        EXPECT_EQ(dialog.primaryLabel(), MultiAreaDialog::locationLabel(c.primary));
        EXPECT_EQ(dialog.secondaryLabel(), "Secondary Location:");
    }
    EXPECT_EQ(MultiAreaDialog::locationLabel(loc::CT), std::string("Center Torso:"));
    EXPECT_EQ(MultiAreaDialog::buttonCaption(loc::RA), std::string("RA"));
}

TEST(MultiArea, CountsStayInsideTheirScrollBars) {
    Fixture f;  // LT has 10 free slots at 20 tons
    MultiAreaDialog dialog(f.design, opening(loc::LT, 10, 11));
    EXPECT_EQ(dialog.primaryCount(), (Bounded{10, 0, 10}));
    EXPECT_EQ(dialog.secondaryCount(), (Bounded{0, 0, 12}));
    EXPECT_EQ(dialog.needed(), 11);
    EXPECT_FALSE(dialog.confirmEnabled());
    dialog.setPrimaryCount(14);
    EXPECT_EQ(dialog.primaryCount().value, 10);
    dialog.setPrimaryCount(-2);
    EXPECT_EQ(dialog.primaryCount().value, 0);

    dialog.setPrimaryCount(9);
    dialog.chooseSecondary(loc::CT);  // 2 free: the rest is limited to them
    EXPECT_EQ(dialog.secondaryLabel(), "Center Torso:");
    EXPECT_EQ(dialog.secondaryCount(), (Bounded{2, 0, 2}));
    EXPECT_TRUE(dialog.confirmEnabled());
    dialog.setSecondaryCount(1);
    EXPECT_FALSE(dialog.confirmEnabled());
    dialog.setPrimaryCount(10);
    EXPECT_TRUE(dialog.confirmEnabled());

    // Another neighbour: the first one's button rises again.
    dialog.chooseSecondary(loc::LA);
    EXPECT_EQ(dialog.buttonStyle(loc::CT), raised);
    EXPECT_EQ(dialog.buttonStyle(loc::LA), inset);
    EXPECT_EQ(dialog.chosenSecondary(), loc::LA);
    EXPECT_EQ(dialog.secondaryCount(), (Bounded{1, 0, 6}));
    // A button that is not offered does nothing.
    dialog.chooseSecondary(loc::RT);
    EXPECT_EQ(dialog.chosenSecondary(), loc::LA);
}

TEST(MultiArea, ASecondaryCountNeedsAChosenLocation) {
    Fixture f;
    MultiAreaDialog dialog(f.design, opening(loc::LT, 10, 12));
    dialog.setSecondaryCount(2);
    EXPECT_FALSE(dialog.confirmEnabled());
    PlacementRequest request = opening(loc::LT, 10, 12);
    EXPECT_FALSE(dialog.confirm(request));
    EXPECT_EQ(request.altLocation, loc::LT);
    EXPECT_TRUE(dialog.isOpen());
}

TEST(MultiArea, ConfirmAbortAndCloseBoxWriteTheRequest) {
    Fixture f;
    {
        MultiAreaDialog dialog(f.design, opening(loc::LT, 7, 7));
        PlacementRequest request = opening(loc::LT, 7, 7);
        ASSERT_TRUE(dialog.confirm(request));
        EXPECT_EQ(fields(request), fields(PlacementRequest{loc::LT, 7, 0, 0, 7}));
        EXPECT_FALSE(dialog.isOpen());
        EXPECT_FALSE(dialog.buttonEnabled(loc::CT));
    }
    for (bool closeBox : {false, true}) {
        MultiAreaDialog dialog(f.design, opening(loc::LT, 7, 7));
        PlacementRequest request = opening(loc::LT, 7, 7);
        if (closeBox)
            dialog.closeBox(request);
        else
            dialog.abort(request);
        EXPECT_EQ(fields(request), fields(PlacementRequest{0, 0, 0, 0, 7}));
        EXPECT_FALSE(dialog.isOpen());
    }
}

// A host whose dialog is the dialog logic, answered by a script.
class DialogHost : public RecordingHost {
public:
    std::function<void(MultiAreaDialog&, PlacementRequest&)> script;
    const MechDesign* design = nullptr;
    int opened = 0;

    void chooseSplit(PlacementRequest& request) override {
        ++opened;
        MultiAreaDialog dialog(*design, request);
        script(dialog, request);
        ASSERT_FALSE(dialog.isOpen());
    }
};

struct DialogFixture {
    Fixture f;
    DialogHost host;
    Editor editor{f.design, f.editor.table, host, f.editor.programFolder};
    DialogFixture() { host.design = &f.design; }

    void install(int mountedRow, int location) {
        installItem(editor, location, unplacedRowOf(f.design, mountedRow));
    }
};

TEST(MultiArea, TenCriticalsSplitSixAndFourOverLeftAndCentreTorso) {
    DialogFixture t;
    selectEngine(t.f.editor,
                 EngineType::Compact);  // a compact engine leaves the centre torso 5 free slots
    ASSERT_EQ(freeSlots(t.f.design, loc::CT), 5);
    fillUntilFree(t.f, loc::LT, 6);
    const int ac = addByName(t.f, 1, "AC/20");
    t.host.script = [](MultiAreaDialog& dialog, PlacementRequest& request) {
        EXPECT_EQ(dialog.primaryCount().value, 6);
        EXPECT_FALSE(dialog.confirmEnabled());
        dialog.chooseSecondary(loc::CT);
        EXPECT_EQ(dialog.secondaryCount().value, 4);
        EXPECT_TRUE(dialog.confirmEnabled());
        EXPECT_TRUE(dialog.confirm(request));
    };
    t.install(ac, loc::LT);
    EXPECT_EQ(t.host.opened, 1);
    EXPECT_TRUE(t.host.messages.empty());
    const auto slots = slotsOf(t.f.design, ac);
    const auto in = [&slots](int location) {
        return std::count_if(slots.begin(), slots.end(),
                             [location](const auto& s) { return s.first == location; });
    };
    EXPECT_EQ(in(loc::LT), 6);
    EXPECT_EQ(in(loc::CT), 4);
    EXPECT_EQ(freeSlots(t.f.design, loc::LT), 0);
    EXPECT_EQ(t.f.design.grid.at(loc::CT, 11).text, "AC/20");
    EXPECT_EQ(unplacedRowOf(t.f.design, ac), 0);
}

TEST(MultiArea, ConfirmingAtOnceWithRoomPlacesWhole) {
    DialogFixture t;
    toggleRestrictCriticals(t.f.editor);  // twelve free side-torso slots
    const int ac = addByName(t.f, 1, "AC/20");
    t.host.script = [](MultiAreaDialog& dialog, PlacementRequest& request) {
        EXPECT_EQ(dialog.primaryCount().value, 10);
        EXPECT_TRUE(dialog.confirmEnabled());
        EXPECT_TRUE(dialog.confirm(request));
    };
    t.install(ac, loc::RT);
    const auto slots = slotsOf(t.f.design, ac);
    ASSERT_EQ(slots.size(), 10u);
    EXPECT_EQ(slots.front(), (std::pair<int, int>{loc::RT, 1}));
    EXPECT_EQ(slots.back(), (std::pair<int, int>{loc::RT, 10}));
}

TEST(MultiArea, ClosingTheWindowLeavesTheItemWithoutAMessage) {
    DialogFixture t;
    const int ac = addByName(t.f, 1, "AC/20");
    const MechDesign before = t.f.design;
    t.host.script = [](MultiAreaDialog& dialog, PlacementRequest& request) {
        dialog.setSecondaryCount(3);  // no location chosen
        EXPECT_FALSE(dialog.confirm(request));
        dialog.closeBox(request);
    };
    t.install(ac, loc::LT);
    EXPECT_TRUE(t.host.messages.empty());
    EXPECT_EQ(t.f.design.grid, before.grid);
    EXPECT_EQ(t.f.design.unplaced, before.unplaced);
}

}  // namespace
}  // namespace tarvex::test
