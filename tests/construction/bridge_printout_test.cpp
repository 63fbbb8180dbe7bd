// The bridge input page's layout: the tables of the kinds that have entries one below the other with their
// gap, and the summary at its fixed place only when the bridge tables end above it.
#include "construction/bridge_printout.h"

#include <gtest/gtest.h>

namespace {

using qel::inputPageLayout;
using qel::kSummaryTable;
using qel::PlacedTable;

TEST(BridgePrintout, TablesStackWithGapAndSummaryBelowThem) {
    // Heights in cm of a drawn table of each kind: points, linears, areas.
    const auto height = [](int kind) { return kind == 0 ? 2.0 : kind == 1 ? 4.5 : 3.0; };
    struct Case {
        const char *what;
        int points, linears, areas;
        std::vector<PlacedTable> placed;
    };
    const Case cases[] = {
        {"all three kinds", 2, 5, 1, {{0, 1.6, 5}, {1, 1.6, 7.3}, {2, 1.6, 12.1}, {kSummaryTable, 1.6, 18}}},
        {"a missing kind leaves no gap", 2, 0, 1, {{0, 1.6, 5}, {2, 1.6, 7.3}, {kSummaryTable, 1.6, 18}}},
        {"areas alone start at the top", 0, 0, 4, {{2, 1.6, 5}, {kSummaryTable, 1.6, 18}}},
        {"nothing but the summary", 0, 0, 0, {{kSummaryTable, 1.6, 18}}},
    };
    for (const Case &c : cases) {
        const auto placed = inputPageLayout(c.points, c.linears, c.areas, height);
        ASSERT_EQ(placed.size(), c.placed.size()) << c.what;
        for (size_t i = 0; i < placed.size(); ++i) {
            EXPECT_EQ(placed[i].kind, c.placed[i].kind) << c.what << " " << i;
            EXPECT_DOUBLE_EQ(placed[i].left, c.placed[i].left) << c.what << " " << i;
            EXPECT_NEAR(placed[i].top, c.placed[i].top, 1E-9) << c.what << " " << i;
        }
    }
}

TEST(BridgePrintout, SummaryLeftOutWhenTheTablesReachItsPlace) {
    // 5 cm + 12.75 cm + 0.3 cm ends past 18 cm: no room above the summary's place.
    const auto reaching = inputPageLayout(1, 0, 0, [](int) { return 12.75; });
    ASSERT_EQ(reaching.size(), 1u);
    EXPECT_EQ(reaching[0].kind, 0);
    // Ending at 17.8 cm the summary still fits.
    const auto short_ = inputPageLayout(1, 0, 0, [](int) { return 12.5; });
    ASSERT_EQ(short_.size(), 2u);
    EXPECT_EQ(short_[1].kind, kSummaryTable);
    EXPECT_DOUBLE_EQ(short_[1].top, 18);
}

TEST(BridgePrintout, TableHeightsFromHeadingAndRows) {
    EXPECT_DOUBLE_EQ(qel::bridgeTableHeightTwips(0), 975);
    EXPECT_DOUBLE_EQ(qel::bridgeTableHeightTwips(3), 975 + 3 * 240);
    EXPECT_DOUBLE_EQ(qel::summaryTableHeightTwips(), 975 + 15 * 240);
}

} // namespace
