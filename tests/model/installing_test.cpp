/*
 * Checks how an unplaced item is put into the critical grid. It covers the placement rules that
 * refuse a location, filling from the lowest free slot, Artemis fire-control slots that spill
 * between centre torso and head, and split placement through the host's dialog. Items reach the
 * unplaced list through putOnDesign or addByName and are installed by row and location. Results
 * are read back from the grid, the unplaced list and the recording host's messages and requests.
 * Each refusal is expected to show one message and leave the grid and the unplaced list exactly as
 * before.
 */
#include "model/installing.h"

#include <gtest/gtest.h>

#include <functional>

#include "model/item_lists.h"
#include "model/slot_upkeep.h"
#include "options/engine.h"
#include "support/item_steps.h"

namespace tarvex::test {
namespace {

// Builds a reference into the internal list for a tech base and index, narrowing both to 16 bits.
ItemRef internalItem(int techBase, int index) {
    return ItemRef{static_cast<std::int16_t>(techBase), ListType::Internal,
                   static_cast<std::int16_t>(index)};
}

// Puts the item on the design (a list 7 item straight into the critical list, as the
// options do) and answers its UnplacedList row.
int putOnDesign(Fixture& f, const ItemRef& ref) {
    if (ref.listType == ListType::Internal)
        appendUnplaced(f.design, ref, 0);
    else
        addMounted(f.editor, ref);
    // The new row is the last one, so the list size is its row number.
    return f.design.unplaced.size();
}

void installUnplaced(Fixture& f, int row, Location location) {
    installItem(f.editor, location, row);
}

int placedIn(const MechDesign& d, Location location, const ItemRef& ref) {
    int n = 0;
    // Slots count from 1 to slotCount. A slot matches only when base, list and index all agree, so
    // the result counts the slots one item fills in that location.
    for (int s = 1; s <= d.grid.slotCount(location); ++s) {
        const SlotEntry& e = d.grid.at(location, s);
        if (e.techBase == ref.techBase && e.listType == ref.listType && e.content == ref.itemIndex)
            ++n;
    }
    return n;
}

// One placement case: setup prepares the design, item names what to add, and message holds the
// expected refusal.
struct RuleCase {
    const char* label;
    std::function<void(Fixture&)> setup;
    std::function<ItemRef()> item;
    Location location;
    std::string message;  // empty: placed
};

ItemRef named(const char* name) {
    // Looks an item up by name in tech base 1.
    return findItem(1, name);
}

void placeFirst(Fixture& f, const char* name, Location location) {
    // Adds and installs an item, so that a later case finds it already in place.
    installUnplaced(f, putOnDesign(f, named(name)), location);
}

void none(Fixture&) {}

const std::string handMessage(const char* name) {
    // Builds the hand actuator refusal for a hatchet or a sword.
    return std::string("A ") + name + " must be installed to an arm with a hand actuator!";
}

class PlacementRules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(PlacementRules, FirstBrokenRuleRefusesAndChangesNothing) {
    const RuleCase& c = GetParam();
    Fixture f;
    c.setup(f);
    const ItemRef ref = c.item();
    const int row = putOnDesign(f, ref);
    // Setup may leave messages of its own; clearing them here keeps only those of the install
    // under test.
    f.host.messages.clear();
    // A full copy of the design to compare against after a refusal.
    const MechDesign before = f.design;
    installUnplaced(f, row, c.location);
    if (c.message.empty()) {
        EXPECT_TRUE(f.host.messages.empty()) << f.host.messages.front();
        // A success fills exactly as many slots as the item has criticals and removes its row.
        EXPECT_EQ(placedIn(f.design, c.location, ref), itemCriticals(f.editor, ref));
        EXPECT_EQ(f.design.unplaced.size(), before.unplaced.size() - 1);
    } else {
        ASSERT_EQ(f.host.messages.size(), 1u);
        EXPECT_EQ(f.host.messages[0], c.message);
        // Refusals carry the program's title.
        EXPECT_EQ(f.host.titles[0], "Tarvex");
        EXPECT_EQ(f.design.grid, before.grid);
        EXPECT_EQ(f.design.unplaced, before.unplaced);
    }
}

// Setup variants: a quad design, and an XL engine, which the supercharger cases show lets a side
// torso take a supercharger.
const auto quad = [](Fixture& f) { f.design.mechType = MechType::Quad; };
const auto xlEngine = [](Fixture& f) { f.design.engine = EngineType::XL; };

// Cases are grouped by rule. Jump jets need a leg or torso, and quad front legs count as legs. A
// supercharger needs a location with an engine critical. Inner Sphere CASE needs a torso while
// CASE II does not, and one CASE of either kind is the limit per location. A hatchet and a sword
// exclude each other and need an arm with a hand actuator, which clearing right arm slot 4 takes
// away. A grenade launcher needs a torso, and a zero-critical item is refused anywhere. Each label
// names its generated test.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlacementRules,
    ::testing::Values(
        RuleCase{"ZeroCriticals", none,
                 [] { return internalItem(1, internal_item::targetingComputer); },
                 Location::LeftTorso,
                 "I cannot install an item with 0 criticals.  Either remove the item, or modify "
                 "your mech to fix this problem."},
        RuleCase{"JetInHead", none, [] { return internalItem(1, internal_item::jumpJet); },
                 Location::Head, "You must install Jump Jets into a leg or torso location!"},
        RuleCase{"JetInArm", none, [] { return internalItem(1, internal_item::jumpJet); },
                 Location::RightArm, "You must install Jump Jets into a leg or torso location!"},
        RuleCase{"ImprovedJetInArm", none,
                 [] { return internalItem(1, internal_item::improvedJumpJet); }, Location::LeftArm,
                 "You must install Jump Jets into a leg or torso location!"},
        RuleCase{"JetInQuadFrontLeg", quad, [] { return internalItem(1, internal_item::jumpJet); },
                 Location::LeftArm, ""},
        RuleCase{"JetInLeg", none, [] { return internalItem(1, internal_item::jumpJet); },
                 Location::LeftLeg, ""},
        RuleCase{"SuperchargerSideTorsoStandard", none,
                 [] { return internalItem(1, internal_item::superchargerIS); }, Location::LeftTorso,
                 "You must install a Supercharger into a location that has an Engine critical!"},
        RuleCase{"SuperchargerSideTorsoXL", xlEngine,
                 [] { return internalItem(1, internal_item::superchargerIS); }, Location::LeftTorso,
                 ""},
        RuleCase{"SuperchargerArmXL", xlEngine,
                 [] { return internalItem(1, internal_item::superchargerIS); }, Location::LeftArm,
                 "You must install a Supercharger into a location that has an Engine critical!"},
        RuleCase{"SuperchargerCentre", none,
                 [] { return internalItem(1, internal_item::superchargerIS); },
                 Location::CenterTorso, ""},
        RuleCase{"CaseInArm", none, [] { return named("CASE"); }, Location::LeftArm,
                 "Inner Sphere CASE can only be installed to a Torso location!"},
        RuleCase{"CaseIIInArm", none, [] { return named("CASE II"); }, Location::LeftArm, ""},
        RuleCase{"SecondCase", [](Fixture& f) { placeFirst(f, "CASE", Location::RightTorso); },
                 [] { return named("CASE II"); }, Location::RightTorso,
                 "Only 1 CASE per slot is needed, multiple CASE units are not needed."},
        RuleCase{"CaseBesideCaseII",
                 [](Fixture& f) { placeFirst(f, "CASE II", Location::LeftTorso); },
                 [] { return named("CASE"); }, Location::LeftTorso,
                 "Only 1 CASE per slot is needed, multiple CASE units are not needed."},
        RuleCase{"HatchetInArm", none, [] { return named("Hatchet"); }, Location::LeftArm, ""},
        RuleCase{"SwordBesideHatchet",
                 [](Fixture& f) { placeFirst(f, "Hatchet", Location::LeftArm); },
                 [] { return named("Sword"); }, Location::LeftArm,
                 "There's already a Hatchet installed in that location!"},
        RuleCase{"HatchetBesideSword",
                 [](Fixture& f) { placeFirst(f, "Sword", Location::RightArm); },
                 [] { return named("Hatchet"); }, Location::RightArm,
                 "There's already a Sword installed in that location!"},
        RuleCase{"SwordWithoutHand", [](Fixture& f) { clearSlot(f.editor, Location::RightArm, 4); },
                 [] { return named("Sword"); }, Location::RightArm, handMessage("Sword")},
        RuleCase{"HatchetInTorso", none, [] { return named("Hatchet"); }, Location::LeftTorso,
                 handMessage("Hatchet")},
        RuleCase{"HatchetOnQuad", quad, [] { return named("Hatchet"); }, Location::LeftArm,
                 handMessage("Hatchet")},
        RuleCase{"GrenadeLauncherInHead", none, [] { return named("Grenade Launcher"); },
                 Location::Head, "You must install a Grenade Launcher to a Torso location!"},
        RuleCase{"GrenadeLauncherInCentre", none, [] { return named("Grenade Launcher"); },
                 Location::CenterTorso, ""},
        RuleCase{"NoRoom", none, [] { return named("PPC"); }, Location::CenterTorso,
                 "Not enough room to install that item in that location!"}),
    [](const ::testing::TestParamInfo<RuleCase>& info) { return info.param.label; });

TEST(Installing, PlacesIntoTheLowestEmptySlotsAndDeletesTheRow) {
    Fixture f;
    const int laser = addByName(f, 1, "Small Laser");
    // The laser takes left torso slot 1. Clearing that slot sends the laser back to the list and
    // leaves slot 1 as the lowest free slot.
    installRow(f, laser, Location::LeftTorso);
    const int ppc = addByName(f, 1, "PPC");
    clearSlot(f.editor, Location::LeftTorso, 1);  // the small laser back to the list, slot 1 empty
    installRow(f, ppc, Location::LeftTorso);
    // The three-critical PPC fills slots 1 to 3, starting at the freed slot 1.
    EXPECT_EQ(slotsOf(f.design, ppc),
              (std::vector<std::pair<Location, int>>{
                  {Location::LeftTorso, 1}, {Location::LeftTorso, 2}, {Location::LeftTorso, 3}}));
    const SlotEntry& e = f.design.grid.at(Location::LeftTorso, 2);
    const ItemRef ref = findItem(1, "PPC");
    EXPECT_EQ(e.ref(), ref);
    EXPECT_EQ(e.text, "PPC");
    EXPECT_EQ(e.flags, 0);
    // Row 0 means the item has no unplaced row: the placed PPC has none, and the returned laser
    // has one.
    EXPECT_EQ(unplacedRowOf(f.design, ppc), 0);
    EXPECT_NE(unplacedRowOf(f.design, laser), 0);
}

// The fire-control unit of a launcher may sit in the head when the centre torso is a
// slot short, and the other way round.
TEST(Installing, ArtemisIVSpillsFromCentreTorsoIntoHead) {
    Fixture f;
    selectGyro(f.editor, GyroType::Compact);  // a compact gyro frees one centre torso slot
    // Three free centre torso slots are one short of the four criticals the launcher needs with
    // Artemis IV.
    ASSERT_EQ(freeSlots(f.design, Location::CenterTorso), 3);
    f.design.artemisIV = Artemis::Lrms;  // LRMs
    const int lrm = addByName(f, 1, "LRM 15");
    EXPECT_EQ(itemCriticals(f.editor, findItem(1, "LRM 15")), 4);
    installRow(f, lrm, Location::CenterTorso);
    // The spill is silent and shows no message.
    EXPECT_TRUE(f.host.messages.empty());
    const auto slots = slotsOf(f.design, lrm);
    ASSERT_EQ(slots.size(), 4u);
    // The fire-control slot lands in head slot 4 and is listed first. The three launcher slots
    // stay in the centre torso with no flags.
    EXPECT_EQ(slots[0], (std::pair<Location, int>{Location::Head, 4}));
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(slots[i].first, Location::CenterTorso);
        EXPECT_EQ(f.design.grid.at(Location::CenterTorso, slots[i].second).text, "LRM 15");
        EXPECT_EQ(f.design.grid.at(Location::CenterTorso, slots[i].second).flags, 0);
    }
    EXPECT_EQ(f.design.grid.at(Location::Head, 4).text, "Artemis IV FCS");
    // Only the fire-control slot carries the artemis flag.
    EXPECT_EQ(f.design.grid.at(Location::Head, 4).flags, slotflag::artemis);

