#include "loads/forms/extra_el_print.h"

#include "loads/extra_el_page.h"
#include "platform/folders.h"
#include "platform/qt/printer_canvas.h"
#include "settings/settings_globals.h"

#include <QCoreApplication>

#include <filesystem>

namespace qel {

QString PrintExtraElToPdf(const std::vector<ExtraElLine> &lines, int mode, const std::string &folder,
                          const std::function<std::string(int)> &text, const NumberFormat &format) {
    std::string where = folder;
    if (where.empty())
        where = TempDir().empty() ? plat::folders::tempFolderText() : TempDir();
    const QString pdf = QString::fromStdString((std::filesystem::path(where) / "qel-extra-el.pdf").string());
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
