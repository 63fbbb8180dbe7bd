// The heat-pump fields: each box bound to its own member both ways, and the result rows of the live check.
#include "common/services.h"
#include "heatsupply/heat_pump_fields.h"
#include "heatsupply/primar_energi_units.h"

#include <gtest/gtest.h>

#include <set>

using namespace qel::heat;

namespace {

// Every range text starts with the eight characters of text 5342, as the rows expect.
std::string text(int n) {
    return n == 5342 ? std::string("Invalid!") : "Invalid!" + std::to_string(n);
}

} // namespace

TEST(HeatPumpFields, EveryFieldRoundTripsThroughItsOwnMember) {
    qel::UnattendedServices none;
    HeatPumpFieldTexts typed;
    for (int i = 0; i < kHeatPumpFields; ++i)
        typed[static_cast<std::size_t>(i)] = i == 2 ? "1" : std::to_string(i + 1) + ",5";
    PrimärEnergiUnits u;
    Read_HPtext_AllData(u, typed, none.services);
    const HeatPumpFieldTexts shown = Print_HPtext_AllData(u);
    std::set<std::string> distinct;
    for (int i = 0; i < kHeatPumpFields; ++i) {
        const std::string expected = i == 2 ? "1" : std::to_string(i + 1) + ".5";
        EXPECT_EQ(shown[static_cast<std::size_t>(i)], expected) << "field " << i;
        distinct.insert(shown[static_cast<std::size_t>(i)]);
    }
    // No two fields share a member.
    EXPECT_EQ(distinct.size(), static_cast<std::size_t>(kHeatPumpFields));
    // Spot checks of the binding by meaning.
    EXPECT_FLOAT_EQ(u.SysTempHeatCircLow(3), 6.5f);   // field 5: hot water at the low point
    EXPECT_FLOAT_EQ(u.SysTempHeatCircLow(1), 7.5f);   // field 6: radiators
    EXPECT_FLOAT_EQ(u.SysTempHeatCircHigh(2), 11.5f); // field 10: ventilation at the high point
    EXPECT_FLOAT_EQ(u.COPBrineLowHeatCircHigh, 18.5f);
    EXPECT_FLOAT_EQ(u.HeatCircLowLimit, 26.5f);
    EXPECT_EQ(Print_HPtext_UnoData(u, 13, ","), "14,5");
}

TEST(HeatPumpFields, TheFlagRoundsHalfToEvenAndBadIndicesChangeNothing) {
    qel::UnattendedServices none;
    const std::pair<const char *, int> cases[] = {{"2.5", 2}, {"3.5", 4}, {"1,4", 1}, {"x", 0}, {"99999", 7}};
    for (auto [typed, stored] : cases) {
        PrimärEnergiUnits u;
        u.NoLoEff = 7;
        EXPECT_TRUE(Read_HPtext_UnoData(u, 2, typed, none.services));
        EXPECT_EQ(u.NoLoEff, stored) << typed;
    }
    PrimärEnergiUnits u;
    EXPECT_FALSE(Read_HPtext_UnoData(u, 26, "5", none.services));
    EXPECT_FALSE(Read_HPtext_UnoData(u, -1, "5", none.services));
    EXPECT_EQ(Print_HPtext_UnoData(u, 26), "");
}

TEST(HeatPumpFields, ResultRows) {
    qel::UnattendedServices none;
    HeatPumpFieldTexts f;
    f.fill("0");
    f[11] = "-20", f[12] = "20";                              // outdoor points
    f[5] = "55", f[8] = "35";                                 // hot water
    f[6] = "50", f[9] = "30";                                 // radiators
    f[7] = "40", f[10] = "20";                                // ventilation
    f[3] = "-5", f[4] = "5";                                  // brine
    f[1] = "-30", f[23] = "30";                               // range of operation
    f[16] = "20", f[15] = "60", f[25] = "10", f[21] = "65";   // heat carrier and its limits
    f[19] = "5", f[17] = "3", f[20] = "6", f[18] = "4";       // COP table
    f[13] = "-10", f[14] = "10", f[22] = "-15", f[24] = "15"; // brine columns and limits

    const auto at0 = heatPumpResultRows(f, "0", text, none.services);
    EXPECT_EQ(at0[1], "45.00");
    EXPECT_EQ(at0[7], "45.00"); // the mirrored cell gives the same
    EXPECT_EQ(at0[2], "40.00");
    EXPECT_EQ(at0[6], "0.00");
    // Hot water at 45 °C: COP 5 → 3 from 20 to 60 °C gives 3.75 in the low column, 4.75 in the high.
    EXPECT_EQ(at0[10], "3.75");
    EXPECT_EQ(at0[13], "4.75");
    EXPECT_EQ(at0[16], "4.25"); // brine 0 lies halfway between the columns

    const auto cold = heatPumpResultRows(f, "-35", text, none.services);
    for (int c : {1, 2, 3, 4, 6, 7, 8, 9})
        EXPECT_EQ(cold[static_cast<std::size_t>(c)], text(5347)) << c;
    for (int c : {10, 11, 12, 13, 14, 15, 16, 17, 18})
        EXPECT_EQ(cold[static_cast<std::size_t>(c)], text(5349)) << c;

    // Above the upper point the rows hold the high point's values.
    EXPECT_EQ(heatPumpResultRows(f, "25", text, none.services)[1], "35.00");

    // Brine within its limits but below the table's low column.
    HeatPumpFieldTexts low = f;
    low[13] = "1";
    const auto belowColumn = heatPumpResultRows(low, "0", text, none.services);
    for (int c : {16, 17, 18})
        EXPECT_EQ(belowColumn[static_cast<std::size_t>(c)], text(5348)) << c;

    // A heat carrier above its limit spoils both columns of that service only.
    HeatPumpFieldTexts hot = f;
    hot[21] = "44"; // radiators (40 °C) fit, hot water (45 °C) does not
    const auto oneColumn = heatPumpResultRows(hot, "0", text, none.services);
    EXPECT_EQ(oneColumn[10], text(5345));
    EXPECT_EQ(oneColumn[16], text(5350));
    EXPECT_EQ(oneColumn[17], "4.50"); // radiators at 40 °C: 4 and 5 in the two columns
}
