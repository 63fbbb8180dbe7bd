#include "platform/qt/charts/chart_parts.h"

#include <QAbstractAxis>
#include <QBarCategoryAxis>
#include <QCategoryAxis>
#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsTextItem>
#include <QLegend>

#include <algorithm>
#include <cmath>
#include <vector>

namespace plat {

namespace {

bool isCut(const QGraphicsTextItem &text) {
    const QString t = text.toPlainText();
    return t.endsWith(QStringLiteral("...")) || t.endsWith(QChar(0x2026));
}

bool inLegend(const QGraphicsItem *item, const QLegend *legend) {
    for (; item; item = item->parentItem())
        if (item == legend)
            return true;
    return false;
}

// The shown texts of the chart that its layout cut, in the legend and elsewhere (the titles).
struct CutTexts {
    bool legend = false, titles = false;
};
// Hands each shown text of the chart to found, until found answers true; whether one did.
template <class Found> bool anyShownText(QChart &chart, Found found) {
    std::vector<QGraphicsItem *> items{&chart};
    while (!items.empty()) {
        QGraphicsItem *item = items.back();
        items.pop_back();
        const QList<QGraphicsItem *> children = item->childItems();
        items.insert(items.end(), children.begin(), children.end());
        auto *text = dynamic_cast<QGraphicsTextItem *>(item);
        if (text && text->isVisible() && found(*text))
            return true;
    }
    return false;
}

// Hands each shown text of the chart that its layout cut to found, until found answers true; whether one did.
template <class Found> bool anyCutText(QChart &chart, Found found) {
    return anyShownText(chart, [&](QGraphicsTextItem &text) { return isCut(text) && found(text); });
}

CutTexts cutTexts(QChart &chart) {
    CutTexts cut;
    anyCutText(chart, [&](const QGraphicsTextItem &text) {
        (inLegend(&text, chart.legend()) ? cut.legend : cut.titles) = true;
        return false;
    });
    return cut;
}

QFont smaller(QFont font) {
    font.setPointSizeF(font.pointSizeF() - 1);
    return font;
}

// Whether the chart shows the axis's title cut: a cut text outside the legend that begins as the title.
bool titleCut(QChart &chart, const QAbstractAxis &axis) {
    const QString title = axis.titleText();
    return anyCutText(chart, [&](const QGraphicsTextItem &text) {
        if (inLegend(&text, chart.legend()))
            return false;
        QString shown = text.toPlainText();
        shown.chop(shown.endsWith(QChar(0x2026)) ? 1 : 3);
        return title.startsWith(shown.trimmed());
    });
}

// The title on two lines, broken at the blank nearest its middle; nothing when it has none.
QString onTwoLines(const QString &title) {
    if (title.contains(QLatin1Char('<')))
        return {};
    const qsizetype middle = title.size() / 2;
    qsizetype best = -1;
    for (qsizetype i = 0; i < title.size(); ++i)
        if (title[i] == QLatin1Char(' ') && (best < 0 || std::abs(i - middle) < std::abs(best - middle)))
            best = i;
    if (best <= 0)
        return {};
    return title.left(best).toHtmlEscaped() + QStringLiteral("<br>") + title.mid(best + 1).toHtmlEscaped();
}

} // namespace

void keepLabelsWhole(QChart &chart, QSizeF size) {
    chart.setMargins(QMargins(2, 2, 2, 2));
    chart.layout()->setContentsMargins(0, 0, 0, 0);
    chart.setBackgroundRoundness(0);
    for (QAbstractAxis *axis : chart.axes())
        axis->setTruncateLabels(false);
    // Legend names and axis titles that the chart still cuts to its size take a smaller font, a point
    // at a time down to 6 points.
    constexpr double kLeast = 6; // points
    if (size.width() > 0 && size.height() > 0)
        chart.resize(size);
    std::vector<QFont> titleFonts;
    for (QAbstractAxis *axis : chart.axes())
        titleFonts.push_back(axis->titleFont());
    for (;;) {
        chart.layout()->activate();
        const CutTexts cut = cutTexts(chart);
        bool shrunk = false;
        if (cut.legend && chart.legend()->font().pointSizeF() - 1 >= kLeast) {
            chart.legend()->setFont(smaller(chart.legend()->font()));
            shrunk = true;
        }
        bool titleShrunk = false;
        if (cut.titles)
            for (QAbstractAxis *axis : chart.axes())
                if (!axis->titleText().isEmpty() && axis->titleFont().pointSizeF() - 1 >= kLeast) {
                    axis->setTitleFont(smaller(axis->titleFont()));
                    titleShrunk = true;
                }
        // A title still cut in the least font (a value axis beside a low plot) takes two lines in its own
        // font, and gets smaller from there.
        if (cut.titles && !titleShrunk) {
            const QList<QAbstractAxis *> axes = chart.axes();
            for (qsizetype i = 0; i < axes.size(); ++i)
                if (!axes[i]->titleText().isEmpty() && titleCut(chart, *axes[i]))
                    if (const QString two = onTwoLines(axes[i]->titleText()); !two.isEmpty()) {
                        axes[i]->setTitleText(two);
                        if (static_cast<std::size_t>(i) < titleFonts.size())
                            axes[i]->setTitleFont(titleFonts[static_cast<std::size_t>(i)]);
                        chart.layout()->invalidate();
                        titleShrunk = true;
                    }
        }
        if (!shrunk && !titleShrunk)
            return;
    }
}

void keepAxisLabelsInside(QChart &chart) {
    // A fixed plot leaves its axes' labels the room the window gave them, which a long figure overruns:
    // the plot moves in by what stands outside the chart on either side.
    chart.layout()->activate();
    const QRectF frame = chart.rect();
    double left = 0, right = 0;
    anyShownText(chart, [&](QGraphicsTextItem &text) {
        if (text.toPlainText().isEmpty() || inLegend(&text, chart.legend()))
            return false;
        const QRectF at = text.mapRectToItem(&chart, text.boundingRect());
        left = std::max(left, frame.left() - at.left());
        right = std::max(right, at.right() - frame.right());
        return false;
    });
    if (left <= 0.5 && right <= 0.5)
        return;
    QRectF plot = chart.plotArea();
    plot.setLeft(plot.left() + std::ceil(std::max(0.0, left)) + 1);
    plot.setRight(plot.right() - std::ceil(std::max(0.0, right)) - 1);
    if (plot.width() <= 1)
        return;
    chart.setPlotArea(plot);
    chart.layout()->invalidate(); // else the value axis keeps its labels where they stood
    chart.layout()->activate();
}

void fitBarLabels(QChart &chart, QSizeF size) {
    for (QAbstractAxis *axis : chart.axes(Qt::Horizontal)) {
        auto *bars = qobject_cast<QBarCategoryAxis *>(axis);
        if (!bars || bars->count() < 1)
            continue;
        // The chart as its view will show it, before the view is first laid out.
        chart.resize(size);
        chart.layout()->activate();
        const QStringList labels = bars->categories();
        const QFontMetricsF metrics(bars->labelsFont());
        double widest = 0;
        for (const QString &label : labels)
            widest = std::max(widest, metrics.horizontalAdvance(label));
        const double barWidth = chart.plotArea().width() / bars->count();
        if (barWidth <= 0)
            continue;
        constexpr double kGap = 4; // pixels between neighbouring labels
        if (widest + kGap <= barWidth) {
            bars->setLabelsAngle(0);
            continue;
        }
        if (metrics.height() + kGap <= barWidth) {
            bars->setLabelsAngle(-90);
            continue;
        }
        static constexpr int kSteps[] = {2, 4, 5, 10, 20, 40, 50, 100, 200, 500, 1000};
        int k = 1;
        for (int step : kSteps) {
            k = step;
            if (k * barWidth >= widest + kGap)
                break;
        }
        // The bars keep their axis without labels; a second axis under them writes every k-th.
        bars->setLabelsVisible(false);
        auto *every = new QCategoryAxis;
        every->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        every->setLabelsFont(bars->labelsFont());
        every->setTruncateLabels(false);
        every->setGridLineVisible(false);
        every->setLineVisible(false);
        every->setStartValue(-0.5);
        for (int i = 0; i < labels.size(); i += k)
            every->append(labels[i], i);
        every->setRange(-0.5, bars->count() - 0.5);
        chart.addAxis(every, Qt::AlignBottom);
        chart.layout()->invalidate();
    }
    // The labels stand where they are drawn as this returns, not at the next pass of the message loop.
    chart.layout()->activate();
}

} // namespace plat
