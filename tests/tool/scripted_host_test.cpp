/*
 * Tests ScriptedHost, which answers dialogs during a recipe. Answers are queued with their recipe
 * line, each dialog call takes the next fitting answer or its default, and each call writes one
 * record line to the out stream. A queued answer of the wrong kind throws RecipeError, and halt
 * writes its text to the err stream and throws ProgramHalted.
 */
#include "tool/scripted_host.h"

#include <gtest/gtest.h>

#include <sstream>

namespace tarvex::recipe {
namespace {

// Parses the line as a recipe line is parsed, and throws so that a mistyped test line fails loudly
// instead of queueing nothing.
Answer answer(const std::string& line, int lineNumber) {
    auto command = parseLine(line, lineNumber);
    if (!command || command->kind != Command::Kind::Answer) throw std::logic_error(line);
    return command->answer;
}

// "/program" is the program folder that relative file answers are resolved against:
// "Mechs/Hunter.20" comes back as /program/Mechs/Hunter.20.
struct Host {
    std::ostringstream out;
    std::ostringstream err;
    ScriptedHost host{out, err, "/program"};
};

TEST(ScriptedHost, InputAndOpenDialogsTakeTheirAnswersOrCancel) {
    Host h;
    h.host.queue(answer("answer text \"Hunter \\\"HNT\\\"\"", 1));
    h.host.queue(answer("answer file Mechs/Hunter.20", 2));
    h.host.queue(answer("answer cancel", 3));
    EXPECT_EQ(h.host.askText("Enter the name", "Save Mech", ""), "Hunter \"HNT\"");
    EXPECT_EQ(h.host.chooseOpenFile("Load Mech", {"*.*"}, "/program/Mechs"),
              std::filesystem::path("/program/Mechs/Hunter.20"));
    // A cancel gives the empty string even though "x" was offered; the record shows the offered
    // default in brackets.
    EXPECT_EQ(h.host.askText("Enter the name", "Save Mech", "x"), "");  // cancelled: empty
    EXPECT_EQ(h.host.chooseOpenFile("Load Mech", {}, "/program"), std::nullopt);  // default
    EXPECT_EQ(h.out.str(),
              "input Save Mech: Enter the name -> \"Hunter \\\"HNT\\\"\"\n"
              "open Load Mech -> Mechs/Hunter.20\n"
              "input Save Mech: Enter the name [\"x\"] -> cancel\n"
              "open Load Mech -> cancel\n");
    EXPECT_TRUE(h.host.pending().empty());
}

TEST(ScriptedHost, MessagesUseUpOnlyAnOkAndStayOnOneLine) {
    Host h;
    h.host.queue(answer("answer ok", 1));
    h.host.queue(answer("answer yes", 2));
    h.host.message("first");
    // The queued yes is not used by this message, which takes only an ok, so it waits for the
    // first confirmation. "\r\n" is printed as "\n" to keep the record on one line.
    h.host.message("second\r\nline", "Save Error");  // the yes waits for its confirmation
    EXPECT_TRUE(h.host.confirm("Sure?"));
    // With the queue empty, the confirmation takes its default, no.
    EXPECT_FALSE(h.host.confirm("Again?"));
    EXPECT_EQ(h.out.str(),
              "message Tarvex: first\n"
              "message Save Error: second\\nline\n"
              "confirm WARNING!: Sure? -> yes\n"
              "confirm WARNING!: Again? -> no\n");
}

TEST(ScriptedHost, AnAnswerForAnotherDialogIsAMistakeOnTheRunningLine) {
    Host h;
    h.host.queue(answer("answer no", 4));
    h.host.setLine(6);
    try {
        h.host.askText("Enter the name", "Save Mech", "");
        ADD_FAILURE() << "the input box took a no";
    } catch (const RecipeError& e) {
        EXPECT_EQ(e.report(),
                  "recipe:6: the input box \"Save Mech\" takes text, cancel, but the answer queued "
                  "at line 4 is no");
    }
    EXPECT_EQ(h.out.str(), "");
}

TEST(ScriptedHost, HaltingTextGoesToStandardErrorAndEnds) {
    Host h;
    EXPECT_THROW(h.host.halt("Critical Error trying to remove the turret.  Program Halted."),
                 ProgramHalted);
    EXPECT_EQ(h.out.str(), "");
    EXPECT_EQ(h.err.str(), "Critical Error trying to remove the turret.  Program Halted.\n");
}

}  // namespace
}  // namespace tarvex::recipe
