// The air-system losses page: the form filled for system types 1, 4 and others, the fans placed by their
// positions, the temperature rises from the fan power over 1215.6 J/(m³·K), the guard of a supply fan
// without losses, and each fill from the design state. Expected texts are worked out by hand in the
// comments from the inputs.
#include "page_fixture.h"
#include "printing/cav_loss_page.h"
#include "project/project_model.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using qel::CavLossInputs;
using qel::PageForm;

std::string numbered(int n) {
    return "|" + std::to_string(n) + "|";
}

// Supply fan: motor 90 %, fan 80 % (Q = 0.72); exhaust fan: motor 90 %, fan 70 % (M = 0.63); both after
// the heat exchanger, motors in the duct. λ = 1 - (0.63 + 0.72) / 2 = 0.325. SFP 12.156 makes
// a = 12.156 / 1215.6 × 10 = 0.1, so U = (1 - λ) a = 0.0675 °C per per cent of share.
CavLossInputs systemOne() {
    CavLossInputs in;
    in.Qe_Systemval = 1;
    in.Qe_Fantal = 12.156f;
    in.Qe_Verkningsgrad = 60;
    in.Qe_SupplyAirTemp_low = 16;
    in.SfpFlowData1 = -5;
    in.part[0] = {0, 4, 8, 12, 0, 0, 0};  // supply shares
    in.part[1] = {0, 3, 5, 7, 0, 0, 0};   // exhaust shares
    in.part[2] = {0, 90, 80, 1, 0, 0, 0}; // supply fan
    in.part[3] = {0, 90, 70, 1, 0, 0, 0}; // exhaust fan
    in.part[4] = {0, 40, 0, 0, 0, 0, 0};  // supply-air sensor
    return in;
}

PageForm fill(const CavLossInputs &in) {
    return qel::FillCavLoss(in, numbered);
}

bool shown(const PageForm &f, const char *name, int index = -1) {
    return f.at(name, index).visible;
}

TEST(CavLossPage, SystemOneShowsBothSidesWithTheirSharesAndRises) {
    const PageForm f = fill(systemOne());
    for (const char *name : {"Duct", "Fan", "InAirFanFramed", "InAirFanFrame"})
        EXPECT_TRUE(shown(f, name, 0)) << name;
    EXPECT_TRUE(shown(f, "VVX"));
    EXPECT_TRUE(shown(f, "LowLimit"));
    EXPECT_EQ(f.at("LowLimit").caption, "-5");
    EXPECT_EQ(f.at("DiffTemp", 11).caption, "|5553|16°C");
    EXPECT_EQ(f.at("Tv", 4).caption, "|5554|60 %");
    EXPECT_EQ(f.at("InAirFanFramel", 4).caption, "|5555|");
    EXPECT_EQ(f.at("LeesLa", 0).caption, "4");
    EXPECT_EQ(f.at("LeesLa", 5).caption, "7");
    // 100 - 24 - 15 = 61 per cent to the surroundings.
    EXPECT_EQ(f.at("LeesLa", 6).caption, "61.0");
    EXPECT_EQ(f.at("Duct", 1).left, 360);
    EXPECT_EQ(f.at("Duct", 1).width, 7095);
    struct Rise {
        int index;
        const char *text;
    };
    const Rise rises[] = {
        {0, "0.27°C"},  // 4 × 0.0675
        {1, "0.54°C"},  // 8 × 0.0675
        {2, "2.70°C"},  // (100 × (1 - Q) + 12) × 0.0675 = 40 × 0.0675, the supply fan after the exchanger
        {3, "0.20°C"},  // 3 × 0.0675 = 0.2025
        {4, "0.34°C"},  // 5 × 0.0675 = 0.3375
        {5, "0.47°C"},  // 7 × 0.0675 = 0.4725
        {6, "1.52°C"},  // 100 × 0.63/1.35 × 0.325 × 0.28/0.28 × 0.1 = 1.5167
        {7, "1.73°C"},  // 100 × 0.72/1.35 × 0.325 × 0.37/0.37 × 0.1 = 1.7333
        {10, "2.70 °C"} // 40 × 0.0675
    };
    for (const Rise &r : rises)
        EXPECT_EQ(f.at("DiffTemp", r.index).caption, r.text) << "DiffTemp " << r.index;
    // Both motors in the air stream: no motor heat outside it.
    EXPECT_FALSE(shown(f, "DiffTemp", 8));
    EXPECT_FALSE(shown(f, "Fange", 0));
}

