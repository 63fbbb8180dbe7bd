/*
 * Shows a model as a chart in a window, paints it through a caller's painter, and turns a caller's
 * drawing into SVG bytes. Callers get the one Services object from qelCharts, and its makeView
 * creates a ShownChart under a parent widget. Each show builds a new chart, so fonts and a plot
 * area set through the other methods belong to the chart shown at that moment and are gone after
 * the next show.
 */
#include "platform/qt/charts/chart_parts.h"

#include <QAbstractAxis>
#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLegend>
#include <QPainter>
#include <QPointer>
#include <QSvgGenerator>

namespace plat {

namespace {

class ShownChart final : public ChartView {
public:
    explicit ShownChart(QWidget &parent) : view_(new QChartView(&parent)) {
        view_->setRenderHint(QPainter::Antialiasing, false);
        view_->viewport()->setMouseTracking(true);
    }
    // The parent widget may have deleted the view already; the QPointer is null then and the
    // delete does nothing.
    ~ShownChart() override { delete view_.data(); }

    QWidget &widget() const override { return *view_; }
    QWidget &viewport() const override { return *view_->viewport(); }

    void show(const qel::ChartModel &model, ChartClicks &clicks) override {
        QChart *old = view_->chart();
        QChart *chart = buildChart(model);
        // With the view as context the connections end with it, so clicks has to stay valid as
        // long as the view can report to it.
        connectClicks(chart, *view_, clicks);
        view_->setChart(chart);
        // setChart hands the previous chart back to the caller, so it is deleted here, once the
        // view no longer uses it.
        delete old;
    }
    void place(const qel::ChartModel &model, QSizeF size) override { placeIn(view_->chart(), model, size); }
    void activateLayout() override {
        if (QChart *shown = view_->chart(); shown && shown->layout())
            shown->layout()->activate();
    }
    QRectF plotArea() const override { return view_->chart() ? view_->chart()->plotArea() : QRectF(); }
    void setPlotArea(const QRectF &plot) override { view_->chart()->setPlotArea(plot); }

    void paint(const qel::ChartModel &model, QPainter &painter, const QRectF &target) const override {
        // A chart of its own in a scene of its own, so the shown chart keeps its size.
        QGraphicsScene scene;
        QChart *chart = buildChart(model);
        // The scene owns the chart from here and deletes it on return.
        scene.addItem(chart);
        chart->setGeometry(QRectF(QPointF(0, 0), target.size()));
        if (chart->layout())
            chart->layout()->activate();
        placeIn(chart, model, target.size());
        if (chart->layout())
            chart->layout()->activate();
        // Scene and target have the same size, so nothing is scaled: for a 400 × 300 target at
        // (50, 20) the chart is laid out at (0, 0) and only shifted by (50, 20).
        scene.setSceneRect(QRectF(QPointF(0, 0), target.size()));
        painter.save();
        painter.fillRect(target, Qt::white);
        scene.render(&painter, target, scene.sceneRect());
        painter.restore();
    }

    QFont legendFont() const override { return shown().legend()->font(); }
    void setLegendFont(const QFont &font) override { shown().legend()->setFont(font); }
    void setTitlePointSize(double points) override {
        QFont font = shown().titleFont();
        font.setPointSizeF(points);
        shown().setTitleFont(font);
    }
    void setAxesFont(const QFont &font) override {
        for (QAbstractAxis *axis : shown().axes()) {
            axis->setLabelsFont(font);
            axis->setTitleFont(font);
        }
    }
    void setAxesPointSize(int points, Qt::Orientations titles) override {
        for (QAbstractAxis *axis : shown().axes()) {
            QFont labels = axis->labelsFont();
            labels.setPointSize(points);
            axis->setLabelsFont(labels);
            // Labels change on every axis, titles only on axes whose orientation is in titles:
            // with Qt::Vertical a horizontal axis keeps its title size.
            if (titles.testFlag(axis->orientation())) {
                QFont title = axis->titleFont();
                title.setPointSize(points);
                axis->setTitleFont(title);
            }
        }
    }
    void setCategoryLabelsUpright() override {
        for (QAbstractAxis *axis : shown().axes(Qt::Horizontal))
            axis->setLabelsAngle(-90);
    }
    void keepLabelsWhole() override {
        // The control's size: before the control is first shown its layout has not sized the view.
        const QWidget *control = view_->parentWidget();
        // Qualified because the member of the same name hides the free function.
        plat::keepLabelsWhole(shown(), QSizeF(control ? control->size() : view_->size()));
    }
    void fitBarLabels(QSizeF size) override { plat::fitBarLabels(shown(), size); }
    QObject *chart() const override { return view_->chart(); }

private:
    // The view always has a chart: its own empty one until the first show.
    QChart &shown() const { return *view_->chart(); }

    QPointer<QChartView> view_;
};

class Services final : public ChartModule {
public:
    std::unique_ptr<ChartView> makeView(QWidget &parent) const override {
        return std::make_unique<ShownChart>(parent);
    }
    QByteArray svg(QSize size, const QString &title,
                   const std::function<void(QPainter &)> &draw) const override {
        QByteArray svg;
        QBuffer buffer(&svg);
        buffer.open(QIODevice::WriteOnly);
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setSize(size);
        generator.setViewBox(QRect(QPoint(0, 0), size));
        if (!title.isEmpty())
            generator.setTitle(title);
        {
            // The generator writes the document when its painter ends, so the painter's scope
            // closes before svg is returned.
            QPainter painter(&generator);
            draw(painter);
        }
        return svg;
    }
};

constexpr Services kServices;

} // namespace

} // namespace plat

// C linkage keeps the name unmangled for a lookup by name. A caller built for another version gets
// null; otherwise the object is static and not the caller's to delete.
extern "C" __attribute__((visibility("default"))) const plat::ChartModule *qelCharts(int version) {
    return version == plat::kChartModuleVersion ? &plat::kServices : nullptr;
}
