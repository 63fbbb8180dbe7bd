// Whole runs of small boxes whose heating follows from a formula worked out by hand: a box heated by its
// ventilation alone, a box whose internal gains lower the balance point, and a holiday with indoor
// temperatures of its own.
//
// The bare envelope (no leakage, no ground, no sun) loses UA/A × (Tmin − c/2) W/m² by transmission in
// outdoor class c. An exhaust-air system draws q l/s per m² of outdoor air into the room at the class's
// mean outdoor temperature Tc(d, c) of the day part; warming it to Tmin takes ρc·q × (Tmin − Tc) with
// ρc = 1.2156 W per l/s and K (1215.6 J/m³K). The transmission is the building heat, the ventilation the
// secondary heat, and the room heating is their sum.
#include "project_variations.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kRhoC = 1.2156; // W per l/s and K

// The envelope's conductance, W/K, as the run took it (the degree-hour box checks it on its own).
double envelopeUA(const qel::EngineState &s) {
    return static_cast<double>(s.envelope.UAByDirection[6]) + s.envelope.UAByDirection[8];
}

// An exhaust-air system running the same flow day and night, with no heat recovery.
void exhaustOnly(qel::Project &p, float flow) {
    for (int d = 1; d <= 2; ++d) {
        p.Qe_Systemval(d) = 4;
        p.SystemValOption(d) = 4;
        for (int k = 0; k <= 6; ++k)
            for (int i = 1; i <= 6; ++i)
                p.ComponentEnergyByDayType(d, i, k) = p.SystemTypeTable(4, i, k);
        p.Qe_HygienFlow(d, 1) = p.Qe_HygienFlow(d, 2) = flow;
        p.Qe_Verkningsgrad(d) = 0;
        qeltest::setFlowTexts(p, d);
    }
}

// Machines giving `gain` W/m² day and night, summer and winter, on every room type, at full simultaneity.
void machines(qel::Project &p, float gain) {
    for (int d = 1; d <= 2; ++d)
        for (int a = 1; a <= 2; ++a)
            for (int b = 1; b <= 2; ++b)
                for (int I = 0; I <= 100; ++I) {
                    p.Lv_Load(d, 3, a, b, I) = gain;
                    p.Lv_SamEne(d, 3, a, b, I) = p.Lv_SamEff(d, 3, a, b, I) = 1;
                }
}

struct Box {
    const char *name;
    float flow; // l/s per m²; 0 without an air system
    float gain; // W/m², machines
    float dayMin, nightMin;
};

struct BoxRun {
    std::unique_ptr<qel::Project> project;
    std::unique_ptr<qeltest::ProjectRun> run;
};

BoxRun runBox(const Box &b) {
    auto p = std::make_unique<qel::Project>(qeltest::cachedDefaultProject(qel::DefaultProjectKind::Generic));
    qeltest::makeBareEnvelope(*p, b.dayMin, b.nightMin);
    if (b.flow > 0)
        exhaustOnly(*p, b.flow);
    machines(*p, b.gain);
    BoxRun r{std::move(p), nullptr};
    r.run = std::make_unique<qeltest::ProjectRun>(*r.project, qel::DefaultProjectKind::Generic);
    r.run->schedules = std::make_shared<qel::ShemaGrupp>(); // the loads as typed, around the clock
    r.run->solarLoadOn = 0;
    return r;
}

// Per class and day part, the hand balance of a room held at Tmin: the gains first cover the transmission
// (the building heat is the transmission below the balance point Tbal = Tmin − gain/(UA/A)); what they
// leave over covers part of the ventilation, and the secondary heat is the rest of the ventilation. Air
// drawn in warmer than the room heats nothing.
struct ClassHeat {
    double building;  // W/m², UA/A × max(0, Tbal − c/2)
    double secondary; // W/m², max(0, ρc q (Tmin − Tc) − max(0, gain − UA/A (Tmin − c/2)))
};
ClassHeat handHeat(const Box &b, double uaPerArea, double tmin, double classTemp, double meanOutdoor) {
    const double balance = tmin - b.gain / uaPerArea;
    const double surplus = std::max(0.0, b.gain - uaPerArea * (tmin - classTemp));
    return {uaPerArea * std::max(0.0, balance - classTemp),
            std::max(0.0, kRhoC * b.flow * (tmin - meanOutdoor) - surplus)};
}

