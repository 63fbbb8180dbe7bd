// The printed report of the measures analysis: the descriptions first, then the three diagrams on a page
// of their own at rows 1, 22 and 43 (1 + 0.4 cm a row), their captions two rows under each.
#include "batch/analysis_report.h"

#include "analysis/total_analys_class.h"
#include "common/recording_canvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace qel;

TEST(AnalysisReport, DescriptionsThenTheDiagramsOnAPageOfTheirOwn) {
    TotalAnalysClass a = TotalAnalysClass::New();
    a.AntalÅtgärder = 3;
    MeasureTextContext texts;
    RecordingCanvas page(2000, 3000);
    page.scaleCentimetres(0, 0);
    int frames = 0;
    std::vector<int> drawn;
    AnalysisReportPages pages;
    pages.frame = [](Canvas &, const std::string &title, void *user) {
        EXPECT_EQ(title, "Totalkoncept");
        ++*static_cast<int *>(user);
    };
    pages.frameUser = &frames;
    pages.diagram = [&drawn](int d) {
        drawn.push_back(d);
        return CanvasPicture{2, 2, std::vector<uint32_t>(4, 0xff000000u)};
    };
    // The counter after the third caption: 43 + 19 + 2 = 64, not above 64, so no further page.
    EXPECT_EQ(PrintAnalysisReport(page, a, texts, pages), 64);
    EXPECT_EQ(frames, 2);
    EXPECT_EQ(drawn, (std::vector<int>{0, 1, 2}));

    std::vector<std::string> order;
    std::vector<CanvasCall> pictures, captions;
    bool diagramPage = false;
    for (const CanvasCall &call : page.calls()) {
        if (call.op == "newpage" || call.op == "enddoc" || call.op == "picture")
            order.push_back(call.op);
        if (call.op == "newpage")
            diagramPage = true;
        if (call.op == "picture")
            pictures.push_back(call);
        if (call.op == "text" && diagramPage)
            captions.push_back(call);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"newpage", "picture", "picture", "picture", "enddoc"}));
    struct Placed {
        double top, captionTop;
        const char *caption;
    };
    const Placed placed[] = {{1.4, 9.0, "Figur: Totalanalys"},
                             {9.8, 17.4, "Figur: Före & Efter diagram Energiförbrukning"},
                             {18.2, 25.8, "Figur: Före & Efter diagram Driftkostnader"}};
    ASSERT_EQ(pictures.size(), 3u);
    ASSERT_EQ(captions.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(pictures[i].args[0], 1.6, 1e-9) << i;
        EXPECT_NEAR(pictures[i].args[1], placed[i].top, 1e-9) << i;
        EXPECT_NEAR(pictures[i].args[2], 18.0, 1e-9) << i;
        // 18 cm with the proportions of 17115 x 7155 twips: 7.5250 cm.
        EXPECT_NEAR(pictures[i].args[3], 7.5250, 1e-4) << i;
        EXPECT_EQ(captions[i].text, placed[i].caption) << i;
        EXPECT_NEAR(captions[i].args[0], 2.0, 1e-9) << i;
        EXPECT_NEAR(captions[i].args[1], placed[i].captionTop, 1e-9) << i;
    }
}

} // namespace
