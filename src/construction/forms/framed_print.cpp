/*
 * Runs one print job from start to outcome: it picks the output path, opens the printer or PDF,
 * lets the page callback draw and turns a failure, returned or thrown, into a FramedPrintOutcome.
 */
#include "construction/forms/framed_print.h"

#include "platform/qt/printer_canvas.h"

#include <exception>

namespace qel {

FramedPrintOutcome printFramedPages(const ConstructionDialogHooks &hooks, const ConstructionPagePrint &print,
                                    const std::string &fileName, std::int32_t pages,
                                    const std::function<bool(PrintJob &)> &page) {
    const QString path = hooks.printPdfPath.empty() ? hooks.print.pdfPath(fileName)
                                                    : QString::fromStdString(hooks.printPdfPath);
    FramedPrintOutcome out;
    try {
        plat::PrinterCanvas printer(path, hooks.printToPdfOnly
                                              ? plat::PrinterCanvas::Output::Pdf
                                              : plat::PrinterCanvas::Output::DefaultPrinterOrPdf);
        PrintDevices devices;
        devices.printer = &printer;
        PrintJob job(print.settings, devices);
        // Named so that it lives until page has finished drawing.
        const NumberedPages numbering(job, pages);
        out.written = page(job);
        out.toPdf = printer.printsToPdf();
        out.pdf = printer.pdfPath();
        if (out.written)
            out.files = printer.writtenFiles();
        else
            out.error = printer.errorString().toStdString();
    } catch (const std::exception &e) {
        // An exception can also come after page returned true, so written is taken back here.
        out.written = false;
        out.error = e.what();
    }
    return out;
}

} // namespace qel
