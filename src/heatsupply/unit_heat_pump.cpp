// Heat pumps: the dispatch of the compressor's electric power over the kinds of demand, its strategies,
// and the COP model (a table over brine and heating-circuit temperatures, and a Carnot model).
#include "heatsupply/primar_energi_units.h"

#include <cmath>

namespace qel::heat {

namespace {

// Clears kinds 1 to 3 of one day part and leaves the other alone, because the dispatch handles the
// two day parts one after the other in the same tables.
void zeroDayPart(PowerTable &t, int DP) {
    for (int k = 1; k <= 3; ++k)
        t(DP, k) = 0.0f;
}

} // namespace

// ---- Strategies -----------------------------------------------------------------------------------

namespace {

// One kind, or radiators and ventilation together at the radiator COP: the electricity the group asks for,
// at most what is left, turned into heat at c.
struct GroupStep {
    // The tables are held by reference, so each step writes straight into the caller's tables, and
    // a second step sees the demand the first one left. EnergyPart is the part of PowerCons that
    // the compressor draws: 2 of compressor electricity at EnergyPart 0.8 is booked as 2.5.
    const PrimärEnergiUnits &unit;
    int DP;
    float EnergyPart;
    PowerTable &Powerneed, &PowerProd, &PowerCons;

    // Works on the group's summed demand S. With demands 6 and 3 at COP 3 the group asks for 9 / 3
    // = 3 of electricity. If only 2 is left it makes 6 of heat, split 4 and 2 by demand, which
    // leaves demands of 2 and 1 and no electricity.
    void operator()(const int *kinds, int n, float c, float &LimitedPower, bool needsPower) const {
        float S = 0.0f;
        for (int i = 0; i < n; ++i)
            S += Powerneed(DP, kinds[i]);
        // The negated comparisons also catch NaN. S > 0 has to hold before the division by S
        // further down. Without needsPower a group that finds no power left runs on with E = 0 and
        // ends with zero output as well.
        if (!(c > unit.MinCOP) || !(S > 0.0f) || (needsPower && !(LimitedPower > 0.0f))) {
            for (int i = 0; i < n; ++i) {
                PowerProd(DP, kinds[i]) = 0.0f;
                PowerCons(DP, kinds[i]) = 0.0f;
            }
            return;
        }
        float E = S / c;
        if (E > LimitedPower)
            E = LimitedPower;
        for (int i = 0; i < n; ++i) {
            const int k = kinds[i];
            // E * c is the heat of the whole group, and the demand share must be read before
            // Powerneed is reduced two lines below.
            PowerProd(DP, k) = E * c * Powerneed(DP, k) / S;
            PowerCons(DP, k) = PowerProd(DP, k) / EnergyPart / c;
            Powerneed(DP, k) = Powerneed(DP, k) - PowerProd(DP, k);
        }
        LimitedPower = LimitedPower - E;
    }
};

// Several kinds at once, kind k delivered at COP d[k] and taking part when serve[k]: each gets the part
// P(k)/d(k) / F of the electric power.
void simultaneous(int DP, const bool serve[4], const float d[4], float F, float &LimitedPower,
                  float EnergyPart, PowerTable &Powerneed, PowerTable &PowerProd, PowerTable &PowerCons) {
    // F is the electricity that would cover every served kind in full, so it must not be zero. B
    // is the part of it that can be granted.
    const float B = F > LimitedPower ? LimitedPower : F;
    for (int k = 1; k <= 3; ++k) {
        if (!serve[k])
            continue;
        // d[k] cancels out, so each served kind gets the same fraction B / F of its demand. With
        // demands 6 and 4 at COP 3 and 2, F is 2 + 2 = 4; a limit of 2 then gives heat 3 and 2,
        // half of each demand. Kinds that are not served keep whatever the caller put in the
        // tables.
        PowerProd(DP, k) = B * d[k] * (Powerneed(DP, k) / d[k] / F);
        PowerCons(DP, k) = PowerProd(DP, k) / EnergyPart / d[k];
        Powerneed(DP, k) = Powerneed(DP, k) - PowerProd(DP, k);
    }
    LimitedPower = LimitedPower - B;
}

} // namespace

// Hot water (kind 3) takes its electricity first at its own COP. Radiators and ventilation (kinds
// 1 and 2) share what remains, both at the radiator COP. The order of the two steps is the whole
// strategy, since the first one lowers LimitedPower for the second.
void PrimärEnergiUnits::DistrubHeatPumpWaterFirstThen12(int DP, float &LimitedPower, float EnergyPart,
                                                        PowerTable &Powerneed, PowerTable &PowerProd,
                                                        PowerTable &PowerCons) const {
    GroupStep step{*this, DP, EnergyPart, Powerneed, PowerProd, PowerCons};
    const int water[1] = {3};
    const int space[2] = {1, 2};
    step(water, 1, COPResAll_(DP, 3), LimitedPower, false);
    step(space, 2, COPResAll_(DP, 1), LimitedPower, false);
}

// The mirror of DistrubHeatPumpWaterFirstThen12: radiators and ventilation are served first, and
// hot water gets only the electricity they leave.
void PrimärEnergiUnits::DistrubHeatPump12FirstThenWater(int DP, float &LimitedPower, float EnergyPart,
                                                        PowerTable &Powerneed, PowerTable &PowerProd,
                                                        PowerTable &PowerCons) const {
    GroupStep step{*this, DP, EnergyPart, Powerneed, PowerProd, PowerCons};
    const int water[1] = {3};
    const int space[2] = {1, 2};
    step(space, 2, COPResAll_(DP, 1), LimitedPower, true);
    step(water, 1, COPResAll_(DP, 3), LimitedPower, true);
}

// Serves hot water and the radiator and ventilation pair at the same time, so a shortage cuts all
// three kinds by the same fraction.
void PrimärEnergiUnits::DistrubHeatPumpWaterAnd12(int DP, float &LimitedPower, float EnergyPart,
                                                  PowerTable &Powerneed, PowerTable &PowerProd,
                                                  PowerTable &PowerCons) const {
    const float c1 = COPResAll_(DP, 1), c3 = COPResAll_(DP, 3);
    // When one side's COP is not above MinCOP, the sequential strategies take over. Their group
    // step makes the same COP test and writes zeros for that side, so the other side can use all
    // the power. If both COPs are too low, both steps write zeros.
    if (!(c3 > MinCOP)) {
        DistrubHeatPump12FirstThenWater(DP, LimitedPower, EnergyPart, Powerneed, PowerProd, PowerCons);
        return;
    }
    if (!(c1 > MinCOP)) {
        DistrubHeatPumpWaterFirstThen12(DP, LimitedPower, EnergyPart, Powerneed, PowerProd, PowerCons);
        return;
    }
    // Ventilation rides with the radiators, so its electricity is asked for at the radiator COP too;
    // otherwise the heat delivered would not match the electricity granted.
    const float d[4] = {0.0f, c1, c1, c3};
    const float F = Powerneed(DP, 2) / d[2] + Powerneed(DP, 1) / d[1] + Powerneed(DP, 3) / d[3];
    // No demand at all would make the shares in simultaneous() divide by zero. Only kind 1 is
    // written here; kinds 2 and 3 stay zero because DistrubHeatPump passes in cleared tables.
    if (F == 0.0f) {
        PowerProd(DP, 1) = 0.0f;
        PowerCons(DP, 1) = 0.0f;
        return;
    }
    const bool serve[4] = {false, true, true, true};
    simultaneous(DP, serve, d, F, LimitedPower, EnergyPart, Powerneed, PowerProd, PowerCons);
}

// Serves every kind whose COP is above MinCOP at its own COP, ventilation included, unlike
// DistrubHeatPumpWaterAnd12, which uses the radiator COP for ventilation. A kind with too low a
// COP adds nothing to F, so it takes no electricity from the others.
void PrimärEnergiUnits::DistrubHeatPumpAll(int DP, float &LimitedPower, float EnergyPart,
                                           PowerTable &Powerneed, PowerTable &PowerProd,
                                           PowerTable &PowerCons) const {
    bool serve[4] = {false, false, false, false};
    float d[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    float F = 0.0f;
    for (int k = 1; k <= 3; ++k) {
        d[k] = COPResAll_(DP, k);
        if (d[k] > MinCOP) {
            serve[k] = true;
            F += Powerneed(DP, k) / d[k];
        } else {
            PowerProd(DP, k) = 0.0f;
            PowerCons(DP, k) = 0.0f;
        }
    }
    if (!(F > 0.0f)) {
        zeroDayPart(PowerProd, DP);
        zeroDayPart(PowerCons, DP);
        return;
    }
    simultaneous(DP, serve, d, F, LimitedPower, EnergyPart, Powerneed, PowerProd, PowerCons);
}

// Serves the single kind Index if it has priority 1 at the level being walked. NotUsedPrior is
// nonzero until the kind has had its turn. After that the method returns without touching the
// tables, so that later levels do not overwrite the result.
void PrimärEnergiUnits::DistrubHeatPumpXCX(int Index, int DP, std::int16_t Prior, std::int16_t &NotUsedPrior,
                                           float &LimitedPower, float EnergyPart, PowerTable &Powerneed,
                                           PowerTable &PowerProd, PowerTable &PowerCons) const {
    const int k = Index;
    if (NotUsedPrior == 0)
        return;
    if (Prior != 1) {
        PowerProd(DP, k) = 0.0f;
        PowerCons(DP, k) = 0.0f;
        return;
    }
    // The turn counts as used even when the COP or the demand then turns out to be too low, so the
    // kind is not tried again in this walk.
    NotUsedPrior = 0;
    const float c = COPResAll_(DP, k);
    if (!(c > MinCOP)) {
        PowerProd(DP, k) = 0.0f;
        PowerCons(DP, k) = 0.0f;
        return;
    }
    const float E = Powerneed(DP, k) / c;
    if (!(E > 0.0f)) {
        PowerProd(DP, k) = 0.0f;
        PowerCons(DP, k) = 0.0f;
    } else if (E > LimitedPower) {
        PowerProd(DP, k) = LimitedPower * c;
        PowerCons(DP, k) = LimitedPower / EnergyPart;
        Powerneed(DP, k) = Powerneed(DP, k) - PowerProd(DP, k);
        LimitedPower = 0.0f;
    } else {
        PowerProd(DP, k) = E * c;
        PowerCons(DP, k) = E / EnergyPart;
        Powerneed(DP, k) = 0.0f;
        LimitedPower = LimitedPower - E;
    }
}

// The version of DistrubHeatPumpXCX for radiators and ventilation joined in one circuit: one turn,
// one priority and one COP cover both kinds. When it is not their turn the tables are left as they
// are, not zeroed.
void PrimärEnergiUnits::DistrubHeatPumpXCX12(int Index, int DP, std::int16_t Prior,
                                             std::int16_t &NotUsedPrior, float &LimitedPower,
                                             float EnergyPart, PowerTable &Powerneed, PowerTable &PowerProd,
                                             PowerTable &PowerCons) const {
    if (NotUsedPrior == 0 || Prior != 1)
        return;
    NotUsedPrior = 0;
    const float c1 = COPResAll_(DP, 1);
    const float P1 = Powerneed(DP, 1), P2 = Powerneed(DP, 2);
    // The division runs before the COP test below. DistrubHeatPump has by then replaced a COP of
    // exactly 0 with 0.001, which keeps N finite.
    float N = (P2 + P1) / c1;
    if (!(COPResAll_(DP, Index) > MinCOP) || !(N > 0.0f)) {
        for (int k = 1; k <= 2; ++k) {
            PowerProd(DP, k) = 0.0f;
            PowerCons(DP, k) = 0.0f;
        }
        return;
    }
    if (N > LimitedPower)
        N = LimitedPower;
    // Both kinds take their share of the same electricity; the shares are formed from the demands before
    // either is served, so together they never get more heat than N gives.
    const float S = P2 + P1;
    // With demands 6 and 3 at COP 3, N is 3; if 2 is left, the heat is 2 * (6 / 9) * 3 = 4 for
    // radiators and 2 for ventilation. N > 0 above already implies a nonzero S.
    PowerProd(DP, 1) = N * (P1 / S) * c1;
    PowerCons(DP, 1) = PowerProd(DP, 1) / EnergyPart / c1;
    Powerneed(DP, 1) = Powerneed(DP, 1) - PowerProd(DP, 1);
    PowerProd(DP, 2) = N * (P2 / (S + 1e-25f)) * c1;
    PowerCons(DP, 2) = PowerProd(DP, 2) / EnergyPart / c1;
    Powerneed(DP, 2) = Powerneed(DP, 2) - PowerProd(DP, 2);

    // What one kind got beyond its demand (rounding) goes to the other.
    if (Powerneed(DP, 2) < 0.0f) {
        const float X = -Powerneed(DP, 2);
        // A kind can take over no more than it still lacks. If ventilation overshot by 0.1 and
        // radiators lack 0.05, radiators get 0.05 and the rest is dropped when ventilation is
        // trimmed back to its demand below. If radiators overshot too, their demand is negative
        // and the same line trims them.
        if (X >= Powerneed(DP, 1)) {
            PowerProd(DP, 1) += Powerneed(DP, 1);
            Powerneed(DP, 1) = 0.0f;
        } else {
            PowerProd(DP, 1) -= Powerneed(DP, 2);
            Powerneed(DP, 1) += Powerneed(DP, 2);
        }
        PowerCons(DP, 1) = PowerProd(DP, 1) / EnergyPart / c1;
        PowerProd(DP, 2) += Powerneed(DP, 2);
        PowerCons(DP, 2) = PowerProd(DP, 2) / EnergyPart / c1;
        Powerneed(DP, 2) = 0.0f;
    }
    if (Powerneed(DP, 1) < 0.0f) {
        const float X = -Powerneed(DP, 1);
        if (X >= Powerneed(DP, 2)) {
            PowerProd(DP, 2) += Powerneed(DP, 2);
            Powerneed(DP, 2) = 0.0f;
        } else {
            PowerProd(DP, 2) -= Powerneed(DP, 1);
            Powerneed(DP, 2) += Powerneed(DP, 1);
        }
        PowerCons(DP, 2) = PowerProd(DP, 2) / EnergyPart / c1;
        PowerProd(DP, 1) += Powerneed(DP, 1);
        PowerCons(DP, 1) = PowerProd(DP, 1) / EnergyPart / c1;
        Powerneed(DP, 1) = 0.0f;
    }
    // The electricity is worked out from the heat finally booked, not from N, so that the
    // corrections above are reflected in what is left.
    LimitedPower = LimitedPower - (PowerProd(DP, 2) + PowerProd(DP, 1)) / c1;
}

// Covers the whole demand of each kind flagged in RunA, without looking at the compressor power.
// The caller subtracts the electricity afterwards, and capAtCompressorPower takes back any excess
// at the end of the dispatch.
void PrimärEnergiUnits::DistrubPart_Complet_HeatPump(int DP, const std::int16_t RunA[4], float MyEnergyPart,
                                                     PowerTable &PowerProd, PowerTable &Powerneed,
                                                     PowerTable &PowerCons) const {
    for (int k = 1; k <= 3; ++k) {
        if (RunA[k] != 0) {
            PowerProd(DP, k) = Powerneed(DP, k);
            PowerCons(DP, k) = PowerProd(DP, k) / MyEnergyPart / COPResAll_(DP, k);
            Powerneed(DP, k) = 0.0f;
        } else {
            PowerProd(DP, k) = 0.0f;
            PowerCons(DP, k) = 0.0f;
        }
    }
}

// As DistrubPart_Complet_HeatPump, but all three kinds are served without flags and at one shared
// COP. GemensamCOP must be nonzero; DistrubHeatPump tests that, and the power limit, before the
// call.
void PrimärEnergiUnits::DistrubPart_Complet_HeatPump_123(int DP, float MyEnergyPart, PowerTable &PowerProd,
                                                         PowerTable &Powerneed, PowerTable &PowerCons,
                                                         float GemensamCOP) const {
    for (int k = 1; k <= 3; ++k) {
        PowerProd(DP, k) = Powerneed(DP, k);
        PowerCons(DP, k) = PowerProd(DP, k) / MyEnergyPart / GemensamCOP;
        Powerneed(DP, k) = 0.0f;
    }
}

// Hands out a limited compressor power by given shares: a share of 0.5 of a power of 4 at COP 3
// gives 6 of heat. The heat is not held to the demand here, so the shares must already fit the
// demands, and they must add up to no more than 1 for the power to suffice.
void PrimärEnergiUnits::DistrubPart_Zero_HeatPump(int DP, const std::int16_t RunA[4], float MyEnergyPart,
                                                  const float CompElPoShare[4], float MyLimitedPower,
                                                  PowerTable &PowerProd, PowerTable &Powerneed,
                                                  PowerTable &PowerCons) const {
    for (int k = 1; k <= 3; ++k) {
        if (RunA[k] != 0) {
            PowerProd(DP, k) = CompElPoShare[k] * MyLimitedPower * COPResAll_(DP, k);
            Powerneed(DP, k) = Powerneed(DP, k) - PowerProd(DP, k);
            PowerCons(DP, k) = PowerProd(DP, k) / MyEnergyPart / COPResAll_(DP, k);
        } else {
            PowerProd(DP, k) = 0.0f;
            PowerCons(DP, k) = 0.0f;
        }
    }
}

// ---- Dispatch -------------------------------------------------------------------------------------

namespace {

// The compressor never draws more than its power allows: a result beyond it (possible where kinds are
// delivered at another COP than the one their electricity was asked for at) is cut back.
void capAtCompressorPower(const float MyLimitedPower[3], float MyEnergyPart, PowerTable &D,
                          PowerTable &PowerProd, PowerTable &PowerCons) {
    for (int DP = 1; DP <= 2; ++DP) {
        float used = 0.0f;
        for (int k = 1; k <= 3; ++k)
            used += PowerCons(DP, k) * MyEnergyPart;
        // The limit is the power the call started with, not what is left of it. A negative limit
        // counts as zero, which cancels the day part's whole output.
        const float limit = MyLimitedPower[DP] > 0.0f ? MyLimitedPower[DP] : 0.0f;
        // The small relative and absolute margins keep float rounding from triggering a cut.
        if (used > limit * 1.00001f + 1e-9f) {
            const float f = used > 0.0f ? limit / used : 0.0f;
            for (int k = 1; k <= 3; ++k) {
                // All kinds shrink by the same factor, and the heat taken away returns to the open
                // demand. With 5 used against a limit of 4, f is 0.8, and a kind that had 10 of
                // heat keeps 8 and gets 2 back as demand.
                const float cut = PowerProd(DP, k) * (1.0f - f);
                PowerProd(DP, k) -= cut;
                PowerCons(DP, k) *= f;
                D(DP, k) += cut;
            }
        }
    }
}

} // namespace

// The demand as the units meet it: kinds the day accumulates take the day's mean for both day parts, and a
// unit serving all three at once works at the lowest of their COPs.
void PrimärEnergiUnits::dayAveragedDemand(PowerTable &D, float GemensamCOP[3]) const {
    // How the kinds are connected decides whose day accumulation counts. With 123 the setting of
    // kind 1 speaks for all three, with 12 either of kinds 1 and 2 is enough for both, and
    // otherwise each kind follows its own. GemensamCOP is filled only for 123 and otherwise keeps
    // the caller's zeros.
    bool average[4] = {false, false, false, false};
    if (Connect == 123) {
        for (int DP = 1; DP <= 2; ++DP) {
            GemensamCOP[DP] = COPResAll_(DP, 1);
            for (int k = 2; k <= 3; ++k)
                if (COPResAll_(DP, k) < GemensamCOP[DP])
                    GemensamCOP[DP] = COPResAll_(DP, k);
        }
        average[1] = average[2] = average[3] = DayAcc_[1] == 1;
    } else if (Connect == 12) {
        average[1] = average[2] = DayAcc_[1] == 1 || DayAcc_[2] == 1;
        average[3] = DayAcc_[3] == 1;
    } else {
        for (int k = 1; k <= 3; ++k)
            average[k] = DayAcc_[k] == 1;
    }
    for (int k = 1; k <= 3; ++k)
        if (average[k]) {
            // Day part 2 weighs 14 and day part 1 weighs 10 of 24, so the day's total is kept:
            // demands of 6 and 12 in parts 1 and 2 become (168 + 60) / 24 = 9.5 in both. D(2, k)
            // must be read here before the next line overwrites it.
            D(1, k) = (14.0f * D(2, k) + 10.0f * D(1, k)) / 24.0f;
            D(2, k) = D(1, k);
        }
}

// Too little compressor power for all three kinds of a level: what is left is shared by demand.
void PrimärEnergiUnits::shareShortPower(HeatRun *run, int cls, int DP, float &L, float T, float MyEnergyPart,
                                        float GemensamCOP, PowerTable &D, PowerTable &prod,
                                        PowerTable &cons) const {
    if (Connect == 12) {
        float s = 0.0f;
        const float c1 = COPResAll_(DP, 1), c3 = COPResAll_(DP, 3);
        if (DispatchFlags_[1] != 0) {
            // T is the sum of the demands. With L = 3, demands 2, 2 and 6, and COPs of 4 for
            // radiators and 2 for hot water, radiators would get 3 * 4 * 2 / 10 = 2.4. They are
            // held to 2, and s = 0.4 of heat passes on to ventilation.
            prod(DP, 1) = L * c1 * D(DP, 1) / T;
            if (prod(DP, 1) > D(DP, 1)) {
                s = prod(DP, 1) - D(DP, 1);
                prod(DP, 1) = D(DP, 1);
            }
            cons(DP, 1) = prod(DP, 1) / MyEnergyPart / c1;
            // Ventilation would get 2.4 + 0.4 = 2.8 in the same example. It is held to 2 as well,
            // so s becomes 0.8, which already includes what radiators passed on. Without an
            // overshoot s must return to 0, or the radiators' surplus would be counted again for
            // hot water.
            prod(DP, 2) = c1 * L * D(DP, 2) / T + s;
            if (prod(DP, 2) > D(DP, 2)) {
                s = prod(DP, 2) - D(DP, 2);
                prod(DP, 2) = D(DP, 2);
            } else {
                s = 0.0f;
            }
            cons(DP, 2) = prod(DP, 2) / MyEnergyPart / c1;
            D(DP, 1) -= prod(DP, 1);
            D(DP, 2) -= prod(DP, 2);
        }
        if (DispatchFlags_[3] != 0) {
            // The surplus is electricity bought at the radiator COP; at the hot-water COP it
            // gives that much less heat.
            prod(DP, 3) = D(DP, 3) / T * L * c3 + s / c1 * c3;
            if (prod(DP, 3) > D(DP, 3))
                prod(DP, 3) = D(DP, 3);
            D(DP, 3) -= prod(DP, 3);
            cons(DP, 3) = prod(DP, 3) / MyEnergyPart / c3;
        }
        // The level's power counts as spent even if the caps left some of it over, so later levels
        // give this day part nothing more.
        L = 0.0f;
    } else if (Connect == 123) {
        // Flag 1 stands for all three kinds here. If the common COP is too low, nothing is
        // delivered and L stays as it was.
        if (DispatchFlags_[1] != 0) {
            // The limited electricity is shared in proportion to the demands, all at the common
            // COP.
            const float S = D(DP, 1) + D(DP, 2) + D(DP, 3);
            for (int k = 1; k <= 3; ++k) {
                prod(DP, k) = L * GemensamCOP * D(DP, k) / S;
                if (prod(DP, k) > D(DP, k))
                    prod(DP, k) = D(DP, k);
                cons(DP, k) = prod(DP, k) / MyEnergyPart / GemensamCOP;
                D(DP, k) -= prod(DP, k);
            }
            L = 0.0f;
        }
    } else if (run) {
        // There is no sharing rule for other connections. The case is noted with the unit and
        // class when a run is given (run may be null), while the tables stay zero and L is
        // unchanged.
        run->problems.note(run->problems.undefinedSharing, run->currentUnit, static_cast<std::int16_t>(cls));
    }
}

// The kinds served one priority at a time while compressor power is left; true when all were served.
bool PrimärEnergiUnits::dispatchByPriority(int DP, float &L, float MyEnergyPart, PowerTable &D,
                                           PowerTable &prod, PowerTable &cons) const {
    // A value of -1 means the kind has not had its turn yet. Within one priority the kinds are
    // served in the order 1, 2, 3, so an earlier kind can use up the power before a later one of
    // equal rank.
    std::int16_t NotUsedPrior[4] = {0, -1, -1, -1};
    bool stopped = false;
    for (int p = 1; p <= 3; ++p) {
        if (Connect == 12) {
            DistrubHeatPumpXCX12(1, DP, Prior_(p, 1), NotUsedPrior[1], L, MyEnergyPart, D, prod, cons);
            // Ventilation goes along with radiators and follows their priority; its own entry in
            // Prior_ is not read for this connection.
            NotUsedPrior[2] = NotUsedPrior[1];
        } else {
            DistrubHeatPumpXCX(1, DP, Prior_(p, 1), NotUsedPrior[1], L, MyEnergyPart, D, prod, cons);
            DistrubHeatPumpXCX(2, DP, Prior_(p, 2), NotUsedPrior[2], L, MyEnergyPart, D, prod, cons);
        }
        DistrubHeatPumpXCX(3, DP, Prior_(p, 3), NotUsedPrior[3], L, MyEnergyPart, D, prod, cons);
        if (!(L > 0.0f)) {
            stopped = true;
            break;
        }
    }
    return !stopped;
}

// The compressor power a level asks for in a day part, and which kinds it can serve; T becomes the demand
// the sharing divides by.
float PrimärEnergiUnits::compressorPowerAsked(int level, int DP, const PowerTable &D, float GemensamCOP,
                                              float &T) {
    // Besides returning the power, this sets DispatchFlags_, which shareShortPower and the
    // full-coverage branch of DistrubHeatPump read, so it has to run before them for each level
    // and day part. T is changed only for connection 123; otherwise it keeps the plain demand sum
    // the caller put in.
    float CompElPo[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    auto c = [&](int k) { return COPResAll_(DP, k); };
    auto P = [&](int k) { return static_cast<float>(Prior_(level, k)); };
    // The flag says only that the COP is high enough. The priority enters the power alone, so a
    // kind with priority 0 at this level asks for nothing while its flag can still be set.
    auto defaultKind = [&](int k) {
        if (c(k) > MinCOP) {
            DispatchFlags_[k] = -1;
            CompElPo[k] = P(k) * D(DP, k) / c(k);
        } else {
            DispatchFlags_[k] = 0;
            CompElPo[k] = 0.0f;
        }
    };
    if (Connect == 12) {
        if (c(1) > MinCOP) {
            // Ventilation's demand is counted with the radiators here, which is why flag 2 and its
            // power stay zero. Demands of 6 and 3 at COP 3 ask for 3.
            DispatchFlags_[1] = -1;
            CompElPo[1] = (D(DP, 1) + D(DP, 2)) * P(1) / c(1);
        } else {
            DispatchFlags_[1] = 0;
        }
        DispatchFlags_[2] = 0;
        defaultKind(3);
    } else if (Connect == 123) {
        if (GemensamCOP > MinCOP) {
            DispatchFlags_[1] = -1;
            for (int k = 1; k <= 3; ++k)
                CompElPo[k] = D(DP, k) / GemensamCOP;
        } else {
            DispatchFlags_[1] = 0;
        }
        T = P(1) * D(DP, 1) + P(2) * D(DP, 2) + P(3) * D(DP, 3);
    } else {
        for (int k = 1; k <= 3; ++k)
            defaultKind(k);
    }
    CompElPo[0] = CompElPo[1] + CompElPo[2] + CompElPo[3];
    return CompElPo[0];
}

void PrimärEnergiUnits::DistrubHeatPump(HeatRun *run, int cls, std::int16_t MyLimited,
                                        const float MyLimitedPower[3], float MyEnergyPart,
                                        PowerTable &Powerneed, PowerTable &PowerProd, PowerTable &PowerCons) {
    // Works on copies: L is the power left per day part, and D is the open demand, which returns
    // to the caller only at the end. The original limits are needed again for the final cap.
    float L[3] = {0.0f, MyLimitedPower[1], MyLimitedPower[2]};
    PowerTable D = Powerneed;
    int N = 0;
    for (int p = 1; p <= 3; ++p)
        for (int k = 1; k <= 3; ++k)
            N += Prior_(p, k);

    // A unit with no connection delivers nothing and leaves Powerneed untouched, without day
    // averaging.
    if (Connect == 0) {
        PowerProd.fill(0.0f);
        PowerCons.fill(0.0f);
        return;
    }
    float GemensamCOP[3] = {0.0f, 0.0f, 0.0f};
    dayAveragedDemand(D, GemensamCOP);

    PowerProd.fill(0.0f);
    PowerCons.fill(0.0f);
    bool Done = false;
    // Each level writes into fresh tables that are then added to the call's outputs, so a later level adds
    // to what an earlier level delivered instead of overwriting it.
    PowerTable prod, cons;
    for (int level = 1; level <= 3 && !Done; ++level) {
        // A level without any priority ends the walk, so the levels must be filled from 1 upwards
        // without gaps.
        const bool AllThree = Prior_(level, 1) == 1 && Prior_(level, 2) == 1 && Prior_(level, 3) == 1;
        if (Prior_(level, 1) + Prior_(level, 2) + Prior_(level, 3) == 0)
            break;
        for (int DP = 1; DP <= 2; ++DP) {
            const float demand = D(DP, 1) + D(DP, 2) + D(DP, 3);
            if (!(demand > 0.0f && L[DP] > 0.0f))
                continue;
            prod.fill(0.0f);
            cons.fill(0.0f);
            float T = D(DP, 1) + D(DP, 2) + D(DP, 3);
            const float compressorPower = compressorPowerAsked(level, DP, D, GemensamCOP[DP], T);
            // This keeps the later divisions by the COP finite. The value is written into the
            // member table, so it stays there until the COPs are calculated anew.
            for (int k = 1; k <= 3; ++k)
                if (COPResAll_(DP, k) == 0.0f)
                    COPResAll_(DP, k) = 0.001f;

            const bool n3 = N == 3, conn12 = Connect == 12;
            // The first four branches recognise priority patterns for which one strategy serves
            // all the kinds in a single call, so no further level is needed. Done ends only the
            // loop over levels; the other day part of the current level still gets its turn.
            if (Prior_(1, 3) == 1 && Prior_(1, 1) == 1 && conn12 && n3) {
                if (level == 1)
                    DistrubHeatPumpWaterAnd12(DP, L[DP], MyEnergyPart, D, prod, cons);
                Done = true;
            } else if (Prior_(1, 1) == 0 && Prior_(1, 3) == 1 && conn12 && N == 2) {
                if (level == 1)
                    DistrubHeatPumpWaterFirstThen12(DP, L[DP], MyEnergyPart, D, prod, cons);
                Done = true;
            } else if (n3 && Prior_(1, 3) == 0 && Prior_(1, 1) == 1 && conn12) {
                if (level == 1)
                    DistrubHeatPump12FirstThenWater(DP, L[DP], MyEnergyPart, D, prod, cons);
                Done = true;
            } else if (n3 && Prior_(1, 1) == 1 && Prior_(1, 2) == 1 && Prior_(1, 3) == 1 && Connect == 1) {
                if (level == 1)
                    DistrubHeatPumpAll(DP, L[DP], MyEnergyPart, D, prod, cons);
                Done = true;
            } else if (compressorPower > L[DP] && AllThree) {
                shareShortPower(run, cls, DP, L[DP], T, MyEnergyPart, GemensamCOP[DP], D, prod, cons);
            } else if (!AllThree && MyLimited != 0) {
                // dispatchByPriority walks all three priorities itself. If it stops early, the
                // power of this day part is used up, and the test on L at the top skips it at the
                // next levels.
                if (dispatchByPriority(DP, L[DP], MyEnergyPart, D, prod, cons))
                    Done = true;
            } else if (Connect == 123) {
                // Full coverage at the common COP, but only within the compressor power that is left.
                const float S = D(DP, 1) + D(DP, 2) + D(DP, 3);
                // Demands totalling 9 at a common COP of 3 need 3 of power. With less than that
                // left, this branch delivers nothing and the level's tables stay zero.
                const float need = GemensamCOP[DP] > 0.0f ? S / GemensamCOP[DP] : 0.0f;
                if (GemensamCOP[DP] > 0.0f && need <= L[DP]) {
                    DistrubPart_Complet_HeatPump_123(DP, MyEnergyPart, prod, D, cons, GemensamCOP[DP]);
                    L[DP] -= need;
                }
            } else {
                const std::int16_t RunA[4] = {0, DispatchFlags_[1], DispatchFlags_[2], DispatchFlags_[3]};
                DistrubPart_Complet_HeatPump(DP, RunA, MyEnergyPart, prod, D, cons);
                float used = 0.0f;
                for (int k = 1; k <= 3; ++k)
                    used += cons(DP, k) * MyEnergyPart;
                // L can go below zero here because full coverage does not look at the limit. Later
                // levels then skip this day part, and the cap after the loop cuts the excess.
                L[DP] -= used;
            }
            for (int k = 1; k <= 3; ++k) {
                PowerProd(DP, k) += prod(DP, k);
                PowerCons(DP, k) += cons(DP, k);
            }
        }
    }

    // The cap must come before D is copied out, because it puts the heat it cuts back into the
    // demand. Where kinds are accumulated over the day, the caller gets the averaged demand less
    // the heat delivered, not its original split between the day parts.
    capAtCompressorPower(MyLimitedPower, MyEnergyPart, D, PowerProd, PowerCons);
    Powerneed = D;
}

// ---- COP model ------------------------------------------------------------------------------------

namespace {

// A limit moved by the tolerance, rounded to Single before the comparison.
float widened(float limit, double by) {
    return static_cast<float>(static_cast<double>(limit) + by);
}

} // namespace

// The second half of the table lookup. The two COPs at the ends of the heating-circuit axis must
// already have been set for the current brine temperature. With ends at 35 and 55 and COPs of 4
// and 2.5 there, 45 gives 3.25.
void PrimärEnergiUnits::copFromTable(float x, float &cop) const {
    cop =
        InterpolateLinearClamped(x, HeatCircLow, HeatCircHigh, HeatCircTempMinCOPRes, HeatCircTempMaxCOPRes);
}

float PrimärEnergiUnits::HeatCircTempAt(int typ, float Tout) const {
    // With a nonzero EfficencyMode the stored temperature applies whatever the weather; otherwise
    // it follows the outdoor temperature along the kind's curve.
    if (EfficencyMode != 0)
        return HeatCircTemp(typ);
    return InterpolateLinearClamped(Tout, OutdoorTempLow, OutdoorTempHigh, SysTempHeatCircLow(typ),
                                    SysTempHeatCircHigh(typ));
}

// Fills COPResAll_ for both day parts of one temperature class, which is what the dispatch reads.
// The brine temperature, circuit temperatures and end COPs are single members, so afterwards they
// hold the values of the last day part that got far enough to set them.
void PrimärEnergiUnits::CalcHeatPumpCOPAll(int, int FTempI, const PowerTable &PowerNeeded,
                                           const HeatRun &run) {
    const int T = FTempI;
    for (int p = 1; p <= 2; ++p) {
        const float Tout = run.in.TempOfClass.at(p, T);
        // Outside the outdoor operating range the COPs become 0, and the remaining members keep
        // their earlier values.
        if (Tout < OutdoorTempMin || Tout > OutdoorTempMax) {
            for (int k = 1; k <= 3; ++k)
                COPResAll_(p, k) = 0.0f;
            continue;
        }
        FuelCO2 = run.electricityCO2;
        BrineTemp = InterpolateLinearClamped(Tout, OutdoorTempLow, OutdoorTempHigh, SysTempBrineLow,
                                             SysTempBrineHigh);
        if (EfficencyMode == 0)
            for (int k = 1; k <= 3; ++k)
                HeatCircTemp_[k] = HeatCircTempAt(k, Tout);
        // The limits are widened by 0.05 on each side, so a brine temperature that misses a limit
        // by rounding alone does not switch the unit off. With a lower limit of -5, a brine of
        // -5.03 still counts.
        if (!(widened(BrineLowLimit, -0.05) <= BrineTemp && BrineTemp <= widened(BrineHighLimit, 0.05))) {
            HeatCircTempMaxCOPRes = 0.0f;
            HeatCircTempMinCOPRes = 0.0f;
            for (int k = 1; k <= 3; ++k)
                COPResAll_(p, k) = 0.0f;
            continue;
        }
        HeatCircTempMaxCOPRes = InterpolateLinearClamped(BrineTemp, BrineLow, BrineHigh,
                                                         COPBrineLowHeatCircHigh, COPBrineHighHeatCircHigh);
        HeatCircTempMinCOPRes = InterpolateLinearClamped(BrineTemp, BrineLow, BrineHigh,
                                                         COPBrineLowHeatCircLow, COPBrineHighHeatCircLow);
        const float low = widened(HeatCircLowLimit, -0.05), high = widened(HeatCircHighLimit, 0.05);
        for (int k = 1; k <= 3; ++k) {
            // In the other modes the table's second axis is the power needed, not a temperature,
            // so the same limits and end COPs are applied to the demand.
            const float x = EfficencyMode == 0 ? HeatCircTemp_[k] : PowerNeeded(p, k);
            float cop = 0.0f;
            if (low <= x && x <= high)
                copFromTable(x, cop);
            COPResAll_(p, k) = cop;
        }
    }
}

// Calculates the COPs for one outdoor temperature into COPres_, apart from the COPResAll_ table of
// the dispatch. The limits are taken exactly, without the 0.05 margin. Where the unit cannot run,
// the COP is 0 but the temperatures are still set to values at a limit.
void PrimärEnergiUnits::CalcHeatPumpCOP(float OutDoorTemp) {
    const float t = OutDoorTemp;
    auto tableCorners = [&] {
        HeatCircTempMaxCOPRes = InterpolateLinearClamped(BrineTemp, BrineLow, BrineHigh,
                                                         COPBrineLowHeatCircHigh, COPBrineHighHeatCircHigh);
        HeatCircTempMinCOPRes = InterpolateLinearClamped(BrineTemp, BrineLow, BrineHigh,
                                                         COPBrineLowHeatCircLow, COPBrineHighHeatCircLow);
    };
    if (t < OutdoorTempMin || t > OutdoorTempMax) {
        // The brine temperature must be set before tableCorners(), which reads it to find the end
        // COPs.
        BrineTemp = BrineLowLimit;
        for (int k = 1; k <= 3; ++k)
            HeatCircTemp_[k] = HeatCircTempMin(k);
        tableCorners();
        for (int k = 1; k <= 3; ++k)
            COPres_[k] = 0.0f;
        return;
    }
    BrineTemp = InterpolateLinearClamped(t, OutdoorTempLow, OutdoorTempHigh, BrineLow, BrineHigh);
    if (BrineLowLimit <= BrineTemp && BrineTemp <= BrineHighLimit) {
        tableCorners();
        for (int k = 1; k <= 3; ++k) {
            HeatCircTemp_[k] = InterpolateLinearClamped(t, OutdoorTempLow, OutdoorTempHigh,
                                                        SysTempHeatCircLow_[k], SysTempHeatCircHigh_[k]);
            if (HeatCircLowLimit <= HeatCircTemp_[k] && HeatCircTemp_[k] <= HeatCircHighLimit) {
                copFromTable(HeatCircTemp_[k], COPres_[k]);
            } else {
                // Only this kind is out of range, so it alone gets COP 0 and a temperature moved
                // to the nearer limit; the others keep their results.
                if (HeatCircTemp_[k] < HeatCircLowLimit)
                    HeatCircTemp_[k] = HeatCircLowLimit;
                if (HeatCircTemp_[k] > HeatCircHighLimit)
                    HeatCircTemp_[k] = HeatCircHighLimit;
                COPres_[k] = 0.0f;
            }
        }
        return;
    }
    if (BrineTemp < BrineLowLimit) {
        // Past the edge of the brine range the end COPs are taken directly from the table's edge
        // on that side, with no interpolation. All circuit temperatures move to the limit on the
        // same side.
        HeatCircTempMaxCOPRes = COPBrineLowHeatCircHigh;
        HeatCircTempMinCOPRes = COPBrineLowHeatCircLow;
        BrineTemp = BrineLowLimit;
        for (int k = 1; k <= 3; ++k)
            HeatCircTemp_[k] = HeatCircLowLimit;
    }
    if (BrineTemp > BrineHighLimit) {
        HeatCircTempMinCOPRes = COPBrineHighHeatCircLow;
        HeatCircTempMaxCOPRes = COPBrineHighHeatCircHigh;
        BrineTemp = BrineHighLimit;
        for (int k = 1; k <= 3; ++k)
            HeatCircTemp_[k] = HeatCircHighLimit;
    }
    for (int k = 1; k <= 3; ++k)
        COPres_[k] = 0.0f;
}

// Refreshes a single day part from the temperature curves, whatever EfficencyMode says. The day
// part is checked before any table is indexed, and a value other than 1 or 2 throws.
void PrimärEnergiUnits::CalcHeatPumpCOPone(int DP, int, int FTempI, const HeatRunInputs &in) {
    if (DP < 1 || DP > 2)
        throw vb::SubscriptOutOfRange();
    const float Tout = in.TempOfClass.at(DP, FTempI);
    BrineTemp =
        InterpolateLinearClamped(Tout, OutdoorTempLow, OutdoorTempHigh, SysTempBrineLow, SysTempBrineHigh);
    for (int k = 1; k <= 3; ++k)
        HeatCircTemp_[k] = InterpolateLinearClamped(Tout, OutdoorTempLow, OutdoorTempHigh,
                                                    SysTempHeatCircLow_[k], SysTempHeatCircHigh_[k]);
    if (!(widened(BrineLowLimit, -0.05) <= BrineTemp && BrineTemp <= widened(BrineHighLimit, 0.05))) {
        HeatCircTempMaxCOPRes = 0.0f;
        HeatCircTempMinCOPRes = 0.0f;
        for (int k = 1; k <= 3; ++k)
            COPResAll_(DP, k) = 0.0f;
        return;
    }
    HeatCircTempMaxCOPRes = InterpolateLinearClamped(BrineTemp, BrineLow, BrineHigh, COPBrineLowHeatCircHigh,
                                                     COPBrineHighHeatCircHigh);
    HeatCircTempMinCOPRes = InterpolateLinearClamped(BrineTemp, BrineLow, BrineHigh, COPBrineLowHeatCircLow,
                                                     COPBrineHighHeatCircLow);
    // With all three kinds joined, the temperatures and end COPs are ready at this point, but the
    // day part's COPs are left as they were. For connection 12 the loop below likewise leaves
    // ventilation's COP alone. The zeros for a brine out of range, above, apply to every
    // connection.
    if (Connect == 123)
        return;
    const float low = widened(HeatCircLowLimit, -0.05), high = widened(HeatCircHighLimit, 0.05);
    for (int k = 1; k <= 3; ++k) {
        if (Connect == 12 && k == 2)
            continue;
        float cop = 0.0f;
        if (low <= HeatCircTemp_[k] && HeatCircTemp_[k] <= high)
            copFromTable(HeatCircTemp_[k], cop);
        COPResAll_(DP, k) = cop;
    }
}

// Relates SEffi to the ideal Carnot COP at the rating temperatures and stores the ratio in
// POwerR_[11], which GetHeatPumpVF reads, so this must run first. With 45 on the warm side, 5 at
// the source and a smaller least difference, C is 318 / 40 = 7.95, and an SEffi of 3.18 gives 0.4.
float PrimärEnergiUnits::GetHeatPumpDft() {
    const double warm = POwerR_[3], source = POwerR_[5], least = POwerR_[7];
    const double d = std::fabs(warm - source);
    double C;
    if (POwerR_[7] == 0.0f && d < 1e-12)
        C = 1e12;
    else if (d < least)
        C = (warm + 273.0) / least;
    else
        C = (warm + 273.0) / (warm - source);
    POwerR_[11] = static_cast<float>(SEffi / C);
    return POwerR_[11];
}

// Scales the Carnot COP at the given outdoor temperature by the stored ratio. With 35 on the warm
// side and 3 at the source, C is 308 / 32 = 9.625, and a ratio of 0.4 gives a COP of 3.85.
float PrimärEnergiUnits::GetHeatPumpVF(float OutDoorTemp) const {
    const float Tc = InterpolateLinearEps(OutDoorTemp, POwerR_[10], POwerR_[9], POwerR_[6], POwerR_[5]);
    const float Th = InterpolateLinearEps(OutDoorTemp, POwerR_[10], POwerR_[9], POwerR_[4], POwerR_[3]);
    const double d = static_cast<double>(Th) - Tc;
    const double least = POwerR_[7];
    double C;
    if (std::fabs(least) < 1e-12 && std::fabs(d) < 1e-12)
        C = 1e12;
    else if (d < least)
        C = (Th + 273.0) / least;
    else
        C = (Th + 273.0) / d;
    return static_cast<float>(C * POwerR_[11]);
}

// The same ratio as in GetHeatPumpDft, but with the room temperature as the warm side, and
// returned without being stored. HeatpumpFact serves only as a switch: practically zero gives 0.
// With a room at 20, a source at 5 and a LowestsDt of 10, C is 293 / 15, about 19.5, so an SEffi
// of 3 gives about 0.15.
float PrimärEnergiUnits::GetHeatPumpYearFactor(float HeatpumpFact, float, float RoomTemp,
                                               float LowestsDt) const {
    if (std::fabs(HeatpumpFact) < 1e-20f)
        return 0.0f;
    double C;
    if (std::fabs(static_cast<double>(RoomTemp) - POwerR_[5]) < LowestsDt)
        C = (RoomTemp + 273.0) / LowestsDt;
    else
        C = (RoomTemp + 273.0) / (static_cast<double>(RoomTemp) - POwerR_[5]);
    return static_cast<float>(SEffi / C);
}

} // namespace qel::heat
