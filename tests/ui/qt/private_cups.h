#pragma once

// A CUPS server of the test's own: configuration, spool, logs and socket in a temporary
// folder, started as `cupsd -f` and reached through CUPS_SERVER, which every CUPS
// client (libcups, Qt's print support, lpadmin) honours. The machine's own server is
// never touched, and nothing listens on the network. The one exception to keeping out
// of the machine's configuration is cups-pdf's (see addPdfQueue).

#include <cups/cups.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <chrono>
#include <string>
#include <vector>

namespace tarvex::qt::test {

// A PostScript-level description of a printer: letter and A4, printable area inside
// margins of 18 pt left and right, 36 pt top and bottom. Jobs pass through unfiltered.
inline constexpr const char* marginPpd = R"PPD(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "TVXTEST.PPD"
*Manufacturer: "Test"
*Product: "(Margin Printer)"
*ModelName: "Margin Printer"
*ShortNickName: "Margin Printer"
*NickName: "Margin Printer"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: False
*DefaultColorSpace: Gray
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsFilter2: "application/pdf application/vnd.cups-pdf 0 -"
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: Letter
*PageSize Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*PageSize A4/A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: Letter
*PageRegion Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*PageRegion A4/A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: Letter
*ImageableArea Letter/US Letter: "18 36 594 756"
*ImageableArea A4/A4: "18 36 577 806"
*DefaultPaperDimension: Letter
*PaperDimension Letter/US Letter: "612 792"
*PaperDimension A4/A4: "595 842"
)PPD";

class PrivateCups {
public:
    PrivateCups() {
        const QString cupsd = findCupsd();
        if (cupsd.isEmpty()) {
            failure_ = "cupsd is not installed (Debian: apt-get install cups)";
            return;
        }
        cupsd_ = cupsd;
        root_ = dir_.path();
        for (const char* sub : {"etc", "etc/ppd", "spool", "spool/tmp", "cache", "run", "log", "out"})
            QDir(root_).mkpath(QString::fromLatin1(sub));
        // The filters run as the server's own user: they pass through the folder to the
        // spool and the printers' descriptions.
        QFile::setPermissions(root_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                         QFile::ExeGroup | QFile::ExeOther);
        QFile::setPermissions(root_ + "/spool", QFile::ReadOwner | QFile::WriteOwner |
                                                    QFile::ExeOwner | QFile::ReadGroup |
                                                    QFile::ExeGroup | QFile::ExeOther);
        socket_ = (root_ + "/cups.sock").toStdString();
        write("cupsd.conf", "Listen " + socket_ +
                                "\nLogLevel warn\nPreserveJobFiles Yes\nPreserveJobHistory Yes\n"
                                "ErrorPolicy abort-job\nBrowsing No\nBrowseLocalProtocols none\n"
                                "WebInterface No\nDefaultAuthType None\n"
                                "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                "<Policy default>\n  JobPrivateValues none\n  JobPrivateAccess all\n"
                                "  SubscriptionPrivateValues none\n"
                                "  SubscriptionPrivateAccess all\n"
                                "  <Limit All>\n    Order deny,allow\n"
                                "  </Limit>\n</Policy>\n");
        const std::string r = root_.toStdString();
        write("cups-files.conf",
              "ServerRoot " + r + "/etc\nRequestRoot " + r + "/spool\nTempDir " + r +
                  "/spool/tmp\nCacheDir " + r + "/cache\nStateDir " + r +
                  "/run\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\nErrorLog " + r +
                  "/log/error_log\nAccessLog " + r + "/log/access_log\nPageLog " + r +
                  "/log/page_log\nFileDevice Yes\n");
        setenv("CUPS_SERVER", socket_.c_str(), 1);
        start();
    }

    ~PrivateCups() {
        stop();
        for (const QString& file : pdfSettings_) QFile::remove(file);
    }

    PrivateCups(const PrivateCups&) = delete;
    PrivateCups& operator=(const PrivateCups&) = delete;

    bool running() const { return pid_ > 0; }
    // Why the server is not running: for the skip message.
    const std::string& failure() const { return failure_; }
    QString root() const { return root_; }

