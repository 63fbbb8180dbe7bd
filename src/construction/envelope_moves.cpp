/*
 * Works out the smaller envelope inputs from plain values: texts and numbers come in, and texts,
 * points, lists of writes or changed arrays go out. The window-type list is split in three: one
 * function picks the destination, the next decides what is written there, and the last carries it
 * out on a window array and its modes. Only swapFacades and applyWindowListWrites change what the
 * caller passes in; the others return new values.
 */
#include "construction/envelope_moves.h"

#include "common/number_input.h"
#include "common/services.h"
#include "platform/vb.h"

#include <cmath>
#include <limits>

namespace qel {

// ---- Facade swap ---------------------------------------------------------------------------------

std::array<int, 4> facadeSwapSource(int SwapChoice) {
    // Facade index 0 south, 1 east, 2 west, 3 north.
    switch (SwapChoice) {
    // Read each entry as "new facade takes from old": here the new south takes the old east, and
    // the new west (index 2) takes the old south (0).
    case 2:
        return {1, 3, 0, 2};
    case 3:
        return {3, 2, 1, 0};
    // A choice other than 2 or 3 turns like choice 1.
    default:
        return {2, 0, 3, 1};
    }
}

void swapFacades(int SwapChoice, EnvelopeValues &w) {
    const std::array<int, 4> from = facadeSwapSource(SwapChoice);
    // The rows move in a cycle, so reading from w itself would pick up rows already overwritten.
    const EnvelopeValues old = w;
    for (int d = 0; d <= 3; ++d) {
        for (int q = 0; q <= 3; ++q) {
            w.Window(d, q) = old.Window(from[d], q);
            w.Wall(d, q) = old.Wall(from[d], q);
        }
        w.PortArea(d) = old.PortArea(from[d]);
        w.PortUVal(d) = old.PortUVal(from[d]);
    }
}

// ---- Orientation ---------------------------------------------------------------------------------

std::string stepAngle(const std::string &Vadestr, int step, const Services &services) {
    // Only the limit in the step's direction applies: "44.5" with step 1 gives 45, while "60" with
    // step -1 gives 59.
    double a = NumValue(Vadestr, services) + step;
    if (step < 0 && a < -45)
        a = -45;
    if (step > 0 && a > 45)
        a = 45;
    return vb::CStr(a, services.numberFormat().decimalSign);
}

std::optional<OrientationSketch> orientationSketch(const std::string &Vadestr, const Services &services) {
    if (Vadestr.empty())
        return std::nullopt;
    const double a = NumValue(Vadestr, services);
    // The negated test refuses NaN as well as huge angles.
    if (!(std::abs(a) < 1e6))
        return std::nullopt;
    // Four whole turns are added because fmod keeps the sign: -30 becomes 1410, then 330, and
    // passes. Only this test uses the rounded angle, so 45.4 is still drawn, at 45.4.
    const double m = std::fmod(vb::roundHalfEven(a + 1440), 360.0);
    if (m > 45 && m < 315)
        return std::nullopt;
    constexpr double pi = 3.1416;
    // The calculation turns the south facade west for a positive angle: clockwise on a map with north up.
    const double r = -a / 180 * pi;
    OrientationSketch s;
    for (int i = 0; i < 4; ++i) {
        // Corners run anticlockwise from the north-east, a quarter turn apart; at angle 0 corner 0
        // is about (283, 283).
        const double t = pi / 4 + i * pi / 2 + r;
        s.corner[i] = {400 * std::cos(t), 400 * std::sin(t)};
    }
    s.northLabel = {550 * std::cos(pi / 2 + r), 550 * std::sin(pi / 2 + r)};
    s.southLabel = {500 * std::cos(r - pi / 2), 500 * std::sin(r - pi / 2)};
    return s;
}

// ---- Window-type list ----------------------------------------------------------------------------

double windowTypeValue(const std::string &text, const Services &services) {
    // The search skips the first character so that a leading minus stays a sign. "1.0-1.4" gives
    // 1.2.
    const std::size_t dash = text.find('-', 1);
    if (dash == std::string::npos)
        return NumValue(text, services);
    return (NumValue(text.substr(0, dash), services) + NumValue(text.substr(dash + 1), services)) / 2;
}

WindowListTarget windowListTarget(std::int16_t EnvelopeFormsOpen) {
    // The window dialog's bit is tested first, so it wins when both are open (value 3).
    if (EnvelopeFormsOpen & 1)
        return WindowListTarget::WindowDialog;
    if (EnvelopeFormsOpen & 2)
        return WindowListTarget::BuildingDialog;
    return WindowListTarget::ProjectModel;
}

WindowListWrites windowListWrites(WindowListTarget target, int q, const std::array<bool, 4> &ticked) {
    WindowListWrites wr;
    const bool differ = !(ticked[0] == ticked[1] && ticked[1] == ticked[2] && ticked[2] == ticked[3]);
    wr.facade = ticked;
    if (target == WindowListTarget::WindowDialog) {
        // Differing ticks need a box per facade, hence mode 4. With equal ticks only q 1 selects
        // the common mode, and the common box is written only if all four are ticked.
        if (differ) {
            wr.modeOption = 4;
        } else if (q == 1) {
            wr.modeOption = 1;
            wr.commonBox = ticked[0];
        }
    } else {
        wr.perFacadeModes = differ;
    }
    return wr;
}

void applyWindowListWrites(const WindowListWrites &wr, int q, float x,
                           BoundedArray<float, 0, 4, 0, 4> &Window, BoundedArray<std::int16_t, 0, 3> &Kind) {
    // Both groups switch, whichever q is written; facades not ticked keep their values.
    if (wr.perFacadeModes)
        Kind(1) = Kind(2) = 4;
    for (int f = 0; f <= 3; ++f)
        if (wr.facade[f])
            Window(f, q) = x;
}

// ---- Building type and climate zone ------------------------------------------------------------------

int listEntryOf(int stored, int entries) {
    return stored >= 0 && stored < entries ? stored : 0;
}

std::optional<float> zoneRequirementOf(int zone) {
    switch (zone) {
    case 1:
        return 2.0f;
    case 2:
        return 1.0f;
    case 3:
        return 0.0f;
    default:
        return std::nullopt;
    }
}

// ---- Internal-mass curve -------------------------------------------------------------------------

std::optional<std::vector<std::array<double, 2>>> internalMassCurve(const std::string &kurvfaktor) {
    const double k = LeadingNumber(kurvfaktor);
    std::vector<std::array<double, 2>> points;
    for (int t = 0; t <= 10; ++t)
        points.push_back({double(t), 10 * std::exp(-k * t)});
    // The rise starts from the value at hour 10, so the two halves join: with k = 0.1 that is
    // 3.68, and hour 11 gives 4.63.
    const double y10 = points.back()[1];
    for (int t = 11; t <= 24; ++t)
        points.push_back({double(t), y10 + 10 - 10 * std::exp(-k * (t - 10))});
    // A strongly negative factor makes the exponential overflow; the negated test catches infinity
    // and NaN too.
    for (const auto &p : points)
        if (!(std::abs(p[1]) <= std::numeric_limits<float>::max()))
            return std::nullopt;
    return points;
}

} // namespace qel
