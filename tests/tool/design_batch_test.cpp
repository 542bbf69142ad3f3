#include "tool/design_batch.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <sstream>

#include "files/design_file.h"
#include "support/test_support.h"
#include "tool/json.h"
#include "tool/run_recipe.h"
#include "tool/tool_support.h"
#include "ui/design_library.h"

namespace tarvex::test {
namespace {

namespace fs = std::filesystem;

// Three designs saved through the window: a bare 50-ton Inner Sphere design, a 55-tonner
// with a Medium Laser in its right arm, and a 75-ton design that walks 4.
const std::string savingRecipe =
    "scroll v_mech_weight 50\n"
    "scroll v_walk 5\n"
    "scroll v_armor(1) 9\n"
    "answer text \"Hunter\"\n"
    "menu \"&File\" \"&Save Mech\"\n"
    "scroll v_mech_weight 55\n"
    "dblclick list \"Medium Laser\"\n"
    "click p_layout(6)\n"
    "dblclick critical \"Medium Laser\"\n"
    "answer text \"Laser Hound\"\n"
    "menu \"&File\" \"&Save Mech\"\n"
    "scroll v_mech_weight 75\n"
    "scroll v_walk 4\n"
    "answer text \"Stalker\"\n"
    "menu \"&File\" \"&Save Mech\"\n";

const std::vector<std::string> savedNames{"Hunter.50", "Laser Hound.55", "Stalker.75"};

// One program folder for the whole suite: the saved designs in Mechs, and a Force
// folder of 1000 copies of them under names of their own.
class DesignBatch : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        scratch_ = new ScratchFolder;
        scratch_->holdDatabase();
        std::istringstream recipe(savingRecipe);
        std::ostringstream out;
        std::ostringstream err;
        ASSERT_EQ(recipe::runRecipe(recipe, folder(), out, err, {}), 0) << err.str();
        for (const std::string& name : savedNames) ASSERT_TRUE(fs::exists(mechs() / name)) << name;
        fs::create_directory(force());
        for (int i = 0; i < 1000; ++i) {
            const std::string& from = savedNames[static_cast<std::size_t>(i) % savedNames.size()];
            const std::string tons = fs::path(from).extension().string();
            char number[8];
            std::snprintf(number, sizeof number, "%04d", i);
            fs::copy_file(mechs() / from, force() / ("Unit " + std::string(number) + tons));
        }
    }
    static void TearDownTestSuite() {
        delete scratch_;
        scratch_ = nullptr;
    }

    static fs::path folder() { return scratch_->path(); }
    static fs::path mechs() { return folder() / "Mechs"; }
    static fs::path force() { return folder() / "Force"; }
    static std::string tool(const std::string& arguments) {
        return arguments + " --folder " + shellQuoted(folder().string());
    }
    static std::string quoted(const fs::path& p) { return shellQuoted(p.string()); }

    // The state the window shows after "&Load Mech" of the file, as `run` dumps it.
    static std::string windowDump(const std::string& name, const std::string& parts = "") {
        std::istringstream recipe("answer file \"Mechs/" + name +
                                  "\"\nmenu \"&File\" \"&Load Mech\"\ndump " + parts + "\n");
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(recipe::runRecipe(recipe, folder(), out, err, {}), 0) << err.str();
        // The dialog's own line comes first; the dump is the last line.
        std::string text = out.str();
        text.pop_back();
        return text.substr(text.rfind('\n') + 1);
    }

private:
    static inline ScratchFolder* scratch_ = nullptr;
};

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> csvFields(const std::string& row) {
    std::vector<std::string> fields;
    std::string field;
    bool quoted = false;
    for (std::size_t i = 0; i < row.size(); ++i) {
        const char c = row[i];
        if (quoted && c == '"' && i + 1 < row.size() && row[i + 1] == '"') {
            field += '"';
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            fields.push_back(field);
            field.clear();
        } else {
            field += c;
        }
    }
    fields.push_back(field);
    return fields;
}

