// The conversion as the build and a maintainer run it: tarvex-tool convert FOLDER.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "database/database_files.h"
#include "support/test_support.h"

namespace tarvex::test {
namespace {

std::filesystem::path toolPath() {
    // TARVEX_TOOL overrides the path; otherwise the tool is looked for in the test program's
    // folder.
    if (const char* tool = std::getenv("TARVEX_TOOL")) return tool;
    return programFolder() / "tarvex-tool";
}

std::string contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct ToolRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

ToolRun convert(const TempFolder& folder) {
    const auto out = folder / "out.txt";
    const auto err = folder / "err.txt";
    // The command runs through the shell with each path in single quotes, and both output streams
    // go to files in the folder.
    const std::string command = "'" + toolPath().string() + "' convert '" + folder.path().string() +
                                "' >'" + out.string() + "' 2>'" + err.string() + "'";
    const int status = std::system(command.c_str());
    ToolRun run;
    // exitCode stays -1 when the tool did not end by exiting, for example when a signal ended it.
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    run.out = contents(out);
    run.err = contents(err);
    return run;
}

// One record of the text database: 17 comma-separated fields, with #TRUE# and #FALSE# for flags.
const std::string laser =
    R"("Medium Laser",1,1,3,5,"3/6/9",#TRUE#,#FALSE#,46,40000,1,"-","3","6","9",#FALSE#,#TRUE#)";

std::string database(const std::string& firstList) {
    // Header 2,7,1 with N of 1, then the given first list, then zero counts for the other 13
    // lists.
    std::string text = "2,7,1\n" + firstList;
    for (int i = 0; i < 13; ++i) text += "0\n";
    return text;
}

TEST(ConvertTool, SuccessReportsOnStandardOutput) {
    ASSERT_TRUE(std::filesystem::exists(toolPath())) << toolPath();
    TempFolder folder;
    writeText(folder / "mechdata.sav", database("1\n" + laser + "\n"));
    const ToolRun run = convert(folder);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "File Saved ...\n");
    EXPECT_EQ(run.err, "");
    // 6 header bytes, 14 two-byte counts and one 91-byte record.
    EXPECT_EQ(std::filesystem::file_size(folder / "mechdata.bin"), 6u + 28u + 91u);
}

TEST(ConvertTool, FailureReportsOnceOnStandardErrorAndEndsAsHalted) {
    ASSERT_TRUE(std::filesystem::exists(toolPath())) << toolPath();
    struct Case {
        const char* what;
        std::string text;  // empty: no mechdata.sav
        std::string message;
    };
    const std::vector<Case> cases = {
        {"no text database", "", "Error: File not found ... program halted."},
        // The short record takes the following count lines as its last eleven fields;
        // reading gives up at the count of list 4, line 6.
        {"a record short of its fields", database("1\n" + laser.substr(0, 30) + "\n"),
         "Error loading data ... program halted. Check data file at line:  6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        if (!c.text.empty()) writeText(folder / "mechdata.sav", c.text);
        const ToolRun run = convert(folder);
        EXPECT_EQ(run.exitCode, 3);  // the program halted
        EXPECT_EQ(run.out, "");
        // The message appears once, on standard error alone, ending in one newline.
        EXPECT_EQ(run.err, c.message + "\n");
        // A failed conversion leaves no binary file behind.
        EXPECT_FALSE(std::filesystem::exists(folder / "mechdata.bin"));
    }
}

}  // namespace
}  // namespace tarvex::test