    // Uninstalling any of its slots takes the launcher out whole.
    clearSlot(f.editor, Location::Head, 4);
    EXPECT_TRUE(slotsOf(f.design, lrm).empty());
    EXPECT_EQ(f.design.grid.at(Location::Head, 4).flags, 0);
    // The centre torso is back to three free slots, so nothing of the launcher remains there.
    EXPECT_EQ(freeSlots(f.design, Location::CenterTorso), 3);
}

TEST(Installing, ArtemisVSpillNeedsTwoFreeSlotsInThePartner) {
    Fixture f;
    selectGyro(f.editor, GyroType::Compact);
    f.design.artemisV = Artemis::Srms;         // SRMs
    const int srm = addByName(f, 1, "SRM 6");  // 2 criticals, 4 with Artemis V
    // With two centre torso slots left, two criticals must go to the head, which has just one free
    // slot here, so the whole install is refused.
    fillUntilFree(f, Location::CenterTorso, 2);
    installRow(f, srm, Location::CenterTorso);
    ASSERT_EQ(f.host.messages.size(), 1u);
    EXPECT_EQ(f.host.messages[0], "Not enough room to install that item in that location!");
    EXPECT_TRUE(slotsOf(f.design, srm).empty());

    // Head sensors moved out (as the cockpit options can): two free head slots.
    f.design.grid.at(Location::Head, 5).content = 0;
    installRow(f, srm, Location::CenterTorso);
    // The count stays at one, because the second install adds no message.
    EXPECT_EQ(f.host.messages.size(), 1u);
    EXPECT_EQ(f.design.grid.at(Location::Head, 4).text, "Artemis V FCS");
    EXPECT_EQ(f.design.grid.at(Location::Head, 5).text, "Artemis V FCS");
    EXPECT_EQ(f.design.grid.at(Location::Head, 5).flags, slotflag::artemis);
    EXPECT_EQ(slotsOf(f.design, srm).size(), 4u);
}

