#include "support/qt_pdf_printer.h"

#include <QString>

#include <cstdlib>

namespace qeltest {

namespace fs = std::filesystem;

PdfPrinter::PdfPrinter(const fs::path &pdf, qel::Prompt &prompt, bool allPages)
    : printer(QString::fromStdString(pdf.string()), plat::PrinterCanvas::Output::Pdf), control(printer) {
    printer.setPrintAllPages(allPages);
    devices.printer = &printer;
    devices.printerControl = &control;
    devices.prompt = &prompt;
}

PdfReadBack readPrintout(const fs::path &pdf, qel::ProgramSettings &popt, const std::string &name) {
    PdfOrigin o;
    o.scaleX = popt.prints().Scale_X1;
    o.scaleY = popt.prints().Scale_Y1;
    PdfReadBack back = readPdf(pdf, o);
    if (const char *keep = std::getenv("KEEP_PDF"))
        fs::copy_file(pdf, fs::path(keep) / name, fs::copy_options::overwrite_existing);
    return back;
}

} // namespace qeltest
