// The bridge editor's printouts: the input page (a table per kind of bridge, then the summary) and the
// summary page, each ending its own print job.
#include "common/helper_services.h"
#include "construction/bridge_printout.h"
#include "construction/bridge_summary_table.h"
#include "construction/construction_globals.h"
#include "construction/forms/shown_numbers.h"
#include "construction/forms/um_itegated.h"
#include "platform/qt/image_canvas.h"
#include "platform/qt/print_output.h"
#include "platform/qt/printer_canvas.h"
#include "settings/language.h"

namespace qel {

namespace {

constexpr double kTwipsPerCm = 567;

std::string textOf(const Language &language, int n) {
    return language.Strings(n);
}

std::unique_ptr<plat::PrinterCanvas> openPrinter(const ConstructionDialogHooks &hooks) {
    const QString path = hooks.printPdfPath.empty() ? hooks.print.pdfPath("QEL print.pdf")
                                                    : QString::fromStdString(hooks.printPdfPath);
    return std::make_unique<plat::PrinterCanvas>(
        path, hooks.printToPdfOnly ? plat::PrinterCanvas::Output::Pdf
                                   : plat::PrinterCanvas::Output::DefaultPrinterOrPdf);
}

// The page set-up and the page frame: centimetres from a 1 cm margin, the title as the page heading.
void beginPage(plat::PrinterCanvas &page, const std::string &title) {
    page.scaleCentimetres(-1, -1);
    page.setFontName("Arial");
    page.setFontSize(14);
    page.setFontBold(true);
    page.setCurrentX(1.6);
    page.setCurrentY(1.5);
    page.printText(title);
    page.setFontBold(false);
    page.setFontSize(10);
    page.line(1.6, 2.6, 19, 2.6);
}

// A table drawn into a picture of its own height, placed at (left, top) at its own size.
void placePicture(plat::PrinterCanvas &page, const plat::ImageCanvas &picture, double left, double top) {
    const double width = picture.pixelWidth() * 15.0 / kTwipsPerCm;
    const double height = picture.pixelHeight() * 15.0 / kTwipsPerCm;
    page.paintPicture(picture.picture(), left, top, width, height);
}

BridgeTableTexts tableTexts(BridgeKind kind, const Language &lang) {
    BridgeTableTexts t;
    const int titles[3] = {4134, 4135, 4136};
    const int values[3] = {4159, 4144, 4168};
    t.title = textOf(lang, titles[static_cast<int>(kind)]);
    t.name = textOf(lang, 4141);
    t.value = textOf(lang, values[static_cast<int>(kind)]);
    t.size = kind == BridgeKind::Linear ? textOf(lang, 4195) : textOf(lang, 4196);
    for (int d = 0; d < 6; ++d)
        t.parts[static_cast<size_t>(d)] = textOf(lang, 4180 + d);
    return t;
}

std::unique_ptr<plat::ImageCanvas> bridgeTable(UmClass &u, BridgeKind kind, int entries, const Language &lang,
                                               ConstructionHost &host, const Services &services) {
    const std::string sign = decimalSign(services);
    auto picture = std::make_unique<plat::ImageCanvas>(
        static_cast<int>(11000 / 15), static_cast<int>(bridgeTableHeightTwips(entries) / 15));
    drawBridgeTable(*picture, u, kind, tableTexts(kind, lang), {sign, sign == "," ? " " : ","},
                    host.envelopeValues(u.Mode), services.prompt());
    return picture;
}

std::unique_ptr<plat::ImageCanvas> summaryTable(UmClass &u, const Language &lang, ConstructionHost &host,
                                                const Services &services) {
    u.IntegratedCalc(1, host.envelopeValues(kBuildingDialog));
    const BridgeSummaryTable table = makeBridgeSummaryTable(host.envelopeValues(kBuildingDialog), u);
    SummaryTableTexts t;
    const int columns[7] = {4180, 4380, 4381, 4382, 4383, 4384, 4387};
    const int rows[15] = {4198, 4199, 4200, 4202, 4369, 4370, 4371, 4372,
                          4373, 4374, 4375, 4376, 4377, 4378, 4379};
    for (int p = 0; p < 7; ++p)
        t.columns[static_cast<size_t>(p)] = textOf(lang, columns[p]);
    for (int r = 0; r < 15; ++r)
        t.rows[static_cast<size_t>(r)] = textOf(lang, rows[r]);
    auto picture = std::make_unique<plat::ImageCanvas>(static_cast<int>(11300 / 15),
                                                       static_cast<int>(summaryTableHeightTwips() / 15));
    drawSummaryTable(*picture, table, t, decimalSign(services));
    return picture;
}

} // namespace

void UmItegated::PrinHole_Click() {
    const Language &lang = state_.inputs->language();
    UmClass &u = working();
    const int counts[3] = {u.Point_Bridge_Nr(), u.Length_Bridge_Nr(), u.Area_Bridge_Nr()};
    if (counts[0] < 1 && counts[1] < 1 && counts[2] < 1) {
        if (ask(textOf(lang, 4389), MsgButtons::YesNo, textOf(lang, 4390)) != MsgResult::Yes)
            return;
        auto page = openPrinter(dialogHooks());
        beginPage(*page, textOf(lang, 4388));
        if (!page->endDoc())
            ask(services().text(7654) +
                page->errorString().toStdString()); // "The page could not be printed: "
        else
            dialogHooks().print.tellPrinted(page->writtenFiles());
        return;
    }
    auto page = openPrinter(dialogHooks());
    beginPage(*page, textOf(lang, 4388));
    const auto layout = inputPageLayout(counts[0], counts[1], counts[2], [&counts](int kind) {
        return bridgeTableHeightTwips(counts[kind]) / kTwipsPerCm;
    });
    for (const PlacedTable &t : layout) {
        const auto picture = t.kind == kSummaryTable
                                 ? summaryTable(u, lang, state_.inputs->host, services())
                                 : bridgeTable(u, static_cast<BridgeKind>(t.kind), counts[t.kind], lang,
                                               state_.inputs->host, services());
        placePicture(*page, *picture, t.left, t.top);
    }
    if (!page->endDoc())
        ask(services().text(7654) + page->errorString().toStdString()); // "The page could not be printed: "
    else
        dialogHooks().print.tellPrinted(page->writtenFiles());
}

void UmItegated::UMPrint_Click() {
    const Language &lang = state_.inputs->language();
    auto page = openPrinter(dialogHooks());
    beginPage(*page, textOf(lang, 4393));
    placePicture(*page, *summaryTable(working(), lang, state_.inputs->host, services()), 1.6, 5);
    if (!page->endDoc())
        ask(services().text(7654) + page->errorString().toStdString()); // "The page could not be printed: "
    else
        dialogHooks().print.tellPrinted(page->writtenFiles());
}

} // namespace qel