    void start() {
        if (pid_ > 0 || cupsd_.isEmpty()) return;
        const std::string c = (root_ + "/cupsd.conf").toStdString();
        const std::string s = (root_ + "/cups-files.conf").toStdString();
        const std::string cupsd = cupsd_.toStdString();
        const pid_t pid = fork();
        if (pid == 0) {
            execl(cupsd.c_str(), cupsd.c_str(), "-f", "-c", c.c_str(), "-s", s.c_str(),
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        pid_ = pid;
        // Ready once it answers a request on its socket.
        for (int n = 0; n < 100; ++n) {
            if (answers()) return;
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) break;
            QThread::msleep(100);
        }
        failure_ = "cupsd did not start: " + log();
        stop();
    }

    void stop() {
        if (pid_ <= 0) return;
        kill(pid_, SIGCONT);
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = 0;
    }

    // A server that stops answering, and its return.
    void pause() { kill(pid_, SIGSTOP); }
    void resume() { kill(pid_, SIGCONT); }

    // Runs a CUPS command (lpadmin, cupsreject, ...) against this server; its output
    // and errors, empty when it succeeded.
    std::string run(const QString& program, const QStringList& arguments) {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program, arguments);
        process.waitForFinished(30000);
        const std::string output = process.readAll().toStdString();
        if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0) return {};
        return program.toStdString() + " failed: " + output;
    }

    // A queue on the margin printer that writes its jobs to out/NAME.
    std::string addMarginQueue(const QString& name) {
        const QString ppd = root_ + "/margin.ppd";
        if (!QFile::exists(ppd)) write("margin.ppd", marginPpd);
        return run("lpadmin", {"-p", name, "-E", "-v", "file://" + root_ + "/out/" + name,
                               "-P", ppd});
    }

    // A cups-pdf queue on A4 without margins, writing its PDFs into pdfFolder(); empty
    // when made, else why it cannot be. cups-pdf reads its settings from a folder built
    // into it, /etc/cups, whatever server runs it: the device cups-pdf:/NAME reads
    // cups-pdf-NAME.conf there. It runs only as root (a server started by root runs it
    // so). So the instance is named after the queue, the test's own, and its settings
    // file is removed with the server.
    std::string addPdfQueue(const QString& name) {
        const QString backend = QStringLiteral("/usr/lib/cups/backend/cups-pdf");
        const QString ppd = QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd");
        if (!QFile::exists(backend) || !QFile::exists(ppd))
            return "cups-pdf is not installed (Debian: printer-driver-cups-pdf)";
        if (geteuid() != 0) return "cups-pdf runs only for a server started by root";
        const QString settings = QStringLiteral("/etc/cups/cups-pdf-%1.conf").arg(name);
        QFile file(settings);
        if (!file.open(QIODevice::WriteOnly))
            return "cups-pdf's settings cannot be written: " + file.errorString().toStdString();
        pdfSettings_.push_back(settings);
        QDir(root_).mkpath(QStringLiteral("pdf"));
        QDir(root_).mkpath(QStringLiteral("pdf-spool"));
        file.write(QStringLiteral("Out %1/pdf\nAnonDirName %1/pdf\nSpool %1/pdf-spool\n"
                                  "Log %1/log\nLogType 7\nGrp root\n")
                       .arg(root_)
                       .toUtf8());
        file.close();
        // The PostScript cups-pdf takes is made by pdftocairo: the default renderer's
        // fonts come out with no text that can be read back.
        return run("lpadmin", {"-p", name, "-E", "-v", "cups-pdf:/" + name, "-P", ppd, "-o",
                               "PageSize=A4", "-o", "pdftops-renderer-default=pdftocairo"});
    }
    QString pdfFolder() const { return root_ + "/pdf"; }

    struct Job {
        int id;
        std::string queue;
        std::string title;
        ipp_jstate_t state;
    };

    std::vector<Job> jobs() const {
        std::vector<Job> found;
        http_t* http = httpConnect2(socket_.c_str(), ippPort(), nullptr, AF_UNSPEC,
                                    HTTP_ENCRYPTION_IF_REQUESTED, 1, 5000, nullptr);
        if (http == nullptr) return found;
        cups_job_t* list = nullptr;
        const int count = cupsGetJobs2(http, &list, nullptr, 0, CUPS_WHICHJOBS_ALL);
        for (int n = 0; n < count; ++n)
            found.push_back(
                {list[n].id, list[n].dest, list[n].title ? list[n].title : "", list[n].state});
        cupsFreeJobs(count, list);
        httpClose(http);
        return found;
    }

    // The document of a job as the server received it (kept by PreserveJobFiles).
    QString jobFile(int id) const {
        return root_ + QString::asprintf("/spool/d%05d-001", id);
    }

    std::string log(const QString& name = QStringLiteral("error_log")) const {
        QFile file(root_ + "/log/" + name);
        if (!file.open(QIODevice::ReadOnly)) return "(no log)";
        return file.readAll().right(2000).toStdString();
    }

private:
    static QString findCupsd() {
        for (const char* path : {"/usr/sbin/cupsd", "/sbin/cupsd"})
            if (QFile::exists(QString::fromLatin1(path))) return QString::fromLatin1(path);
        return QStandardPaths::findExecutable(QStringLiteral("cupsd"));
    }

    bool answers() const {
        http_t* http = httpConnect2(socket_.c_str(), ippPort(), nullptr, AF_UNSPEC,
                                    HTTP_ENCRYPTION_IF_REQUESTED, 1, 1000, nullptr);
        if (http == nullptr) return false;
        // Any answer will do: with no printers yet it is "not found".
        ipp_t* response = cupsDoRequest(http, ippNewRequest(IPP_OP_CUPS_GET_PRINTERS), "/");
        const bool ok = response != nullptr;
        ippDelete(response);
        httpClose(http);
        return ok;
    }

    void write(const QString& name, const std::string& text) {
        QFile file(root_ + "/" + name);
        if (file.open(QIODevice::WriteOnly)) file.write(text.data(), qint64(text.size()));
    }

    QTemporaryDir dir_;
    QString root_;
    QString cupsd_;
    std::string socket_;
    std::string failure_;
    pid_t pid_ = 0;
    std::vector<QString> pdfSettings_;  // cups-pdf settings files written
};

}  // namespace tarvex::qt::test