TEST(CavLossPage, FanPositionsMoveTheFansAndPickTheirWords) {
    struct Case {
        float supplyPos, exhaustPos;
        double supplyLeft, exhaustLeft;
        bool olines512;
        int supplyWord, exhaustWord; // -1 none
        const char *rise6, *rise7;
    };
    // Before the exchanger O = 1 - 0.8 = 0.2 and L = 1 - 0.7 = 0.3: the rises scale by 0.2/0.28 and
    // 0.3/0.37 (1.5167 × 0.71429 = 1.0833, 1.7333 × 0.81081 = 1.4054).
    const Case cases[] = {
        {1, 1, 5160, 2520, true, 1, 1, "1.52°C", "1.73°C"},
        {0, 0, 2520, 5160, false, 0, 0, "1.08°C", "1.41°C"},
        {0.5f, 2, 2520, 5160, false, -1, -1, "1.52°C", "1.73°C"},
    };
    for (const Case &k : cases) {
        CavLossInputs in = systemOne();
        in.part[2][3] = k.supplyPos;
        in.part[3][3] = k.exhaustPos;
        const PageForm f = fill(in);
        EXPECT_EQ(f.at("Fan", 0).left, k.supplyLeft);
        EXPECT_EQ(f.at("DiffTemp", 6).left, k.supplyLeft);
        EXPECT_EQ(f.at("Fan", 1).left, k.exhaustLeft);
        EXPECT_EQ(f.at("DiffTemp", 7).left, k.exhaustLeft);
        EXPECT_EQ(shown(f, "Oline", 5), k.olines512);
        EXPECT_EQ(shown(f, "Oline", 12), k.olines512);
        for (int w = 0; w <= 1; ++w) {
            EXPECT_EQ(shown(f, "InFan_position", w), w == k.supplyWord) << k.supplyPos;
            EXPECT_EQ(shown(f, "ExhaustFan_position", w), w == k.exhaustWord) << k.exhaustPos;
        }
        if (k.supplyPos != 0.5f) {
            EXPECT_EQ(f.at("DiffTemp", 6).caption, k.rise6);
            EXPECT_EQ(f.at("DiffTemp", 7).caption, k.rise7);
        }
    }
}

// The supply fan's total efficiency Q = fan × motor / 10000; within 0.001 of 1 both fan rises read zero.
// Without the guard, Q = 1 would give DiffTemp(7) = 100 × 1/1.63 × 0.185 × 1 × 0.1 = 1.13.
TEST(CavLossPage, ASupplyFanWithoutLossesGivesNoFanRises) {
    struct Case {
        float fan, motor;
        bool guarded;
    };
    const Case cases[] = {{100, 100, true}, {99.95f, 100, true}, {99.8f, 100, false}, {80, 90, false}};
    for (const Case &k : cases) {
        CavLossInputs in = systemOne();
        in.part[2][1] = k.motor;
        in.part[2][2] = k.fan;
        const PageForm f = fill(in);
        if (k.guarded) {
            EXPECT_EQ(f.at("DiffTemp", 6).caption, "0.00°C") << k.fan;
            EXPECT_EQ(f.at("DiffTemp", 7).caption, "0.00°C") << k.fan;
        } else {
            EXPECT_NE(f.at("DiffTemp", 7).caption, "0.00°C") << k.fan;
        }
    }
}

// Exhaust only: motor 80 %, fan 75 %: λ = Q = 1 - 0.6 = 0.4, M = 0, L = 0.4, U = 0.6 × 0.1 = 0.06.
TEST(CavLossPage, ExhaustOnlyKeepsTheSupplySideHidden) {
    CavLossInputs in = systemOne();
    in.Qe_Systemval = 4;
    in.part[1] = {0, 10, 20, 30, 0, 0, 0};
    in.part[3] = {0, 80, 75, 1, 1, 0, 0};
    const PageForm f = fill(in);
    for (const char *name : {"Duct", "Fan", "InAirFanFramed", "InAirFanFrame", "Fange"})
        EXPECT_FALSE(shown(f, name, 0)) << name;
    EXPECT_FALSE(shown(f, "DiffTemp", 8));
    EXPECT_FALSE(shown(f, "VVX"));
    for (int w = 0; w <= 1; ++w) {
        EXPECT_FALSE(shown(f, "InFan_position", w));
        EXPECT_FALSE(shown(f, "ExhaustFan_position", w));
    }
    EXPECT_TRUE(shown(f, "ExhaustFan_EngHeat", 1));
    EXPECT_EQ(f.at("Duct", 1).left, 4440);
    EXPECT_EQ(f.at("Duct", 1).width, 3015);
    EXPECT_EQ(f.at("Fan", 1).left, 4680);
    EXPECT_EQ(f.at("FanPart", 3).x1, 5280);
    EXPECT_EQ(f.at("LeesLa", 6).caption, "90.0"); // 100 - the first exhaust share
    EXPECT_EQ(f.at("DiffTemp", 3).caption, "0.60°C");
    EXPECT_EQ(f.at("DiffTemp", 5).caption, "1.80°C");
    EXPECT_EQ(f.at("DiffTemp", 6).caption, "0.00°C"); // M = 0
    EXPECT_EQ(f.at("DiffTemp", 7).caption, "1.60°C"); // 100 × 1 × 0.4 × 0.4 × 0.1
    // The motor switch is the motor efficiency (80): its heat stays in the air.
    EXPECT_FALSE(shown(f, "DiffTemp", 9));
}

