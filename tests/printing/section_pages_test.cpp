/*
 * Checks how many pages a report section takes, so that a listing's count agrees with what is
 * printed. The tests start with the plain count helpers, go on to SectionPages, which picks a rule
 * by section number from one SectionPageInputs, and end with the helpers that decide which result
 * columns and whether the design power page are printed.
 */
#include "printing/section_pages.h"

#include "printing/batch_page.h"
#include "printing/internal_use_page.h"

#include <gtest/gtest.h>

using namespace qel;

namespace {

// Counts round up: 40 batch rows fill one page and row 41 opens a second. Four zones share a page,
// so 9 zones need 3 pages, while no zones still gives one.
TEST(SectionPages, ListingsCountWhatTheirPagesPrint) {
    struct Case {
        const char *what;
        std::int32_t count, pages;
    } cases[] = {
        {"40 batch rows", BatchPageCount(4, 10), 1}, {"41 batch rows", BatchPageCount(1, 41), 2},
        {"70 batch rows", BatchPageCount(7, 10), 2}, {"4 zones", InternalUsePageCount(4), 1},
        {"5 zones", InternalUsePageCount(5), 2},     {"8 zones", InternalUsePageCount(8), 2},
        {"9 zones", InternalUsePageCount(9), 3},     {"100 zones", InternalUsePageCount(100), 25},
        {"no zones", InternalUsePageCount(0), 1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.count, c.pages) << c.what;
}

TEST(SectionPages, SectionsOfTheReportPages) {
    SectionPageInputs in;
    in.Ll_Max_rumstyper = 9;
    in.StaplesPropNrOfCol = 3;
    in.runLists = {RunListChoice{false, 2}, RunListChoice{true, 0}, RunListChoice{true, 2}};
    EXPECT_EQ(SectionPages(kSectionConstruction, in), 1);
    // The 9 in Ll_Max_rumstyper gives 3 pages, by the same rule of four to a page.
    EXPECT_EQ(SectionPages(kSectionInternalWeekday, in), 3);
    EXPECT_EQ(SectionPages(kSectionInternalHoliday, in), 3);
    EXPECT_EQ(SectionPages(kSectionResultRow0, in), 1); // hidden list: the current run
    EXPECT_EQ(SectionPages(kSectionResultRow1, in), 3); // all stored runs
    EXPECT_EQ(SectionPages(kSectionResultRow2, in), 1); // stored run 2
    EXPECT_EQ(SectionPages(3, in), std::nullopt);       // not a section of these pages
}

// Column 0 is the current run. Index 0 in a visible list means stored runs 1 up to the column
// count, so a count of 0 prints nothing, and a negative index falls back to the current run.
TEST(SectionPages, ResultColumnsAreWhatTheRowPrints) {
    struct Case {
        RunListChoice list;
        std::int16_t columns;
        std::vector<int> printed;
    } cases[] = {
        {{false, 0}, 3, {0}}, {{true, 0}, 3, {1, 2, 3}}, {{true, 0}, 0, {}},
        {{true, 2}, 3, {2}},  {{true, -1}, 3, {0}},      {{true, 0}, 1, {1}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ResultColumnsToPrint(c.list, c.columns), c.printed) << c.list.visible << c.list.index;
}

// The count is 0 only when the automatic box is on and the manual value is 0.
TEST(SectionPages, TheDesignPowerSectionCountsOnlyWhenItPrints) {
    struct Case {
        bool autoBox;
        std::int16_t manual;
        std::int32_t pages;
    } cases[] = {{false, 0, 1}, {true, 0, 0}, {true, 1, 1}, {false, 1, 1}};
    for (const auto &c : cases) {
        SectionPageInputs in;
        in.autoDesignPower = c.autoBox;
        in.DimEffektManual = c.manual;
        EXPECT_EQ(SectionPages(kSectionDesignPower, in), c.pages);
        EXPECT_EQ(DesignPowerSectionPrints(c.autoBox, c.manual), c.pages == 1);
    }
}

} // namespace
