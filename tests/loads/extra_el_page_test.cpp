/*
 * Prints lists of extra electricity users on a recording canvas and checks which text lands at
 * which position in centimetres. Printed cuts the recorded calls into pages each time the printing
 * code asks for a new one, and the tests look texts up by page and place. The headings stand at
 * 2.5 cm in mode 0 and 6 cm in mode 1, and line i follows at 0.35 × (i + 1) below them. A page
 * thus takes 70 or 60 lines, and the totals come two steps below the last line.
 */
#include "loads/extra_el_page.h"

#include "common/recording_canvas.h"
#include "platform/vb.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using qel::ExtraElLine;

struct Printed {
    qel::RecordingCanvas canvas{794, 1123};
    int newPages = 0;
    // Starts with one empty page: an int does not convert to a vector implicitly, so the braces
    // select the count constructor.
    std::vector<std::vector<qel::CanvasCall>> pages{1};

    void print(const std::vector<ExtraElLine> &lines, int mode, qel::NumberFormat format = {}) {
        qel::ExtraElPageSurface s{canvas,
                                  [this] {
                                      // The finished page must be saved before the calls are
                                      // cleared, or its texts would be lost. The empty page added
                                      // last is filled by the next break or by print() after the
                                      // printing ends.
                                      ++newPages;
                                      pages.back() = canvas.calls();
                                      canvas.clearCalls();
                                      pages.emplace_back();
                                  },
                                  [](int n) { return "<" + std::to_string(n) + ">"; }, format, nullptr};
        qel::PrintExtraElectricalPage(lines, mode, s);
        pages.back() = canvas.calls();
    }
    // The texts of a page at (x, y), centimetres.
    static std::string at(const std::vector<qel::CanvasCall> &page, double x, double y) {
        // The tolerance absorbs the rounding in sums such as 2.5 + 0.35 × 71. The first match
        // wins, and a miss gives a text of its own so that a test can also ask for an empty place.
        for (const auto &c : page)
            if (c.op == "text" && std::abs(c.args[0] - x) < 1e-6 && std::abs(c.args[1] - y) < 1e-6)
                return c.text;
        return "(none)";
    }
};

TEST(ExtraElPage, PagesTitlesAndTheTotalLineByCountAndMode) {
    struct Case {
        int lines, mode;
        int pages;
        std::string firstTitle;
        double lastTotalY; // the total line of the last page
    };
    // The page count is lines / 70 + 1, or lines / 60 + 1 in mode 1, in whole numbers: 69 lines
    // fit on one page with their totals, while 70 fill the first and push the totals to a second.
    // With n lines on the last page the totals stand 0.35 × (n + 2) below the headings, so 0.7
    // when n is 0.
    const Case cases[] = {
        {0, 0, 1, "<817>", 2.5 + 0.7},         {69, 0, 1, "<817>", 2.5 + 0.35 * 71},
        {70, 0, 2, "<2689>1 (2)", 2.5 + 0.7}, // the second page: frame, headings and totals only
        {140, 0, 3, "<2689>1 (3)", 2.5 + 0.7}, {60, 1, 2, "<2689>1 (2)", 6 + 0.7},
        {59, 1, 1, "<817>", 6 + 0.35 * 61},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.lines) + " lines, mode " + std::to_string(c.mode));
        std::vector<ExtraElLine> lines(static_cast<std::size_t>(c.lines));
        for (auto &l : lines)
            l.Effekt = 0.5f; // 4.38 MWh each at 8760 h
        Printed p;
        p.print(lines, c.mode);
        ASSERT_EQ(static_cast<int>(p.pages.size()), c.pages);
        EXPECT_EQ(p.newPages, c.pages - 1);
        EXPECT_EQ(qel::ExtraElPageCount(lines.size(), c.mode), c.pages);
        EXPECT_EQ(Printed::at(p.pages[0], 1.5, 1), c.firstTitle);
        const double y0 = c.mode == 0 ? 2.5 : 6;
        EXPECT_EQ(Printed::at(p.pages.back(), 2, y0), "<837>");
        EXPECT_EQ(Printed::at(p.pages.back(), 18, y0), "<989>");
        const qel::ExtraElTotals t = qel::ExtraElPageTotals(lines);
        const std::string total = Printed::at(p.pages.back(), 1.5, c.lastTotalY);
        // rfind with position 0 matches at the start only, so this is a prefix test.
        EXPECT_EQ(total.rfind("<1105>", 0), 0u) << total;
        EXPECT_NE(total.find(vb::CStr(t.power) + " kW"), std::string::npos) << total;
    }
}

