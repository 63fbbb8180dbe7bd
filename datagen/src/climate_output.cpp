/*
 * Boils an hourly temperature and radiation series down to counts, extremes and fitted curves, and
 * formats these or the plain hours as text or binary bytes in memory. Temperatures come in as
 * whole tenths of a degree, one per hour of the year, and small helpers turn them into floats,
 * half-degree classes and smoothed levels. Text with names is put together in UTF-8 and then
 * converted to Windows-1252, while the binary header codes its letters one by one. Text or
 * temperatures outside the checked ranges throw std::runtime_error. The functions keep no state
 * between calls, so they can run in any order.
 */
#include "climate_output.h"

#include "det_math.h"

#include "platform/binary_io.h"
#include "platform/cp1252.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace climgen {

namespace {

constexpr const char *kCrLf = "\r\n";

// The smoothing coefficients of temperature levels 2 to 5, as the hourly reader holds them.
constexpr float kLevelCoefficient[4] = {-0.069f, -0.024f, -0.0083f, -0.0029f};

// The engine multiplies a sun-table value by this to get W/m² per day-part hour.
constexpr double kSunValueScale = 0.086;

// The 19 bytes are 0x, 16 digits and the end zero. Leading zeros are kept, so 255 becomes
// 0x00000000000000ff.
std::string hex64(std::uint64_t v) {
    char buf[19];
    std::snprintf(buf, sizeof buf, "0x%016llx", static_cast<unsigned long long>(v));
    return buf;
}

float temperatureOf(int tenths) {
    return static_cast<float>(static_cast<double>(tenths) / 10.0);
}

// Nearest half degree, counted in halves: 21.3 gives floor(42.6 + 0.5) = 43, which is 21.5 °C.
// floor keeps the classes equally wide below zero, where a plain cast would round towards zero:
// -0.3 gives floor(-0.1) = -1.
int classOf(float t) {
    return static_cast<int>(std::floor(2.0 * static_cast<double>(t) + 0.5));
}

// True for the ten hours 8 to 17. sunCurve divides a day's radiation by 10, so a change of these
// limits must change that divisor too.
bool isDayHour(int hourOfDay) {
    return hourOfDay > 7 && hourOfDay < 18;
}

// The next value of a smoothed level, as the hourly reader computes it.
float smooth(float level, float t, double factor) {
    // The difference is taken in float, the product in double, and the sum goes back to float;
    // another mix of types could change the last bits. A factor of 0.9 takes a level of 10 to 9
    // when t is 0.
    const float diff = level - t;
    return static_cast<float>(static_cast<double>(t) + static_cast<double>(diff) * factor);
}

// The start values lie far outside the temperatures handled here, so the first counted hour of
// each day part replaces them.
struct Extremes {
    float dayMax = -1000, dayMin = 1000, nightMax = -1000, nightMin = 1000;
};

// Extremes of the temperature smoothed with coefficient -|a| (raw when |a| is 0), after one year of lead-in.
Extremes smoothedExtremes(const std::vector<int> &tenths, float magnitude) {
    Extremes e;
    const double factor = dm::exp(static_cast<double>(-magnitude));
    float level = 0;
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < kHours; ++i) {
            const float t = temperatureOf(tenths[static_cast<size_t>(i)]);
            // A magnitude of 0 gives factor 1, with which smooth would hold the level at its start
            // value 0 for ever; the raw temperature therefore needs its own case. The level runs
            // on from the last hour of the first pass into the second, as if the year followed
            // itself.
            level = magnitude == 0.0f ? t : smooth(level, t, factor);
            if (pass == 0)
                continue;
            if (isDayHour(i % 24)) {
                e.dayMax = std::max(e.dayMax, level);
                e.dayMin = std::min(e.dayMin, level);
            } else {
                e.nightMax = std::max(e.nightMax, level);
                e.nightMin = std::min(e.nightMin, level);
            }
        }
    return e;
}

// Rounds instead of truncating, since 21.3 as a float is slightly less than 21.3 and a cast would
// give 212 instead of 213.
int tenthsOf(float v) {
    return static_cast<int>(std::nearbyint(static_cast<double>(v) * 10.0));
}

