#pragma once

#include <QPageLayout>
#include <atomic>
#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "sheet/sheet_printer.h"

namespace tarvex::qt {

// A record sheet on its way to a printer: the finished PDF and what the print server
// needs to queue it.
//
// The PDF goes to CUPS through libcups rather than through Qt's print engine: Qt's
// engine hands its file over without reporting what the server answered (a stopped
// server, a removed or rejecting queue all end in silence), and it blocks the thread
// that paints. Here every step's failure carries the server's own message, the printer
// is looked up afresh for each job, and the wait for the server can be cancelled and
// has a time limit.
struct PrintJob {
    std::string printer;  // the queue; empty for the server's default printer
    std::string title;    // the job's name in the queue
    std::string document;  // the PDF
    std::vector<std::pair<std::string, std::string>> options;  // CUPS job options
    std::chrono::milliseconds timeLimit{std::chrono::seconds(60)};
};

// "Tarvex – Hunter.55": the design's name and tonnage, as its file is named.
std::string printJobTitle(const std::string& designName, int tons);

// The page a CUPS printer prints on: `media` ("na_letter_8.5x11in", "iso_a4_210x297mm"),
// or the printer's default paper when empty, with the printer's own margins, in portrait.
// Throws PrinterFailure as sendPrintJob does. `queue`, when given, receives the printer's
// name: the default printer's when `printer` is empty.
QPageLayout printerPage(const std::string& printer, const std::string& media,
                        std::chrono::milliseconds timeLimit, const std::atomic<bool>& cancel,
                        std::string* queue = nullptr);

// Cancelled by the person: not a failure to report.
class PrintCancelled : public PrinterFailure {
public:
    PrintCancelled() : PrinterFailure("Printing was cancelled.") {}
};

// "The print server S did not answer for N seconds while STEP; nothing was printed."
std::string silentServerMessage(std::chrono::milliseconds limit, const std::string& step);

// Hands the job to the CUPS server (CUPS_SERVER or the system's) and answers the job's
// number there. Throws PrinterFailure with the reason when the job is not queued:
// the server cannot be reached, the printer is not there or refuses the job, the
// server stops answering for the time limit. Throws PrintCancelled once `cancel` turns
// true. Safe to call off the main thread.
int sendPrintJob(const PrintJob& job, const std::atomic<bool>& cancel);

}  // namespace tarvex::qt
