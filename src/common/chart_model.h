#pragma once
// What a chart shows, without pixels: the data grid with its bar and series labels, the chart type,
// stacking, legend, the look of each series, the value axis and the titles. The chart control draws it;
// the chart-building procedures and their tests only read and write this model.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace qel {

struct ChartColor {
    int red = 0;
    int green = 0;
    int blue = 0;
    bool operator==(const ChartColor &) const = default;
};

// A Windows colour value (blue × 65536 + green × 256 + red) as a chart colour.
ChartColor Colorit(std::int32_t colour);

// The chart kinds by the control's chart-type numbers: bar, line, area, step and combination, each in 3D
// and 2D, then the 2D pie and the 2D XY chart.
enum class ChartType : int {
    Bar3D = 0,
    Bar2D = 1,
    Line3D = 2,
    Line2D = 3,
    Area3D = 4,
    Area2D = 5,
    Step3D = 6,
    Step2D = 7,
    Combination3D = 8,
    Combination2D = 9,
    Pie2D = 14,
    XY2D = 16
};

// A font of the chart: style bits 1 bold, 2 italic; effect bits 256 strike-through, 512 underline. An
// empty name or a size of 0 keeps the control's own.
struct ChartFont {
    std::string name;
    double size = 0;
    int style = 0;
    int effect = 0;
    ChartColor color;
    bool operator==(const ChartFont &) const = default;
};

// A rectangle in the control's own coordinates: twips from the bottom left corner.
struct ChartRect {
    double minX = 0;
    double minY = 0;
    double maxX = 0;
    double maxY = 0;
    bool operator==(const ChartRect &) const = default;
};

// The labels of one axis: their font, text orientation (0 horizontal, 1 vertical, 2 up, 3 down) and
// whether the control places them itself.
struct AxisLabels {
    ChartFont font;
    int orientation = 0;
    bool autoPlace = true;
    bool operator==(const AxisLabels &) const = default;
};

// The legend's look. Its place is the model's legendLocation: 0 top left, 1 top, 2 top right, 3 left,
// 4 right, 5 bottom left, 6 bottom, 7 bottom right, 8 the rectangle rect.
struct ChartLegend {
    ChartFont font;
    int horzAlignment = 2; // 0 left, 1 right, 2 centre, 3 fill, 4 flush
    int vertAlignment = 2; // 0 top, 1 bottom, 2 centre
    int orientation = 0;   // 0 horizontal, 1 vertical, 2 up, 3 down
    bool wordWrap = false;
    ChartRect rect;
    bool filled = false; // the backdrop filled with fillColor
    ChartColor fillColor{255, 255, 255};
    bool operator==(const ChartLegend &) const = default;
};

// Brush styles: 0 none, 1 solid, 2 patterned (pattern colour over fill colour).
enum class BrushStyle : int { Null = 0, Solid = 1, Pattern = 2 };
// Pen styles: 0 none, 1 solid, 2 dashed, 3 dotted.
enum class PenStyle : int { Null = 0, Solid = 1, Dash = 2, Dot = 3 };

struct SeriesLook {
    BrushStyle brushStyle = BrushStyle::Solid;
    int pattern = 0; // hatch number; the control maps it to a drawing
    ChartColor patternColor;
    ChartColor fillColor{128, 128, 128};
    int edgeWidth = 1;
    PenStyle edgeStyle = PenStyle::Solid;
    ChartColor edgeColor;
    bool operator==(const SeriesLook &) const = default;
};

// The value axis: automatic, or fixed limits with Major divisions between labels and Minor ones
// between grid lines.
struct ValueScale {
    bool Auto = true;
    double Maximum = 100;
    double Minimum = 0;
    int MajorDivision = 5;
    int MinorDivision = 1;
    bool operator==(const ValueScale &) const = default;
};

// The window's chart data array: row 0 the series labels (columns 1 and up), column 0 the bar labels
// (rows 1 and up), the other cells values. Every build dimensions it anew, which empties it.
using ChartCell = std::variant<std::monostate, double, std::string>;

class ChartDataArray {
public:
    // Rows 0..lastRow by columns 0..lastColumn, every cell empty.
    void ReDim(int lastRow, int lastColumn);
    int lastRow() const { return lastRow_; }
    int lastColumn() const { return lastColumn_; }
    // Out of the dimensions: vb::SubscriptOutOfRange.
    ChartCell &at(int row, int column);
    const ChartCell &at(int row, int column) const;
    // True when no cell holds anything.
    bool allEmpty() const;

private:
    int lastRow_ = -1;
    int lastColumn_ = -1;
    std::vector<ChartCell> cells_;
};

class ChartModel {
public:
    // Rows are the bars (categories), columns the series; both count from 1.
    void setChartData(const ChartDataArray &data);
    int rowCount() const { return static_cast<int>(rowLabels_.size()); }
    int columnCount() const { return static_cast<int>(columnLabels_.size()); }
    // Fewer drops the last rows or series; more adds them holding 0 with empty labels.
    void setRowCount(int count);
    void setColumnCount(int count);

    // Index outside 1..count: vb::SubscriptOutOfRange.
    const std::string &rowLabel(int row) const;
    void setRowLabel(int row, std::string label);
    const std::string &columnLabel(int column) const;
    void setColumnLabel(int column, std::string label);
    double data(int row, int column) const;
    void setData(int row, int column, double value);
    const SeriesLook &series(int column) const;
    SeriesLook &series(int column);

    // The current cell of the chart, as the procedures that fill it cell by cell move it.
    int Row = 1;
    int Column = 1;

    ChartType chartType = ChartType::Bar2D;
    bool stacking = false;
    bool showLegend = false;
    int legendLocation = 1; // 1 top
    bool uniformAxis = false;
    ValueScale valueScale;
    PenStyle majorGridPen = PenStyle::Solid;
    PenStyle minorGridPen = PenStyle::Null;
    std::string valueAxisTitle;
    // The chart's background: a solid white fill and a single-line frame (as a copied chart gets them).
    bool backdropFilled = false;
    bool backdropFramed = false;
    std::string title;

    // The backdrop's colour when it is filled.
    ChartColor backdropColor{255, 255, 255};
    ChartLegend legend;
    // Category axis, value axis and second value axis labels, and the axes' title font.
    AxisLabels categoryLabels;
    AxisLabels valueLabels;
    AxisLabels secondValueLabels;
    ChartFont axisTitleFont;
    // The second value axis, on the right; its scale is drawn as the first axis's when Auto.
    bool secondAxisHidden = true;
    ValueScale secondValueScale;
    std::string secondValueAxisTitle;
    // Where the plot lies: placed by the control, or the rectangle plotRect.
    bool plotRectAuto = true;
    ChartRect plotRect;
    // The plot's outline.
    bool plotOutlined = false;
    ChartColor plotOutlineColor;
    // For a small place, on the screen and on paper alike: the plot takes the room of the chart's frame,
    // no label is cut to "..." and a legend name or axis title that would still be cut takes a smaller font.
    bool labelsWhole = false;

    // The scale the axis is drawn with: the fixed one, or for Auto a round one that holds every bar
    // (stacked bars by their sums) and zero.
    ValueScale drawnScale() const;

private:
    void checkRow(int row) const;
    void checkColumn(int column) const;

    std::vector<std::string> rowLabels_;
    std::vector<std::string> columnLabels_;
    std::vector<SeriesLook> series_;
    std::vector<std::vector<double>> values_; // [row - 1][column - 1]
};

} // namespace qel
