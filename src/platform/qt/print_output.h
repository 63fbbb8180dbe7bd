#pragma once
// Where a printout's PDF goes when it is not sent to a printer.
#include "printing/print_job.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <string>

namespace plat {

// fileName in folder; with no folder given, in the user's documents folder (made when missing), never in
// a shared temporary folder. A folder given is used as it is: one that cannot be written to makes the
// print fail with a message instead of going elsewhere.
QString printPdfPath(const std::string &fileName, const std::string &folder = {});

class PrinterCanvas;

// What printing a page to a PDF gave: the file, or no file and what went wrong (empty when not known).
struct PagePdf {
    QString file;
    std::string error;
};

// Prints into the PDF at path; draw says whether it was written. A throw is a failure with its message.
PagePdf printToPdf(const QString &path, const std::function<bool(PrinterCanvas &)> &draw);

// The same through a print job on settings and devices, whose printer becomes the PDF's; page draws
// through the job (the printer is at hand for its dialog).
PagePdf printPageToPdf(const QString &path, qel::ProgramSettings &settings,
                       const std::function<bool(qel::PrintJob &, PrinterCanvas &)> &page,
                       qel::PrintDevices devices = {});

// The message of a failed print: failedText, followed by ": error" when the error is known.
std::string printFailedMessage(const std::string &failedText, const std::string &error);
// Where a printout went: "PDF: " and each file's full path, one a line.
std::string printedFilesMessage(const QStringList &files);

} // namespace plat
