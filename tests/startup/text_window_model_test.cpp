/*
 * Checks how one column of the authority table becomes a list of rows and how a menu item number
 * leads to a column and two headings. The column numbers in the second test are the kind of value
 * the first one passes to authorityTextRows.
 */
#include "startup/text_window_model.h"

#include "settings/program_settings.h"
#include "startup/program_state.h"

#include <gtest/gtest.h>

namespace {

TEST(AuthorityTextRows, AColumnRunsToItsFirstSectionMark) {
    // The braces leave the cells empty, and the untouched column 4 must give no rows.
    qel::AuthorityLibraryTable table{};
    table[1][0] = "§";
    // Column 2 has no mark, so all 101 rows, 0 to 100, come back.
    for (int row = 0; row <= 100; ++row)
        table[2][row] = "row " + std::to_string(row);
    table[3][0] = "first";
    table[3][1] = "-*-";
    table[3][2] = "§";
    table[3][3] = "after the mark";

    EXPECT_TRUE(qel::authorityTextRows(table, 1).empty());
    const std::vector<std::string> full = qel::authorityTextRows(table, 2);
    ASSERT_EQ(full.size(), 101u);
    EXPECT_EQ(full.back(), "row 100");
    EXPECT_EQ(qel::authorityTextRows(table, 3), (std::vector<std::string>{"first", "-*-"}));
    EXPECT_TRUE(qel::authorityTextRows(table, 4).empty());
}

TEST(TextWindowOpening, EachCommandChoosesItsColumnAndHeadings) {
    qel::ScopedProgramState state;
    qel::Language &lang = qel::popt().Language();
    for (int n : {186, 193, 194, 195, 196})
        lang.setStrings(n, "text " + std::to_string(n));
    // Items 0 to 2 open column item + 1. Item -1 shares column 1 with item 0 but has its own first
    // heading and an empty second one.
    struct Case {
        int item;
        int column;
        const char *heading1;
        const char *heading0;
    } cases[] = {
        {-1, 1, "text 186", ""},
        {0, 1, "text 193", "text 194"},
        {1, 2, "text 195", "text 194"},
        {2, 3, "text 196", "text 194"},
    };
    for (const Case &c : cases) {
        const qel::TextWindowOpening o = qel::textWindowOpening(c.item);
        EXPECT_EQ(o.column, c.column) << c.item;
        EXPECT_EQ(o.heading1, c.heading1) << c.item;
        EXPECT_EQ(o.heading0, c.heading0) << c.item;
    }
}

} // namespace
