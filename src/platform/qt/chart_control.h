#pragma once
// The chart control: draws a chart model with Qt Charts (bars, stacked bars, lines), copies it to the
// clipboard as a picture, draws it on a canvas or printer page, and reports clicks on a bar or a legend
// entry and mouse presses. Whoever builds the chart writes the model, then calls Refresh.
#include "common/canvas.h"
#include "common/chart_model.h"

#include <QImage>
#include <QWidget>

#include <functional>

QT_BEGIN_NAMESPACE
class QChart;
class QChartView;
class QPainter;
QT_END_NAMESPACE

namespace plat {

class PainterCanvas;

class ChartControl : public QWidget {
    Q_OBJECT
public:
    explicit ChartControl(QWidget *parent = nullptr);
    ~ChartControl() override;

    qel::ChartModel &model() { return model_; }
    const qel::ChartModel &model() const { return model_; }
    // Draws the model as it now stands.
    void Refresh();

    // The chart drawn at a size of its own, apart from the widget.
    QImage picture(QSize size) const;
    qel::CanvasPicture canvasPicture(int width, int height) const;
    // Draws the chart into a rectangle of a painter (a printer page, a picture box's image).
    void paintTo(QPainter &painter, const QRectF &target) const;
    // Draws the chart on a canvas (a printer page) in its device pixels, as lines and fills, not a picture.
    void paintOn(PainterCanvas &canvas, const QRectF &target) const;
    // The chart at the widget's size onto the clipboard as a picture.
    void EditCopy() const;

    // A click on a bar: series and data point, both from 1.
    std::function<void(int series, int point)> onDataPointSelected;
    // A click on a legend entry: the series from 1.
    std::function<void(int series)> onSeriesSelected;
    std::function<void(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPointF at)> onMouseDown;
    std::function<void(QPointF at)> onMouseMove;

    // The chart now shown, for what the model does not describe (fonts, margins).
    QChart *chart() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A chart of the model; connect: report clicks of the shown chart.
    QChart *buildChart(bool connect) const;

    qel::ChartModel model_;
    QChartView *view_;
};

} // namespace plat
