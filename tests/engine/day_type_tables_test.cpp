// The driver's own arithmetic per day type: the fan-heat share, the class hours and half-year classes,
// the design air flows, the period averages, the average air flows and the comparison table.
#include "engine/day_type_tables.h"

#include "project/project_model.h"
#include "results/result_support.h"
#include "results/resultat_class.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>

namespace {

struct NumberTexts : qel::UserTexts {
    std::string Strings(std::int16_t n) const override { return std::to_string(n); }
};

TEST(DayTypeTables, FanHeatShareBySystemTypeAndMotorPlacement) {
    struct Case {
        std::int16_t system;
        float supplyInside, exhaustInside; // the motors' placement: 1.0 in the heated space
        float expected;
    };
    // Supply motor efficiency 80 %, exhaust 60 %.
    const Case cases[] = {
        {0, 1, 1, 0},    {1, 1, 1, 0.3f}, {2, 1, 0, 0.1f}, {3, 0, 1, 0.2f},
        {4, 1, 1, 0.4f}, {4, 1, 0, 0},    {5, 1, 1, 0},    {1, 2, 2, 0}, // only exactly 1.0 counts
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.system << " " << c.supplyInside << " " << c.exhaustInside);
        qel::Project p;
        p.Qe_Systemval(2) = c.system;
        p.ComponentEnergyByDayType(2, 3, 1) = 80;              // element 8
        p.ComponentEnergyByDayType(2, 4, 1) = 60;              // element 9
        p.ComponentEnergyByDayType(2, 3, 4) = c.supplyInside;  // element 26
        p.ComponentEnergyByDayType(2, 4, 4) = c.exhaustInside; // element 27
        EXPECT_FLOAT_EQ(qel::FanHeatShareOf(p, 2), c.expected);
    }
}

TEST(DayTypeTables, ClassHoursAndHalfYearClasses) {
    auto s = std::make_unique<qel::DayTypeTableState>();
    auto hours = std::make_unique<qel::DayPart0To2<qel::ByClass<float>>>();
    auto cum = std::make_unique<qel::DayPart0To2<qel::ByClass<float>>>();
    auto factors = std::make_unique<qel::MonthFactorState>();
    // Cumulative shares rising by 1 % per class from class -10 (day) and -30 (night).
    for (int t = -100; t <= 100; ++t) {
        (*hours)[1][t] = 10;
        (*hours)[2][t] = 14;
        (*cum)[1][t] = static_cast<float>(std::clamp(t + 10, 0, 100));
        (*cum)[2][t] = static_cast<float>(std::clamp(t + 30, 0, 100));
        factors->ClassRunFactor[1][0][t] = 0.5f;
        factors->ClassRunFactor[2][0][t] = 0.25f;
    }
    for (std::int16_t mode : {0, 1}) {
        SCOPED_TRACE(mode);
        qel::ClassEnergiesAndHalfYearLimits(*hours, *cum, *factors, mode, *s);
        EXPECT_EQ(s->TempClassEnergy[1][0], mode == 1 ? 5 : 10);
        EXPECT_EQ(s->TempClassEnergy[2][0], mode == 1 ? 3.5f : 14);
        EXPECT_EQ(s->TempClassEnergy[0][0], mode == 1 ? 8.5f : 24);
        EXPECT_EQ(s->HalfYearUpperClass[1], 71); // 81 % > 80
        EXPECT_EQ(s->HalfYearUpperClass[2], 51);
        EXPECT_EQ(s->HalfYearLowerClass[1], 11);
        EXPECT_EQ(s->HalfYearLowerClass[2], -9);
        EXPECT_EQ(s->HalfYearUpperClass[0], 61); // 71 + 91 = 162 > 160
        EXPECT_EQ(s->HalfYearLowerClass[0], 1);  // 11 + 31 = 42 > 40
    }
    // A climate whose shares never pass 20 %: no limits.
    for (int t = -100; t <= 100; ++t)
        (*cum)[1][t] = (*cum)[2][t] = 10;
    qel::ClassEnergiesAndHalfYearLimits(*hours, *cum, *factors, 0, *s);
    EXPECT_EQ(s->HalfYearUpperClass[0], -999);
    EXPECT_EQ(s->HalfYearLowerClass[1], -999);
}

