#include "shading/forms/horizontal_shading_print.h"

#include "platform/qt/print_output.h"
#include "platform/qt/printer_canvas.h"
#include "platform/vb.h"
#include "printing/print_job.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"

namespace qel {

namespace {

// Sizes on paper, centimetres; the pictures are 96 dpi images of that size. The small diagrams of the
// right column end inside the frame's border (19.7 cm), those of the lower row above its foot (28 cm).
constexpr double kDiagramWidthCm = 17.5;
constexpr double kDiagramHeightCm = 7.5;
constexpr double kSmallWidthCm = 3.0;
constexpr double kSmallHeightCm = 1.5;
// The printout's file name, in the language of the moment.
constexpr int kFileText = 9456;

int pixels(double cm) {
    return static_cast<int>(cm / 2.54 * 96 + 0.5);
}

const char *const kHeadings[12] = {"Nr",        "Namn",   "Vinkel",    "Högvinkel", "HögTäthet", "LågVinkel",
                                   "LågTäthet", "Vinkel", "Högvinkel", "HögTäthet", "LågVinkel", "LågTäthet"};
const char *const kCaptions[10] = {
    "Direkt Horisontell faktor", "Direkt Söder faktor",       "Direkt Österl faktor", "Direkt Väster faktor",
    "Direkt Norrl faktor",       "Diffus Horisontell faktor", "Diffus  Söder faktor", "Diffus Österl faktor",
    "Diffus Väster faktor",      "Diffus Norrl faktor"};

// The least room between a heading and the next column's, cm.
constexpr double kHeadingGapCm = 0.1;

// Left edge of table column c, centimetres from the table's left.
double columnLeft(int c) {
    if (c == 0)
        return 0;
    if (c == 1)
        return 0.7;
    return 3.5 + 1.4 * (c - 2);
}

} // namespace

HorizontalShadingPrint::HorizontalShadingPrint() : drw_(pixels(kDiagramWidthCm), pixels(kDiagramHeightCm)) {
    for (auto &r : result_)
        r = std::make_unique<plat::ImageCanvas>(pixels(kSmallWidthCm), pixels(kSmallHeightCm));
}

void HorizontalShadingPrint::setSomV(int i, float top, const std::string &caption) {
    somV_.at(static_cast<size_t>(i)) = {top, caption};
}

void HorizontalShadingPrint::setVinV(int i, float top, const std::string &caption) {
    vinV_.at(static_cast<size_t>(i)) = {top, caption};
}

// The labels that lie on the small diagrams in the dialog are part of their pictures here.
void HorizontalShadingPrint::printValueLabels() {
    for (size_t i = 0; i < result_.size(); ++i) {
        Canvas &c = *result_[i];
        c.setFontName("Arial");
        c.setFontSize(6);
        c.setForeColor(kBlack);
        c.setCurrentX(-8);
        c.setCurrentY(somV_[i].top);
        c.printText(somV_[i].caption);
        c.setCurrentX(108 - c.textWidth(vinV_[i].caption));
        c.setCurrentY(vinV_[i].top);
        c.printText(vinV_[i].caption);
    }
}

void HorizontalShadingPrint::PrintIt(ShadingFactor &horizon, std::int16_t resolution, SunPathModule &module,
                                     PrintJob &job, const PageFrameInputs &frame,
                                     const NumberFormat &format) {
    // Typed factors draw only the axes and sun paths, in the coordinates the diagram had; a page's
    // diagram never had any, so it starts from the sky map's.
    drw_.cls();
    drw_.scale(-190, 110, 190, -10);
    DRAW_(horizon, *this, *this, resolution, module, format);
    printValueLabels();

    // The frame carries the horizon's name in its two-line title box, the second line empty.
    PrintPageFrame(job, frame, horizon.Name, kReportHeader, std::string());
    Canvas &page = job.pageCanvas();
    page.setForeColor(kBlack);
    page.setFontName("Arial");
    page.setFontBold(true);
    page.setFontItalic(false);
    page.setFontSize(8);
    constexpr double left = 1.6;
    page.setCurrentX(left + columnLeft(2));
    page.setCurrentY(5);
    page.printText("Start");
    page.setCurrentX(left + columnLeft(7));
    page.setCurrentY(5);
    page.printText("Stopp");
    // The headings at the largest size up to 8 pt at which each leaves a gap before the next column.
    for (double size = 8; size > 5; size -= 0.5) {
        bool fit = true;
        for (int c = 0; c < 11; ++c)
            fit = fit && page.textWidth(kHeadings[c]) <= columnLeft(c + 1) - columnLeft(c) - kHeadingGapCm;
        if (fit)
            break;
        page.setFontSize(size - 0.5);
    }
    for (int c = 0; c < 12; ++c) {
        page.setCurrentX(left + columnLeft(c));
        page.setCurrentY(5.45);
        page.printText(kHeadings[c]);
    }
    page.setFontSize(8);
    page.setFontBold(false);
    const std::string &sign = format.decimalSign;
    for (int n = 0; n <= horizon.NrOfPart(); ++n) {
        const ShadingFactorData &p = horizon.Part.at(static_cast<size_t>(n));
        const std::string cells[12] = {
            std::to_string(n),
            p.Name,
            vb::CStr(p.AngleLow, sign),
            vb::CStr(p.TopAngleLow, sign),
            vb::CStr(p.OpacTopAngleLow, sign),
            vb::CStr(p.BottomAngleLow, sign),
            vb::CStr(p.OpacBottomAngleLow, sign),
            vb::CStr(p.AngleHigh, sign),
            vb::CStr(p.TopAngleHigh, sign),
            vb::CStr(p.OpacTopAngleHigh, sign),
            vb::CStr(p.BottomAngleHigh, sign),
            vb::CStr(p.OpacBottomAngleHigh, sign),
        };
        // No page break: a long table runs on over the diagram, as the page always did.
        for (int c = 0; c < 12; ++c) {
            page.setCurrentX(left + columnLeft(c));
            page.setCurrentY(6 + 0.5 * n);
            page.printText(cells[c]);
        }
    }

    page.paintPicture(drw_.picture(), left, 15);
    page.setFontSize(7);
    for (int i = 0; i <= 4; ++i) {
        for (int row = 0; row < 2; ++row) {
            page.setCurrentX(1.8 + 3.7 * i);
            page.setCurrentY(row == 0 ? 23.35 : 25.85);
            page.printText(kCaptions[i + 5 * row]);
        }
        page.paintPicture(result_[static_cast<size_t>(i)]->picture(), 1.8 + 3.7 * i, 23.8);
        page.paintPicture(result_[static_cast<size_t>(i + 5)]->picture(), 1.8 + 3.7 * i, 26.3);
    }
}

plat::PagePdf PrintHorizonToPdf(ShadingFactor &horizon, std::int16_t resolution, SunPathModule &module,
                                const HorizonPrint &job, const plat::PrintOutput &print,
                                const NumberFormat &format) {
    // The page goes to the printer's PDF whatever the settings say of the preview: the windows that print
    // it have no preview page. One page: the document starts with the first drawing, not with an empty
    // page before it.
    const QString pdf = print.pdfPath(job.settings.Language().Strings(kFileText));
    PrinterProp &prints = job.settings.prints();
    const Boolean preview = prints.preview;
    prints.preview = False;
    const plat::PagePdf out =
        plat::printPageToPdf(pdf, job.settings, 1, [&](PrintJob &printJob, plat::PrinterCanvas &) {
            BeginPrintPage(printJob);
            HorizontalShadingPrint surface;
            surface.PrintIt(horizon, resolution, module, printJob, job.frameInputs(), format);
            return EndPrintDocument(printJob);
        });
    prints.preview = preview;
    if (!out.file.isEmpty())
        print.tellPrinted({out.file});
    return out;
}

} // namespace qel
