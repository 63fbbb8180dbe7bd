#pragma once
// A small XY chart of line series with point marks: the supply-temperature curves of the production-system
// dialog and the COP curves of the heat-pump data viewer. Each series is a list of (x, y) points; the axes
// scale to the data unless an x range is given.
#include <QColor>
#include <QPointF>
#include <QString>
#include <QWidget>

#include <optional>
#include <utility>
#include <vector>

namespace qel::heat {

class SystemCurveChart : public QWidget {
public:
    struct Series {
        QColor colour;
        std::vector<QPointF> points;
    };

    explicit SystemCurveChart(QWidget *parent = nullptr);

    void setSeries(std::vector<Series> series);
    const std::vector<Series> &series() const { return series_; }
    void setTitles(const QString &x, const QString &y);
    // A fixed x range (first, last); none scales x to the data.
    void setXRange(std::optional<std::pair<double, double>> range);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::vector<Series> series_;
    QString xTitle_, yTitle_;
    std::optional<std::pair<double, double>> xRange_;
};

} // namespace qel::heat
