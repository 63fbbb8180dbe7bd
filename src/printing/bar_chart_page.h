#pragma once
// The energy and power bar charts of the last calculation on pages of their own: the page frame, then
// the chart as the results window draws it, 10035 × 9000 twips at 1.6 cm and 2 cm below the given top,
// or on the preview page 17.5 × 23.2 cm at the top itself. The page stays open for the caller to end.
#include "common/chart_model.h"
#include "printing/page_form.h"
#include "printing/page_frame.h"
#include "printing/print_job.h"
#include "results/chart_bars.h"

namespace qel {

class StoredResultColumns;

enum class BarChartKind { Energy, Power };

// What the charts are drawn from: the stored result columns, the chart settings and the texts, with the
// automatic scale and the sort order of the chart's kind (StaplesPropEAuto and StaplesPropESort for the
// energy chart, StaplesPropPAuto and StaplesPropPSort for the power chart).
struct BarChartPageInputs {
    const StoredResultColumns &columns;
    const BarChartSettings &settings;
    const UserTexts &texts;
    int autoscale = 1;
    int sort = 0;
};

// The form: the holder ChartHolder with its chart ChartEP, 9000 twips high, drawn as the results window
// draws the chart of that kind.
PageForm BarChartForm(BarChartKind kind, const BarChartPageInputs &in);

// "Stapeldiagram Energi" or "Stapeldiagram Effekt", in every language.
const char *BarChartPageTitle(BarChartKind kind);

// The page: frame, chart. charts draws the chart element (the chart control).
void PrintBarChartPage(PrintJob &job, const PageFrameInputs &frame, BarChartKind kind,
                       const BarChartPageInputs &in, float Tops, const PageChartPainter *charts);

} // namespace qel
