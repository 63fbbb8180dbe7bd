#pragma once
// The charts and the scalable drawings (Qt Charts, Qt Svg and the OpenGL libraries under them) are in a
// module beside the program, loaded at the first chart a window makes or the first drawing exported, so
// the start needs none of them. The program and its module are built together.
#include "common/chart_model.h"

#include <QByteArray>
#include <QFont>
#include <QRectF>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

class QObject;
class QPainter;
class QWidget;

namespace plat {

// Where the clicks on a shown chart go: series and data point, both from 1.
class ChartClicks {
public:
    virtual void dataPointClicked(int series, int point) = 0;
    virtual void legendEntryClicked(int series) = 0;

protected:
    ~ChartClicks() = default;
};

// The inside of a chart control: a view of a chart built from a model. Its operations act on the chart
// now shown, until the next show builds it anew.
class ChartView {
public:
    virtual ~ChartView() = default;

    // The view, a child of the control, and the part of it that takes the mouse.
    virtual QWidget &widget() const = 0;
    virtual QWidget &viewport() const = 0;
    // Builds the chart of the model and shows it in place of the one before; clicks on it go to clicks.
    virtual void show(const qel::ChartModel &model, ChartClicks &clicks) = 0;
    // The places the model gives in twips (plot rectangle, a legend of its own place) at that size.
    virtual void place(const qel::ChartModel &model, QSizeF size) = 0;
    virtual void activateLayout() = 0;
    virtual QRectF plotArea() const = 0;
    virtual void setPlotArea(const QRectF &plot) = 0;
    // A chart of the model of its own, drawn into a rectangle of the painter; the shown one keeps its size.
    virtual void paint(const qel::ChartModel &model, QPainter &painter, const QRectF &target) const = 0;

    // What the model does not describe.
    virtual QFont legendFont() const = 0;
    virtual void setLegendFont(const QFont &font) = 0;
    virtual void setTitlePointSize(double points) = 0;
    // The labels and titles of every axis in that font.
    virtual void setAxesFont(const QFont &font) = 0;
    // The labels of every axis, and the titles of the axes of those orientations, at that size.
    virtual void setAxesPointSize(int points, Qt::Orientations titles) = 0;
    virtual void setCategoryLabelsUpright() = 0;
    // The plot takes the room of the chart's frame and no label is cut to "...".
    virtual void keepLabelsWhole() = 0;
    // The bars' labels level where each fits its bar at that size, else upright where a line fits, else
    // level on every k-th bar from the first, k the smallest of 2, 4, 5, 10, 20, 40, 50 ... at which they
    // stand apart.
    virtual void fitBarLabels(QSizeF size) = 0;
    // The chart object now shown, a QChart, for a look at it from outside.
    virtual QObject *chart() const = 0;
};

class ChartModule {
public:
    virtual std::unique_ptr<ChartView> makeView(QWidget &parent) const = 0;
    // What draw paints at that size as an SVG drawing with that title.
    virtual QByteArray svg(QSize size, const QString &title,
                           const std::function<void(QPainter &)> &draw) const = 0;

protected:
    ~ChartModule() = default;
};

// The module's one entry: its services when it was built with the program's interface version, else null.
inline constexpr int kChartModuleVersion = 2; // 2: ChartModel::labelsWhole
inline constexpr const char *kChartModuleEntry = "qelCharts";
inline constexpr const char *kChartModuleFileName = "libqelcharts.so";
using ChartModuleEntry = const ChartModule *(*)(int version);

// The module in folder (by default the program's own); null with the reason for the user in why when it
// cannot be loaded.
const ChartModule *chartModule(const std::filesystem::path &folder, std::string &why);
const ChartModule *chartModule(std::string &why);

} // namespace plat
