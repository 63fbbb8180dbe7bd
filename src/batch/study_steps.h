#pragma once
// The step loops of the parametric studies: the values of a range, and every step run in a context of
// its own from a fresh engine state, so a step's result is the same whether it runs alone or among the
// others, and the factors of a step never reach the user's project.
#include "batch/case_runner.h"
#include "batch/document_case_engine.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace qel {

constexpr int kMaxStudySteps = 32767;

// The values minimum, minimum + step, ... while not above maximum, summed in single precision, at most
// kMaxStudySteps. Empty when step is not above 0 or maximum is below minimum.
std::vector<float> studySteps(float minimum, float maximum, float step);

// How the steps of a range end before its maximum: not at all (every step the range holds is taken, or
// the next one lies a good part of a step beyond it), the maximum left out because the single-precision
// sum passes it by less than half a step, the step no longer changing the single-precision value, or the
// steps stopped at kMaxStudySteps. last is the value of the last step (0 without steps).
enum class StudyRangeEnd { Whole, RoundedPast, StepLost, AtLimit };
struct StudyRangeCut {
    StudyRangeEnd end = StudyRangeEnd::Whole;
    float last = 0;
};
StudyRangeCut studyRangeCut(float minimum, float maximum, float step);

// The result quantities of one step (five for the building study).
struct StudyRow {
    bool calculated = false;
    std::string error;
    std::vector<float> values;
};

// Runs step(i, x) for every value on the pool, in its own context; rows in step order. A step not started
// after cancel is left not calculated. stepDone, when given, is called once a step, from the thread that
// ran it. Then the closing run (the project as it was, on screen again), when one is given, once.
std::vector<StudyRow> runStudy(const std::vector<float> &values, const CaseRunner &runner,
                               const CancelToken &cancel,
                               const std::function<StudyRow(std::size_t index, float x)> &step,
                               const std::function<void()> &closingRun = {},
                               const std::function<void()> &stepDone = {});

// The building study's parameters and the factors a step gives the calculation; the factors live only in
// the step's own run.
enum class StudyParameter { UValue = 0, Angle = 1, SolarFactor = 2, InternalHeat = 3, Flow = 4 };
struct StudyFactors {
    float UValue = 1;       // limited to 0.00001 .. 100000
    float Solar = 1;        // no limits
    float InternalHeat = 1; // no limits
    float Flow = 1;         // no limits
    float angle = 0;        // degrees 0 <= a < 360 (Angle only)
    int quarterTurns = 0;   // of the facades (Angle only)
};
StudyFactors studyFactors(StudyParameter parameter, float x);
// A step's run inputs with its factors (the envelope's UA, the solar loads, the internal heat gains per
// outdoor-temperature class, the design flow).
void applyStudyFactors(RunInputs &in, const StudyFactors &f);
// The angle step in the step's own project: the building angle, and the facades' walls, windows and doors
// turned by the quarter turns (one turn moves facade 0 to 2, 2 to 3, 3 to 1 and 1 to 0).
void applyStudyAngle(Project &p, const StudyFactors &f);

// The building study over the building start: every value a case of its own with the step's factors;
// the rows hold the energies of the case (kWh: the sum, electricity, heat, cooling).
std::vector<StudyRow> runBuildingStudy(const DocumentCaseEngine &engine, const WorkingCopy &start,
                                       StudyParameter parameter, const std::vector<float> &values,
                                       const CaseRunner &runner, const CancelToken &cancel,
                                       const std::function<void()> &stepDone = {});

// The heat-supply study: parameter `parameter` (1-based, the unit's ValueOf) of production unit `unit`
// set to each value in the step's own document; the row holds the delivered energy (kWh) of that unit for
// each output chosen (0 all uses, 1 radiators, 2 ventilation, 3 hot water). After the steps the building
// as it stands is calculated once more (closingRun), so what is shown is the unchanged project's.
std::vector<StudyRow> runHeatSupplyStudy(const DocumentCaseEngine &engine, const WorkingCopy &start, int unit,
                                         int parameter, const std::vector<int> &outputs,
                                         const std::vector<float> &values, const CaseRunner &runner,
                                         const CancelToken &cancel,
                                         const std::function<void()> &closingRun = {},
                                         const std::function<void()> &stepDone = {});

} // namespace qel
