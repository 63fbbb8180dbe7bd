#include "analysis/measure_costs.h"

#include <gtest/gtest.h>

#include <string>

namespace qel {
namespace {

// Floor 1500 m², facades 100 m² each with 10 m² of windows, roof 250 m², slab 200 m².
MeasureAreas building() {
    // wall and window list the four facades in the same order. The windows lie inside the wall
    // area, so one facade has 100 - 10 = 90 m² net and all four have 360 m².
    MeasureAreas a;
    a.Totalyta = 1500;
    a.wall = {100, 100, 100, 100};
    a.window = {10, 10, 10, 10};
    a.roof = 250;
    a.slab = 200;
    return a;
}

// A facade measure on the south and west facades, half of them.
TotalAnalysÅtgärdClass facadeMeasure() {
    TotalAnalysÅtgärdClass m;
    m.typ = 2;
    m.UnderTyp = 1;
    // Slots 1 to 4 are south, east, west and north; slot 0 is none of them. With Andel below, the
    // treated net wall is (90 + 90) × 0.5 = 90 m².
    m.fasad = {1, 1, 0, 1, 0};
    m.Andel = 0.5f;
    m.kostnad = 10;
    // A negative running cost is a saving, and its sign has to survive the conversion.
    m.DriftKostnad = -2;
    return m;
}

// Units that name a building part use the whole part, whatever the measure treats: unit 4 gives 4
// × 90 = 360. Unit 8 follows the facades and the share. Unit 9 keeps factor 1 although its area is
// 1500 / 75 = 20 apartments. An unknown unit has factor -1, so a cost of 10 comes out as -10, not
// 0.
TEST(MeasureCosts, InvestmentUnits) {
    const struct {
        int unit;
        const char *label;
        float factor, area;
    } cases[] = {
        {-1, "Ej tillgänlig index (-1)", -1, 0},
        {0, "kr", 1, 1},
        {1, "kkr", 1000, 1},
        {2, "Mkr", 1000000, 1},
        {3, "kr/m² golvarea (BTA)", 1500, 1500},
        {4, "kr/m² fasadarea", 360, 360},
        {5, "kr/m² takarea", 250, 250},
        {6, "kr/m² grundplattans area", 200, 200},
        {7, "kr/m² fönsterarea", 40, 40},
        {8, "kr/m² åtgärdad area", 90, 90}, // half of the net south and west facades
        {9, "kr/lägenhet", 1, 20},          // apartments of 75 m²
        {10, "kr/m² solceller/solfångare", 0, 0},
        {11, "Ej tillgänlig index (11)", -1, 0},
        {16, "Ej tillgänlig index (16)", -1, 0},
    };
    const MeasureAreas a = building();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.unit);
        TotalAnalysÅtgärdClass m = facadeMeasure();
        EXPECT_EQ(KostnadsLabelI(c.unit), c.label);
        EXPECT_FLOAT_EQ(NormKostnadsFaktorI(m, c.unit, a), c.factor);
        EXPECT_FLOAT_EQ(NormKostnadI(m, c.unit, a), c.factor * 10);
        EXPECT_FLOAT_EQ(NormAreaI(m, c.unit, a), c.area);
        m.KostnadSort = static_cast<std::int16_t>(c.unit);
        EXPECT_FLOAT_EQ(TotalKostnad(m, a), c.factor * 10);
    }
}

