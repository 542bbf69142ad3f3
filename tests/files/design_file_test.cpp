// The design file: its bytes, saving, loading and every way a file can be damaged.

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>

#include "changes/design_invariants.h"
#include "changes/tonnage.h"
#include "files/files_support.h"
#include "model/armor.h"
#include "model/dependent_values.h"
#include "model/formats.h"
#include "model/frame.h"
#include "model/slot_counts.h"
#include "model/summary.h"
#include "options/engine.h"
#include "options/heat_sinks.h"
#include "options/jump_jets.h"
#include "options/mech_type.h"
#include "options/structure.h"
#include "options/walk.h"

namespace tarvex::test {
namespace {

using P = ArmorPosition;

// Collects up to count slot numbers, counting from 1, whose content is 0, and stops at the
// location's own slot count. A fuller location can give back fewer numbers than asked for, so
// callers check the size or call at(0).
std::vector<int> emptySlots(const MechDesign& d, Location location, int count) {
    std::vector<int> out;
    for (int s = 1; s <= d.grid.slotCount(location) && static_cast<int>(out.size()) < count; ++s)
        if (d.grid.at(location, s).content == 0) out.push_back(s);
    return out;
}

// Copies one unplaced row's tech base, list, item index and weapon list row into count empty slots
// of a location, then sets each slot's text and style. The style is Armored only when the armored
// flag is among the flags. The assert stops the test if too few slots are free, rather than
// placing part of an item.
void placeInto(Fixture& f, Location location, int count, std::int16_t flags = 0) {
    const std::vector<int> slots = emptySlots(f.design, location, count);
    ASSERT_EQ(static_cast<int>(slots.size()), count);
    MechDesign& d = f.design;
    // The unplaced list is indexed from 1, so its size is the last row. addAndPlace erases that
    // row only after every location is filled, so each call here reads the same row.
    const UnplacedRow row = d.unplaced[d.unplaced.size()];
    for (int s : slots) {
        SlotEntry& e = d.grid.at(location, s);
        e.techBase = row.techBase;
        e.listType = row.listType;
        e.content = row.itemIndex;
        e.mountedRow = row.mountedRow;
        e.flags = flags;
        setSlotText(f.editor, location, s);
        setSlotStyle(d, location, s,
                     (flags & slotflag::armored) ? SlotStyle::Armored : SlotStyle::Normal);
    }
}

// Adds a list-1 item by name, then fills the given locations in order from that one row. The AC/20
// below, for example, takes 6 Left Torso slots and then 4 Left Arm slots. Once placed, its row
// leaves the critical list.
void addAndPlace(Fixture& f, const std::string& name,
                 std::initializer_list<std::pair<Location, int>> parts, std::int16_t flags = 0) {
    const ItemRef ref = findItem(1, name);
    addMounted(f.editor, ref);
    for (const auto& [location, count] : parts) placeInto(f, location, count, flags);
    // Erases by the last index, since rows count from 1; the row erased is the one placeInto
    // copied from.
    f.design.unplaced.erase(f.design.unplaced.size());
}

// A 55-ton omni with an XL engine, endo steel, double heat sinks, improved jump jets,
// unequal armor with the lock off, a rear-mounted turret laser, an armored laser, an
// LRM with its Artemis slot and an AC/20 split over two locations; nothing unplaced.
void buildRichDesign(Fixture& f) {
    MechDesign& d = f.design;
    Editor& e = f.editor;
    setMechWeight(e, 55);
    setWalk(e, 5);
    selectEngine(e, EngineType::XL);
    selectHeatSinkType(e, HeatSinkType::Double);
    selectJumpJetType(e, JumpJetType::Improved);
    setJumpRating(e, 2);
    // The final placeEverything call, with no locations, places whatever the later armor, items
    // and structure choices leave waiting. The round-trip test asserts that nothing stays
    // unplaced.
    placeEverything(f, {Location::LeftLeg, Location::RightLeg});
    // The lock is turned off before the eleven values below are set one by one.
    toggleArmorLock(e);
    const std::pair<P, int> armor[] = {
        {P::Head, 9},           {P::LeftTorso, 20},      {P::LeftTorsoRear, 6},
        {P::CenterTorso, 25},   {P::CenterTorsoRear, 8}, {P::RightTorso, 15},
        {P::RightTorsoRear, 5}, {P::LeftArm, 10},        {P::RightArm, 12},
        {P::LeftLeg, 14},       {P::RightLeg, 11}};
    for (const auto& [position, points] : armor) setArmor(e, position, points);
    // These choices, ratings and the price are written straight into the design rather than
    // through the editor. The round trip then compares them as stored.
    d.omni = OmniChoice::Omni;
    d.turretLocation = TurretLocation::LeftTorso;
    d.artemisIV = Artemis::Lrms;
    d.combatValue = 321;
    d.battleValue = 1234;
    d.mechCost = 5432100.0f;

    // This laser is marked both rear and turret. The next empty Left Torso slot then becomes the
    // built-in turret component.
    addAndPlace(f, "Medium Laser", {{Location::LeftTorso, 1}}, slotflag::rear | slotflag::turret);
    // This runs after the laser is placed, so the slot found is past the laser's.
    const int turretSlot = emptySlots(d, Location::LeftTorso, 1).at(0);
    // Built-in components are stored as fixed content in the content plane, not as weapon list
    // rows.
    d.grid.at(Location::LeftTorso, turretSlot).content = fixedContent(FixedItem::Turret);
    setSlotText(e, Location::LeftTorso, turretSlot);
    d.turretLoad[Location::LeftTorso] = 1.0f;
    addToCategory(d, SummaryCategory::OtherEquipment, 0.5);
    addAndPlace(f, "Medium Laser", {{Location::RightArm, 1}}, slotflag::armored);
    addToCategory(d, SummaryCategory::OtherEquipment, 0.5);
    addAndPlace(f, "LRM 10", {{Location::RightTorso, 2}});
    addAndPlace(f, "AC/20", {{Location::LeftTorso, 6}, {Location::LeftArm, 4}});
    // The Artemis slot: the launcher's planes with the fire-control mark.
    int lrm = 0;
    // The first Right Torso slot holding a listed item (positive content) is taken as the
    // launcher's slot.
    for (int s = 1; s <= slotsPerLocation && lrm == 0; ++s)
        if (d.grid.at(Location::RightTorso, s).content > 0) lrm = s;
    const int fcs = emptySlots(d, Location::RightTorso, 1).at(0);
    // Copies every plane of the launcher slot, then replaces only its flags. The fire-control slot
    // keeps the LRM's item and row but carries the Artemis mark instead of the launcher's flags.
    d.grid.at(Location::RightTorso, fcs) = d.grid.at(Location::RightTorso, lrm);
    d.grid.at(Location::RightTorso, fcs).flags = slotflag::artemis;
    setSlotText(e, Location::RightTorso, fcs);
    // Endo steel is chosen only after the items sit in their slots. The placeEverything call that
    // follows then places what the choice adds.
    selectInternalType(e, InternalType::EndoSteel);
    placeEverything(f);
    // The weapons added above raised the direct-fire weight the targeting computer's
    // values follow.
    recalculateSpecialValues(e);
    // The summary is refreshed last, so the saved totals match the design's final state.
    updateTonnageSummary(e);
}

// Loads through the editor, so any message and title land on this fixture's host, where the tests
// read them.
LoadOutcome loadFile(Fixture& f, const std::filesystem::path& file) {
    return loadDesignFile(f.editor, file);
}

// The default design's file, for telling a reset design from a loaded one.
std::vector<std::uint8_t> defaultBytes() {
    Fixture fresh;
    return encodeDesignFile(designFileOf(fresh.design));
}

// Encodes exactly as a save does but writes no file. Tests compare these bytes with what was
// written, or with what a failed load leaves behind.
std::vector<std::uint8_t> bytesOf(const MechDesign& d) {
    return encodeDesignFile(designFileOf(d));
}

// ---------------------------------------------------------------------------------------

TEST(DesignFileFormat, EveryFieldAtItsOffset) {
    Fixture f;
    MechDesign& d = f.design;
    setMechWeight(f.editor, 35);
    setWalk(f.editor, 4);
    d.battleValue = 1234;
    d.mechCost = 1234567.4f;
    d.techBase = TechBase::Clan;
    d.sensorsSecondary = true;
    // Armor is stored as 16-bit values from offset 58, in the file's own position order.
    d.armor[P::LeftTorsoRear] = 7;  // left rear, third armor value
    d.directFireTonnage = 1.5f;
    // Row 1 holds an item, row 2 was freed: n is 2 and row 2 is stored as 0, 0, 0.
    const ItemRef laser = findItem(1, "Medium Laser");
    // Index 0 is unused, since rows count from 1. Row 1 is the laser and row 2 is free, so the
    // file holds n = 2 rows of 6 bytes, even though count says 1 item.
    d.mounted.rows = {ItemRef{}, laser, ItemRef{}};
    d.mounted.count = 1;
    d.specialValues[SpecialValue::Hatchet] = 2.5f;
    d.tonnage[SummaryCategory::Weapons] = 1.0f;

    const std::vector<std::uint8_t> b = bytesOf(d);
    // A file with no rows is 1238 bytes. Each row adds 6 bytes, so two rows give 1250.
    ASSERT_EQ(b.size(), 1238u + 6u * 2u);
    EXPECT_EQ(int16At(b, 0), 35);
    EXPECT_EQ(int16At(b, 2), 0);     // combat value "n/a"
    EXPECT_EQ(int16At(b, 4), 1234);  // "1,234"
    float cost = 0.0f;
    // The price is a 4-byte single at offset 6. memcpy reads it without an unaligned or
    // type-punned access.
    std::memcpy(&cost, &b[6], 4);
    // 1234567.4 is written rounded to whole units, so 1234567 is what the file holds.
    EXPECT_EQ(cost, 1234567.0f);    // shown "1,234,567"
    // Switches store -1 for on and 0 for off. The lock is on here without being set, so a new
    // design starts with it on.
    EXPECT_EQ(int16At(b, 10), -1);  // lockArmor on
    EXPECT_EQ(int16At(b, 14), 2);   // techBase
    EXPECT_EQ(int16At(b, 26), -1);  // sensorsSecondary
    EXPECT_EQ(int16At(b, 50), 4);   // walk
    EXPECT_EQ(int16At(b, 56), 10);  // heat sinks
    // Position 12 is third in the file's order, so it lands at 58 + 2 × 2 = 62.
    EXPECT_EQ(int16At(b, 62), 7);   // armor order 1, 2, 12: position 12 third
    float dft = 0.0f;
    std::memcpy(&dft, &b[80], 4);
    EXPECT_EQ(dft, 1.5f);
    // Offset 104 holds n, the number of weapon list rows. The rows follow from 106, each as tech
    // base, list number and item index, 2 bytes apiece.
    EXPECT_EQ(int16At(b, 104), 2);
    EXPECT_EQ(int16At(b, 106), laser.techBase);
    EXPECT_EQ(int16At(b, 108), listNumber(laser.listType));
    EXPECT_EQ(int16At(b, 110), laser.itemIndex);
    // The freed row 2 is written as three zero values, at bytes 112 to 117.
    for (std::size_t at = 112; at < 118; ++at) EXPECT_EQ(b[at], 0) << at;
    float special = 0.0f;
    // The twenty special values come after the rows. With n = 2 they begin at 106 + 12 = 118.
    std::memcpy(&special, &b[118], 4);
    EXPECT_EQ(special, 2.5f);
    // Grid at 186 + 6n: head slot 0 holds its slot count 6; head slot 3 the cockpit.
    const std::size_t grid = 186 + 12;
    EXPECT_EQ(int16At(b, grid), 6);
    // Offset 4 within a slot is plane 2, the content, which holds -1 for the cockpit in head slot
    // 3.
    EXPECT_EQ(int16At(b, grid + 3 * 10 + 4), -1);
    // Centre torso (third location) slot 0: 12 slots.
    EXPECT_EQ(int16At(b, grid + 2 * 130), 12);
    float weapons = 0.0f;
    // Eight locations of 130 bytes end the grid at 186 + 1040 = 1226. The three summary weights
    // follow at 1226, 1230 and 1234, shifted here by 12 for the two rows.
    std::memcpy(&weapons, &b[1230 + 12], 4);
    EXPECT_EQ(weapons, 1.0f);
}

TEST(DesignFileFormat, BattleValueBeyondSixteenBitsIsAnError) {
    // Saving computes the ratings afresh, so the file's limit is met by the encoding of
    // a design that carries such a figure.
    Fixture f;
    // 40000 is above 32767, the largest value a signed 16-bit field holds.
    f.design.battleValue = 40000;
    try {
        encodeDesignFile(designFileOf(f.design));
        ADD_FAILURE() << "a battle value of 40000 was written";
    } catch (const DesignFileError& e) {
        EXPECT_STREQ(e.what(), "Overflow: the battle value 40,000 does not fit the design file.");
    }
}

// A price the file cannot hold is refused when saving, as the battle value is; a price
// within it loads back. A save never writes a file the program refuses to load.
TEST(DesignFileFormat, SaveAndLoadAgreeOnThePrice) {
    Fixture f;
    // This is well above the 2,000,000,000 a load accepts.
    f.design.mechCost = 6007412000.0;
    try {
        encodeDesignFile(designFileOf(f.design));
        ADD_FAILURE() << "a price of 6,007,412,000 was written";
    } catch (const DesignFileError& e) {
        // Only the start of the text is checked. A float near six billion is not exact, so the
        // later digits may differ from the literal.
        EXPECT_EQ(std::string(e.what()).rfind("Overflow: the price 6,007,412", 0), 0u) << e.what();
    }
    // 2,000,000,000 is the top of the accepted range and is exact as a float, so the loaded price
    // compares equal.
    f.design.mechCost = 2.0e9;
    const DesignFile back =
        decodeDesignFile(encodeDesignFile(designFileOf(f.design)), f.editor.table);
    EXPECT_EQ(back.mechCost, 2.0e9f);
}

// Each field of a file that a load refuses is named at its own offset, with its own
// limits: the default design's file damaged in one field at a time, read field by field
// in file order, names that field and nothing before it.
TEST(DesignFileFormat, EachRefusedFieldIsNamedAtItsOffset) {
    Fixture f;
    const std::vector<std::uint8_t> good = bytesOf(f.design);
    // With no rows, the special values start at 106, the grid at 186 and the summary at 1226, the
    // offsets the cases below use.
    ASSERT_EQ(good.size(), 1238u);  // no weapon list rows: the tail starts at 106
    // Writes a float raw, in the machine's byte order, as the format test reads it back. Integer
    // fields go through putInt16 instead.
    const auto putSingle = [](std::vector<std::uint8_t>& b, std::size_t at, float value) {
        std::memcpy(&b[at], &value, 4);
    };
    const struct {
        std::size_t at;
        float value;  // an integer field takes it as a whole number
        bool single;
        const char* message;
    } cases[] = {
        {0, 57, false, "the tonnage 57 is not one of 10 to 100 in steps of 5"},
        {0, 5, false, "the tonnage 5 is not one of 10 to 100 in steps of 5"},
        {2, -1, false, "the combat value -1 lies outside 0 to 32767"},
        {4, -2, false, "the battle value -2 lies outside 0 to 32767"},
        {6, -3, true, "the price -3.00 is not a number between 0 and 2,000,000,000"},
        {10, 1, false, "the armor lock switch holds 1 instead of on (-1) or off (0)"},
        {12, 2, false, "the restrict criticals switch holds 2 instead of on (-1) or off (0)"},
        {14, 3, false, "the tech base choice 3 does not exist (1 to 2)"},
        {16, 0, false, "the omni choice 0 does not exist (1 to 2)"},
        {18, 4, false, "the mech type choice 4 does not exist (1 to 3)"},
        {20, 6, false, "the turret choice 6 does not exist (1 to 5)"},
        {22, 6, false, "the cockpit choice 6 does not exist (1 to 5)"},
        {24, 10, false, "the sensors choice 10 does not exist (1 to 9)"},
        {26, 3, false, "the satellite uplink switch holds 3 instead of on (-1) or off (0)"},
        {28, 5, false, "the Artemis IV choice 5 does not exist (1 to 4)"},
        {30, 5, false, "the Artemis V choice 5 does not exist (1 to 4)"},
        {32, 5, false, "the internal structure choice 5 does not exist (1 to 4)"},
        {34, 4, false, "the myomer choice 4 does not exist (1 to 3)"},
        {36, 5, false, "the engine choice 5 does not exist (1 to 4)"},
        {38, 5, false, "the gyro choice 5 does not exist (1 to 4)"},
        {40, 4, false, "the supercharger switch holds 4 instead of on (-1) or off (0)"},
        {42, 3, false, "the jump jet choice 3 does not exist (1 to 2)"},
        {44, 5, false, "the mechanical jump booster switch holds 5 instead of on (-1) or off (0)"},
        {46, 5, false, "the heat sink choice 5 does not exist (1 to 4)"},
        {48, 8, false, "the armor choice 8 does not exist (1 to 7)"},
        {50, 31, false, "the walking MP 31 lies outside 0 to 30"},
        {52, -1, false, "the jumping MP -1 lies outside 0 to 30"},
        {54, 41, false, "the booster MP 41 lies outside 0 to 40"},
        {56, 9, false, "the heat sink count 9 lies outside 10 to 40"},
        {58, 1000, false, "the armor value 1000 lies outside 0 to 999"},
        {78, -1, false, "the armor value -1 lies outside 0 to 999"},
        {80, 10001, true, "the direct-fire tonnage 10001.00 is not a number between 0 and 10,000"},
        {84, -1, true, "the turret load 1 -1.00 is not a number between 0 and 10,000"},
        {96, -1, true, "the turret load 4 -1.00 is not a number between 0 and 10,000"},
        {100, 41, false, "the number of heat sink items 41 lies outside 0 to 40"},
        {102, 101, false, "the MASC tonnage 101 lies outside 0 to 100"},
        {106, -1, true, "the special value 1 -1.00 is not a number between 0 and 10,000"},
        {182, -1, true, "the special value 20 -1.00 is not a number between 0 and 10,000"},
        {1226, -1, true,
         "the control components weight -1.00 is not a number between 0 and 10,000"},
        {1230, -1, true,
         "the weapons and ammunition weight -1.00 is not a number between 0 and 10,000"},
        {1234, -1, true, "the other equipment weight -1.00 is not a number between 0 and 10,000"},
    };
    // Each case damages a fresh copy of the good bytes in one field only. The message must name
    // that field; any check that runs earlier and fires would give a different text.
    for (const auto& c : cases) {
        std::vector<std::uint8_t> bytes = good;
        if (c.single)
            putSingle(bytes, c.at, c.value);
        else
            putInt16(bytes, c.at, static_cast<int>(c.value));
        try {
            // Only the bytes are decoded, checked against the editor's equipment table; no file is
            // involved.
            decodeDesignFile(bytes, f.editor.table);
            ADD_FAILURE() << "offset " << c.at << " taken: " << c.message;
        } catch (const DesignFileError& e) {
            EXPECT_STREQ(e.what(), c.message) << "offset " << c.at;
        }
    }
}

// ---------------------------------------------------------------------------------------

TEST(SaveMech, NamesTheFileAfterTheDesignAndTonnage) {
    Fixture f;
    ProgramFolder folder;
    f.editor.programFolder = folder.path();
    setMechWeight(f.editor, 55);
    // Spaces around the answer are trimmed, so the name and the file both use "Hunter".
    f.host.textAnswers = {"  Hunter  "};
    saveMech(f.editor);
    // The brackets hold the proposed name, which is empty for a design not yet saved.
    EXPECT_EQ(f.host.inputs.at(0), "Mech Name: Enter the Mech Name: []");
    EXPECT_EQ(f.host.messages.back(), "Mech: Hunter was successfully saved.");
    EXPECT_EQ(f.design.designName, "Hunter");
    // The file's extension is the design's tonnage, 55 here.
    const auto file = folder.mechs() / "Hunter.55";
    EXPECT_EQ(readBytes(file), bytesOf(f.design));
    EXPECT_EQ(folder.names(), std::vector<std::string>{"Hunter.55"});

    // The next save proposes the name; saving again unchanged gives the same bytes.
    const auto first = readBytes(file);
    // The second save finds Hunter.55 already there and asks before replacing it. With yes, and
    // nothing changed, the bytes come out the same.
    f.host.textAnswers = {"Hunter"};
    f.host.confirmAnswers = {true};
    saveMech(f.editor);
    EXPECT_EQ(f.host.inputs.at(1), "Mech Name: Enter the Mech Name: [Hunter]");
    EXPECT_EQ(f.host.questions.back(),
              "Save Game: That mech already exists! Do you wish to overwrite it?");
    EXPECT_EQ(readBytes(file), first);
    // The host's busy count is balanced again once both saves have ended.
    EXPECT_EQ(f.host.busyDepth, 0);
}

TEST(SaveMech, CancelAndNoWriteNothing) {
    Fixture f;
    ProgramFolder folder;
    f.editor.programFolder = folder.path();
    // An empty answer and an all-space answer both count as a cancel, once trimmed.
    for (const char* answer : {"", "    "}) {
        f.host.textAnswers = {answer};
        saveMech(f.editor);
        EXPECT_EQ(f.host.messages.back(), "The Mech was not saved.");
    }
    EXPECT_TRUE(folder.names().empty());

    const std::vector<std::uint8_t> old{1, 2, 3};
    // Three bytes sit where a default 20-ton design's file goes, so the test can see whether a
    // refused overwrite touches them.
    writeBytes(folder.mechs() / "Hunter.20", old);
    f.host.textAnswers = {"Hunter"};
    f.host.confirmAnswers = {false};
    saveMech(f.editor);
    EXPECT_EQ(f.host.messages.back(), "Mech was not saved!");
    EXPECT_EQ(readBytes(folder.mechs() / "Hunter.20"), old);
    // A refused overwrite leaves the design unnamed.
    EXPECT_EQ(f.design.designName, "");

    f.host.textAnswers = {"Hunter"};
    f.host.confirmAnswers = {true};
    saveMech(f.editor);
    // After yes, the file holds a full default design with no rows: 1238 bytes.
    EXPECT_EQ(readBytes(folder.mechs() / "Hunter.20").size(), 1238u);
    EXPECT_EQ(folder.names().size(), 1u);
}

TEST(SaveMech, UnsafeNamesAreRefusedAndNothingIsWritten) {
    // The names cover path separators and parent or current folder names, each reserved character,
    // control characters, a 201-character name, a leading dot, and an escape sequence.
    const std::string names[] = {
        "../Escape", "a/b", "a\\b",  "..",    ".",       "Tab\there", "What?",
        "A:B",       "x<y", "Star*", "Pipe|", "Quote\"", "Bell\a",    std::string(201, 'n'),
        ".hidden",   "\x1b]0;title\a"};
    for (const std::string& name : names) {
        Fixture f;
        ProgramFolder folder;
        f.editor.programFolder = folder.path();
        f.host.textAnswers = {name};
        saveMech(f.editor);
        ASSERT_FALSE(f.host.titles.empty()) << name;
        EXPECT_EQ(f.host.titles.back(), "Save Error") << name;
        // The first line as always, then what was refused, then the file.
        EXPECT_EQ(f.host.messages.back().rfind(
                      "Bad Path or File Name.  Could not save game.\r\n" + designNameFault(name) +
                          "\r\n",
                      0),
                  0u)
            << name;
        // A refused name is shown with its control characters escaped, never raw.
        const std::string& shown = f.host.messages.back();
        // Counts control characters other than CR and LF in the shown text. Any count above zero
        // means a raw byte of the name reached the message.
        EXPECT_EQ(std::count_if(shown.begin(), shown.end(),
                                [](char c) { return static_cast<unsigned char>(c) < 0x20 &&
                                                    c != '\r' && c != '\n'; }),
                  0)
            << name;
        EXPECT_TRUE(folder.names().empty()) << name;
        // "../Escape" would have landed here, one folder above Mechs, had it been taken as a path.
        EXPECT_FALSE(std::filesystem::exists(folder.path() / "Escape.20")) << name;
        EXPECT_EQ(f.design.designName, "");
    }
    // Spaces, parentheses, hyphens and inner dots are all accepted.
    EXPECT_TRUE(safeDesignName("Hunter HTR-1b (Mk. II)"));
    EXPECT_TRUE(safeDesignName("Hunter.v2"));
    EXPECT_EQ(designNameFault("Hunter HTR-1b (Mk. II)"), "");
}

TEST(SaveMech, ARefusedNameSaysWhatWasRefused) {
    const std::pair<std::string, std::string> cases[] = {
        {"a/b", "The name may not contain the character / (none of / \\ < > : \" | ? * is taken)."},
        {"What?", "The name may not contain the character ? (none of / \\ < > : \" | ? * is taken)."},
        {"../Escape", "The name may not contain \"..\"."},
        {".", "The name may not be \".\"."},
        {"Tab\there", "The name may not contain a control character (such as a tab)."},
        {std::string(201, 'n'), "The name is 201 characters long; at most 200 are taken."},
    };
    // Each refusal names its own reason. A reserved character repeats the full set, so the user
    // sees every one that is refused.
    for (const auto& [name, why] : cases) EXPECT_EQ(designNameFault(name), why) << name;
    // Exactly 200 characters is still accepted; 201 is the first length refused.
    EXPECT_EQ(designNameFault(std::string(200, 'n')), "");
}

TEST(LoadMech, TheOpenDialogOffersAllDesignsFirst) {
    // The first filter combines every tonnage from 10 to 100 in steps of 5, which is 19. Each
    // tonnage then follows alone, for 20 filters in all.
    const std::vector<std::string> filters = mechBayFilters();
    ASSERT_EQ(filters.size(), 20u);
    EXPECT_EQ(filters.front(),
              "All designs (*.10 *.15 *.20 *.25 *.30 *.35 *.40 *.45 *.50 *.55 *.60 *.65 *.70 *.75 "
              "*.80 *.85 *.90 *.95 *.100)");
    EXPECT_EQ(filters[1], "*.10");
    EXPECT_EQ(filters.back(), "*.100");
}

// A write that fails part way, whatever the cause, leaves the previous file as it was
// and no partial file beside it.
TEST(SaveMech, AFailedWriteKeepsThePreviousFile) {
    // I/O, read-only and permission errors share this text; only a full disk gets its own.
    const std::string access =
        "Failed to access specified device; the device is not ready, or you have insufficient "
        "privileges to access that device.";
    const struct {
        std::errc error;
        std::string message;  // before the file name
    } cases[] = {
        {std::errc::no_space_on_device, "Disk full.  Could not save game."},
        {std::errc::io_error, access},
        {std::errc::read_only_file_system, access},
        {std::errc::permission_denied, access},
    };
    for (const auto& c : cases) {
        Fixture f;
        ProgramFolder folder;
        f.editor.programFolder = folder.path();
        // A previous file of 1238 sevens, which the failed save must leave as it is.
        const std::vector<std::uint8_t> old(1238, 7);
        const auto file = folder.mechs() / "Hunter.20";
        writeBytes(file, old);

        // The error strikes after the first 100 bytes are written.
        const ChunkWriter failing = [&c](int fd, std::span<const std::uint8_t> bytes) {
            (void)!::write(fd, bytes.data(), 100);
            return std::make_error_code(c.error);
        };
        f.host.textAnswers = {"Hunter"};
        f.host.confirmAnswers = {true};
        saveMech(f.editor, failing);
        EXPECT_EQ(f.host.titles.back(), "Save Error");
        EXPECT_EQ(f.host.messages.back(), c.message + "\r\n" + file.string());
        EXPECT_EQ(readBytes(file), old);
        // The partial file written before the error is gone; only the old file remains.
        EXPECT_EQ(folder.names(), std::vector<std::string>{"Hunter.20"});
        EXPECT_EQ(f.design.designName, "");
        EXPECT_EQ(f.host.busyDepth, 0);
    }
}

TEST(SaveMech, MissingMechsFolder) {
    // No Mechs folder: the program never creates it.
    Fixture f;
    ProgramFolder folder;
    // The program folder stays, but Mechs is removed before the save.
    std::filesystem::remove(folder.mechs());
    f.editor.programFolder = folder.path();
    f.host.textAnswers = {"Hunter"};
    saveMech(f.editor);
    // The message ends with the path the save would have written.
    EXPECT_EQ(f.host.messages.back(), "Bad Path or File Name.  Could not save game.\r\n" +
                                          (folder.mechs() / "Hunter.20").string());
    EXPECT_FALSE(std::filesystem::exists(folder.mechs()));
}

TEST(SaveMech, ReadOnlyMechsFolder) {
    // Mode bits do not stop root, so the write could not fail there.
    if (::geteuid() == 0) GTEST_SKIP() << "a read-only folder does not stop root";
    Fixture f;
    ProgramFolder folder;
    f.editor.programFolder = folder.path();
    const std::vector<std::uint8_t> old{9, 9};
    writeBytes(folder.mechs() / "Hunter.20", old);
    ::chmod(folder.mechs().c_str(), 0555);
    f.host.textAnswers = {"Hunter"};
    f.host.confirmAnswers = {true};
    saveMech(f.editor);
    EXPECT_EQ(f.host.messages.back().rfind("Failed to access specified device;", 0), 0u);
    EXPECT_EQ(readBytes(folder.mechs() / "Hunter.20"), old);
}

// A file the user may not write is refused with the access message; a file replaced
// keeps its permissions.
TEST(SaveMech, ReadOnlyFilesAreKeptAndPermissionsStay) {
    Fixture f;
    ProgramFolder folder;
    f.editor.programFolder = folder.path();
    const auto file = folder.mechs() / "Hunter.20";
    const std::vector<std::uint8_t> old{9, 9};
    writeBytes(file, old);
    ::chmod(file.c_str(), 0444);
    f.host.textAnswers = {"Hunter"};
    f.host.confirmAnswers = {true};
    saveMech(f.editor);
    EXPECT_EQ(f.host.titles.back(), "Save Error");
    EXPECT_EQ(f.host.messages.back(),
              "Failed to access specified device; the device is not ready, or you have "
              "insufficient privileges to access that device.\r\n" +
                  file.string());
    EXPECT_EQ(readBytes(file), old);

    ::chmod(file.c_str(), 0640);
    f.host.textAnswers = {"Hunter"};
    f.host.confirmAnswers = {true};
    saveMech(f.editor);
    EXPECT_EQ(f.host.messages.back(), "Mech: Hunter was successfully saved.");
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_NE(readBytes(file), old);
}

// The temporary files of saves whose program was ended part way are removed at the
// next save; those of a program still running stay.
TEST(SaveMech, LeftoversOfEndedSavesAreRemoved) {
    Fixture f;
    ProgramFolder folder;
    f.editor.programFolder = folder.path();
    // A process that has ended: a child that exited and was waited for.
    const pid_t ended = ::fork();
    if (ended == 0) ::_exit(0);
    ASSERT_GT(ended, 0);
    ::waitpid(ended, nullptr, 0);
    const std::string stale = ".Other.55.saving-" + std::to_string(ended) + "-3";
    // The parent of the test process is still running, so this leftover counts as belonging to a
    // live save.
    const std::string running = ".Other.55.saving-" + std::to_string(::getppid()) + "-0";
    // The third name carries no number where the process id would be, and it is expected to stay.
    for (const std::string& name : {stale, running, std::string(".notes.saving-x-1")})
        writeBytes(folder.mechs() / name, {1});
    f.host.textAnswers = {"Hunter"};
    saveMech(f.editor);
    EXPECT_EQ(f.host.messages.back(), "Mech: Hunter was successfully saved.");
    auto names = folder.names();
    std::sort(names.begin(), names.end());
    // Only the ended process's file is gone, beside the new Hunter.20.
    EXPECT_EQ(names, (std::vector<std::string>{".Other.55.saving-" + std::to_string(::getppid()) +
                                                   "-0",
                                               ".notes.saving-x-1", "Hunter.20"}));
}

// ---------------------------------------------------------------------------------------

TEST(LoadMech, RoundTripGivesBackTheDesign) {
    ProgramFolder folder;
    Fixture a;
    a.editor.programFolder = folder.path();
    buildRichDesign(a);
    // Nothing may wait unplaced. Every item must reach the file through its slots, or the compared
    // designs would differ.
    ASSERT_EQ(a.design.unplaced.size(), 0);
    a.host.textAnswers = {"Hunter"};
    saveMech(a.editor);
    ASSERT_EQ(a.host.messages.back(), "Mech: Hunter was successfully saved.");
    const auto file = folder.mechs() / "Hunter.55";

    Fixture b;
    b.editor.programFolder = folder.path();
    ASSERT_EQ(loadFile(b, file), LoadOutcome::Loaded);
    EXPECT_TRUE(b.host.messages.empty()) << b.host.messages.front();
    expectSameDesign(a.design, b.design);
    // The turret laser's text appears in the same Left Torso slot before and after loading. The
    // next check rules out both sides being absent.
    EXPECT_EQ(slotShowing(b.design, Location::LeftTorso, "(Medium Laser)"),
              slotShowing(a.design, Location::LeftTorso, "(Medium Laser)"));
    EXPECT_GT(slotShowing(b.design, Location::LeftTorso, "(Medium Laser)"), 0);
    EXPECT_GT(slotShowing(b.design, Location::RightTorso, "Artemis IV FCS"), 0);
    // The armored mark comes back from the file as the Armored slot style.
    EXPECT_EQ(b.design.grid
                  .at(Location::RightArm, slotShowing(b.design, Location::RightArm, "Medium Laser"))
                  .style,
              SlotStyle::Armored);
    EXPECT_EQ(b.design.designName, "Hunter");

    // Saving the loaded design gives the same bytes.
    b.host.textAnswers = {"Hunter"};
    b.host.confirmAnswers = {true};
    saveMech(b.editor);
    EXPECT_EQ(readBytes(file), bytesOf(a.design));
}

TEST(LoadMech, QuadFrontLegsKeepLegArmor) {
    ProgramFolder folder;
    Fixture a;
    a.editor.programFolder = folder.path();
    setMechWeight(a.editor, 60);
    a.design.mechType = MechType::Quad;
    // mechType is set straight on the design, so the layout and the structure are rebuilt by hand
    // for the quad.
    resizeLayout(a.editor);
    setInternalStructure(a.editor, 60);
    const int legMaximum = a.design.armorMaximum[P::LeftLeg];
    // The leg maximum must exceed twice an arm's structure points. Otherwise leg armor could not
    // be told apart from arm armor here.
    ASSERT_GT(legMaximum, 2 * structurePoints(60, Location::LeftArm));
    setArmor(a.editor, P::LeftArm, legMaximum);
    EXPECT_EQ(a.design.armor[P::LeftArm], legMaximum);
    const auto file = folder.mechs() / "Quad.60";
    writeBytes(file, bytesOf(a.design));

    Fixture b;
    ASSERT_EQ(loadFile(b, file), LoadOutcome::Loaded);
    EXPECT_EQ(b.design.mechType, MechType::Quad);
    EXPECT_EQ(b.design.armor[P::LeftArm], legMaximum);
    EXPECT_EQ(b.design.armor[P::RightArm], legMaximum);
}

TEST(LoadMech, ArmlessDesignTakesItemsOutOfTheArms) {
    ProgramFolder folder;
    Fixture a;
    setMechWeight(a.editor, 40);
    addAndPlace(a, "Medium Laser", {{Location::LeftArm, 1}}, slotflag::armored);
    setArmor(a.editor, P::LeftArm, 6);
    // The type changes only after the laser and the arm armor are in place. The file therefore
    // holds arm contents a frame without arms cannot keep.
    a.design.mechType = MechType::Armless;
    const auto file = folder.mechs() / "Armless.40";
    writeBytes(file, bytesOf(a.design));

    Fixture b;
    ASSERT_EQ(loadFile(b, file), LoadOutcome::Loaded);
    EXPECT_EQ(b.design.armor[P::LeftArm], 0);
    EXPECT_EQ(b.design.armor[P::RightArm], 0);
    // The laser waits in the critical list, beside the heat sinks the frame calls for
    // beyond its engine's, which were waiting there when the file was written.
    int lasers = 0;
    // Rows count from 1; each row naming the Medium Laser adds one.
    for (int row = 1; row <= b.design.unplaced.size(); ++row)
        lasers += b.design.unplaced[row].ref() == findItem(1, "Medium Laser") ? 1 : 0;
    EXPECT_EQ(lasers, 1);
    // One laser, plus the heat sinks still waiting to be placed.
    EXPECT_EQ(b.design.unplaced.size(), 1 + heatSinkItemsNeeded(b.design));
    EXPECT_EQ(b.design.heatSinkItems, heatSinkItemsNeeded(b.design));
    // An empty string means every design invariant holds after the load.
    EXPECT_EQ(firstBrokenInvariant(b.editor), "");
    for (int s = 1; s <= slotsPerLocation; ++s) {
        // Content of 0 or below means an empty or built-in slot, so no listed item is left in the
        // arm.
        EXPECT_LE(b.design.grid.at(Location::LeftArm, s).content, 0) << s;
        EXPECT_EQ(b.design.grid.at(Location::LeftArm, s).flags, 0) << s;
    }
}

// A file whose fields are each in range but whose slots hold what no editing builds is
// refused, the message naming the item or the component and where it lies.
TEST(LoadMech, ImpossibleLayoutsAreRefused) {
    ProgramFolder folder;
    Fixture a;
    setMechWeight(a.editor, 60);
    const ItemRef ac20 = findItem(1, "AC/20");
    const ItemRef medium = findItem(1, "Medium Laser");
    const ItemRef large = findItem(1, "Large Laser");
    addMounted(a.editor, ac20);
    // The AC/20 fills Right Torso slots 1 to 10.
    placeByHand(a, {{Location::RightTorso, 1}, {Location::RightTorso, 2}, {Location::RightTorso, 3},
                    {Location::RightTorso, 4}, {Location::RightTorso, 5}, {Location::RightTorso, 6},
                    {Location::RightTorso, 7}, {Location::RightTorso, 8}, {Location::RightTorso, 9},
                    {Location::RightTorso, 10}});
    addMounted(a.editor, medium);
    placeByHand(a, {{Location::RightArm, 5}});
    addMounted(a.editor, large);
    placeByHand(a, {{Location::LeftTorso, 1}, {Location::LeftTorso, 2}});
    placeEverything(a, {Location::LeftTorso, Location::CenterTorso, Location::LeftLeg});
    // The valid layout; each case below damages its own copy.
    const DesignFile good = designFileOf(a.design);

    using Slot = DesignFile::Slot;
    // The slots holding an item, in location and slot order.
    const auto slotsOf = [](DesignFile& f, const ItemRef& ref) {
        std::vector<Slot*> found;
        for (Location location : allLocations)
            for (int slot = 1; slot <= slotsPerLocation; ++slot) {
                Slot& s = f.grid[location][slot];
                if (s.content > 0 && s.content == ref.itemIndex &&
                    s.listType == listNumber(ref.listType))
                    found.push_back(&s);
            }
        return found;
    };
    const auto cell = [](DesignFile& f, Location location, int slot) -> Slot& {
        return f.grid[location][slot];
    };
    const struct {
        const char* what;
        std::function<void(DesignFile&)> damage;
        std::string message;
    } cases[] = {
        {"AC/20 in 4 slots",
         [&](DesignFile& f) {
             auto s = slotsOf(f, ac20);
             // Clears every slot after the fourth, leaving 4 of the 10.
             for (std::size_t i = 4; i < s.size(); ++i) *s[i] = Slot{};
         },
         "AC/20 fills 4 slots (in the Right Torso) but needs 10"},
        {"AC/20 in 8 slots",
         [&](DesignFile& f) {
             auto s = slotsOf(f, ac20);
             *s[8] = Slot{};
             *s[9] = Slot{};
         },
         "AC/20 fills 8 slots (in the Right Torso) but needs 10"},
        {"Medium Laser in 3 slots",
         [&](DesignFile& f) {
             // Copies the laser's slot into two more Right Arm slots: three slots for a one-slot
             // item.
             const Slot laser = *slotsOf(f, medium).front();
             cell(f, Location::RightArm, 10) = laser;
             cell(f, Location::RightArm, 11) = laser;
         },
         "Medium Laser fills 3 slots (in the Right Arm) but needs 1"},
        {"Large Laser in the torso and the other arm",
         [&](DesignFile& f) {
             // Moves the Large Laser's second slot out of the Left Torso into the Right Arm.
             Slot* second = slotsOf(f, large).back();
             cell(f, Location::RightArm, 11) = *second;
             *second = Slot{};
         },
         "Large Laser lies in the Left Torso and the Right Arm, which cannot share an item"},
        {"a laser for the hip",
         [&](DesignFile& f) {
             Slot* laser = slotsOf(f, medium).front();
             // Overwrites Left Leg slot 1, the hip actuator's slot, with the laser, and empties
             // the laser's own slot.
             cell(f, Location::LeftLeg, 1) = *laser;
             *laser = Slot{};
         },
         "the Left Leg lacks its hip actuator in slot 1"},
        {"no cockpit",
         [&](DesignFile& f) {
             for (int slot = 1; slot <= slotsPerLocation; ++slot)
                 if (cell(f, Location::Head, slot).content == fixedContent(FixedItem::Cockpit))
                     cell(f, Location::Head, slot) = Slot{};
         },
         "the design holds 0 cockpit slots instead of one"},
        {"an engine slot emptied",
         [&](DesignFile& f) { cell(f, Location::CenterTorso, 1) = Slot{}; },
         "the Center Torso holds 5 engine slots where the engine calls for 6"},
    };
    const auto file = folder.mechs() / "Broken.60";
    writeBytes(file, encodeDesignFile(good));
    {
        Fixture b;
        ASSERT_EQ(loadFile(b, file), LoadOutcome::Loaded)
            << (b.host.messages.empty() ? "" : b.host.messages.back());
    }
    for (const auto& c : cases) {
        DesignFile broken = good;
        c.damage(broken);
        writeBytes(file, encodeDesignFile(broken));
        Fixture b;
        EXPECT_EQ(loadFile(b, file), LoadOutcome::Failed) << c.what;
        ASSERT_FALSE(b.host.messages.empty()) << c.what;
        EXPECT_EQ(b.host.messages.back(), "Unknown Error: the layout cannot be built: " + c.message)
            << c.what;
        // A refused layout leaves nothing in the weapon list.
        EXPECT_EQ(b.design.mounted.count, 0) << c.what;
    }
}

// A file that fails part-way through being applied (found by the fuzzer: a fixed item
// moved into a removable slot) leaves the new design, with its message, rather than
// halting while the half-applied design is cleared.
TEST(LoadMech, AFileFailingPartWayLeavesTheNewDesign) {
    ProgramFolder folder;
    std::ifstream in(std::string(TARVEX_SOURCE_DIR) + "/fuzz/corpus/design/fixed-item-moved.50",
                     std::ios::binary);
    // Reads the whole corpus file as bytes; the assert catches a missing file.
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    ASSERT_FALSE(bytes.empty());
    const auto file = folder.mechs() / "Moved.50";
    writeBytes(file, bytes);
    Fixture fresh;
    Fixture b;
    EXPECT_EQ(loadFile(b, file), LoadOutcome::Failed);
    ASSERT_FALSE(b.host.messages.empty());
    EXPECT_EQ(b.host.messages.back().rfind("Unknown Error: ", 0), 0u) << b.host.messages.back();
    // The design after the failure must encode to the same bytes as a new fixture's default
    // design.
    EXPECT_EQ(bytesOf(b.design), bytesOf(fresh.design));
}

// The counts and totals a file stores beside its items can disagree with them (a file
// written by hand, or damaged): the design takes what the items say, and lets the rest
// of what the options call for wait in the critical list.
TEST(LoadMech, StoredCountsAndTotalsFollowTheItems) {
    ProgramFolder folder;
    Fixture a;
    setMechWeight(a.editor, 50);
    setWalk(a.editor, 5);  // a 250 engine holds ten sinks
    setHeatSinks(a.editor, 12);
    setJumpRating(a.editor, 2);
    const ItemRef laser = findItem(1, "Medium Laser");
    addMounted(a.editor, laser);
    placeEverything(a);
    ASSERT_EQ(a.design.heatSinkItems, 2);
    ASSERT_EQ(a.design.tonnage[SummaryCategory::Weapons], 1.0f);
    std::vector<std::uint8_t> bytes = bytesOf(a.design);
    // Jumping MP 3 needs three jets against the two placed. The third is expected to wait as the
    // one unplaced row.
    putInt16(bytes, 52, 3);   // jumping MP 3 over two placed jets
    // The stored count is ignored: the two placed heat sink items are what the design keeps.
    putInt16(bytes, 100, 0);  // no heat sink items, where two are placed
    const float weapons = 7.5f;
    const float other = 3.0f;
    // The file's last two singles are the weapons and the other equipment weights.
    std::memcpy(&bytes[bytes.size() - 8], &weapons, 4);
    std::memcpy(&bytes[bytes.size() - 4], &other, 4);
    const auto file = folder.mechs() / "Odd.50";
    writeBytes(file, bytes);

    Fixture b;
    ASSERT_EQ(loadFile(b, file), LoadOutcome::Loaded);
    EXPECT_EQ(b.design.heatSinkItems, 2);
    EXPECT_EQ(b.design.jumpRating.value, 3);
    ASSERT_EQ(b.design.unplaced.size(), 1);
    EXPECT_EQ(b.design.unplaced[1].ref(), (ItemRef{1, ListType::Internal, internal_item::jumpJet}));
    // Totals are recomputed from the items: 1 ton of weapons for the laser, and no other
    // equipment.
    EXPECT_EQ(b.design.tonnage[SummaryCategory::Weapons], 1.0f);
    EXPECT_EQ(b.design.tonnage[SummaryCategory::OtherEquipment], 0.0f);
    EXPECT_EQ(firstBrokenInvariant(b.editor), "");
}

TEST(LoadMech, StoredRatingsShowAsTheyWere) {
    ProgramFolder folder;
    Fixture a;
    a.design.battleValue = 1234;
    const auto file = folder.mechs() / "Rated.20";
    writeBytes(file, bytesOf(a.design));
    Fixture b;
    ASSERT_EQ(loadFile(b, file), LoadOutcome::Loaded);
    // A stored figure shows with thousands separators, and a zero shows as n/a.
    EXPECT_EQ(ratingText(b.design.battleValue), "1,234");
    EXPECT_EQ(ratingText(b.design.mechCost), "n/a");
    EXPECT_EQ(ratingText(b.design.combatValue), "n/a");
}

// Each damaged file fails under "Save Error" with "Unknown Error: " and what is wrong,
// and leaves the default design with the caption "Tarvex".
TEST(LoadMech, DamagedFilesEndInTheDefaultDesign) {
    ProgramFolder folder;
    Fixture a;
    a.editor.programFolder = folder.path();
    buildRichDesign(a);
    const std::vector<std::uint8_t> good = bytesOf(a.design);
    const std::size_t n = a.design.mounted.size();
    // The grid's start moves with the number of rows, 6 bytes per row.
    const std::size_t grid = 186 + 6 * n;
    const auto slotAt = [&](Location location, int slot, int plane) {
        // A location's code counts from 1, each location spans 13 slots of 10 bytes, and plane p
        // sits at 2p within a slot. The location with code 1, slot 3, plane 2, for example, is at
        // grid + 34.
        return grid + static_cast<std::size_t>(((code(location) - 1) * 13 + slot) * 10 + plane * 2);
    };
    int laserSlot = 0;
    // The first Right Arm slot holding a listed item, which is the armored laser's.
    for (int s = 1; s <= slotsPerLocation && laserSlot == 0; ++s)
        if (a.design.grid.at(Location::RightArm, s).content > 0) laserSlot = s;
    ASSERT_GT(laserSlot, 0);

    struct Case {
        const char* name;
        std::function<void(std::vector<std::uint8_t>&)> damage;
        const char* says;
    };
    const Case cases[] = {
        {"tech base 0", [](auto& b) { putInt16(b, 14, 0); },
         "the tech base choice 0 does not exist"},
        {"sensors 10", [](auto& b) { putInt16(b, 24, 10); }, "sensors choice 10"},
        {"tonnage 57", [](auto& b) { putInt16(b, 0, 57); }, "the tonnage 57"},
        {"tonnage 105", [](auto& b) { putInt16(b, 0, 105); }, "the tonnage 105"},
        {"switch 1", [](auto& b) { putInt16(b, 10, 1); }, "armor lock switch"},
        {"one byte short", [](auto& b) { b.pop_back(); }, "bytes where its"},
        {"one byte long", [](auto& b) { b.push_back(0); }, "bytes where its"},
        {"truncated", [](auto& b) { b.resize(300); }, "fewer than any design"},
        {"empty", [](auto& b) { b.clear(); }, "fewer than any design"},
        {"n negative", [](auto& b) { putInt16(b, 104, -1); }, "weapon list rows is -1"},
        {"n larger", [](auto& b) { putInt16(b, 104, int16At(b, 104) + 1); }, "bytes where its"},
        {"walk beyond engine", [](auto& b) { putInt16(b, 50, 10); }, "walking MP 10"},
        {"jump beyond walk", [](auto& b) { putInt16(b, 52, 20); }, "jumping MP 20"},
        {"armor above maximum", [](auto& b) { putInt16(b, 58, 50); }, "armor of Head"},
        {"price not a number",
         [](auto& b) {
             b[6] = b[7] = 0xFF;
             b[8] = 0xFF;
             b[9] = 0x7F;
         },
         "price"},
        {"row outside database", [](auto& b) { putInt16(b, 110, 30000); },
         "weapon list row 1 names an item"},
        {"row of the internal list", [](auto& b) { putInt16(b, 108, 7); },
         "weapon list row 1 names an item"},
        {"slot count 13", [&](auto& b) { putInt16(b, slotAt(Location::LeftTorso, 0, 0), 13); },
         "Left Torso cannot have 13 slots"},
        {"head of 7", [&](auto& b) { putInt16(b, slotAt(Location::Head, 0, 0), 7); },
         "Head cannot have 7 slots"},
        {"fixed item 21", [&](auto& b) { putInt16(b, slotAt(Location::Head, 3, 2), -21); },
         "unknown built-in component"},
        {"slot row outside list",
         [&](auto& b) { putInt16(b, slotAt(Location::RightArm, laserSlot, 3), 99); },
         "weapon list row that does not hold its item"},
        {"slot item outside database",
         [&](auto& b) { putInt16(b, slotAt(Location::RightArm, laserSlot, 2), 999); },
         "names an item the equipment database does not hold"},
        {"blocked slot holds something",
         [&](auto& b) { putInt16(b, slotAt(Location::Head, 7, 2), 0); }, "is not blocked"},
        {"unknown marks",
         [&](auto& b) { putInt16(b, slotAt(Location::RightArm, laserSlot, 4), 16); },
         "unknown marks"},
        {"row never placed",
         [&](auto& b) {
             // Clears all five planes of every Right Arm slot that holds an item. The laser's row
             // is left in the list with no slot.
             for (int s = 1; s <= slotsPerLocation; ++s)
                 if (int16At(b, slotAt(Location::RightArm, s, 2)) > 0)
                     for (int p = 0; p < 5; ++p) putInt16(b, slotAt(Location::RightArm, s, p), 0);
         },
         "is not placed in any slot"},
    };
    // The default design's bytes, which every failed load must leave behind.
    const std::vector<std::uint8_t> reset = defaultBytes();
    for (const Case& c : cases) {
        std::vector<std::uint8_t> bytes = good;
        c.damage(bytes);
        const auto file = folder.mechs() / "Damaged.55";
        writeBytes(file, bytes);
        Fixture b;
        // A name set before the load must be cleared by the failure.
        b.design.designName = "Before";
        EXPECT_EQ(loadFile(b, file), LoadOutcome::Failed) << c.name;
        ASSERT_EQ(b.host.messages.size(), 1u) << c.name;
        EXPECT_EQ(b.host.titles[0], "Save Error") << c.name;
        EXPECT_EQ(b.host.messages[0].rfind("Unknown Error: ", 0), 0u) << c.name;
        EXPECT_NE(b.host.messages[0].find(c.says), std::string::npos)
            << c.name << ": " << b.host.messages[0];
        EXPECT_EQ(bytesOf(b.design), reset) << c.name;
        // The default design waits with 10 rows in its critical list.
        EXPECT_EQ(b.design.unplaced.size(), 10) << c.name;
        EXPECT_EQ(b.design.designName, "") << c.name;
        // A failure is reported as a message and never halts.
        EXPECT_TRUE(b.host.halts.empty()) << c.name;
        EXPECT_EQ(b.host.busyDepth, 0) << c.name;
    }
}

// A file may hold as many items as a design can, and not one more: the next item
// added to a fuller design would overflow its 16-bit row number.
TEST(LoadMech, AFileWithMoreItemsThanADesignHoldsIsRefused) {
    ProgramFolder folder;
    Fixture a;
    const ItemRef laser = findItem(1, "Medium Laser");
    for (int i = 0; i < 1000; ++i) addMounted(a.editor, laser);
    // A file keeps only placed items; rows freed by removals stay in it as free rows.
    for (int row = a.design.unplaced.size(); row >= 1; --row) {
        const int mounted = a.design.unplaced[row].mountedRow;
        if (mounted >= 1 && mounted < 1000) removeUnplaced(a.editor, row);
    }
    placeEverything(a);
    ASSERT_EQ(a.design.mounted.size(), 1000);
    std::vector<std::uint8_t> bytes = bytesOf(a.design);
    const auto file = folder.mechs() / "Crowded.55";
    writeBytes(file, bytes);
    Fixture b;
    ASSERT_NE(loadFile(b, file), LoadOutcome::Failed) << b.host.messages.back();
    EXPECT_EQ(b.design.mounted.size(), 1000);
    // Row 1000 holds the one laser that remains.
    EXPECT_EQ(b.design.mounted[1000], laser);

    // One more row, a free one, after the thousand: the row count at 104 says so.
    putInt16(bytes, 104, 1001);
    // Six zero bytes form the free row at the end of the rows, just before the special values.
    bytes.insert(bytes.begin() + 186 + 6 * 1000, 6, 0);
    writeBytes(file, bytes);
    Fixture c;
    EXPECT_EQ(loadFile(c, file), LoadOutcome::Failed);
    ASSERT_EQ(c.host.messages.size(), 1u);
    EXPECT_EQ(c.host.titles[0], "Save Error");
    EXPECT_NE(c.host.messages[0].find("the weapon list has 1001 rows, more than the 1000 a design "
                                      "can hold"),
              std::string::npos)
        << c.host.messages[0];
    EXPECT_EQ(bytesOf(c.design), defaultBytes());
}

TEST(LoadMech, UnreadableFiles) {
    ProgramFolder folder;
    Fixture b;
    EXPECT_EQ(loadFile(b, folder.mechs() / "Missing.55"), LoadOutcome::Failed);
    EXPECT_EQ(b.host.messages.back(), "Error: File not found, or no mech entered.");
    EXPECT_EQ(b.host.titles.back(), "Save Error");
    // A missing folder on the path is reported with the same text as a missing file.
    EXPECT_EQ(loadFile(b, folder.mechs() / "Missing" / "Inside.55"), LoadOutcome::Failed);
    EXPECT_EQ(b.host.messages.back(), "Error: File not found, or no mech entered.");
    // A folder named like a design file gets its own message.
    std::filesystem::create_directory(folder.mechs() / "Folder.55");
    EXPECT_EQ(loadFile(b, folder.mechs() / "Folder.55"), LoadOutcome::Failed);
    EXPECT_EQ(b.host.messages.back(), "Bad Path or File Name.  Invalid Mech name.");
    // The failed loads leave the default design.
    EXPECT_EQ(bytesOf(b.design), defaultBytes());
}

// A quad turned armless keeps its former front legs' six slots, the rest empty: the
// program writes that file itself, so it must load again.
TEST(LoadMech, AnArmlessDesignThatWasAQuadLoadsAgain) {
    ProgramFolder folder;
    Fixture a;
    a.editor.programFolder = folder.path();
    setMechWeight(a.editor, 50);
    setWalk(a.editor, 4);
    selectMechType(a.editor, MechType::Quad);
    selectMechType(a.editor, MechType::Armless);
    // Turned armless, the former front legs keep 6 slots, and slot 7 onward is empty.
    ASSERT_EQ(a.design.grid.slotCount(Location::LeftArm), 6);
    ASSERT_EQ(a.design.grid.at(Location::LeftArm, 7).content, 0);
    placeEverything(a);
    a.host.textAnswers = {"Stump"};
    // The program writes this file itself, so loading it back must succeed.
    ASSERT_TRUE(saveMech(a.editor));

    Fixture b;
    ASSERT_EQ(loadFile(b, folder.mechs() / "Stump.50"), LoadOutcome::Loaded)
        << b.host.messages.front();
    expectSameDesign(a.design, b.design);
}

}  // namespace
}  // namespace tarvex::test
