/*
 * Searches for the MaxTemp at which the chiller power of a model run meets a given limit. start()
 * picks the direction from the reading given at construction; a step() then shifts MaxTemp, lets
 * the set point follow and runs the model, and the next step judges that reading. Whole degrees
 * are taken until the limit is reached or crossed, then tenths back towards it. The steps share
 * values_, reading_ and phase_, so start() must come before step() or runToEnd().
 */
#include "engine/cooling_limit_search.h"

#include "platform/vb.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace qel {

// The day parts are not added, since the machine must cover the larger one: 30 and 20 W/m² over
// 200 m² give 6 kW.
double CoolingMachinePower(float dayPower, float nightPower, double floorArea) {
    const float larger = dayPower > nightPower ? dayPower : nightPower;
    return static_cast<double>(larger) * floorArea / 1000.0;
}

float WarmestClassIndoorTemp(const CoolingRunReading &r) {
    return r.indoorNight > r.indoorDay ? r.indoorNight : r.indoorDay;
}

// saved_ stays untouched for cancel(); the search changes values_ only.
CoolingLimitSearch::CoolingLimitSearch(const CoolingLimitValues &values, const CoolingRunReading &current,
                                       Run run)
    : saved_(values), values_(values), reading_(current), run_(std::move(run)) {}

bool CoolingLimitSearch::running() const {
    return phase_ != Phase::Idle && phase_ != Phase::Finished;
}

void CoolingLimitSearch::start(double limit) {
    limit_ = limit;
    stopRequested_ = false;
    progress_ = 0;
    if (reading_.power == 0) {
        // No chiller ran: no temperature makes its power meet a limit, and the model stays as it is.
        end_ = End::NoChiller;
        phase_ = Phase::Finished;
        okEnabled_ = false;
        determineEnabled_ = true;
        return;
    }
    // Must precede the change of UserFlowSel below: a selection of 1 reaches AutoFlow as 1, not as
    // -1.
    values_.AutoFlow = values_.UserFlowSel;
    // Distance kept throughout the search: MaxTemp 25 and set point 23 give 2. A set point above
    // MaxTemp counts as 0.
    setPointBelow_ = std::max(0.0f, vb::toSingle(static_cast<double>(values_.MaxTemp) - values_.SetPoint));
    if (values_.UserFlowSel == 1)
        values_.UserFlowSel = -1;
    end_ = End::None;
    // Neither OK nor another determination while the runs go on.
    okEnabled_ = false;
    determineEnabled_ = false;
    const double power = reading_.power;
    // Equal power enters FineLower, whose first check ends the search as Normal without a run.
    phase_ = power > limit ? Phase::CoarseRaise : power < limit ? Phase::CoarseLower : Phase::FineLower;
}

void CoolingLimitSearch::runOnce() {
    CoolingRunReading r = run_(values_);
    ++runs_;
    // A failed run changes only the flag and the reason, so power and indoor temperatures remain
    // those of the last completed run.
    if (r.completed) {
        reading_ = std::move(r);
    } else {
        reading_.completed = false;
        reading_.reason = std::move(r.reason);
    }
}

// Called before runOnce(), so it sees the previous power: limit 4.5 at power 6 gives 0.75, and a
// power below the limit is capped at 1.
void CoolingLimitSearch::setProgress() {
    const double power = reading_.power;
    // The limit over the power of the previous run; full when there is no power to compare with.
    double ratio = power == 0 ? (limit_ == 0 ? 0.0 : 1.0) : std::fabs(limit_ / power);
    if (!std::isfinite(ratio))
        ratio = 1;
    progress_ = std::min(ratio, 1.0);
}

void CoolingLimitSearch::clampToTried() {
    if (values_.SetPoint > values_.MaxTemp)
        values_.SetPoint = values_.MaxTemp;
    if (values_.MinTemp > values_.MaxTemp)
        values_.MinTemp = values_.MaxTemp;
}

void CoolingLimitSearch::followTried() {
    // Derived anew from the tried temperature, so the set point moves up as well as down; MinTemp
    // is only ever lowered.
    values_.SetPoint = vb::toSingle(static_cast<double>(values_.MaxTemp) - setPointBelow_);
    clampToTried();
}

