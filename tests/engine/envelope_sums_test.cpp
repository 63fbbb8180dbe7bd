// Envelope sums and UA values against a hand calculation on a small house.
#include "engine/envelope_sums.h"

#include "construction/um_class.h"
#include "platform/vb.h"
#include "project/project_model.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using qel::EnvelopeSums;

// Roof 100 m² (U 0.2) with 4 m² of roof windows (U 1.5); facades S 60, E 40, W 40, N 60 m² (U 0.3)
// with windows of U 1.2 of 12, 6, 6, 4 m², a 2 m² door of U 1.0 to the south and of U 2.0 to the west;
// a base of 100 m² (U 0.25); storeys of 50 m², two of them.
std::unique_ptr<qel::Project> smallHouse() {
    auto p = std::make_unique<qel::Project>();
    p->Qe_Roof(0) = 100;
    p->Qe_Roof(2) = 0.2f;
    p->Qe_Roof(3) = 4;
    p->Qe_Roof(6) = 1.5f;
    const float wall[4] = {60, 40, 40, 60};
    const float window[4] = {12, 6, 6, 4};
    for (int f = 0; f <= 3; ++f) {
        p->Qe_Wall(f, 0) = wall[f];
        p->Qe_Wall(f, 2) = 0.3f;
        p->Qe_Window(f, 0) = window[f];
        p->Qe_Window(f, 2) = 1.2f;
    }
    p->Qe_PortArea(0) = 2;
    p->Qe_PortUVal(0) = 1.0f;
    p->Qe_PortArea(2) = 2;
    p->Qe_PortUVal(2) = 2.0f;
    p->Qe_Base(0) = 100;
    p->Qe_Base(2) = 0.25f;
    p->Qe_Floor(0) = 50;
    p->Qe_Floor(3) = 2;
    return p;
}

TEST(EnvelopeSumsStep, EnclosingAndStorageAreasOfTheSmallHouse) {
    const auto p = smallHouse();
    EnvelopeSums s;
    qel::CalcEnvelopeSums(*p, s);
    EXPECT_FLOAT_EQ(s.Qe_TotalOmgivningsyta, 100 + 200);
    // 200 m² of facades, then 50 whole m² each adding both faces of 2 storeys.
    EXPECT_FLOAT_EQ(s.StorageSurfaceArea, 200 + 50 * 2 * 2);
}

TEST(EnvelopeSumsStep, OnlyTheWholeSquareMetresOfTheStoreyCount) {
    struct Case {
        float storeyArea;
        float expected; // m², with 200 m² of facades and 2 storeys
    };
    const Case cases[] = {{0.0f, 200}, {0.99f, 200}, {1.0f, 204}, {2.5f, 208}, {-5.0f, 200}};
    for (const Case &c : cases) {
        auto p = smallHouse();
        p->Qe_Floor(0) = c.storeyArea;
        EnvelopeSums s;
        qel::CalcEnvelopeSums(*p, s);
        EXPECT_FLOAT_EQ(s.StorageSurfaceArea, c.expected) << "storey area " << c.storeyArea;
    }
}

TEST(EnvelopeSumsStep, StoreyAreaThatNoCounterReachesIsAnOverflow) {
    auto p = smallHouse();
    p->Qe_Floor(0) = 1e12f;
    EnvelopeSums s;
    s.StorageSurfaceArea = 7;
    EXPECT_THROW(qel::CalcEnvelopeSums(*p, s), vb::Overflow);
    EXPECT_FLOAT_EQ(s.StorageSurfaceArea, 7);
}

// Each overflow names the inputs its sum is worked out of: values each far beyond a building's, which
// the run's range check refuses before the step, planted here into the step itself.
TEST(EnvelopeSumsStep, AnOverflowNamesTheInputsOfItsSum) {
    struct Case {
        const char *what;
        std::function<void(qel::Project &)> plant;
        bool buildingUA; // the step that overflows: the building's UA, else the envelope sums
        const char *inputs;
    };
    constexpr const char *kEnvelopeInputs = "the envelope summary's parts with Qe_Wall, Qe_Window, Qe_PortArea, "
                                            "Qe_PortUVal, Qe_Roof, Qe_Base and Qe_Totalyta";
    const Case cases[] = {
        {"a storey no counter reaches", [](qel::Project &p) { p.Qe_Floor(0) = 1e12f; }, false, "Qe_Floor(0)"},
        {"a roof and a wall beyond a Single together",
         [](qel::Project &p) {
             p.Qe_Roof(0) = 3e38f;
             p.Qe_Wall(2, 0) = 3e38f;
         },
         false, "Qe_Roof(0) + Qe_Wall(0..3, 0)"},
        // Both factors within a Single, their product not: the envelope summary, which works out each
        // facade's net area and UA first, names what it is worked out of.
        {"an east window's UA",
         [](qel::Project &p) {
             p.Qe_Window(1, 0) = 1e4f;
             p.Qe_Window(1, 2) = 1e36f;
         },
         true, kEnvelopeInputs},
        {"a west door's UA",
         [](qel::Project &p) {
             p.Qe_PortArea(3) = 1e30f;
             p.Qe_PortUVal(3) = 1e30f;
         },
         true, kEnvelopeInputs},
    };
    for (const Case &c : cases) {
        auto p = smallHouse();
        c.plant(*p);
        EnvelopeSums s;
        qel::UmClass um;
        try {
            if (c.buildingUA)
                qel::CalcBuildingUA(*p, um, {}, s);
            else
                qel::CalcEnvelopeSums(*p, s);
            ADD_FAILURE() << c.what << ": no overflow";
        } catch (const vb::Overflow &e) {
            ASSERT_NE(e.inputs(), nullptr) << c.what;
            EXPECT_STREQ(e.inputs(), c.inputs) << c.what;
        }
    }
}