const Box kBoxes[] = {
    {"ventilation only", 0.35f, 0, 21, 21},        {"ventilation only, cooler", 0.7f, 0, 19, 19},
    {"strong ventilation, cool", 1.5f, 0, 18, 18}, {"gains, no air system", 0, 5, 21, 21},
    {"gains and ventilation", 0.35f, 5, 21, 21},   {"large gains and ventilation", 0.7f, 9, 20, 20},
    // A night set-back: the night's air is heated to the night's own minimum.
    {"night set-back", 0.7f, 0, 20, 17},           {"night set-back with gains", 0.35f, 5, 21, 16},
};

// In every class where the room is held at its lowest allowed temperature the building heat and the
// secondary heat are the hand balance, and the room heating is their sum. (Next to the balance point the
// storage of the warmer day part keeps the room of one part above its minimum and the other part's air
// is then not heated; those classes are left out.)
TEST(ValueBoxes, HeatingOfVentilationAndGainsFollowsTheHandBalance) {
    for (const Box &b : kBoxes) {
        SCOPED_TRACE(b.name);
        BoxRun box = runBox(b);
        const qel::RunOutcome out = box.run->run();
        ASSERT_NE(out.status, qel::RunStatus::Failed) << qeltest::describe(out);
        const qel::EngineState &s = *box.run->state;
        const double uaPerArea = envelopeUA(s) / box.project->Qe_Totalyta;
        ASSERT_GT(uaPerArea, 0.1);

        double heldHours = 0, allHours = 0, heldHeat = 0, engineHeldHeat = 0;
        int ventilated = 0, partlyCovered = 0;
        for (int d = 1; d <= 2; ++d) {
            const double tmin = d == 1 ? b.dayMin : b.nightMin;
            for (int c = s.climate.TempClassMin[d]; c <= s.climate.TempClassMax[d]; ++c) {
                const double hours = s.climate.MonthClassHours[d][c];
                if (hours <= 0)
                    continue;
                allHours += hours;
                if (s.roomTemps.ReturnTemp_Room[1][1][c] > b.dayMin + 1e-4 ||
                    s.roomTemps.ReturnTemp_Room[1][2][c] > b.nightMin + 1e-4)
                    continue;
                heldHours += hours;
                SCOPED_TRACE(testing::Message() << "day part " << d << " class " << c);
                const ClassHeat want = handHeat(b, uaPerArea, tmin, c / 2.0, s.climate.TempOfClass[d][c]);
                const double building = s.coils.HeatPowerByClass(2, d, c);
                const double secondary = s.coils.HeatPowerByClass(1, d, c);
                EXPECT_NEAR(building, want.building, 1e-5 + 1e-6 * want.building);
                EXPECT_NEAR(secondary, want.secondary, 1e-5 + 1e-6 * want.secondary);
                heldHeat += (want.building + want.secondary) * hours;
                engineHeldHeat += (building + secondary) * hours;
                if (want.secondary > 0)
                    ++ventilated;
                if (want.secondary > 0 && want.building == 0 && b.gain > 0 &&
                    b.gain > uaPerArea * (tmin - c / 2.0))
                    ++partlyCovered; // the gains cover the transmission and part of the ventilation
            }
        }
        // The boxes are chosen so that most of the year is held at the minimum.
        EXPECT_GT(heldHours, 0.6 * allHours);
        EXPECT_NEAR(engineHeldHeat, heldHeat, 1e-5 * heldHeat);
        if (b.flow > 0) {
            EXPECT_GT(ventilated, 0);
        }
        if (b.flow > 0 && b.gain > 0) {
            EXPECT_GT(partlyCovered, 0) << "the box should reach the classes the gains partly cover";
        }

        qel::ResultatClass &r = box.run->resultat();
        const double building = r.BuildingHeat().Ene(0);
        const double secondary = r.SecHeat().Ene(0);
        EXPECT_GT(building + secondary, heldHeat * (1 - 1e-5));
        EXPECT_NEAR(r.HeatRad().Ene(0), building + secondary, 1e-5 * (building + secondary));
        if (b.flow == 0) {
            EXPECT_EQ(secondary, 0);
        }
        // The gains are the machines' around the clock.
        EXPECT_NEAR(r.AuxPart().Ene(0), b.gain * 8760.0, 1e-5 * b.gain * 8760.0 + 1e-3);
    }
}

