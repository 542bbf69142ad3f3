// "&Save Mech" and "&Load Mech" through the window's routing: the dialogs they open and
// what the window shows afterwards.

#include <gtest/gtest.h>

#include "changes/tonnage.h"
#include "files/files_support.h"
#include "model/frame.h"
#include "options/walk.h"
#include "support/window_support.h"
#include "ui/ui_support.h"
#include "ui/window_model.h"

namespace tarvex::test {
namespace {

TEST(FileMenu, SaveThenLoadThroughTheMenus) {
    ProgramFolder folder;
    WindowFixture a;
    a.editor.programFolder = folder.path();
    // 275 engine rating: the engine carries all ten heat sinks, nothing is left to place.
    setMechWeight(a.editor, 55);
    setWalk(a.editor, 5);
    a.host.textAnswers = {"Hunter.old"};
    const Menu saving = *openMenu(a.editor, MenuId::File);
    ASSERT_TRUE(itemNamed(saving, "&Save Mech").enabled);
    chooseMenuItem(a.editor, itemNamed(saving, "&Save Mech"));
    EXPECT_EQ(windowCaption(a.design), "Tarvex: Hunter.old");
    ASSERT_TRUE(std::filesystem::exists(folder.mechs() / "Hunter.old.55"));

    WindowFixture b;
    b.editor.programFolder = folder.path();
    b.window.listBase = TechBase::Clan;
    b.host.fileAnswers = {folder.mechs() / "Hunter.old.55"};
    const Menu file = *openMenu(b.editor, MenuId::File);
    chooseMenuItem(b.editor, itemNamed(file, "&Load Mech"));
    ASSERT_EQ(b.host.openDialogs.size(), 1u);
    const auto& dialog = b.host.openDialogs[0];
    EXPECT_EQ(dialog.title, "Mech Bay");
    EXPECT_EQ(dialog.folder, folder.mechs());
    ASSERT_EQ(dialog.filters.size(), 20u);
    EXPECT_EQ(dialog.filters.front().rfind("All designs (*.10 *.15 ", 0), 0u);
    EXPECT_EQ(dialog.filters[1], "*.10");
    EXPECT_EQ(dialog.filters[10], "*.55");
    EXPECT_EQ(dialog.filters.back(), "*.100");
    // The caption drops only the last extension; the Weapon List shows; the lists panel
    // follows the loaded tech base.
    EXPECT_EQ(windowCaption(b.design), "Tarvex: Hunter.old");
    EXPECT_EQ(b.design.mechWeight, 55);
    EXPECT_EQ(b.design.walk.value, 5);
    EXPECT_EQ(b.window.criticalListMode, CriticalListMode::WeaponList);
    EXPECT_EQ(b.window.listBase, TechBase::InnerSphere);

    // A cancelled dialog changes nothing.
    chooseMenuItem(b.editor, itemNamed(file, "&Load Mech"));
    EXPECT_EQ(b.host.openDialogs.size(), 2u);
    EXPECT_EQ(windowCaption(b.design), "Tarvex: Hunter.old");
    EXPECT_EQ(b.design.mechWeight, 55);
}

}  // namespace
}  // namespace tarvex::test
