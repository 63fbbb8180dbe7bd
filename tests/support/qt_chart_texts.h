#pragma once
// The texts a shown chart draws (axis labels and titles, legend names, its title), and what a test asks
// of them: that none is cut to "...", that each has the room its font needs, that none leaves the chart
// and that none lies over another.
#include "platform/qt/chart_control.h"
#include "support/qt_shown_chart.h"

#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QTextDocument>

#include <string>
#include <vector>

namespace qeltest {

inline std::vector<const QGraphicsTextItem *> chartTexts(const plat::ChartControl &chart) {
    std::vector<const QGraphicsTextItem *> texts;
    if (QChart *c = shownChart(chart); c && c->scene())
        for (QGraphicsItem *item : c->scene()->items())
            if (auto *text = dynamic_cast<QGraphicsTextItem *>(item);
                text && text->isVisible() && !text->toPlainText().trimmed().isEmpty())
                texts.push_back(text);
    return texts;
}

inline bool chartShows(const std::vector<const QGraphicsTextItem *> &texts, const std::string &wanted) {
    for (const QGraphicsTextItem *t : texts)
        if (t->toPlainText() == QString::fromStdString(wanted))
            return true;
    return false;
}

// What is wrong with the texts, one line each: cut to "...", narrower than its text in its font, outside
// the chart, or over another text.
inline std::vector<std::string> chartTextFaults(const plat::ChartControl &chart) {
    std::vector<std::string> faults;
    const std::vector<const QGraphicsTextItem *> texts = chartTexts(chart);
    QChart *c = shownChart(chart);
    const QRectF area = c ? c->sceneBoundingRect().adjusted(-1, -1, 1, 1) : QRectF();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const QGraphicsTextItem &t = *texts[i];
        const QString text = t.toPlainText();
        const std::string name = "\"" + text.toStdString() + "\"";
        if (text.endsWith(QStringLiteral("...")) || text.contains(QChar(0x2026)))
            faults.push_back(name + " cut");
        const double margin = 2 * t.document()->documentMargin();
        if (QFontMetricsF(t.font()).horizontalAdvance(text) > t.boundingRect().width() - margin + 0.5)
            faults.push_back(name + " wider than its box");
        if (!area.contains(t.sceneBoundingRect()))
            faults.push_back(name + " outside the chart");
        for (std::size_t j = i + 1; j < texts.size(); ++j)
            if (t.sceneBoundingRect().adjusted(2, 2, -2, -2).intersects(
                    texts[j]->sceneBoundingRect().adjusted(2, 2, -2, -2)))
                faults.push_back(name + " over \"" + texts[j]->toPlainText().toStdString() + "\"");
    }
    return faults;
}

} // namespace qeltest
