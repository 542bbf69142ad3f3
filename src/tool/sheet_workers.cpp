/*
 * Runs a batch of independent jobs either in this process or across forked children, and reports
 * each job's message back in job order. Each child gets a pipe and every count-th job from its own
 * number. It writes each answer as a Header followed by the message. The parent polls the read
 * ends and collects bytes per child in Child::buffer. It cuts whole answers out with takeAnswers
 * into a map keyed by job, and hands them to done once every earlier job is in. If a pipe or fork
 * fails, the started children are killed and all jobs run here instead.
 */
#include "tool/sheet_workers.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <map>
#include <stdexcept>
#include <vector>

namespace tarvex::batch {

namespace {

// A child's answer for one job: its number, the message's length, then the message.
struct Header {
    std::uint64_t job;
    std::uint64_t length;
};

// Loops because a pipe write can take fewer bytes than asked; an interrupted write is retried, and
// an error or a zero-byte write gives false.
bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// A job's answer, a failure thrown being its message.
std::string drawOne(const std::function<std::string(std::size_t)>& draw, std::size_t job) {
    // An empty answer means the sheet was written, so a failure whose what() is empty gets a fixed
    // message rather than passing for success.
    try {
        return draw(job);
    } catch (const std::exception& failure) {
        const std::string message = failure.what();
        return message.empty() ? "the sheet was not written" : message;
    }
}

[[noreturn]] void runChild(int fd, std::size_t first, std::size_t jobs, std::size_t step,
                           const std::function<std::string(std::size_t)>& draw) {
    // Jobs are dealt round the children: with jobs 10 and count 3, child 1 draws jobs 1, 4 and 7.
    for (std::size_t job = first; job < jobs; job += step) {
        const std::string message = drawOne(draw, job);
        const Header header{job, message.size()};
        // A failed write stops the child from drawing its remaining jobs.
        if (!writeAll(fd, reinterpret_cast<const char*>(&header), sizeof header) ||
            !writeAll(fd, message.data(), message.size()))
            break;
    }
    ::close(fd);
    // The parent's streams and objects are the parent's: nothing of them is flushed or
    // destroyed here.
    ::_exit(0);
}

// fd becomes -1 once the pipe is closed; buffer holds bytes not yet forming a whole answer.
struct Child {
    pid_t pid;
    int fd;
    std::string buffer;
};

// Takes every whole answer off the front of a child's buffer.
void takeAnswers(std::string& buffer, std::map<std::size_t, std::string>& answers) {
    std::size_t at = 0;
    // A partial header or message stays in the buffer for a later read to complete.
    while (buffer.size() - at >= sizeof(Header)) {
        Header header;
        std::memcpy(&header, buffer.data() + at, sizeof header);
        if (buffer.size() - at - sizeof header < header.length) break;
        answers[header.job] = buffer.substr(at + sizeof header, header.length);
        at += sizeof header + header.length;
    }
    buffer.erase(0, at);
}

}  // namespace

void drawInProcesses(std::size_t jobs, int processes,
                     const std::function<std::string(std::size_t)>& draw,
                     const std::function<void(std::size_t, const std::string&)>& done) {
    // At least one process and never more than there are jobs: processes 8 with 3 jobs gives count
    // 3, while processes 0 gives 1 and the in-process path.
    const std::size_t count = std::min<std::size_t>(jobs, static_cast<std::size_t>(std::max(processes, 1)));
    std::vector<Child> children;
    if (count > 1) {
        for (std::size_t n = 0; n < count; ++n) {
            int ends[2];
            if (::pipe(ends) != 0) break;
            const pid_t pid = ::fork();
            if (pid < 0) {
                ::close(ends[0]);
                ::close(ends[1]);
                break;
            }
            if (pid == 0) {
                ::close(ends[0]);
                // Read ends the parent opened for earlier children came along with the fork; the
                // child only writes its own pipe.
                for (const Child& other : children) ::close(other.fd);
                runChild(ends[1], n, jobs, count, draw);
            }
            ::close(ends[1]);
            // The write end is closed in the parent before the next fork, so no later child holds
            // it and the parent sees end-of-file once this child closes or exits.
            children.push_back({pid, ends[0], {}});
        }
        // Without the processes asked for (no fork), the jobs are drawn here, one by one.
        if (children.size() < count) {
            for (Child& child : children) {
                ::kill(child.pid, SIGKILL);
                ::close(child.fd);
                ::waitpid(child.pid, nullptr, 0);
            }
            children.clear();
        }
    }
    if (children.empty()) {
        for (std::size_t job = 0; job < jobs; ++job) done(job, drawOne(draw, job));
        return;
    }

    std::map<std::size_t, std::string> answers;
    std::size_t next = 0;
    std::size_t open = children.size();
    while (open > 0) {
        std::vector<pollfd> fds;
        for (const Child& child : children)
            if (child.fd >= 0) fds.push_back({child.fd, POLLIN, 0});
        // Blocks without timeout until some child has data or has hung up; an interrupted poll
        // leaves every revents at zero and the loop polls again.
        if (::poll(fds.data(), fds.size(), -1) < 0 && errno != EINTR) break;
        for (Child& child : children) {
            if (child.fd < 0) continue;
            const auto polled = std::find_if(fds.begin(), fds.end(),
                                             [&](const pollfd& p) { return p.fd == child.fd; });
            if (polled == fds.end() || polled->revents == 0) continue;
            char chunk[4096];
            const ssize_t n = ::read(child.fd, chunk, sizeof chunk);
            if (n < 0 && errno == EINTR) continue;
            // A zero read means the child closed its end, having finished or died.
            if (n <= 0) {
                ::close(child.fd);
                child.fd = -1;
                --open;
                continue;
            }
            child.buffer.append(chunk, static_cast<std::size_t>(n));
            takeAnswers(child.buffer, answers);
        }
        // Answers arriving ahead of their turn wait in the map: job 1 answered before job 0 is
        // handed to done right after job 0.
        for (auto found = answers.find(next); found != answers.end(); found = answers.find(next)) {
            done(next, found->second);
            answers.erase(found);
            ++next;
        }
    }
    for (Child& child : children) {
        if (child.fd >= 0) ::close(child.fd);
        ::waitpid(child.pid, nullptr, 0);
    }
    // A child that ended before answering (killed, crashed) leaves its jobs unwritten.
    for (; next < jobs; ++next) {
        // Jobs answered after a gap still get their own message; only jobs never answered get the
        // fixed failure text.
        const auto found = answers.find(next);
        done(next, found != answers.end()
                       ? found->second
                       : std::string("the sheet was not written: its drawing process ended "
                                     "without answering"));
    }
}

}  // namespace tarvex::batch
