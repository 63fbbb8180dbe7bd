/*
 * Checks how figures turn into the texts of the co-energy tables, from the bare number formats up
 * to filled tables and chart rows. The table tests build CoEnergyInputs, mostly with unit(), run
 * FillCoEnergyTables and compare finished cell texts, so a changed number format shows up in both
 * groups. In rows and sums the first index picks energy, fuel or cost; column 0 is the whole and
 * the columns after it the separate services. Energies go in as kWh and come out as Wh per m² of
 * in.area.
 */
#include "results/co_energy_formatters.h"
#include "results/co_energy_tables.h"

#include <gtest/gtest.h>

#include <string>

namespace qel {
namespace {

using namespace coenergy;

struct Case {
    float value;
    const char *text;
};

TEST(CoEnergyFormatters, FiguresByTheirSize) {
    // The number of decimals follows the magnitude, not the sign: -0.5 gets two, like 0.35.
    // 1000000 is still written out, while 1234567 goes over to exponent form.
    const Case fstr[] = {{0.05f, "0"},         {0.35f, "0.35"},  {4.2f, "4.2"},        {123.4f, "123"},
                         {1234567, "1.2E+06"}, {-0.5f, "-0.50"}, {1000000, "1000000"}, {0, "0"}};
    for (const Case &c : fstr)
        EXPECT_EQ(Fstr(c.value), c.text) << c.value;
    // FstrX gives one figure more than Fstr for the same value, and 0.05, which Fstr shows as 0,
    // is rounded up to 0.1 here.
    const Case fstrx[] = {
        {0.05f, "0.1"}, {0.35f, "0.350"}, {4.2f, "4.20"}, {123.4f, "123.4"}, {1234567, "1.23E+06"}};
    for (const Case &c : fstrx)
        EXPECT_EQ(FstrX(c.value), c.text) << c.value;
    // 0.01 as a single lies just below a hundredth: no money yet.
    const Case kr[] = {{0.005f, "0"},          {0.01f, "0"},
                       {0.0101f, "0.01"},      {0.5f, "0.50"},
                       {123.45f, "123.5"},     {12345.6f, "12 346"},
                       {1234567, "1 234 000"}, {1234567890.0f, "1 234 000 000"},
                       {-12345.6f, "-12 346"}, {2.0e12f, "2.0E+12"}};
    // Below a million the amount is rounded (12345.6 becomes 12 346), but from there on it is cut
    // to whole thousands or millions: 1234567 shows 1 234 000, not 1 235 000.
    for (const Case &c : kr)
        EXPECT_EQ(FstrKr(c.value), c.text) << c.value;
}

TEST(CoEnergyFormatters, DecimalSignIsTheRegionalOne) {
    const NumberFormat comma{",", " "};
    EXPECT_EQ(Fstr(4.2f, comma), "4,2");
    EXPECT_EQ(FstrKr(0.5f, comma), "0,50");
}

TEST(CoEnergyFormatters, CellTexts) {
    // A zero first argument gives dashes even though the second is 5. The second appears in
    // parentheses only when it differs, in its own number of decimals (123.4 as 123).
    EXPECT_EQ(AFstr(0, 5), "- - -");
    EXPECT_EQ(AFstr(4.2f, 4.2f), "4.2 Wh/m²");
    EXPECT_EQ(AFstr(4.2f, 123.4f), "4.2 (123) Wh/m²");
    EXPECT_EQ(BFstr("m3", "Olja", 0), "- - -");
    EXPECT_EQ(BFstr("m3", "Olja", 0.35f), "0.350 m3/m² Olja");
    EXPECT_EQ(CFstr(2, 0), "- - -");
    // The amount is the product of the arguments, 2 x 6172.835 = 12345.67, and only a zero second
    // argument gives dashes; a zero first one is a real cost of 0.
    EXPECT_EQ(CFstr(0, 3), "0 kr/m²");
    EXPECT_EQ(CFstr(2, 6172.835f), "12 346 kr/m²");
    EXPECT_EQ(DFstr(0, 0), "- - -");
    // The parentheses hold the whole second argument with its sign turned, not the shortfall: 20
    // against 30 reads (-30), not (-10).
    EXPECT_EQ(DFstr(0, 20), "- - - (-20) Wh/m²");
    EXPECT_EQ(DFstr(20, 20), "20 Wh/m²");
    EXPECT_EQ(DFstr(20, 30), "20 (-30) Wh/m²");
}

CoEnergyUnit unit(const std::string &name, const std::string &sort, float produced, float fuel,
                  float price = 1) {
    CoEnergyUnit u;
    u.name = name;
    u.sortName = sort;
    u.fuelShort = "F";
    u.price = price;
    // Columns of energy are 1 demand, 2 produced, 3 fuel and 4 cost; rows 1 to 3 are the services.
    for (int use = 1; use <= 3; ++use) {
        u.energy[use][1] = produced; // demand put to the unit equals what it produced
        u.energy[use][2] = produced;
        u.energy[use][3] = fuel;
        u.energy[use][4] = fuel * price;
    }
    // Row 0 must equal the sum of the three services, because the whole-building cells are checked
    // against it. A test that alters one service has to alter row 0 too.
    u.energy[0][1] = u.energy[0][2] = 3 * produced;
    u.energy[0][3] = 3 * fuel;
    u.energy[0][4] = 3 * fuel * price;
    return u;
}

TEST(CoEnergyTables, NoUnitsShowEmptySums) {
    CoEnergyInputs in;
    in.area = 100;
    in.sortMinus1Name = "kWh";
    CoEnergyTables t = FillCoEnergyTables(in);
    EXPECT_TRUE(t.rows[0].empty());
    EXPECT_FALSE(t.commonMeasure.has_value());
    EXPECT_FALSE(t.fuelSumShown);
    EXPECT_EQ(t.sums[0][1], "- - -"); // not sufficient: DFstr(0, 0)
    // Without units the cost sum is a plain 0 while the energy sum is dashes, so the two rows
    // treat an empty list differently.
    EXPECT_EQ(t.sums[2][1], "0 kr/m²");
    EXPECT_EQ(t.statusText, 4335);
    // Only this flag changes between the two fills: the dashes become 0 Wh/m² and the status text
    // goes from 4335 to 4331.
    in.sufficient = true;
    t = FillCoEnergyTables(in);
    EXPECT_EQ(t.sums[0][1], "0 Wh/m²");
    EXPECT_EQ(t.statusText, 4331);
    EXPECT_FALSE(t.shortfallWarnings);
}

TEST(CoEnergyTables, CommonMeasureOfTheFuelSums) {
    struct MeasureCase {
        std::vector<std::string> sorts;
        bool shown;
        const char *sum; // sum cell of the radiators, each unit 200 of fuel on 100 m²
    };
    // Each unit adds 200 / 100 = 2, so two units give 4.0 and three give 6.0. The kWh units are
    // added into the m3 sum, but two measures besides kWh leave no common one and hide the sum.
    const MeasureCase cases[] = {
        {{"kWh", "kWh"}, true, "4.0"},             // all in the measure of sort -1: bare numbers
        {{"kWh", "m3", "kWh"}, true, "6.0 m3/m²"}, // one other measure carries the sum
        {{"m3", "m3"}, true, "4.0 m3/m²"},
        {{"m3", "ton"}, false, ""},
        {{"kWh", "m3", "ton"}, false, ""},
    };
    for (const MeasureCase &c : cases) {
        CoEnergyInputs in;
        in.area = 100;
        in.sortMinus1Name = "kWh";
        in.sufficient = true;
        for (const std::string &s : c.sorts)
            in.units.push_back(unit("U", s, 1000, 200));
        const CoEnergyTables t = FillCoEnergyTables(in);
        EXPECT_EQ(t.fuelSumShown, c.shown) << c.sorts.size();
        if (c.shown) {
            EXPECT_EQ(t.sums[1][1], c.sum);
        }
    }
}

TEST(CoEnergyTables, TenUnitsAreAllListedAndSummed) {
    CoEnergyInputs in;
    in.area = 100;
    in.sortMinus1Name = "kWh";
    in.sufficient = true;
    for (int i = 1; i <= 10; ++i)
        in.units.push_back(unit("U" + std::to_string(i), "kWh", 100.0f * i, 10.0f * i, 2));
    const CoEnergyTables t = FillCoEnergyTables(in);
    // ASSERT rather than EXPECT, since the lines below index element 9 and would read past the end
    // of a shorter list.
    ASSERT_EQ(t.rows[0].size(), 10u);
    EXPECT_EQ(t.rows[0][9].name, "U10");
    // Unit 10: 1000 kWh on 100 m² = 10000 Wh/m², demand the same; fuel 100 / 100 = 1 at price 2.
    EXPECT_EQ(t.rows[0][9].cells[1], "10000 Wh/m²");
    EXPECT_EQ(t.rows[1][9].cells[1], "1.00 kWh/m² F");
    EXPECT_EQ(t.rows[2][9].cells[1], "2.00 kr/m²");
    // Sums: 100 * 55 kWh / 100 m² = 55000 Wh/m²; fuel 550 / 100 = 5.5; cost 11.
    EXPECT_EQ(t.sums[0][1], "55000 Wh/m²");
    EXPECT_EQ(t.sums[1][1], "5.5");
    EXPECT_EQ(t.sums[2][1], "11.0 kr/m²");
    EXPECT_EQ(t.sums[0][0], "165000 Wh/m²");
}

TEST(CoEnergyTables, InsufficientSumConvertsTheFirstUnitsDemand) {
    CoEnergyInputs in;
    in.area = 100;
    in.sortMinus1Name = "kWh";
    CoEnergyUnit u = unit("U1", "kWh", 1000, 100);
    // Only the demand is raised above what unit() filled in, so the radiators fall 500 kWh short
    // while the other two services stay covered.
    u.energy[1][1] = 1500; // demand 1500 kWh = 15000 Wh/m², produced 10000 Wh/m²
    u.energy[0][1] = 3500; // the whole need: 1500 + 1000 + 1000
    in.units.push_back(u);
    // A second unit takes 200 of the radiators' 500 kWh the first left: 12000 of the need 15000 Wh/m².
    CoEnergyUnit second = unit("U2", "kWh", 0, 0);
    // This demand is what the first unit left over. Adding it to the need would count those 500
    // kWh twice and give 20000 instead of 15000.
    second.energy[1][1] = 500;
    second.energy[1][2] = 200;
    second.energy[0][1] = 500;
    second.energy[0][2] = 200;
    in.units.push_back(second);
    const CoEnergyTables t = FillCoEnergyTables(in);
    EXPECT_EQ(t.rows[0][0].cells[1], "10000 (15000) Wh/m²");
    // The sums: what the units produced and, in parentheses, the need put to the first, both positive; a
    // service the units covered shows its figure alone.
    EXPECT_EQ(t.sums[0][1], "12000 (15000) Wh/m²");
    EXPECT_EQ(t.sums[0][2], "10000 Wh/m²");
    // Produced 3000 + 200 = 3200 kWh against a need of 3500 kWh, each on 100 m².
    EXPECT_EQ(t.sums[0][0], "32000 (35000) Wh/m²");
    EXPECT_TRUE(t.shortfallWarnings);
}

TEST(CoEnergyTables, AreaZeroShowsNoValue) {
    // The area is not set here, so there is nothing to divide by; the cells show a single dash,
    // unlike the three dashes of a zero value.
    CoEnergyInputs in;
    in.sortMinus1Name = "kWh";
    in.units.push_back(unit("U1", "kWh", 1000, 100));
    const CoEnergyTables t = FillCoEnergyTables(in);
    EXPECT_EQ(t.rows[0][0].cells[1], "-");
    EXPECT_EQ(t.rows[2][0].cells[0], "-");
    EXPECT_EQ(t.sums[0][1], "-");
    EXPECT_EQ(t.sums[2][3], "-");
}

TEST(CoEnergyTables, UpToTwentyFiveUnits) {
    CoEnergyInputs in;
    in.area = 1;
    // Two units more than the table holds: the surplus is dropped without an error.
    for (int i = 0; i < 27; ++i)
        in.units.push_back(unit("U", "kWh", 1, 1));
    EXPECT_EQ(FillCoEnergyTables(in).rows[2].size(), 25u);
}

TEST(CoEnergyTables, ChartListsUnitsInUse) {
    CoEnergyInputs in;
    in.area = 100;
    in.units.push_back(unit("A", "kWh", 1234.56789f, 10));
    in.units.push_back(unit("B", "kWh", 5, 10));
    in.units[1].inUse = false;
    const auto rows = CoEnergyChart(in, 2);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].name, "A");
    // The chart value is the first service's own kWh, neither divided by the 100 m² nor tripled
    // like row 0. The tolerance covers the rounding of a single.
    EXPECT_NEAR(rows[0].values[0], 1234.56789, 1e-3);
    EXPECT_FALSE(CoEnergyChartKindAndTitle(0).has_value());
    EXPECT_FALSE(CoEnergyChartKindAndTitle(4).has_value());
    EXPECT_EQ(CoEnergyChartKindAndTitle(2)->first, 3);
    EXPECT_EQ(CoEnergyChartKindAndTitle(3)->second, 4345); // "... [kr]": the whole building's cost
}

TEST(CoEnergyTables, EveryTextReadIsRegistered) {
    for (int n : {4331, 4332, 4333, 4334, 4335, 4336, 4337, 4338, 4346, 4347, 4348}) {
        bool found = false;
        // An entry counts only if its text is not empty, so a number registered without words
        // fails as well.
        for (const auto &[number, text] : CoEnergyDefaultTexts())
            found = found || (number == n && text[0] != '\0');
        EXPECT_TRUE(found) << n;
    }
}

} // namespace
} // namespace qel