TEST(DayTypeTables, DesignAirFlows) {
    struct Case {
        std::int16_t system;
        std::int16_t choice; // Bl_UserFlowSel
        std::int16_t outdoorControl;
        float dim; // l/s m² expected
        float max;
        std::int16_t choiceAfter;
        bool message;
    };
    // The air side's design flow 2.5 l/s m² is the calculated flow as it is; typed maximum 2, design 1;
    // hygienic 0.8 day, 0.9 night; minimum flow 1.5.
    const Case cases[] = {
        {1, -1, 0, 2.5f, 2, -1, false}, {1, 0, 0, 2, 2, 0, false},       {1, 1, 0, 2, 2, 1, false},
        {1, 2, 0, 1, 2, 2, true},       {3, 0, 0, 0.9f, 0.9f, 1, false}, {3, 0, 1, 1.5f, 1.5f, 1, false},
        {4, 0, 0, 0.9f, 2, 1, false},   {4, 0, 1, 2, 2, 1, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "system " << c.system << " choice " << c.choice << " control " << c.outdoorControl);
        qel::Project p;
        p.Qe_Systemval(1) = c.system;
        p.SpecialFlag(1, 2) = c.outdoorControl;
        p.Qe_MinFlow(1, 0) = 1.5f;
        vb::BoundedArray<float, 1, 2, 1, 2> hygienic{};
        hygienic(1, 1) = 0.8f;
        hygienic(1, 2) = 0.9f;
        qel::DesignAirFlowState s;
        s.Qe_SupplyAirFlow_Max[1] = 2;
        s.Qe_SupplyAirFlow_Dim[1] = 1;
        s.Bl_UserFlowSel[1] = c.choice;
        s.Qe_FreqContr[1] = 1;
        qel::DiagnosticSink sink;
        qel::DesignAirFlows(p, 1, 2.5, hygienic, s, sink);
        EXPECT_FLOAT_EQ(s.CalculatedAirFlow[1], 2.5f);
        EXPECT_FLOAT_EQ(s.Qe_SupplyAirFlow_Dim[1], c.dim);
        EXPECT_FLOAT_EQ(s.Qe_SupplyAirFlow_Max[1], c.max);
        EXPECT_EQ(s.Bl_UserFlowSel[1], c.choiceAfter);
        EXPECT_EQ(s.Qe_FreqContr[1], c.system == 3 ? 1 : 0);
        EXPECT_EQ(sink.messages().size(), c.message ? 1u : 0u);
    }
}

// Room temperature 20 °C by day, 16 °C by night in every class; hours 10 and 14 in classes 0..9, all
// in January.
struct PeriodFixture {
    PeriodFixture() {
        for (int t = 0; t <= 9; ++t) {
            (*hours)[1][t] = 10;
            (*hours)[2][t] = 14;
            (*months)[1][t] = 1;
        }
        for (int t = -100; t <= 100; ++t) {
            room[1][t] = 20;
            room[2][t] = 16;
        }
        s->HalfYearUpperClass.fill(8);
        s->HalfYearLowerClass.fill(2);
    }
    std::unique_ptr<qel::DayTypeTableState> s = std::make_unique<qel::DayTypeTableState>();
    std::unique_ptr<qel::DayPart0To2<qel::ByClass<float>>> hours =
        std::make_unique<qel::DayPart0To2<qel::ByClass<float>>>();
    std::unique_ptr<qel::MonthClassTable<float>> months = std::make_unique<qel::MonthClassTable<float>>();
    vb::OffsetArray<qel::ByClass<float>, 1, 2> room{};
};

