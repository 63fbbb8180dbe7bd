/*
 * Writes local times as fixed-layout stamps and converts between time points and calendar fields
 * through the C library, carrying the milliseconds separately because that library counts whole
 * seconds.
 */
#include "common/clock.h"

#include <cstdio>
#include <ctime>

namespace qel {

std::string DateStamp(const LocalTime &t, StampForm form) {
    char text[80];
    switch (form) {
    case StampForm::Digits:
        std::snprintf(text, sizeof text, "%04d%02d%02d%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute,
                      t.second);
        break;
    case StampForm::DigitsDashed:
        std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour,
                      t.minute, t.second);
        break;
    case StampForm::DateTime:
        std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                      t.minute, t.second);
        break;
    case StampForm::SlashedDate:
        std::snprintf(text, sizeof text, "%04d/%02d/%02d", t.year, t.month, t.day);
        break;
    }
    return text;
}

LocalTime toLocalTime(std::chrono::system_clock::time_point t) {
    using namespace std::chrono;
    // floor, unlike a truncating cast, keeps the milliseconds within 0 to 999 before 1970 too:
    // -0.3 s becomes second -1 plus 700 ms.
    auto secs = floor<seconds>(t);
    auto ms = duration_cast<milliseconds>(t - secs).count();
    std::time_t tt = system_clock::to_time_t(secs);
    std::tm tm{};
    localtime_r(&tt, &tm);
    LocalTime out;
    // The C structure counts years from 1900 and months from 0; fromLocalTime undoes both shifts.
    out.year = tm.tm_year + 1900;
    out.month = tm.tm_mon + 1;
    out.day = tm.tm_mday;
    out.hour = tm.tm_hour;
    out.minute = tm.tm_min;
    out.second = tm.tm_sec;
    out.millisecond = static_cast<int>(ms);
    out.weekday = tm.tm_wday;
    return out;
}

std::chrono::system_clock::time_point fromLocalTime(const LocalTime &t) {
    std::tm tm{};
    tm.tm_year = t.year - 1900;
    tm.tm_mon = t.month - 1;
    tm.tm_mday = t.day;
    tm.tm_hour = t.hour;
    tm.tm_min = t.minute;
    tm.tm_sec = t.second;
    // A negative value lets mktime decide whether summer time applies on that date; 0 would
    // declare standard time.
    tm.tm_isdst = -1;
    std::time_t tt = std::mktime(&tm);
    return std::chrono::system_clock::from_time_t(tt) + std::chrono::milliseconds(t.millisecond);
}

const Clock &systemClock() {
    // Built on the first call and kept until the program exits, so callers may hold the reference.
    static const SystemClock clock;
    return clock;
}

} // namespace qel
