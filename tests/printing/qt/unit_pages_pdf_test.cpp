// The heat generation's pages printed onto the PDF printer and read back: the result page of 25
// production units with its chart, then each unit's own page by its kind, every word on the sheet and
// every unit's name on its own page.
#include "common/prompt.h"
#include "engine/run_fixture.h"
#include "heatsupply/primar_energi.h"
#include "platform/qt/page_chart_painter.h"
#include "platform/qt/print_ports.h"
#include "platform/qt/printer_canvas.h"
#include "printing/heat_generation_page.h"
#include "printing/page_frame.h"
#include "printing/print_job.h"
#include "printing/solar_collector_form.h"
#include "printing/solar_graph_pages.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/program_state.h"
#include "support/pdf_words.h"
#include "support/qt_pdf_printer.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

namespace fs = std::filesystem;

std::string nameOf(int i) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "U%02d", i);
    return buf;
}

TEST(UnitPagesPdf, TwentyFiveUnitsStayOnTheSheet) {
    const qel::ScopedProgramState programState;
    qel::ProgramSettings &popt = qel::popt();
    qeltest::useEnglishLayoutPrint(popt);
    qel::RecordingPrompt prompt;
    qel::PageFrameInputs frame;
    frame.now = qel::LocalTime{2026, 4, 12, 9, 5, 3};
    frame.climateName = "Synthetic";

    // 25 units of the three kinds in turn, each with heat for the radiators and some fuel.
    qel::heat::Primärenergi S;
    for (int i = 1; i <= 25; ++i) {
        auto u = std::make_unique<qel::heat::PrimärEnergiUnits>();
        u->Name = nameOf(i);
        u->Heater_TypeNr = static_cast<std::int16_t>(1 + (i - 1) % 3);
        u->Connect = 1;
        u->Prior(1, 1, 1);
        S.Unit(i, std::move(u));
        S.Energy(0, 1, 1, i, 1000.0f * i);
        S.Energy(0, 1, 2, i, 1000.0f * i);
        S.Energy(0, 0, 1, i, 1000.0f * i);
        S.Energy(0, 0, 2, i, 1000.0f * i);
        S.Energy(0, 1, 3, i, 10.0f * i);
        S.Energy(0, 0, 3, i, 10.0f * i);
    }
    S.UnitNr = 25;
    S.OkCalc = -1;
    qel::ChartModel chart;
    qel::ChartDataArray data;
    data.ReDim(2, 1);
    data.at(1, 1) = 5.0;
    data.at(2, 1) = 7.0;
    chart.setChartData(data);
    const plat::PageChartPainter painter;

    const qeltest::TempDir dir;
    const fs::path pdf = dir / "units.pdf";
    {
        qeltest::PdfPrinter out(pdf, prompt);
        popt.prints().preview = qel::False;
        qel::PrintJob job(popt, out.devices);
        qel::BeginPrintPage(job);
        const std::string title = job.notices().text(3611);
        qel::PrintPageFrame(job, frame, title, qel::kReportHeader);
        const qel::HeatSupplyPageChart shown{chart, painter};
        const qel::HeatGenerationInput in{S, "-", &shown, &frame, title};
        EXPECT_EQ(qel::PrintHeatGeneration(job, in), 0);
        const qel::SolarPageInputs solar;
        for (int i = 1; i <= 25; ++i) {
            qel::NewPrintPage(job);
            qel::PrintPageFrame(job, frame, title, qel::kReportHeader);
            EXPECT_EQ(qel::PrintUnitPage(job, *S.Unit(i), i, &solar), 0);
        }
        EXPECT_TRUE(out.printer.finish()) << out.printer.errorString().toStdString();
    }
    const qeltest::PdfReadBack back = qeltest::readPrintout(pdf, popt, "units.pdf");
    ASSERT_TRUE(back.opened);
    for (const qeltest::PdfWord &w : back.words) {
        EXPECT_GE(w.left, -0.02) << w.text << " page " << w.page;
        EXPECT_GE(w.top, -0.02) << w.text << " page " << w.page;
        EXPECT_LE(w.right, qel::kLayoutPageWidth + 0.02) << w.text << " page " << w.page;
        EXPECT_LE(w.bottom, qel::kLayoutPageHeight + 0.02) << w.text << " page " << w.page;
    }
    // The result page: three sections of 25 rows need three sheets, and the chart a fourth when less than
    // 5 cm is left on the third. Each unit's name stands in each section's rows, in the page body.
    const int resultPages = back.pages - 25;
    EXPECT_GE(resultPages, 3);
    EXPECT_LE(resultPages, 4);
    int rows = 0;
    for (const qeltest::PdfWord &w : back.words)
        if (w.text.size() == 3 && w.text[0] == 'U' && w.page <= resultPages) {
            ++rows;
            EXPECT_GE(w.top, 4.5 - 0.02) << w.text;
            EXPECT_LE(w.bottom, 28.0) << w.text;
        }
    EXPECT_EQ(rows, 75);
    // Unit i on its own page after the result pages.
    for (int i = 1; i <= 25; ++i) {
        const qeltest::PdfWord *w = back.find(nameOf(i), resultPages + i);
        ASSERT_NE(w, nullptr) << nameOf(i);
        EXPECT_LT(w->top, 6.0) << nameOf(i); // in the block's name line near the top
    }
}