TEST(ExtraElPage, AFullPageEndsAt27AndItsTotalsAt27Point7) {
    for (int mode : {0, 1}) {
        const int R = mode == 0 ? 70 : 60;
        Printed p;
        p.print(std::vector<ExtraElLine>(static_cast<std::size_t>(R)), mode);
        // The last line of a full page has index R - 1 and stands at 2.5 + 24.5 or 6 + 21, which
        // is 27 cm in both modes.
        EXPECT_EQ(Printed::at(p.pages[0], 1.5, (mode == 0 ? 2.5 : 6) + 0.35 * R), std::to_string(R - 1));
        EXPECT_NEAR((mode == 0 ? 2.5 : 6) + 0.35 * R, 27, 1e-9);
        EXPECT_EQ(Printed::at(p.pages[0], 1.5, (mode == 0 ? 2.5 : 6) + 0.35 * (R + 2)).rfind("<1105>", 0),
                  0u);
    }
}

TEST(ExtraElPage, EachTypeShowsItsDataWithTheirUnits) {
    // The fields are description, units, hours, type, three data values and power. Type 7 is none
    // of the known ones and is printed with its raw numbers.
    std::vector<ExtraElLine> lines(4);
    lines[0] = {"Lampor", 3, 8760, 0, 0.5f, 0, 0, 1.5f};
    lines[1] = {"Motor", 1, 2000, 1, 2, 0.75f, 0, 1.5f};
    lines[2] = {"Fläkt", 1, 4000, 2, 500, 2, 50, 2};
    lines[3] = {"Okänd", 1, 10, 7, 1, 2, 3, 4};
    Printed p;
    p.print(lines, 0, {",", " "});
    const auto &page = p.pages[0];
    const double y1 = 2.5 + 0.35, y2 = 2.5 + 0.7, y3 = 2.5 + 1.05, y4 = 2.5 + 1.4;
    const std::pair<std::pair<double, double>, std::string> expected[] = {
        {{1.5, y1}, "0"},
        {{2, y1}, "Lampor"},
        {{7, y1}, "3 [st]"},
        {{8, y1}, "8760 [tim]"},
        {{18, y1}, "1,5 [kW]"},
        {{9.5, y1}, "<2693>0,5 [kW]"},
        {{9.5, y2}, "<2693>2 [kW]"},
        {{12.7, y2}, "<2694>0,75 [-]"},
        {{9.5, y3}, "<2695>500 [pa]"},
        {{12.7, y3}, "<1286>2 [m3/s]"},
        {{15.5, y3}, "<2698>50 [%]"},
        {{10, y4}, "Datatyp=7"},
        {{12, y4}, "D1=1"},
        {{14, y4}, "D2=2"},
        {{16, y4}, "D3=3"},
    };
    for (const auto &[where, text] : expected)
        EXPECT_EQ(Printed::at(page, where.first, where.second), text) << where.first << ", " << where.second;
    EXPECT_EQ(Printed::at(page, 12.7, y1), "(none)") << "type 0 has one data field";
    const qel::ExtraElTotals t = qel::ExtraElPageTotals(lines);
    // The stored powers are summed, the unknown type included: 1.5 × 8.76 + 1.5 × 2 + 2 × 4 + 4 ×
    // 0.01 = 24.18 MWh, and 1.5 + 1.5 + 2 + 4 = 9 kW.
    EXPECT_NEAR(t.energy, 24.18f, 1e-4f);
    EXPECT_EQ(t.power, 9.0f);
    EXPECT_EQ(Printed::at(page, 1.5, 2.5 + 0.35 * 6), "<1105>" + vb::CStr(t.energy, ",") + "<1106>9 kW");
}

} // namespace