TEST(DayTypeTables, PeriodIndoorTemperatures) {
    PeriodFixture one;
    qel::PeriodIndoorTemps(1, false, *one.hours, *one.months, one.room, *one.s);
    const auto &A = one.s->PeriodIndoorTemp;
    for (int h : {0, 1, 13, 14}) {
        SCOPED_TRACE(h);
        EXPECT_FLOAT_EQ(A(1, h, 1), 20);
        EXPECT_FLOAT_EQ(A(1, h, 2), 16);
        EXPECT_FLOAT_EQ(A(1, h, 0), (10 * 20 + 14 * 16) / 24.0f);
        EXPECT_FLOAT_EQ(A(0, h, 1), 20); // the week is the one day type
        EXPECT_FLOAT_EQ(A(2, h, 0), A(1, h, 0));
    }
    // A month without hours keeps both weights at 0 and gives 0 instead of a division by zero.
    EXPECT_EQ(A(1, 2, 0), 0);

    // A month with night hours only: the day's average is 0, the night's is formed.
    PeriodFixture nightOnly;
    for (int t = 0; t <= 9; ++t)
        (*nightOnly.hours)[1][t] = 0;
    qel::PeriodIndoorTemps(1, false, *nightOnly.hours, *nightOnly.months, nightOnly.room, *nightOnly.s);
    EXPECT_EQ(nightOnly.s->PeriodIndoorTemp(1, 1, 1), 0);
    EXPECT_FLOAT_EQ(nightOnly.s->PeriodIndoorTemp(1, 1, 2), 16);
    EXPECT_FLOAT_EQ(nightOnly.s->PeriodIndoorTemp(1, 1, 0), 16);

    // Two day types: the weekday keeps its sums until the holiday forms the week.
    PeriodFixture two;
    qel::PeriodIndoorTemps(1, true, *two.hours, *two.months, two.room, *two.s);
    EXPECT_FLOAT_EQ(two.s->PeriodIndoorTemp(1, 0, 1), 20 * 100);
    for (int t = -100; t <= 100; ++t)
        two.room[1][t] = 13;
    qel::PeriodIndoorTemps(2, true, *two.hours, *two.months, two.room, *two.s);
    const auto &W = two.s->PeriodIndoorTemp;
    EXPECT_FLOAT_EQ(W(1, 0, 1), 20);
    EXPECT_FLOAT_EQ(W(2, 0, 1), 13);
    EXPECT_FLOAT_EQ(W(0, 0, 1), 18); // (5 x 20 + 2 x 13) / 7
    EXPECT_FLOAT_EQ(W(0, 0, 2), 16);
}

// The weekday's period sums of two day types, formed one class and one period after the other, each
// rounded to Single as it grows; false where one leaves the Single range, the sums left as they stood.
struct PeriodSumsByHand {
    float A[3][15] = {}; // (day part, period); day part 0 unused
    float P[3][15] = {};
    bool completed = true;
    explicit PeriodSumsByHand(const PeriodFixture &f) {
        for (int p = 1; p <= 2 && completed; ++p) {
            const double upper = f.s->HalfYearUpperClass[p];
            const double lower = f.s->HalfYearLowerClass[p];
            for (int t = -100; t <= 100 && completed; ++t) {
                const double H = (*f.hours)[p][t];
                const double room = f.room[p][t];
                bool monthsFinite = true;
                for (int m = 1; m <= 12; ++m)
                    monthsFinite = monthsFinite && std::isfinite((*f.months)[m][t]);
                if (H == 0 && std::isfinite(room) && monthsFinite)
                    continue;
                double W[15];
                W[0] = H;
                for (int m = 1; m <= 12; ++m)
                    W[m] = static_cast<double>((*f.months)[m][t]) * H;
                W[13] = upper == lower ? 0.0 : std::max(0.0, H * (t - lower) / (upper - lower));
                W[14] = upper == lower ? H : std::max(0.0, H * (upper - t) / (upper - lower));
                for (int h = 0; h <= 14 && completed; ++h) {
                    completed = grow(A[p][h], room * W[h]) && grow(P[p][h], W[h]);
                }
            }
        }
    }
    static bool grow(float &sum, double by) {
        const double next = sum + by;
        if (!(std::fabs(next) <= std::numeric_limits<float>::max()))
            return false;
        sum = static_cast<float>(next);
        return true;
    }
};