// Unlike the investment units, those that name a part count just the treated share: unit 10 gives
// 90 where investment unit 4 gives 360. Units 17 to 23 repeat 10 to 16 with 12 times the factor, a
// monthly price made yearly, while the area stays: 90 × 12 = 1080. Units 24 and 25 give factor 0,
// but -1 and 26 give -1.
TEST(MeasureCosts, RunningCostUnits) {
    const struct {
        int unit;
        const char *label;
        float factor, area;
    } cases[] = {
        {-1, "Ej tillgänlig index (-1)", -1, 0},
        {0, "Kr/År", 1, 1},
        {1, "Kkr/År", 1000, 1},
        {2, "Mkr/År", 1000000, 1},
        {3, "Kr/Månad", 12, 1},
        {4, "Kkr/Månad", 12000, 1},
        {5, "kr/år.m² BTA", 1500, 1500},
        {6, "kr/månad.m² BTA", 18000, 1500},
        {7, "kr/år.m² arbetad area", 90, 90},
        {8, "kkr/år.m² arbetad area", 90000, 90},
        {9, "kr/månad.m² arbetad area", 1080, 90},
        {10, "kr/m² fasadarea per år", 90, 90},
        {11, "kr/m² takarea per år", 125, 125},
        {12, "kr/m² grundplattans area per år", 100, 100},
        {13, "kr/m² fönsterarea per år", 10, 10},
        {14, "kr/m² åtgärdad area per år", 750, 750},
        {15, "kr/lägenhet per år", 750, 750},
        {16, "kr/m² solceller/solfångare per år", 750, 750},
        {17, "kr/m² fasadarea per månad", 1080, 90},
        {18, "kr/m² takarea per månad", 1500, 125},
        {19, "kr/m² grundplattans area per månad", 1200, 100},
        {20, "kr/m² fönsterarea per månad", 120, 10},
        {21, "kr/m² åtgärdad area per månad", 9000, 750},
        {22, "kr/lägenhet per månad", 9000, 750},
        {23, "kr/m² solceller/solfångare per månad", 9000, 750},
        {24, "Ej tillgänlig index (11) per månad", 0, 0},
        {25, "Ej tillgänlig index (25)", 0, 0},
        {26, "Ej tillgänlig index (26)", -1, 0},
    };
    const MeasureAreas a = building();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.unit);
        TotalAnalysÅtgärdClass m = facadeMeasure();
        EXPECT_EQ(DriftKostnadsLabelI(c.unit), c.label);
        EXPECT_FLOAT_EQ(NormDriftKostnadsFaktorI(m, c.unit, a), c.factor);
        EXPECT_FLOAT_EQ(NormDriftAreaI(m, c.unit, a), c.area);
        m.DriftKostnadSort = static_cast<std::int16_t>(c.unit);
        EXPECT_FLOAT_EQ(NormDriftKostnad(m, a), -2 * c.factor);
    }
}

// Unit 8 asks for the area that the measure treats, so the answer depends on typ. Types 13 and 14
// with subtype 1 take it from Data(1) and ignore Andel, which is why 40 stays 40.
TEST(MeasureCosts, TreatedAreaPerType) {
    const struct {
        int typ, sub;
        const char *d1;
        float area;
    } cases[] = {
        {1, 1, "", 0},     {2, 1, "", 90}, // (100 - 10) on two facades, half
        {3, 1, "", 10},                    // 10 m² of windows on two facades, half
        {4, 1, "", 125},                   // roof, half
        {5, 1, "", 100},                   // slab, half
        {6, 1, "", 750},                   // floor, half
        {7, 1, "", 750},                   //
        {8, 1, "", 750},                   //
        {9, 1, "", 750},                   //
        {10, 1, "", 750},                  //
        {11, 1, "", 750},                  //
        {12, 1, "", 10},                   // windows
        {13, 1, "40", 40}, {14, 1, "40", 40},
        {15, 1, "", 750},  {16, 1, "", 275}, // (two facades 200 + roof 250 + half the slab 100) × 0.5
        {17, 1, "", 0},
    };
    const MeasureAreas a = building();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typ);
        TotalAnalysÅtgärdClass m = facadeMeasure();
        m.typ = static_cast<std::int16_t>(c.typ);
        m.UnderTyp = static_cast<std::int16_t>(c.sub);
        // Ground comes on top of Andel in type 16: 200 × 0.5 × 0.5 = 50 of the 275 m². Type 5
        // gives 100, so just one of the two halves counts there.
        m.Ground = 0.5f;
        m.SetData(1, c.d1);
        EXPECT_FLOAT_EQ(NormAreaI(m, 8, a), c.area);
    }
}