// A quartic (or lower) weighted least-squares fit of y over x, in powers of x.
std::array<double, 5> fitPolynomial(const std::vector<double> &x, const std::vector<double> &w,
                                    const std::vector<double> &y, int degree) {
    // The fit is made in u = (x - mean) / scale, with the weighted mean and standard deviation of
    // x. Powers up to the eighth of raw temperatures would differ so much in size that the
    // equations would lose accuracy.
    double sw = 0, mean = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        sw += w[i];
        mean += w[i] * x[i];
    }
    mean /= sw;
    double var = 0;
    for (size_t i = 0; i < x.size(); ++i)
        var += w[i] * (x[i] - mean) * (x[i] - mean);
    double scale = std::sqrt(var / sw);
    // When all x are equal the spread is 0, and a scale of 1 avoids the division by zero below.
    // The negated test also catches NaN.
    if (!(scale > 0.0))
        scale = 1.0;
    const size_t n = static_cast<size_t>(degree) + 1;
    std::vector<std::vector<double>> a(n, std::vector<double>(n, 0.0));
    std::vector<double> b(n, 0.0);
    for (size_t i = 0; i < x.size(); ++i) {
        const double u = (x[i] - mean) / scale;
        // The normal equations need u to the power r + c, which reaches 8 for degree 4. A higher
        // degree would read past this array and write past the five coefficients returned.
        double pu[9] = {1.0};
        for (int k = 1; k < 9; ++k)
            pu[k] = pu[k - 1] * u;
        for (size_t r = 0; r < n; ++r) {
            b[r] += w[i] * pu[r] * y[i];
            for (size_t c = 0; c < n; ++c)
                a[r][c] += w[i] * pu[r + c];
        }
    }
    // Gaussian elimination with partial pivoting.
    for (size_t col = 0; col < n; ++col) {
        size_t pivot = col;
        for (size_t r = col + 1; r < n; ++r)
            if (std::fabs(a[r][col]) > std::fabs(a[pivot][col]))
                pivot = r;
        // The right-hand side must change places together with its row, or the equations no longer
        // belong to their values.
        std::swap(a[col], a[pivot]);
        std::swap(b[col], b[pivot]);
        // A zero pivot means that the points cannot determine this coefficient, for example a
        // straight line through points that all have the same x. Dividing by it would fill the
        // result with infinities or NaN.
        if (a[col][col] == 0.0)
            throw std::runtime_error("sun-table fit: singular system");
        for (size_t r = col + 1; r < n; ++r) {
            const double f = a[r][col] / a[col][col];
            for (size_t k = col; k < n; ++k)
                a[r][k] -= f * a[col][k];
            b[r] -= f * b[col];
        }
    }
    std::vector<double> coef(n);
    // Back substitution from the last unknown up. The decrement sits in the test because i is
    // unsigned and would never be less than 0.
    for (size_t i = n; i-- > 0;) {
        double s = b[i];
        for (size_t k = i + 1; k < n; ++k)
            s -= a[i][k] * coef[k];
        coef[i] = s / a[i][i];
    }
    // Expand sum a_k ((x - mean) / scale)^k into powers of x.
    auto power = [](double base, size_t e) {
        // An exponent of 0 gives 1 even for base 0, which the expansion needs when the mean is 0.
        double r = 1.0;
        for (size_t i = 0; i < e; ++i)
            r *= base;
        return r;
    };
    std::array<double, 5> p{};
    for (size_t k = 0; k < n; ++k) {
        // With mean 10 and scale 2, a coefficient of 3 for k = 1 gives ak = 1.5, which adds 1.5 to
        // p[1] and -15 to p[0]: 3 (x - 10) / 2 = 1.5 x - 15. Coefficients above the fitted degree
        // stay 0, so evaluate can use all five.
        const double ak = coef[k] / power(scale, k);
        double binom = 1.0; // C(k, j)
        for (size_t j = 0; j <= k; ++j) {
            p[j] += ak * binom * power(-mean, k - j);
            // Steps from C(k, j) to C(k, j + 1). For k = 4 the values are 1, 4, 6, 4, 1, and each
            // division comes out even.
            binom = binom * static_cast<double>(k - j) / static_cast<double>(j + 1);
        }
    }
    return p;
}

double evaluate(const std::array<double, 5> &p, double x) {
    return (((p[4] * x + p[3]) * x + p[2]) * x + p[1]) * x + p[0];
}