// The holiday keeps indoor temperatures of its own: with a weekday/holiday split of the users' settings the
// year's building heat of the bare envelope is 5/7 of the weekday's degree hours and 2/7 of the holiday's.
TEST(ValueBoxes, HolidayHeatsToItsOwnIndoorTemperatures) {
    struct Case {
        float weekdayDay, weekdayNight, holidayDay, holidayNight;
    };
    for (const Case c : {Case{21, 21, 16, 16}, Case{20, 17, 22, 22}, Case{21, 16, 18, 14}}) {
        SCOPED_TRACE(testing::Message() << "weekday " << c.weekdayDay << "/" << c.weekdayNight << " holiday "
                                        << c.holidayDay << "/" << c.holidayNight);
        qel::Project p = qeltest::cachedDefaultProject(qel::DefaultProjectKind::Generic);
        qeltest::makeBareEnvelope(p, c.weekdayDay, c.weekdayNight);
        const float holiday[3] = {0, c.holidayDay, c.holidayNight};
        for (int j = 1; j <= 2; ++j) {
            p.Lv_MinTillatenTemp(2, j) = holiday[j];
            p.Lv_BörTemp(2, j) = p.SetpointOn(2, j) = holiday[j];
        }
        p.UserWeekdayHolidaySplit = 1;
        qeltest::ProjectRun run(p, qel::DefaultProjectKind::Generic);
        run.solarLoadOn = 0;
        const qel::RunOutcome out = run.run();
        ASSERT_NE(out.status, qel::RunStatus::Failed) << qeltest::describe(out);

        const qel::EngineState &s = *run.state;
        const double uaPerArea = envelopeUA(s) / p.Qe_Totalyta;
        double weekday = 0, holidayDh = 0; // K·h
        for (int d = 1; d <= 2; ++d)
            for (int k = -100; k <= 100; ++k) {
                const double hours = s.climate.MonthClassHours[d][k];
                if (hours <= 0)
                    continue;
                weekday += std::max(0.0, (d == 1 ? c.weekdayDay : c.weekdayNight) - k / 2.0) * hours;
                holidayDh += std::max(0.0, holiday[d] - k / 2.0) * hours;
            }
        const double expected = uaPerArea * (5.0 / 7 * weekday + 2.0 / 7 * holidayDh);
        EXPECT_NEAR(run.resultat().BuildingHeat().Ene(0), expected, 1e-5 * expected)
            << "weekday alone " << uaPerArea * weekday << ", holiday alone " << uaPerArea * holidayDh;
    }
}

