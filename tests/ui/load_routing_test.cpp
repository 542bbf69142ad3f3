// "&Load Mech" as the window routes it: the Mech Bay dialog, then the window's own
// steps after the design file is read.

#include "files/files_support.h"
#include "support/window_support.h"
#include "ui/window_model.h"

namespace tarvex::test {
namespace {

TEST(LoadMech, FollowsTheWindowsRouting) {
    ProgramFolder folder;
    WindowFixture a;
    a.editor.programFolder = folder.path();
    a.host.textAnswers = {"Hunter.old"};
    saveMech(a.editor);
    ASSERT_TRUE(std::filesystem::exists(folder.mechs() / "Hunter.old.20"));

    WindowFixture b;
    b.editor.programFolder = folder.path();
    b.window.listBase = 2;
    b.host.fileAnswers = {folder.mechs() / "Hunter.old.20"};
    const Menu file = *openMenu(b.editor, "&File");
    const MenuItem* load = file.find("&Load Mech");
    ASSERT_NE(load, nullptr);
    chooseMenuItem(b.editor, *load);
    ASSERT_EQ(b.host.openDialogs.size(), 1u);
    const auto& dialog = b.host.openDialogs[0];
    EXPECT_EQ(dialog.title, "Mech Bay");
    EXPECT_EQ(dialog.folder, folder.mechs());
    ASSERT_EQ(dialog.filters.size(), 19u);
    EXPECT_EQ(dialog.filters.front(), "*.10");
    EXPECT_EQ(dialog.filters[9], "*.55");
    EXPECT_EQ(dialog.filters.back(), "*.100");
    EXPECT_EQ(windowCaption(b.design), "Tarvex: Hunter.old");
    EXPECT_EQ(b.window.criticalListMode, 2);
    EXPECT_EQ(b.window.listBase, 1);

    // A cancelled dialog changes nothing.
    const auto before = encodeDesignFile(designFileOf(b.design));
    chooseMenuItem(b.editor, *load);
    EXPECT_EQ(encodeDesignFile(designFileOf(b.design)), before);
    EXPECT_EQ(windowCaption(b.design), "Tarvex: Hunter.old");
}

}  // namespace
}  // namespace tarvex::test
