// The Upgrade puts the converted table in use, in the window model and in the tool alike.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "changes/design_invariants.h"
#include "database/binary_database.h"
#include "model/installing.h"
#include "support/test_support.h"
#include "tool/run_recipe.h"
#include "tool/state_dump.h"
#include "tool/tool_support.h"
#include "ui/edit_history.h"
#include "ui/window_model.h"

namespace tarvex::test {
namespace {

std::string readWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The shipped text database with one line replaced: line 3 is the first Inner Sphere
// energy weapon, "Small Laser" at 0.5 tons and 1 slot.
std::string shippedTextWith(int lineNumber, const std::string& replacement) {
    std::istringstream in(readWhole(sourceFolder() / "data" / "mechdata.sav"));
    std::string text;
    std::string line;
    for (int n = 1; std::getline(in, line); ++n)
        text += (n == lineNumber ? replacement : line) + "\n";
    return text;
}

const std::string renamedSmallLaser =
    "\"Pulse Cutter\",2.5,3,1,3,\"1/2/3\",#TRUE#,#FALSE#,9,11250,1,\"-\",\"1\",\"2\",\"3\","
    "#FALSE#,#TRUE#";

// A program folder, its database, and the window working on a table of its own.
struct UpgradeWindow {
    ScratchFolder folder;
    RecordingHost host;
    EquipmentTable table;
    MechDesign design;
    WindowState window;
    EditHistory history;
    WindowEditor editor{{design, table, host, folder.path()}, window};

