#pragma once

#include <QString>
#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "qt_sheet/qt_sheet_job.h"

class QPrinter;
class QWidget;

namespace tarvex::qt {

// The CUPS job options that carry a printer's settings: copies, black and white, sides,
// paper, and the driver's own options as the print dialog set them.
std::vector<std::pair<std::string, std::string>> printJobOptions(QPrinter& printer);

// Copies what Printer Setup chooses from one printer to another: the printer or the
// file, paper, orientation, margins, copies, colour, sides, the driver's options.
void copyPrinterSettings(QPrinter& from, QPrinter& to);

// Runs `work` off the main thread while the window's events go on, so that a print
// server that stops answering never freezes the window. A window-modal progress dialog
// (f_print_progress) saying `doing` and offering Cancel appears once the work takes
// longer than a moment. Returns once `work` is done and rethrows what it threw; throws
// PrintCancelled after Cancel, and PrinterFailure saying the server was silent while
// `step` once `limit` has passed. The window stops waiting then, whatever the work is
// doing: it runs on a thread that may outlive the call, so it must own all it touches
// (the cancel flag it is given turns true once the window has stopped waiting).
void runOffMainThread(QWidget* parent, std::chrono::milliseconds limit, const QString& doing,
                      const std::string& step,
                      std::function<void(const std::atomic<bool>& cancel)> work);

// Hands the job over off the main thread, so that a server that stops answering never
// freezes the window. A window-modal progress dialog with Cancel (f_print_progress)
// appears once the hand-over takes longer than a moment. Returns once the job is
// queued; throws PrinterFailure with the reason, PrintCancelled after Cancel.
void sendPrintJobWithProgress(QWidget* parent, const PrintJob& job);

// Writes a finished PDF for Print to File; throws PrinterFailure naming the file and
// the reason. A file that cannot be completed leaves any earlier file as it was.
void writePrintFile(const QString& file, const std::string& document);

}  // namespace tarvex::qt
