#include "tool/sheet_workers.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <set>
#include <string>
#include <vector>

namespace tarvex::batch {
namespace {

struct Answer {
    std::size_t job;
    std::string message;
};

std::vector<Answer> drawAll(std::size_t jobs, int processes,
                            const std::function<std::string(std::size_t)>& draw) {
    std::vector<Answer> answers;
    drawInProcesses(jobs, processes, draw,
                    [&](std::size_t job, const std::string& message) { answers.push_back({job, message}); });
    return answers;
}

// Each job answers the process it was drawn in; the answers come back in job order.
TEST(SheetWorkers, JobsAreSpreadOverProcessesAndAnsweredInOrder) {
    const std::string parent = std::to_string(::getpid());
    for (const int processes : {1, 2, 3, 20}) {
        const std::vector<Answer> answers = drawAll(
            7, processes, [](std::size_t job) { return std::to_string(job) + ":" + std::to_string(::getpid()); });
        ASSERT_EQ(answers.size(), 7u) << processes;
        std::set<std::string> drawnBy;
        for (std::size_t n = 0; n < answers.size(); ++n) {
            EXPECT_EQ(answers[n].job, n);
            const std::string& m = answers[n].message;
            EXPECT_EQ(m.substr(0, m.find(':')), std::to_string(n));
            drawnBy.insert(m.substr(m.find(':') + 1));
        }
        if (processes == 1) {
            EXPECT_EQ(drawnBy, std::set<std::string>{parent});
        } else {
            EXPECT_EQ(drawnBy.size(), static_cast<std::size_t>(std::min(processes, 7)));
            EXPECT_EQ(drawnBy.count(parent), 0u);
        }
    }
}

// A process that dies leaves its jobs said as unwritten; the others' answers stand, and
// a long message and a failure thrown come through whole.
TEST(SheetWorkers, AProcessThatDiesLeavesItsJobsUnwritten) {
    const std::string longMessage(100000, 'x');
    const std::vector<Answer> answers = drawAll(6, 2, [&](std::size_t job) -> std::string {
        if (job == 3) ::_exit(9);  // the second process's second job
        if (job == 2) throw std::runtime_error("disk full");
        return job == 0 ? longMessage : "";
    });
    ASSERT_EQ(answers.size(), 6u);
    EXPECT_EQ(answers[0].message, longMessage);
    EXPECT_EQ(answers[1].message, "");
    EXPECT_EQ(answers[2].message, "disk full");
    for (const std::size_t lost : {3, 5})
        EXPECT_NE(answers[lost].message.find("ended without answering"), std::string::npos) << lost;
    EXPECT_EQ(answers[4].message, "");
}

TEST(SheetWorkers, NoJobsNoCalls) {
    EXPECT_TRUE(drawAll(0, 4, [](std::size_t) -> std::string { ADD_FAILURE(); return ""; }).empty());
}

}  // namespace
}  // namespace tarvex::batch
