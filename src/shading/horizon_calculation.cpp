/*
 * Lowers a table of one-degree sky cells, 1 for open sky and 0 for full shade, by each part of a
 * horizon and weighs the sun's yearly path against it to get shading factors. Draw takes the
 * sun-path component or OwnHorizonIntegration and falls back on the latter after a failure. The
 * own way runs in a fixed order: the table through SetSky, cleared counters, hourly sums in
 * countHour, then the quotients in SetShadingFactors. All steps share one ShadingFactor, which
 * carries table, counters, latitude and declination from one step to the next.
 */
#include "shading/horizon_calculation.h"

#include "common/format_pattern.h"
#include "platform/vb.h"
#include "shading/sun_path_module.h"
#include "shading/sun_position.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace qel {

namespace {

constexpr std::int16_t kHourglass = 11;
constexpr std::int16_t kDefaultPointer = 0;

// The horizon class's own comparisons: on a tie, and for a value that is not a number, the first stays.
float maxOf(float a, float b) {
    return a >= b ? a : b;
}
float minOf(float a, float b) {
    return a <= b ? a : b;
}
// A NaN v fails the comparison in minOf and comes out as high, so the angles limited here can be
// turned into cell numbers.
float limitTo(float v, float low, float high) {
    return maxOf(minOf(v, high), low);
}

// The straight line through (x0, y0) and (x1, y1), extended beyond its ends.
float LineRegression(float x, float x0, float x1, float y0, float y1) {
    // A span without width would divide by zero, and a level edge needs no interpolation; both
    // give y0.
    if (std::fabs(double(x1) - x0) < 1e-20 || std::fabs(double(y1) - y0) < 1e-20)
        return y0;
    // Example: an edge rising from 30 at x 10 to 50 at x 20 gives 40 at x 15 and 60 at x 25.
    return vb::toSingle(y0 + (double(x) - x0) * (double(y1) - y0) / (double(x1) - x0));
}

// Adds or takes off whole turns until the angle is in range. Both limits belong to the range, so
// with 0..360 a value of 360 stays 360 and is not folded to 0.
float NoNegAngle(float a, float low, float high) {
    while (a > high)
        a -= 360;
    while (a < low)
        a += 360;
    return a;
}

// The part's two ends as table positions 0..360, that is azimuth + 180. The unrounded values are
// kept because the column shares and the slopes of the edges depend on them.
struct PartSpan {
    float LowPos, HighPos;
};

// Shade from overlapping parts adds up in a cell, and the floor keeps it from going negative: two
// parts of 0.6 leave 0, not -0.2.
void lowerCell(ShadingFactor &h, int column, int cell, float amount) {
    float &v = h.SkyViewTable(column, cell);
    v = maxOf(0, v - amount);
}

void SetSkyLine(const ShadingFactorData &p, const PartSpan &span, ShadingFactor &h, int c, float x, float w) {
    const float top =
        limitTo(LineRegression(x, span.LowPos, span.HighPos, p.TopAngleLow, p.TopAngleHigh), 0, 90);
    const float bottom =
        limitTo(LineRegression(x, span.LowPos, span.HighPos, p.BottomAngleLow, p.BottomAngleHigh), 0, 90);
    const float opTop = LineRegression(x, span.LowPos, span.HighPos, p.OpacTopAngleLow, p.OpacTopAngleHigh);
    const float opBottom =
        LineRegression(x, span.LowPos, span.HighPos, p.OpacBottomAngleLow, p.OpacBottomAngleHigh);
    const int t = static_cast<int>(vb::Fix(top));
    const int b = static_cast<int>(vb::Fix(bottom));
    if (t == b)
        return;
    int first = b;
    if (b < bottom) {
        lowerCell(h, c, b, limitTo((b + 1 - bottom) * w * opBottom, 0, 1));
        first = b + 1;
    }
    int last = t;
    if (t < top) {
        lowerCell(h, c, t, limitTo((top - t) * w * opTop, 0, 1));
        last = t - 1;
    }
    // Cells between the edges take the opacity at their middle, interpolated from the bottom
    // edge's value to the top edge's.
    for (int e = first; e <= last; ++e)
        lowerCell(h, c, e, limitTo(LineRegression(e + 0.5f, bottom, top, opBottom, opTop) * w, 0, 1));
}

// The sum is formed in double but rounded to single after each addition, so changing the order of
// the additions can change the last digits of a factor.
void add(float &counter, double amount) {
    counter = vb::toSingle(counter + amount);
}

// A failure of the component path: the caller goes the own way.
struct ComponentFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Turns a status into an exception, so that one failed call abandons the whole component path and
// Draw can restart.
void check(umbrit1::Status status, const char *member) {
    if (status != umbrit1::S_OK)
        throw ComponentFailure(std::string("the sun-path component's ") + member + " failed with status " +
                               std::to_string(status));
}

void ComponentPath(ShadingFactor &h, HorizonWindow &window, float latitude, SunPathModule &module) {
    window.setMousePointer(kHourglass);
    // The component holds details 0..255 and would leave out a part beyond them.
    if (h.NrOfPoint > umbrit1::kMaxDetails - 1)
        throw ComponentFailure("the horizon has more parts than the sun-path component holds");
    // The instance stays with the horizon between calls, which is why each run sends Reset ahead
    // of its own details.
    if (!h.HorizonComponent.instance)
        h.HorizonComponent.instance = module.create();
    umbrit1::ISolarHorizont *c = h.HorizonComponent.instance.get();
    if (!c)
        throw ComponentFailure("the sun-path component cannot be created");

    check(c->put_Reset(0), "Reset");
    // NrOfPoint is the index of the last part, not a count: 4 means details 0..4, five in all.
    check(c->put_SetNrOfDetails(vb::CLng(double(h.NrOfPoint) + 1)), "SetNrOfDetails");
    const float last = h.NrOfPoint;
    for (int i = 0; i <= last; ++i) {
        const ShadingFactorData &p = h.Part.at(static_cast<size_t>(i));
        check(c->put_Detail(i, p.AngleLow, p.TopAngleLow, p.BottomAngleLow, p.AngleHigh, p.TopAngleHigh,
                            p.BottomAngleHigh, p.OpacTopAngleLow, p.OpacTopAngleHigh, p.OpacBottomAngleLow,
                            p.OpacBottomAngleHigh, 0),
              "Detail");
    }
    check(c->put_Lattitude(latitude), "Lattitude");
    check(c->put_PrepSolarCurves(0, 0), "PrepSolarCurves");
    std::int32_t unused = 0;
    check(c->get_PrePaireSky(0, &unused), "PrePaireSky");
    check(c->get_Calculate(12.0, &unused), "Calculate");
    // Results go straight into the horizon, so a failure further on leaves some of them
    // overwritten. SetShadingFactors writes these same entries anew after the fallback.
    for (int d = 0; d <= 4; ++d)
        for (int period = 0; period <= 2; ++period)
            for (int type : {2, 1}) {
                double v = 0;
                check(c->get_SolarFacktor(type, d, period, &v), "SolarFacktor");
                h.ShadingFactors(type, d, period) = vb::toSingle(v);
            }
    for (int a = 0; a <= 360; ++a)
        for (int e = 0; e <= 90; ++e) {
            double v = 0;
            check(c->get_SkyView(a, e, &v), "SkyView");
            h.SkyViewTable(a, e) = vb::toSingle(v);
        }
}

// Day class of the own integration: 2 winter around day W, 1 summer around day S, 0 the rest.
int ownPeriod(int n, int S, int W) {
    // The second test carries the winter span over New Year: with W 355 the span is 338..373, so
    // days 338..365 and 1..8 are winter. Winter is tested first and wins if the spans overlap.
    if ((W - 17 <= n && n <= W + 18) || n <= W + 18 - 365)
        return 2;
    if (S - 17 <= n && n <= S + 18)
        return 1;
    return 0;
}

struct SkySector {
    int first, last; // azimuths, degrees from south
};
// Only the first count sectors are read; the {0, 0} entries are fillers. North needs two sectors
// because it lies across the seam at -180/180.
struct DirectionSky {
    SkySector sectors[2];
    int count;
};
constexpr DirectionSky kDirectionSky[5] = {
    {{{-180, 180}, {0, 0}}, 1},    // horizontal
    {{{-90, 90}, {0, 0}}, 1},      // south
    {{{-180, 0}, {0, 0}}, 1},      // east
    {{{0, 180}, {0, 0}}, 1},       // west
    {{{-180, -90}, {90, 180}}, 2}, // north
};

double cosDegrees(double degrees) {
    return std::cos(degrees * (kShadingPi / 180));
}

} // namespace

