/*
 * Takes the window's grid of mixed cells apart into labels and numbers, and works out a round
 * value axis for them. setChartData reads row 0 and column 0 as labels and the remaining cells as
 * values. Labels, series looks and values sit in separate vectors that must keep matching sizes,
 * so each resize changes all the vectors of its dimension together. Callers count from 1; the
 * accessors check the index first and then subtract one. drawnScale reads the stored values afresh
 * on each call and changes nothing.
 */
#include "common/chart_model.h"

#include "platform/vb.h"

#include <algorithm>
#include <cmath>

namespace qel {

// Peels the channels off from the low end. 4227327 gives red 255, then q 16512, whose remainder is
// green 128, and (16512 - 128) / 256 leaves blue 64.
ChartColor Colorit(std::int32_t colour) {
    const std::int32_t red = colour % 256;
    const std::int32_t q = (colour - red) / 256;
    const std::int32_t green = q % 256;
    const std::int32_t blue = ((q - green) / 256) % 256;
    return {red, green, blue};
}

// ---- Data array -------------------------------------------------------------------------------------

void ChartDataArray::ReDim(int lastRow, int lastColumn) {
    if (lastRow < 0 || lastColumn < 0)
        throw vb::SubscriptOutOfRange();
    lastRow_ = lastRow;
    lastColumn_ = lastColumn;
    // Both bounds are inclusive, hence the + 1. assign overwrites every cell, so old contents go
    // even when the size stays the same.
    cells_.assign(static_cast<size_t>(lastRow + 1) * static_cast<size_t>(lastColumn + 1), ChartCell{});
}

ChartCell &ChartDataArray::at(int row, int column) {
    // Before the first ReDim both bounds are -1, so every index throws here.
    if (row < 0 || row > lastRow_ || column < 0 || column > lastColumn_)
        throw vb::SubscriptOutOfRange();
    // Cells lie row by row: with lastColumn_ 3, row 2 column 1 is cell 2 * 4 + 1 = 9.
    return cells_[static_cast<size_t>(row) * static_cast<size_t>(lastColumn_ + 1) +
                  static_cast<size_t>(column)];
}

const ChartCell &ChartDataArray::at(int row, int column) const {
    // The cast holds only as long as the other overload writes nothing itself.
    return const_cast<ChartDataArray *>(this)->at(row, column);
}

// An array never dimensioned also counts as empty; a cell holding 0 or an empty text does not.
bool ChartDataArray::allEmpty() const {
    return std::all_of(cells_.begin(), cells_.end(),
                       [](const ChartCell &c) { return std::holds_alternative<std::monostate>(c); });
}

// ---- Model ------------------------------------------------------------------------------------------

namespace {

std::string cellText(const ChartCell &cell) {
    if (const auto *s = std::get_if<std::string>(&cell))
        return *s;
    if (const auto *d = std::get_if<double>(&cell))
        return vb::CStr(*d);
    return {};
}

// A text cell charts as the number it starts with, 0 when none.
double cellValue(const ChartCell &cell) {
    if (const auto *d = std::get_if<double>(&cell))
        return *d;
    if (const auto *s = std::get_if<std::string>(&cell))
        return vb::Val(*s);
    return 0;
}

} // namespace

void ChartModel::setChartData(const ChartDataArray &data) {
    // An array never dimensioned reports -1; clamped to 0 it clears the chart, and the loops below
    // never touch a cell.
    const int rows = std::max(0, data.lastRow());
    const int columns = std::max(0, data.lastColumn());
    rowLabels_.assign(static_cast<size_t>(rows), {});
    columnLabels_.assign(static_cast<size_t>(columns), {});
    // Resized rather than reassigned: series that remain keep their look while labels and values
    // are replaced.
    series_.resize(static_cast<size_t>(columns));
    values_.assign(static_cast<size_t>(rows), std::vector<double>(static_cast<size_t>(columns), 0.0));
    for (int c = 1; c <= columns; ++c)
        columnLabels_[c - 1] = cellText(data.at(0, c));
    for (int r = 1; r <= rows; ++r) {
        rowLabels_[r - 1] = cellText(data.at(r, 0));
        for (int c = 1; c <= columns; ++c)
            values_[r - 1][c - 1] = cellValue(data.at(r, c));
    }
    Row = 1;
    Column = 1;
}

void ChartModel::setRowCount(int count) {
    count = std::max(0, count);
    rowLabels_.resize(static_cast<size_t>(count));
    // New rows take their width from the column labels, so data() can index them at once.
    values_.resize(static_cast<size_t>(count), std::vector<double>(columnLabels_.size(), 0.0));
}

void ChartModel::setColumnCount(int count) {
    count = std::max(0, count);
    columnLabels_.resize(static_cast<size_t>(count));
    series_.resize(static_cast<size_t>(count));
    // Every row must follow the new width, because checkColumn tests only against the column
    // labels.
    for (auto &row : values_)
        row.resize(static_cast<size_t>(count), 0.0);
}

void ChartModel::checkRow(int row) const {
    if (row < 1 || row > rowCount())
        throw vb::SubscriptOutOfRange();
}

void ChartModel::checkColumn(int column) const {
    if (column < 1 || column > columnCount())
        throw vb::SubscriptOutOfRange();
}

const std::string &ChartModel::rowLabel(int row) const {
    checkRow(row);
    return rowLabels_[row - 1];
}

void ChartModel::setRowLabel(int row, std::string label) {
    checkRow(row);
    rowLabels_[row - 1] = std::move(label);
}

const std::string &ChartModel::columnLabel(int column) const {
    checkColumn(column);
    return columnLabels_[column - 1];
}

void ChartModel::setColumnLabel(int column, std::string label) {
    checkColumn(column);
    columnLabels_[column - 1] = std::move(label);
}

double ChartModel::data(int row, int column) const {
    checkRow(row);
    checkColumn(column);
    return values_[row - 1][column - 1];
}

void ChartModel::setData(int row, int column, double value) {
    checkRow(row);
    checkColumn(column);
    values_[row - 1][column - 1] = value;
}

const SeriesLook &ChartModel::series(int column) const {
    checkColumn(column);
    return series_[column - 1];
}

SeriesLook &ChartModel::series(int column) {
    checkColumn(column);
    return series_[column - 1];
}

ValueScale ChartModel::drawnScale() const {
    if (!valueScale.Auto)
        return valueScale;
    // Bars, areas and steps stand on zero; lines and XY points span only their values.
    const bool bars =
        chartType != ChartType::Line2D && chartType != ChartType::Line3D && chartType != ChartType::XY2D;
    double lo = 0;
    double hi = 0;
    bool any = bars; // bars stand on zero, so zero is always inside
    auto take = [&](double v) {
        // The first value replaces the initial zeros, so a line running from 20 to 30 is not
        // stretched down to 0.
        if (!any) {
            lo = hi = v;
            any = true;
        }
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    };
    for (const auto &row : values_) {
        // Positive and negative parts pile up on opposite sides of zero: 3, -2 and 4 reach up to 7
        // and down to -2, which their plain sum of 5 would hide.
        if (bars && stacking) {
            double up = 0;
            double down = 0;
            for (double v : row)
                (v > 0 ? up : down) += v;
            take(up);
            take(down);
        } else {
            for (double v : row)
                take(v);
        }
    }
    // With no data or only equal values the span would be 0 and its logarithm below unusable, so
    // it is widened to 1.
    if (hi - lo <= 0) {
        hi = lo + 1;
    }
    // A step of 1, 2 or 5 times a power of ten, giving about five labelled divisions.
    const double rough = (hi - lo) / 5;
    // Int rounds downwards, also for negative logarithms: a span of 1 gives rough 0.2, logarithm
    // about -0.7, magnitude 0.1 and step 0.2.
    const double magnitude = std::pow(10.0, vb::Int(std::log10(rough)));
    // Stands when even 5 is too small: for 0 to 37 rough is 7.4 and magnitude 1, so the step is 10
    // and the axis ends at 40 with 4 divisions.
    double step = 10 * magnitude;
    for (double f : {1.0, 2.0, 5.0}) {
        if (f * magnitude >= rough * (1 - 1e-9)) {
            step = f * magnitude;
            break;
        }
    }
    // The tolerance keeps a limit that lies on a step (up to rounding) from growing by one step.
    ValueScale scale;
    scale.Auto = true;
    scale.Minimum = vb::Int(lo / step + 1e-9) * step;
    // Negating before and after Int turns rounding down into rounding up.
    scale.Maximum = -vb::Int(-(hi / step) + 1e-9) * step;
    // The quotient is whole except for floating-point error; CLng rounds it, where truncation
    // could lose a division.
    scale.MajorDivision = static_cast<int>(vb::CLng((scale.Maximum - scale.Minimum) / step));
    scale.MinorDivision = 2;
    return scale;
}

} // namespace qel
