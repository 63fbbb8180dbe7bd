/*
 * Sets up the printer or the preview page for layout centimetres and keeps the progress and page
 * numbering of a print job. BeginPrintPage picks the device by the preview setting, applies font
 * and scale, and writes the printable range that text placement reads later. That range lives in
 * the shared print settings, not in the job, so it has to be set before anything is placed on a
 * page. Failures during set-up become a message, while a missing canvas raises error 91 to whoever
 * asked for it.
 */
#include "printing/print_job.h"

#include "platform/vb.h"
#include "settings/language.h"
#include "settings/program_settings.h"

#include <algorithm>
#include <exception>

namespace qel {

namespace {

[[noreturn]] void objectNotSet() {
    throw vb::RuntimeError(91, "Object variable or With block variable not set");
}

} // namespace

std::string PrintNotices::text(int n) const {
    if (!language)
        return {};
    // A failed lookup yields an empty text instead of an exception, because this is called from
    // inside catch handlers to build the title of another error's message.
    try {
        return language->Strings(n);
    } catch (const std::exception &) {
        return {};
    }
}

void PrintNotices::show(const std::string &message, MsgIcon icon, const std::string &title) const {
    if (prompt)
        prompt->messageBox(message, MsgButtons::OK, icon, title);
}

// Without a run state from the caller, run_ points at ownRun_ inside this very object, so the
// remembered font index lives only as long as the job.
PrintJob::PrintJob(ProgramSettings &popt, PrintDevices devices, PrintRunState *run)
    : popt_(popt), devices_(devices), run_(run ? run : &ownRun_) {
    notices_.prompt = devices_.prompt;
    notices_.language = &popt_.Language();
}

PrinterProp &PrintJob::prints() {
    return popt_.prints();
}

const PrinterProp &PrintJob::prints() const {
    return popt_.prints();
}

// Read from the settings at each call, not stored at construction: changing preview during a job
// redirects the next pageCanvas call to the other device.
bool PrintJob::isPreview() const {
    return static_cast<bool>(prints().preview);
}

Canvas &PrintJob::pageCanvas() {
    return isPreview() ? previewPageCanvas() : printerCanvas();
}

Canvas &PrintJob::printerCanvas() {
    if (!devices_.printer)
        objectNotSet();
    return *devices_.printer;
}

Canvas &PrintJob::previewPageCanvas() {
    if (!devices_.previewPage)
        objectNotSet();
    return *devices_.previewPage;
}

namespace {

// Step 3 of the printer job: the configured font must be in the printer's list, compared exactly.
void checkPrinterFont(PrintJob &job) {
    PrinterControl *control = job.devices().printerControl;
    if (!control)
        return; // a printer that cannot list its fonts takes the name as it is
    PrinterProp &p = job.prints();
    std::vector<std::string> fonts = control->fontNames();
    // A reference into the run state, so the position found below is remembered for the next page
    // and the whole list need not be searched again.
    std::int16_t &index = job.runState().PrinterFontIndex;
    // The remembered index may come from another printer's list; it counts only if it is in range
    // and still names the same font.
    if (index >= 0 && static_cast<size_t>(index) < fonts.size() && fonts[index] == p.FontName)
        return;
    for (size_t i = 0; i < fonts.size(); ++i) {
        if (fonts[i] == p.FontName) {
            index = static_cast<std::int16_t>(i);
            return;
        }
    }
    // The message comes before the replacement so that it names the font that was not found.
    job.notices().show(p.FontName + job.notices().text(2731));
    // Without any font there is no substitute; the exception leaves beginPrinterJob before the
    // font and the page range are set, and BeginPrintPage shows it.
    if (fonts.empty())
        throw vb::SubscriptOutOfRange();
    // Overwrites the setting itself, so later pages use the substitute without a further message.
    p.FontName = fonts[0];
}

void beginPrinterJob(PrintJob &job) {
    PrinterProp &p = job.prints();
    // The dialog comes before the canvas is touched, since everything below is set and measured on
    // the chosen printer.
    if (job.popt().SelectedPrinter == 1 && job.devices().printerControl)
        job.devices().printerControl->showPrinterDialog();
    Canvas &printer = job.printerCanvas();
    printer.scaleCentimetres(-p.Xo, -p.Yo);
    checkPrinterFont(job);
    printer.setFontName(p.FontName);
    // A size of 0 counts as not set and 12 is stored in the settings; the preview uses 12 as well
    // but stores nothing.
    if (p.Fontsize == 0)
        p.Fontsize = 12;
    printer.setFontSize(p.Fontsize);
    printer.setFontBold(p.FontBold != 0);
    printer.setFontItalic(p.FontItalic != 0);
    printer.scaleCentimetres(-p.Xo, -p.Yo);
    YieldToUi(job);
    // Printer.ScaleWidth and ScaleHeight are Singles.
    float W = static_cast<float>(printer.scaleWidth());
    float H = static_cast<float>(printer.scaleHeight());
    printer.scaleCentimetres(-p.Xo, -p.Yo);
    p.Min_Y = 0;
    p.Min_X = kPrintableLeft;
    // True size: factors of 1, and the range follows the sheet. With a scale width of 21 and Xo
    // 0.5, Max_X is 21 - 0.5 - 0.2 = 20.3.
    if (p.mm_scale != 0) {
        p.Scale_X1 = 1;
        p.Scale_Y1 = 1;
        W = static_cast<float>(printer.scaleWidth());
        H = static_cast<float>(printer.scaleHeight());
        p.Max_X = static_cast<float>(static_cast<double>(W) - p.Xo - kTrueSizeMargin);
        p.Max_Y = static_cast<float>(static_cast<double>(H) - p.Yo - kTrueSizeMargin);
    } else {
        // Fitted size: the fixed layout page is stretched to the sheet. With Xo and Xs 0 and W 21,
        // the factor is 21 / 19.7, about 1.066, so layout x 10 lands near 10.66 cm.
        double sx = static_cast<double>(p.Xo) + W + p.Xs;
        double sy = static_cast<double>(p.Yo) + H + p.Ys;
        // Offsets that leave no positive width fall back to 1, which keeps the factor from
        // becoming zero or mirroring the page.
        p.Scale_X1 = sx <= 0 ? 1.0f : static_cast<float>(sx / 19.7);
        p.Scale_Y1 = sy <= 0 ? 1.0f : static_cast<float>(sy / 28.35);
        p.Max_X = kLayoutPageWidth;
        p.Max_Y = kLayoutPageHeight;
    }
    printer.setDrawWidth(kPrinterLineWidth);
}

// Scale_X1 and Scale_Y1 are not written here, so they keep whatever an earlier printer job or the
// settings gave them.
void beginPreviewJob(PrintJob &job) {
    PrinterProp &p = job.prints();
    Canvas &page = job.previewPageCanvas();
    page.cls();
    // The printable range of the printer's page, so that the frame and every clamped text fall where the
    // printer puts them; the page shows a margin around it.
    p.Min_X = kPrintableLeft;
    p.Min_Y = 0;
    p.Max_X = kLayoutPageWidth;
    p.Max_Y = kLayoutPageHeight;
    page.scale(-p.Xo, -p.Yo, static_cast<double>(p.Xs) + kPreviewPageWidth,
               static_cast<double>(p.Ys) + kPreviewPageHeight);
    // The page is a small picture of the sheet: its fonts take the sheet's points, so every text is drawn
    // and measured at the size and place the printer gives it.
    const double inchesAcross = page.pixelWidth() / page.dotsPerInch();
    // Must follow the scale call, because it reads scaleWidth. A page 10.55 cm wide on the screen
    // that spans 21.1 cm of layout gives 0.5, so a 12-point font is drawn at 6 points.
    page.setFontPointScale(inchesAcross * 2.54 / page.scaleWidth());
    page.setFontName(p.FontName);
    page.setFontSize(p.Fontsize == 0 ? 12 : p.Fontsize);
    page.setFontBold(p.FontBold != 0);
    page.setFontItalic(p.FontItalic != 0);
    page.setDrawWidth(kPreviewLineWidth);
}

} // namespace

void BeginPrintPage(PrintJob &job) {
    try {
        if (job.isPreview())
            beginPreviewJob(job);
        else
            beginPrinterJob(job);
    } catch (const std::exception &e) {
        job.notices().show(e.what(), MsgIcon::Exclamation, job.notices().text(2730));
    }
}

void YieldToUi(PrintJob &job, int) {
    if (job.devices().messageLoop)
        job.devices().messageLoop->yieldExcludingUserInput();
}

void StepPrintProgress(PrintJob &job) {
    try {
        if (job.FormPrintCount >= 32767)
            return; // the Integer would overflow: the step ends quietly and the count stays
        ++job.FormPrintCount;
        // The step is counted before this test, so FormPrintCount is right for jobs without a
        // print window too; only the bar and the yield are skipped.
        if (job.PrintFromForm != 1)
            return;
        std::int16_t m = job.popt().Count_Form_Max(job.PrintSectionIndex);
        // m is the step count expected for the section. With 40 expected, step 10 sets the bar to
        // a quarter of the frame. Once the page has more steps than expected the bar stays put,
        // and with the count at 1 or more this also rules out a division by zero.
        if (m >= job.FormPrintCount) {
            if (PrintProgressBar *bar = job.devices().progressBar)
                bar->setBarWidth(static_cast<float>(job.FormPrintCount) * bar->frameWidth() /
                                 static_cast<float>(m));
        }
        YieldToUi(job);
    } catch (const std::exception &) {
        // every error ends the step without a message.
    }
}

// Only the outermost instance with a positive total takes ownership; numberPages marks that a
// numbering is running, so a nested instance sees it and leaves the counters alone.
NumberedPages::NumberedPages(PrintJob &job, std::int32_t total, std::int32_t first)
    : job_(job), own_(!job.numberPages && total > 0) {
    if (!own_)
        return;
    job.numberPages = true;
    // Clamped before narrowing to 16 bits: a total of 40000 becomes 32767 instead of wrapping to a
    // negative number.
    job.PrintPageNr = static_cast<std::int16_t>(std::clamp<std::int32_t>(first, 0, 32767));
    job.PrintPageTotal = static_cast<std::int16_t>(std::clamp<std::int32_t>(total, 0, 32767));
}

NumberedPages::~NumberedPages() {
    // A nested instance must not reset anything here, or the rest of the outer printout would lose
    // its numbers.
    if (!own_)
        return;
    job_.numberPages = false;
    job_.PrintPageNr = 0;
    job_.PrintPageTotal = 0;
}

void NewPrintPage(PrintJob &job) {
    if (!job.isPreview())
        job.printerCanvas().newPage();
}

bool EndPrintDocument(PrintJob &job) {
    if (job.isPreview())
        return true;
    return job.printerCanvas().endDoc();
}

} // namespace qel
