#include "qt_sheet/qt_sheet_job.h"

#include <cups/cups.h>

#include <QPageSize>
#include <QSizeF>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tarvex::qt {

namespace {

using Clock = std::chrono::steady_clock;

// libcups asks, whenever the server has been silent for a quarter second, whether to
// go on waiting: not once the person cancelled, not past the time limit. So a server
// that stops answering holds the job only that long, and never the window.
struct Watch {
    const std::atomic<bool>& cancel;
    Clock::time_point deadline;
    bool timedOut = false;
};

int keepWaiting(http_t*, void* data) {
    Watch& watch = *static_cast<Watch*>(data);
    if (watch.cancel.load()) return 0;
    if (Clock::now() >= watch.deadline) {
        watch.timedOut = true;
        return 0;
    }
    return 1;
}

// Why a server reached through a local socket (a path) does not answer: libcups closes
// its socket after a failed connection, and errno then tells of the close ("Bad file
// descriptor") rather than of the connection. 0 when it can be reached after all.
int localSocketError(const std::string& path) {
    sockaddr_un address{};
    if (path.size() >= sizeof(address.sun_path)) return ENAMETOOLONG;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int probe = socket(AF_UNIX, SOCK_STREAM, 0);
    if (probe < 0) return errno;
    const int error =
        connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 ? 0
                                                                                          : errno;
    close(probe);
    return error;
}

// One conversation with the server about one printer, found afresh: a printer chosen
// while the server was down, or removed since, is looked up now and not remembered.
class Session {
public:
    Session(const std::atomic<bool>& cancel, std::chrono::milliseconds limit)
        : watch_{cancel, Clock::now() + limit}, limit_(limit), server_(cupsServer()) {}
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session() {
        if (info_ != nullptr) cupsFreeDestInfo(info_);
        if (dest_ != nullptr) cupsFreeDests(1, dest_);
        if (http_ != nullptr) httpClose(http_);
    }

