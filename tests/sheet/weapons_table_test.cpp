/*
 * Tests for the weapons and equipment table of the record sheet. sheetTable rewrites a few
 * database rows to known figures, and TableFixture mounts those items into a design's list and
 * slots and draws the table through a SheetPen into a RecordingPrinter. The rows are then read
 * back by height. The tests cover the column layout, merging of identical items, tech-base and
 * turret marks, Artemis fire-control rows, labels for split items, Clan CASE rows, option rows,
 * weight formatting, the halt on an item with no slots, and the closing line that stays in place
 * however long the table runs.
 */
#include "sheet/weapons_table.h"

#include <gtest/gtest.h>

#include "sheet/sheet_support.h"

namespace tarvex::test {
namespace {

using Texts = std::vector<std::string>;

// References into the rows that sheetTable rewrites, so each test knows the figures it should see
// printed.
constexpr ItemRef mediumLaser{1, ListType::Energy, 1};
constexpr ItemRef lrm10{1, ListType::Missile, 1};
constexpr ItemRef streakSrm2{1, ListType::Missile, 2};
constexpr ItemRef srm6{1, ListType::Missile, 3};
constexpr ItemRef isAmmo{1, ListType::BallisticAmmo, 1};
constexpr ItemRef erMediumLaser{2, ListType::Energy, 1};
constexpr ItemRef clanAmmo{2, ListType::BallisticAmmo, 1};
constexpr ItemRef otherClanAmmo{2, ListType::BallisticAmmo, 2};
constexpr ItemRef caseII{2, ListType::Other, 1};

// The shipped database with the rows these tests use rewritten to known figures.
EquipmentTable sheetTable() {
    // The records are overwritten first and recognise() is run afterwards, so the table works from
    // the rewritten records.
    EquipmentTable t = shippedTable();
    t.at(1, ListType::Energy, 1) = weapon("Medium Laser", 1.0f, 3, 5, {"-", "3", "6", "9"});
    t.at(1, ListType::Missile, 1) = weapon("LRM 10", 5.0f, 4, 1, {"6", "7", "14", "21"});
    t.at(1, ListType::Missile, 2) = weapon("Streak SRM 2", 1.5f, 2, 2, {"-", "3", "6", "9"});
    t.at(1, ListType::Missile, 3) = weapon("SRM 6", 3.0f, 4, 2, {"-", "3", "6", "9"});
    t.at(1, ListType::BallisticAmmo, 1) =
        weapon("AC/10 Ammo", 1.0f, 0, 0, {"-", "-", "-", "-"}, true);
    t.at(2, ListType::Energy, 1) = weapon("ER Medium Laser", 1.0f, 5, 7, {"-", "5", "10", "15"});
    t.at(2, ListType::BallisticAmmo, 1) =
        weapon("LB 10-X Ammo", 1.0f, 0, 0, {"-", "-", "-", "-"}, true);
    t.at(2, ListType::BallisticAmmo, 2) =
        weapon("AC/20 Ammo", 1.0f, 0, 0, {"-", "-", "-", "-"}, true);
    t.at(2, ListType::Other, 1) = weapon("CASE II", 0.5f, 0, 0, {"-", "-", "-", "-"});
    t.recognise();
    return t;
}

struct TableFixture {
    // Declared before f, so the fixture is built over this table and the design refers to it.
    EquipmentTable table = sheetTable();
    Fixture f{table};
    MechDesign& d = f.design;

