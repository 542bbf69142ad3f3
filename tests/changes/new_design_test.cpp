/*
 * Tests that newDesign brings any design back to exactly the design a new Fixture starts with, and
 * that newMechCommand asks for confirmation before doing so. expectSameDesign compares two designs
 * field by field and slot by slot, then as a whole. heavilyEquipped drives a 100-ton design
 * through many editor menus, sets further options straight on the record and leaves it over its
 * tonnage. Each case builds an untouched fixture as the reference next to the one it changes.
 */
#include "changes/new_design.h"

#include <gtest/gtest.h>

#include <functional>

#include "changes/tonnage.h"
#include "model/armor.h"
#include "model/frame.h"
#include "model/slot_counts.h"
#include "model/slot_upkeep.h"
#include "model/summary.h"
#include "options/engine.h"
#include "options/heat_sinks.h"
#include "options/jump_jets.h"
#include "options/mech_type.h"
#include "options/structure.h"
#include "options/tech_base.h"
#include "options/walk.h"
#include "support/item_steps.h"

namespace tarvex::test {
namespace {

// Field by field first, so that a difference says where it is; then the whole record.
void expectSameDesign(const MechDesign& a, const MechDesign& b) {
    EXPECT_EQ(a.mechWeight, b.mechWeight);
    EXPECT_EQ(a.walk, b.walk);
    EXPECT_EQ(a.jumpRating, b.jumpRating);
    EXPECT_EQ(a.jumpBoosters, b.jumpBoosters);
    EXPECT_EQ(a.heatSinks, b.heatSinks);
    EXPECT_EQ(a.internalPoints, b.internalPoints);
    EXPECT_EQ(a.armor, b.armor);
    EXPECT_EQ(a.armorMaximum, b.armorMaximum);
    // Slot 0 is included; a failing slot prints its location, number and both texts.
    for (Location location : allLocations)
        for (int slot = 0; slot <= slotsPerLocation; ++slot)
            EXPECT_EQ(a.grid.at(location, slot), b.grid.at(location, slot))
                << location << "/" << slot << " " << a.grid.at(location, slot).text << " | "
                << b.grid.at(location, slot).text;
    EXPECT_EQ(a.mounted, b.mounted);
    EXPECT_EQ(a.unplaced, b.unplaced);
    EXPECT_EQ(a.specialValues.entries, b.specialValues.entries);
    EXPECT_EQ(a.tonnage, b.tonnage);
    // The whole comparison last, catching any field the lines above leave out.
    EXPECT_TRUE(a == b);
}

// Installs every waiting item it can into the locations in turn.
void installWhatFits(Fixture& f, std::initializer_list<Location> locations) {
    for (Location location : locations) {
        // Rows are tried from the end of the list; the guard skips an index that the list,
        // shortened by earlier installs, no longer reaches.
        for (int row = f.design.unplaced.size(); row >= 1; --row) {
            if (row > f.design.unplaced.size()) continue;
            const int n = itemCriticals(f.editor, f.design.unplaced[row].ref());
            // Items needing more criticals than the location has free stay waiting for a later
            // location.
            if (n > freeSlots(f.design, location)) continue;
            installItem(f.editor, location, row);
        }
    }
}

void heavilyEquipped(Fixture& f) {
    Editor& e = f.editor;
    MechDesign& d = f.design;
    setMechWeight(e, 100);
    setWalk(e, 4);
    selectEngine(e, EngineType::XL);
    selectGyro(e, GyroType::HeavyDuty);
    selectHeatSinkType(e, HeatSinkType::Double);
    setHeatSinks(e, 24);
    selectJumpJetType(e, JumpJetType::Improved);
    setJumpRating(e, 4);
    selectInternalType(e, InternalType::EndoSteel);
    selectArmorType(e, ArmorType::FerroFibrous);
    applyArmorPreset(e, maximumArmor);
    for (const char* name : {"Large Laser", "Medium Laser", "Small Laser"}) addByName(f, 1, name);
    for (int i = 0; i < 12; ++i) addByName(f, 1, "PPC");
    installWhatFits(f, {Location::LeftTorso, Location::RightTorso, Location::CenterTorso,
                        Location::LeftArm, Location::RightArm, Location::LeftLeg});
    int waiting = 0;
    // Only rows tied to a mounted item (mountedRow above 0) are counted.
    for (const UnplacedRow& r : d.unplaced.rows) waiting += r.mountedRow > 0 ? 1 : 0;
    // With 15 weapons mounted, the assertion lets at most nine of them wait.
    ASSERT_LT(waiting, d.mounted.count - 5) << "most weapons should be placed";
    // The options of other menus, as a loaded design could hold them.
    d.cockpit = Cockpit::Small;
    d.sensors = Sensors::LongRange;
    d.sensorsSecondary = true;
    d.artemisIV = Artemis::Lrms;
    d.turretLocation = TurretLocation::LeftTorso;
    d.myomer = Myomer::TripleStrength;
    d.runMascVisible = true;
    d.engineSecondary = true;
    d.battleValue = 1234;
    d.combatValue = 999;
    d.mechCost = 1.5e7f;
    d.designName = "Atlas AS7-D";
    // And more weapons than the frame can carry, left waiting.
    for (int i = 0; i < 3; ++i) addByName(f, 1, "PPC");
    // Recomputes the summary after the last additions, so the Total checked below includes the
    // three waiting PPCs.
    updateTonnageSummary(e);
    ASSERT_GT(d.tonnage[SummaryCategory::Total], 100.0f) << "the design should be over its tonnage";
}

TEST(NewDesign, GivesTheStartUpDesignFromAnyDesign) {
    struct Case {
        const char* what;
        std::function<void(Fixture&)> setUp;
    };
    const Case cases[] = {
        {"start-up", [](Fixture&) {}},
        {"a heavily equipped, over-weight omni quad with boosters",
         [](Fixture& f) {
             // Quad and the boosters are set before the heavy equipment and Omni after it, so
             // newDesign must undo each on top of the rest.
             selectMechType(f.editor, MechType::Quad);
             toggleJumpBoosters(f.editor);
             setJumpBoosters(f.editor, 3);
             heavilyEquipped(f);
             selectOmni(f.editor, OmniChoice::Omni);
             ASSERT_EQ(f.design.mechType, MechType::Quad);
         }},
        {"a heavily equipped, over-weight armless Clan design",
         [](Fixture& f) {
             heavilyEquipped(f);
             // Tech base, mech type and armor change after equipping, on a design that already
             // holds items from tech base 1.
             selectTechBase(f.editor, TechBase::Clan);
             selectMechType(f.editor, MechType::Armless);
             selectArmorType(f.editor, ArmorType::Reactive);
         }},
        {"a large XXL engine, compact gyro and laser heat sinks on a Clan frame",
         [](Fixture& f) {
             Editor& e = f.editor;
             selectTechBase(e, TechBase::Clan);
             setMechWeight(e, 100);
             setWalk(e, 5);
             selectEngine(e, EngineType::XXL);
             selectGyro(e, GyroType::Compact);
             selectHeatSinkType(e, HeatSinkType::Laser);
             setHeatSinks(e, 30);
             installWhatFits(f, {Location::LeftTorso, Location::RightTorso, Location::LeftLeg,
                                 Location::RightLeg});
             // The case must really reach a 500 rating with no message, or newDesign would be
             // tested from another state.
             ASSERT_EQ(f.design.engineRating, 500);
             ASSERT_TRUE(f.host.messages.empty());
         }},
        {"a 10-ton design at full speed",
         [](Fixture& f) {
             setMechWeight(f.editor, 10);
             setWalk(f.editor, 30);
             // The walk of 30 must be accepted on 10 tons for this case to test what it names.
             ASSERT_EQ(f.design.walk.value, 30);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // fresh is the reference: a Fixture that nothing has touched.
        Fixture fresh;
        Fixture f;
        c.setUp(f);
        // Only messages raised by newDesign itself count as failures; those from setting up are
        // skipped.
        const std::size_t messagesBefore = f.host.messages.size();
        newDesign(f.editor);
        for (std::size_t i = messagesBefore; i < f.host.messages.size(); ++i)
            ADD_FAILURE() << "New said: " << f.host.messages[i];
        expectSameDesign(f.design, fresh.design);
        EXPECT_TRUE(f.host.halts.empty());
        // busyDepth back at 0 means the busy pointer was restored.
        EXPECT_EQ(f.host.busyDepth, 0);
    }
}

TEST(NewDesign, KeepsTheArmorLockAndRestrictCriticals) {
    Fixture fresh;
    // The reference toggles both settings as well, so the final comparison expects newDesign to
    // keep them as toggled, with lockArmor and restrictCriticals both false.
    toggleArmorLock(fresh.editor);
    toggleRestrictCriticals(fresh.editor);

    Fixture f;
    toggleArmorLock(f.editor);
    toggleRestrictCriticals(f.editor);
    selectMechType(f.editor, MechType::Quad);
    setMechWeight(f.editor, 45);
    addByName(f, 1, "Medium Laser");
    newDesign(f.editor);
    EXPECT_FALSE(f.design.lockArmor);
    EXPECT_FALSE(f.design.restrictCriticals);
    // After the quad, the side torsos and the arms must again have 12 slots each.
    for (Location location :
         {Location::LeftTorso, Location::RightTorso, Location::LeftArm, Location::RightArm})
        EXPECT_EQ(f.design.grid.slotCount(location), 12);
    expectSameDesign(f.design, fresh.design);
}

TEST(NewDesign, TheCommandAsksFirst) {
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        Fixture fresh;
        Fixture f;
        heavilyEquipped(f);
        const MechDesign before = f.design;
        // Queues the answer the host gives to the confirmation; exactly one question must be
        // asked.
        f.host.confirmAnswers.push_back(yes);
        EXPECT_EQ(newMechCommand(f.editor), yes);
        ASSERT_EQ(f.host.confirmations.size(), 1u);
        EXPECT_EQ(f.host.confirmations[0],
                  "All information will be lost!! Are you sure you wish to clear the current "
                  "mech?");
        // Yes gives the start-up design; no leaves the heavy design untouched down to each field.
        EXPECT_TRUE(f.design == (yes ? fresh.design : before));
    }
}

}  // namespace
}  // namespace tarvex::test
