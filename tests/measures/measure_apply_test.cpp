/*
 * Applies one energy measure at a time to a small building in memory and compares the building,
 * its heat supply and the returned result with numbers worked out by hand. measure() fills slot 1
 * of an analysis, apply() runs that slot on the parts of a Building, and the test then reads the
 * project back. Cases get a fresh Building, since a measure works on the values it finds and a
 * second run would build on the first. Refused measures must give a message and leave the project
 * equal to a copy taken beforehand. Tests that need a file write it to the temporary directory and
 * remove it at the end.
 */
#include "measures/measure_apply.h"

#include "heatsupply/primar_energi.h"
#include "heatsupply/primar_energi_units.h"
#include "hvac/system_file_copies.h"
#include "platform/binary_io.h"
#include "project/design_building_file.h"
#include "project/system_file_io.h"
#include "shading/shading_factor.h"
#include "startup/program_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace qel {
namespace {

// A small building: four facades of U 0.4, windows g 0.6, U 2.0, glass 80 %, roof U 0.2, slab U 0.3,
// leakage 0.5 and 0.8.
struct Building {
    // A new document already owns a model, a heat supply and the shading objects; the tests
    // dereference them without asking.
    ProjectDocument doc;
    Building() {
        Project &p = *doc.model;
        for (int d = 0; d <= 3; ++d) {
            p.Qe_Wall(d, 0) = 100;
            p.Qe_Wall(d, 2) = 0.4f;
            p.Qe_Window(d, 0) = 10;
            p.Qe_Window(d, 1) = 0.6f;
            p.Qe_Window(d, 2) = 2.0f;
            p.Qe_Window(d, 3) = 80;
            p.Qe_PortUVal(d) = 1.5f;
        }
        p.Qe_Roof(0) = 250;
        p.Qe_Roof(2) = 0.2f;
        p.Qe_Base(0) = 250;
        p.Qe_Base(2) = 0.3f;
        p.Qe_Leaking = 0.5f;
        p.Qe_Leaking2 = 0.8f;
        p.Qe_Totalyta = 1000;
    }
    Project &p() { return *doc.model; }
};

// Fills slot 1 and returns a reference into the analysis, so a test can go on to set the share or
// the facades before applying. SetData counts fields from 1, whereas the Data array read further
// down counts from 0. A fresh measure treats the whole area on all facades: tests that leave Andel
// and fasad alone expect the full effect.
TotalAnalysÅtgärdClass &measure(TotalAnalysClass &a, int typ, int sub, std::vector<std::string> data) {
    TotalAnalysÅtgärdClass &m = a.ÅtgärdAt(1);
    m.typ = static_cast<std::int16_t>(typ);
    m.UnderTyp = static_cast<std::int16_t>(sub);
    for (size_t k = 0; k < data.size(); ++k)
        m.SetData(static_cast<int>(k) + 1, data[k]);
    return m;
}

// Only returns the result. The analysis keeps its old ApplyOk and error text until a test calls
// StoreApplyResult, which SetTotalAnalysFaktorer makes unnecessary.
MeasureApplyResult apply(TotalAnalysClass &a, Building &b, MeasureApplyInputs in = {}) {
    return ApplyMeasure(a, 1, b.doc.parts(), in);
}

// A cut of 30 % takes 0.5 to 0.35 and 0.8 to 0.56. Both fall by the same share, so the factor
// equals that of the untouched leakages, 0.8 / 0.5.
const double kLeakfakt30 = (0.56 / 0.35 - 1) / std::sqrt(20.0) * 100; // ratio 1.6 kept: 13.4164

// Type 2 is the facades, 4 the roof and 5 the slab, with the same subtypes for each: 1 factor, 2
// added layer, 3 new U, 4 per cent better, 5 millimetres of mineral wool. The first field feeds
// that rule. The second is the leakage cut in per cent, where "*" skips the leakage step
// altogether.
TEST(EnvelopeMeasures, UValueRulesAndLeakageStep) {
    const struct {
        const char *what;
        int typ, sub;
        std::vector<std::string> data;
        // The treated share weighs new against old U: a factor of 0.5 on half the facade gives 0.5
        // * 0.2 + 0.5 * 0.4 = 0.3.
        float andel;
        std::array<float, 4> fasad;
        std::array<float, 4> walls; // U of the four facades afterwards
        // leakfakt stays 0 when the leakage step is skipped, and also when the cut takes both
        // leakages to 0 and leaves no ratio to form. The cut is held between 0 and 100 %, so 150
        // acts as 100 and -20 as 0; in the latter case the factor is still written.
        float roof, slab, leaking, leaking2, leakfakt;
    } cases[] = {
        {"facade new U on the south only",
         2,
         3,
         {"0.2", "*"},
         1,
         {1, 0, 0, 0},
         {0.2f, 0.4f, 0.4f, 0.4f},
         0.2f,
         0.3f,
         0.5f,
         0.8f,
         0},
        {"facade factor on half",
         2,
         1,
         {"0.5", "*"},
         0.5f,
         {1, 1, 1, 1},
         {0.3f, 0.3f, 0.3f, 0.3f},
         0.2f,
         0.3f,
         0.5f,
         0.8f,
         0},
        {"facade factor with a decimal comma",
         2,
         1,
         {"0,5", "*"},
         1,
         {1, 1, 1, 1},
         {0.2f, 0.2f, 0.2f, 0.2f},
         0.2f,
         0.3f,
         0.5f,
         0.8f,
         0},
        // 1 / (1/0.2 + 1/0.4) = 0.13333
        {"facade added layer",
         2,
         2,
         {"0.2", "*"},
         1,
         {1, 1, 1, 1},
         {0.133333f, 0.133333f, 0.133333f, 0.133333f},
         0.2f,
         0.3f,
         0.5f,
         0.8f,
         0},
        {"facade improvement of 0 %",
         2,
         4,
         {"0", "*"},
         1,
         {1, 1, 1, 1},
         {0.4f, 0.4f, 0.4f, 0.4f},
         0.2f,
         0.3f,
         0.5f,
         0.8f,
         0},
        {"facade improvement of 100 %",
         2,
         4,
         {"100", "*"},
         1,
         {1, 1, 1, 1},
         {0, 0, 0, 0},
         0.2f,
         0.3f,
         0.5f,
         0.8f,
         0},
        {"facade empty new U",
         2,
         3,
         {"", "*"},
         1,
         {1, 1, 1, 1},
         {1e-10f, 1e-10f, 1e-10f, 1e-10f},
         0.2f,
         0.3f,
         0.5f,
         0.8f,
         0},
        // R = 220 / 1000 / 0.037 = 5.946; 1 / (5 + 5.946) = 0.0914
        {"roof 220 mm mineral wool",
         4,
         5,
         {"220", "*"},
         1,
         {1, 1, 1, 1},
         {0.4f, 0.4f, 0.4f, 0.4f},
         0.091358f,
         0.3f,
         0.5f,
         0.8f,
         0},
        {"slab 0.03 mm keeps U, leakage still runs",
         5,
         5,
         {"0.03", "30"},
         1,
         {1, 1, 1, 1},
         {0.4f, 0.4f, 0.4f, 0.4f},
         0.2f,
         0.3f,
         0.35f,
         0.56f,
         static_cast<float>(kLeakfakt30)},
        {"leakage 150 % is all of it",
         4,
         1,
         {"1", "150"},
         1,
         {1, 1, 1, 1},
         {0.4f, 0.4f, 0.4f, 0.4f},
         0.2f,
         0.3f,
         0,
         0,
         0},
        {"leakage -20 % changes nothing but the factor",
         4,
         1,
         {"1", "-20"},
         1,
         {1, 1, 1, 1},
         {0.4f, 0.4f, 0.4f, 0.4f},
         0.2f,
         0.3f,
         0.5f,
         0.8f,
         static_cast<float>((1.6 - 1) / std::sqrt(20.0) * 100)},
        {"slab improvement reads strictly",
         5,
         4,
         {"50", "*"},
         1,
         {1, 1, 1, 1},
         {0.4f, 0.4f, 0.4f, 0.4f},
         0.2f,
         0.15f,
         0.5f,
         0.8f,
         0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Building b;
        TotalAnalysClass a;
        TotalAnalysÅtgärdClass &m = measure(a, c.typ, c.sub, c.data);
        m.Andel = c.andel;
        // Facade d of the project, counted from 0, answers to fasad[d + 1] of the measure.
        for (int d = 0; d < 4; ++d)
            m.fasad[static_cast<size_t>(d) + 1] = c.fasad[static_cast<size_t>(d)];
        const TotalAnalysÅtgärdClass before = m;
        const MeasureApplyResult r = apply(a, b);
        EXPECT_EQ(r.ApplyOk, 1) << r.ApplyErrorText;
        for (int d = 0; d < 4; ++d)
            EXPECT_NEAR(b.p().Qe_Wall(d, 2), c.walls[static_cast<size_t>(d)], 1e-6) << d;
        EXPECT_NEAR(b.p().Qe_Roof(2), c.roof, 1e-6);
        // In the 0.03 mm row the formula would give 1 / (1/0.3 + 0.00081) = 0.29993. The tolerance
        // of 1e-6 would catch that, so the row shows that so thin a layer is passed over, not
        // merely lost in rounding.
        EXPECT_NEAR(b.p().Qe_Base(2), c.slab, 1e-6);
        EXPECT_NEAR(b.p().Qe_Leaking, c.leaking, 1e-6);
        EXPECT_NEAR(b.p().Qe_Leaking2, c.leaking2, 1e-6);
        EXPECT_NEAR(b.p().Qe_Leakfakt, c.leakfakt, 1e-4);
        EXPECT_EQ(m, before); // applying never changes the measure
    }
}

// The factor acts on the U it finds, not on a remembered original: 0.2 becomes 0.1 and then 0.05.
// Whoever runs a measure again for a new calculation must therefore start from a fresh copy of the
// project.
TEST(EnvelopeMeasures, AppliedTwiceActsTwice) {
    Building b;
    TotalAnalysClass a;
    measure(a, 4, 1, {"0.5", "*"});
    apply(a, b);
    apply(a, b);
    EXPECT_NEAR(b.p().Qe_Roof(2), 0.05f, 1e-7);
}

// The three window fields are solar factor, U and glass share, each mixed by the treated share.
// With Andel 0.5 they become 0.5 * 0.4 + 0.5 * 0.6 = 0.5, then 0.5 * 1.0 + 0.5 * 2.0 = 1.5, and
// 0.5 * 60 + 0.5 * 80 = 70.
TEST(EnvelopeMeasures, WindowMixAndDoors) {
    Building b;
    TotalAnalysClass a;
    TotalAnalysÅtgärdClass &m = measure(a, 3, 1, {"0.4", "1.0", "60"});
    m.Andel = 0.5f;
    m.fasad = {1, 1, 0, 1, 1}; // east untreated
    apply(a, b);
    for (int d = 0; d < 4; ++d) {
        const bool treated = d != 1;
        EXPECT_NEAR(b.p().Qe_Window(d, 1), treated ? 0.5f : 0.6f, 1e-6) << d;
        EXPECT_NEAR(b.p().Qe_Window(d, 2), treated ? 1.5f : 2.0f, 1e-6) << d;
        EXPECT_NEAR(b.p().Qe_Window(d, 3), treated ? 70.0f : 80.0f, 1e-5) << d;
    }
    // An empty solar factor gives the treated share 0; the run's preparation shows it as "0".
    Building b2;
    TotalAnalysClass a2;
    measure(a2, 3, 1, {"", "1", "80"});
    apply(a2, b2);
    EXPECT_FLOAT_EQ(b2.p().Qe_Window(0, 1), 0);
    // The preparation rewrites the measure's own text and returns an empty string when the measure
    // may run. It comes after the apply here, which shows that applying copes with the empty text
    // by itself.
    EXPECT_EQ(PrepareMeasureForRun(a2, 1), "");
    EXPECT_EQ(a2.ÅtgärdAt(1).Data[0], "0");

    Building b3;
    TotalAnalysClass a3;
    TotalAnalysÅtgärdClass &door = measure(a3, 17, 1, {"0.9"});
    // Slot 0 is on but the four facades are off, so the new door U of 0.9 has nowhere to go and
    // the project must stay equal in full.
    door.fasad = {1, 0, 0, 0, 0};
    const Project before = b3.p();
    apply(a3, b3);
    EXPECT_EQ(b3.p(), before);
}

// Subtype 2 takes the efficiency and a change of fan power in per cent, held between -100 and
// +100. Subtype 4 lowers the SFP and stops at 0.00001 instead of 0 or below. Subtype 777 takes its
// value from the first field and the number of the fan law from the fourth.
TEST(AirHandlingMeasures, RecoveryFlowAndFanLaws) {
    const struct {
        const char *what;
        int sub;
        std::vector<std::string> data;
        // The fan laws give both fans the value worked out from the first one. Law 3 with 20 %
        // expects 2.0 * 0.8 = 1.6 for both, not 1.5 * 0.8 = 1.2 for the second. Law 2 at half the
        // flow gives 2.0 * 0.5 = 1.0. The design flow itself stays at 1.0 in every row.
        float sfp1, sfp2, flowDim1, efficiency;
    } cases[] = {
        {"recovery, fan power kept", 2, {"80", "*"}, 2.0f, 1.5f, 1.0f, 80},
        {"recovery, fan power +10 %", 2, {"80", "10"}, 2.2f, 1.65f, 1.0f, 80},
        {"recovery, fan power -150 % stops at 0", 2, {"80", "-150"}, 0, 0, 1.0f, 80},
        {"recovery, fan power +250 % stops at double", 2, {"80", "250"}, 4.0f, 3.0f, 1.0f, 80},
        {"lower SFP past zero", 4, {"5"}, 0.00001f, 0.00001f, 1.0f, 60},
        {"new SFP", 5, {"1,5"}, 1.5f, 1.5f, 1.0f, 60},
        {"law 0: a new SFP", 777, {"1.8", "", "", "0"}, 1.8f, 1.8f, 1.0f, 60},
        {"law 1 at the design flow", 777, {"1", "", "", "1"}, 2.0f, 2.0f, 1.0f, 60},
        // 2 * 0.5^1.5 = 0.7071: the SFP times 0.3536
        {"law 1 at half the design flow", 777, {"0.5", "", "", "1"}, 0.707107f, 0.707107f, 1.0f, 60},
        {"law 2 at half the design flow", 777, {"0.5", "", "", "2"}, 1.0f, 1.0f, 1.0f, 60},
        {"law 3 lowers by 20 %", 777, {"20", "", "", "3"}, 1.6f, 1.6f, 1.0f, 60},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Building b;
        Project &p = b.p();
        // The two fans start at different values, so a result copied from one to the other can be
        // told from one worked out separately.
        p.Qe_Fantal(1) = 2.0f;
        p.Qe_Fantal(2) = 1.5f;
        p.Qe_SupplyAirFlow_Dim(1) = 1.0f;
        p.Qe_Verkningsgrad(1) = p.Qe_Verkningsgrad(2) = 60;
        TotalAnalysClass a;
        measure(a, 6, c.sub, c.data);
        const MeasureApplyResult r = apply(a, b);
        EXPECT_EQ(r.ApplyOk, 1) << r.ApplyErrorText;
        EXPECT_NEAR(p.Qe_Fantal(1), c.sfp1, 1e-6);
        EXPECT_NEAR(p.Qe_Fantal(2), c.sfp2, 1e-6);
        EXPECT_NEAR(p.Qe_SupplyAirFlow_Dim(1), c.flowDim1, 1e-6);
        EXPECT_FLOAT_EQ(p.Qe_Verkningsgrad(1), c.efficiency);
        EXPECT_FLOAT_EQ(p.Qe_Verkningsgrad(2), c.efficiency);
    }
}

// The type of each air system decides where the new flow goes. System 1 has type 4 and takes it as
// hygiene flow and as text in FlowExcData, while system 2 has type 1 and takes it as design supply
// flow.
TEST(AirHandlingMeasures, FlowBySystemTypeAndDistrictCooling) {
    Building b;
    Project &p = b.p();
    p.Qe_Systemval(1) = 4;
    p.Qe_Systemval(2) = 1;
    // Set to something other than 0 so that the reset by the measure can be seen.
    p.Qe_FlowExcSort(1, 3) = 2;
    TotalAnalysClass a;
    measure(a, 6, 3, {"0,35"});
    ASSERT_EQ(apply(a, b).ApplyOk, 1);
    EXPECT_FLOAT_EQ(p.Qe_HygienFlow(1, 1), 0.35f);
    EXPECT_FLOAT_EQ(p.Qe_HygienFlow(1, 2), 0.35f);
    // The flow typed with a comma is written back with a point.
    EXPECT_EQ(p.Qe_FlowExcData(1, 3), "0.35");
    EXPECT_EQ(p.Qe_FlowExcData(1, 4), "0.35");
    EXPECT_EQ(p.Qe_FlowExcSort(1, 3), 0);
    EXPECT_FLOAT_EQ(p.Qe_SupplyAirFlow_Dim(2), 0.35f);
    // System 1 must not get a design flow as well; its type is served by the hygiene flow alone.
    EXPECT_FLOAT_EQ(p.Qe_SupplyAirFlow_Dim(1), 0);

    Building natural;
    // With type 5 in both systems there is nowhere to put a flow, so the measure is refused and
    // nothing is written.
    natural.p().Qe_Systemval(1) = natural.p().Qe_Systemval(2) = 5;
    const Project before = natural.p();
    const MeasureApplyResult r = apply(a, natural);
    EXPECT_EQ(r.ApplyOk, 0);
    EXPECT_NE(r.ApplyErrorText.find("Kan ej ställa in flöde på detta system!"), std::string::npos);
    EXPECT_EQ(natural.p(), before);

    Building cool;
    TotalAnalysClass c;
    // District cooling needs no fields; it sets the cooling factor of both systems to 1.
    measure(c, 6, 6, {});
    apply(c, cool);
    EXPECT_FLOAT_EQ(cool.p().Qe_CoolFactor(1), 1.0f);
    EXPECT_FLOAT_EQ(cool.p().Qe_CoolFactor(2), 1.0f);
}

TEST(IndoorAndHotWaterMeasures, TemperaturesAndHotWaterEnergy) {
    {
        Building b;
        Project &p = b.p();
        // One cell starts at another value, so the loop below would notice a cell the measure
        // missed.
        p.Lv_MaxTillatenTemp(2, 1) = 30;
        TotalAnalysClass a;
        // Subtype 2 sets new temperatures, in pairs for highest, wanted and lowest. Where the
        // second of a pair is empty, the first is used for both kinds of day.
        measure(a, 10, 2, {"26", "", "25", "", "20", ""});
        apply(a, b);
        for (int d = 1; d <= 2; ++d)
            for (int dayPart = 1; dayPart <= 2; ++dayPart) {
                EXPECT_FLOAT_EQ(p.Lv_MaxTillatenTemp(d, dayPart), 26);
                EXPECT_FLOAT_EQ(p.Lv_BörTemp(d, dayPart), 25);
                EXPECT_FLOAT_EQ(p.Lv_MinTillatenTemp(d, dayPart), 20);
            }
    }
    {
        Building b;
        Project &p = b.p();
        for (int dayPart = 1; dayPart <= 2; ++dayPart) {
            p.Lv_MinTillatenTemp(1, dayPart) = 20;
            p.Lv_MinTillatenTemp(2, dayPart) = 18;
        }
        TotalAnalysClass a;
        // Subtype 1 adds to the temperatures instead. The fifth and sixth fields raise the lowest
        // temperature by 1 for the first kind of day, 20 to 21, and by 2 for the second, 18 to 20.
        measure(a, 10, 1, {"0", "0", "0", "0", "1", "2", "1"});
        apply(a, b);
        for (int dayPart = 1; dayPart <= 2; ++dayPart) {
            EXPECT_FLOAT_EQ(p.Lv_MinTillatenTemp(1, dayPart), 21);
            EXPECT_FLOAT_EQ(p.Lv_MinTillatenTemp(2, dayPart), 20);
        }
    }
    // The two parts start at 12 and 18, together 30 kWh/m². Taking 10 MWh off 1000 m² is 10
    // kWh/m², which leaves 20 / 30 of each part: 8 and 12. A cut larger than the total stops at 0.
    // The new energy of 24 is not split in the old proportion, which would give 9.6 and 14.4, but
    // as 10 and 14.
    const struct {
        const char *what;
        int sub;
        std::string v;
        float e1, e2;
    } water[] = {
        {"factor", 1, "0.5", 6, 9},
        {"10 MWh off 1000 m²", 2, "10", 8, 12},
        {"40 MWh is more than all", 2, "40", 0, 0},
        {"new energy 24", 3, "24", 10, 14},
        {"100 % less", 4, "100", 0, 0},
        {"0 % less", 4, "0", 12, 18},
    };
    for (const auto &c : water) {
        SCOPED_TRACE(c.what);
        Building b;
        Project &p = b.p();
        p.QVV.Ene(1) = 12;
        p.QVV.Ene(2) = 18;
        p.QVV.HotWaterEnergyAuto = 1;
        TotalAnalysClass a;
        measure(a, 11, c.sub, {c.v});
        ASSERT_EQ(apply(a, b).ApplyOk, 1);
        EXPECT_NEAR(p.QVV.Ene(1), c.e1, 1e-5);
        EXPECT_NEAR(p.QVV.Ene(2), c.e2, 1e-5);
        // Index 0 holds the sum of the two parts and has to follow them.
        EXPECT_NEAR(p.QVV.Ene(0), c.e1 + c.e2, 1e-5);
        // The automatic value is switched off even when the change is 0 %; otherwise it could take
        // the place of the energies set here.
        EXPECT_EQ(p.QVV.HotWaterEnergyAuto, 0);
    }
}

// The first four fields are shade factors and the last two the temperatures at which the shade
// comes on. Half the area is treated, so the results are 0.5 * 0.4 + 0.5 * 0.8 = 0.6 and 0.5 * 10
// + 0.5 * 20 = 15.
TEST(ShadingMeasures, WindowGroupOfEachDirection) {
    Building b;
    Project &p = b.p();
    for (int g = -1; g <= 4; ++g)
        for (int k = 0; k <= 1; ++k) {
            p.Qe_ShadeFaktorDir(g, k) = 0.8f;
            p.Qe_ShadeFaktorDiff(g, k) = 0.8f;
            p.Qe_ShadeOnTemp(g, k) = 20;
        }
    TotalAnalysClass a;
    TotalAnalysÅtgärdClass &m = measure(a, 12, 3, {"0.4", "0.4", "0.4", "0.4", "10", "10"});
    m.Andel = 0.5f;
    m.fasad = {1, 1, 0, 1, 1}; // direction 2 (east) untreated
    apply(a, b);
    for (int g = -1; g <= 4; ++g) {
        // Group g follows fasad[g] directly, without the step of one used for the facades. Group 0
        // therefore goes by slot 0, and group -1 has no slot and is never treated.
        const bool treated = g >= 0 && g != 2;
        for (int k = 0; k <= 1; ++k) {
            EXPECT_NEAR(p.Qe_ShadeFaktorDir(g, k), treated ? 0.6f : 0.8f, 1e-6) << g;
            EXPECT_NEAR(p.Qe_ShadeFaktorDiff(g, k), treated ? 0.6f : 0.8f, 1e-6) << g;
            EXPECT_NEAR(p.Qe_ShadeOnTemp(g, k), treated ? 15.0f : 20.0f, 1e-6) << g;
        }
    }
    // Halving by factor and by per cent agree.
    for (int sub : {1, 4}) {
        Building h;
        h.p().Qe_ShadeFaktorDir(3, 1) = 0.8f;
        TotalAnalysClass ha;
        measure(ha, 12, sub,
                sub == 1 ? std::vector<std::string>{"0.5", "0.5", "0.5", "0.5"}
                         : std::vector<std::string>{"50", "50", "50", "50"});
        apply(ha, h);
        EXPECT_NEAR(h.p().Qe_ShadeFaktorDir(3, 1), 0.4f, 1e-6) << sub;
    }
}

// Type 7 changes load 3 and leaves load 4 alone. The indices of Lv_Load are kind of day, load,
// part of day, season and room, all counted from 1. Subtype 3 subtracts and stops at 0, so 15 off
// 10 leaves nothing.
TEST(LoadMeasures, RoomsDaysAndParts) {
    const struct {
        const char *what;
        int sub;
        std::vector<std::string> data;
        // partOfRoom 0 means that the room choice is ignored: room 2 changes too, although it is
        // not chosen. A 1 in workDay or dayAction narrows the measure to weekdays or to the day
        // part, and 0 leaves it open.
        int partOfRoom, workDay;
        float dayAction;
        // weekday day, weekday night, holiday day of room 1 and weekday day of room 2, season 1
        float wd1, wn1, hd1, wd2;
    } cases[] = {
        {"all rooms without a room choice", 1, {"0.5", "0.5", "0.5", "0.5"}, 0, 0, 0, 5, 5, 5, 5},
        {"only the chosen room", 1, {"0.5", "0.5", "0.5", "0.5"}, 1, 0, 0, 5, 5, 5, 10},
        {"weekdays only", 2, {"2", "2", "2", "2"}, 0, 1, 0, 2, 2, 10, 2},
        {"day dayPart only", 4, {"50", "50", "50", "50"}, 0, 0, 1, 5, 10, 5, 5},
        {"removing more than there is", 3, {"15", "15", "15", "15"}, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Building b;
        Project &p = b.p();
        p.Ll_Max_rumstyper = 2;
        for (int d = 1; d <= 2; ++d)
            for (int dayPart = 1; dayPart <= 2; ++dayPart)
                for (int s = 1; s <= 2; ++s)
                    for (int i = 1; i <= 2; ++i) {
                        p.Lv_Load(d, 3, dayPart, s, i) = 10;
                        p.Lv_Load(d, 4, dayPart, s, i) = 7;
                    }
        TotalAnalysClass a;
        TotalAnalysÅtgärdClass &m = measure(a, 7, c.sub, c.data);
        m.PartOfRoom = static_cast<std::int16_t>(c.partOfRoom);
        // RumVal counts rooms from 0, the loads from 1.
        m.RumVal[0] = 1; // room 1 chosen, room 2 not
        m.WorkDayAction = static_cast<std::int16_t>(c.workDay);
        m.DayAction = c.dayAction;
        ASSERT_EQ(apply(a, b).ApplyOk, 1);
        EXPECT_NEAR(p.Lv_Load(1, 3, 1, 1, 1), c.wd1, 1e-6);
        EXPECT_NEAR(p.Lv_Load(1, 3, 2, 1, 1), c.wn1, 1e-6);
        EXPECT_NEAR(p.Lv_Load(2, 3, 1, 1, 1), c.hd1, 1e-6);
        EXPECT_NEAR(p.Lv_Load(1, 3, 1, 1, 2), c.wd2, 1e-6);
        EXPECT_FLOAT_EQ(p.Lv_Load(1, 4, 1, 1, 1), 7); // person heat is another load
    }
    // Different weekday and holiday values switch the split on.
    Building b;
    b.p().Ll_Max_rumstyper = 1;
    TotalAnalysClass a;
    // Type 15 works on load 4, the person heat that type 7 had to leave alone above.
    measure(a, 15, 2, {"1", "1", "2", "2", "", "", "", "", "1", "0"});
    apply(a, b);
    EXPECT_EQ(b.p().UserWeekdayHolidaySplit, 1);
    EXPECT_FLOAT_EQ(b.p().Lv_Load(2, 4, 1, 2, 1), 2);
}

// A heat supply with the named units in order.
void units(heat::Primärenergi &hs, std::vector<std::string> names) {
    // Both counters are set together, and the loop then runs over all the slots, not just the
    // named ones: the rest are emptied, so no unit of the document's own heat supply lingers
    // behind the count. Slots count from 1, and each unit's ownership passes to the heat supply.
    hs.UnitNr = hs.NrOfUnits = static_cast<std::int16_t>(names.size());
    for (int i = 1; i <= heat::Primärenergi::kMaxUnits; ++i) {
        std::unique_ptr<heat::PrimärEnergiUnits> u;
        if (i <= static_cast<int>(names.size())) {
            u = std::make_unique<heat::PrimärEnergiUnits>();
            u->Name = names[static_cast<size_t>(i) - 1];
        }
        hs.Unit(i, std::move(u));
    }
}

// The roof area left over from earlier measures comes in as SolarArea, and the new unit gets no
// more than that: 30 m² asked of a roof of 20 gives 20 used and 0 left. The unit goes in at slot 1
// and pushes the existing ones one step back, keeping their order.
TEST(SolarMeasures, CollectorUnitFirstAndRoofLimit) {
    const struct {
        const char *what;
        int typ, sub;
        std::string d1;
        float solarArea, elBehov;
        float used, left, elBehovAfter;
    } cases[] = {
        {"collector of 30 m²", 13, 1, "30", 999999, 0, 30, 999969, 0},
        {"collector larger than the roof", 13, 1, "30", 20, 0, 20, 0, 0},
        {"collector without an area", 13, 1, "", 999999, 0, 0, 999999, 0},
        {"cells on a need not yet known take the roof", 14, 2, "100", 800, 0, 800, 0, 40},
        // 100 % of 50 kWh/m² on 1000 m² at 100 kWh per m² of cells
        {"cells for all of the need", 14, 2, "100", 999999, 50, 500, 999499, 50},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Building b;
        units(*b.doc.HeatSupply, {"A", "B"});
        TotalAnalysClass a;
        measure(a, c.typ, c.sub, {c.d1});
        MeasureApplyInputs in;
        in.SolarArea = c.solarArea;
        in.ElBehov = c.elBehov;
        // The electricity of the last run becomes the need only when cells find a need of 0. It
        // does so after the area is chosen: 40 kWh/m² would call for 400 m² of cells, yet that row
        // takes all 800. Collectors leave the need at 0.
        in.lastElectricity = 40;
        const MeasureApplyResult r = apply(a, b, in);
        ASSERT_EQ(r.ApplyOk, 1) << r.ApplyErrorText;
        EXPECT_NEAR(r.solarAreaUsed, c.used, 1e-3);
        EXPECT_NEAR(r.solarAreaLeft, c.left, 1e-3);
        EXPECT_FLOAT_EQ(r.ElBehov, c.elBehovAfter);
        heat::Primärenergi &hs = *b.doc.HeatSupply;
        ASSERT_EQ(hs.UnitNr, 3);
        EXPECT_EQ(hs.NrOfUnits, 3);
        const bool cells = c.typ == 14;
        // The library's own heaters: 10 the collector, 14 the cells (COP sets 5 and 7).
        EXPECT_EQ(hs.Unit(1)->Name, cells ? "Solceller" : "Solfångare");
        EXPECT_EQ(hs.Unit(1)->Heater_Nr, cells ? 14 : 10);
        EXPECT_EQ(hs.Unit(1)->COPMenyNr, cells ? 7 : 5);
        EXPECT_NEAR(hs.Unit(1)->SolarArea, c.used, 1e-3);
        // As the project reader makes the unit: its record keeps no services, so it serves every use.
        EXPECT_EQ(hs.Unit(1)->DoRad, 1);
        EXPECT_EQ(hs.Unit(1)->DoVent, 1);
        EXPECT_EQ(hs.Unit(1)->DoWater, 1);
        EXPECT_EQ(hs.Unit(1)->Prior(1, 3), cells ? 0 : 1);
        EXPECT_FLOAT_EQ(hs.Unit(1)->LimitedPower, 10);
        EXPECT_EQ(hs.Unit(2)->Name, "A");
        EXPECT_EQ(hs.Unit(3)->Name, "B");
        // Storing splits the result over the analysis: the area used goes to row 1 and to the
        // measure itself, the area left to row 2.
        StoreApplyResult(a, 1, r);
        EXPECT_NEAR(a.SolarAreaPerCaseAt(1, 1), c.used, 1e-3);
        EXPECT_NEAR(a.SolarAreaPerCaseAt(2, 1), c.left, 1e-3);
        EXPECT_NEAR(a.ÅtgärdAt(1).ÅtgärdadArea, c.used, 1e-3);
    }
}

// With no unit to push back the new one simply becomes the first, and the fields the measure does
// not set keep the defaults of a new unit.
TEST(SolarMeasures, HeatSupplyWithoutUnits) {
    Building b;
    units(*b.doc.HeatSupply, {});
    TotalAnalysClass a;
    measure(a, 13, 1, {"12"});
    ASSERT_EQ(apply(a, b).ApplyOk, 1);
    heat::Primärenergi &hs = *b.doc.HeatSupply;
    ASSERT_EQ(hs.UnitNr, 1);
    EXPECT_EQ(hs.Unit(1)->Name, "Solfångare");
    EXPECT_FLOAT_EQ(hs.Unit(1)->SolarArea, 12);
    EXPECT_FLOAT_EQ(hs.Unit(1)->MaxPower, heat::PrimärEnergiUnits().MaxPower); // a new unit's other fields
}

// 25 units fill the heat supply. The count must be checked before anything is moved, or the
// refusal would leave the units shifted; the first one is therefore still U.
TEST(SolarMeasures, TwentyFiveUnitsTakeNoMore) {
    Building b;
    units(*b.doc.HeatSupply, std::vector<std::string>(25, "U"));
    TotalAnalysClass a;
    measure(a, 13, 1, {"10"});
    const MeasureApplyResult r = apply(a, b);
    EXPECT_EQ(r.ApplyOk, 0);
    EXPECT_NE(r.ApplyErrorText.find("25"), std::string::npos);
    EXPECT_EQ(b.doc.HeatSupply->UnitNr, 25);
    EXPECT_EQ(b.doc.HeatSupply->Unit(1)->Name, "U");
}

// Each row sets one entry of Detalj and reads back the one unit field it should reach. Most values
// arrive as typed, but the direction is turned into the unit's own scale: 180 is stored as 90,
// -180 as -90, and 0 stays 0. Entry 6 has no number to carry over and is tested on its own below.
TEST(SolarMeasures, DetailParametersReachTheUnit) {
    const struct {
        int detail;
        float value;
        // The unit's fields differ in type, so each row brings its own reader, which returns a
        // float.
        std::function<float(const heat::PrimärEnergiUnits &)> field;
        float expected;
    } cases[] = {
        {1, 180, [](const auto &u) { return static_cast<float>(u.SolarDirection); }, 90},   // west
        {1, -180, [](const auto &u) { return static_cast<float>(u.SolarDirection); }, -90}, // east
        {1, 0, [](const auto &u) { return static_cast<float>(u.SolarDirection); }, 0},      // south
        {2, 30, [](const auto &u) { return static_cast<float>(u.SolarInClin); }, 30},
        {3, -15, [](const auto &u) { return u.SolarOutTempLowLimit; }, -15},
        {4, 0.7f, [](const auto &u) { return u.SolarEfficiencyDiffuse; }, 0.7f},
        {5, 0.75f, [](const auto &u) { return u.SolarEfficiencyDirect; }, 0.75f},
        {7, 55, [](const auto &u) { return u.SolarMediaTemp; }, 55},
        {8, 2.5f, [](const auto &u) { return u.SolarUValue; }, 2.5f},
        {9, 12, [](const auto &u) { return u.SolarMediaMass; }, 12},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.detail);
        Building b;
        units(*b.doc.HeatSupply, {"A"});
        TotalAnalysClass a;
        TotalAnalysÅtgärdClass &m = measure(a, 13, 1, {"10"});
        // The standard values go in first; done afterwards they could replace the value of the
        // row. Detajed_indata then makes the measure use the details.
        m.SetStandardDetalj();
        m.Detajed_indata = 1;
        m.Detalj[static_cast<size_t>(c.detail)] = c.value;
        ASSERT_EQ(apply(a, b).ApplyOk, 1);
        EXPECT_FLOAT_EQ(c.field(*b.doc.HeatSupply->Unit(1)), c.expected);
    }
    // Detail 6, "ingen": no horizon for the unit.
    Building b;
    units(*b.doc.HeatSupply, {"A"});
    TotalAnalysClass a;
    TotalAnalysÅtgärdClass &m = measure(a, 14, 1, {"10"});
    m.SetStandardDetalj();
    // The measure itself asks for a horizon here, yet with detailed input the standard entry 6
    // decides, and the unit ends without one.
    m.UseHorisont = 1;
    m.Detajed_indata = 1;
    apply(a, b);
    EXPECT_EQ(b.doc.HeatSupply->Unit(1)->UseHorisont, 0);
}

// A missing horizon file is tolerated: the measure succeeds, the unit is added and the old horizon
// stays. A file that exists but ends too early refuses the whole measure, so neither the horizon
// nor the unit list may have changed by then.
TEST(SolarMeasures, HorizonFromTheMeasuresFile) {
    ShadingFactor horizon;
    horizon.Name = "Berget";
    plat::BinaryWriter w;
    horizon.Save(w);
    const std::string path = (std::filesystem::temp_directory_path() / "measm_horizon.hor").string();
    // The stream is a temporary that closes at the end of the statement, so the whole file is on
    // disk before a measure reads it.
    std::ofstream(path, std::ios::binary) << w.bytes();
    const std::string cut = path + ".cut";
    std::ofstream(cut, std::ios::binary) << w.bytes().substr(0, 20);
    const struct {
        const char *what;
        std::string file;
        int ok;
        const char *name;
        float latitude;
    } cases[] = {
        {"a horizon file", path, 1, "Berget", 0},
        {"no such file: no horizon, the unit still comes", path + ".inte", 1, "Gammal", 59.3f},
        {"a file cut short", cut, 0, "Gammal", 59.3f},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Building b;
        units(*b.doc.HeatSupply, {"A"});
        // The horizon lives among the document's shading objects, not in the unit. It gets a name
        // and a latitude beforehand, so a half-read file that overwrote either would show.
        ShadingFactor &collector = b.doc.objects->ShadingCollector;
        collector.Name = "Gammal";
        collector.LattitudeDeg = 59.3f;
        TotalAnalysClass a;
        TotalAnalysÅtgärdClass &m = measure(a, 14, 1, {"10"});
        m.UseHorisont = 2;
        m.UseHorisontFile = c.file;
        const MeasureApplyResult r = apply(a, b);
        EXPECT_EQ(r.ApplyOk, c.ok) << r.ApplyErrorText;
        EXPECT_EQ(collector.Name, c.name);
        EXPECT_FLOAT_EQ(collector.LattitudeDeg, c.latitude);
        // The horizon is marked as edited only when the file has replaced it; latitude 0 is what
        // the saved horizon held.
        EXPECT_EQ(collector.EditData, c.latitude == 0 ? 1 : 0);
        EXPECT_EQ(b.doc.HeatSupply->UnitNr, c.ok == 1 ? 2 : 1);
    }
    std::filesystem::remove(path);
    std::filesystem::remove(cut);
}

// The air side of a working copy: no settings object, a fixed stamp.
struct CopyAirHost : DesignBuildingHost {
    using DesignBuildingHost::DesignBuildingHost;
    void setSortIndexExc(int, const std::string &) override {}
    // A fixed stamp keeps the result independent of the clock.
    double changeStampNow() override { return 261219120000.0; }
};

TEST(AirHandlingMeasures, SystemFromAFile) {
    ScopedProgramState state; // the system file's reader consults the settings object
    // The file holds 2.5 for both fans and the building 1, so the values compared at the end can
    // only have come from the file. As the first local, the program state above is also the last
    // to be destroyed.
    SystemFileCopies saved;
    saved.FantalCav[1] = saved.FantalCav[2] = 2.5f;
    const std::string path = (std::filesystem::temp_directory_path() / "measm_kontor.qes").string();
    ASSERT_EQ(SaveSystemFile(path, saved), "");
    Building b;
    b.p().Qe_Fantal(1) = b.p().Qe_Fantal(2) = 1;
    TotalAnalysClass a;
    measure(a, 6, 1, {path});
    CopyAirHost host(&popt());
    MeasureApplyInputs in;
    // The inputs hold a plain pointer, so the host must live until the apply has returned.
    in.airHost = &host;
    const MeasureApplyResult r = apply(a, b, in);
    EXPECT_EQ(r.ApplyOk, 1) << r.ApplyErrorText;
    EXPECT_FLOAT_EQ(b.p().Qe_Fantal(1), 2.5f);
    EXPECT_FLOAT_EQ(b.p().Qe_Fantal(2), 2.5f);
    std::filesystem::remove(path);
}

// An air side that takes every read without complaint: a damaged file must be refused by its reading.
struct QuietAirHost : DesignBuildingHost {
    void setSortIndexExc(int, const std::string &) override {}
    // Answers with a harmless index, so the reader gets no error from this side.
    std::string sortIndexExc(int) override { return "0"; }
    double changeStampNow() override { return 261219120000.0; }
};

// Covers a path that is empty, one that leads nowhere and two files that exist but cannot be read
// to the end. The messages differ: the first two cannot be found, the others cannot be read, and
// with the quiet host the reader's own reason follows, beginning with the path.
TEST(AirHandlingMeasures, SystemFileThatCannotBeFoundOrRead) {
    const std::string bad = (std::filesystem::temp_directory_path() / "measm_system.qes").string();
    std::ofstream(bad, std::ios::binary) << std::string("\x01", 1);
    // A whole file cut off in the middle of its body.
    const std::string cut = (std::filesystem::temp_directory_path() / "measm_halv.qes").string();
    ASSERT_EQ(SaveSystemFile(cut, SystemFileCopies{}), "");
    // Half of a proper file starts out readable, so some fields may be decoded before the reading
    // fails. None of them may reach the project, which is why it is compared as a whole below.
    std::filesystem::resize_file(cut, std::filesystem::file_size(cut) / 2);
    DesignBuildingHost host;
    QuietAirHost quiet;
    const struct {
        const char *what;
        std::string file;
        DesignBuildingHost *host;
        std::string text;
    } cases[] = {
        {"no file named", "", &host, "Kan inte hitta filen ''"},
        {"no such file", bad + ".inte", &host, "Kan inte hitta filen"},
        {"a damaged file", bad, &host, "kan inte läsas"},
        {"one byte, a quiet air side", bad, &quiet, "systemfilen '" + bad + "' kan inte läsas: " + bad},
        {"half a file, a quiet air side", cut, &quiet, "systemfilen '" + cut + "' kan inte läsas: " + cut},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Building b;
        const Project before = b.p();
        TotalAnalysClass a;
        measure(a, 6, 1, {c.file});
        MeasureApplyInputs in;
        in.airHost = c.host;
        const MeasureApplyResult r = apply(a, b, in);
        EXPECT_EQ(r.ApplyOk, 0);
        EXPECT_NE(r.ApplyErrorText.find(c.text), std::string::npos) << r.ApplyErrorText;
        EXPECT_EQ(b.p(), before);
    }
    std::filesystem::remove(bad);
    std::filesystem::remove(cut);
}

// Starts from leakages of 0.5 and 0.8. A factor is held between 0 and 1 and a percentage between 0
// and 100, so sealing never raises the leakage. In subtype 2 the reduction is limited by the first
// leakage: taking off 2 takes off only 0.5, which leaves 0 and 0.8 - 0.5 = 0.3.
TEST(SealingMeasures, Limits) {
    const struct {
        int sub;
        std::vector<std::string> data;
        float leaking, leaking2;
    } cases[] = {
        {1, {"0.5"}, 0.25f, 0.4f}, {1, {"1.5"}, 0.5f, 0.8f}, {1, {"-1"}, 0, 0},
        {2, {"0.2"}, 0.3f, 0.6f},  {2, {"2"}, 0, 0.3f},      {3, {"0.1", "0,2"}, 0.1f, 0.2f},
        {4, {"100"}, 0, 0},        {4, {"150"}, 0, 0},       {4, {"-10"}, 0.5f, 0.8f},
        {4, {"25"}, 0.375f, 0.6f},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sub);
        SCOPED_TRACE(c.data[0]);
        Building b;
        TotalAnalysClass a;
        measure(a, 16, c.sub, c.data);
        ASSERT_EQ(apply(a, b).ApplyOk, 1);
        EXPECT_NEAR(b.p().Qe_Leaking, c.leaking, 1e-6);
        EXPECT_NEAR(b.p().Qe_Leaking2, c.leaking2, 1e-6);
    }
}

// A heat-supply system file: a version, then the system's record.
std::string writeSystemFile(const std::string &name, std::vector<std::string> unitNames) {
    heat::Primärenergi hs;
    units(hs, std::move(unitNames));
    plat::BinaryWriter w;
    // The version stands first in the file, and FileIt gets the same number, so the record is
    // written in the layout that the leading version announces. The caller removes the file.
    w.writeInt32(201206);
    hs.FileIt(w, 201206.0f, 201206);
    const std::string path = (std::filesystem::temp_directory_path() / name).string();
    std::ofstream(path, std::ios::binary) << w.bytes();
    return path;
}

// The units of the file take the place of the old ones instead of joining them, which is why a
// second apply changes nothing. The third field picks a unit, counted from 1, and the fourth
// limits its power: only unit 2 gets 15.
TEST(HeatingMeasures, UnitsFromASystemFile) {
    const std::string path = writeSystemFile("measm_three_units.hsu", {"Panna", "Pump", "El"});
    Building b;
    units(*b.doc.HeatSupply, {"Gammal"});
    TotalAnalysClass a;
    measure(a, 8, 1, {path, "", "2", "15"});
    const MeasureApplyResult r = apply(a, b);
    ASSERT_EQ(r.ApplyOk, 1) << r.ApplyErrorText;
    // This reference is taken before the second apply and read after it, so the measure has to
    // fill the existing heat supply rather than put a new object in its place.
    heat::Primärenergi &hs = *b.doc.HeatSupply;
    ASSERT_EQ(hs.UnitNr, 3);
    EXPECT_EQ(hs.Unit(1)->Name, "Panna");
    EXPECT_EQ(hs.Unit(2)->Name, "Pump");
    EXPECT_EQ(hs.Unit(3)->Name, "El");
    EXPECT_FLOAT_EQ(hs.Unit(2)->LimitedPower, 15);
    EXPECT_FLOAT_EQ(hs.Unit(1)->LimitedPower, 0);
    // Twice gives the same as once.
    apply(a, b);
    EXPECT_EQ(hs.UnitNr, 3);
    EXPECT_EQ(hs.Unit(1)->Name, "Panna");
    std::filesystem::remove(path);
}

// The numbers are read strictly, and the message quotes the text that failed. In the last row the
// file itself is fine but holds one unit where the measure names the second, so this must be found
// out before the old unit is replaced.
TEST(HeatingMeasures, MissingFileOrBadNumbersChangeNothing) {
    const std::string path = writeSystemFile("measm_one_unit.hsu", {"Panna"});
    const struct {
        const char *what;
        std::vector<std::string> data;
        const char *text;
    } cases[] = {
        {"no file named", {"", "", "1", "1"}, "Kan inte hitta filen ''"},
        {"no such file", {"/nonexistent/x.hsu", "", "1", "1"}, "Kan inte hitta filen '/nonexistent/x.hsu'"},
        {"unit is no number", {path, "", "ett", "1"}, "\"ett\""},
        {"power with garbage after it", {path, "", "1", "15kW"}, "\"15kW\""},
        {"unit not in the file", {path, "", "2", "1"}, "aggregat 2"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Building b;
        units(*b.doc.HeatSupply, {"Gammal"});
        TotalAnalysClass a;
        measure(a, 8, 1, c.data);
        const MeasureApplyResult r = apply(a, b);
        EXPECT_EQ(r.ApplyOk, 0);
        EXPECT_NE(r.ApplyErrorText.find(c.text), std::string::npos) << r.ApplyErrorText;
        EXPECT_EQ(b.doc.HeatSupply->UnitNr, 1);
        EXPECT_EQ(b.doc.HeatSupply->Unit(1)->Name, "Gammal");
    }
    std::filesystem::remove(path);
}

// Most rows lead to arithmetic with no usable answer: 1 / U with U 0, 1 / -0.25 + 1 / 0.25 = 0 as
// a divisor, a product too large for a float, 0.5 divided by a design flow of 0, a negative ratio
// raised to 1.5, or 10 MWh spread over 0 m². The others have an unreadable number or a type,
// subtype or fan law without a rule. Several rows also ask for 30 % less leakage, which must not
// be carried out either.
TEST(ApplyingMeasures, RefusalsLeaveTheProjectAsItWas) {
    const struct {
        const char *what;
        int typ, sub;
        std::vector<std::string> data;
        std::function<void(Project &)> setUp;
    } cases[] = {
        {"added layer on U 0", 4, 2, {"0.2", "30"}, [](Project &p) { p.Qe_Roof(2) = 0; }},
        {"mineral wool on U 0", 5, 5, {"100", "30"}, [](Project &p) { p.Qe_Base(2) = 0; }},
        {"layer cancelling the U", 4, 2, {"-0.25", "*"}, [](Project &p) { p.Qe_Roof(2) = 0.25f; }},
        {"factor beyond the Single range", 4, 1, {"1e308", "*"}, [](Project &) {}},
        {"law 1 with no design flow", 6, 777, {"0.5", "", "", "1"}, [](Project &) {}},
        {"law 2 with no design flow", 6, 777, {"0.5", "", "", "2"}, [](Project &) {}},
        {"law 1 with a negative flow",
         6,
         777,
         {"-0.5", "", "", "1"},
         [](Project &p) { p.Qe_SupplyAirFlow_Dim(1) = 1; }},
        {"unknown fan law", 6, 777, {"0.5", "", "", "5"}, [](Project &) {}},
        {"hot water off a floor area of 0", 11, 2, {"10"}, [](Project &p) { p.Qe_Totalyta = 0; }},
        {"factor that is no number", 2, 1, {"0.5x", "30"}, [](Project &) {}},
        {"subtype without a rule", 2, 6, {"0.5", "30"}, [](Project &) {}},
        {"type 0", 0, 0, {}, [](Project &) {}},
        {"type 18", 18, 1, {}, [](Project &) {}},
        {"heating subtype 2", 8, 2, {}, [](Project &) {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Building b;
        c.setUp(b.p());
        // Copied after setUp, since the row's own change would otherwise count as a difference.
        const Project before = b.p();
        TotalAnalysClass a;
        measure(a, c.typ, c.sub, c.data);
        const MeasureApplyResult r = apply(a, b);
        EXPECT_EQ(r.ApplyOk, 0);
        EXPECT_FALSE(r.ApplyErrorText.empty());
        EXPECT_EQ(b.p(), before);
        StoreApplyResult(a, 1, r);
        EXPECT_EQ(a.ApplyOk[1], 0);
        EXPECT_EQ(a.ApplyErrorText[1], r.ApplyErrorText);
    }
}

// Only the type and subtype decide here: the fields are all empty, and even so the known pairs may
// run. An empty text means yes, otherwise it says why not.
TEST(ApplyingMeasures, MeasuresCheckedBeforeARun) {
    const struct {
        int typ, sub;
        bool runs;
    } cases[] = {{1, 1, true},  {2, 5, true},  {2, 6, false},  {0, 0, false},  {18, 1, false}, {6, 777, true},
                 {6, 7, false}, {8, 1, true},  {8, 2, false},  {13, 2, true},  {14, 3, false}, {15, 4, true},
                 {16, 4, true}, {17, 1, true}, {17, 2, false}, {10, 3, false}, {11, 4, true}};
    for (const auto &c : cases) {
        TotalAnalysClass a;
        measure(a, c.typ, c.sub, {});
        const std::string text = PrepareMeasureForRun(a, 1);
        EXPECT_EQ(text.empty(), c.runs) << c.typ << ":" << c.sub << " " << text;
        EXPECT_EQ(a.ÅtgärdAt(1).typ, c.typ); // the measure keeps its type and subtype
        EXPECT_EQ(a.ÅtgärdAt(1).UnderTyp, c.sub);
    }
}

// SetTotalAnalysFaktorer applies the measure and stores the result in the same slot. The old error
// text is planted first, because a success has to wipe it and not just set ApplyOk.
TEST(ApplyingMeasures, ManualMeasureChangesNothingAndClearsTheOldError) {
    Building b;
    const Project before = b.p();
    TotalAnalysClass a;
    a.ApplyErrorText[1] = "förra gången";
    measure(a, 1, 1, {"10", "0", "0"});
    const MeasureApplyResult r = SetTotalAnalysFaktorer(a, 1, b.doc.parts(), {});
    EXPECT_EQ(r.ApplyOk, 1);
    EXPECT_EQ(a.ApplyOk[1], 1);
    EXPECT_EQ(a.ApplyErrorText[1], "");
    EXPECT_EQ(b.p(), before);
}

// Takes the solar measures from the ready-made packages, slot 10 for offices and slots 12 and 13
// for dwellings, and applies each to a building of its own. The project must come out equal to its
// copy, as the new unit belongs to the heat supply, which lies outside the project.
TEST(ApplyingMeasures, PackagedSolarMeasuresAddUnitsAndLeavePersonHeat) {
    for (bool office : {true, false}) {
        SCOPED_TRACE(office ? "office" : "dwelling");
        TotalAnalysClass a;
        if (office)
            a.Set_Kontor_Nybyggnation(300);
        else
            a.Set_Flerbostadshus_Nybyggnation(300);
        const std::vector<int> solar = office ? std::vector<int>{10} : std::vector<int>{12, 13};
        for (int n : solar) {
            Building b;
            Project &p = b.p();
            p.Ll_Max_rumstyper = 1;
            // A value other than 0, so that clearing the person heat by mistake would be noticed.
            p.Lv_Load(1, 4, 1, 1, 1) = 7;
            units(*b.doc.HeatSupply, {"Fjärrvärme"});
            MeasureApplyInputs in;
            in.lastHotWater = 25;
            in.lastElectricity = 30;
            const Project before = p;
            const MeasureApplyResult r = SetTotalAnalysFaktorer(a, n, b.doc.parts(), in);
            ASSERT_EQ(r.ApplyOk, 1) << n << " " << r.ApplyErrorText;
            EXPECT_EQ(p, before) << n; // person heat and everything else of the building kept
            EXPECT_EQ(b.doc.HeatSupply->UnitNr, 2) << n;
            EXPECT_EQ(b.doc.HeatSupply->Unit(2)->Name, "Fjärrvärme") << n;
        }
    }
}

} // namespace
} // namespace qel
