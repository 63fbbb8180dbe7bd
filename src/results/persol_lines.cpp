/*
 * Turns yearly energies into the window's texts: partValue picks one day type or averages both,
 * group adds day and night into a total, and line formats the figure or a dash.
 */
#include "results/persol_lines.h"

#include "common/format_pattern.h"

#include <optional>

namespace qel {

namespace {

using Table = std::array<std::array<float, 2>, 2>;

std::optional<float> partValue(const PersolInputs &in, const Table &E, int part) {
    if (in.userSplit || in.airSplit) {
        if (!in.computed[0] || !in.computed[1])
            return std::nullopt;
        // Mean of five weekdays and two holidays, with Wh to kWh in the same divisor (7 x 1000):
        // 70000 and 35000 give 420000 / 7000 = 60.
        return (5 * E[0][part] + 2 * E[1][part]) / 7000.0f;
    }
    if (in.currentDayType != 1 && in.currentDayType != 2)
        return std::nullopt;
    const int d = in.currentDayType - 1;
    if (!in.computed[d])
        return std::nullopt;
    return E[d][part] / 1000.0f;
}

std::string line(const char *prefix, std::optional<float> v, const NumberFormat &format) {
    return std::string(prefix) + (v ? Format(*v, "0.0", format) : std::string("-")) + " kWh/m2";
}

// Writes three consecutive entries starting at out, so the caller must leave room for them. If
// either part is missing, the total is missing too.
void group(const PersolInputs &in, const Table &E, std::string *out, const NumberFormat &format) {
    const std::optional<float> day = partValue(in, E, 0);
    const std::optional<float> night = partValue(in, E, 1);
    std::optional<float> total;
    // The total adds the unrounded values.
    if (day && night)
        total = *day + *night;
    out[0] = line("Dag-tid: ", day, format);
    out[1] = line("Natt-tid: ", night, format);
    out[2] = line("Totalt: ", total, format);
}

} // namespace

std::array<std::string, 6> PersolLines(const PersolInputs &in, const NumberFormat &format) {
    std::array<std::string, 6> lines;
    group(in, in.solar, &lines[0], format);
    group(in, in.person, &lines[3], format);
    return lines;
}

} // namespace qel