// The mean indoor temperatures of the year and of its halves weigh each class's room temperature by its
// hours; the summer half weighs a class by how far it lies above the class where 20 % of the day part's
// hours are colder (B), measured in steps of the distance to the class where 80 % are (A):
// H × max(0, (c − B)/(A − B)); the winter half by max(0, (A − c)/(A − B)). A box with gains floats above
// its minimum in the warm classes, so the three means differ.
TEST(ValueBoxes, YearAndHalfYearIndoorMeansWeighTheClassesByHand) {
    const Box b{"gains, no air system", 0, 8, 20, 20};
    BoxRun box = runBox(b);
    for (int d = 1; d <= 2; ++d)
        for (int j = 1; j <= 2; ++j) // no set point to cap the room at
            box.run->project->Lv_BörTemp(d, j) = box.run->project->SetpointOn(d, j) = 40;
    const qel::RunOutcome out = box.run->run();
    ASSERT_NE(out.status, qel::RunStatus::Failed) << qeltest::describe(out);
    const qel::EngineState &s = *box.run->state;

    double sum[3][3] = {}, hours[3][3] = {}; // [period: year, summer, winter][day part 1, 2; 0 both]
    for (int d = 1; d <= 2; ++d) {
        double total = 0;
        for (int c = -100; c <= 100; ++c)
            total += s.climate.MonthClassHours[d][c];
        ASSERT_GT(total, 0);
        int above20 = -999, above80 = -999;
        double cumulative = 0;
        for (int c = -100; c <= 100; ++c) {
            cumulative += s.climate.MonthClassHours[d][c] / total * 100;
            if (above20 == -999 && cumulative > 20)
                above20 = c;
            if (above80 == -999 && cumulative > 80)
                above80 = c;
        }
        ASSERT_LT(above20, above80);
        for (int c = -100; c <= 100; ++c) {
            const double H = s.climate.MonthClassHours[d][c];
            const double room = s.roomTemps.ReturnTemp_Room[1][d][c];
            const double w[3] = {H, std::max(0.0, H * (c - above20) / (above80 - above20)),
                                 std::max(0.0, H * (above80 - c) / (above80 - above20))};
            for (int k = 0; k < 3; ++k) {
                sum[k][d] += room * w[k];
                hours[k][d] += w[k];
                sum[k][0] += room * w[k];
                hours[k][0] += w[k];
            }
        }
    }
    const int period[3] = {0, 13, 14};
    const char *name[3] = {"year", "summer half", "winter half"};
    for (int k = 0; k < 3; ++k)
        for (int d = 0; d <= 2; ++d) {
            SCOPED_TRACE(testing::Message() << name[k] << ", day part " << d);
            const double want = sum[k][d] / hours[k][d];
            EXPECT_NEAR(s.dayTables.PeriodIndoorTemp(1, period[k], d), want, 2e-4);
            if (d > 0) {
                EXPECT_NEAR(s.dayTables.PeriodHours(d, period[k]), hours[k][d], 1e-5 * hours[k][d]);
            }
            // Without a weekday/holiday split the holiday and the week repeat the weekday.
            EXPECT_EQ(s.dayTables.PeriodIndoorTemp(0, period[k], d),
                      s.dayTables.PeriodIndoorTemp(1, period[k], d));
        }
    // The box floats above its minimum in summer: the means differ by more than the tolerance above.
    EXPECT_GT(sum[1][0] / hours[1][0], sum[0][0] / hours[0][0] + 0.05);
    EXPECT_GT(sum[0][0] / hours[0][0], sum[2][0] / hours[2][0] + 0.05);
}

// The mean temperature of a phase whose room moves from H towards L (falling) or from L towards H (rising)
// at rate b for D hours and stops at the limit: T(t) = T∞ + (T0 − T∞)·e^(−bt), integrated until the limit
// and held there for the rest of the phase.
double phaseMean(bool rising, double H, double L, double limit, double D, double b) {
    if (H <= L)
        return L;
    double end = 0, tf = D;
    const double decay = 1 - std::exp(-b * D);
    if (rising) {
        const double t = limit < H ? -std::log(1 - (limit - L) / (H - L)) / b : D + 1;
        end = t <= D ? limit : L + decay * (H - L);
        tf = t <= D ? t : D;
    } else {
        const double t = limit > L ? -std::log(1 - (H - limit) / (H - L)) / b : D + 1;
        end = t > D && t > 0.001 ? H - decay * (H - L) : limit;
        tf = t > D && t > 0.001 ? D : t;
    }
    if (tf <= 0.001)
        return end;
    const double e = std::exp(-b * tf);
    const double I = rising ? H * tf + (H - L) * (e - 1) / b : H * tf + (H - L) * ((1 - e) / b - tf);
    return (I + (D - tf) * end) / D;
}

