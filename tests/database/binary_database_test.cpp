#include "database/binary_database.h"

#include <gtest/gtest.h>

#include <bit>
#include <limits>
#include <optional>
#include <random>

#include "database/database_files.h"
#include "support/test_support.h"

namespace tarvex::test {
namespace {

// attempt swallows the ProgramHalted that ends loading, so the result holds either the table or
// the recorded halt.
std::unique_ptr<Outcome> load(const std::filesystem::path& folder) {
    return attempt([&](Host& host) { return loadEquipmentTable(folder, host); });
}

BinaryBuilder tinyValid() {
    BinaryBuilder b;
    // Two bases, seven lists, N of 2: list 1 holds two records, and emptyLists(1) writes the 13
    // remaining zero counts, 216 bytes in all.
    b.header(2, 7, 2).integer(2).record("Small Laser").record("Medium Laser").emptyLists(1);
    return b;
}

TEST(BinaryDatabase, MissingFileAndFolderInItsPlace) {
    TempFolder folder;
    expectHalt(*load(folder.path()), notFound);
    // A directory where the file should be is found but cannot be opened, which gives the other
    // message.
    std::filesystem::create_directory(folder / "mechdata.bin");
    expectHalt(*load(folder.path()), cannotOpen);
}

TEST(BinaryDatabase, DamagedFilesFailAtTheLineBeingRead) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    std::vector<unsigned char> forty;
    {
        BinaryBuilder b;
        b.header(2, 7, 30).integer(0).integer(0).integer(40);
        for (int i = 1; i <= 40; ++i) b.record("Item " + std::to_string(i));
        forty = b.emptyLists(3).bytes;
    }
    std::vector<unsigned char> fortyShort;
    {
        BinaryBuilder b;
        b.header(2, 7, 30).integer(40);
        for (int i = 1; i <= 10; ++i) b.record("Item " + std::to_string(i));
        fortyShort = b.bytes;
    }
    std::vector<unsigned char> clanCut;
    {
        BinaryBuilder b;
        b.header(2, 7, 2).integer(2).record("A").record("B").emptyLists(1);
        b.bytes.resize(b.bytes.size() - 14);  // back to the end of the Inner Sphere lists
        b.integer(1).record("Clan item");
        b.bytes.resize(b.bytes.size() - 40);
        clanCut = b.bytes;
    }
    const auto cut = [](std::vector<unsigned char> bytes, std::size_t size) {
        bytes.resize(size);
        return bytes;
    };
    // The one record of Inner Sphere list 1 with another weight: it starts after the
    // header and the first count, and its weight after the 25 bytes of the name.
    const auto weighing = [](float weight) {
        BinaryBuilder b;
        b.header(2, 7, 1).integer(1).record("A").emptyLists(1);
        const auto bits = std::bit_cast<std::uint32_t>(weight);
        // The weight is written lowest byte first, the order BinaryBuilder::single uses.
        for (int i = 0; i < 4; ++i)
            b.bytes[static_cast<std::size_t>(8 + 25 + i)] =
                static_cast<unsigned char>(bits >> (8 * i));
        return b.bytes;
    };
    struct Case {
        const char* what;
        std::vector<unsigned char> bytes;
        // The line the loading message must name.
        int line;
    };
    const std::vector<Case> cases = {
        {"empty file", {}, 1},
        {"NaN weight", weighing(nan), 3},
        {"infinite weight", weighing(inf), 3},
        {"weight naming special value 9, which no weight follows", weighing(-9.0f), 3},
        {"weight far below any special value", weighing(-1e30f), 3},
        {"header cut short", cut(BinaryBuilder().header(2, 7, 1).bytes, 5), 1},
        {"three tech bases", BinaryBuilder().header(3, 7, 1).emptyLists(0).bytes, 1},
        {"one tech base", BinaryBuilder().header(1, 7, 1).emptyLists(7).bytes, 1},
        {"six lists", BinaryBuilder().header(2, 6, 1).emptyLists(2).bytes, 1},
        {"negative N", BinaryBuilder().header(2, 7, -1).emptyLists(0).bytes, 1},
        {"no counts", BinaryBuilder().header(2, 7, 1).bytes, 2},
        {"count cut short", cut(BinaryBuilder().header(2, 7, 1).integer(0).bytes, 7), 2},
        {"record cut short", cut(BinaryBuilder().header(2, 7, 1).integer(1).record("A").bytes, 58),
         3},
        {"last count missing", cut(BinaryBuilder().header(2, 7, 0).emptyLists(0).bytes, 6 + 26),
         15},
        {"count 40 over N 30 fails at the 31st record", forty, 4 + 31},
        {"count over N in a file that ends first", fortyShort, 2 + 11},
        {"negative count",
         BinaryBuilder().header(2, 7, 5).integer(0).integer(-1).emptyLists(2).bytes, 3},
        {"NaN price",
         BinaryBuilder().header(2, 7, 1).integer(1).record("A", nan).emptyLists(1).bytes, 3},
        {"infinite price",
         BinaryBuilder().header(2, 7, 1).integer(1).record("A", -inf).emptyLists(1).bytes, 3},
        {"price beyond 32 bits",
         BinaryBuilder().header(2, 7, 1).integer(1).record("A", 3e9f).emptyLists(1).bytes, 3},
        {"price of 2^31",
         BinaryBuilder().header(2, 7, 1).integer(1).record("A", 2147483648.0f).emptyLists(1).bytes,
         3},
        {"record of a Clan list cut short", clanCut, 12},
    };
    // Each case writes into its own folder and must end in exactly one halt, with no other message
    // and the busy pointer restored.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        writeBytes(folder / "mechdata.bin", c.bytes);
        expectHalt(*load(folder.path()), loadingAt(c.line));
    }
}

