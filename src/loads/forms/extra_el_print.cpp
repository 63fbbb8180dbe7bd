#include "loads/forms/extra_el_print.h"

#include "common/clock.h"
#include "platform/folders.h"
#include "platform/qt/printer_canvas.h"
#include "printing/extra_electricity_page.h"
#include "printing/print_job.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"

#include <QCoreApplication>

#include <chrono>
#include <filesystem>

namespace qel {

namespace {

// Window repaints between the lines; user input waits until the print is done.
class PrintYield : public PrintMessageLoop {
public:
    void yieldExcludingUserInput() override {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
};

} // namespace

QString PrintExtraElToPdf(const std::vector<ExtraElLine> &lines, const std::string &folder,
                          ProgramSettings &popt, Prompt &prompt) {
    std::string where = folder;
    if (where.empty())
        where = TempDir().empty() ? plat::folders::tempFolderText() : TempDir();
    const QString pdf = QString::fromStdString((std::filesystem::path(where) / "qel-extra-el.pdf").string());
    plat::PrinterCanvas printer(pdf, plat::PrinterCanvas::Output::Pdf);
    PrintYield yield;
    PrintDevices devices;
    devices.printer = &printer;
    devices.messageLoop = &yield;
    devices.prompt = &prompt;
    // The dialog prints on the printer whatever the preview flag says; the flag is the settings' and
    // stays as it was.
    PrinterProp &prints = popt.prints();
    const auto preview = prints.preview;
    prints.preview = False;
    PrintJob job(popt, devices);
    BeginPrintPage(job);
    PageFrameInputs frame;
    frame.now = toLocalTime(std::chrono::system_clock::now());
    PrintExtraElectricalPage(job, frame, 0, {&lines, nullptr});
    const bool sent = EndPrintDocument(job);
    prints.preview = preview;
    return sent ? pdf : QString();
}

} // namespace qel
