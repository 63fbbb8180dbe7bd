#pragma once
// Where a printout's PDF goes when it is not sent to a printer.
#include "printing/print_job.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <string>

namespace qel {
class Prompt;
}

namespace plat {

// fileName in folder; with no folder given, in the user's documents folder (made when missing), never in
// a shared temporary folder. A folder given is used as it is: one that cannot be written to makes the
// print fail with a message instead of going elsewhere.
QString printPdfPath(const std::string &fileName, const std::string &folder = {});

// The user's documents folder, made when missing; the home folder where the desktop names none.
QString documentsFolder();

// A file a window writes for another program (a workbook), named as printPdfPath names a PDF.
QString exportFilePath(const std::string &fileName, const std::string &folder = {});

class PrinterCanvas;

// What printing a page to a PDF gave: the file, or no file and what went wrong (empty when not known).
struct PagePdf {
    QString file;
    std::string error;
};

// Prints into the PDF at path; draw says whether it was written. A throw is a failure with its message.
PagePdf printToPdf(const QString &path, const std::function<bool(PrinterCanvas &)> &draw);

// The same through a print job on settings and devices, whose printer becomes the PDF's; page draws
// through the job (the printer is at hand for its dialog), its pages numbered 1.. of pages as the paper
// has them.
PagePdf printPageToPdf(const QString &path, qel::ProgramSettings &settings, std::int32_t pages,
                       const std::function<bool(qel::PrintJob &, PrinterCanvas &)> &page,
                       qel::PrintDevices devices = {});

// The message of a failed print: failedText, followed by ": error" when the error is known.
std::string printFailedMessage(const std::string &failedText, const std::string &error);
// Where a printout went: "PDF: " and each file's full path, one a line.
std::string printedFilesMessage(const QStringList &files);

// One print path for every window: the folder its PDFs go into, and the prompt that tells the user where
// each file went or why none was written. A window gets it from its context and prints through it only.
class PrintOutput {
public:
    // Into the user's documents folder, told through the prompt of the moment.
    PrintOutput() = default;
    // Into folder (empty: the user's documents folder), told through the prompt of the moment.
    explicit PrintOutput(std::string folder);
    // Told through prompt, which outlives the output.
    PrintOutput(std::string folder, qel::Prompt &prompt);

    const std::string &folder() const { return folder_; }
    QString pdfPath(const std::string &fileName) const;
    // "PDF: " and each file's path; nothing when none was written.
    void tellPrinted(const QStringList &files) const;
    // Tells what came of a print: where its file went, or failedText and the error. Returns the file.
    QString told(const PagePdf &out, const std::string &failedText) const;
    // Prints fileName's PDF through draw (or through a print job on settings) and tells what came of it.
    PagePdf print(const std::string &fileName, const std::function<bool(PrinterCanvas &)> &draw,
                  const std::string &failedText) const;
    PagePdf printPage(const std::string &fileName, qel::ProgramSettings &settings, std::int32_t pages,
                      const std::function<bool(qel::PrintJob &, PrinterCanvas &)> &page,
                      const std::string &failedText, qel::PrintDevices devices = {}) const;

private:
    qel::Prompt &prompt() const;
    std::string folder_;
    qel::Prompt *prompt_ = nullptr; // none: the prompt of the moment
};

} // namespace plat
