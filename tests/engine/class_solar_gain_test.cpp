// A class's solar gain is the solar table read at the class's mean outdoor temperature, and a run has only
// that one: the free gains, the class balance, the booked solar part and the indoor-temperature duration
// all carry it, whether the envelope is light (classes as the climate has them) or heavy (stretched
// classes, whose mean temperatures lie off their centres).
#include "engine/climate_step.h"
#include "project_variations.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// 8 × 6 × 2.7 m, 12 m² of south glass (U 1, g 0.6), U 1 elsewhere, no air system, no gains.
void glazedBox(qel::Project &p, float heaviness) {
    qeltest::makeBareEnvelope(p, 21, 21);
    const float wall[4] = {8 * 2.7f, 6 * 2.7f, 6 * 2.7f, 8 * 2.7f}; // S E W N, m², windows included
    for (int f = 0; f <= 3; ++f) {
        p.Qe_Wall(f, 0) = wall[f];
        p.Qe_Wall(f, 1) = heaviness;
        p.Qe_Wall(f, 2) = 1;
        p.Qe_Window(f, 0) = f == 0 ? 12 : 0;
        p.Qe_Window(f, 1) = 0.6f;
        p.Qe_Window(f, 2) = 1;
        p.Qe_Window(f, 3) = 100;
    }
    p.Qe_Roof(0) = 48;
    p.Qe_Roof(1) = heaviness;
    p.Qe_Roof(2) = 1;
    p.Qe_Roof(3) = 0;
    for (int i = 0; i <= 3; ++i)
        p.Qe_PortFlag(i) = 0;
    p.Qe_Base(0) = 48;
    p.Qe_Totalyta = 48;
    p.Qe_VOLYM = 8 * 6 * 2.7f;
}

// Wh/m² by day part 1 (day) and 2 (night); element 0 unused.
struct SolarYear {
    double booked[3] = {};  // the year's solar part of the results
    double months[3] = {};  // the solar parts of the weekday's twelve months
    double classes[3] = {}; // Σ over the classes of the table at the class temperature (shifted between the
                            // day parts when the stored heat is not shown) × the class hours
    double balance[3] = {}; // Σ over the classes of the class balance's solar part × the class hours
    double total(const double (&v)[3]) const { return v[1] + v[2]; }
};

// The table at 2T, between the two classes around it, in double.
double atClassTemperature(const qel::EngineState &s, int d, int c) {
    const double x = 2.0 * s.climate.TempOfClass[d][c];
    const int e = static_cast<int>(std::floor(x));
    const double y1 = s.solar.SolarLoad[d][e];
    const double y2 = s.solar.SolarLoad[d][std::min(e + 1, 100)];
    return std::max(0.0, y1 * (e + 1 - x) + y2 * (x - e));
}

// The mass takes the share b of the sunnier day part's surplus to the other one, and the class keeps its
// energy over its own hours: h1 × day + h2 × night is what it was.
void shiftByHours(double &day, double &night, double b, double h1, double h2) {
    if (h1 <= 0 || h2 <= 0)
        return;
    if (day > night) {
        const double moved = b * (day - night); // W/m² by day
        day -= moved;
        night += moved * h1 / h2;
    } else {
        const double moved = b * (night - day); // W/m² by night
        night -= moved;
        day += moved * h2 / h1;
    }
}

SolarYear solarYearOf(const qel::Project &p, std::int16_t viewStoredHeat = 1) {
    qeltest::ProjectRun run(p, qel::DefaultProjectKind::Generic);
    qel::RunInputs in = run.inputs();
    in.resultOptions.ViewStoredHeat = viewStoredHeat;
    const qel::RunOutcome out = qel::RunCalculation(in, *run.state, run.options);
    EXPECT_NE(out.status, qel::RunStatus::Failed) << qeltest::describe(out);
    const qel::EngineState &s = *run.state;
    SolarYear y;
    for (int d = 1; d <= 2; ++d) {
        y.booked[d] = run.resultat().SolarPart().Ene(d);
        for (int m = 1; m <= 12; ++m)
            y.months[d] += run.store.ResultatByMonth(1, m).SolarPart().Ene(d);
    }
    double hours[3] = {}, classes[3] = {}, balance[3] = {};
    for (int c = s.climate.TempClassMin[0]; c <= s.climate.TempClassMax[0]; ++c) {
        const double h1 = s.dayTables.TempClassEnergy[1][c];
        const double h2 = s.dayTables.TempClassEnergy[2][c];
        double q1 = atClassTemperature(s, 1, c);
        double q2 = atClassTemperature(s, 2, c);
        if (viewStoredHeat != 1)
            shiftByHours(q1, q2, s.gains.GainShiftShare, h1, h2);
        const double h[3] = {0, h1, h2};
        const double q[3] = {0, q1, q2};
        for (int d = 1; d <= 2; ++d) {
            hours[d] += h[d];
            classes[d] += q[d] * h[d];
            balance[d] += s.heatBalance.TempClassPartEnergy(d, 3, c) * h[d];
        }
    }
    for (int d = 1; d <= 2; ++d) {
        const double year = d == 1 ? 3650 : 5110;
        y.classes[d] = classes[d] * year / hours[d];
        y.balance[d] = balance[d] * year / hours[d];
    }
    return y;
}

