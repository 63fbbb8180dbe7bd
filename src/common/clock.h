#pragma once
// The program's view of the date and time, replaceable in tests.
#include <chrono>
#include <string>

namespace qel {

// A local date and time, broken down as the original's date functions return it.
struct LocalTime {
    int year = 1970;
    int month = 1; // 1..12
    int day = 1;   // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    int weekday = 4; // 0 = Sunday .. 6 = Saturday; derived, ignored by fromLocalTime
    bool operator==(const LocalTime &) const = default;
};

// A date and time as the stamps in file names, logs and settings write it; fields are zero-padded
// (year to four digits).
enum class StampForm {
    Digits,       // "YYYYMMDDhhmmss"
    DigitsDashed, // "YYYYMMDD-hhmmss"
    DateTime,     // "YYYY-MM-DD hh:mm:ss"
    SlashedDate,  // "YYYY/MM/DD"
};
std::string DateStamp(const LocalTime &t, StampForm form);

// Conversions in the process's local time zone.
LocalTime toLocalTime(std::chrono::system_clock::time_point t);
// Normalises out-of-range fields as mktime does (13th month = January next year).
std::chrono::system_clock::time_point fromLocalTime(const LocalTime &t);

class Clock {
public:
    virtual ~Clock() = default;
    virtual std::chrono::system_clock::time_point now() const = 0;
    LocalTime localNow() const { return toLocalTime(now()); }
};

class SystemClock : public Clock {
public:
    std::chrono::system_clock::time_point now() const override { return std::chrono::system_clock::now(); }
};

// The one system clock; it has no state, so sharing it is safe.
const Clock &systemClock();

} // namespace qel
