#include "printing/extra_electricity_page.h"

#include "page_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace qel;
using qeltest::charWidthCm;
using qeltest::lineHeightCm;
using qeltest::PrinterPage;

namespace {

constexpr double kTol = 1e-3;

struct ElPage : PrinterPage {
    std::unique_ptr<Project> project = std::make_unique<Project>();
    std::vector<ExtraElLine> work;
    PageFrameInputs frame;

    ElPage() { popt.SDECIMAL = ","; }
    // n lines in the mode's list.
    void fill(std::int16_t mode, int n) {
        if (mode == 0) {
            work.assign(static_cast<std::size_t>(n), ExtraElLine{});
        } else {
            project->Qe_Antal_ExtraEl = static_cast<std::int16_t>(n);
            for (int i = 0; i < n && i <= kLastExtraEl; ++i)
                project->Qe_ExtraEl(i) = ExtraElEntry{"", 1, 8760, 0, 0, 0, 0, 0};
        }
    }
    void print(std::int16_t mode) { PrintExtraElectricalPage(job, frame, mode, {&work, project.get()}); }

    // The texts with their page (0 the first).
    struct Placed {
        std::string text;
        double x, y;
        int page;
    };
    std::vector<Placed> placed() const {
        std::vector<Placed> out;
        int pageNr = 0;
        for (const auto &c : canvas.calls()) {
            if (c.op == "newpage")
                ++pageNr;
            if (c.op == "text")
                out.push_back({c.text, c.args[0], c.args[1], pageNr});
        }
        return out;
    }
    std::vector<Placed> startingWith(const std::string &prefix) const {
        std::vector<Placed> out;
        for (const auto &p : placed())
            if (p.text.rfind(prefix, 0) == 0)
                out.push_back(p);
        return out;
    }
    int count(const std::string &op) const { return static_cast<int>(calls(op).size()); }
    // The top of a size-8 field text 0.6 cm high at y.
    static double textTop(double y) { return y + 0.3 - lineHeightCm(8) / 2; }
};

// 60 lines a page for the project's list, 70 for the dialog's: a full page is one page, one line more
// starts a page with the frame, the headings and the totals; an empty list prints one page.
TEST(ExtraElectricityPage, PaginationInBothModes) {
    struct Case {
        std::int16_t mode;
        int lines;
        int pages;
        int lastPageLines;
    } cases[] = {
        {0, 0, 1, 0},   {0, 60, 1, 60}, {0, 61, 1, 61}, {0, 70, 1, 70}, {0, 71, 2, 1},  {0, 140, 2, 70},
        {0, 141, 3, 1}, {1, 0, 1, 0},   {1, 60, 1, 60}, {1, 61, 2, 1},  {1, 70, 2, 10}, {1, 101, 2, 41},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + ", " + std::to_string(c.lines) + " lines");
        ElPage page;
        page.fill(c.mode, c.lines);
        page.print(c.mode);
        EXPECT_EQ(ExtraElPageCount(c.lines, c.mode), c.pages);
        EXPECT_EQ(page.count("newpage"), c.pages - 1);
        EXPECT_EQ(page.count("enddoc"), 0);
        EXPECT_TRUE(page.prompt.messages.empty());
        // One title a page: the plain title alone, else the page number and the count.
        const auto titles = page.startingWith(c.pages == 1 ? "|817|" : "|2689|");
        ASSERT_EQ(static_cast<int>(titles.size()), c.pages);
        for (int p = 0; p < c.pages; ++p) {
            EXPECT_EQ(titles[p].page, p);
            if (c.pages > 1) {
                EXPECT_EQ(titles[p].text,
                          "|2689|" + std::to_string(p + 1) + " (" + std::to_string(c.pages) + ")");
            }
        }
        // Headings and a total line on every page; the total one empty line below the page's last line.
        const double y0 = c.mode == 0 ? 2.5 : 6;
        const auto headings = page.startingWith("|837|");
        const auto totals = page.startingWith("|1105|");
        ASSERT_EQ(static_cast<int>(headings.size()), c.pages);
        ASSERT_EQ(static_cast<int>(totals.size()), c.pages);
        EXPECT_NEAR(headings.back().y, ElPage::textTop(y0), kTol);
        EXPECT_NEAR(totals.back().y, ElPage::textTop(y0 + 0.35 * (c.lastPageLines + 2)), kTol);
        EXPECT_EQ(totals.back().page, c.pages - 1);
        // The entry indexes, from 0, one line each; the first page's last line at y0 + 0.35 × its lines.
        int indexes = 0;
        for (const auto &p : page.placed())
            indexes += p.x < 1.5 + charWidthCm(8) + kTol && p.x > 1.5 && p.text != "|1105|0|1106|0 kW";
        EXPECT_EQ(indexes, c.lines);
    }
}

