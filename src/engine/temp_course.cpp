/*
 * Evaluates an exponential temperature course in closed form, with its end value, times and mean.
 * Both models first pass their arguments through checkArguments, work in Double, and hand results
 * back through toResult, so a non-finite value becomes a CourseModelFailure. TempCourseWithLimit
 * averages over the whole phase including the time held at the limit, while TempCourseUntilLimit
 * averages over the moving part only.
 */
#include "engine/temp_course.h"

#include "platform/vb.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>

namespace qel {

namespace {

std::string number(double x) {
    std::ostringstream s;
    s << x;
    return s.str();
}

// The reasons, out of line: the courses are evaluated for every class calculation.
[[noreturn]] void failArguments(const char *model, float H, float L, float limit, float D, float b) {
    if (!std::isfinite(H) || !std::isfinite(L) || !std::isfinite(limit))
        throw CourseModelFailure(std::string(model) + ": a temperature of the course is not a number");
    if (!(b > 0) || !std::isfinite(b))
        throw CourseModelFailure(std::string(model) + ": the rate " + number(b) +
                                 " 1/h is not positive (no air flow and storage that give a course)");
    throw CourseModelFailure(std::string(model) + ": the phase duration " + number(D) + " h is negative");
}

[[noreturn]] void failResult(const char *model) {
    throw CourseModelFailure(std::string(model) + ": the course gives no finite value");
}

// Infinity lies above the largest Single, so this one comparison turns away both infinities as
// well as not-a-number.
bool finite(float x) {
    return std::fabs(x) <= std::numeric_limits<float>::max();
}

// Not a number fails every comparison, so the tests below let no such value through.
inline void checkArguments(const char *model, float H, float L, float limit, float D, float b) {
    if (!(finite(H) && finite(L) && finite(limit) && b > 0 && finite(b) && D >= 0 && finite(D)))
        failArguments(model, H, L, limit, D, b);
}

inline float toResult(const char *model, double x) {
    if (!std::isfinite(x))
        failResult(model);
    return vb::toSingle(x);
}

} // namespace

void TempCourseWithLimit(std::int16_t flag, float direction, float H, float L, float limit, float D, float b,
                         TempCourse &out) {
    static constexpr const char *kModel = "TempCourseWithLimit";
    checkArguments(kModel, H, L, limit, D, b);
    out.time = D;
    // No span to move through: the time of -1 marks a course that does not run, and tempHours
    // keeps the caller's value.
    if (H <= L) {
        out.end = L;
        out.mean = L;
        out.time = -1;
        return;
    }
    const double h = H;
    const double l = L;
    // exp(-b D), formed only where the course runs the whole phase.
    double eD = 0;
    bool eDFormed = false;
    const auto decayOverD = [&] {
        if (!eDFormed) {
            eD = std::exp(-double(b) * D);
            eDFormed = true;
        }
        return eD;
    };
    double end = 0;
    double tf = 0; // free-running time
    if (direction > 0) {
        bool reached = false;
        // Only a limit below H is ever reached; at H the logarithm would be of 0. With L 18, H 22,
        // limit 20 and b 0.1, t = -ln(0.5) / 0.1 = 6.93 h. That time is reported even when the
        // phase is shorter: D = 5 ends free-running at 19.57.
        if (limit < H) {
            const double t = -std::log(1 - (limit - l) / (h - l)) / b;
            out.time = toResult(kModel, t);
            if (!(t > D)) {
                end = limit;
                tf = t;
                reached = true;
            }
        }
        if (!reached) {
            end = l + (1 - decayOverD()) * (h - l);
            tf = D;
        }
    } else if (limit > L) {
        const double t = -std::log(1 - (h - limit) / (h - l)) / b;
        out.time = toResult(kModel, t);
        // A limit no more than 0.001 h away counts as reached even in a shorter phase. A limit
        // above H gives a negative t and also ends at the limit.
        if (t > D && t > 0.001) {
            end = h - (1 - decayOverD()) * (h - l);
            tf = D;
        } else {
            end = limit;
            tf = t;
        }
    } else {
        end = h - (1 - decayOverD()) * (h - l);
        tf = D;
    }
    out.end = toResult(kModel, end);
    // In this branch tf is at most D, so D exceeds 0.001 and the division below is never by zero.
    // For the rising example with D = 10, I = 22 * 6.93 - 20 = 132.5; the remaining 3.07 h at 20
    // bring the mean to 19.39.
    if (flag == 0 && tf > 0.001) {
        const double et = tf == D ? decayOverD() : std::exp(-double(b) * tf);
        const double I =
            direction > 0 ? h * tf + (h - l) * (et - 1) / b : h * tf + (h - l) * ((1 - et) / b - tf);
        out.tempHours = toResult(kModel, I);
        out.mean = toResult(kModel, (I + (D - tf) * double(out.end)) / D);
    } else {
        out.mean = out.end;
    }
}

void TempCourseUntilLimit(float direction, float H, float L, float limit, float D, float b, TempCourse &out) {
    static constexpr const char *kModel = "TempCourseUntilLimit";
    checkArguments(kModel, H, L, limit, D, b);
    // Unlike the other model, a course without a span reports time 0 here and leaves the mean
    // untouched.
    if (H - L <= 0) {
        out.end = L;
        out.time = 0;
        return;
    }
    const double h = H;
    const double l = L;
    const double e = std::exp(-double(b) * D);
    double end = 0;
    double t = D;
    double I = 0;
    if (direction > 0) {
        end = l + (1 - e) * (h - l);
        double et = e;
        // The end over the full phase is worked out first; only when it passes the limit is the
        // time solved backwards. The limit then lies below H, so the logarithm's argument is
        // positive.
        if (end > limit) {
            end = limit;
            t = -std::log((h - limit) / (h - l)) / b;
            et = std::exp(-b * t);
        }
        I = (-et * l + (b * t + et - 1) * h + l) / b;
    } else {
        end = h - (1 - e) * (h - l);
        double et = e;
        if (end < limit) {
            end = limit;
            t = -std::log((limit - l) / (h - l)) / b;
            et = std::exp(-b * t);
        }
        I = (-et * h + (et + b * t - 1) * l + h) / b;
    }
    out.end = toResult(kModel, end);
    out.time = toResult(kModel, t);
    // A limit equal to the start, or a phase of 0 h, gives t = 0, where I / t would be 0 / 0.
    // Falling from 22 towards 18 with limit 20 and b 0.1, I = 144.8 over 6.93 h, a mean of 20.89.
    out.mean = t == 0 ? 0.0f : toResult(kModel, I / t);
}

} // namespace qel
