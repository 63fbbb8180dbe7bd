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
    const float wall[4] = {8 * 2.7f - 12, 6 * 2.7f, 6 * 2.7f, 8 * 2.7f}; // S E W N, m²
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

struct SolarYear {
    double booked = 0;  // Wh/m²: the year's solar part of the results
    double months = 0;  // Wh/m²: the day and night solar parts of the weekday's twelve months
    double classes = 0; // Wh/m²: Σ over the classes of the table at the class temperature × the class hours
    double balance = 0; // Wh/m²: Σ over the classes of the class balance's solar part × the class hours
};

// The table at 2T, between the two classes around it, in double.
double atClassTemperature(const qel::EngineState &s, int d, int c) {
    const double x = 2.0 * s.climate.TempOfClass[d][c];
    const int e = static_cast<int>(std::floor(x));
    const double y1 = s.solar.SolarLoad[d][e];
    const double y2 = s.solar.SolarLoad[d][std::min(e + 1, 100)];
    return std::max(0.0, y1 * (e + 1 - x) + y2 * (x - e));
}

SolarYear solarYearOf(const qel::Project &p) {
    qeltest::ProjectRun run(p, qel::DefaultProjectKind::Generic);
    qel::RunInputs in = run.inputs();
    in.resultOptions.ViewStoredHeat = 1; // the program's way: each class's gains as they are
    const qel::RunOutcome out = qel::RunCalculation(in, *run.state, run.options);
    EXPECT_NE(out.status, qel::RunStatus::Failed) << qeltest::describe(out);
    const qel::EngineState &s = *run.state;
    SolarYear y;
    y.booked = run.resultat().SolarPart().Ene(0);
    for (int m = 1; m <= 12; ++m) {
        qel::ResultatClass &month = run.store.ResultatByMonth(1, m);
        y.months += static_cast<double>(month.SolarPart().Ene(1)) + month.SolarPart().Ene(2);
    }
    for (int d = 1; d <= 2; ++d) {
        double hours = 0, classes = 0, balance = 0;
        for (int c = s.climate.TempClassMin[0]; c <= s.climate.TempClassMax[0]; ++c) {
            const double h = s.dayTables.TempClassEnergy[d][c];
            const double q = atClassTemperature(s, d, c);
            hours += h;
            classes += q * h;
            balance += s.heatBalance.TempClassPartEnergy(d, 3, c) * h;
        }
        const double year = d == 1 ? 3650 : 5110;
        y.classes += classes * year / hours;
        y.balance += balance * year / hours;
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
        ASSERT_GT(y->classes, 1000);
        EXPECT_NEAR(y->booked, y->classes, 2e-5 * y->classes);
        EXPECT_NEAR(y->balance, y->classes, 2e-5 * y->classes);
        // The months spread the class hours by the climate's monthly shares: the same gain within
        // the shares' rounding.
        EXPECT_NEAR(y->months, y->classes, 1e-3 * y->classes);
    }
    EXPECT_NEAR(heavy.booked, light.booked, 0.01 * light.booked)
        << "heavy " << heavy.booked << " light " << light.booked;
}

} // namespace
