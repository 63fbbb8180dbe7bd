#include "engine/climate_step.h"

#include "climate/climate_lib.h"
#include "common/date_text_utils.h"
#include "common/format_pattern.h"
#include "common/interpolation.h"
#include "common/number_format.h"
#include "engine/checked_math.h"
#include "engine/run_error_text.h"
#include "hotwater/hot_water_class.h"
#include "platform/vb.h"
#include "project/project_model.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define QEL_WIDE_FIT 1
#endif

namespace qel {

namespace {

constexpr const char *kStep = "CalcClimateTempFactors";
constexpr char kLineFeed[] = "\n";

// What the step's parts are given: of the project only what the step reads of it.
struct StepInputs {
    const ClimateStepBuilding &building;
    const ClimateTables &climate;
    const SolLastStorageTable &SolLastArray;
    HotWater_Class *HotWaterData;
    MonthShareFit *fit;
};

double heavinessRatio(const ClimateStepBuilding &b) {
    double heavy = static_cast<double>(b.roofHeaviness) * (static_cast<double>(b.roofArea) - b.roofLight);
    double light = b.roofLight;
    double doors = 0;
    double area = b.roofArea;
    for (int i = 0; i <= 3; ++i) {
        heavy += static_cast<double>(b.wallHeaviness[i]) *
                 (static_cast<double>(b.wallArea[i]) - b.windowArea[i] - b.doorArea[i]);
        light += b.windowArea[i];
        doors += b.doorArea[i];
        area += b.wallArea[i];
    }
    return checked(vb::Divide(heavy + 0.069 * light + 0.069 * doors, area));
}

MessagePiece text(std::int16_t n) {
    return MessagePiece{n, {}};
}
MessagePiece lit(std::string s) {
    return MessagePiece{0, std::move(s)};
}

void report(DiagnosticSink &sink, Severity severity, std::vector<MessagePiece> pieces) {
    sink.report(Diagnostic{severity, kStep, std::move(pieces)});
}

// Where the first half stands, for its error message.
struct FirstHalfPosition {
    int dayPart = -1;
    std::optional<int> baseRow;
    std::optional<int> heavinessRow;
    std::optional<double> stretch;
};

// Where the second half stands: its progress marker, the class of the class loops of the temperature
// and range steps, and the last class the share loops reached.
struct SecondHalfPosition {
    int marker = 56;
    std::optional<int> loopClass;
    int lastClass = -100;
};

std::string optionalText(const std::optional<int> &v) {
    return v ? vb::CStr(static_cast<std::int32_t>(*v)) : std::string();
}

// The stored hours of column k, day part dp, with the class checked: a stretch that reaches beyond
// the class range is the step's subscript error.
std::int16_t storedHours(const ClimateStepState &s, int dp, int k, int c) {
    return s.ClimateHours[dp][k].at(c);
}

// ---- First half: the effective distribution ----

// Stretches base column k about 0 °C so that its extremes become those of the heaviness row, for
// both day parts, and restores each day part's total.
void stretchDistribution(ClimateStepState &s, const ClimateTempRows &extremes, int k, int baseRow,
                         int heavinessRow, FirstHalfPosition &pos, DiagnosticSink &sink) {
    double f = 0;
    double scale = 0;
    for (int dp = 1; dp <= 2; ++dp) {
        pos.dayPart = dp;
        double total = 0;
        for (int c = -100; c <= 100; ++c)
            total += s.ClimateHours[dp][k][c];
        s.MonthClassHours[dp].fill(0.0f);

        const double warm = extremes[dp].at(baseRow);
        if (warm != 0) {
            f = checked(extremes[dp].at(heavinessRow) / warm);
            pos.stretch = f;
        } else {
            report(sink, Severity::Warning, {text(1348), lit(vb::CStr(static_cast<std::int32_t>(dp)))});
        }
        for (int c = classIndex(vb::Int(2 * warm)); c >= 0; --c)
            s.MonthClassHours[dp].at(classIndex(vb::Fix(f * c + 0.5))) = storedHours(s, dp, k, c);

        const double cold = extremes[dp + 2].at(baseRow);
        if (cold != 0) {
            f = checked(extremes[dp + 2].at(heavinessRow) / cold);
            pos.stretch = f;
        } else {
            report(sink, Severity::Warning, {text(1350), lit(vb::CStr(static_cast<std::int32_t>(dp)))});
        }
        for (int c = classIndex(vb::Int(2 * cold)); c <= -1; ++c)
            s.MonthClassHours[dp].at(classIndex(vb::Fix(f * c - 0.5))) = storedHours(s, dp, k, c);

        double stretched = 0;
        for (int c = -100; c <= 100; ++c)
            stretched += s.MonthClassHours[dp][c];
        if (stretched != 0) {
            scale = total / stretched;
        } else {
            report(sink, Severity::Warning, {text(1350), lit(vb::CStr(static_cast<std::int32_t>(dp)))});
        }
        for (int c = -100; c <= 100; ++c)
            s.MonthClassHours[dp][c] = single(s.MonthClassHours[dp][c] * scale);
    }
}

void applyAverageYear(const ClimateStepBuilding &b, ClimateStepState &s) {
    // The climate library reads the hours from a working climate; only these two tables matter to it.
    auto work = std::make_unique<WorkingClimate>();
    work->MonthClassHours = s.MonthClassHours;
    work->ClimateHours = s.ClimateHours;
    ClimateLibClass::CreateTempFactor_AverageYear(b.averageYearTemp, *work, s.AverageYearFactor);
    for (int dp = 1; dp <= 2; ++dp)
        for (int c = -100; c <= 100; ++c) {
            s.MonthClassHours[dp][c] =
                single(static_cast<double>(s.AverageYearFactor[dp - 1][c]) * s.MonthClassHours[dp][c]);
            s.ClimateHours[dp][1][c] =
                vb::CInt(static_cast<double>(s.ClimateHours[dp][1][c]) * s.AverageYearFactor[dp + 1][c]);
        }
}

// Moves the classes by shift; hours pushed beyond an end are summed in the end class.
template <typename T, typename Add> void shiftClasses(ByClass<T> &row, int shift, Add add) {
    ByClass<T> moved{};
    for (int c = -100; c <= 100; ++c) {
        const int target = shift > 0 ? std::min(c + shift, 100) : std::max(c + shift, -100);
        moved[target] = add(moved[target], row[c]);
    }
    row = moved;
}

void applySpecialClimate(const ClimateStepBuilding &b, ClimateStepState &s) {
    const int shift = vb::CInt(vb::Int(2 * static_cast<double>(b.specialClimateShift)));
    if (shift == 0)
        return;
    for (int dp = 1; dp <= 2; ++dp) {
        shiftClasses(s.MonthClassHours[dp], shift,
                     [](float a, float b) { return single(static_cast<double>(a) + b); });
        shiftClasses(s.ClimateHours[dp][1], shift, [](std::int16_t a, std::int16_t b) {
            return vb::toInt16(static_cast<std::int32_t>(a) + b);
        });
    }
}

// The two outer heaviness bands take an unstretched column and skip the stretch and the corrections;
// the class tables are still formed from that column.
void firstHalf(const StepInputs &in, ClimateStepState &s, FirstHalfPosition &pos, DiagnosticSink &sink) {
    const ClimateStepBuilding &b = in.building;
    for (int dp = 1; dp <= 2; ++dp) {
        s.MonthClassHours[dp].fill(0.0f);
        s.ClimateHours[dp] = in.climate.TempLevelHours[dp];
    }

    const double r = heavinessRatio(b);
    s.HeavinessRatio = r;
    const auto ratioText = [&] { return Format(r, "##.###"); };

    auto takeColumn = [&](int k) {
        for (int dp = 1; dp <= 2; ++dp)
            for (int c = -100; c <= 100; ++c)
                s.MonthClassHours[dp][c] = s.ClimateHours[dp][k][c];
    };
    if (r > 0.2) {
        report(sink, Severity::Warning,
               {text(1337), lit(ratioText() + ") "), lit(kLineFeed), text(1338), lit(kLineFeed), text(1339),
                lit(Format(0.2, "##.###"))});
        takeColumn(1);
        s.ShowDayNr = 0;
        return;
    }
    if (r <= 0.0029) {
        takeColumn(5);
        s.ShowDayNr = 40;
        return;
    }

    struct Band {
        double lower, upper;
        int column, baseRow;
    };
    static constexpr Band bands[] = {
        {0.069, 0.2, 1, 0}, {0.024, 0.069, 2, 10}, {0.0083, 0.024, 3, 20}, {0.0029, 0.0083, 4, 30}};
    const Band *band = &bands[3];
    for (const Band &b : bands)
        if (r > b.lower) {
            band = &b;
            break;
        }
    int row = vb::CInt(band->baseRow + 9 * (1 - (r - band->lower) / (band->upper - band->lower)));
    if (row < 0)
        row = 0;
    pos.baseRow = band->baseRow;
    pos.heavinessRow = row;
    if (band->column == 1)
        report(sink, Severity::Warning,
               {text(1341), lit(ratioText() + ")"), lit(kLineFeed), text(1342), lit(kLineFeed), text(1343)});
    s.ShowDayNr = static_cast<std::int16_t>(row);

    // An overflow names what it was worked out of: the climate file's extremes, or the field the user set.
    const auto named = [](const char *inputs, auto &&part) {
        try {
            part();
        } catch (vb::Overflow &e) {
            e.nameInputs(inputs);
            throw;
        }
    };
    named("the climate file's extreme temperatures (ClimateTempTable)", [&] {
        stretchDistribution(s, in.climate.ClimateTempTable, band->column, band->baseRow, row, pos, sink);
    });
    pos.dayPart = -1;
    if (b.averageYearFlag == 1)
        named("AverageYearValue", [&] { applyAverageYear(b, s); });
    if (b.specialClimateFlag == 1)
        named("SpecialValue(1, 12)", [&] { applySpecialClimate(b, s); });
}

// ---- Second half: bounds, shares, class temperatures, monthly shares ----

void classBounds(ClimateStepState &s) {
    auto lowest = [](auto hasHours) {
        for (int c = -100; c <= 100; ++c)
            if (hasHours(c))
                return c / 2.0f;
        return 50.0f;
    };
    auto highest = [](auto hasHours) {
        for (int c = 100; c >= -100; --c)
            if (hasHours(c))
                return c / 2.0f;
        return -50.0f;
    };
    for (int j = 1; j <= 2; ++j) {
        auto climateHas = [&](int c) { return s.ClimateHours[j][1][c] != 0; };
        auto effectiveHas = [&](int c) { return s.MonthClassHours[j][c] != 0; };
        s.ClimateMinTempClass[j] = lowest(climateHas);
        s.ClimateMaxTempClass[j] = highest(climateHas);
        s.ClimateMinTempDayPart[j] = lowest(effectiveHas);
        s.ClimateMaxTempDayPart[j] = highest(effectiveHas);
    }
    s.ClimateMinTempClass[0] = std::min(s.ClimateMinTempClass[1], s.ClimateMinTempClass[2]);
    s.ClimateMaxTempClass[0] = std::max(s.ClimateMaxTempClass[1], s.ClimateMaxTempClass[2]);
    s.ClimateMinTempDayPart[0] = std::min(s.ClimateMinTempDayPart[1], s.ClimateMinTempDayPart[2]);
    s.ClimateMaxTempDayPart[0] = std::max(s.ClimateMaxTempDayPart[1], s.ClimateMaxTempDayPart[2]);
    s.ClimateLowestTemp = std::min(s.ClimateMinTempClass[0], s.ClimateMinTempDayPart[0]);
    s.ClimateHighestTemp = std::max(s.ClimateMaxTempClass[0], s.ClimateMaxTempDayPart[0]);

    s.ClassRangeMin[0] = vb::CInt(2.0 * s.ClimateLowestTemp);
    s.ClassRangeMax[0] = vb::CInt(2.0 * s.ClimateHighestTemp);
    for (int j = 0; j <= 2; ++j) {
        if (j > 0) {
            s.ClassRangeMin[j] = vb::CInt(2.0 * s.ClimateMinTempClass[j]);
            s.ClassRangeMax[j] = vb::CInt(2.0 * s.ClimateMaxTempClass[j]);
        }
        s.HourClassMin[j] = vb::CInt(2.0 * s.ClimateMinTempClass[j]);
        s.HourClassMax[j] = vb::CInt(2.0 * s.ClimateMaxTempClass[j]);
        s.TempClassMin[j] = vb::CInt(2.0 * s.ClimateMinTempDayPart[j]);
        s.TempClassMax[j] = vb::CInt(2.0 * s.ClimateMaxTempDayPart[j]);
    }
}

void shareStartValues(ClimateStepState &s) {
    for (int j = 0; j <= 2; ++j)
        for (int c = -100; c <= 100; ++c) {
            const float start = c <= 19 ? 0.0f : 100.0f;
            s.Kv_FikPartOfYear[j][c] = start;
            s.ClimateCumShare[j][c] = start;
            s.EffClassShare[j][c] = 0;
            s.ClimateClassShare[j][c] = 0;
        }
}

void percentileStartValues(ClimateStepState &s) {
    for (int j = 0; j <= 2; ++j) {
        s.SolSkParA[j] = -999;
        s.SolSkParB[j] = -999;
    }
    s.ClimateTemp20 = -999;
    s.ClimateTemp80 = -999;
}

// The temperature below which the level's share of the hours lies, once the running sum passes it.
void percentile(float &target, double S, double P, double level, int c) {
    if (S > level && target == -999)
        target = single(c / 2.0 - vb::Divide(S - level, S - P) / 2);
}

void sharesAndPercentiles(ClimateStepState &s, SecondHalfPosition &pos) {
    percentileStartValues(s);
    double S[3] = {0, 0, 0};
    double Q[3] = {0, 0, 0};
    for (int c = s.ClassRangeMin[0]; c <= s.ClassRangeMax[0]; ++c) {
        pos.lastClass = c;
        s.MonthClassHours[0].at(c) =
            single(static_cast<double>(s.MonthClassHours[2][c]) + s.MonthClassHours[1][c]);
        s.EffClassShare[0][c] = single(s.MonthClassHours[0][c] / 87.6);
        for (int j = 1; j <= 2; ++j)
            s.EffClassShare[j][c] =
                single(checked(s.MonthClassHours[j][c] / static_cast<double>(s.ExtremeValues[j])) * 100);
        for (int j = 0; j <= 2; ++j) {
            S[j] += s.EffClassShare[j][c];
            s.Kv_FikPartOfYear[j][c] = single(S[j]);
        }

        s.ClimateHours[0][1][c] =
            vb::toInt16(static_cast<std::int32_t>(s.ClimateHours[2][1][c]) + s.ClimateHours[1][1][c]);
        s.ClimateClassShare[0][c] = single(s.ClimateHours[0][1][c] / 87.6);
        for (int j = 1; j <= 2; ++j)
            s.ClimateClassShare[j][c] =
                single(checked(s.ClimateHours[j][1][c] / static_cast<double>(s.ClimateHoursTotal[j])) * 100);
        for (int j = 0; j <= 2; ++j) {
            Q[j] += s.ClimateClassShare[j][c];
            s.ClimateCumShare[j][c] = single(Q[j]);
        }

        // Below the first class the cumulative share has its start value, which is 0 there.
        auto before = [&](const ByDayPart<ByClass<float>> &cum, int j) -> double {
            return c - 1 >= -100 ? cum[j][c - 1] : 0.0;
        };
        for (int j = 0; j <= 2; ++j) {
            percentile(s.SolSkParA[j], S[j], before(s.Kv_FikPartOfYear, j), 20, c);
            percentile(s.SolSkParB[j], S[j], before(s.Kv_FikPartOfYear, j), 80, c);
        }
        percentile(s.ClimateTemp20, Q[0], before(s.ClimateCumShare, 0), 20, c);
        percentile(s.ClimateTemp80, Q[0], before(s.ClimateCumShare, 0), 80, c);
    }
}

// Matches the effective shares of the classes, in ascending order, with equal slices of the climate's
// own shares; each class gets the mean temperature of its slice.
void classTemperatures(ClimateStepState &s, SecondHalfPosition &pos) {
    for (int j = 1; j <= 2; ++j) {
        double share = 0, weighted = 0, q = 0;
        int p = s.ClassRangeMin[0];
        for (int c = s.TempClassMin[0]; c <= s.TempClassMax[0]; ++c) {
            pos.loopClass = c;
            while (q < s.Kv_FikPartOfYear[j].at(c) && p < 100 && share < 100) {
                const double add = s.ClimateClassShare[j].at(p);
                share += add;
                q += add;
                weighted += p * add;
                ++p;
            }
            const double own = s.EffClassShare[j][c];
            if (own > 0) {
                const double overshoot = share - own;
                share = own;
                weighted -= (p - 1) * overshoot;
                s.TempOfClass[j][c] = single(weighted / share / 2);
                share = overshoot;
                weighted = (p - 1) * overshoot;
            } else if (c > -100) {
                // The lowest class has no class below it; it keeps its start value.
                s.TempOfClass[j][c] = s.TempOfClass[j][c - 1];
            }
        }
        pos.marker = 61;
        s.TempOfClass[j].at(s.TempClassMax[0]) = s.ClassRangeMax[0] / 2.0f;
    }
}

void temperatureRange(ClimateStepState &s, SecondHalfPosition &pos, DiagnosticSink &sink) {
    auto &range = s.ClimateTempRange;
    range.Low = -999;
    bool any = false;
    for (int c = s.ClassRangeMin[0]; c <= s.ClassRangeMax[0]; ++c) {
        pos.loopClass = c;
        const double H = static_cast<double>(s.MonthClassHours[1].at(c)) + s.MonthClassHours[2][c];
        if (H > 0) {
            if (range.Low < -990)
                range.Low = c / 2.0f;
            range.High = c / 2.0f;
            any = true;
        }
    }
    if (!any)
        report(sink, Severity::Warning, {lit("Inga timmar")});
}

void movingFactorCheck(const StepInputs &in, ClimateStepState &s, DiagnosticSink &sink) {
    auto &range = s.ClimateTempRange;
    range.Mid = single((static_cast<double>(range.High) + range.Low) / 2);
    const double low2 = std::pow(static_cast<double>(range.Low) - range.Mid, 2);
    const double high2 = std::pow(static_cast<double>(range.High) - range.Mid, 2);
    for (int d = 0; d <= 4; ++d) {
        const double MF = in.SolLastArray[s.SolarStorageClass][d];
        if (low2 * MF > 1000 || high2 * MF > 1000) {
            const double limit = SmallerOf(checked(1000 / low2), checked(1000 / high2));
            report(sink, Severity::Warning,
                   {lit("To lagre value on MOVINGFACTOR! cant be greater than " + Format(limit, "0.0"))});
            return;
        }
    }
}

// Each month's sum over the classes of hours times share, class by class in order. A function of its own,
// kept out of line so that the twelve sums stay in registers, side by side.
[[gnu::noinline]] void monthSums(int n, const double *H, const double (*share)[12], double *out) {
    double month[12] = {};
    for (int k = 0; k < n; ++k) {
        const double h = H[k];
        for (int m = 0; m < 12; ++m)
            month[m] += h * share[k][m];
    }
    for (int m = 0; m < 12; ++m)
        out[m] = month[m];
}

// Alternately restoring the classes' sums and the months' calendar shares: sweep(month) applies the
// months' factors of the pass before to every class, divides by the class's sum and, where month is
// given, forms the months' sums; the classes' sums are restored last, so months always add up.
// The months' factors from their sums: the calendar's share over the sum where the sum is above 0, else
// one; the largest departure from one of the former.
double monthFactors(const double *calendar, const double *month, double *factor) {
    double worst = 0;
    for (int m = 0; m < 12; ++m) {
        factor[m] = 1.0;
        if (!(month[m] > 0))
            continue;
        factor[m] = calendar[m] / month[m];
        worst = std::max(worst, std::fabs(factor[m] - 1));
    }
    return worst;
}

template <typename Sweep, typename Factors>
void fitPasses(const double *calendar, double *factor, Sweep &&sweep, Factors &&factors) {
    // A month left alone has the factor one, which changes nothing.
    std::fill(factor, factor + 12, 1.0);
    double month[12];
    for (int pass = 0; pass < 200; ++pass) {
        sweep(month);
        if (factors(calendar, month, factor) < 1e-9)
            break;
    }
    sweep(nullptr);
}

void fitRowsPortable(int n, const double *H, double (*share)[12], const double *calendar) {
    double factor[12];
    fitPasses(
        calendar, factor,
        [&](double *month) {
            for (int k = 0; k < n; ++k) {
                double *row = share[k];
                for (int m = 0; m < 12; ++m)
                    row[m] *= factor[m];
                double classSum = 0;
                for (int m = 0; m < 12; ++m)
                    classSum += row[m];
                // A class without shares keeps them: divided by one.
                if (!(classSum > 0))
                    classSum = 1.0;
                for (int m = 0; m < 12; ++m)
                    row[m] /= classSum;
            }
            if (month)
                monthSums(n, H, share, month);
        },
        monthFactors);
}

#ifdef QEL_WIDE_FIT
constexpr int kFitBlocks = (kMaxFitClasses + 3) / 4;

// Adds the products of four months, lane by lane in class order, to acc (those months' sums).
__attribute__((target("avx2"))) inline __m256d addLanes(__m256d acc, __m256d p0, __m256d p1, __m256d p2,
                                                        __m256d p3) {
    const __m256d lo01 = _mm256_unpacklo_pd(p0, p1);
    const __m256d hi01 = _mm256_unpackhi_pd(p0, p1);
    const __m256d lo23 = _mm256_unpacklo_pd(p2, p3);
    const __m256d hi23 = _mm256_unpackhi_pd(p2, p3);
    acc = _mm256_add_pd(acc, _mm256_permute2f128_pd(lo01, lo23, 0x20));
    acc = _mm256_add_pd(acc, _mm256_permute2f128_pd(hi01, hi23, 0x20));
    acc = _mm256_add_pd(acc, _mm256_permute2f128_pd(lo01, lo23, 0x31));
    return _mm256_add_pd(acc, _mm256_permute2f128_pd(hi01, hi23, 0x31));
}

// The blocks in runs of those that hold shares in the same month groups.
struct FitRuns {
    int count = 0;
    unsigned char groups[kFitBlocks];
    int length[kFitBlocks];
};

// One block of four classes; bit g of Groups set where months 4g..4g+3 hold a share in one of its lanes.
// The months of a group without shares are left out: with finite factors and hours their shares stay
// zero, and adding a zero changes neither a class's sum nor a month's (neither is ever -0).
template <int Groups, bool Sums>
__attribute__((target("avx2"), always_inline)) inline void sweepBlock(double (*row)[4], const double (*F)[4],
                                                                     const double *hours, __m256d *M) {
    const __m256d zero = _mm256_setzero_pd();
    __m256d r[12];
    __m256d sum = zero;
    for (int g = 0; g < 3; ++g)
        if (Groups & (1 << g))
            for (int m = 4 * g; m < 4 * g + 4; ++m) {
                r[m] = _mm256_mul_pd(_mm256_load_pd(row[m]), _mm256_load_pd(F[m]));
                sum = _mm256_add_pd(sum, r[m]);
            }
    sum = _mm256_blendv_pd(_mm256_set1_pd(1.0), sum, _mm256_cmp_pd(sum, zero, _CMP_GT_OQ));
    for (int g = 0; g < 3; ++g)
        if (Groups & (1 << g))
            for (int m = 4 * g; m < 4 * g + 4; ++m) {
                r[m] = _mm256_div_pd(r[m], sum);
                _mm256_store_pd(row[m], r[m]);
            }
    if (!Sums)
        return;
    const __m256d h = _mm256_load_pd(hours);
    for (int g = 0; g < 3; ++g)
        if (Groups & (1 << g))
            M[g] = addLanes(M[g], _mm256_mul_pd(r[4 * g], h), _mm256_mul_pd(r[4 * g + 1], h),
                            _mm256_mul_pd(r[4 * g + 2], h), _mm256_mul_pd(r[4 * g + 3], h));
}

// The blocks of a run, which have the same groups.
template <int Groups, bool Sums>
__attribute__((target("avx2"), always_inline)) inline void sweepRun(double (*blocks)[12][4], const double (*hours)[4],
                                                                   int count, const double (*F)[4], __m256d *M) {
    for (int b = 0; b < count; ++b)
        sweepBlock<Groups, Sums>(blocks[b], F, hours[b], M);
}

template <bool Sums>
__attribute__((target("avx2"), always_inline)) inline void sweepRuns(double (*blocks)[12][4], const double (*hours)[4],
                                                                    const FitRuns &runs, const double (*F)[4],
                                                                    __m256d *M) {
    int b = 0;
    for (int r = 0; r < runs.count; ++r) {
        const int count = runs.length[r];
        switch (runs.groups[r]) {
        case 0: sweepRun<0, Sums>(blocks + b, hours + b, count, F, M); break;
        case 1: sweepRun<1, Sums>(blocks + b, hours + b, count, F, M); break;
        case 2: sweepRun<2, Sums>(blocks + b, hours + b, count, F, M); break;
        case 3: sweepRun<3, Sums>(blocks + b, hours + b, count, F, M); break;
        case 4: sweepRun<4, Sums>(blocks + b, hours + b, count, F, M); break;
        case 5: sweepRun<5, Sums>(blocks + b, hours + b, count, F, M); break;
        case 6: sweepRun<6, Sums>(blocks + b, hours + b, count, F, M); break;
        default: sweepRun<7, Sums>(blocks + b, hours + b, count, F, M); break;
        }
        b += count;
    }
}

// The rows of four classes side by side: block[m] holds month m of each. Each lane gets the scalar
// path's multiply, its sum from month 1 on and its divide; the lanes' shares times their hours are then
// turned into rows of four months so that the months' sums still take the classes one after another.
// runs: the blocks in order, in runs of the same month groups that hold shares (sweepBlock).
// start: the months' sums of the classes before the blocks, from which the blocks' are added on.
__attribute__((target("avx2"))) void sweepWide(double (*blocks)[12][4], const double (*hours)[4],
                                               const FitRuns &runs, const double *factor, double *month,
                                               const double *start) {
    alignas(32) double F[12][4];
    for (int m = 0; m < 12; ++m)
        _mm256_store_pd(F[m], _mm256_set1_pd(factor[m]));
    __m256d M[3] = {_mm256_loadu_pd(start), _mm256_loadu_pd(start + 4), _mm256_loadu_pd(start + 8)};
    if (!month) {
        sweepRuns<false>(blocks, hours, runs, F, M);
        return;
    }
    sweepRuns<true>(blocks, hours, runs, F, M);
    for (int g = 0; g < 3; ++g)
        _mm256_storeu_pd(month + 4 * g, M[g]);
}

// monthFactors four months at a time, with its bits: the largest departure keeps the first of equal ones
// and passes over an invalid one, as std::max does.
__attribute__((target("avx2"))) double monthFactorsWide(const double *calendar, const double *month,
                                                        double *factor) {
    const __m256d zero = _mm256_setzero_pd();
    const __m256d one = _mm256_set1_pd(1.0);
    const __m256d magnitude = _mm256_castsi256_pd(_mm256_set1_epi64x(0x7fffffffffffffffLL));
    __m256d worst = zero;
    for (int m = 0; m < 12; m += 4) {
        const __m256d sum = _mm256_loadu_pd(month + m);
        const __m256d positive = _mm256_cmp_pd(sum, zero, _CMP_GT_OQ);
        const __m256d f = _mm256_blendv_pd(one, _mm256_div_pd(_mm256_loadu_pd(calendar + m), sum), positive);
        _mm256_storeu_pd(factor + m, f);
        // Months left alone depart by 0, which never raises the largest.
        const __m256d away = _mm256_and_pd(_mm256_and_pd(_mm256_sub_pd(f, one), magnitude), positive);
        // (away > worst) ? away : worst, lane by lane: an invalid departure leaves worst.
        worst = _mm256_blendv_pd(worst, away, _mm256_cmp_pd(away, worst, _CMP_GT_OQ));
    }
    alignas(32) double lanes[4];
    _mm256_store_pd(lanes, worst);
    return std::max(std::max(lanes[0], lanes[1]), std::max(lanes[2], lanes[3]));
}

// The lanes past the last class hold no shares and no hours: their sum counts as one, and what they add to
// a month is +0, which leaves it as it was (a sum that starts from +0 is never -0).
void fitRowsWide(int n, const double *H, double (*share)[12], const double *calendar) {
    alignas(32) double blocks[kFitBlocks][12][4];
    alignas(32) double hours[kFitBlocks][4];
    unsigned char groups[kFitBlocks];
    const int used = (n + 3) / 4;
    bool finite = true;
    for (int b = 0; b < used; ++b) {
        groups[b] = 0;
        for (int l = 0; l < 4; ++l) {
            const int k = 4 * b + l;
            hours[b][l] = k < n ? H[k] : 0.0;
            finite = finite && std::isfinite(hours[b][l]);
            for (int m = 0; m < 12; ++m) {
                blocks[b][m][l] = k < n ? share[k][m] : 0.0;
                if (blocks[b][m][l] != 0)
                    groups[b] |= static_cast<unsigned char>(1 << (m / 4));
            }
        }
    }
    // The runs of the blocks from block first on.
    const auto runsFrom = [&](int first) {
        FitRuns runs;
        for (int b = first; b < used; ++b) {
            if (runs.count > 0 && runs.groups[runs.count - 1] == groups[b]) {
                ++runs.length[runs.count - 1];
            } else {
                runs.groups[runs.count] = groups[b];
                runs.length[runs.count] = 1;
                ++runs.count;
            }
        }
        return runs;
    };
    FitRuns runs = runsFrom(0);
    // A group left out must stay zero and add nothing: not so with an infinite or invalid hour or factor,
    // so from then on every group takes part, as in the scalar path.
    const auto everyGroup = [&] {
        runs.count = used > 0 ? 1 : 0;
        runs.groups[0] = 7;
        runs.length[0] = used;
    };
    if (!finite)
        everyGroup();
    // After the first pass a class with a share in one month only holds 1 there, and keeps it while the
    // factors are finite and above 0 (f / f): the leading blocks of such classes add the same to the
    // months in every pass, so later passes start from their sums and leave them out.
    int constant = 0;
    bool looked = false;
    FitRuns rest;
    alignas(32) double constantSums[12] = {};
    const auto constantBlock = [&](int b) {
        for (int l = 0; l < 4; ++l) {
            int held = 0;
            for (int m = 0; m < 12; ++m)
                if (blocks[b][m][l] != 0) {
                    if (blocks[b][m][l] != 1.0)
                        return false;
                    ++held;
                }
            if (held > 1)
                return false;
        }
        return true;
    };
    static constexpr double kNoSums[12] = {};
    double factor[12];
    fitPasses(
        calendar, factor,
        [&](double *month) {
            if (finite && !std::all_of(factor, factor + 12, [](double f) { return std::isfinite(f); })) {
                finite = false;
                everyGroup();
            }
            if (constant > 0 && !(finite && std::all_of(factor, factor + 12, [](double f) { return f > 0; })))
                constant = 0;
            if (constant > 0)
                sweepWide(blocks + constant, hours + constant, rest, factor, month, constantSums);
            else
                sweepWide(blocks, hours, runs, factor, month, kNoSums);
            if (looked || !finite || month == nullptr)
                return;
            looked = true;
            while (constant < used && constantBlock(constant))
                ++constant;
            // Their sums as the sweep adds them: class by class, month by month.
            for (int k = 0; k < 4 * constant; ++k)
                for (int m = 0; m < 12; ++m)
                    constantSums[m] += hours[k / 4][k % 4] * blocks[k / 4][m][k % 4];
            rest = runsFrom(constant);
        },
        monthFactorsWide);
    for (int k = 0; k < n; ++k)
        for (int m = 0; m < 12; ++m)
            share[k][m] = blocks[k / 4][m][k % 4];
}
#endif

} // namespace

bool MonthShareFitWideAvailable() {
#ifdef QEL_WIDE_FIT
    return __builtin_cpu_supports("avx2");
#else
    return false;
#endif
}

void FitMonthShareRows(int n, const double *H, double (*share)[12], const double *calendar, bool wide) {
#ifdef QEL_WIDE_FIT
    if (wide) {
        fitRowsWide(n, H, share, calendar);
        return;
    }
#endif
    (void)wide;
    fitRowsPortable(n, H, share, calendar);
}

namespace {

// The calendar scaling above gives every month its days' share of the effective hours, but where the
// building's heaviness moves hours between classes a class's month shares no longer add up to one, and
// the months of an energy would not add up to its year. The fit settles both.
void fitMonthShares(ClimateStepState &s, int lo, int hi) {
    auto &T = s.ClimateFileTable;
    // Only the classes that occur in the year take part: the others add nothing to a month and keep
    // their shares.
    int cls[kMaxFitClasses];
    double H[kMaxFitClasses];
    double share[kMaxFitClasses][12];
    int n = 0;
    double total = 0;
    for (int c = lo; c <= hi; ++c) {
        if (!(T[0][c] > 0))
            continue;
        const double h = static_cast<double>(s.MonthClassHours[2][c]) + s.MonthClassHours[1][c];
        total += h;
        cls[n] = c;
        H[n] = h;
        for (int m = 1; m <= 12; ++m)
            share[n][m - 1] = T[m][c];
        ++n;
    }
    if (!(total > 0))
        return;
    double calendar[12];
    for (int m = 1; m <= 12; ++m)
        calendar[m - 1] = DaysInMonth(static_cast<std::int16_t>(m)) / 365.0 * total;
    static const bool wide = MonthShareFitWideAvailable();
    FitMonthShareRows(n, H, share, calendar, wide);
    for (int k = 0; k < n; ++k)
        for (int m = 1; m <= 12; ++m)
            T[m][cls[k]] = single(share[k][m - 1]);
}

// The fit, or what it gave last time for exactly the same shares and class hours (compared bit for bit).
// The fit reads and writes classes lo..hi only.
void fitMonthSharesOnce(ClimateStepState &s, int lo, int hi, MonthShareFit *fit) {
    if (fit == nullptr || hi < lo) {
        fitMonthShares(s, lo, hi);
        return;
    }
    auto &T = s.ClimateFileTable;
    const std::size_t n = static_cast<std::size_t>(hi - lo + 1);
    const std::size_t rowBytes = n * sizeof(float);
    // The rows the fit is given, in the order they are kept.
    const auto givenRow = [&](int r) -> const float * {
        return r <= 12 ? &T[r][lo] : &s.MonthClassHours[r - 12][lo];
    };
    if (fit->kept && fit->lo == lo && fit->hi == hi) {
        bool same = true;
        for (int r = 0; r <= 14 && same; ++r)
            same = std::memcmp(&fit->given[r * n], givenRow(r), rowBytes) == 0;
        if (same) {
            for (int m = 1; m <= 12; ++m)
                std::memcpy(&T[m][lo], &fit->fitted[(m - 1) * n], rowBytes);
            return;
        }
    }
    fit->kept = false;
    for (int r = 0; r <= 14; ++r)
        std::memcpy(&fit->given[r * n], givenRow(r), rowBytes);
    fitMonthShares(s, lo, hi);
    for (int m = 1; m <= 12; ++m)
        std::memcpy(&fit->fitted[(m - 1) * n], &T[m][lo], rowBytes);
    fit->lo = lo;
    fit->hi = hi;
    fit->kept = true;
}

void monthlyClassShares(const ClimateTables &climate, ClimateStepState &s, SecondHalfPosition &pos,
                        MonthShareFit *fit) {
    auto &T = s.ClimateFileTable;
    const int lo = s.ClassRangeMin[0];
    const int hi = s.ClassRangeMax[0];
    pos.marker = 79;
    // Whole hours over a positive whole year: never beyond the Single range.
    for (int c = lo; c <= hi; ++c) {
        const std::int16_t year = climate.ClimateFileHours[0][c];
        T[0][c] = year;
        for (int m = 1; m <= 12; ++m)
            T[m][c] = year > 0
                          ? static_cast<float>(static_cast<double>(climate.ClimateFileHours[m][c]) / year)
                          : 0.0f;
    }
    pos.marker = 80;
    double weight[13] = {};
    for (int c = lo; c <= hi; ++c) {
        if (!(T[0][c] > 0))
            continue;
        const double H = static_cast<double>(s.MonthClassHours[2][c]) + s.MonthClassHours[1][c];
        weight[0] += H;
        for (int m = 1; m <= 12; ++m)
            weight[m] += H * T[m][c];
    }
    T[0][101] = single(weight[0]);
    for (int m = 1; m <= 12; ++m)
        T[m][101] = single(vb::Divide(weight[m], weight[0]) * 365);
    pos.marker = 81;
    std::int16_t days[13];
    for (int m = 1; m <= 12; ++m)
        days[m] = DaysInMonth(static_cast<std::int16_t>(m));
    // Month by month, every class before any is stored: a share beyond the Single range fails the step,
    // which then leaves the climate's own table.
    for (int m = 1; m <= 12; ++m) {
        if (!(T[m][101] > 0))
            continue;
        const double weight = T[m][101];
        double scaled[201];
        bool fine = true;
        for (int c = lo; c <= hi; ++c) {
            const double x = static_cast<double>(T[m][c]) / weight * days[m];
            scaled[c + 100] = x;
            fine &= std::fabs(x) <= static_cast<double>(std::numeric_limits<float>::max());
        }
        if (!fine) // the first share that does not fit
            for (int c = lo; c <= hi; ++c)
                if (!(std::fabs(scaled[c + 100]) <= static_cast<double>(std::numeric_limits<float>::max())))
                    vb::throwOverflow(scaled[c + 100], "the climate file's hours of the month (ClimateFileHours)");
        for (int c = lo; c <= hi; ++c)
            T[m][c] = static_cast<float>(scaled[c + 100]);
    }
    fitMonthSharesOnce(s, lo, hi, fit);
}

void secondHalf(const StepInputs &in, ClimateStepState &s, SecondHalfPosition &pos, DiagnosticSink &sink) {
    pos.marker = 56;
    classBounds(s);
    for (int j = 1; j <= 2; ++j)
        for (int c = -100; c <= 100; ++c)
            s.TempOfClass[j][c] = c <= 19 ? s.ClimateMinTempClass[j] : s.ClimateMaxTempClass[j];

    pos.marker = 57;
    const int lo = LargerOf(s.ClassRangeMin[0] - 1, -100);
    const int hi = SmallerOf(s.ClassRangeMax[0] + 1, 100);
    s.ExtremeValues.fill(0.0f);
    s.ClimateHoursTotal.fill(0.0f);
    double day = 0, night = 0, climateDay = 0, climateNight = 0;
    for (int c = lo; c <= hi; ++c) {
        pos.lastClass = c;
        day += s.MonthClassHours[1][c];
        night += s.MonthClassHours[2][c];
        climateDay += s.ClimateHours[1][1][c];
        climateNight += s.ClimateHours[2][1][c];
    }
    s.ExtremeValues[1] = single(day);
    s.ExtremeValues[2] = single(night);
    s.ClimateHoursTotal[1] = single(climateDay);
    s.ClimateHoursTotal[2] = single(climateNight);
    s.YearHoursFactor[1] = single(vb::Divide(3650, s.ExtremeValues[1]));
    s.YearHoursFactor[2] = single(vb::Divide(5110, s.ExtremeValues[2]));
    s.ClimateYearHoursFactor[1] = single(vb::Divide(3650, s.ClimateHoursTotal[1]));
    s.ClimateYearHoursFactor[2] = single(vb::Divide(5110, s.ClimateHoursTotal[2]));

    pos.marker = 58;
    shareStartValues(s);
    pos.marker = 59;
    sharesAndPercentiles(s, pos);

    if (in.HotWaterData)
        GiveHotWaterSeasons(s, *in.HotWaterData);

    pos.marker = 60;
    classTemperatures(s, pos);

    const float store = in.building.storeValue;
    s.SolarStorageClass = store < 300000 ? 1 : store <= 1250000 ? 2 : 3;

    pos.marker = 65;
    temperatureRange(s, pos, sink);
    pos.marker = 67;
    movingFactorCheck(in, s, sink);

    if (in.climate.ClimateFileFlag == 1)
        monthlyClassShares(in.climate, s, pos, in.fit);
    pos.marker = 82;
}

// After a failure: the tables as a climate without hours leaves them, so every class loop is empty.
void emptyClassTables(ClimateStepState &s) {
    for (auto &column : s.MonthClassHours)
        column.fill(0.0f);
    for (int j = 0; j <= 2; ++j) {
        s.ClimateMinTempClass[j] = s.ClimateMinTempDayPart[j] = 50;
        s.ClimateMaxTempClass[j] = s.ClimateMaxTempDayPart[j] = -50;
        s.ClassRangeMin[j] = s.HourClassMin[j] = s.TempClassMin[j] = 100;
        s.ClassRangeMax[j] = s.HourClassMax[j] = s.TempClassMax[j] = -100;
    }
    s.ClimateLowestTemp = 50;
    s.ClimateHighestTemp = -50;
    s.ExtremeValues.fill(0.0f);
    s.ClimateHoursTotal.fill(0.0f);
    s.YearHoursFactor.fill(0.0f);
    s.ClimateYearHoursFactor.fill(0.0f);
    shareStartValues(s);
    percentileStartValues(s);
    for (auto &column : s.TempOfClass)
        column.fill(0.0f);
    s.ClimateTempRange = {};
}

} // namespace

void GiveHotWaterSeasons(const ClimateStepState &s, HotWater_Class &hw) {
    if (hw.SommerTemp == -999)
        hw.SommerTemp = single(TruncateSmallDecimals(s.ClimateTemp80));
    if (hw.WinterTemp == -999)
        hw.WinterTemp = single(TruncateSmallDecimals(s.ClimateTemp20));
}

ClimateStepBuilding climateStepBuilding(const Project &p) {
    ClimateStepBuilding b{};
    b.roofArea = p.Qe_Roof(0);
    b.roofHeaviness = p.Qe_Roof(1);
    b.roofLight = p.Qe_Roof(3);
    for (int i = 0; i <= 3; ++i) {
        b.wallArea[i] = p.Qe_Wall(i, 0);
        b.wallHeaviness[i] = p.Qe_Wall(i, 1);
        b.windowArea[i] = p.Qe_Window(i, 0);
        b.doorArea[i] = p.Qe_PortArea(i);
    }
    b.averageYearFlag = p.AverageYearFlag;
    b.averageYearTemp = p.AverageYearValue;
    b.specialClimateFlag = p.SpecialClimateFlag(1);
    b.specialClimateShift = p.SpecialValue(1, 12);
    b.storeValue = p.Lv_MaxStoreEffekt;
    return b;
}

double EnvelopeHeavinessRatio(const Project &p) {
    return heavinessRatio(climateStepBuilding(p));
}

namespace {

bool climateStep(const StepInputs &in, ClimateStepState &s, DiagnosticSink &sink) {
    s.ClimateFileTable = in.climate.ClimateFileTable;
    FirstHalfPosition first;
    try {
        firstHalf(in, s, first, sink);
    } catch (const vb::RuntimeError &e) {
        // An overflow in the user's language with its value and inputs, another error by its description.
        std::vector<MessagePiece> pieces;
        appendRunError(pieces, e);
        pieces.insert(pieces.end(),
                      {lit(" in loop Pv_DayPart "), lit(vb::CStr(static_cast<std::int32_t>(first.dayPart))),
                       lit(" q0="), lit(optionalText(first.baseRow)), lit(" q1="),
                       lit(optionalText(first.heavinessRow)), text(1354),
                       lit(first.stretch ? vb::CStr(*first.stretch) : std::string())});
        report(sink, Severity::Error, std::move(pieces));
        emptyClassTables(s);
        return false;
    }
    SecondHalfPosition second;
    try {
        secondHalf(in, s, second, sink);
    } catch (const vb::RuntimeError &e) {
        const float hours =
            s.MonthClassHours[1].contains(second.lastClass) ? s.MonthClassHours[1][second.lastClass] : 0.0f;
        std::vector<MessagePiece> pieces;
        appendRunError(pieces, e);
        pieces.insert(pieces.end(), {lit(kLineFeed), lit(" in loop Pv_DayPart "),
                                     lit(vb::CStr(static_cast<std::int32_t>(second.marker))), lit(" MTempI = "),
                                     lit(" FTempI = "), lit(optionalText(second.loopClass)), text(1357),
                                     lit(vb::CStr(hours))});
        report(sink, Severity::Error, std::move(pieces));
        s.ClimateFileTable = in.climate.ClimateFileTable;
        emptyClassTables(s);
        return false;
    }
    return true;
}

} // namespace

bool CalcClimateTempFactors(const ClimateStepInputs &in, ClimateStepState &s, DiagnosticSink &sink) {
    const ClimateStepBuilding building = climateStepBuilding(in.project);
    return climateStep({building, in.climate, in.SolLastArray, in.HotWaterData, in.fit}, s, sink);
}

void RestoreActiveCoolingFields(ClimateStepState &s, const ClimateStepState &from) {
    s.TempClassMin = from.TempClassMin;
    s.TempClassMax = from.TempClassMax;
    s.ExtremeValues = from.ExtremeValues;
    s.ClimateHoursTotal = from.ClimateHoursTotal;
}

void RestoreActiveCoolingFields(ClimateStepState &s, const ClimateStepKept &kept) {
    s.TempClassMin = kept.cooling.TempClassMin;
    s.TempClassMax = kept.cooling.TempClassMax;
    s.ExtremeValues = kept.cooling.ExtremeValues;
    s.ClimateHoursTotal = kept.cooling.ClimateHoursTotal;
}

void KeepClimateResult(const ClimateStepState &s, ClimateStepKept &kept) {
    if (!kept.kept || kept.resultCopied)
        return;
    kept.result = s;
    RestoreActiveCoolingFields(kept.result, kept);
    kept.resultCopied = true;
}

namespace {

template <typename T> bool sameBits(const T &a, const T &b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

bool sameInputs(const ClimateStepKept &kept, const ClimateStepBuilding &building,
                const ClimateStepInputs &in) {
    const ClimateTables &climate = in.climate;
    return kept.kept && kept.ClimateFileFlag == climate.ClimateFileFlag &&
           sameBits(kept.building, building) && sameBits(kept.SolLastArray, in.SolLastArray) &&
           sameBits(kept.ClimateTempTable, climate.ClimateTempTable) &&
           sameBits(kept.TempLevelHours, climate.TempLevelHours) &&
           sameBits(kept.ClimateFileTable, climate.ClimateFileTable) &&
           sameBits(kept.ClimateFileHours, climate.ClimateFileHours);
}

// Member by member: the bytes between members hold nothing.
bool sameResult(const ClimateStepState &a, const ClimateStepState &b) {
    return sameBits(a.ClimateHours, b.ClimateHours) && sameBits(a.MonthClassHours, b.MonthClassHours) &&
           a.ShowDayNr == b.ShowDayNr && sameBits(a.HeavinessRatio, b.HeavinessRatio) &&
           sameBits(a.ClimateMinTempClass, b.ClimateMinTempClass) &&
           sameBits(a.ClimateMaxTempClass, b.ClimateMaxTempClass) &&
           sameBits(a.ClimateMinTempDayPart, b.ClimateMinTempDayPart) &&
           sameBits(a.ClimateMaxTempDayPart, b.ClimateMaxTempDayPart) &&
           sameBits(a.ClimateLowestTemp, b.ClimateLowestTemp) &&
           sameBits(a.ClimateHighestTemp, b.ClimateHighestTemp) &&
           sameBits(a.ClassRangeMin, b.ClassRangeMin) && sameBits(a.ClassRangeMax, b.ClassRangeMax) &&
           sameBits(a.HourClassMin, b.HourClassMin) && sameBits(a.HourClassMax, b.HourClassMax) &&
           sameBits(a.TempClassMin, b.TempClassMin) && sameBits(a.TempClassMax, b.TempClassMax) &&
           sameBits(a.ExtremeValues, b.ExtremeValues) && sameBits(a.ClimateHoursTotal, b.ClimateHoursTotal) &&
           sameBits(a.YearHoursFactor, b.YearHoursFactor) &&
           sameBits(a.ClimateYearHoursFactor, b.ClimateYearHoursFactor) &&
           sameBits(a.EffClassShare, b.EffClassShare) && sameBits(a.Kv_FikPartOfYear, b.Kv_FikPartOfYear) &&
           sameBits(a.ClimateClassShare, b.ClimateClassShare) &&
           sameBits(a.ClimateCumShare, b.ClimateCumShare) && sameBits(a.SolSkParA, b.SolSkParA) &&
           sameBits(a.SolSkParB, b.SolSkParB) && sameBits(a.ClimateTemp20, b.ClimateTemp20) &&
           sameBits(a.ClimateTemp80, b.ClimateTemp80) && sameBits(a.TempOfClass, b.TempOfClass) &&
           a.SolarStorageClass == b.SolarStorageClass &&
           sameBits(a.ClimateTempRange.Mid, b.ClimateTempRange.Mid) &&
           sameBits(a.ClimateTempRange.Low, b.ClimateTempRange.Low) &&
           sameBits(a.ClimateTempRange.High, b.ClimateTempRange.High) &&
           sameBits(a.ClimateFileTable, b.ClimateFileTable) &&
           sameBits(a.AverageYearFactor, b.AverageYearFactor);
}
// A member added to the state must be compared above.
static_assert(sizeof(ClimateStepState) == 44072, "the climate step's state changed: compare its members");

// Makes kept a copy of from, writing only the blocks that differ: the climate is mostly the one of the run
// before.
template <typename T> void renew(T &kept, const T &from) {
    static_assert(std::is_trivially_copyable_v<T>);
    constexpr std::size_t kBlock = 1024;
    char *const a = reinterpret_cast<char *>(&kept);
    const char *const b = reinterpret_cast<const char *>(&from);
    for (std::size_t at = 0; at < sizeof(T); at += kBlock) {
        const std::size_t n = std::min(kBlock, sizeof(T) - at);
        if (std::memcmp(a + at, b + at, n) != 0)
            std::memcpy(a + at, b + at, n);
    }
}

// Puts the state where the step does not write on every path as a new state holds it; the step writes
// all the rest before it reads it.
void resetUnwritten(ClimateStepState &s) {
    s.ClimateHours[0] = {};
    s.MonthClassHours[0].fill(0.0f);
    s.TempOfClass[0].fill(0.0f);
    s.ShowDayNr = 0;
    s.HeavinessRatio = 0;
    s.YearHoursFactor[0] = 0;
    s.ClimateYearHoursFactor[0] = 0;
    s.SolarStorageClass = 1;
    s.ClimateTempRange = {};
    s.AverageYearFactor = {};
}

} // namespace

bool HoldsKeptClimateResult(const ClimateStepInputs &in, const ClimateStepState &s,
                            const ClimateStepKept &kept) {
    return kept.resultCopied && sameInputs(kept, climateStepBuilding(in.project), in) &&
           sameResult(s, kept.result);
}

bool CalcClimateTempFactorsOnNewState(const ClimateStepInputs &in, ClimateStepState &s, DiagnosticSink &sink,
                                      ClimateStepKept &kept, bool *heldInState) {
    const ClimateStepBuilding building = climateStepBuilding(in.project);
    const ClimateTables &climate = in.climate;
    HotWater_Class *hw = in.HotWaterData;
    const bool held = heldInState != nullptr && *heldInState;
    // The hot-water object takes from the step only the season temperatures it lacks and gives the step
    // nothing: whichever it lacks, the kept result is the step's own, and the temperatures it has stay.
    if ((held || kept.resultCopied) && sameInputs(kept, building, in)) {
        if (held)
            RestoreActiveCoolingFields(s, kept);
        else
            s = kept.result;
        if (heldInState != nullptr)
            *heldInState = true;
        for (const Diagnostic &m : kept.messages)
            sink.report(m);
        if (hw != nullptr)
            GiveHotWaterSeasons(s, *hw);
        return true;
    }
    kept.kept = false;
    kept.resultCopied = false;
    if (heldInState != nullptr)
        *heldInState = false;
    resetUnwritten(s);
    // The step's own messages apart, to be told again; the sink keeps each once, so telling them after
    // the step's messages of the run before leaves what the step telling them itself leaves.
    DiagnosticSink own;
    const bool ok = climateStep({building, climate, in.SolLastArray, hw, in.fit}, s, own);
    for (const Diagnostic &m : own.messages())
        sink.report(m);
    if (!ok)
        return false;
    kept.building = building;
    renew(kept.TempLevelHours, climate.TempLevelHours);
    kept.ClimateTempTable = climate.ClimateTempTable;
    renew(kept.ClimateFileTable, climate.ClimateFileTable);
    renew(kept.ClimateFileHours, climate.ClimateFileHours);
    kept.ClimateFileFlag = climate.ClimateFileFlag;
    kept.SolLastArray = in.SolLastArray;
    kept.cooling = {s.TempClassMin, s.TempClassMax, s.ExtremeValues, s.ClimateHoursTotal};
    kept.messages = own.messages();
    kept.kept = true;
    if (heldInState != nullptr)
        *heldInState = true;
    else
        KeepClimateResult(s, kept);
    return true;
}

} // namespace qel