// Subtype 1 states the area itself and subtype 2 a percentage of the present use to cover. Both
// are capped by freeRoof: 500 m² wanted against 237 free gives 237. Another subtype gives area 0
// and an error text.
TEST(MeasureCosts, SolarAreasWithOneYield) {
    MeasureAreas a;
    a.Totalyta = 1000;
    a.lastHotWater = 20000;
    a.lastElectricity = 50;
    const struct {
        int typ, sub;
        const char *d1;
        float freeRoof, area;
        const char *error;
    } cases[] = {
        {13, 1, "30", 999999, 30, ""},
        {13, 2, "50", 999999, 20, ""},   // 20000 × 1000 / 1000 / 500 × 50 / 100
        {14, 2, "100", 999999, 500, ""}, // 100 % of 50 kWh/m² on 1000 m² at 100 kWh/m² of cells
        {14, 1, "12,5", 999999, 12.5f, ""},
        {13, 3, "30", 999999, 0, "Fel undertyp"},
        {14, 5, "30", 999999, 0, "Fel undertyp"},
        // The free roof limits what is covered and paid for.
        {14, 2, "100", 237, 237, ""},
        {13, 1, "30", 12, 12, ""},
        {13, 2, "50", 20, 20, ""},
        {14, 1, "30", 0, 0, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.typ) + ":" + std::to_string(c.sub) + " roof " +
                     std::to_string(c.freeRoof));
        // The areas are shared by all cases, so the cap must be set anew for each or it would
        // carry over.
        a.freeRoof = c.freeRoof;
        TotalAnalysÅtgärdClass m;
        m.typ = static_cast<std::int16_t>(c.typ);
        m.UnderTyp = static_cast<std::int16_t>(c.sub);
        m.SetData(1, c.d1);
        std::string error;
        EXPECT_FLOAT_EQ(SolarMeasureArea(m, a, &error), c.area);
        EXPECT_EQ(error, c.error);
        // Unit 10 prices the solar area after the cap: 3 × 237 = 711, not 3 × 500.
        m.KostnadSort = 10;
        m.kostnad = 3;
        EXPECT_FLOAT_EQ(TotalKostnad(m, a), 3 * c.area);
        EXPECT_FLOAT_EQ(m.ÅtgärdadArea, c.area);
    }
}

} // namespace
} // namespace qel

namespace qel {
namespace {

// CalcArea numbers KostnadSort differently from NormAreaI: the floor is 1 here and 3 there. Unit 3
// is the whole envelope, 400 + 250 + 200 = 850. Units 0 and 10 give 0 silently, 8 and 9 give 0
// with a message.
TEST(MeasureCosts, AreaByInvestmentUnit) {
    const struct {
        int unit;
        float area;
        bool message;
    } cases[] = {{0, 0, false},  {1, 1500, false}, {2, 360, false}, {3, 850, false},
                 {4, 90, false}, {5, 40, false},   {6, 250, false}, {7, 200, false},
                 {8, 0, true},   {9, 0, true},     {10, 0, false}};
    const MeasureAreas a = building();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.unit);
        TotalAnalysÅtgärdClass m = facadeMeasure();
        m.KostnadSort = static_cast<std::int16_t>(c.unit);
        std::string message;
        EXPECT_FLOAT_EQ(CalcArea(m, 0, a, &message), c.area);
        EXPECT_EQ(message.empty(), !c.message);
        // KostnadSort has no effect here: even unit 3 gives 0 instead of 850.
        EXPECT_FLOAT_EQ(CalcArea(m, 1, a), 0); // any other index takes unit 0
    }
}

} // namespace
} // namespace qel
