#pragma once
// Clock texts and level texts of the schedule editor: minutes after midnight as "hh:mm", a typed clock
// text back to minutes, and a level as the input lines and the level axis show it. Numbers are read and
// written with the services the caller hands over.
#include <cstdint>
#include <string>
#include <string_view>

namespace qel {

class Services;

// Minutes after midnight as two-digit hours, ":" and two-digit minutes: 450 gives "07:30", 1440 "24:00".
// The minutes are rounded to a whole minute first (halves to the even one), so 90.5 gives "01:30", 91.5
// "01:32" and 59.5 "01:00".
std::string Klockslag(double minutes);

// A typed clock text as whole minutes after midnight: "7" is hours (420), "7:30" hours and minutes (450),
// ":90" minutes (90); either decimal sign; halves to the even minute. A result outside the 16-bit range
// beeps and gives 0. No check of 0..1440: the callers check.
std::int16_t Klockslag_till_minuter(std::string_view text, const Services &services);

// A level as text: a whole number (or within a hundredth of one) with no decimals, a level below 0.05
// in scientific form, any other with the given pattern ("0.00", "00.00"); the machine's decimal sign.
std::string Format_Level(double value, std::string_view pattern, const Services &services);

// The shared number reader (NumValue: either decimal sign, 0 for an empty text) and the number patterns
// with the machine's decimal sign, for the code of this area that holds schedules: their headers cannot
// be included together with the schedule's.
double numberOfText(std::string_view text, const Services &services);
std::string formatNumber(double value, std::string_view pattern, const Services &services);

} // namespace qel
