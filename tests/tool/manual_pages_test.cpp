// The manual pages are made from --help at build time; this holds them to it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "support/test_support.h"
#include "tool/tool_support.h"

namespace tarvex::test {
namespace {

namespace fs = std::filesystem;

using Names = std::set<std::string>;

// The options a --help page lists under "Options:".
Names helpOptions(const std::string& help) {
    const std::size_t from = help.find("\nOptions:\n");
    const std::size_t to = help.find("\n\n", from + 1);
    const std::string section = help.substr(from, to - from);
    Names names;
    const std::regex option(R"((?:^|\n  |, )(--?[A-Za-z][\w.-]*))");
    for (std::sregex_iterator it(section.begin(), section.end(), option), end; it != end; ++it)
        names.insert((*it)[1]);
    return names;
}

// The options a manual page lists in its OPTIONS section: each entry's first line (after
// .TP) names them, written \fB\-\-name\fR.
Names pageOptions(const fs::path& page) {
    std::ifstream in(page);
    std::stringstream text;
    text << in.rdbuf();
    const std::string all = text.str();
    const std::size_t from = all.find(".SH OPTIONS");
    const std::size_t to = all.find(".SH ", from + 1);
    if (from == std::string::npos) return {};
    const std::string section = all.substr(from, to - from);
    Names names;
    const std::regex entry(R"(\.TP\n([^\n]*))");
    const std::regex option(R"(\\fB((?:\\-)+[A-Za-z](?:[\w.]|\\-)*))");
    for (std::sregex_iterator e(section.begin(), section.end(), entry), end; e != end; ++e) {
        const std::string line = (*e)[1];
        for (std::sregex_iterator it(line.begin(), line.end(), option); it != end; ++it)
            names.insert(std::regex_replace((*it)[1].str(), std::regex(R"(\\-)"), "-"));
    }
    return names;
}

// The commands the tool's own --help lists.
std::vector<std::string> commands(const std::string& help) {
    const std::size_t from = help.find("\nCommands:\n");
    const std::size_t to = help.find("\n\n", from + 1);
    std::istringstream section(help.substr(from, to - from));
    std::vector<std::string> names;
    for (std::string line; std::getline(section, line);)
        if (line.rfind("  ", 0) == 0 && line[2] != ' ') names.push_back(line.substr(2, line.find(' ', 2) - 2));
    return names;
}

TEST(ManualPages, EachPageNamesTheOptionsItsHelpNames) {
#ifndef TARVEX_MAN_DIR
    GTEST_SKIP() << "built without manual pages";
#else
    const fs::path pages = TARVEX_MAN_DIR;
    const ToolRun tool = runTool("--help");
    ASSERT_EQ(tool.status, 0);
    const std::vector<std::string> names = commands(tool.out);
    EXPECT_EQ(names, (std::vector<std::string>{"convert", "run", "info", "library", "sheet",
                                              "readout", "check", "print"}));

    std::vector<std::pair<fs::path, std::string>> checked{{pages / "tarvex-tool.1", tool.out}};
    for (const std::string& command : names)
        checked.emplace_back(pages / ("tarvex-tool-" + command + ".1"),
                             runTool(command + " --help").out);
    if (fs::exists(programFolder() / "tarvex")) {
        const std::string command = shellQuoted((programFolder() / "tarvex").string()) +
                                    " --help > " + shellQuoted((pages / ".tarvex-help").string());
        ASSERT_EQ(std::system(command.c_str()), 0);
        std::ifstream in(pages / ".tarvex-help");
        std::stringstream text;
        text << in.rdbuf();
        checked.emplace_back(pages / "tarvex.1", text.str());
        fs::remove(pages / ".tarvex-help");
    }
    for (const auto& [page, help] : checked) {
        SCOPED_TRACE(page.filename().string());
        ASSERT_TRUE(fs::exists(page));
        const Names fromHelp = helpOptions(help);
        EXPECT_TRUE(fromHelp.count("--help")) << help;
        EXPECT_EQ(pageOptions(page), fromHelp);
    }
#endif
}

}  // namespace
}  // namespace tarvex::test
