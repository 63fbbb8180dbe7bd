/*
 * Settles the supplied heat, cooling and electricity of a result set in place, per day type and
 * month and once for the year. The two entry points wrap supplyEnergy and supplyEnergyBalance and
 * turn a vb::RuntimeError into a report and a false return. Both steps go through heat, then
 * cooling, then electricity, because later totals read components settled earlier. CoolingFlagsOf
 * decides which cooling components are kept or cleared, and EffectiveCoolFactorOf gives the factor
 * that SupplyEnergyState carries from call to call. Unless manual design powers are set, the
 * monthly step uses the powers already in the result, while the year's step takes the largest
 * class values.
 */
#include "engine/supply_energy.h"

#include "common/date_text_utils.h"
#include "engine/checked_math.h"
#include "project/project_model.h"
#include "results/component_parts.h"
#include "results/result_store.h"
#include "results/resultat_class.h"

#include <cmath>
#include <initializer_list>

namespace qel {

namespace {

constexpr std::int16_t kRunErrorText = 1307;
// Compared exactly in CoolingFlagsOf: when each considered day type holds this value, cooling is
// ruled out altogether.
constexpr float kNoUpperSupplyTemp = -999.0f;
constexpr double kDayShare = 10.0 / 24.0;
// Held as a Single, unlike the day share.
const float kNightShare = vb::toSingle(14.0 / 24.0);
// The year's extra-electricity energy by day part: 5/12 and 7/12.
constexpr double kYearDayShare = 0.4166666666666667;
constexpr double kYearNightShare = 0.5833333333333334;

// Every value stored into a result passes the Single check, so no inf or NaN reaches a result set.
void setParts(FysikalClass &q, double P1, double P2, double E1, double E2) {
    SetComponentParts(q, single(P1), single(P2), single(E1), single(E2));
}
// Feeds the component's present four values back through SetComponentParts, for use after setEff
// or setEne has changed some of them one at a time.
void renew(FysikalClass &q) {
    SetComponentParts(q, q.Eff(1), q.Eff(2), q.Ene(1), q.Ene(2));
}
void clear(FysikalClass &q) {
    SetComponentParts(q, 0, 0, 0, 0);
}
void setPartsOf(FysikalClass &q, const FysikalClass &from, float sign = 1.0f) {
    setParts(q, sign * from.Eff(1), sign * from.Eff(2), sign * from.Ene(1), sign * from.Ene(2));
}
// Adding in double means each sum is rounded to Single once, in setParts.
void setSumOf(FysikalClass &q, const FysikalClass &a, const FysikalClass &b) {
    setParts(q, double(a.Eff(1)) + b.Eff(1), double(a.Eff(2)) + b.Eff(2), double(a.Ene(1)) + b.Ene(1),
             double(a.Ene(2)) + b.Ene(2));
}

// A cooling factor of 0 stands for the smallest factor the cooling steps accept.
float coolFactor(const Project &p, int d) {
    // The replacement keeps a factor of 0 usable as a divisor in the year's balance. It also makes
    // 0 count as a chiller factor, since only exactly 1 means district cooling.
    const float cf = p.Qe_CoolFactor(d);
    return cf == 0.0f ? 0.01f : cf;
}

// Extra-electricity power and yearly energy per m²; the floor area is read only when there are users.
struct ExtraElSums {
    float power = 0;
    float energy = 0;
};
ExtraElSums extraElSums(const Project &p) {
    ExtraElSums s;
    for (int i = 0; i < p.Qe_Antal_ExtraEl; ++i) {
        const ExtraElEntry &u = p.Qe_ExtraEl(i);
        // Floating-point division would give infinity or NaN here instead of stopping, so the zero
        // area is raised as an error explicitly.
        if (p.Qe_Totalyta == 0.0f)
            throw vb::DivisionByZero();
        // The factor 1000 brings Effekt to watts. With Effekt 2, Drifttid 3000 and an area of 500,
        // this user adds 2 * 1000 / 500 = 4 W/m² and 4 * 3000 = 12000 Wh/m².
        s.power = single(double(s.power) + single(double(u.Effekt) * 1000.0 / p.Qe_Totalyta));
        s.energy = single(double(s.energy) + double(u.Effekt) * 1000.0 * u.Drifttid / p.Qe_Totalyta);
    }
    return s;
}

// Entry 1 alone decides for all parts: extra electricity, hot water and the three loads use their
// monthly factors together or not at all.
bool monthlyPeriods(const Project &p) {
    return p.MonthRunMode(1) == 1;
}

// The year's mean of a part's monthly factor combined with the whole building's factor of the same month,
// so a month's share is its own factors times that mean.
double monthRunAverage(const Project &p, int part) {
    // The products are averaged, not the factors separately, so a month counts only as far as both
    // the part and the building run. With all factors 1 the mean is 1 and monthRunWeight leaves
    // the energy unchanged.
    float sum = 0;
    for (int k = 1; k <= 12; ++k)
        sum = single(double(sum) + single(double(p.MonthRunFactor(part, k)) * p.MonthRunFactor(0, k)));
    return double(sum) / 12.0;
}

// The month's operating weight of a part: its factor, the building's factor and the year's mean.
double monthRunWeight(const Project &p, int part, int month) {
    const double average = monthRunAverage(p, part);
    return double(p.MonthRunFactor(part, month)) * p.MonthRunFactor(0, month) * average;
}

// The largest-magnitude value of a class table over the run's classes; ties keep the first.
template <typename Table>
float largestMagnitude(const Table &t, int k, int part, const SupplyBalanceTables &tables) {
    // The result keeps its sign: of 20 and -30 it is -30. An empty class range, such as the
    // default 0 to -1, gives 0. The second day type is read only when weekdays and holidays are
    // split.
    float v = 0;
    for (int c = tables.classMin; c <= tables.classMax; ++c) {
        const float w = t(1, k, part, c);
        if (std::fabs(w) > std::fabs(v))
            v = w;
        if (tables.weekdayHolidaySplit) {
            const float h = t(2, k, part, c);
            if (std::fabs(h) > std::fabs(v))
                v = h;
        }
    }
    return v;
}

// Cooling machines of one system: chiller cooling from its electricity and district cooling, each where
// the flags allow it.
void setMachineCooling(FysikalClass &out, bool systemOff, const CoolingFlags &f, float F,
                       const FysikalClass &el, const FysikalClass &district) {
    // Example: with F = 3, electricity 10 and district cooling 5, the result is 3 * 10 + 5 = 35.
    // District cooling enters unscaled because its factor is 1. A switched-off system leaves all
    // four sums at 0.
    std::array<double, 4> s{};
    if (!systemOff) {
        if (!f.NoChillerCooling) {
            s = {double(F) * el.Eff(1), double(F) * el.Eff(2), double(F) * el.Ene(1), double(F) * el.Ene(2)};
        }
        if (!f.NoDistrictCooling) {
            s[0] += district.Eff(1);
            s[1] += district.Eff(2);
            s[2] += district.Ene(1);
            s[3] += district.Ene(2);
        }
    }
    setParts(out, s[0], s[1], s[2], s[3]);
}

// District cooling, chiller electricity and the water-borne system: cleared or combined by the flags.
void closeCoolingParts(ResultatClass &R, const CoolingFlags &f) {
    if (f.NoDistrictCooling) {
        clear(R.CoolMachDi());
        clear(R.CoolMachWaterDi());
        clear(R.CoolDistrict());
    } else {
        // The parts are combined before CoolDistrict is formed, because CoolDistrict is a copy or
        // a sum of them.
        CombineComponentParts(R.CoolMachDi());
        if (f.NoWaterCooling) {
            clear(R.CoolMachWaterDi());
            setPartsOf(R.CoolDistrict(), R.CoolMachDi());
        } else {
            CombineComponentParts(R.CoolMachWaterDi());
            setSumOf(R.CoolDistrict(), R.CoolMachWaterDi(), R.CoolMachDi());
        }
    }
    if (f.NoChillerCooling) {
        clear(R.CoolMachEl());
        clear(R.CoolMachWaterEl());
    } else {
        CombineComponentParts(R.CoolMachEl());
        if (f.NoWaterCooling)
            clear(R.CoolMachWaterEl());
        else
            CombineComponentParts(R.CoolMachWaterEl());
    }
    // These two depend on the water-borne system alone, so they remain when its cooling comes from
    // district cooling and the chiller parts have been cleared.
    if (f.NoWaterCooling) {
        clear(R.CoolMachWater());
        clear(R.CoolMachWaterFree());
    } else {
        CombineComponentParts(R.CoolMachWater());
        CombineComponentParts(R.CoolMachWaterFree());
    }
}

// Lighting, fans, auxiliary and extra electricity by their maximum powers, plus the chillers' electricity
// where the flags allow it.
struct ElSums {
    std::array<double, 2> P{};
    std::array<double, 2> E{};
};
ElSums electricitySums(ResultatClass &R) {
    ElSums s;
    for (int p = 1; p <= 2; ++p) {
        double P = 0;
        double E = 0;
        // PersonPart is left out, since heat from people is not electricity. Powers are taken from
        // Maxeff and energies from Ene, so the parts must have been combined before this is
        // called.
        for (FysikalClass *x : {&R.LightPart(), &R.FanPart(), &R.AuxPart(), &R.ExtraEl()}) {
            P += x->Maxeff(p);
            E += x->Ene(p);
        }
        s.P[p - 1] = P;
        s.E[p - 1] = E;
    }
    return s;
}
void addChillerEl(ElSums &s, const FysikalClass &el) {
    for (int p = 1; p <= 2; ++p) {
        s.P[p - 1] += el.Maxeff(p);
        s.E[p - 1] += el.Ene(p);
    }
}

// Total heat: room heating, heating coil and hot water. The simple hot-water power is the floor of each
// day part's power, whichever hot-water input filled HotWater.
void setTotalHeat(ResultatClass &R, const Project &p, double hotWaterDay, double hotWaterNight) {
    double P1 = double(R.HeatRad().Eff(1)) + R.HeatBatt().Eff(1) + p.QVV.Eff(1);
    double P2 = double(R.HeatRad().Eff(2)) + R.HeatBatt().Eff(2) + p.QVV.Eff(2);
    // The floor matters only when room heating and coil together are negative: -5 + 2 + 4 gives 1,
    // which is raised to the hot-water power 4.
    if (p.QVV.Eff(1) > P1)
        P1 = p.QVV.Eff(1);
    if (p.QVV.Eff(2) > P2)
        P2 = p.QVV.Eff(2);
    const double E1 = double(R.HeatRad().Ene(1)) + R.HeatBatt().Ene(1) + hotWaterDay;
    const double E2 = double(R.HeatRad().Ene(2)) + R.HeatBatt().Ene(2) + hotWaterNight;
    setParts(R.TotalHeat(), P1, P2, E1, E2);
}

// The year's simple hot-water energy of a day part, Wh/m² (the input is kWh/m² and a per-cent share).
float yearHotWater(const Project &p, bool day) {
    const double share = day ? double(p.QVV.HotWaterFord) : 100.0 - p.QVV.HotWaterFord;
    // The factor 10 is 1000 Wh per kWh divided by 100 per cent. With 25 kWh/m² and a day share of
    // 60, the day gets 25 * 10 * 60 = 15000 Wh/m² and the night 10000.
    return single(double(p.QVV.Ene(0)) * 10.0 * share);
}

// An error here leaves the supply energy half summed: the run that called it fails with this reason
// instead of showing those figures.
void reportFailure(DiagnosticSink &sink, const char *step, const vb::RuntimeError &e) {
    sink.report({Severity::Error, step, {{kRunErrorText, {}}, {0, e.what()}}});
}

// The opening of the cooling side, the same in the monthly step and the year's balance: building cooling
// from the coil, the effective cooling factor, the supply-air heating and the chillers. Gives the flags.
CoolingFlags coolingSideStart(ResultatClass &R, const Project &p, const SupplyEnergyInputs &in,
                              SupplyEnergyState &state) {
    // The sign is turned because CoolCh counts the other way. This must come before the callers
    // clear CoolCh for a system without cooling; BuildingCool therefore keeps the coil's value
    // even then.
    setPartsOf(R.BuildingCool(), R.CoolCh(), -1.0f);
    const CoolingFlags f = CoolingFlagsOf(p);
    // The previous factor is passed in and the answer stored back, so the result can depend on an
    // earlier call when both day types are district cooling. CoolingFlagsOf then rules out chiller
    // cooling, and the kept value is not used here.
    state.EffectiveCoolFactor = EffectiveCoolFactorOf(p, in.ChillerElByDayType, state.EffectiveCoolFactor);
    const float F = state.EffectiveCoolFactor;
    if (f.NoSupplyAir)
        clear(R.HeatBatt());
    else
        CombineComponentParts(R.HeatBatt());
    // Both results are built from the electricity and district parts as the flow calculation left
    // them, before closeCoolingParts combines or clears those parts.
    setMachineCooling(R.CoolMach(), f.NoCooling, f, F, R.CoolMachEl(), R.CoolMachDi());
    setMachineCooling(R.CoolMachWater(), f.NoWaterCooling, f, F, R.CoolMachWaterEl(), R.CoolMachWaterDi());
    return f;
}

void supplyEnergy(ResultStore &store, int dayType, int month, const SupplyEnergyInputs &in,
                  SupplyEnergyState &state) {
    // Checked before the store is touched, so a bad index changes no result.
    if (dayType < 0 || dayType > 2 || month < 0 || month > 12)
        throw vb::SubscriptOutOfRange();
    const Project &p = in.project;
    ResultatClass &R = store.ResultatByMonth(dayType, month);

    // Heat side.
    const double monthShare = double(DaysInMonth(static_cast<std::int16_t>(month))) / 365.0;
    // Manual design powers replace only the powers; the energies in the result stay as calculated.
    if (p.DimEffektManual != 0) {
        const DesignHeatPowers &d = in.design;
        for (int part = 1; part <= 2; ++part) {
            R.BuildingHeat().setEff(part, d.BuildingHeat[part - 1]);
            R.HeatRad().setEff(part, d.HeatRad[part - 1]);
            R.HeatBatt().setEff(part, d.HeatBatt[part - 1]);
            R.HeatHX().setEff(part, d.HeatHX[part - 1]);
        }
    } else {
        // Without manual powers, the radiators must cover the building's need and the secondary
        // heat together. The energies below are summed this way in both cases.
        for (int part = 1; part <= 2; ++part)
            R.HeatRad().setEff(part, single(double(R.BuildingHeat().Eff(part)) + R.SecHeat().Eff(part)));
    }
    renew(R.BuildingHeat());
    renew(R.HeatBatt());
    renew(R.HeatHX());
    for (int part = 1; part <= 2; ++part)
        R.HeatRad().setEne(part, single(double(R.BuildingHeat().Ene(part)) + R.SecHeat().Ene(part)));

    const bool periods = monthlyPeriods(p);
    const ExtraElSums extra = extraElSums(p);
    // Example for a 31-day month: 12000 Wh/m² a year gives 12000 * 10 / 24 * 31 / 365, about 425
    // by day, and about 595 by night.
    double elDay = double(extra.energy) * kDayShare * monthShare;
    double elNight = double(single(double(extra.energy) * kNightShare)) * monthShare;
    if (periods) {
        const double w = monthRunWeight(p, 6, month);
        elDay *= w;
        elNight *= w;
    }
    setParts(R.ExtraEl(), extra.power, extra.power, elDay, elNight);

    if (in.hotWater.inUse) {
        // These values are already monthly, so neither the month's share nor the operating weight
        // is applied to them.
        const auto &Qm = in.hotWater.Qm;
        setParts(R.HotWater(), Qm(month, 1), Qm(month, 2), Qm(month, 3), Qm(month, 4));
    } else {
        // The month's share of the year's hot water, in the year's unit, so the months sum to the year.
        double day = double(yearHotWater(p, true)) * monthShare;
        double night = double(yearHotWater(p, false)) * monthShare;
        if (periods) {
            const double w = monthRunWeight(p, 5, month);
            day *= w;
            night *= w;
        }
        setParts(R.HotWater(), p.QVV.Eff(1), p.QVV.Eff(2), day, night);
    }
    // HotWater must be filled first, since its energies go into the total whichever input supplied
    // them.
    setTotalHeat(R, p, R.HotWater().Ene(1), R.HotWater().Ene(2));
    renew(R.HeatRad());

    // Cooling side.
    const CoolingFlags f = coolingSideStart(R, p, in, state);
    if (f.NoCooling) {
        for (FysikalClass *x :
             {&R.CoolMach(), &R.CoolBatt(), &R.CoolNeed(), &R.CoolHX(), &R.CoolCh(), &R.CoolTotal()})
            clear(*x);
    } else {
        for (FysikalClass *x : {&R.CoolMach(), &R.CoolBatt(), &R.CoolNeed(), &R.CoolHX(), &R.CoolCh()})
            CombineComponentParts(*x);
        if (f.NoWaterCooling)
            setPartsOf(R.CoolTotal(), R.CoolBatt());
        else
            setSumOf(R.CoolTotal(), R.CoolMachWater(), R.CoolBatt());
    }
    closeCoolingParts(R, f);

    // Electricity side.
    for (FysikalClass *x : {&R.HotWater(), &R.ExtraEl(), &R.HeatHX(), &R.HeatBatt()})
        CombineComponentParts(*x);
    // The order is fixed: position k is also the index into MonthRunGains and MonthRunFactor.
    const std::array<FysikalClass *, 3> loads{&R.LightPart(), &R.PersonPart(), &R.AuxPart()};
    for (int k = 1; k <= 3; ++k) {
        FysikalClass &load = *loads[k - 1];
        if (periods) {
            // The energy is rebuilt from the stored gains rather than scaled in place, so
            // repeating the call does not apply the monthly factor twice.
            for (int part = 1; part <= 2; ++part)
                load.setEne(part, single(double(store.MonthRunGains.at(part).at(k).at(month)) *
                                         p.MonthRunFactor(k, month)));
        }
        CombineComponentParts(load);
        if (k == 1)
            CombineComponentParts(R.FanPart());
    }
    CombineComponentParts(R.SecHeat());
    ElSums el = electricitySums(R);
    // The water-borne chillers count only when both chiller and water-borne cooling are allowed.
    if (!f.NoChillerCooling) {
        addChillerEl(el, R.CoolMachEl());
        if (!f.NoWaterCooling)
            addChillerEl(el, R.CoolMachWaterEl());
    }
    setParts(R.ElTotal(), el.P[0], el.P[1], el.E[0], el.E[1]);

    // Final cooling totals: with different day-type factors the machine cooling takes the call's own one.
    if (p.Qe_CoolFactor(1) != p.Qe_CoolFactor(2)) {
        // The run's effective factor is a blend or belongs to one day type, so it is replaced
        // here. Kinds of cooling that are not allowed were cleared above and add 0, which is why
        // no flags are tested.
        const double cf = coolFactor(p, dayType);
        const FysikalClass &el2 = R.CoolMachEl();
        const FysikalClass &di = R.CoolMachDi();
        setParts(R.CoolMach(), el2.Eff(1) * cf + di.Eff(1), el2.Eff(2) * cf + di.Eff(2),
                 el2.Ene(1) * cf + di.Ene(1), el2.Ene(2) * cf + di.Ene(2));
    }
    // Cleared parts add 0, so this one sum also fits systems without water-borne cooling, where
    // only the coil is left, and those without cooling, where the total is 0.
    setSumOf(R.CoolTotal(), R.CoolMachWater(), R.CoolBatt());
}

void supplyEnergyBalance(ResultatClass &R, const SupplyEnergyInputs &in, const SupplyBalanceTables &t,
                         SupplyEnergyState &state) {
    const Project &p = in.project;
    // Set before the work starts, so it stays true even when the balance ends in an error.
    state.SupplyBalanceDone = true;

    if (p.DimEffektManual != 0) {
        const DesignHeatPowers &d = in.design;
        for (int part = 1; part <= 2; ++part) {
            R.SecHeat().setEff(part, 0.0);
            R.HeatBatt().setEff(part, d.HeatBatt[part - 1]);
            R.HeatHX().setEff(part, d.HeatHX[part - 1]);
            R.HeatRad().setEff(part, d.HeatRad[part - 1]);
            // BuildingHeat takes the radiator power, not its own design value: HeatRad is summed
            // again below as BuildingHeat plus SecHeat, and with SecHeat at 0 that gives the
            // chosen radiator power back.
            R.BuildingHeat().setEff(part, d.HeatRad[part - 1]);
        }
    } else {
        for (int part = 1; part <= 2; ++part) {
            // The year's design power is the largest value met in any class of the run, taken
            // separately for each component and day part, so the peaks need not come from the same
            // class.
            R.BuildingHeat().setEff(part, largestMagnitude(t.DayTypeHeatTables, kHeatPowerBuilding, part, t));
            R.SecHeat().setEff(part, largestMagnitude(t.DayTypeHeatTables, kHeatPowerSecondary, part, t));
            R.HeatBatt().setEff(part, largestMagnitude(t.DayTypeHeatTables, kHeatPowerCoil, part, t));
            R.HeatHX().setEff(part, largestMagnitude(t.DayTypeHeatTables, kHeatPowerRecovery, part, t));
        }
    }
    const float cf1 = coolFactor(p, 1);
    for (int part = 1; part <= 2; ++part) {
        const float batt = largestMagnitude(t.DayTypeHeatTablesV, 0, part, t);
        const float water = largestMagnitude(t.DayTypeHeatTablesV, 1, part, t);
        R.CoolBatt().setEff(part, batt);
        // Electricity is cooling divided by the factor of day type 1. A stored factor of 0 has
        // become 0.01, so 20 W/m² gives about 2000, while a factor between 0 and 0.01 or a
        // negative one gives 0.
        R.CoolMachEl().setEff(part, cf1 < 0.01f ? 0.0f : single(double(batt) / cf1));
        R.CoolMachWater().setEff(part, water);
        R.CoolMachWaterEl().setEff(part, cf1 < 0.01f ? 0.0f : single(double(water) / cf1));
    }
    for (FysikalClass *x : {&R.BuildingHeat(), &R.SecHeat(), &R.HeatBatt(), &R.HeatHX()})
        renew(*x);
    for (int part = 1; part <= 2; ++part)
        R.HeatRad().setEne(part, single(double(R.BuildingHeat().Ene(part)) + R.SecHeat().Ene(part)));
    for (int part = 1; part <= 2; ++part)
        R.HeatRad().setEff(part, single(double(R.BuildingHeat().Eff(part)) + R.SecHeat().Eff(part)));
    renew(R.HeatRad());
    for (FysikalClass *x : {&R.CoolBatt(), &R.CoolMachEl(), &R.CoolMachWater(), &R.CoolMachWaterEl()})
        renew(*x);

    const ExtraElSums extra = extraElSums(p);
    // The same power holds day and night, while the energy is split 5 to 7: 12000 Wh/m² becomes
    // 5000 and 7000.
    setParts(R.ExtraEl(), extra.power, extra.power, extra.energy * kYearDayShare,
             extra.energy * kYearNightShare);

    const float hwDay = yearHotWater(p, true);
    const float hwNight = yearHotWater(p, false);
    if (in.hotWater.inUse) {
        const auto &q = in.hotWater.q;
        setParts(R.HotWater(), q(1), q(2), q(3), q(4));
    } else {
        setParts(R.HotWater(), p.QVV.Eff(1), p.QVV.Eff(2), hwDay, hwNight);
    }
    setTotalHeat(R, p, hwDay, hwNight);
    renew(R.HeatRad());

    const CoolingFlags f = coolingSideStart(R, p, in, state);
    for (FysikalClass *x : {&R.CoolMach(), &R.CoolBatt(), &R.CoolNeed(), &R.CoolHX(), &R.CoolCh()}) {
        if (f.NoCooling)
            clear(*x);
        else
            CombineComponentParts(*x);
    }
    closeCoolingParts(R, f);
    for (FysikalClass *x :
         {&R.HeatBatt(), &R.LightPart(), &R.FanPart(), &R.PersonPart(), &R.AuxPart(), &R.SecHeat()})
        CombineComponentParts(*x);

    ElSums el = electricitySums(R);
    if (!f.NoChillerCooling)
        addChillerEl(el, R.CoolMachEl());
    // No chiller flag is needed here: without chiller cooling, closeCoolingParts has already
    // cleared CoolMachWaterEl.
    if (!f.NoWaterCooling)
        addChillerEl(el, R.CoolMachWaterEl());
    CombineComponentParts(R.SolCellPart());
    // Solar cells reduce only the energies; the powers remain those of the loads. The net energy
    // can be negative when the cells give more than is used.
    if (t.hasSolarCellUnit) {
        el.E[0] -= R.SolCellPart().Ene(1);
        el.E[1] -= R.SolCellPart().Ene(2);
    }
    setParts(R.ElTotal(), el.P[0], el.P[1], el.E[0], el.E[1]);
    setSumOf(R.CoolTotal(), R.CoolMachWater(), R.CoolBatt());
}

} // namespace

CoolingFlags CoolingFlagsOf(const Project &p) {
    // Without the weekday and holiday split only day type 1 counts, so settings left in day type 2
    // have no effect.
    const int last = p.AirWeekdayHolidaySplit == 1 ? 2 : 1;
    bool allNoSupply = true;
    bool allNoUpper = true;
    bool anyDistrict = false;
    bool anyChiller = false;
    bool anyWater = false;
    for (int d = 1; d <= last; ++d) {
        const std::int16_t s = p.Qe_Systemval(d);
        allNoSupply = allNoSupply && (s == 4 || s == 5);
        allNoUpper = allNoUpper && p.Qe_SupplyAirTemp_high(d) == kNoUpperSupplyTemp;
        // A factor of exactly 1 marks district cooling. With the factors 1 and 3 on split day
        // types, both district and chiller cooling are allowed.
        anyDistrict = anyDistrict || p.Qe_CoolFactor(d) == 1.0f;
        anyChiller = anyChiller || p.Qe_CoolFactor(d) != 1.0f;
        anyWater = anyWater || s == 3;
    }
    CoolingFlags f;
    f.NoSupplyAir = allNoSupply;
    // No cooling forces the three flags below as well, so callers can test each one alone.
    f.NoCooling = allNoSupply || allNoUpper;
    f.NoDistrictCooling = !(anyDistrict && !f.NoCooling);
    f.NoChillerCooling = !(anyChiller && !f.NoCooling);
    f.NoWaterCooling = !(anyWater && !f.NoCooling);
    return f;
}

float EffectiveCoolFactorOf(const Project &p, const vb::OffsetArray<float, 1, 2> &W, float previous) {
    const float cf1 = coolFactor(p, 1);
    const float cf2 = coolFactor(p, 2);
    if (p.AirWeekdayHolidaySplit != 1)
        return cf1;
    if (cf1 == 1.0f || cf2 == 1.0f) {
        // With one district-cooled day type the factor is the other one's: 1 and 3 give 3. When
        // both are 1, neither test applies and the previous factor stays.
        float F = previous;
        if (cf1 != 1.0f)
            F = cf1;
        if (cf2 != 1.0f)
            F = cf2;
        return F;
    }
    const double w1 = W(1);
    const double w2 = W(2);
    // The weights are the chillers' electricity: factors 3 and 2 with weights 100 and 50 give 400
    // / 150, about 2.67. The threshold avoids dividing by a sum near zero.
    if (single(w1 + w2) > 0.001f)
        return single((double(cf1) * w1 + double(cf2) * w2) / (w1 + w2));
    // With hardly any electricity to weigh by, five weekdays and two holidays are used: factors 3
    // and 2 give 19 / 7, about 2.71.
    return single((5.0 * cf1 + 2.0 * cf2) / 7.0);
}

bool CalcSupplyEnergy(ResultStore &store, int dayType, int month, const SupplyEnergyInputs &in,
                      SupplyEnergyState &state, DiagnosticSink &sink) {
    try {
        supplyEnergy(store, dayType, month, in, state);
        // True means that each component was settled. After false, the result and the state may
        // hold a mix of new and old values.
        return true;
    } catch (const vb::RuntimeError &e) {
        reportFailure(sink, "CalcSupplyEnergy", e);
        return false;
    }
}

bool CalcSupplyEnergyBalance(ResultatClass &r, const SupplyEnergyInputs &in,
                             const SupplyBalanceTables &tables, SupplyEnergyState &state,
                             DiagnosticSink &sink) {
    try {
        supplyEnergyBalance(r, in, tables, state);
        return true;
    } catch (const vb::RuntimeError &e) {
        reportFailure(sink, "CalcSupplyEnergyBalance", e);
        return false;
    }
}

} // namespace qel
