#include "loads/forms/extra_el_print.h"

#include "platform/qt/print_output.h"
#include "platform/qt/print_ports.h"
#include "platform/qt/printer_canvas.h"
#include "printing/extra_electricity_page.h"
#include "printing/print_job.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"

#include <QCoreApplication>

namespace qel {

QString PrintExtraElToPdf(const std::vector<ExtraElLine> &lines, const PageFrameInputs &frame,
                          const plat::PrintOutput &print, ProgramSettings &popt, Prompt &prompt,
                          const std::string &failedText) {
    // Named in the language of the moment.
    constexpr int kFileText = 9452;
    plat::QtPrintMessageLoop yield;
    PrintDevices devices;
    devices.messageLoop = &yield;
    devices.prompt = &prompt;
    // The dialog prints on the printer whatever the preview flag says; the flag is the settings' and
    // stays as it was.
    PrinterProp &prints = popt.prints();
    const auto preview = prints.preview;
    prints.preview = False;
    const plat::PagePdf out = print.printPage(
        popt.Language().Strings(kFileText), popt, ExtraElPageCount(static_cast<int>(lines.size()), 0),
        [&](PrintJob &job, plat::PrinterCanvas &) {
            BeginPrintPage(job);
            PrintExtraElectricalPage(job, frame, 0, {&lines, nullptr});
            return EndPrintDocument(job);
        },
        failedText, devices);
    prints.preview = preview;
    return out.file;
}

} // namespace qel
