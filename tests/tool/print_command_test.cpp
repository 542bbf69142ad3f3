#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "sheet/sheet_support.h"
#include "tool/run_recipe.h"
#include "tool/tool_support.h"

namespace tarvex::test {
namespace {

// At 55 tons with walk 5 the engine holds every heat sink: nothing waits to be placed.
const std::string printable =
    "scroll v_mech_weight 55\n"
    "scroll v_walk 5\n";

struct Printed {
    int status = -1;
    std::string out;
    std::string err;
    std::vector<std::filesystem::path> files;  // each PDF asked for
    std::vector<RecordingPrinter> sheets;
};

// Runs a recipe whose `print` draws on recording printers, or with no printing at all.
Printed run(const std::string& recipe, bool withOutput = true, int failAt = 0) {
    Printed p;
    std::istringstream in(recipe);
    std::ostringstream out;
    std::ostringstream err;
    p.sheets.reserve(4);
    recipe::SheetOutput output;
    if (withOutput)
        output = [&p, failAt](const std::filesystem::path& file) -> std::unique_ptr<SheetPrinter> {
            p.files.push_back(file);
            p.sheets.emplace_back();
            p.sheets.back().failAt = failAt;
            // The run keeps the printer only while it draws; the record stays here.
            struct Forward : SheetPrinter {
                RecordingPrinter& to;
                explicit Forward(RecordingPrinter& r) : to(r) {}
                void text(const SheetText& t) override { to.text(t); }
                void line(const SheetLine& l) override { to.line(l); }
                void endDocument() override { to.endDocument(); }
            };
            return std::make_unique<Forward>(p.sheets.back());
        };
    p.status = recipe::runRecipe(in, programFolder(), out, err, output);
    p.out = out.str();
    p.err = err.str();
    return p;
}

TEST(PrintRecipe, AsksTheNameOnceAndDrawsTheSheet) {
    const Printed p = run(printable + "answer text \"Hunter\"\nprint sheets/a.pdf\nprint b.pdf\n");
    EXPECT_EQ(p.status, 0) << p.err;
    EXPECT_EQ(p.out, "input Mech Name: Enter the Mech Name: -> \"Hunter\"\n");
    ASSERT_EQ(p.files.size(), 2u);
    EXPECT_EQ(p.files[0], programFolder() / "sheets/a.pdf");
    for (const RecordingPrinter& sheet : p.sheets) {
        EXPECT_EQ(sheet.ended, 1);
        EXPECT_EQ(sheet.find("Hunter").y, 0);
        EXPECT_EQ(sheet.find("Tonnage: 55").x, 7875);
    }
}

TEST(PrintRecipe, RefusalsAndFailures) {
    struct Case {
        std::string recipe;
        bool withOutput;
        int failAt;
        int status;
        std::string out;
        std::string err;
        std::size_t printers;
    };
    const std::vector<Case> cases{
        // The default design's heat sinks wait to be placed: no printing yet.
        {"print a.pdf\n", true, 0, 2, "", "recipe:1: \"&File\" \"&Print Mech\" is disabled\n", 0},
        {"print\n", true, 0, 2, "", "recipe:1: write it as: print PATH\n", 0},
        {printable + "print a.pdf\n", false, 0, 2, "",
         "recipe:3: this tarvex-tool was built without printing\n", 0},
        {printable + "answer cancel\nprint a.pdf\n", true, 0, 0,
         "input Mech Name: Enter the Mech Name: -> cancel\n"
         "message Tarvex: Mech name not specified; Print request cancelled.\n",
         "", 0},
        {printable + "answer text \"X\"\nprint a.pdf\n", true, 3, 0,
         "input Mech Name: Enter the Mech Name: -> \"X\"\n"
         "message Print Error: The printer is off line.\n",
         "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.recipe);
        const Printed p = run(c.recipe, c.withOutput, c.failAt);
        EXPECT_EQ(p.status, c.status);
        EXPECT_EQ(p.out, c.out);
        EXPECT_EQ(p.err, c.err);
        ASSERT_EQ(p.files.size(), c.printers);
        if (c.printers > 0) {
            EXPECT_EQ(p.sheets[0].ended, 0);
        }
    }
}

#ifdef TARVEX_TOOL_PDF
// The built tool writes a real one-page PDF, headless.
TEST(PrintRecipe, ToolWritesAPdfFile) {
    ScratchFolder folder;
    folder.holdDatabase();
    const ToolRun r = runTool("run - --folder " + shellQuoted(folder.path().string()),
                              printable + "answer text \"Hunter\"\nprint hunter.pdf\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    std::ifstream pdf(folder.path() / "hunter.pdf", std::ios::binary);
    ASSERT_TRUE(pdf);
    const std::string bytes((std::istreambuf_iterator<char>(pdf)),
                            std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
    EXPECT_NE(bytes.find("/Count 1"), std::string::npos) << "one page";
    EXPECT_NE(bytes.find("LiberationSerif"), std::string::npos);
}
#endif

}  // namespace
}  // namespace tarvex::test