TEST(BuildingUAStep, ElementsOfTheSmallHouseByHand) {
    const auto p = smallHouse();
    qel::UmClass um;
    EnvelopeSums s;
    s.UAByDirection[7] = 3.5f; // the controlled part's, set by the driver
    qel::CalcBuildingUA(*p, um, {}, s);
    const auto &ua = s.UAByDirection;
    // Net opaque: (gross - windows - doors) x 0.3.
    EXPECT_FLOAT_EQ(ua[0], 46 * 0.3f);
    EXPECT_FLOAT_EQ(ua[1], 34 * 0.3f);
    EXPECT_FLOAT_EQ(ua[2], 32 * 0.3f);
    EXPECT_FLOAT_EQ(ua[3], 56 * 0.3f);
    EXPECT_FLOAT_EQ(ua[4], 96 * 0.2f + 4 * 1.5f); // roof with its windows
    EXPECT_FLOAT_EQ(ua[5], 100 * 0.25f);          // base
    EXPECT_NEAR(ua[6], 13.8 + 10.2 + 9.6 + 16.8 + 25.2, 1e-4);
    EXPECT_FLOAT_EQ(ua[7], 3.5f);
    EXPECT_FLOAT_EQ(ua[9], 12 * 1.2f + 2 * 1.0f);
    EXPECT_FLOAT_EQ(ua[10], 6 * 1.2f);
    EXPECT_FLOAT_EQ(ua[11], 6 * 1.2f + 2 * 2.0f);
    EXPECT_FLOAT_EQ(ua[12], 4 * 1.2f);
    EXPECT_NEAR(ua[8], 16.4 + 7.2 + 11.2 + 4.8, 1e-4);
}

TEST(BuildingUAStep, BridgesOfAFacadeCountInItsNetUA) {
    const auto p = smallHouse();
    qel::UmClass um;
    // Three occurrences of a 2 m bridge of 0.1 W/(m·K) on the north facade (part 4).
    um.setLength_Bridge_Nr(1);
    um.setLength_Bridge_Uvalue(1, 0.1f);
    um.setLength_Bridge_Length(1, 2);
    um.setLength_Bridge_Meas(1, 0);
    um.setLength_Bridge_NumberPerDirection(4, 1, 3);
    EnvelopeSums s;
    qel::CalcBuildingUA(*p, um, {}, s);
    EXPECT_FLOAT_EQ(s.UAByDirection[3], 56 * 0.3f + 0.6f);
    EXPECT_NEAR(s.UAByDirection[6], 75.6 + 0.6, 1e-4);
}

TEST(BuildingUAStep, ParametricStudyScalesBeforeTheLowLimit) {
    struct Case {
        float factor;
        double expected; // W/K
    };
    // 75.6 x 0.001 lies below 0.1, so the base's UA takes its place.
    const Case cases[] = {{1.0f, 75.6}, {0.5f, 37.8}, {0.001f, 25.0}};
    for (const Case &c : cases) {
        const auto p = smallHouse();
        qel::UmClass um;
        EnvelopeSums s;
        qel::CalcBuildingUA(*p, um, {1, c.factor}, s);
        EXPECT_NEAR(s.UAByDirection[6], c.expected, 1e-4) << "factor " << c.factor;
    }
    // Without the study switch the factor is not applied.
    const auto p = smallHouse();
    qel::UmClass um;
    EnvelopeSums s;
    qel::CalcBuildingUA(*p, um, {0, 0.5f}, s);
    EXPECT_NEAR(s.UAByDirection[6], 75.6, 1e-4);
}

TEST(BuildingUAStep, LowTransmissionTakesTheBaseUANotTheLimit) {
    auto p = smallHouse();
    for (int f = 0; f <= 3; ++f)
        p->Qe_Wall(f, 2) = 0;
    p->Qe_Roof(2) = 0;
    p->Qe_Roof(6) = 0;
    qel::UmClass um;
    EnvelopeSums s;
    qel::CalcBuildingUA(*p, um, {}, s);
    EXPECT_FLOAT_EQ(s.UAByDirection[6], 25);
}

TEST(BuildingUAStep, MarkedEnvelopeWithoutIntegratedUAGetsTheSmallValues) {
    const auto p = smallHouse();
    qel::UmClass um; // no bridges: the summary reports 0
    EnvelopeSums s;
    s.UAByDirection.fill(9);
    s.UAByDirection[6] = -1.0f;
    qel::CalcBuildingUA(*p, um, {}, s);
    const auto &ua = s.UAByDirection;
    EXPECT_EQ(ua[0], 0);
    for (int i = 1; i <= 4; ++i)
        EXPECT_FLOAT_EQ(ua[i], 0.002f) << i;
    EXPECT_FLOAT_EQ(ua[6], 0.1f);
    EXPECT_EQ(ua[8], 0);
    for (int i : {5, 7, 9, 10, 11, 12})
        EXPECT_EQ(ua[i], 9) << i;
}

TEST(BuildingUAStep, MarkedEnvelopeWithIntegratedUAIsCalculated) {
    const auto p = smallHouse();
    qel::UmClass um;
    um.setLength_Bridge_Nr(1);
    um.setLength_Bridge_Uvalue(1, 0.1f);
    um.setLength_Bridge_Length(1, 2);
    um.setLength_Bridge_NumberPerDirection(4, 1, 3);
    EnvelopeSums s;
    s.UAByDirection[6] = -1.0f;
    qel::CalcBuildingUA(*p, um, {}, s);
    EXPECT_NEAR(s.UAByDirection[6], 76.2, 1e-4);
}

} // namespace
