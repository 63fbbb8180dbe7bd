// The positions of an analysis judged again against the interest-rate limits.
#include "analysis/total_analys_class.h"
#include "batch/analysis_figures.h"
#include "batch/analysis_reassessment.h"

#include <gtest/gtest.h>

namespace {

using namespace qel;

// Positions 1..n with the parts (1 ordinary, 2 heat supply), their own and combined rates, and measure
// 10 + i at position i.
TotalAnalysClass positions(const std::vector<int> &parts, const std::vector<float> &own,
                           const std::vector<float> &combined) {
    // Positions count from 1 while the argument vectors count from 0, hence the i - 1 when reading
    // them.
    TotalAnalysClass a = TotalAnalysClass::New();
    const int n = static_cast<int>(parts.size());
    a.Cases.resize(static_cast<std::size_t>(n) + 2);
    // Element 0 is no position and keeps its default figures.
    std::vector<CaseFigures> cases(static_cast<std::size_t>(n) + 1);
    for (int i = 1; i <= n; ++i) {
        a.CalcPart[static_cast<std::size_t>(i)] =
            static_cast<std::int16_t>(parts[static_cast<std::size_t>(i - 1)]);
        cases[static_cast<std::size_t>(i)].IntRänta = own[static_cast<std::size_t>(i - 1)];
        cases[static_cast<std::size_t>(i)].IntRäntaTot = combined[static_cast<std::size_t>(i - 1)];
    }
    StoreCases(a, cases, {});
    // Numbers offset by 10 differ from the position numbers, so a 13 found at place 2 shows that
    // old position 3 moved there.
    for (int i = 1; i <= n; ++i)
        a.Cases[static_cast<std::size_t>(i)].ValdÅtgärd = static_cast<std::int16_t>(10 + i);
    // The count of positions going in; the tests expect ReassessPositions to replace it with the
    // count kept.
    a.AntalImplementeringar = static_cast<std::int16_t>(n);
    return a;
}

TEST(ReassessPositions, LimitsEndEachPass) {
    struct Case {
        const char *what;
        std::vector<int> parts;
        std::vector<float> own, combined;
        // Single limits are held against a position's own rate, total limits against its combined
        // rate; the heat pair applies in the heat pass.
        float single, total, heatSingle, heatTotal;
        bool heatLast;
        int kept;
        // Gives the order as well as the selection, since accepted positions are packed from place
        // 1.
        std::vector<int> chosen; // measure of positions 1..kept
    };
    // In the first case heat position 3 is skipped without ending the pass, so 4 still counts.
    // With a combined limit of 4, the rates 8, 3, 4 keep only position 1: the 3 ends the pass
    // before the 4 is reached. In the last case position 3's own rate 1 is under the heat limit 2,
    // so position 4 with 9 is not taken, while ordinary positions 1 and 2 stay.
    const Case cases[] = {
        {"limits 0, rates positive: every ordinary position; heat not counted",
         {1, 1, 2, 1},
         {5, 4, 3, 2},
         {5, 4.5f, 4, 3.5f},
         0,
         0,
         0,
         0,
         false,
         3,
         {11, 12, 14}},
        {"position 3 below the own limit ends the pass though 4 would pass",
         {1, 1, 1, 1},
         {8, 6, 1, 7},
         {8, 7, 5, 5.5f},
         2,
         0,
         0,
         0,
         false,
         2,
         {11, 12}},
        {"the combined limit", {1, 1, 1}, {8, 6, 5}, {8, 3, 4}, 0, 4, 0, 0, false, 1, {11}},
        {"a negative rate ends the pass at limit 0", {1, 1}, {3, -1}, {3, 1}, 0, 0, 0, 0, false, 1, {11}},
        // Heat last: ordinary positions 1 and 3, then the heat positions 2 and 4.
        {"heat positions follow the ordinary ones",
         {1, 2, 1, 2},
         {5, 6, 4, 7},
         {5, 6, 5, 6},
         0,
         0,
         0,
         0,
         true,
         4,
         {11, 13, 12, 14}},
        {"the heat limit ends the heat pass",
         {1, 1, 2, 2},
         {5, 4, 1, 9},
         {5, 5, 5, 5},
         0,
         0,
         2,
         0,
         true,
         2,
         {11, 12}},
    };
    for (const Case &c : cases) {
        // Built anew for each case, because the reassessment changes the analysis in place.
        TotalAnalysClass a = positions(c.parts, c.own, c.combined);
        a.LägstaLönsamhetInd = c.single;
        a.LägstaLönsamhet = c.total;
        a.LägstaLönsamhetIndVärme = c.heatSingle;
        a.LägstaLönsamhetVärme = c.heatTotal;
        a.TaVärmeSist = c.heatLast ? 1 : 0;
        EXPECT_EQ(ReassessPositions(a), c.kept) << c.what;
        EXPECT_EQ(a.AntalImplementeringar, c.kept) << c.what;
        EXPECT_EQ(a.AntalÅtgärderValda, c.kept) << c.what;
        // The size check stops a list shorter than the kept count from being read past its end.
        for (int i = 1; i <= c.kept && static_cast<std::size_t>(i) <= c.chosen.size(); ++i)
            EXPECT_EQ(a.Cases[static_cast<std::size_t>(i)].ValdÅtgärd,
                      c.chosen[static_cast<std::size_t>(i - 1)])
                << c.what << " place " << i;
    }
}

// Uses unequal parts and rates, so a measure moved without its figures would show.
TEST(ReassessPositions, AnAcceptedHeatPositionMovesWithItsFigures) {
    TotalAnalysClass a = positions({1, 2, 1, 1, 2}, {5, 6, 4, 1, 7}, {5, 6, 5, 5, 6});
    a.LägstaLönsamhetInd = 2;
    a.TaVärmeSist = 1;
    // Ordinary pass: 1 kept, 3 kept, 4 below 2 ends it. Heat pass: positions 2 and 5. Places: 1, 3, 2, 5.
    EXPECT_EQ(ReassessPositions(a), 4);
    EXPECT_EQ(a.Cases[2].ValdÅtgärd, 13);
    EXPECT_EQ(a.Cases[3].ValdÅtgärd, 12);
    // The part lies in an array outside Cases; place 3 held an ordinary position before, so 2
    // proves the part moved too.
    EXPECT_EQ(a.CalcPart[3], 2);
    EXPECT_FLOAT_EQ(casesOf(a)[3].IntRänta, 6.0f);
    // Old position 5 takes the place of rejected position 4, whose own rate was 1.
    EXPECT_EQ(a.Cases[4].ValdÅtgärd, 15);
    EXPECT_FLOAT_EQ(casesOf(a)[4].IntRänta, 7.0f);
}

} // namespace
