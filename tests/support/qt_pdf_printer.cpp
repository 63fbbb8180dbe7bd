/*
 * Sets up a print job's devices on a PDF file and reads the result back with the settings' own
 * print scale; language, font and time are fixed, so printouts can be compared.
 */
#include "support/qt_pdf_printer.h"

#include "settings/language.h"
#include "support/test_env.h"

#include <QString>

#include <cstdlib>

namespace qeltest {

namespace fs = std::filesystem;

// devices gets the addresses of this object's printer and control and of the caller's prompt: a
// copied or moved object would still point at the old one, and prompt must outlive the printing.
PdfPrinter::PdfPrinter(const fs::path &pdf, qel::Prompt &prompt, bool allPages)
    : printer(QString::fromStdString(pdf.string()), plat::PrinterCanvas::Output::Pdf), control(printer) {
    printer.setPrintAllPages(allPages);
    devices.printer = &printer;
    devices.printerControl = &control;
    devices.prompt = &prompt;
}

void CalculatedDefaultProject::frameTheRun() {
    frame = qel::PageFrameInputsOf(p, 1, "New project", [](int, int) { return std::string(); });
    frame.now = qel::LocalTime{2026, 4, 12, 9, 5, 3};
    frame.climateName = "Synthetic";
}

void useEnglishLayoutPrint(qel::ProgramSettings &popt) {
    popt.GetAdress().Language().Dir = (buildClimateDir().parent_path() / "Language").string();
    std::string file = "English.cod";
    popt.Language().SetLanguage(file);
    popt.prints().mm_scale = 0;
    popt.prints().FontName = "Arial";
    popt.prints().Fontsize = 8;
}

PdfReadBack readPrintout(const fs::path &pdf, qel::ProgramSettings &popt, const std::string &name) {
    PdfOrigin o;
    o.scaleX = popt.prints().Scale_X1;
    o.scaleY = popt.prints().Scale_Y1;
    PdfReadBack back = readPdf(pdf, o);
    keepFile(pdf, name);
    return back;
}

} // namespace qeltest
