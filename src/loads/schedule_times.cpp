/*
 * Converts minute counts and levels to text and typed text to numbers, keeping nothing between
 * calls. Klockslag needs only its argument; the other functions read or write numbers through the
 * Services passed in.
 */
#include "loads/schedule_times.h"

#include "common/format_pattern.h"
#include "common/number_input.h"
#include "common/services.h"
#include "platform/vb.h"

#include <cmath>

namespace qel {

std::string Klockslag(double minutes) {
    // Whole minutes first: taking the hours of the unrounded count would give "00:00" for 59.5.
    const double whole = vb::Round(minutes);
    const double hours = vb::Int(whole / 60.0);
    const double rest = whole - hours * 60.0;
    return Format(hours, "00") + ":" + Format(rest, "00");
}

std::int16_t Klockslag_till_minuter(std::string_view text, const Services &services) {
    try {
        const size_t colon = text.find(':');
        double minutes;
        if (colon == std::string_view::npos)
            minutes = NumValue(text, services) * 60.0;
        else if (colon == 0)
            minutes = NumValue(text.substr(1), services);
        else
            minutes =
                NumValue(text.substr(0, colon), services) * 60.0 + NumValue(text.substr(colon + 1), services);
        // CInt throws when the sum does not fit 16 bits: "600:00" makes 36000 minutes, so the
        // handler beeps and 0 comes back.
        return vb::CInt(minutes);
    } catch (const vb::RuntimeError &) {
        services.beep(0);
        return 0;
    }
}

double numberOfText(std::string_view text, const Services &services) {
    return NumValue(text, services);
}

std::string formatNumber(double value, std::string_view pattern, const Services &services) {
    return Format(value, pattern, services.numberFormat());
}

std::string Format_Level(double value, std::string_view pattern, const Services &services) {
    const NumberFormat format = services.numberFormat();
    // Fix cuts towards zero, so only values at or just beyond a whole number pass: 3.004 gives
    // "3", 2.996 goes on to the pattern. 0.004 gives "0" and never reaches the scientific form.
    if (std::fabs(vb::Fix(value) - value) < 0.01)
        return Format(value, "0", format);
    if (value < 0.05)
        return Format(value, "0,00E+00", format);
    return Format(value, pattern, format);
}

} // namespace qel
