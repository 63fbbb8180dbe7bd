/*
 * Links the site table built from the climate folder, the rows shown in the list box and the site
 * chosen in this opening. The rows hold table indices, so a list position goes through rows_
 * before it reaches the table. open builds the table and fills the list, chooseSelected records a
 * choice, and accept passes it to acceptSite.
 */
#include "climate/forms/site_list.h"

#include "climate/climate_globals.h"
#include "climate/climate_host.h"

namespace qel {

void SiteList::fill() {
    // Refilling can move the current row and raise the list's signals; filling() lets a listener
    // tell that from the user's selection.
    filling_ = true;
    list_.Clear();
    rows_ = sites::listRows(table_, oldGroup());
    for (int i : rows_)
        list_.AddItem(plat::toQString(table_.entries[static_cast<size_t>(i)].name));
    list_.setCurrentRow(-1);
    filling_ = false;
}

SiteList::Opened SiteList::open(ClimateGlobals &g, ClimateHost &host, const std::string &folder,
                                const std::string &language, const std::int16_t *askBbrZone,
                                plat::CheckBox &bbrZone) {
    chosen_.reset();
    if (askBbrZone)
        bbrZone.setValue(*askBbrZone != 0 ? 1 : 0);
    const auto built = sites::buildSiteTable(host, folder, language);
    if (built.status == sites::BuildResult::Status::EmptyFolder) {
        table_ = {};
        return Opened::EmptyFolder;
    }
    table_ = built.table;
    const std::int32_t siteNr = g.ProjectClimate->SiteNr;
    // The group has to be settled before fill, which reads it back from the check box: site number
    // 5 ticks it, 6 clears it.
    oldGroup_.setValue(siteNr <= 5 ? 1 : 0);
    fill();
    const auto current = sites::currentIndex(table_, siteNr);
    if (!current) {
        host.message(host.Strings(2944) + ")");
        return Opened::SiteNotListed;
    }
    select(*current);
    return Opened::Listed;
}

sites::Acceptance SiteList::accept(ClimateGlobals &g, ClimateHost &host) const {
    const std::string name = chosen_ ? sites::shownSiteName(table_, *chosen_) : std::string();
    return sites::acceptSite(g, host, table_, chosen_, name);
}

bool SiteList::select(int index) {
    bool shown = false;
    for (size_t row = 0; row < rows_.size(); ++row)
        if (rows_[row] == index) {
            list_.setCurrentRow(static_cast<int>(row));
            shown = true;
        }
    return shown;
}

const sites::SiteEntry *SiteList::chooseSelected() {
    const int row = list_.currentRow();
    if (row < 0 || row >= static_cast<int>(rows_.size()))
        return nullptr;
    chosen_ = rows_[static_cast<size_t>(row)];
    return &table_.entries[static_cast<size_t>(*chosen_)];
}

} // namespace qel
