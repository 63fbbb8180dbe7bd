#include "engine/air_temps_by_mode.h"

#include "engine/checked_math.h"
#include "platform/vb.h"
#include "results/air_heat_flow.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace qel {

namespace {

constexpr double kAir = 1215.6; // J/(m³ K)

float Single(double x) {
    return single(x);
}

std::uint32_t bits(float x) {
    return std::bit_cast<std::uint32_t>(x);
}

bool sameBits(float a, float b) {
    return bits(a) == bits(b);
}

} // namespace

AirSideModel::AirSideModel(std::int16_t U, const AirFlowSettings &settings, AirFlowState &state,
                           const AirFlowTables &tables, Shema *fanSchedule, const AirBalanceInputs &balance,
                           const AirBalanceTables &balanceTables)
    : AirFlowModel(U, settings, state, tables, fanSchedule), b_(balance), bt_(balanceTables) {}

float AirSideModel::Leakage(std::int16_t dp, float Tin, float Tout) const {
    if (b_.LeakageProject)
        return AirHeatFlowBySqrtDT(dp, Tin, Tout, b_.LeakageDayType, *b_.LeakageProject);
    return b_.optionalLeakageCoefficient ? b_.optionalLeakageCoefficient(dp, Tin, Tout) : 0.0f;
}

AirSideModel::BalanceTerms AirSideModel::ClassBalanceTerms(std::int16_t dp, std::int16_t c,
                                                           float Tref) const {
    BalanceTerms k;
    k.T = c / 2.0;
    k.ground = bt_.GroundTempByClass.at(dp).at(c);
    k.solar = bt_.SolarLoadByTempClass.at(U_).at(0).at(dp).at(c);
    k.Tctrl = b_.ControlledAreaTemp.at(dp);
    k.Tref = Tref;
    k.Hinf = Leakage(dp, Tref, static_cast<float>(k.T));
    return k;
}

AirSideModel::BalanceSum AirSideModel::SumBesidesSolar(const BalanceTerms &k, float F, float Ts,
                                                       float Tout) const {
    const double A = b_.Qe_Totalyta;
    const auto &UA = b_.UAByDirection;
    const double Hair = F * kAir / 1000 * A;
    return {Hair * Ts + k.Hinf * Tout + (UA.at(8) + UA.at(6)) * k.T + UA.at(7) * k.Tctrl +
                UA.at(5) * k.ground,
            k.Hinf + Hair + UA.at(6) + UA.at(8) + UA.at(5) + UA.at(7)};
}

float AirSideModel::IndoorTempFromSum(const BalanceSum &sum, double solar) const {
    if (std::fabs(sum.D) < 0.0001)
        return 1;
    return Single((sum.partial + b_.Qe_Totalyta * solar) / sum.D);
}

[[gnu::always_inline]] inline float AirSideModel::IndoorTempFromTerms(const BalanceTerms &k, float F,
                                                                      float Ts, float Tout) const {
    const double A = b_.Qe_Totalyta;
    const auto &UA = b_.UAByDirection;
    const double Hair = F * kAir / 1000 * A;
    const double D = k.Hinf + Hair + UA.at(6) + UA.at(8) + UA.at(5) + UA.at(7);
    if (std::fabs(D) < 0.0001)
        return 1;
    return Single((Hair * Ts + k.Hinf * Tout + (UA.at(8) + UA.at(6)) * k.T + UA.at(7) * k.Tctrl +
                   UA.at(5) * k.ground + A * k.solar) /
                  D);
}

void AirSideModel::HoldClassBalances(std::int16_t c) {
    heldClass_ = kNoClassHeld; // until its cells are found
    // Without a system nothing is held.
    if (s_.Qe_Systemval == 0)
        return;
    for (std::int16_t dp = 1; dp <= 2; ++dp) {
        HeldCells &k = heldCells_[static_cast<std::size_t>(dp - 1)];
        k.supply = &t_.SupplyAirByTempClass.at(U_).at(dp).at(c);
        k.setPoint = &t_.Lv_InDoorTemp_Set.at(U_, c, dp);
        k.ground = &bt_.GroundTempByClass.at(dp).at(c);
        k.solar = &bt_.SolarLoadByTempClass.at(U_).at(0).at(dp).at(c);
    }
    for (auto *held : {&heldPair_, &heldLimit_})
        for (HeldBalances &h : *held)
            h.known = false;
    heldFlowKnown_ = {};
    heldLeakage_ = {};
    heldClass_ = c;
}

