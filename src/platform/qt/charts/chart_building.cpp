/*
 * Turns a chart model into a QChart and passes the clicks on it to a listener. buildChart makes
 * the frame first, then either pies or a value axis with the lines, bars or areas over the
 * horizontal axis the model calls for. placeIn works on a chart already built, because the plot
 * and legend places depend on the size shown. connectClicks also needs the finished chart: it
 * reads the series and legend markers and relies on the series having been added in the model's
 * column order. Rows and columns count from 1 in the model but from 0 in Qt's lists.
 */
#include "platform/qt/charts/chart_parts.h"

#include "platform/qt/qt_convert.h"

#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QStackedBarSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace plat {

namespace {

// Clamped because QColor turns invalid when a component is outside 0 to 255; a red of 300 becomes
// 255 instead.
QColor toColor(const qel::ChartColor &c) {
    return QColor(std::clamp(c.red, 0, 255), std::clamp(c.green, 0, 255), std::clamp(c.blue, 0, 255));
}

Qt::PenStyle toPenStyle(qel::PenStyle s) {
    switch (s) {
    case qel::PenStyle::Null:
        return Qt::NoPen;
    case qel::PenStyle::Dash:
        return Qt::DashLine;
    case qel::PenStyle::Dot:
        return Qt::DotLine;
    case qel::PenStyle::Solid:
        break;
    }
    // Outside the switch, so a number that matches no enumerator also gives a solid line.
    return Qt::SolidLine;
}

// Our hatch drawings for the chart's pattern numbers; any other number gives a fine dot screen.
Qt::BrushStyle hatchOf(int pattern) {
    switch (pattern) {
    case 7:
        return Qt::DiagCrossPattern;
    case 10:
        return Qt::Dense6Pattern;
    case 11:
        return Qt::CrossPattern;
    case 12:
        return Qt::BDiagPattern;
    case 13:
        return Qt::FDiagPattern;
    case 14:
        return Qt::HorPattern;
    case 16:
        return Qt::Dense4Pattern;
    default:
        return Qt::Dense5Pattern;
    }
}

// A patterned brush is a tile: the hatch in the pattern colour over the fill colour.
QBrush brushOf(const qel::SeriesLook &look) {
    switch (look.brushStyle) {
    case qel::BrushStyle::Null:
        return Qt::NoBrush;
    case qel::BrushStyle::Solid:
        return QBrush(toColor(look.fillColor));
    case qel::BrushStyle::Pattern:
        break;
    }
    // The result is a texture brush, whose style is not SolidPattern, so shaded later hands it
    // back unchanged and the pattern survives in the kinds with depth.
    QImage tile(16, 16, QImage::Format_RGB32);
    tile.fill(toColor(look.fillColor));
    QPainter p(&tile);
    p.fillRect(tile.rect(), QBrush(toColor(look.patternColor), hatchOf(look.pattern)));
    // Painting ends before the tile goes into the brush, so the brush takes the finished picture.
    p.end();
    return QBrush(tile);
}

// The outline of bars, slices and areas. Lines start from this pen too, but linePenOf then changes
// its colour.
QPen penOf(const qel::SeriesLook &look) {
    QPen pen(toColor(look.edgeColor));
    pen.setWidth(look.edgeWidth);
    pen.setStyle(toPenStyle(look.edgeStyle));
    return pen;
}

// Category labels must differ from each other; empty or repeated labels get invisible marks.
QStringList categoriesOf(const qel::ChartModel &m) {
    QStringList labels;
    for (int r = 1; r <= m.rowCount(); ++r) {
        // QBarCategoryAxis holds no category twice, and a dropped one would shift the labels after
        // it against their bars. Each clash adds one more zero-width space: three rows "A" become
        // "A", "A" with one mark and "A" with two, which look the same on the axis.
        QString label = toQString(m.rowLabel(r));
        while (labels.contains(label))
            label += QChar(0x200B);
        labels << label;
    }
    return labels;
}

// A font equal to the default one means the model asks for nothing, and the callers then leave the
// chart's own font and colour. The whole font is compared, so a single changed member makes it
// count as set.
bool isDefault(const qel::ChartFont &f) {
    return f == qel::ChartFont{};
}

// Lays the model's font over the one given. An empty name or a size of 0 keeps the family or size
// of the given font, while bold, italic, strikeout and underline are set from the bits in either
// case: style 3 is bold italic, style 0 clears both.
QFont fontOf(const qel::ChartFont &f, QFont font) {
    if (!f.name.empty())
        font.setFamily(toQString(f.name));
    if (f.size > 0)
        font.setPointSizeF(f.size);
    font.setBold((f.style & 1) != 0);
    font.setItalic((f.style & 2) != 0);
    font.setStrikeOut((f.effect & 256) != 0);
    font.setUnderline((f.effect & 512) != 0);
    return font;
}

// Text orientation 0 horizontal, 1 vertical (letters under each other), 2 up, 3 down.
int angleOf(int orientation) {
    switch (orientation) {
    case 2:
        return -90;
    case 3:
        return 90;
    // Orientation 1 comes here too: an angle cannot stack letters, so addCategoryAxis writes the
    // line breaks into the labels itself.
    default:
        return 0;
    }
}

// Reads the axis's present fonts as the base for what the model leaves open. The label colour
// belongs to the label font and is applied together with it; the title font is judged separately,
// and the angle is set whatever the fonts are.
void applyLabels(QAbstractAxis *axis, const qel::AxisLabels &labels, const qel::ChartFont &titleFont) {
    if (!isDefault(labels.font)) {
        axis->setLabelsFont(fontOf(labels.font, axis->labelsFont()));
        axis->setLabelsColor(toColor(labels.font.color));
    }
    if (!isDefault(titleFont))
        axis->setTitleFont(fontOf(titleFont, axis->titleFont()));
    axis->setLabelsAngle(angleOf(labels.orientation));
}

using qel::ChartType;

// These tests group the flat kind and the kind with depth where both exist, as the two are built
// the same way; hasDepth alone then decides on shading and wider lines.
bool isPie(ChartType t) {
    return t == ChartType::Pie2D;
}
bool isXY(ChartType t) {
    return t == ChartType::XY2D;
}
bool isLine(ChartType t) {
    return t == ChartType::Line2D || t == ChartType::Line3D;
}
bool isArea(ChartType t) {
    return t == ChartType::Area2D || t == ChartType::Area3D;
}
bool isStep(ChartType t) {
    return t == ChartType::Step2D || t == ChartType::Step3D;
}
bool isCombination(ChartType t) {
    return t == ChartType::Combination2D || t == ChartType::Combination3D;
}
// The kinds with depth: drawn flat, their fills shaded from light to dark and their lines wider.
bool hasDepth(ChartType t) {
    switch (t) {
    case ChartType::Bar3D:
    case ChartType::Line3D:
    case ChartType::Area3D:
    case ChartType::Step3D:
    case ChartType::Combination3D:
        return true;
    default:
        return false;
    }
}

// Only a plain fill is shaded; an absent fill or a pattern tile comes back as it is.
QBrush shaded(const QBrush &brush) {
    if (brush.style() != Qt::SolidPattern)
        return brush;
    QLinearGradient g(0, 0, 1, 0);
    // The gradient's 0 to 1 is measured on the shape being filled, so each bar runs from light at
    // its left edge to dark at its right, whatever its width in pixels.
    g.setCoordinateMode(QGradient::ObjectBoundingMode);
    g.setColorAt(0, brush.color().lighter(140));
    g.setColorAt(1, brush.color().darker(140));
    return QBrush(g);
}

Qt::Alignment legendAlignment(int location) {
    switch (location) {
    case 0:
    case 1:
    case 2:
        return Qt::AlignTop;
    case 3:
        return Qt::AlignLeft;
    case 5:
    case 6:
    case 7:
        return Qt::AlignBottom;
    // Takes 4, 8 and numbers outside the list. For 8 the right side is just the start: placeIn
    // detaches the legend and moves it to the model's rectangle.
    default:
        return Qt::AlignRight;
    }
}

// A rectangle in twips from the bottom left corner as pixels of a chart of that size.
QRectF pixelsOf(const qel::ChartRect &r, QSizeF size) {
    constexpr double twipsPerPixel = 15;
    // The y axis is turned over, as twips count up from the bottom and pixels down from the top.
    // In a chart 300 pixels high, minY 0 and maxY 1500 give a top of 300 - 100 = 200 and a bottom
    // of 300.
    QRectF rect(QPointF(r.minX / twipsPerPixel, size.height() - r.maxY / twipsPerPixel),
                QPointF(r.maxX / twipsPerPixel, size.height() - r.minY / twipsPerPixel));
    // Swapped corners are put in order and what lies beyond the chart is cut off. A rectangle
    // wholly outside comes back empty, which placeIn catches by its size test.
    return rect.normalized().intersected(QRectF(QPointF(0, 0), size));
}

// A model holding only some columns, for the scale of the values they hold.
qel::ValueScale scaleOfColumns(const qel::ChartModel &m, const std::vector<int> &columns) {
    // The chart type and the scale settings go along with the data, so drawnScale works under the
    // same settings as for the whole model but sees just the chosen columns, renumbered from 1.
    qel::ChartModel part;
    part.chartType = m.chartType;
    part.valueScale = m.valueScale;
    part.setRowCount(m.rowCount());
    part.setColumnCount(static_cast<int>(columns.size()));
    for (int r = 1; r <= m.rowCount(); ++r)
        for (std::size_t i = 0; i < columns.size(); ++i)
            part.setData(r, static_cast<int>(i) + 1, m.data(r, columns[i]));
    return part.drawnScale();
}

void setScale(QValueAxis *axis, const qel::ValueScale &s) {
    axis->setRange(s.Minimum, s.Maximum);
    // Ticks include both ends, so 5 major divisions need 6 ticks; an axis cannot do with fewer
    // than 2. Minor ticks count only those between two major ones, so 4 minor divisions need 3,
    // and 0 or 1 need none.
    axis->setTickCount(std::max(2, s.MajorDivision + 1));
    axis->setMinorTickCount(std::max(0, s.MinorDivision - 1));
}

// The chart with its title, backdrop, legend and plot outline, before any series.
QChart *newChartFrame(const qel::ChartModel &m) {
    auto *chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    // The axis figures in the machine's number form, as every other figure the program shows ("2,5" with
    // a decimal comma), without thousands separators.
    QLocale figures;
    figures.setNumberOptions(QLocale::OmitGroupSeparator);
    chart->setLocale(figures);
    chart->setLocalizeNumbers(true);
    chart->setTitle(toQString(m.title));
    // With neither a fill nor a frame the chart keeps the background of its theme. With one of
    // them, the other is switched off explicitly, so a framed backdrop without a fill is
    // transparent inside.
    if (m.backdropFilled || m.backdropFramed) {
        chart->setBackgroundRoundness(0);
        chart->setBackgroundBrush(m.backdropFilled ? QBrush(toColor(m.backdropColor)) : QBrush(Qt::NoBrush));
        chart->setBackgroundPen(m.backdropFramed ? QPen(Qt::black, 1) : QPen(Qt::NoPen));
    }
    QLegend *legend = chart->legend();
    legend->setVisible(m.showLegend);
    legend->setAlignment(legendAlignment(m.legendLocation));
    if (!isDefault(m.legend.font)) {
        legend->setFont(fontOf(m.legend.font, legend->font()));
        legend->setLabelColor(toColor(m.legend.font.color));
    }
    if (m.legend.filled) {
        legend->setBackgroundVisible(true);
        legend->setBrush(QBrush(toColor(m.legend.fillColor)));
        legend->setPen(QPen(Qt::black, 1));
    }
    if (m.plotOutlined) {
        // The plot background must be visible for its pen to be drawn; the empty brush keeps the
        // plot itself unfilled.
        chart->setPlotAreaBackgroundVisible(true);
        chart->setPlotAreaBackgroundBrush(Qt::NoBrush);
        chart->setPlotAreaBackgroundPen(QPen(toColor(m.plotOutlineColor), 1));
    }
    return chart;
}

// One pie per category, side by side; its slices are the series.
void addPies(QChart *chart, const qel::ChartModel &m) {
    const int pies = std::max(1, m.rowCount());
    for (int r = 1; r <= m.rowCount(); ++r) {
        auto *pie = new QPieSeries;
        pie->setName(toQString(m.rowLabel(r)));
        // A negative value becomes a slice of 0 instead of being left out, so that slice c - 1
        // remains column c for the looks below and for the clicks.
        for (int c = 1; c <= m.columnCount(); ++c)
            pie->append(toQString(m.columnLabel(c)), std::max(0.0, m.data(r, c)));
        // Each pie is centred in its share of the width: of 2 pies at 0.25 and 0.75, of 3 at 1/6,
        // 1/2 and 5/6. The size is a part of the plot and shrinks with the count: 0.8 for one pie,
        // 0.675 for two, 0.45 for three.
        pie->setHorizontalPosition((r - 0.5) / pies);
        pie->setPieSize(std::min(0.8, 0.9 / pies * 1.5));
        chart->addSeries(pie);
        // After adding: the chart's theme gives slices its own look.
        for (int c = 1; c <= m.columnCount(); ++c) {
            QPieSlice *slice = pie->slices()[c - 1];
            slice->setBrush(brushOf(m.series(c)));
            slice->setPen(penOf(m.series(c)));
        }
        // The pies share the same series, so the first one's markers serve for all and the legend
        // names each series once.
        if (r > 1)
            for (QLegendMarker *marker : chart->legend()->markers(pie))
                marker->setVisible(false);
    }
}

// The value axis on the left, and the second one on the right unless it is hidden.
QValueAxis *addValueAxes(QChart *chart, const qel::ChartModel &m) {
    // The scale of all columns together; addXYLines replaces it on the left axis when the model's
    // scale is automatic, because there half of the columns are X values.
    const qel::ValueScale scale = m.drawnScale();
    auto *valueAxis = new QValueAxis;
    setScale(valueAxis, scale);
    valueAxis->setTitleText(toQString(m.valueAxisTitle));
    QPen major = valueAxis->gridLinePen();
    major.setStyle(toPenStyle(m.majorGridPen));
    valueAxis->setGridLinePen(major);
    QPen minor = valueAxis->minorGridLinePen();
    minor.setStyle(toPenStyle(m.minorGridPen));
    valueAxis->setMinorGridLinePen(minor);
    // A Null pen hides the grid lines altogether, beside giving them no pen.
    valueAxis->setMinorGridLineVisible(m.minorGridPen != qel::PenStyle::Null);
    valueAxis->setGridLineVisible(m.majorGridPen != qel::PenStyle::Null);
    chart->addAxis(valueAxis, Qt::AlignLeft);
    applyLabels(valueAxis, m.valueLabels, m.axisTitleFont);
    if (!m.secondAxisHidden) {
        auto *second = new QValueAxis;
        setScale(second, m.secondValueScale.Auto ? scale : m.secondValueScale);
        second->setGridLineVisible(false);
        second->setTitleText(toQString(m.secondValueAxisTitle));
        chart->addAxis(second, Qt::AlignRight);
        applyLabels(second, m.secondValueLabels, m.axisTitleFont);
    }
    // The left axis is the one handed back, and the builders attach their series to it.
    return valueAxis;
}

// A line is drawn in the series' fill colour, not its edge colour, but keeps the edge's width and
// style. In the kinds with depth it is at least 3 wide: a width of 1 becomes 3, a width of 5
// stays.
QPen linePenOf(const qel::ChartModel &m, int c) {
    QPen pen = penOf(m.series(c));
    pen.setColor(toColor(m.series(c).fillColor));
    if (hasDepth(m.chartType))
        pen.setWidth(std::max(3, pen.width()));
    return pen;
}

// Columns in pairs: X values, then Y values.
void addXYLines(QChart *chart, const qel::ChartModel &m, QValueAxis *valueAxis) {
    std::vector<int> xs, ys;
    // A last column without a partner is left out: 5 columns give the pairs 1, 2 and 3, 4.
    for (int c = 1; c + 1 <= m.columnCount(); c += 2) {
        xs.push_back(c);
        ys.push_back(c + 1);
    }
    qel::ValueScale xScale = scaleOfColumns(m, xs);
    // An automatic scale is taken from the Y columns alone, or large X values would stretch the
    // value axis. A scale fixed by the model stays as addValueAxes set it.
    if (m.valueScale.Auto)
        setScale(valueAxis, scaleOfColumns(m, ys));
    auto *xAxis = new QValueAxis;
    xScale.Auto = false;
    setScale(xAxis, xScale);
    chart->addAxis(xAxis, Qt::AlignBottom);
    applyLabels(xAxis, m.categoryLabels, m.axisTitleFont);
    for (std::size_t i = 0; i < xs.size(); ++i) {
        auto *line = new QLineSeries;
        // Name and pen of a pair come from its X column.
        line->setName(toQString(m.columnLabel(xs[i])));
        for (int r = 1; r <= m.rowCount(); ++r)
            line->append(m.data(r, xs[i]), m.data(r, ys[i]));
        line->setPen(linePenOf(m, xs[i]));
        line->setPointsVisible(true);
        // The line joins the chart before it is attached, as Qt attaches a series only to axes of
        // the chart it belongs to; the axis was added above for the same reason. The other
        // builders keep this order too.
        chart->addSeries(line);
        line->attachAxis(xAxis);
        line->attachAxis(valueAxis);
    }
}

// One line per series over the rows, as the duration curves run over the year.
void addRowLines(QChart *chart, const qel::ChartModel &m, QValueAxis *valueAxis) {
    auto *xAxis = new QValueAxis;
    // The upper end is at least 2, so a single row still gives a range with some width.
    xAxis->setRange(1, std::max(2, m.rowCount()));
    xAxis->setLabelsVisible(false);
    chart->addAxis(xAxis, Qt::AlignBottom);
    for (int c = 1; c <= m.columnCount(); ++c) {
        auto *line = new QLineSeries;
        line->setName(toQString(m.columnLabel(c)));
        for (int r = 1; r <= m.rowCount(); ++r)
            line->append(r, m.data(r, c));
        line->setPen(linePenOf(m, c));
        chart->addSeries(line);
        line->attachAxis(xAxis);
        line->attachAxis(valueAxis);
    }
    if (m.stacking) {
        // Stacked lines: each series drawn on the sum of those before it.
        std::vector<double> sums(static_cast<std::size_t>(m.rowCount()), 0.0);
        // The series come back in the order they were added, and the loop above added nothing but
        // one line per column, so entry c - 1 is column c and the cast holds.
        const auto all = chart->series();
        for (int c = 1; c <= m.columnCount(); ++c) {
            auto *line = static_cast<QLineSeries *>(all[c - 1]);
            for (int r = 1; r <= m.rowCount(); ++r) {
                sums[static_cast<std::size_t>(r - 1)] += m.data(r, c);
                // The sum replaces the plain value at the same x. Where three series hold 3, 4 and
                // 2 in a row, their lines stand at 3, 7 and 9.
                line->replace(r - 1, QPointF(r, sums[static_cast<std::size_t>(r - 1)]));
            }
        }
    }
}

QBarCategoryAxis *addCategoryAxis(QChart *chart, const qel::ChartModel &m) {
    auto *categories = new QBarCategoryAxis;
    QStringList labels = categoriesOf(m);
    if (m.categoryLabels.orientation == 1) {
        // Vertical: the letters under each other.
        for (QString &label : labels) {
            QString stacked;
            // "Jan" becomes three lines, J, a and n. This comes after categoriesOf has made the
            // labels differ, and labels that differ still do so with the breaks put in.
            for (int i = 0; i < label.size(); ++i)
                stacked += (i ? QStringLiteral("\n") : QString()) + label[i];
            label = stacked;
        }
    }
    categories->append(labels);
    chart->addAxis(categories, Qt::AlignBottom);
    applyLabels(categories, m.categoryLabels, m.axisTitleFont);
    return categories;
}

// The series drawn as bars: all of a bar chart, all but the last of a combination; their count.
int addBars(QChart *chart, const qel::ChartModel &m, QAbstractAxis *categories, QValueAxis *valueAxis) {
    // Stays 0 for the other kinds, and addCategoryLines then draws every column. A combination of
    // 3 columns has 2 as bars and the third as a line; with a single column that one is a bar.
    int barColumns = 0;
    if (m.chartType == ChartType::Bar2D || m.chartType == ChartType::Bar3D)
        barColumns = m.columnCount();
    else if (isCombination(m.chartType))
        barColumns = m.columnCount() > 1 ? m.columnCount() - 1 : m.columnCount();
    if (barColumns > 0) {
        const bool depth = hasDepth(m.chartType);
        // All bar columns are sets of one series, which is what lets Qt put them side by side or
        // stack them. connectClicks therefore counts a series by set here.
        QAbstractBarSeries *bars = m.stacking ? static_cast<QAbstractBarSeries *>(new QStackedBarSeries)
                                              : static_cast<QAbstractBarSeries *>(new QBarSeries);
        for (int c = 1; c <= barColumns; ++c) {
            auto *set = new QBarSet(toQString(m.columnLabel(c)));
            for (int r = 1; r <= m.rowCount(); ++r)
                *set << m.data(r, c);
            const QBrush brush = brushOf(m.series(c));
            set->setBrush(depth ? shaded(brush) : brush);
            set->setPen(penOf(m.series(c)));
            bars->append(set);
        }
        chart->addSeries(bars);
        bars->attachAxis(categories);
        bars->attachAxis(valueAxis);
    }
    return barColumns;
}

// Lines, areas and steps over the categories 0, 1, ...; stacked on the sums of the series before.
void addCategoryLines(QChart *chart, const qel::ChartModel &m, int barColumns, QAbstractAxis *categories,
                      QValueAxis *valueAxis) {
    const bool depth = hasDepth(m.chartType);
    // One running sum per row, starting at 0 after the bars: a combination's line does not stand
    // on its stacked bars.
    std::vector<double> sums(static_cast<std::size_t>(m.rowCount()), 0.0);
    for (int c = barColumns + 1; c <= m.columnCount(); ++c) {
        auto *upper = new QLineSeries;
        auto *lower = isArea(m.chartType) ? new QLineSeries : nullptr;
        for (int r = 1; r <= m.rowCount(); ++r) {
            double &sum = sums[static_cast<std::size_t>(r - 1)];
            // The base is copied before the sum moves on, as the lower edge of an area needs the
            // old value. Stacked values 2 and 3 give a second area from 2 up to 5; without
            // stacking each area starts from 0.
            const double base = m.stacking ? sum : 0.0;
            const double top = base + m.data(r, c);
            if (m.stacking)
                sum = top;
            // The bar category axis has its first category at 0, so row 1 stands at x = 0.
            const double x = r - 1;
            if (isStep(m.chartType)) {
                // A step is level across the whole width of its category. Row 1 runs from -0.5 to
                // 0.5 and row 2 starts at 0.5, so the line between them rises or falls upright.
                upper->append(x - 0.5, top);
                upper->append(x + 0.5, top);
            } else {
                upper->append(x, top);
            }
            if (lower)
                lower->append(x, base);
        }
        QAbstractSeries *series = upper;
        if (lower) {
            auto *area = new QAreaSeries(upper, lower);
            // The area does not delete its edge lines.
            upper->setParent(area);
            lower->setParent(area);
            const QBrush brush = brushOf(m.series(c));
            area->setBrush(depth ? shaded(brush) : brush);
            area->setPen(penOf(m.series(c)));
            series = area;
        } else {
            upper->setPen(linePenOf(m, c));
        }
        series->setName(toQString(m.columnLabel(c)));
        chart->addSeries(series);
        series->attachAxis(categories);
        series->attachAxis(valueAxis);
    }
}

} // namespace

