// The specific-energy table's printed page on the recording printer: the building's figures, the
// requirement and the conditions at their places below the page frame, and the Estonian page that stops
// below the weighted line.
#include "compliance/compliance_view.h"
#include "printing/compliance_page.h"
#include "printing/page_fixture.h"
#include "results/resultat_class.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace qel;
using namespace qel::compliance;

struct Texts : UserTexts {
    std::string Strings(std::int16_t n) const override { return "T" + std::to_string(n); }
};

constexpr double kTwipsPerCm = 1440 / 2.54;

// A premises' year: heat 80 + 10 + 20, property electricity 20 + 5 (fans), no cooling.
ComplianceView premisesView(int edition) {
    static const LimitTableLoad limits = loadLimitTable(shippedLimitTableFile());
    Texts texts;
    ResultatRef r = ResultatClass::create(texts);
    r->HeatRad().setEne(0, 80000);
    r->HeatBatt().setEne(0, 10000);
    r->HotWater().setEne(0, 20000);
    r->AuxPart().setEne(0, 20000);
    r->FanPart().setEne(0, 5000);
    ComplianceInputs in;
    in.requirement.edition = edition;
    in.requirement.category = 4;
    in.requirement.zoneOption = 0;
    in.requirement.electric = true;
    in.requirement.typedAtemp = 1000;
    in.requirement.projectAtemp = 1000;
    in.requirement.maxFlow = 0.5f;
    in.requirement.averageFlow = 0.35f;
    in.requirement.installedPowerText = "20";
    in.table.electricHeat = true;
    in.zoneCaption = "Klimatzonen III";
    in.climateName = "Lund";
    return buildComplianceView(
        limits.table, *r, in, [](int n) { return "T" + std::to_string(n); }, NumberFormat{});
}

double yOf(double topTwips) {
    return kComplianceSheetTop + topTwips / kTwipsPerCm;
}

TEST(CompliancePage, FiguresRequirementAndConditionsStandInTheirRows) {
    qeltest::PrinterPage page;
    const ComplianceView v = premisesView(Bbr19);
    ASSERT_TRUE(v.error.empty()) << v.error;
    ASSERT_TRUE(PrintCompliancePage(page.job, v, PageFrameInputs{}, "Specific energy use"));
    struct Case {
        const char *text;
        double topTwips; // the label's top inside the block
    };
    const Case cases[] = {
        {"110.00", 960},  // heat sum
        {"25.00", 3360},  // property electricity
        {"135.00", 4080}, // specific energy use
        {"55.00", 4560},  // BBR 19 zone III, electric, no flow addition
        {"installerad eleffekt = 20[kW] Max tillåten är 4.50 + 21.75 + 3.30 = 29.55", 8040 + 8 * 240},
        {"T7458T7434 med elvärme ( max 55 kWh/m²)", 8040 + 2 * 240},
        {"T7459Klimatzonen III (Lund)", 8040 + 3 * 240},
    };
    for (const Case &c : cases) {
        const CanvasCall call = page.text(c.text);
        ASSERT_EQ(call.op, "text") << c.text;
        // the text's top lies inside its label's line of 240 or 420 twips
        EXPECT_GE(call.args[1], yOf(c.topTwips) - 1e-6) << c.text;
        EXPECT_LT(call.args[1], yOf(c.topTwips + 420)) << c.text;
        EXPECT_GT(call.args[0], kComplianceSheetLeft - 1e-6) << c.text;
    }
    EXPECT_EQ(page.text("T7428").op, "text") << "the conditions' heading";
    EXPECT_EQ(page.calls("enddoc").size(), 1u) << "one page";
}

TEST(CompliancePage, TheEstonianPageEndsBelowTheWeightedLine) {
    qeltest::PrinterPage page;
    const ComplianceView v = premisesView(Estonia);
    ASSERT_TRUE(PrintCompliancePage(page.job, v, PageFrameInputs{}, "Specific energy use"));
    EXPECT_EQ(page.text("*  1.5  =").op, "text");
    EXPECT_EQ(page.text("37.50").op, "text");  // 1.5 x 25
    EXPECT_EQ(page.text("147.50").op, "text"); // 110 + 37.5
    EXPECT_EQ(page.text("220.00").op, "text");
    // nothing of the Swedish rows below the cover
    for (const CanvasCall &c : page.calls("text"))
        if (c.args[1] > yOf(5520) && c.args[1] < 27)
            ADD_FAILURE() << "\"" << c.text << "\" at " << c.args[1];
}

} // namespace
