/*
 * Builds a one-chart form for the energy or the power bar chart and prints it under a page frame.
 * The form is made afresh from the result columns on each call; preview and print share it and
 * differ only in where and how large it is placed.
 */
#include "printing/bar_chart_page.h"

namespace qel {

namespace {

constexpr double kChartLeft = 1.6;
constexpr double kPreviewWidth = 17.5, kPreviewHeight = 23.2; // cm

} // namespace

PageForm BarChartForm(BarChartKind kind, const BarChartPageInputs &in) {
    PageForm f;
    f.width = 10035;
    f.height = 9000;
    f.backColor.reset();
    PageElement &chart = f.addChart("ChartEP", -1, 0, 0, 10035, 9000);
    chart.chart.valueAxisTitle = "Powerdemand [kW]";
    ChartDataArray data;
    if (kind == BarChartKind::Energy)
        DrawEnergy(chart.chart, data, in.columns, in.settings, in.texts, in.autoscale, in.sort);
    else
        DrawPower(chart.chart, data, in.columns, in.settings, in.texts, in.autoscale, in.sort);
    return f;
}

const char *BarChartPageTitle(BarChartKind kind) {
    return kind == BarChartKind::Energy ? "Stapeldiagram Energi" : "Stapeldiagram Effekt";
}

void PrintBarChartPage(PrintJob &job, const PageFrameInputs &frame, BarChartKind kind,
                       const BarChartPageInputs &in, float Tops, const PageChartPainter *charts) {
    PrintPageFrame(job, frame, BarChartPageTitle(kind), 1, std::string());
    const PageForm form = BarChartForm(kind, in);
    // The preview stretches the form into a fixed box. In print, a Tops of 5 puts the chart at 7
    // cm, and the two zeros leave its size alone.
    if (job.isPreview())
        PlacePageForm(job, form, kChartLeft, Tops, kPreviewWidth, kPreviewHeight, charts);
    else
        PlacePageForm(job, form, kChartLeft, Tops + 2, 0, 0, charts);
}

} // namespace qel
