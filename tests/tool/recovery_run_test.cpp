// The recovery file of `tarvex-tool run --recovery`: a run that ends without saving, that
// halts, or whose process is killed leaves its work; the next run asks and restores it
// exactly (its whole dump), or removes it.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include "tool/tool_support.h"

namespace tarvex::test {
namespace {

namespace fs = std::filesystem;

struct RecoveryRuns {
    ScratchFolder program;
    ScratchFolder recovery;
    RecoveryRuns() { program.holdDatabase(); }

    std::string options() const {
        return "--folder " + shellQuoted(program.path().string()) + " --recovery " +
               shellQuoted(recovery.path().string());
    }
    ToolRun run(const std::string& recipe) const { return runTool("run - " + options(), recipe); }
    ToolRun plain(const std::string& recipe) const {
        return runTool("run - --folder " + shellQuoted(program.path().string()), recipe);
    }
    std::vector<fs::path> files() const {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(recovery.path()))
            if (e.path().extension() == ".recovery") out.push_back(e.path());
        return out;
    }
};

const std::string journey =
    "scroll v_mech_weight 55\n"
    "scroll v_walk 4\n"
    "dblclick list \"Medium Laser\"\n"
    "click p_layout(5)\n"
    "click p_mode(1)\n";

std::string readText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The last line a run printed: its final dump.
std::string lastLine(const std::string& out) {
    const auto end = out.find_last_not_of('\n');
    return out.substr(out.rfind('\n', end) + 1, end - out.rfind('\n', end));
}

TEST(RecoveryRun, ARunEndingUnsavedLeavesItsWorkAndTheNextRestoresItExactly) {
    RecoveryRuns r;
    const ToolRun first = r.run(journey + "dump\n");
    ASSERT_EQ(first.status, 0) << first.err;
    ASSERT_EQ(r.files().size(), 1u);

    const ToolRun second = r.run("answer yes\ndump\n");
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_NE(second.out.find("confirm"), std::string::npos) << second.out;
    EXPECT_EQ(lastLine(second.out), lastLine(first.out));
    // The restored work is still unsaved: its file stays for the run after.
    ASSERT_EQ(r.files().size(), 1u);
    // No removes it, and the run starts from the default design.
    const ToolRun third = r.run("answer no\ndump design.mechWeight\n");
    ASSERT_EQ(third.status, 0) << third.err;
    EXPECT_EQ(lastLine(third.out), "{\"design.mechWeight\":20}");
    EXPECT_TRUE(r.files().empty());
}

TEST(RecoveryRun, SaveAndExitLeaveNoFile) {
    RecoveryRuns r;
    const ToolRun saved = r.run(journey +
                                "answer text \"Kept\"\n"
                                "menu \"&File\" \"Save &Draft...\"\n");
    ASSERT_EQ(saved.status, 0) << saved.err;
    EXPECT_TRUE(r.files().empty());
    const ToolRun exited = r.run(journey + "answer yes\nmenu \"&File\" \"&Exit\"\n");
    ASSERT_EQ(exited.status, 0) << exited.err;
    EXPECT_TRUE(r.files().empty());
}

// The Upgrade button halts without a text database; the work before it survives.
TEST(RecoveryRun, AHaltLeavesTheWorkBeforeIt) {
    RecoveryRuns r;
    const ToolRun halted = r.run(journey + "click cb_upgrade\n");
    ASSERT_EQ(halted.status, 3) << halted.err;
    ASSERT_EQ(r.files().size(), 1u);
    const ToolRun expected = r.plain(journey + "dump\n");
    const ToolRun restored = r.run("answer yes\ndump\n");
    ASSERT_EQ(restored.status, 0) << restored.err;
    EXPECT_EQ(lastLine(restored.out), lastLine(expected.out));
}

// A run killed while it waits for more of its recipe: what it did is in the file.
TEST(RecoveryRun, AKilledProcessLeavesItsWork) {
    RecoveryRuns r;
    int input[2];
    ASSERT_EQ(::pipe(input), 0);
    const std::string tool = toolPath().string();
    const std::string folder = r.program.path().string();
    const std::string recovery = r.recovery.path().string();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::dup2(input[0], 0);
        ::close(input[0]);
        ::close(input[1]);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::execl(tool.c_str(), tool.c_str(), "run", "-", "--folder", folder.c_str(), "--recovery",
                recovery.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(input[0]);
    // A failed check below still ends the child.
    struct Reaper {
        pid_t pid;
        ~Reaper() {
            if (pid <= 0) return;
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    } reaper{child};
    ASSERT_EQ(::write(input[1], journey.data(), journey.size()),
              static_cast<ssize_t>(journey.size()));
    // The same journey run to its end leaves the file the killed run must have written
    // by the time it waits for its next line, which never comes.
    RecoveryRuns reference;
    ASSERT_EQ(reference.run(journey).status, 0);
    ASSERT_EQ(reference.files().size(), 1u);
    const std::string wanted = readText(reference.files()[0]);
    bool reached = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!reached && std::chrono::steady_clock::now() < deadline) {
        const auto files = r.files();
        reached = files.size() == 1 && readText(files[0]) == wanted;
        if (!reached) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_TRUE(reached) << "the killed run never wrote its work";
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    reaper.pid = -1;
    ::close(input[1]);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(r.files().size(), 1u);

    const ToolRun expected = r.plain(journey + "dump\n");
    const ToolRun restored = r.run("answer yes\ndump\n");
    ASSERT_EQ(restored.status, 0) << restored.err;
    EXPECT_EQ(lastLine(restored.out), lastLine(expected.out));
}

}  // namespace
}  // namespace tarvex::test
