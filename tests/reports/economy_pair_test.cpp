/*
 * Fills two economy cases with different figures, joins them in an EconomiPair and reads them
 * through ReportValues by catalogue number. The pair reaches the values through a pointer in the
 * fixture's source, so it must outlive them. The order of the two cases decides the sign of each
 * difference.
 */
#include "reports/economy_pair.h"

#include "report_fixture.h"
#include "reports/report_values.h"

#include <gtest/gtest.h>

namespace {

using namespace qel::reports;

TEST(EconomiPair, TheCatalogueReadsTheTwoCasesAndTheirDifferences) {
    qel::EconomiClass current, reference;
    current.HeatPrice = 0.8f;
    reference.HeatPrice = 0.9f;
    current.OpCost = 1000;
    reference.OpCost = 1250;
    current.Investment = 50000;
    reference.Investment = 20000;
    current.TotalNuvalue = 200000;
    reference.TotalNuvalue = 300000;
    current.HeatEnergy = 12000;
    reference.HeatEnergy = 15500;
    current.MantinenceCost = 70;
    reference.MantinenceCost = 90;
    EconomiPair pair(current, reference);
    test::ReportFixture f;
    f.src.optionalPair = &pair;
    DataContainer dc;
    ReportDiagnostics diag;
    const ReportValues v(dc, f.src, diag);
    struct Case {
        int index, decimals;
        const char *text;
    };
    // Differences are the reference less the current case: 118 is 1250 - 1000 = 250 and 120 is
    // 20000 - 50000 = -30000. For 121 it is the other way round in sign only if the cases are
    // swapped: 300000 - 200000 = 100000.
    const Case cases[] = {
        {100, 2, "0.80"},   {123, 2, "0.90"},   {114, 0, "1000"}, {137, 0, "1250"}, {118, 0, "250"},
        {120, 0, "-30000"}, {121, 0, "100000"}, {122, 1, "2.0"}, // (300000 - 200000) / 50000
        {141, 0, "3500"},   {109, 0, "70"},     {111, 0, "70"},   {132, 0, "90"},   {163, 0, "-30000"},
        {164, 0, "250"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(v.Values(c.index, 0, 0, 0, 0, c.decimals), c.text) << c.index;
    EXPECT_EQ(v.RefOf(100), 0.9f);
    EXPECT_EQ(v.RefOf(118), 250.0f);
    EXPECT_EQ(v.FormatedValueStatus(114, "010011"), "1000.0 SEK");
}

} // namespace
