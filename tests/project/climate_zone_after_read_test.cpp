// Reading a project: a project without a building-regulation climate zone takes the zone of its site, not
// the zone of the project open before, and one with a zone keeps it.
#include "climate/climate_globals.h"
#include "climate/climate_zone.h"
#include "project/default_projects.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "project_test_support.h"
#include "startup/open_project_files.h"

#include <gtest/gtest.h>

namespace {

using namespace qel;
using qeltest::ProjectFileTest;

class ClimateZoneAfterRead : public ProjectFileTest {};

TEST_F(ClimateZoneAfterRead, AProjectWithoutAZoneTakesItsSitesZone) {
    struct Case {
        std::int32_t site;
        float zoneChoice;  // in the file: 2, 1, 0 zones 1, 2, 3; 4 none
        std::int16_t zone; // BbrVersion after the read
        float zoneChoiceAfterRead;
    };
    const Case cases[] = {
        {37411, 4, 1, 2},                                     // northern site
        {37440, 4, 2, 1}, {37449, 4, 3, 0}, {37443, 4, 0, 4}, // a site the table gives no zone
        {37404, 4, 0, 4},                                     // a site the table leaves out
        {37411, 0, 3, 0},                                     // the file's own zone stands
    };
    for (const Case &c : cases) {
        NewProject(0);
        ASSERT_TRUE(climate().ProjectClimate);
        climate().ProjectClimate->SiteNr = c.site; // the file names the loaded climate's site
        climate().BbrVersion = 0;
        project().BbrRequirement(6) = c.zoneChoice;
        const std::string file = path("zone.qel");
        project().Ps_AktuelProjectFile = file;
        ASSERT_TRUE(SaveProjectFile());

        // The project open before has another zone.
        climate().BbrVersion = static_cast<std::int16_t>((c.zone + 1) % 4);
        project().BbrRequirement(6) = -1;
        ASSERT_EQ(ReadProjectFile(file, 0), 1);
        ASSERT_EQ(projectGlobals().ProjectReadFailed, 0) << (warnings.empty() ? "" : warnings.back());
        EXPECT_EQ(climate().ChosenSiteNr, c.site);
        EXPECT_EQ(climate().BbrVersion, c.zone) << c.site << " " << c.zoneChoice;
        EXPECT_EQ(project().BbrRequirement(6), c.zoneChoiceAfterRead) << c.site << " " << c.zoneChoice;
    }
}

TEST(ClimateZoneOfSite, TableAndKeep) {
    EXPECT_EQ(ClimateZoneOfSite(37445), 1);
    EXPECT_EQ(ClimateZoneOfSite(37403), 2);
    EXPECT_EQ(ClimateZoneOfSite(37405), 3);
    EXPECT_EQ(ClimateZoneOfSite(37443), 0);
    EXPECT_FALSE(ClimateZoneOfSite(37402).has_value());
    EXPECT_FALSE(ClimateZoneOfSite(37450).has_value());
    std::int16_t zone = 2;
    float choice = 1;
    ClimateZoneBySite(2, zone, 37445, choice); // a zone already given is kept
    EXPECT_EQ(zone, 2);
    EXPECT_EQ(choice, 1);
}

} // namespace
