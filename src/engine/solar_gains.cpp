#include "engine/solar_gains.h"

#include "common/interpolation.h"
#include "engine/checked_math.h"
#include "platform/vb.h"
#include "project/project_model.h"
#include "results/gains_by_class.h"
#include "shading/shading_factor.h"

#include <cmath>
#include <cstring>
#include <limits>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace qel {

namespace {

// Winter value below the day hours' 20 % temperature xA, summer value above the 80 % temperature xB,
// linear between; the summer value everywhere when the two lie less than 0.1 K apart.
float bySeasonTemperature(float T, float winter, float summer, float xA, float xB) {
    if (T > xB || std::fabs(static_cast<double>(xA) - xB) < 0.1)
        return summer;
    if (T < xA)
        return winter;
    return single(winter +
                  (static_cast<double>(T) - xA) * (summer - winter) / (static_cast<double>(xB) - xA));
}

// Per quadrant of the building angle and facade: the compass index that gets (quadrant + 1 - r) and the
// one that gets (r - quadrant), r = angle / 90. Turning clockwise, a facade moves south, west, north, east.
struct FacadePair {
    int first;
    int second;
};
constexpr FacadePair kFacadePairs[4][4] = {
    {{0, 2}, {1, 0}, {2, 3}, {3, 1}},
    {{2, 3}, {0, 2}, {3, 1}, {1, 0}},
    {{3, 1}, {2, 3}, {1, 0}, {0, 2}},
    {{1, 0}, {3, 1}, {0, 2}, {2, 3}},
};

} // namespace

namespace {

using SunRow = vb::OffsetArray<float, -4, 4>;

// The curve of one direction and kind at T, from its row of the sun table and its moving factor m.
float sunAngleFactor(const SunRow &row, float m, float monthAverage0, float rangeMid,
                     std::int16_t solarLoadOn, float T) {
    const float x = T - monthAverage0 / 2;
    const auto item = [&row](int i) { return row[i - 4]; }; // items 0..8 are stored -4..4
    double value;
    if (x < item(0))
        value = item(1);
    else if (x > item(2))
        value = item(3);
    else {
        const double xd = x;
        value =
            item(4) + item(5) * xd + item(6) * xd * xd + item(7) * xd * xd * xd + item(8) * xd * xd * xd * xd;
    }
    double result;
    if (static_cast<double>(m) > 0.0001) {
        // Stored heat evens the curve out towards the ends of the climate's range; T itself, not x.
        const double dT = static_cast<double>(T) - rangeMid;
        result = value * 0.086 * (1 - dT * dT * m / 1000);
    } else {
        result = vb::isOn(solarLoadOn) ? value * 0.086 : 0.0;
    }
    return single(result);
}

const SunRow &sunRowOf(const SunCurve &curve, int direction, int kind) {
    return curve.SunTable.at(curve.SunTableChoice).at(kind).at(direction);
}

float movingFactorOf(const SunCurve &curve, int direction) {
    return curve.SolLastArray.at(curve.SolarStorageClass).at(direction);
}

} // namespace

float CalcSunAngleFactor(const SunCurve &curve, int direction, int kind, float T) {
    const SunRow &row = sunRowOf(curve, direction, kind);
    return sunAngleFactor(row, movingFactorOf(curve, direction), curve.ClimateMonthAverage0,
                          curve.ClimateTempRangeMid, curve.SolarLoadOn, T);
}

WindowHorizon windowHorizonOf(ShadingFactor &ShadingWindow) {
    WindowHorizon h;
    h.EditData = ShadingWindow.EditData;
    for (int kind = 1; kind <= 2; ++kind)
        for (int d = 0; d <= 4; ++d)
            for (int season = 1; season <= 2; ++season)
                h.ShadingFactors(kind, d, season) = ShadingWindow.ShadingFactors(kind, d, season);
    return h;
}

float NormalisedBuildingAngle(float angleDeg) {
    // The run turns the building's orientation, the field the user set.
    if (!std::isfinite(angleDeg))
        vb::throwOverflow(angleDeg, "Omgivning.ByggnadsVinkel");
    float a = angleDeg;
    while (a < 0) {
        const float next = a + 360;
        if (next == a) // too large to turn back by whole turns
            vb::throwOverflow(a, "Omgivning.ByggnadsVinkel");
        a = next;
    }
    a = vb::toSingle(RealMod(a + 360.0f, 360));
    if (a == 360)
        a = 0;
    return a;
}

