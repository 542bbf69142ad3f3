/*
 * Checks how item names are recognised. recogniseName maps an exact whole name to one KnownItem
 * and sets a family bit for each word it finds in a name. An equipment table keeps those traits
 * per record from loading until recognise() is called again. Loading the program's database halts
 * when the data lacks any item a rule recognises. Tables come from the shipped binary database
 * through the test support, and rewritten tables go through a temporary folder, so each case loads
 * a file of its own.
 */
#include "database/recognised_items.h"

#include <gtest/gtest.h>

#include "database/binary_database.h"
#include "database/database_files.h"
#include "support/test_support.h"

namespace tarvex::test {
namespace {

// Each case lists the families expected together; an empty list means no family bit, and
// KnownItem::None means the name equals no whole known name.
TEST(RecognisedItems, WholeNamesAndTheWordsOfAFamily) {
    struct Case {
        const char* name;
        KnownItem known;
        std::vector<ItemFamily> families;
    };
    const std::vector<Case> cases{
        {"Hatchet", KnownItem::Hatchet, {}},
        {"Hatchet ", KnownItem::None, {}},  // a whole name, not a part of one
        {"CASE II", KnownItem::CaseII, {}},
        {"Streak SRM 4", KnownItem::None, {ItemFamily::Streak, ItemFamily::Srm}},
        {"SSRM 2 Ammo (50)", KnownItem::None, {ItemFamily::Srm, ItemFamily::Ssrm}},
        {"Arrow IV", KnownItem::None, {ItemFamily::Arrow, ItemFamily::ArrowIV}},
        {"Double Heat Sink",
         KnownItem::DoubleHeatSink,
         {ItemFamily::HeatSink, ItemFamily::EndsHeatSink}},
        {"Compact Heat Sink (2)", KnownItem::CompactHeatSink2, {ItemFamily::HeatSink}},
        {"Improved Jump Jet", KnownItem::None, {ItemFamily::JumpJet}},
        {"Medium Laser", KnownItem::None, {}},
    };
    for (const Case& c : cases) {
        const ItemTraits t = recogniseName(c.name);
        EXPECT_EQ(t.known, c.known) << c.name;
        std::uint16_t families = 0;
        // The expected mask is the OR of the families' values, so "Double Heat Sink" expects the
        // HeatSink and EndsHeatSink bits at once, and the order within the case does not matter.
        for (ItemFamily f : c.families) families |= static_cast<std::uint16_t>(f);
        EXPECT_EQ(t.families, families) << c.name;
    }
}

// A table read back recognises its items; one rewritten afterwards is recognised anew
// only when asked to.
TEST(RecognisedItems, LoadingRecognisesEveryRecord) {
    const EquipmentTable& shipped = shippedTable();
    const ItemRef hatchet = findItem(1, "Hatchet");
    EXPECT_TRUE(shipped.traits(hatchet).is(KnownItem::Hatchet));
    EXPECT_TRUE(shipped.traits(findItem(2, "Streak SRM 2")).in(ItemFamily::Streak));
    EXPECT_TRUE(shipped.traits(1, ListType::Internal, internal_item::masc).is(KnownItem::Masc));
    // Out-of-range addresses, such as tech base 0 or one row past the table's item count, give
    // empty traits instead of failing.
    EXPECT_EQ(shipped.traits(0, 0, 0), ItemTraits{});
    EXPECT_EQ(shipped.traits(1, ListType::Energy, shipped.items() + 1), ItemTraits{});

    // The copy carries the traits recognised for the shipped names; renaming a record leaves them
    // as they were, which the next check relies on.
    EquipmentTable renamed = shipped;
    renamed.at(hatchet.techBase, hatchet.listType, hatchet.itemIndex).name = "Sword";
    EXPECT_TRUE(renamed.traits(hatchet).is(KnownItem::Hatchet));
    // Only an explicit recognise() reads the names again.
    renamed.recognise();
    EXPECT_TRUE(renamed.traits(hatchet).is(KnownItem::Sword));
}

// A database without an item a rule recognises cannot serve the program: loading it
// ends in the loading message naming what is missing, instead of rules that silently
// never apply.
TEST(RecognisedItems, ADatabaseLackingOneHaltsTheProgramsLoading) {
    struct Case {
        int techBase;
        ListType listType;
        int itemIndex;
        std::string missing;
    };
    const ItemRef hatchet = findItem(1, "Hatchet");
    const ItemRef clanCase = findItem(2, "CASE II");
    // The row numbers in the expected messages agree with the internal rows the shipped database
    // test fixes: MASC at row 9 and the Inner Sphere Supercharger at row 13.
    const std::vector<Case> cases{
        {1, hatchet.listType, hatchet.itemIndex, "\"Hatchet\" in the Inner Sphere other equipment"},
        {2, clanCase.listType, clanCase.itemIndex, "\"CASE II\" in the Clan other equipment"},
        {2, ListType::Internal, internal_item::masc,
         "\"MASC\" in the Clan internal items at row 9"},
        {1, ListType::Internal, internal_item::superchargerIS,
         "\"Supercharger\" in the Inner Sphere internal items at row 13"},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        EquipmentTable table = shippedTable();
        // Appending " Mk II" keeps the record but breaks the exact match, so "Hatchet" becomes
        // "Hatchet Mk II" and is no longer recognised.
        table.at(c.techBase, c.listType, c.itemIndex).name += " Mk II";
        RecordingHost writer;
        // writer records only the writing; each load below gets a fresh host from attempt.
        writeEquipmentTable(table, folder.path(), writer);

        const auto outcome =
            attempt([&](Host& host) { return loadProgramDatabase(folder.path(), host); });
        expectHalt(*outcome,
                   "Error loading data ... program halted. The data file lacks " + c.missing + ".");
        // The file itself reads: only the program, whose rules need the item, refuses it.
        const auto read =
            attempt([&](Host& host) { return loadEquipmentTable(folder.path(), host); });
        // Here only the plain loader is asked, and it returns a table even though one recognised
        // item is absent.
        EXPECT_TRUE(read->table.has_value()) << c.missing;
    }
}

TEST(RecognisedItems, TheShippedDatabaseHasEveryOne) {
    // For the database the program ships with, the check is expected to report nothing.
    EXPECT_EQ(missingRecognisedItem(shippedTable()), "");
}

}  // namespace
}  // namespace tarvex::test