SolarYear runGlazedBox(float heaviness, double &ratio) {
    qel::Project p = qeltest::cachedDefaultProject(qel::DefaultProjectKind::Generic);
    glazedBox(p, heaviness);
    ratio = qel::EnvelopeHeavinessRatio(p);
    return solarYearOf(p);
}

TEST(ClassSolarGain, OneRunHasOneSolarGainAndTheHeavyEnvelopeKeepsTheLightOnesYear) {
    double heavyRatio = 0, lightRatio = 0;
    const SolarYear heavy = runGlazedBox(0.02f, heavyRatio);
    const SolarYear light = runGlazedBox(0.25f, lightRatio);
    ASSERT_LT(heavyRatio, 0.2);
    ASSERT_GT(lightRatio, 0.2);
    // The built-in project, heavy as well, with its air system and its gains.
    const SolarYear generic = solarYearOf(qeltest::cachedDefaultProject(qel::DefaultProjectKind::Generic));
    for (const SolarYear *y : {&heavy, &light, &generic}) {
        SCOPED_TRACE(y == &heavy ? "heavy" : y == &light ? "light" : "generic");
        ASSERT_GT(y->total(y->classes), 1000);
        for (int d = 1; d <= 2; ++d) {
            SCOPED_TRACE(d);
            EXPECT_NEAR(y->booked[d], y->classes[d], 2e-5 * y->classes[d]);
            EXPECT_NEAR(y->balance[d], y->classes[d], 2e-5 * y->classes[d]);
            // The months spread the class hours by the climate's monthly shares: the same gain within
            // the shares' rounding.
            EXPECT_NEAR(y->months[d], y->classes[d], 1e-3 * y->classes[d]);
        }
    }
    EXPECT_NEAR(heavy.total(heavy.booked), light.total(light.booked), 0.01 * light.total(light.booked))
        << "heavy " << heavy.total(heavy.booked) << " light " << light.total(light.booked);
}

// With the stored heat not shown, the sun moves between the day parts of each class by the class's own
// hours, in the months as in the year: each day part of the months adds up to the year's, and the day and
// night together keep the sun the stored-heat view shows.
TEST(ClassSolarGain, WithoutTheStoredHeatTheMonthsAndTheYearShiftTheSunAlike) {
    for (const float heaviness : {0.25f, 0.02f}) {
        SCOPED_TRACE(heaviness);
        qel::Project p = qeltest::cachedDefaultProject(qel::DefaultProjectKind::Generic);
        glazedBox(p, heaviness);
        const SolarYear shown = solarYearOf(p, 1);
        const SolarYear shifted = solarYearOf(p, 0);
        ASSERT_GT(shifted.classes[1], 1000);
        // The shift moves something: the sunnier day gives to the night.
        EXPECT_LT(shifted.classes[1], 0.99 * shown.classes[1]);
        for (int d = 1; d <= 2; ++d) {
            SCOPED_TRACE(d);
            EXPECT_NEAR(shifted.booked[d], shifted.classes[d], 2e-5 * shifted.classes[d]);
            EXPECT_NEAR(shifted.balance[d], shifted.classes[d], 2e-5 * shifted.classes[d]);
            EXPECT_NEAR(shifted.months[d], shifted.booked[d], 1e-3 * shifted.booked[d]);
        }
        EXPECT_NEAR(shifted.total(shifted.booked), shown.total(shown.booked),
                    2e-5 * shown.total(shown.booked));
    }
}

} // namespace