void HorizonWindow::SetAct(float x) {
    if (x <= 0) {
        ProgressTotal = vb::CInt(-x);
        setProgressVisible(true);
        setProgressBarWidth(0);
    } else if (x == 256) {
        setProgressVisible(false);
    } else {
        setProgressCaption(Format(x, "0.000"));
        // Example: after SetAct(-13), step 1 draws 1/13 of the base width. A total of 0 gives the
        // full width instead of a division by zero.
        if (ProgressTotal != 0)
            setProgressBarWidth(progressBaseWidth() * vb::toSingle(double(x) / ProgressTotal));
        else
            setProgressBarWidth(progressBaseWidth());
    }
    yieldOnce();
}

void SetSky(ShadingFactorData &p, ShadingFactor &h) {
    p.AngleLow = maxOf(minOf(p.AngleLow, 180), -180);
    p.AngleHigh = maxOf(minOf(p.AngleHigh, 180), -180);
    for (float *v : {&p.TopAngleLow, &p.TopAngleHigh, &p.BottomAngleLow, &p.BottomAngleHigh})
        *v = limitTo(*v, 0, 90);
    for (float *v : {&p.OpacTopAngleLow, &p.OpacTopAngleHigh, &p.OpacBottomAngleLow, &p.OpacBottomAngleHigh})
        *v = limitTo(*v, 0, 1);

    // Moves azimuths from -180..180 to table positions 0..360, with south at 180. Example:
    // -10.5..-8.75 becomes 169.5..171.25, which shades column 169 by half, column 170 fully and
    // column 171 by a quarter.
    const PartSpan span{NoNegAngle(p.AngleLow + 180, 0, 360), NoNegAngle(p.AngleHigh + 180, 0, 360)};
    const int LowCol = static_cast<std::int16_t>(vb::Fix(span.LowPos));
    const int HighCol = static_cast<std::int16_t>(vb::Fix(span.HighPos));
    if (LowCol == HighCol) {
        // A part within one column shades it by the share it covers.
        SetSkyLine(p, span, h, LowCol, (span.LowPos + span.HighPos) / 2, span.HighPos - span.LowPos);
        return;
    }
    int first = LowCol;
    if (LowCol < span.LowPos) {
        SetSkyLine(p, span, h, LowCol, (LowCol + span.LowPos) / 2, LowCol + 1 - span.LowPos);
        first = LowCol + 1;
    }
    int last = HighCol;
    if (HighCol < span.HighPos) {
        SetSkyLine(p, span, h, HighCol, (HighCol + span.HighPos) / 2, span.HighPos - HighCol);
        last = HighCol - 1;
    }
    for (int k = first; k <= last; ++k)
        SetSkyLine(p, span, h, k, k + 0.5f, 1);
}