// Returns false in every case, so that step() can end with it directly. Normal, RunFailed and
// Stopped leave without another run.
bool CoolingLimitSearch::finish(End how) {
    end_ = how;
    phase_ = Phase::Finished;
    switch (how) {
    case End::Normal:
        okEnabled_ = true;
        determineEnabled_ = true;
        return false;
    case End::RunFailed:
    case End::Stopped:
        okEnabled_ = false;
        determineEnabled_ = true;
        return false;
    case End::Above50:
    case End::Below0:
    case End::IndoorStop:
        okEnabled_ = false;
        determineEnabled_ = false;
        break;
    case End::OutOfBounds:
        // OK would accept a temperature outside 0 to 50.
        okEnabled_ = false;
        determineEnabled_ = true;
        break;
    case End::NoPower:
        okEnabled_ = true;
        determineEnabled_ = true;
        break;
    case End::NoChiller:
    case End::None:
        return false;
    }
    // Every failure recalculates with the tried temperature reached.
    runOnce();
    if (!reading_.completed) {
        end_ = End::RunFailed;
        okEnabled_ = false;
        determineEnabled_ = true;
    }
    return false;
}

bool CoolingLimitSearch::step() {
    if (!running())
        return false;
    // A stop request takes effect between runs, and values_ keeps the last tried temperature.
    if (stopRequested_)
        return finish(End::Stopped);
    auto ranOk = [this] { return reading_.completed ? true : finish(End::RunFailed); };
    float &tried = values_.MaxTemp;
    // Loops only when a phase hands over to the next, which needs no new run because the same
    // reading is judged again.
    for (;;) {
        const double power = reading_.power;
        switch (phase_) {
        case Phase::CoarseRaise:
            if (!(power > limit_)) {
                phase_ = Phase::FineLower;
                continue;
            }
            tried = vb::toSingle(static_cast<double>(tried) + 1.0);
            if (tried > 50)
                return finish(End::Above50);
            if (tried < 0)
                return finish(End::Below0);
            followTried();
            setProgress();
            runOnce();
            return ranOk();
        case Phase::CoarseLower:
            if (!(power < limit_)) {
                phase_ = power > limit_ ? Phase::FineRaise : Phase::FineLower;
                continue;
            }
            tried = vb::toSingle(static_cast<double>(tried) - 1.0);
            if (outOfBounds())
                return finish(End::OutOfBounds);
            // The reading still belongs to the temperature before this lowering. The break leaves
            // the switch for the indoor-temperature stop below it.
            if (WarmestClassIndoorTemp(reading_) >= tried)
                break;
            followTried();
            if (power == 0)
                return finish(End::NoPower);
            setProgress();
            runOnce();
            return ranOk();
        case Phase::FineRaise:
            if (!(power > limit_))
                return finish(End::Normal);
            tried = vb::toSingle(static_cast<double>(tried) + 0.1);
            if (outOfBounds())
                return finish(End::OutOfBounds);
            followTried();
            setProgress();
            runOnce();
            return ranOk();
        case Phase::FineLower:
            // Example with limit 5: 26 °C gave 4.6, then 25.9 to 25.7 give 4.72, 4.84 and 4.96,
            // and 25.6 gives 5.08, which ends the search.
            if (!(power < limit_))
                return finish(End::Normal);
            tried = vb::toSingle(static_cast<double>(tried) - 0.1);
            if (outOfBounds())
                return finish(End::OutOfBounds);
            if (WarmestClassIndoorTemp(reading_) >= tried)
                break;
            followTried();
            setProgress();
            runOnce();
            return ranOk();
        case Phase::Idle:
        case Phase::Finished:
            return false;
        }
        // The indoor-temperature stop: half a degree above the warmest class's indoor temperature.
        tried = vb::toSingle(static_cast<double>(WarmestClassIndoorTemp(reading_)) + 0.5);
        followTried();
        runOnce();
        if (!reading_.completed)
            return finish(End::RunFailed);
        return finish(End::IndoorStop);
    }
}

void CoolingLimitSearch::runToEnd() {
    while (step()) {
    }
}

CoolingRunReading CoolingLimitSearch::cancel() {
    stopRequested_ = true;
    // Restored before the run, so the returned reading belongs to the original values if that run
    // completes. An end reached earlier keeps its reason.
    values_ = saved_;
    phase_ = Phase::Finished;
    if (end_ == End::None)
        end_ = End::Stopped;
    runOnce();
    return reading_;
}

std::string CoolingLimitSearch::endSuffix() const {
    switch (end_) {
    case End::Above50:
        return " (MaxTemp > 50)";
    case End::Below0:
        return " (MaxTemp < 0)";
    case End::IndoorStop:
        return " (IATemp >= MaxTemp)";
    default: // no chiller power among them: the message's own text says it, in the user's language
        return {};
    }
}

} // namespace qel
