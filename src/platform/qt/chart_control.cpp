#include "platform/qt/chart_control.h"

#include "platform/qt/painter_canvas.h"
#include "platform/qt/qt_convert.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPainter>
#include <QStackedBarSeries>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>

namespace plat {

namespace {

QColor toColor(const qel::ChartColor &c) {
    return QColor(std::clamp(c.red, 0, 255), std::clamp(c.green, 0, 255), std::clamp(c.blue, 0, 255));
}

Qt::PenStyle toPenStyle(qel::PenStyle s) {
    switch (s) {
    case qel::PenStyle::Null:
        return Qt::NoPen;
    case qel::PenStyle::Dash:
        return Qt::DashLine;
    case qel::PenStyle::Dot:
        return Qt::DotLine;
    case qel::PenStyle::Solid:
        break;
    }
    return Qt::SolidLine;
}

// Our hatch drawings for the chart's pattern numbers; any other number gives a fine dot screen.
Qt::BrushStyle hatchOf(int pattern) {
    switch (pattern) {
    case 7:
        return Qt::DiagCrossPattern;
    case 10:
        return Qt::Dense6Pattern;
    case 11:
        return Qt::CrossPattern;
    case 12:
        return Qt::BDiagPattern;
    case 13:
        return Qt::FDiagPattern;
    case 14:
        return Qt::HorPattern;
    case 16:
        return Qt::Dense4Pattern;
    default:
        return Qt::Dense5Pattern;
    }
}

// A patterned brush is a tile: the hatch in the pattern colour over the fill colour.
QBrush brushOf(const qel::SeriesLook &look) {
    switch (look.brushStyle) {
    case qel::BrushStyle::Null:
        return Qt::NoBrush;
    case qel::BrushStyle::Solid:
        return QBrush(toColor(look.fillColor));
    case qel::BrushStyle::Pattern:
        break;
    }
    QImage tile(16, 16, QImage::Format_RGB32);
    tile.fill(toColor(look.fillColor));
    QPainter p(&tile);
    p.fillRect(tile.rect(), QBrush(toColor(look.patternColor), hatchOf(look.pattern)));
    p.end();
    return QBrush(tile);
}

QPen penOf(const qel::SeriesLook &look) {
    QPen pen(toColor(look.edgeColor));
    pen.setWidth(look.edgeWidth);
    pen.setStyle(toPenStyle(look.edgeStyle));
    return pen;
}

// Category labels must differ from each other; empty or repeated labels get invisible marks.
QStringList categoriesOf(const qel::ChartModel &m) {
    QStringList labels;
    for (int r = 1; r <= m.rowCount(); ++r) {
        QString label = toQString(m.rowLabel(r));
        while (labels.contains(label))
            label += QChar(0x200B);
        labels << label;
    }
    return labels;
}

} // namespace

ChartControl::ChartControl(QWidget *parent) : QWidget(parent), view_(new QChartView(this)) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    view_->setRenderHint(QPainter::Antialiasing, false);
    view_->viewport()->installEventFilter(this);
    view_->viewport()->setMouseTracking(true);
    Refresh();
}

ChartControl::~ChartControl() = default;

QChart *ChartControl::chart() const {
    return view_->chart();
}

void ChartControl::Refresh() {
    QChart *old = view_->chart();
    view_->setChart(buildChart(true));
    delete old;
}

