#include "printing/batch_page.h"

#include "report_page_cells.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace qel;
using qeltest::lineHeightCm;
using qeltest::near;
using qeltest::PrinterPage;
using qeltest::textsAt;

namespace {

struct BatchFixture {
    PrinterPage pg;
    std::unique_ptr<BatchFileGrid> grid = std::make_unique<BatchFileGrid>();
    std::int16_t times = 1;
    float areas = 1;
    std::vector<float> areaValues = std::vector<float>(11, 100.0f);

    void print() {
        PageFrameInputs frame;
        frame.BatchResultsShown = true;
        const BatchPageInputs in{frame, times, areas, *grid, areaValues};
        PrintBatchPage(pg.job, in);
    }
    // Index of the first call of that op or text; calls().size() when there is none.
    size_t firstCall(const std::string &op, const std::string &text = {}) const {
        const auto &calls = pg.canvas.calls();
        for (size_t i = 0; i < calls.size(); ++i)
            if (calls[i].op == op && (text.empty() || calls[i].text == text))
                return i;
        return calls.size();
    }
};

TEST(BatchPage, FortyRowsFitOnePageAndTheFortyFirstStartsTheNext) {
    struct Case {
        std::int16_t times;
        float areas;
        std::int32_t pages;
    } cases[] = {{4, 10, 1}, {1, 1, 1}, {6, 7, 2}, {7, 10, 2}};
    for (const auto &c : cases) {
        BatchFixture f;
        f.times = c.times;
        f.areas = c.areas;
        for (int i = 1; i <= c.times; ++i)
            for (int j = 1; j <= c.areas; ++j)
                (*f.grid)(i, j).Filname = "f" + std::to_string(i) + "_" + std::to_string(j);
        f.print();
        EXPECT_EQ(BatchPageCount(c.times, c.areas), c.pages) << c.times << "x" << c.areas;
        const size_t newPage = f.firstCall("newpage");
        const bool second = c.pages > 1;
        EXPECT_EQ(newPage < f.pg.canvas.calls().size(), second) << c.times << "x" << c.areas;
        // The header of a batch print marks the first of two pages and the continuation page.
        const size_t end = f.pg.canvas.calls().size();
        EXPECT_EQ(f.firstCall("text", "|2456||2454|") < newPage, second);
        const size_t continued = f.firstCall("text", "|2456||2455|");
        EXPECT_EQ(continued > newPage && continued < end, second);
        EXPECT_EQ(f.firstCall("text", "|2456|") < end, !second); // one page: no page-part text
        EXPECT_EQ(f.pg.job.BatchPageMark, second ? 2 : 0);
        if (!second)
            continue;
        // The 41st file (time zone i, area zone j, time outer) is the first row of the second page, at
        // 7.5 cm, under the continuation title.
        const int n = 41;
        const int i = (n - 1) / static_cast<int>(c.areas) + 1, j = (n - 1) % static_cast<int>(c.areas) + 1;
        const std::string name = "f" + std::to_string(i) + "_" + std::to_string(j) + " (100m²)";
        const size_t at = f.firstCall("text", name);
        EXPECT_GT(at, newPage);
        EXPECT_GT(at, f.firstCall("text", "|2492|"));
        const CanvasCall &t = f.pg.canvas.calls()[at];
        // A 10-point label beside a 12-point value stands half a 12-point line above the middle line.
        EXPECT_NEAR(t.args[1] + lineHeightCm(12) - 0.3, 7.5, 1e-3);
        // Page one holds rows 1 to 40, from 7.5 to 27 cm.
        const std::string last = "f" + std::to_string((39) / static_cast<int>(c.areas) + 1) + "_" +
                                 std::to_string(39 % static_cast<int>(c.areas) + 1) + " (100m²)";
        const size_t lastAt = f.firstCall("text", last);
        EXPECT_LT(lastAt, newPage);
        EXPECT_NEAR(f.pg.canvas.calls()[lastAt].args[1] + lineHeightCm(12) - 0.3, 27, 1e-3);
    }
}

TEST(BatchPage, ASingleZoneIsTheWholeAreaAndAllTheTimeForThePageOnly) {
    BatchFixture f;
    BatchFileGrid &g = *f.grid;
    g(1, 1).Filname = "a";
    g(1, 1).FileId = "run 1";
    g(1, 0).Time = 50;
    g(1, 0).TimeSort = 0;
    g(0, 1).Area = 30;
    g(0, 1).AreaSort = 1;
    f.areaValues[1] = 1234.6f;
    const BatchFileGrid before = g;
    f.print();
    EXPECT_EQ(textsAt(f.pg, 11).back(), "run 1");
    const auto files = textsAt(f.pg, 1.5);
    EXPECT_NE(std::find(files.begin(), files.end(), "a (1235m²)"), files.end());
    EXPECT_EQ(textsAt(f.pg, 14).back(), "|2494|");
    EXPECT_EQ(textsAt(f.pg, 15), std::vector<std::string>{"|2491|"}); // the heading only: no unit
    EXPECT_EQ(textsAt(f.pg, 16).back(), " 100");
    EXPECT_EQ(textsAt(f.pg, 17).back(), "%");
    EXPECT_TRUE(g == before);
}

TEST(BatchPage, AreaAndTimeSharesByTheirKinds) {
    BatchFixture f;
    f.times = 2;
    f.areas = 4;
    BatchFileGrid &g = *f.grid;
    g(0, 1) = {"", 0, 50, 0, 0, 0, "", 0};   // 50 % of the area
    g(0, 2) = {"", 1, 1250, 0, 0, 0, "", 0}; // 1250 m²
    g(0, 3) = {"", 0, 12.4f, 0, 0, 0, "", 0};
    g(0, 4) = {"", 0, 100, 0, 0, 0, "", 0}; // the whole area
    g(1, 0) = {"", 0, 0, 0, 5, 0, "", 0};   // 5 days of the week
    g(2, 0) = {"", 0, 0, 1, 30, 0, "", 0};  // 30 %
    f.print();
    const std::vector<std::string> area{"|2490|", "50", "1250", "12", "|2494|", "50", "1250", "12", "|2494|"};
    EXPECT_EQ(textsAt(f.pg, 14), area);
    const std::vector<std::string> unit{"|2491|", "%", "m²", "%", "%", "m²", "%"};
    EXPECT_EQ(textsAt(f.pg, 15), unit);
    const std::vector<std::string> time{"|1048|", " 5", " 5", " 5", " 5", " 30", " 30", " 30", " 30"};
    EXPECT_EQ(textsAt(f.pg, 16), time);
    const std::vector<std::string> days{"|2491|", "|255|", "|255|", "|255|", "|255|", "%", "%", "%", "%"};
    EXPECT_EQ(textsAt(f.pg, 17), days);
}

// Time zones may cover one area zone with files of different floor areas: a zone that stands for its
// whole file gives each row its own file's area, any other zone its own area on every row.
TEST(BatchPage, EachRowOfAWholeFileZoneGivesItsOwnFilesFloorArea) {
    struct Case {
        std::int16_t areaSort;
        float area;
        float zones; // area zones; one zone stands for its whole file
        std::vector<std::string> rows;
    } cases[] = {
        {0, 100, 1, {"office (600m²)", "school (250m²)"}},
        {0, 100, 2, {"office (600m²)", "school (250m²)"}},
        {0, 40, 2, {"office (400m²)", "school (400m²)"}},
        {1, 400, 2, {"office (400m²)", "school (400m²)"}},
    };
    for (const Case &c : cases) {
        BatchFixture f;
        f.times = 2;
        f.areas = c.zones;
        BatchFileGrid &g = *f.grid;
        g(0, 1).AreaSort = c.areaSort;
        g(0, 1).Area = c.area;
        g(1, 1) = {"office", 0, 0, 0, 0, 0, "", 600};
        g(2, 1) = {"school", 0, 0, 0, 0, 0, "", 250};
        f.areaValues[1] = 400; // the zone's area, as the last file left it
        f.print();
        std::vector<std::string> rows;
        for (const std::string &t : textsAt(f.pg, 1.5))
            if (t.rfind("office", 0) == 0 || t.rfind("school", 0) == 0)
                rows.push_back(t);
        EXPECT_EQ(rows, c.rows) << c.areaSort << " " << c.area << " " << c.zones;
    }
}

TEST(BatchPage, DrawsOnThePreviewPageToo) {
    BatchFixture f;
    f.pg.prints.preview = true;
    (*f.grid)(1, 1).Filname = "a";
    f.print();
    const auto files = textsAt(f.pg, 1.5);
    EXPECT_NE(std::find(files.begin(), files.end(), "a (100m²)"), files.end());
}

TEST(BatchPage, AMissingAreaValueEndsThePageWithItsMessage) {
    BatchFixture f;
    f.areaValues.clear();
    f.print();
    ASSERT_EQ(f.pg.prompt.messages.size(), 1u);
    EXPECT_EQ(f.pg.prompt.messages[0].title, "PRINTOUT BATCH");
    EXPECT_EQ(f.pg.prompt.messages[0].text.rfind("Error:", 0), 0u);
}

} // namespace
