// The mean indoor temperatures by period and the frequency view's class counts and colours.
#include "engine/indoor_temp_views.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace qel;

TEST(IndoorTempViews, MeansOfAPeriodInTheGridsOrder) {
    auto means = std::make_unique<IndoorMeansTable>();
    // (day type, day part) -> 20 + day type + day part / 10, plus a hundredth in May.
    for (int d = 0; d <= 2; ++d)
        for (int k = 0; k <= 2; ++k)
            (*means)(d, 5, k) = 20.0f + d + k / 10.0f + 0.06f;
    // The extra 0.06 sets the two precisions apart: day type 1, part 1 holds 20 + 1 + 0.1 + 0.06 =
    // 21.16, shown as 21,2 with one decimal and as 21.16 with two.
    const IndoorMeansGrid may = IndoorMeansOf(*means, 5, false, ",", true);
    EXPECT_EQ(may.allDaysHead, "Medel månaden Maj");
    // Day types 1 and 2 come first, side by side, for part 1, then part 2, then part 0. Day type 0
    // follows with its parts in the same order 1, 2, 0, so the last value is cell (0, 0): 20.06,
    // shown as 20,1.
    const std::array<std::string, 9> oneDecimal{"21,2", "22,2", "21,3", "22,3", "21,1",
                                                "22,1", "20,2", "20,3", "20,1"};
    EXPECT_EQ(may.values, oneDecimal);
    EXPECT_EQ(IndoorMeansOf(*means, 5, true, ".", true).values[0], "21.16");
    EXPECT_EQ(IndoorMeansOf(*means, 0, false, ".", true).allDaysHead, "Medel över året");
    EXPECT_EQ(IndoorMeansOf(*means, 13, false, ".", true).allDaysHead, "Medel över Sommarhalvåret");
    EXPECT_EQ(IndoorMeansOf(*means, 14, false, ".", true).allDaysHead, "Medel över Vinterhalvåret");
    // Before any run has filled the table.
    EXPECT_EQ(IndoorMeansOf(*means, 5, false, ".", false).values[8], "-");
    // The position in the list is the period number passed to IndoorMeansOf, so the order must
    // stay: 0 the year, 1 to 12 the months, 14 the winter half-year.
    const auto periods = IndoorMeanPeriods();
    EXPECT_EQ(periods[0], "Hela året");
    EXPECT_EQ(periods[1], "Januari");
    EXPECT_EQ(periods[12], "December");
    EXPECT_EQ(periods[14], "Vinterhalvåret");
}

TEST(IndoorTempViews, ACountOnABandLimitTakesTheColourBelow) {
    struct Case {
        double n;
        Rgb colour;
    };
    // Upper limits belong to their band: 20 is still yellow and 21 has the next colour, 1000 is
    // magenta and 1001 blue. Zero and below stay white.
    const Case cases[] = {{-3, {255, 255, 255}}, {0, {255, 255, 255}},  {0.5, {255, 255, 0}},
                          {20, {255, 255, 0}},   {21, {192, 64, 0}},    {100, {192, 64, 0}},
                          {500, {255, 0, 0}},    {1000, {255, 0, 255}}, {1001, {0, 0, 255}}};
    for (const Case &c : cases)
        EXPECT_EQ(ClassHourColour(c.n), c.colour) << c.n;
}

TEST(IndoorTempViews, ClassCountsOfTheFiveTablesDayThenNight) {
    auto hours = std::make_unique<TempLevelTable>();
    // Tens by day and hundreds at night, so each expected text tells which table and day part it
    // came from.
    for (int t = 1; t <= 5; ++t) {
        (*hours)[1][t][-7] = static_cast<std::int16_t>(t * 10);
        (*hours)[2][t][-7] = static_cast<std::int16_t>(t * 100);
    }
    (*hours)[1][0][-7] = 9999; // table 0 is not shown
    const ClassHourCounts c = ClassHourCountsAt(*hours, -7, ",");
    EXPECT_EQ(c.classText, "-7");
    EXPECT_EQ(c.temperatureText, "-3,5");
    const std::array<std::string, 10> counts{"10", "20", "30", "40", "50", "100", "200", "300", "400", "500"};
    EXPECT_EQ(c.counts, counts);
    // A class is half a degree, so -100 gives -50; whole degrees are shown without a decimal,
    // unlike -3,5 for class -7.
    EXPECT_EQ(ClassHourCountsAt(*hours, -100, ".").temperatureText, "-50");
    EXPECT_EQ(ClassHourCountsAt(*hours, 100, ".").temperatureText, "50");
    EXPECT_EQ(ClassHourCountsAt(*hours, 0, ".").temperatureText, "0");
}

} // namespace