TEST(Installing, ArtemisSlotsAreTheLastOfAWholeLauncher) {
    struct Case {
        // Both Artemis settings are cast from integers. The cases give one fire-control slot, two,
        // or none, and any such slots always come after the launcher's three.
        int artemisIV;
        int artemisV;
        std::vector<std::string> texts;
    };
    for (const Case& c :
         {Case{3, 1, {"LRM 15", "LRM 15", "LRM 15", "Artemis IV FCS"}},
          Case{1, 4, {"LRM 15", "LRM 15", "LRM 15", "Artemis V FCS", "Artemis V FCS"}},
          Case{2, 1, {"LRM 15", "LRM 15", "LRM 15"}}}) {
        Fixture f;
        f.design.artemisIV = static_cast<Artemis>(c.artemisIV);
        f.design.artemisV = static_cast<Artemis>(c.artemisV);
        const int lrm = addByName(f, 1, "LRM 15");
        installRow(f, lrm, Location::LeftTorso);
        std::vector<std::string> texts;
        // Texts are collected in slotsOf order, which is how the cases show the FCS slots last.
        for (const auto& [l, s] : slotsOf(f.design, lrm))
            texts.push_back(f.design.grid.at(l, s).text);
        EXPECT_EQ(texts, c.texts);
    }
}

