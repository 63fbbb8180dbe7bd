// The energy distribution's printed page on the recording printer: where the rows, values and legend
// boxes stand in both layouts, and the colour a solid legend box prints in.
#include "printing/energy_distribution_page.h"
#include "printing/page_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace qel;

EnergyDistribution labelled(bool detail, bool dayP) {
    EnergyDistribution d;
    d.options.Detail = detail;
    d.options.DayP = dayP;
    for (int r = 0; r < kDistributionRows; ++r) {
        const std::string n = std::to_string(r);
        d.texts.Benamning[static_cast<size_t>(r)] = "R" + n;
        d.values[static_cast<size_t>(r)] = {"d" + n, "n" + n, "t" + n};
    }
    for (int g = 0; g < 4; ++g)
        d.texts.ub1[static_cast<size_t>(g)] = "G" + std::to_string(g);
    d.texts.Dag = "Dag";
    d.texts.Natt = "Natt";
    d.texts.Totalt = "Totalt";
    return d;
}

void print(qeltest::PrinterPage &page, const EnergyDistribution &d) {
    const PageFrameInputs frame;
    const EnergyDistributionPageInput in{d, {}, {}, "Title", frame};
    EXPECT_TRUE(PrintEnergyDistributionPage(page.job, in));
}

void expectAt(const qeltest::PrinterPage &page, const std::string &text, double x, double y) {
    const CanvasCall c = page.text(text);
    ASSERT_EQ(c.op, "text") << text;
    EXPECT_NEAR(c.args[0], x, 1e-4) << text;
    EXPECT_NEAR(c.args[1], y, 1e-4) << text;
}

TEST(EnergyDistributionPage, OverviewRowsValuesAndSolidLegendColour) {
    qeltest::PrinterPage page;
    print(page, labelled(false, true));
    const double ys[7] = {9, 10, 11, 12, 14, 15, 16};
    for (int k = 0; k <= 6; ++k) {
        const std::string n = std::to_string(k);
        expectAt(page, "R" + n, 3.0, ys[k]);
        expectAt(page, "d" + n, 8.0, ys[k]);
        expectAt(page, "n" + n, 9.5, ys[k]);
        expectAt(page, "t" + n, 11.0, ys[k]);
    }
    expectAt(page, "Dag", 8.0, 8);
    expectAt(page, "Totalt", 11.0, 8);
    // The floor's box (row 2, y 11) is solid: its outline box fills in the shape's own brown, the
    // ventilation's (row 6, y 16) in its red.
    int solid = 0;
    for (const CanvasCall &b : page.calls("box")) {
        if (b.filled || b.fillStyle != FillStyle::Solid)
            continue;
        ++solid;
        if (std::fabs(b.args[1] - 11) < 1e-4) {
            EXPECT_EQ(b.fillColor, rgbColor(128, 64, 0));
        }
        if (std::fabs(b.args[1] - 16) < 1e-4) {
            EXPECT_EQ(b.fillColor, rgbColor(255, 0, 0));
        }
    }
    EXPECT_EQ(solid, 3); // floor, transmission total, ventilation
}

// The pie stands at 13 cm below a bar chart that ends above it, and below the chart's foot when the chart
// is taller: 378 pixels at 96 dpi are 10 cm, so the chart from 9 cm ends at 19 cm.
TEST(EnergyDistributionPage, ThePieNeverCoversTheBarChart) {
    const auto picture = [](int width, int height) {
        CanvasPicture p;
        p.width = width;
        p.height = height;
        p.argb.assign(static_cast<size_t>(width * height), 0xFFFFFFFFu);
        return p;
    };
    const struct {
        int chartHeight;
        double pieTop;
    } cases[] = {{100, 13.0}, {378, 19.3}};
    for (const auto &k : cases) {
        qeltest::PrinterPage page;
        const PageFrameInputs frame;
        const EnergyDistributionPageInput in{labelled(false, true), picture(300, k.chartHeight),
                                             picture(200, 150), "Title", frame};
        EXPECT_TRUE(PrintEnergyDistributionPage(page.job, in));
        const std::vector<CanvasCall> pictures = page.calls("picture");
        ASSERT_EQ(pictures.size(), 2u);
        EXPECT_NEAR(pictures[0].args[1], 9.0, 1e-3);
        EXPECT_NEAR(pictures[1].args[1], k.pieTop, 0.01) << k.chartHeight;
        EXPECT_GE(pictures[1].args[1], pictures[0].args[1] + pictures[0].args[3]) << k.chartHeight;
    }
}

TEST(EnergyDistributionPage, OneColumnPrintsTheTotalsAtTen) {
    qeltest::PrinterPage page;
    print(page, labelled(false, false));
    expectAt(page, "Totalt", 10.0, 8);
    expectAt(page, "t5", 10.0, 15);
    EXPECT_EQ(page.text("d5").op, "");
}

TEST(EnergyDistributionPage, DetailedRowsStandAtTheirCaptionsHeights) {
    qeltest::PrinterPage page;
    print(page, labelled(true, true));
    // y = (top - 5760) / 600 + 18 from the panel's design tops.
    const std::pair<int, double> rows[] = {{14, 9.1},  {16, 9.6},  {15, 10.1}, {17, 10.6}, {13, 11.1},
                                           {12, 14.0}, {23, 16.9}, {11, 17.5}, {22, 18.4}, {10, 19.4},
                                           {9, 20.2},  {8, 21.0},  {7, 21.8}};
    for (auto [k, y] : rows) {
        expectAt(page, "R" + std::to_string(k), 3.0, y);
        expectAt(page, "t" + std::to_string(k), 11.0, y);
    }
    expectAt(page, "G0", 3.0, 8.7);
    expectAt(page, "G3", 3.0, 18.0);
    int rules = 0, separators = 0;
    for (const CanvasCall &l : page.calls("line")) {
        if (std::fabs(l.args[0] - 2.5) < 1e-4 && std::fabs(l.args[2] - 12) < 1e-4)
            ++rules;
        if (std::fabs(l.args[0] - 2.0) < 1e-4 && std::fabs(l.args[2] - 12) < 1e-4)
            ++separators;
    }
    EXPECT_EQ(rules, 5);
    EXPECT_EQ(separators, 3);
    int rowTexts = 0;
    for (const std::string &t : page.texts())
        if (t.size() >= 2 && t[0] == 'R' && std::isdigit(static_cast<unsigned char>(t[1])))
            ++rowTexts;
    EXPECT_EQ(rowTexts, 22);
}

} // namespace
