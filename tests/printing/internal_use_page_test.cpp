/*
 * Checks how PrintInternalUsePage splits the zones into pages of four, titles and numbers them,
 * and starts new sheets. The loads tables are replaced by a callback that only records the zone
 * range it is given, so the tests see the paging alone. printZones runs one printout and returns
 * that record, while titles, new pages and yields are read from the PrinterPage.
 */
#include "printing/internal_use_page.h"

#include "report_page_cells.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

using namespace qel;
using qeltest::PrinterPage;

namespace {

struct Printed {
    std::vector<std::pair<int, int>> zones;
    // Runs parallel to zones: entry k belongs to the k-th call for tables.
    std::vector<size_t> newPagesBefore; // new pages drawn before each table
};

// The callback counts the new pages at the moment it is called, which shows whether the sheet
// changed before the tables or after them. It holds references to locals, so it must not be called
// once this function has returned.
Printed printZones(PrinterPage &pg, float zones, std::int16_t split = 0, std::int16_t day = 1) {
    Printed out;
    InternalUsePageInputs in{.printLoads = [&](PrintJob &, int first, int last) {
        out.zones.push_back({first, last});
        out.newPagesBefore.push_back(pg.calls("newpage").size());
    }};
    in.Ll_Max_rumstyper = zones;
    in.UserWeekdayHolidaySplit = split;
    in.USERDAY_I = day;
    PrintInternalUsePage(pg.job, in);
    return out;
}

// Compares whole texts, so a title with a day type added does not pass for the plain |2561|.
bool printed(const PrinterPage &pg, const std::string &text) {
    const auto t = pg.texts();
    return std::find(t.begin(), t.end(), text) != t.end();
}

TEST(InternalUsePage, FourZonesAPageNumberedOfTheTotal) {
    struct Case {
        float zones;
        std::int32_t pages;
        std::pair<int, int> lastTables;
    } cases[] = {{4, 1, {1, 4}}, {5, 2, {5, 5}}, {8, 2, {5, 8}}, {9, 3, {9, 9}}, {100, 25, {97, 100}}};
    for (const auto &c : cases) {
        PrinterPage pg;
        const Printed p = printZones(pg, c.zones);
        EXPECT_EQ(InternalUsePageCount(c.zones), c.pages) << c.zones;
        ASSERT_EQ(p.zones.size(), static_cast<size_t>(c.pages)) << c.zones;
        EXPECT_EQ(p.zones.front().first, 1);
        EXPECT_EQ(p.zones.back(), c.lastTables) << c.zones;
        for (size_t k = 0; k < p.zones.size(); ++k) {
            EXPECT_EQ(p.zones[k].first, static_cast<int>(4 * k + 1));
            EXPECT_EQ(p.newPagesBefore[k], k); // each page after the first starts on a new sheet
        }
        EXPECT_EQ(pg.calls("newpage").size(), static_cast<size_t>(c.pages - 1)) << c.zones;
        if (c.pages == 1) {
            EXPECT_TRUE(printed(pg, "|2561|"));
        } else {
            // Text 2562, the page number and the page count, each with the blank of its sign.
            EXPECT_TRUE(printed(pg, "|2562| 1( " + std::to_string(c.pages) + ")")) << c.zones;
            EXPECT_TRUE(
                printed(pg, "|2562| " + std::to_string(c.pages) + "( " + std::to_string(c.pages) + ")"))
                << c.zones;
        }
        EXPECT_EQ(pg.loop.yields, 2 * c.pages) << c.zones; // before and after each page's tables
    }
}

TEST(InternalUsePage, TheSinglePageNamesTheDayTypeWhileTheLoadsDiffer) {
    struct Case {
        std::int16_t split, day;
        const char *title;
    } cases[] = {{0, 1, "|2561|"}, {1, 1, "|2561| |7563|"}, {1, 2, "|2561| |7564|"}};
    for (const auto &c : cases) {
        PrinterPage pg;
        // Three zones fit on one page, and the expected titles are those of a single page.
        printZones(pg, 3, c.split, c.day);
        EXPECT_TRUE(printed(pg, c.title)) << c.title;
    }
}

TEST(InternalUsePage, ThePreviewGetsEveryPageOnOneSheetWithoutYielding) {
    PrinterPage pg;
    pg.prints.preview = true;
    const Printed p = printZones(pg, 9);
    EXPECT_EQ(p.zones.size(), 3u);
    EXPECT_TRUE(pg.calls("newpage").empty());
    EXPECT_EQ(pg.loop.yields, 0);
}

} // namespace