const AirSideModel::HeldCells &AirSideModel::CellsOf(std::int16_t dp) const {
    if (dp != 1 && dp != 2)
        throw vb::SubscriptOutOfRange();
    return heldCells_[static_cast<std::size_t>(dp - 1)];
}

AirSideModel::HeldBalances &AirSideModel::Held(std::array<HeldBalances, 2> &held, std::int16_t dp,
                                               const HeldCells &cells, HeldKey &key) {
    key.back() = bits(*cells.ground);
    return held[static_cast<std::size_t>(dp - 1)];
}

float AirSideModel::IndoorTempFromHeatBalance(std::int16_t dp, std::int16_t c, float F, float Ts, float Tref,
                                              float Tout) {
    return IndoorTempFromTerms(ClassBalanceTerms(dp, c, Tref), F, Ts, Tout);
}

float AirSideModel::AirFlowForIndoorTemp(std::int16_t dp, std::int16_t c, float Tt, float Ts, float Ti) {
    const double T = c / 2.0;
    const double A = b_.Qe_Totalyta;
    const auto &UA = b_.UAByDirection;
    const double ground = bt_.GroundTempByClass.at(dp).at(c);
    const double solar = bt_.SolarLoadByTempClass.at(U_).at(0).at(dp).at(c);
    const double Tctrl = b_.ControlledAreaTemp.at(dp);
    const double Hinf = Leakage(dp, Tt, static_cast<float>(T));
    const double D0 = Hinf + UA.at(6) + UA.at(8) + UA.at(5) + UA.at(7);
    const double T0 =
        std::fabs(D0) < 0.0001
            ? 1.0
            : (Hinf * Ti + (UA.at(8) + UA.at(6)) * T + UA.at(5) * ground + UA.at(7) * Tctrl + A * solar) / D0;
    if (std::fabs(T0 - Ts) < 0.0001)
        return 0;
    const double G = A * solar - UA.at(5) * (Tt - ground) - (UA.at(8) + UA.at(6)) * (Tt - T) -
                     Hinf * (Tt - Ti) - UA.at(7) * (Tt - Tctrl);
    const double K =
        std::fabs(static_cast<double>(Tt) - Ts) < 0.0001 ? 1000.0 : G / (static_cast<double>(Tt) - Ts);
    if (A == 0)
        throw vb::DivisionByZero(); // no floor area to spread the flow over
    const double flow = 1000 * K / (kAir * A);
    return flow < 0 ? 0.0f : Single(flow);
}

float AirSideModel::IndoorTempAtAirFlow(std::int16_t dp, std::int16_t c, float Tout, float flow) {
    switch (s_.Qe_Systemval) {
    case 0:
        return -999;
    case 3:
        if (FanOffAtNight(dp))
            return IndoorTempFromHeatBalance(dp, c, flow, SupplyAir(dp, c), SetPoint(dp, c), Tout);
        return IndoorTempFromHeatBalance(dp, c, flow, b_.CoolSupplyAirTemp, SetPoint(dp, c), Tout);
    case 4:
    case 5:
        return IndoorTempFromHeatBalance(dp, c, flow, SupplyAir(dp, c), Indoor(dp, c), Tout);
    default:
        return IndoorTempFromHeatBalance(dp, c, flow, SupplyAir(dp, c), SetPoint(dp, c), Tout);
    }
}

float AirSideModel::IndoorTempAtAirFlowLimit(std::int16_t dp, std::int16_t c, float Tout) {
    if (const CallBalance *held = FoundCall(dp, c, Tout))
        return LimitFromMode(held->m, dp, c, Tout);
    const float T = static_cast<float>(c / 2.0);
    switch (s_.Qe_Systemval) {
    case 0:
        return -999;
    case 3:
        if (FanOffAtNight(dp))
            return IndoorTempFromHeatBalance(dp, c, AirFlowBySystemMode(dp, T), SupplyAir(dp, c),
                                             SetPoint(dp, c), Tout);
        return IndoorTempFromHeatBalance(dp, c, b_.CoolAirFlow, b_.CoolSupplyAirTemp, SetPoint(dp, c), Tout);
    case 4:
    case 5:
        if (c == heldClass_)
            return HeldExhaustLimitTemp(dp, c, T, Tout);
        return IndoorTempFromHeatBalance(dp, c, AirFlowLimitBySystemMode(dp, T, true), SupplyAir(dp, c),
                                         Indoor(dp, c), Tout);
    default:
        if (c == heldClass_)
            return HeldLimitTemp(dp, c, T, Tout);
        return IndoorTempFromHeatBalance(dp, c, AirFlowLimitBySystemMode(dp, T, true), SupplyAir(dp, c),
                                         SetPoint(dp, c), Tout);
    }
}

