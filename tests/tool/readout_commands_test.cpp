#include "tool/readout_commands.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "files/design_file.h"
#include "support/test_support.h"
#include "tool/json.h"
#include "tool/run_recipe.h"
#include "tool/tool_support.h"

namespace tarvex::test {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A program folder with three designs saved through the window (a bare 50-tonner, a
// 55-tonner with a Medium Laser and an SRM 6 without its ammunition) and, beside them,
// a file over its tonnage and a damaged one.
class ReadoutCommands : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        scratch_ = new ScratchFolder;
        scratch_->holdDatabase();
        std::istringstream recipe(
            "scroll v_mech_weight 50\nscroll v_walk 5\nscroll v_armor(1) 9\n"
            "answer text \"Hunter\"\nmenu \"&File\" \"&Save Mech\"\n"
            "scroll v_mech_weight 55\n"
            "dblclick list \"Medium Laser\"\nclick p_layout(6)\n"
            "dblclick critical \"Medium Laser\"\n"
            "click o_list_type(4)\ndblclick list \"SRM 6\"\nclick p_layout(4)\n"
            "dblclick critical \"SRM 6\"\n"
            "answer text \"Dry Gun\"\nmenu \"&File\" \"&Save Mech\"\n");
        std::ostringstream out;
        std::ostringstream err;
        ASSERT_EQ(recipe::runRecipe(recipe, folder(), out, err, {}), 0) << err.str();
        ASSERT_TRUE(fs::exists(mechs() / "Hunter.50"));
        ASSERT_TRUE(fs::exists(mechs() / "Dry Gun.55")) << out.str();

        // Over its tonnage: the 50-tonner with two AC/20s written into its torsos.
        const std::string hunter = bytesOf(mechs() / "Hunter.50");
        DesignFile f = decodeDesignFile(
            std::span(reinterpret_cast<const std::uint8_t*>(hunter.data()), hunter.size()),
            shippedTable());
        const ItemRef ac20 = findItem(1, "AC/20");
        for (const Location torso : {Location::LeftTorso, Location::RightTorso}) {
            f.mounted.push_back(ac20);
            for (int slot = 1; slot <= 10; ++slot)
                f.grid[torso][slot] = {1, static_cast<std::int16_t>(ListType::Ballistic),
                                       ac20.itemIndex, static_cast<std::int16_t>(f.mounted.size()),
                                       0};
        }
        const std::vector<std::uint8_t> heavy = encodeDesignFile(f);
        scratch_->write("Mechs/Heavy.50", std::string(heavy.begin(), heavy.end()));
        scratch_->write("Mechs/Broken.50", hunter.substr(0, hunter.size() / 2));
    }
    static void TearDownTestSuite() {
        delete scratch_;
        scratch_ = nullptr;
    }

    static fs::path folder() { return scratch_->path(); }
    static fs::path mechs() { return folder() / "Mechs"; }
    static std::string tool(const std::string& arguments) {
        return arguments + " --folder " + shellQuoted(folder().string());
    }
    static std::string file(const std::string& name) {
        return shellQuoted((mechs() / name).string());
    }

private:
    static inline ScratchFolder* scratch_ = nullptr;
};

TEST_F(ReadoutCommands, CheckExitsOneOnlyWhereADesignHasAnError) {
    const ToolRun good = runTool(tool("check " + file("Hunter.50") + " " + file("Dry Gun.55")));
    EXPECT_EQ(good.status, 0) << good.err;
    const auto lines = linesOf(good.out);
    const std::string hunter = (mechs() / "Hunter.50").string();
    const std::string dry = (mechs() / "Dry Gun.55").string();
    EXPECT_NE(
        std::find(lines.begin(), lines.end(), dry + ": warning: no ammunition aboard for SRM 6"),
        lines.end())
        << good.out;
    for (const std::string& line : lines) {
        EXPECT_TRUE(line.rfind(hunter + ": warning: ", 0) == 0 ||
                    line.rfind(dry + ": warning: ", 0) == 0)
            << line;
    }

    // The folder: the two good files, the heavy one and the damaged one.
    const ToolRun all = runTool(tool("check " + shellQuoted(mechs().string())));
    EXPECT_EQ(all.status, 1);
    const std::string heavy = (mechs() / "Heavy.50").string();
    const std::string broken = (mechs() / "Broken.50").string();
    int errors = 0;
    for (const std::string& line : linesOf(all.out)) {
        if (line.find(": error: ") == std::string::npos) continue;
        ++errors;
        EXPECT_TRUE(line.rfind(heavy + ": error: over weight: ", 0) == 0 ||
                    line.rfind(broken + ": error: ", 0) == 0)
            << line;
    }
    EXPECT_EQ(errors, 2) << all.out;

    const ToolRun json =
        runTool(tool("check --json " + file("Heavy.50") + " " + file("Broken.50")));
    EXPECT_EQ(json.status, 1);
    const auto entries = linesOf(json.out);
    ASSERT_EQ(entries.size(), 2u) << json.out;
    const json::Value first = json::Value::parse(entries[0]);
    EXPECT_EQ(first["file"], heavy);
    EXPECT_EQ(first["loaded"], true);
    EXPECT_EQ(first["findings"][0]["severity"], "error");
    EXPECT_EQ(first["findings"][0]["rule"], "over-weight");
    const json::Value second = json::Value::parse(entries[1]);
    EXPECT_EQ(second["loaded"], false);
    EXPECT_EQ(second["findings"][0]["rule"], "not-loaded");
}

