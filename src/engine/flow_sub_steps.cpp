#include "engine/flow_sub_steps.h"

#include "engine/checked_math.h"
#include "project/project_model.h"

namespace qel {

void AverageMonthlyTemps(MonthTempRecords &table) {
    for (int m = 1; m <= 12; ++m) {
        MonthTempRecord &r = table.at(m);
        for (int j = 1; j <= 2; ++j) {
            const float hours = r.at(0, j);
            if (hours > 0)
                for (int k = 1; k <= 3; ++k)
                    r.at(k, j) = single(static_cast<double>(r.at(k, j)) / hours);
        }
        // Also for a month without hours, whose sums stay 0.
        for (int k = 1; k <= 3; ++k)
            r.at(k, 0) =
                single((static_cast<double>(r.at(k, 2)) * 14 + static_cast<double>(r.at(k, 1)) * 10) / 24);
    }
}

void SetPersonSolarResult(ResultatClass &Resultat, const PersolDataTable &PersolData, int d, float FreePerson,
                          std::int16_t TempClassMax0) {
    const auto P = [&](int k, int p) { return PersolData.at(d).at(k).at(p); };
    const auto write = [&](FysikalClass &q, int energy, int power) {
        q.setEne(1, P(energy, 1));
        q.setEne(2, P(energy, 2));
        q.setEne(0, static_cast<double>(q.Ene(1)) + q.Ene(2));
        const float peak = P(power, 1);
        q.setEff(1, peak);
        q.setEff(2, peak);
        q.setEff(0, peak);
        q.setMaxeff(0, peak);
        q.setMaxeff(1, peak);
        q.setMaxeff(2, peak);
    };
    // The class index itself, not its temperature.
    if (FreePerson < TempClassMax0)
        write(Resultat.PersonPart(), 4, 5);
    write(Resultat.SolarPart(), 8, 9);
}

float SolarCellOwnUse(float production, float use, int part, std::int16_t ownUseMode) {
    if (use < 1E-10)
        return 0;
    if (ownUseMode == 0)
        return single((part == 1 ? 0.75 : 0.25) * production);
    const float r = single(static_cast<double>(production) / use);
    if (part == 1) {
        if (r > 2)
            return use;
        if (r > 1)
            return single(0.75 * use);
        return single(0.75 * production);
    }
    if (r > 1)
        return single(0.1 * r * use);
    return single(0.1 * production);
}

// The duct terms lie in the advanced exchanger's settings of the day type at switch 5..7 (supply) and
// 8..10 (exhaust): the UA (W/°C) in value row 1, a fixed other-side temperature in row 2 of the last term.
// Row 2 of switch 5 is the master switch of duct transmission.
namespace {

struct DuctTerms {
    int first; // switch of the term against the outdoor air; ground and fixed temperature follow
    double guard;
};

float ductTempDrop(const Project &p, int d, float flow, float outdoorTemp, float airTemp, DuctTerms terms) {
    const auto on = [&](int k) { return p.HeatExchAdvancedUse(d, k) == 1.0f; };
    const auto ua = [&](int k) { return static_cast<double>(p.HeatExchAdvancedValue(d, 1, k)); };
    const double den = static_cast<double>(p.Qe_Totalyta) * flow * 1215.6 / 1000 + terms.guard;
    const int k = terms.first;
    const double outdoor = on(k) ? (static_cast<double>(airTemp) - outdoorTemp) * ua(k) : 0;
    const double ground = on(k + 1) ? (static_cast<double>(airTemp) - p.Qe_Base(3)) * ua(k + 1) : 0;
    const double fixed =
        on(k + 2) ? (static_cast<double>(airTemp) - p.HeatExchAdvancedValue(d, 2, k + 2)) * ua(k + 2) : 0;
    return single(checked((ground + outdoor + fixed) / den));
}

} // namespace

float SupplyDuctTempDrop(const Project &p, int d, float flow, float outdoorTemp, float airTemp) {
    return ductTempDrop(p, d, flow, outdoorTemp, airTemp, {5, 0.001});
}

float ExhaustDuctTempDrop(const Project &p, int d, float flow, float outdoorTemp, float airTemp) {
    if (p.HeatExchAdvancedValue(d, 2, 5) != 1.0f)
        return 0;
    return ductTempDrop(p, d, flow, outdoorTemp, airTemp, {8, 0.01});
}

} // namespace qel