// Sets what depends on the size, so it has to be called again with the new size when that changes.
// A null chart is let pass.
void placeIn(QChart *chart, const qel::ChartModel &m, QSizeF size) {
    if (!chart)
        return;
    if (!m.plotRectAuto) {
        const QRectF plot = pixelsOf(m.plotRect, size);
        // A rectangle of a pixel or less, or one outside the chart, is ignored, and the plot stays
        // where it was.
        if (plot.width() > 1 && plot.height() > 1)
            chart->setPlotArea(plot);
    }
    if (m.showLegend && m.legendLocation == 8) {
        const QRectF place = pixelsOf(m.legend.rect, size);
        if (place.width() > 1 && place.height() > 1) {
            // While attached, the legend is placed by the chart's layout, which would undo the
            // geometry set next.
            chart->legend()->detachFromChart();
            chart->legend()->setGeometry(place);
            chart->legend()->update();
        }
    }
    // Last, because both steps measure texts in the layout that the plot and legend places above
    // produce. keepAxisLabelsInside is for a plot fixed by the model, whose labels get no room
    // from the layout.
    if (m.labelsWhole) {
        keepLabelsWhole(*chart, size);
        if (!m.plotRectAuto)
            keepAxisLabelsInside(*chart);
    }
}

// The chart comes back without a parent, so the caller takes it over. It holds its series and
// axes, but no places from the model yet; placeIn sets those.
QChart *buildChart(const qel::ChartModel &m) {
    QChart *chart = newChartFrame(m);
    if (isPie(m.chartType)) {
        addPies(chart, m);
    } else {
        QValueAxis *valueAxis = addValueAxes(chart, m);
        // One row label that is not empty is enough to make a line chart use the category axis;
        // without any, its lines run over bare row numbers.
        bool labelled = false;
        for (int r = 1; r <= m.rowCount(); ++r)
            labelled = labelled || !m.rowLabel(r).empty();
        if (isXY(m.chartType)) {
            addXYLines(chart, m, valueAxis);
        } else if (isLine(m.chartType) && !labelled) {
            addRowLines(chart, m, valueAxis);
        } else {
            QBarCategoryAxis *categories = addCategoryAxis(chart, m);
            const int barColumns = addBars(chart, m, categories, valueAxis);
            addCategoryLines(chart, m, barColumns, categories, valueAxis);
        }
    }
    return chart;
}

