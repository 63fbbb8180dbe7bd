#pragma once
// The schedule-pattern view's content for one outdoor-temperature class: per phase record of the day
// type's 24-hour cycle, the row of figures the view shows and the course it draws, as data; the window
// shows the texts and draws the lines in its graph's scale (x the hour of the cycle, y °C).
#include "engine/temp_course.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qel {

// The reference copy of the phase records that the view's store button makes: slots 1..4 of every class.
using PatternPhaseReference = vb::BoundedArray<PatternPhaseRecord, 1, 4, -100, 100>;
void StorePatternReference(const PatternPhaseState &current, PatternPhaseReference &reference);

// The texts of one row of the view's table, one per column.
struct PatternRowTexts {
    std::string nrtex;     // where the phase was recorded (PathCode), or "*"
    std::string st;        // start hour, or the "no phase" text
    std::string Starttemp; // °C where the course starts
    std::string Stopptemp; // °C at its end
    std::string Aver;      // mean °C
    std::string totemp;    // °C it runs towards
    std::string KURVF;     // rate, 1/h
};

struct PatternLine {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::int32_t colour = 0; // blue·65536 + green·256 + red
};

inline constexpr std::int32_t kPatternStartMarkerColour = 49152; // green
inline constexpr std::int32_t kPatternReferenceColour = 65535;   // yellow
inline constexpr std::int32_t kPatternCurrentColour = 0;         // black

// What the calls for one class leave: rows 0 and 1 belong to day part 1 (hours 0 to 10), rows 2 and 3 to
// day part 2 (hours 10 to 24); a row a call did not fill keeps what it held. Lines in drawing order.
struct PatternView {
    std::array<PatternRowTexts, 4> rows{};
    std::vector<PatternLine> lines;
};

// What the view gives besides the record: the graph's upper and lower temperature (its scale boxes), the
// text shown for a slot without a phase (language text 1329) and the user's decimal sign.
struct PatternViewScale {
    double top = 30;
    double bottom = 15;
    std::string_view noPhaseText;
    std::string_view decimalSign = ".";
};

// One phase slot of class cls (a number, rounded half to even): for the current results (refSet 0) the
// row it belongs to and, for a recorded phase, its start marker and course; for the reference set
// (anything else) the course only, whatever was recorded. A slot or class outside the table ends the call
// quietly with what it had done.
void FillPatternTemperatures(int refSet, int slot, double cls, std::int32_t colour,
                             const PatternPhaseState &current, const PatternViewScale &scale,
                             PatternView &view);
void FillPatternTemperatures(int refSet, int slot, double cls, std::int32_t colour,
                             const PatternPhaseReference &reference, const PatternViewScale &scale,
                             PatternView &view);

// The whole class as the view redraws it: the reference courses first when they are shown, then the
// current results of slots 1 to 4.
void FillPatternClass(double cls, const PatternPhaseState &current, const PatternPhaseReference *reference,
                      const PatternViewScale &scale, PatternView &view);

} // namespace qel