TEST_F(DesignBatch, InfoLinesHoldTheLoadedFigures) {
    const ToolRun r = runTool(
        tool("info " + quoted(mechs() / "Hunter.50") + " " + quoted(mechs() / "Stalker.75")));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const auto lines = linesOf(r.out);
    ASSERT_EQ(lines.size(), 2u) << r.out;
    // Walk 5 runs 8 (one and a half times, rounded up); walk 4 runs 6; ten heat sinks
    // come with every engine.
    EXPECT_NE(lines[0].find("Hunter.50: Hunter, 50 tons, Inner Sphere,"), std::string::npos)
        << lines[0];
    EXPECT_NE(lines[0].find("MP 5/8/0, 10 heat sinks"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("Stalker.75: Stalker, 75 tons, Inner Sphere,"), std::string::npos)
        << lines[1];
    EXPECT_NE(lines[1].find("MP 4/6/0,"), std::string::npos) << lines[1];
}

// `library`: the library's rows of the Mechs folder through the window's filter, as CSV
// or as a force's totals; a filter that makes no sense is a usage error.
TEST_F(DesignBatch, LibraryListsTheFilteredRowsOrTheirTotals) {
    const ToolRun csv = runTool(tool("library --filter 'tons>=55'"));
    EXPECT_EQ(csv.status, 0) << csv.err;
    const auto lines = linesOf(csv.out);
    ASSERT_EQ(lines.size(), 3u) << csv.out;
    EXPECT_EQ(lines[0], libraryCsvHeader());
    EXPECT_EQ(csvFields(lines[1])[1], "Laser Hound");
    EXPECT_EQ(csvFields(lines[2])[1], "Stalker");
    EXPECT_EQ(csvFields(lines[2])[2], "75");

    const ToolRun force = runTool(tool("library --totals " + quoted(mechs())));
    EXPECT_EQ(force.status, 0) << force.err;
    // 50 + 55 + 75 tons.
    EXPECT_EQ(force.out.rfind("3 designs: BV ", 0), 0u) << force.out;
    EXPECT_NE(force.out.find(", 180 tons\n"), std::string::npos) << force.out;

    const ToolRun bad = runTool(tool("library --filter 'speed>5'"));
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find("\"speed\" is not a field"), std::string::npos) << bad.err;
}

// The figures agree with what the window shows after loading the same file.
TEST_F(DesignBatch, CsvRowsAgreeWithTheWindowAfterLoadMech) {
    std::string args = "info --csv";
    for (const std::string& name : savedNames) args += " " + quoted(mechs() / name);
    const ToolRun r = runTool(tool(args));
    EXPECT_EQ(r.status, 0) << r.err;
    const auto lines = linesOf(r.out);
    ASSERT_EQ(lines.size(), savedNames.size() + 1) << r.out;
    EXPECT_EQ(lines[0],
              "file,name,tonnage,techBase,battleValue,price,tonnageUsed,walk,run,jump,heatSinks,"
              "draft");
    for (std::size_t i = 0; i < savedNames.size(); ++i) {
        const auto fields = csvFields(lines[i + 1]);
        ASSERT_EQ(fields.size(), 12u) << lines[i + 1];
        EXPECT_EQ(fields[11], "no");
        EXPECT_EQ(fields[0], (mechs() / savedNames[i]).string());
        EXPECT_EQ(fields[1], fs::path(savedNames[i]).stem().string());
        const auto shown = json::Value::parse(
            windowDump(savedNames[i],
                       "design.mechWeight design.walk design.run design.jumpRating "
                       "design.heatSinks summary.0 design.battleValue design.mechCost"));
        const std::string expected =
            "{\"design.mechWeight\":" + fields[2] + ",\"design.walk\":" + fields[7] +
            ",\"design.run\":" + fields[8] + ",\"design.jumpRating\":" + fields[9] +
            ",\"design.heatSinks\":" + fields[10] + ",\"summary.0\":\"" + fields[6] + "\"";
        EXPECT_EQ(json::dump(shown).substr(0, expected.size()), expected) << savedNames[i];
    }
}

