// The building dialog's envelope summary table, filled from working copies and the working bridges.
#include "common/helper_services.h"
#include "construction/envelope_summary.h"
#include "construction/um_class.h"
#include "construction_fixture.h"
#include "support/helper_fakes.h"

#include "common/recording_canvas.h"

#include <algorithm>
#include <map>

namespace {

using namespace qel;
using R = EnvelopeSummaryTable;

// Checks the table that fillEnvelopeSummary builds from an envelope's values and its bridges, and
// the page that printEnvelopeSummary draws from that table. The fixture enters a roof with windows
// and one area bridge; a test adds walls to w before it fills the table. Columns run roof 0, walls
// 1 to 4, slab 5 and sum 6, so Wall(d, ...) lands in column d + 1. Printing goes to a recording
// canvas, whose text calls are then searched by content and position.
class EnvelopeSummaryFill : public qeltest::ConstructionTest {
protected:
    EnvelopeSummaryFill() {
        // The expected texts, such as "0.2900", need a decimal point, so the number format is set
        // here.
        helperServices().texts = std::make_shared<qeltest::SettingsOnMachine>(NumberFormat{".", ","});
        w.Roof(0) = 100;
        w.Roof(2) = 0.2f;
        w.Roof(3) = 10;
        w.Roof(6) = 1.2f;
        // 5 m² of bridges with an area on the roof.
        bridges.Exist = 0;
        bridges.setArea_Bridge_Nr(1);
        bridges.setArea_Bridge_Area(1, 5);
        // The direction comes first and counts from 0, the bridge number second and counts from 1:
        // one piece of bridge 1 on the roof, 1 × 5 m².
        bridges.setArea_Bridge_NumberPerDirection(0, 1, 1);
    }
    EnvelopeValues w;
    UmClass bridges;
};

TEST_F(EnvelopeSummaryFill, RoofWithWindowsAndBridgeArea) {
    const EnvelopeSummaryTable t = fillEnvelopeSummary(w, bridges);
    EXPECT_FLOAT_EQ(t.at(R::K, 0), 5);
    // 100 m² of roof less 10 of windows and 5 of bridges.
    EXPECT_NEAR(t.at(R::A, 0), 85, 1e-9);
    EXPECT_NEAR(t.at(R::H, 0), 29, 1e-5) << "1.2 × 10 + 0.2 × 85";
    // The divisor is the whole roof, not the 85 m² left of it: 29 / 100.
    EXPECT_NEAR(t.at(R::G, 0), 0.29, 1e-7);
    EXPECT_NEAR(t.at(R::N, 0), 0.29, 1e-7) << "no bridge UA";
    EXPECT_TRUE(t.isShown(R::C, 0));
    EXPECT_FALSE(t.isShown(R::E, 0)) << "no doors on the roof";
    EXPECT_FALSE(t.isShown(R::C, 5)) << "no windows in the slab";
    EXPECT_FALSE(t.deductionsExceedArea);
}

TEST_F(EnvelopeSummaryFill, SumColumnWeighsByAreaAndMarksWhatHasNoBasis) {
    w.Wall(0, 0) = 50;
    w.Wall(0, 2) = 0.3f;
    w.Window(0, 0) = 10;
    w.Window(0, 2) = 1.0f;
    const EnvelopeSummaryTable t = fillEnvelopeSummary(w, bridges);
    EXPECT_TRUE(t.isShown(R::C, 1)) << "windows only on the south wall";
    for (int n : {2, 3, 4})
        EXPECT_FALSE(t.isShown(R::C, n)) << n;
    EXPECT_TRUE(t.isShown(R::C, 6));
    EXPECT_NEAR(t.at(R::O, 6), 150, 1e-9);
    // Weighted by whole areas, openings included: (20 + 15) / 150 = 0.2333.
    EXPECT_NEAR(t.at(R::B, 6), (0.2 * 100 + 0.3 * 50) / 150, 1e-7);
    EXPECT_NEAR(t.at(R::D, 6), (1.2 * 10 + 1.0 * 10) / 20, 1e-6);
    // In the sum column -1 stands for a mean without any area behind it, and such a cell is not
    // shown.
    EXPECT_EQ(t.at(R::F, 6), -1) << "no doors anywhere";
    EXPECT_FALSE(t.isShown(R::F, 6));
    // The wall counts with 50 - 10 = 40 m² of its own, so the sum is (29 + 10 + 12) / 150 = 0.34.
    EXPECT_NEAR(t.at(R::G, 6), (29 + 1.0 * 10 + 0.3 * 40) / 150, 1e-6);
}

TEST_F(EnvelopeSummaryFill, WallTestsAndDeductions) {
    w.Wall(1, 0) = 5e-6f;
    w.Wall(1, 2) = 1;
    w.Wall(2, 0) = 10;
    w.Window(2, 0) = 8;
    w.PortArea(2) = 3;
    const EnvelopeSummaryTable t = fillEnvelopeSummary(w, bridges);
    EXPECT_GT(t.at(R::H, 2), 0) << "a wall of 5e-6 m² still gets its UA";
    EXPECT_EQ(t.at(R::N, 2), 0) << "but no mean value";
    // 10 - 8 - 3 = -1: the negative rest is kept in the cell, and the flag for the whole table
    // reports it.
    EXPECT_NEAR(t.at(R::A, 3), -1, 1e-9);
    EXPECT_TRUE(t.deductionsExceedArea);
    EnvelopeValues none;
    UmClass empty;
    const EnvelopeSummaryTable nothing = fillEnvelopeSummary(none, empty);
    // A sum over no area gives -1, unlike the tiny wall's own column above, which gives 0.
    for (R::Row r : {R::B, R::D, R::F, R::G, R::N})
        EXPECT_EQ(nothing.at(r, 6), -1) << r;
}

TEST_F(EnvelopeSummaryFill, CellsAreFormattedByMagnitude) {
    struct Case {
        double v;
        const char *text;
    };
    // Decimals shrink as the size grows, from four for 0.29 to none for 12345.6, which is rounded
    // up. The sign does not count towards the size.
    const Case cases[] = {{0.29, "0.2900"}, {-0.5, "-0.5000"}, {2.5, "2.500"},
                          {29, "29.00"},    {456.78, "456.8"}, {12345.6, "12346"}};
    for (const Case &c : cases)
        EXPECT_EQ(formatByMagnitude(c.v, machineNumberFormat()), c.text) << c.v;
}

} // namespace

