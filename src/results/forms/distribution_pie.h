#pragma once
// The energy distribution's small chart: a pie of transmission, ventilation and air leakage, started at
// the angle the window gives, reporting the slice clicked.
#include "common/chart_model.h"
#include "platform/qt/form.h"

#include <QWidget>

#include <functional>
#include <vector>

namespace qel {

class DistributionPie : public plat::ControlBase<QWidget> {
public:
    using ControlBase::ControlBase;
    QString vbTypeName() const override { return QStringLiteral("MSChart"); }

    // Row 0 of the table: the slices in columns 1 and up; an empty cell is a slice of 0.
    void setTable(const ChartDataArray &table, double startAngle, bool withVentilation);
    // A click on a slice, from 1.
    std::function<void(int slice)> onSeriesSelected;
    // The pie drawn at a size of its own.
    QImage picture(QSize size) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void paintPie(QPainter &p, const QRectF &area) const;
    std::vector<double> values_;
    std::vector<QColor> colors_;
    double startAngle_ = -180;
};

} // namespace qel
