// The radiation curve by outdoor temperature, the window gain of one direction and the gains of every
// class with the building turned.
#include "engine/solar_gains.h"

#include "platform/vb.h"
#include "project/project_model.h"
#include "shading/shading_factor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace {

using qel::SolarGainState;

void setCurve(qel::SunTableSet &sun, int table, int kind, int direction, std::array<float, 9> items) {
    for (int i = 0; i <= 8; ++i)
        sun.at(table).at(kind).at(direction).at(i - 4) = items[static_cast<std::size_t>(i)];
}

class SolarGains : public ::testing::Test {
protected:
    SolarGains() {
        // Every direction of every table: 100 direct, 50 diffuse at any temperature.
        for (int table = 1; table <= 3; ++table)
            for (int d = 0; d <= 4; ++d) {
                setCurve(sun, table, 1, d, {-100, 0, 100, 0, 100, 0, 0, 0, 0});
                setCurve(sun, table, 2, d, {-100, 0, 100, 0, 50, 0, 0, 0, 0});
            }
        for (int d = 0; d <= 5; ++d) {
            storage.at(2).at(d) = 0.1f;
            storage.at(3).at(d) = 0.5f;
        }
        shares.fill(0);
        for (int d = 0; d <= 5; ++d) {
            shares(1, d, 1) = 0.7f; // direct, summer
            shares(1, d, 2) = 0.5f; // direct, winter
            shares(2, d, 1) = 0.6f; // diffuse
            shares(2, d, 2) = 0.4f;
        }
        // The south facade: 10 m² of windows, solar factor 0.6, 80 % glass: 4.8 m² of effective glass.
        p->Qe_Window(0, 0) = 10;
        p->Qe_Window(0, 1) = 0.6f;
        p->Qe_Window(0, 3) = 80;
        p->Kv_MarkReflektion = 0.2f;
        p->Qe_Totalyta = 100;
    }

    qel::SunCurve curve(std::int16_t storageClass = 1) {
        return {sun, 2, 0, storage, storageClass, 0, vb::vbTrue};
    }
    // Day hours: 20 % below -5 °C, 80 % below 15 °C.
    qel::SolarGainInputs inputs() { return {*p, curve(), shares, -5, 15, {}, 0, 1, 1}; }

    float gain(const qel::SolarGainInputs &in, int part, int d, float T) {
        qel::SolarGainsBuildingAngle(p->Omgivning.ByggnadsVinkel, state);
        return qel::SolarGainsDirection(in, state, part, d, T);
    }

    qel::SunTableSet sun{};
    qel::SolLastStorageTable storage{};
    qel::SolarDayShareArray shares;
    std::unique_ptr<qel::Project> p = std::make_unique<qel::Project>();
    SolarGainState state;
};

// ---- The radiation curve

TEST_F(SolarGains, CurveByTemperatureAndStorage) {
    // South, direct: 100 below -10 °C, 50 above 20 °C, 200 - 2x + 0.1x² between (breaks included).
    setCurve(sun, 2, 1, 1, {-10, 100, 20, 50, 200, -2, 0.1f, 0, 0});
    struct Case {
        float T;
        std::int16_t storageClass;
        std::int16_t solarLoadOn;
        float mid;          // °C
        float monthAverage; // °C
        double expected;
    };
    const Case cases[] = {
        {0, 1, -1, 0, 0, 200 * 0.086},
        {10, 1, -1, 0, 0, 190 * 0.086},
        {-10, 1, -1, 0, 0, 230 * 0.086}, // at a break: the polynomial
        {-10.5f, 1, -1, 0, 0, 100 * 0.086},
        {20, 1, -1, 0, 0, 200 * 0.086},
        {20.5f, 1, -1, 0, 0, 50 * 0.086},
        {10, 1, 0, 0, 0, 0},                                    // light building, solar loads off
        {10, 2, 0, 5, 0, 190 * 0.086 * (1 - 25 * 0.1f / 1000)}, // flattened, also when off
        {20, 3, -1, 0, 0, 200 * 0.086 * 0.8},
        {0, 3, -1, 0, 0, 200 * 0.086},                           // no flattening at the mid temperature
        {12, 3, -1, 0, 4, 190 * 0.086 * (1 - 144 * 0.5 / 1000)}, // read 2 K lower, flattened at T
        {44.72136f + 0, 3, -1, 0, 0, 0},                         // where the flattening reaches 0
    };
    for (const Case &c : cases) {
        const qel::SunCurve curve{sun, 2, c.monthAverage, storage, c.storageClass, c.mid, c.solarLoadOn};
        EXPECT_NEAR(qel::CalcSunAngleFactor(curve, 1, 1, c.T), c.expected, 1e-4)
            << "T " << c.T << " class " << c.storageClass;
    }
}