QChart *ChartControl::buildChart(bool connect) const {
    const qel::ChartModel &m = model_;
    auto *chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setTitle(toQString(m.title));
    if (m.backdropFilled || m.backdropFramed) {
        chart->setBackgroundRoundness(0);
        chart->setBackgroundBrush(m.backdropFilled ? QBrush(Qt::white) : QBrush(Qt::NoBrush));
        chart->setBackgroundPen(m.backdropFramed ? QPen(Qt::black, 1) : QPen(Qt::NoPen));
    }
    chart->legend()->setVisible(m.showLegend);
    chart->legend()->setAlignment(m.legendLocation == 1 ? Qt::AlignTop : Qt::AlignRight);

    const qel::ValueScale scale = m.drawnScale();
    auto *valueAxis = new QValueAxis;
    valueAxis->setRange(scale.Minimum, scale.Maximum);
    valueAxis->setTickCount(std::max(2, scale.MajorDivision + 1));
    valueAxis->setMinorTickCount(std::max(0, scale.MinorDivision - 1));
    valueAxis->setTitleText(toQString(m.valueAxisTitle));
    QPen major = valueAxis->gridLinePen();
    major.setStyle(toPenStyle(m.majorGridPen));
    valueAxis->setGridLinePen(major);
    QPen minor = valueAxis->minorGridLinePen();
    minor.setStyle(toPenStyle(m.minorGridPen));
    valueAxis->setMinorGridLinePen(minor);
    valueAxis->setMinorGridLineVisible(m.minorGridPen != qel::PenStyle::Null);
    valueAxis->setGridLineVisible(m.majorGridPen != qel::PenStyle::Null);
    chart->addAxis(valueAxis, Qt::AlignLeft);

    if (m.chartType == qel::ChartType::Line2D) {
        // One line per series over the rows, as the duration curves run over the year.
        auto *xAxis = new QValueAxis;
        xAxis->setRange(1, std::max(2, m.rowCount()));
        xAxis->setLabelsVisible(false);
        chart->addAxis(xAxis, Qt::AlignBottom);
        for (int c = 1; c <= m.columnCount(); ++c) {
            auto *line = new QLineSeries;
            line->setName(toQString(m.columnLabel(c)));
            for (int r = 1; r <= m.rowCount(); ++r)
                line->append(r, m.data(r, c));
            QPen pen = penOf(m.series(c));
            pen.setColor(toColor(m.series(c).fillColor));
            line->setPen(pen);
            chart->addSeries(line);
            line->attachAxis(xAxis);
            line->attachAxis(valueAxis);
        }
        return chart;
    }

    QAbstractBarSeries *bars = m.stacking ? static_cast<QAbstractBarSeries *>(new QStackedBarSeries)
                                          : static_cast<QAbstractBarSeries *>(new QBarSeries);
    for (int c = 1; c <= m.columnCount(); ++c) {
        auto *set = new QBarSet(toQString(m.columnLabel(c)));
        for (int r = 1; r <= m.rowCount(); ++r)
            *set << m.data(r, c);
        set->setBrush(brushOf(m.series(c)));
        set->setPen(penOf(m.series(c)));
        bars->append(set);
    }
    chart->addSeries(bars);
    auto *categories = new QBarCategoryAxis;
    categories->append(categoriesOf(m));
    chart->addAxis(categories, Qt::AlignBottom);
    bars->attachAxis(categories);
    bars->attachAxis(valueAxis);

    if (connect) {
        QObject::connect(bars, &QAbstractBarSeries::clicked, this, [this, bars](int index, QBarSet *set) {
            if (onDataPointSelected)
                onDataPointSelected(static_cast<int>(bars->barSets().indexOf(set)) + 1, index + 1);
        });
        const auto markers = chart->legend()->markers(bars);
        for (int i = 0; i < markers.size(); ++i) {
            QObject::connect(markers[i], &QLegendMarker::clicked, this, [this, i] {
                if (onSeriesSelected)
                    onSeriesSelected(i + 1);
            });
        }
    }
    return chart;
}

bool ChartControl::eventFilter(QObject *watched, QEvent *event) {
    if (watched == view_->viewport()) {
        if (event->type() == QEvent::MouseButtonPress && onMouseDown) {
            auto *e = static_cast<QMouseEvent *>(event);
            onMouseDown(e->button(), e->modifiers(), e->position());
        } else if (event->type() == QEvent::MouseMove && onMouseMove) {
            onMouseMove(static_cast<QMouseEvent *>(event)->position());
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ChartControl::paintTo(QPainter &painter, const QRectF &target) const {
    // A chart of its own in a scene of its own, so the widget's chart keeps its size.
    QGraphicsScene scene;
    QChart *chart = buildChart(false);
    scene.addItem(chart);
    chart->setGeometry(QRectF(QPointF(0, 0), target.size()));
    if (chart->layout())
        chart->layout()->activate();
    scene.setSceneRect(QRectF(QPointF(0, 0), target.size()));
    painter.save();
    painter.fillRect(target, Qt::white);
    scene.render(&painter, target, scene.sceneRect());
    painter.restore();
}

void ChartControl::paintOn(PainterCanvas &canvas, const QRectF &target) const {
    canvas.drawWithPainter([&](QPainter &painter) { paintTo(painter, target); });
}

QImage ChartControl::picture(QSize size) const {
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintTo(painter, QRectF(QPointF(0, 0), QSizeF(image.size())));
    painter.end();
    return image;
}

qel::CanvasPicture ChartControl::canvasPicture(int width, int height) const {
    return toCanvasPicture(picture(QSize(width, height)));
}

void ChartControl::EditCopy() const {
    QGuiApplication::clipboard()->setImage(picture(size()));
}

} // namespace plat
