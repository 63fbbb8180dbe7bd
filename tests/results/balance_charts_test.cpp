/*
 * Compares the energy balance charts and tables with results small enough to work out by hand. The
 * year and month cases write energies in Wh/m² into a result store and read back a chart grid in
 * kWh/m² and the table's texts. The temperature and day cases fill tables indexed by temperature
 * class instead and pass them in as one view. In the chart grids row 0 and column 0 hold labels,
 * gains are positive, losses negative, and column 18 is the storage that closes a bar. A class
 * number is twice the temperature in °C, rounded to a whole number, so class 20 is 10 °C.
 */
#include "common/number_input.h"
#include "result_fixture.h"
#include "results/balance_charts.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace qel;

namespace {

// Row 0 and column 0 hold strings, so r and c start at 1 here; std::get throws on a text cell
// instead of reading it as 0.
double cell(const ChartDataArray &d, int r, int c) {
    return std::get<double>(d.at(r, c));
}

// Index 0 is the whole day, 1 the day and 2 the night. The whole is stored as given and not added
// up from the parts, so the caller keeps them consistent, as in 4000 = 3000 + 1000.
void setEne(FysikalClass &q, double whole, double day, double night) {
    q.setEne(0, whole);
    q.setEne(1, day);
    q.setEne(2, night);
}

// Adds the signed items 1 to last and skips the label in column 0. A result of 0 means that gains,
// losses and storage cancel, which is what a closed bar is.
double barSum(const ChartDataArray &d, int r, int last) {
    double s = 0;
    for (int n = 1; n <= last; ++n)
        s += cell(d, r, n);
    return s;
}

// A year result by hand (Wh/m²): radiators 3000 + 1000, solar 2000 by day, facade losses 1500 + 2500,
// ventilation 1000 by day and -500 at night.
struct YearCase : qeltest::ResultFixture {
    // Transmission(1, 6) comes out in chart column 11 and Vent(1) in column 16. The negative night
    // ventilation is there to reach the case where a loss item changes sign.
    YearCase() {
        ResultatClass &R = store->Resultat();
        setEne(R.component(ComponentId::HeatRad), 4000, 3000, 1000);
        setEne(R.component(ComponentId::SolarPart), 2000, 2000, 0);
        setEne(R.Transmission(1, 6), 4000, 1500, 2500);
        setEne(R.Vent(1), 500, 1000, -500);
    }
};

TEST(BalanceYearFigures, DayAndNightCloseAndTheTotalKeepsNoStorage) {
    YearCase f;
    const BalanceFigures b = DrawEnergyBalance(*f.store, {});
    // Day: G = 5, L = -2.5, storage -(5 - 2.5) = -2.5.
    EXPECT_DOUBLE_EQ(cell(b.data, 1, 1), 3.0);
    // The stored loss of 1500 Wh/m² is divided by 1000 and drawn with its sign turned.
    EXPECT_DOUBLE_EQ(cell(b.data, 1, 11), -1.5);
    EXPECT_DOUBLE_EQ(cell(b.data, 1, 16), -1.0);
    EXPECT_DOUBLE_EQ(cell(b.data, 1, 18), -2.5);
    EXPECT_NEAR(barSum(b.data, 1, 18), 0.0, 1e-6);
    // Night: the ventilation of -0.5 shows as 0, while storage still holds it: G 1, L -2.5 + 0.5.
    EXPECT_DOUBLE_EQ(cell(b.data, 2, 16), 0.0);
    // -(1 - 2.5 + 0.5) = 1. The night bar itself then adds up to 1 - 2.5 + 0 + 1 = -0.5, because
    // the ventilation is drawn as 0, so no closing sum is expected of row 2.
    EXPECT_DOUBLE_EQ(cell(b.data, 2, 18), 1.0);
    // Total: storage 0, the stack sums to G + L = 6 - 4.5.
    EXPECT_DOUBLE_EQ(cell(b.data, 3, 18), 0.0);
    // 4 + 2 - 4 - 0.5 = 1.5: without storage the total bar shows what the year gained beyond its
    // losses.
    EXPECT_NEAR(barSum(b.data, 3, 18), 1.5, 1e-6);

    EXPECT_EQ(std::get<std::string>(b.data.at(0, 0)), "+");
    EXPECT_EQ(std::get<std::string>(b.data.at(0, 18)), "Lagring");
    EXPECT_EQ(std::get<std::string>(b.data.at(3, 0)), "Totalt");
    const auto &rows = b.table.rows;
    // Table rows follow the item numbers at 16 but not at the end: storage is item 18 in the chart
    // and row 21 here, since rows 18 and 19 carry the sums. Columns 1 to 3 are day, night and
    // total.
    EXPECT_EQ(rows[21][3], "0.00");        // Lagring, Totalt
    EXPECT_EQ(rows[18][1], "5.00");        // heat to the building, Dag
    EXPECT_EQ(rows[19][1], "-5.00");       // heat from the building, Dag: -G
    EXPECT_EQ(rows[19][2], "-1.00");       // Natt: -G as well
    // The total has no storage to take up the difference, so the real losses show: -4 - 0.5. By
    // day and night the storage counts as part of what leaves, which makes the figure -G.
    EXPECT_EQ(rows[19][3], "-4.50");       // Totalt: L
    EXPECT_EQ(rows[16][0], "Ventilation"); // Rad16 holds item 16
    EXPECT_EQ(rows[21][0], "Lagring");
    EXPECT_EQ(rows[0][2], "Natt");
    EXPECT_EQ(rows[18][0], ""); // the form's caption stays
}

TEST(BalanceYearFigures, AnEmptyResultGivesZerosAndTheDecimalSignOfTheLocale) {
    qeltest::ResultFixture f;
    const BalanceFigures b = DrawEnergyBalance(*f.store, {",", " "});
    for (int j = 1; j <= 3; ++j)
        EXPECT_DOUBLE_EQ(barSum(b.data, j, 18), 0.0);
    EXPECT_EQ(b.table.rows[1][1], "0,00");
    // The model counts only the number cells: the grid's label row and label column become its
    // labels, leaving 3 by 18.
    const ChartModel chart = BalanceChart(b.data, BalanceWindow::Year);
    EXPECT_EQ(chart.rowCount(), 3);
    EXPECT_EQ(chart.columnCount(), 18);
    EXPECT_EQ(chart.columnLabel(18), "Lagring");
}

TEST(BalanceMonthFigures, EachMonthClosesWithLossesNetOfGainedParts) {
    qeltest::ResultFixture f;
    ResultatClass &jan = f.store->ResultatByMonth(1, 1);
    jan.component(ComponentId::HeatRad).setEne(0, 3000);
    // First index 1 is heat lost and 2 heat gained through the same part. A month draws the net:
    // 2500 - 500 gives -2.0, and the ventilation 800 - 300 gives -0.5.
    jan.Transmission(1, 11).setEne(0, 2500);
    jan.Transmission(2, 11).setEne(0, 500);
    jan.Vent(1).setEne(0, 800);
    jan.Vent(2).setEne(0, 300);
    ResultatClass &jul = f.store->ResultatByMonth(1, 7);
    jul.component(ComponentId::SolarPart).setEne(0, 1000);
    jul.Vent(1).setEne(0, 200);
    jul.Vent(2).setEne(0, 700); // more gained than lost: the bar shows 0
    // The other day type's months are not read.
    f.store->ResultatByMonth(2, 1).component(ComponentId::HeatRad).setEne(0, 99000);

    const BalanceFigures b = DrawEnergyBalanceM(*f.store, 1, {});
    EXPECT_DOUBLE_EQ(cell(b.data, 1, 1), 3.0);
    EXPECT_DOUBLE_EQ(cell(b.data, 1, 12), -2.0);
    EXPECT_DOUBLE_EQ(cell(b.data, 1, 16), -0.5);
    EXPECT_DOUBLE_EQ(cell(b.data, 1, 18), -0.5); // -(3 - 2 - 0.5)
    // July is left out because its limited ventilation bar keeps it from closing: 1 + 0 - 1.5 =
    // -0.5. The months without any energy close at 0.
    for (int m = 1; m <= 12; ++m)
        if (m != 7) {
            EXPECT_NEAR(barSum(b.data, m, 18), 0.0, 1e-6) << m;
        }
    EXPECT_DOUBLE_EQ(cell(b.data, 7, 16), 0.0);
    EXPECT_DOUBLE_EQ(cell(b.data, 7, 18), -1.5); // storage holds the unlimited -(1 + 0.5)
    EXPECT_EQ(b.table.rows[19][1], "-3.00");     // heat from the building: -G
    EXPECT_EQ(b.table.rows[0][5], "Maj");
    EXPECT_EQ(std::get<std::string>(b.data.at(12, 0)), "Dec");
}

// The run's per-class tables of a test, on the heap.
struct ClassTables {
    // Indexed by day part, balance item and temperature class. make_unique value-initialises the
    // tables, and the tests count on every cell they do not set being 0.
    std::unique_ptr<FixedTable3<float, 0, 2, 0, 20, kClassMin, 101>> power =
        std::make_unique<FixedTable3<float, 0, 2, 0, 20, kClassMin, 101>>();
    // Hours per day part and class. These weigh the power into energy for a chosen temperature,
    // while classHours decides which classes count in the check modes and in the day table's
    // means.
    std::unique_ptr<FixedTable2<float, 0, 2, kClassMin, kClassMax>> monthHours =
        std::make_unique<FixedTable2<float, 0, 2, kClassMin, kClassMax>>();
    std::unique_ptr<FixedTable2<float, 0, 2, kClassMin, kClassMax>> classHours =
        std::make_unique<FixedTable2<float, 0, 2, kClassMin, kClassMax>>();
    std::unique_ptr<FixedTable2<float, 0, 9, kClassMin, kClassMax>> indoor =
        std::make_unique<FixedTable2<float, 0, 9, kClassMin, kClassMax>>();
    std::unique_ptr<FixedTable2<float, 0, 2, kClassMin, kClassMax>> outdoor =
        std::make_unique<FixedTable2<float, 0, 2, kClassMin, kClassMax>>();
    // The order matters: monthHours, classHours and outdoor have the same type, so swapping two of
    // them would still compile and would feed the wrong hours into the figures.
    BalanceClassTables view() const { return {*power, *monthHours, *classHours, *indoor, *outdoor}; }
};

TEST(BalanceTempChart, TheRangeIsCutToMinus25To25AndAReversedRangeIsRefused) {
    ClassTables t;
    auto wide = DrawEnergyBalanceTemp(-30, 30, 0, 0, 100, t.view(), {});
    ASSERT_TRUE(wide);
    // Half-degree steps from -25 to 25 with both ends included: 50 / 0.5 + 1 = 101 rows.
    EXPECT_EQ(wide->rows, 101);
    EXPECT_EQ(std::get<std::string>(wide->grid.at(1, 0)), "-25C");
    EXPECT_EQ(std::get<std::string>(wide->grid.at(101, 0)), "25C");
    EXPECT_EQ(TempBalanceChartModel(*wide).rowCount(), 101);

    // 5 °C is class 10. The gain of 7 and the loss of -3 leave 4, which storage takes as -4, so
    // the imbalance in column 19 is 0 while residual reports the 4.
    t.power->at(0).at(1).at(10) = 7;
    t.power->at(0).at(11).at(10) = -3;
    auto one = DrawEnergyBalanceTemp(5, 5, 0, 0, 100, t.view(), {});
    ASSERT_TRUE(one);
    EXPECT_EQ(one->rows, 1);
    EXPECT_EQ(std::get<std::string>(one->grid.at(1, 0)), "5C");
    EXPECT_DOUBLE_EQ(cell(one->grid, 1, 1), 7.0);
    EXPECT_DOUBLE_EQ(cell(one->grid, 1, 18), -4.0);
    EXPECT_DOUBLE_EQ(cell(one->grid, 1, 19), 0.0);
    EXPECT_FLOAT_EQ(one->residual, 4.0f);
    EXPECT_EQ(one->valueAxisTitle, "Effekt [W/m²]");

    // A start above the end yields an empty optional, so callers must test the result before they
    // read the grid.
    EXPECT_FALSE(DrawEnergyBalanceTemp(10, 5, 0, 0, 100, t.view(), {}));
}

TEST(BalanceTempChart, UnitsWeighByTheChosenDayPartsHours) {
    ClassTables t;
    t.power->at(1).at(3).at(4) = 2;   // solar by day at 2 °C, W/m²
    t.power->at(0).at(3).at(4) = 0.5; // whole-day mean
    // The whole-day power is a value of its own, not a mean formed from the day's 2, so each day
    // part must be filled separately.
    t.monthHours->at(1).at(4) = 30;
    t.monthHours->at(2).at(4) = 50;
    // "Dag", kWh: 2 W/m² · 30 h · 200 m² / 1000.
    auto day = DrawEnergyBalanceTemp(2, 2, 1, 3, 200, t.view(), {});
    EXPECT_DOUBLE_EQ(cell(day->grid, 1, 3), 12.0);
    EXPECT_EQ(day->valueAxisTitle, "Energi [kWh]");
    // "Hela dygnet", Wh/m²: 0.5 · (30 + 50).
    auto whole = DrawEnergyBalanceTemp(2, 2, 0, 1, 200, t.view(), {});
    // Per m² the area of 200 does not enter. The hours of the whole day are the sum of day and
    // night, as monthHours index 0 is left at 0 here.
    EXPECT_DOUBLE_EQ(cell(whole->grid, 1, 3), 40.0);
    // No unit chosen yet: kWh with the title "undef".
    auto none = DrawEnergyBalanceTemp(2, 2, 0, -1, 200, t.view(), {});
    // 0.5 · 80 h · 200 m² / 1000 = 8.
    EXPECT_DOUBLE_EQ(cell(none->grid, 1, 3), 8.0);
    EXPECT_EQ(none->valueAxisTitle, "undef");
}

TEST(BalanceTempChart, QuarterDegreesLabelUnroundedAndReadEvenClasses) {
    ClassTables t;
    // Each class stores its own number, so a cell tells which class was read.
    for (int c = 0; c <= 4; ++c)
        t.power->at(0).at(1).at(c) = static_cast<float>(c);
    auto b = DrawEnergyBalanceTemp(0.25f, 1.75f, 0, 0, 1, t.view(), {});
    ASSERT_TRUE(b);
    EXPECT_EQ(b->rows, 4);
    EXPECT_EQ(std::get<std::string>(b->grid.at(1, 0)), "0.25C");
    EXPECT_EQ(std::get<std::string>(b->grid.at(4, 0)), "1.75C");
    // Doubling gives 0.5, 1.5, 2.5 and 3.5. Halves round to the even neighbour, so class 2 is read
    // twice and classes 1 and 3 not at all.
    const double classes[] = {0, 2, 2, 4};
    for (int r = 1; r <= 4; ++r)
        EXPECT_DOUBLE_EQ(cell(b->grid, r, 1), classes[r - 1]) << r;
}

TEST(BalanceTempChart, AutoScaleFillsTheClimatesRangeAndDrawsTheCutRange) {
    // The arguments are class numbers, halved to degrees: -58 becomes -29,0. The texts keep the
    // full range; the cut to 25 degrees either way comes only when the chart is drawn.
    const auto texts = TempRangeAutoTexts(-58, 62, {",", " "});
    EXPECT_EQ(texts.first, "-29,0");
    EXPECT_EQ(texts.second, "31,0");
    ClassTables t;
    const auto b = DrawEnergyBalanceTemp(static_cast<float>(NumValue(texts.first)),
                                         static_cast<float>(NumValue(texts.second)), 0, 0, 1, t.view(), {});
    ASSERT_TRUE(b);
    EXPECT_EQ(b->rows, 101);
}

TEST(BalanceTempTable, NormalModeShowsTheClassOfTheClampedTemperature) {
    qeltest::ResultFixture f;
    ClassTables t;
    t.power->at(1).at(1).at(100) = 1.5;
    t.power->at(2).at(1).at(100) = 2.5;
    t.monthHours->at(2).at(100) = 4;
    t.indoor->at(6).at(100) = 21.04f;
    t.outdoor->at(2).at(100) = 49.96f;
    // 75 is clamped to 50 °C before the class is formed, which gives class 100, where the values
    // above were put.
    const TempBalanceTable tab =
        TempBalanceFigures(75, 2, 1, TempTableMode::Normal, 10, 1, 3.25f, t.view(), f.store->Resultat(), {});
    EXPECT_FLOAT_EQ(tab.fictiveTemp, 50.0f);
    EXPECT_EQ(tab.tempClass, 100);
    EXPECT_EQ(tab.headline, "Energier vid fiktiv utetemperatur = 50.0 °C i Wh/m²");
    EXPECT_EQ(tab.readouts[0], "21.0");
    EXPECT_EQ(tab.readouts[3], "50.0");
    // "Natt" hours multiply every column.
    EXPECT_EQ(tab.cells[1][1], "6");
    EXPECT_EQ(tab.cells[2][1], "10");
    // No whole-day power was set, and the table does not derive it from the day and night rows.
    EXPECT_EQ(tab.cells[0][1], "0");
    // Row 19 shows the 3.25 passed in, the same for all day parts and not multiplied by hours.
    for (int d = 0; d <= 2; ++d)
        EXPECT_EQ(tab.cells[d][19], "3.25");
    EXPECT_EQ(tab.cells[2][21], "4.00");
    EXPECT_EQ(tab.cells[1][0], "Dag");
    // 0.25 doubled is 0.5, which rounds to the even class 0.
    EXPECT_EQ(
        TempBalanceFigures(0.25f, 0, 0, TempTableMode::Normal, 10, 1, 0, t.view(), f.store->Resultat(), {})
            .tempClass,
        0);
}

// Two classes with hours; the stored radiator energy 100 Wh/m² by day, nothing else stored.
struct CheckCase : qeltest::ResultFixture {
    ClassTables t;
    // Class -10 has hours only by day and class 20 by day and night, so sums, plain means and
    // hour-weighted means all differ.
    CheckCase() {
        t.classHours->at(1).at(-10) = 10;
        t.classHours->at(1).at(20) = 30;
        t.classHours->at(2).at(20) = 40;
        t.classHours->at(0).at(20) = 999; // the run's whole-day hours are not what the check reads
        t.power->at(1).at(1).at(-10) = 4;
        t.power->at(1).at(1).at(20) = 2;
        t.power->at(0).at(17).at(20) = 1;
        t.power->at(1).at(18).at(20) = 3;
        store->Resultat().component(ComponentId::HeatRad).setEne(1, 100);
    }
    TempBalanceTable table(TempTableMode mode, int unit) {
        return TempBalanceFigures(0, 0, unit, mode, 10, 1, 0, t.view(), store->Resultat(), {});
    }
};

TEST(BalanceTempTable, CheckModesCompareWithTheStoredEnergies) {
    CheckCase f;
    // Radiators by day: R = 4 · 10 + 2 · 30 = 100 Wh/m², mean power (4 + 2) / 2, E/H = 100 / 40.
    EXPECT_EQ(f.table(TempTableMode::Sum, 1).cells[1][1], "100");
    // The mean counts each class with hours once. Weighted by hours it would be 100 / 40 = 2.5,
    // the value that the difference of 0.50 and the 20 % below are measured against.
    EXPECT_EQ(f.table(TempTableMode::Sum, 0).cells[1][1], "3.00");
    EXPECT_EQ(f.table(TempTableMode::Diff, 1).cells[1][1], "0.00");
    EXPECT_EQ(f.table(TempTableMode::Diff, 0).cells[1][1], "0.50");
    EXPECT_EQ(f.table(TempTableMode::DiffPercent, 0).cells[1][1], "20.000%");
    // kWh: R = 100 · 10 / 1000 = 1, E stays the stored Wh/m²: (1 - 100) / 100.
    EXPECT_EQ(f.table(TempTableMode::DiffPercent, 3).cells[1][1], "-99.000%");
    // Air leakage over the whole day: hours 30 + 40 (not 999), stored energy 0: "Sum=" and R.
    EXPECT_EQ(f.table(TempTableMode::Sum, 1).cells[0][17], "70");
    EXPECT_EQ(f.table(TempTableMode::Diff, 0).cells[0][17], "Sum=1");
    EXPECT_EQ(f.table(TempTableMode::DiffPercent, 1).cells[0][17], "Sum=70");
    // The storage has no stored energy: R itself in "Diff" energies, "Sum=" elsewhere.
    EXPECT_EQ(f.table(TempTableMode::Diff, 1).cells[1][18], "90.00");
    EXPECT_EQ(f.table(TempTableMode::Diff, 0).cells[1][18], "Sum=3");
    EXPECT_EQ(f.table(TempTableMode::DiffPercent, 1).cells[1][18], "Sum=90");
    // The check must leave the caller's whole-day hours as they were, although it forms its own
    // from day and night.
    EXPECT_FLOAT_EQ(f.t.classHours->at(0).at(20), 999.0f);
}

TEST(BalanceTempTable, OnlyAMeanOverNoClassShowsADash) {
    qeltest::ResultFixture f;
    ClassTables t; // no class has hours
    f.store->Resultat().component(ComponentId::HeatRad).setEne(2, 50);
    auto table = [&](TempTableMode mode, int unit) {
        return TempBalanceFigures(0, 0, unit, mode, 10, 1, 0, t.view(), f.store->Resultat(), {});
    };
    EXPECT_EQ(table(TempTableMode::Sum, 0).cells[2][1], "-");
    EXPECT_EQ(table(TempTableMode::Diff, 2).cells[2][1], "-");
    EXPECT_EQ(table(TempTableMode::DiffPercent, 0).cells[2][1], "-");
    // An energy is a sum and is 0 without classes, so it still compares with the stored 50: 0 - 50
    // = -50, or -100 %. Units 0 and 2 need a mean and have nothing to divide by.
    EXPECT_EQ(table(TempTableMode::Sum, 1).cells[2][1], "0");
    EXPECT_EQ(table(TempTableMode::Diff, 1).cells[2][1], "-50.00");
    EXPECT_EQ(table(TempTableMode::DiffPercent, 1).cells[2][1], "-100.000%");
    // Stored energy 0 shows the sum even without classes.
    EXPECT_EQ(table(TempTableMode::Diff, 0).cells[1][1], "Sum=0");
}

TEST(BalanceDayChart, DaysAreBarsOfTheClassOfTheirDayTimeTemperature) {
    ClassTables t;
    // The index is the day number, so element 0 belongs to no day and 1 to 365 are drawn.
    std::vector<float> days(371, 10.0f); // class 20
    days[17] = 0.25f;                    // class 0
    days[18] = 0.75f;                    // class 2
    days[19] = 1.25f;                    // class 2
    for (int c : {0, 2, 20}) {
        t.power->at(2).at(1).at(c) = static_cast<float>(c) + 1; // night radiators
        t.power->at(2).at(11).at(c) = -1;
    }
    auto b = DrawEnergyBalanceDay(2, 0, 300, t.view(), days);
    ASSERT_TRUE(b);
    EXPECT_EQ(std::get<std::string>(b->grid.at(17, 0)), "Dag 17");
    EXPECT_EQ(std::get<std::string>(b->grid.at(0, 19)), "Obalans");
    EXPECT_DOUBLE_EQ(cell(b->grid, 17, 1), 1.0);
    EXPECT_DOUBLE_EQ(cell(b->grid, 18, 1), 3.0);
    EXPECT_DOUBLE_EQ(cell(b->grid, 19, 1), 3.0);
    EXPECT_DOUBLE_EQ(cell(b->grid, 20, 1), 21.0);
    for (int n = 1; n <= 365; ++n) {
        EXPECT_DOUBLE_EQ(cell(b->grid, n, 18), -(cell(b->grid, n, 1) + cell(b->grid, n, 11)));
        EXPECT_DOUBLE_EQ(cell(b->grid, n, 19), 0.0);
    }
    // 21 - 1 = 20 is the gap of a class 20 day before storage; classes 0 and 2 would give 0 and 2.
    EXPECT_FLOAT_EQ(b->residual, 20.0f);
    EXPECT_EQ(b->valueAxisTitle, "Effekt [W/m²]");
    auto kw = DrawEnergyBalanceDay(2, 1, 300, t.view(), days);
    EXPECT_FLOAT_EQ(static_cast<float>(cell(kw->grid, 20, 1)), 300 * 21.0f / 1000);
    EXPECT_EQ(kw->valueAxisTitle, "Effekt [kW]");
    // Without detailed day temperatures nothing is drawn.
    std::vector<float> none(371, -999.0f);
    EXPECT_FALSE(DrawEnergyBalanceDay(0, 0, 300, t.view(), none));
}

TEST(BalanceDayChart, TheUnitSettingMapsTheTemperatureWindowsFourUnitsToTwo) {
    // The second argument is the opposite of the expected answer in the first four cases, so
    // returning it unchanged would fail. Only the 7, outside 0 to 3, falls back on it.
    EXPECT_EQ(DayBalanceUnit(0, 1), 0);
    EXPECT_EQ(DayBalanceUnit(1, 1), 0);
    EXPECT_EQ(DayBalanceUnit(2, 0), 1);
    EXPECT_EQ(DayBalanceUnit(3, 0), 1);
    EXPECT_EQ(DayBalanceUnit(7, 1), 1);
}

TEST(BalanceDayTable, MeansOverClassesWithHoursAndTheHoursOfTheDaysClass) {
    const UnattendedServices unattended;
    ClassTables t;
    std::vector<float> days(371, 10.0f);
    t.classHours->at(1).at(20) = 5;
    t.classHours->at(2).at(-4) = 8;
    t.classHours->at(0).at(7) = 50; // not read: the whole day's hours are the day's and the night's
    t.power->at(0).at(4).at(20) = 2;
    t.power->at(0).at(4).at(-4) = 4;
    t.power->at(0).at(4).at(7) = 100;
    t.monthHours->at(1).at(20) = 12;
    t.monthHours->at(2).at(20) = 3;
    const DayBalanceTable tab = DayBalanceFigures("17", 0, 10, 1.5f, t.view(), days, {}, unattended.services);
    EXPECT_EQ(tab.headline, "Effekter för dagnr = 17 i W/m²");
    // Classes 20 and -4 count because they have day or night hours: (2 + 4) / 2. Class 7 has only
    // whole-day hours, so its 100 stays out.
    EXPECT_EQ(tab.cells[0][4], "3.00");
    EXPECT_EQ(tab.cells[1][4], "0.00");
    EXPECT_EQ(tab.cells[2][5], "0.00");
    EXPECT_EQ(tab.cells[0][19], "1.50");
    EXPECT_EQ(tab.cells[2][19], "1.50");
    EXPECT_EQ(tab.cells[1][21], "12.00");
    EXPECT_EQ(tab.cells[0][21], "15.00");
    EXPECT_EQ(DayBalanceFigures("x", 1, 10, 0, t.view(), days, {}, unattended.services).headline,
              "Effekter vid dagnr = x i kW");
    // A day outside the climate's days has no class; no hours at all leave no mean.
    ClassTables empty;
    const DayBalanceTable far =
        DayBalanceFigures("400", 0, 10, 0, empty.view(), days, {}, unattended.services);
    EXPECT_EQ(far.cells[0][21], "-");
    EXPECT_EQ(far.cells[1][1], "-");
    // Nor has a day number beyond any Integer.
    for (const char *typed : {"1e30", "-1e30", "40000"})
        EXPECT_EQ(DayBalanceFigures(typed, 0, 10, 0, t.view(), days, {}, unattended.services).cells[0][21],
                  "-")
            << typed;
}

} // namespace
