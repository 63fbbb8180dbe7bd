// Supply-temperature curves of the radiator and ventilation circuits, and the power and efficiency a unit
// reads from its own set-point curve.
#include "heatsupply/primar_energi.h"

namespace qel::heat {

namespace {

// The line through (X0, Y0) and (X1, Y1) at X, in the type of the inputs; -999 when X0 = X1.
template <typename F> F lineAt(F X, F X0, F X1, F Y0, F Y1) {
    // Tested before the equal Y values, so two points at one X give -999 even on a level line.
    if (X0 == X1)
        return F(-999);
    if (Y0 == Y1)
        return Y0;
    // Both formulas describe the same line; past X1 it is measured from the nearer end. X outside
    // the two points is extrapolated without a limit.
    if (X < X0 || X <= X1)
        return Y0 + (Y1 - Y0) * (X - X0) / (X1 - X0);
    return Y1 + (Y1 - Y0) * (X - X1) / (X1 - X0);
}

} // namespace

// Column -1 is the warm end of a curve, column 0 the cold end, and set points follow from 1; row 1
// is the outdoor temperature, 2 the supply and 3 the return. With no set points each curve is one
// straight line: at 1° it gives supply 70 - 50 * 19 / 38 = 45 and return 40. Reading a record with
// FileIt ends here, so it replaces the curves as well.
void Primärenergi::resetCurves() {
    for (CurveTable *t : {&FrRadCurvTable_, &FrVentCurvTable_}) {
        t->fill(0.0f);
        (*t)(1, -1) = 20.0f;
        (*t)(2, -1) = 20.0f;
        (*t)(3, -1) = 20.0f;
        (*t)(1, 0) = -18.0f;
        (*t)(2, 0) = 70.0f;
        (*t)(3, 0) = 60.0f;
    }
    FrRadCurvReturShow = FrRadCurvLowConst = FrRadCurvHighConst = FrRadCurvFrBryt = 0;
    FrVentCurvReturShow = FrVentCurvLowConst = FrVentCurvHighConst = FrVentCurvFrBryt = 0;
    FrMode = 0;
    FrWaterFram = 60.0f;
    FrWaterTemp = 50.0f;
    FrWaterRetur = 50.0f;
}

float Primärenergi::ExtraP(float X, float X0, float X1, float Y0, float Y1) {
    return lineAt<float>(X, X0, X1, Y0, Y1);
}

// Needs the temperatures to rise from column 0 through the set points to column -1. n is the
// number of set points; lowConst and highConst, when not 0, hold the end values beyond the ends
// instead of extending the curve.
void Primärenergi::findOnCurve(const CurveTable &t, std::int16_t n, std::int16_t lowConst,
                               std::int16_t highConst, float Temp, float &Fram, float &Retur) {
    if (n < 0 || n > 256)
        throw vb::SubscriptOutOfRange();
    auto T = [&](int j) { return t.at(1, j); };
    auto S = [&](int j) { return t.at(2, j); };
    auto R = [&](int j) { return t.at(3, j); };
    if (Temp < T(0)) {
        if (lowConst != 0) {
            Fram = S(0);
            Retur = R(0);
        } else {
            // The curve is extended through the end and its neighbour, which is the first set
            // point or, without any, the other end. The warm side does the same with the last set
            // point.
            const int q = n > 0 ? 1 : -1;
            Fram = ExtraP(Temp, T(0), T(q), S(0), S(q));
            Retur = ExtraP(Temp, T(0), T(q), R(0), R(q));
        }
        return;
    }
    if (Temp > T(-1)) {
        if (highConst != 0) {
            Fram = S(-1);
            Retur = R(-1);
        } else {
            const int q = n > 0 ? n : 0;
            Fram = ExtraP(Temp, T(q), T(-1), S(q), S(-1));
            Retur = ExtraP(Temp, T(q), T(-1), R(q), R(-1));
        }
        return;
    }
    // An exact hit takes the highest supply and the highest return among the points at that temperature, so
    // a vertical step gives its upper value.
    bool hit = false;
    // The supply and the return are compared separately and may come from different points. The
    // hit flag lets the first match count even when its value is negative.
    float bestS = 0.0f, bestR = 0.0f;
    for (int j = -1; j <= n; ++j) {
        if (T(j) != Temp)
            continue;
        if (!hit || S(j) > bestS)
            bestS = S(j);
        if (!hit || R(j) > bestR)
            bestR = R(j);
        hit = true;
    }
    if (hit) {
        Fram = bestS;
        Retur = bestR;
        return;
    }
    if (n == 0) {
        Fram = ExtraP(Temp, T(0), T(-1), S(0), S(-1));
        Retur = ExtraP(Temp, T(0), T(-1), R(0), R(-1));
        return;
    }
    // Stops at the last point below Temp. With temperatures -18, 0 and 20 and one set point, 10
    // gives k = 1 and the warm end as upper point, while -5 gives k = 0 and the set point. Exact
    // hits have returned already, so the two temperatures differ.
    int k = 0;
    while (k < n && Temp > T(k + 1))
        ++k;
    const int u = k < n ? k + 1 : -1;
    Fram = ExtraP(Temp, T(k), T(u), S(k), S(u));
    Retur = ExtraP(Temp, T(k), T(u), R(k), R(u));
}

void Primärenergi::FindFramRadTemp(float Temp, float &Fram, float &Retur) const {
    findOnCurve(FrRadCurvTable_, FrRadCurvFrBryt, FrRadCurvLowConst, FrRadCurvHighConst, Temp, Fram, Retur);
}

void Primärenergi::FindFramVentTemp(float Temp, float &Fram, float &Retur) const {
    findOnCurve(FrVentCurvTable_, FrVentCurvFrBryt, FrVentCurvLowConst, FrVentCurvHighConst, Temp, Fram,
                Retur);
}

// Hot water has no curve: the same pair is given at any temperature.
void Primärenergi::FindFramWaterTemp(float, float &Fram, float &Retur) const {
    Fram = FrWaterFram;
    Retur = FrWaterRetur;
}

// Reads power and efficiency at one temperature from the unit's efficiency set points and its two
// limits. A limit of -999 counts as not set. Beyond a set limit the power is 0, though an
// efficiency is still given.
void Primärenergi::FindTemp(float Variabel, const PrimärEnergiUnits &U, float &Effekt, float &Effi) {
    const bool minSet = U.MinTempE != -999.0f, maxSet = U.MaxTempE != -999.0f;
    const int N = U.NrOfSetPointE;
    const double V = Variabel;
    if (N > 0) {
        if (N > 255)
            throw vb::SubscriptOutOfRange();
        // Rows 0 .. N + 1: the lower end, the set points, the upper end, taken to rise in temperature.
        double T[257];
        float P[257], E[257];
        // An end that is not set is put so far away that the line towards it is practically level:
        // with power 10 at a first set point of 0° and MinPower 5, -20° still gives about 10.
        T[0] = minSet ? U.MinTempE : -1e10;
        P[0] = U.MinPower;
        E[0] = U.MinEffi;
        for (int m = 1; m <= N; ++m) {
            T[m] = U.TempE(m);
            P[m] = U.POwer(m);
            E[m] = U.Effi(m);
        }
        T[N + 1] = maxSet ? U.MaxTempE : 1e10;
        P[N + 1] = U.MaxPower;
        E[N + 1] = U.MaxEffi;
        if (V < T[0] || V > T[N + 1]) {
            Effekt = 0.0f;
            Effi = U.MinEffi;
            return;
        }
        bool hit = false;
        for (int r = 0; r <= N + 1; ++r) {
            if (T[r] != V)
                continue;
            // The first match overwrites whatever the caller left in Effekt and Effi; later ones
            // only raise them.
            if (!hit || P[r] > Effekt)
                Effekt = P[r];
            if (!hit || E[r] > Effi)
                Effi = E[r];
            hit = true;
        }
        if (hit)
            return;
        // The rows on either side of V, sought from both ends. With rows at -10, 0, 10 and 20, a V
        // of 5 gives k = 1 and u = 2.
        int k = 0;
        while (k < N && V > T[k + 1])
            ++k;
        int u = N + 1;
        while (u > 0 && V < T[u - 1])
            --u;
        Effekt = static_cast<float>(lineAt<double>(V, T[k], T[u], P[k], P[u]));
        Effi = static_cast<float>(lineAt<double>(V, T[k], T[u], E[k], E[u]));
        return;
    }
    if (!minSet && !maxSet) {
        Effekt = U.MinPower;
        Effi = U.MinEffi;
    } else if (maxSet && Variabel > U.MaxTempE) {
        Effekt = 0.0f;
        Effi = U.MaxEffi;
    } else if (minSet && Variabel < U.MinTempE) {
        Effekt = 0.0f;
        // With one limit set, the unit runs at its lower values right up to it. With only an upper
        // limit of 20, 19.9 gives MinPower, 20 gives MaxPower and 20.1 gives power 0.
        Effi = U.MinEffi;
    } else if (minSet != maxSet) {
        if (maxSet && Variabel == U.MaxTempE) {
            Effekt = U.MaxPower;
            Effi = U.MaxEffi;
        } else {
            Effekt = U.MinPower;
            Effi = U.MinEffi;
        }
    } else if (Variabel == U.MinTempE) {
        Effekt = U.MinPower;
        Effi = U.MinEffi;
    } else if (Variabel == U.MaxTempE) {
        // At the upper limit the upper values, as with only that limit set.
        Effekt = U.MaxPower;
        Effi = U.MaxEffi;
    } else {
        Effekt = ExtraP(Variabel, U.MinTempE, U.MaxTempE, U.MinPower, U.MaxPower);
        Effi = ExtraP(Variabel, U.MinTempE, U.MaxTempE, U.MinEffi, U.MaxEffi);
    }
}

// Keeps only the efficiency from FindTemp; the power is dropped.
void Primärenergi::FindEffekt(float Variabel, const PrimärEnergiUnits &Unit, float &Effi) {
    float effekt = 0.0f;
    FindTemp(Variabel, Unit, effekt, Effi);
}

// For PowerType 0 and 1 the unit's curve is read at Variabel itself. For 2, Variabel is first
// turned into the supply temperature of the circuit in Types, and the curve is read at that.
// sökvar returns the temperature used. With any other PowerType or Types the three outputs are
// left untouched, so the caller must give them values beforehand.
void Primärenergi::FindTempP(float Variabel, int Types, const PrimärEnergiUnits &Unit, float &Effekt,
                             float &Effei, float &sökvar) const {
    if (Unit.PowerType == 0 || Unit.PowerType == 1) {
        FindTemp(Variabel, Unit, Effekt, Effei);
        sökvar = Variabel;
        return;
    }
    if (Unit.PowerType != 2)
        return;
    float t = 0.0f, retur = 0.0f;
    switch (Types) {
    case 0:
        FindFramVentTemp(Variabel, t, retur);
        break;
    case 1:
        FindFramRadTemp(Variabel, t, retur);
        break;
    case 2:
        t = 60.0f;
        break;
    default:
        return;
    }
    FindTemp(t, Unit, Effekt, Effei);
    sökvar = t;
}

// Answers only where an end of the radiator curve is held constant; FramReturIndex picks the row,
// 2 for supply and 3 for return. Everywhere else the result is 0.
float Primärenergi::DrawFramledning(float AirTemp, int FramReturIndex) const {
    if (AirTemp < FrRadCurvTable_.at(1, 0) && FrRadCurvLowConst != 0)
        return FrRadCurvTable_.at(FramReturIndex, 0);
    if (AirTemp > FrRadCurvTable_.at(1, -1) && FrRadCurvHighConst != 0)
        return FrRadCurvTable_.at(FramReturIndex, -1);
    // The systems dialog draws the curve with its own chart.
    return 0.0f;
}

} // namespace qel::heat