    explicit UpgradeWindow(const std::string& text) {
        folder.holdDatabase();
        folder.write("mechdata.sav", text);
        table = loadProgramDatabase(folder.path(), host);
        editor.ownedTable = &table;
        editor.history = &history;
        openMainWindow(editor);
    }
};

TEST(Upgrade, TheConvertedTableIsInUseInTheListsAndTheRules) {
    UpgradeWindow w(shippedTextWith(3, renamedSmallLaser));
    clickUpgrade(w.editor);
    ASSERT_EQ(w.host.messages, std::vector<std::string>{"File Saved ..."});
    EXPECT_TRUE(w.host.confirmations.empty());  // the default design holds no energy weapon

    const ListRow& row = w.window.listRows[1];
    EXPECT_EQ(row.name(), "Pulse Cutter");
    EXPECT_EQ(row.cells[1], "2.5");
    EXPECT_EQ(row.cells[2], "3");

    doubleClickListRow(w.editor, 1);
    const ItemRef added = w.design.mounted[1];
    EXPECT_EQ(w.table.record(added).name, "Pulse Cutter");
    EXPECT_EQ(w.design.tonnage[SummaryCategory::Weapons], 2.5f);
    installItem(w.editor, Location::RightTorso, static_cast<int>(w.design.unplaced.rows.size()));
    int slots = 0;
    for (int s = 1; s <= slotsPerLocation; ++s)
        if (w.design.grid.at(Location::RightTorso, s).ref() == added) ++slots;
    EXPECT_EQ(slots, 3);
    EXPECT_EQ(firstBrokenInvariant(w.editor), "");
    // The table in use is the one the next start reads.
    EXPECT_TRUE(w.table == loadProgramDatabase(w.folder.path(), w.host));
}

// The tool replays the same events on its own table; both show the same state.
TEST(Upgrade, TheWindowAndTheToolAgree) {
    const std::string events = "click cb_upgrade\ndblclick list 1\n";
    UpgradeWindow w(shippedTextWith(3, renamedSmallLaser));
    clickUpgrade(w.editor);
    doubleClickListRow(w.editor, 1);

    ScratchFolder toolFolder;
    toolFolder.holdDatabase();
    toolFolder.write("mechdata.sav", shippedTextWith(3, renamedSmallLaser));
    std::istringstream in(events + "dump\n");
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(recipe::runRecipe(in, toolFolder.path(), out, err), 0) << err.str();
    const std::string printed = out.str();
    const std::string lastLine = printed.substr(printed.rfind('\n', printed.size() - 2) + 1);
    EXPECT_EQ(lastLine, json::dump(recipe::stateDump(w.editor)) + "\n");
    const json::Value tool = json::Value::parse(lastLine);
    EXPECT_EQ(tool["window"]["listRows"][0]["cells"][0], "Pulse Cutter") << lastLine;
}

// A design holding a record the new table changes cannot be carried over: the player
// is asked first; No writes and changes nothing, Yes clears to the default design.
TEST(Upgrade, ADesignRelyingOnAChangedRecordIsClearedOnlyAfterYes) {
    for (const bool yes : {false, true}) {
        UpgradeWindow w(shippedTextWith(3, renamedSmallLaser));
        doubleClickListRow(w.editor, 1);  // the Small Laser
        const MechDesign before = w.design;
        const EquipmentTable tableBefore = w.table;
        const std::string binaryBefore = readWhole(w.folder.path() / "mechdata.bin");
        w.host.confirmAnswers.push_back(yes);

        clickUpgrade(w.editor);
        ASSERT_EQ(w.host.confirmations.size(), 1u);
        EXPECT_NE(w.host.confirmations[0].find("(Small Laser)"), std::string::npos)
            << w.host.confirmations[0];
        if (!yes) {
            EXPECT_TRUE(w.design == before);
            EXPECT_TRUE(w.table == tableBefore);
            EXPECT_EQ(readWhole(w.folder.path() / "mechdata.bin"), binaryBefore);
            EXPECT_TRUE(w.history.canUndo());
            continue;
        }
        EXPECT_EQ(w.window.listRows[1].name(), "Pulse Cutter");
        EXPECT_EQ(w.design.mounted.count, 0);
        EXPECT_EQ(firstBrokenInvariant(w.editor), "");
        EXPECT_FALSE(w.history.canUndo());  // the old steps name the old table's items
    }
}

// A damaged text file, or one lacking an item the rules recognise, halts before anything
// is written or replaced.
TEST(Upgrade, AFailedUpgradeKeepsTableDesignAndFile) {
    struct Case {
        const char* what;
        std::string text;
        std::string halt;
    };
    const std::string noCase =
        "\"Case\",0.5,1,0,0,\"-\",#FALSE#,#FALSE#,0,50000,0,\"-\",\"-\",\"-\",\"-\",#FALSE#,#"
        "FALSE#";
    std::string caseLine;
    {
        std::istringstream in(readWhole(sourceFolder() / "data" / "mechdata.sav"));
        std::string line;
        for (int n = 1; std::getline(in, line); ++n)
            if (line.rfind("\"CASE\",", 0) == 0) {
                caseLine = std::to_string(n);
                break;
            }
    }
    ASSERT_FALSE(caseLine.empty());
    const std::vector<Case> cases{
        {"a record short of fields", shippedTextWith(3, "\"Small Laser\",0.5"),
         "Error loading data ... program halted. Check data file at line:"},
        {"CASE renamed", shippedTextWith(std::stoi(caseLine), noCase), "CASE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UpgradeWindow w(c.text);
        doubleClickListRow(w.editor, 2);
        const MechDesign before = w.design;
        const WindowState windowBefore = w.window;
        const EquipmentTable tableBefore = w.table;
        const std::string binaryBefore = readWhole(w.folder.path() / "mechdata.bin");

        EXPECT_THROW(clickUpgrade(w.editor), ProgramHalted);
        ASSERT_EQ(w.host.halts.size(), 1u);
        EXPECT_NE(w.host.halts[0].find(c.halt), std::string::npos) << w.host.halts[0];
        EXPECT_TRUE(w.design == before);
        EXPECT_TRUE(w.window == windowBefore);
        EXPECT_TRUE(w.table == tableBefore);
        EXPECT_EQ(readWhole(w.folder.path() / "mechdata.bin"), binaryBefore);
    }
}

}  // namespace
}  // namespace tarvex::test
