#include "loads/forms/extra_el_print.h"

#include "loads/extra_el_page.h"
#include "platform/qt/print_output.h"
#include "platform/qt/printer_canvas.h"
#include "settings/settings_globals.h"

#include <QCoreApplication>

namespace qel {

QString PrintExtraElToPdf(const std::vector<ExtraElLine> &lines, int mode, const std::string &folder,
                          const std::function<std::string(int)> &text, const NumberFormat &format) {
    const QString pdf = plat::printPdfPath("qel-extra-el.pdf", folder);
    plat::PrinterCanvas printer(pdf, plat::PrinterCanvas::Output::Pdf);
    // The document starts with the first drawing.
    ExtraElPageSurface surface{printer, [&printer] { printer.newPage(); }, text, format,
                               [] { QCoreApplication::processEvents(); }};
    PrintExtraElectricalPage(lines, mode, surface);
    if (!printer.endDoc())
        return {};
    return pdf;
}

} // namespace qel
