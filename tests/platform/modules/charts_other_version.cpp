// A chart module built for another interface version: it gives nothing to this one.
#include "platform/qt/chart_module.h"

extern "C" __attribute__((visibility("default"))) const plat::ChartModule *qelCharts(int) {
    return nullptr;
}