// A room with storage follows its air system at the rate b = (2.5 + ρc·q·A/S) / (M × 0.1/3600) per hour:
// 2.5 W/m²K of surface transfer plus the air's heat-capacity flow over the storing surface S (the walls and
// both faces of every storey's floor), against the storage M per m² of surface. Where gains lift the room
// above its minimum (and below its set point) its day and night means are the exponential courses of the
// two parts at these rates.
TEST(ValueBoxes, StoredHeatFollowsTheAirSystemAtTheStorageRate) {
    struct Case {
        float dayFlow, nightFlow, storage;
    };
    for (const Case k : {Case{0.7f, 0.35f, 500000}, Case{0.35f, 1.0f, 2000000}, Case{0.5f, 0.5f, 50000}}) {
        SCOPED_TRACE(testing::Message()
                     << "flows " << k.dayFlow << "/" << k.nightFlow << " storage " << k.storage);
        const Box b{"gains and ventilation", k.dayFlow, 8, 20, 20};
        BoxRun box = runBox(b);
        qel::Project &p = *box.run->project;
        for (int d = 1; d <= 2; ++d) {
            p.Qe_HygienFlow(d, 2) = k.nightFlow;
            qeltest::setFlowTexts(p, d);
            for (int j = 1; j <= 2; ++j) // a set point well above the floating room
                p.Lv_BörTemp(d, j) = p.SetpointOn(d, j) = 26;
        }
        p.Lv_MaxStoreEffekt = k.storage;
        ASSERT_LT(p.MassModel, 3);
        const qel::RunOutcome out = box.run->run();
        ASSERT_NE(out.status, qel::RunStatus::Failed) << qeltest::describe(out);
        const qel::EngineState &s = *box.run->state;

        const double M = std::max(100000.0f, k.storage); // a storage below 100000 counts as 100000
        double surface = 2 * p.Qe_Floor(3) * p.Qe_Floor(0);
        for (int f = 0; f <= 3; ++f)
            surface += p.Qe_Wall(f, 0);
        const double A = p.Qe_Totalyta;
        const double rate[3] = {0, (2.5 + kRhoC * k.dayFlow * A / surface) / (M * 0.1 / 3600),
                                (2.5 + kRhoC * k.nightFlow * A / surface) / (M * 0.1 / 3600)};

        int floating = 0;
        for (int c = -100; c <= 100; ++c) {
            const qel::PatternPhaseRecord &first = s.patternPhases.PatternPhaseTable(1, c);
            const qel::PatternPhaseRecord &second = s.patternPhases.PatternPhaseTable(3, c);
            // The course that floats below the set point: one record per phase, both exponential.
            if (std::abs(first.Direction) != 1 || std::abs(second.Direction) != 1 ||
                s.roomTemps.ReturnTemp_Room[1][-2][c] != 4)
                continue;
            ++floating;
            SCOPED_TRACE(testing::Message() << "class " << c);
            double want[3] = {};
            for (const qel::PatternPhaseRecord *r : {&first, &second}) {
                const int part = r->StartHour < 10 ? 1 : 2;
                const double D = part == 1 ? 10 : 14;
                EXPECT_EQ(r->Duration, D);
                EXPECT_NEAR(r->Rate, rate[part], 1e-6 * rate[part]) << "day part " << part;
                want[part] = std::max<double>(
                    part == 1 ? b.dayMin : b.nightMin,
                    phaseMean(r->Direction > 0, r->HighTemp, r->LowTemp, r->LimitTemp, D, rate[part]));
            }
            if (std::abs(want[1] - want[2]) < 0.005)
                want[2] = want[1]; // means this close count as one
            for (int part = 1; part <= 2; ++part)
                EXPECT_NEAR(s.roomTemps.ReturnTemp_Room[1][part][c], want[part], 2e-4) << "day part " << part;
        }
        EXPECT_GT(floating, 2);
    }
}

} // namespace
