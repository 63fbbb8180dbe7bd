#include "engine/finite_storage_course.h"

#include <cmath>
#include <limits>
#include <sstream>
#include <utility>

namespace qel {

namespace {

void raiseTo(float &x, float floor) {
    if (x < floor)
        x = floor;
}

std::string number(double x) {
    std::ostringstream s;
    s << x;
    return s.str();
}

// Positive and finite (not a number fails the first test).
bool positive(float x) {
    return x > 0 && x <= std::numeric_limits<float>::max();
}

void checkInputs(const FiniteStorageInputs &in) {
    for (int k = 1; k <= 2; ++k) {
        if (!positive(in.D[k]))
            throw CourseModelFailure("Indoor-temperature course: phase " + std::to_string(k) + " lasts " +
                                     number(in.D[k]) + " h");
        if (!positive(in.b[k]) || !positive(in.bL[k]))
            throw CourseModelFailure("Indoor-temperature course: the rates of phase " + std::to_string(k) +
                                     " (" + number(in.b[k]) + ", " + number(in.bL[k]) +
                                     " 1/h) are not positive: the storage value must be positive");
    }
}

// One course of the class: the values its steps share, as the class calculation holds them.
class Course {
public:
    Course(const FiniteStorageInputs &in, PatternPhaseState &phases, FiniteStorageResult &r)
        : in_(in), phases_(phases, in.q), r_(r) {
        r_.FreeHours[1] = in.D(1);
        r_.FreeHours[2] = in.D(2);
        r_.LimitHours[1] = 0;
        r_.LimitHours[2] = 0;
    }

    void run() {
        // The targets' records are written last, where no course record took their slots: most courses
        // replace both, so a target written first would only be overwritten. A failure writes them too,
        // as the tables would stand had they been written first.
        try {
            periodicStart();
            if (in_.S < in_.Tmc[1] || in_.S < in_.Tmc[2]) {
                withSetPointExcess();
                commonEnd();
            } else if (withinSetPoint()) {
                commonEnd();
            } // else the lowest allowed temperature is the set point: nothing else to do
        } catch (...) {
            targetRecords();
            throw;
        }
        targetRecords();
    }

private:
    // A model call; h carries the temperature-hours from call to call, as the class calculation's one
    // variable does.
    TempCourse withLimit(float dir, float H, float L, float limit, float D, float b, float &end, float &time,
                         float &mean) {
        TempCourse c{end, time, mean, h_};
        TempCourseWithLimit(0, dir, H, L, limit, D, b, c);
        end = c.end;
        time = c.time;
        mean = c.mean;
        h_ = c.tempHours;
        return c;
    }
    TempCourse untilLimit(float dir, float H, float L, float limit, float D, float b, float &end, float &time,
                          float &mean) {
        TempCourse c{end, time, mean, h_};
        TempCourseUntilLimit(dir, H, L, limit, D, b, c);
        end = c.end;
        time = c.time;
        mean = c.mean;
        return c;
    }

    void record(std::int16_t code, std::int16_t part, float start, float length, std::int16_t slot,
                const PhaseValues &values) {
        if (slot == 1)
            targetSlotTaken_[0] = true;
        else if (slot == 3 || slot == -3)
            targetSlotTaken_[1] = true;
        phases_.store(code, part, start, length, slot, 0, values);
    }
    void model(std::int16_t code, std::int16_t slot, std::int16_t part, float start, float length, float dir,
               float H, float L, float limit, float D, float rate, const TempCourse &c) {
        record(code, part, start, length, slot,
               PhaseValues{dir, H, L, limit, c.end, c.time, c.mean, D, rate, h_});
    }
    void constant(std::int16_t code, std::int16_t slot, std::int16_t part, float start, float length,
                  float temp) {
        record(code, part, start, length, slot, PhaseValues{99, temp, temp, 0, 0, length, 0, 0, 0, 0});
    }
    // Each phase's target as a constant stretch, in slots 1 and 3 where no course record took them.
    void targetRecords() {
        const float D1 = in_.D[1], D2 = in_.D[2];
        if (!targetSlotTaken_[0])
            phases_.store(100, in_.P1, 0, D1, 1, 0,
                          PhaseValues{99, in_.Tt[1], in_.Tt[1], 0, in_.Tt[1], D1, in_.Tt[1], 0, 0, 0});
        if (!targetSlotTaken_[1])
            phases_.store(101, in_.P2, 0, D2, 3, 0,
                          PhaseValues{99, in_.Tt[2], in_.Tt[2], 0, in_.Tt[2], D2, in_.Tt[2], 0, 0, 0});
    }
    void hoursToLimit(std::int16_t part, float t) {
        r_.HoursToLimit(part) = t;
        r_.HoursToLimitSet[part - 1] = true;
    }

