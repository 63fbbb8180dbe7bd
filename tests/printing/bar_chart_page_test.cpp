// The bar-chart pages: the results window's chart of the kind in the chart element, placed 9000 twips
// high at 1.6 cm and 2 cm below the top on the printer, and 17.5 × 23.2 cm at the top on the preview
// page, under a page title that is the same in every language.
#include "page_fixture.h"
#include "printing/bar_chart_page.h"
#include "results/stored_result_columns.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Strings answers with the number itself, so the directly drawn chart and the form's chart get
// equal captions whenever they ask for the same text numbers.
class Texts : public qel::UserTexts {
public:
    std::string Strings(std::int16_t n) const override { return "T" + std::to_string(n); }
};

// Stands in for the real painter and draws nothing: the canvas is ignored and each call appends
// its rectangle and a copy of its chart. The vectors are mutable because paintChart is const.
class RecordingChartPainter : public qel::PageChartPainter {
public:
    mutable std::vector<std::vector<double>> rects;
    mutable std::vector<qel::ChartModel> models;
    void paintChart(const qel::ChartModel &chart, qel::Canvas &, double left, double top, double width,
                    double height) const override {
        rects.push_back({left, top, width, height});
        models.push_back(chart);
    }
};

// Members are initialised in declaration order, so inputs must stay below the three objects it is
// built from.
struct BarChartPage : ::testing::Test {
    qel::StoredResultColumns columns;
    qel::BarChartSettings settings;
    Texts texts;
    qel::BarChartPageInputs inputs{columns, settings, texts, 1, 0};
};

// Each kind is drawn directly and through the page form from the same inputs, with the same
// closing 1 and 0. The axis title and the table's size are compared, not the single values.
TEST_F(BarChartPage, TheChartIsTheResultsWindowsChartOfItsKind) {
    for (qel::BarChartKind kind : {qel::BarChartKind::Energy, qel::BarChartKind::Power}) {
        qel::ChartModel direct;
        qel::ChartDataArray data;
        if (kind == qel::BarChartKind::Energy)
            qel::DrawEnergy(direct, data, columns, settings, texts, 1, 0);
        else
            qel::DrawPower(direct, data, columns, settings, texts, 1, 0);
        const qel::PageForm f = qel::BarChartForm(kind, inputs);
        const qel::PageElement &chart = f.at("ChartEP");
        EXPECT_EQ(chart.chart.valueAxisTitle, direct.valueAxisTitle);
        EXPECT_EQ(chart.chart.rowCount(), direct.rowCount());
        EXPECT_EQ(chart.chart.columnCount(), direct.columnCount());
        EXPECT_EQ(f.height, 9000);
    }
}

TEST_F(BarChartPage, PrinterAndPreviewPlaceTheChartAsTheirOwn) {
    struct Case {
        bool preview;
        qel::BarChartKind kind;
        // Left, top, width and height, in the order the painter records them.
        std::vector<double> rect; // cm
        const char *title;
    };
    // 10035 × 9000 twips is 17.70 × 15.875 cm.
    const Case cases[] = {
        {false,
         qel::BarChartKind::Energy,
         {1.6, 6.5, 10035 * 2.54 / 1440, 9000 * 2.54 / 1440},
         "Stapeldiagram Energi"},
        {true, qel::BarChartKind::Power, {1.6, 4.5, 17.5, 23.2}, "Stapeldiagram Effekt"},
    };
    for (const Case &c : cases) {
        qeltest::PrinterPage page;
        page.prints.preview = c.preview;
        qel::PageFrameInputs frame;
        RecordingChartPainter painter;
        // The 4.5 is the top in cm: the preview chart starts right there, the printed one at 4.5 +
        // 2 = 6.5.
        qel::PrintBarChartPage(page.job, frame, c.kind, inputs, 4.5f, &painter);
        // Stops the test here on a wrong count, since rects[0] is read next.
        ASSERT_EQ(painter.rects.size(), 1u);
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(painter.rects[0][static_cast<std::size_t>(i)], c.rect[static_cast<std::size_t>(i)],
                        1e-6)
                << c.title << " " << i;
        const auto texts = page.texts();
        EXPECT_NE(std::find(texts.begin(), texts.end(), c.title), texts.end());
        EXPECT_TRUE(page.calls("enddoc").empty()); // the caller ends the page
    }
}

} // namespace