// An exhaust or natural-draught system's leakage takes the room temperature, which each calculation of a
// class rewrites, so its balance is formed anew; its flow limit is the day part's hygiene flow, or the
// outdoor-controlled flow of the class, which asks nothing: held with the class.
[[gnu::always_inline]] inline float AirSideModel::HeldExhaustLimitTemp(std::int16_t dp, std::int16_t c,
                                                                       float T, float Tout) {
    const HeldCells &cells = CellsOf(dp);
    const auto d = static_cast<std::size_t>(dp - 1);
    if (!heldFlowKnown_[d]) {
        heldFlow_[d] = AirFlowLimitBySystemMode(dp, T, true);
        heldFlowKnown_[d] = true;
    }
    BalanceTerms k;
    k.T = c / 2.0;
    k.ground = *cells.ground;
    k.solar = *cells.solar;
    k.Tctrl = b_.ControlledAreaTemp.at(dp);
    k.Tref = Indoor(dp, c);
    HeldLeakage &leak = heldLeakage_[d];
    if (!leak.known || !sameBits(leak.Tref, k.Tref)) {
        leak.known = false;
        leak.Hinf = Leakage(dp, k.Tref, static_cast<float>(k.T));
        leak.Tref = k.Tref;
        leak.known = true;
    }
    k.Hinf = leak.Hinf;
    return IndoorTempFromTerms(k, heldFlow_[d], *cells.supply, Tout);
}

// The other kinds hold the flow limit's balance but for its solar load.
[[gnu::always_inline]] inline float AirSideModel::HeldLimitTemp(std::int16_t dp, std::int16_t c, float T,
                                                                float Tout) {
    const float F = AirFlowLimitBySystemMode(dp, T, true);
    const HeldCells &cells = CellsOf(dp);
    const float Ts = *cells.supply;
    const float Tref = *cells.setPoint;
    HeldKey key{bits(F), bits(Ts), bits(Tref), bits(Tout)};
    HeldBalances &held = Held(heldLimit_, dp, cells, key);
    if (held.known && held.key == key)
        return IndoorTempFromSum(held.first, *cells.solar);
    const BalanceTerms k = ClassBalanceTerms(dp, c, Tref);
    held = {true, key, SumBesidesSolar(k, F, Ts, Tout), {}};
    return IndoorTempFromSum(held.first, k.solar);
}

float AirSideModel::LimitToClassTemperature(std::int16_t dp, std::int16_t c, float Tout) {
    const float v = IndoorTempAtAirFlowLimit(dp, c, Tout);
    const float Tmin = t_.Lv_InDoorTemp_Min.at(U_, c, dp);
    return v >= Tmin ? v : Tmin;
}

// A water-cooled system with its fan running: the warmer of the cooled balance and the balance of the
// mode's own flow. Both are of the same class and set point, so its terms and leakage are found once; the
// cooled balance and its leakage temperature are given back for the flow limit.
float AirSideModel::WaterCooledRunningTemp(std::int16_t dp, std::int16_t c, float T, float Tout,
                                           float &cooled, float &cooledTref) {
    if (c == heldClass_)
        return HeldWaterCooledTemp(dp, c, Tout, cooled, cooledTref);
    const BalanceTerms k = ClassBalanceTerms(dp, c, SetPoint(dp, c));
    cooled = IndoorTempFromTerms(k, b_.CoolAirFlow, b_.CoolSupplyAirTemp, Tout);
    cooledTref = k.Tref;
    const float F = AirFlowBySystemMode(dp, T);
    const float Ts = SupplyAir(dp, c);
    const float mode = TermsOrAnew(k, dp, c, F, Ts, SetPoint(dp, c), Tout);
    return cooled < mode ? mode : cooled;
}

// The limit's own cooled balance, of the set point as it is now.
float AirSideModel::CooledLimit(float cooled, float cooledTref, std::int16_t dp, std::int16_t c, float Tout) {
    const float Tref = SetPoint(dp, c);
    return sameBits(Tref, cooledTref)
               ? cooled
               : IndoorTempFromHeatBalance(dp, c, b_.CoolAirFlow, b_.CoolSupplyAirTemp, Tref, Tout);
}

