// The U-value sheets: the summary worked out by hand for a roof, one wall and a slab (net area, UA, Um,
// the -1 of an empty total, "Areafel!"), the bridge tables in blocks of 25 rows, and the bridge sheet's
// layout: the summary at 8.0 cm without bridges, at 18.0 cm below short tables and on the next page after
// long ones.
#include "page_fixture.h"
#include "printing/uvalue_pages.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using qel::PageForm;
using qel::UValueSummary;
using Q = qel::UValueSummary;

std::string numbered(int n) {
    return "|" + std::to_string(n) + "|";
}

// Roof 100 m² at U 0.2 with 10 m² of roof windows at 1.5; the south wall 50 m² at 0.3 with 10 m² of
// windows at 1.2 and a 2 m² door at 1.0; the slab 100 m² at 0.25; the other walls empty.
qel::EnvelopeValues house() {
    qel::EnvelopeValues v;
    v.Roof(0) = 100;
    v.Roof(2) = 0.2f;
    v.Roof(3) = 10;
    v.Roof(6) = 1.5f;
    v.Wall(0, 0) = 50;
    v.Wall(0, 2) = 0.3f;
    v.Window(0, 0) = 10;
    v.Window(0, 2) = 1.2f;
    v.PortArea(0) = 2;
    v.PortUVal(0) = 1.0f;
    v.Base(0) = 100;
    v.Base(2) = 0.25f;
    return v;
}

UValueSummary summaryOf(const qel::EnvelopeValues &v, qel::UmClass u = {}) {
    u.IntegratedCalc(1, v);
    return qel::ComputeUValueSummary(v, u);
}