// --json is the very dump the window's state gives after loading the file.
TEST_F(DesignBatch, JsonIsTheWholeDumpOfTheLoadedWindow) {
    const ToolRun r = runTool(tool("info --json " + quoted(mechs() / "Laser Hound.55")));
    EXPECT_EQ(r.status, 0) << r.err;
    const json::Value entry = json::Value::parse(r.out);
    const json::Value window = json::Value::parse(windowDump("Laser Hound.55"));
    EXPECT_EQ(entry.at("file"), (mechs() / "Laser Hound.55").string());
    EXPECT_EQ(entry.at("draft"), false);
    EXPECT_EQ(entry.at("dump"), window);
    EXPECT_EQ(json::dump(entry.at("dump")), json::dump(window));
    EXPECT_NE(r.out.find("Medium Laser"), std::string::npos);
}

TEST_F(DesignBatch, AThousandDesignsInAFolder) {
    const auto started = std::chrono::steady_clock::now();
    const ToolRun r = runTool(tool("info --csv " + quoted(force())));
    const auto took = std::chrono::steady_clock::now() - started;
    EXPECT_EQ(r.status, 0) << r.err;
    const auto lines = linesOf(r.out);
    ASSERT_EQ(lines.size(), 1001u);
    // Each design carries the name of its own file.
    EXPECT_EQ(csvFields(lines[1])[1], "Unit 0000");
    EXPECT_EQ(csvFields(lines[1000])[1], "Unit 0999");
    EXPECT_EQ(csvFields(lines[1000])[2], "50");  // 999 is a copy of Hunter.50
    // Well under a second in a release build; a debug build on a busy machine gets room.
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(took).count(), 10000);
}