TEST(BinaryDatabase, ReadsEveryFieldTrimmingTextsAndRoundingPrices) {
    TempFolder folder;
    const std::string exactly25 = "ABCDEFGHIJKLMNOPQRSTUVWXY";
    BinaryBuilder b;
    b.header(2, 7, 3).integer(3);
    // Flag 1 sets both flag fields; blanks around the name and the range test the trimming.
    b.record("  Lead And Trail  ", 2.5f, 1, "  3/6  ");
    // A name filling all 25 bytes and a range filling all 8 keep every character.
    b.record(exactly25, 3.5f, 0, "12345678");
    // Default flag -1 is read as true, as the third record's directFire shows.
    b.record("Third", 100000.0f, 2);
    b.emptyLists(1);
    b.bytes.resize(b.bytes.size() - 2);  // Clan list 7 holds one record
    b.integer(1).record("Clan Item");
    writeBytes(folder / "mechdata.bin", b.bytes);

    const auto outcome = load(folder.path());
    ASSERT_TRUE(outcome->table.has_value());
    const EquipmentTable& t = *outcome->table;
    EXPECT_TRUE(outcome->host.halts.empty());
    EXPECT_EQ(outcome->host.busyDepth, 0);
    EXPECT_EQ(t.bases(), 2);
    EXPECT_EQ(t.lists(), 7);
    EXPECT_EQ(t.items(), 3);

    EquipmentRecord first;
    first.name = "  Lead And Trail";  // a name loses only its trailing blanks
    first.weight = 1.5f;
    // Weight, criticals, heat, damage, battle value and category come from the builder's fixed
    // fields 1.5, 2, 3, 5, 46 and 1.
    first.criticals = 2;
    first.heat = 3;
    first.damage = 5;
    first.rangeText = "3/6";
    first.directFire = true;  // stored as 1
    first.explosive = false;
    first.battleValue = 46;
    first.price = 2;  // 2.5 to the even neighbour
    first.bvCategory = 1;
    first.minRange = "-";
    first.shortRange = "3";
    first.mediumRange = "6";
    first.longRange = "9";
    first.splittable = false;
    first.turretMountable = true;
    EXPECT_EQ(t.at(1, 1, 1), first);

    const EquipmentRecord& second = t.at(1, 1, 2);
    EXPECT_EQ(second.name, exactly25);
    EXPECT_EQ(second.rangeText, "12345678");
    EXPECT_EQ(second.price, 4);  // 3.5 to the even neighbour
    EXPECT_FALSE(second.directFire);
    EXPECT_FALSE(second.turretMountable);
    EXPECT_EQ(t.at(1, 1, 3).price, 100000);
    EXPECT_TRUE(t.at(1, 1, 3).directFire);

    // Counts as read: 3 in list 1 and 0 in list 2 of base 1, and 1 in Clan list 7.
    EXPECT_EQ(t.count(1, 1), 3);
    EXPECT_EQ(t.count(1, 2), 0);
    EXPECT_EQ(t.count(2, 7), 1);
    EXPECT_EQ(t.at(2, 7, 1).name, "Clan Item");
    // Rows beyond a list's count, tech base 0, list 0 and lookups outside are empty.
    const EquipmentRecord empty{};
    EXPECT_EQ(t.at(2, 7, 2), empty);
    EXPECT_EQ(t.at(1, 2, 1), empty);
    EXPECT_EQ(t.at(0, 1, 1), empty);
    EXPECT_EQ(t.at(1, 0, 1), empty);
    EXPECT_EQ(t.at(1, 1, 4), empty);
    EXPECT_EQ(t.at(3, 1, 1), empty);
}

TEST(BinaryDatabase, PricesRoundToTheNearestWholeNumberHalvesToEven) {
    // Halves go to the even neighbour in both signs. The last two entries are the largest single
    // below 2^31 and -2^31, both exact in a float and in 32 bits. -2147483648 is written as
    // -2147483647 - 1 because 2147483648 alone does not fit an int.
    const std::vector<std::pair<float, std::int32_t>> prices = {
        {2.5f, 2},
        {3.5f, 4},
        {0.5f, 0},
        {1.5f, 2},
        {-2.5f, -2},
        {-3.5f, -4},
        {2.4f, 2},
        {2.6f, 3},
        {40000.0f, 40000},
        {2147483520.0f, 2147483520},
        {-2147483648.0f, -2147483647 - 1},
    };
    TempFolder folder;
    BinaryBuilder b;
    // N and the count of list 1 both equal the number of prices, so every record fits one list.
    b.header(2, 7, static_cast<int>(prices.size())).integer(static_cast<int>(prices.size()));
    for (const auto& [single, whole] : prices) b.record("P", single);
    writeBytes(folder / "mechdata.bin", b.emptyLists(1).bytes);
    const auto outcome = load(folder.path());
    ASSERT_TRUE(outcome->table.has_value());
    for (std::size_t i = 0; i < prices.size(); ++i)
        EXPECT_EQ(outcome->table->at(1, 1, static_cast<int>(i) + 1).price, prices[i].second)
            << "single " << prices[i].first;
}