    int put(ItemRef ref, std::initializer_list<std::pair<Location, int>> slots,
            std::int16_t flags = 0) {
        return mount(d, table, ref, slots, flags);
    }
    // Top 1000 is the default, which puts the column heads at 1300 and the first row at 1500.
    RecordingPrinter print(int top = 1000) {
        RecordingPrinter p;
        SheetPen pen(p);
        printWeaponsTable(f.editor, pen, top);
        return p;
    }
};

// With the table at 1000 the column heads are at 1300 and the rows from 1500 on.
constexpr int firstRow = 1500;
// Row k lies 150 below row k - 1; for example, row 3 is at 1500 + 450 = 1950.
int rowY(int k) {
    return firstRow + 150 * k;
}

TEST(WeaponsTable, HeadsAndRowColumns) {
    TableFixture t;
    t.put(mediumLaser, {{Location::RightArm, 5}});
    const RecordingPrinter p = t.print();
    EXPECT_EQ(p.find("Weapons and Equipment").x, 2670);
    EXPECT_EQ(p.find("Weapons and Equipment").y, 1000);
    EXPECT_EQ(p.find("Weapons and Equipment").size, 10);
    EXPECT_EQ(p.row(1300), (Texts{" #", "Item Name", "Loc", "Wgt", "Heat", "Dmg", "Min", "Short",
                                  "Med", "Long"}));
    std::vector<int> xs;
    for (const SheetText& s : p.texts)
        if (s.y == firstRow) xs.push_back(s.x);
    // Ten columns, with fixed x positions independent of the text's width.
    EXPECT_EQ(xs, (std::vector<int>{100, 340, 3500, 4100, 4600, 5100, 5600, 6000, 6500, 6900}));
    EXPECT_EQ(p.row(firstRow),
              (Texts{"1", "Medium Laser", "RA", "1", "3", "5", "-", "3", "6", "9"}));
}

// Only items with the same name, location and facing merge, and rows keep the order in which items
// first appear. Two front lasers in RA give a count of 2; the LA laser stands alone. The two rear
// RT lasers merge into one bracketed row ahead of the front RT laser, because a rear RT laser was
// mounted first.
TEST(WeaponsTable, MergesIdenticalItemsInOnePlacementOnly) {
    TableFixture t;
    t.put(mediumLaser, {{Location::RightArm, 5}});
    t.put(mediumLaser, {{Location::RightArm, 6}});
    t.put(mediumLaser, {{Location::LeftArm, 5}});
    t.put(mediumLaser, {{Location::RightTorso, 1}}, slotflag::rear);
    t.put(mediumLaser, {{Location::RightTorso, 2}});
    t.put(mediumLaser, {{Location::RightTorso, 3}}, slotflag::rear);
    const RecordingPrinter p = t.print();
    EXPECT_EQ(p.row(rowY(0))[0] + p.row(rowY(0))[1] + p.row(rowY(0))[2], "2Medium LaserRA");
    EXPECT_EQ(p.row(rowY(1))[0] + p.row(rowY(1))[1] + p.row(rowY(1))[2], "1Medium LaserLA");
    EXPECT_EQ(p.row(rowY(2))[0] + p.row(rowY(2))[1] + p.row(rowY(2))[2], "2(Medium Laser)RT");
    EXPECT_EQ(p.row(rowY(3))[0] + p.row(rowY(3))[1] + p.row(rowY(3))[2], "1Medium LaserRT");
    EXPECT_TRUE(p.row(rowY(4)).empty());
}

TEST(WeaponsTable, MarksItemsOfTheOtherTechBase) {
    TableFixture clan;
    clan.d.techBase = TechBase::Clan;
    clan.put(mediumLaser, {{Location::LeftArm, 5}});
    // A marker is added only when the item's tech base differs from the design's; a turret mount
    // adds "(T)" before it.
    EXPECT_EQ(clan.print().row(firstRow)[1], "Medium Laser (IS)");

    TableFixture inner;
    inner.put(erMediumLaser, {{Location::RightTorso, 1}}, slotflag::turret);
    EXPECT_EQ(inner.print().row(firstRow)[1], "ER Medium Laser (T) (C)");
}

// Each Artemis row follows its launcher's row and takes its quantity and location; a rear
// launcher's fire-control row is bracketed too. The Streak launcher gets no fire-control row.
TEST(WeaponsTable, ArtemisLaunchersGetTheirFireControlRow) {
    TableFixture t;
    t.d.artemisIV = Artemis::Lrms;  // LRMs
    t.d.artemisV = Artemis::Srms;   // SRMs
    t.put(lrm10, {{Location::LeftTorso, 1}, {Location::LeftTorso, 2}});
    t.put(lrm10, {{Location::LeftTorso, 3}, {Location::LeftTorso, 4}});
    t.put(srm6, {{Location::RightTorso, 1}}, slotflag::rear);
    t.put(streakSrm2, {{Location::RightTorso, 2}});
    const RecordingPrinter p = t.print();
    EXPECT_EQ(p.row(rowY(0)), (Texts{"2", "LRM 10", "LT", "5", "4", "1", "6", "7", "14", "21"}));
    EXPECT_EQ(p.row(rowY(1)),
              (Texts{"2", "Artemis IV FCS", "LT", "1", "-", "-", "-", "-", "-", "-"}));
    EXPECT_EQ(p.row(rowY(2)), (Texts{"1", "(SRM 6)", "RT", "3", "4", "2", "-", "3", "6", "9"}));
    EXPECT_EQ(p.row(rowY(3)),
              (Texts{"1", "(Artemis V FCS)", "RT", "1.5", "-", "-", "-", "-", "-", "-"}));
    EXPECT_EQ(p.row(rowY(4))[1], "Streak SRM 2");
    EXPECT_EQ(p.row(rowY(4))[3], "1.5");
    EXPECT_TRUE(p.row(rowY(5)).empty());
}

// A launcher over the head and centre torso is named after the location of its launcher
// slots, its fire-control row after the other one.
TEST(WeaponsTable, HeadAndCentreTorsoLabelsSwapForTheFireControlRow) {
    TableFixture t;
    t.d.artemisIV = Artemis::Lrms;
    t.put(lrm10, {{Location::Head, 4}, {Location::CenterTorso, 11}});
    // Marking the CT slot as the fire-control slot labels the launcher HD and its fire-control row
    // CT. Clearing the mark below swaps the two labels.
    t.d.grid.at(Location::CenterTorso, 11).text = "Artemis IV FCS";
    t.d.grid.at(Location::CenterTorso, 11).flags = slotflag::artemis;
    const RecordingPrinter withArtemisSlot = t.print();
    EXPECT_EQ(withArtemisSlot.row(rowY(0))[2], "HD");
    EXPECT_EQ(withArtemisSlot.row(rowY(1))[1], "Artemis IV FCS");
    EXPECT_EQ(withArtemisSlot.row(rowY(1))[2], "CT");

    t.d.grid.at(Location::CenterTorso, 11).text = "LRM 10";
    t.d.grid.at(Location::CenterTorso, 11).flags = 0;
    const RecordingPrinter withLauncherSlot = t.print();
    EXPECT_EQ(withLauncherSlot.row(rowY(0))[2], "CT");
    EXPECT_EQ(withLauncherSlot.row(rowY(1))[2], "HD");
}

TEST(WeaponsTable, SplitItemsByTheirFirstTwoLocations) {
    struct Case {
        Location first;
        Location second;
        const char* biped;
        const char* quad;
    };
    // A biped pairs a torso with its arm (LA/LT) or with the center torso; a quad prints "--" for
    // the torso-arm pair. An item spilling from an arm into a leg shows only the arm on a biped,
    // but "FLL" on a quad. A torso with a leg shows only the torso.
    for (const Case& c : {Case{Location::LeftTorso, Location::LeftArm, "LA/LT", "--"},
                          Case{Location::LeftTorso, Location::CenterTorso, "LT/CT", "LT/CT"},
                          Case{Location::CenterTorso, Location::RightTorso, "RT/CT", "RT/CT"},
                          Case{Location::RightTorso, Location::RightArm, "RA/RT", "--"},
                          Case{Location::LeftArm, Location::LeftLeg, "LA", "FLL"},
                          Case{Location::RightTorso, Location::RightLeg, "RT", "RT"}}) {
        // The expectation picks the quad label for code 3 and the biped label for code 1.
        for (int type : {1, 3}) {
            TableFixture t;
            t.d.mechType = *choiceFromCode<MechType>(type);
            // The center torso's first slot here is 11, and the other locations start at 5.
            t.put(mediumLaser,
                  {{c.first, c.first == Location::CenterTorso ? 11 : 5}, {c.second, 6}});
            EXPECT_EQ(t.print().row(firstRow)[2], type == 3 ? c.quad : c.biped)
                << c.first << "/" << c.second << " type " << type;
        }
    }
}

// Clan designs carry CASE wherever explosives lie; the sheet says so once per location.
TEST(WeaponsTable, ClanCaseRowOncePerLocationWithExplosives) {
    // The CASE row has no quantity and no weight, and dashes in every figure column.
    const Texts caseLT{"", "CASE", "LT", "", "-", "-", "-", "-", "-", "-"};
    TableFixture t;
    t.d.techBase = TechBase::Clan;
    t.put(erMediumLaser, {{Location::LeftTorso, 1}});
    t.put(clanAmmo, {{Location::LeftTorso, 2}});
    t.put(otherClanAmmo, {{Location::LeftTorso, 3}});
    t.put(clanAmmo, {{Location::RightTorso, 1}, {Location::RightArm, 5}});
    t.put(otherClanAmmo, {{Location::LeftArm, 5}});
    t.put(caseII, {{Location::LeftArm, 6}});
    // One CASE row follows the first explosive row in LT, even with a second LT ammo row after it.
    // Ammunition split over RT and RA gets a CASE row for each location, RT then RA. The LA ammo
    // gets none, since CASE II is already mounted there.
    const RecordingPrinter p = t.print();
    EXPECT_EQ(p.row(rowY(0))[1], "ER Medium Laser");
    EXPECT_EQ(p.row(rowY(1))[1], "LB 10-X Ammo");
    EXPECT_EQ(p.row(rowY(2)), caseLT);
    EXPECT_EQ(p.row(rowY(3))[1], "AC/20 Ammo");
    EXPECT_EQ(p.row(rowY(4))[1], "LB 10-X Ammo");
    EXPECT_EQ(p.row(rowY(4))[2], "RA/RT");
    EXPECT_EQ(p.row(rowY(5))[2], "RT");
    EXPECT_EQ(p.row(rowY(6))[2], "RA");
    EXPECT_EQ(p.row(rowY(7))[1], "AC/20 Ammo");  // its location shows CASE II already
    EXPECT_EQ(p.row(rowY(8))[1], "CASE II");
    EXPECT_TRUE(p.row(rowY(9)).empty());

    TableFixture inner;
    inner.put(isAmmo, {{Location::LeftTorso, 2}});
    // An Inner Sphere design gets no automatic CASE row.
    EXPECT_TRUE(inner.print().all("CASE").empty());
}

TEST(WeaponsTable, AnItemWithoutSlotsHalts) {
    TableFixture t;
    // A mounted row with no slot has no location, so the table halts with a message instead of
    // drawing.
    t.d.mounted.rows.push_back(mediumLaser);
    ++t.d.mounted.count;
    EXPECT_THROW(t.print(), ProgramHalted);
    ASSERT_EQ(t.f.host.halts.size(), 1u);
    EXPECT_EQ(t.f.host.halts[0],
              "Critical Error during Print: Error checking Clan CASE locations, Program Halted.");
}

TEST(WeaponsTable, WeightFormats) {
    const std::vector<std::pair<float, std::string>> cases{
        {0.5f, ".5"}, {1.5f, "1.5"}, {2.0f, "2"}, {0.0f, ""}, {-1.0f, "-1"}, {12.5f, "12.5"}};
    for (const auto& [weight, text] : cases) {
        RecordingPrinter p;
        SheetPen pen(p);
        WeaponRow row;
        row.weight = weight;
        printWeaponRow(pen, 100, 0, row);
        // The weight is the fourth text of a row, drawn at x 4100.
        EXPECT_EQ(p.texts.at(3).text, text) << weight;
        EXPECT_EQ(p.texts.at(3).x, 4100);
    }
}

TEST(WeaponsTable, OptionRowsInTheirOrder) {
    TableFixture t;
    MechDesign& d = t.d;
    d.cockpit = Cockpit::Small;
    d.sensors = Sensors::TargetingComputer;
    d.sensorsSecondary = true;
    d.myomer = Myomer::Masc;
    d.engineSecondary = true;
    d.specialValues[SpecialValue::MascInnerSphere] = 2.0f;
    d.specialValues[SpecialValue::TargetingComputerInnerSphere] = 3.0f;
    d.specialValues[SpecialValue::Supercharger] = 1.5f;
    // The items the options add wait in slots of their own, outside the mounted list.
    const auto holds = [&](Location location, int slot, int item) {
        SlotEntry& e = d.grid.at(location, slot);
        e.techBase = 1;
        e.listType = ListType::Internal;
        e.content = static_cast<std::int16_t>(item);
        e.text = t.table.at(1, ListType::Internal, item).name;
    };
    holds(Location::RightTorso, 1, internal_item::targetingComputer);
    holds(Location::LeftLeg, 5, internal_item::masc);
    holds(Location::CenterTorso, 11, internal_item::superchargerIS);
    d.grid.at(Location::LeftTorso, 10).content = fixedContent(FixedItem::Turret);
    d.turretLoad[Location::LeftTorso] = 12.0f;
    t.put(mediumLaser, {{Location::RightArm, 5}});
    const RecordingPrinter p = t.print();
    const Texts dashes{"-", "-", "-", "-", "-", "-"};
    auto with = [](Texts head, const Texts& tail) {
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    // Row 0 is the mounted laser; the option rows follow it in a fixed order, with the cockpit
    // first and the turret last.
    EXPECT_EQ(p.row(rowY(1)), with({"1", "Small Cockpit", "HD", "-1"}, dashes));
    EXPECT_EQ(p.row(rowY(2)),
              (Texts{"1", "Targeting Computer", "RT", "3", "-", "-", "-1", "-1", "-1", "-1"}));
    // The uplink row has no slot, so both its location and weight are blank.
    EXPECT_EQ(p.row(rowY(3)), with({"1", "Enhanced Satellite Uplink", "", ""}, dashes));
    EXPECT_EQ(p.row(rowY(4)), with({"1", "MASC", "LL", "2"}, dashes));
    EXPECT_EQ(p.row(rowY(5)), with({"1", "Supercharger", "CT", "1.5"}, dashes));
    // A tenth of 12 tons, rounded up to the half ton.
    EXPECT_EQ(p.row(rowY(6)), with({"1", "Turret", "LT", "1.5"}, dashes));
    EXPECT_TRUE(p.row(rowY(7)).empty());

    d.cockpit = Cockpit::Standard;
    d.sensors = Sensors::VariableRange;
    d.sensorsSecondary = false;
    d.myomer = Myomer::TripleStrength;
    d.engineSecondary = false;
    // Clearing the turret slot removes the turret row from the second drawing.
    d.grid.at(Location::LeftTorso, 10).content = 0;
    const RecordingPrinter q = t.print();
    EXPECT_EQ(q.row(rowY(1)),
              (Texts{"1", "Variable Range Sensors", "HD", ".5", "-", "-", "-", "*", "-", "*"}));
    // Triple-strength myomer has no slot, so its location and weight are blank, and it puts "x2"
    // in the damage column.
    EXPECT_EQ(q.row(rowY(2)),
              (Texts{"1", "Triple Strength Myomer", "", "", "-", "x2", "-", "-", "-", "-"}));
    EXPECT_TRUE(q.row(rowY(3)).empty());
}

TEST(WeaponsTable, ClosingLineStaysAt8850) {
    // Four locations each hold front, rear and turret lasers, which gives 12 unmerged rows.
    for (int top : {3450, 7000}) {
        TableFixture t;
        for (Location location :
             {Location::LeftTorso, Location::RightTorso, Location::LeftArm, Location::RightArm}) {
            t.put(mediumLaser, {{location, 5}});
            t.put(mediumLaser, {{location, 6}}, slotflag::rear);
            t.put(mediumLaser, {{location, 7}}, slotflag::turret);
        }
        const RecordingPrinter p = t.print(top);
        ASSERT_EQ(p.lines.size(), 1u);
        EXPECT_EQ(p.lines[0], (SheetLine{0, 8850, 7421, 8850}));
        if (top == 7000) {
            // From top 7000 the rows start at 7500, and the 12th lands at 7500 + 11 × 150 = 9150.
            // The rows run past the closing line, which still stays at 8850.
            EXPECT_GT(p.texts.back().y, 8850);
        }
    }
}

}  // namespace
}  // namespace tarvex::test
