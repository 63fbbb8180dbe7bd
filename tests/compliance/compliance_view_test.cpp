// What the specific-energy table shows: the rows filled from a run, the requirement row and its
// condition lines, the BBR 22 zone digit, and a refused share that leaves everything empty.
#include "compliance/compliance_view.h"

#include "results/resultat_class.h"

#include <gtest/gtest.h>

namespace {

using namespace qel::compliance;

// Answers each text number with its own digits, so a result can be created here without loading a
// language file.
struct Texts : qel::UserTexts {
    std::string Strings(std::int16_t n) const override { return std::to_string(n); }
};

// The captions carry their number, so an expected string such as "T7460Småhus" shows which text
// went into it. 7450 has a real text because of its "&": the row name is expected without that
// mark.
std::string text(int n) {
    return n == 7450 ? "&Specifik energianvändning" : "T" + std::to_string(n);
}

// The result holds year values alone, in Wh/m²: 60, 10 and 2 kWh/m² of radiator heat, lighting and
// district cooling. The limit table is static, so it is loaded once for the three tests.
ComplianceView view(const ComplianceInputs &in) {
    static const LimitTableLoad limits = loadLimitTable(shippedLimitTableFile());
    Texts texts;
    qel::ResultatRef r = qel::ResultatClass::create(texts);
    r->HeatRad().setEne(0, 60000);
    r->LightPart().setEne(0, 10000);
    r->CoolMachDi().setEne(0, 2000);
    return buildComplianceView(limits.table, *r, in, text, qel::NumberFormat{",", " "});
}

TEST(ComplianceView, ADwellingUnderBbr22) {
    ComplianceInputs in;
    in.requirement.edition = Bbr22;
    in.requirement.category = 0;
    // BBR 22 counts its zone options the other way round from the zone names: option 3 is zone I,
    // hence the digit "1" below.
    in.requirement.zoneOption = 3;
    in.requirement.electric = true;
    in.requirement.typedAtemp = 180;
    in.requirement.projectAtemp = 180;
    in.table.electricHeat = true;
    in.table.lightShare = 30;
    in.lightShareText = "30";
    in.zoneCaption = "Klimatzonen I";
    in.climateName = "Kiruna";
    const ComplianceView v = view(in);
    ASSERT_TRUE(v.error.empty());
    EXPECT_EQ(v.title, "T7460Småhus");
    EXPECT_EQ(v.edition, "BBR 22 (2015)");
    EXPECT_EQ(v.zoneDigit, "1");
    EXPECT_EQ(v.zoneColour, (Rgb{65, 149, 209}));
    EXPECT_EQ(v.rowName[RowSpecific], "Specifik energianvändning");
    EXPECT_EQ(v.cell[RowHeatSum][0], "60,00");
    EXPECT_EQ(v.cell[RowLight][0], "3,00");
    EXPECT_EQ(v.cell[RowUserLight][0], "7,00");
    EXPECT_EQ(v.cell[RowSpecific][0], "65,00"); // 60 + 3 + 2
    EXPECT_EQ(v.requirementValue, "95,00");
    EXPECT_EQ(v.userHeading, "T7427");
    EXPECT_EQ(v.conditions[3], "T7459Klimatzonen I (Kiruna)");
    // the heating is named as the check box names it
    EXPECT_EQ(v.conditions[7], "T7458T7433 med elvärme");
    // The addition is 0.035 kW for each m² above 130: 0.035 x (180 - 130) = 1.75. The power line
    // gives the same 7.25 as a whole number, 7.
    EXPECT_EQ(v.conditions[8], "installerad eleffekt = [kW] Max tillåten är 5,50 + 1,75 = 7,25");
    EXPECT_EQ(v.powerLine, "Installerad eleffekt för uppvärmning= kW (Max enlig BBR = 7kW)");
    EXPECT_TRUE(v.cell[RowCoolSum][1].empty());
}

// Category 4 counts as premises under both editions, but the caption of the heating differs
// between them.
TEST(ComplianceView, PremisesNameTheirHeatingOnlyInTheCategoryLine) {
    for (int edition : {Bbr19, Bbr22}) {
        ComplianceInputs in;
        in.requirement.edition = edition;
        in.requirement.category = 4;
        in.requirement.zoneOption = 1;
        in.requirement.electric = true;
        in.table.electricHeat = true;
        const ComplianceView v = view(in);
        ASSERT_TRUE(v.error.empty());
        EXPECT_EQ(v.conditions[7], "") << edition;
        // With position 0, rfind can match at the start alone, so this tests the beginning of the
        // line and leaves its rest open.
        EXPECT_EQ(v.conditions[2].rfind("T7458T7434 med elvärme", 0), 0u) << v.conditions[2];
        EXPECT_EQ(v.requirement.electricHeatCaption,
                  edition == Bbr22 ? "T7458T7434 med elvärme" : "Eluppvärmd lokal");
    }
}

// A share above 100 % gives an error and no figures, not a table with the share cut to the range.
TEST(ComplianceView, ARefusedShareShowsNothing) {
    ComplianceInputs in;
    in.table.auxShare = 150;
    const ComplianceView v = view(in);
    EXPECT_FALSE(v.error.empty());
    EXPECT_TRUE(v.cell[RowSpecific][0].empty());
    EXPECT_TRUE(v.requirementValue.empty());
}

} // namespace
