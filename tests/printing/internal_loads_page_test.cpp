#include "printing/internal_loads_page.h"

#include "printing/internal_use_page.h"
#include "report_page_cells.h"

#include <gtest/gtest.h>

#include <memory>

using namespace qel;
using qeltest::near;
using qeltest::PrinterPage;
using qeltest::TextCell;

namespace {

struct LoadsPage : PrinterPage {
    std::unique_ptr<Project> project = std::make_unique<Project>();
    Project &p = *project;

    LoadsPage() { popt.SDECIMAL = ","; }
    // The texts in the box that starts at left, on the row whose middle is at middle.
    std::vector<std::string> at(double left, double middle) const {
        std::vector<std::string> out;
        for (const TextCell &c : qeltest::textCells(*this))
            if (near(c.left, left, 1e-3) && near(qeltest::rowMiddle(c), middle, 1e-3))
                out.push_back(c.text);
        return out;
    }
    // The four values of the table row whose top is at y (cells 0.4 high from x 8, 10.5, 13 and 15.5); an
    // empty cell prints an empty text.
    std::vector<std::string> values(double y) const {
        std::vector<std::string> out;
        for (double x : {8.0, 10.5, 13.0, 15.5}) {
            const auto t = at(x, y + 0.2);
            out.push_back(t.empty() ? "(none)" : t[0]);
        }
        return out;
    }
};

// Columns (a, b): (1, 1), (2, 1), (1, 2), (2, 2).
void setKind(Project &p, int day, int kind, int room, std::array<float, 4> load, std::array<float, 4> sam) {
    const int ab[4][2] = {{1, 1}, {2, 1}, {1, 2}, {2, 2}};
    for (int c = 0; c < 4; ++c) {
        p.Lv_Load(day, kind, ab[c][0], ab[c][1], room) = load[c];
        p.Lv_SamEne(day, kind, ab[c][0], ab[c][1], room) = sam[c];
    }
}

using Values = std::vector<std::string>;

TEST(InternalLoadsPage, OneRoomTypeWithHeadingColumnsAndFoot) {
    LoadsPage page;
    Project &p = page.p;
    p.Lv_diff_area(5) = 120.9f;
    p.Ps_Typename(5) = "Kontor";
    setKind(p, 2, 1, 5, {10, 8, 12.5f, -1}, {0.5f, 0.25f, 1, 0.8f});
    setKind(p, 2, 2, 5, {4, 0, 3, 2}, {1, 1, 0.5f, 0.5f});
    setKind(p, 2, 3, 5, {1.5f, 1.5f, 0, 0}, {2, 0.1f, 0, 0});
    setKind(p, 1, 1, 5, {99, 99, 99, 99}, {1, 1, 1, 1}); // the other day type
    PrintInternalLoadsPage(page.job, p, 2, 5, 5);
    EXPECT_TRUE(page.prompt.messages.empty());

    // Heading at 5.5 cm (row -2), names and sub-column headings at 0.6 x (-1) + 6.5 = 5.9 cm.
    EXPECT_EQ(page.at(1.5, 5.8), Values{"|2641|5 (120|2673|"}); // the area rounded down
    EXPECT_EQ(page.at(10, 5.8), Values{"|2662|"});
    EXPECT_EQ(page.at(15, 5.8), Values{"|2661|"});
    EXPECT_EQ(page.at(1.5, 6.2), Values{"Kontor"});
    EXPECT_EQ(page.at(8.7, 6.2), Values{"|1022|"});
    EXPECT_EQ(page.at(16.3, 6.2), Values{"|1023|"});

    // Rows of kind 1 at 6.55, 7.0, 7.45; kind 2 2.16 rows (1.296 cm) lower; kind 3 another 1.296 cm.
    EXPECT_EQ(page.at(1.5, 6.75), Values{"|2642|"});
    EXPECT_EQ(page.values(6.55), (Values{"10", "8", "12,5", ""}));
    EXPECT_EQ(page.values(7.0), (Values{"0,5", "0,25", "1", "0,8"}));
    EXPECT_EQ(page.at(1.5, 7.2), Values{"|2647|"});
    // The products: a negative one leaves its cell empty.
    EXPECT_EQ(page.values(7.45), (Values{"5", "2", "12,5", ""}));
    EXPECT_EQ(page.at(1.5, 7.65), Values{"|2674|"});
    EXPECT_EQ(page.at(18, 7.65), Values{"[W/m²]"});
    EXPECT_EQ(page.values(7.846), (Values{"4", "0", "3", "2"}));
    EXPECT_EQ(page.values(8.746), (Values{"4", "0", "1,5", "1"}));
    EXPECT_EQ(page.values(10.042), (Values{"3", "0,15", "0", "0"}));

    // Foot: the kind sums (2670, 2672, 2671) at 26.05, 26.5, 26.95 and their total at 27.4.
    EXPECT_EQ(page.at(1.5, 26.25), Values{"|2670|"});
    EXPECT_EQ(page.values(26.05), (Values{"5", "2", "12,5", ""}));
    EXPECT_EQ(page.at(1.5, 26.7), Values{"|2672|"});
    EXPECT_EQ(page.values(26.5), (Values{"4", "0", "1,5", "1"}));
    EXPECT_EQ(page.at(1.5, 27.15), Values{"|2671|"});
    EXPECT_EQ(page.values(26.95), (Values{"3", "0,15", "0", "0"}));
    EXPECT_EQ(page.at(1.5, 27.6), Values{"|2573|"});
    // 5 + 4 + 3, 2 + 0 + 0.15, 12.5 + 1.5 + 0, -0.8 + 1 + 0: summed as Singles the last is 0.19999999,
    // not the Single 0.2, so it keeps two decimals.
    EXPECT_EQ(page.values(27.4), (Values{"12", "2,15", "14", "0,20"}));
}

TEST(InternalLoadsPage, HeadingsOnlyWhenTheLastNumberIsAboveOne) {
    struct Case {
        int first, last;
        bool heading;
    } cases[] = {{1, 1, false}, {5, 5, true}, {1, 2, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + ".." + std::to_string(c.last));
        LoadsPage page;
        page.p.Ps_Typename(c.first) = "Rum";
        PrintInternalLoadsPage(page.job, page.p, 1, c.first, c.last);
        EXPECT_EQ(page.at(1.5, 5.8).size(), c.heading ? 1u : 0u);
        EXPECT_EQ(page.at(1.5, 6.2).size(), c.heading ? 1u : 0u);
        EXPECT_EQ(page.at(10, 5.8), Values{"|2662|"}) << "the column headings always";
    }
}

TEST(InternalLoadsPage, FourRoomTypesSumOnTheFootAndFurtherOnesLie498Lower) {
    LoadsPage page;
    for (int room = 1; room <= 4; ++room)
        setKind(page.p, 1, 2, room, {static_cast<float>(room), 0, 0, 0}, {1, 0, 0, 0});
    PrintInternalLoadsPage(page.job, page.p, 1, 1, 4);
    // The fourth room type's rows lie 3 x 8.3 rows = 14.94 cm lower than the first's.
    EXPECT_EQ(page.values(7.846 + 14.94)[0], "4");
    EXPECT_EQ(page.at(1.5, 5.8 + 4.98), Values{"|2641|2 (0|2673|"});
    EXPECT_EQ(page.values(26.5)[0], "10");
    EXPECT_EQ(page.values(27.4)[0], "10");
}

TEST(InternalLoadsPage, NoRoomTypesGiveAZeroFootAndBadNumbersTheErrorBox) {
    LoadsPage page;
    PrintInternalLoadsPage(page.job, page.p, 1, 3, 2);
    EXPECT_TRUE(page.at(10, 5.8).empty());
    EXPECT_EQ(page.values(27.4), (Values{"0", "0", "0", "0"}));

    struct Case {
        std::int16_t day;
        int first, last;
    } bad[] = {{3, 1, 1}, {1, 100, 101}};
    for (const Case &c : bad) {
        LoadsPage wrong;
        PrintInternalLoadsPage(wrong.job, wrong.p, c.day, c.first, c.last);
        ASSERT_EQ(wrong.prompt.messages.size(), 1u);
        EXPECT_EQ(wrong.prompt.messages[0].title, "PRINTOUT INTERNALUSE 98");
        EXPECT_EQ(wrong.prompt.messages[0].text.rfind("Error:", 0), 0u);
    }
}

// Behind the internal-use page: five room types give two pages, and each page's foot sums its own room
// types only (1 + 2 + 3 + 4 on the first, 5 on the second).
TEST(InternalLoadsPage, TheInternalUsePageCallsItFourRoomTypesAPage) {
    LoadsPage page;
    page.p.Ll_Max_rumstyper = 5;
    for (int room = 1; room <= 5; ++room)
        setKind(page.p, 1, 1, room, {static_cast<float>(room), 0, 0, 0}, {1, 0, 0, 0});
    InternalUsePageInputs in{.printLoads = [&page](PrintJob &job, int first, int last) {
        PrintInternalLoadsPage(job, page.p, 1, first, last);
    }};
    in.Ll_Max_rumstyper = 5;
    PrintInternalUsePage(page.job, in);
    EXPECT_EQ(page.calls("newpage").size(), 1u);
    std::vector<std::vector<std::string>> totals;
    for (const auto &c : page.canvas.calls()) {
        if (c.op == "newpage" || totals.empty())
            totals.emplace_back();
        if (c.op == "text" && near(c.args[1] + qeltest::lineHeightCm(c.fontSize) / 2, 27.4 + 0.2, 1e-3) &&
            near(c.args[0] - qeltest::charWidthCm(c.fontSize), 8, 1e-3))
            totals.back().push_back(c.text);
    }
    ASSERT_EQ(totals.size(), 2u);
    EXPECT_EQ(totals[0], Values{"10"});
    EXPECT_EQ(totals[1], Values{"5"});
}

} // namespace
