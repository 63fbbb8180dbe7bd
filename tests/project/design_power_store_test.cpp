// The design-power window's stored groups: both units kept, a zero floor area guarded, and the groups
// surviving a save and a read of the project file.
#include "heatsupply/design_power_store.h"
#include "project/default_projects.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "project_test_support.h"
#include "startup/open_project_files.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace qel;
using namespace qel::heat;

// Hands out the project's own fields, not copies: the tests pass the result on as a temporary and
// then read the stored numbers from p. The fields are matched by position, so their order must
// follow the members of DesignPowerGroups.
DesignPowerGroups groupsOf(Project &p) {
    return {p.DimEffValues,  p.DimEffValues2, p.DimEffValues3,   p.DimEffValues4,
            p.DimEffValues5, p.Qe_Totalyta,   p.DimWholeBuilding};
}

TEST(DesignPowerStore, GiveDataKeepsBothUnits) {
    struct Case {
        const char *what;
        std::int16_t sort;
        float data, area;
        float perM2, total; // -1: left as it was
        bool converted;
    };
    // W/m² is kW × 1000 / area: 20 kW on 400 m² gives 50. Without an area that quotient does not
    // exist, so the W/m² slot keeps its -1 and the result is false. The other way round, 5 W/m² on
    // 0 m² is a valid 0 kW and counts as converted.
    const Case cases[] = {
        {"5 kW on 1000 m²", 1, 5.0f, 1000.0f, 5.0f, 5.0f, true},
        {"5 W/m² on 1000 m²", 0, 5.0f, 1000.0f, 5.0f, 5.0f, true},
        {"20 kW on 400 m²", 1, 20.0f, 400.0f, 50.0f, 20.0f, true},
        {"kW on no area", 1, 5.0f, 0.0f, -1.0f, 5.0f, false},
        {"W/m² on no area", 0, 5.0f, 0.0f, 5.0f, 0.0f, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        for (int dayPart = 0; dayPart < 2; ++dayPart) {
            DesignPowerGroup m;
            // Slots 0 and 1 hold W/m² for the two day parts, slots 2 and 3 the totals in kW. No
            // case yields -1, so a slot that was not written stays visible.
            for (int k = 0; k <= 3; ++k)
                m(k) = -1.0f;
            EXPECT_EQ(GiveData(m, dayPart, c.data, c.sort, c.area), c.converted);
            EXPECT_FLOAT_EQ(m(dayPart), c.perM2);
            EXPECT_FLOAT_EQ(m(dayPart + 2), c.total);
            // The other day part is not touched.
            EXPECT_FLOAT_EQ(m(1 - dayPart), -1.0f);
            EXPECT_FLOAT_EQ(m(3 - dayPart), -1.0f);
        }
    }
}

TEST(DesignPowerStore, RecoveryPowerIsTheFlowTimesTheAirsHeatTimesTheRise) {
    // 0.5 l/s·m² warmed 30 K: 0.5 × 1.2156 × 30 W/m²; 500 l/s for the building the same in kW.
    EXPECT_FLOAT_EQ(recoveryPower(0.5f, 30.0f, false), 18.234f);
    EXPECT_FLOAT_EQ(recoveryPower(500.0f, 30.0f, true), 18.234f);
    EXPECT_FLOAT_EQ(recoveryPower(0.5f, 0.0f, false), 0.0f);
}

class DesignPowerFile : public qeltest::ProjectFileTest {};

TEST_F(DesignPowerFile, TheGroupsMapByMeaningAndSurviveASaveAndARead) {
    NewProject(0);
    Project &p = project();
    // On 1000 m² a power has the same number in both units, 5 kW × 1000 / 1000 = 5 W/m², so the
    // numbers expected below are the shown ones in either column.
    p.Qe_Totalyta = 1000.0f;
    p.DimWholeBuilding = 1;
    DesignPowerShown shown;
    // Ten different numbers, 1 to 10, so a group or day part stored in another's place shows.
    for (int i = 0; i < 2; ++i) {
        shown.ownGain[i] = 1.0f + static_cast<float>(i);
        shown.gainSum[i] = 3.0f + static_cast<float>(i);
        shown.buildingPower[i] = 5.0f + static_cast<float>(i);
        shown.ventPower[i] = 7.0f + static_cast<float>(i);
        shown.recoveryPower[i] = 9.0f + static_cast<float>(i);
    }
    ASSERT_TRUE(storeDesignPower(groupsOf(p), shown));
    // Whole building in kW: column 1 as shown, column 0 in W/m² (kW on 1000 m² is W/m²).
    EXPECT_FLOAT_EQ(p.DimEffValues2(designPowerSlot(1, 1)), 4.0f);
    EXPECT_FLOAT_EQ(p.DimEffValues3(designPowerSlot(0, 0)), 5.0f);
    EXPECT_FLOAT_EQ(p.DimEffValues4(designPowerSlot(1, 0)), 8.0f);
    EXPECT_FLOAT_EQ(p.DimEffValues5(designPowerSlot(0, 1)), 9.0f);
    // A copy, because p refers to the open project, which NewProject and the read go on to change.
    const Project before = p;

    p.Ps_AktuelProjectFile = path("design.qel");
    ASSERT_TRUE(SaveProjectFile()) << (warnings.empty() ? "" : warnings.back());
    NewProject(0);
    ASSERT_EQ(ReadProjectFile(path("design.qel"), 0), 1);
    const Project &after = project();
    EXPECT_EQ(after.DimEffValues, before.DimEffValues);
    EXPECT_EQ(after.DimEffValues2, before.DimEffValues2);
    EXPECT_EQ(after.DimEffValues3, before.DimEffValues3);
    EXPECT_EQ(after.DimEffValues4, before.DimEffValues4);
    EXPECT_EQ(after.DimEffValues5, before.DimEffValues5);
}

TEST(DesignPowerStore, AZeroAreaStoresTheGivenUnitOnly) {
    Project p;
    p.Qe_Totalyta = 0.0f;
    p.DimWholeBuilding = 1;
    DesignPowerShown shown;
    shown.buildingPower[0] = 5.0f;
    // The false reports the missing W/m² figure, yet the kW column is stored. Dividing 5 kW by 0
    // m² would leave an infinity in column 0.
    EXPECT_FALSE(storeDesignPower(groupsOf(p), shown));
    EXPECT_FLOAT_EQ(p.DimEffValues3(designPowerSlot(0, 1)), 5.0f);
    EXPECT_FLOAT_EQ(p.DimEffValues3(designPowerSlot(0, 0)), 0.0f);
    EXPECT_TRUE(std::isfinite(p.DimEffValues3(designPowerSlot(0, 0))));
}

} // namespace
