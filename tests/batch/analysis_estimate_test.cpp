// The time reckoned for an analysis before it starts.
#include "batch/analysis_estimate.h"

#include <gtest/gtest.h>

namespace {

using namespace qel;

TEST(AnalyseTime, StepsAndAllCombinations) {
    struct Case {
        int n;
        bool all;
        int simulations;
        const char *text;
    };
    // 44 * 1.35 = 59.4 s, 9.9 cut to 9 tenths of a minute: not above 1, so seconds; 49 * 1.35 / 6 = 11.025.
    // All of 10: 55 calculations, 74.25 s, 12.375 -> 1.2 minutes; of 8: 36, 48.6 s.
    const Case cases[] = {
        {44, false, 44, "Beräknad tid för analys är 59 sekunder"},
        {45, false, 45, "Beräknad tid för analys är 60 sekunder"},
        {49, false, 49, "Beräknad tid för analys är 1.1 minuter"},
        {10, true, 55, "Beräknad tid för analys (55 st) är 1.2 minuter"},
        {8, true, 36, "Beräknad tid för analys (36 st) är 48 sekunder"},
        {0, true, 0, "Beräknad tid för analys (0 st) är 0 sekunder"},
        {255, true, 32640, "Beräknad tid för analys (32640 st) är 734.4 minuter"},
        {100, false, 100, "Beräknad tid för analys är 2.2 minuter"},
        // 160 * 1.35 = 216 s, 36 tenths; 400 * 1.35 = 540 s, 90 tenths: whole minutes without a decimal.
        {160, false, 160, "Beräknad tid för analys är 3.6 minuter"},
        {400, false, 400, "Beräknad tid för analys är 9 minuter"},
    };
    for (const Case &c : cases) {
        const AnalyseTime t = CheckAnalyseTime(c.n, c.all);
        EXPECT_EQ(t.simulations, c.simulations) << c.n;
        EXPECT_EQ(t.text, c.text) << c.n;
    }
    NumberFormat comma;
    comma.decimalSign = ",";
    EXPECT_EQ(CheckAnalyseTime(49, false, comma).text, "Beräknad tid för analys är 1,1 minuter");
}

} // namespace