TEST(Installing, SplittableItemInHeadOrLegOpensNoDialog) {
    Fixture f;
    const int ac = addByName(f, 1, "AC/10");  // 7 criticals, may be split
    for (Location location : {Location::Head, Location::LeftLeg}) {
        // Head and leg take no split, so no dialog opens. Each install is refused with a message
        // instead, two in all, and the item stays unplaced.
        installRow(f, ac, location);
        EXPECT_TRUE(f.host.splitRequests.empty());
    }
    EXPECT_EQ(f.host.messages.size(), 2u);
    EXPECT_NE(unplacedRowOf(f.design, ac), 0);
}

TEST(Installing, AbortedSplitLeavesTheItemWithoutAMessage) {
    Fixture f;
    const int ac = addByName(f, 1, "AC/20");
    installRow(f, ac, Location::LeftTorso);  // the recording host aborts
    ASSERT_EQ(f.host.splitRequests.size(), 1u);
    const PlacementRequest& asked = f.host.splitRequests[0];
    // The request offers the left torso as both primary and alternative, with all 10 criticals in
    // the primary.
    EXPECT_EQ(asked.primLocation, Location::LeftTorso);
    EXPECT_EQ(asked.altLocation, Location::LeftTorso);
    EXPECT_EQ(asked.primQty, 10);
    EXPECT_EQ(asked.needed, 10);
    // An aborted dialog is silent and leaves the row in place.
    EXPECT_TRUE(f.host.messages.empty());
    EXPECT_NE(unplacedRowOf(f.design, ac), 0);
}

// Whatever a dialog hands back, the placement never writes a slot twice, never uses
// the primary location as its own partner and never overfills a location.
TEST(Installing, UnsoundSplitAnswersPlaceNothing) {
    // Each answer holds a primary location and its count, an optional secondary and its count, and
    // the needed total of 10. The left torso has six free slots.
    const std::vector<PlacementRequest> answers{
        {Location::LeftTorso, 6, Location::LeftTorso, 4, 10},  // the primary as secondary
        {Location::LeftTorso, 6, std::nullopt, 4, 10},   // a secondary count without a location
        {Location::LeftTorso, 10, std::nullopt, 0, 10},  // more than the location holds
        {Location::LeftTorso, 2, Location::CenterTorso, 8, 10},  // more than the centre torso holds
    };
    for (const PlacementRequest& answer : answers) {
        Fixture f;
        const int ac = addByName(f, 1, "AC/20");
        fillUntilFree(f, Location::LeftTorso, 6);
        const MechDesign before = f.design;
        // The host hands back this answer instead of aborting.
        f.host.splitAnswers = {answer};
        installRow(f, ac, Location::LeftTorso);
        EXPECT_EQ(f.design.grid, before.grid);
        EXPECT_EQ(f.design.unplaced, before.unplaced);
        ASSERT_EQ(f.host.messages.size(), 1u);
        // Every unsound answer ends in the same room message, with the grid and the unplaced list
        // unchanged.
        EXPECT_EQ(f.host.messages[0], "Not enough room to install that item in that location!");
    }
}

}  // namespace
}  // namespace tarvex::test
