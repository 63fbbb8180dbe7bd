// A bare envelope (no air system, no gains, no leakage, no ground coupling, no monthly periods) is heated
// by transmission alone: its yearly building heat per m² is UA / floor area times the degree hours below
// the lowest allowed indoor temperature, and no class above that temperature is heated. Solar loads lower
// the building heat of a heated class by exactly the solar gain.
#include "project_variations.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct DegreeHours {
    double sum = 0; // K·h
    int bookings = 0;
};

// Σ over day parts and classes of max(0, Tmin(d) − c/2) × the run's class hours.
DegreeHours degreeHours(const qel::EngineState &s, float dayMin, float nightMin) {
    DegreeHours out;
    for (int d = 1; d <= 2; ++d) {
        const double tmin = d == 1 ? dayMin : nightMin;
        for (int c = -100; c <= 100; ++c) {
            const double hours = s.climate.MonthClassHours[d][c];
            if (hours <= 0)
                continue;
            ++out.bookings;
            out.sum += std::max(0.0, tmin - c / 2.0) * hours;
        }
    }
    return out;
}

struct Envelope {
    const char *name;
    float wallU, windowU, roofU, heaviness;
    float dayMin, nightMin;
};

void shape(qel::Project &p, const Envelope &e) {
    qeltest::makeBareEnvelope(p, e.dayMin, e.nightMin);
    for (int f = 0; f <= 3; ++f) {
        p.Qe_Wall(f, 2) = e.wallU;
        p.Qe_Window(f, 2) = e.windowU;
    }
    p.Qe_Roof(2) = e.roofU;
    p.Qe_Roof(1) = e.heaviness;
}

const Envelope kEnvelopes[] = {
    {"light, one set point", 0.2f, 2.0f, 0.15f, 0.02f, 21, 21},
    {"night set-back", 0.2f, 2.0f, 0.15f, 0.02f, 21, 16},
    {"poor envelope, heavy", 0.8f, 3.0f, 0.5f, 0.1f, 20, 18},
    {"good envelope, cool", 0.1f, 0.8f, 0.08f, 0.05f, 18, 15},
};

// The year's building heat of the run's result, Wh/m².
double yearlyBuildingHeat(qeltest::ProjectRun &run) {
    return run.resultat().BuildingHeat().Ene(0);
}

TEST(DegreeHours, YearlyBuildingHeatOfABareEnvelope) {
    for (const Envelope &e : kEnvelopes) {
        SCOPED_TRACE(e.name);
        qel::Project p = qeltest::cachedDefaultProject(qel::DefaultProjectKind::Generic);
        shape(p, e);
        qeltest::ProjectRun run(p, qel::DefaultProjectKind::Generic);
        run.solarLoadOn = 0; // solar gains are the next test's
        const qel::RunOutcome out = run.run();
        ASSERT_NE(out.status, qel::RunStatus::Failed) << qeltest::describe(out);

        const qel::EngineState &s = *run.state;
        const double ua = static_cast<double>(s.envelope.UAByDirection[6]) + s.envelope.UAByDirection[8];
        ASSERT_GT(ua, 1);
        const DegreeHours dh = degreeHours(s, e.dayMin, e.nightMin);
        ASSERT_GT(dh.sum, 0);
        const double expected = ua / p.Qe_Totalyta * dh.sum; // Wh/m²
        EXPECT_NEAR(yearlyBuildingHeat(run), expected, dh.bookings * std::ldexp(1.0, -24) * expected)
            << "UA " << ua << " degree hours " << dh.sum;

        // Class by class: the transmission loss below the set point, nothing above it.
        int heated = 0, free = 0;
        for (int d = 1; d <= 2; ++d) {
            const float tmin = d == 1 ? e.dayMin : e.nightMin;
            for (int c = s.climate.TempClassMin[d]; c <= s.climate.TempClassMax[d]; ++c) {
                const float power = s.coils.HeatPowerByClass(2, d, c);
                if (c / 2.0f >= tmin) {
                    ++free;
                    EXPECT_EQ(power, 0) << "day part " << d << " class " << c;
                } else {
                    ++heated;
                    const double want = ua / p.Qe_Totalyta * (tmin - c / 2.0);
                    EXPECT_NEAR(power, want, 4 * std::ldexp(want, -24)) << "day part " << d << " class " << c;
                }
            }
        }
        EXPECT_GT(heated, 0);
        EXPECT_GT(free, 0);
    }
}

// The solar gain of a class as its free gain carries it: the gain of the solar step at the class's own
// mean outdoor temperature, between the two classes around it.
double solarGainOfClass(const qel::EngineState &s, int d, int c) {
    const double x = 2.0 * s.climate.TempOfClass[d][c];
    const int e = static_cast<int>(std::floor(x));
    const double y1 = s.solar.SolarLoad[d][e];
    const double y2 = s.solar.SolarLoad[d][std::min(e + 1, 100)];
    return y1 * (e + 1 - x) + y2 * (x - e);
}