    void periodicStart() {
        const float D1 = in_.D[1], D2 = in_.D[2];
        if (in_.decayKnown) {
            a1_ = in_.decay[0];
            a2_ = in_.decay[1];
        } else {
            a1_ = 1 - std::exp(-double(in_.b[1]) * D1);
            a2_ = 1 - std::exp(-double(in_.b[2]) * D2);
        }
        r_.decay = {a1_, a2_};
        const double denominator = a1_ + a2_ - a1_ * a2_;
        if (!(denominator > 0))
            throw CourseModelFailure("Indoor-temperature course: the storage is too large for a daily cycle");
        Ts_ = static_cast<float>(((1 - a2_) * a1_ * in_.Tt[1] + a2_ * in_.Tt[2]) / denominator);
        raiseTo(Ts_, in_.Tmin[2]);
        Tend_ = static_cast<float>(Ts_ + (in_.Tair[1] - Ts_) * a1_);
    }

    void withSetPointExcess() {
        const float S = in_.S;
        const std::int16_t P1 = in_.P1, P2 = in_.P2;
        const float D1 = in_.D[1], D2 = in_.D[2];
        r_.code = CourseCode::StartsAboveRises;
        for (int pass = 1;; ++pass) {
            r_.passes = pass;
            float time = 0, end = 0, t = 0, m = 0, m2 = 0, Te = 0;
            // Phase 1.
            if (Ts_ >= S) {
                if (in_.Tmc[1] > Ts_) {
                    const TempCourse c = withLimit(1, in_.Tmc[1], Ts_, 9999, D1, in_.bL[1], Tend_, time, E1_);
                    model(15, 1, P1, 0, D1, 1, in_.Tmc[1], Ts_, 9999, D1, in_.bL[1], c);
                    record(0, 0, 0, 0, 2, PhaseValues{});
                } else if (in_.Tmc[2] > Ts_) {
                    const TempCourse c = withLimit(1, in_.Tmc[1], Ts_, S, D1, in_.bL[1], Tend_, time, E1_);
                    model(16, 1, P1, 0, D1, 1, in_.Tmc[1], Ts_, S, D1, in_.bL[1], c);
                    r_.code = CourseCode::StartsAboveNoRise;
                } else {
                    E1_ = Tend_ = in_.Tmc[1];
                    r_.code = CourseCode::StartsAboveNoRise;
                }
            } else {
                // Phase 1 rises to S with its own air temperature. Where that is no warmer than phase 2's
                // the rise is still phase 1's own while it can rise at all; the limit of the two cases
                // meets there.
                if (!(in_.Tair[1] > in_.Tair[2]) && !(in_.Tair[1] > Ts_))
                    throw CourseModelFailure(
                        "Indoor-temperature course of class " + std::to_string(in_.q) +
                        ": the first phase starts below the set point, but its air temperature " +
                        number(in_.Tair[1]) + " °C is neither above the second phase's (" +
                        number(in_.Tair[2]) + " °C) nor above its start (" + number(Ts_) + " °C)");
                const TempCourse c = untilLimit(1, in_.Tair[1], Ts_, S, D1, in_.b[1], end, t, m);
                model(11, 1, P1, 0, t, 1, in_.Tair[1], Ts_, S, D1, in_.b[1], c);
                r_.FreeHours[1] = t;
                hoursToLimit(P1, t);
                const float rem = D1 - t;
                if (rem <= 0) {
                    E1_ = m;
                    Tend_ = end;
                    r_.code = CourseCode::ReachesSetPointAtEnd;
                } else {
                    r_.LimitHours[1] = rem;
                    const TempCourse c2 =
                        withLimit(1, in_.Tmc[1], S, in_.Tmc[1], rem, in_.bL[1], Tend_, time, m2);
                    model(12, 2, P1, t, rem, 1, in_.Tmc[1], S, in_.Tmc[1], rem, in_.bL[1], c2);
                    E1_ = (t * m + rem * m2) / D1;
                    r_.code = CourseCode::RisesToSetPoint;
                }
            }
            // Phase 2.
            if (in_.Tdiff[2] == 0) {
                const bool atFlowLimit = in_.Tmin[2] <= in_.Tair[2];
                const float L = atFlowLimit ? in_.Tmc[2] : in_.Tair[2];
                const float rate = atFlowLimit ? in_.bL[2] : in_.b[2];
                const float H = Tend_;
                const TempCourse c = withLimit(-1, H, L, in_.Tmin[2], D2, rate, Te, t, E2_);
                model(atFlowLimit ? 21 : 20, atFlowLimit ? 3 : -3, P2, 0, D2, -1, H, L, in_.Tmin[2], D2, rate,
                      c);
                // A course that does not run (-1) reaches no limit.
                if (t >= 0 && t < D2) {
                    hoursToLimit(P2, t);
                    constant(221, 4, P2, t, D2 - t, Te);
                }
            } else {
                const float H = Tend_;
                const TempCourse c = untilLimit(-1, H, in_.Tmc[2], S, D2, in_.bL[2], Te, t, m);
                model(17, -3, P2, 0, t, -1, H, in_.Tmc[2], S, D2, in_.bL[2], c);
                r_.FreeHours[2] = t;
                hoursToLimit(P2, t);
                if (t >= D2) {
                    const TempCourse c2 = withLimit(-1, H, in_.Tmc[2], S, D2, in_.bL[2], Te, time, E2_);
                    model(19, -3, P2, 0, D2, -1, H, in_.Tmc[2], S, D2, in_.bL[2], c2);
                    r_.code = CourseCode::ReserveMissesSetPoint;
                } else {
                    const float rem = D2 - t;
                    r_.LimitHours[2] = rem;
                    if (S <= in_.Tair[2]) {
                        Te = Ts_ = m2 = S;
                        constant(31, 4, P2, t, rem, S);
                    } else {
                        const float floor = in_.P1 == 1 ? in_.InDoorTempMinDay : in_.InDoorTempMinNight;
                        const TempCourse c2 =
                            withLimit(-1, S, in_.Tair[2], floor, rem, in_.b[2], Te, time, m2);
                        model(18, 4, P2, t, rem, -1, S, in_.Tair[2], floor, rem, in_.b[2], c2);
                    }
                    E2_ = (t * m + rem * m2) / D2;
                    r_.code = CourseCode::ReserveFallsToSetPoint;
                }
            }
            // The cycle closes when phase 2 ends where phase 1 started.
            raiseTo(Te, E1_ <= E2_ ? in_.InDoorTempMinDay : in_.InDoorTempMinNight);
            if (std::fabs(Te - Ts_) > 0.1f && pass < 6) {
                Ts_ = Te;
                continue;
            }
            break;
        }
    }

