#pragma once
// The combined run of a batch: the stored yearly results of its files weighted by area within each time
// zone and by time over the time zones into one result for the whole building. Nothing is calculated.
#include "batch/batch_definition.h"
#include "results/resultat_class.h"

#include <functional>
#include <string>
#include <vector>

namespace qel {

struct CombinedRunResult {
    ResultatRef combined;
    float Qe_Totalyta = 0;               // m², the sum of the zones' areas
    std::vector<float> BatchResultValue; // m² of area zone a at a (1..m), when there is more than one
};

// cell(t, a) is the stored result of the cell, nullptr when none: then false and the message naming the
// cell, and nothing is combined.
bool CombinedRun(const BatchLayout &b, const std::function<ResultatClass *(int t, int a)> &cell,
                 const UserTexts &texts, CombinedRunResult &out, std::string &error);

} // namespace qel
