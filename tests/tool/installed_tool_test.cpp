// The tool as a system-wide installation runs it: <prefix>/bin/tarvex-tool with the
// shipped database in <prefix>/share/tarvex, used by someone with a home of their own.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/test_support.h"
#include "tool/tool_support.h"

namespace tarvex::test {
namespace {

namespace fs = std::filesystem;

// Reads the whole file as raw bytes, so the shipped databases compare exactly; a file that cannot
// be opened gives an empty string.
std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class InstalledTool : public ::testing::Test {
protected:
    // Lays out an installed prefix inside a scratch folder: the built tool in bin and both
    // databases in share/tarvex. The shipped bytes are recorded so TearDown can prove no run
    // changed them. The ASSERT stops the test at once when TARVEX_TOOL is unset or empty, before
    // any copy is tried.
    void SetUp() override {
        fs::create_directories(bin());
        fs::create_directories(shipped());
        fs::create_directories(home());
        const char* built = std::getenv("TARVEX_TOOL");
        ASSERT_TRUE(built && *built) << "TARVEX_TOOL names the built tool";
        fs::copy_file(built, bin() / "tarvex-tool");
        fs::copy_file(programFolder() / "mechdata.bin", shipped() / "mechdata.bin");
        fs::copy_file(fs::path(TARVEX_SOURCE_DIR) / "data/mechdata.sav", shipped() / "mechdata.sav");
        shippedBefore_ = contents(shipped() / "mechdata.bin") + contents(shipped() / "mechdata.sav");
    }
    void TearDown() override {
        EXPECT_EQ(contents(shipped() / "mechdata.bin") + contents(shipped() / "mechdata.sav"),
                  shippedBefore_)
            << "the shipped database is never written";
        // The shipped folder must still hold exactly the two copied files, so the tool created
        // nothing new there either.
        EXPECT_EQ(std::distance(fs::directory_iterator(shipped()), fs::directory_iterator()), 2);
    }

    fs::path bin() const { return root_.path() / "bin"; }
    fs::path shipped() const { return root_.path() / "share/tarvex"; }
    fs::path home() const { return root_.path() / "home"; }

    // The installed tool run with HOME at home() and XDG_DATA_HOME as given (unset when
    // empty), from the home folder.
    ToolRun tool(const std::string& arguments, const std::string& input = "",
                 const std::string& xdg = "") const {
        // Standard input comes from the file "in" and output goes to "out" and "err" in the
        // scratch root, outside home(), so these files never show up among the user's files.
        root_.write("in", input);
        const fs::path io = root_.path();
        // env -u drops any inherited XDG_DATA_HOME so the default ~/.local/share location is what
        // gets tested unless a value is passed. The arguments are spliced in unquoted, so callers
        // must quote any paths themselves with shellQuoted.
        const std::string command =
            "cd " + shellQuoted(home().string()) + " && env -u XDG_DATA_HOME HOME=" +
            shellQuoted(home().string()) + (xdg.empty() ? "" : " XDG_DATA_HOME=" + shellQuoted(xdg)) +
            " " + shellQuoted((bin() / "tarvex-tool").string()) + " " + arguments + " < " +
            shellQuoted((io / "in").string()) + " > " + shellQuoted((io / "out").string()) +
            " 2> " + shellQuoted((io / "err").string());
        const int raw = std::system(command.c_str());
        ToolRun run;
        // The status is -1 when system() itself fails or the tool did not exit normally, for
        // example when a signal killed it; otherwise it is the tool's exit code.
        run.status = (raw != -1 && WIFEXITED(raw)) ? WEXITSTATUS(raw) : -1;
        run.out = contents(io / "out");
        run.err = contents(io / "err");
        return run;
    }

    // A recipe that sets the weight to 50 and a few other values, names the design "Hunter" and
    // saves it; the tests expect the file Hunter.50 to result.
    static constexpr const char* saving =
        "scroll v_mech_weight 50\nscroll v_walk 5\nscroll v_armor(1) 9\nanswer text \"Hunter\"\n"
        "menu \"&File\" \"&Save Mech\"\n";

private:
    ScratchFolder root_;
    std::string shippedBefore_;
};

TEST_F(InstalledTool, DesignsAndAnUpgradedDatabaseGoToTheUsersFolder) {
    // A home without ~/.local/share.
    const fs::path user = home() / ".local/share/tarvex";
    const ToolRun before = tool("--print-folders");
    EXPECT_EQ(before.status, 0) << before.err;
    EXPECT_EQ(before.out, "database: " + (shipped() / "mechdata.bin").string() +
                              "\ntext database: " + (shipped() / "mechdata.sav").string() +
                              "\nshipped folder: " + shipped().string() +
                              "\nuser folder: " + user.string() +
                              "\nMechs folder: " + (user / "Mechs").string() + "\n");
    // The folders are only created when something is written, not when they are reported.
    EXPECT_FALSE(fs::exists(home() / ".local")) << "naming the folders makes none";

    const ToolRun saved = tool("run -", saving);
    ASSERT_EQ(saved.status, 0) << saved.err;
    EXPECT_NE(saved.out.find("was successfully saved"), std::string::npos) << saved.out;
    ASSERT_TRUE(fs::exists(user / "Mechs/Hunter.50"));

    const ToolRun info = tool("info " + shellQuoted((user / "Mechs").string()));
    EXPECT_EQ(info.status, 0) << info.err;
    EXPECT_NE(info.out.find("Hunter"), std::string::npos) << info.out;

    // The Upgrade: the shipped text database becomes the user's own binary one, which
    // is read from then on.
    const ToolRun upgrade = tool("convert");
    EXPECT_EQ(upgrade.status, 0) << upgrade.err;
    // The converted database must match the shipped binary byte for byte.
    EXPECT_EQ(contents(user / "mechdata.bin"), contents(shipped() / "mechdata.bin"));
    const ToolRun after = tool("--print-folders");
    // Only the first output line is checked: after the upgrade, the user's copy takes precedence
    // over the shipped one.
    EXPECT_EQ(after.out.substr(0, after.out.find('\n')),
              "database: " + (user / "mechdata.bin").string());
    const ToolRun again = tool("info " + shellQuoted((user / "Mechs/Hunter.50").string()));
    EXPECT_EQ(again.out, info.out) << "the same design over the user's database";

    // The window's Upgrade, through a recipe, writes there too and not beside the tool.
    fs::remove(user / "mechdata.bin");
    const ToolRun clicked = tool("run -", "click cb_upgrade\n");
    EXPECT_EQ(clicked.status, 0) << clicked.err;
    EXPECT_TRUE(fs::exists(user / "mechdata.bin"));
    // Nothing may be written beside the tool, where an installed prefix is usually not writable.
    EXPECT_FALSE(fs::exists(bin() / "mechdata.bin"));
}

TEST_F(InstalledTool, XdgDataHomeMovesTheUsersFolder) {
    const fs::path xdg = home() / "elsewhere";
    const ToolRun saved = tool("run -", saving, xdg.string());
    ASSERT_EQ(saved.status, 0) << saved.err;
    // With XDG_DATA_HOME set, its tarvex subfolder replaces ~/.local/share/tarvex, and nothing is
    // created under .local at all.
    EXPECT_TRUE(fs::exists(xdg / "tarvex/Mechs/Hunter.50"));
    EXPECT_FALSE(fs::exists(home() / ".local"));
    // --folder still keeps everything in one folder, as in a build.
    ScratchFolder own;
    own.holdDatabase();
    const ToolRun portable =
        tool("run - --folder " + shellQuoted(own.path().string()), saving, xdg.string());
    EXPECT_EQ(portable.status, 0) << portable.err;
    EXPECT_TRUE(fs::exists(own.path() / "Mechs/Hunter.50"));
}

}  // namespace
}  // namespace tarvex::test
