/*
 * Calls PrintPageFrame on a page that records its drawing, then checks the recorded texts and
 * boxes by wording, font size and place in centimetres. A test builds a FramePage, changes its
 * inputs, header layout or job, and calls frame(); text, hasText and outlineAt then look up what
 * was drawn. Changes have to come before frame(), since the drawing happens inside that call. Page
 * number, progress count and drawn calls stay in the fixture afterwards, so the table tests build
 * a new FramePage for each row. Two tests also cover PageFrameInputsOf, which turns a Project into
 * those inputs.
 */
#include "printing/page_frame.h"

#include "page_fixture.h"

#include <gtest/gtest.h>

using namespace qel;
using qeltest::charWidthCm;
using qeltest::lineHeightCm;
using qeltest::PrinterPage;

namespace {

// In centimetres: wide enough for single-precision rounding of the layout values, far below the
// 0.01 by which the border is drawn in.
constexpr double kTol = 1e-4;

// A page frame on the printer page with texts that show their numbers ("|1467|").
struct FramePage : PrinterPage {
    // A reference into popt, not a copy: PrintPageFrame receives only the job and the inputs, so
    // captions and visibility set here reach it through the settings.
    PageHeaderLayout &header = popt.pageHeader();
    PageFrameInputs in;

    // Defaults that let a bare frame() print the full header: system 1 with its flow, and a
    // climate name. The decimal comma makes numbers come out as "0,35".
    FramePage() {
        popt.SDECIMAL = ",";
        // Hour, minute and second have one digit each, so the short header's time shows whether it
        // is padded with zeros.
        in.now = LocalTime{2026, 4, 12, 9, 5, 3};
        in.climateName = "Stockholm";
        // One entry per day type, here systems 1 and 4. USERDAY_I picks between them counting from
        // 1, while the array itself counts from 0.
        in.Qe_Systemval = {1, 4};
        in.Qe_SupplyAirFlow_Dim = {0.357f, 1.5f};
        // The texts carry their own index, so finding "B9" on the page proves which description
        // was read.
        for (int i = 0; i < 11; ++i)
            in.headerTexts.Bs_beskriv[i] = "B" + std::to_string(i);
        for (int i = 0; i < PageHeaderLayout::kCells; ++i)
            header.BlanketHeader[i] = "H" + std::to_string(i);
    }
    // Without a mode the right-hand box holds the system and climate rows; mode 0 puts date and
    // time there. An absent subtitle and an empty one are different inputs, see
    // SubtitleGivesATwoLineTitleBox.
    void frame(const std::string &title, std::optional<int> mode = std::nullopt,
               const std::optional<std::string> &subtitle = std::nullopt) {
        PrintPageFrame(job, in, title, mode, subtitle);
    }
    // Also used to prove absence: a text that was not drawn yields a call whose op is not "text".
    bool hasText(const std::string &t) const { return text(t).op == "text"; }
    // The outline of a framed box whose top left corner is (x, y); op is empty when there is none.
    CanvasCall outlineAt(double x, double y) const {
        // The fill that blanks the page is recorded as a box too, hence the test on filled. In an
        // outline args are left, top, right and bottom, so a width is args[2] - args[0].
        for (const auto &c : calls("box"))
            if (!c.filled && std::abs(c.args[0] - x) < kTol && std::abs(c.args[1] - y) < kTol)
                return c;
        return {};
    }
};

// Where a one-line text of a row or field of that font size stands: one "O" in, centred on the middle.
void expectAt(const CanvasCall &c, double x, double middle, double points) {
    // A failed ASSERT leaves only this helper, before the position of a missing text is read; the
    // calling test goes on.
    ASSERT_EQ(c.op, "text");
    EXPECT_NEAR(c.args[0], x + charWidthCm(points), kTol) << c.text;
    // args[1] is the top of the text, so half a line height is taken off the middle. The inset in
    // x grows with the font size as well, being one character of the same size.
    EXPECT_NEAR(c.args[1], middle - lineHeightCm(points) / 2, kTol) << c.text;
    EXPECT_EQ(c.fontSize, points) << c.text;
}

// The page number is limited to the total in the job itself, not just in the printed text: 9 of 7
// prints "7 (7)" and leaves PrintPageNr at 7. Numbers 0 and 1000 drop the page part, and the
// shorter line then starts at 17.5 instead of 15.
TEST(PageFrame, FootLines) {
    struct Case {
        std::int16_t nr, total;
        const char *text;
        double x;
        std::int16_t nrAfter;
    } cases[] = {
        {0, 0, "QEL 2012", 17.5, 0},          {3, 7, "QEL 2012 sida 3 (7)", 15, 3},
        {9, 7, "QEL 2012 sida 7 (7)", 15, 7}, // lowered to the total
        {8, 7, "QEL 2012 sida 7 (7)", 15, 7}, // one above the total: lowered too
        {7, 7, "QEL 2012 sida 7 (7)", 15, 7}, {1000, 1000, "QEL 2012", 17.5, 1000},
        {1000, 1200, "QEL 2012", 17.5, 1000},
    };
    for (const auto &c : cases) {
        // A new page per row, because the frame writes PrintPageNr back and the canvas keeps
        // earlier calls.
        FramePage f;
        f.job.PrintPageNr = c.nr;
        f.job.PrintPageTotal = c.total;
        f.frame("Resultat");
        // The row's text would end below the printable range: it is raised to end 0.2 above it.
        auto t = f.text(c.text);
        ASSERT_EQ(t.op, "text") << c.text;
        EXPECT_NEAR(t.args[0], c.x + charWidthCm(8), kTol);
        EXPECT_NEAR(t.args[1], 28.35 - lineHeightCm(8) - 0.2, kTol);
        EXPECT_EQ(f.job.PrintPageNr, c.nrAfter);
    }
}

TEST(PageFrame, BorderProductBoxAndTitle) {
    FramePage f;
    f.frame("Resultat");
    auto boxes = f.calls("box");
    ASSERT_FALSE(boxes.empty());
    // The border: the whole printable area less 0.01 on each side, blanked white first.
    EXPECT_TRUE(boxes[0].filled);
    EXPECT_EQ(boxes[0].color, kWhite);
    // The range runs from 1.4 to 19.7 and from 0 to 28.35, which puts the outline at 1.41, 0.01,
    // 19.69 and 28.34.
    auto border = f.outlineAt(1.41, 0.01);
    ASSERT_EQ(border.op, "box");
    EXPECT_NEAR(border.args[2], 19.69, kTol);
    EXPECT_NEAR(border.args[3], 28.34, kTol);

    expectAt(f.text("QEL"), 1.5, 0.6, 20);
    EXPECT_TRUE(f.text("QEL").fontBold);
    // Two small rows share the product box beside the large name, with their middles 0.4 apart.
    expectAt(f.text("|2431|"), 3.6, 0.45, 8);
    expectAt(f.text("2012"), 3.9, 0.85, 8);
    expectAt(f.text("Resultat"), 5.5, 0.6, 20);
    // The title box ends at 11 because the system and climate box begins at 11.1; in the short
    // header it runs on to 16.
    EXPECT_NEAR(f.outlineAt(5.5, 0.1).args[2], 11, kTol);
    // No header box visible: nothing below the header band but the foot line (and the border's empty
    // text), and no yield.
    for (const auto &t : f.calls("text"))
        if (!t.text.empty() && t.text.rfind("QEL 2012", 0) != 0) {
            // rfind from position 0 is a prefix test, so a foot line with a page number would be
            // passed over as well.
            EXPECT_LT(t.args[1], 1.2) << t.text;
        }
    EXPECT_EQ(f.loop.yields, 0);
}

// The same frame on the printer counts eight elements, see
// ResetsTheProgressCountAndMeasuresAnUnmeasuredSection; in preview the count has to stay 0. Sizes
// are compared with a tolerance here, where expectAt demands the exact size.
TEST(PageFrame, OnThePreviewPageTextsKeepThePrintersSizesAndNoProgressIsCounted) {
    FramePage f;
    f.prints.preview = True;
    f.frame("Resultat");
    EXPECT_NEAR(f.text("Resultat").fontSize, 20, kTol);
    EXPECT_NEAR(f.text("|1467|:Stockholm").fontSize, 10, kTol);
    EXPECT_EQ(f.job.FormPrintCount, 0);
}

// The box from 0.1 to 1.1 is split into two halves of 0.5, with middles at 0.35 and 0.85, and the
// size falls from 20 to 12. The presence of the subtitle decides this, not its content.
TEST(PageFrame, SubtitleGivesATwoLineTitleBox) {
    {
        FramePage f;
        f.frame("Resultat", 1, std::string("Dag"));
        expectAt(f.text("Resultat"), 5.5, 0.35, 12);
        expectAt(f.text("Dag"), 5.5, 0.85, 12);
        EXPECT_NEAR(f.outlineAt(5.5, 0.1).args[3], 1.1, kTol); // the box stays 1 cm high
    }
    {
        FramePage f; // present but empty: the title still in the upper half
        f.frame("Resultat", 1, std::string());
        expectAt(f.text("Resultat"), 5.5, 0.35, 12);
    }
}

// Systems 0 to 5 have a label, and in this table 1 and 2 add the supply air flow. Flows are cut to
// two decimals after multiplying by 100: 0.357 gives 35.7, then 35, then "0,35". For 0.29f the
// product has to be rounded to Single first, since in Double it is 28.9999992 and would be cut to
// 28.
TEST(PageFrame, SystemRows) {
    struct Case {
        std::int16_t system;
        float flow;
        const char *label;
        const char *value;
    } cases[] = {
        {0, 0, "|2457|", ""},
        {1, 0.357f, "|895|", ", |2458|0,35 l/s,m²"}, // rounded down, not to nearest
        {2, 0.29f, "|896|", ", |2458|0,29 l/s,m²"},  // 100 x 0.29 in Single is 29
        {3, 0, "|2460|", ""},
        {4, 0, "|2436|", ""},
        {5, 0, "|3990|", ""},
        {6, 0, nullptr, nullptr},
        {-1, 0, nullptr, nullptr},
    };
    for (const auto &c : cases) {
        FramePage f;
        // Day type 1 is current here, so only the first entry is read.
        f.in.Qe_Systemval = {c.system, 0};
        f.in.Qe_SupplyAirFlow_Dim = {c.flow, 0};
        f.frame("Resultat");
        // A null label stands for a system number outside 0 to 5. The outline is checked rather
        // than a text, because the box itself must be missing.
        if (!c.label) {
            EXPECT_EQ(f.outlineAt(11.1, 0.1).op, "") << c.system; // the area stays blank
            continue;
        }
        auto label = f.text(c.label);
        expectAt(label, 11.1, 0.325, 10);
        EXPECT_TRUE(label.fontBold);
        // An empty value cannot be looked up: the border draws an empty text of its own, which
        // would be found instead.
        if (*c.value) {
            auto value = f.text(c.value);
            // The value begins where the label ends. "|895|" has five characters, so it stands
            // five widths further right, plus the one-character inset that expectAt adds.
            expectAt(value, 11.1 + charWidthCm(10) * std::string(c.label).size(), 0.325, 10);
            EXPECT_FALSE(value.fontBold);
        }
        EXPECT_NEAR(f.outlineAt(11.1, 0.1).args[2], 19.6, kTol);
    }
}

TEST(PageFrame, TheSystemOfTheCurrentDayType) {
    FramePage f;
    // Counted from 1, so 2 selects the second system, 4, whose label is "|2436|". Reading index 2
    // directly would run past the two entries.
    f.in.USERDAY_I = 2;
    f.frame("Resultat");
    EXPECT_TRUE(f.hasText("|2436|"));
    EXPECT_FALSE(f.hasText("|895|"));
}

// The climate row lies in the lower half of the box, 0.55 below the system row. With the special
// climate switched on, the shift is added directly after the name, using the decimal sign from the
// settings.
TEST(PageFrame, ClimateRow) {
    FramePage f;
    f.frame("Resultat");
    expectAt(f.text("|1467|:Stockholm"), 11.1, 0.875, 10);

    FramePage special;
    special.in.specialClimateSwitch = 1;
    special.in.specialClimateShift = 1.5f;
    special.frame("Resultat");
    EXPECT_TRUE(special.hasText("|1467|:Stockholm( Årsmedeltemp ändrad 1,5 °C)"));
}

// Box numbers run down three columns of ten: x is 1.5 + 6 * (index / 10) and y is 1.2 + 0.5 *
// (index % 10), so 23 stands at 13.5, 2.7. A visible box widens over hidden ones to its right
// until the next visible box or the edge: 3 covers 13 and stops at 23. Hidden boxes to the left
// are not taken in, so 15 starts at 7.5.
TEST(PageFrame, HeaderBoxesJoinTheEmptyBoxesToTheirRight) {
    struct Box {
        int index;
        double x, y, width;
    };
    struct Case {
        std::vector<int> visible;
        std::vector<Box> boxes;
    } cases[] = {
        {{0, 10, 20}, {{0, 1.5, 1.2, 6}, {10, 7.5, 1.2, 6}, {20, 13.5, 1.2, 6}}},
        {{3, 23}, {{3, 1.5, 2.7, 12}, {23, 13.5, 2.7, 6}}},
        {{9}, {{9, 1.5, 5.7, 18}}},
        {{15}, {{15, 7.5, 3.7, 12}}},
    };
    for (const auto &c : cases) {
        FramePage f;
        for (int i : c.visible) {
            f.header.BlanketHeaderVisible[i] = 1;
            // All visible boxes show the same value; the captions H0 to H29 tell them apart.
            f.header.BlanketHeaderIndex[i] = {4, 0, 0};
        }
        f.frame("Resultat");
        for (const auto &b : c.boxes) {
            auto outline = f.outlineAt(b.x, b.y);
            ASSERT_EQ(outline.op, "box") << b.index;
            EXPECT_NEAR(outline.args[2] - outline.args[0], b.width, kTol) << b.index;
            EXPECT_NEAR(outline.args[3] - outline.args[1], 0.5, kTol) << b.index;
            // Label 7 below value 9: the label half a row above the middle of the top half centimetre.
            auto label = f.text("H" + std::to_string(b.index));
            ASSERT_EQ(label.op, "text") << b.index;
            EXPECT_NEAR(label.args[1], b.y + 0.25 - lineHeightCm(9), kTol);
            EXPECT_EQ(label.fontSize, 7);
        }
        EXPECT_TRUE(f.hasText("B0")); // kind 4: description text 0
        EXPECT_EQ(f.loop.yields, 0);  // the header-box page returns without the yield
    }
}

// Mode 0 replaces the system and climate rows by date and time in a narrower box from 16.1, which
// gives the title the room up to 16. This path yields once to the message loop, unlike the full
// header.
TEST(PageFrame, ShortHeaderHasDateAndTimeAndNoClimateOrSystemRow) {
    FramePage f;
    f.frame("Utskrift", 0);
    expectAt(f.text("Utskrift"), 5.5, 0.6, 20);
    EXPECT_NEAR(f.outlineAt(5.5, 0.1).args[2], 16, kTol);
    auto date = f.text("2026-04-12");
    expectAt(date, 16.1, 0.325, 10);
    EXPECT_TRUE(date.fontBold);
    auto time = f.text("09:05:03");
    expectAt(time, 16.1, 0.875, 10);
    EXPECT_FALSE(time.fontBold);
    EXPECT_FALSE(f.hasText("|1467|:Stockholm"));
    EXPECT_FALSE(f.hasText("|895|"));
    EXPECT_EQ(f.loop.yields, 1);
}

// In a batch frame the system row holds a batch label instead of the system. Mark 1 or 2 appends
// one further text directly to it; mark 0 adds nothing.
TEST(PageFrame, BatchSystemRowShowsThePageMark) {
    struct Case {
        std::int16_t mark;
        const char *label;
    } cases[] = {{0, "|2456|"}, {1, "|2456||2454|"}, {2, "|2456||2455|"}};
    for (const auto &c : cases) {
        FramePage f;
        f.in.BatchResultsShown = true;
        f.job.BatchPageMark = c.mark;
        f.frame("Batch");
        expectAt(f.text(c.label), 11.1, 0.325, 10);
        // The batch note at the foot: moved in to the left edge of the range and raised like the foot line.
        EXPECT_NEAR(f.text("|2461|").args[0], 1.4, kTol);
        EXPECT_NEAR(f.text("|2461|").args[1], 28.35 - lineHeightCm(8) - 0.2, kTol);
        EXPECT_EQ(f.loop.yields, 1);
    }
}

// Two layouts get detailed lines: two time zones in one area zone, and one time zone in two area
// zones. The first line lists file names and the second the last text field of the same entries,
// both with the zones' shares. Other counts give the number of zones and the run case text.
// TimeSort 0 prints days of the week and 1 per cent, whereas AreaSort 1 prints m² and 0 per cent,
// so the same number means different units on the two axes.
TEST(PageFrame, BatchLines) {
    struct Zone {
        std::int16_t sort;
        float share;
    };
    struct Case {
        std::int16_t times;
        float areas;
        Zone zone1, zone2;
        const char *label1, *value1, *label2, *value2;
    } cases[] = {
        // One area zone, two time zones in days of a week and in per cent.
        {2, 1, {0, 5}, {0, 2}, "|2462|", "5/7*(a.qel|2463|2/7*(b.qel)", "|2464|", "5/7*(ida)|2334|2/7*(idb)"},
        {2,
         1,
         {1, 70},
         {1, 30},
         "|2462|",
         "70% *(a.qel|2463|30% *(b.qel)",
         "|2464|",
         "70% *(ida)|2334|30% *(idb)"},
        // Two area zones: in m², 100 % (the zone's floor area instead) and a share with the floor area.
        {1,
         2,
         {1, 250},
         {0, 100},
         "|2462|",
         "(250|2465|a.qel|2463|(1234|2465|c.qel)",
         "|2464|",
         "(250|2465|ida)|2334|(1234|2465|idc)"},
        {1,
         2,
         {0, 40},
         {0, 60},
         "|2462|",
         "(40% *(800|2465|a.qel|2463|(60% *(1234|2465|c.qel)",
         "|2464|",
         "(40% *(800|2465|ida)|2334|(60% *(1234|2465|idc)"},
        // Any other layout: the general lines.
        {3, 1, {0, 0}, {0, 0}, "|2466|", "3|2467|1|2468|", "|2464|", "Fall 4"},
        {2, 2, {0, 0}, {0, 0}, "|2466|", "2|2467|2|2468|", "|2464|", "Fall 4"},
    };
    for (const auto &c : cases) {
        FramePage f;
        f.in.BatchResultsShown = true;
        f.in.Qe_ZonAntalTime = c.times;
        f.in.Qe_ZonAntalArea = c.areas;
        auto &b = f.in.Qe_BatchFiler;
        // Row and column 0 of the table hold the shares, (time, 0) and (0, area). Both are filled
        // from the same pair, as the zone counts decide which one is read.
        b(1, 0).TimeSort = c.zone1.sort;
        b(1, 0).Time = c.zone1.share;
        b(2, 0).TimeSort = c.zone2.sort;
        b(2, 0).Time = c.zone2.share;
        b(0, 1).AreaSort = c.zone1.sort;
        b(0, 1).Area = c.zone1.share;
        b(0, 2).AreaSort = c.zone2.sort;
        b(0, 2).Area = c.zone2.share;
        // Entries are addressed as (time, area): a and b are the two time zones of area 1, c is
        // area 2. The name that appears shows which axis was followed.
        b(1, 1) = {"a.qel", 0, 0, 0, 0, 0, "ida"};
        b(2, 1) = {"b.qel", 0, 0, 0, 0, 0, "idb"};
        b(1, 2) = {"c.qel", 0, 0, 0, 0, 0, "idc"};
        // Floor areas by area zone, index 0 not being a zone. They print as whole numbers: 1234.4
        // becomes "1234".
        f.in.BatchResultValue = {0, 800.4f, 1234.4f};
        f.in.RunCaseText = "Fall 4";
        f.frame("Batch");
        // Label 8 below value 9 in fields 0.6 high at y 1.2 and 1.8.
        double h = lineHeightCm(9);
        auto l1 = f.text(c.label1), v1 = f.text(c.value1), l2 = f.text(c.label2), v2 = f.text(c.value2);
        ASSERT_EQ(l1.op, "text") << c.value1;
        ASSERT_EQ(v1.op, "text") << c.value1;
        ASSERT_EQ(l2.op, "text") << c.value2;
        ASSERT_EQ(v2.op, "text") << c.value2;
        // The first field's middle is 1.2 + 0.3 = 1.5. The label starts a full line height above
        // it and the value half a line, so the two overlap by half a line.
        EXPECT_NEAR(l1.args[1], 1.5 - h, kTol);
        EXPECT_NEAR(v1.args[1], 1.5 - h / 2, kTol);
        EXPECT_NEAR(v2.args[1], 2.1 - h / 2, kTol);
        EXPECT_NEAR(f.outlineAt(1.5, 1.2).args[2], 19.6, kTol);
    }
}

// The number of line returns decides the form of the description. None gives one value at size 12;
// one or two give the first line and then everything after it, return included; three keep only
// the first two lines.
TEST(PageFrame, BatchProjectRowsAndDescription) {
    struct Case {
        const char *description;
        std::vector<std::pair<std::string, double>> lines; // text, middle line
    } cases[] = {
        {"En rad", {{"En rad", 4.6}}},
        {"Rad 1\r\nRad 2", {{"Rad 1", 4.7}, {"Rad 2", 5.2}}},
        {"Rad 1\r\nRad 2\r\nRad 3", {{"Rad 1", 4.7}, {"Rad 2\r\nRad 3", 5.2}}},
        {"A\r\nB\r\nC\r\nD", {{"A", 4.7}, {"B", 5.2}}}, // three returns: the first two lines
    };
    for (const auto &c : cases) {
        FramePage f;
        f.in.BatchResultsShown = true;
        f.in.Qe_ZonAntalTime = 3;
        f.in.headerTexts.Bs_beskriv[7] = c.description;
        f.frame("Batch");
        // An error would end the frame with a message, so an empty list shows that the frame ran
        // to its end.
        EXPECT_TRUE(f.prompt.messages.empty());
        for (const auto &[t, middle] : c.lines) {
            auto call = f.text(t);
            ASSERT_EQ(call.op, "text") << t;
            // The size follows from how many lines are expected: one stands beside its caption at
            // 12, two share the box at 8.
            double points = c.lines.size() == 1 ? 12 : 8;
            // The single line is the value after the label H10 (8 below 12); two lines are labels at 8.
            EXPECT_NEAR(call.args[1], middle - lineHeightCm(points) / 2, kTol) << t;
        }
        EXPECT_FALSE(f.hasText("C"));
    }
    FramePage f;
    f.in.BatchResultsShown = true;
    f.frame("Batch");
    struct Row {
        const char *header, *value;
        // Values do not follow the caption numbers: H6 shows B9, while H7 to H9 go on with B2 to
        // B4. The last column is 0.1 wider so that the rows end at 19.6 like the boxes above.
        double x, y, width;
    } rows[] = {{"H4", "B0", 1.5, 3.1, 6}, {"H5", "B1", 7.5, 3.1, 6}, {"H6", "B9", 13.5, 3.1, 6.1},
                {"H7", "B2", 1.5, 3.7, 6}, {"H8", "B3", 7.5, 3.7, 6}, {"H9", "B4", 13.5, 3.7, 6.1}};
    for (const auto &r : rows) {
        EXPECT_NEAR(f.outlineAt(r.x, r.y).args[2] - r.x, r.width, kTol) << r.header;
        ASSERT_TRUE(f.hasText(r.header));
        // Three characters of size 8: the inset and the two letters of the caption, since the
        // value follows straight after it.
        EXPECT_NEAR(f.text(r.value).args[0], r.x + charWidthCm(8) * 3, kTol) << r.value;
        EXPECT_NEAR(f.text(r.value).args[1], r.y + 0.3 - lineHeightCm(12) / 2, kTol) << r.value;
    }
    EXPECT_NEAR(f.outlineAt(1.5, 4.3).args[3], 5.5, kTol); // the description box
}

// A caption counts as a placeholder only when it is exactly "Head " and the number of its own box.
// Box 13 with "Head 130" therefore still prints, and a suppressed caption does not take its value
// with it.
TEST(PageFrame, BoxesLeftAtTheirPlaceholderCaptionsPrintNoCaption) {
    FramePage f;
    f.in.BatchResultsShown = true;
    for (int i : {6, 7, 8, 9, 10})
        f.header.BlanketHeader[i] = "Head " + std::to_string(i);
    f.frame("Batch");
    for (int i = 0; i < PageHeaderLayout::kCells; ++i)
        EXPECT_FALSE(f.hasText("Head " + std::to_string(i))) << i;
    EXPECT_TRUE(f.hasText("H4"));
    EXPECT_TRUE(f.hasText("H5"));
    EXPECT_TRUE(f.hasText("B9")); // the value stays where its caption is blank

    FramePage boxes;
    boxes.header.BlanketHeaderVisible[3] = 1;
    boxes.header.BlanketHeader[3] = "Head 3";
    boxes.header.BlanketHeaderVisible[13] = 1;
    boxes.header.BlanketHeader[13] = "Head 130"; // a caption of the user's own
    boxes.frame("Resultat");
    EXPECT_FALSE(boxes.hasText("Head 3"));
    EXPECT_TRUE(boxes.hasText("Head 130"));
}

// Texts 7 to 10 have the defaults ID1 to ID4. PageFrameInputsOf empties those still at their
// default, unless IdTextDontChange is set: 7 and 9 go, 8 stays because it was changed, 10 because
// of the flag.
TEST(PageFrame, TheFreeIdentityTextsAtTheirDefaultsPrintNothing) {
    Project p;
    for (int i = 7; i <= 10; ++i)
        p.Bs_beskriv(i) = "ID" + std::to_string(i - 6);
    p.IdTextDontChange(10) = 1; // kept as typed, so printed
    p.Bs_beskriv(8) = "Hus B";
    PageFrameInputs in = PageFrameInputsOf(p, 1, "New project", [](int, int) { return std::string(); });
    EXPECT_EQ(in.headerTexts.Bs_beskriv[7], "");
    EXPECT_EQ(in.headerTexts.Bs_beskriv[8], "Hus B");
    EXPECT_EQ(in.headerTexts.Bs_beskriv[9], "");
    EXPECT_EQ(in.headerTexts.Bs_beskriv[10], "ID4");

    FramePage f;
    // The blanking happens when the inputs are built, so they are passed on to a batch frame,
    // which prints texts 7 and 9.
    f.in.headerTexts = in.headerTexts;
    f.in.BatchResultsShown = true;
    f.frame("Batch");
    EXPECT_FALSE(f.hasText("ID1"));
    EXPECT_FALSE(f.hasText("ID3"));
}

TEST(PageFrame, AnErrorEndsTheFrameWithOneMessageAndKeepsWhatWasDrawn) {
    FramePage f;
    // One beyond the two day types, so reading the system fails. The checks below depend on the
    // drawing order: the climate row comes before the system row, and the header boxes after it.
    f.in.USERDAY_I = 3;
    // Makes H0 due to be drawn, so that its absence shows the frame stopped at the error.
    f.header.BlanketHeaderVisible[0] = 1;
    f.frame("Resultat");
    ASSERT_EQ(f.prompt.messages.size(), 1u);
    EXPECT_EQ(f.prompt.messages[0].title, "ERROR BLANKETT");
    EXPECT_EQ(f.prompt.messages[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(f.prompt.messages[0].text, "Subscript out of range\nSubscript out of range");
    EXPECT_TRUE(f.hasText("QEL"));
    EXPECT_TRUE(f.hasText("Resultat"));
    EXPECT_TRUE(f.hasText("|1467|:Stockholm"));
    EXPECT_FALSE(f.hasText("|895|"));
    EXPECT_FALSE(f.hasText("H0"));
}

// Without a reset the earlier count of 57 would end at 65. A section without a stored maximum gets
// 100 as its scale, while a stored 40 is left alone.
TEST(PageFrame, ResetsTheProgressCountAndMeasuresAnUnmeasuredSection) {
    FramePage f;
    f.job.FormPrintCount = 57;
    f.frame("Resultat");
    EXPECT_EQ(f.popt.Count_Form_Max(0), 100);
    // Border, foot, product box and its two texts, title, climate and system: eight elements.
    EXPECT_EQ(f.job.FormPrintCount, 8);

    FramePage measured;
    measured.popt.Count_Form_Max(0) = 40;
    measured.frame("Resultat");
    EXPECT_EQ(measured.popt.Count_Form_Max(0), 40);
}

// Project arrays count from 1 and the inputs from 0, so Qe_Systemval(2) arrives at index 1; the
// batch table keeps its indices. The inputs are then used for a real frame, where day type 2 has
// to show system 5.
TEST(PageFrame, InputsFromTheOpenProject) {
    Project p;
    p.Ps_AktuelProjectFile = "/p/Skola.qel";
    p.Pv_ChangeTime = 260101120000;
    p.Bs_beskriv(10) = "Sista";
    p.SpecialClimateFlag(1) = 1;
    p.SpecialClimateFlag(2) = 1;
    p.SpecialValue(1, 12) = -2.5f;
    p.Qe_Systemval(1) = 2;
    p.Qe_Systemval(2) = 5;
    p.Qe_SupplyAirFlow_Dim(2) = 0.8f;
    p.Qe_ZonAntalTime = 2;
    p.Qe_ZonAntalArea = 1;
    p.Qe_BatchFiler(2, 1).Filname = "natt.qel";
    // Returns its two arguments as text, which shows that they reach the catalogue in the right
    // order.
    PageFrameInputs in = PageFrameInputsOf(p, 2, "New project", [](int variable, int selection) {
        return "variable " + std::to_string(variable) + " of " + std::to_string(selection);
    });
    EXPECT_EQ(in.headerTexts.Ps_AktuelProjectFile, "/p/Skola.qel");
    // A report variable's box reads the catalogue handed in.
    EXPECT_EQ(PrintFormHeaderNumber(15, 12, 3, in.headerTexts), "variable 12 of 3");
    // Twelve digits do not fit in 32 bits, so the value has to pass through a wider type.
    EXPECT_EQ(in.headerTexts.Pv_ChangeTime, 260101120000);
    EXPECT_EQ(in.headerTexts.Bs_beskriv[10], "Sista");
    EXPECT_EQ(in.specialClimateSwitch, 1);
    EXPECT_EQ(in.specialClimateShift, -2.5f);
    EXPECT_EQ(in.USERDAY_I, 2);
    EXPECT_EQ(in.Qe_Systemval[1], 5);
    EXPECT_EQ(in.Qe_SupplyAirFlow_Dim[1], 0.8f);
    EXPECT_EQ(in.Qe_ZonAntalTime, 2);
    EXPECT_EQ(in.Qe_BatchFiler(2, 1).Filname, "natt.qel");

    FramePage f;
    f.in = in;
    // The test supplies the climate name itself; the shift in the row still comes from the
    // project.
    f.in.climateName = "Lund";
    f.frame("Resultat");
    EXPECT_TRUE(f.hasText("|1467|:Lund( Årsmedeltemp ändrad -2,5 °C)"));
    EXPECT_TRUE(f.hasText("|3990|"));
}

} // namespace