TEST_F(SolarGains, CurveReadsTheChosenTableAndKind) {
    setCurve(sun, 1, 1, 3, {-100, 0, 100, 0, 10, 0, 0, 0, 0});
    setCurve(sun, 3, 2, 3, {-100, 0, 100, 0, 30, 0, 0, 0, 0});
    qel::SunCurve c = curve();
    c.SunTableChoice = 1;
    EXPECT_NEAR(qel::CalcSunAngleFactor(c, 3, 1, 0), 10 * 0.086, 1e-6);
    c.SunTableChoice = 3;
    EXPECT_NEAR(qel::CalcSunAngleFactor(c, 3, 2, 0), 30 * 0.086, 1e-6);
}

TEST_F(SolarGains, CurveOutsideItsDirectionsOrKindsIsAnIndexError) {
    const qel::SunCurve c = curve();
    EXPECT_THROW(qel::CalcSunAngleFactor(c, 5, 1, 0), vb::SubscriptOutOfRange);
    EXPECT_THROW(qel::CalcSunAngleFactor(c, -1, 1, 0), vb::SubscriptOutOfRange);
    EXPECT_THROW(qel::CalcSunAngleFactor(c, 1, 3, 0), vb::SubscriptOutOfRange);
    EXPECT_THROW(qel::CalcSunAngleFactor(c, 1, 0, 0), vb::SubscriptOutOfRange);
}

// ---- Building angle

TEST_F(SolarGains, BuildingAngleIsBroughtIntoOneTurn) {
    const struct {
        float angle;
        float expected;
    } cases[] = {{-90, 270}, {270, 270}, {630, 270},     {360, 0},
                 {0, 0},     {-720, 0},  {45.5f, 45.5f}, {1e6f, 280}};
    for (const auto &c : cases)
        EXPECT_FLOAT_EQ(qel::NormalisedBuildingAngle(c.angle), c.expected) << c.angle;
    EXPECT_THROW(qel::NormalisedBuildingAngle(-1e30f), vb::Overflow);
    EXPECT_THROW(qel::NormalisedBuildingAngle(NAN), vb::Overflow);
}

TEST_F(SolarGains, FacadeSharesTurnWithTheBuilding) {
    // (compass, facade): compass 0 south, 1 east, 2 west, 3 north.
    qel::SolarGainsBuildingAngle(0, state);
    for (int i = 0; i <= 3; ++i)
        for (int f = 0; f <= 3; ++f)
            EXPECT_EQ(state.FacadeOrientationShare(i, f), i == f ? 1 : 0);
    // Turned a quarter clockwise: the south facade faces west, east south, west north, north east.
    qel::SolarGainsBuildingAngle(90, state);
    const int facing[4] = {2, 0, 3, 1};
    for (int f = 0; f <= 3; ++f)
        for (int i = 0; i <= 3; ++i)
            EXPECT_EQ(state.FacadeOrientationShare(i, f), i == facing[f] ? 1 : 0) << i << " " << f;
    // Half way: the south gain takes half of the south and half of the east facade.
    qel::SolarGainsBuildingAngle(45, state);
    EXPECT_FLOAT_EQ(state.FacadeOrientationShare(0, 0), 0.5f);
    EXPECT_FLOAT_EQ(state.FacadeOrientationShare(0, 1), 0.5f);
    EXPECT_FLOAT_EQ(state.FacadeOrientationShare(2, 0), 0.5f);
    qel::SolarGainsBuildingAngle(-90, state);
    EXPECT_FLOAT_EQ(state.BuildingAngle, 270);
    EXPECT_EQ(state.FacadeOrientationShare(1, 0), 1); // south facade faces east
}

