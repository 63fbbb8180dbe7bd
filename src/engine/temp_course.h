#pragma once
// The indoor temperature over one phase of the day (the day part or the night part): room air and
// building mass move exponentially from a start towards an equilibrium, T(t) = T∞ + (T0 − T∞)·e^(−b·t),
// and may stop at a limit. Two closed forms of that course, and the recorder that keeps each computed
// phase of each outdoor-temperature class for the schedule-pattern view.
//
// H and L are the higher and the lower of the two temperatures that bound the course: rising
// (direction > 0) starts at L towards H, falling (direction ≤ 0) starts at H towards L. Temperatures °C,
// times h, rates 1/h, temperature-hours °C·h.
//
// A course that cannot be evaluated (a rate that is not positive, a duration below 0, a value that is
// not finite) throws CourseModelFailure with its reason; the run fails at the step boundary instead of
// the program ending.
#include "engine/class_span.h"
#include "platform/offset_array.h"
#include "platform/vb.h"

#include <cstdint>
#include <string>

namespace qel {

class CourseModelFailure : public vb::RuntimeError {
public:
    explicit CourseModelFailure(const std::string &reason) : vb::RuntimeError(5, reason.c_str()) {}
};

// What a model call gives back. The models leave a field as it was where the course says so (the
// temperature-hours when no free-running part is worked out, the mean of a course that does not run), so
// the caller passes the values it holds.
struct TempCourse {
    float end = 0;       // °C at the end of the phase (or at the limit)
    float time = 0;      // h: time to the limit, the duration, or -1 for a course that does not run
    float mean = 0;      // °C
    float tempHours = 0; // °C·h of the free-running part
};

// The course over a whole phase of D hours; once the limit is reached the temperature stays there. flag 0
// asks for the mean and the temperature-hours, any other value gives mean = end.
void TempCourseWithLimit(std::int16_t flag, float direction, float H, float L, float limit, float D, float b,
                         TempCourse &out);

// The course until the limit is reached, or over the whole phase when it is not: time is the
// free-running time and mean the mean over it (0 for no time). tempHours is left as it was.
void TempCourseUntilLimit(float direction, float H, float L, float limit, float D, float b, TempCourse &out);

// One recorded phase.
struct PatternPhaseRecord {
    float PathMarker = 0;
    float Direction = 0; // 1 rising, -1 falling, 99 a constant phase
    float HighTemp = 0;
    float LowTemp = 0;
    float LimitTemp = 0;
    float EndTemp = 0;
    float TimeToLimit = 0; // h, or the phase duration
    float MeanTemp = 0;
    float Duration = 0; // h given to the model
    float Rate = 0;     // 1/h given to the model
    float TempHoursFree = 0;
    float StartHour = 0;           // h on the day type's 24-hour cycle, day part 1 from 0, day part 2 from 10
    float Length = 0;              // h
    std::int16_t PathCode = 0;     // where in the indoor-temperature calculation the record was made; -1 none
    std::int16_t NightCooling = 0; // slot 1 only: 1 when active night cooling runs at the class
};

// The model values a record repeats: direction, H, L, limit, then the results and the model's D and b.
struct PhaseValues {
    float direction = 0;
    float H = 0;
    float L = 0;
    float limit = 0;
    float end = 0;
    float time = 0;
    float mean = 0;
    float D = 0;
    float rate = 0;
    float tempHours = 0;
};

// Kept for the whole run; cleared when a run starts; read by the schedule-pattern view.
struct PatternPhaseState {
    // (phase slot 1..8, class -100..100)
    vb::BoundedArray<PatternPhaseRecord, 1, 8, -100, 100> PatternPhaseTable{};
    // The signed slot the record was given (negative for some second-phase records).
    vb::BoundedArray<std::int16_t, 1, 8, -100, 100> PatternPhaseSign{};
    // The classes written since the tables were last empty; whoever writes a record takes its class.
    ClassSpan written;

    void clear() {
        PatternPhaseTable.fill(PatternPhaseRecord{});
        PatternPhaseSign.fill(0);
        written = {};
    }
    // The same as clear(), over the classes written only.
    void clearWritten() {
        if (!written.empty())
            for (int s = 1; s <= 8; ++s)
                for (int c = written.first; c <= written.last; ++c) {
                    PatternPhaseTable(s, c) = PatternPhaseRecord{};
                    PatternPhaseSign(s, c) = 0;
                }
        written = {};
    }
};

// The records of one class: the class is taken and checked once, then each record is stored under
// |slot| (1..8), keeping its NightCooling; startHour counts from the start of dayPart (1 day, anything else
// the night, 10 h later). vb::SubscriptOutOfRange for a slot or class outside the table.
// Inline: the storage course stores several records a calculation, most with constant slots and codes.
class ClassPhaseRecords {
public:
    ClassPhaseRecords(PatternPhaseState &state, std::int16_t q) : state_(state), q_(q) {
        if (!decltype(PatternPhaseState::PatternPhaseSign)::contains(1, static_cast<int>(q)))
            throw vb::SubscriptOutOfRange();
        state.written.take(q);
    }

    void store(std::int16_t pathCode, std::int16_t dayPart, float startHour, float length, std::int16_t slot,
               float pathMarker, const PhaseValues &values) const {
        const int s = slot < 0 ? -slot : slot;
        PatternPhaseRecord &r = state_.PatternPhaseTable(s, q_);
        state_.PatternPhaseSign(s, q_) = slot;
        r.PathMarker = pathMarker;
        r.Direction = values.direction;
        r.HighTemp = values.H;
        r.LowTemp = values.L;
        r.LimitTemp = values.limit;
        r.EndTemp = values.end;
        r.TimeToLimit = values.time;
        r.MeanTemp = values.mean;
        r.Duration = values.D;
        r.Rate = values.rate;
        r.TempHoursFree = values.tempHours;
        r.StartHour = dayPart == 1 ? startHour : startHour + 10;
        r.Length = length;
        r.PathCode = static_cast<std::int16_t>(pathCode > 0 ? pathCode : -1);
        // NightCooling stays as it was.
    }

private:
    PatternPhaseState &state_;
    std::int16_t q_;
};

// One record of class q, as ClassPhaseRecords stores it.
inline void StorePatternPhase(PatternPhaseState &state, std::int16_t pathCode, std::int16_t q,
                              std::int16_t dayPart, float startHour, float length, std::int16_t slot,
                              float pathMarker, const PhaseValues &values) {
    ClassPhaseRecords(state, q).store(pathCode, dayPart, startHour, length, slot, pathMarker, values);
}

} // namespace qel