void SetShadingFactors(ShadingFactor &h) {
    constexpr float kSky = 0.8f;
    constexpr float kDirect = 1 - kSky; // 0.19999999, as the horizon class has always weighed it
    for (int d = 0; d <= 4; ++d) {
        // Period 0 means two things: in the counters it is the days outside summer and winter, in
        // the factors the whole year. Hence the sum of all three counters here.
        const float a = h.TotalCounter(1, d, 0) + h.TotalCounter(1, d, 1) + h.TotalCounter(1, d, 2);
        h.ShadingFactors(1, d, 0) =
            a > 0 ? (h.ShadeCounter(1, d, 0) + h.ShadeCounter(1, d, 1) + h.ShadeCounter(1, d, 2)) / a : 1;
        // A period in which the direction got no sun takes the whole-year factor, and a year
        // without any sun gives 1, unshaded.
        for (int p = 1; p <= 2; ++p)
            h.ShadingFactors(1, d, p) = h.TotalCounter(1, d, p) > 0
                                            ? h.ShadeCounter(1, d, p) / h.TotalCounter(1, d, p)
                                            : h.ShadingFactors(1, d, 0);
        const float b = h.TotalCounter(2, d, 0) + h.TotalCounter(2, d, 1) + h.TotalCounter(2, d, 2);
        // Type 2 mixes the sky's share with the type 1 factor, so type 1 must be done first.
        // Example: sky 0.75 and direct 0.5 give 0.75 * 0.8 + 0.5 * 0.2 = 0.7.
        h.ShadingFactors(2, d, 0) =
            b > 0
                ? h.ShadingFactors(1, d, 0) * kDirect +
                      (h.ShadeCounter(2, d, 0) + h.ShadeCounter(2, d, 1) + h.ShadeCounter(2, d, 2)) / b * kSky
                : 1;
        for (int p = 1; p <= 2; ++p)
            h.ShadingFactors(2, d, p) = h.TotalCounter(2, d, p) > 0
                                            ? h.ShadeCounter(2, d, p) / h.TotalCounter(2, d, p) * kSky +
                                                  h.ShadingFactors(1, d, p) * kDirect
                                            : h.ShadingFactors(2, d, 0);
    }
}

