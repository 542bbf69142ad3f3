#include "tool/recipe.h"

#include <gtest/gtest.h>

namespace tarvex::recipe {
namespace {

std::vector<std::string> texts(const std::vector<Word>& words) {
    std::vector<std::string> out;
    for (const Word& w : words) out.push_back(w.text);
    return out;
}

TEST(Tokenize, SplitsWordsKeepsQuotedBlanksAndDropsComments) {
    struct Case {
        std::string line;
        std::vector<std::string> words;
    };
    const std::vector<Case> cases{
        {"scroll v_walk 5", {"scroll", "v_walk", "5"}},
        {"\t menu \"E&ngine\"   \"&XL Engine\"  # the XL engine",
         {"menu", "E&ngine", "&XL Engine"}},
        {"dump#no blank before the comment", {"dump"}},
        {"answer text \"a # is no comment in quotes\"",
         {"answer", "text", "a # is no comment in quotes"}},
        {"answer text \"say \\\"hi\\\" \\\\ bye\"", {"answer", "text", "say \"hi\" \\ bye"}},
        {"answer file \"C:\\Mechs\\Hunter.20\"", {"answer", "file", "C:\\Mechs\\Hunter.20"}},
        {"dblclick list \"\"", {"dblclick", "list", ""}},
        {"scroll v_walk 5\r", {"scroll", "v_walk", "5"}},
        {"   # a whole-line comment", {}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(texts(tokenize(c.line, 1)), c.words) << c.line;
}

TEST(Tokenize, MarksQuotedWords) {
    const auto words = tokenize("list \"42\" 42", 1);
    ASSERT_EQ(words.size(), 3u);
    EXPECT_FALSE(words[0].quoted);
    EXPECT_TRUE(words[1].quoted);
    EXPECT_FALSE(words[2].quoted);
}

TEST(Tokenize, RejectsBrokenQuotesNamingTheLine) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"menu \"E&ngine", "no closing quote"},
        {"menu \"E&ngine\"\"&XL Engine\"", "followed by a blank"},
        {"menu E&ngine\"x\"", "quote inside the word"},
    };
    for (const auto& [line, what] : cases) {
        try {
            tokenize(line, 7);
            ADD_FAILURE() << "accepted: " << line;
        } catch (const RecipeError& e) {
            EXPECT_EQ(e.line(), 7);
            EXPECT_NE(e.report().find("recipe:7: "), std::string::npos) << e.report();
            EXPECT_NE(e.report().find(what), std::string::npos) << e.report();
        }
    }
}

TEST(ParseLine, ReadsEveryCommand) {
    auto scroll = parseLine("scroll v_armor(12) 7", 1);
    ASSERT_TRUE(scroll);
    EXPECT_EQ(scroll->kind, Command::Kind::Scroll);
    EXPECT_EQ(scroll->scroll, ScrollControl::Armor);
    EXPECT_EQ(scroll->position, 12);
    EXPECT_EQ(scroll->value, 7);

    auto negative = parseLine("scroll v_walk -3", 1);
    ASSERT_TRUE(negative);
    EXPECT_EQ(negative->scroll, ScrollControl::Walk);
    EXPECT_EQ(negative->value, -3);

    auto click = parseLine("click p_layout(3)", 1);
    ASSERT_TRUE(click);
    EXPECT_EQ(click->control, (Control{"p_layout", 3}));
    EXPECT_EQ(parseLine("click cb_upgrade", 1)->control, (Control{"cb_upgrade", std::nullopt}));

    auto menu = parseLine("menu \"&Mech Type\" \"&Turrets\" \"&Head Turret\"", 1);
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->captions, (std::vector<std::string>{"&Mech Type", "&Turrets", "&Head Turret"}));

