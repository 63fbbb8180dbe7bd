#include "common/forms/chart_control.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>

namespace qel {

ChartControl::ChartControl(QWidget *parent) : plat::ChartControl(parent) {
    setFocusPolicy(Qt::StrongFocus);
}

void ChartControl::EditCopy() {
    auto *data = new QMimeData;
    data->setImageData(grab().toImage());
    std::string why;
    // A control without its module says so in its place; the picture shows that.
    if (const plat::ChartModule *module = plat::chartModule(why))
        data->setData(QStringLiteral("image/svg+xml"),
                      module->svg(size(), {}, [this](QPainter &painter) { render(&painter); }));
    QGuiApplication::clipboard()->setMimeData(data);
}

} // namespace qel