// The curve of one face and radiation kind: every day-part hour gets the day's irradiation on the face
// divided by the ten day-part hours, placed at the hour's temperature.
std::array<float, 9> sunCurve(const std::vector<int> &tenths, const std::vector<double> &faceHourly) {
    // The sum takes all 24 hours, so radiation before 8 and from 18 on is also shared out over the
    // ten day-part hours.
    std::vector<double> daily(kDays, 0.0);
    for (int i = 0; i < kHours; ++i)
        daily[static_cast<size_t>(i / 24)] += faceHourly[static_cast<size_t>(i)];
    // 1-K bins of the day-part hours' temperatures.
    std::vector<int> dayTenths;
    std::vector<double> binSum(141, 0.0), binCount(141, 0.0); // -70 .. 70 °C
    for (int i = 0; i < kHours; ++i) {
        if (!isDayHour(i % 24))
            continue;
        const int t10 = tenths[static_cast<size_t>(i)];
        dayTenths.push_back(t10);
        // Index 70 is 0 °C: -12 tenths give floor(-1.2 + 0.5) = -1 and index 69. The index is not
        // checked here, so tenths must lie from -705 to 704; climateBody has thrown on anything
        // past about 50 °C before it calls this.
        const int bin = static_cast<int>(std::floor(t10 / 10.0 + 0.5)) + 70;
        binSum[static_cast<size_t>(bin)] += daily[static_cast<size_t>(i / 24)] / 10.0;
        binCount[static_cast<size_t>(bin)] += 1.0;
    }
    std::vector<double> x, w, y;
    for (int b = 0; b < 141; ++b)
        if (binCount[static_cast<size_t>(b)] > 0) {
            // Each filled bin becomes one point: its centre, its number of hours as weight and its
            // mean irradiation. Empty bins are left out, as their mean would be 0 / 0.
            x.push_back(b - 70.0);
            w.push_back(binCount[static_cast<size_t>(b)]);
            y.push_back(binSum[static_cast<size_t>(b)] / binCount[static_cast<size_t>(b)]);
        }
    std::sort(dayTenths.begin(), dayTenths.end());
    auto halfDegree = [](double t) { return std::floor(2.0 * t + 0.5) / 2.0; };
    // The breaks are about the 1st and 99th percentiles, so a few extreme hours do not stretch the
    // curve. Of 3650 sorted values they are entries 36 and 3613, rounded to half degrees.
    const double low = halfDegree(dayTenths[dayTenths.size() / 100] / 10.0);
    const double high = halfDegree(dayTenths[dayTenths.size() * 99 / 100] / 10.0);
    // The highest degree whose curve stays at or above zero between the breaks.
    std::array<double, 5> p{};
    // Degree 0 is the weighted mean of y, which cannot be negative for radiation that is not, so
    // the search ends with a usable curve. The 1e-9 in the inner loop keeps the upper break among
    // the tested points although t gathers rounding errors.
    for (int degree = 4; degree >= 0; --degree) {
        p = fitPolynomial(x, w, y, degree);
        bool nonNegative = true;
        for (double t = low; t <= high + 1e-9; t += 0.1)
            if (evaluate(p, t) < 0.0)
                nonNegative = false;
        if (nonNegative)
            break;
    }
    // Order of the nine values: lower break, value there, upper break, value there, then the
    // coefficients from the constant term up. Radiation is divided by the engine's scale, so 86
    // W/m² is stored as 1000; the breaks stay in °C.
    std::array<float, 9> item{};
    item[0] = static_cast<float>(low);
    item[1] = static_cast<float>(std::max(0.0, evaluate(p, low)) / kSunValueScale);
    item[2] = static_cast<float>(high);
    item[3] = static_cast<float>(std::max(0.0, evaluate(p, high)) / kSunValueScale);
    for (int k = 0; k < 5; ++k)
        item[static_cast<size_t>(4 + k)] = static_cast<float>(p[static_cast<size_t>(k)] / kSunValueScale);
    return item;
}

