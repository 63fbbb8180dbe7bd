#pragma once
// The steady heat balance of the building as one air volume, for a day part and an outdoor-temperature
// class of the current day type: the indoor temperature a supply-air flow gives, the flow that holds a
// target, the indoor temperature under the system's kind and control mode, and the balance temperatures
// of a class. Flows in l/s per m² of floor, temperatures in °C, 1215.6 J/(m³ K) for air.
#include "engine/air_flow_by_mode.h"
#include "results/result_inputs.h"

#include <array>
#include <cstdint>
#include <functional>

namespace qel {

// W/(m² of floor) per day type 1..2, component 0..3, day part 1..2 and class; component 0 the solar load.
using SolarLoadTable = vb::OffsetArray<vb::OffsetArray<ByDayPartClass<float>, 0, 3>, 1, 2>;

// What the heat balance reads besides the air flows.
struct AirBalanceInputs {
    float Qe_Totalyta = 0; // heated floor area A, m²
    float BaseArea = 0;    // Qe_Base(0), m²
    float BaseU = 0;       // Qe_Base(2), W/(m² K)
    vb::OffsetArray<float, 0, 12>
        UAByDirection{}; // W/K: 5 base, 6 opaque envelope, 7 controlled part, 8 windows
    vb::OffsetArray<float, 1, 2> ControlledAreaTemp{}; // °C of the separately controlled part per day part
    float CoolAirFlow = 0;        // l/s m², the cooling air flow of a water-borne cooling system
    float CoolSupplyAirTemp = 16; // °C, its supply-air temperature
    // W/K of the air leaking in, for day part dp at indoor temperature Tin and outdoor temperature Tout,
    // when the run's own leakage below is not set; neither: no air leaks in.
    std::function<float(std::int16_t dp, float Tin, float Tout)> optionalLeakageCoefficient;
    // The run's own leakage, the project's air leakage of day type LeakageDayType, when set: it is read
    // for every class and flow tried, so it is reached without the indirection above.
    const ResultProjectInputs *LeakageProject = nullptr;
    std::int16_t LeakageDayType = 0;
};

// The run's per-class tables of the heat balance.
struct AirBalanceTables {
    const ByDayPartClass<float> &GroundTempByClass;         // °C below the base, (dp, c)
    const SolarLoadTable &SolarLoadByTempClass;             // W/m², (U, k, dp, c)
    const DayTypeDayPartClass<float> &SolarTempRiseByClass; // K, (U, dp, c)
    const ByDayPartClass<float> &LossFactorByClass;         // W/(m² K), (dp, c)
    const ByDayPartClass<float> &InvLossFactorByClass;      // (m² K)/W, (dp, c)
};

// The balance tables a class calculation fills.
struct BalanceTables {
    DayTypeDayPartClass<float> &Lv_BalansTemp;            // °C, (U, dp, c)
    DayTypeDayPartClass<float> &IndoorBalanceTempByClass; // °C, (U, dp, c)
    ByDayPartClass<float> &BalanceTempByClass;            // °C, (dp, c) of the day type last calculated
    DayTypeDayPartClass<float> &BalanceHeatNeedByClass;   // W/m², (U, dp, c)
};

// The air side of the current day type over its run tables: the air flows and the heat balance.
class AirSideModel final : public AirFlowModel {
public:
    AirSideModel(std::int16_t U, const AirFlowSettings &settings, AirFlowState &state,
                 const AirFlowTables &tables, Shema *fanSchedule, const AirBalanceInputs &balance,
                 const AirBalanceTables &balanceTables);

    // The indoor temperature with flow F at supply-air temperature Ts; Tref is the indoor temperature of
    // the leakage term, Tout the temperature of the leaking air. 1 when nothing couples the room.
    float IndoorTempFromHeatBalance(std::int16_t dp, std::int16_t c, float F, float Ts, float Tref,
                                    float Tout);