void SolarGainsBuildingAngle(float ByggnadsVinkel, SolarGainState &state) {
    const float a = NormalisedBuildingAngle(ByggnadsVinkel);
    const float r = a / 90;
    const int quadrant = a < 90 ? 0 : a < 180 ? 1 : a < 270 ? 2 : 3;
    FacadeShareTable share;
    share.fill(0);
    for (int f = 0; f <= 3; ++f) {
        const FacadePair &pair = kFacadePairs[quadrant][f];
        share(pair.first, f) = static_cast<float>(quadrant + 1) - r;
        share(pair.second, f) = r - static_cast<float>(quadrant);
    }
    state.BuildingAngle = a;
    state.FacadeOrientationShare = share;
}

namespace {

// What a direction receives at an outdoor temperature, the same for both day parts; the day part only
// takes the other side of the season shares.
struct DirectionSun {
    float sDir;   // the first day part's share of the direct radiation
    float sDiff;  // and of the diffuse
    float direct; // radiation with shading and horizon
    float diffuse;
    float glazing; // effective glass area, m²
};

static_assert(sizeof(SolarGainBasis::Direction) == 36 * 4 &&
                  sizeof(SolarGainBasis) == 5 * sizeof(SolarGainBasis::Direction) + 15 * 4,
              "a basis has no padding, so two compare byte for byte");

// What a direction's radiation takes from the project, the sun table and the day shares: the same at
// every outdoor temperature.
SolarGainBasis::Direction directionBasis(const SolarGainInputs &in, const SolarGainState &state, int d) {
    const Project &pr = in.p;
    SolarGainBasis::Direction s;
    s.shaded = d == 0 ? vb::isOn(pr.Qe_Roof(7)) : vb::isOn(pr.Bl_Avskuggning(d - 1));
    if (s.shaded) {
        const int g = d;
        s.lo = pr.Qe_ShadeOnTemp(g, 0);
        s.hi = pr.Qe_ShadeOnTemp(g, 1);
        s.dir0 = pr.Qe_ShadeFaktorDir(g, 0);
        s.diff0 = pr.Qe_ShadeFaktorDiff(g, 0);
        s.dir1 = pr.Qe_ShadeFaktorDir(g, 1);
        s.diff1 = pr.Qe_ShadeFaktorDiff(g, 1);
        s.ramp = vb::toSingle(s.lo + 0.01) < s.hi;
    }
    s.shareDirSummer = in.SolarDayShare(1, d, 2);
    s.shareDirWinter = in.SolarDayShare(1, d, 1);
    s.shareDiffSummer = in.SolarDayShare(2, d, 2);
    s.shareDiffWinter = in.SolarDayShare(2, d, 1);
    if (in.horizon.EditData == 1) {
        const auto &h = in.horizon.ShadingFactors;
        s.horizonDiffSummer = h(2, d, 2);
        s.horizonDiffWinter = h(2, d, 1);
        s.horizonDirSummer = h(1, d, 2);
        s.horizonDirWinter = h(1, d, 1);
    }
    s.direct = sunRowOf(in.curve, d, 1);
    s.diffuse = sunRowOf(in.curve, d, 2);
    s.m = movingFactorOf(in.curve, d);
    if (d == 0) {
        s.glazing = pr.Qe_Roof(3) * pr.Qe_Roof(4) * pr.Qe_Roof(5) / 100;
    } else {
        s.glazing = 0;
        for (int f = 0; f <= 3; ++f)
            s.glazing += state.FacadeOrientationShare(d - 1, f) * pr.Qe_Window(f, 1) * pr.Qe_Window(f, 0) *
                         pr.Qe_Window(f, 3) / 100;
    }
    return s;
}

// What every direction shares; the directions are the caller's.
SolarGainBasis sharedBasis(const SolarGainInputs &in) {
    const Project &pr = in.p;
    SolarGainBasis b;
    b.monthAverage0 = in.curve.ClimateMonthAverage0;
    b.rangeMid = in.curve.ClimateTempRangeMid;
    b.solarLoadOn = in.curve.SolarLoadOn;
    b.xA = in.SolSkParA1;
    b.xB = in.SolSkParB1;
    b.horizonOn = in.horizon.EditData == 1;
    b.reflection = pr.Kv_MarkReflektion;
    b.siteCorrected = in.SvebySiteNr > 0;
    if (b.siteCorrected) {
        b.radDirect = in.RadCorrectionDirect;
        b.radDiffuse = in.RadCorrectionDiffuse;
    }
    b.area = pr.Qe_Totalyta;
    b.specialClimate = pr.SpecialClimateFlag(1) == 1;
    if (b.specialClimate)
        b.specialShift = pr.SpecialValue(1, 12);
    b.study = in.ParamStudyActive == 1;
    if (b.study)
        b.studyFactor = in.ParamSolarFactor;
    return b;
}

DirectionSun directionSun(const SolarGainBasis &b, int d, float T) {
    const SolarGainBasis::Direction &s = b.directions[d];
    // Solar protection drawn by outdoor temperature: up (0) at or below lo, down (1) above hi.
    float fDir = 1;
    float fDiff = 1;
    if (s.shaded) {
        fDir = s.dir0;
        fDiff = s.diff0;
        if (s.ramp && s.lo < T && T <= s.hi) {
            const float t = (T - s.lo) / (s.hi - s.lo);
            fDir = fDir + (s.dir1 - fDir) * t;
            fDiff = fDiff + (s.diff1 - fDiff) * t;
        }
        if (T > s.hi) {
            fDir = s.dir1;
            fDiff = s.diff1;
        }
    }

    const float xA = b.xA;
    const float xB = b.xB;
    const float sDir = bySeasonTemperature(T, s.shareDirSummer, s.shareDirWinter, xA, xB);
    const float sDiff = bySeasonTemperature(T, s.shareDiffSummer, s.shareDiffWinter, xA, xB);

    float hDir = 1;
    float hDiff = 1;
    if (b.horizonOn) {
        hDiff = bySeasonTemperature(T, s.horizonDiffSummer, s.horizonDiffWinter, xA, xB);
        hDir = bySeasonTemperature(T, s.horizonDirSummer, s.horizonDirWinter, xA, xB);
    }

    const auto on = static_cast<std::int16_t>(b.solarLoadOn);
    const float r1 = sunAngleFactor(s.direct, s.m, b.monthAverage0, b.rangeMid, on, T);
    const float r2 = sunAngleFactor(s.diffuse, s.m, b.monthAverage0, b.rangeMid, on, T);
    const float reflection = (r1 + r2) * b.reflection;
    float diffuse = (r2 * fDiff + reflection) * hDiff;
    float direct = r1 * fDir * hDir;
    if (b.siteCorrected) {
        direct *= b.radDirect;
        diffuse *= b.radDiffuse;
    }
    return {sDir, sDiff, direct, diffuse, s.glazing};
}

// The gain of day part p; its direct and diffuse radiation go into the direction's record.
float dayPartGain(const DirectionSun &sun, int p, int d, vb::OffsetArray<float, 0, 35> &record) {
    const float sDir = p != 1 ? 1 - sun.sDir : sun.sDir;
    const float sDiff = p != 1 ? 1 - sun.sDiff : sun.sDiff;
    record[d + 6 + 18 * (p - 1)] = sun.direct;
    record[d + 12 + 18 * (p - 1)] = sun.diffuse;
    const float S = sDir * sun.direct + sDiff * sun.diffuse;
    return single(static_cast<double>(S * sun.glazing));
}

} // namespace