// Writes one 16-bit code per character and a 0 as end mark, with no length in front. ASCII keeps
// its own code.
void appendStringField(plat::BinaryWriter &out, const std::string &utf8) {
    static constexpr struct {
        const char *letter;
        std::int16_t code;
    } swedish[] = {{"å", 26}, {"ä", 27}, {"ö", 28}, {"Å", 29}, {"Ä", 30}, {"Ö", 31}};
    for (size_t i = 0; i < utf8.size();) {
        bool done = false;
        for (const auto &s : swedish) {
            const std::string_view l(s.letter);
            // Each Swedish letter is two bytes in UTF-8, so the whole sequence is compared and i
            // moves on by its length.
            if (utf8.compare(i, l.size(), l) == 0) {
                out.writeInt16(s.code);
                i += l.size();
                done = true;
                break;
            }
        }
        if (done)
            continue;
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        // Control characters are refused because 26 to 31 stand for the Swedish letters and 0 ends
        // the field. A byte of 0x80 or more here belongs to a letter that has no code in the
        // table.
        if (c >= 0x80 || c < 0x20)
            throw std::runtime_error("a climate-file text may hold ASCII and å ä ö Å Ä Ö only: " + utf8);
        out.writeInt16(static_cast<std::int16_t>(c));
        ++i;
    }
    out.writeInt16(0);
}

std::string cp1252(const std::string &utf8) {
    bool lossy = false;
    std::string s = plat::utf8ToCp1252(utf8, &lossy);
    if (lossy)
        throw std::runtime_error("text without a Windows-1252 form: " + utf8);
    return s;
}

} // namespace

// Works on the scaled whole number, so the result does not depend on the locale. -3.25 with one
// decimal becomes -33 and then -3.3.
std::string fixed(double value, int decimals, char sign) {
    double scale = 1.0;
    for (int k = 0; k < decimals; ++k)
        scale *= 10.0;
    const long long n = std::llround(value * scale);
    // The sign follows the rounded number, so -0.04 with one decimal gives 0.0 and not -0.0.
    std::string s = n < 0 ? "-" : "";
    const long long a = n < 0 ? -n : n;
    const long long whole = static_cast<long long>(a / static_cast<long long>(scale));
    s += std::to_string(whole);
    if (decimals > 0) {
        std::string frac = std::to_string(a - whole * static_cast<long long>(scale));
        s += sign;
        // Puts back the leading zeros that to_string drops: 59.05 with three decimals is 59050,
        // whose remainder 50 must be written as 050.
        s += std::string(static_cast<size_t>(decimals) - frac.size(), '0') + frac;
    }
    return s;
}

namespace {

void appendInt(std::string &out, int v) {
    char buf[16];
    int n = 0;
    const bool negative = v < 0;
    // Negating as unsigned also works for the smallest int, whose positive value does not fit in
    // an int.
    unsigned u = negative ? 0u - static_cast<unsigned>(v) : static_cast<unsigned>(v);
    // The digits come out lowest first and are read backwards below. The test stands at the end so
    // that 0 still gives one digit.
    do {
        buf[n++] = static_cast<char>('0' + u % 10);
        u /= 10;
    } while (u);
    if (negative)
        out += '-';
    while (n)
        out += buf[--n];
}

} // namespace

std::string hourlyFileBytes(const SiteSeries &s) {
    std::string head = "Synthetic climate, not measured: " + s.name + " (synthetic), made by " +
                       kGeneratorVersion + " from published monthly normals; see Climate/README.md" + kCrLf;
    // A negative radiation target means that none was set and is written as a dash.
    head += "site;" + s.name + " (synthetic);latitude;" + fixed(s.latitude, 3) + ";longitude east;" +
            fixed(s.longitude, 3) + ";weather of;" + s.weatherOf + ";seed;" + hex64(s.seed) +
            ";global horizontal kWh/m2 per year;" +
            (s.ghiTarget < 0 ? std::string("-") : fixed(s.ghiTarget, 1)) + ";monthly mean temperatures";
    for (double t : s.targets)
        head += ";" + fixed(t, 4);
    head += kCrLf;
    head +=
        std::string("month;day;day of year;hour (start, UTC+1);;;temperature C;global horizontal Wh/m2;;;") +
        "direct horizontal Wh/m2;diffuse horizontal Wh/m2" + kCrLf;
    // The header may name places with å, ä, ö; the hour lines are plain ASCII.
    std::string text = cp1252(head);
    // Room for about 40 bytes per hour line, to spare repeated copying; the string still grows if
    // a line is longer.
    text.reserve(text.size() + 40 * static_cast<size_t>(kHours));
    for (int i = 0; i < kHours; ++i) {
        // Day and month count from 0 here and from 1 in the file. Hour 744 is day 31, so its line
        // starts with 2;1;32;0 for the first hour of 1 February.
        const int day = i / 24;
        const int month = monthOfDay(day);
        const size_t k = static_cast<size_t>(i);
        appendInt(text, month + 1);
        text += ';';
        appendInt(text, day - firstDayOfMonth(month) + 1);
        text += ';';
        appendInt(text, day + 1);
        text += ';';
        appendInt(text, i % 24);
        text += ";;;";
        const int t = s.tenths[k];
        // The sign is written apart from the digits, because -5 tenths divided by 10 is 0 and
        // would lose it. The line then holds -0,5.
        if (t < 0)
            text += '-';
        appendInt(text, std::abs(t) / 10);
        text += ',';
        appendInt(text, std::abs(t) % 10);
        text += ';';
        appendInt(text, s.radiation.global[k]);
        text += ";;;";
        appendInt(text, s.radiation.direct[k]);
        text += ';';
        appendInt(text, s.radiation.diffuse[k]);
        text += kCrLf;
    }
    return text;
}

