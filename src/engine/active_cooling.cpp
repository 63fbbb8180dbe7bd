#include "engine/active_cooling.h"

#include "engine/air_side_operations.h"
#include "engine/air_temps_by_mode.h"
#include "engine/balance_temp_completion.h"
#include "engine/cav_system.h"
#include "engine/checked_math.h"
#include "engine/cooling_progress.h"
#include "engine/engine_state.h"
#include "engine/night_cool_supply.h"
#include "engine/run_driver.h"
#include "engine/supply_air_temp.h"
#include "platform/vb.h"
#include "project/project_model.h"
#include "results/result_inputs.h"
#include "results/result_store.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>

namespace qel {

namespace {

constexpr float kForcedNightCoolNever = 51; // °C: above every outdoor class

SupplyAirTempSettings supplySettings(const Project &p, std::int16_t U, const EngineState &s) {
    return SupplyAirTempSettingsOf(p, U, p.Qe_Systemval(U), s.dayTables.design.Qe_SupplyAirFlow_Dim[U],
                                   s.climate.ClimateMinTempClass.at(0), s.climate.ClimateMaxTempClass.at(0));
}

CavSettings cavSettings(const ActivCoolInputs &in, const EngineState &s) {
    const Project &p = in.project;
    const std::int16_t U = in.USERDAY_I;
    CavSettings c;
    c.Qe_Systemval = p.Qe_Systemval(U);
    c.Qe_NightFan = p.Qe_NightFan(U);
    c.NightCoolIndoorMinAuto = p.NightCoolIndoorMinAuto;
    c.NightCoolIndoorMinTemp = p.NightCoolIndoorMinTemp;
    c.NightCoolLowTempAction = p.NightCoolLowTempAction;
    c.MassModel = p.MassModel;
    c.Qe_Totalyta = p.Qe_Totalyta;
    c.StoreSurfaceArea = s.envelope.StorageSurfaceArea;
    c.OutdoorBlendPercent = in.OutdoorBlendPercent;
    return c;
}

NightCoolSupplyInputs nightCoolInputs(const Project &p, std::int16_t U, const EngineState &s) {
    NightCoolSupplyInputs n{s.airSystem.ComponentEnergyByDayType};
    n.U = U;
    n.Qe_Systemval = p.Qe_Systemval(U);
    n.Qe_Fantal = p.Qe_Fantal(U);
    n.LowLimit = s.airSystem.LowLimit(U);
    n.Qe_SupplyAirTemp_low = p.Qe_SupplyAirTemp_low(U);
    n.Qe_SupplyAirTemp_high = p.Qe_SupplyAirTemp_high(U);
    n.NightCoolMinInAirTemp = p.NightCoolMinInAirTemp;
    n.NightCoolMaxInAirTemp = p.NightCoolMaxInAirTemp;
    n.NightCoolMinInAirAuto = p.NightCoolMinInAirAuto;
    n.NightCoolMaxInAirAuto = p.NightCoolMaxInAirAuto;
    n.NightCoolUseChiller = p.NightCoolUseChiller;
    return n;
}

} // namespace

float ActiveCoolingState::Qe_ForcedNightCool_ON(const Project &p, std::int16_t U) const {
    return ForcedNightCoolOff.at(U) != 0 ? kForcedNightCoolNever : p.Qe_ForcedNightCool_ON.at(U);
}

namespace {

// Headings of the room course's columns in the variable export: columns 6 to 9 on every class, 15 to 19
// where the finite-storage course wrote them.
constexpr std::array<std::int16_t, 4> kCourseHeadings{456, 451, 457, 458};
constexpr std::array<std::int16_t, 5> kStorageHeadings{451, 1332, 453, 1333, 1334};

// Columns 6..9 of class c, and 15..19 where storage is given.
void exportClass(const ActivCoolInputs &in, int c, const std::array<float, 4> &course,
                 const std::array<float, 5> *storage) {
    if (in.table == nullptr)
        return;
    RunTableInputs &t = *in.table;
    for (std::size_t k = 0; k < kCourseHeadings.size(); ++k)
        t.CavTableSingle.at(c).at(6 + k) = course[k];
    if (in.texts != nullptr && t.CavTableLong[6].empty())
        for (std::size_t k = 0; k < kCourseHeadings.size(); ++k)
            t.CavTableLong[6 + k] = in.texts->Strings(kCourseHeadings[k]);
    if (storage == nullptr)
        return;
    for (std::size_t k = 0; k < kStorageHeadings.size(); ++k)
        t.CavTableSingle.at(c).at(15 + k) = (*storage)[k];
    if (in.texts != nullptr && t.CavTableLong[15].empty())
        for (std::size_t k = 0; k < kStorageHeadings.size(); ++k)
            t.CavTableLong[15 + k] = in.texts->Strings(kStorageHeadings[k]);
}

bool sameBits(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

// The loss-factor cells of one class, as the loss-factor step leaves them.
struct LossFactorCells {
    std::array<float, 2> factor{}, resistance{};
    float airLoss = 0;

    void take(const ClassLossFactorState &f, int c) {
        for (int d = 1; d <= 2; ++d) {
            factor[d - 1] = f.LossFactorByClass[d][c];
            resistance[d - 1] = f.LossResistanceByClass[d][c];
        }
        airLoss = f.AirLossByClass[c][1];
    }
    void put(ClassLossFactorState &f, int c) const {
        for (int d = 1; d <= 2; ++d) {
            f.LossFactorByClass[d][c] = factor[d - 1];
            f.LossResistanceByClass[d][c] = resistance[d - 1];
        }
        f.AirLossByClass[c][1] = airLoss;
    }
};

// A class calculated again differs from its calculation before only in the people's heat withheld and,
// where the convergence test moved it, in the indoor-temperature pair. What depends on neither is kept
// from the first calculation: its supply air (the classes below and the class's own values; the air
// side was asked at this temperature already, and asking again changes nothing), and the loss factors
// of a pair or of room temperatures that came out the same.
struct RepeatedClass {
    // The supply-air cells of the class: entries -2..2 as the supply-air step left them, and the settled
    // values of both day parts.
    std::array<float, 5> supply{};
    std::array<float, 2> settled{};
    std::array<float, 2> pairTemps{}, roomTemps{};
    bool roomKnown = false; // roomTemps and roomFactors are of this class
    // The class's cells hold the kept supply air and pair loss factors: only a second calculation under
    // night cooling and the loss factors of the room temperatures change them within the class.
    bool supplyInPlace = false, factorsInPlace = false;
    LossFactorCells pairFactors, roomFactors;
    CavClassValues cav;
    CavClassRates rates;

    void takeSupply(const ColumnClassTable &t, const SupplyAirTempState &st, std::int16_t U, int c) {
        for (int k = -2; k <= 2; ++k)
            supply[k + 2] = t[k][c];
        for (int d = 1; d <= 2; ++d)
            settled[d - 1] = st.SupplyAirSettledByClass[U][d][c];
    }
    void putSupply(ColumnClassTable &t, SupplyAirTempState &st, std::int16_t U, int c) const {
        for (int k = -2; k <= 2; ++k)
            t[k][c] = supply[k + 2];
        for (int d = 1; d <= 2; ++d)
            st.SupplyAirSettledByClass[U][d][c] = settled[d - 1];
    }
    static bool same(const std::array<float, 2> &kept, float a, float b) {
        return sameBits(kept[0], a) && sameBits(kept[1], b);
    }
};

// The free gain and the people's share of class c by day and by night.
struct GainCells {
    std::array<float, 4> v{};

    template <class Gains> void take(const Gains &g, int c) {
        for (int d = 1; d <= 2; ++d) {
            v[d - 1] = g[0][d][c];
            v[d + 1] = g[2][d][c];
        }
    }
    template <class Gains> void put(Gains &g, int c) const {
        for (int d = 1; d <= 2; ++d) {
            g[0][d][c] = v[d - 1];
            g[2][d][c] = v[d + 1];
        }
    }
    template <class Gains> static GainCells of(const Gains &g, int c) {
        GainCells x;
        x.take(g, c);
        return x;
    }
};

// The export columns of a class calculated again, written once it is done: columns 6..9 of its last
// calculation, 15..19 of the last that wrote them.
struct DeferredExport {
    bool pending = false;
    std::array<float, 4> course{};
    bool storageWritten = false;
    std::array<float, 5> storage{};
};

// The balance temperatures of a class calculated again, formed once its last calculation is known: its
// room and air temperatures, and the gains and loss factors as they stood (a second calculation under
// night cooling comes after the loss factors of the room temperatures).
struct DeferredBalance {
    bool pending = false;
    std::array<float, 4> temps{}; // day and night room temperature, day and night air temperature
    GainCells gainsAt;
    LossFactorCells factorsAt;
};

} // namespace

void ActivCool(const ActivCoolInputs &in, EngineState &s) {
    const Project &p = in.project;
    const std::int16_t U = in.USERDAY_I;
    ClimateStepState &cl = s.climate;
    ActiveCoolingState &ac = s.activeCooling;
    const RunArrayState &limits = s.runArrays;
    auto &gains = s.gains.SolarLoadByTempClass.at(U);
    auto &room = s.roomTemps.ReturnTemp_Room.at(U);
    auto &supply = s.tables.InAirTemp_Room.at(U);
    auto &rise = s.roomTemps.SolarTempRise.at(U);
    const auto &flows = s.tables.AirFlowByClass.at(U);
    const auto &TempOfClass = cl.TempOfClass;
    const float fanShare = s.dayTables.FanHeatShare;
    const double fanValue = p.Qe_Fantal(U);

    cl.ExtremeValues.at(1) = 0;
    cl.ExtremeValues.at(2) = 0;
    cl.ClimateHoursTotal.at(1) = 0;
    cl.ClimateHoursTotal.at(2) = 0;
    if (cl.TempClassMax.at(0) > 100)
        cl.TempClassMax.at(0) = 100;
    if (cl.TempClassMin.at(0) < -100)
        cl.TempClassMin.at(0) = -100;
    const std::int16_t lo = cl.TempClassMin.at(0);
    const std::int16_t hi = cl.TempClassMax.at(0);

    const auto setFanHeat = [&](int c) {
        for (int d = 1; d <= 2; ++d)
            ac.FanHeat[d][c] = single(fanShare * static_cast<double>(flows[d][c]) * fanValue);
    };
    // The free gains before the loop, which the people's heat withheld lowers. The fan heat stays in its
    // own table: it is added where the temperature rise is formed, and the flow calculation books it.
    ByDayPartClass<float> G{};
    for (int c = lo; c <= hi; ++c) {
        for (int d = 1; d <= 2; ++d) {
            cl.ExtremeValues.at(d) =
                single(static_cast<double>(cl.ExtremeValues.at(d)) + cl.MonthClassHours.at(d).at(c));
            G.at(d).at(c) = gains.at(0).at(d).at(c);
        }
        if (fanShare > 0)
            setFanHeat(c);
    }
    if (cl.ExtremeValues.at(1) == 0 || cl.ExtremeValues.at(2) == 0)
        return;

    for (int i = 4; i <= 7; ++i)
        s.roomTemps.BalanceDiagramPoints.at(i) = 101;
    cl.ExtremeValues.at(0) = 0;
    ac.ForcedNightCoolOff(U) = 1;

    const SupplyAirTempSettings supplyIn = supplySettings(p, U, s);
    const CavSettings cavIn = cavSettings(in, s);
    const NightCoolSupplyInputs nightIn0 = nightCoolInputs(p, U, s);
    IndoorTempPair &pair = s.driver.CaseIndoorTempPair;
    PeopleHeatIteration people;
    std::int16_t repetition = 1;
    RepeatedClass kept;
    DeferredBalance balance;
    DeferredExport exported;
    float nightSupply = 0; // kept from the last class with night cooling, for an unknown system type

    // The window is ended however the loop ends.
    struct Shown {
        CoolingProgress *w;
        explicit Shown(CoolingProgress *window) : w(window) {
            if (w)
                w->begin();
        }
        ~Shown() {
            if (w)
                w->end();
        }
        Shown(const Shown &) = delete;
        Shown &operator=(const Shown &) = delete;
    } shown(in.window);
    // The air side holds a class's balances through its calculations, and none once the step ends.
    struct Held {
        AirSideOperations &ops;
        ~Held() { ops.ReleaseClassBalances(); }
    } held{in.ops};
    int current = lo;
    try {
        for (int c = lo; c <= hi; ++c) {
            current = c;
            const auto q = static_cast<std::int16_t>(c);
            const bool again = repetition > 1; // the class of the calculation before
            if (!again) {
                // The class's own values, the same in each of its calculations.
                CavClassValues &v = kept.cav;
                v.S = limits.Lv_InDoorTemp_Set(U, c, 1);
                v.X = single((10.0 * TempOfClass.at(1).at(c) + 14.0 * TempOfClass.at(2).at(c)) / 24);
                v.OutdoorDay = TempOfClass.at(1).at(c);
                v.InDoorTempMinDay = limits.Lv_InDoorTemp_Min(U, c, 1);
                v.InDoorTempMinNight = limits.Lv_InDoorTemp_Min(U, c, 2);
                v.InDoorTempMaxDay = limits.Lv_InDoorTemp_Max(U, c, 1);
                v.InDoorTempMaxNight = limits.Lv_InDoorTemp_Max(U, c, 2);
                kept.rates = {};
                kept.roomKnown = false;
            }
            const CavClassValues &cavCls = kept.cav;
            if (again && RepeatedClass::same(kept.pairTemps, pair(0), pair(1))) {
                if (!kept.factorsInPlace)
                    kept.pairFactors.put(s.lossFactor, c);
            } else {
                ClassLossFactorStep(in.loss, s.lossFactor, pair, 1, c);
                kept.pairFactors.take(s.lossFactor, c);
                kept.pairTemps = {pair(0), pair(1)};
            }
            kept.factorsInPlace = true;
            for (int d = 1; d <= 2; ++d) {
                double gain = gains[0][d][c];
                if (fanShare > 0)
                    gain += ac.FanHeat[d][c];
                rise[d][c] = single(gain * s.lossFactor.LossResistanceByClass[d][c]);
            }

            // The lowest class extrapolates from its own room temperatures, which each calculation changes.
            if (again && c != ByClass<float>::lower) {
                if (!kept.supplyInPlace)
                    kept.putSupply(supply, s.supplyAir, U, c);
            } else {
                SupplyAirClassValues supplyCls;
                supplyCls.IntakeDay = s.baseTemps.DayTypeOutdoorTemp[U][1][c];
                supplyCls.IntakeNight = s.baseTemps.DayTypeOutdoorTemp[U][2][c];
                supplyCls.OutdoorDay = TempOfClass[1][c];
                supplyCls.OutdoorNight = TempOfClass[2][c];
                supplyCls.InDoorTempMinDay = cavCls.InDoorTempMinDay;
                supplyCls.InDoorTempMinNight = cavCls.InDoorTempMinNight;
                SupplyAirCalc(U, q, supplyIn, supplyCls, room, supply, s.supplyAir, in.ops);
                kept.takeSupply(supply, s.supplyAir, U, c);
            }
            kept.supplyInPlace = true;

            // Gives whether active night cooling runs at the class, as the calculation asked the air side.
            const auto roomAndBalance = [&] {
                const CavClassResult r = CavSystemCalc(q, cavIn, cavCls, s.driver.Lv_MaxStoreEffekt, room,
                                                       s.cav, s.patternPhases, in.ops, &kept.rates);
                if (!again) {
                    exportClass(in, c, r.export6to9, r.export15to19Written ? &r.export15to19 : nullptr);
                } else if (in.table != nullptr) {
                    exported.pending = true;
                    exported.course = r.export6to9;
                    if (r.export15to19Written) {
                        exported.storageWritten = true;
                        exported.storage = r.export15to19;
                    }
                }
                if (!again) {
                    in.ClassBalanceTemperatures(q, r.E1Unblended, r.E2, r.Ttgt[0], r.Ttgt[1]);
                    return r.nightCool;
                }
                // The next calculation of the class forms them again: only the last one's are formed.
                balance.pending = true;
                balance.temps = {r.E1Unblended, r.E2, r.Ttgt[0], r.Ttgt[1]};
                balance.gainsAt.take(gains, c);
                balance.factorsAt.take(s.lossFactor, c);
                return r.nightCool;
            };
            // From its first course on, the class is calculated again with other solar loads only.
            if (!again)
                in.ops.HoldClassBalances(q);
            // The answer cannot change within the class: it reads the class below and the run's start.
            const bool nightCooled = roomAndBalance();
            const std::array<float, 2> roomTemps{room[1][c], room[2][c]};
            const auto roomFactors = [&](const std::array<float, 2> &T) {
                kept.factorsInPlace = false;
                if (kept.roomKnown && RepeatedClass::same(kept.roomTemps, T[0], T[1])) {
                    kept.roomFactors.put(s.lossFactor, c);
                    return;
                }
                ClassHeatLossFactor(in.loss, s.lossFactor, T[0], T[1], c);
                kept.roomFactors.take(s.lossFactor, c);
                kept.roomTemps = T;
                kept.roomKnown = true;
            };
            // The loss factors of the room temperatures are read only by a second calculation under night
            // cooling; otherwise the next calculation of the class replaces them unread, and only the last
            // calculation's are formed (at once where a room temperature is not a number, which they report).
            const bool formNow = nightCooled || !std::isfinite(roomTemps[0]) || !std::isfinite(roomTemps[1]);
            if (formNow)
                roomFactors(roomTemps);

            if (nightCooled) {
                NightCoolSupplyInputs nightIn = nightIn0;
                nightIn.DayTypeOutdoorTempNight = s.baseTemps.DayTypeOutdoorTemp[U][2][c];
                nightIn.TempOfClassNight = TempOfClass[2][c];
                NightCoolSupplyTemp(nightIn, nightSupply, ac.NightCoolChillerDT, s.diagnostics);
                supply[2][c] = nightSupply;
                kept.supplyInPlace = false;
                roomAndBalance();
            }

            if (in.optionalProgress || in.window) {
                const double share = hi == lo ? 0.0 : static_cast<double>(c - lo) / (hi - lo);
                if (in.optionalProgress)
                    in.optionalProgress(q, share);
                if (in.window)
                    in.window->classDone(share);
            }
            if (fanShare > 0)
                setFanHeat(c);

            vb::OffsetArray<float, 1, 2> roomPair, Gc;
            for (int d = 1; d <= 2; ++d) {
                roomPair[d] = room[d][c];
                Gc[d] = G[d][c];
            }
            PeopleHeatStep(c, roomPair, Gc, repetition, p.UserDialogSwitch,
                           PeopleGainCells{gains[0][1][c], gains[2][1][c]},
                           PeopleGainCells{gains[0][2][c], gains[2][2][c]}, people);
            if (ClassNeedsRepeat(pair, roomPair, repetition, in.ScenarioRunMode, people)) {
                --c; // the same class again
                continue;
            }
            if (!formNow)
                roomFactors(roomTemps);
            if (exported.pending) {
                exportClass(in, c, exported.course, exported.storageWritten ? &exported.storage : nullptr);
                exported = {};
            }
            if (balance.pending) {
                // The gains and loss factors as the last calculation's balance temperatures saw them.
                balance.pending = false;
                const GainCells gainsNow = GainCells::of(gains, c);
                LossFactorCells factorsNow;
                factorsNow.take(s.lossFactor, c);
                balance.gainsAt.put(gains, c);
                balance.factorsAt.put(s.lossFactor, c);
                in.ClassBalanceTemperatures(q, balance.temps[0], balance.temps[1], balance.temps[2],
                                            balance.temps[3]);
                gainsNow.put(gains, c);
                factorsNow.put(s.lossFactor, c);
            }
        }
    } catch (const vb::RuntimeError &e) {
        // The report names the class, as the step's own report did.
        throw vb::RuntimeError(e.number(),
                               (std::string(e.what()) + "\nFTempI = " + std::to_string(current)).c_str());
    }

    BalanceTempTables tables{s.roomTemps.Lv_BalansTemp, s.tables.BalanceTempAlt, s.tables.BalanceTempLast,
                             s.roomTemps.ReturnTemp_Room};
    CompleteBalanceTempEnds(U, lo, hi, tables);
    SmoothBalanceTemps(U, lo, hi, tables);
    const IndoorTempFreqInputs freqIn{U,
                                      lo,
                                      hi,
                                      s.roomTemps.ReturnTemp_Room,
                                      cl.MonthClassHours,
                                      cl.ExtremeValues,
                                      cl.Kv_FikPartOfYear,
                                      p.Lv_MinTillatenTemp(U, 1),
                                      limits.Lv_InDoorTemp_Min,
                                      limits.Lv_InDoorTemp_Max};
    Dr_IndoorTempFreq(freqIn, s.roomTemps.IndoorTempFreq);
}

ClassBalanceFn balanceTemperaturesOf(AirSideModel &air, EngineState &s) {
    BalanceTables t{s.roomTemps.Lv_BalansTemp, s.tables.BalanceTempAlt, s.tables.BalanceTempLast,
                    s.activeCooling.BalanceHeatNeedByClass};
    return [&air, t](std::int16_t c, float TinDay, float TinNight, float TairDay, float TairNight) mutable {
        air.ClassBalanceTemperatures(c, TinDay, TinNight, TairDay, TairNight, t);
    };
}

ActivCoolInputs activCoolInputsOf(const RunContext &ctx, const ClassLossFactorInputs &loss,
                                  AirSideModel &air) {
    const Project &p = ctx.in.project;
    const std::int16_t U = ctx.USERDAY_I;
    return ActivCoolInputs{p,
                           U,
                           loss,
                           air,
                           balanceTemperaturesOf(air, ctx.state),
                           0,
                           // Band 0 of the blend percentages; the dialogs set bands 1..5 only.
                           p.IndoorTempPairs(U, 1, 0),
                           {},
                           ctx.coolingProgress,
                           ctx.state.wiring.resultTables.get(),
                           ctx.in.Results != nullptr ? &ctx.in.Results->texts() : nullptr};
}

} // namespace qel