TEST(DayTypeTables, PeriodSumsAreThoseFormedOneByOneAndAnOverflowLeavesThemAsTheyStood) {
    const float big = std::numeric_limits<float>::max();
    struct Case {
        const char *name;
        std::function<void(PeriodFixture &)> change;
        bool overflows;
    };
    const Case cases[] = {
        {"ordinary", [](PeriodFixture &) {}, false},
        {"July's sum of one class beyond the range",
         [](PeriodFixture &f) {
             f.room[1][3] = 1e36f;
             (*f.months)[7][3] = 1e3f;
         },
         true},
        {"the sum of the year at the largest Single, then a little more",
         [big](PeriodFixture &f) {
             f.room[2][-3] = big;
             (*f.hours)[2][-3] = 1;
             (*f.months)[5][-3] = 0;
             f.room[2][-2] = 1e25f; // above a Double step there, below half a Single step
             (*f.hours)[2][-2] = 1;
         },
         true},
        {"a month share not a number", [](PeriodFixture &f) { (*f.months)[11][40] = std::nanf(""); }, true},
        {"the hours of two classes within the range, their sum not, the room temperatures near 0",
         [](PeriodFixture &f) {
             for (int t = -100; t <= 100; ++t)
                 f.room[1][t] = 0.01f;
             (*f.hours)[1][5] = (*f.hours)[1][6] = 2e38f;
         },
         true},
        {"the same hours in one class only, within the range",
         [](PeriodFixture &f) {
             for (int t = -100; t <= 100; ++t)
                 f.room[1][t] = 0.01f;
             (*f.hours)[1][5] = 2e38f;
             for (int m = 1; m <= 12; ++m)
                 (*f.months)[m][5] = m == 4 ? 1.0f : 0.0f;
         },
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        PeriodFixture f;
        // Uneven values in every class, months and half-years apart.
        for (int t = -100; t <= 100; ++t) {
            const float u = static_cast<float>(t);
            (*f.hours)[1][t] = t % 7 == 0 ? 0.0f : 3.1f + 0.37f * static_cast<float>((t + 100) % 11);
            (*f.hours)[2][t] = 1.3f + 0.11f * static_cast<float>((t + 100) % 5);
            f.room[1][t] = 20.3f + u / 9.0f;
            f.room[2][t] = 15.7f - u / 13.0f;
            for (int m = 1; m <= 12; ++m)
                (*f.months)[m][t] = static_cast<float>((t + 100 + m) % 12) / 11.0f;
        }
        f.s->HalfYearUpperClass[1] = 40;
        f.s->HalfYearLowerClass[1] = -30;
        f.s->HalfYearUpperClass[2] = 10;
        f.s->HalfYearLowerClass[2] = 10;
        c.change(f);
        const PeriodSumsByHand want(f);
        ASSERT_EQ(want.completed, !c.overflows);
        if (c.overflows)
            EXPECT_THROW(qel::PeriodIndoorTemps(1, true, *f.hours, *f.months, f.room, *f.s), vb::Overflow);
        else
            qel::PeriodIndoorTemps(1, true, *f.hours, *f.months, f.room, *f.s);
        int differing = 0;
        for (int p = 1; p <= 2; ++p)
            for (int h = 0; h <= 14; ++h) {
                const auto bits = [](float x) { return std::bit_cast<std::uint32_t>(x); };
                differing += bits(f.s->PeriodIndoorTemp(1, h, p)) != bits(want.A[p][h]) ? 1 : 0;
                differing += bits(f.s->PeriodHours(p, h)) != bits(want.P[p][h]) ? 1 : 0;
            }
        EXPECT_EQ(differing, 0);
    }
}

TEST(DayTypeTables, AClassWithoutHoursAddsNothingButItsNonFiniteValuesStillOverflow) {
    // Classes 0..9 have hours; class 50 has none. Whatever finite room temperature and shares it holds,
    // the period sums are those of classes 0..9 alone.
    PeriodFixture plain;
    qel::PeriodIndoorTemps(1, false, *plain.hours, *plain.months, plain.room, *plain.s);
    PeriodFixture odd;
    odd.room[1][50] = -1e30f;
    (*odd.months)[3][50] = 0.5f;
    qel::PeriodIndoorTemps(1, false, *odd.hours, *odd.months, odd.room, *odd.s);
    for (int h = 0; h <= 14; ++h)
        for (int p = 0; p <= 2; ++p)
            EXPECT_EQ(odd.s->PeriodIndoorTemp(1, h, p), plain.s->PeriodIndoorTemp(1, h, p)) << h << " " << p;

    struct Case {
        bool room; // the room temperature, else a month share, is not finite
        float value;
    };
    const Case cases[] = {{true, std::numeric_limits<float>::infinity()},
                          {true, std::numeric_limits<float>::quiet_NaN()},
                          {false, std::numeric_limits<float>::infinity()},
                          {false, std::numeric_limits<float>::quiet_NaN()}};
    for (const Case &c : cases) {
        PeriodFixture f;
        if (c.room)
            f.room[2][50] = c.value;
        else
            (*f.months)[7][50] = c.value;
        EXPECT_THROW(qel::PeriodIndoorTemps(1, false, *f.hours, *f.months, f.room, *f.s), vb::Overflow)
            << c.room << " " << c.value;
    }
}

TEST(DayTypeTables, AverageAirFlowsOfTheWeek) {
    qel::AverageFlowTable F{};
    // Hours 100 by day, 200 by night; weekday flow-hours 300 and 400, holiday 100 and 200.
    auto load = [&F](int u, float day, float night) {
        F(1, 0, 0) = 100;
        F(2, 0, 0) = 200;
        F(1, u, 0) = day;
        F(2, u, 0) = night;
    };
    load(1, 300, 400);
    qel::AverageAirFlows(1, F);
    EXPECT_FLOAT_EQ(F(1, 1, 0), 3);
    EXPECT_FLOAT_EQ(F(2, 1, 0), 2);
    EXPECT_FLOAT_EQ(F(0, 1, 0), 700.0f / 300);
    load(2, 100, 200);
    qel::AverageAirFlows(2, F);
    EXPECT_FLOAT_EQ(F(1, 2, 0), 1);
    EXPECT_FLOAT_EQ(F(1, 0, 0), 2.0f / 7 * 1 + 5.0f / 7 * 3);
    EXPECT_FLOAT_EQ(F(2, 0, 0), 2.0f / 7 * 1 + 5.0f / 7 * 2);
    // No hours: nothing is divided.
    qel::AverageFlowTable empty{};
    empty(1, 1, 3) = 5;
    qel::AverageAirFlows(1, empty);
    EXPECT_EQ(empty(1, 1, 3), 5);
}

TEST(DayTypeTables, ComparisonTableOfTheFirstAndLaterRuns) {
    const NumberTexts texts;
    qel::ResultatClass r(texts);
    auto s = std::make_unique<qel::DayTypeTableState>();
    r.TotalHeat().setEne(0, 1000);
    r.TotalHeat().setMaxeff(0, 50);
    qel::UpdateRunComparisonTable(r, 3, true, *s);
    const auto &T = s->RunComparisonTable;
    EXPECT_EQ(T(1, 4), 1000);
    EXPECT_EQ(T(1, 5), 1000); // the first run: the previous columns equal the current ones
    EXPECT_EQ(T(1, 2), 50);
    EXPECT_EQ(T(1, 3), 50);

    r.TotalHeat().setEne(0, 800);
    qel::UpdateRunComparisonTable(r, 3, true, *s);
    EXPECT_EQ(T(1, 4), 800);
    EXPECT_EQ(T(1, 5), 1000);
    qel::UpdateRunComparisonTable(r, 3, false, *s); // not compared: the previous columns stay
    EXPECT_EQ(T(1, 5), 1000);
}

} // namespace

