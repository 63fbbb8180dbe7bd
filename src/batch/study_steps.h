#pragma once
// The step loops of the parametric studies: the values of a range, and every step run in a context of
// its own from a fresh engine state, so a step's result is the same whether it runs alone or among the
// others, and the factors of a step never reach the user's project.
#include "batch/case_runner.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace qel {

constexpr int kMaxStudySteps = 32767;

// The values minimum, minimum + step, ... while not above maximum, summed in single precision, at most
// kMaxStudySteps. Empty when step is not above 0 or maximum is below minimum.
std::vector<float> studySteps(float minimum, float maximum, float step);

// The result quantities of one step (five for the building study).
struct StudyRow {
    bool calculated = false;
    std::string error;
    std::vector<float> values;
};

// Runs step(i, x) for every value on the pool, in its own context; rows in step order. A step not started
// after cancel is left not calculated.
std::vector<StudyRow> runStudy(const std::vector<float> &values, const CaseRunner &runner,
                               const CancelToken &cancel,
                               const std::function<StudyRow(std::size_t index, float x)> &step);

} // namespace qel
