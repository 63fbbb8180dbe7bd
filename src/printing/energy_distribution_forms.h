#pragma once
// The energy distribution's two printed pages as page forms: the summary page (seven items, a stacked bar
// chart and a small pie) and the detailed page (22 rows by facade and a tall bar chart). Their values are
// those of the energy-distribution window: the same part, the same percentage base (nothing computed
// when it is 0, every value "*"), the same texts. Each fill starts from the design state.
#include "printing/page_form.h"
#include "printing/page_frame.h"
#include "results/energy_distribution.h"

#include <functional>
#include <string>

namespace qel {

// The forms in their design state: the summary panel 10095 × 5175 twips, the detailed 10095 × 8835.
PageForm DistributionSummaryDesign();
PageForm DistributionDetailDesign();

// The element names of the value labels are "Dagvarde", "Nattvarde" and "Totvarde", of the row names
// "Benamning", indexed by the window's row (0 to 6 the summary, 7 to 28 the detailed rows).
// The forms filled for the distribution: its options choose the day and night columns and the
// ventilation row. text gives the language texts of the captions.
PageForm DistributionSummaryForm(const EnergyDistribution &d, const std::function<std::string(int)> &text);
PageForm DistributionDetailForm(const EnergyDistribution &d, const std::function<std::string(int)> &text);

struct DistributionPageInput {
    const EnergyDistribution &distribution; // as the window computed it
    const PageFrameInputs &frame;
    const PageChartPainter *charts = nullptr;
    bool printAllPages = false; // a new page at the end instead of the end of the document
};

// The page alone: the job's output prepared, the frame (text 7355 for the summary, 7361 for the detailed
// page, chosen by the distribution's Detail), the form at 1.6 cm, 5 cm, and the page ended. False when
// the document could not be written.
bool PrintDistributionPage(PrintJob &job, const DistributionPageInput &in);

// The detailed page's body for a caller that draws the frame and ends the page itself.
void PrintDistributionDetailBody(PrintJob &job, const EnergyDistribution &d, const PageChartPainter *charts);
// What the report's energy-distribution sheet prints: the detailed breakdown with ventilation counted and
// totals only, for the part last printed from the window (1 until then).
EnergyDistribution DistributionForSheet(const EnergySource &source, int typeData,
                                        const EnergyDistributionTexts &texts,
                                        const NumberFormat &format = {});

// The page form's top-left corner on the page, cm.
inline constexpr double kDistributionFormLeft = 1.6, kDistributionFormTop = 5.0;

} // namespace qel