// A damaged file among good ones is reported with the message the window shows and
// skipped; the others are summarized and the exit status tells of the failure.
TEST_F(DesignBatch, DamagedFilesInTheMiddleOfABatch) {
    ScratchFolder bad;
    std::string hunter;
    {
        std::ifstream in(mechs() / "Hunter.50", std::ios::binary);
        hunter.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::string flipped = hunter;
    flipped[0] = static_cast<char>(0x7F);  // a tonnage no design has
    const std::vector<std::pair<std::string, std::string>> damaged{
        {"Short.50", hunter.substr(0, hunter.size() / 2)},
        {"Empty.50", ""},
        {"Garbled.50", flipped},
    };
    for (const auto& [name, bytes] : damaged) {
        bad.write(name, bytes);
        const ToolRun r =
            runTool(tool("info " + quoted(mechs() / "Hunter.50") + " " + quoted(bad.path() / name) +
                         " " + quoted(mechs() / "Stalker.75")));
        EXPECT_EQ(r.status, 1) << name;
        const auto lines = linesOf(r.out);
        ASSERT_EQ(lines.size(), 2u) << name << ": " << r.out;
        EXPECT_NE(lines[0].find("Hunter.50: Hunter,"), std::string::npos);
        EXPECT_NE(lines[1].find("Stalker.75: Stalker,"), std::string::npos);
        const auto errors = linesOf(r.err);
        ASSERT_EQ(errors.size(), 1u) << r.err;
        EXPECT_EQ(errors[0].rfind((bad.path() / name).string() + ": ", 0), 0u) << r.err;
    }
    const ToolRun missing =
        runTool(tool("info /nonexistent/Ghost.50 " + quoted(mechs() / "Hunter.50")));
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(linesOf(missing.out).size(), 1u);
    EXPECT_EQ(missing.err, "/nonexistent/Ghost.50: Error: File not found, or no mech entered.\n");
}

// The ratings are computed afresh from the loaded design, never taken from the file: a
// file carrying stale figures shows what the window's Edit menu computes for it.
TEST_F(DesignBatch, RatingsAreComputedAfreshNotReadFromTheFile) {
    ScratchFolder own;
    own.holdDatabase();
    const fs::path file = own.path() / "Mechs" / "Laser Hound.55";
    std::vector<std::uint8_t> bytes;
    {
        std::ifstream in(mechs() / "Laser Hound.55", std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    DesignFile stale = decodeDesignFile(bytes, shippedTable());
    stale.battleValue = 1;
    stale.mechCost = 5.0f;
    bytes = encodeDesignFile(stale);
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));

    const ToolRun r = runTool("info --csv " + quoted(file) + " --folder " + quoted(own.path()));
    EXPECT_EQ(r.status, 0) << r.err;
    const auto lines = linesOf(r.out);
    ASSERT_EQ(lines.size(), 2u) << r.out;
    const auto fields = csvFields(lines[1]);

    std::istringstream recipe(
        "answer file \"Mechs/Laser Hound.55\"\n"
        "menu \"&File\" \"&Load Mech\"\n"
        "menu \"&Edit\" \"Calculate &Battle Value\"\n"
        "menu \"&Edit\" \"Calculate &Price of Mech\"\n"
        "dump design.battleValue design.mechCost\n");
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(recipe::runRecipe(recipe, own.path(), out, err, {}), 0) << err.str();
    std::string shown = out.str();
    shown.pop_back();
    shown = shown.substr(shown.rfind('\n') + 1);
    std::string price = fields[5];
    for (int at = static_cast<int>(price.size()) - 3; at > 0; at -= 3)
        price.insert(static_cast<std::size_t>(at), ",");
    EXPECT_EQ(shown, "{\"design.battleValue\":\"" + fields[4] + "\",\"design.mechCost\":\"" +
                         price + "\"}");
    EXPECT_NE(fields[4], "1");
    EXPECT_NE(fields[5], "5");
}

TEST_F(DesignBatch, UsageErrorsAndHelp) {
    for (const char* wrong : {"info", "info --frob x", "info --json --csv x", "sheet",
                              "sheet -o a --one-file b.pdf x", "sheet --one-file",
                              "sheet --paper legal x", "print", "print --printer",
                              "print --paper a4 --paper letter x", "print --frob x"}) {
        const ToolRun r = runTool(wrong);
        EXPECT_EQ(r.status, 2) << wrong;
        EXPECT_NE(r.err.find("\n\nUsage: tarvex-tool " + std::string(wrong).substr(0, 4)),
                  std::string::npos)
            << wrong;
    }
    for (const char* command : {"info", "sheet", "print", "convert"}) {
        const ToolRun help = runTool(std::string(command) + " --help");
        EXPECT_EQ(help.status, 0) << command;
        EXPECT_EQ(help.out.rfind("Usage: tarvex-tool " + std::string(command) + " ", 0), 0u);
        for (const char* section : {"\nOptions:\n", "\nExit status:\n", "\nExamples:\n"})
            EXPECT_NE(help.out.find(section), std::string::npos) << command << " " << section;
    }
}

std::vector<std::uint8_t> fileBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeFileBytes(const fs::path& file, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

// A spreadsheet takes a field beginning with =, +, -, @, a tab or a carriage return for a
// formula: such a design name is written as text behind an apostrophe.
TEST_F(DesignBatch, CsvFieldsThatWouldBeFormulasStayText) {
    ScratchFolder own;
    for (const std::string name : {"=HYPERLINK(1)", "+1", "-2", "@SUM(A1)", "\tTab"}) {
        fs::copy_file(mechs() / "Hunter.50", own.path() / (name + ".50"));
        const ToolRun r = runTool(tool("info --csv " + quoted(own.path() / (name + ".50"))));
        EXPECT_EQ(r.status, 0) << r.err;
        const auto lines = linesOf(r.out);
        ASSERT_EQ(lines.size(), 2u) << r.out;
        EXPECT_NE(lines[1].find(",\"'" + name + "\","), std::string::npos) << lines[1];
        EXPECT_EQ(csvFields(lines[1])[1], "'" + name);
    }
}

// A folder stands for the files in it named as designs are; a file named on its own is
// tried whatever its name.
TEST_F(DesignBatch, AFolderStandsForItsDesignFilesOnly) {
    ScratchFolder own;
    fs::copy_file(mechs() / "Hunter.50", own.path() / "Hunter.50");
    fs::copy_file(mechs() / "Stalker.75", own.path() / "Stalker.75");
    for (const char* other : {"Hunter.50.pdf", "README", "notes.txt", "Odd.7", "Heavy.105",
                              "Zero.050", ".Hidden.50", ".Hunter.50.saving-1-0"})
        own.write(other, "not a design");
    fs::create_directory(own.path() / "Folder.55");
    const ToolRun r = runTool(tool("info " + quoted(own.path())));
    EXPECT_EQ(r.status, 0) << r.err;
    const auto lines = linesOf(r.out);
    ASSERT_EQ(lines.size(), 2u) << r.out;
    EXPECT_NE(lines[0].find("Hunter.50: Hunter,"), std::string::npos);
    EXPECT_NE(lines[1].find("Stalker.75: Stalker,"), std::string::npos);

    const ToolRun named = runTool(tool("info " + quoted(own.path() / "notes.txt")));
    EXPECT_EQ(named.status, 1);
    EXPECT_EQ(named.err.rfind((own.path() / "notes.txt").string() + ": ", 0), 0u) << named.err;
}

// A FIFO where a design, a recipe or the database is expected is refused at once with
// the usual file message; none of them waits for a writer.
TEST_F(DesignBatch, FifosAreRefusedWithoutWaiting) {
    ScratchFolder own;
    const fs::path fifo = own.path() / "Pipe.50";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const ToolRun info = runToolWithin(60, tool("info " + quoted(fifo)));
    EXPECT_EQ(info.status, 1) << info.err;
    EXPECT_EQ(info.err, fifo.string() + ": Bad Path or File Name.  Invalid Mech name.\n");

    const ToolRun load = runToolWithin(
        60, tool("run -"),
        [&] {
            own.write("load.recipe", "answer file \"" + fifo.string() +
                                         "\"\nmenu \"&File\" \"&Load Mech\"\n");
            return own.path() / "load.recipe";
        }());
    EXPECT_EQ(load.status, 0) << load.err;
    EXPECT_NE(load.out.find("Invalid Mech name."), std::string::npos) << load.out;

    const ToolRun recipe = runToolWithin(60, tool("run " + quoted(fifo)));
    EXPECT_EQ(recipe.status, 1);
    EXPECT_NE(recipe.err.find("not a plain file"), std::string::npos) << recipe.err;

    ScratchFolder program;
    fs::create_directory(program.path() / "Mechs");
    ASSERT_EQ(::mkfifo((program.path() / "mechdata.bin").c_str(), 0600), 0);
    const ToolRun database = runToolWithin(
        60, "info " + quoted(mechs() / "Hunter.50") + " --folder " + quoted(program.path()));
    EXPECT_EQ(database.status, 3) << database.err;
}

// A recipe is read a line at a time within bounds: an endless line ends the run with a
// recipe error naming the line, instead of memory without end.
TEST_F(DesignBatch, AnEndlessRecipeLineIsARecipeError) {
    const ToolRun zero = runToolWithin(120, tool("run -"), "/dev/zero");
    EXPECT_EQ(zero.status, 2);
    EXPECT_EQ(zero.err, "recipe:1: the line is longer than 16384 characters\n");
    EXPECT_EQ(runToolWithin(60, tool("run /dev/zero")).status, 1);
}

#ifdef TARVEX_TOOL_PDF
std::string fileText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The pages of a PDF as Qt writes them: one "/Type /Page" object each.
int pageCount(const std::string& pdf) {
    int pages = 0;
    for (std::size_t at = pdf.find("/Type /Page"); at != std::string::npos;
         at = pdf.find("/Type /Page", at + 1))
        if (pdf.compare(at, 12, "/Type /Pages") != 0) ++pages;
    return pages;
}

TEST_F(DesignBatch, SheetsBesideEachFileOrInAFolderSkippingTheDamaged) {
    ScratchFolder out;
    out.write("Broken.50", "not a design");
    const ToolRun r = runTool(
        tool("sheet -o " + quoted(out.path() / "sheets") + " " + quoted(mechs() / "Hunter.50") +
             " " + quoted(out.path() / "Broken.50") + " " + quoted(mechs() / "Stalker.75")));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(linesOf(r.err).size(), 1u) << r.err;
    EXPECT_EQ(r.err.rfind((out.path() / "Broken.50").string() + ": ", 0), 0u) << r.err;
    for (const char* name : {"Hunter.50.pdf", "Stalker.75.pdf"}) {
        const std::string pdf = fileText(out.path() / "sheets" / name);
        EXPECT_EQ(pdf.rfind("%PDF", 0), 0u) << name;
        EXPECT_EQ(pageCount(pdf), 1) << name;
    }
    EXPECT_FALSE(fs::exists(out.path() / "sheets" / "Broken.50.pdf"));

    fs::copy_file(mechs() / "Hunter.50", out.path() / "Hunter.50");
    const ToolRun beside = runTool(tool("sheet " + quoted(out.path() / "Hunter.50")));
    EXPECT_EQ(beside.status, 0) << beside.err;
    EXPECT_EQ(pageCount(fileText(out.path() / "Hunter.50.pdf")), 1);

    // Two files of one name into one folder: the second does not replace the first's sheet.
    const ToolRun twice =
        runTool(tool("sheet -o " + quoted(out.path() / "both") + " " +
                     quoted(mechs() / "Hunter.50") + " " + quoted(out.path() / "Hunter.50")));
    EXPECT_EQ(twice.status, 1);
    EXPECT_EQ(twice.err.rfind((out.path() / "Hunter.50").string() + ": its sheet ", 0), 0u)
        << twice.err;
    EXPECT_TRUE(fs::exists(out.path() / "both" / "Hunter.50.pdf"));
}

// Several processes draw the sheets; what the tool says, its status and the sheets it
// writes are those of one process, in the files' order.
TEST_F(DesignBatch, SheetsDrawnBySeveralProcessesAsByOne) {
    ScratchFolder out;
    out.write("Broken.50", "not a design");
    fs::copy_file(mechs() / "Hunter.50", out.path() / "Hunter.50");
    std::string files;
    for (const std::string& name : savedNames) files += " " + quoted(mechs() / name);
    files += " " + quoted(out.path() / "Broken.50") + " " + quoted(out.path() / "Hunter.50");
    for (const std::string& name : savedNames) files += " " + quoted(mechs() / name);
    auto run = [&](const std::string& jobs) {
        ToolRun r = runTool(tool("sheet --jobs " + jobs + " -o " + quoted(out.path() / "sheets") + files));
        fs::remove_all(out.path() / "sheets");
        return r;
    };
    const ToolRun one = run("1");
    const ToolRun three = run("3");
    EXPECT_EQ(one.status, 1);
    EXPECT_EQ(three.status, one.status);
    EXPECT_EQ(three.err, one.err);
    // Eight files, so progress: a line before each; then one for Broken, the second
    // Hunter.50 and each design listed twice, and the count.
    const auto lines = linesOf(one.err);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind('[', 0) == 0; }), 8)
        << one.err;
    EXPECT_EQ(lines.size(), 8u + 2u + savedNames.size() + 1u) << one.err;
    EXPECT_EQ(lines.back(), "3 of 8 sheets written");

    const ToolRun written = runTool(tool("sheet --jobs 2 -o " + quoted(out.path() / "sheets") + " " +
                                         quoted(mechs() / "Hunter.50") + " " + quoted(mechs() / "Stalker.75")));
    EXPECT_EQ(written.status, 0) << written.err;
    for (const char* name : {"Hunter.50.pdf", "Stalker.75.pdf"})
        EXPECT_EQ(pageCount(fileText(out.path() / "sheets" / name)), 1) << name;

    for (const char* wrong : {"0", "x", "2x", "65"}) {
        const ToolRun refused = runTool(tool("sheet --jobs " + std::string(wrong) + " " + quoted(mechs() / "Hunter.50")));
        EXPECT_EQ(refused.status, 2) << wrong;
        EXPECT_NE(refused.err.find("--jobs is a whole number from 1 to 64"), std::string::npos) << refused.err;
    }
}