namespace {

// The days of the highest and the lowest noon sun, the earliest on ties.
void noonSunDays(float lattitude, int &S, int &W) {
    // This start value remains if the noon sun is above the horizon on no day of the year.
    S = 170;
    float highest = 0;
    W = 365;
    float lowest = 10000;
    for (int n = 1; n <= 365; ++n) {
        // A noon sun below the horizon counts as 0, so during a polar night the first day at 0
        // becomes W.
        const float A = maxOf(0, Altitude(static_cast<float>(Declination(n)), lattitude, 0));
        if (A > highest) {
            highest = A;
            S = n;
        }
        if (A < lowest) {
            lowest = A;
            W = n;
        }
    }
}

// One hour of a day of period p: the sun's weight on the open sky, on each direction's sky and on the facades
// the sun shines on.
void countHour(ShadingFactor &h, int k, int p) {
    // Each hour is 15 degrees, and the hour angle also serves as the sun's azimuth: hour 6 gives
    // -90, east, and table column z 90; hour 12 gives column 180.
    const int hourAngle = (k - 12) * 15;
    const int z = hourAngle + 180;
    const float r = vb::toSingle(hourAngle / 180.0 * kShadingPi);
    const float alpha = Altitude(h.Decl1, h.Lattitude, r);
    if (!(alpha > 0))
        return;
    const double alphaDegrees = alpha / kShadingPi * 180;
    // Even a sun at the zenith stays within the table: 90.42 rounds to 90, the last row.
    const int es = vb::CInt(std::max(0.0, alphaDegrees + 0.42));
    // As 1.57 is close to half pi, this is nearly the sine of the altitude: about 0 at the
    // horizon, 0.5 at 30 degrees and 1 at the zenith.
    const float w = vb::toSingle(std::cos(alpha - 1.57));
    const float sun = h.SkyViewTable(z, es);

    add(h.TotalCounter(1, 0, p), w);
    add(h.ShadeCounter(1, 0, p), double(w) * sun);

    for (int d = 0; d <= 4; ++d)
        for (int s = 0; s < kDirectionSky[d].count; ++s)
            for (int a = kDirectionSky[d].sectors[s].first; a <= kDirectionSky[d].sectors[s].last; a += 3)
                for (int e = 0; e <= 90; e += 3) {
                    // The sky's weight grows from 1 at the horizon to 2 at the zenith. It enters
                    // both counters, so an open sky gives a quotient of 1.
                    const double g = 1 + e / 90.0;
                    add(h.TotalCounter(2, d, p), g * w);
                    add(h.ShadeCounter(2, d, p), w * (g * h.SkyViewTable(a + 180, e)));
                }

    // The sun is split between one east or west facade and one south or north facade. Example: at
    // hour 9, z is 135 and east and south get about 0.707 each; at hour 5 it is east and north.
    int facade[2];
    double factor[2];
    factor[0] = std::fabs(cosDegrees(z + 90));
    if (hourAngle < 0) {
        facade[0] = 2;
    } else {
        facade[0] = 3;
    }
    if (hourAngle < -90 || hourAngle >= 90) {
        facade[1] = 4;
        factor[1] = std::fabs(cosDegrees(z - 180));
    } else {
        facade[1] = 1;
        factor[1] = std::fabs(cosDegrees(z));
    }
    for (int f = 0; f < 2; ++f) {
        add(h.TotalCounter(1, facade[f], p), factor[f]);
        add(h.ShadeCounter(1, facade[f], p), sun * factor[f]);
    }
}

} // namespace