TEST(DegreeHours, SolarLoadsLowerAHeatedClassByTheSolarGain) {
    for (const Envelope &e : kEnvelopes) {
        SCOPED_TRACE(e.name);
        qel::Project p = qeltest::cachedDefaultProject(qel::DefaultProjectKind::Generic);
        shape(p, e);
        qeltest::ProjectRun off(p, qel::DefaultProjectKind::Generic);
        off.solarLoadOn = 0;
        ASSERT_NE(off.run().status, qel::RunStatus::Failed);
        qeltest::ProjectRun on(p, qel::DefaultProjectKind::Generic);
        ASSERT_NE(on.run().status, qel::RunStatus::Failed);

        const qel::EngineState &s = *on.state;
        double heatedGain = 0; // Wh/m²: the solar gain over the classes still heated with the sun
        double allGain = 0;    // and over every class
        int heated = 0;
        for (int d = 1; d <= 2; ++d)
            for (int c = s.climate.TempClassMin[d]; c <= s.climate.TempClassMax[d]; ++c) {
                SCOPED_TRACE("day part " + std::to_string(d) + " class " + std::to_string(c));
                const double solar = solarGainOfClass(s, d, c);
                const double hours = s.climate.MonthClassHours[d][c];
                // The free gain of the bare envelope is the sun alone, counted once.
                EXPECT_NEAR(s.gains.SolarLoadByTempClass[1][0][d][c], std::max(0.0, solar),
                            1e-5 + 4e-7 * solar);
                EXPECT_EQ(off.state->gains.SolarLoadByTempClass[1][0][d][c], 0);
                allGain += std::max(0.0, solar) * hours;
                const float withSun = s.coils.HeatPowerByClass(2, d, c);
                const float without = off.state->coils.HeatPowerByClass(2, d, c);
                if (withSun <= 0)
                    continue; // free-floating with the sun: the building heat falls by less than the gain
                ++heated;
                EXPECT_NEAR(without - withSun, solar,
                            1e-5 + 8 * std::ldexp(static_cast<double>(without), -24));
                heatedGain += solar * hours;
            }
        ASSERT_GT(heated, 0);
        ASSERT_GT(heatedGain, 0); // the sun shines on classes that are heated
        const double difference = yearlyBuildingHeat(off) - yearlyBuildingHeat(on);
        EXPECT_GE(difference, heatedGain * (1 - 1e-5));
        EXPECT_LE(difference, allGain * (1 + 1e-5));
    }
}

// A box of 8 × 6 × 2.7 m without glass, leaking 0.5 air changes an hour (0.018 m³/s) whatever the
// weather. Without any conductance the run is refused as the activation refuses it (its air losses would
// be dropped with the transmission); with a small one its heating is (UA + ρc·q) × the degree hours,
// ρc = 1215.6 J/(m³K).
TEST(DegreeHours, ALeakingBoxIsHeatedForItsAirAndOneWithoutConductanceIsRefused) {
    struct Case {
        const char *name;
        float wallU; // W/(m²K), walls and roof alike
        bool refused;
    };
    const Case cases[] = {{"no conductance", 0, true}, {"small conductance", 0.002f, false}};
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        qel::Project p = qeltest::cachedDefaultProject(qel::DefaultProjectKind::Generic);
        qeltest::makeBareEnvelope(p, 21, 21);
        const float wall[4] = {8 * 2.7f, 6 * 2.7f, 6 * 2.7f, 8 * 2.7f};
        for (int f = 0; f <= 3; ++f) {
            p.Qe_Wall(f, 0) = wall[f];
            p.Qe_Wall(f, 2) = k.wallU;
            p.Qe_Window(f, 0) = 0;
            p.Qe_PortFlag(f) = 0;
            p.Qe_PortArea(f) = 0;
        }
        p.Qe_Roof(0) = 48;
        p.Qe_Roof(2) = k.wallU;
        p.Qe_Roof(3) = 0;
        p.Qe_Base(0) = 48;
        p.Qe_Base(2) = 0;
        p.Qe_Totalyta = 48;
        p.Qe_VOLYM = 8 * 6 * 2.7f;
        p.Qe_Leaking = p.Qe_Leaking2 = 0.5f;
        p.Qe_Leakfakt = 0;
        qeltest::ProjectRun run(p, qel::DefaultProjectKind::Generic);
        run.solarLoadOn = 0;
        const qel::RunOutcome out = run.run();
        if (k.refused) {
            ASSERT_EQ(out.status, qel::RunStatus::Failed);
            // Texts 410 and 409, as the activation's message has them.
            std::vector<std::int16_t> texts;
            for (const qel::MessagePiece &piece : out.reason.pieces)
                if (piece.textNo != 0)
                    texts.push_back(piece.textNo);
            EXPECT_EQ(texts, (std::vector<std::int16_t>{410, 409})) << qeltest::describe(out);
            continue;
        }
        ASSERT_NE(out.status, qel::RunStatus::Failed) << qeltest::describe(out);
        const qel::EngineState &s = *run.state;
        const double ua = static_cast<double>(s.envelope.UAByDirection[6]) + s.envelope.UAByDirection[8];
        ASSERT_GT(ua, 0.1);
        ASSERT_LT(ua, 1);
        const double air = 1215.6 * 0.5 * 8 * 6 * 2.7 / 3600; // W/K
        const DegreeHours dh = degreeHours(s, 21, 21);
        const double expected = (ua + air) / 48 * dh.sum;
        EXPECT_NEAR(yearlyBuildingHeat(run), expected, 1e-5 * expected) << "degree hours " << dh.sum;
    }
}

} // namespace
