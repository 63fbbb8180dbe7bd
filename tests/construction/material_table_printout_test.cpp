// The printed material table: rows per page, the cells a kind prints, and a stop between rows.
#include "construction/material_table_printout.h"

#include "startup/program_state.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace qel;

// Names follow the index, m0, m1 and so on, so a printed row can be traced back to its entry.
std::vector<MaterialEntry> table(int count) {
    std::vector<MaterialEntry> entries(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        entries[static_cast<size_t>(i)].name = "m" + std::to_string(i);
    return entries;
}

// The row cells (below the headings) of a page.
std::vector<PrintCell> rows(const PrintPage &page) {
    // Headings and the page label lie above y = 3, where the first row starts.
    std::vector<PrintCell> cells;
    std::copy_if(page.cells.begin(), page.cells.end(), std::back_inserter(cells),
                 [](const PrintCell &c) { return c.y >= 3; });
    return cells;
}

TEST(MaterialTablePrintout, SeventyRowsAPageAndAFullPageIsFollowedByAHeadingsPage) {
    ScopedProgramState state;
    struct Case {
        int entries;
        size_t pages;
        size_t rowsOnLast;
    };
    // A page that fills exactly opens another: 70 entries give a second page with headings and no
    // rows, while 69 stay on one page.
    for (const Case &c : {Case{70, 2, 0}, Case{71, 2, 1}, Case{1, 1, 1}, Case{69, 1, 69}}) {
        const auto pages = MaterialTablePages(table(c.entries), programServices());
        ASSERT_EQ(pages.size(), c.pages) << c.entries;
        EXPECT_EQ(rows(pages.back()).size(), 4 * c.rowsOnLast) << c.entries;
        EXPECT_EQ(pages.back().cells.size(), 5 + 4 * c.rowsOnLast) << "page label and four headings";
    }
    const auto pages = MaterialTablePages(table(71), programServices());
    // Row numbers run on across pages and start at 0, so the second page opens with entry 70.
    const PrintCell first = rows(pages[1]).front();
    EXPECT_DOUBLE_EQ(first.y, 3);
    EXPECT_EQ(first.text, "70 m70");
    // Rows are 0.35 apart, so the 70th row lies 69 steps below the first.
    EXPECT_DOUBLE_EQ(rows(pages[0]).back().y, 3 + 0.35 * 69);
}

TEST(MaterialTablePrintout, EachKindPrintsItsOwnColumns) {
    ScopedProgramState state;
    std::vector<MaterialEntry> entries(4);
    entries[0] = {"Brick", 0.6f, 120, kConductive, 0};
    entries[1] = {"Gap", 0.5f, 25, kAirGap, 1};
    entries[2] = {"Board", 0.13f, 12, kFixedResistance, 2};
    // Kind 5 is none of the kinds above: its values print without units and its number stands in
    // the kind column.
    entries[3] = {"Odd", 1.5f, 7, 5, 3};
    const auto cells = rows(MaterialTablePages(entries, programServices())[0]);
    ASSERT_EQ(cells.size(), 16u);
    // Each row has four cells. The last two hold the conductivity or resistance and the thickness.
    const auto row = [&](int r) {
        return std::vector<std::string>{cells[4 * r + 2].text, cells[4 * r + 3].text};
    };
    EXPECT_EQ(row(0), (std::vector<std::string>{"0.6 [W/m,K]", "120 [mm]"}));
    EXPECT_EQ(row(1), (std::vector<std::string>{"", "25 [mm]"}));
    EXPECT_EQ(row(2), (std::vector<std::string>{"0.13 [m²/W]", ""}));
    EXPECT_EQ(row(3), (std::vector<std::string>{"1.5", "7"}));
    EXPECT_EQ(cells[13].text, "5");
}

TEST(MaterialTablePrintout, AStopEndsAfterTheCurrentRowWithNoFurtherPage) {
    ScopedProgramState state;
    // The callback is asked once per row and answers true on the tenth call. That row is still
    // printed, which gives 10 rows of 4 cells.
    int printed = 0;
    const auto pages =
        MaterialTablePages(table(100), programServices(), [&printed] { return ++printed == 10; });
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(rows(pages[0]).size(), 40u);
}

} // namespace