void OwnHorizonIntegration(ShadingFactor &h, HorizonWindow &window, std::int16_t Coarse, float latitude) {
    window.setRunV(0);
    if (window.Manual() == 1) {
        window.setManualModeVisible(true);
        return;
    }
    window.setManualModeVisible(false);
    window.SetAct(-100);

    for (int c = 0; c <= 360; ++c)
        for (int e = 0; e <= 90; ++e)
            h.SkyViewTable(c, e) = 1.0f;
    window.SetAct(1);
    const float lastPart = h.NrOfPoint;
    for (int i = 0; i <= lastPart; ++i)
        SetSky(h.Part.at(static_cast<size_t>(i)), h);
    window.SetAct(2);
    window.SetAct(3);

    // countHour only adds, so sums left from an earlier run would mix into the new factors.
    for (int t = 0; t <= 2; ++t)
        for (int d = 0; d <= 4; ++d)
            for (int p = 0; p <= 2; ++p)
                h.TotalCounter(t, d, p) = h.ShadeCounter(t, d, p) = 0;

    h.LattitudeDeg = latitude;
    h.Lattitude = vb::toSingle(h.LattitudeDeg / 180.0 * kShadingPi);

    int S = 0, W = 0;
    noonSunDays(h.Lattitude, S, W);
    window.SetAct(4);

    h.Decl1 = static_cast<float>(Declination(S));
    h.Decl2 = static_cast<float>(Declination(W));
    for (int i = 1; i <= 7; ++i)
        h.Decla[static_cast<size_t>(i)] = static_cast<float>(Declination(vb::CLng(S + i * 365.0 / 16)));
    // Decl1 is reused below for the declination of each counted day, so the summer value must be
    // saved before that loop.
    h.Decla[0] = h.Decl1;
    h.Decla[8] = h.Decl2;

    for (int n = 1; n <= 365; n += 2) {
        // Pending events are handled before the flag is read, so a stop just asked for takes
        // effect before this day is counted.
        window.yieldOnce();
        if (window.RunV() == 1)
            break;
        const int p = ownPeriod(n, S, W);
        window.SetAct(vb::toSingle(n / 3.65));
        h.Decl1 = static_cast<float>(Declination(n));
        for (int k = 0; k <= 24; ++k)
            countHour(h, k, p);
    }

    window.SetAct(5);
    SetShadingFactors(h);
    if (window.Name() == "HorizontalShading")
        window.drawDiagram(h, Coarse);
    window.SetAct(256);
}

void Draw(ShadingFactor &h, HorizonWindow &window, std::int16_t Coarse, float latitude,
          SunPathModule &module) {
    // The first failure anywhere restarts with the own integration; a second one goes to the caller.
    bool own = !vb::isOn(h.DLL);
    for (bool failedOnce = false;;) {
        try {
            if (own)
                OwnHorizonIntegration(h, window, Coarse, latitude);
            else
                ComponentPath(h, window, latitude, module);
            break;
        } catch (const std::exception &) {
            if (failedOnce)
                throw;
            failedOnce = true;
            // Also when the own integration was the one that failed: it then gets one more attempt
            // from the start.
            own = true;
        }
    }
    window.setMousePointer(kDefaultPointer);
}

