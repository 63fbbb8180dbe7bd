/*
 * Runs a drawing function against a PDF canvas and turns the outcome into a PagePdf, then into a
 * message for the user. The free functions do the work without telling anyone; PrintOutput adds a
 * folder and a prompt around them. An empty file name in PagePdf marks a failed print all the way
 * through.
 */
#include "platform/qt/print_output.h"

#include "platform/qt/printer_canvas.h"
#include "platform/qt/qt_convert.h"

#include "common/program_services.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace plat {

QString documentsFolder() {
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty())
        documents = QDir::homePath();
    QDir().mkpath(documents);
    return documents;
}

QString printPdfPath(const std::string &fileName, const std::string &folder) {
    const QString name = QString::fromStdString(fileName);
    // An absolute fileName comes back unchanged from QDir::filePath, whichever folder is used.
    if (!folder.empty())
        return QDir(QString::fromStdString(folder)).filePath(name);
    return QDir(documentsFolder()).filePath(name);
}

QString exportFilePath(const std::string &fileName, const std::string &folder) {
    return printPdfPath(fileName, folder);
}

PagePdf printToPdf(const QString &path, const std::function<bool(PrinterCanvas &)> &draw) {
    PagePdf out;
    bool written = false;
    try {
        // Made inside the try, so a canvas that throws while opening is reported like a draw that
        // throws. It is also destroyed before the path is set as the result.
        PrinterCanvas printer(path, PrinterCanvas::Output::Pdf);
        written = draw(printer);
        // The canvas's error text has to be fetched here, while the canvas still exists.
        if (!written)
            out.error = toStdString(printer.errorString());
    } catch (const std::exception &e) {
        out.error = e.what();
    }
    if (written)
        out.file = path;
    return out;
}

PagePdf printPageToPdf(const QString &path, qel::ProgramSettings &settings, std::int32_t pages,
                       const std::function<bool(qel::PrintJob &, PrinterCanvas &)> &page,
                       qel::PrintDevices devices) {
    return printToPdf(path, [&](PrinterCanvas &printer) {
        // devices is this function's own copy, so the caller's printer entry stays as it was.
        devices.printer = &printer;
        qel::PrintJob job(settings, devices);
        // Kept as a named object so that it lives until page returns; it goes before the job it
        // refers to.
        const qel::NumberedPages numbering(job, pages);
        return page(job, printer);
    });
}

std::string printFailedMessage(const std::string &failedText, const std::string &error) {
    // "Print failed" with "disk full" gives "Print failed: disk full"; without an error the text
    // stands alone, with no colon.
    return failedText + (error.empty() ? std::string() : ": " + error);
}

std::string printedFilesMessage(const QStringList &files) {
    QStringList paths;
    for (const QString &f : files)
        paths.append(QFileInfo(f).absoluteFilePath());
    return "PDF: " + paths.join(QStringLiteral("\n")).toStdString();
}

PrintOutput::PrintOutput(std::string folder) : folder_(std::move(folder)) {}

PrintOutput::PrintOutput(std::string folder, qel::Prompt &prompt)
    : folder_(std::move(folder)), prompt_(&prompt) {}

qel::Prompt &PrintOutput::prompt() const {
    // Looked up at each message, so an output without its own prompt follows a change of the
    // current one.
    return prompt_ ? *prompt_ : qel::currentPrompt();
}

QString PrintOutput::pdfPath(const std::string &fileName) const {
    return printPdfPath(fileName, folder_);
}

void PrintOutput::tellPrinted(const QStringList &files) const {
    if (!files.isEmpty())
        prompt().messageBox(printedFilesMessage(files));
}

QString PrintOutput::told(const PagePdf &out, const std::string &failedText) const {
    // The file decides, not the error text: a failure with an empty error is still told as a
    // failure.
    if (out.file.isEmpty())
        prompt().messageBox(printFailedMessage(failedText, out.error));
    else
        tellPrinted({out.file});
    return out.file;
}

PagePdf PrintOutput::print(const std::string &fileName, const std::function<bool(PrinterCanvas &)> &draw,
                           const std::string &failedText) const {
    const PagePdf out = printToPdf(pdfPath(fileName), draw);
    // The user has been told by the time this returns, so a caller that shows its own message
    // would repeat it.
    told(out, failedText);
    return out;
}

PagePdf PrintOutput::printPage(const std::string &fileName, qel::ProgramSettings &settings,
                               std::int32_t pages,
                               const std::function<bool(qel::PrintJob &, PrinterCanvas &)> &page,
                               const std::string &failedText, qel::PrintDevices devices) const {
    const PagePdf out = printPageToPdf(pdfPath(fileName), settings, pages, page, devices);
    told(out, failedText);
    return out;
}

} // namespace plat
