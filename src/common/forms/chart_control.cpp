#include "common/forms/chart_control.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QSvgGenerator>

namespace qel {

ChartControl::ChartControl(QWidget *parent) : QChartView(parent) {
    setFocusPolicy(Qt::StrongFocus);
}

void ChartControl::EditCopy() {
    const QImage image = grab().toImage();

    QByteArray svg;
    QBuffer buffer(&svg);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size());
    generator.setViewBox(rect());
    {
        QPainter painter(&generator);
        render(&painter);
    }

    auto *data = new QMimeData;
    data->setImageData(image);
    data->setData(QStringLiteral("image/svg+xml"), svg);
    QGuiApplication::clipboard()->setMimeData(data);
}

} // namespace qel
