/*
 * Steps the print progress through a printer page and compares the count, the bar width and the
 * number of yields. The expected widths follow from a frame 1200 wide: step 10 of 40 gives 300,
 * step 2 of 4 gives 600.
 */
#include "printing/text_rows.h"

#include "page_fixture.h"

#include <gtest/gtest.h>

using namespace qel;
using qeltest::PrinterPage;

namespace {

TEST(PrintProgress, TheBarGrowsWithTheCountUpToTheSectionsStepsAndThenKeepsItsWidth) {
    PrinterPage pg;
    pg.popt.Count_Form_Max(3) = 40;
    pg.job.PrintSectionIndex = 3;
    pg.job.PrintFromForm = 1;
    pg.job.FormPrintCount = 9;
    StepPrintProgress(pg.job);
    EXPECT_EQ(pg.job.FormPrintCount, 10);
    EXPECT_FLOAT_EQ(pg.bar.bar, 300); // a quarter of the frame
    EXPECT_EQ(pg.loop.yields, 1);
    pg.job.FormPrintCount = 40;
    StepPrintProgress(pg.job); // count 41 is past the section's 40 steps
    EXPECT_FLOAT_EQ(pg.bar.bar, 300);
    EXPECT_EQ(pg.loop.yields, 2);
}

TEST(PrintProgress, TextRowsStepOnThePrinterOnly) {
    PrinterPage pg;
    pg.popt.Count_Form_Max(0) = 4;
    pg.job.PrintFromForm = 1;
    PrintTextRow(pg.job, "A", "", 2, 3, 5, 1, 10, false, false, 1, 1);
    PrintTextRow(pg.job, "B", "", 2, 4, 5, 1, 10, false, false, 1, 1);
    EXPECT_EQ(pg.job.FormPrintCount, 2);
    EXPECT_FLOAT_EQ(pg.bar.bar, 600);
    // With the preview on, the third row must leave both the count and the yields at 2.
    pg.prints.preview = true;
    PrintTextRow(pg.job, "C", "", 2, 5, 5, 1, 10, false, false, 1, 1);
    EXPECT_EQ(pg.job.FormPrintCount, 2);
    EXPECT_EQ(pg.loop.yields, 2);
}

TEST(PrintProgress, WithoutAPrintWindowOnlyTheCountGrowsAndFailuresEndTheStepQuietly) {
    PrinterPage pg;
    pg.popt.Count_Form_Max(0) = 10;
    // PrintFromForm is not set here, so the bar keeps its starting -1 and no yield happens.
    StepPrintProgress(pg.job);
    StepPrintProgress(pg.job);
    EXPECT_EQ(pg.job.FormPrintCount, 2);
    EXPECT_EQ(pg.bar.bar, -1);
    EXPECT_EQ(pg.loop.yields, 0);

    pg.job.PrintFromForm = 1;
    // 32767 is the top of a 16-bit count; the step ends before the yield.
    pg.job.FormPrintCount = 32767;
    EXPECT_NO_THROW(StepPrintProgress(pg.job));
    EXPECT_EQ(pg.job.FormPrintCount, 32767);
    EXPECT_EQ(pg.loop.yields, 0);

    pg.job.FormPrintCount = 0;
    // The count goes up before the section is looked up, so it reaches 1 although the step then
    // ends without a yield.
    pg.job.PrintSectionIndex = 300; // no such section
    EXPECT_NO_THROW(StepPrintProgress(pg.job));
    EXPECT_EQ(pg.job.FormPrintCount, 1);
    EXPECT_EQ(pg.loop.yields, 0);
}

} // namespace
