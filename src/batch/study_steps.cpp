/*
 * Turns a parametric study into a list of values, runs one case for each and collects a row per
 * value. studySteps produces the values, and studyRangeCut replays the same summation to tell how
 * the range ended. Both studies wrap their work in a step function and hand it to runStudy, which
 * spreads it over the case runner and then makes the closing run if there is one. The building
 * study turns a value into factors, which go into the run inputs or, for an angle, into the step's
 * project. The heat-supply study sets one parameter of one production unit in the step's project
 * parts.
 */
#include "batch/study_steps.h"

#include <algorithm>

namespace qel {

std::vector<float> studySteps(float minimum, float maximum, float step) {
    std::vector<float> values;
    // Written as a negation so that a NaN step also gives an empty list.
    if (!(step > 0))
        return values;
    for (float x = minimum; x <= maximum && static_cast<int>(values.size()) < kMaxStudySteps;) {
        values.push_back(x);
        const float next = x + step; // single precision, as the window counts
        // A step too small for the value is lost in rounding: 16777216 + 1 stays 16777216 in
        // single precision. Without the break the same value would be added until the list is
        // full.
        if (next == x)
            break;
        x = next;
    }
    return values;
}

StudyRangeCut studyRangeCut(float minimum, float maximum, float step) {
    const std::vector<float> values = studySteps(minimum, maximum, step);
    if (values.empty())
        return {};
    const float last = values.back();
    const float next = last + step;
    // Tested before the next comparison, because a value that no longer grows is also not above
    // the maximum and would be reported as AtLimit.
    if (next == last && last < maximum)
        return {StudyRangeEnd::StepLost, last};
    if (next <= maximum)
        return {StudyRangeEnd::AtLimit, last};
    // From 0 to 1 by 0.1 the tenth sum is about 1.0000001, so 1 is left out although the excess is
    // far below 0.05: RoundedPast. From 0 to 1 by 0.3 the last value is 0.9 and the next 1.2, 0.2
    // too far and more than 0.15: Whole. A last value equal to the maximum has lost nothing.
    if (last < maximum && static_cast<double>(next) - maximum < 0.5 * static_cast<double>(step))
        return {StudyRangeEnd::RoundedPast, last};
    return {StudyRangeEnd::Whole, last};
}

std::vector<StudyRow> runStudy(const std::vector<float> &values, const CaseRunner &runner,
                               const CancelToken &cancel,
                               const std::function<StudyRow(std::size_t index, float x)> &step,
                               const std::function<void()> &closingRun,
                               const std::function<void()> &stepDone) {
    // Sized before the run, so that each step writes its own element and nothing is moved while
    // other threads write. Rows of steps that never started keep calculated = false.
    std::vector<StudyRow> rows(values.size());
    runner.forEach(values.size(), cancel, [&](std::size_t i) {
        rows[i] = step(i, values[i]);
        if (stepDone)
            stepDone();
    });
    // Not tied to cancel: once forEach has returned, the closing run is made after a cancelled
    // study too.
    if (closingRun)
        closingRun();
    return rows;
}

// Sets the factor that belongs to the parameter; the others keep their neutral defaults of 1, or 0
// for the angle, so a step varies one thing at a time.
StudyFactors studyFactors(StudyParameter parameter, float x) {
    StudyFactors f;
    switch (parameter) {
    case StudyParameter::UValue:
        f.UValue = std::clamp(x, 0.00001f, 100000.0f);
        break;
    case StudyParameter::SolarFactor:
        f.Solar = x;
        break;
    case StudyParameter::InternalHeat:
        f.InternalHeat = x;
        break;
    case StudyParameter::Flow:
        f.Flow = x;
        break;
    case StudyParameter::Angle: {
        float a = x;
        // Brings the angle into 0 <= a < 360: -30 becomes 330 and 400 becomes 40. The second loop
        // must follow the first, since a tiny negative angle plus 360 can round to exactly 360.
        while (a < 0)
            a += 360;
        while (a >= 360)
            a -= 360;
        // Splits the angle into whole quarter turns and a rest from -45 to 45 degrees: 100 gives
        // one turn and 10, 260 gives three turns and -10.
        if (a <= 45) {
            f.quarterTurns = 0;
            f.angle = a;
        } else if (a <= 135) {
            f.quarterTurns = 1;
            f.angle = a - 90;
        } else if (a <= 225) {
            f.quarterTurns = 2;
            f.angle = a - 180;
        } else if (a <= 315) {
            f.quarterTurns = 3;
            f.angle = a - 270;
        } else {
            // Above 315 no facade is turned and the angle stays positive: 350 is kept as 350, not
            // as -10.
            f.quarterTurns = 0;
            f.angle = a;
        }
        break;
    }
    }
    return f;
}

void applyStudyFactors(RunInputs &in, const StudyFactors &f) {
    // The study flag exists in two places, here and in resultOptions below; both are set, as the
    // factors are divided between the same structures.
    in.study.ParamStudyActive = 1;
    in.study.ParamStudyUAFactor = f.UValue;
    in.ParamSolarFactor = f.Solar;
    in.ParamStudyFlowFactor = f.Flow;
    // The gains of each outdoor-temperature class of the day type, scaled in the gain step.
    in.resultOptions.ParamStudyActive = 1;
    in.resultOptions.InternalHeatCorrection = f.InternalHeat;
}

void applyStudyAngle(Project &p, const StudyFactors &f) {
    p.Omgivning.ByggnadsVinkel = f.angle;
    for (int turn = 0; turn < f.quarterTurns; ++turn) {
        // new[2] = old[0], new[3] = old[2], new[1] = old[3], new[0] = old[1]
        const Project old = p;
        // The moves form one cycle, so each turn reads from the copy; in place, a facade would be
        // overwritten before it had been passed on. Two turns take facade 0 to 2 and then to 3.
        constexpr int kTo[4] = {2, 0, 3, 1}; // facade d goes to kTo[d]
        for (int d = 0; d < 4; ++d) {
            const int to = kTo[d];
            for (int k = 0; k <= 3; ++k) {
                p.Qe_Wall(to, k) = old.Qe_Wall(d, k);
                p.Qe_Window(to, k) = old.Qe_Window(d, k);
            }
            p.Qe_PortArea(to) = old.Qe_PortArea(d);
            p.Qe_PortUVal(to) = old.Qe_PortUVal(d);
            p.Qe_PortFlag(to) = old.Qe_PortFlag(d);
        }
    }
}

std::vector<StudyRow> runBuildingStudy(const DocumentCaseEngine &engine, const WorkingCopy &start,
                                       StudyParameter parameter, const std::vector<float> &values,
                                       const CaseRunner &runner, const CancelToken &cancel,
                                       const std::function<void()> &stepDone) {
    const auto step = [&](std::size_t, float x) {
        const StudyFactors f = studyFactors(parameter, x);
        // Left empty for the other parameters, which act through the run inputs alone; the angle
        // is the one that changes the project itself.
        std::function<void(ProjectParts)> prepare;
        if (parameter == StudyParameter::Angle)
            prepare = [&f](ProjectParts parts) { applyStudyAngle(parts.p, f); };
        const CaseOutcome o = engine.run(
            {start, {}}, [&f](RunInputs &in) { applyStudyFactors(in, f); }, prepare);
        StudyRow row;
        row.calculated = o.calculated;
        row.error = o.error;
        if (o.calculated) {
            const std::array<float, 5> e = caseEnergies(o.energy, false);
            // The first four of the five energies are kept. A case that was not calculated leaves
            // the row without values.
            row.values = {e[0], e[1], e[2], e[3]};
        }
        return row;
    };
    return runStudy(values, runner, cancel, step, {}, stepDone);
}

std::vector<StudyRow> runHeatSupplyStudy(const DocumentCaseEngine &engine, const WorkingCopy &start, int unit,
                                         int parameter, const std::vector<int> &outputs,
                                         const std::vector<float> &values, const CaseRunner &runner,
                                         const CancelToken &cancel, const std::function<void()> &closingRun,
                                         const std::function<void()> &stepDone) {
    return runStudy(
        values, runner, cancel,
        [&](std::size_t, float x) {
            StudyRow row;
            bool found = true;
            const CaseOutcome o = engine.run(
                {start, {}}, {},
                [&](ProjectParts parts) {
                    heat::PrimärEnergiUnits *u = parts.HeatSupply.Unit(unit);
                    // A unit object beyond UnitNr is refused just like a missing one. The flag
                    // carries this out of the callback, since the run itself does not know of it.
                    if (u == nullptr || unit > parts.HeatSupply.UnitNr)
                        found = false;
                    else
                        u->ValueOf(parameter, x);
                },
                [&](ProjectDocument &doc) {
                    for (int q : outputs)
                        row.values.push_back(doc.HeatSupply->Energy(0, q, 3, unit));
                });
            // With an unknown unit the row is marked not calculated whatever the run says, and the
            // unit number replaces the run's error text. Readers must go by calculated, not by
            // whether values are present.
            row.calculated = o.calculated && found;
            row.error = found ? o.error : "unit " + std::to_string(unit);
            return row;
        },
        closingRun, stepDone);
}

} // namespace qel
