// The compliance settings through a project file: the fifteen settings by their own numbers 0 to 14, the
// category, zone and flow choices, the edition of a new project and the edition a stored value opens.
#include "compliance/compliance_rules.h"
#include "project/default_projects.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "project_test_support.h"
#include "startup/open_project_files.h"

#include <gtest/gtest.h>

namespace {

using namespace qel;
using qeltest::ProjectFileTest;

// Puts compliance settings into the current project, saves it, starts a new project and reads the
// file back, so that what is found afterwards has come through the file. requirementSetting gives
// access to a setting for both reading and writing, and editionOnLoad turns the stored edition
// value into the edition that opens. The last test needs no file: it applies the start settings to
// a bare Project.
class ComplianceSettingsFile : public ProjectFileTest {};

TEST_F(ComplianceSettingsFile, EverySettingSurvivesSavingAndReading) {
    NewProject(0);
    EXPECT_EQ(compliance::requirementSetting(project(), compliance::kEditionElement), 4.0f)
        << "a new project uses BBR 21";
    EXPECT_EQ(compliance::editionOnLoad(compliance::requirementSetting(project(), 4)), compliance::Bbr21);
    // element k holds 10 + k; the zone option 1 (zone II of the 2008 zoning)
    for (int k = 0; k <= 14; ++k)
        compliance::requirementSetting(project(), k) = static_cast<float>(10 + k);
    // Must follow the loop, which writes 10 + k to this element too. The check after the read
    // makes the same exception.
    compliance::requirementSetting(project(), compliance::kZoneElement) = 1;
    project().BbrTable(0) = 3;
    project().BbrTable(1) = 2;
    project().BbrTable(2) = 1;
    const std::string file = path("compliance.qel");
    project().Ps_AktuelProjectFile = file;
    ASSERT_TRUE(SaveProjectFile());

    // Without this reset the values set above would still be in memory, and the comparisons would
    // pass even if the file held none of them.
    NewProject(0);
    ASSERT_EQ(ReadProjectFile(file, 0), 1);
    ASSERT_EQ(projectGlobals().ProjectReadFailed, 0) << (warnings.empty() ? "" : warnings.back());
    for (int k = 0; k <= 14; ++k) {
        const float expected = k == compliance::kZoneElement ? 1.0f : static_cast<float>(10 + k);
        EXPECT_EQ(compliance::requirementSetting(project(), k), expected) << k;
    }
    // the project keeps element k at k + 1
    EXPECT_EQ(project().BbrRequirement(1), 10.0f);
    // Element 14 was given 10 + 14 = 24, so the shift by one holds at the top end as well.
    EXPECT_EQ(project().BbrRequirement(15), 24.0f);
    EXPECT_EQ(project().BbrTable(0), 3);
    EXPECT_EQ(project().BbrTable(1), 2);
    EXPECT_EQ(project().BbrTable(2), 1);
    // a stored edition of 14 opens BBR 22
    EXPECT_EQ(compliance::editionOnLoad(compliance::requirementSetting(project(), 4)), compliance::Bbr22);
    // With the shift by one, -1 would land on index 0 of BbrRequirement, yet it is refused just
    // like 15.
    EXPECT_THROW(compliance::requirementSetting(project(), 15), vb::SubscriptOutOfRange);
    EXPECT_THROW(compliance::requirementSetting(project(), -1), vb::SubscriptOutOfRange);
}

TEST_F(ComplianceSettingsFile, StoredEditionsOpenAsSaved) {
    struct Case {
        float stored;
        int opens;
    };
    // Different stored values can open the same edition: 7 and -1 here, and 14 in the test above,
    // all give Bbr22.
    const Case cases[] = {
        {7, compliance::Bbr22}, {6, compliance::Estonia}, {0, compliance::Bbr15}, {-1, compliance::Bbr22}};
    for (const Case &c : cases) {
        NewProject(0);
        compliance::requirementSetting(project(), compliance::kEditionElement) = c.stored;
        const std::string file = path("edition.qel");
        project().Ps_AktuelProjectFile = file;
        ASSERT_TRUE(SaveProjectFile());
        // A new project stores 4, which opens Bbr21. No case expects that edition, so a value that
        // the read did not bring in cannot pass.
        NewProject(0);
        ASSERT_EQ(ReadProjectFile(file, 0), 1);
        EXPECT_EQ(compliance::editionOnLoad(compliance::requirementSetting(project(), 4)), c.opens)
            << c.stored;
    }
}

TEST(ComplianceStartSettings, TheEditionHelpAndUnitDataSwitches) {
    Project p;
    compliance::setStartSettings(p);
    EXPECT_EQ(compliance::requirementSetting(p, 4), 1.0f);
    EXPECT_EQ(compliance::requirementSetting(p, 8), 1.0f);
    EXPECT_EQ(compliance::requirementSetting(p, 9), 1.0f);
    EXPECT_EQ(compliance::requirementSetting(p, 3), 0.0f) << "the installed power is not touched";
    // Replaces the edition that the start settings chose: element 4 goes from 1 to 4, the value
    // NewProject leaves in the first test.
    compliance::setNewProjectSettings(p);
    EXPECT_EQ(compliance::requirementSetting(p, 4), 4.0f);
}

} // namespace
