/*
 * Carries out the main window's print commands by building the pages over the open project,
 * running them through the print window or a print job, and writing the pages' diagram state back
 * afterwards. The print window, the standard print and the latest-calculation print share one
 * context, so they work with the same settings, prompt and printer choice. The monthly operating
 * times go another way: one page straight to a PDF, with no page set and so no diagram state to
 * store.
 */
#include "ui/forms/program_print.h"

#include "common/forms/window_slot.h"
#include "common/program_services.h"
#include "platform/qt/print_output.h"
#include "platform/qt/print_ports.h"
#include "platform/qt/printer_canvas.h"
#include "printing/forms/printing_windows_state.h"
#include "printing/month_strip_form.h"
#include "printing/monthly_operation_page.h"
#include "project/project_document.h"
#include "project/project_files.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/init_program.h"
#include "startup/main_module_globals.h"
#include "startup/main_window_state.h"
#include "startup/program_prompt.h"
#include "startup/program_state.h"
#include "ui/forms/program_page_frame.h"
#include "ui/forms/program_print_pages.h"
#include "ui/forms/windows_state_access.h"

#include <string>

namespace qel {

namespace {

// The file name of the latest calculation's PDF, in the language of the moment.
constexpr int kLatestCalculationFileText = 9472;
// The monthly operating times' page, named so too.
constexpr int kMonthOperationFileText = 9450;

} // namespace

// The printer list is filled before the index is tested against it. DefaultPrinterIndex counts
// from zero: with three printers, 0 to 2 pick a name from the list, while -1 or 3 gives "PDF".
PrintviewContext programPrintviewContext(PrintPages &pages, PrintDelivered delivered) {
    ListPrintersWhenNeeded();
    const MainModuleGlobals &m = mainModule();
    // No printer: the pages go to a PDF file.
    const bool listed =
        m.DefaultPrinterIndex >= 0 && m.DefaultPrinterIndex < static_cast<int>(m.PrinterList.size());
    return PrintviewContext{{.popt = popt(), .pages = pages, .prompt = currentPrompt()},
                            [](int i) { return projectObjects().res.GetStaplename(i); },
                            listed ? m.PrinterList[static_cast<size_t>(m.DefaultPrinterIndex)]
                                   : std::string("PDF"),
                            true,
                            {},
                            false,
                            [](bool on) {
                                // Without main window controls the request for another pointer is
                                // dropped.
                                if (MainWindowControls *controls = mainWindowState().controls.get())
                                    controls->setMousePointer(on ? 11 : 0);
                            },
                            std::move(delivered)};
}

void ProgramPrintCommand(PrintDelivered delivered) {
    ProgramPrintPages pages;
    showPrintview(programPrintviewContext(pages, std::move(delivered)), &printingWindows().printviewState());
    // Has to follow the printing: the sheets work on their own copy of the diagram state, and
    // until this call the program holds the old values.
    pages.storeSheetState();
}

QStringList ProgramPrintLatestCalculation(const std::string &folder) {
    ProgramPrintPages pages;
    // The files go back to the caller, not to a receiver of the window's.
    PrintviewContext c = programPrintviewContext(pages, [](const QStringList &) {});
    // The print window is a temporary that is gone after this line, so the selection is kept by
    // value.
    const PrintSelection chosen = printview(c).selection();
    // A name of its own, so that it overwrites none of the other printouts. The files go back to the
    // main window, which tells where they lie. Named in the language of the moment.
    const std::string pdf = popt().Language().Strings(kLatestCalculationFileText);
    plat::PrinterCanvas printer(plat::PrintOutput(folder).pdfPath(pdf),
                                plat::PrinterCanvas::Output::DefaultPrinterOrPdf);
    printer.setPrintAllPages(true);
    plat::QtPrinterControl control(printer);
    PrintDevices devices;
    // The devices just point to the printer and its control, which are declared before the job so
    // that they outlive it.
    devices.printer = &printer;
    devices.printerControl = &control;
    devices.prompt = &currentPrompt();
    PrintJob job(popt(), devices);
    // The flag sits in the shared print settings, so a preview left on by an earlier print would
    // carry over into this one.
    popt().prints().preview = False;
    BeginPrintPage(job);
    PrintResultatTabAll(job, pages, chosen, 0, popt().StaplesPropPSort, popt().StaplesPropESort);
    // A failure is told to the user here, but the function goes on: the diagram state is stored
    // and the printer's list of written files is returned all the same.
    if (!printer.finish())
        tellUser(
            plat::printFailedMessage(popt().Language().Strings(2730), printer.errorString().toStdString()));
    pages.storeSheetState();
    return printer.writtenFiles();
}

QString ProgramMonthOperationPrint(int kind, const std::vector<std::vector<std::string>> &values) {
    MonthOperationTable table = MonthOperationFromDialog(kind, values);
    table.services = programServices();
    // Anything but 2 counts as a weekday, so an unset 0 also gives the frame for day type 1.
    const std::int16_t dayType = mainModule().ShownDayType == 2 ? 2 : 1;
    return plat::PrintOutput()
        .printPage(
            popt().Language().Strings(kMonthOperationFileText), popt(), 1,
            [&](PrintJob &job, plat::PrinterCanvas &) {
                BeginPrintPage(job);
                MonthCutOffsPrint strip;
                PrintMonthOperationPage(job, programPageFrameInputs(dayType), table, strip);
                return EndPrintDocument(job);
            },
            popt().Language().Strings(2730))
        .file;
}

PrintRunResult ProgramStandardPrintCommand(PrintDelivered delivered) {
    ProgramPrintPages pages;
    const PrintRunResult result = StandardPrint(programPrintviewContext(pages, std::move(delivered)),
                                                &printingWindows().printviewState());
    // The result is held back until the state is stored, so the caller finds the program's diagram
    // state up to date.
    pages.storeSheetState();
    return result;
}

} // namespace qel