TEST(ExtraElectricityPage, AFullPageEndsAt27InBothModes) {
    for (std::int16_t mode : {0, 1}) {
        SCOPED_TRACE(mode);
        const int R = mode == 0 ? 70 : 60;
        ElPage page;
        page.fill(mode, R);
        page.print(mode);
        const auto last = page.startingWith(std::to_string(R - 1));
        ASSERT_FALSE(last.empty());
        EXPECT_NEAR(last[0].x, 1.5 + charWidthCm(8), kTol);
        EXPECT_NEAR(last[0].y, ElPage::textTop(27), kTol);
        EXPECT_NEAR(page.startingWith("|1105|")[0].y, ElPage::textTop(27.7), kTol);
    }
}

TEST(ExtraElectricityPage, LineTextsByTypeAndTheTotals) {
    ElPage page;
    Project &p = *page.project;
    p.Qe_Antal_ExtraEl = 4;
    p.Qe_ExtraEl(0) = ExtraElEntry{"Kaffe", 2, 2000, 0, 1.2f, 0, 0, 2.4f};
    p.Qe_ExtraEl(1) = ExtraElEntry{"Pump", 1, 8760, 1, 0.5f, 3, 0, 1.5f};
    p.Qe_ExtraEl(2) = ExtraElEntry{"Fläkt", 1, 0, 2, 200, 1.5f, 60, 0};
    p.Qe_ExtraEl(3) = ExtraElEntry{"?", 1, 0, 7, 1, 2, 3, 0};
    page.print(1);
    // Fields are 8 points, shrunk by whole points until the text and " : " fit their width: "2 [st] : " is
    // nine characters of 0.5 em, 1 cm wide at 6.3 points, so 6 points in the 1 cm field.
    struct Expected {
        double x, y;
        const char *text;
        double points = 8;
    } expected[] = {
        {1.5, 6.35, "0"},
        {2, 6.35, "Kaffe"},
        {7, 6.35, "2 [st]", 6},
        {8, 6.35, "2000 [tim]", 6},
        {18, 6.35, "2,4 [kW]"},
        {9.5, 6.35, "|2693|1,2 [kW]"},
        {9.5, 6.7, "|2693|0,5 [kW]"},
        {12.7, 6.7, "|2694|3 [-]"},
        {9.5, 7.05, "|2695|200 [pa]"},
        {12.7, 7.05, "|1286|1,5 [m3/s]"},
        {15.5, 7.05, "|2698|60 [%]"},
        {10, 7.4, "Datatyp=7"},
        {12, 7.4, "D1=1"},
        {14, 7.4, "D2=2"},
        {16, 7.4, "D3=3"},
        // Energy 2.4 × 2000 / 1000 + 1.5 × 8760 / 1000 = 17.94 MWh, power 3.9 kW; the units' count is not
        // part of either. Four lines: the total at 6 + 0.35 × 6.
        {1.5, 8.1, "|1105|17,94|1106|3,9 kW"},
        {2, 6, "|837|"},
        {7, 6, "|984|"},
        {8, 6, "|985|"},
        {18, 6, "|989|"},
    };
    const auto placed = page.placed();
    for (const Expected &e : expected) {
        bool found = false;
        for (const auto &t : placed)
            found |= t.text == e.text && std::abs(t.x - (e.x + charWidthCm(e.points))) < kTol &&
                     std::abs(t.y - (e.y + 0.3 - lineHeightCm(e.points) / 2)) < kTol;
        EXPECT_TRUE(found) << e.text << " at " << e.x << ", " << e.y;
    }
}

TEST(ExtraElectricityPage, PreviewDrawsOnThePreviewPageOnly) {
    ElPage page;
    page.fill(1, 61);
    RecordingCanvas printer{800, 1130, 96.0};
    PrintDevices d = page.devices();
    d.printer = &printer;
    PrintJob job{page.popt, d};
    page.prints.preview = True;
    PrintExtraElectricalPage(job, page.frame, 1, {nullptr, page.project.get()});
    EXPECT_TRUE(printer.calls().empty());
    EXPECT_EQ(page.count("newpage"), 1);
    EXPECT_EQ(page.startingWith("|1105|").size(), 2u);
}

TEST(ExtraElectricityPage, AListBeyondItsTableIsRefusedBeforeAnythingIsDrawn) {
    struct Case {
        std::int16_t mode;
        int lines;
        bool refused;
    } cases[] = {{0, 256, false}, {0, 257, true}, {1, 101, false}, {1, 102, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + ", " + std::to_string(c.lines) + " lines");
        ElPage page;
        page.fill(c.mode, c.lines);
        page.print(c.mode);
        ASSERT_EQ(page.prompt.messages.size(), c.refused ? 1u : 0u);
        if (c.refused) {
            EXPECT_EQ(page.prompt.messages[0].title, "PRINTOUT EXTRA ELECTRICAL");
            EXPECT_EQ(page.prompt.messages[0].text.rfind("Error:", 0), 0u);
            EXPECT_TRUE(page.canvas.calls().empty());
        }
    }
    ElPage missing;
    PrintExtraElectricalPage(missing.job, missing.frame, 0, {nullptr, missing.project.get()});
    EXPECT_EQ(missing.prompt.messages.size(), 1u);
}

} // namespace
