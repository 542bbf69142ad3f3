/*
 * Tests reading the text database mechdata.sav and converting it into the binary mechdata.bin.
 * Each text case is built as a string, written into a temporary folder and loaded through attempt.
 * attempt returns the host's record (halts, messages, busy depth) alongside any table, and
 * expectHalt with loadingAt compares the halt message. Conversion reads the text, writes a
 * temporary file and puts it in place of the binary file. The tests check the written bytes and
 * the reloaded tables, and check that a failure at any stage leaves the old binary file unchanged.
 */
#include "database/text_database.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>

#include "database/binary_database.h"
#include "database/database_files.h"
#include "support/test_support.h"

namespace tarvex::test {
namespace {

// Seventeen fields in the order laserRecord sets them: name, weight, criticals, heat, damage,
// range text, direct fire, explosive, battle value, price, category, the four range texts,
// splittable and turret mountable.
const std::string laser =
    R"("Medium Laser",1,1,3,5,"3/6/9",#TRUE#,#FALSE#,46,40000,1,"-","3","6","9",#FALSE#,#TRUE#)";
// The custom db delimiter is needed because the name's "(15)" followed by its closing quote would
// end a plain raw string early.
const std::string ammo =
    R"db("SRM 6 Ammo (15)",1,1,0,0,"-",#FALSE#,#TRUE#,7,27000,1,"-","-","-","-",#FALSE#,#FALSE#)db";

// The record that laser must parse to; the fields left unset must match the #FALSE# that laser
// gives them.
EquipmentRecord laserRecord() {
    EquipmentRecord r;
    r.name = "Medium Laser";
    r.weight = 1.0f;
    r.criticals = 1;
    r.heat = 3;
    r.damage = 5;
    r.rangeText = "3/6/9";
    r.directFire = true;
    r.battleValue = 46;
    r.price = 40000;
    r.bvCategory = 1;
    r.minRange = "-";
    r.shortRange = "3";
    r.mediumRange = "6";
    r.longRange = "9";
    r.turretMountable = true;
    return r;
}

// A text database: the header line, then each of the fourteen lists as its count line
// followed by its record lines (Inner Sphere lists 1..7, then Clan lists 1..7).
std::string textDatabase(const std::string& header,
                         const std::array<std::vector<std::string>, 14>& lists,
                         const std::string& lineEnd = "\n") {
    // lineEnd follows every line, including the last, so each generated text ends in a line end.
    std::string text = header + lineEnd;
    for (const auto& records : lists) {
        // An empty list is just its "0" count, so textDatabase("", {}) is "\n" followed by
        // fourteen "0\n" lines. The tests cut it with substr(1 + 2) to keep the thirteen lists
        // after the first.
        text += std::to_string(records.size()) + lineEnd;
        for (const auto& record : records) text += record + lineEnd;
    }
    return text;
}

std::unique_ptr<Outcome> loadText(const std::filesystem::path& folder) {
    return attempt([&](Host& host) { return loadEquipmentText(folder, host); });
}

// Source and destination are the same folder, so the binary is written beside the text it comes
// from.
std::unique_ptr<Outcome> upgrade(const std::filesystem::path& folder) {
    return attempt([&](Host& host) { return upgradeDatabase(folder, folder, host); });
}

std::unique_ptr<Outcome> loadBinary(const std::filesystem::path& folder) {
    return attempt([&](Host& host) { return loadEquipmentTable(folder, host); });
}

TEST(TextDatabase, TheSameRecordInEveryWayTheFormatAllowsWritingIt) {
    // Two tech bases, seven lists and at most one record per list.
    const std::string header = "2,7,1";
    struct Case {
        const char* what;
        std::string text;
    };
    // Every case must load to the same single record. The spread-out case breaks fields across
    // lines at various commas, and its tail supplies the thirteen empty lists after the first.
    const std::vector<Case> cases = {
        {"one line", textDatabase(header, {{{laser}}})},
        {"Windows line ends", textDatabase(header, {{{laser}}}, "\r\n")},
        {"fields spread over lines",
         "2,7\n1\n1\n\"Medium "
         "Laser\",1\n1,3,5,\"3/6/9\"\n#TRUE#\n#FALSE#,46,40000,1,\"-\",\"3\"\n\"6\","
         "\"9\",#FALSE#\n#TRUE#\n" +
             textDatabase("", {}).substr(1 + 2)},
        {"blanks around fields",
         textDatabase(" 2 , 7 ,1 ",
                      {{{R"(  "Medium Laser" , 1.0,1 ,3,  5,"3/6/9",#TRUE#,#FALSE#,46,)"
                         R"(4e4,1,"-","3","6","9",#FALSE#,#TRUE#  )"}}})},
        {"booleans as numbers and in lower case",
         textDatabase(
             header,
             {{{R"("Medium Laser",1,1,3,5,"3/6/9",-1,0,46,40000,1,"-","3","6","9",#false#,2)"}}})},
        {"no line end after the last list",
         textDatabase(header, {{{laser}}}).substr(0, textDatabase(header, {{{laser}}}).size() - 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        writeText(folder / "mechdata.sav", c.text);
        const auto outcome = loadText(folder.path());
        ASSERT_TRUE(outcome->table.has_value())
            << (outcome->host.halts.empty() ? "" : outcome->host.halts[0]);
        // A busy depth back at 0 shows that every busy state begun while loading was ended.
        EXPECT_EQ(outcome->host.busyDepth, 0);
        const EquipmentTable& t = *outcome->table;
        EXPECT_EQ(t.bases(), 2);
        EXPECT_EQ(t.lists(), 7);
        // This equals the header's N of 1.
        EXPECT_EQ(t.items(), 1);
        EXPECT_EQ(t.count(1, 1), 1);
        EXPECT_EQ(t.at(1, 1, 1), laserRecord());
        // Lists 2 to 14 map to a tech base and a list; for example, list 9 is tech base 2 and list
        // (9 - 1) % 7 + 1 = 2.
        for (int list = 2; list <= 14; ++list)
            EXPECT_EQ(t.count(list <= 7 ? 1 : 2, (list - 1) % 7 + 1), 0);
    }
}

TEST(TextDatabase, QuotedTextsKeepTheirBlanksAndAreNotCut) {
    TempFolder folder;
    // 29 characters, more than the 25 a binary name holds; the text loader keeps them all.
    const std::string longName = "A Name Of Thirty Characters!!";
    // The first record has blanks inside quotes, an empty "" minimum range and splittable #TRUE#.
    // The second reuses laser after its 14-character quoted name, so only the name differs.
    writeText(
        folder / "mechdata.sav",
        textDatabase(
            "2,7,2",
            {{{R"("  Padded  ",0.5,1,0,0," 3 ",#FALSE#,#FALSE#,0,0,0,"","  ","-","Very Long Range",#TRUE#,#FALSE#)",
               "\"" + longName + "\"" + laser.substr(14)}}}));
    const auto outcome = loadText(folder.path());
    ASSERT_TRUE(outcome->table.has_value());
    const EquipmentRecord& r = outcome->table->at(1, 1, 1);
    EXPECT_EQ(r.name, "  Padded  ");
    EXPECT_EQ(r.weight, 0.5f);
    EXPECT_EQ(r.rangeText, " 3 ");
    EXPECT_EQ(r.minRange, "");
    EXPECT_EQ(r.shortRange, "  ");
    EXPECT_EQ(r.longRange, "Very Long Range");
    EXPECT_TRUE(r.splittable);
    EXPECT_EQ(outcome->table->at(1, 1, 2).name, longName);
}

TEST(TextDatabase, MissingFileAndFolderInItsPlace) {
    TempFolder folder;
    expectHalt(*loadText(folder.path()), notFound);
    expectHalt(*upgrade(folder.path()), notFound);
    // A directory under the file's name exists but cannot be opened as a file, which gives a
    // different message from a missing file.
    std::filesystem::create_directory(folder / "mechdata.sav");
    expectHalt(*loadText(folder.path()), cannotOpen);
}

TEST(TextDatabase, DamagedTextFailsAtTheLineWhereReadingGaveUp) {
    const std::string tail =
        textDatabase("", {}).substr(1 + 2);  // the thirteen empty lists after list 1
    const auto withRecord = [&](const std::string& record) {
        return "2,7,1\n1\n" + record + "\n" + tail;
    };
    // Drops the last field, turret mountable, together with its comma.
    std::string missingField = laser.substr(0, laser.rfind(','));
    struct Case {
        const char* what;
        std::string text;
        int line;
    };
    // Lines count from 1 at the header. N, counts and 16-bit fields must stay within signed 16
    // bits, so 40000 fails even though it fits in 16 unsigned bits. A price of 2147483647 fails
    // because the nearest single is 2^31, one past the largest signed 32-bit value. A weight of
    // 1e39 exceeds the largest single, about 3.4e38.
    const std::vector<Case> cases = {
        {"empty file", "", 1},
        {"header short of N", "2,7", 1},
        {"three tech bases", "3,7,1\n" + tail, 1},
        {"six lists", "2,6,1\n" + tail, 1},
        {"negative N", "2,7,-1\n" + tail, 1},
        {"N not a number", "2,7,many\n" + tail, 1},
        {"N beyond 16 bits", "2,7,40000\n" + tail, 1},
        {"no counts", "2,7,1\n", 2},
        {"count not a number", "2,7,1\nabc\n", 2},
        {"count with a fraction", "2,7,1\n1.5\n", 2},
        {"negative count", "2,7,1\n-1\n" + tail, 2},
        {"weight not a number",
         withRecord(
             R"("Medium Laser",heavy,1,3,5,"3/6/9",#TRUE#,#FALSE#,46,40000,1,"-","3","6","9",#FALSE#,#TRUE#)"),
         3},
        {"criticals with a fraction",
         withRecord(
             R"("Medium Laser",1,1.5,3,5,"3/6/9",#TRUE#,#FALSE#,46,40000,1,"-","3","6","9",#FALSE#,#TRUE#)"),
         3},
        {"heat beyond 16 bits",
         withRecord(
             R"("Medium Laser",1,1,40000,5,"3/6/9",#TRUE#,#FALSE#,46,40000,1,"-","3","6","9",#FALSE#,#TRUE#)"),
         3},
        {"boolean neither word nor number",
         withRecord(
             R"("Medium Laser",1,1,3,5,"3/6/9",#MAYBE#,#FALSE#,46,40000,1,"-","3","6","9",#FALSE#,#TRUE#)"),
         3},
        {"text without its closing quote",
         withRecord(
             R"("Medium Laser",1,1,3,5,"3/6/9",#TRUE#,#FALSE#,46,40000,1,"-","3","6","9,#FALSE#,#TRUE#)"),
         3},
        {"text followed by more than a separator",
         withRecord(
             R"("Medium" Laser,1,1,3,5,"3/6/9",#TRUE#,#FALSE#,46,40000,1,"-","3","6","9",#FALSE#,#TRUE#)"),
         3},
        {"price beyond 32 bits",
         withRecord(
             R"("Medium Laser",1,1,3,5,"3/6/9",#TRUE#,#FALSE#,46,1e10,1,"-","3","6","9",#FALSE#,#TRUE#)"),
         3},
        {"price whose single is 2^31",
         withRecord(
             R"("Medium Laser",1,1,3,5,"3/6/9",#TRUE#,#FALSE#,46,2147483647,1,"-","3","6","9",#FALSE#,#TRUE#)"),
         3},
        {"weight beyond a single",
         withRecord(
             R"("Medium Laser",1e39,1,3,5,"3/6/9",#TRUE#,#FALSE#,46,40000,1,"-","3","6","9",#FALSE#,#TRUE#)"),
         3},
        {"last record short of a field at the end of the file",
         "2,7,1\n" + tail.substr(0, tail.size() - 2) + "1\n" + missingField + "\n", 15},
        // A missing last field takes the next record's name for a boolean.
        {"record short of a field", "2,7,2\n2\n" + missingField + "\n" + laser + "\n" + tail, 3},
        // One field too many shifts the next record: its weight reads the name.
        {"record with a field too many", "2,7,2\n2\n" + laser + ",#TRUE#\n" + laser + "\n" + tail,
         4},
        {"count over N fails at the first record that does not fit",
         "2,7,1\n2\n" + laser + "\n" + laser + "\n" + tail, 4},
        {"Clan count over N",
         textDatabase("2,7,1", {{{laser}, {}, {}, {}, {}, {}, {}, {laser, ammo}}}), 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        writeText(folder / "mechdata.sav", c.text);
        expectHalt(*loadText(folder.path()), loadingAt(c.line));
    }
}

// A weight, critical count or damage may name only a special value the rules keep up
// to date for that field: weights follow entries 1-5, 7 and 8, placed slots follow
// 1-5 and 9, and entries 1-10 are computed at all. Anything else would show one figure
// when added and another after the next change of tonnage.
TEST(TextDatabase, RefusesSpecialValuesTheRulesDoNotKeep) {
    const std::string tail = textDatabase("", {}).substr(1 + 2);
    const auto withFields = [&](const std::string& weight, const std::string& criticals,
                                const std::string& damage) {
        return "2,7,1\n1\n\"Item\"," + weight + "," + criticals + ",0," + damage +
               R"(,"-",#FALSE#,#FALSE#,0,1000,0,"-","-","-","-",#FALSE#,#FALSE#)" + "\n" + tail;
    };
    struct Case {
        const char* weight;
        const char* criticals;
        const char* damage;
        bool loads;
    };
    // Accepted are weights -1 to -5, -7 and -8, critical counts -1 to -5 and -9, and damage -1 to
    // -10. Any other negative value is refused, including fractions such as -2.5 and -0.5, -1e30,
    // and -32768.
    const std::vector<Case> cases = {
        {"-1", "-1", "-1", true},    {"-5", "-5", "-5", true},  {"-7", "-9", "-6", true},
        {"-8", "2", "-10", true},    {"-9", "1", "0", false},   {"-6", "1", "0", false},
        {"-2.5", "1", "0", false},   {"-0.5", "1", "0", false}, {"-21", "1", "0", false},
        {"1", "-6", "0", false},     {"1", "-10", "0", false},  {"1", "-21", "0", false},
        {"1", "-32768", "0", false}, {"1", "1", "-11", false},  {"1", "1", "-20", false},
        {"-1e30", "1", "0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.weight) + " t, " + c.criticals + " criticals, damage " +
                     c.damage);
        TempFolder folder;
        writeText(folder / "mechdata.sav", withFields(c.weight, c.criticals, c.damage));
        const auto outcome = loadText(folder.path());
        // A refused value halts at the record's line, like any other damaged record.
        if (c.loads)
            EXPECT_TRUE(outcome->table.has_value());
        else
            expectHalt(*outcome, loadingAt(3));
    }
}

// The database used by the conversion tests: texts longer than their fields, blanks
// to trim, a price no single holds exactly, booleans written as numbers.
std::string conversionSource() {
    // In the second record, "Extended Range Large Laser Mk2" overruns the 25-byte name and "  Long
    // Range  " the 8-byte range. Its price 16777217 is 2^24 + 1, which a single cannot hold, and
    // its booleans are 1, 0 and -1. The third record has blanks outside and inside its quotes, the
    // special weight -7, and the price 2147483520, which a single holds exactly.
    return textDatabase(
        "2,7,3",
        {{{laser,
           R"("Extended Range Large Laser Mk2",0.25,1,1,2,"  1/2/4  ",1,0,7,16777217,1,"-","1","2","  Long Range  ",0,-1)",
           R"(  "  Blank Name   ",-7,1,0,0,"-",#FALSE#,#FALSE#,0,2147483520,0,"-","-","-","-",#FALSE#,#FALSE#)"},
          {},
          {ammo},
          {},
          {},
          {},
          {},
          {laser},
          {},
          {},
          {},
          {},
          {},
          {ammo, laser}}});
}

TEST(Conversion, ReadingTheWrittenFileGivesTheTextTableTrimmedCutAndRounded) {
    TempFolder folder;
    writeText(folder / "mechdata.sav", conversionSource());
    const auto converted = upgrade(folder.path());
    ASSERT_TRUE(converted->table.has_value());
    EXPECT_EQ(converted->host.messages, std::vector<std::string>{"File Saved ..."});
    EXPECT_EQ(converted->host.titles, std::vector<std::string>{"Tarvex"});
    EXPECT_TRUE(converted->host.halts.empty());
    EXPECT_EQ(converted->host.busyDepth, 0);
    EXPECT_FALSE(std::filesystem::exists(folder / "mechdata.bin.tmp"));

    const auto text = loadText(folder.path());
    ASSERT_TRUE(text->table.has_value());
    // The table handed back by the conversion is the text as read, before any cutting or rounding.
    EXPECT_EQ(*converted->table, *text->table);  // the table that replaces the one in memory

    const auto binary = loadBinary(folder.path());
    ASSERT_TRUE(binary->table.has_value());
    // afterBinaryRoundTrip gives what a text table becomes once written and read back, so this one
    // comparison covers every record.
    EXPECT_EQ(*binary->table, afterBinaryRoundTrip(*text->table));

    // The documented differences, spelled out.
    const EquipmentRecord& cut = binary->table->at(1, 1, 2);
    // 25 characters survive. "  Long Range  " keeps its first 8, "  Long R", and then loses the
    // blanks at its ends to give "Long R".
    EXPECT_EQ(cut.name, "Extended Range Large Lase");
    EXPECT_EQ(cut.name.size(), 25u);
    EXPECT_EQ(cut.rangeText, "1/2/4");
    EXPECT_EQ(cut.longRange, "Long R");
    // 16777217 comes back as 16777216 = 2^24, the nearest single.
    EXPECT_EQ(cut.price, 16777216);
    // The numeric booleans 1, 0 and -1 read as true, false and true.
    EXPECT_TRUE(cut.directFire);
    EXPECT_FALSE(cut.explosive);
    EXPECT_TRUE(cut.turretMountable);
    // Leading blanks inside the quotes survive the binary file; trailing ones do not.
    EXPECT_EQ(binary->table->at(1, 1, 3).name, "  Blank Name");
    EXPECT_EQ(binary->table->at(1, 1, 3).price, 2147483520);
    EXPECT_EQ(binary->table->at(1, 1, 3).weight, -7.0f);
    // This is Clan list 7's second record, showing the last list is written in order too.
    EXPECT_EQ(binary->table->at(2, 7, 2), laserRecord());
}

TEST(Conversion, WritesTheBinaryLayoutByteForByte) {
    TempFolder folder;
    writeText(folder / "mechdata.sav", textDatabase("2,7,1", {{{laser}}}));
    ASSERT_TRUE(upgrade(folder.path())->table.has_value());
    const std::vector<unsigned char> written = readBytes(folder / "mechdata.bin");

    // The expected bytes are appended field by field, in the record's field order.
    BinaryBuilder expected;
    expected.header(2, 7, 1).integer(1);
    expected.text("Medium Laser", 25)
        .single(1.0f)
        .integer(1)
        .integer(3)
        .integer(5)
        .text("3/6/9", 8);
    expected.integer(-1).integer(0).integer(46).single(40000.0f).integer(1);
    expected.text("-", 8).text("3", 8).text("6", 8).text("9", 8).integer(0).integer(-1);
    expected.emptyLists(1);
    // 6 header bytes for three 2-byte values, 14 list counts of 2 bytes each, and one 91-byte
    // record make 125 bytes.
    ASSERT_EQ(written.size(), 6u + 14u * 2u + 91u);
    EXPECT_EQ(written, expected.bytes);

    // The same bytes read off by hand at the places the layout fixes.
    const auto at = [&](std::size_t offset, std::vector<unsigned char> bytes) {
        EXPECT_EQ(
            std::vector<unsigned char>(written.begin() + static_cast<long>(offset),
                                       written.begin() + static_cast<long>(offset + bytes.size())),
            bytes)
            << "at offset " << offset;
    };
    // The record starts after the 6-byte header and list 1's 2-byte count.
    const std::size_t record = 8;
    // Each 2-byte value is stored low byte first: 2, 7 and 1, then list 1's count of 1.
    at(0, {0x02, 0x00, 0x07, 0x00, 0x01, 0x00, 0x01, 0x00});
    at(record + 0, {'M', 'e', 'd'});
    // "Medium Laser" fills 12 of the name's 25 bytes, and blanks pad the other 13.
    at(record + 12, std::vector<unsigned char>(13, ' '));
    at(record + 25, {0x00, 0x00, 0x80, 0x3F});  // 1.0
    // The offsets follow from the field sizes: name 25 and weight 4, then three 2-byte integers
    // ending at 35, range text 8 to 43, two 2-byte booleans to 47, battle value to 49, price 4 to
    // 53, category to 55, four 8-byte range texts to 87, and the last two booleans to 91.
    at(record + 29, {0x01, 0x00, 0x03, 0x00, 0x05, 0x00});
    at(record + 35, {'3', '/', '6', '/', '9', ' ', ' ', ' '});
    at(record + 43, {0xFF, 0xFF, 0x00, 0x00});  // direct fire true, explosive false
    at(record + 47, {0x2E, 0x00});              // 46
    at(record + 49, {0x00, 0x40, 0x1C, 0x47});  // 40000.0
    at(record + 53, {0x01, 0x00});
    at(record + 55, {'-', ' ', ' ', ' ', ' ', ' ', ' ', ' '});
    // Splittable is false and written as zeros; turret mountable is true and written as -1.
    at(record + 87, {0x00, 0x00, 0xFF, 0xFF});
    // After the record come the thirteen empty lists, 2 zero bytes each.
    at(record + 91, std::vector<unsigned char>(26, 0x00));
}

TEST(Conversion, ReplacesALongerOldFileCompletely) {
    TempFolder folder;
    // The old file is 100000 bytes, far longer than the 125 the new one needs, and none of its
    // tail may remain.
    writeBytes(folder / "mechdata.bin", std::vector<unsigned char>(100000, 0xAB));
    writeText(folder / "mechdata.sav", textDatabase("2,7,1", {{{laser}}}));
    ASSERT_TRUE(upgrade(folder.path())->table.has_value());
    EXPECT_EQ(std::filesystem::file_size(folder / "mechdata.bin"), 6u + 28u + 91u);
    const auto binary = loadBinary(folder.path());
    ASSERT_TRUE(binary->table.has_value());
    EXPECT_EQ(binary->table->at(1, 1, 1), laserRecord());
}

TEST(Conversion, FailuresLeaveTheOldDatabaseWhole) {
    // The old database is header 2, 7, 0 and empty lists, and its bytes must survive every failed
    // conversion.
    const std::vector<unsigned char> old = BinaryBuilder().header(2, 7, 0).emptyLists(0).bytes;
    const std::string source = textDatabase("2,7,1", {{{laser}}});
    struct Case {
        const char* what;
        std::string text;
        std::function<bool(const TempFolder&)> prepare;  // false: cannot be set up here
        std::string message;
    };
    const std::vector<Case> cases = {
        {"unreadable text", "2,7,1\n1\n" + laser.substr(0, 40),
         [](const TempFolder&) { return true; }, loadingAt(3)},
        {"the temporary file cannot be created", source,
         [](const TempFolder& f) {
             // A directory where the temporary file belongs makes creating that file fail.
             return std::filesystem::create_directory(f / "mechdata.bin.tmp");
         },
         cannotOpen},
        {"the disk is full", source,
         [](const TempFolder& f) {
             // Without /dev/full the case is skipped. Writes through a symlink to it fail for lack
             // of space, and the halt carries the system's text for that error.
             if (!std::filesystem::exists("/dev/full")) return false;
             std::filesystem::create_symlink("/dev/full", f / "mechdata.bin.tmp");
             return true;
         },
         "Error saving data ... program halted. No space left on device"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        writeBytes(folder / "mechdata.bin", old);
        writeText(folder / "mechdata.sav", c.text);
        // continue skips a case whose setup is unavailable here, without failing it.
        if (!c.prepare(folder)) continue;
        expectHalt(*upgrade(folder.path()), c.message);
        EXPECT_EQ(readBytes(folder / "mechdata.bin"), old);
    }
}

TEST(Conversion, WritingFailuresGiveTheSavingMessages) {
    // An empty table shaped like the header 2, 7, 0.
    EquipmentTable table(2, 7, 0);
    {
        // No folder to write into.
        RecordingHost host;
        TempFolder folder;
        // Writing into a folder that does not exist halts with the same message as a missing
        // source file. The busy depth is restored even though the halt is thrown.
        EXPECT_THROW(writeEquipmentTable(table, folder / "absent", host), ProgramHalted);
        EXPECT_EQ(host.halts, std::vector<std::string>{notFound});
        EXPECT_EQ(host.busyDepth, 0);
    }
    {
        // The finished file cannot take the old one's place.
        RecordingHost host;
        TempFolder folder;
        // A directory with content in place of mechdata.bin cannot be replaced by the finished
        // temporary file.
        std::filesystem::create_directories(folder / "mechdata.bin" / "inside");
        EXPECT_THROW(writeEquipmentTable(table, folder.path(), host), ProgramHalted);
        ASSERT_EQ(host.halts.size(), 1u);
        const std::string prefix = "Error saving data ... program halted. ";
        EXPECT_EQ(host.halts[0].rfind(prefix, 0), 0u) << host.halts[0];
        EXPECT_GT(host.halts[0].size(), prefix.size());  // the system's description follows
        EXPECT_TRUE(host.messages.empty());
        EXPECT_EQ(host.busyDepth, 0);
        // The temporary file is removed after the failed replacement, and the directory it was to
        // replace stays as it was.
        EXPECT_FALSE(std::filesystem::exists(folder / "mechdata.bin.tmp"));
        EXPECT_TRUE(std::filesystem::is_directory(folder / "mechdata.bin" / "inside"));
    }
}

}  // namespace
}  // namespace tarvex::test
