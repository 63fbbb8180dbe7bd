/*
 * Turns phase records into table texts and line segments, appending to the view without clearing
 * it. Both public overloads go through fillFrom, which looks up the record and stops run-time
 * errors, then fill, which writes the row, and drawCourse, which adds the curve. Since each slot
 * has its own error boundary, a fault in one does not keep the next from being drawn.
 */
#include "engine/pattern_view_rows.h"

#include "platform/vb.h"

#include <cmath>

namespace qel {

namespace {

// The row of a current-results record by its start hour h and slot; a marker for a phase that starts
// inside a day part.
struct RowChoice {
    int row;
    bool marker;
};
// The start hour picks the day part and the slot only decides at exactly 0 or 10, where slots 2
// and 4 take the second row of the day part. Slot 2 at hour 0 gives row 1, at 4.5 row 1 with a
// marker, and at 10 row 3. Two slots can get the same row; the later call then replaces the texts.
RowChoice rowOf(float h, int slot) {
    if (h == 0)
        return {slot == 2 ? 1 : slot == 4 ? 3 : 0, false};
    if (h < 10)
        return {1, true};
    if (h == 10)
        return {slot == 2 || slot == 4 ? 3 : 2, false};
    if (h < 24)
        return {3, true};
    return {0, false};
}

void drawCourse(const PatternPhaseRecord &r, std::int32_t colour, PatternView &view) {
    const double h = r.StartHour;
    // Has to be tested before the sign of Direction, as 99 would otherwise count as rising.
    if (r.Direction == 99) {
        // A phase held at one temperature: flat over its length.
        view.lines.push_back({h, r.LowTemp, h + r.Length, r.HighTemp, colour});
        return;
    }
    const bool rising = r.Direction > 0;
    // The curve stops at the limit or at the end of the phase, whichever comes first.
    const double tau = r.TimeToLimit > r.Duration ? r.Duration : r.TimeToLimit;
    const double D = static_cast<double>(r.HighTemp) - r.LowTemp;
    double px = h;
    double py = rising ? r.LowTemp : r.HighTemp;
    // Eleven passes, the first a segment of zero length at the start point. Rising from 18 towards
    // 22 with rate 0.5 and tau = 4, t = 0.5 gives 18 + 4 * (1 - exp(-1)), about 20.5.
    for (double t = 0; t <= 1; t += 0.1) {
        const double x = h + tau * t;
        const double e = std::exp(-static_cast<double>(r.Rate) * tau * t);
        const double y = rising ? r.LowTemp + D * (1 - e) : r.HighTemp - D * (1 - e);
        // Checked before the push, so a point that is not finite never becomes a line, while
        // earlier segments stay.
        if (!std::isfinite(x))
            vb::throwOverflow(x);
        if (!std::isfinite(y))
            vb::throwOverflow(y);
        view.lines.push_back({px, py, x, y, colour});
        px = x;
        py = y;
    }
}

void fill(int refSet, int slot, const PatternPhaseRecord &r, std::int32_t colour,
          const PatternViewScale &scale, PatternView &view) {
    if (refSet == 0) {
        const RowChoice choice = rowOf(r.StartHour, slot);
        if (choice.marker && r.PathCode > 0)
            view.lines.push_back(
                {r.StartHour, scale.top, r.StartHour, scale.bottom, kPatternStartMarkerColour});
        PatternRowTexts &row = view.rows.at(static_cast<std::size_t>(choice.row));
        if (r.PathCode < 1) {
            row = PatternRowTexts{"*", std::string(scale.noPhaseText), "", "", "", "", ""};
            return;
        }
        const bool rising = r.Direction > 0;
        auto num = [&](float v) { return vb::CStr(v, scale.decimalSign); };
        // The values follow the declaration order of PatternRowTexts. All its fields are strings,
        // so a swapped pair would still compile.
        row = PatternRowTexts{vb::CStr(static_cast<std::int32_t>(r.PathCode)),
                              num(r.StartHour),
                              num(rising ? r.LowTemp : r.HighTemp),
                              num(r.EndTemp),
                              num(r.MeanTemp),
                              num(rising ? r.HighTemp : r.LowTemp),
                              num(r.Rate)};
    }
    drawCourse(r, colour, view);
}

template <typename Table>
void fillFrom(int refSet, int slot, double cls, std::int32_t colour, const Table &table,
              const PatternViewScale &scale, PatternView &view) {
    try {
        // The rounding and the lookup stand inside the try, so a class that cannot be converted is
        // caught like one outside the table.
        fill(refSet, slot, table(slot, vb::CInt(cls)), colour, scale, view);
    } catch (const vb::RuntimeError &) {
        // The view shows what was done before the fault.
    }
}

} // namespace

void StorePatternReference(const PatternPhaseState &current, PatternPhaseReference &reference) {
    // Covers the full bounds of the reference table, so nothing of an earlier store remains.
    for (int slot = 1; slot <= 4; ++slot)
        for (int c = -100; c <= 100; ++c)
            reference(slot, c) = current.PatternPhaseTable(slot, c);
}

void FillPatternTemperatures(int refSet, int slot, double cls, std::int32_t colour,
                             const PatternPhaseState &current, const PatternViewScale &scale,
                             PatternView &view) {
    fillFrom(refSet, slot, cls, colour, current.PatternPhaseTable, scale, view);
}

// The overload picks the table, but refSet alone decides whether rows are written.
void FillPatternTemperatures(int refSet, int slot, double cls, std::int32_t colour,
                             const PatternPhaseReference &reference, const PatternViewScale &scale,
                             PatternView &view) {
    fillFrom(refSet, slot, cls, colour, reference, scale, view);
}

void FillPatternClass(double cls, const PatternPhaseState &current, const PatternPhaseReference *reference,
                      const PatternViewScale &scale, PatternView &view) {
    if (reference != nullptr)
        for (int slot = 1; slot <= 4; ++slot)
            FillPatternTemperatures(1, slot, cls, kPatternReferenceColour, *reference, scale, view);
    for (int slot = 1; slot <= 4; ++slot)
        FillPatternTemperatures(0, slot, cls, kPatternCurrentColour, current, scale, view);
}

} // namespace qel