    void open(const std::string& printer) {
        const int connectMs = static_cast<int>(std::min<long long>(limit_.count(), 30000));
        int neverCancel = 0;
        http_ = httpConnect2(server_.c_str(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                             connectMs, &neverCancel);
        if (http_ == nullptr) {
            int error = errno;
            if (server_.starts_with('/')) {
                if (const int local = localSocketError(server_); local != 0) error = local;
            }
            throw PrinterFailure("The print server " + server_ +
                                 " cannot be reached: " + std::strerror(error) + ".");
        }
        httpSetTimeout(http_, 0.25, keepWaiting, &watch_);
        dest_ = cupsGetNamedDest(http_, printer.empty() ? nullptr : printer.c_str(), nullptr);
        if (dest_ == nullptr) {
            stopIfGivenUp("looking up the printer");
            if (printer.empty())
                throw PrinterFailure("No printer is set up on the print server " + server_ + ".");
            if (cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND ||
                cupsLastError() == IPP_STATUS_OK)
                throw PrinterFailure("The printer " + printer + " is not on the print server " +
                                     server_ + ".");
            fail("The printer " + printer + " could not be looked up");
        }
        info_ = cupsCopyDestInfo(http_, dest_);
        if (info_ == nullptr) fail("The printer " + queue() + " did not describe itself");
    }

    // Throws when the person cancelled or the server was silent for the time limit.
    void stopIfGivenUp(const std::string& step) {
        if (watch_.cancel.load()) throw PrintCancelled();
        if (watch_.timedOut) throw PrinterFailure(silentServerMessage(limit_, step));
    }

    [[noreturn]] void fail(const std::string& what) {
        stopIfGivenUp("waiting for it");
        throw PrinterFailure(what + ": " + cupsLastErrorString());
    }

    bool silent() const { return watch_.timedOut; }
    std::string queue() const { return dest_->name; }
    http_t* http() { return http_; }
    cups_dest_t* dest() { return dest_; }
    cups_dinfo_t* info() { return info_; }

private:
    Watch watch_;
    std::chrono::milliseconds limit_;
    std::string server_;
    http_t* http_ = nullptr;
    cups_dest_t* dest_ = nullptr;
    cups_dinfo_t* info_ = nullptr;
};

class Options {
public:
    explicit Options(const std::vector<std::pair<std::string, std::string>>& options) {
        for (const auto& [name, value] : options)
            count_ = cupsAddOption(name.c_str(), value.c_str(), count_, &options_);
    }
    Options(const Options&) = delete;
    Options& operator=(const Options&) = delete;
    ~Options() { cupsFreeOptions(count_, options_); }
    int count() const { return count_; }
    cups_option_t* get() const { return options_; }

private:
    int count_ = 0;
    cups_option_t* options_ = nullptr;
};

// A job whose document did not arrive whole is cancelled, so that it does not wait in
// the queue. The attempt gets a connection and a second of its own: the failed one may
// be stuck in the middle of a request. A server that stopped answering is not asked; it
// drops the job itself when the connection closes.
void cancelUnfinished(const std::string& queue, int job) {
    std::atomic<bool> never{false};
    Session cleanup(never, std::chrono::seconds(1));
    try {
        cleanup.open(queue);
        cupsCancelDestJob(cleanup.http(), cleanup.dest(), job);
    } catch (const PrinterFailure&) {
        // Not answering after all: as above.
    }
}

}  // namespace

std::string silentServerMessage(std::chrono::milliseconds limit, const std::string& step) {
    return "The print server " + std::string(cupsServer()) + " did not answer for " +
           std::to_string((limit.count() + 999) / 1000) + " seconds while " + step +
           "; nothing was printed.";
}

std::string printJobTitle(const std::string& designName, int tons) {
    return "Tarvex \u2013 " + designName + "." + std::to_string(tons);
}

int sendPrintJob(const PrintJob& job, const std::atomic<bool>& cancel) {
    Session session(cancel, job.timeLimit);
    session.open(job.printer);
    const std::string queue = session.queue();
    const Options options(job.options);
    int id = 0;
    if (cupsCreateDestJob(session.http(), session.dest(), session.info(), &id, job.title.c_str(),
                          options.count(), options.get()) != IPP_STATUS_OK)
        session.fail("The printer " + queue + " did not take the job");
    try {
        if (cupsStartDestDocument(session.http(), session.dest(), session.info(), id,
                                  job.title.c_str(), CUPS_FORMAT_PDF, 0, nullptr,
                                  1) != HTTP_STATUS_CONTINUE)
            session.fail("The printer " + queue + " did not take the sheet");
        if (cupsWriteRequestData(session.http(), job.document.data(), job.document.size()) !=
            HTTP_STATUS_CONTINUE)
            session.fail("The sheet could not be sent to the printer " + queue);
        if (cupsFinishDestDocument(session.http(), session.dest(), session.info()) !=
            IPP_STATUS_OK)
            session.fail("The printer " + queue + " did not take the sheet");
    } catch (const PrinterFailure&) {
        if (!session.silent()) cancelUnfinished(queue, id);
        throw;
    }
    return id;
}

QPageLayout printerPage(const std::string& printer, const std::string& media,
                        std::chrono::milliseconds timeLimit, const std::atomic<bool>& cancel,
                        std::string* queue) {
    Session session(cancel, timeLimit);
    session.open(printer);
    if (queue != nullptr) *queue = session.queue();
    cups_size_t size{};
    const int found =
        media.empty()
            ? cupsGetDestMediaDefault(session.http(), session.dest(), session.info(), 0, &size)
            : cupsGetDestMediaByName(session.http(), session.dest(), session.info(),
                                     media.c_str(), 0, &size);
    if (!found) session.fail("The printer " + session.queue() + " names no paper " + media);
    // CUPS measures paper in hundredths of a millimetre.
    const QPageSize paper(QSizeF(size.width / 100.0, size.length / 100.0), QPageSize::Millimeter,
                          QString(), QPageSize::FuzzyMatch);
    const QMarginsF margins(size.left / 100.0, size.top / 100.0, size.right / 100.0,
                            size.bottom / 100.0);
    return QPageLayout(paper, QPageLayout::Portrait, margins, QPageLayout::Millimeter);
}

}  // namespace tarvex::qt