// Letter unless asked otherwise in the C locale, which names no paper; A4 when asked,
// on one sheet and on a book alike.
TEST_F(DesignBatch, SheetPaperIsLetterOrA4) {
    const char* earlier = std::getenv("LC_ALL");
    const std::string kept = earlier ? earlier : "";
    setenv("LC_ALL", "C", 1);
    ScratchFolder out;
    const std::string letterBox = "/MediaBox [0 0 612.000000 792.000000]";
    const std::string a4Box = "/MediaBox [0 0 595.000000 842.000000]";
    const fs::path hunter = mechs() / "Hunter.50";
    for (const auto& [options, box] :
         {std::pair{std::string(), letterBox}, std::pair{std::string("--paper letter "), letterBox},
          std::pair{std::string("--paper a4 "), a4Box}}) {
        const fs::path folder = out.path() / (options.empty() ? "default" : options.substr(8, 2));
        const ToolRun one = runTool(tool("sheet " + options + "-o " + quoted(folder) + " " + quoted(hunter)));
        EXPECT_EQ(one.status, 0) << one.err;
        EXPECT_NE(fileText(folder / "Hunter.50.pdf").find(box), std::string::npos) << options;
        const ToolRun book = runTool(tool("sheet " + options + "--one-file " +
                                          quoted(folder / "book.pdf") + " " + quoted(hunter)));
        EXPECT_EQ(book.status, 0) << book.err;
        EXPECT_NE(fileText(folder / "book.pdf").find(box), std::string::npos) << options;
    }
    if (earlier) setenv("LC_ALL", kept.c_str(), 1);
    else unsetenv("LC_ALL");
}