TEST(BinaryDatabase, ReadingStopsAfterTheLastListAndHeldRowsFollowTheItems) {
    // Bytes after the last list (the tail of an older, longer file) are not read.
    TempFolder folder;
    BinaryBuilder b = tinyValid();
    // This record follows the last count and must be ignored, so list 1 still holds two.
    b.record("Left Over");
    writeBytes(folder / "mechdata.bin", b.bytes);
    auto outcome = load(folder.path());
    ASSERT_TRUE(outcome->table.has_value());
    EXPECT_EQ(outcome->table->count(1, 1), 2);
    EXPECT_EQ(outcome->table->at(1, 1, 2).name, "Medium Laser");

    // The largest N a header can claim loads with every list empty.
    writeBytes(folder / "mechdata.bin", BinaryBuilder().header(2, 7, 32767).emptyLists(0).bytes);
    outcome = load(folder.path());
    ASSERT_TRUE(outcome->table.has_value());
    // items() reports the claimed N although no record is present.
    EXPECT_EQ(outcome->table->items(), 32767);
    EXPECT_EQ(outcome->table->at(2, 7, 32767), EquipmentRecord{});
    EXPECT_EQ(outcome->table->count(2, 7), 0);
}

TEST(BinaryDatabase, AFileCutAnywhereFailsAtTheLineOfTheMissingByte) {
    // Layout of a small file, and the line each of its bytes belongs to.
    BinaryBuilder b;
    std::vector<int> lineOfByte;
    int line = 1;
    // mark tags every byte written since its last call with the current line.
    const auto mark = [&] { lineOfByte.resize(b.bytes.size(), line); };
    b.header(2, 7, 2);
    mark();
    for (int list = 1; list <= 14; ++list) {
        // Two records in list 1 and one in Clan list 8, so both halves of the table have a record
        // to cut.
        const int count = list == 1 ? 2 : list == 8 ? 1 : 0;
        ++line;
        b.integer(count);
        mark();
        for (int item = 1; item <= count; ++item) {
            ++line;
            b.record("Item");
            mark();
        }
    }
    TempFolder folder;
    writeBytes(folder / "mechdata.bin", b.bytes);
    ASSERT_TRUE(load(folder.path())->table.has_value());
    for (std::size_t size = 0; size < b.bytes.size(); ++size) {
        SCOPED_TRACE("cut to " + std::to_string(size) + " bytes");
        writeBytes(
            folder / "mechdata.bin",
            std::vector<unsigned char>(b.bytes.begin(), b.bytes.begin() + static_cast<long>(size)));
        expectHalt(*load(folder.path()), loadingAt(lineOfByte[size]));
    }
}

TEST(BinaryDatabase, RandomDamageEndsInTheLoadingMessageOrASoundTable) {
    const std::vector<unsigned char> valid = tinyValid().bytes;
    TempFolder folder;
    // A fixed seed makes the 2000 damaged files the same on every run.
    std::mt19937 random(20240613);
    std::uniform_int_distribution<std::size_t> position(0, valid.size() - 1);
    std::uniform_int_distribution<int> byte(0, 255);
    const std::string prefix = "Error loading data ... program halted. Check data file at line:  ";
    for (int round = 0; round < 2000; ++round) {
        std::vector<unsigned char> bytes = valid;
        // Cycles through one to four overwritten bytes per round; two writes may land on the same
        // position.
        const int changes = 1 + round % 4;
        for (int i = 0; i < changes; ++i)
            bytes[position(random)] = static_cast<unsigned char>(byte(random));
        writeBytes(folder / "mechdata.bin", bytes);
        const auto outcome = load(folder.path());
        EXPECT_EQ(outcome->host.busyDepth, 0);
        // A file that still loads must keep 2 bases, 7 lists and each count within 0 to N.
        if (outcome->table) {
            const EquipmentTable& t = *outcome->table;
            ASSERT_EQ(t.bases(), 2);
            ASSERT_EQ(t.lists(), 7);
            for (int base = 1; base <= 2; ++base)
                for (int list = 1; list <= 7; ++list) {
                    ASSERT_GE(t.count(base, list), 0);
                    ASSERT_LE(t.count(base, list), t.items());
                }
        } else {
            ASSERT_EQ(outcome->host.halts.size(), 1u);
            // rfind at position 0 tests that the halt starts with the loading message, whatever
            // line number follows.
            ASSERT_EQ(outcome->host.halts[0].rfind(prefix, 0), 0u) << outcome->host.halts[0];
        }
    }
}

}  // namespace
}  // namespace tarvex::test