    // False when the course ends at once (the lowest allowed temperature is the set point).
    bool withinSetPoint() {
        const float S = in_.S;
        const std::int16_t P1 = in_.P1, P2 = in_.P2;
        const float D1 = in_.D[1], D2 = in_.D[2];
        // The room held at its lowest allowed temperatures needs the night part to have one: without
        // heating (-900 or below) it runs its course instead.
        if (in_.InDoorTempMinDay == S && in_.InDoorTempMinNight > -900) {
            const int day = in_.P1 == 1 ? 1 : 2;
            r_.E1 = in_.Tmin(day);
            r_.E2 = in_.Tmin(3 - day);
            r_.Ts = r_.Tend = in_.Tmin[1];
            r_.IndoorTempEntry0 = r_.IndoorTempEntryMinus1 = in_.Tmin[1];
            r_.code = CourseCode::AtMinimum;
            handBackHours();
            return false;
        }
        if (Tend_ < in_.Tmin[1])
            Tend_ = static_cast<float>(in_.Tmin[1] + (in_.Tair[1] - in_.Tmin[1]) * a2_);
        if (Tend_ > S)
            Tend_ = S;
        Ts_ = in_.Tair[2] > Tend_ ? Tend_ : static_cast<float>(Tend_ - (Tend_ - in_.Tmc[2]) * a2_);
        raiseTo(Ts_, in_.Tmin[2]);

        float Te = 0, t = 0, time = 0, end1 = 0;
        // Held at phase 2's lower limit only where it has one: -900 or below (the heating switched off)
        // is no temperature to hold, and the room runs free in that phase.
        if (Tend_ < S && Tend_ < in_.Tmin[1] && in_.Tmin[2] > -900) {
            E1_ = E2_ = Ts_ = Tend_ = in_.Tmin[2];
            r_.code = CourseCode::BelowMinimum;
        } else if (Tend_ < S) {
            r_.exportWritten = true;
            r_.exportColumns[0] = Tend_;
            r_.exportColumns[1] = in_.Tair[2];
            phaseTwoFree(7, Tend_, Te, t);
            r_.exportColumns[2] = Te;
            const float start = Te >= in_.Tmin[1] ? Te : in_.Tmin[1];
            const TempCourse c = withLimit(1, in_.Tair[1], start, S, D1, in_.b[1], end1, time, E1_);
            model(8, 1, P1, 0, D1, 1, in_.Tair[1], start, S, D1, in_.b[1], c);
            if (Te < in_.Tmin[1]) {
                const TempCourse c2 = withLimit(-1, end1, in_.Tair[2], in_.Tmin[2], D2, in_.b[2], Te, t, E2_);
                model(7, 3, P2, 0, D2, -1, end1, in_.Tair[2], in_.Tmin[2], D2, in_.b[2], c2);
            }
            r_.exportColumns[3] = E1_;
            r_.exportColumns[4] = E2_;
            Ts_ = Te;
            Tend_ = end1;
            r_.code = CourseCode::FreeBelowSetPoint;
        } else if (Ts_ >= S) {
            E1_ = E2_ = Ts_ = Tend_ = S;
            r_.code = CourseCode::EndsAtSetPoint;
        } else {
            const TempCourse c = withLimit(-1, S, in_.Tair[2], in_.Tmin[2], D2, in_.b[2], Te, t, E2_);
            model(5, 3, P2, 0, D2, -1, S, in_.Tair[2], in_.Tmin[2], D2, in_.b[2], c);
            if (t >= 0 && t < D2) {
                hoursToLimit(P2, t);
                constant(51, 4, P2, t, D2 - t, Te);
            }
            float t1 = 0;
            const TempCourse c2 = withLimit(1, in_.Tair[1], Te, S, D1, in_.b[1], end1, t1, E1_);
            model(6, 1, P1, 0, D1, 1, in_.Tair[1], Te, S, D1, in_.b[1], c2);
            if (t1 >= 0 && t1 < D1) {
                hoursToLimit(P1, t1);
                constant(61, 2, P1, t1, D1 - t1, end1);
            }
            Ts_ = Te;
            Tend_ = end1;
            r_.code = CourseCode::FallsBelowSetPoint;
        }
        return true;
    }

