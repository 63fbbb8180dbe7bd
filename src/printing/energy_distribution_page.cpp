#include "printing/energy_distribution_page.h"

#include <algorithm>

namespace qel {

float DetailTwipsToCm(float top) {
    return (top - 5760.0f) / 600.0f + 18.0f;
}

namespace {

void textAt(Canvas &c, double x, double y, const std::string &text) {
    c.setCurrentX(x);
    c.setCurrentY(y);
    c.printText(text);
}

// The box in the shape's back colour, then its outline in black filled in the shape's fill style; a solid
// or hatched shape draws in its own fill colour, as the window shows it.
void legendBox(Canvas &c, const LegendLook &look, double x1, double y1, double x2, double y2) {
    c.setFillStyle(static_cast<FillStyle>(look.fillStyle));
    c.box(x1, y1, x2, y2, true, look.backColor);
    c.setFillColor(look.fillColor);
    c.box(x1, y1, x2, y2, false, kBlack);
}

void values(Canvas &c, const EnergyDistribution &d, int k, double y) {
    const auto &v = d.values.at(static_cast<size_t>(k));
    if (d.options.DayP) {
        textAt(c, 8.0, y, v[DayColumn]);
        textAt(c, 9.5, y, v[NightColumn]);
        textAt(c, 11.0, y, v[TotalColumn]);
    } else {
        textAt(c, 10.0, y, v[TotalColumn]);
    }
}

void headings(Canvas &c, const EnergyDistribution &d) {
    if (d.options.DayP) {
        textAt(c, 8.0, 8, d.texts.Dag);
        textAt(c, 9.5, 8, d.texts.Natt);
        textAt(c, 11.0, 8, d.texts.Totalt);
    } else {
        textAt(c, 10.0, 8, d.texts.Totalt);
    }
}

} // namespace

bool PrintEnergyDistributionPage(PrintJob &job, const EnergyDistributionPageInput &in) {
    BeginPrintPage(job);
    Canvas &page = job.pageCanvas();
    page.setFillStyle(FillStyle::Transparent);
    PrintPageFrame(job, in.frame, in.title, kReportHeader, std::string());
    // The rest of the page goes to the printer, whatever the frame went to.
    Canvas &c = job.printerCanvas();
    c.setFillStyle(FillStyle::Transparent);
    const EnergyDistribution &d = in.distribution;
    const auto &legend = DistributionLegend();
    if (!in.chart.isNull())
        c.paintPicture(in.chart, 12.0, 9.0);
    if (!d.options.Detail) {
        // Below the bar chart where that chart is taller than its 4 cm, so neither covers the other; the
        // page's pictures keep their own size, a pixel at 96 dpi.
        constexpr double kChartTop = 9.0, kPieTop = 13.0, kGap = 0.3, kCmPerPixel = 2.54 / 96.0; // cm
        const double chartBottom = in.chart.isNull() ? kChartTop : kChartTop + in.chart.height * kCmPerPixel;
        if (!in.pie.isNull())
            c.paintPicture(in.pie, 12.0, std::max(kPieTop, chartBottom + kGap));
        headings(c, d);
        for (int k = 0; k <= 6; ++k) {
            const double y = k < 4 ? 9 + k : 10 + k;
            legendBox(c, legend[static_cast<size_t>(k)], 2.0, y, 2.5, y + 0.5);
            c.setFillStyle(FillStyle::Transparent);
            textAt(c, 3.0, y, d.texts.Benamning[static_cast<size_t>(k)]);
            values(c, d, k, y);
        }
    } else {
        const DistributionDetailLayout &l = DetailLayout();
        headings(c, d);
        for (int g = 0; g < 4; ++g)
            textAt(c, 3.0, DetailTwipsToCm(static_cast<float>(l.groupTop[static_cast<size_t>(g)])),
                   d.texts.ub1[static_cast<size_t>(g)]);
        for (int s : {13, 12, 14, 11, 10, 9, 8, 7}) {
            const auto [top, height] = l.barTopHeight[static_cast<size_t>(s)];
            legendBox(c, legend[static_cast<size_t>(s)], 2.0, DetailTwipsToCm(static_cast<float>(top)), 2.5,
                      DetailTwipsToCm(static_cast<float>(top + height)));
        }
        c.setFillStyle(FillStyle::Transparent);
        for (int y : l.ruleY) {
            const double cm = DetailTwipsToCm(static_cast<float>(y));
            c.line(2.5, cm, 12.0, cm);
        }
        for (const auto &[top, height] : l.separatorTopHeight)
            c.line(2.0, DetailTwipsToCm(static_cast<float>(top)), 12.0,
                   DetailTwipsToCm(static_cast<float>(top + height)));
        for (int k : {14, 15, 16, 17, 13, 18, 19, 20, 21, 12, 24, 25, 26, 27, 23, 11, 22, 28, 10, 9, 8, 7}) {
            const double y = DetailTwipsToCm(static_cast<float>(l.rowTop[static_cast<size_t>(k)]));
            textAt(c, 3.0, y, d.texts.Benamning[static_cast<size_t>(k)]);
            values(c, d, k, y);
        }
    }
    return EndPrintDocument(job);
}

} // namespace qel