float SolarGainsDirection(const SolarGainInputs &in, SolarGainState &state, int p, int d, float T) {
    if (p < 1 || p > 2 || d < 0 || d > 4)
        throw vb::SubscriptOutOfRange();
    state.directionsOf = nullptr;
    auto &record = state.SolarByDirection.at(vb::CInt(2.0 * T));
    SolarGainBasis b = sharedBasis(in);
    b.directions[d] = directionBasis(in, state, d);
    return dayPartGain(directionSun(b, d, T), p, d, record);
}

namespace {

// A day part's totals in a direction record: its gains, and the sums of its direct and diffuse parts.
void closeDayPart(vb::OffsetArray<float, 0, 35> &record, int base, float gains) {
    record[5 + base] = gains;
    record[11 + base] =
        record[6 + base] + record[7 + base] + record[8 + base] + record[9 + base] + record[10 + base];
    record[17 + base] =
        record[12 + base] + record[13 + base] + record[14 + base] + record[15 + base] + record[16 + base];
}

void gainsOfClasses(const SolarGainBasis &b, SolarGainState &state) {
    for (int n = -100; n <= 100; ++n) {
        float T = static_cast<float>(n / 2.0);
        if (b.specialClimate)
            T = Clamp(-50.0f, vb::toSingle(n / 2.0 - b.specialShift), 50.0f);
        auto &record = state.SolarByDirection[n];
        // Each direction's radiation once, for both day parts; the record of the temperature's own class
        // takes the radiation, as each direction's gain writes it.
        auto &own = state.SolarByDirection.at(vb::CInt(2.0 * T));
        float gain[3][5];
        for (int d = 0; d <= 4; ++d) {
            const DirectionSun sun = directionSun(b, d, T);
            gain[1][d] = dayPartGain(sun, 1, d, own);
            gain[2][d] = dayPartGain(sun, 2, d, own);
        }
        for (int p = 1; p <= 2; ++p) {
            const int base = 18 * (p - 1);
            float gains = 0;
            for (int d = 0; d <= 4; ++d) {
                const float g = gain[p][d];
                record[d + base] = g;
                gains += g;
            }
            closeDayPart(record, base, gains);
            state.SolarLoad[p][n] = single(gains / b.area);
        }
        if (b.study)
            for (int p = 1; p <= 2; ++p)
                state.SolarLoad[p][n] = single(static_cast<double>(state.SolarLoad[p][n] * b.studyFactor));
    }
}

#if defined(__x86_64__) || defined(__i386__)
constexpr int kClasses = 201; // classes -100..100 at index n + 100
constexpr int kPaddedClasses = 208; // the class temperatures eight at a time

// What sunAngleFactor takes besides the row and the temperature.
struct CurveConstants {
    float half;  // monthAverage0 / 2
    double mid;  // rangeMid
    double m;    // moving factor
    bool moving; // m > 0.0001
    bool on;     // the solar load switch
};

// sunAngleFactor of row at T[i] into out[i], four temperatures at a time (n a multiple of four): each lane
// makes its operations in their order, the cut-offs compared in Double, which orders Singles as they
// order. False where a result overflows the Single range.
__attribute__((target("avx2"))) bool curveOverClassesWide(const SunRow &row, const CurveConstants &k,
                                                          const float *T, float *out, int n) {
    const __m256d c0 = _mm256_set1_pd(row[0]);
    const __m256d c1 = _mm256_set1_pd(row[1]);
    const __m256d c2 = _mm256_set1_pd(row[2]);
    const __m256d c3 = _mm256_set1_pd(row[3]);
    const __m256d c4 = _mm256_set1_pd(row[4]);
    const __m256d lowX = _mm256_set1_pd(row[-4]);
    const __m256d lowV = _mm256_set1_pd(row[-3]);
    const __m256d highX = _mm256_set1_pd(row[-2]);
    const __m256d highV = _mm256_set1_pd(row[-1]);
    const __m128 half = _mm_set1_ps(k.half);
    const __m256d mid = _mm256_set1_pd(k.mid);
    const __m256d m = _mm256_set1_pd(k.m);
    const __m256d scale = _mm256_set1_pd(0.086);
    const __m256d one = _mm256_set1_pd(1.0);
    const __m256d thousand = _mm256_set1_pd(1000.0);
    const __m256d magnitude = _mm256_castsi256_pd(_mm256_set1_epi64x(0x7fffffffffffffffLL));
    const __m256d singleMax = _mm256_set1_pd(std::numeric_limits<float>::max());
    __m256d ok = _mm256_castsi256_pd(_mm256_set1_epi64x(-1));
    for (int i = 0; i < n; i += 4) {
        const __m128 t = _mm_loadu_ps(T + i);
        const __m256d xd = _mm256_cvtps_pd(_mm_sub_ps(t, half));
        __m256d poly = _mm256_add_pd(c0, _mm256_mul_pd(c1, xd));
        poly = _mm256_add_pd(poly, _mm256_mul_pd(_mm256_mul_pd(c2, xd), xd));
        poly = _mm256_add_pd(poly, _mm256_mul_pd(_mm256_mul_pd(_mm256_mul_pd(c3, xd), xd), xd));
        poly = _mm256_add_pd(
            poly, _mm256_mul_pd(_mm256_mul_pd(_mm256_mul_pd(_mm256_mul_pd(c4, xd), xd), xd), xd));
        __m256d value = _mm256_blendv_pd(poly, highV, _mm256_cmp_pd(xd, highX, _CMP_GT_OQ));
        value = _mm256_blendv_pd(value, lowV, _mm256_cmp_pd(xd, lowX, _CMP_LT_OQ));
        __m256d result;
        if (k.moving) {
            const __m256d dT = _mm256_sub_pd(_mm256_cvtps_pd(t), mid);
            const __m256d flat = _mm256_div_pd(_mm256_mul_pd(_mm256_mul_pd(dT, dT), m), thousand);
            result = _mm256_mul_pd(_mm256_mul_pd(value, scale), _mm256_sub_pd(one, flat));
        } else {
            result = k.on ? _mm256_mul_pd(value, scale) : _mm256_setzero_pd();
        }
        ok = _mm256_and_pd(ok, _mm256_cmp_pd(_mm256_and_pd(result, magnitude), singleMax, _CMP_LE_OQ));
        _mm_storeu_ps(out + i, _mm256_cvtpd_ps(result));
    }
    return _mm256_movemask_pd(ok) == 0xF;
}

// One direction's sun at every class's temperature, as directionSun and dayPartGain give it there.
struct DirectionOverClasses {
    float direct[kPaddedClasses];
    float diffuse[kPaddedClasses];
    float gain[2][kPaddedClasses]; // day part 1, 2
};

// What directionSun takes from the basis besides the direction's own record.
struct SunConstants {
    bool shaded, ramp, horizon, site, flat;
    float xA, xB;
    double xSpan; // xB - xA
    float reflection, radDirect, radDiffuse;
};

// The season value between xA and xB of four temperatures; fine gets a bit for each that fits a Single.
__attribute__((target("avx2"), always_inline)) inline __m128 seasonBetween(__m128 t, float p2, float p3,
                                                                          const SunConstants &k, int &fine) {
    const __m256d v = _mm256_add_pd(
        _mm256_set1_pd(p2), _mm256_div_pd(_mm256_mul_pd(_mm256_sub_pd(_mm256_cvtps_pd(t), _mm256_set1_pd(k.xA)),
                                                        _mm256_set1_pd(p3 - p2)),
                                          _mm256_set1_pd(k.xSpan)));
    const __m256d magnitude = _mm256_castsi256_pd(_mm256_set1_epi64x(0x7fffffffffffffffLL));
    fine = _mm256_movemask_pd(_mm256_cmp_pd(_mm256_and_pd(v, magnitude),
                                            _mm256_set1_pd(std::numeric_limits<float>::max()), _CMP_LE_OQ));
    return _mm256_cvtpd_ps(v);
}

// bySeasonTemperature of eight temperatures; bad gets a bit for each whose Single store overflows.
__attribute__((target("avx2"), always_inline)) inline __m256 seasonWide(__m256 t, float p2, float p3,
                                                                       const SunConstants &k, int &bad) {
    const __m256 summer = _mm256_or_ps(_mm256_cmp_ps(t, _mm256_set1_ps(k.xB), _CMP_GT_OQ),
                                       _mm256_castsi256_ps(_mm256_set1_epi32(k.flat ? -1 : 0)));
    const __m256 winter = _mm256_andnot_ps(summer, _mm256_cmp_ps(t, _mm256_set1_ps(k.xA), _CMP_LT_OQ));
    int fineLow = 0;
    int fineHigh = 0;
    const __m128 low = seasonBetween(_mm256_castps256_ps128(t), p2, p3, k, fineLow);
    const __m128 high = seasonBetween(_mm256_extractf128_ps(t, 1), p2, p3, k, fineHigh);
    const int taken = _mm256_movemask_ps(_mm256_or_ps(summer, winter));
    bad |= ~(taken | fineLow | fineHigh << 4) & 0xFF;
    const __m256 v = _mm256_insertf128_ps(_mm256_castps128_ps256(low), high, 1);
    return _mm256_blendv_ps(_mm256_blendv_ps(v, _mm256_set1_ps(p2), winter), _mm256_set1_ps(p3), summer);
}

// directionSun and dayPartGain at T[i] from the curves r1 (direct) and r2 (diffuse) there, eight classes at
// a time (n a multiple of eight), each lane with their operations in their order. False where one of them
// would raise an overflow.
__attribute__((target("avx2"))) bool sunOverClassesWide(const SolarGainBasis::Direction &s, const SunConstants &k,
                                                        const float *T, const float *r1s, const float *r2s,
                                                        DirectionOverClasses &out, int n) {
    const __m256 one = _mm256_set1_ps(1.0f);
    const __m256 lo = _mm256_set1_ps(s.lo);
    const __m256 hi = _mm256_set1_ps(s.hi);
    const __m256 band = _mm256_set1_ps(s.hi - s.lo);
    const __m256 dir0 = _mm256_set1_ps(s.dir0);
    const __m256 dir1 = _mm256_set1_ps(s.dir1);
    const __m256 diff0 = _mm256_set1_ps(s.diff0);
    const __m256 diff1 = _mm256_set1_ps(s.diff1);
    const __m256 dirRise = _mm256_set1_ps(s.dir1 - s.dir0);
    const __m256 diffRise = _mm256_set1_ps(s.diff1 - s.diff0);
    const __m256 ramp = _mm256_castsi256_ps(_mm256_set1_epi32(k.ramp ? -1 : 0));
    const __m256 reflection = _mm256_set1_ps(k.reflection);
    const __m256 radDirect = _mm256_set1_ps(k.radDirect);
    const __m256 radDiffuse = _mm256_set1_ps(k.radDiffuse);
    const __m256 glazing = _mm256_set1_ps(s.glazing);
    const __m256 magnitude = _mm256_castsi256_ps(_mm256_set1_epi32(0x7fffffff));
    const __m256 singleMax = _mm256_set1_ps(std::numeric_limits<float>::max());
    int bad = 0;
    for (int i = 0; i < n; i += 8) {
        const __m256 t = _mm256_loadu_ps(T + i);
        __m256 fDir = one;
        __m256 fDiff = one;
        if (k.shaded) {
            const __m256 u = _mm256_div_ps(_mm256_sub_ps(t, lo), band);
            const __m256 inBand =
                _mm256_and_ps(ramp, _mm256_and_ps(_mm256_cmp_ps(lo, t, _CMP_LT_OQ), _mm256_cmp_ps(t, hi, _CMP_LE_OQ)));
            const __m256 above = _mm256_cmp_ps(t, hi, _CMP_GT_OQ);
            fDir = _mm256_blendv_ps(dir0, _mm256_add_ps(dir0, _mm256_mul_ps(dirRise, u)), inBand);
            fDiff = _mm256_blendv_ps(diff0, _mm256_add_ps(diff0, _mm256_mul_ps(diffRise, u)), inBand);
            fDir = _mm256_blendv_ps(fDir, dir1, above);
            fDiff = _mm256_blendv_ps(fDiff, diff1, above);
        }
        const __m256 sDir = seasonWide(t, s.shareDirSummer, s.shareDirWinter, k, bad);
        const __m256 sDiff = seasonWide(t, s.shareDiffSummer, s.shareDiffWinter, k, bad);
        __m256 hDir = one;
        __m256 hDiff = one;
        if (k.horizon) {
            hDiff = seasonWide(t, s.horizonDiffSummer, s.horizonDiffWinter, k, bad);
            hDir = seasonWide(t, s.horizonDirSummer, s.horizonDirWinter, k, bad);
        }
        const __m256 r1 = _mm256_loadu_ps(r1s + i);
        const __m256 r2 = _mm256_loadu_ps(r2s + i);
        const __m256 reflected = _mm256_mul_ps(_mm256_add_ps(r1, r2), reflection);
        __m256 diffuse = _mm256_mul_ps(_mm256_add_ps(_mm256_mul_ps(r2, fDiff), reflected), hDiff);
        __m256 direct = _mm256_mul_ps(_mm256_mul_ps(r1, fDir), hDir);
        if (k.site) {
            direct = _mm256_mul_ps(direct, radDirect);
            diffuse = _mm256_mul_ps(diffuse, radDiffuse);
        }
        _mm256_storeu_ps(out.direct + i, direct);
        _mm256_storeu_ps(out.diffuse + i, diffuse);
        const __m256 g1 =
            _mm256_mul_ps(_mm256_add_ps(_mm256_mul_ps(sDir, direct), _mm256_mul_ps(sDiff, diffuse)), glazing);
        const __m256 g2 = _mm256_mul_ps(_mm256_add_ps(_mm256_mul_ps(_mm256_sub_ps(one, sDir), direct),
                                                      _mm256_mul_ps(_mm256_sub_ps(one, sDiff), diffuse)),
                                        glazing);
        const __m256 fine = _mm256_and_ps(_mm256_cmp_ps(_mm256_and_ps(g1, magnitude), singleMax, _CMP_LE_OQ),
                                          _mm256_cmp_ps(_mm256_and_ps(g2, magnitude), singleMax, _CMP_LE_OQ));
        bad |= ~_mm256_movemask_ps(fine) & 0xFF;
        _mm256_storeu_ps(out.gain[0] + i, g1);
        _mm256_storeu_ps(out.gain[1] + i, g2);
    }
    return bad == 0;
}

// directionSun and dayPartGain of direction d for every class, the class temperatures T in between, with
// each of their operations as they make it, and what they share worked out once. False where one of them
// would raise an overflow: the caller then takes the class-by-class path, which raises it where it arises.
bool directionOverClasses(const SolarGainBasis &b, int d, const float *T, DirectionOverClasses &out) {
    const SolarGainBasis::Direction &s = b.directions[d];
    const SunConstants k{s.shaded != 0,
                         s.ramp != 0,
                         b.horizonOn != 0,
                         b.siteCorrected != 0,
                         std::fabs(static_cast<double>(b.xA) - b.xB) < 0.1,
                         b.xA,
                         b.xB,
                         static_cast<double>(b.xB) - b.xA,
                         b.reflection,
                         b.radDirect,
                         b.radDiffuse};
    // The two curves of every class first, then the rest of each class's sun.
    const CurveConstants curve{b.monthAverage0 / 2, b.rangeMid, s.m, static_cast<double>(s.m) > 0.0001,
                               vb::isOn(static_cast<std::int16_t>(b.solarLoadOn))};
    alignas(32) float r1s[kPaddedClasses];
    alignas(32) float r2s[kPaddedClasses];
    return curveOverClassesWide(s.direct, curve, T, r1s, kPaddedClasses) &&
           curveOverClassesWide(s.diffuse, curve, T, r2s, kPaddedClasses) &&
           sunOverClassesWide(s, k, T, r1s, r2s, out, kPaddedClasses);
}

// gainsOfClasses without a special climate, a direction at a time over all classes. False, with nothing
// written, where a value would overflow.
bool gainsOfClassesByDirection(const SolarGainBasis &b, SolarGainState &state) {
    constexpr double kSingleMax = std::numeric_limits<float>::max();
    // Past the last class the temperature of class 0, whose results are worked out anyway.
    float T[kPaddedClasses] = {};
    for (int i = 0; i < kClasses; ++i)
        T[i] = static_cast<float>((i - 100) / 2.0);
    DirectionOverClasses sun[5];
    for (int d = 0; d <= 4; ++d)
        if (!directionOverClasses(b, d, T, sun[d]))
            return false;
    float load[2][kClasses];
    float sums[2][kClasses];
    for (int i = 0; i < kClasses; ++i)
        for (int p = 0; p <= 1; ++p) {
            float gains = 0;
            for (int d = 0; d <= 4; ++d)
                gains += sun[d].gain[p][i];
            sums[p][i] = gains;
            float v = gains / b.area;
            if (!(std::fabs(static_cast<double>(v)) <= kSingleMax))
                return false;
            if (b.study) {
                v = v * b.studyFactor;
                if (!(std::fabs(static_cast<double>(v)) <= kSingleMax))
                    return false;
            }
            load[p][i] = v;
        }
    for (int i = 0; i < kClasses; ++i) {
        const int n = i - 100;
        auto &record = state.SolarByDirection[n];
        for (int p = 1; p <= 2; ++p) {
            const int base = 18 * (p - 1);
            for (int d = 0; d <= 4; ++d) {
                record[d + 6 + base] = sun[d].direct[i];
                record[d + 12 + base] = sun[d].diffuse[i];
                record[d + base] = sun[d].gain[p - 1][i];
            }
            closeDayPart(record, base, sums[p - 1][i]);
            state.SolarLoad[p][n] = load[p - 1][i];
        }
    }
    return true;
}

#endif

// The gains of the classes: without a special climate, where the processor can, a direction at a time
// eight classes together; else (or where a value overflows) class by class.
void gainsOfAllClasses(const SolarGainBasis &b, SolarGainState &state) {
#if defined(__x86_64__) || defined(__i386__)
    static const bool wide = __builtin_cpu_supports("avx2");
    if (wide && !b.specialClimate && gainsOfClassesByDirection(b, state))
        return;
#endif
    gainsOfClasses(b, state);
}

} // namespace