    float AirFlowForIndoorTemp(std::int16_t dp, std::int16_t c, float Tt, float Ts, float Ti) override;
    float AirTempBySystemMode(std::int16_t dp, std::int16_t c, float Tmin, float Tout) override;
    float IndoorTempAtAirFlowLimit(std::int16_t dp, std::int16_t c, float Tout) override;
    float LimitToClassTemperature(std::int16_t dp, std::int16_t c, float Tout) override;
    float IndoorTempAtAirFlow(std::int16_t dp, std::int16_t c, float Tout, float flow) override;
    float AirTempAndFlowLimit(std::int16_t dp, std::int16_t c, float Tmin, float Tout, float &limit) override;
    void AskModeAndFlowLimits(std::int16_t c, float TminDay, float TminNight, float Tout, float S1, float S2,
                              bool limits) override;

    void HoldClassBalances(std::int16_t c) override;
    void ReleaseClassBalances() override { heldClass_ = kNoClassHeld; }

    // From HoldCallBalances() until ReleaseCallBalances() none of the tables the balances read changes, as
    // within one relative flow of the flow calculation: the mode's balance of a day part, class and outdoor
    // temperature is formed once for the night-cooling state it leaves, and the flow limit's takes from it
    // what the two share.
    void HoldCallBalances();
    void ReleaseCallBalances() { callHolding_ = false; }

    // Fills class c of the balance tables from the class's indoor and air temperatures by day and night.
    void ClassBalanceTemperatures(std::int16_t c, float TinDay, float TinNight, float TairDay,
                                  float TairNight, BalanceTables &out);

private:
    const AirBalanceInputs &b_;
    const AirBalanceTables &bt_;

    bool FanOffAtNight(std::int16_t dp) const { return s_.Qe_NightFan == 0 && dp == 2; }
    float SupplyAir(std::int16_t dp, std::int16_t c) const {
        return t_.SupplyAirByTempClass.at(U_).at(dp).at(c);
    }
    float SetPoint(std::int16_t dp, std::int16_t c) const { return t_.Lv_InDoorTemp_Set.at(U_, c, dp); }
    float Indoor(std::int16_t dp, std::int16_t c) const { return t_.IndoorTempTable.at(U_).at(dp).at(c); }
    float Leakage(std::int16_t dp, float Tin, float Tout) const;

    // What the heat balance of class c in day part dp takes besides the flow, its supply air and the
    // leaking air's temperature: the class's temperatures, its solar load and the leakage at Tref.
    struct BalanceTerms {
        double T, ground, solar, Tctrl, Hinf;
        float Tref;
    };
    BalanceTerms ClassBalanceTerms(std::int16_t dp, std::int16_t c, float Tref) const;
    float IndoorTempFromTerms(const BalanceTerms &k, float F, float Ts, float Tout) const;
    float WaterCooledRunningTemp(std::int16_t dp, std::int16_t c, float T, float Tout, float &cooled,
                                 float &cooledTref);
    // AirTempAndFlowLimit but for a held water-cooled balance already found.
    float FoundModeAndLimitOtherwise(std::int16_t dp, std::int16_t c, float Tmin, float Tout, float &limit);
    // AirTempAndFlowLimit within a held call, of a water-cooled system, and of any other kind.
    float CallModeAndLimit(std::int16_t dp, std::int16_t c, float Tmin, float Tout, float &limit);
    float WaterCooledModeAndLimit(std::int16_t dp, std::int16_t c, float Tmin, float Tout, float &limit);
    float AirModeAndLimit(std::int16_t dp, std::int16_t c, float Tmin, float Tout, float &limit);
    float CooledLimit(float cooled, float cooledTref, std::int16_t dp, std::int16_t c, float Tout);
    // The balance of the terms k where Tref is their leakage temperature, else one formed anew.
    float TermsOrAnew(const BalanceTerms &k, std::int16_t dp, std::int16_t c, float F, float Ts, float Tref,
                      float Tout);

    // The mode's balance before its lowest temperature, and what the flow limit's of the same class can
    // take from it: its terms, or a water-cooled system's cooled balance and that one's leakage temperature.
    struct ModeBalance {
        float mode = 0;
        BalanceTerms k{};
        float cooled = 0, cooledTref = 0;
    };
    float ModeTemp(std::int16_t dp, std::int16_t c, float Tout, ModeBalance &m);
    float LimitFromMode(const ModeBalance &m, std::int16_t dp, std::int16_t c, float Tout);
    // The mode's temperature held at Tmin at least; without a system it is not held.
    float AtLowest(float v, float Tmin) const { return s_.Qe_Systemval == 0 || v >= Tmin ? v : Tmin; }

