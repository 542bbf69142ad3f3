/*
 * Tests recipe::runRecipe, which reads a recipe from a stream and drives the window against a
 * program folder. It writes dialog lines and JSON dumps to one stream and mistakes or halts to
 * another, then returns a status. The helper run feeds a recipe string through fresh streams and
 * keeps the status and both outputs, and lastJson reads the final printed line. The tests pin
 * exact error text and line numbers, partial dumps against the whole dump, dialog defaults, list
 * scrolling, menu state and database halts. The last test starts the built tool through runTool to
 * check its command line, exit statuses and recipe input.
 */
#include "tool/run_recipe.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/test_support.h"
#include "tool/json.h"
#include "tool/tool_support.h"

namespace tarvex::test {
namespace {

// What one runRecipe call leaves behind: the status it returned and all it wrote to standard
// output and standard error.
struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

// The default folder holds the shipped database, and tests that need a missing or partial database
// pass a ScratchFolder path instead.
Outcome run(const std::string& recipe, const std::filesystem::path& folder = programFolder()) {
    std::istringstream in(recipe);
    std::ostringstream out;
    std::ostringstream err;
    Outcome o;
    // The streams are read only after runRecipe returns, so they hold everything written up to the
    // point where the run stopped, including when it stopped at a mistake.
    o.status = recipe::runRecipe(in, folder, out, err);
    o.out = out.str();
    o.err = err.str();
    return o;
}

// The last line printed, read as JSON.
json::Value lastJson(const Outcome& o) {
    // The search starts at size() - 2 to step over the newline that ends the last line, so rfind
    // finds the newline before it. For example, for "a\n{}\n" (size 5) the search starts at 3,
    // finds the newline at 1, and the text is "{}\n". With a single line rfind gives npos, and
    // npos + 1 wraps to 0, so the whole output is taken.
    const std::string text = o.out.substr(o.out.rfind('\n', o.out.size() - 2) + 1);
    // The third argument turns off exceptions, so bad text yields a discarded value that is
    // reported as one test failure instead of ending the test. The trailing newline is only
    // whitespace to the parser.
    json::Value v = json::Value::parse(text, nullptr, false);
    if (v.is_discarded()) ADD_FAILURE() << "not JSON: " << text;
    return v;
}

// Fills the left torso with an AC/20 (ten criticals) so the split dialog opens.
const std::string acTwentyIntoLeftTorso =
    "click o_list_type(2)\n"
    "dblclick list \"AC/20\"\n"
    "click p_layout(2)\n";

// Each case is a whole recipe run in a fresh window. The status must be recipeError and standard
// error must match exactly.
TEST(RunRecipe, StepsTheWindowStopsAtAMistakeAndNamesItsLine) {
    struct Case {
        std::string recipe;
        std::string error;  // standard error, exactly
    };
    const std::vector<Case> cases{
        {"\n# comment\nscroll v_walk x\ndump\n",
         "recipe:3: the value \"x\" is not a whole number\n"},
        {"menu \"&File\" \"&Save Mech\"\n", "recipe:1: \"&File\" \"&Save Mech\" is disabled\n"},
        {"menu \"&File\" \"&Sav Mech\"\n", "recipe:1: \"&File\" has no item \"&Sav Mech\"\n"},
        {"menu \"&Mech Type\" \"&Turrets\"\n",
         "recipe:1: \"&Mech Type\" \"&Turrets\" opens a submenu; name one of its items\n"},
        {"menu \"Layout\" \"&Remove\"\n",
         "recipe:1: the menu bar has no menu \"Layout\"; one of \"&File\", \"&Edit\", \"&Mech "
         "Type\", "
         "\"&Cockpit\", \"&Internal\", \"E&ngine\", \"&Jump Jets\", \"&Heat Sinks\", \"&Armor\", "
         "\"&Help\"\n"},
        {"popup slot HD 4 \"&Uninstall\"\n", "recipe:1: no pop-up opens on slot HD 4\n"},
        {"popup slot HD 3 \"&Remove\"\n",
         "recipe:1: \"&Remove\" of the pop-up \"Layout\" is disabled\n"},
        {"dblclick slot CT 11\n",
         "recipe:1: slot CT 11 is not on screen: Head is shown; click p_layout(3) first\n"},
        {"dblclick slot HD 7\n", "recipe:1: slot HD 7 has no cell on screen\n"},
        {"dblclick list \"Gauss Rifle\"\n",
         "recipe:1: no row of the lists panel shows \"Gauss Rifle\"\n"},
        {"scroll v_jump_boosters 3\n", "recipe:1: v_jump_boosters is hidden\n"},
        {"dump design.nothing\n", "recipe:1: the dump has no part \"design.nothing\"\n"},
        {"dump summary nothing.1\n", "recipe:1: the dump has no part \"nothing.1\"\n"},
        {"answer yes\nmenu \"&File\" \"&Exit\"\ndump\n",
         "recipe:3: the window was closed by \"&Exit\" at line 2; nothing can follow\n"},
        {"answer yes\ndump summary.0\n",
         "recipe:1: the answer yes was never used: no dialog that takes it opened after it\n"},
        // A queued answer meant for another kind of dialog is a mistake where the dialog opens.
        {"dblclick list 1\nanswer text \"Hunter\"\nmenu \"&Edit\" \"Remove All Items\"\n",
         "recipe:3: the confirmation \"You are about to remove all weapons and equipment from this "
         "mech frame!! Are you sure you wish to do this? (Armor, Tonnage, Movement, Heat sinks, "
         "and "
         "all menu options will remain unchanged.)\" takes yes, no, but the answer queued at line "
         "2 "
         "is text \"Hunter\"\n"},
        // The split dialog is worked step by step: a disabled button, an impossible count or a
        // Confirm that would not press stops the recipe.
        {acTwentyIntoLeftTorso + "answer split 8 RT 2\ndblclick critical \"AC/20\"\n",
         "recipe:5: the RT button of the Multiple Area Installation is disabled (answer queued at "
         "line 4)\n"},
        {acTwentyIntoLeftTorso + "answer split 11\ndblclick critical \"AC/20\"\n",
         "recipe:5: the primary count of the Multiple Area Installation runs 0..10, not 11 (answer "
         "queued at line 4)\n"},
        {acTwentyIntoLeftTorso + "answer split 8 CT 3\ndblclick critical \"AC/20\"\n",
         "recipe:5: the secondary count of the Multiple Area Installation runs 0..2, not 3 (answer "
         "queued at line 4)\n"},
        {acTwentyIntoLeftTorso + "answer split 7 CT 2\ndblclick critical \"AC/20\"\n",
         "recipe:5: Confirm of the Multiple Area Installation is disabled: 7 + 2 is not the 10 "
         "criticals needed (answer queued at line 4)\n"},
    };
    // The recipe is streamed into each failure message so that a failing case can be told apart
    // from the others.
    for (const Case& c : cases) {
        const Outcome o = run(c.recipe);
        EXPECT_EQ(o.status, recipe::status::recipeError) << c.recipe;
        EXPECT_EQ(o.err, c.error) << c.recipe;
    }
}

// A dump of parts builds only the parts it names, yet each must read exactly as the same
// path of the whole dump does, in the order the paths were given.
TEST(RunRecipe, DumpedPartsReadAsTheSamePathsOfTheWholeDump) {
    // In dotted paths, numbers index arrays from 1 (window.criticalRows.1 is element 0), while
    // under objects such as grid or design.armor they stay string keys, as the comparisons below
    // show.
    const std::vector<std::string> paths = {
        "window.criticalRows.1",  "summary",        "caption",
        "grid.3.slots.11",        "design.armor.5", "summary.10",
        "summaryLabels.10",       "overweight",     "shown.engineRatingLabel",
        "design.mountedList.1.3", "grid",           "window.listRows.9.cells.2"};
    // Builds a single command, "dump window.criticalRows.1 summary caption ...", with the paths in
    // this order.
    std::string dumpParts = "dump";
    for (const std::string& path : paths) dumpParts += " " + path;
    // Both runs make the same two edits, so their states agree and only the final dump command
    // differs.
    const Outcome whole = run("dblclick list \"Medium Laser\"\nscroll v_mech_weight 65\ndump\n");
    const Outcome parts =
        run("dblclick list \"Medium Laser\"\nscroll v_mech_weight 65\n" + dumpParts + "\n");
    ASSERT_EQ(whole.status, 0) << whole.err;
    ASSERT_EQ(parts.status, 0) << parts.err;
    const json::Value all = lastJson(whole);
    const json::Value some = lastJson(parts);
    // One key per path shows that no path was dropped or merged with another.
    ASSERT_EQ(some.size(), paths.size());
    EXPECT_EQ(some["summary"], all["summary"]);
    EXPECT_EQ(some["caption"], all["caption"]);
    EXPECT_EQ(some["grid"], all["grid"]);
    EXPECT_EQ(some["overweight"], all["overweight"]);
    EXPECT_EQ(some["window.criticalRows.1"], all["window"]["criticalRows"][0]);
    EXPECT_EQ(some["grid.3.slots.11"], all["grid"]["3"]["slots"][10]);
    EXPECT_EQ(some["design.armor.5"], all["design"]["armor"]["5"]);
    EXPECT_EQ(some["summary.10"], all["summary"]["10"]);
    EXPECT_EQ(some["summaryLabels.10"], all["summaryLabels"]["10"]);
    EXPECT_EQ(some["shown.engineRatingLabel"], all["shown"]["engineRatingLabel"]);
    EXPECT_EQ(some["design.mountedList.1.3"], all["design"]["mountedList"][0][2]);
    EXPECT_EQ(some["window.listRows.9.cells.2"], all["window"]["listRows"][8]["cells"][1]);
    // The keys keep the order of the paths.
    const std::string printed = parts.out.substr(parts.out.rfind("{\"window.criticalRows.1\""));
    EXPECT_LT(printed.find("\"summary\""), printed.find("\"caption\""));
    EXPECT_LT(printed.find("\"caption\""), printed.find("\"grid.3.slots.11\""));
}

TEST(RunRecipe, DialogsPrintOneLineEachAndTakeTheirDefaultWithoutAnAnswer) {
    // Trace: the first double click finds no answer queued, so the split dialog takes its default
    // and aborts. The "answer ok" is then used by the message that the double click after
    // p_layout(1) raises. "answer split 10" is used by the last double click, after switching back
    // to p_layout(2).
    const Outcome o = run(acTwentyIntoLeftTorso +
                          "dblclick critical \"AC/20\"\n"  // no answer: the dialog aborts
                          "dump design.unplacedList.11\n"
                          "answer ok\n"  // used up by the refusal below
                          "click p_layout(1)\n"
                          "dblclick critical \"AC/20\"\n"
                          "answer split 10\n"
                          "click p_layout(2)\n"
                          "dblclick critical \"AC/20\"\n"
                          "dump grid.2.slots.10 window.criticalRows.11\n");
    EXPECT_EQ(o.status, recipe::status::done) << o.err;
    // There are exactly five lines, three for dialogs and two for dumps, so clicks and double
    // clicks print nothing of their own.
    EXPECT_EQ(o.out,
              "split -> abort\n"
              "{\"design.unplacedList.11\":[1,2,4,1]}\n"
              "message Tarvex: Not enough room to install that item in that location!\n"
              "split -> 10\n"
              "{\"grid.2.slots.10\":{\"techBase\":1,\"listType\":2,\"content\":4,\"mountedRow\":1,"
              "\"flags\":0,\"text\":\"AC/20\",\"style\":1},\"window.criticalRows.11\":"
              "{\"cells\":[\"\",\"\",\"\"],\"colour\":\"normal\"}}\n");
}

TEST(RunRecipe, NamedRowsScrollIntoViewOnlyWhenNeeded) {
    // The Inner Sphere energy list has twelve items; the Flamer is the last.
    const Outcome o =
        run("dblclick list \"Flamer\"\n"
            "dump window.listScroll design.mountedList\n"
            "dblclick list \"ER PPC\"\n"  // row 8 of the list shows it at scroll 3
            "dump window.listScroll\n"
            "dblclick list \"Small Laser\"\n"  // first item: back to the top
            "dump window.listScroll design.mountedList\n");
    EXPECT_EQ(o.status, recipe::status::done) << o.err;
    // The scroll reaches its maximum of 3 for the Flamer and stays at 3 for the ER PPC, which is
    // already visible. Only the Small Laser moves it back to 0, so the list scrolls only when the
    // named row is off screen. The mounted list grows in the order the items were added.
    EXPECT_EQ(o.out,
              "{\"window.listScroll\":{\"value\":3,\"max\":3},\"design.mountedList\":[[1,1,12]]}\n"
              "{\"window.listScroll\":{\"value\":3,\"max\":3}}\n"
              "{\"window.listScroll\":{\"value\":0,\"max\":3},\"design.mountedList\":[[1,1,12],"
              "[1,1,11],[1,1,1]]}\n");
}

// Each state command prints one JSON line, so the four lines are read in the order of the
// commands.
TEST(RunRecipe, StatePrintsMenusAfterTheirOpeningStep) {
    const Outcome o =
        run("state \"&Heat Sinks\"\n"
            "state \"&Mech Type\" \"&Turrets\"\n"
            "state popup slot HD 4\n"
            "state popup armor\n");
    ASSERT_EQ(o.status, recipe::status::done) << o.err;
    std::istringstream lines(o.out);
    std::string heatSinks, turrets, empty, armor;
    std::getline(lines, heatSinks);
    std::getline(lines, turrets);
    std::getline(lines, empty);
    std::getline(lines, armor);
    // The opening step offers Laser heat sinks only to a Clan design.
    EXPECT_EQ(heatSinks, R"({"menu":["&Heat Sinks"],"items":[)"
                         R"({"caption":"&Standard","enabled":true,"checked":true},)"
                         R"({"caption":"&Double","enabled":true,"checked":false},)"
                         R"({"caption":"&Compact","enabled":true,"checked":false},)"
                         R"({"caption":"&Laser","enabled":false,"checked":false}]})");

    // The submenu is checked by parsing rather than by its exact text: only its captions and
    // checked flags matter here, and only the first item is checked.
    const json::Value submenu = json::Value::parse(turrets, nullptr, false);
    ASSERT_FALSE(submenu.is_discarded()) << turrets;
    EXPECT_EQ(json::dump(submenu.at("menu")), R"(["&Mech Type","&Turrets"])");
    const char* captions[] = {"&None", "&Head Turret", "&Left Torso", "&Right Torso",
                              "&Both Torsos"};
    ASSERT_EQ(submenu.at("items").size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(submenu.at("items").at(i).at("caption").get<std::string>(), captions[i]);
        EXPECT_EQ(submenu.at("items").at(i).at("checked").get<bool>(), i == 0);
    }

    EXPECT_EQ(empty, "null");  // an empty slot opens no pop-up
    const json::Value menu = json::Value::parse(armor, nullptr, false);
    ASSERT_FALSE(menu.is_discarded()) << armor;
    // The pop-up opened by "state popup armor" reports its own name, "Armor List", not the word
    // used in the command.
    EXPECT_EQ(menu.at("menu").at(0).get<std::string>(), "Armor List");
    EXPECT_EQ(menu.at("items").at(4).at("caption").get<std::string>(), "Lock Armor (Left/Right)");
    EXPECT_TRUE(menu.at("items").at(4).at("checked").get<bool>());
}

// p_layout(3) comes first because, as an error case above shows, slot CT 11 is on screen only
// after it. Install places the mounted laser and Remove then takes it out of the design again, so
// the dump shows a count of 0, an empty row and slot, and summary.8 at "0.00".
TEST(RunRecipe, PopupCommandsActOnTheRowUnderTheMouse) {
    const Outcome o =
        run("dblclick list \"Medium Laser\"\n"
            "click p_layout(3)\n"
            "popup critical \"Medium Laser\" \"&Install\"\n"
            "popup slot CT 11 \"&Remove\"\n"
            "dump design.mountedCount window.criticalRows.11 grid.3.slots.11 summary.8\n");
    EXPECT_EQ(o.status, recipe::status::done) << o.err;
    const json::Value v = lastJson(o);
    EXPECT_EQ(v.at("design.mountedCount").get<int>(), 0);
    EXPECT_EQ(v.at("window.criticalRows.11").at("cells").at(0).get<std::string>(), "");
    EXPECT_EQ(v.at("grid.3.slots.11").at("content").get<int>(), 0);
    EXPECT_EQ(v.at("summary.8").get<std::string>(), "0.00");
}

// An empty scratch folder has no database, so the run halts while loading, before any recipe line
// runs, and standard output stays empty.
TEST(RunRecipe, DatabaseProblemsEndTheRunBeforeAnyWindow) {
    ScratchFolder empty;
    const Outcome o = run("dump\n", empty.path());
    EXPECT_EQ(o.status, 3);  // as a halting rule ends it
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.err, "Error: File not found ... program halted.\n");
}

// holdDatabase copies only mechdata.bin, so the first dump succeeds. The upgrade click then needs
// the text file and halts, and the final dump never runs.
TEST(RunRecipe, AHaltingRuleEndsTheRunWithItsText) {
    ScratchFolder folder;
    folder.holdDatabase();  // mechdata.bin but no mechdata.sav for the conversion
    const Outcome o = run("dump summary.0\nclick cb_upgrade\ndump\n", folder.path());
    EXPECT_EQ(o.status, recipe::status::halted);
    EXPECT_EQ(o.out, "{\"summary.0\":\"5.00\"}\n");
    EXPECT_EQ(o.err, "Error: File not found ... program halted.\n");
}

TEST(ToolCommandLine, UsageExitStatusAndTheRecipeFile) {
    // The program folder is shell-quoted because runTool passes its arguments unquoted to the
    // shell.
    const std::string folder = "--folder " + shellQuoted(programFolder().string());
    const ToolRun help = runTool("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("run RECIPE [--folder DIR]"), std::string::npos) << help.out;
    EXPECT_EQ(help.err, "");

    const ToolRun runHelp = runTool("run --help");
    EXPECT_EQ(runHelp.status, 0);
    // rfind(prefix, 0) == 0 is a starts-with test.
    EXPECT_EQ(runHelp.out.rfind("Usage: tarvex-tool run RECIPE [--folder DIR] [--recovery RDIR]\n", 0), 0u)
        << runHelp.out;
    EXPECT_NE(runHelp.out.find("  answer ANSWER "), std::string::npos) << "the recipe language";

    // The first line says what is wrong; a short usage for the tool follows, the whole
    // page for a command.
    const std::vector<std::pair<const char*, const char*>> wrongs{
        {"", "Usage: tarvex-tool COMMAND [ARGS]   (convert, run, info, library, sheet, readout, check, print)"},
        {"frobnicate", "tarvex-tool: unknown command frobnicate"},
        {"frobnicate --help", "tarvex-tool: unknown command frobnicate"},
        {"--frob", "tarvex-tool: unknown command --frob"},
        {"run", "tarvex-tool run: no recipe given"},
        {"run --frob x", "tarvex-tool run: unknown option --frob"},
        {"run a.recipe b.recipe", "tarvex-tool run: one recipe at a time"},
        {"run - --folder", "tarvex-tool run: --folder needs a value"},
        {"run - --folder a --folder=b", "tarvex-tool run: --folder is given twice"},
        {"run - --recovery", "tarvex-tool run: --recovery needs a value"},
        {"convert a b", "tarvex-tool convert: one folder at most"},
        {"info", "tarvex-tool info: no design file given"},
        {"info --frob x", "tarvex-tool info: unknown option --frob"},
        {"info --json --csv x", "tarvex-tool info: --json and --csv exclude each other"},
        {"sheet", "tarvex-tool sheet: no design file given"},
        {"sheet -o a --one-file b.pdf x", "tarvex-tool sheet: -o and --one-file exclude each other"},
        {"sheet --one-file", "tarvex-tool sheet: --one-file needs a value"},
    };
    // Every wrong command line must give status 2, nothing on standard output, and this exact
    // first line on standard error. The command is the first word, so "frobnicate --help",
    // "--frob" and the empty line get the general usage. A known command gets its own usage after
    // a blank line.
    for (const auto& [wrong, firstLine] : wrongs) {
        const ToolRun r = runTool(wrong);
        EXPECT_EQ(r.status, 2) << wrong;
        EXPECT_EQ(r.out, "") << wrong;
        EXPECT_EQ(r.err.substr(0, r.err.find('\n')), firstLine) << wrong;
        const std::string command = std::string(wrong).substr(0, std::string(wrong).find(' '));
        const bool ofCommand = command == "run" || command == "convert" || command == "info" ||
                               command == "sheet" || command == "readout" || command == "check" ||
                               command == "print";
        EXPECT_NE(r.err.find(ofCommand ? "\n\nUsage: tarvex-tool " + command + " "
                                       : "Usage: tarvex-tool COMMAND"),
                  std::string::npos)
            << wrong << ": " << r.err;
    }

    // An unreadable recipe gives status 1, which is kept apart from usage mistakes (2), and the
    // message ends with the system's error text.
    const ToolRun missing = runTool("run /nonexistent/journey.recipe " + folder);
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err,
              "tarvex-tool: cannot read the recipe /nonexistent/journey.recipe: No such file or "
              "directory\n");

    // The file version carries a trailing "#" comment after its command, yet it must print the
    // same as the plain recipe read from standard input through "-".
    ScratchFolder scratch;
    scratch.write("journey.recipe",
                  "scroll v_mech_weight 23 # moves in fives\ndump design.mechWeight\n");
    const std::string path = shellQuoted((scratch.path() / "journey.recipe").string());
    const ToolRun fromFile = runTool("run " + path + " " + folder);
    EXPECT_EQ(fromFile.status, 0) << fromFile.err;
    const ToolRun fromInput =
        runTool("run - " + folder, "scroll v_mech_weight 23\ndump design.mechWeight\n");
    EXPECT_EQ(fromInput.out, fromFile.out);
    EXPECT_EQ(fromFile.out.rfind("{\"design.mechWeight\":", 0), 0u) << fromFile.out;

    const ToolRun broken = runTool("run - " + folder, "dump\nscroll v_walk\n");
    EXPECT_EQ(broken.status, 2);
    EXPECT_EQ(broken.err, "recipe:2: write it as: scroll CONTROL VALUE\n");
    EXPECT_EQ(std::count(broken.out.begin(), broken.out.end(), '\n'), 1)
        << "the dump before it ran";
}

}  // namespace
}  // namespace tarvex::test
