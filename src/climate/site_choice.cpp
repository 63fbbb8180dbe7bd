/*
 * Applies a dialog's choice of site to the project climate. The accept functions share one
 * pattern: save the variables in ClimateGlobals, write the new choice there, call ReadClimateFile,
 * and put the saved values back if it fails. The choice has to be written before the read, since
 * the reader is handed the globals. The remaining functions supply the name shown for a site and
 * the list of climate files.
 */
#include "climate/site_choice.h"

#include "climate/climate_class.h"
#include "climate/climate_file_reader.h"
#include "climate/climate_files.h"
#include "climate/climate_globals.h"
#include "climate/climate_host.h"
#include "climate/sveby16_data.h"

#include <array>

namespace qel::sites {

// Indexes below kFirstNewer take their name from the fixed array, which must therefore hold an
// entry for each of them; later ones use the table's own name. siteCount() itself counts as a
// valid index, here and in acceptSite. Any other index gives an empty name.
std::string shownSiteName(const SiteTable &table, int index) {
    static const std::array<const char *, 6> kOldNames{"MALMÖ",     "VÄXJÖ",    "GÖTEBORG",
                                                       "STOCKHOLM", "BORLÄNGE", "ÖSTERSUND"};
    if (index >= 0 && index < kFirstNewer)
        return kOldNames[static_cast<size_t>(index)];
    if (index >= 0 && index <= table.siteCount())
        return table.entries[static_cast<size_t>(index)].name;
    return {};
}

Acceptance acceptSite(ClimateGlobals &g, ClimateHost &host, const SiteTable &table, std::optional<int> chosen,
                      const std::string &shownName) {
    if (!chosen || *chosen < 0 || *chosen > table.siteCount())
        return Acceptance::NothingChosen;
    const SiteEntry &entry = table.entries[static_cast<size_t>(*chosen)];
    ClimateClass &pc = *g.ProjectClimate;
    // The same number is not enough while a standard site is active: SvebySiteNr is then not 0,
    // and the ordinary site has to be read again to replace that climate.
    if (entry.siteNr == pc.SiteNr && g.SvebySiteNr == 0)
        return Acceptance::SameSite;

    // Kept so that a failed reading leaves every chosen-site variable as it was.
    const std::int32_t siteNr = g.ChosenSiteNr;
    const std::string siteName = g.ChosenSiteName;
    const std::string file = g.ChosenClimateFile;
    // This variable and SvebySiteName are not written below, but the reader receives g and may
    // change them, so they are saved as well.
    const std::string fileFull = g.ChosenClimateFileFull;
    const std::int16_t sveby = g.SvebySiteNr;
    const std::string svebyName = g.SvebySiteName;

    // Cleared before the read so that the reader finds an ordinary site chosen, not a standard
    // one.
    g.SvebySiteNr = 0;
    g.ChosenSiteNr = entry.siteNr;
    g.ChosenSiteName = shownName;
    // Only newer sites carry their file name in idText; for an old site ChosenClimateFile keeps
    // its value up to the read.
    if (entry.siteNr >= kFirstNewer)
        g.ChosenClimateFile = entry.idText;
    std::int32_t nr = entry.siteNr;
    if (!ReadClimateFile(g, host, nr)) {
        g.ChosenSiteNr = siteNr;
        g.ChosenSiteName = siteName;
        g.ChosenClimateFile = file;
        g.ChosenClimateFileFull = fileFull;
        g.SvebySiteNr = sveby;
        g.SvebySiteName = svebyName;
        return Acceptance::ReadFailed;
    }
    // Runs only after a successful read, so neither the project climate nor the host's folder
    // table names a newer site whose file could not be read. ChosenSiteName is set again so that
    // shownName holds whatever the reader left there.
    if (entry.siteNr >= kFirstNewer) {
        pc.SiteNr = entry.siteNr;
        pc.Name = shownName;
        g.ChosenSiteName = shownName;
        host.setFolderFileName("Climate", g.ChosenClimateFile);
    }
    return Acceptance::Read;
}

Acceptance acceptStandardSite(ClimateGlobals &g, ClimateHost &host, int svebySite) {
    const SVEBY16_DataClass &catalogue = g.ProjectClimate->D();
    // Standard sites are numbered from 1 to NrOfSite, so the dialog's 0 for no choice ends here
    // too.
    if (svebySite < 1 || svebySite > catalogue.NrOfSite)
        return Acceptance::NothingChosen;
    const std::int16_t sveby = g.SvebySiteNr;
    const std::string svebyName = g.SvebySiteName;
    // The reader gets 0 as its site number, so the standard site reaches it only through these
    // globals.
    g.SvebySiteNr = static_cast<std::int16_t>(svebySite);
    g.SvebySiteName = catalogue.SiteName(svebySite);
    if (!ReadClimateFile(g, host, 0)) {
        g.SvebySiteNr = sveby;
        g.SvebySiteName = svebyName;
        return Acceptance::ReadFailed;
    }
    return Acceptance::Read;
}

ClimateFileSites listClimateFileSites(const ClimateClass &pc, ClimateHost &host) {
    ClimateFileSites out;
    std::vector<std::string> names = climfiles::findFiles(host.folderDir("Climate"), "*.clm");
    for (const std::string &name : climfiles::findFiles(host.folderDir("ClimateKLM"), "*.klm"))
        names.push_back(name);
    // Cutting from the end drops .klm files first, since they were appended after the .clm files.
    if (static_cast<int>(names.size()) > kMaxClimateFiles) {
        names.resize(kMaxClimateFiles);
        out.error = "More than " + std::to_string(kMaxClimateFiles) + " climate files were found.";
    }
    for (std::string name : names) {
        // Tested before adding, so exactly 101 files give no error and the 102nd stops the list.
        // With 1200 files the names are first cut to 1000, then this message replaces the earlier
        // one.
        if (static_cast<int>(out.sites.size()) == kMaxClimateSites) {
            out.error = "More than " + std::to_string(kMaxClimateSites) + " climate files were found.";
            break;
        }
        ClimateFileSite site;
        site.file = name;
        site.siteNr = pc.CheckSiteNr(name);
        site.shownName = pc.CheckFilenameId(site.siteNr, name);
        out.sites.push_back(std::move(site));
    }
    return out;
}

Acceptance acceptSiteNumber(ClimateGlobals &g, ClimateHost &host, std::int32_t siteNr) {
    ClimateClass &pc = *g.ProjectClimate;
    // Compared with the number of the loaded climate, not with ChosenSiteNr, which only records a
    // choice.
    if (pc.SiteNr == siteNr)
        return Acceptance::SameSite;
    // Kept so that a failed reading leaves every chosen-site variable as it was.
    const std::int32_t keptNr = g.ChosenSiteNr;
    const std::string keptName = g.ChosenSiteName, keptFile = g.ChosenClimateFile,
                      keptFull = g.ChosenClimateFileFull;
    // All four values follow from siteNr through the project climate, for old and newer sites
    // alike, whereas acceptSite takes them from the site table and the dialog.
    g.ChosenSiteNr = siteNr;
    g.ChosenClimateFile = pc.CheckFilename(siteNr);
    g.ChosenClimateFileFull = pc.CheckFilenameFull(siteNr);
    g.ChosenSiteName = pc.CheckFilenameId(siteNr);
    std::int32_t nr = siteNr;
    if (!ReadClimateFile(g, host, nr)) {
        g.ChosenSiteNr = keptNr;
        g.ChosenSiteName = keptName;
        g.ChosenClimateFile = keptFile;
        g.ChosenClimateFileFull = keptFull;
        return Acceptance::ReadFailed;
    }
    return Acceptance::Read;
}

} // namespace qel::sites