float AirSideModel::TermsOrAnew(const BalanceTerms &k, std::int16_t dp, std::int16_t c, float F, float Ts,
                                float Tref, float Tout) {
    return sameBits(Tref, k.Tref) ? IndoorTempFromTerms(k, F, Ts, Tout)
                                  : IndoorTempFromHeatBalance(dp, c, F, Ts, Tref, Tout);
}

// The mode's flow of a water-cooled system is the day part's alone, so a held class's balances of the
// same supply air, set point and temperatures need no flow asked again.
[[gnu::always_inline]] inline float AirSideModel::HeldWaterCooledTemp(std::int16_t dp, std::int16_t c,
                                                                      float Tout, float &cooled,
                                                                      float &cooledTref) {
    const HeldCells &cells = CellsOf(dp);
    cooledTref = *cells.setPoint;
    HeldKey key{bits(cooledTref), bits(*cells.supply), bits(Tout)};
    HeldBalances &held = Held(heldPair_, dp, cells, key);
    if (held.known && held.key == key) {
        const double solar = *cells.solar;
        cooled = IndoorTempFromSum(held.first, solar);
        const float mode = IndoorTempFromSum(held.second, solar);
        return cooled < mode ? mode : cooled;
    }
    return HeldWaterCooledAnew(dp, c, Tout, cooled, cooledTref, key, held);
}

// Out of line, so that a held balance found pays nothing for forming one.
[[gnu::noinline]] float AirSideModel::HeldWaterCooledAnew(std::int16_t dp, std::int16_t c, float Tout,
                                                          float &cooled, float cooledTref, HeldKey key,
                                                          HeldBalances &held) {
    const BalanceTerms k = ClassBalanceTerms(dp, c, cooledTref);
    const BalanceSum cooledSum = SumBesidesSolar(k, b_.CoolAirFlow, b_.CoolSupplyAirTemp, Tout);
    cooled = IndoorTempFromSum(cooledSum, k.solar);
    const float F = AirFlowBySystemMode(dp, static_cast<float>(c / 2.0));
    const float Ts = SupplyAir(dp, c);
    const float Tref = SetPoint(dp, c);
    if (!sameBits(Tref, k.Tref)) {
        held.known = false;
        const float mode = IndoorTempFromHeatBalance(dp, c, F, Ts, Tref, Tout);
        return cooled < mode ? mode : cooled;
    }
    const BalanceSum modeSum = SumBesidesSolar(k, F, Ts, Tout);
    key[1] = bits(Ts);
    held = {true, key, cooledSum, modeSum};
    const float mode = IndoorTempFromSum(modeSum, k.solar);
    return cooled < mode ? mode : cooled;
}

// Each balance's flow is asked before its terms: asking can start night cooling.
float AirSideModel::ModeTemp(std::int16_t dp, std::int16_t c, float Tout, ModeBalance &m) {
    const float T = static_cast<float>(c / 2.0);
    const auto balance = [&](float F, float Ts, float Tref) {
        m.k = ClassBalanceTerms(dp, c, Tref);
        return IndoorTempFromTerms(m.k, F, Ts, Tout);
    };
    switch (s_.Qe_Systemval) {
    case 0:
        m.mode = balance(0, 16, SetPoint(dp, c));
        break;
    case 3:
        if (FanOffAtNight(dp))
            m.mode = balance(AirFlowBySystemMode(dp, T), SupplyAir(dp, c), SetPoint(dp, c));
        else
            m.mode = WaterCooledRunningTemp(dp, c, T, Tout, m.cooled, m.cooledTref);
        break;
    case 4:
    case 5:
        m.mode = balance(AirFlowBySystemMode(dp, T), SupplyAir(dp, c), Indoor(dp, c));
        break;
    default:
        // The day set point for the leakage term in both day parts.
        m.mode = balance(AirFlowBySystemMode(dp, T), SupplyAir(dp, c), SetPoint(1, c));
        break;
    }
    return m.mode;
}