class Radiation : public qel::SolarByDirectionSource {
public:
    // Direct radiation rising with the class to 370 W/m², diffuse a third of it.
    float solarByDirection(int c, int element) const override {
        const float v = static_cast<float>(c + 30) * 5;
        return element >= 6 && element < 12 ? v : element >= 12 && element < 18 ? v / 3 : 0.0f;
    }
};

TEST(UnitPagesPdf, SolarGraphsStandInTheirBoxesOnTheSheet) {
    const qel::ScopedProgramState programState;
    qel::ProgramSettings &popt = qel::popt();
    popt.prints().mm_scale = 0;
    qel::RecordingPrompt prompt;
    const Radiation source;
    const qel::SolarGraphPageInputs in{source, -25, 44, [] {}};
    const qeltest::TempDir dir;
    const fs::path pdf = dir / "solar.pdf";
    {
        qeltest::PdfPrinter out(pdf, prompt);
        popt.prints().preview = qel::False;
        qel::PrintJob job(popt, out.devices);
        qel::BeginPrintPage(job);
        EXPECT_EQ(qel::PrintSolarPage10(job, in), 0);
        qel::NewPrintPage(job);
        EXPECT_EQ(qel::PrintSolarPage2(job, in, 2), 0);
        EXPECT_TRUE(out.printer.finish()) << out.printer.errorString().toStdString();
    }
    const qeltest::PdfReadBack back = qeltest::readPrintout(pdf, popt, "solar.pdf");
    ASSERT_TRUE(back.opened);
    EXPECT_EQ(back.pages, 2);
    for (const qeltest::PdfWord &w : back.words) {
        EXPECT_GE(w.left, -0.02) << w.text << " page " << w.page;
        EXPECT_LE(w.right, qel::kLayoutPageWidth + 0.02) << w.text << " page " << w.page;
        EXPECT_LE(w.bottom, qel::kLayoutPageHeight + 0.02) << w.text << " page " << w.page;
    }
    // The curve's largest direct value is 370 at class 44: a top of 500. The north graph of the ten (the
    // last row, from 22.5 cm, 2500 twips high) has its "500" label inside its box.
    const double h = 2500 * 2.54 / 1440;
    int inNorthBox = 0;
    for (const qeltest::PdfWord &w : back.words)
        if (w.page == 1 && w.text == "500" && w.top > 22.5 - 0.02 && w.bottom < 22.5 + h + 0.02 &&
            w.left > 2.5 && w.right < 2.5 + 4500 * 2.54 / 1440)
            ++inNorthBox;
    EXPECT_EQ(inNorthBox, 1);
    // The east page: the direct graph's title from 4.5 cm, the diffuse one's from 14.5 cm.
    const qeltest::PdfWord *direct = back.find("Direkt", 2);
    const qeltest::PdfWord *diffuse = back.find("Diffus", 2);
    ASSERT_NE(direct, nullptr);
    ASSERT_NE(diffuse, nullptr);
    EXPECT_GT(direct->top, 4.5);
    EXPECT_LT(direct->top, 14.5);
    EXPECT_GT(diffuse->top, 14.5);
    EXPECT_NE(back.find("Öster", 2), nullptr);
}

} // namespace
