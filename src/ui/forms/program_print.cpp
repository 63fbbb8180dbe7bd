#include "ui/forms/program_print.h"

#include "common/forms/window_slot.h"
#include "common/program_services.h"
#include "printing/forms/printing_windows_state.h"
#include "project/project_document.h"
#include "project/project_files.h"
#include "settings/settings_globals.h"
#include "startup/main_module_globals.h"
#include "startup/main_window_state.h"
#include "ui/forms/program_print_pages.h"

namespace qel {

PrintviewContext programPrintviewContext(PrintPages &pages, PrintDelivered delivered) {
    PrintviewContext c;
    c.popt = &popt();
    c.pages = &pages;
    c.prompt = &currentPrompt();
    c.runName = [](int i) { return projectObjects().res.GetStaplename(i); };
    const MainModuleGlobals &m = mainModule();
    if (m.DefaultPrinterIndex >= 0 && m.DefaultPrinterIndex < static_cast<int>(m.PrinterList.size()))
        c.printerName = m.PrinterList[static_cast<size_t>(m.DefaultPrinterIndex)];
    else
        c.printerName = "PDF"; // no printer: the pages go to a PDF file
    c.busy = [](bool on) {
        if (MainWindowControls *controls = mainWindowState().controls.get())
            controls->setMousePointer(on ? 11 : 0);
    };
    c.delivered = std::move(delivered);
    return c;
}

void ProgramPrintCommand(PrintDelivered delivered) {
    ProgramPrintPages pages;
    showPrintview(programPrintviewContext(pages, std::move(delivered)), &printingWindows().printviewState());
    pages.storeSheetState();
}

PrintRunResult ProgramStandardPrintCommand(PrintDelivered delivered) {
    ProgramPrintPages pages;
    const PrintRunResult result = StandardPrint(programPrintviewContext(pages, std::move(delivered)),
                                                &printingWindows().printviewState());
    pages.storeSheetState();
    return result;
}

} // namespace qel
