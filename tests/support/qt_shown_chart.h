#pragma once
// The chart a chart control now shows, as the chart module's library made it.
#include "platform/qt/chart_control.h"

#include <QChart>

namespace qeltest {

inline QChart *shownChart(const plat::ChartControl &control) {
    return qobject_cast<QChart *>(control.shownChart());
}

} // namespace qeltest
