// The page set-up of a printer and a preview job, and the page state that outlives a job.
#include "print_fakes.h"

#include <gtest/gtest.h>

namespace {

using printtest::PrintBench;

struct PageStateCase {
    const char *name;
    float Xo, Yo, Xs, Ys;
    std::int16_t mm_scale;
    float Scale_X1, Scale_Y1, Min_X, Max_X, Min_Y, Max_Y;
};

// The printer is 20.3 cm by 28.7 cm of printable area.
TEST(BeginPrintPage, PrinterJobWritesThePageStateByTheTable) {
    const PageStateCase cases[] = {
        {"stretched", 0, 0, 0, 0, 0, 20.3f / 19.7f, 28.7f / 28.35f, 1.4f, 19.7f, 0, 28.35f},
        {"mm_scale: true size", 0, 0, 0, 0, 1, 1, 1, 1.4f, 20.1f, 0, 28.5f},
        {"sums <= 0 give 1", 0, 0, -30, -40, 0, 1, 1, 1.4f, 19.7f, 0, 28.35f},
        {"sum exactly 0 gives 1", 0, 0, -20.3f, -28.7f, 0, 1, 1, 1.4f, 19.7f, 0, 28.35f},
        {"origin and size corrections", 1, 0.5f, 0.2f, -0.1f, 0, (1 + 20.3f + 0.2f) / 19.7f,
         (0.5f + 28.7f - 0.1f) / 28.35f, 1.4f, 19.7f, 0, 28.35f},
        {"mm_scale less the origin", 1, 0.5f, 0.2f, -0.1f, 1, 1, 1, 1.4f, 19.1f, 0, 28.0f},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PrintBench b;
        auto &p = b.prints();
        p.Xo = c.Xo;
        p.Yo = c.Yo;
        p.Xs = c.Xs;
        p.Ys = c.Ys;
        p.mm_scale = c.mm_scale;
        p.Scale_X1 = 0; // the callers set a factor of 0 to 1 before a job; the job writes its own
        qel::BeginPrintPage(b.job);
        EXPECT_FLOAT_EQ(p.Scale_X1, c.Scale_X1);
        EXPECT_FLOAT_EQ(p.Scale_Y1, c.Scale_Y1);
        EXPECT_FLOAT_EQ(p.Min_X, c.Min_X);
        EXPECT_FLOAT_EQ(p.Max_X, c.Max_X);
        EXPECT_FLOAT_EQ(p.Min_Y, c.Min_Y);
        EXPECT_FLOAT_EQ(p.Max_Y, c.Max_Y);
        // The printer is in centimetres with the user's origin, and draws with the line width 4.
        EXPECT_DOUBLE_EQ(b.printer.scaleLeft(), -c.Xo);
        EXPECT_DOUBLE_EQ(b.printer.scaleTop(), -c.Yo);
        EXPECT_NEAR(b.printer.scaleWidth(), 20.3, 1e-12);
        EXPECT_EQ(b.printer.drawWidth(), 4);
        EXPECT_TRUE(b.prompt.messages.empty());
        // It neither starts nor ends a page or document.
        EXPECT_TRUE(b.printer.calls().empty());
    }
}

TEST(BeginPrintPage, FontSizeZeroPrintsAtTwelveAndStaysTwelve) {
    PrintBench b;
    b.prints().Fontsize = 0;
    b.prints().FontBold = -1;
    qel::BeginPrintPage(b.job);
    EXPECT_EQ(b.prints().Fontsize, 12);
    EXPECT_DOUBLE_EQ(b.printer.fontSize(), 12);
    EXPECT_EQ(b.printer.fontName(), "Arial");
    EXPECT_TRUE(b.printer.fontBold());
    EXPECT_FALSE(b.printer.fontItalic());
}

TEST(BeginPrintPage, PreviewFontsTakeTheSheetsPointsAndKeepTheSetting) {
    PrintBench b;
    b.prints().preview = qel::True;
    b.prints().Fontsize = 12;
    qel::BeginPrintPage(b.job);
    EXPECT_DOUBLE_EQ(b.preview.fontSize(), 12);
    // 844 pixels at 96 dpi are 22.33 cm of screen for the 21.1 cm of the page: a point of the sheet is
    // 22.33 / 21.1 of the screen's.
    EXPECT_NEAR(b.preview.fontPointScale(), 844 / 96.0 * 2.54 / 21.1, 1e-6);
    EXPECT_EQ(b.prints().Fontsize, 12);
    EXPECT_EQ(b.preview.drawWidth(), 1);
    // The preview page was cleared, the printer not touched.
    ASSERT_FALSE(b.preview.calls().empty());
    EXPECT_EQ(b.preview.calls().front().op, "cls");
    EXPECT_TRUE(b.printer.calls().empty());
    EXPECT_EQ(b.control.dialogs, 0);
}

TEST(BeginPrintPage, PreviewAfterAPrinterJobKeepsThePrintersRangeAndFactors) {
    PrintBench b;
    qel::BeginPrintPage(b.job); // printer: factors 20.3/19.7 and 28.7/28.35
    b.prints().preview = qel::True;
    b.prints().Xo = 0.5f;
    b.prints().Ys = 1;
    b.prints().Min_X = 3; // whatever was left: the preview clamps where the printer does
    b.prints().Min_Y = 2;
    qel::BeginPrintPage(b.job);
    const auto &p = b.prints();
    EXPECT_FLOAT_EQ(p.Max_X, 19.7f);
    EXPECT_FLOAT_EQ(p.Max_Y, 28.35f);
    EXPECT_FLOAT_EQ(p.Min_X, 1.4f);
    EXPECT_FLOAT_EQ(p.Min_Y, 0);
    EXPECT_FLOAT_EQ(p.Scale_X1, 20.3f / 19.7f);
    EXPECT_FLOAT_EQ(p.Scale_Y1, 28.7f / 28.35f);
    // The page runs from (-Xo, -Yo) to (Xs + 21.1, Ys + 29.4).
    EXPECT_DOUBLE_EQ(b.preview.scaleLeft(), -0.5);
    EXPECT_DOUBLE_EQ(b.preview.scaleTop(), 0);
    EXPECT_NEAR(b.preview.scaleLeft() + b.preview.scaleWidth(), 21.1, 1e-6);
    EXPECT_NEAR(b.preview.scaleTop() + b.preview.scaleHeight(), 30.4, 1e-6);
}

TEST(BeginPrintPage, AFontTheprinterLacksIsReplacedByItsFirstFont) {
    struct Case {
        const char *configured;
        const char *printed;
        bool message;
    };
    const Case cases[] = {
        {"Courier New", "Courier New", false},
        {"arial", "Arial", true}, // the comparison is exact: letter case counts
        {"Wingdings", "Arial", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.configured);
        PrintBench b;
        b.prints().FontName = c.configured;
        qel::BeginPrintPage(b.job);
        EXPECT_EQ(b.printer.fontName(), c.printed);
        EXPECT_EQ(b.prints().FontName, c.printed); // the setting changes for the rest of the run
        ASSERT_EQ(b.prompt.messages.size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(b.prompt.messages[0].text, std::string(c.configured) + " is not a printer font");
            EXPECT_EQ(b.prompt.messages[0].buttons, qel::MsgButtons::OK);
        }
    }
}

TEST(BeginPrintPage, ASecondJobWithTheSameFontDoesNotSearchAgain) {
    PrintBench b;
    b.control.fonts = {"Arial", "Symbol", "Arial"};
    b.run.PrinterFontIndex = 2; // found there by an earlier job
    qel::BeginPrintPage(b.job);
    EXPECT_EQ(b.run.PrinterFontIndex, 2);
    b.run.PrinterFontIndex = 1; // no longer matches: searched from the first font
    qel::BeginPrintPage(b.job);
    EXPECT_EQ(b.run.PrinterFontIndex, 0);
}

TEST(BeginPrintPage, ThePrinterDialogComesFirstWhenChosen) {
    PrintBench b;
    b.popt.SelectedPrinter = 1;
    qel::BeginPrintPage(b.job);
    EXPECT_EQ(b.control.dialogs, 1);
    b.popt.SelectedPrinter = 0;
    qel::BeginPrintPage(b.job);
    EXPECT_EQ(b.control.dialogs, 1);
}

TEST(BeginPrintPage, AnErrorIsShownAndTheStepsDoneStay) {
    PrintBench b;
    b.popt.SelectedPrinter = 1;
    b.control.dialogFails = true;
    b.prints().Max_X = 3;
    qel::BeginPrintPage(b.job); // does not throw
    ASSERT_EQ(b.prompt.messages.size(), 1u);
    EXPECT_EQ(b.prompt.messages[0].text, "Cancel was selected.");
    EXPECT_EQ(b.prompt.messages[0].title, "Print set-up");
    EXPECT_EQ(b.prompt.messages[0].icon, qel::MsgIcon::Exclamation);
    EXPECT_FLOAT_EQ(b.prints().Max_X, 3); // the rest of the set-up was skipped
}

TEST(BeginPrintPage, AMissingDeviceIsShownNotThrown) {
    PrintBench b;
    qel::PrintDevices d = b.devices();
    d.printer = nullptr;
    qel::PrintJob job(b.popt, d);
    qel::BeginPrintPage(job);
    ASSERT_EQ(b.prompt.messages.size(), 1u);
    EXPECT_EQ(b.prompt.messages[0].title, "Print set-up");
}

TEST(BeginPrintPage, YieldsOnceWithUserInputExcluded) {
    PrintBench b;
    qel::BeginPrintPage(b.job);
    EXPECT_EQ(b.loop.yields, 1);
    qel::YieldToUi(b.job, 25);
    EXPECT_EQ(b.loop.yields, 2);
}

TEST(PrintJob, ThePageCanvasFollowsPreview) {
    PrintBench b;
    EXPECT_EQ(&b.job.pageCanvas(), &b.printer);
    b.prints().preview = qel::True;
    EXPECT_EQ(&b.job.pageCanvas(), &b.preview);
}

TEST(PrintJob, PagesAndTheDocumentGoToThePrinterOnly) {
    PrintBench b;
    qel::NewPrintPage(b.job);
    EXPECT_TRUE(qel::EndPrintDocument(b.job));
    ASSERT_EQ(b.printer.calls().size(), 2u);
    EXPECT_EQ(b.printer.calls()[0].op, "newpage");
    EXPECT_EQ(b.printer.calls()[1].op, "enddoc");
    b.prints().preview = qel::True;
    b.printer.clearCalls();
    qel::NewPrintPage(b.job);
    EXPECT_TRUE(qel::EndPrintDocument(b.job));
    EXPECT_TRUE(b.printer.calls().empty());
    EXPECT_TRUE(b.preview.calls().empty());
}

TEST(StepPrintProgress, TheBarGrowsUntilTheExpectedCountAndYieldsEachStep) {
    PrintBench b;
    b.job.PrintFromForm = 1;
    b.job.PrintSectionIndex = 3;
    b.popt.Count_Form_Max(3) = 40;
    b.job.FormPrintCount = 9;
    qel::StepPrintProgress(b.job);
    EXPECT_EQ(b.job.FormPrintCount, 10);
    EXPECT_FLOAT_EQ(b.bar.bar, 50); // a quarter of the frame
    EXPECT_EQ(b.loop.yields, 1);
    b.job.FormPrintCount = 39;
    qel::StepPrintProgress(b.job);
    EXPECT_FLOAT_EQ(b.bar.bar, 200);
    qel::StepPrintProgress(b.job); // 41: the bar keeps its width, the yield still happens
    EXPECT_EQ(b.job.FormPrintCount, 41);
    EXPECT_FLOAT_EQ(b.bar.bar, 200);
    EXPECT_EQ(b.loop.yields, 3);
}

TEST(StepPrintProgress, WithoutAPrintWindowOnlyTheCountGrows) {
    PrintBench b;
    b.job.PrintFromForm = 0;
    qel::StepPrintProgress(b.job);
    qel::StepPrintProgress(b.job);
    EXPECT_EQ(b.job.FormPrintCount, 2);
    EXPECT_EQ(b.loop.yields, 0);
    EXPECT_FLOAT_EQ(b.bar.bar, -1);
}

TEST(StepPrintProgress, TheCountStopsAtTheIntegerTopQuietly) {
    PrintBench b;
    b.job.PrintFromForm = 1;
    b.job.FormPrintCount = 32767;
    qel::StepPrintProgress(b.job);
    EXPECT_EQ(b.job.FormPrintCount, 32767);
    EXPECT_EQ(b.loop.yields, 0);
    b.job.FormPrintCount = 0;
    b.job.PrintSectionIndex = 999; // no such section: ends quietly
    qel::StepPrintProgress(b.job);
    EXPECT_EQ(b.job.FormPrintCount, 1);
    EXPECT_TRUE(b.prompt.messages.empty());
}

} // namespace