    // Phase 2 falling freely from H towards its air temperature, floored at its lowest allowed one.
    void phaseTwoFree(std::int16_t code, float H, float &Te, float &t) {
        const float D2 = in_.D[2];
        const TempCourse c = withLimit(-1, H, in_.Tair[2], in_.Tmin[2], D2, in_.b[2], Te, t, E2_);
        model(code, 3, in_.P2, 0, D2, -1, H, in_.Tair[2], in_.Tmin[2], D2, in_.b[2], c);
        if (t >= 0 && t < D2) {
            constant(71, 4, in_.P2, t, D2 - t, Te);
            hoursToLimit(in_.P2, t);
        }
    }

    void commonEnd() {
        raiseTo(E2_, in_.Tmin[2]);
        raiseTo(E1_, in_.Tmin[1]);
        r_.IndoorTempEntry0 = Tend_ < in_.Tmin[1] ? in_.Tmin[1] : Tend_;
        r_.IndoorTempEntryMinus1 = Ts_ < in_.Tmin[2] ? in_.Tmin[2] : Ts_;
        r_.Ts = Ts_;
        r_.Tend = Tend_;
        r_.tempHours = h_;
        r_.E1 = E1_;
        r_.E2 = E2_;
        if (in_.exchanged())
            std::swap(r_.E1, r_.E2);
        handBackHours();
    }

    void handBackHours() {
        if (in_.exchanged()) {
            std::swap(r_.FreeHours[1], r_.FreeHours[2]);
            std::swap(r_.LimitHours[1], r_.LimitHours[2]);
        }
    }

    const FiniteStorageInputs &in_;
    const ClassPhaseRecords phases_;
    FiniteStorageResult &r_;
    double a1_ = 0, a2_ = 0;
    float Ts_ = 0, Tend_ = 0, E1_ = 0, E2_ = 0;
    float h_ = 0; // °C·h: the temperature-hours value of the class calculation, 0 when it starts
    std::array<bool, 2> targetSlotTaken_{}; // slots 1 and 3 hold a course record
};

} // namespace

FiniteStorageResult FiniteStorageCourse(const FiniteStorageInputs &in, PatternPhaseState &phases) {
    if (!in.checked)
        checkInputs(in);
    // Formed in place where the caller keeps it.
    FiniteStorageResult r;
    Course(in, phases, r).run();
    return r;
}

} // namespace qel
