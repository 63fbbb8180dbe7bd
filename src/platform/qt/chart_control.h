#pragma once
// The chart control: draws a chart model (bar, line, area, step and combination charts in 2D and with
// depth, pies and XY charts; stacked or not; two value axes; a plot rectangle; a styled legend), copies it
// to the clipboard as a picture, draws it on a canvas or printer page or into a PNG file, and reports
// clicks on a data point or a legend entry and mouse presses. Whoever builds the chart writes the model,
// then calls Refresh. The chart itself is drawn by the chart module, loaded with the first control.
#include "common/canvas.h"
#include "common/chart_model.h"
#include "platform/qt/chart_module.h"

#include <QImage>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <memory>

QT_BEGIN_NAMESPACE
class QLabel;
class QPainter;
QT_END_NAMESPACE

namespace plat {

class PainterCanvas;

class ChartControl : public QWidget, private ChartClicks {
    Q_OBJECT
public:
    // The chart module from the program's folder, or from moduleFolder. Without the module the control
    // says why in its place and draws nothing.
    explicit ChartControl(QWidget *parent = nullptr);
    ChartControl(const std::filesystem::path &moduleFolder, QWidget *parent);
    ~ChartControl() override;

    qel::ChartModel &model() { return model_; }
    const qel::ChartModel &model() const { return model_; }
    // Draws the model as it now stands.
    void Refresh();
    // Back to a new model: no data, the control's own chart type, legend and scales.
    void ToDefaults();
    // Left, top, width and height on the window, in twips.
    void setPlacement(double left, double top, double width, double height);

    // The chart drawn at a size of its own, apart from the widget.
    QImage picture(QSize size) const;
    qel::CanvasPicture canvasPicture(int width, int height) const;
    // Draws the chart into a rectangle of a painter (a printer page, a picture box's image).
    void paintTo(QPainter &painter, const QRectF &target) const;
    // Draws the chart on a canvas (a printer page) in its device pixels, as lines and fills, not a picture.
    void paintOn(PainterCanvas &canvas, const QRectF &target) const;
    // The chart at the widget's size onto the clipboard as a picture.
    void EditCopy() const;
    // The chart at a size as PNG bytes, and as a PNG file written through a temporary file (false with
    // the file unchanged when it cannot be written).
    QByteArray png(QSize size) const;
    bool savePng(const QString &file, QSize size) const;

    // A click on a bar: series and data point, both from 1.
    std::function<void(int series, int point)> onDataPointSelected;
    // A click on a legend entry: the series from 1.
    std::function<void(int series)> onSeriesSelected;
    std::function<void(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPointF at)> onMouseDown;
    std::function<void(QPointF at)> onMouseMove;

    // The events of a chart the user works on. A press on an axis reports it (0 the category axis, 1 the
    // value axis, 2 the secondary value axis; index 1), a press elsewhere selects the chart; a double click
    // activates it with mouse flags 1; the release reports onMouseUp.
    std::function<void()> onChartSelected;
    std::function<void(int axisId, int axisIndex)> onAxisSelected;
    std::function<void(int mouseFlags)> onChartActivated;
    std::function<void()> onMouseUp;
    std::function<void(bool focused)> onFocusChanged;
    // While movable, the plot is dragged by a press inside it and resized by a press at its bottom right
    // corner; onPlotUpdated follows the release. Off unless asked for.
    void setPlotMovable(bool movable) { plotMovable_ = movable; }
    std::function<void()> onPlotUpdated;
    // The plot's rectangle as now shown, in twips from the bottom left corner.
    qel::ChartRect plotLocation() const;

    // What the model does not describe, set on the chart now shown until the next Refresh builds it anew.
    QFont legendFont() const;
    void setLegendFont(const QFont &font);
    void setTitlePointSize(double points);
    // The labels and titles of every axis in that font.
    void setAxesFont(const QFont &font);
    // The labels of every axis, and the titles of the axes of those orientations, at that size.
    void setAxesPointSize(int points, Qt::Orientations titles);
    // The labels along the categories stand upright, so more of them can be read.
    void setCategoryLabelsUpright();
    // For a small box: the plot takes the room of the chart's frame and no label is cut to "..."; legend
    // names and axis titles that would still be cut take a smaller font, down to 6 points.
    void keepLabelsWhole();
    // The bars' labels as drawn at the control's size: level where each fits its bar, else upright where a
    // line fits, else level on every k-th bar from the first, k the smallest of 2, 4, 5, 10, 20, 40, 50 ...
    // at which they stand apart. The model keeps every label.
    void fitBarLabels();

    // Why the control draws nothing: the chart module could not be loaded; empty while it draws.
    const QString &missingModule() const { return missing_; }
    // The chart object now shown (a QChart of the module), for a look from outside; null without it.
    QObject *shownChart() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void dataPointClicked(int series, int point) override;
    void legendEntryClicked(int series) override;
    // The selection, activation and plot drag of a chart the user works on.
    void userEvent(QEvent *event);
    // Builds the chart of the model when it was refreshed since; true when it built one.
    bool buildIfStale() const;
    // The view, built when it was refreshed since; null without the module.
    ChartView *shown() const;

    qel::ChartModel model_;
    std::unique_ptr<ChartView> view_;
    QString missing_;
    // Refreshed, not yet built.
    mutable bool stale_ = false;
    bool plotMovable_ = false;
    // The plot drag under way: 0 none, 1 moving, 2 resizing; the press and the plot at the press.
    int plotDrag_ = 0;
    QPointF dragFrom_;
    QRectF plotAtPress_;
};

} // namespace plat
