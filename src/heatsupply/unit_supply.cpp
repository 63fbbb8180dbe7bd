// The supply calculation of one unit for one outdoor-temperature class, its preparation before a run, and
// the dispatch of an ordinary heater's power over the kinds of demand.
#include "heatsupply/primar_energi_units.h"

#include <cmath>

namespace qel::heat {

namespace {

float cosDeg(float angle) {
    return static_cast<float>(std::cos(static_cast<double>(angle) * 3.14159265358979323846 / 180.0));
}

float sinDeg(float angle) {
    return static_cast<float>(std::sin(static_cast<double>(angle) * 3.14159265358979323846 / 180.0));
}

// Adds or takes off whole turns until the angle lies in 0 to 360: -90 becomes 270 and 725 becomes
// 5. Both ends are kept, so 360 stays 360 and is not turned into 0.
int wrapDegrees(int x) {
    while (x < 0)
        x += 360;
    while (x > 360)
        x -= 360;
    return x;
}

} // namespace

// Turns the unit's settings into the working values read later: SolarProdFast takes the angles,
// sine, cosine and InclinationFak5s from here, and heatPumpPreparation takes LimitedPowerTemp. It
// therefore has to run after a change of inclination, direction or power limit and before the
// classes are calculated.
void PrimärEnergiUnits::Right() {
    InclinationWork = static_cast<float>(wrapDegrees(SolarInClin));
    DirectionWork = static_cast<float>(wrapDegrees(SolarDirection));
    InclinationPart2 = cosDeg(InclinationWork);
    InclinationPart3 = sinDeg(InclinationWork);
    // The factor falls linearly from 1 to 0 over the first quarter turn and starts again near 1 in
    // each quarter after it: 45° gives 0.5, 90° gives 0 and 120° gives 60 / 90 = 0.67. Up to 90°
    // SolarProdFast uses it as the weight of the horizontal diffuse radiation.
    const float x = InclinationWork;
    if (x <= 90.0f)
        InclinationFak5s = (90.0f - x) / 90.0f;
    else if (x <= 180.0f)
        InclinationFak5s = (180.0f - x) / 90.0f;
    else if (x <= 270.0f)
        InclinationFak5s = (270.0f - x) / 90.0f;
    else if (x <= 360.0f)
        InclinationFak5s = (360.0f - x) / 90.0f;
    else
        InclinationFak5s = 0.0f;
    if (Limited == 1) {
        if (LimitedPowerType == 1)
            LimitedPowerTemp = static_cast<float>(LimitedPower / (LimitedPowerTypeData + 1e-20));
    } else {
        LimitedPower = 1e14f; // no limit
    }
    ExtraTabA_.fill(0.0f);
    ExtraTabB_.fill(0.0f);
    ExtraTabC_.fill(0.0f);
    ExtraRowA_.fill(0.0f);
    ExtraRowB_.fill(0.0f);
    ExtraRowC_.fill(0.0f);
}

// Writes one figure to every day part and kind of the production table, index 0 included, so no
// totalling is needed afterwards. CalcForTemp clears this table for its class, so a value set
// before that call is lost.
void PrimärEnergiUnits::SetSolarCellPower(float SolarPower, int FTempI) {
    for (int p = 0; p <= 2; ++p)
        for (int k = 0; k <= 3; ++k)
            DayPower_.at(2, p, k, FTempI) = SolarPower;
}

// Takes one class from demand to booked supply: recordPowerNeeds clears the tables and books the
// demand, the branch for the technology works out PowerProd and PowerCons, and recordSupply stores
// them. Powerneed is changed in place, and what is left in it is the demand the units after this
// one meet.
void PrimärEnergiUnits::CalcForTemp(HeatRun &run, int FTempI, PowerTable &Powerneed, PowerTable &PowerProd,
                                    PowerTable &PowerCons, float &ToMuch) {
    if (FTempI < -100 || FTempI > 100)
        throw vb::SubscriptOutOfRange();
    const int T = FTempI;
    DoByKind_[1] = DoRad;
    DoByKind_[2] = DoVent;
    DoByKind_[3] = DoWater;

    // The class index is halved for the interpolation, so index -15 is looked up as -7.5; the cast
    // to float comes first, since an integer division would drop the half.
    if (LimetedSourcePower == 1)
        LimetedSourcePowerValue =
            InterpolateLinearClamped(static_cast<float>(T) / 2.0f, -10.0f, 10.0f, LimetedSourcePowerValue_v,
                                     LimetedSourcePowerValue_s);

    const float TotalPowerNeeds = recordPowerNeeds(T, Powerneed, PowerProd);

    if (TotalPowerNeeds == 0.0f) {
        // Only the kinds this unit serves are settled here; a demand of a kind it does not serve stays for
        // the units after it.
        for (int p = 1; p <= 2; ++p)
            for (int k = 1; k <= 3; ++k) {
                PowerProd(p, k) = 0.0f;
                PowerCons(p, k) = 0.0f;
                if (DoByKind_[k] == 1)
                    Powerneed(p, k) = 0.0f;
            }
    } else {
        // Production is divided by this product to get the purchase, so a product near zero is
        // replaced by a small positive number to keep the quotient finite.
        float EnergyPart = Efficiency * Energy;
        if (std::fabs(EnergyPart) < 1e-7f)
            EnergyPart = 1e-7f;
        switch (Heater_TypeNr) {
        case 0:
        case 1: {
            const float factor = LimitedPower / TotalPowerNeeds;
            Distrub(Limited, LimitedPower, TotalPowerNeeds, EnergyPart, factor, Powerneed, PowerProd,
                    PowerCons);
            break;
        }
        case 2: {
            float limits[3] = {0.0f, 0.0f, 0.0f};
            heatPumpPreparation(run, T, Powerneed, limits);
            DistrubHeatPump(&run, T, 1, limits, EnergyPart, Powerneed, PowerProd, PowerCons);
            break;
        }
        case 3: {
            solarCollectorSupply(run, T, TotalPowerNeeds, EnergyPart, Powerneed, PowerProd, PowerCons,
                                 ToMuch);
            // A solar collector buys nothing.
            for (int p = 1; p <= 2; ++p)
                for (int k = 1; k <= 3; ++k)
                    PowerCons(p, k) = 0.0f;
            break;
        }
        default:
            // An unknown technology delivers and buys nothing; the consumption of the unit before it in the
            // same class must not be booked a second time.
            for (int p = 1; p <= 2; ++p)
                for (int k = 1; k <= 3; ++k)
                    PowerCons(p, k) = 0.0f;
            break;
        }
    }

    recordSupply(run, T, Powerneed, PowerProd, PowerCons);
}

// The demand of class T into the day-power table; the total of the kinds this unit serves.
float PrimärEnergiUnits::recordPowerNeeds(int T, const PowerTable &Powerneed, PowerTable &PowerProd) {
    // The five tables are 1 demand, 2 production, 3 purchase, 4 production over purchase and 5
    // heat taken from the source. Clearing them first matters for table 5: sourceHeat writes only
    // the served kinds and adds up the others as they stand.
    for (int q = 1; q <= 5; ++q)
        for (int p = 0; p <= 2; ++p)
            for (int k = 0; k <= 3; ++k)
                DayPower_(q, p, k, T) = 0.0f;

    float TotalPowerNeeds = 0.0f;
    for (int p = 1; p <= 2; ++p) {
        float sum = 0.0f;
        for (int k = 1; k <= 3; ++k) {
            DayPower_(1, p, k, T) = Powerneed(p, k);
            sum += Powerneed(p, k);
            // Kinds the unit does not serve are part of the booked sum at index 0, but neither of
            // the returned total nor of the maxima. With 5 and 3 needed and only the first served,
            // the sum grows by 8 and the total by 5.
            if (DoByKind_[k] == 1) {
                TotalPowerNeeds += Powerneed(p, k);
                if (Powerneed(p, k) > PowerMax_(1, p, k))
                    PowerMax_(1, p, k) = Powerneed(p, k);
            }
            PowerProd(p, k) = 0.0f;
        }
        DayPower_(1, p, 0, T) = sum;
    }
    // Index 0 of the day parts holds the larger of the two parts, not their sum.
    for (int k = 0; k <= 3; ++k)
        DayPower_(1, 0, k, T) = MaxOf(DayPower_(1, 1, k, T), DayPower_(1, 2, k, T));
    return TotalPowerNeeds;
}

// A solar collector serves the hot water, as far as the sun of class T gives.
void PrimärEnergiUnits::solarCollectorSupply(HeatRun &run, int T, float TotalPowerNeeds, float EnergyPart,
                                             PowerTable &Powerneed, PowerTable &PowerProd,
                                             PowerTable &PowerCons, float &ToMuch) {
    if (!run.in.solar)
        run.problems.note(run.problems.noSunData, run.currentUnit, static_cast<std::int16_t>(T));
    const float P = SolarProdFast(T, run) / 1000.0f;
    if (run.in.TempOfClass(2, T) >= OutdoorTempMin && P > 0.0f) {
        if (SolarOptimation != 1.0f) {
            if (TotalPowerNeeds > 1e-7f && P > 1e-7f)
                Distrub(1, P, TotalPowerNeeds, EnergyPart, P / TotalPowerNeeds, Powerneed, PowerProd,
                        PowerCons);
        } else {
            // Mean hot-water power over 24 hours, the first day part weighing 10 hours and the
            // second 14: needs of 2.4 and 1.2 give (16.8 + 24) / 24 = 1.7.
            const float M = (14.0f * Powerneed(2, 3) + 10.0f * Powerneed(1, 3)) / 24.0f;
            if (P > M) {
                // More sun than mean demand: the excess is added to what earlier calls left in
                // ToMuch, and the pump counts only for the share M / P of the time. With M 1.7 and
                // P 3.4 that is 12 of 24 hours, split into 5 and 7.
                ToMuch = ToMuch + P - M;
                for (int p = 1; p <= 2; ++p) {
                    PowerProd(p, 3) = M + M * (SolarCirkPumpEff * SolarCirkPumpCap) / P;
                    Powerneed(p, 3) = 0.0f;
                }
                UseTime_(0, 3) = vb::CInt(M * 24.0f / P);
                UseTime_(1, 3) = vb::CInt(UseTime_(0, 3) * 10.0f / 24.0f);
                UseTime_(2, 3) = vb::CInt(UseTime_(0, 3) * 14.0f / 24.0f);
            } else {
                // No more sun than demand: the collector runs all hours, and both day parts are
                // left with the same remainder, for M 1.7 and P 1.0 a need of 0.7 each.
                for (int p = 1; p <= 2; ++p) {
                    PowerProd(p, 3) = SolarCirkPumpEff * SolarCirkPumpCap + P;
                    Powerneed(p, 3) = M - P;
                }
                UseTime_(0, 3) = 24;
                UseTime_(1, 3) = 10;
                UseTime_(2, 3) = 14;
            }
            for (int p = 1; p <= 2; ++p) {
                PowerProd(p, 1) = 0.0f;
                PowerProd(p, 2) = 0.0f;
            }
        }
    }
}

// Production, purchase and their ratio of class T into the day-power table and the maxima.
void PrimärEnergiUnits::recordSupply(HeatRun &run, int T, const PowerTable &Powerneed,
                                     const PowerTable &PowerProd, const PowerTable &PowerCons) {
    bool finite = true;
    for (int p = 1; p <= 2; ++p) {
        DayPower_(2, p, 0, T) = 0.0f;
        DayPower_(3, p, 0, T) = 0.0f;
        DayPower_(4, p, 0, T) = 0.0f;
        for (int k = 1; k <= 3; ++k) {
            const float prod = PowerProd(p, k);
            const float cons = PowerCons(p, k);
            finite = finite && std::isfinite(prod) && std::isfinite(cons) && std::isfinite(Powerneed(p, k));
            if (prod > PowerMax_(2, p, k))
                PowerMax_(2, p, k) = prod;
            if (cons > PowerMax_(3, p, k))
                PowerMax_(3, p, k) = cons;
            DayPower_(2, p, k, T) = prod;
            DayPower_(3, p, k, T) = cons;
            DayPower_(4, p, k, T) = std::fabs(cons) < 0.00001f ? 0.0f : prod / cons;
            DayPower_(2, p, 0, T) += prod;
            DayPower_(3, p, 0, T) += cons;
        }
        // The overall ratio comes from the sums and not from the single ratios: 9 / 3 and 1 / 1
        // give 10 / 4 = 2.5, where their mean would be 2.
        const float consSum = DayPower_(3, p, 0, T);
        DayPower_(4, p, 0, T) = std::fabs(consSum) < 0.00001f ? 0.0f : DayPower_(2, p, 0, T) / consSum;
    }
    for (int q = 2; q <= 4; ++q)
        for (int k = 0; k <= 3; ++k)
            DayPower_(q, 0, k, T) = MaxOf(DayPower_(q, 1, k, T), DayPower_(q, 2, k, T));
    if (!finite)
        run.problems.note(run.problems.notFinite, run.currentUnit, static_cast<std::int16_t>(T));
}

// A pump with COP 4 that delivers 8 takes 2 as electricity and (1 - 1/4) * 8 = 6 from the source.
// A COP of 0 books 0 in place of a division by zero.
void PrimärEnergiUnits::sourceHeat(int T, const PowerTable &W) {
    for (int p = 1; p <= 2; ++p) {
        float sum = 0.0f;
        for (int k = 1; k <= 3; ++k) {
            if (DoByKind_[k] == 1) {
                const float cop = COPResAll_(p, k);
                DayPower_(5, p, k, T) = cop == 0.0f ? 0.0f : (1.0f - 1.0f / cop) * W(p, k);
            }
            sum += DayPower_(5, p, k, T);
        }
        DayPower_(5, p, 0, T) = sum;
    }
}

void PrimärEnergiUnits::heatPumpPreparation(HeatRun &run, int T, const PowerTable &Powerneed,
                                            float limits[3]) {
    limits[1] = LimitedPowerTemp;
    limits[2] = LimitedPowerTemp;
    // The trial demand is a copy, since the search below scales it while Powerneed must stay whole
    // for the dispatch.
    PowerTable W = Powerneed;
    CalcHeatPumpCOPAll(0, T, W, run);
    sourceHeat(T, W);

    if (LimetedSourcePower == 1) {
        for (int p = 1; p <= 2; ++p) {
            if (!(DayPower_(5, p, 0, T) > LimetedSourcePowerValue))
                continue;
            if (LimetedSourcePowerValue <= 0.0001f) {
                for (int k = 1; k <= 3; ++k)
                    W(p, k) = 0.0f;
                if (EfficencyMode == 1)
                    CalcHeatPumpCOPAll(0, T, W, run);
                for (int k = 0; k <= 3; ++k)
                    DayPower_(5, p, k, T) = 0.0f;
                limits[p] = 0.0f;
                continue;
            }
            // Scale the demand of this day part until the source gives what it can.
            float factor = 1.0f, step = 1.0f;
            // Bisection on the share of the demand: the first round goes down to 0.5, the next
            // ones up or down by 0.25, 0.125 and so on, until the source heat is within 1 % of the
            // limit or 11 rounds are done. At a fixed COP of 4, a demand of 8 and a source limit
            // of 4.5, the tries are 0.5 (source 3) and 0.75 (source 4.5).
            int count = 0;
            for (;;) {
                step /= 2.0f;
                ++count;
                if (LimetedSourcePowerValue < DayPower_(5, p, 0, T))
                    factor -= step;
                else
                    factor += step;
                for (int k = 1; k <= 3; ++k)
                    W(p, k) = factor * Powerneed(p, k);
                // In this mode the COP is worked out anew for the scaled demand, before sourceHeat
                // reads it. W covers both day parts, so the scaled demand of the first stays in
                // force while the second is searched.
                if (EfficencyMode == 1)
                    CalcHeatPumpCOPAll(0, T, W, run);
                sourceHeat(T, W);
                const float source = DayPower_(5, p, 0, T);
                if (std::fabs(source - LimetedSourcePowerValue) / LimetedSourcePowerValue < 0.01f ||
                    count >= 11)
                    break;
            }
            if (DayPower_(5, p, 0, T) <= 0.0001f) {
                limits[p] = 0.0f;
            } else {
                // The source limit is handed on as electric power: a scaled demand of 6 at COP 4
                // allows 1.5, unless the unit's own limit is lower.
                float electric = 0.0f;
                for (int k = 1; k <= 3; ++k)
                    if (DoByKind_[k] == 1 && COPResAll_(p, k) != 0.0f)
                        electric += W(p, k) / COPResAll_(p, k);
                limits[p] = LimitedPowerTemp < electric ? LimitedPowerTemp : electric;
            }
        }
    }
    for (int k = 0; k <= 3; ++k)
        DayPower_(5, 0, k, T) = MaxOf(DayPower_(5, 1, k, T), DayPower_(5, 2, k, T));
}

void PrimärEnergiUnits::Distrub(std::int16_t MyLimited, float MyLimitedPower, float MyTotalPowerNeeds,
                                float MyEnergyPart, float MyTotalPowerNeedsFactor, PowerTable &Powerneed,
                                PowerTable &PowerProd, PowerTable &PowerCons) const {
    auto purchase = [&](int d, int k) {
        PowerCons(d, k) = Heater_TypeNr == 3 ? 0.0f : PowerProd(d, k) / MyEnergyPart;
    };
    auto serveFully = [&](int d, int k) {
        PowerProd(d, k) = Powerneed(d, k);
        Powerneed(d, k) = 0.0f;
    };
    auto priorSum = [&](int k) { return Prior_(1, k) + Prior_(2, k) + Prior_(3, k); };

    // The limit is compared with the total of both day parts. A limit exactly equal to it fails
    // this test and the one for the proportional cut, and goes on to the level-by-level share or
    // to the zeros.
    if (MyLimited == 0 || MyLimitedPower > MyTotalPowerNeeds) {
        // A: not limited; the circuits named by Connect decide.
        for (int d = 1; d <= 2; ++d) {
            auto apart = [&](int k) {
                if (priorSum(k) >= 1)
                    serveFully(d, k);
                else
                    PowerProd(d, k) = 0.0f;
            };
            if (Connect == 1) {
                apart(1);
                apart(2);
                apart(3);
            } else if (Connect == 12) {
                if (priorSum(1) + priorSum(2) >= 1) {
                    serveFully(d, 1);
                    serveFully(d, 2);
                } else {
                    PowerProd(d, 1) = 0.0f;
                    PowerProd(d, 2) = 0.0f;
                }
                apart(3);
            } else if (Connect == 123) {
                if (priorSum(1) + priorSum(2) + priorSum(3) >= 1) {
                    serveFully(d, 1);
                    serveFully(d, 2);
                    serveFully(d, 3);
                } else {
                    for (int k = 1; k <= 3; ++k)
                        PowerProd(d, k) = 0.0f;
                }
            }
            for (int k = 1; k <= 3; ++k)
                purchase(d, k);
        }
        return;
    }
    if (MyTotalPowerNeeds > MyLimitedPower && Prior_(1, 1) == 1 && Prior_(1, 2) == 1 && Prior_(1, 3) == 1) {
        // B: a proportional cut, the same share for both day parts and all kinds.
        for (int d = 1; d <= 2; ++d)
            for (int k = 1; k <= 3; ++k) {
                // Production is taken before the demand is lowered: at a factor of 6 / 8 = 0.75 a
                // need of 4 gives 3 and leaves 1.
                PowerProd(d, k) = Powerneed(d, k) * MyTotalPowerNeedsFactor;
                Powerneed(d, k) = Powerneed(d, k) - PowerProd(d, k);
                purchase(d, k);
            }
        return;
    }
    if (Prior_(1, 1) + Prior_(1, 2) + Prior_(1, 3) > 0) {
        // C: level by level, each day part with the full limit.
        distrubByLevel(MyLimitedPower, MyEnergyPart, Powerneed, PowerProd, PowerCons);
        return;
    }
    // D: limited and nothing at the first level.
    for (int d = 1; d <= 2; ++d)
        for (int k = 1; k <= 3; ++k) {
            PowerProd(d, k) = 0.0f;
            PowerCons(d, k) = 0.0f;
        }
}

// Distrub's level-by-level share of a limited power, each day part with the full limit.
void PrimärEnergiUnits::distrubByLevel(float MyLimitedPower, float MyEnergyPart, PowerTable &Powerneed,
                                       PowerTable &PowerProd, PowerTable &PowerCons) const {
    auto purchase = [&](int d, int k) {
        PowerCons(d, k) = Heater_TypeNr == 3 ? 0.0f : PowerProd(d, k) / MyEnergyPart;
    };
    for (int d = 1; d <= 2; ++d) {
        // A kind is settled at the first level that names it and has demand, then closed. With a
        // limit of 6, kind 3 needing 4 at the first level gets 4; kinds 1 and 2, needing 5 and 3
        // at the second, share the remaining 2 by 2 / 8 and get 1.25 and 0.75.
        float remaining = MyLimitedPower;
        bool open[4] = {false, true, true, true};
        for (int p = 1; p <= 3; ++p) {
            std::int16_t flag[4] = {0, 0, 0, 0};
            for (int k = 1; k <= 3; ++k)
                flag[k] = open[k] ? Prior_(p, k) : 0;
            const float W = flag[2] * Powerneed(d, 2) + flag[1] * Powerneed(d, 1) + flag[3] * Powerneed(d, 3);
            if (W <= 0.0f)
                continue;
            const float share = W > remaining ? remaining / W : 1.0f;
            for (int k = 1; k <= 3; ++k) {
                if (!open[k])
                    continue;
                // Zero for now only: the kind stays open, and a later level that names it
                // overwrites this.
                if (flag[k] <= 0) {
                    PowerProd(d, k) = 0.0f;
                    PowerCons(d, k) = 0.0f;
                    continue;
                }
                PowerProd(d, k) = Powerneed(d, k) * share;
                remaining = remaining - PowerProd(d, k);
                Powerneed(d, k) = Powerneed(d, k) - PowerProd(d, k);
                purchase(d, k);
                open[k] = false;
            }
        }
        for (int k = 1; k <= 3; ++k)
            if (open[k]) {
                PowerProd(d, k) = 0.0f;
                PowerCons(d, k) = 0.0f;
            }
    }
}

} // namespace qel::heat
