#pragma once
// A print job's devices on the PDF printer, and the printout read back in layout centimetres.
#include "common/prompt.h"
#include "engine/run_fixture.h"
#include "platform/qt/print_ports.h"
#include "platform/qt/printer_canvas.h"
#include "printing/page_frame.h"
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

// The generic default project calculated on the synthetic climate, its page frame and a prompt that
// records the messages.
struct CalculatedDefaultProject {
    qeltest::DefaultProjectRun run{0};
    qel::RunOutcome outcome = run.run();
    qel::ProgramSettings &popt = qel::popt();
    qel::Project &p = *run.project;
    qel::PageFrameInputs frame;
    qel::RecordingPrompt prompt;

    // The project's page frame, printed at a fixed time on the synthetic climate.
    void frameTheRun();
};

// The build's English language file, and prints laid out on the layout page in Arial 8.
void useEnglishLayoutPrint(qel::ProgramSettings &popt);

// The printout at pdf read back with the settings' print scale; a copy is kept as name (keepFile).
PdfReadBack readPrintout(const std::filesystem::path &pdf, qel::ProgramSettings &popt,
                         const std::string &name);

} // namespace qeltest