    // A held call's mode balance of each day part, with its class, outdoor temperature and the
    // night-cooling state it left (the flows read that state).
    using CallKey = std::array<std::uint32_t, 3>;
    struct CallBalance {
        bool known = false;
        std::int16_t c = 0;
        CallKey key{};
        ModeBalance m;
    };
    std::array<CallBalance, 2> call_{};
    bool callHolding_ = false;
    CallKey CallKeyOf(float Tout) const;
    // The held call's balance of day part dp, class c and outdoor temperature Tout, formed now if it is
    // not known (formed) or only if it is (found); nullptr without a held call or for a day part other
    // than 1 or 2, which the tables refuse as they always did.
    CallBalance *FormedCall(std::int16_t dp, std::int16_t c, float Tout);
    const CallBalance *FoundCall(std::int16_t dp, std::int16_t c, float Tout) const;

    // A balance's denominator and its numerator but for the solar load, summed in the order of
    // IndoorTempFromTerms, so that the solar load added last gives its result bit for bit.
    struct BalanceSum {
        double partial, D;
    };
    BalanceSum SumBesidesSolar(const BalanceTerms &k, float F, float Ts, float Tout) const;
    float IndoorTempFromSum(const BalanceSum &sum, double solar) const;
    // What the balances of a held class took besides the solar load (the flows, supply air, leakage and
    // outdoor temperatures and the ground's, bit for bit), and their sums.
    using HeldKey = std::array<std::uint32_t, 8>;
    struct HeldBalances {
        bool known = false;
        HeldKey key{};
        BalanceSum first{}, second{};
    };
    // The held class's cells by day part: its supply air, set point, ground temperature and solar load.
    struct HeldCells {
        const float *supply = nullptr, *setPoint = nullptr, *ground = nullptr, *solar = nullptr;
    };
    std::array<HeldCells, 2> heldCells_{};
    // An exhaust or natural-draught system's flow limit of the held class, by day part.
    std::array<float, 2> heldFlow_{};
    std::array<bool, 2> heldFlowKnown_{};
    // Its leakage by day part, of the room temperature it was found at: a room temperature the class's
    // calculations leave as it was needs none found again.
    struct HeldLeakage {
        bool known = false;
        float Tref = 0, Hinf = 0;
    };
    std::array<HeldLeakage, 2> heldLeakage_{};
    // vb::SubscriptOutOfRange for a day part other than 1 or 2, as the tables give.
    const HeldCells &CellsOf(std::int16_t dp) const;
    // The held balances of day part dp, to compare with key, whose last entry is given the ground
    // temperature here.
    static HeldBalances &Held(std::array<HeldBalances, 2> &held, std::int16_t dp, const HeldCells &cells,
                              HeldKey &key);
    // The held class's balances (c is the held class): what IndoorTempAtAirFlowLimit,
    // WaterCooledRunningTemp and AirTempAndFlowLimit give.
    float HeldLimitTemp(std::int16_t dp, std::int16_t c, float T, float Tout);
    float HeldExhaustLimitTemp(std::int16_t dp, std::int16_t c, float T, float Tout);
    float HeldWaterCooledTemp(std::int16_t dp, std::int16_t c, float Tout, float &cooled, float &cooledTref);
    float HeldModeAndLimitTemp(std::int16_t dp, std::int16_t c, float Tmin, float Tout, float &limit);
    // The held mode's and limit's balances formed and held anew under key, which holds what they take.
    float HeldModeAndLimitAnew(std::int16_t dp, std::int16_t c, const HeldKey &key, HeldBalances &held,
                               float &limit);
    // The held water-cooled balances formed and held anew under key.
    float HeldWaterCooledAnew(std::int16_t dp, std::int16_t c, float Tout, float &cooled, float cooledTref,
                              HeldKey key, HeldBalances &held);
    static constexpr std::int16_t kNoClassHeld = 1000;
    std::int16_t heldClass_ = kNoClassHeld;
    // By day part: the mode's balance and the flow limit's (a water-cooled system's cooled balance and its
    // mode's), and the flow limit's alone.
    std::array<HeldBalances, 2> heldPair_{}, heldLimit_{};
};

inline void SwapSingles(float &a, float &b) {
    const float x = a;
    a = b;
    b = x;
}

} // namespace qel