TEST(UValueSummary, NetAreasUAAndUmOfEachPartAndTheTotal) {
    const UValueSummary s = summaryOf(house());
    struct Case {
        Q::Quantity q;
        int column;
        double expected;
    };
    const Case cases[] = {
        {Q::NetArea, 0, 90},           // 100 - 10
        {Q::UANoBridges, 0, 33},       // 1.5 × 10 + 0.2 × 90
        {Q::Um, 0, 0.33},              // 33 / 100
        {Q::NetArea, 1, 38},           // 50 - 10 - 2
        {Q::UANoBridges, 1, 25.4},     // 1.2 × 10 + 0.3 × 38 + 1.0 × 2
        {Q::MeanUNoBridges, 1, 0.508}, // 25.4 / 50
        {Q::Um, 2, 0},                 // an empty wall
        {Q::UANoBridges, 5, 25},       // 0.25 × 100
        {Q::TotalArea, 6, 250},
        {Q::NetArea, 6, 228},
        {Q::UValue, 6, 54.4 / 228}, // (0.2 × 90 + 0.3 × 38 + 0.25 × 100) / 228
        {Q::WindowU, 6, 1.35},      // (1.5 × 10 + 1.2 × 10) / 20
        {Q::DoorU, 6, 1.0},
        {Q::TotalUA, 6, 83.4},
        {Q::Um, 6, 83.4 / 250},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(s.at(c.q, c.column), c.expected, 1e-5) << c.q << " column " << c.column;
    EXPECT_FALSE(s.areaError);
}

TEST(UValueSummary, AreaBridgesReduceTheNetAreaButStayOutOfTheTotalUA) {
    qel::UmClass u;
    // A linear bridge of 0.1 W/°C,m, 1 m each, 10 on the roof and 20 on the south wall.
    u.setLength_Bridge_Nr(1);
    u.setLength_Bridge_Uvalue(1, 0.1f);
    u.setLength_Bridge_Length(1, 1);
    u.setLength_Bridge_NumberPerDirection(0, 1, 10);
    u.setLength_Bridge_NumberPerDirection(1, 1, 20);
    // An area bridge of 2 m² at 0.5 on the south wall.
    u.setArea_Bridge_Nr(1);
    u.setArea_Bridge_Uvalue(1, 0.5f);
    u.setArea_Bridge_Area(1, 2);
    u.setArea_Bridge_NumberPerDirection(1, 1, 1);
    const UValueSummary s = summaryOf(house(), u);
    EXPECT_NEAR(s.at(Q::LinearUA, 0), 1.0, 1e-5);
    EXPECT_NEAR(s.at(Q::TotalUA, 0), 34, 1e-5); // 33 + 1
    EXPECT_NEAR(s.at(Q::BridgeArea, 1), 2, 1e-6);
    EXPECT_NEAR(s.at(Q::NetArea, 1), 36, 1e-5);       // 50 - 10 - 2 - 2
    EXPECT_NEAR(s.at(Q::UANoBridges, 1), 24.8, 1e-5); // 12 + 0.3 × 36 + 2
    EXPECT_NEAR(s.at(Q::AreaUA, 1), 1.0, 1e-6);
    EXPECT_NEAR(s.at(Q::TotalUA, 1), 26.8, 1e-5); // 24.8 + 2.0, without the area bridge's 1.0
    EXPECT_NEAR(s.at(Q::Um, 6), (34 + 26.8 + 25) / 250, 1e-6);
}

TEST(UValueSummary, TheTableShowsValuesByMagnitudeAndHidesEmptyCells) {
    const PageForm f = qel::FillUValueSummary(house(), qel::UmClass{}, numbered);
    EXPECT_EQ(f.at("SVaArea", 1).caption, "38");
    EXPECT_EQ(f.at("SVAvgUval", 1).caption, "0.5080");
    EXPECT_EQ(f.at("SVaUAval", 6).caption, "83.40");
    EXPECT_EQ(f.at("SV", 6).caption, "0.3336");
    EXPECT_EQ(f.at("SVaUval", 6).caption, "0.2386");
    EXPECT_EQ(f.at("SVaAreaT", 6).caption, "250");
    EXPECT_FALSE(f.at("SVaUval", 2).visible); // an empty wall has no U-value
    EXPECT_FALSE(f.at("SVaPort", 0).visible); // the roof has no doors
    EXPECT_FALSE(f.at("SVaWin", 5).visible);  // nor the slab windows
    EXPECT_TRUE(f.at("SVaPort", 1).visible);
    EXPECT_FALSE(f.at("AreaError").visible);
    EXPECT_EQ(f.at("RowCaption", 0).caption, "|4391|");
    EXPECT_EQ(f.at("RowCaption", 1).caption, "U-värde"); // no text number
}

TEST(UValueSummary, AnEnvelopeWithoutAreasGivesMinusOneForTheTotals) {
    const PageForm f = qel::FillUValueSummary(qel::EnvelopeValues{}, qel::UmClass{}, numbered);
    EXPECT_EQ(f.at("SV", 6).caption, "-1");
    EXPECT_EQ(f.at("SVAvgUval", 6).caption, "-1");
    EXPECT_FALSE(f.at("SVaUval", 6).visible);
    EXPECT_FALSE(f.at("SVaWin", 6).visible);
    EXPECT_EQ(f.at("SV", 0).caption, "0");
}

TEST(UValueSummary, WindowsLargerThanTheWallMarkAnAreaError) {
    qel::EnvelopeValues v = house();
    v.Window(0, 0) = 60; // net 50 - 60 - 2 = -12
    const PageForm f = qel::FillUValueSummary(v, qel::UmClass{}, numbered);
    EXPECT_EQ(f.at("SVaArea", 1).caption, "-12");
    EXPECT_TRUE(f.at("AreaError").visible);
    EXPECT_EQ(f.at("AreaError").caption, "Areafel!");
    EXPECT_TRUE(f.at("AreaErrorLine", 0).visible);
    EXPECT_TRUE(f.at("AreaErrorLine", 1).visible);
}

qel::UmClass linearBridges(int n) {
    qel::UmClass u;
    u.setLength_Bridge_Nr(static_cast<std::int16_t>(n));
    for (int i = 1; i <= n; ++i) {
        u.setLength_Bridge_Name(i, "bridge " + std::to_string(i));
        u.setLength_Bridge_Uvalue(i, 0.5f);
        u.setLength_Bridge_Length(i, static_cast<float>(i));
        u.setLength_Bridge_NumberPerDirection(5, i, 2);
    }
    return u;
}

TEST(BridgeTable, TypesBeyondTwentyFiveGoIntoFurtherBlocks) {
    const qel::UmClass u = linearBridges(30);
    const PageForm first = qel::FillBridgeTable(u, 1, 1, numbered);
    EXPECT_EQ(first.height, 25 * 240 + 975);
    EXPECT_EQ(first.at("NameX", 25).caption, "bridge 25");
    EXPECT_EQ(first.at("Size", 25).caption, "25");
    EXPECT_EQ(first.at("Header").caption, "|4135|");
    EXPECT_EQ(first.at("Part1").caption, "|4144| [W/°C,m]");
    const PageForm second = qel::FillBridgeTable(u, 1, 26, numbered);
    EXPECT_EQ(second.height, 5 * 240 + 975);
    EXPECT_EQ(second.at("NameX", 1).caption, "bridge 26");
    EXPECT_EQ(second.at("NameX", 5).caption, "bridge 30");
    EXPECT_EQ(second.at("Data5", 5).caption, "2");
    EXPECT_EQ(second.at("Data0", 5).caption, "0");
    EXPECT_FALSE(second.at("NameX", 6).visible);
    EXPECT_EQ(second.at("NameX", 6).caption, "");
    // 140 types: the last block holds 15 and its height needs no more than 32 bits.
    const qel::UmClass many = linearBridges(140);
    EXPECT_EQ(qel::FillBridgeTable(many, 1, 126, numbered).height, 15 * 240 + 975);
}

TEST(BridgeTable, PointBridgesShowNoSizeAndNoSecondPointer) {
    qel::ScopedProgramState state; // new point bridges are named from the language table
    qel::UmClass u;
    u.setPoint_Bridge_Nr(1);
    u.setPoint_Bridge_Name(1, "corner");
    u.setPoint_Bridge_Uvalue(1, 0.25f);
    const PageForm f = qel::FillBridgeTable(u, 0, 1, numbered);
    EXPECT_EQ(f.at("NrOf", 1).caption, "0.25");
    EXPECT_EQ(f.at("Size", 1).caption, "");
    EXPECT_EQ(f.at("Part2").caption, "");
    EXPECT_FALSE(f.at("Arrow", 1).visible);
    EXPECT_EQ(f.at("NrDesc").caption, "|7363|");
    EXPECT_EQ(f.at("LK_FasadspecLabel", 17).caption, "|4180|"); // the roof column first
    EXPECT_EQ(f.at("LK_FasadspecLabel", 17).left, 5520);
}

TEST(BridgeSheet, TheSummaryFollowsTheTablesAtEightOrEighteenOrOnTheNextPage) {
    struct Case {
        int linear;
        int summaryPage;
        double summaryTop;
        std::size_t tables;
    };
    const Case cases[] = {
        {0, 1, 8.0, 0},   // no bridge table at all
        {5, 1, 18.0, 1},  // one short table ends far above 18 cm
        {25, 1, 18.0, 1}, // checked in detail below
        {140, 6, 5.0, 6}, // six blocks, one a page, the summary on a page of its own
    };
    for (const Case &c : cases) {
        const auto layout = qel::BridgeSheetLayout(house(), linearBridges(c.linear), numbered);
        ASSERT_EQ(layout.size(), c.tables + 1) << c.linear;
        const qel::PlacedPageForm &summary = layout.back();
        ASSERT_NE(summary.form.find("SV", 6), nullptr);
        if (c.linear == 25) {
            // A block of 25 rows is 6975 twips, 12.30 cm, narrowed with its width from 18.73 cm to 18.0 cm:
            // 11.82 cm, so the tables end at 5.0 + 11.82 + 0.3 = 17.12 cm, and the summary goes at 18.0.
            EXPECT_NEAR(layout[0].top + qel::UValueFormHeight(layout[0].form) + 0.3, 17.12, 0.01);
            EXPECT_EQ(summary.page, 1);
            EXPECT_DOUBLE_EQ(summary.top, 18.0);
            continue;
        }
        EXPECT_EQ(summary.page, c.summaryPage) << c.linear;
        EXPECT_DOUBLE_EQ(summary.top, c.summaryTop) << c.linear;
    }
}

TEST(BridgeSheet, EveryPlacedFormEndsInsideThePageBody) {
    const auto layout = qel::BridgeSheetLayout(house(), linearBridges(140), numbered);
    int lastPage = 0;
    for (const qel::PlacedPageForm &p : layout) {
        EXPECT_GE(p.page, lastPage);
        lastPage = p.page;
        EXPECT_LE(p.top + qel::UValueFormHeight(p.form), qel::kPageBodyBottom + 1e-9);
        EXPECT_LE(1.6 + qel::PageFormWidthCm(p.form) *
                            (qel::UValueFormWidth(p.form) > 0
                                 ? qel::UValueFormWidth(p.form) / qel::PageFormWidthCm(p.form)
                                 : 1),
                  qel::kPageBodyRight + 1e-9);
    }
}

TEST(BridgeSheet, PrintingLeavesTheEnvelopeObjectAlone) {
    qeltest::PrinterPage page;
    const qel::UmClass u = linearBridges(3);
    const qel::UmClass before = u;
    qel::PageFrameInputs frame;
    qel::PrintBridgeSheet(page.job, frame, house(), u);
    EXPECT_TRUE(u == before);
    const auto texts = page.texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "bridge 3"), texts.end());
    EXPECT_EQ(page.calls("enddoc").size(), 1u);
}

} // namespace