std::string statisticsFileBytes(const std::vector<int> &tenths) {
    // [part 0 all, 1 day, 2 night][class + 100][column 0 year, 1..12 months]
    std::vector<std::array<int, 13>> hours(3 * 201, std::array<int, 13>{});
    for (int i = 0; i < kHours; ++i) {
        const int c = classOf(temperatureOf(tenths[static_cast<size_t>(i)]));
        if (c < -100 || c > 100)
            throw std::runtime_error("a temperature outside -50.25 .. 50.25 °C");
        const int month = monthOfDay(i / 24) + 1;
        // Each hour is counted twice, once among all hours and once in its day or night part.
        // Class 43 of the day part is row 1 * 201 + 43 + 100 = 344.
        for (int part : {0, isDayHour(i % 24) ? 1 : 2}) {
            auto &row = hours[static_cast<size_t>(part * 201 + c + 100)];
            row[0] += 1;
            row[static_cast<size_t>(month)] += 1;
        }
    }
    std::string text;
    for (int part = 0; part < 3; ++part)
        for (int c = -100; c <= 100; ++c) {
            // Empty classes are written too, so the text has 603 lines of 14 columns. Nothing
            // marks where a part begins; a reader can only tell from the position.
            text += fixed(c / 2.0, 1);
            for (int v : hours[static_cast<size_t>(part * 201 + c + 100)]) {
                text += '\t';
                appendInt(text, v);
            }
            text += kCrLf;
        }
    return text;
}

