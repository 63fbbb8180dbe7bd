/*
 * Moves a share b of a day/night solar gain to the other day part, computing in double and
 * narrowing to float on return.
 */
#include "common/solar_day_night_shift.h"

#include "platform/vb.h"

#include <cmath>
#include <limits>

namespace qel {

namespace {

float toSingle(double x) {
    // The negated test also sends NaN to the overflow.
    if (!(std::fabs(x) <= static_cast<double>(std::numeric_limits<float>::max())))
        vb::throwOverflow(x);
    return static_cast<float>(x);
}

} // namespace

DayNight ShiftSolarDayNight(float day, float night, float b, float dayHours, float nightHours) {
    if (!(dayHours > 0) || !(nightHours > 0))
        return {day, night};
    const double d = day;
    const double n = night;
    const double a = toSingle(1.0 - b);
    // Night hours over day hours: what a watt moved from the day is worth at night.
    const double r = static_cast<double>(nightHours) / dayHours;
    double shiftedDay;
    double shiftedNight;
    if ((day >= 0 && night >= 0) || (day <= 0 && night <= 0)) {
        // With 100 by day, 20 by night, b 0.25, 16 day hours and 8 night hours, r is 0.5 and the
        // result is 80 and 60; both pairs total 1760.
        if (std::fabs(d) > std::fabs(n)) {
            shiftedDay = n + a * (d - n);
            shiftedNight = n + b * (d - n) / r;
        } else {
            shiftedDay = d + r * b * (n - d);
            shiftedNight = d + a * (n - d);
        }
    } else {
        // With opposite signs each part gives up b of its whole value.
        shiftedDay = a * d + r * b * n;
        shiftedNight = a * n + b * d / r;
    }
    return {toSingle(shiftedDay), toSingle(shiftedNight)};
}

} // namespace qel
