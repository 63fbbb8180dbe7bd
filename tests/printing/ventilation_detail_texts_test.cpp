#include "printing/ventilation_detail_texts.h"

#include "hvac/air_flow_units.h"
#include "page_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace qel;
using qeltest::charWidthCm;
using qeltest::lineHeightCm;
using qeltest::PrinterPage;

namespace {

// No program: an entered flow text beyond any number is read without asking.
const UnattendedServices kNone;

constexpr double kTol = 1e-3;

struct DetailPage : PrinterPage {
    std::unique_ptr<Project> project = std::make_unique<Project>();
    Project &p = *project;

    DetailPage() {
        popt.SDECIMAL = ",";
        p.Qe_Systemval(2) = 1;
    }
    std::vector<CanvasCall> textCalls() const { return calls("text"); }
};

int codePoints(const std::string &s) {
    int n = 0;
    for (unsigned char ch : s)
        n += (ch & 0xC0) != 0x80;
    return n;
}

double middleOf(double row) {
    return 6.7 + 0.6 * row + 0.3;
}

// A heading: 14 points (value 12) in a field 10 cm wide, shrunk by whole points until the text and " : "
// fit; the label, the larger font, centred in the row, one "O" in from x 1.5.
void expectHeading(const CanvasCall &c, const std::string &text, double row) {
    int points = 14;
    while ((codePoints(text) + 3) * charWidthCm(points) >= 10)
        --points;
    EXPECT_EQ(c.text, text);
    EXPECT_EQ(c.fontSize, points) << text;
    EXPECT_NEAR(c.args[0], 1.5 + charWidthCm(points), kTol) << text;
    EXPECT_NEAR(c.args[1], middleOf(row) - lineHeightCm(points) / 2, kTol) << text;
}

// A sentence line: 10 points beside an empty 12-point value, so the label stands a 12-point line above
// the middle of its row.
void expectLine(const CanvasCall &c, const std::string &text, double row) {
    EXPECT_EQ(c.text, text);
    EXPECT_EQ(c.fontSize, 10) << text;
    EXPECT_NEAR(c.args[0], 1.5 + charWidthCm(10), kTol) << text;
    EXPECT_NEAR(c.args[1], middleOf(row) - lineHeightCm(12), kTol) << text;
}

TEST(VentilationDetailTexts, AllThreeBlocksFromRow24) {
    DetailPage page;
    Project &p = page.p;
    const int U = 2;
    p.SpecialFlag(U, 1) = 1;
    p.SpecialValue(U, 0) = -5;
    p.SpecialValue(U, 1) = 15;
    p.SpecialValue(U, 2) = 12.5f;
    p.SpecialValue(U, 3) = 18;
    p.SpecialFlag(U, 2) = 1;
    p.SpecialValue(U, 4) = -10;
    p.SpecialValue(U, 5) = 10;
    p.Qe_MinFlow(U, 0) = 0.7f;         // the low flow of this day type, stored in l/s·m²
    p.Qe_MinFlow(1, 0) = 9;            // another day type's, not printed
    p.Qe_FlowExcSort(U, 1) = 7;        // the design flow entered in m³/h
    p.Qe_FlowExcData(U, 1) = "1234,5"; // read with either decimal sign
    p.HeatExchAdvancedUse(U, 1) = 1;
    p.HeatExchAdvancedValue(U, 1, 1) = -15; // V0
    p.HeatExchAdvancedValue(U, 2, 1) = 5;   // V1
    p.HeatExchAdvancedValue(U, 1, 2) = 80;  // V2
    p.HeatExchAdvancedValue(U, 2, 2) = 60;  // V3
    p.HeatExchAdvancedValue(U, 1, 3) = 2;   // V4
    p.HeatExchAdvancedValue(U, 2, 3) = 10;  // V5
    p.HeatExchAdvancedValue(U, 1, 4) = -3;  // V6
    p.HxEffData(U) = 1;
    float row = 24;
    PrintSystemDetailTexts(page.job, p, U, row, kNone.services);

    const auto t = page.textCalls();
    ASSERT_EQ(t.size(), 11u);
    expectHeading(t[0], "Special tillufts temperatur till byggnaden", 24);
    expectLine(t[1], "Vid en utetemperatur av (och under)-5°C är tilluftintagets temperatur 12,5°C", 25.2);
    expectLine(t[2], "Vid en utetemperatur av (och över)15°C är tilluftintagets temperatur 18°C", 26.0);
    expectHeading(t[3], "Utetemperaturstyrt luftflöde", 27.2);
    expectLine(t[4], "Vid en utetemperatur av (och under)-10°C är luftflödet 0,7[l/s·m²]", 28.4);
    expectLine(t[5],
               "Vid en utetemperatur av (och över)10°C är luftflödet 1234,5" +
                   AirFlowUnitText(7, kNone.services),
               29.2);
    expectHeading(t[6], "Detaljerad data för värmeåtervinning", 30.4);
    expectLine(t[7], "Vid en utetemperatur av (och under)-15°C är verkningsgraden 80%", 31.6);
    expectLine(t[8], "Vid en utetemperatur av (och över)5°C är verkningsgraden 60%", 32.4);
    expectLine(t[9], "10% Minskning av verkningsgrad när temperatur på avluft är lägre än 2°C", 33.2);
    expectLine(t[10], "Lägsta tillåtna avluftstemperatur -3°C", 34.0);
    EXPECT_NEAR(row, 35.2, 1e-4);
}

TEST(VentilationDetailTexts, WhichBlocksPrintAndWhereTheRowEnds) {
    struct Case {
        const char *what;
        std::int16_t special, controlled, type;
        float heatExchange, lowestExhaust;
        float start;
        int items;
        float end;
    } cases[] = {
        {"heat recovery alone, no lowest exhaust temperature", 0, 0, 1, 1, 0, 20, 5, 24.8f},
        // Rows below the page's foot are shifted into the printable area by the fields; the row goes on.
        {"heat recovery alone from row 34", 0, 0, 1, 1, 0, 34, 5, 38.8f},
        {"controlled flow with system 4", 0, 1, 4, 0, 0, 24, 3, 27.2f},
        {"controlled flow with system 2 prints nothing", 0, 1, 2, 0, 0, 24, 0, 24},
        {"flags of -1 and 2 switch nothing on", -1, 2, 1, 2, 0, 24, 0, 24},
        {"special supply air", 1, 0, 0, 0, 0, 17, 3, 20.2f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        DetailPage page;
        Project &p = page.p;
        p.SpecialFlag(1, 1) = c.special;
        p.SpecialFlag(1, 2) = c.controlled;
        p.Qe_Systemval(1) = c.type;
        p.HeatExchAdvancedUse(1, 1) = c.heatExchange;
        p.HxEffData(1) = c.lowestExhaust;
        float row = c.start;
        PrintSystemDetailTexts(page.job, p, 1, row, kNone.services);
        const auto t = page.textCalls();
        ASSERT_EQ(static_cast<int>(t.size()), c.items);
        EXPECT_NEAR(row, c.end, 1e-4);
        if (c.items == 5 && c.start == 20) {
            const double rows[] = {20, 21.2, 22.0, 22.8, 23.6};
            expectHeading(t[0], "Detaljerad data för värmeåtervinning", rows[0]);
            for (int i = 1; i < 5; ++i)
                expectLine(t[i], t[i].text, rows[i]);
            EXPECT_EQ(t[4].text, "Ingen lägsta tillåtna avluftstemperatur");
        }
    }
}

TEST(VentilationDetailTexts, FlowSlotsByUnit) {
    DetailPage page;
    Project &p = page.p;
    p.Qe_SupplyAirFlow_Dim(1) = 1.25f;
    p.Qe_MinFlow(1, 0) = 0.5f;
    p.Qe_MinFlow(2, 0) = 0.9f;
    p.Qe_HygienFlow(1, 1) = 0.35f;
    p.Qe_HygienFlow(1, 2) = 0.1f;
    p.Qe_FlowExcSort(1, 4) = 3; // the second hygiene flow entered in l/s
    p.Qe_FlowExcData(1, 4) = "120.5";
    struct Case {
        std::int16_t U;
        int slot;
        const char *text;
        bool base;
    } cases[] = {{1, 1, "1,25", true},
                 {1, 2, "0,5", true},
                 {2, 2, "0,9", true},
                 {1, 3, "0,35", true},
                 {1, 4, "120,5", false}};
    for (const Case &c : cases) {
        const AirFlowSlotValue f = AirFlowSlot(p, c.U, c.slot, kNone.services);
        EXPECT_EQ(AirFlowSlotText(f, ","), c.text) << c.slot;
        EXPECT_EQ(f.unit, c.base ? "[l/s·m²]" : AirFlowUnitText(3, kNone.services)) << c.slot;
        EXPECT_EQ(f.entered, !c.base);
    }
}

} // namespace