TEST_F(ReadoutCommands, ReadoutInEachFormatAndTheWindowsText) {
    const ToolRun text = runTool(tool("readout " + file("Dry Gun.55")));
    EXPECT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(text.out.rfind("Dry Gun\n=======\n", 0), 0u) << text.out;
    EXPECT_NE(text.out.find("Tonnage:"), std::string::npos);
    EXPECT_NE(text.out.find("SRM 6"), std::string::npos);

    // The window's "C&opy Readout" after "&Load Mech" gives the same text.
    std::istringstream recipe(
        "answer file \"Mechs/Dry Gun.55\"\nmenu \"&File\" \"&Load Mech\"\n"
        "copy-readout\n");
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(recipe::runRecipe(recipe, folder(), out, err, {}), 0) << err.str();
    const std::string printed = out.str();
    EXPECT_EQ(printed.substr(printed.find("Dry Gun\n=")), text.out);

    const ToolRun md =
        runTool(tool("readout --markdown " + file("Dry Gun.55") + " " + file("Hunter.50")));
    EXPECT_EQ(md.status, 0);
    EXPECT_EQ(md.out.rfind("# Dry Gun\n", 0), 0u);
    EXPECT_NE(md.out.find("\n\n# Hunter\n"), std::string::npos);

    const ToolRun html =
        runTool(tool("readout --html " + file("Hunter.50") + " " + file("Broken.50")));
    EXPECT_EQ(html.status, 1);
    EXPECT_EQ(html.out.rfind("<!DOCTYPE html>", 0), 0u);
    EXPECT_EQ(html.err.rfind((mechs() / "Broken.50").string() + ": ", 0), 0u) << html.err;
}

TEST_F(ReadoutCommands, UsageErrorsAndHelp) {
    for (const char* command : {"readout", "check"}) {
        const ToolRun help = runTool(std::string(command) + " --help");
        EXPECT_EQ(help.status, 0);
        EXPECT_EQ(help.out.rfind("Usage: tarvex-tool " + std::string(command) + " [", 0), 0u)
            << help.out;
        for (const char* option : {"--folder DIR", "-h, --help"})
            EXPECT_NE(help.out.find(option), std::string::npos) << command << ": " << option;
        const std::vector<std::string> formats =
            command == std::string("readout")
                ? std::vector<std::string>{"--text", "--markdown", "--html"}
                : std::vector<std::string>{"--json"};
        for (const std::string& format : formats)
            EXPECT_NE(help.out.find("  " + format + " "), std::string::npos) << command << format;
        for (const std::string wrong : {"", " --frob x", " --folder"}) {
            const ToolRun r = runTool(command + wrong);
            EXPECT_EQ(r.status, 2) << command << wrong;
            EXPECT_EQ(r.out, "");
        }
    }
    EXPECT_EQ(runTool("readout --text --html x").status, 2);
    const ToolRun top = runTool("--help");
    EXPECT_NE(top.out.find("readout [--text | --markdown | --html] [--folder DIR] FILE..."),
              std::string::npos);
    EXPECT_NE(top.out.find("check [--json] [--folder DIR] FILE..."), std::string::npos);
}

}  // namespace
}  // namespace tarvex::test