namespace {

// Each switch keeps its own curves, and only when it is on; what a switch that is off would keep stays.
TEST(DayTypeTables, KeptCurvesByTheirSwitches) {
    auto balance = std::make_unique<qel::ByDayPartClass<float>>();
    auto fan = std::make_unique<qel::ByDayPartClass<float>>();
    auto room = std::make_unique<vb::OffsetArray<qel::ByClass<float>, -2, 2>>();
    auto shares = std::make_unique<qel::DayPart0To2<qel::ByClass<float>>>();
    auto solar = std::make_unique<qel::ByDayPartClass<float>>();
    for (int p = 1; p <= 2; ++p) {
        (*balance)[p][-100] = 10.0f + p;
        (*fan)[p][0] = 0.5f * p;
        (*room)[p][100] = 20.0f + p;
        (*shares)[p][7] = 30.0f + p;
        (*solar)[p][7] = 2.0f * p;
    }
    struct Case {
        std::int16_t balanceOn, roomOn, outdoorOn;
    };
    const Case cases[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1}, {0, 0, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.balanceOn << c.roomOn << c.outdoorOn);
        auto kept = std::make_unique<qel::KeptCurves>();
        for (int i = 0; i <= 1; ++i) {
            kept->KeptBalanceTemp[i].fill(-1);
            kept->KeptFanSchedule[i].fill(-1);
            kept->KeptIndoorTemp[i].fill(-1);
            kept->KeptSolarLoad[i].fill(-1);
        }
        kept->KeptOutdoorPart[1].fill(-1);
        kept->KeptOutdoorPart[2].fill(-1);
        const qel::KeptCurveInputs in{c.balanceOn, c.roomOn, c.outdoorOn, *balance,
                                      fan.get(),   *room,    *shares,     *solar};
        qel::KeepCurvesOfPreviousRun(in, *kept);
        for (int p = 1; p <= 2; ++p) {
            EXPECT_EQ(kept->KeptBalanceTemp[p - 1][-100], c.balanceOn ? 10.0f + p : -1);
            EXPECT_EQ(kept->KeptFanSchedule[p - 1][0], c.balanceOn ? 0.5f * p : -1);
            EXPECT_EQ(kept->KeptIndoorTemp[p - 1][100], c.roomOn ? 20.0f + p : -1);
            EXPECT_EQ(kept->KeptOutdoorPart[p][7], c.outdoorOn ? 30.0f + p : -1);
            EXPECT_EQ(kept->KeptSolarLoad[p - 1][7], c.outdoorOn ? 2.0f * p : -1);
        }
    }
}