qel::SunTableFileData climateBody(const std::vector<int> &tenths, const Radiation &radiation,
                                  const SiteSun &sun) {
    qel::SunTableFileData body;
    body.KlmHeader.at(0) = 0;
    body.KlmHeader.at(1) = 0;

    // Hours per class of levels 1 to 5, counted in the second of two passes over the year.
    float level[6] = {};
    double factor[6] = {};
    for (int k = 2; k <= 5; ++k)
        factor[k] = dm::exp(static_cast<double>(kLevelCoefficient[k - 2]));
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < kHours; ++i) {
            const float t = temperatureOf(tenths[static_cast<size_t>(i)]);
            const int part = isDayHour(i % 24) ? 1 : 2;
            for (int k = 1; k <= 5; ++k) {
                // Level 1 is the raw temperature; the others keep their value from pass to pass,
                // so the second pass starts from a settled level.
                level[k] = k == 1 ? t : smooth(level[k], t, factor[k]);
                if (pass == 0)
                    continue;
                const int c = classOf(level[k]);
                if (c < -100 || c > 100)
                    throw std::runtime_error("a temperature level outside -50.25 .. 50.25 °C");
                // Only parts 1, day, and 2, night, are counted here. The signed class itself is
                // the index, without the shift by 100 that the statistics table uses.
                body.TempLevelHours.at(part).at(k).at(c) += 1;
            }
        }

    // Rows 0..40: extremes of ever more smoothed temperatures. Row 0 is the hourly temperature, rows 10,
    // 20, 30, 40 are levels 2 to 5; row 10k + i lies between them as the heaviness of the building does
    // in the run's choice of row.
    static constexpr double bandHigh[4] = {0.2, 0.069, 0.024, 0.0083};
    static constexpr double bandLow[4] = {0.069, 0.024, 0.0083, 0.0029};
    int previous[5] = {};
    for (int row = 0; row <= 40; ++row) {
        float magnitude = 0.0f;
        if (row > 0) {
            // Row 14 has band 1 and i = 4, which gives 0.069 - 4 / 9 * 0.045 = 0.049. For i = 10
            // the formula would run past the lower end of the band, so the base rows take the
            // table value itself.
            const int band = (row - 1) / 10;
            const int i = row - 10 * band;
            magnitude = i == 10
                            ? static_cast<float>(bandLow[band])
                            : static_cast<float>(bandHigh[band] - i / 9.0 * (bandHigh[band] - bandLow[band]));
        }
        const Extremes e = smoothedExtremes(tenths, magnitude);
        // Columns 1 to 4 are day maximum, night maximum, day minimum and night minimum; 0 is
        // unused. Rounding comes first, so that rows are compared by the values that are stored.
        int v[5] = {0, tenthsOf(e.dayMax), tenthsOf(e.nightMax), tenthsOf(e.dayMin), tenthsOf(e.nightMin)};
        if (row > 0) {
            // A heavier row never has wider extremes than a lighter one.
            v[1] = std::min(v[1], previous[1]);
            v[2] = std::min(v[2], previous[2]);
            v[3] = std::max(v[3], previous[3]);
            v[4] = std::max(v[4], previous[4]);
        }
        for (int col = 1; col <= 4; ++col) {
            // The test is on rounded tenths, so an extreme of 0.04 °C also counts as 0.
            if (row % 10 == 0 && v[col] == 0)
                throw std::runtime_error("an extreme of a base row is 0 °C, which the run cannot stretch");
            body.ClimateTempTable.at(col).at(row) = static_cast<float>(v[col] / 10.0);
            // Keeps the limited value, so a limit set by one row holds for all rows after it.
            previous[col] = v[col];
        }
    }

    // Sun table 2: kind 1 direct, 2 diffuse; faces horizontal, south, east, west, north.
    body.SunTableChoice = 2;
    std::vector<double> face(kHours);
    for (int kind = 1; kind <= 2; ++kind)
        for (int b = 0; b <= 4; ++b) {
            for (size_t i = 0; i < static_cast<size_t>(kHours); ++i) {
                // Face b = 1 is south but has index 0 in faceRatio, hence b - 1. The direct part
                // is scaled by that hour's ratio, while a vertical face gets half the horizontal
                // diffuse radiation, the share from an evenly bright sky.
                if (kind == 1)
                    face[i] = b == 0 ? radiation.direct[i]
                                     : radiation.direct[i] * sun.faceRatio[static_cast<size_t>(b - 1)][i];
                else
                    face[i] = b == 0 ? radiation.diffuse[i] : 0.5 * radiation.diffuse[i];
            }
            const std::array<float, 9> item = sunCurve(tenths, face);
            // Index -4 holds the lower break and index 0 the constant term of the curve.
            for (int c = -4; c <= 4; ++c)
                body.SunTable.at(2).at(kind).at(b).at(c) = item[static_cast<size_t>(c + 4)];
        }
    return body;
}

// The fields have no tags, so their order and widths are the format; changing one moves everything
// after it.
std::string climateHeaderBytes(const ClimateHeader &h) {
    plat::BinaryWriter out;
    appendStringField(out, h.id);
    out.writeFloat(h.latitude);
    // Written as it comes: the caller has already made east negative.
    out.writeFloat(h.longitudeStored);
    out.writeFloat(h.annualMean);
    appendStringField(out, h.name);
    appendStringField(out, h.description);
    out.writeInt16(0);     // type code
    out.writeFloat(-1.0f); // altitude not given
    out.writeFloat(0.3f);  // humidity: standard
    out.writeFloat(-1.0f); // no station
    // These zeros, the region code and the four short zeros fill 22 bytes that must stay, or the
    // text fields after them would start in the wrong place.
    for (int i = 0; i < 3; ++i)
        out.writeInt32(0);
    out.writeInt16(0); // region code
    for (int i = 0; i < 4; ++i)
        out.writeInt16(0);
    appendStringField(out, "SYNTHETIC");
    appendStringField(out, kGeneratorVersion);
    appendStringField(out, "seed " + hex64(h.seed));
    appendStringField(out, "inputs: datagen/inputs");
    appendStringField(out, "extremes of one synthetic year, not design data");
    return out.bytes();
}

