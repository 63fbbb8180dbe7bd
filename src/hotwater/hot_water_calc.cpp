// The hot-water calculation: from the model's inputs to the yearly energy and volume, the heat given to
// the building, flows, the heater's lowest and design power, how long the storage tank lasts, the
// hot-water power per outdoor-temperature class and the texts of the detailed dialog.
//
// Heat of water: warming one litre by one kelvin takes 4.181 kJ, so a m³ warmed by dT takes
// 4.181 · dT MJ = 4.181 · dT / 3.6 kWh. Power from a flow in l/s is flow · 4.181 · dT kW.
//
// The storage tank holds water at the hot-water temperature and loses UA towards a room at 20 °C; the
// pipes lose HeatBalance_i towards the heated and HeatBalance_o towards the unheated zone. Together they
// make the year's standing loss.
#include "common/format_pattern.h"
#include "common/helper_services.h"
#include "common/interpolation.h"
#include "common/number_format.h"
#include "common/number_input.h"
#include "hotwater/hot_water_class.h"
#include "platform/vb.h"

#include <algorithm>
#include <cmath>

namespace qel {

namespace {

constexpr double kKJPerLitreKelvin = 4.181;
constexpr double kMJPerKWh = 3.6;
constexpr double kRoomTemp = 20; // °C around the storage tank

const char *const kNoHeatToBuilding = "Varmvattnet ger inget tillskott till värme i byggnadszonen_";
// The calculation's notes on missing or unusable data, in the user's language.
constexpr int kNoFloorAreaText = 7625;       // "The building's heated floor area is 0 m²: ..."
constexpr int kNoTemperatureRiseText = 7626; // "The hot water must be warmer than the cold water: ..."
constexpr int kNoDesignFlowText = 7627;      // "The number of flats or tapping points is missing: ..."
constexpr int kNoMaxFlowText = 7628;         // "The largest flow is missing: ..."
constexpr int kNoDesignPowerText = 7629;     // "The design power is missing: ..."
constexpr int kNoRecoveryTimeText = 7630;    // "The storage tank's data are missing: ..."
constexpr int kNotANumberText = 7631;        // "The calculation gave no valid number; ..."

// A number text of the power and flow routines read back as a number, whichever decimal sign it has.
double textNumber(const std::string &text) {
    return ValDot(text);
}

// A note of the calculation in the language of its surroundings.
std::string noteText(const HotWaterSurroundings &env, int textNo) {
    return env.texts ? env.texts->languageText(textNo) : std::string();
}

void addProblem(HotWaterResult &r, const HotWaterSurroundings &env, int textNo) {
    const std::string text = noteText(env, textNo);
    if (std::find(r.problems.begin(), r.problems.end(), text) == r.problems.end())
        r.problems.push_back(text);
}

} // namespace

void HotWater_Class::GetSommerPart(const HotWaterSurroundings &env) {
    // A temperature that is not a number sets no limit: the even split stands, as for one not set.
    if (SommerTemp == -999 || WinterTemp == -999 || !std::isfinite(SommerTemp) ||
        !std::isfinite(WinterTemp)) {
        SommerPart = 0.5f;
        WinterPart = 0.5f;
        return;
    }
    SommerTemp = Clamp(-49.0f, SommerTemp, 49.0f);
    WinterTemp = Clamp(-49.0f, WinterTemp, 49.0f);
    // Without the climate's classes the shares cannot be known: the stored ones stand, rather than shares
    // made up from empty tables and written back into the project.
    if (env.climate == nullptr || !env.climate->yearClassesKnown())
        return;
    const auto &cumulative = env.climate->ClassCumulativeShare;
    const auto &share = env.climate->ClassShare;

    double x = 2.0 * SommerTemp;
    int d = static_cast<int>(std::trunc(x));
    double f = x - d;
    double summer = 1 - cumulative.at(d) / 100.0;
    if (f < 0)
        summer -= f * share.at(d) / 100.0;
    if (f > 0)
        summer -= f * share.at(d + 1) / 100.0;
    SommerTempAndel = static_cast<float>(summer);

    x = 2.0 * WinterTemp;
    d = static_cast<int>(std::trunc(x));
    f = x - d;
    double winter = cumulative.at(d) / 100.0;
    if (f < 0)
        winter += f * share.at(d + 1) / 100.0;
    if (f > 0)
        winter += f * share.at(d) / 100.0;
    WinterTempAndel = static_cast<float>(winter);

    BetweenTempAndel = 1 - SommerTempAndel - WinterTempAndel;
    PartWinterTime = 100 - PartSummerTime;
    SommerPart = BetweenTempAndel / 2 + SommerTempAndel;
    SommerPartInv = SommerPart > 0.0001f ? 1 / SommerPart : 1E6f;
    WinterPart = BetweenTempAndel / 2 + WinterTempAndel;
    WinterPartInv = WinterPart > 0.0001f ? 1 / WinterPart : 1E6f;
}

float HotWater_Class::PartOfYearFactor(float x, float winterTemp, float sommerTemp, int t, int j) const {
    const auto &factors = result_.PartOfFactors;
    if (x > winterTemp && x >= sommerTemp)
        return factors.at(2).at(t).at(j);
    if (x <= winterTemp)
        return factors.at(1).at(t).at(j);
    const float s = (sommerTemp - x) / (sommerTemp - winterTemp);
    return (1 - s) * factors.at(2).at(t).at(j) + s * factors.at(1).at(t).at(j);
}

void HotWater_Class::SetDistrubFactors(const NumberFormat &format) {
    HotWaterResult &r = result_;
    auto &shares = r.PartShares;
    shares[0][0] = WinterPart;
    shares[0][1] = SommerPart;
    shares[1][0] = static_cast<float>(5.0 / 7);
    shares[1][1] = static_cast<float>(2.0 / 7);
    shares[2][0] = static_cast<float>(10.0 / 24);
    shares[2][1] = static_cast<float>(14.0 / 24);

    // The model keeps the shares in per cent; an automatic share is the part's share of the time. The year
    // parts are unknown until they have been worked out once; the even split stands for them until then.
    const bool yearPartsKnown = SommerPart + WinterPart > 0.0001f;
    if (PartNightTimeAuto == 1) {
        PartNightTime = static_cast<float>(14.0 / 24 * 100);
        r.controls.DistributionOverTime[2] = vb::CStr(PartNightTime, format.decimalSign);
    }
    if (PartWeekendTimeAuto == 1) {
        PartWeekendTime = static_cast<float>(2.0 / 7 * 100);
        r.controls.DistributionOverTime[1] = vb::CStr(PartWeekendTime, format.decimalSign);
    }
    if (PartSummerTimeAuto == 1) {
        PartSummerTime = yearPartsKnown ? SommerPart * 100 : 50.0f;
        r.controls.DistributionOverTime[0] = vb::CStr(PartSummerTime, format.decimalSign);
    }

    auto &f = r.DistrubFactors;
    f[0][0][0] = 1;
    f[2][0][0] = PartSummerTime / 100;
    f[1][0][0] = 1 - f[2][0][0];
    f[0][2][0] = PartWeekendTime / 100;
    f[0][1][0] = 1 - f[0][2][0];
    f[0][0][2] = PartNightTime / 100;
    f[0][0][1] = 1 - f[0][0][2];
    for (int y = 0; y <= 2; ++y)
        for (int w = 0; w <= 2; ++w)
            for (int d = 0; d <= 2; ++d)
                if ((y > 0) + (w > 0) + (d > 0) >= 2)
                    f[y][w][d] = f[y][0][0] * f[0][w][0] * f[0][0][d];

    r.DistrubFactorsMax.fill(0);
    r.DistrubFactorsCMax.fill(0);
    r.DistrubFactorsShowMax.fill(0);
    for (int y = 0; y <= 2; ++y)
        for (int w = 0; w <= 2; ++w)
            for (int d = 0; d <= 2; ++d) {
                float n = 1, dd = 1;
                if (y > 0) {
                    const float part = y == 1 ? WinterPart : SommerPart;
                    if (part > 0.0001f) {
                        n = 2 * shares[0][y - 1];
                    } else {
                        n = 1;
                        dd = 0;
                    }
                }
                if (w > 0)
                    n *= shares[1][w - 1];
                else if (dd == 1)
                    dd /= 2;
                if (d > 0)
                    n *= shares[2][d - 1];
                else if (dd == 1)
                    dd /= 2;
                r.PartOfFactors[y][w][d] = f[y][w][d] / n * dd * 2;
                r.DistrubFactorsC[y][w][d] = r.PartOfFactors[y][w][d] * f[y][w][d] / 2;
                r.DistrubFactorsShow[y][w][d] = f[y][w][d] * 100;
                if (y == 0)
                    continue;
                const int kind = w == 0 ? (d == 0 ? 0 : 1) : (d == 0 ? 2 : 3);
                r.DistrubFactorsMax[kind] = std::max(r.DistrubFactorsMax[kind], f[y][w][d]);
                r.DistrubFactorsCMax[kind] = std::max(r.DistrubFactorsCMax[kind], r.DistrubFactorsC[y][w][d]);
                r.DistrubFactorsShowMax[kind] =
                    std::max(r.DistrubFactorsShowMax[kind], r.DistrubFactorsShow[y][w][d]);
            }

    // The lowest power a heater with a store can have is the mean power of the busier half-year: each
    // half-year's share of the use over its share of the time (a1 and a4 leave the week and the day even).
    r.LowestPowerShares[0] = WinterPart > 0.0001f ? 0.5f * f[1][0][0] / WinterPart : 0;
    r.LowestPowerShares[1] = 0.5f;
    r.LowestPowerShares[2] = SommerPart > 0.0001f ? 0.5f * f[2][0][0] / SommerPart : 0;
    r.LowestPowerShares[3] = 0.5f;
}

void HotWater_Class::GetConsume(const HotWaterSurroundings &env) {
    HotWaterResult &r = result_;
    const double a = env.Qe_Totalyta;
    auto lossRule = [&] {
        if (UA_Int == 1) {
            if (r.Ls > r.E)
                r.lossExceedsConsumption = true;
            // A loss larger than the use leaves no use, not a negative one.
            r.E = std::max(r.E - r.Ls, 0.0);
            r.HotWaterEnergy[0][0] = static_cast<float>(r.E);
        } else {
            r.HotWaterEnergy[0][0] = static_cast<float>(r.E + r.Ls);
        }
        r.V = r.k > 0 ? r.r * r.E : 0;
    };
    switch (ConsumeSort) {
    case 0:
        r.V = Consume;
        r.E = r.V * r.k;
        // The volume units give the energy with the standing loss as well, so that the running time and the
        // automatic tank size follow this model rather than an earlier one.
        r.HotWaterEnergy[0][0] = static_cast<float>(r.E + r.Ls);
        r.controls.HeatBalance_LossInclVisible = false;
        break;
    case 1:
        r.E = a * Consume;
        lossRule();
        r.controls.HeatBalance_LossInclVisible = true;
        break;
    case 2:
        r.E = Consume;
        lossRule();
        r.controls.HeatBalance_LossInclVisible = true;
        break;
    case 3:
        r.E = Consume * 1000.0;
        lossRule();
        r.controls.HeatBalance_LossInclVisible = true;
        break;
    case 4:
        r.V = Consume / 3.0;
        r.E = r.V * r.k;
        r.HotWaterEnergy[0][0] = static_cast<float>(r.E + r.Ls);
        r.controls.HeatBalance_LossInclVisible = false;
        break;
    default:
        r.V = 0;
        r.E = 0;
        break;
    }
    if (a > 0)
        r.controls.DescriptionOfConsume =
            "Detta motsvarar totalt för varmatten " + Format(r.E / a, "0", env.format) + " kWh/m².år värme";
    else
        r.controls.DescriptionOfConsume = noteText(env, kNoFloorAreaText);
}

void HotWater_Class::PreSet(const HotWaterSurroundings &env) {
    if (Menu == 0)
        return;
    Calc(env);
}

// The temperature rise over the cold water and the heat the hot water gives the building.
void HotWater_Class::calcTemperatureRise(const HotWaterSurroundings &env) {
    HotWaterResult &r = result_;
    const NumberFormat &fmt = env.format;
    r.Tc = (static_cast<double>(ColdWaterTempWinter) + ColdWaterTempSummer) / 2;
    r.dT = HotWatertemp - r.Tc;
    const double storeUA = UA;
    if (r.dT > 0.01) {
        r.kJPerLitre = kKJPerLitreKelvin * r.dT;
        r.k = r.kJPerLitre / kMJPerKWh;
        r.r = 1 / r.k;
        const double l = HeatBalance_i + (UA_Int == 1 ? storeUA : 0.0);
        if (l > 0.01) {
            r.Q = r.dT * l / 1000;
            r.controls.HeatBalanceRes = "Varmvattnet ger " + ShowPower(r.Q, fmt) + " värme till byggnaden_";
        } else {
            r.Q = 0;
            r.controls.HeatBalanceRes = kNoHeatToBuilding;
        }
    } else {
        r.kJPerLitre = 0;
        r.k = 0;
        r.r = 1E10;
        r.Q = 0;
        r.controls.HeatBalanceRes = kNoHeatToBuilding;
        addProblem(r, env, kNoTemperatureRiseText);
    }
}

void HotWater_Class::calcClassPowers(const HotWaterSurroundings &env, double perM2) {
    HotWaterResult &r = result_;
    // Hot-water power per outdoor-temperature class, weighted so that a year of it is the year's energy.
    static const HotWaterClimateTables noClimate{};
    const auto &classEnergy = (env.climate ? *env.climate : noClimate).TempClassEnergy;
    double weighted = 0;
    for (int c = kHotWaterClassMin; c <= kHotWaterClassMax; ++c) {
        for (int t = 1; t <= 2; ++t)
            for (int j = 1; j <= 2; ++j) {
                const float f = PartOfYearFactor(static_cast<float>(c / 2.0), WinterTemp, SommerTemp, t, j);
                r.HeatToHouse[t][j][c] = f * Annly_AveragePower;
                r.RunTime[t][j][c] = r.PartShares[1][t - 1] * classEnergy[j][c];
                weighted += static_cast<double>(r.HeatToHouse[t][j][c]) * r.RunTime[t][j][c];
            }
        r.RunTime[0][1][c] = classEnergy[1][c];
        r.RunTime[0][2][c] = classEnergy[2][c];
        r.RunTime[1][0][c] = classEnergy[0][c] * r.PartShares[1][0];
        r.RunTime[2][0][c] = classEnergy[0][c] * r.PartShares[1][1];
    }
    const double scale = weighted > 0 ? perM2 / weighted * 1000 : 1;
    for (int c = kHotWaterClassMin; c <= kHotWaterClassMax; ++c) {
        auto &h = r.HeatToHouse;
        for (int t = 1; t <= 2; ++t)
            for (int j = 1; j <= 2; ++j)
                h[t][j][c] = static_cast<float>(h[t][j][c] * scale);
        // The sums follow the scaled parts, so a sum and its parts tell the same.
        h[0][1][c] = h[1][1][c] + h[2][1][c];
        h[0][2][c] = h[1][2][c] + h[2][2][c];
        h[1][0][c] = h[1][1][c] + h[1][2][c];
        h[2][0][c] = h[2][1][c] + h[2][2][c];
    }
}

void HotWater_Class::clearNonFinite(const HotWaterSurroundings &env) {
    HotWaterResult &r = result_;
    // Nothing that is not a number reaches the dialog, the project or the results.
    auto finite = [&r, &env](double &x) {
        if (!std::isfinite(x)) {
            x = 0;
            addProblem(r, env, kNotANumberText);
        }
    };
    for (double *x : {&r.Q, &r.Ls, &r.E, &r.V, &r.Pmin, &r.Pmax, &r.Fmean, &r.Fmin, &r.R, &r.Tmean, &r.Tmaxf,
                      &r.Tminf, &r.P, &r.M})
        finite(*x);
    for (float *x : {&Annly_Power, &Annly_AveragePower, &Volume}) {
        double v = *x;
        finite(v);
        *x = static_cast<float>(v);
    }
}

const HotWaterResult &HotWater_Class::Calc(const HotWaterSurroundings &env) {
    HotWaterResult &r = result_;
    r.controls = {};
    r.problems.clear();
    r.lossExceedsConsumption = false;
    const NumberFormat &fmt = env.format;
    const double a = env.Qe_Totalyta;
    if (!(a > 0))
        addProblem(r, env, kNoFloorAreaText);

    GetSommerPart(env);
    Ready = 0;
    SelTappStällen(env);
    SetDistrubFactors(fmt);

    // The automatic maximum flow: the design flow of the flats or tapping points, l/s to litres per minute.
    if (DimEffektAuto == 1 && MaxFlowAuto == 1) {
        if (flowFromFlats_ < 1E9f) {
            r.controls.MaxFlow = Format(flowFromFlats_ * 60.0, "0.0", fmt);
        } else {
            r.controls.MaxFlow = "0";
            addProblem(r, env, kNoDesignFlowText);
        }
    }

    calcTemperatureRise(env);
    const double storeTemp = HotWatertemp;
    const double storeUA = UA;

    if (Volume < 1E-7f) {
        Volume = 0;
        UA = 0;
    }
    // The year's standing loss of the tank and the pipes, W/°C times the temperature above the room, kWh.
    r.Ls = (HeatBalance_i + static_cast<double>(UA) + HeatBalance_o) * (storeTemp - kRoomTemp) * 8.76;
    GetConsume(env);

    const double perM2 = a > 0 ? r.E / a : 0;
    for (int i = 0; i <= 3; ++i)
        r.DistrubEnergyShowMax[i] = static_cast<float>(r.DistrubFactorsCMax[i] * perM2);
    for (int y = 0; y <= 2; ++y)
        for (int w = 0; w <= 2; ++w)
            for (int d = 0; d <= 2; ++d)
                r.DistrubEnergyShow[y][w][d] = static_cast<float>(r.DistrubFactorsC[y][w][d] * perM2);
    Annly_Power = static_cast<float>(r.E);
    Annly_AveragePower = static_cast<float>(perM2 / 8.76);

    calcClassPowers(env, perM2);

    const double storeLoss = (storeTemp - kRoomTemp) * storeUA / 1000; // kW
    const float *s = r.LowestPowerShares;
    double best = 0;
    const double pairs[4][2] = {{s[0], s[1]}, {s[2], s[1]}, {s[0], s[3]}, {s[2], s[3]}};
    for (int i = 0; i < 4; ++i) {
        const double candidate = r.E / 8760 * (pairs[i][0] / 0.5) * (pairs[i][1] / 0.5);
        best = i == 0 ? candidate : std::max(best, candidate);
    }
    r.Pmin = best + storeLoss;

    CalcFlowsAndPower(env);
    CalcHeaterType(env);

    clearNonFinite(env);
    return r;
}

void HotWater_Class::CalcFlowsAndPower(const HotWaterSurroundings &env) {
    HotWaterResult &r = result_;
    const NumberFormat &fmt = env.format;
    const double storeTemp = HotWatertemp;
    const double storeLoss = (storeTemp - kRoomTemp) * UA / 1000;

    r.Fmax = MaxFlow / 60.0;
    r.Pmax = r.Fmax * r.kJPerLitre + storeLoss;
    r.D = DurationOfMaxflow * 60.0;
    r.Fmean = r.V / 8.76;
    r.Fmean_s = r.Fmean / 3600;
    r.controls.ShowAverageFlow = "(" + Format(r.V, "0", fmt) + "m³/år) medelflödet över året är " +
                                 Format(r.Fmean, "0_0", fmt) + "l/h eller " + WaterFlow(r.Fmean_s * 60, fmt);
    // A mean day's hot water, and the flow over the rest of the day once the maximum flow has run.
    r.Vday = r.Fmean * 24;
    const double dayRest = 86400 - r.D;
    r.Fmin = r.D * r.Fmax < r.Vday && dayRest > 0 ? (r.Vday - r.D * r.Fmax) / dayRest : 0;
    if (std::fabs(r.Pmin) > 1E-4)
        r.R = r.D * r.Pmax / r.Pmin;

    r.Tmean = r.Fmean_s > 0 ? Volume / r.Fmean_s : 1E8;
    r.Tmaxf = r.Fmax > 0 ? Volume / r.Fmax : 1E8;
    r.Tminf = r.Fmin > 0 ? Volume / r.Fmin : 1E8;

    r.P = r.Pmax;
    if (r.D >= 0.01 && r.D <= r.Tmean) {
        r.Vd = r.D * r.Fmax;
        if (r.D <= r.Tmaxf) {
            if (r.Vd > Volume) {
                r.P = r.Pmax;
            } else if (Volume > 0 && r.R > 0) {
                const double tmix = ((Volume - r.Vd) * storeTemp + r.Tc * r.Vd) / Volume;
                r.P = (storeTemp - tmix) * Volume * kKJPerLitreKelvin / r.R + (storeTemp - r.Tc) * UA / 1000;
            } else {
                // No recovery time: the store cannot be counted on, the heater covers the peak.
                r.P = r.Pmax;
                if (Volume > 0)
                    addProblem(r, env, kNoRecoveryTimeText);
            }
        } else {
            const double e1 = (storeTemp - r.Tc) * r.Vd * kKJPerLitreKelvin;
            const double e2 = (storeTemp - r.Tc) * Volume * kKJPerLitreKelvin;
            r.P = e1 != 0 ? ((e1 - e2) * r.Pmax + e2 * r.Pmin) / e1 : r.Pmax;
        }
    }
}

std::string HotWater_Class::storeTimeText(const NumberFormat &fmt) const {
    const HotWaterResult &r = result_;
    const double mean = r.Tmean / 3600, atMax = r.Tmaxf / 3600, atMin = r.Tminf / 3600;
    std::string text = "Ackumulatortanken räcker i " + Format(mean, "0_0", fmt) +
                       " timmar vid medelflöde och " + Format(atMax, "0_0", fmt) + " timmar vid maxflöde";
    if (!(r.D * r.Fmax >= r.Vday || atMin > 8760))
        text += " och " + Format(atMin, "0_0", fmt) + " timmar vid minflöde_ (" +
                WaterFlow(r.Fmin * 60, fmt) + ")";
    return text;
}

// Power from the store's size and the draw (heater type 4, and the simple form of the dialog).
void HotWater_Class::powerFromStore(const HotWaterSurroundings &env, bool simpleForm,
                                    std::string &durationConsequence, bool &durationRow) {
    HotWaterResult &r = result_;
    HotWaterControlUpdates &c = r.controls;
    const NumberFormat &fmt = env.format;
    const double storeTemp = HotWatertemp;
    const double storeLoss = (storeTemp - kRoomTemp) * UA / 1000;
    const std::string withoutStore = ShowPower(r.Pmax, fmt);
    if (Volume == 0) {
        durationConsequence = "Dimensionerad effekt " + withoutStore;
        c.ShowAckTime = "Ingen ackumulering";
        durationRow = false;
    } else {
        durationConsequence =
            "Utan ackumulatortank skulle det behövas en dimensionerad effekt på " + withoutStore;
        double fmax = r.Fmax;
        if (simpleForm && fmax < 0.001)
            fmax = 0.001;
        r.Vd = r.D * fmax;
        const double ed = (storeTemp - r.Tc) * r.Vd * kKJPerLitreKelvin;
        const double t = fmax > 0 ? Volume / fmax + r.Vd / fmax : 0;
        if (t > 1E-4) {
            r.P = ed / t;
        } else {
            r.P = 0;
            addProblem(r, env, kNoMaxFlowText);
        }
        r.P = std::max(r.P, r.Pmin);
        r.P += storeLoss;
        c.ShowAckTime = storeTimeText(fmt);
        c.DurationOfMaxflowBackColor = kWhite;
        c.DurationOfMaxflowForeColor = kBlack;
        durationRow = true;
    }
    // With "Auto" ticked the computed power is the design power and goes into the power box (and so
    // into the model); without it the power the user typed stands.
    if (DimEffektAuto != 0) {
        c.ShowDimPw = "Dimensionerande effekt för akumulatorvärme är" + ShowPower(r.P, fmt);
        c.DimPower = Format(r.P, "0.0", fmt);
    } else {
        c.ShowDimPw = "Dimensionerande effekt för akumulatorvärme är" + ShowPower(DimEffekt, fmt);
    }
}

// The heater type's power, flow or store size from the detailed inputs.
void HotWater_Class::heaterTypeDetailed(const HotWaterSurroundings &env, bool &resultRow, bool &durationRow,
                                        std::string &durationConsequence) {
    HotWaterResult &r = result_;
    HotWaterControlUpdates &c = r.controls;
    const NumberFormat &fmt = env.format;
    const double storeTemp = HotWatertemp;
    const double storeLoss = (storeTemp - kRoomTemp) * UA / 1000;
    const bool rise = r.dT > 0.01;
    switch (Ackumlatorberäkning) {
    case kDirectHeater:
        if (DimEffektAuto == 1) {
            c.DimPowerVisible = false;
            c.DimPower = PowerC(MaxFlow * r.kJPerLitre / 60, fmt);
        } else {
            r.P = DimEffekt;
            if (rise)
                c.MaxFlow =
                    FormatDecimals(textNumber(FlowC(DimEffekt / r.dT / kKJPerLitreKelvin * 60, fmt)), 3, fmt);
            c.DimPowerVisible = true;
        }
        break;
    case 1:
    case 2:
    case 3:
        if (DimEffektAuto == 1) {
            c.DimPowerVisible = false;
            double peak = MaxFlow * r.kJPerLitre / 60;
            c.DimPower = FormatDecimals(
                textNumber(PowerC(AccumulatorPower(peak, 0, Ackumlatorberäkning), fmt)), 3, fmt);
        } else {
            r.P = DimEffekt;
            const double covered = AccumulatorPower(r.P, 1, Ackumlatorberäkning);
            if (rise)
                c.MaxFlow =
                    FormatDecimals(textNumber(FlowC(covered / r.dT / kKJPerLitreKelvin * 60, fmt)), 3, fmt);
            c.DimPowerVisible = true;
        }
        break;
    case kPowerFromStore:
        powerFromStore(env, false, durationConsequence, durationRow);
        resultRow = true;
        c.DimPowerVisible = DimEffektAuto == 0;
        break;
    case kStoreFromPower: {
        // The power is this type's input: it is typed, not automatic.
        c.DimPowerAutoValue = 0;
        c.DimPowerVisible = true;
        r.P = DimEffekt - storeLoss;
        r.Vd = r.D * r.Fmax;
        const double ed = (storeTemp - r.Tc) * r.Vd * kKJPerLitreKelvin;
        if (r.P > 1E-4) {
            const double t = ed / r.P;
            const double need = t * r.Fmax;
            Volume = static_cast<float>(need - r.Vd > 0 ? need - r.Vd : 0);
        } else {
            Volume = 0;
            addProblem(r, env, kNoDesignPowerText);
        }
        c.DimPowerAutoVisible = false;
        c.VolumeOfAcumulatorVisible = false;
        c.VolumeOfAcumulator = Format(Volume, "0", fmt);
        resultRow = true;
        durationRow = true;
        break;
    }
    default:
        c.VolumeOfAcumulator = Format(Volume, "0", fmt);
        break;
    }
}

void HotWater_Class::CalcHeaterType(const HotWaterSurroundings &env) {
    HotWaterResult &r = result_;
    HotWaterControlUpdates &c = r.controls;
    const NumberFormat &fmt = env.format;

    c.LowestPowerCaption = "Minsta möjliga effekt är " + ShowPower(r.Pmin, fmt);
    c.ShowAckTime = "";
    c.DurationOfMaxflowConsequence = "";
    c.DimPowerAutoVisible = true;
    c.DimPowerVisible = true;
    bool resultRow = false;
    bool durationRow = false;
    std::string maxFlowConsequence;
    std::string durationConsequence;

    if (DetaledInputs == 1) {
        heaterTypeDetailed(env, resultRow, durationRow, durationConsequence);
    } else {
        powerFromStore(env, true, durationConsequence, durationRow);
        if (MaxFlowAuto == 1) {
            c.DurationOfMaxflowConsequenceVisible = true;
            maxFlowConsequence = "Baserat på att byggnaden har " + flowBasisText_;
        } else {
            c.DurationOfMaxflowConsequenceVisible = false;
        }
        c.DimPowerVisible = DimEffektAuto == 0;
        resultRow = false;
        durationRow = false;
    }

    c.MaxFlowConsequence = maxFlowConsequence;
    c.DurationOfMaxflowConsequence = durationConsequence;
    c.ShowAckTimeVisible = c.ShowDimPwVisible = c.showresultVisible = resultRow;
    c.DurationOfMaxflowDescriptionVisible = c.DurationOfMaxflowVisible = c.DurationOfMaxflowSortVisible =
        durationRow;
    if (std::fabs(r.P) > 1E-5)
        r.M = r.HotWaterEnergy[0][0] / 8760.0 / r.P * 60;
    c.showresult = "Varmvattenberedning går " + Format(r.M, "0_0", fmt) + " minuter per timma i genomsnitt";
}

} // namespace qel