// Every class of every kind reaches its place in the day type's tables: heat 0 recovery (kind -1), 1 coil
// (0), 2 building (2), 3 secondary (1); cooling 0 the coil's (element 2), 1 the water-borne (element 3).
TEST(DayTypeTables, TheDayTypeCopiesPutEveryClassOfEveryKindInItsPlace) {
    const auto coils = std::make_unique<qel::CoilTables>();
    const auto value = [](int kind, int p, int t) {
        return static_cast<float>(1000 * (kind + 2) + 500 * p + t);
    };
    for (int p = 1; p <= 2; ++p)
        for (int t = -100; t <= 100; ++t) {
            for (int k = -1; k <= 2; ++k)
                coils->HeatPowerByClass(k, p, t) = value(k, p, t);
            for (int e = 0; e <= 3; ++e)
                coils->CoolingByClass(p, t)[static_cast<std::size_t>(e)] = -value(e, p, t);
        }
    const int heatFrom[] = {-1, 0, 2, 1}; // the kind each place takes
    for (std::int16_t d = 1; d <= 2; ++d) {
        SCOPED_TRACE(d);
        auto s = std::make_unique<qel::DayTypeTableState>();
        qel::DayTypeCopies(d, *coils, nullptr, *s);
        int wrong = 0;
        for (int p = 1; p <= 2; ++p)
            for (int t = -100; t <= 100; ++t) {
                for (int place = 0; place <= 3; ++place)
                    wrong += s->DayTypeHeatTables(d, place, p, t) != value(heatFrom[place], p, t) ? 1 : 0;
                wrong += s->DayTypeHeatTablesV(d, 0, p, t) != -value(2, p, t) ? 1 : 0;
                wrong += s->DayTypeHeatTablesV(d, 1, p, t) != -value(3, p, t) ? 1 : 0;
                // The other day type's cells stay empty.
                for (int place = 0; place <= 3; ++place)
                    wrong += s->DayTypeHeatTables(3 - d, place, p, t) != 0 ? 1 : 0;
                wrong +=
                    s->DayTypeHeatTablesV(3 - d, 0, p, t) != 0 || s->DayTypeHeatTablesV(3 - d, 1, p, t) != 0;
            }
        EXPECT_EQ(wrong, 0);
        EXPECT_TRUE(s->HeatTablesWritten[d]);
        EXPECT_FALSE(s->HeatTablesWritten[3 - d]);
    }
}

// The first copy into the cells of an earlier table leaves nothing in unit 26, which no copy writes,
// wherever a value was put there and whatever its sign.
TEST(DayTypeTables, TheFirstCopyIntoEarlierCellsLeavesUnit26Empty) {
    struct Cell {
        int k, p, t;
        float value;
    };
    const Cell cells[] = {{1, 1, -100, 5}, {3, 2, 0, 1e-30f}, {6, 2, 100, -7}, {6, 2, 100, -0.0f}};
    const auto coils = std::make_unique<qel::CoilTables>();
    const auto booked = std::make_unique<qel::UnitBookedEnergyTable>();
    for (const Cell &c : cells) {
        SCOPED_TRACE(c.t);
        auto s = std::make_unique<qel::DayTypeTableState>();
        s->PowerByUseRoom = vb::zeroedTable<qel::PowerByUseTable>();
        (*s->PowerByUseRoom)(1, 26, c.k, c.p, c.t) = c.value;
        qel::DayTypeCopies(1, *coils, booked.get(), *s, 0);
        ASSERT_TRUE(s->PowerByUse);
        std::uint32_t bits = 0;
        for (int k = 1; k <= 6; ++k)
            for (int p = 1; p <= 2; ++p)
                for (int t = -100; t <= 100; ++t)
                    bits |= std::bit_cast<std::uint32_t>((*s->PowerByUse)(1, 26, k, p, t));
        EXPECT_EQ(bits, 0u);
    }
}

} // namespace