// The sum is kept in whole tenths and is therefore exact, with one rounding step left to the
// divisions. An empty series gives 0 / 0, which is NaN.
double annualMean(const std::vector<int> &tenths) {
    long long sum = 0;
    for (int t : tenths)
        sum += t;
    return static_cast<double>(sum) / 10.0 / static_cast<double>(tenths.size());
}

namespace {

// The series must not be empty, since the end iterator would then be dereferenced.
int extremeTenths(const std::vector<int> &tenths, bool highest) {
    return highest ? *std::max_element(tenths.begin(), tenths.end())
                   : *std::min_element(tenths.begin(), tenths.end());
}

} // namespace

std::string energyLibraryBytes(const std::vector<LibrarySite> &sites) {
    std::string text =
        std::string("' Energy reference climates of QEL: SYNTHETIC values, not measured.") + kCrLf +
        "' Made by " + kGeneratorVersion + " from published monthly normals; see Climate/README.md." + kCrLf +
        "' name, annual mean, four empty fields, highest and lowest hourly temperature of the year" + kCrLf +
        "' The highest and lowest are those of one synthetic year: not design data." + kCrLf;
    // Each site must point to a filled series. The five tabs in a row enclose the four empty
    // fields.
    for (const LibrarySite &s : sites)
        text += s.name + '\t' + fixed(annualMean(*s.tenths), 1) + "\t\t\t\t\t" +
                fixed(extremeTenths(*s.tenths, true) / 10.0, 1) + '\t' +
                fixed(extremeTenths(*s.tenths, false) / 10.0, 1) + kCrLf;
    // The library never loads its last line.
    text += std::string("' end of the synthetic energy reference climates") + kCrLf;
    return cp1252(text);
}

std::string ashraeLibraryBytes(const std::vector<LibrarySite> &sites) {
    // The file has no room for comments: the country line says that the percentiles are those of one
    // synthetic year.
    std::string text = std::string("1\t") + kAshraeCountry + "\t" + kCrLf;
    for (const LibrarySite &s : sites) {
        // All 47 fields start as 0, so a column that is not set below is still present and the
        // later ones keep their places.
        std::vector<std::string> field(47, "0");
        field[0] = "2";
        field[1] = s.name;
        field[2] = "0"; // no station number
        field[3] = fixed(s.longitude, 3);
        field[4] = fixed(s.latitude, 3);
        field[5] = "-1"; // elevation not given
        field[6] = "";
        field[7] = "0"; // no period of record
        // Fields 8 and 9 take the cold side at 0.4 % and 1 %, fields 25, 27 and 29 the warm side
        // at 0.4 %, 1 % and 2 %.
        field[8] = fixed(coldQuantile(*s.tenths, 0.004), 1);
        field[9] = fixed(coldQuantile(*s.tenths, 0.01), 1);
        field[25] = fixed(warmQuantile(*s.tenths, 0.004), 1);
        field[27] = fixed(warmQuantile(*s.tenths, 0.01), 1);
        field[29] = fixed(warmQuantile(*s.tenths, 0.02), 1);
        field[46] = fixed(annualMean(*s.tenths), 1);
        for (size_t i = 0; i < field.size(); ++i)
            text += (i ? "\t" : "") + field[i];
        text += kCrLf;
    }
    return cp1252(text);
}

std::string averageYearLibraryBytes(const std::vector<LibrarySite> &sites) {
    std::string text = std::string("' Average-year sites of QEL: SYNTHETIC values, not measured; see "
                                   "Climate/README.md.") +
                       kCrLf + "' name, second name, station, latitude, longitude east, elevation, n1, n2" +
                       kCrLf;
    // n1 is the annual mean and n2 the fixed value -99; station 0 and elevation -1 are the same
    // for every site.
    for (const LibrarySite &s : sites)
        text += s.name + "\tsynthetic\t0\t" + fixed(s.latitude, 3) + '\t' + fixed(s.longitude, 3) + "\t-1\t" +
                fixed(annualMean(*s.tenths), 1) + "\t-99" + kCrLf;
    return cp1252(text);
}

} // namespace climgen