// What IndoorTempAtAirFlowLimit gives, from the mode's balance m of the same class.
float AirSideModel::LimitFromMode(const ModeBalance &m, std::int16_t dp, std::int16_t c, float Tout) {
    const float T = static_cast<float>(c / 2.0);
    switch (s_.Qe_Systemval) {
    case 0:
        return -999;
    case 3:
        // A water-cooled system's limit is one of the balances its mode forms: the fan's own flow at night
        // with the fan off, else the cooling flow, of the set point as it is now.
        return FanOffAtNight(dp) ? m.mode : CooledLimit(m.cooled, m.cooledTref, dp, c, Tout);
    case 4:
    case 5: {
        const float F = AirFlowLimitBySystemMode(dp, T, true);
        return TermsOrAnew(m.k, dp, c, F, SupplyAir(dp, c), Indoor(dp, c), Tout);
    }
    default: {
        const float F = AirFlowLimitBySystemMode(dp, T, true);
        return TermsOrAnew(m.k, dp, c, F, SupplyAir(dp, c), SetPoint(dp, c), Tout);
    }
    }
}

float AirSideModel::AirTempBySystemMode(std::int16_t dp, std::int16_t c, float Tmin, float Tout) {
    if (const CallBalance *held = FormedCall(dp, c, Tout))
        return AtLowest(held->m.mode, Tmin);
    ModeBalance m;
    return AtLowest(ModeTemp(dp, c, Tout, m), Tmin);
}

// The ways are apart, each with only what it needs: the CAV step asks a held class again and again. Most
// often a water-cooled system's, with its fan running and its balances found: that way alone pays nothing
// for the others.
float AirSideModel::AirTempAndFlowLimit(std::int16_t dp, std::int16_t c, float Tmin, float Tout,
                                        float &limit) {
    if (!callHolding_ && s_.Qe_Systemval == 3 && c == heldClass_ && !FanOffAtNight(dp) &&
        (dp == 1 || dp == 2)) {
        const auto d = static_cast<std::size_t>(dp - 1);
        const HeldCells &cells = heldCells_[d];
        const HeldBalances &held = heldPair_[d];
        HeldKey key{bits(*cells.setPoint), bits(*cells.supply), bits(Tout)};
        key.back() = bits(*cells.ground);
        if (held.known && held.key == key) {
            const double solar = *cells.solar;
            limit = IndoorTempFromSum(held.first, solar);
            const float mode = IndoorTempFromSum(held.second, solar);
            const float v = limit < mode ? mode : limit;
            return v >= Tmin ? v : Tmin;
        }
    }
    return FoundModeAndLimitOtherwise(dp, c, Tmin, Tout, limit);
}

[[gnu::noinline]] float AirSideModel::FoundModeAndLimitOtherwise(std::int16_t dp, std::int16_t c, float Tmin,
                                                                 float Tout, float &limit) {
    if (callHolding_)
        return CallModeAndLimit(dp, c, Tmin, Tout, limit);
    if (s_.Qe_Systemval == 3) {
        // The held class of a water-cooled system with its fan running: the held cooled balance is of the
        // set point's own cell, which is the limit's.
        if (c == heldClass_ && !FanOffAtNight(dp)) {
            float cooledTref;
            const float v = HeldWaterCooledTemp(dp, c, Tout, limit, cooledTref);
            return v >= Tmin ? v : Tmin;
        }
        return WaterCooledModeAndLimit(dp, c, Tmin, Tout, limit);
    }
    // A held class of a system with its own flows (none holds nothing).
    if (c == heldClass_ && s_.Qe_Systemval != 4 && s_.Qe_Systemval != 5)
        return HeldModeAndLimitTemp(dp, c, Tmin, Tout, limit);
    return AirModeAndLimit(dp, c, Tmin, Tout, limit);
}

// Out of line, so that the other ways pay nothing for it.
[[gnu::noinline]] float AirSideModel::CallModeAndLimit(std::int16_t dp, std::int16_t c, float Tmin,
                                                       float Tout, float &limit) {
    if (const CallBalance *held = FormedCall(dp, c, Tout)) {
        limit = LimitFromMode(held->m, dp, c, Tout);
        return AtLowest(held->m.mode, Tmin);
    }
    if (s_.Qe_Systemval == 3)
        return WaterCooledModeAndLimit(dp, c, Tmin, Tout, limit);
    return AirModeAndLimit(dp, c, Tmin, Tout, limit);
}

