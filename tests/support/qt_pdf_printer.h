#pragma once
// A print job's devices on the PDF printer, and the printout read back in layout centimetres.
#include "common/prompt.h"
#include "platform/qt/print_ports.h"
#include "platform/qt/printer_canvas.h"
#include "printing/print_job.h"
#include "settings/program_settings.h"
#include "support/pdf_words.h"

#include <filesystem>
#include <string>

namespace qeltest {

// The PDF printer writing to pdf, its control and the devices a job prints through, messages to prompt.
struct PdfPrinter {
    PdfPrinter(const std::filesystem::path &pdf, qel::Prompt &prompt, bool allPages = true);

    plat::PrinterCanvas printer;
    plat::QtPrinterControl control;
    qel::PrintDevices devices;
};

// The build's English language file, and prints laid out on the layout page in Arial 8.
void useEnglishLayoutPrint(qel::ProgramSettings &popt);

// The printout at pdf read back with the settings' print scale; KEEP_PDF=folder keeps a copy there as
// name, to look at.
PdfReadBack readPrintout(const std::filesystem::path &pdf, qel::ProgramSettings &popt,
                         const std::string &name);

} // namespace qeltest