TEST_F(DesignBatch, OneFileHasAPagePerDesignAndShowsProgress) {
    ScratchFolder out;
    out.write("Broken.50", "not a design");
    std::string files;
    for (int i = 0; i < 3; ++i)
        for (const std::string& name : savedNames) files += " " + quoted(mechs() / name);
    files += " " + quoted(out.path() / "Broken.50");
    const fs::path book = out.path() / "force.pdf";
    const ToolRun r = runTool(tool("sheet --one-file " + quoted(book) + files));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(pageCount(fileText(book)), 9);
    EXPECT_NE(r.err.find("[10/10] "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("9 of 10 sheets written"), std::string::npos) << r.err;

    // Nothing to print writes no file.
    const ToolRun none = runTool(tool("sheet --one-file " + quoted(out.path() / "none.pdf") + " " +
                                      quoted(out.path() / "Broken.50")));
    EXPECT_EQ(none.status, 1);
    EXPECT_FALSE(fs::exists(out.path() / "none.pdf"));
}

// A design whose sheet the print rule refuses (a weapon left waiting in the critical
// list: the saved laser design with its stored frame changed to armless) is reported
// with the rule's message and skipped; the other sheets are written.
TEST_F(DesignBatch, ASheetARuleRefusesIsSkippedNotTheBatch) {
    ScratchFolder out;
    DesignFile armless = decodeDesignFile(fileBytes(mechs() / "Laser Hound.55"), shippedTable());
    armless.mechType = static_cast<std::int16_t>(code(MechType::Armless));
    writeFileBytes(out.path() / "Armless.55", encodeDesignFile(armless));
    const std::string files =
        " " + quoted(out.path() / "Armless.55") + " " + quoted(mechs() / "Hunter.50");

    const fs::path book = out.path() / "lance.pdf";
    const ToolRun one = runTool(tool("sheet --one-file " + quoted(book) + files));
    EXPECT_EQ(one.status, 1) << one.err;
    // The laser waits in the critical list, so the design is not finished: it is told
    // apart before the sheet is drawn (drawing it would halt on the unplaced item).
    EXPECT_EQ(one.err, (out.path() / "Armless.55").string() +
                           ": a draft, not finished (items wait in the critical list or it is "
                           "over its tonnage): no record sheet\n");
    EXPECT_EQ(pageCount(fileText(book)), 1);

    const ToolRun each = runTool(tool("sheet -o " + quoted(out.path() / "each") + files));
    EXPECT_EQ(each.status, 1) << each.err;
    EXPECT_EQ(linesOf(each.err).size(), 1u) << each.err;
    EXPECT_EQ(pageCount(fileText(out.path() / "each" / "Hunter.50.pdf")), 1);
    EXPECT_FALSE(fs::exists(out.path() / "each" / "Armless.55.pdf"));
}

// A sheet never replaces a design it reads (also through a link) nor anything that is
// not a plain file: the output is refused and the status tells of it.
TEST_F(DesignBatch, ASheetNeverReplacesAnInputOrASpecialFile) {
    ScratchFolder out;
    for (const std::string& name : savedNames) fs::copy_file(mechs() / name, out.path() / name);
    const fs::path stalker = out.path() / "Stalker.75";
    const std::vector<std::uint8_t> before = fileBytes(stalker);
    fs::create_symlink(stalker, out.path() / "link.pdf");
    ASSERT_EQ(::mkfifo((out.path() / "fifo.pdf").c_str(), 0600), 0);
    for (const char* target : {"Stalker.75", "link.pdf", "fifo.pdf"}) {
        const ToolRun r = runToolWithin(
            120, tool("sheet --one-file " + quoted(out.path() / target) + " " +
                      quoted(out.path() / "Hunter.50") + " " + quoted(stalker)));
        EXPECT_EQ(r.status, 1) << target << ": " << r.err;
        EXPECT_EQ(r.err.rfind("tarvex-tool sheet: " + (out.path() / target).string() + " is ", 0),
                  0u)
            << r.err;
    }
    EXPECT_EQ(fileBytes(stalker), before);
    EXPECT_TRUE(fs::is_symlink(out.path() / "link.pdf"));
    EXPECT_EQ(fs::status(out.path() / "fifo.pdf").type(), fs::file_type::fifo);

    // Into a folder: the one sheet whose path is taken is refused, the others written.
    fs::create_directory(out.path() / "sheets");
    ASSERT_EQ(::mkfifo((out.path() / "sheets" / "Hunter.50.pdf").c_str(), 0600), 0);
    const ToolRun folder =
        runToolWithin(120, tool("sheet -o " + quoted(out.path() / "sheets") + " " +
                                quoted(out.path() / "Hunter.50") + " " + quoted(stalker)));
    EXPECT_EQ(folder.status, 1) << folder.err;
    EXPECT_EQ(linesOf(folder.err).size(), 1u) << folder.err;
    EXPECT_EQ(fs::status(out.path() / "sheets" / "Hunter.50.pdf").type(), fs::file_type::fifo);
    EXPECT_EQ(pageCount(fileText(out.path() / "sheets" / "Stalker.75.pdf")), 1);

    // A design file explicitly named X.pdf is not replaced by another's sheet either.
    fs::copy_file(mechs() / "Hunter.50", out.path() / "Hunter.50.pdf");
    const std::vector<std::uint8_t> design = fileBytes(out.path() / "Hunter.50.pdf");
    const ToolRun beside = runTool(tool("sheet " + quoted(out.path() / "Hunter.50") + " " +
                                        quoted(out.path() / "Hunter.50.pdf")));
    EXPECT_EQ(beside.status, 1) << beside.err;
    EXPECT_EQ(fileBytes(out.path() / "Hunter.50.pdf"), design);
}
#endif

// The smaller edges of the command line: usage errors are status 2 whatever follows.
TEST_F(DesignBatch, UnknownCommandsAndConvertArgumentsAreUsageErrors) {
    for (const char* wrong : {"bogus --help", "bogus", "convert --bogus", "convert ''"}) {
        const ToolRun r = runTool(wrong);
        EXPECT_EQ(r.status, 2) << wrong << ": " << r.err;
        EXPECT_TRUE(r.out.empty()) << wrong;
    }
    const ToolRun escaped = runTool("\"$(printf 'bo\\033gus')\"");
    EXPECT_EQ(escaped.status, 2);
    EXPECT_NE(escaped.err.find("bo\\x1Bgus"), std::string::npos) << escaped.err;
}

// The long random recipes that compare two builds must be valid recipes from end to end.
TEST(RandomRecipe, RunsToItsEnd) {
    ScratchFolder own;
    own.holdDatabase();
    for (const char* seed : {"5", "19"}) {
        const fs::path recipe = own.path() / (std::string("random-") + seed + ".recipe");
        const std::string make = "python3 " +
                                 shellQuoted((sourceFolder() / "bench" / "random_recipe").string()) +
                                 " 1000 " + seed + " > " + shellQuoted(recipe.string());
        ASSERT_EQ(std::system(make.c_str()), 0);
        const ToolRun r = runToolWithin(
            300, "run " + shellQuoted(recipe.string()) + " --folder " + shellQuoted(own.path().string()));
        EXPECT_EQ(r.status, 0) << seed << ": " << r.err;
    }
}

}  // namespace
}  // namespace tarvex::test