TEST(CavLossPage, OtherSystemTypesKeepTheDesignedExhaustPicture) {
    for (std::int16_t t : {0, 5}) {
        CavLossInputs in = systemOne();
        in.Qe_Systemval = t;
        const PageForm f = fill(in);
        EXPECT_FALSE(shown(f, "Duct", 0)) << t;
        EXPECT_FALSE(shown(f, "VVX")) << t;
        EXPECT_FALSE(shown(f, "LowLimit")) << t;
        EXPECT_EQ(f.at("Duct", 1).left, 360) << t;
        EXPECT_EQ(f.at("InAirFanFramel", 10).caption, "|5554|") << t;
        EXPECT_FALSE(shown(f, "ExhaustFan_position", 1)) << t;
    }
}

TEST(CavLossPage, WithoutHeatRecoveryTheExchangerAndItsSectionsDisappear) {
    CavLossInputs in = systemOne();
    in.Qe_Verkningsgrad = 0;
    const PageForm f = fill(in);
    EXPECT_FALSE(shown(f, "VVX"));
    EXPECT_FALSE(shown(f, "VVXp", 0));
    for (int i : {1, 4}) {
        EXPECT_FALSE(shown(f, "LeesLa", i));
        EXPECT_FALSE(shown(f, "DiffTemp", i));
    }
    EXPECT_TRUE(shown(f, "LeesLa", 2));
    EXPECT_EQ(f.at("InAirFanFramel", 4).caption, "|5554|");
    EXPECT_EQ(f.at("InAirFanFramel", 10).caption, "|5554|");
    for (int w = 0; w <= 1; ++w)
        EXPECT_FALSE(shown(f, "InFan_position", w));
}

// Motors outside the air stream (position 0 before the exchanger is also the motor-heat switch):
// P = (1 - 0.9) × 12.156 / 2 = 0.6078; a motor efficiency of 120 % shows the other symbol.
TEST(CavLossPage, MotorHeatOutsideTheAirShowsItsLoss) {
    CavLossInputs in = systemOne();
    in.part[2][3] = 0;
    const PageForm normal = fill(in);
    EXPECT_TRUE(shown(normal, "DiffTemp", 8));
    EXPECT_EQ(normal.at("DiffTemp", 8).caption, "0.61 kW/(m³/s)");
    EXPECT_EQ(normal.at("DiffTemp", 8).left, 2520);
    EXPECT_TRUE(shown(normal, "Fange", 0));
    EXPECT_FALSE(shown(normal, "Fange", 2));
    in.part[2][1] = 120;
    const PageForm odd = fill(in);
    EXPECT_FALSE(shown(odd, "Fange", 0));
    EXPECT_TRUE(shown(odd, "Fange", 2));
}

TEST(CavLossPage, EveryFillStartsFromTheDesign) {
    const PageForm first = fill(systemOne());
    ASSERT_TRUE(shown(first, "Duct", 0));
    CavLossInputs exhaust = systemOne();
    exhaust.Qe_Systemval = 4;
    const PageForm second = fill(exhaust);
    EXPECT_FALSE(shown(second, "Duct", 0));
    EXPECT_FALSE(shown(second, "InAirFanFramed", 0));
    EXPECT_FALSE(shown(second, "LowLimit"));
    const PageForm design = qel::CavLossDesign();
    EXPECT_EQ(second.at("Fan", 0).left, design.at("Fan", 0).left);
}

TEST(CavLossPage, WeekdayAndHolidayPrintOnePageWhenAlike) {
    qel::Project p;
    p.WeekdayHolidaySplit = 1;
    for (std::int16_t d = 1; d <= 2; ++d) {
        p.Qe_Systemval(d) = 1;
        p.ComponentEnergyByDayType(d, 3, 1) = 90;
    }
    EXPECT_TRUE(qel::CavLossEqual(p));
    EXPECT_EQ(qel::CavLossDayTypes(p), (std::vector<std::int16_t>{1}));
    p.ComponentEnergyByDayType(2, 5, 1) = 30; // the sensor's share
    EXPECT_FALSE(qel::CavLossEqual(p));
    EXPECT_EQ(qel::CavLossDayTypes(p), (std::vector<std::int16_t>{1, 2}));
    p.WeekdayHolidaySplit = 0;
    EXPECT_EQ(qel::CavLossDayTypes(p), (std::vector<std::int16_t>{1}));
    EXPECT_THROW(qel::CavLossInputsOf(p, 3), std::exception);
}

TEST(CavLossPage, ThePageTitleNamesTheDayTypeWhenBothArePrinted) {
    qeltest::PrinterPage page;
    const PageForm f = fill(systemOne());
    qel::PageFrameInputs frame;
    qel::PrintCavLossPage(page.job, frame, f, 2, true);
    const auto texts = page.texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "|7335| |7579|"), texts.end());
    // The room label at (7800, 2760) twips from the form's corner at 1.6 cm, 5.0 cm.
    const qel::CanvasCall room = page.text("|5527|");
    ASSERT_EQ(room.op, "text");
    EXPECT_GT(room.args[0], 1.6 + 7800 * 2.54 / 1440);
    EXPECT_NEAR(room.args[1], 5.0 + 2760 * 2.54 / 1440, 1e-6);
}

} // namespace
