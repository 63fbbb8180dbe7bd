// The bridge editor's printouts: the input page (a table per kind of bridge, then the summary) and the
// summary page, each ending its own print job.
#include "common/helper_services.h"
#include "construction/bridge_printout.h"
#include "construction/bridge_summary_table.h"
#include "construction/construction_globals.h"
#include "construction/forms/framed_print.h"
#include "construction/forms/shown_numbers.h"
#include "construction/forms/um_itegated.h"
#include "platform/qt/image_canvas.h"
#include "printing/page_frame.h"
#include "printing/print_job.h"
#include "settings/language.h"

namespace qel {

namespace {

constexpr double kTwipsPerCm = 567;

std::string textOf(const Language &language, int n) {
    return language.Strings(n);
}

// The printouts' file names, in the language of the moment.
constexpr int kInputFileText = 9461, kSummaryFileText = 9462;

// A table drawn into a picture of its own height, placed at (left, top) at its own size.
void placePicture(Canvas &page, const plat::ImageCanvas &picture, double left, double top) {
    const double width = picture.pixelWidth() * 15.0 / kTwipsPerCm;
    const double height = picture.pixelHeight() * 15.0 / kTwipsPerCm;
    page.paintPicture(picture.picture(), left, top, width, height);
}

// A picture as wide as its table and its right-hand rule (15 twips a pixel): it ends where the table
// does, inside the page frame.
int pictureWidth(double tableTwips) {
    return static_cast<int>(tableTwips / 15) + 1;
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
        pictureWidth(bridgeTableWidthTwips(kind)), static_cast<int>(bridgeTableHeightTwips(entries) / 15));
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
    auto picture = std::make_unique<plat::ImageCanvas>(pictureWidth(summaryTableWidthTwips()),
                                                       static_cast<int>(summaryTableHeightTwips() / 15));
    drawSummaryTable(*picture, table, t, decimalSign(services));
    return picture;
}

} // namespace

// One page in the program's page frame under its title (a two-line title box, its second line empty),
// numbered as the one page it is; content draws the rest. A page that could not be printed says why.
void UmItegated::printFramedPage(int fileText, int titleText, const std::function<void(Canvas &)> &content) {
    const Language &lang = state_.inputs->language();
    const ConstructionPagePrint &print = state_.inputs->pagePrint;
    const FramedPrintOutcome out =
        printFramedPages(dialogHooks(), print, textOf(lang, fileText), 1, [&](PrintJob &job) {
            BeginPrintPage(job);
            PrintPageFrame(job, print.frameInputs(), textOf(lang, titleText), kReportHeader, std::string());
            content(job.printerCanvas());
            return EndPrintDocument(job);
        });
    if (!out.written)
        ask(services().text(7654) + out.error); // "The page could not be printed: "
    else
        dialogHooks().print.tellPrinted(out.files);
}

void UmItegated::PrinHole_Click() {
    const Language &lang = state_.inputs->language();
    UmClass &u = working();
    const int counts[3] = {u.Point_Bridge_Nr(), u.Length_Bridge_Nr(), u.Area_Bridge_Nr()};
    if (counts[0] < 1 && counts[1] < 1 && counts[2] < 1) {
        if (ask(textOf(lang, 4389), MsgButtons::YesNo, textOf(lang, 4390)) != MsgResult::Yes)
            return;
        printFramedPage(kInputFileText, 4388, [](Canvas &) {});
        return;
    }
    const auto layout = inputPageLayout(counts[0], counts[1], counts[2], [&counts](int kind) {
        return bridgeTableHeightTwips(counts[kind]) / kTwipsPerCm;
    });
    printFramedPage(kInputFileText, 4388, [&](Canvas &page) {
        for (const PlacedTable &t : layout) {
            const auto picture = t.kind == kSummaryTable
                                     ? summaryTable(u, lang, state_.inputs->host, services())
                                     : bridgeTable(u, static_cast<BridgeKind>(t.kind), counts[t.kind], lang,
                                                   state_.inputs->host, services());
            placePicture(page, *picture, t.left, t.top);
        }
    });
}

void UmItegated::UMPrint_Click() {
    const Language &lang = state_.inputs->language();
    printFramedPage(kSummaryFileText, 4393, [&](Canvas &page) {
        placePicture(page, *summaryTable(working(), lang, state_.inputs->host, services()), 1.6, 5);
    });
}

} // namespace qel