float AirSideModel::AirModeAndLimit(std::int16_t dp, std::int16_t c, float Tmin, float Tout, float &limit) {
    const std::int16_t kind = s_.Qe_Systemval;
    if (kind == 0) {
        const float air = AirTempBySystemMode(dp, c, Tmin, Tout);
        limit = IndoorTempAtAirFlowLimit(dp, c, Tout);
        return air;
    }
    // The mode's balance and the limit's are of the same class and differ in the flow; where their
    // leakage temperatures are the same, its terms and leakage are found once.
    const float T = static_cast<float>(c / 2.0);
    const bool exhaust = kind == 4 || kind == 5;
    if (c == heldClass_ && !exhaust)
        return HeldModeAndLimitTemp(dp, c, Tmin, Tout, limit);
    const float F = AirFlowBySystemMode(dp, T);
    const float Ts = SupplyAir(dp, c);
    const BalanceTerms k = ClassBalanceTerms(dp, c, exhaust ? Indoor(dp, c) : SetPoint(1, c));
    const float v = IndoorTempFromTerms(k, F, Ts, Tout);
    const float FL = AirFlowLimitBySystemMode(dp, T, true);
    limit = TermsOrAnew(k, dp, c, FL, SupplyAir(dp, c), exhaust ? Indoor(dp, c) : SetPoint(dp, c), Tout);
    return v >= Tmin ? v : Tmin;
}

// A water-cooled system's limit is one of the balances its mode forms: the fan's own flow at night with the
// fan off, else the cooling flow.
float AirSideModel::WaterCooledModeAndLimit(std::int16_t dp, std::int16_t c, float Tmin, float Tout,
                                            float &limit) {
    const float T = static_cast<float>(c / 2.0);
    float v;
    if (FanOffAtNight(dp)) {
        v = IndoorTempFromHeatBalance(dp, c, AirFlowBySystemMode(dp, T), SupplyAir(dp, c), SetPoint(dp, c),
                                      Tout);
        limit = v;
    } else if (c == heldClass_) {
        float cooledTref;
        v = HeldWaterCooledTemp(dp, c, Tout, limit, cooledTref);
    } else {
        float cooled, cooledTref;
        v = WaterCooledRunningTemp(dp, c, T, Tout, cooled, cooledTref);
        limit = CooledLimit(cooled, cooledTref, dp, c, Tout);
    }
    return v >= Tmin ? v : Tmin;
}

void AirSideModel::HoldCallBalances() {
    for (CallBalance &h : call_)
        h.known = false;
    callHolding_ = true;
}

AirSideModel::CallKey AirSideModel::CallKeyOf(float Tout) const {
    return {bits(Tout), bits(state_.NightCoolLowestStartTemp), bits(state_.Bl_ForcedNightCool.at(U_))};
}

const AirSideModel::CallBalance *AirSideModel::FoundCall(std::int16_t dp, std::int16_t c, float Tout) const {
    if (!callHolding_ || (dp != 1 && dp != 2))
        return nullptr;
    const CallBalance &h = call_[static_cast<std::size_t>(dp - 1)];
    return h.known && h.c == c && h.key == CallKeyOf(Tout) ? &h : nullptr;
}

AirSideModel::CallBalance *AirSideModel::FormedCall(std::int16_t dp, std::int16_t c, float Tout) {
    if (!callHolding_ || (dp != 1 && dp != 2))
        return nullptr;
    CallBalance &h = call_[static_cast<std::size_t>(dp - 1)];
    if (h.known && h.c == c && h.key == CallKeyOf(Tout))
        return &h;
    // Unknown until formed: a balance that fails holds nothing.
    h.known = false;
    ModeTemp(dp, c, Tout, h.m);
    h.c = c;
    h.key = CallKeyOf(Tout);
    h.known = true;
    return &h;
}

// Both flows are asked first: they read none of the balance's tables. The mode's supply air and the
// limit's are the held class's one cell.
[[gnu::always_inline]] inline float AirSideModel::HeldModeAndLimitTemp(std::int16_t dp, std::int16_t c,
                                                                       float Tmin, float Tout, float &limit) {
    const float T = static_cast<float>(c / 2.0);
    const float F = AirFlowBySystemMode(dp, T);
    const HeldCells &cells = CellsOf(dp);
    const float Tref = *heldCells_[0].setPoint; // the day set point in both day parts
    const float FL = AirFlowLimitBySystemMode(dp, T, true);
    const float Ts = *cells.supply;
    const float TsL = Ts;
    const float TrefL = *cells.setPoint;
    HeldKey key{bits(F), bits(Ts), bits(Tref), bits(FL), bits(TsL), bits(TrefL), bits(Tout)};
    HeldBalances &held = Held(heldPair_, dp, cells, key);
    float v;
    if (held.known && held.key == key) {
        const double solar = *cells.solar;
        v = IndoorTempFromSum(held.first, solar);
        limit = IndoorTempFromSum(held.second, solar);
    } else {
        v = HeldModeAndLimitAnew(dp, c, key, held, limit);
    }
    return v >= Tmin ? v : Tmin;
}