namespace {

TEST_F(EnvelopeSummaryFill, ThePrintedTableHoldsTheCaptionsAndTheShownCellsOnly) {
    const EnvelopeSummaryTable t = fillEnvelopeSummary(w, bridges);
    std::array<std::string, R::kColumns> heads{"Tak", "S", "Ö", "V", "N", "Platta", "Summa"};
    std::array<std::string, R::kRows> captions;
    for (int r = 0; r < R::kRows; ++r)
        captions[static_cast<size_t>(r)] = "rad " + std::string(1, static_cast<char>('A' + r));
    // A4 at 96 dpi.
    qel::RecordingCanvas page(794, 1123);
    // In layout centimetres, as the page frame leaves the printer.
    page.scaleCentimetres(0, 0);
    printEnvelopeSummary(page, t, heads, captions, machineNumberFormat());

    std::vector<std::string> texts;
    std::map<std::string, std::vector<double>> placed;
    for (const qel::CanvasCall &call : page.calls())
        if (call.op == "text") {
            texts.push_back(call.text);
            // emplace keeps the first place of a repeated text. 29.00 is printed for both H and M,
            // so the position checks below use the upper one.
            placed.emplace(call.text, call.args);
        }
    ASSERT_FALSE(texts.empty());
    // The title is the page frame's.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), std::string(kEnvelopeSummaryTitle)), 0);
    for (const std::string expected : {"Tak", "Summa", "rad A", "rad O", "85.00", "29.00", "0.2900"})
        EXPECT_TRUE(placed.contains(expected)) << expected;
    // Roof: A 85, B 0.2, C 10, D 1.2, G 0.29, H 29, K 5, M 29, N 0.29, O 100 and the zeros of I, J, L;
    // E and F (no doors) are left out, as on the panel.
    const auto roofCells =
        std::count_if(page.calls().begin(), page.calls().end(), [&](const qel::CanvasCall &c) {
            // The roof column lies between 1.6 + 5.6 = 7.2 cm and 7.2 + 1.55 = 8.75 cm. Texts
            // starting higher than 5 cm are not counted.
            return c.op == "text" && c.args[0] < 1.6 + 5.6 + 1.55 && c.args[0] > 1.6 + 5.6 &&
                   c.args[1] >= 5.0;
        });
    int shownOnRoof = 0;
    for (int r = 0; r < R::kRows; ++r)
        shownOnRoof += t.isShown(static_cast<R::Row>(r), 0) ? 1 : 0;
    EXPECT_EQ(roofCells, shownOnRoof);
    EXPECT_FALSE(t.isShown(R::E, 0));
    // Right-aligned in their column; the rows go down the page.
    EXPECT_LT(placed["85.00"][1], placed["29.00"][1]);
    // The recorded x is the text's left edge, so adding its width must give the column's right
    // edge, 8.75 cm.
    EXPECT_NEAR(placed["85.00"][0] + page.textWidth("85.00"), 1.6 + 5.6 + 1.55, 1e-9);
}

} // namespace
