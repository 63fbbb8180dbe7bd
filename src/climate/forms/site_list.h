#pragma once
// The site list the two site dialogs share: the climate folder's sites as list rows, the project's site
// selected on opening, the site chosen in this opening.
#include "climate/site_choice.h"
#include "climate/site_table.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/qt_convert.h"
#include "platform/vb.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qel {

class ClimateHost;
struct ClimateGlobals;

class SiteList {
public:
    SiteList(plat::ListBox &list, plat::CheckBox &oldGroup) : list_(list), oldGroup_(oldGroup) {}

    // The rows of the group the check box names, none selected.
    void fill();
    // Form_Activate: the table from the folder, the list, the project's site selected (a message when it
    // is not in the folder). An empty folder closes the dialog.
    enum class Opened { EmptyFolder, SiteNotListed, Listed };
    Opened open(ClimateGlobals &g, ClimateHost &host, const std::string &folder, const std::string &language,
                const std::int16_t *askBbrZone, plat::CheckBox &bbrZone);
    // Selects the row of table index `index`; false when the list does not show it.
    bool select(int index);
    // The site of the selected row becomes the chosen one; null when no row is selected.
    const sites::SiteEntry *chooseSelected();
    void forget() { chosen_.reset(); }
    // OK: the chosen site, if any, becomes the project's once its climate was read.
    sites::Acceptance accept(ClimateGlobals &g, ClimateHost &host) const;

    bool oldGroup() const { return oldGroup_.Value() == 1; }
    bool filling() const { return filling_; }
    const sites::SiteTable &table() const { return table_; }
    std::optional<int> chosen() const { return chosen_; }

private:
    plat::ListBox &list_;
    plat::CheckBox &oldGroup_;
    sites::SiteTable table_;
    std::vector<int> rows_;     // ListToSite
    std::optional<int> chosen_; // chosen in this opening
    bool filling_ = false;
};

// The chosen site's name, number, description, position and mean temperature in the dialog's fields.
template <class Ui> void showSite(Ui &ui, const sites::SiteEntry &e, std::string_view decimalSign) {
    using plat::toQString;
    ui.OrtNamnet->setCaption(toQString(e.name));
    ui.IdNr->setText(toQString(e.idText));
    ui.beslrivb->setCaption(toQString(e.description));
    ui.latb->setText(toQString(vb::CStr(e.latitude, decimalSign)));
    ui.longb->setText(toQString(vb::CStr(e.longitude, decimalSign)));
    ui.tempb->setText(toQString(vb::CStr(e.meanTemp, decimalSign)));
}

} // namespace qel