// Out of line, so that a held balance found pays nothing for forming one.
[[gnu::noinline]] float AirSideModel::HeldModeAndLimitAnew(std::int16_t dp, std::int16_t c,
                                                           const HeldKey &key, HeldBalances &held,
                                                           float &limit) {
    const float F = std::bit_cast<float>(key[0]), Ts = std::bit_cast<float>(key[1]);
    const float Tref = std::bit_cast<float>(key[2]), FL = std::bit_cast<float>(key[3]);
    const float TrefL = std::bit_cast<float>(key[5]), Tout = std::bit_cast<float>(key[6]);
    float v;
    if (sameBits(TrefL, Tref)) {
        const BalanceTerms k = ClassBalanceTerms(dp, c, Tref);
        held = {true, key, SumBesidesSolar(k, F, Ts, Tout), SumBesidesSolar(k, FL, Ts, Tout)};
        v = IndoorTempFromSum(held.first, k.solar);
        limit = IndoorTempFromSum(held.second, k.solar);
    } else {
        held.known = false;
        const BalanceTerms k = ClassBalanceTerms(dp, c, Tref);
        v = IndoorTempFromTerms(k, F, Ts, Tout);
        limit = IndoorTempFromHeatBalance(dp, c, FL, Ts, TrefL, Tout);
    }
    return v;
}

void AirSideModel::AskModeAndFlowLimits(std::int16_t c, float TminDay, float TminNight, float Tout, float S1,
                                        float S2, bool limits) {
    // A water-cooled system's mode and limit are balances and its own flow, which start nothing: there is
    // nothing to ask.
    if (s_.Qe_Systemval == 3)
        return;
    // Each limit is formed from its mode's balance, as AirTempAndFlowLimit forms them.
    ModeBalance day, night;
    const float A1 = AtLowest(ModeTemp(1, c, Tout, day), TminDay);
    const float A2 = AtLowest(ModeTemp(2, c, Tout, night), TminNight);
    if (limits) {
        if (A1 > S1)
            LimitFromMode(day, 1, c, Tout);
        if (A2 > S2)
            LimitFromMode(night, 2, c, Tout);
    }
}

void AirSideModel::ClassBalanceTemperatures(std::int16_t c, float TinDay, float TinNight, float TairDay,
                                            float TairNight, BalanceTables &out) {
    const float T = static_cast<float>(c / 2.0);
    // The flows are not used, but asking can start night cooling; where asking does nothing, only the class
    // is checked as the ask would.
    if (ModeFlowAskActs()) {
        AirFlowBySystemMode(1, T);
        AirFlowBySystemMode(2, T);
    } else {
        ClassOf(T);
    }
    if (b_.Qe_Totalyta == 0)
        throw vb::DivisionByZero(); // the base's share of the loss needs the floor area
    for (std::int16_t dp = 1; dp <= 2; ++dp) {
        const double Tin = dp == 1 ? TinDay : TinNight;
        const double Tair = dp == 1 ? TairDay : TairNight;
        const double frac = static_cast<double>(b_.BaseU) * b_.BaseArea / b_.Qe_Totalyta *
                            bt_.InvLossFactorByClass.at(dp).at(c);
        const double X =
            bt_.SolarTempRiseByClass.at(U_).at(dp).at(c) - frac * (Tin - bt_.GroundTempByClass.at(dp).at(c));
        const float balance = Single(Tair - X);
        out.Lv_BalansTemp.at(U_).at(dp).at(c) = balance;
        out.IndoorBalanceTempByClass.at(U_).at(dp).at(c) = Single(Tin - X);
        out.BalanceTempByClass.at(dp).at(c) = balance;
        out.BalanceHeatNeedByClass.at(U_).at(dp).at(c) =
            Single((balance - static_cast<double>(T)) * bt_.LossFactorByClass.at(dp).at(c) +
                   bt_.SolarLoadByTempClass.at(U_).at(0).at(dp).at(c));
    }
}

} // namespace qel
