#pragma once
// The figures behind the energy and power bar charts, as the copy of figures writes them: per stored
// column the same components the bars show, with their headings, the column names and the unit texts.
#include "common/chart_model.h"
#include "results/chart_bars.h"
#include "results/result_rows.h"

namespace qel {

class StoredResultColumns;

// The figure tables: values by stored column and component (energy 1..6, power 8..13), headings 0 "Energy",
// 1..6, 7 "Power", 8..13, the column names and the unit texts (1 energy, 2 power).
// The energy half. The detailed mode dimensions the chart data array anew, which empties it until the
// next chart build.
void DrawEnergyFig(ChartFigureTables &figures, ChartDataArray &data_pts, const StoredResultColumns &columns,
                   const BarChartSettings &settings, const UserTexts &texts);
// The power half; the chart data array stays as it is.
void DrawPowerFig(ChartFigureTables &figures, const StoredResultColumns &columns,
                  const BarChartSettings &settings, const UserTexts &texts);

} // namespace qel
