#pragma once
// Charts of the result windows whose boxes are small: the chart gives its plot the room its frame would
// take, and no label is cut to "…".
namespace plat {
class ChartControl;
}

namespace qel {

// Call after every Refresh of the chart: a refresh builds the chart anew.
void keepChartLabelsWhole(plat::ChartControl &chart);

// The bars' labels as drawn at the chart's size: level where each fits its bar, else upright where a line
// fits, else level on every k-th bar from the first, k the smallest of 2, 4, 5, 10, 20, 40, 50 ... at
// which they stand apart. The chart's model keeps every label.
void fitBarLabels(plat::ChartControl &chart);

} // namespace qel