TEST_F(SolarGains, EveryFacadeIsSharedWholeAtEveryAngle) {
    for (float a = -30; a < 400; a += 7.25f) {
        qel::SolarGainsBuildingAngle(a, state);
        for (int f = 0; f <= 3; ++f) {
            float sum = 0;
            int nonZero = 0;
            for (int i = 0; i <= 3; ++i) {
                const float s = state.FacadeOrientationShare(i, f);
                EXPECT_GE(s, 0) << a;
                EXPECT_LE(s, 1) << a;
                sum += s;
                nonZero += s != 0;
            }
            EXPECT_NEAR(sum, 1, 1e-6) << "angle " << a << " facade " << f;
            EXPECT_LE(nonZero, 2);
        }
    }
}

// ---- Window gain of one direction

TEST_F(SolarGains, SouthWindowGainByDayPartAndTemperature) {
    // Radiation 8.6 direct and 4.3 diffuse; ground reflection (8.6 + 4.3) x 0.2 = 2.58 joins the diffuse.
    struct Case {
        float T;
        int part;
        double expected; // times 4.8 m² of glass
    };
    const Case cases[] = {
        {20, 1, (0.7 * 8.6 + 0.6 * 6.88) * 4.8},  // summer shares above 15 °C
        {20, 2, (0.3 * 8.6 + 0.4 * 6.88) * 4.8},  // the night takes the rest
        {-10, 1, (0.5 * 8.6 + 0.4 * 6.88) * 4.8}, // winter shares below -5 °C
        {5, 1, (0.6 * 8.6 + 0.5 * 6.88) * 4.8},   // half way between
        {5, 2, (0.4 * 8.6 + 0.5 * 6.88) * 4.8},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(gain(inputs(), c.part, 1, c.T), c.expected, 1e-4) << c.T << " " << c.part;
    // Only the south facade has windows.
    for (int d : {2, 3, 4})
        EXPECT_EQ(gain(inputs(), 1, d, 20), 0) << d;
}

TEST_F(SolarGains, CloseSeasonTemperaturesUseTheSummerShare) {
    qel::SolarGainInputs in = inputs();
    in.SolSkParA1 = 3;
    in.SolSkParB1 = 3.05f;
    EXPECT_NEAR(gain(in, 1, 1, -10), (0.7 * 8.6 + 0.6 * 6.88) * 4.8, 1e-4);
}

TEST_F(SolarGains, RadiationIsRecordedUnderTheClassOfTheTemperature) {
    gain(inputs(), 2, 1, 7.25f); // 14.5 rounds to the even class 14
    EXPECT_NEAR(state.SolarByDirection[14][1 + 6 + 18], 8.6, 1e-5);
    EXPECT_NEAR(state.SolarByDirection[14][1 + 12 + 18], 6.88, 1e-5);
    gain(inputs(), 1, 3, -7.75f); // -15.5 rounds to -16
    EXPECT_NEAR(state.SolarByDirection[-16][3 + 6], 8.6, 1e-5);
    EXPECT_THROW(gain(inputs(), 1, 1, 50.5f), vb::SubscriptOutOfRange);
    EXPECT_THROW(gain(inputs(), 3, 1, 0), vb::SubscriptOutOfRange);
    EXPECT_THROW(gain(inputs(), 1, 5, 0), vb::SubscriptOutOfRange);
}

TEST_F(SolarGains, SolarProtectionIsDrawnBetweenItsTemperatures) {
    p->Bl_Avskuggning(0) = 1; // the south windows, group 1
    p->Qe_ShadeOnTemp(1, 0) = 10;
    p->Qe_ShadeOnTemp(1, 1) = 20;
    p->Qe_ShadeFaktorDir(1, 0) = 0.9f;
    p->Qe_ShadeFaktorDir(1, 1) = 0.3f;
    p->Qe_ShadeFaktorDiff(1, 0) = 0.8f;
    p->Qe_ShadeFaktorDiff(1, 1) = 0.4f;
    struct Case {
        float lo, hi, T;
        float fDir, fDiff;
    };
    const Case cases[] = {
        {10, 20, 5, 0.9f, 0.8f},          {10, 20, 10, 0.9f, 0.8f},    {10, 20, 15, 0.6f, 0.6f},
        {10, 20, 20, 0.3f, 0.4f},         {10, 20, 20.5f, 0.3f, 0.4f}, {20, 20, 20, 0.9f, 0.8f},
        {20, 20, 20.5f, 0.3f, 0.4f}, // no band: a jump past hi
        {20, 20.005f, 20.5f, 0.3f, 0.4f},
    };
    for (const Case &c : cases) {
        p->Qe_ShadeOnTemp(1, 0) = c.lo;
        p->Qe_ShadeOnTemp(1, 1) = c.hi;
        gain(inputs(), 1, 1, c.T);
        const auto &rec = state.SolarByDirection[vb::CInt(2.0 * c.T)];
        EXPECT_NEAR(rec[1 + 6], 8.6 * c.fDir, 1e-5) << c.lo << " " << c.hi << " " << c.T;
        EXPECT_NEAR(rec[1 + 12], 4.3 * c.fDiff + 2.58, 1e-5) << c.lo << " " << c.hi << " " << c.T;
    }
    // Another facade's switch leaves the south windows unshaded.
    p->Bl_Avskuggning(0) = 0;
    p->Bl_Avskuggning(1) = 1;
    gain(inputs(), 1, 1, 30);
    EXPECT_NEAR(state.SolarByDirection[60][1 + 6], 8.6, 1e-5);
}

TEST_F(SolarGains, HorizonAndSiteCorrection) {
    qel::SolarGainInputs in = inputs();
    in.horizon.EditData = 1;
    in.horizon.ShadingFactors.fill(1);
    in.horizon.ShadingFactors(1, 1, 2) = 0.5f; // direct, cold season
    in.horizon.ShadingFactors(2, 1, 2) = 0.7f; // diffuse, cold season
    gain(in, 1, 1, -10);
    EXPECT_NEAR(state.SolarByDirection[-20][7], 4.3, 1e-5);
    EXPECT_NEAR(state.SolarByDirection[-20][13], 6.88 * 0.7, 1e-5);
    gain(in, 1, 1, 20); // warm season: no horizon
    EXPECT_NEAR(state.SolarByDirection[40][7], 8.6, 1e-5);
    in.horizon.EditData = 0;
    in.SvebySiteNr = 3;
    in.RadCorrectionDirect = 1.1f;
    in.RadCorrectionDiffuse = 0.9f;
    const float g = gain(in, 1, 1, 20);
    EXPECT_NEAR(state.SolarByDirection[40][7], 8.6 * 1.1, 1e-5);
    EXPECT_NEAR(state.SolarByDirection[40][13], 6.88 * 0.9, 1e-5);
    EXPECT_NEAR(g, (0.7 * 8.6 * 1.1 + 0.6 * 6.88 * 0.9) * 4.8, 1e-4);
}

TEST_F(SolarGains, RoofWindowsAndTurnedFacades) {
    p->Qe_Roof(3) = 2;    // m²
    p->Qe_Roof(4) = 50;   // % glass
    p->Qe_Roof(5) = 0.5f; // solar factor
    const double S = 0.7 * 8.6 + 0.6 * 6.88;
    EXPECT_NEAR(gain(inputs(), 1, 0, 20), S * 0.5, 1e-4);
    p->Qe_Roof(3) = 0;
    EXPECT_EQ(gain(inputs(), 1, 0, 20), 0);
    // East windows of 5 m² of full glass and solar factor 1; the building turned by 45°.
    p->Qe_Window(1, 0) = 5;
    p->Qe_Window(1, 1) = 1;
    p->Qe_Window(1, 3) = 100;
    p->Omgivning.ByggnadsVinkel = 45;
    EXPECT_NEAR(gain(inputs(), 1, 1, 20), S * (0.5 * 4.8 + 0.5 * 5), 1e-4); // south
    EXPECT_NEAR(gain(inputs(), 1, 2, 20), S * (0.5 * 5), 1e-4);             // east
    EXPECT_NEAR(gain(inputs(), 1, 3, 20), S * (0.5 * 4.8), 1e-4);           // west
    EXPECT_EQ(gain(inputs(), 1, 4, 20), 0);                                 // north
    // A zero solar factor takes the facade out.
    p->Qe_Window(0, 1) = 0;
    EXPECT_NEAR(gain(inputs(), 1, 1, 20), S * 0.5 * 5, 1e-4);
}

// ---- Every class

TEST_F(SolarGains, GainsOfEveryClassPerSquareMetre) {
    const qel::SolarGainInputs in = inputs();
    qel::SolarGainsAll(in, state);
    const double day20 = (0.7 * 8.6 + 0.6 * 6.88) * 4.8;
    const double night20 = (0.3 * 8.6 + 0.4 * 6.88) * 4.8;
    EXPECT_NEAR(state.SolarLoad[1][40], day20 / 100, 1e-6);
    EXPECT_NEAR(state.SolarLoad[2][40], night20 / 100, 1e-6);
    EXPECT_NEAR(state.SolarLoad[1][-20], (0.5 * 8.6 + 0.4 * 6.88) * 4.8 / 100, 1e-6);
    // Day and night together: the whole absorbed gain.
    for (int n = -100; n <= 100; n += 25)
        EXPECT_NEAR(state.SolarLoad[1][n] + state.SolarLoad[2][n], (8.6 + 6.88) * 4.8 / 100, 1e-5) << n;
    const auto &rec = state.SolarByDirection[40];
    EXPECT_NEAR(rec[1], day20, 1e-4);
    EXPECT_NEAR(rec[5], day20, 1e-4); // the sum over directions
    EXPECT_NEAR(rec[18 + 5], night20, 1e-4);
    EXPECT_NEAR(rec[11], 5 * 8.6, 1e-4);  // direct radiation of the five directions
    EXPECT_NEAR(rec[17], 5 * 6.88, 1e-4); // diffuse
    EXPECT_NEAR(rec[18 + 11], 5 * 8.6, 1e-4);
}

// Every class's record and load hold exactly what one direction's gain at the class's temperature gives,
// with shading drawn over a band, a horizon, site corrections, stored heat and a curve cut at both ends.
TEST_F(SolarGains, EveryClassHoldsExactlyTheGainOfOneDirectionAtItsTemperature) {
    for (int d = 0; d <= 4; ++d) {
        setCurve(sun, 2, 1, d, {-15, 40, 25, 300, 120, 3.5f, 0.25f, -0.01f, 0.0004f});
        setCurve(sun, 2, 2, d, {-20, 30, 30, 80, 55, 1.25f, 0.05f, 0, 0});
    }
    p->Bl_Avskuggning(0) = 1;
    p->Qe_ShadeOnTemp(1, 0) = 8;
    p->Qe_ShadeOnTemp(1, 1) = 17.5f;
    p->Qe_ShadeFaktorDir(1, 0) = 0.9f;
    p->Qe_ShadeFaktorDir(1, 1) = 0.3f;
    p->Qe_ShadeFaktorDiff(1, 0) = 0.8f;
    p->Qe_ShadeFaktorDiff(1, 1) = 0.4f;
    p->Qe_Roof(3) = 2;
    p->Qe_Roof(4) = 50;
    p->Qe_Roof(5) = 0.5f;
    p->Omgivning.ByggnadsVinkel = 30;
    // Stored heat flattening the curves (storage class 2) or not, with the solar load switch on or off.
    for (const auto &[storageClass, on] : {std::pair<std::int16_t, std::int16_t>{2, vb::vbTrue}, {1, vb::vbTrue},
                                           {1, vb::vbFalse}}) {
        SCOPED_TRACE(testing::Message() << "storage class " << storageClass << ", switch " << on);
        qel::SolarGainInputs in{*p, curve(storageClass), shares, -5, 15, {}, 2, 1.1f, 0.9f, 1, 0.8f};
        in.curve.SolarLoadOn = on;
        in.curve.ClimateTempRangeMid = 3;
        in.curve.ClimateMonthAverage0 = 1.5f;
        in.horizon.EditData = 1;
        in.horizon.ShadingFactors.fill(0.95f);
        in.horizon.ShadingFactors(1, 1, 2) = 0.5f;
        in.horizon.ShadingFactors(2, 3, 1) = 0.7f;
        qel::SolarGainsAll(in, state);

        SolarGainState one;
        qel::SolarGainsBuildingAngle(p->Omgivning.ByggnadsVinkel, one);
        for (int n = -100; n <= 100; ++n) {
            const float T = static_cast<float>(n / 2.0);
            for (int part = 1; part <= 2; ++part) {
                const int base = 18 * (part - 1);
                float gains = 0;
                for (int d = 0; d <= 4; ++d) {
                    const float g = qel::SolarGainsDirection(in, one, part, d, T);
                    gains += g;
                    ASSERT_EQ(state.SolarByDirection[n][d + base], g) << n << " " << part << " " << d;
                    ASSERT_EQ(state.SolarByDirection[n][d + 6 + base], one.SolarByDirection[n][d + 6 + base]) << n;
                    ASSERT_EQ(state.SolarByDirection[n][d + 12 + base], one.SolarByDirection[n][d + 12 + base]) << n;
                }
                EXPECT_EQ(state.SolarByDirection[n][5 + base], gains) << n;
                EXPECT_EQ(state.SolarLoad[part][n], static_cast<float>(gains / 100.0f * 0.8f)) << n;
            }
        }
    }
    // Glass beyond the Single range overflows, as one direction's gain does.
    const qel::SolarGainInputs in{*p, curve(2), shares, -5, 15, {}, 2, 1.1f, 0.9f, 1, 0.8f};
    SolarGainState one;
    qel::SolarGainsBuildingAngle(p->Omgivning.ByggnadsVinkel, one);
    p->Qe_Window(0, 0) = 3e38f;
    EXPECT_THROW(qel::SolarGainsDirection(in, one, 1, 1, 20), vb::Overflow);
    EXPECT_THROW(qel::SolarGainsAll(in, state), vb::Overflow);
}

TEST_F(SolarGains, ParametricStudyScalesTheLoads) {
    qel::SolarGainInputs in = inputs();
    in.ParamStudyActive = 1;
    in.ParamSolarFactor = 0.5f;
    qel::SolarGainsAll(in, state);
    EXPECT_NEAR(state.SolarLoad[1][40], (0.7 * 8.6 + 0.6 * 6.88) * 4.8 / 100 * 0.5, 1e-6);
    EXPECT_NEAR(state.SolarByDirection[40][5], (0.7 * 8.6 + 0.6 * 6.88) * 4.8, 1e-4); // gains unscaled
}

TEST_F(SolarGains, SpecialClimateShiftsTheTemperatureOfEachClass) {
    // Direct radiation rising with temperature, so the class evaluated shows.
    for (int d = 0; d <= 4; ++d)
        setCurve(sun, 2, 1, d, {-100, 0, 100, 0, 100, 1, 0, 0, 0});
    p->SpecialClimateFlag(1) = 1;
    p->SpecialValue(1, 12) = 3;
    qel::SolarGainsAll(inputs(), state);
    // Class 40 is evaluated at 17 °C: direct (100 + 17) x 0.086, recorded under class 34.
    const double direct17 = 117 * 0.086;
    const double gain17 = (0.7 * direct17 + 0.6 * (4.3 + (direct17 + 4.3) * 0.2)) * 4.8;
    EXPECT_NEAR(state.SolarLoad[1][40], gain17 / 100, 1e-6);
    EXPECT_NEAR(state.SolarByDirection[34][1 + 6], direct17, 1e-4);
    // Capped at 50 °C: class -100 lies at -53 °C and is read at -50.
    const double directLow = 50 * 0.086;
    EXPECT_NEAR(state.SolarByDirection[-100][1 + 6], directLow, 1e-4);
}

TEST_F(SolarGains, ZeroFloorAreaFailsBeforeAnythingIsWritten) {
    p->Qe_Totalyta = 0;
    state.SolarLoad[1][0] = 7;
    EXPECT_THROW(qel::SolarGainsAll(inputs(), state), vb::DivisionByZero);
    EXPECT_EQ(state.SolarLoad[1][0], 7);
}

TEST_F(SolarGains, TheProjectKeepsItsBuildingAngle) {
    p->Omgivning.ByggnadsVinkel = -90;
    qel::SolarGainsAll(inputs(), state);
    EXPECT_FLOAT_EQ(state.BuildingAngle, 270);
    EXPECT_FLOAT_EQ(p->Omgivning.ByggnadsVinkel, -90);
}

TEST_F(SolarGains, HorizonFactorsAreTakenFromTheWindowHorizon) {
    qel::ShadingFactor window;
    window.EditData = 1;
    window.ShadingFactors(1, 2, 2) = 0.25f;
    window.ShadingFactors(2, 4, 1) = 0.75f;
    const qel::WindowHorizon h = qel::windowHorizonOf(window);
    EXPECT_EQ(h.EditData, 1);
    EXPECT_EQ(h.ShadingFactors(1, 2, 2), 0.25f);
    EXPECT_EQ(h.ShadingFactors(2, 4, 1), 0.75f);
}

// Gains kept from an earlier call are taken only for the same inputs: after each change, and after each
// change back, a new state given the kept gains ends as a new state that works them out alone.
TEST_F(SolarGains, KeptGainsAreTakenOnlyForTheSameInputs) {
    for (int f = 1; f <= 3; ++f) {
        p->Qe_Window(f, 0) = 10;
        p->Qe_Window(f, 1) = 0.6f;
        p->Qe_Window(f, 3) = 80;
    }
    for (int d = 0; d <= 4; ++d)
        setCurve(sun, 2, 1, d, {-100, 0, 100, 0, 100, 1, 0, 0, 0});
    struct Change {
        const char *what;
        std::function<void(qel::SolarGainInputs &)> apply;
    };
    const Change changes[] = {
        {"as set up", [](qel::SolarGainInputs &) {}},
        {"the same again", [](qel::SolarGainInputs &) {}},
        {"turned a quarter, equal facades",
         [this](qel::SolarGainInputs &) { p->Omgivning.ByggnadsVinkel = 90; }},
        {"turned 30 degrees", [this](qel::SolarGainInputs &) { p->Omgivning.ByggnadsVinkel = 30; }},
        {"a smaller north window", [this](qel::SolarGainInputs &) { p->Qe_Window(3, 0) = 4; }},
        {"south protection drawn 10..20",
         [this](qel::SolarGainInputs &) {
             p->Bl_Avskuggning(0) = vb::vbTrue;
             p->Qe_ShadeOnTemp(1, 0) = 10;
             p->Qe_ShadeOnTemp(1, 1) = 20;
             p->Qe_ShadeFaktorDir(1, 0) = 1;
             p->Qe_ShadeFaktorDir(1, 1) = 0.3f;
         }},
        {"special climate",
         [this](qel::SolarGainInputs &) {
             p->SpecialClimateFlag(1) = 1;
             p->SpecialValue(1, 12) = 3;
         }},
        {"another shift", [this](qel::SolarGainInputs &) { p->SpecialValue(1, 12) = 2; }},
        {"a steeper sun curve",
         [this](qel::SolarGainInputs &) {
             setCurve(sun, 2, 1, 1, {-100, 0, 100, 0, 100, 2, 0, 0, 0});
         }},
        {"study",
         [](qel::SolarGainInputs &in) {
             in.ParamStudyActive = 1;
             in.ParamSolarFactor = 0.5f;
         }},
        {"other day shares", [this](qel::SolarGainInputs &) { shares(1, 1, 1) = 0.8f; }},
        {"site corrected",
         [](qel::SolarGainInputs &in) {
             in.SvebySiteNr = 3;
             in.RadCorrectionDirect = 0.9f;
         }},
        {"heavier storage", [this](qel::SolarGainInputs &) { storage.at(1).at(2) = 0.3f; }},
        {"the same again", [](qel::SolarGainInputs &) {}},
    };
    qel::SolarGainsKept kept;
    std::vector<std::function<void(qel::SolarGainInputs &)>> applied;
    for (const Change &c : changes) {
        SCOPED_TRACE(c.what);
        applied.push_back(c.apply);
        qel::SolarGainInputs in = inputs();
        for (const auto &a : applied)
            a(in);
        auto alone = std::make_unique<SolarGainState>();
        auto withKept = std::make_unique<SolarGainState>();
        qel::SolarGainsAll(in, *alone);
        qel::SolarGainsAll(in, *withKept, &kept);
        EXPECT_EQ(std::memcmp(alone.get(), withKept.get(), sizeof(SolarGainState)), 0);
        EXPECT_GT(withKept->SolarLoad[1][40], 0);
    }
}

} // namespace
