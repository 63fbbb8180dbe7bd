/*
 * Appends the two fan schedule names to a stamp text behind a marker and parses them back; a
 * weekday name "a;b" with an empty holiday name becomes ";DetaljFan=a\;b;".
 */
#include "project/fan_schedule_names.h"

namespace qel {

namespace {

constexpr std::string_view kMarker = ";DetaljFan=";

void appendEscaped(std::string &out, std::string_view name) {
    for (char c : name) {
        if (c == '\\' || c == ';')
            out += '\\';
        out += c;
    }
}

} // namespace

std::string StampTextWithFanNames(std::string_view stamp, const FanScheduleNames &names) {
    std::string text(stamp);
    if (names[0].empty() && names[1].empty())
        return text;
    text += kMarker;
    appendEscaped(text, names[0]);
    text += ';';
    appendEscaped(text, names[1]);
    return text;
}

std::optional<FanScheduleNames> FanNamesOfStampText(std::string_view text) {
    const size_t at = text.find(kMarker);
    if (at == std::string_view::npos)
        return std::nullopt;
    FanScheduleNames names;
    size_t which = 0;
    for (size_t i = at + kMarker.size(); i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\\') {
            // A backslash with nothing after it means the text was cut off, so no names are
            // returned.
            if (++i == text.size())
                return std::nullopt;
            names[which] += text[i];
        } else if (c == ';') {
            if (++which == names.size())
                return std::nullopt;
        } else {
            names[which] += c;
        }
    }
    // Exactly one unescaped ";" must have been met; without it the second name is missing.
    if (which != 1)
        return std::nullopt;
    return names;
}

} // namespace qel
