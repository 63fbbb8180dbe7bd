#include "results/co_energy_formatters.h"

#include "common/format_pattern.h"
#include "results/result_formatters.h"

#include <cmath>

namespace qel::coenergy {

// The limits are compared as doubles, as the figure meets them: 0.01 read as a single lies just below
// a hundredth and counts as no money.
std::string Fstr(float v, const NumberFormat &format) {
    const double a = std::fabs(v);
    return Format(v, PatternBySize(a, {"0", "0.00", "0.0", "0.0E+00", "0"}), format);
}

namespace {

// Fstr for the shared texts: a single passes through a double unchanged.
std::string figure(double v, const NumberFormat &format) {
    return Fstr(static_cast<float>(v), format);
}

} // namespace

std::string FstrX(float v, const NumberFormat &format) {
    const double a = std::fabs(v);
    return Format(v, PatternBySize(a, {"0.0", "0.000", "0.00", "0.00E+00", "0.0"}), format);
}

std::string FstrKr(float v, const NumberFormat &format) {
    const double a = std::fabs(v);
    if (a < 0.01)
        return "0";
    if (a < 10)
        return Format(v, "0.00", format);
    if (a < 1000)
        return Format(v, "0.0", format);
    if (a >= 1000000000000.0)
        return Format(v, "0.0E+00", format);
    const std::string t = Format(v, "0", format);
    const std::size_t L = t.size();
    // Characters are counted from the right, so a minus sign stays in the leading group.
    if (a < 1000000)
        return t.substr(0, L - 3) + " " + t.substr(L - 3, 3);
    if (a < 1000000000)
        return t.substr(0, L - 6) + " " + t.substr(L - 6, 3) + " 000";
    return t.substr(0, L - 9) + " " + t.substr(L - 9, 3) + " 000 000";
}

std::string AFstr(float p, float d, const NumberFormat &format) {
    return WithComparison(figure, p, d, "Wh/m²", format);
}

std::string BFstr(const std::string &sortName, const std::string &fuelShort, float b,
                  const NumberFormat &format) {
    if (b == 0)
        return kNone;
    return FstrX(b, format) + " " + sortName + "/m² " + fuelShort;
}

std::string CFstr(float price, float b, const NumberFormat &format) {
    if (b == 0)
        return kNone;
    return FstrKr(price * b, format) + " kr/m²";
}

std::string DFstr(float s, float d, const NumberFormat &format) {
    return WithSecondNegated(figure, s, d, "Wh/m²", format);
}

} // namespace qel::coenergy
