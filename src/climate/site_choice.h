#pragma once
// What OK of the site dialogs does to the project climate. A site is claimed only after its climate file
// was read: the chosen-site variables, the site number and the names change together with the climate, or
// not at all.
#include "climate/site_table.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qel {
class ClimateClass;
struct ClimateGlobals;
class ClimateHost;
} // namespace qel

namespace qel::sites {

enum class Acceptance {
    NothingChosen, // no site chosen in this opening: nothing happens
    SameSite,      // the project's own site: nothing is read
    Read,          // the new site's climate is the project's
    ReadFailed,    // the reading stopped; the project is as it was
};

// chosen: the table index chosen in this opening of the dialog, if any. shownName: the name the dialog
// gives the chosen site.
Acceptance acceptSite(ClimateGlobals &g, ClimateHost &host, const SiteTable &table, std::optional<int> chosen,
                      const std::string &shownName);

// OK of the standard-site dialog: the 2016 standard site svebySite (1..) becomes the project's once its
// climate was read; it is read again also when it is the project's already. 0 chooses nothing.
Acceptance acceptStandardSite(ClimateGlobals &g, ClimateHost &host, int svebySite);

// The climates of both climate folders as the standard-building dialog lists them: the .clm files of the
// Climate folder, then the .klm files of the ClimateKLM folder, each with the site number its name gives and
// the name shown for it. At most kMaxClimateFiles names and kMaxClimateSites sites: one more stops the list
// there with error set.
struct ClimateFileSite {
    std::string file;
    std::int32_t siteNr = 0;
    std::string shownName;
};
struct ClimateFileSites {
    std::vector<ClimateFileSite> sites;
    std::string error;
};
constexpr int kMaxClimateFiles = 1000;
constexpr int kMaxClimateSites = 101;
ClimateFileSites listClimateFileSites(const ClimateClass &projectClimate, ClimateHost &host);

// OK of the standard-building dialog: site siteNr becomes the project's when it is not its own already.
// The chosen-site variables change together with the climate that was read, or not at all.
Acceptance acceptSiteNumber(ClimateGlobals &g, ClimateHost &host, std::int32_t siteNr);

// The name the site dialogs give a chosen site: the fixed upper-case names for the old sites.
std::string shownSiteName(const SiteTable &table, int index);

} // namespace qel::sites