// The connections end with context or with the chart's own objects, whichever goes first. The
// handlers hold clicks by reference, so it must live as long as they can be called.
void connectClicks(QChart *chart, QObject &context, ChartClicks &clicks) {
    const auto all = chart->series();
    int column = 0; // series of the chart counted from 1 in the model's column order
    for (QAbstractSeries *series : all) {
        if (auto *bars = qobject_cast<QAbstractBarSeries *>(series)) {
            QObject::connect(
                bars, &QAbstractBarSeries::clicked, &context, [&clicks, bars](int index, QBarSet *set) {
                    // Qt gives the set and its category from 0, the listener gets both from 1: the
                    // second set's first bar arrives as series 2, point 1.
                    clicks.dataPointClicked(static_cast<int>(bars->barSets().indexOf(set)) + 1, index + 1);
                });
            const auto markers = chart->legend()->markers(bars);
            for (int i = 0; i < markers.size(); ++i) {
                QObject::connect(markers[i], &QLegendMarker::clicked, &context,
                                 [&clicks, i] { clicks.legendEntryClicked(i + 1); });
            }
            // Moves past all the bar columns at once, so that in a combination with 2 bar columns
            // the line after them is series 3.
            column += static_cast<int>(bars->count());
        } else if (auto *pie = qobject_cast<QPieSeries *>(series)) {
            // A slice: its series, and the pie's category as the point.
            const int point = static_cast<int>(all.indexOf(series)) + 1;
            QObject::connect(pie, &QPieSeries::clicked, &context, [&clicks, pie, point](QPieSlice *slice) {
                clicks.dataPointClicked(static_cast<int>(pie->slices().indexOf(slice)) + 1, point);
            });
            // The first pie alone is connected, as addPies hides the markers of the others.
            if (point == 1) {
                const auto markers = chart->legend()->markers(pie);
                for (int i = 0; i < markers.size(); ++i) {
                    QObject::connect(markers[i], &QLegendMarker::clicked, &context,
                                     [&clicks, i] { clicks.legendEntryClicked(i + 1); });
                }
            }
        } else {
            const int s = ++column;
            QXYSeries *xy = qobject_cast<QXYSeries *>(series);
            if (auto *area = qobject_cast<QAreaSeries *>(series))
                xy = area->upperSeries();
            if (xy) {
                QObject::connect(xy, &QXYSeries::clicked, &context, [&clicks, xy, s](const QPointF &at) {
                    // The search below starts from point 0, which an empty line does not have.
                    if (xy->count() == 0)
                        return;
                    int nearest = 0;
                    // The click comes as a place in axis values, not as a point number, so the
                    // point nearest in x is taken and the height is ignored. Of two equally near,
                    // the earlier one wins. With points at 0, 1 and 2, a click at 1.4 finds index
                    // 1 and reports point 2.
                    for (int i = 1; i < xy->count(); ++i)
                        if (std::abs(xy->at(i).x() - at.x()) < std::abs(xy->at(nearest).x() - at.x()))
                            nearest = i;
                    clicks.dataPointClicked(s, nearest + 1);
                });
            }
            for (QLegendMarker *marker : chart->legend()->markers(series)) {
                QObject::connect(marker, &QLegendMarker::clicked, &context,
                                 [&clicks, s] { clicks.legendEntryClicked(s); });
            }
        }
    }
}

} // namespace plat
