#pragma once
// The automatic analysis (measures placed one position at a time, the best candidate by the analysis's
// criterion committed at each) and the stepwise analysis (every measure alone, then greedy combinations
// by profitability). Both work on the analysis object they are given and on working copies of the
// building: the user's project is never changed. Each search step's candidates run side by side on the
// case runner, and their outcomes are compared in list order.
#include "batch/analysis_figures.h"
#include "batch/case_runner.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qel {

class TotalAnalysClass;

// One column of the result table: width in the form's units and heading.
struct ResultColumn {
    float width = 0;
    std::string caption;
};
using ResultRow = std::array<std::string, 16>;

// Where an analysis shows what it does. Called on the analysis's own thread.
class AnalysisSink {
public:
    virtual ~AnalysisSink() = default;
    virtual void columns(const std::array<ResultColumn, 16> &) {}
    virtual void row(const ResultRow &) {}
    // done of planned case runs, and the progress text.
    virtual void progress(int /*done*/, int /*planned*/) {}
    virtual void summary(const std::string &) {}
    // A message the user must read (a combination group with a heating measure while heating is last).
    virtual void message(const std::string &) {}
};

// What an analysis leaves besides the analysis object's own fields.
struct AnalysisOutcome {
    bool cancelled = false;               // Cancel was pressed: nothing of the run should be taken over
    bool stopped = false;                 // the run did not start (message given)
    std::vector<CaseFigures> cases;       // 0..positions (automatic) or 0..case count (stepwise)
    std::vector<CaseFigures> kept;        // the kept copies (automatic)
    std::vector<CaseFigures> measureCases; // per measure 0..N: its last candidate case (automatic)
    std::vector<std::int16_t> ValdÅtgärd; // per position 0..N
    std::vector<std::int16_t> TotalAnalysOrdning; // per measure 0..N
    std::vector<std::int16_t> MedtagenÅtgärd;     // per measure 0..N
    std::vector<std::int16_t> caseMeasure;        // stepwise: the measure each case tried
    std::vector<std::int16_t> NollStällning;      // stepwise: 1 at the first case of a combination step
    int caseRuns = 0;                             // cases calculated (the reference case included)
    int driverRuns = 0;                           // calculation runs: two per case, two at the end
    WorkingCopy start;                            // the building the analysis started from
    WorkingCopy committed; // the building with every committed position (the start one when cancelled)
    std::vector<WorkingCopy> positionBuildings; // committed building of each position 0..positions
    std::string summary;
};

// The automatic analysis of analysis a over the building start. The analysis object gets ValKod (0 read
// as 2), AutoOrder, CalcPart, AntalÅtgärderValda, the counts and totals, and each measure's
// OrdningsPlats, and the case figures in its case tables (also in the outcome). When cancel is set the run
// stops after the current cases and the outcome says cancelled; its committed building is then start.
AnalysisOutcome AutoAnalys(TotalAnalysClass &a, const MeasureTerms &terms, const WorkingCopy &start,
                           const CaseRunner &runner, const CancelToken &cancel, AnalysisSink &sink);

// The stepwise analysis: reference holds the energies of the building's last calculation (case 0 is not
// calculated). N(N+1)/2 cases, each with two calculation runs, and two closing runs of the building with
// the measures fixed.
AnalysisOutcome StepwiseAnalys(TotalAnalysClass &a, const MeasureTerms &terms, const WorkingCopy &start,
                               const CaseEnergyParts &reference, const CaseRunner &runner,
                               const CancelToken &cancel, AnalysisSink &sink);

// The roof that was free for solar units before the automatic analysis placed its positions: what is
// free now and what each position's measure took. 999999 (no limit) stays.
float roofBeforeAnalysis(const TotalAnalysClass &a);

// The measures a position of measure r puts into its building, in list order: every member of r's
// combination group, or r alone (none for r 0).
std::vector<std::int16_t> positionMeasures(const TotalAnalysClass &a, int r);

// Fixed place of measure with Prioritet P among n measures: 1 for P = 1, n for P = 2, P - 1 for 3..n,
// 2n - P for n+1..2n-2, else 0 (none).
int requestedPlace(float P, int n);

} // namespace qel
