// Hand-computed values of the result store, one case each: what a procedure gives for small inputs
// whose result is known.
#include "results/air_heat_flow.h"
#include "results/design_power.h"
#include "results/energy_balance.h"
#include "results/gains_by_class.h"
#include "results/hot_water_results.h"
#include "results/loss_energies.h"
#include "results/month_value_to_show.h"

#include "result_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>

using namespace qel;
using qeltest::ResultFixture;

namespace {

// One case with its expected value. The function runs inside the test, not when the table is
// built, so each case makes its own fixture and no state passes between cases.
struct WorkedNumber {
    const char *name;
    std::function<double()> compute;
    double expected;
    // Zero asks for exact equality; a case whose arithmetic rounds needs a tolerance.
    double tolerance = 0.0;
};

// GoogleTest prints a parameter through this operator, so a failure shows the case's name.
std::ostream &operator<<(std::ostream &os, const WorkedNumber &c) {
    return os << c.name;
}

// Answers zero to every query. shownMonth has to pass a heat supply source although it reads only
// the radiator heat.
class NoHeatSupply : public HeatSupplyEnergies {
public:
    float EnergyMonth(std::int16_t, std::int16_t, std::int16_t, std::int16_t, std::int16_t) const override {
        return 0.0f;
    }
    float Energy(std::int16_t, std::int16_t, std::int16_t, std::int16_t) const override { return 0.0f; }
    float EnergyMonth_CAL(std::int16_t, std::int16_t, std::int16_t, std::int16_t,
                          std::int16_t) const override {
        return 0.0f;
    }
};

// Takes the whole day, the day part and the night part separately, so a case can pass a whole day
// that is not the sum of its parts, such as (7, 4, 2), and see whether it gets rebuilt.
FysikalClass energies(float e0, float e1, float e2) {
    FysikalClass q;
    q.setEne(0, e0);
    q.setEne(1, e1);
    q.setEne(2, e2);
    return q;
}

// Energy clamp, accumulation and combination of one quantity.
double clamp(double v) {
    // The expected values are float literals because the comparison is exact: 1.0E12 has no exact
    // float form, so a double literal would not match. Only the upper side is limited; -2.5E12
    // passes through.
    FysikalClass q;
    q.setEne(1, v);
    return q.Ene(1);
}

// The call changes both objects: month_ is scaled in place and the result is added to object. In
// February the day part becomes 280 x 15 / 28 = 150, the night part 56 x 15 / 28 = 30, and the
// whole day is rebuilt as 180. Month 0 stands for the year and divides by 365.
double monthAdd(int month, int which) {
    FysikalClass object;
    FysikalClass month_ = energies(0, 280, 56);
    object.AddSimpMonth(month_, 15.0f, static_cast<std::int16_t>(month));
    switch (which) {
    case 0:
        return month_.Ene(1);
    case 1:
        return month_.Ene(2);
    case 2:
        return month_.Ene(0);
    default:
        return object.Ene(1);
    }
}

// A negative part is taken from the other part while the difference as a whole is positive: (10,
// 2, 8) - (6, 4, 2) gives day -2 and night 6, which become 0 and 4. When the difference is
// negative, as in (10, 2, 8) - (12, 6, 6), the day keeps its -4; and (10, 8, 2) - (12, 6, 6)
// leaves a whole day of 0 rather than -2.
double subWith(FysikalClass q, const FysikalClass &minus, int i) {
    q.SubWith(minus, 1.0f);
    return q.Ene(i);
}

// The year balance with gains 1100 against losses 600, 300, 100 on three passive items.
double yearBalanceItem(int unit) {
    ResultFixture f;
    ResultatClass &R = f.store->Resultat();
    // The losses add up to 1000 against gains of 1100, so each loss grows by 1100 / 1000 = 1.1 and
    // keeps its share: 600 becomes 660.
    R.HeatRad().setEne(0, 1100.0);
    R.Transmission(1, 6).setEne(0, 600.0);
    R.Transmission(1, 11).setEne(0, 300.0);
    R.Vent(1).setEne(0, 100.0);
    auto ctx = f.ctx();
    BalanceYear(ctx);
    // -1 selects the ventilation item, which is not among the transmission units.
    return unit == -1 ? R.Vent(1).Ene(0) : R.Transmission(1, unit).Ene(0);
}

// The month agreement: a year item of 120 against months that hold s each (month 1 only when single).
double monthAgreement(float yearValue, float monthValue, bool onlyFirstMonth, int month) {
    ResultFixture f;
    auto ctx = f.ctx();
    // With all months at zero there is no ratio to scale by, so the year is shared equally: 120 /
    // 12 = 10. Otherwise the months are scaled by year over sum: 50 against 100 doubles to 100.
    f.store->Resultat().HeatRad().setEne(0, yearValue);
    for (int m = 1; m <= 12; ++m)
        f.store->ResultatByMonth(1, m).HeatRad().setEne(0, onlyFirstMonth && m != 1 ? 0.0f : monthValue);
    BalanceMonths(ctx);
    return f.store->ResultatByMonth(1, month).HeatRad().Ene(0);
}

// The order matters, because both day types use the same result object: the weekday loss has to be
// stored before the holiday value overwrites it. The average then replaces the value with 5/7 x
// 700 + 2/7 x 0 = 500.
double weekAverage(float weekday, float holiday) {
    ResultFixture f;
    auto ctx = f.ctx();
    f.store->Resultat().Transmission(1, 2).setEne(0, weekday);
    f.run->USERDAY_I = 1;
    StoreLossEnergies(ctx);
    f.store->Resultat().Transmission(1, 2).setEne(0, holiday);
    // Tells the averaging step that the result now holds the second day type.
    f.run->USERDAY_I = 2;
    AverageLossEnergies(ctx);
    return f.store->Resultat().Transmission(1, 2).Ene(0);
}

// Units 2 to 5 are the four parts and unit 6 their total. Parts of 10, 20, 30, 40 sum to 100, so a
// total of 200 doubles each one. If all are zero, each gets a quarter of the total, 25 of 100,
// unless the wall UA is zero too, in which case they stay at 0.
double facadeSplit(std::array<float, 4> parts, float total, int which, float wallUA = 1.0f) {
    ResultFixture f;
    f.project->All_Direction_NetArea_UA.at(1) = wallUA;
    ResultatClass &R = f.store->Resultat();
    for (int i = 0; i < 4; ++i)
        R.Transmission(1, 2 + i).setEne(0, parts[static_cast<std::size_t>(i)]);
    R.Transmission(1, 6).setEne(0, total);
    DistributeTransmissionByFacade(R, *f.project);
    return R.Transmission(1, 2 + which).Ene(0);
}

// Units 22 and 23 share the total in unit 24 by their own size: 10 and 30 of 80 give 20 and 60.
// Two empty units get half each, 25 of 50.
double roof(float u22, float u23, float total, int which) {
    ResultFixture f;
    ResultatClass &R = f.store->Resultat();
    R.Transmission(1, 22).setEne(0, u22);
    R.Transmission(1, 23).setEne(0, u23);
    R.Transmission(1, 24).setEne(0, total);
    DistributeTransmissionByFacade(R, *f.project);
    return R.Transmission(1, which).Ene(0);
}

// The base flow is 400 m³ x 0.5 per hour / 3600 x 1215.6 = 67.5333 W/K. The percentage raises it
// by the square root of the temperature difference: sqrt(25) x 10 % = 50 %. The sign of neither
// the difference nor the air change matters.
double leakage(float leaking, float leakfakt, double Ti, double To) {
    ResultProjectInputs p;
    p.Qe_Leaking = leaking;
    p.Qe_Leakfakt = leakfakt;
    p.Qe_VOLYM = 400.0f;
    return AirHeatFlowBySqrtDT(1, Ti, To, 1, p);
}

// The air change is interpolated linearly between nA at dT1 and nB at dT2: 15 K between 5 and 25
// gives 0.4. At 1 K with limits 10 and 20 the line falls to 0.1 - 0.72, which is held at 0. Equal
// limits would divide by zero, so the mean is used, and when it is warmer outside nB applies.
double tableAirChange(double Ti, double To, float nA = 0.2f, float nB = 0.6f, float dT1 = 5, float dT2 = 25) {
    ResultProjectInputs p;
    p.Qe_VOLYM = 400.0f;
    p.Qe_Systemval.at(1) = 4;
    auto &t = p.ComponentEnergyByDayType.at(1);
    // This entry and the system value above go with the table; the plain leakage inputs keep their
    // defaults here.
    t.at(5).at(6) = 1.0f;
    t.at(6).at(1) = dT1;
    t.at(6).at(2) = dT2;
    t.at(6).at(3) = nA;
    t.at(6).at(5) = nB;
    return AirHeatFlowBySqrtDT(1, Ti, To, 1, p);
}

// The fan part-load factor at half the design flow, read back from the fan-heat rise it gives.
double fanPartLoadAtHalfFlow() {
    ResultFixture f;
    f.project->Qe_Systemval.at(1) = 1;
    f.project->Qe_SupplyAirFlow_Dim.at(1) = 2.0f;
    f.project->Qe_Fantal.at(1) = 1.2156f; // kW per m³/s: dTf = f x 1000 x eta
    auto &P = f.project->ComponentEnergyByDayType.at(1);
    P.at(3).at(1) = 100.0f;
    P.at(3).at(2) = 100.0f;
    P.at(4).at(1) = 100.0f;
    P.at(4).at(2) = 100.0f; // eta = 1, no losses
    P.at(1).at(1) = 100.0f; // the whole supply-fan heat warms the air before the coil
    // Two classes make one degree, so class -20 is -10 °C. Filling both minima with it makes the
    // design step look at the same class whichever entry it reads.
    f.run->HourClassMin.fill(-20);
    f.run->TempClassMin.fill(-20);
    // Half the design flow of 2.0, so the expected factor is 0.3 + 0.7 x 0.5^2.5, about 0.424.
    f.run->AirFlowByClass.at(1).at(1).at(-20) = 1.0f;
    auto ctx = f.ctx();
    VentilationAirRequest q;
    q.d = 1;
    q.k = 1;
    q.DiffDay = true;
    q.fanHeatRise = true;
    const auto r = VentilationAirDesignStep(ctx, q);
    // Adding 10 removes the outdoor temperature of -10 °C. The 1.2156 kW per m³/s, divided by the
    // air's 1215.6 J per m³ and degree, is exactly 1 degree at factor 1, so the remaining rise is
    // the factor.
    return r.TempBeforeCoil + 10.0; // the fan-heat rise equals the factor here
}

// Month 0 holds the year. The 2.0 is stored as 2000, a factor of 1000, and the 50 % day share
// makes the day part 1000.
double hotWaterYear(int i) {
    ResultFixture f;
    f.hotWater->HotWaterFord = 50.0f;
    f.hotWater->QVV.Ene.at(0) = 2.0f;
    auto ctx = f.ctx();
    SetHotWaterMonthResults(ctx);
    return f.store->ResultatByMonth(1, 0).HotWater().Ene(i);
}

// Without a hot water model the 2.0 is multiplied by the hours of the day part: 10 by day gives
// 20, and 14 by night gives 28.
double hotWaterForClass(int p) {
    ResultFixture f;
    return AddHotWaterForClass(f.ctx(), p, 0, 2.0);
}

double solarExchange(int dayPart) {
    ResultFixture f;
    // Equal minimum and maximum classes leave class 0 as the only one to go through.
    f.run->TempClassMin.fill(0);
    f.run->TempClassMax.fill(0);
    // This share of the day's solar heat moves to the night: of 100, 70 stays and 30 is found at
    // night.
    f.run->DayNightExchangeShare = 0.3f;
    f.run->SolarLoadByTempClass.at(1).at(4).at(1).at(0) = 100.0f;
    f.run->TempClassEnergy.at(1).at(0) = 1.0f;
    f.run->TempClassEnergy.at(2).at(0) = 1.0f;
    // Puts class 0 wholly in month 1, so the month read below receives the full amount.
    f.classInMonths(0, 2, {{1, 1.0f}});
    auto ctx = f.ctx();
    SplitPersonSolarParts(ctx);
    // One hour each, no full-year scaling left: 3650 and 5110 times.
    const float scale = dayPart == 1 ? 3650.0f : 5110.0f;
    return f.store->ResultatByMonth(1, 1).SolarPart().Ene(dayPart) / scale;
}

// The position in the year, in percent, decides the mix of winter and summer exchange: 20 gives
// the winter value 10, 70 the summer value 30, and 45, halfway, their mean of 20.
double seasonalBlend(float yearPosition) {
    ResultFixture f;
    f.run->TempClassMin.fill(0);
    f.run->TempClassMax.fill(0);
    f.run->Kv_FikPartOfYear.at(1).at(0) = yearPosition;
    ResultatClass &R = f.store->Resultat();
    R.Exch(1, 2)->setEne(1, 10.0); // winter
    R.Exch(1, 1)->setEne(1, 30.0); // summer
    auto ctx = f.ctx();
    SplitPersonSolarParts(ctx);
    // Reads the blended load that the split leaves in the run's own data, not the result it goes
    // on to build.
    return f.run->SolarLoadByTempClass.at(1).at(1).at(1).at(0);
}

// Months are scaled to agree with the year: 10 + 20 against 60 doubles them, so month 2 shows 40.
// When the months sum to zero a ratio is impossible, and a twelfth of the year is added to each
// instead: for year 12, -5 becomes -4 and an empty month shows 1.
double shownMonth(std::array<float, 12> months, float year, int month) {
    ResultFixture f;
    for (int m = 1; m <= 12; ++m)
        f.store->ResultatByMonth(1, m).HeatRad().setEne(0, months[static_cast<std::size_t>(m - 1)]);
    f.store->Resultat().HeatRad().setEne(0, year);
    NoHeatSupply hs;
    const MonthValueToShow_Class table({*f.store, hs, 100.0f, 0});
    return table.EVal1(0, month, 0);
}

const WorkedNumber kCases[] = {
    // Result quantity
    {"energy clamp: 2.5E12 stores 1.0E12", [] { return clamp(2.5e12); }, 1.0e12f},
    {"energy clamp: -2.5E12 is kept", [] { return clamp(-2.5e12); }, -2.5e12f},
    {"AddSimpX 1500 W for 10 h",
     [] {
         FysikalClass q;
         q.AddSimpX(1500, 10, 1);
         return q.Ene(1);
     },
     15000},
    {"EneK +10 % of energy 100",
     [] {
         FysikalClass q;
         q.setEne(1, 100);
         q.setEff(1, 10);
         q.EneK(1, 0.1f);
         return q.Ene(1);
     },
     110, 1e-4},
    {"EneK +10 % of power 10",
     [] {
         // The same call must raise power along with energy: 10 x 1.1 = 11. The small tolerance is
         // needed because 0.1f is not exactly a tenth.
         FysikalClass q;
         q.setEne(1, 100);
         q.setEff(1, 10);
         q.EneK(1, 0.1f);
         return q.Eff(1);
     },
     11, 1e-5},
    {"EneK leaves the whole day",
     [] {
         // The whole day is not recomputed by EneK, so 7 remains beside a day part of 110.
         FysikalClass q;
         q.setEne(0, 7);
         q.setEne(1, 100);
         q.EneK(1, 0.1f);
         return q.Ene(0);
     },
     7},
    {"MultiplyEnergy 0.5 of (7, 4, 2): whole day",
     [] {
         // The whole day is rebuilt from the scaled parts, 2 + 1 = 3; scaling the 7 itself would
         // give 3.5.
         FysikalClass q = energies(7, 4, 2);
         q.MultiplyEnergy(0.5f);
         return q.Ene(0);
     },
     3},
    {"CalcCost 0.8 of night cost",
     [] {
         // Packs two checks into one number: 8 from the night cost, and 100 x 10 from the day
         // cost, which must not change.
         FysikalClass q;
         q.setKostEne(2, 10);
         q.setKostEne(1, 10);
         q.CalcCost(0.8f, 2);
         return q.KostEne(2) + 100 * q.KostEne(1);
     },
     8 + 1000, 1e-4},
    {"monthly add: February day 280 x 15/28", [] { return monthAdd(2, 0); }, 150},
    {"monthly add: February night 56 x 15/28", [] { return monthAdd(2, 1); }, 30},
    {"monthly add: month whole day", [] { return monthAdd(2, 2); }, 180},
    {"monthly add: object's day part", [] { return monthAdd(2, 3); }, 150},
    {"monthly add: month 0 divides by 365", [] { return monthAdd(0, 0); }, 280.0 * 15 / 365, 1e-4},
    {"AddOne of (100, 1, 2) rebuilds 3",
     [] {
         // The given whole day of 100 is ignored, and 1 + 2 is used.
         FysikalClass q;
         q.AddOne(energies(100, 1, 2));
         return q.Ene(0);
     },
     3},
    {"SubWith (10,2,8) - (6,4,2): night", [] { return subWith(energies(10, 2, 8), energies(6, 4, 2), 2); },
     4},
    {"SubWith (10,2,8) - (6,4,2): day", [] { return subWith(energies(10, 2, 8), energies(6, 4, 2), 1); }, 0},
    {"SubWith (10,2,8) - (12,6,6): day kept negative",
     [] { return subWith(energies(10, 2, 8), energies(12, 6, 6), 1); }, -4},
    {"SubWith (10,8,2) - (6,2,4): day", [] { return subWith(energies(10, 8, 2), energies(6, 2, 4), 1); }, 4},
    {"SubWith (10,8,2) - (12,6,6): whole day cleared",
     [] { return subWith(energies(10, 8, 2), energies(12, 6, 6), 0); }, 0},
    {"Add time 2 area 3: energy a + 6b",
     [] {
         // The second quantity is weighted by time x area: 1 + 2 x 3 x 2 = 13.
         FysikalClass t;
         t.Add(energies(1, 1, 1), energies(2, 2, 2), 2, 3);
         return t.Ene(1);
     },
     13},
    // Week result
    {"week: 5/7 W + 2/7 V",
     [] {
         // The last number before the factors is the day type: 1 is weighted by 5/7 and 2 by 2/7,
         // so 500 + 100 = 600.
         ResultFixture f;
         ResultatClass W(f.texts), V(f.texts);
         W.HeatRad().setEne(1, 700);
         V.HeatRad().setEne(1, 350);
         MultiResult week(f.texts);
         week.AddResult(W, 0, 0, 1, f.project->DayTypeFactor);
         week.AddResult(V, 0, 0, 2, f.project->DayTypeFactor);
         return week.res().HeatRad().Ene(1);
     },
     600, 1e-3},
    // Design power
    {"design class of -20.25 °C", [] { return DesignTempClass(-20.25f); }, -40},
    {"design class of -20.75 °C", [] { return DesignTempClass(-20.75f); }, -42},
    {"design class of 60 °C", [] { return DesignTempClass(60.0f); }, 100},
    {"fan part-load factor at half the design flow", fanPartLoadAtHalfFlow, 0.3 + 0.7 * std::pow(0.5, 2.5),
     1e-5},
    // Hot water
    {"hot water year: day part 50 % of 2.0", [] { return hotWaterYear(1); }, 1000},
    {"hot water year: whole year", [] { return hotWaterYear(0); }, 2000},
    {"hot water of a class without model: day", [] { return hotWaterForClass(1); }, 20},
    {"hot water of a class without model: night", [] { return hotWaterForClass(2); }, 28},
    // Gains
    {"seasonal blend at 45 %: the mean", [] { return seasonalBlend(45); }, 20, 1e-5},
    {"seasonal blend at 20 %: winter", [] { return seasonalBlend(20); }, 10},
    {"seasonal blend at 70 %: summer", [] { return seasonalBlend(70); }, 30},
    {"solar shift by day: 100 - 0.3 x 100", [] { return solarExchange(1); }, 70, 1e-3},
    {"solar shift by night: 0.3 x 100, one hour each", [] { return solarExchange(2); }, 30, 1e-3},
    // Leakage
    {"leakage 0.5 ach, 400 m³, no temperature difference", [] { return leakage(0.5f, 0, 20, 20); }, 67.5333,
     1e-3},
    {"leakage rises by half at 25 K and 10 %/sqrt(K)",
     [] { return leakage(0.5f, 10, 20, -5) / leakage(0.5f, 0, 20, -5); }, 1.5, 1e-6},
    {"leakage is symmetric in the temperatures", [] { return leakage(0.5f, 10, -5, 20); }, 1.5 * 67.5333,
     1e-3},
    {"leakage of a negative air change stays positive", [] { return leakage(-0.5f, 0, 20, 20); }, 67.5333,
     1e-3},
    {"table air change at 15 K between 5 and 25 K", [] { return tableAirChange(20, 5); }, 54.0267, 1e-3},
    {"table air change when warmer outside: at dT2", [] { return tableAirChange(5, 20); },
     400 * 0.6 / 3600.0 * 1215.6, 1e-3},
    {"table air change far below dT1: 0", [] { return tableAirChange(20, 19, 0.1f, 0.9f, 10, 20); }, 0},
    {"table air change with dT1 = dT2: the mean", [] { return tableAirChange(20, 0, 0.2f, 0.6f, 10, 10); },
     400 * 0.4 / 3600.0 * 1215.6, 1e-3},
    // Balance
    {"year balance: 600 grows by 10 %", [] { return yearBalanceItem(6); }, 660, 1e-3},
    {"year balance: 300 grows by 10 %", [] { return yearBalanceItem(11); }, 330, 1e-3},
    {"year balance: 100 grows by 10 %", [] { return yearBalanceItem(-1); }, 110, 1e-3},
    {"month agreement: empty months share 120", [] { return monthAgreement(120, 0, false, 7); }, 10, 1e-5},
    {"month agreement: 50 against 100 doubles", [] { return monthAgreement(100, 50, true, 1); }, 100, 1e-3},
    {"week mean of weekday 700 and holiday 0", [] { return weekAverage(700, 0); }, 500, 1e-3},
    {"facade split 10..40 to 200: first",
     [] {
         return facadeSplit({10, 20, 30, 40}, 200, 0);
     },
     20, 1e-4},
    {"facade split 10..40 to 200: last",
     [] {
         return facadeSplit({10, 20, 30, 40}, 200, 3);
     },
     80, 1e-4},
    {"facade split of empty parts: a quarter",
     [] {
         return facadeSplit({0, 0, 0, 0}, 100, 2);
     },
     25},
    {"facade split without wall UA: 0",
     [] {
         return facadeSplit({0, 0, 0, 0}, 100, 2, 0.0f);
     },
     0},
    {"roof split of empty units: half", [] { return roof(0, 0, 50, 23); }, 25},
    {"roof split 10 and 30 to 80: first", [] { return roof(10, 30, 80, 22); }, 20, 1e-5},
    {"roof split 10 and 30 to 80: second", [] { return roof(10, 30, 80, 23); }, 60, 1e-5},
    // Monthly values to show
    {"months empty, year 120: a twelfth", [] { return shownMonth({}, 120, 5); }, 10, 1e-5},
    {"months 10 and 20, year 60: scaled",
     [] {
         return shownMonth({10, 20}, 60, 2);
     },
     40, 1e-4},
    {"months +5 and -5, year 12: spread",
     [] {
         // The sum is zero although the months are not empty, so a check for empty months alone
         // would not catch this case.
         return shownMonth({5, -5}, 12, 2);
     },
     -4, 1e-5},
    {"months +5 and -5, year 12: others",
     [] {
         return shownMonth({5, -5}, 12, 9);
     },
     1, 1e-5},
};

// Has no state of its own; what a case needs is built inside its compute function.
class WorkedNumbers : public ::testing::TestWithParam<WorkedNumber> {};

} // namespace

TEST_P(WorkedNumbers, GiveTheHandComputedValue) {
    const WorkedNumber &c = GetParam();
    const double got = c.compute();
    if (c.tolerance == 0.0)
        EXPECT_EQ(got, c.expected);
    else
        EXPECT_NEAR(got, c.expected, c.tolerance);
}

// Makes a separate test of each entry, numbered by its position, so an entry put in the middle
// shifts the numbers of those after it.
INSTANTIATE_TEST_SUITE_P(ResultStore, WorkedNumbers, ::testing::ValuesIn(kCases));