void KeepSolarRecords(const SolarGainState &state, SolarGainsKept &kept) {
    if (state.directionsOf != &kept || !kept.kept || kept.recordsCopied)
        return;
    kept.SolarByDirection = state.SolarByDirection;
    kept.recordsCopied = true;
}

void SolarGainsAll(const SolarGainInputs &in, SolarGainState &state, SolarGainsKept *kept, bool emptyFirst,
                   bool recordsStay) {
    const Project &pr = in.p;
    if (pr.Qe_Totalyta == 0)
        throw vb::DivisionByZero();
    SolarGainsBuildingAngle(pr.Omgivning.ByggnadsVinkel, state);
    SolarGainBasis b = sharedBasis(in);
    for (int d = 0; d <= 4; ++d)
        b.directions[d] = directionBasis(in, state, d);
    // The gains of the classes add to what the tables hold.
    const auto empty = [&state, emptyFirst] {
        if (emptyFirst) {
            state.SolarByDirection.fill({});
            state.SolarLoad.fill({});
        }
    };
    if (kept == nullptr) {
        state.directionsOf = nullptr;
        empty();
        gainsOfAllClasses(b, state);
        return;
    }
    const bool recordsHere = state.directionsOf == kept || kept->recordsCopied;
    if (kept->kept && recordsHere && std::memcmp(&kept->basis, &b, sizeof b) == 0) {
        // The records by direction are copied only when the state may hold others.
        if (state.directionsOf != kept)
            state.SolarByDirection = kept->SolarByDirection;
        state.SolarLoad = kept->SolarLoad;
        return;
    }
    kept->kept = false;
    state.directionsOf = nullptr;
    empty();
    gainsOfAllClasses(b, state);
    kept->basis = b;
    kept->recordsCopied = !recordsStay;
    if (kept->recordsCopied)
        kept->SolarByDirection = state.SolarByDirection;
    kept->SolarLoad = state.SolarLoad;
    kept->kept = true;
}

bool SolarTablesHoldKept(const SolarGainInputs &in, const SolarGainState &state, const SolarGainsKept &kept) {
    if (!kept.kept || !kept.recordsCopied)
        return false;
    SolarGainBasis b = sharedBasis(in);
    for (int d = 0; d <= 4; ++d)
        b.directions[d] = directionBasis(in, state, d);
    return std::memcmp(&kept.basis, &b, sizeof b) == 0 &&
           std::memcmp(&kept.SolarLoad, &state.SolarLoad, sizeof kept.SolarLoad) == 0 &&
           std::memcmp(&kept.SolarByDirection, &state.SolarByDirection, sizeof kept.SolarByDirection) == 0;
}

void SolarGainsOfClasses(const vb::OffsetArray<vb::OffsetArray<float, -100, 100>, 0, 2> &TempOfClass,
                         SolarGainState &state) {
    for (int p = 1; p <= 2; ++p)
        for (int c = -100; c <= 100; ++c)
            state.ClassSolarLoad[p][c] =
                LargerOf(0.0f, SolarGainAtTemperature(state.SolarLoad[p], TempOfClass[p][c]));
}

} // namespace qel
