/*
 * Adds component energies into the two sides of the balance, gains as they are stored and losses
 * with their sign turned. Three helpers do the adding on a result set, and the public functions
 * choose whether that set is the current result or a month's. The current result's losses take
 * part 1 only, while the months set part 2 off against it.
 */
#include "results/balance_sums.h"

namespace qel {

namespace {

using C = ComponentId;

constexpr C kGains[] = {C::HeatBatt, C::HeatRad, C::SolarPart, C::PersonPart,
                        C::FanPart,  C::AuxPart, C::LightPart};
constexpr C kCooling[] = {C::CoolMachWater, C::CoolMachWaterFree, C::CoolBatt};
constexpr std::int16_t kTransmissionTotals[] = {6, 11, 16, 24, 1};

// Narrowed to single after each step, so the list order can affect the last digits.
float gains(ResultatClass &R, int p) {
    float sum = 0.0f;
    for (C id : kGains)
        sum = checkedSingle(sum + R.component(id).Ene(p));
    return sum;
}

// Part 1 (lost) subtracted and part 2 (gained) added, for the transmission totals, Vent and OfriVent.
float transVent(ResultatClass &R, int p, float sum) {
    // The start value lets the month losses run on from the cooling sum; a start of 0 gives this
    // share alone.
    for (std::int16_t u : kTransmissionTotals) {
        sum = checkedSingle(sum - R.Transmission(1, u).Ene(p));
        sum = checkedSingle(sum + R.Transmission(2, u).Ene(p));
    }
    sum = checkedSingle(sum - R.Vent(1).Ene(p));
    sum = checkedSingle(sum + R.Vent(2).Ene(p));
    sum = checkedSingle(sum - R.OfriVent(1).Ene(p));
    sum = checkedSingle(sum + R.OfriVent(2).Ene(p));
    return sum;
}

float cooling(ResultatClass &R, int p) {
    float sum = 0.0f;
    for (C id : kCooling)
        sum = checkedSingle(sum - R.component(id).Ene(p));
    return sum;
}

} // namespace

float SumBalanceGains(ResultStore &store, int p) {
    return gains(store.Resultat(), p);
}

float SumBalanceLosses(ResultStore &store, int p) {
    // With 2000 of cooling, 5000 of transmission, 1500 of Vent and 500 of OfriVent the sum is
    // -9000.
    ResultatClass &R = store.Resultat();
    float sum = cooling(R, p);
    for (std::int16_t u : kTransmissionTotals)
        sum = checkedSingle(sum - R.Transmission(1, u).Ene(p));
    sum = checkedSingle(sum - R.Vent(1).Ene(p));
    sum = checkedSingle(sum - R.OfriVent(1).Ene(p));
    return sum;
}

float SumBalanceGainsMonth(ResultStore &store, int USERDAY_I, int p, int month) {
    return gains(store.ResultatByMonth(USERDAY_I, month), p);
}

float SumBalanceLossesMonth(ResultStore &store, int USERDAY_I, int p, int month) {
    ResultatClass &R = store.ResultatByMonth(USERDAY_I, month);
    return transVent(R, p, cooling(R, p));
}

float SumBalanceTransVentMonth(ResultStore &store, int USERDAY_I, int p, int month) {
    return transVent(store.ResultatByMonth(USERDAY_I, month), p, 0.0f);
}

} // namespace qel