bool RecalculateForLatitude(ShadingFactor &h, float climateLatitude, HorizonWindow &progress,
                            SunPathModule &module) {
    if (!(std::fabs(h.LattitudeDeg - climateLatitude) > 0.001f))
        return false;
    // ComponentPath does not store the latitude itself. Without this line the next call would find
    // the same difference and calculate again.
    h.LattitudeDeg = climateLatitude;
    Draw(h, progress, 0, climateLatitude, module);
    h.Actual = 1;
    return true;
}

} // namespace qel

namespace qel {

void Zero_(ShadingFactor &horizon, HorizonWindow &window) {
    const bool print = window.Name() == "HorizontalShadingPrint";
    if (!print)
        window.setRunV(0);
    if (window.Manual() == 1) {
        if (!print)
            window.setManualModeVisible(true);
        return;
    }
    if (!print) {
        window.setManualModeVisible(false);
        window.SetAct(-13);
        window.SetAct(1);
    }
    // Only the table and the counters are renewed here; the shading factors keep their values.
    SkyFromParts(horizon);
    if (!print) {
        window.SetAct(2);
        window.SetAct(3);
    }
    for (int t = 0; t <= 2; ++t)
        for (int d = 0; d <= 4; ++d)
            for (int p = 0; p <= 2; ++p)
                horizon.TotalCounter(t, d, p) = horizon.ShadeCounter(t, d, p) = 0;
}

void SkyFromParts(ShadingFactor &horizon) {
    // SetSky can only lower cells, so without this reset each rebuild would add the parts' shade
    // once more.
    for (int c = 0; c <= 360; ++c)
        for (int e = 0; e <= 90; ++e)
            horizon.SkyViewTable(c, e) = 1.0f;
    for (int i = 0; i <= horizon.NrOfPart(); ++i)
        SetSky(horizon.Part.at(static_cast<size_t>(i)), horizon);
}

std::vector<std::string> HorizonPartLines(const ShadingFactor &horizon, const NumberFormat &format) {
    std::vector<std::string> lines;
    for (int i = 0; i <= horizon.NrOfPart(); ++i) {
        const ShadingFactorData &p = horizon.Part.at(static_cast<size_t>(i));
        lines.push_back(p.Name + " " + vb::CStr(p.AngleLow, format.decimalSign) + " grader till " +
                        vb::CStr(p.AngleHigh, format.decimalSign) + " grader ");
    }
    return lines;
}

// The reference lets a caller write a typed factor back. Example: column 0 is type 2, period 2;
// column 3 is type 1, period 1.
float &HorizonFactorOfBox(ShadingFactor &horizon, int column, int row) {
    // Type 2 diffuse, 1 direct; period 2 winter, 1 summer.
    return horizon.ShadingFactors(column % 2 == 0 ? 2 : 1, row, column < 2 ? 2 : 1);
}

std::array<std::array<std::string, 5>, 4> HorizonFactorTexts(ShadingFactor &horizon,
                                                             const NumberFormat &format) {
    std::array<std::array<std::string, 5>, 4> texts;
    for (int c = 0; c < 4; ++c)
        for (int d = 0; d <= 4; ++d)
            texts[static_cast<size_t>(c)][static_cast<size_t>(d)] =
                Format(HorizonFactorOfBox(horizon, c, d), "0.0000", format);
    return texts;
}

float HorizonAngleFromHeights(double obstruction, double viewer, double distance) {
    if (distance == 0)
        return 90;
    // Example: 10 m seen from 2 m up at 8 m distance gives 45 degrees. An obstruction lower than
    // the viewer gives a negative angle.
    return static_cast<float>(std::atan((obstruction - viewer) / distance) * 360 / (2 * kShadingPi));
}

} // namespace qel