    auto slot = parseLine("dblclick slot CT 11", 1);
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot->cell, (Cell{Cell::Kind::Slot, 3, 11, std::nullopt}));

    EXPECT_EQ(parseLine("dblclick list 9", 1)->cell, (Cell{Cell::Kind::List, 0, 9, std::nullopt}));
    EXPECT_EQ(parseLine("dblclick list \"42\"", 1)->cell, (Cell{Cell::Kind::List, 0, 0, "42"}));
    EXPECT_EQ(parseLine("dblclick critical \"Heat Sink\"", 1)->cell,
              (Cell{Cell::Kind::Critical, 0, 0, "Heat Sink"}));

    auto popup = parseLine("popup slot RA 5 \"&Uninstall\"", 1);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->cell, (Cell{Cell::Kind::Slot, 6, 5, std::nullopt}));
    EXPECT_EQ(popup->captions, (std::vector<std::string>{"&Uninstall"}));
    EXPECT_EQ(parseLine("popup armor \"Maximum Armor\"", 1)->cell.kind, Cell::Kind::Armor);

    auto split = parseLine("answer split 6 CT 4", 9);
    ASSERT_TRUE(split);
    EXPECT_EQ(split->answer.kind, Answer::Kind::Split);
    EXPECT_EQ(split->answer.primary, 6);
    EXPECT_EQ(split->answer.secondary, 3);
    EXPECT_EQ(split->answer.secondaryCount, 4);
    EXPECT_EQ(split->answer.line, 9);
    EXPECT_EQ(split->answer.describe(), "split 6 CT 4");
    EXPECT_EQ(parseLine("answer split 10", 1)->answer.describe(), "split 10");
    EXPECT_EQ(parseLine("answer text \"Hunter\"", 1)->answer.text, "Hunter");
    EXPECT_EQ(parseLine("answer file Mechs/Hunter.20", 1)->answer.kind, Answer::Kind::File);
    EXPECT_EQ(parseLine("answer abort", 1)->answer.kind, Answer::Kind::Abort);

    auto statePopup = parseLine("state popup critical 1", 1);
    ASSERT_TRUE(statePopup);
    EXPECT_EQ(statePopup->kind, Command::Kind::StatePopup);
    auto stateMenu = parseLine("state \"&Mech Type\" \"&Turrets\"", 1);
    ASSERT_TRUE(stateMenu);
    EXPECT_EQ(stateMenu->kind, Command::Kind::StateMenu);
    EXPECT_EQ(stateMenu->captions.size(), 2u);
    // A menu captioned like the keyword is still reachable by quoting it.
    EXPECT_EQ(parseLine("state \"popup\"", 1)->kind, Command::Kind::StateMenu);

    EXPECT_TRUE(parseLine("dump", 1)->captions.empty());
    EXPECT_EQ(parseLine("dump summary grid.3.slots.11", 1)->captions,
              (std::vector<std::string>{"summary", "grid.3.slots.11"}));
    EXPECT_FALSE(parseLine("  # nothing to do", 1));
}

TEST(ParseLine, ExplainsWhatIsWrongOnTheLine) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"frobnicate", "unknown command \"frobnicate\""},
        {"scroll v_walk", "write it as: scroll CONTROL VALUE"},
        {"scroll v_walk five", "the value \"five\" is not a whole number"},
        {"scroll v_walk 5.5", "is not a whole number"},
        {"scroll v_warp 5", "unknown scroll bar \"v_warp\""},
        {"scroll v_armor(9) 1", "v_armor takes an armor position 1..8 or 12..14"},
        {"scroll v_armor 1", "v_armor takes an armor position"},
        {"click p_layout(9)", "unknown button \"p_layout(9)\""},
        {"click p_mode", "unknown button"},
        {"click p_mode(x)", "the index of \"p_mode(x)\" is not a whole number"},
        {"menu \"&File\"", "write it as: menu MENU ITEM..."},
        {"dblclick", "a cell is missing"},
        {"dblclick slot XX 3", "unknown location \"XX\""},
        {"dblclick slot CT 13", "slot 13 does not exist"},
        {"dblclick slot CT", "write a slot cell as"},
        {"dblclick list 10", "the lists panel shows rows 1..9, not 10"},
        {"dblclick critical 14", "the critical list shows rows 1..13, not 14"},
        {"dblclick critical 0", "not 0"},
        {"dblclick list \"\"", "an empty name names no row"},
        {"dblclick armor extra", "write it as: dblclick CELL"},
        {"dblclick cockpit", "unknown cell \"cockpit\""},
        {"popup slot HD 3", "write it as: popup CELL CAPTION"},
        {"answer", "write it as: answer"},
        {"answer maybe", "unknown answer \"maybe\""},
        {"answer yes please", "write it as: answer yes"},
        {"answer text", "write it as: answer text"},
        {"answer split 6 CT", "write it as: answer split PRIMARY [LOCATION SECONDARY]"},
        {"answer split 6 XX 4", "unknown location \"XX\""},
        {"answer split six", "the primary count \"six\" is not a whole number"},
        {"state", "write it as: state MENU... or state popup CELL"},
        {"state popup slot CT 3 extra", "write it as: state popup CELL"},
        {"dump design..armor", "is not written KEY.KEY..."},
    };
    for (const auto& [line, what] : cases) {
        try {
            parseLine(line, 12);
            ADD_FAILURE() << "accepted: " << line;
        } catch (const RecipeError& e) {
            EXPECT_EQ(e.line(), 12) << line;
            EXPECT_NE(std::string(e.what()).find(what), std::string::npos)
                << line << " -> " << e.what();
        }
    }
}

TEST(LocationCode, TakesShortCodesAndNumbers) {
    EXPECT_EQ(locationCode("HD"), 1);
    EXPECT_EQ(locationCode("RL"), 8);
    EXPECT_EQ(locationCode("5"), 5);
    EXPECT_EQ(locationCode("9"), 0);
    EXPECT_EQ(locationCode("hd"), 0);
    EXPECT_EQ(locationCode(""), 0);
}

}  // namespace
}  // namespace tarvex::recipe
