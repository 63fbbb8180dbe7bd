#pragma once
// The site choice on the map: the sites of the climate folder as a list and as dots on a map of Sweden
// (and of Estonia, in front, when the program is set up for it). OK makes the chosen site the project's,
// once its climate file was read.
#include "climate/forms/site_list.h"
#include "climate/site_table.h"
#include "common/required_function.h"
#include "common/services.h"
#include "platform/qt/form_controls.h"

#include <QImage>

#include <functional>
#include <memory>
#include <optional>

namespace Ui {
class SelOrt;
}

namespace qel {

class ClimateHost;
class Language;
struct ClimateGlobals;
struct ClimateWindowsState;

class SelOrt : public plat::Form {
    Q_OBJECT
public:
    struct State {};
    // What OK and the list button reach beyond the climate.
    struct Actions {
        std::string climateFolder;
        std::string language; // names the sites' description files
        bool estonia = false; // the Estonian map in front
        std::int16_t &askBbrZone;           // the settings' choice to ask for the zone, set by OK
        RequiredFunction<void()> afterRead; // zone, change stamp, calculation, result diagrams
        RequiredFunction<void()> afterOk;   // the results window's refresh
        // The site list dialog; without it the button to it is hidden.
        std::function<void()> optionalOpenList{};
    };

    // services: the refusals of its boxes.
    SelOrt(State &state, ClimateGlobals &g, ClimateHost &host, const Language &language,
           const Services &services, Actions actions);
    ~SelOrt() override;

    // Form_Activate: the table from the folder, the list, the project's site selected.
    void activateSites();
    // A click on a map at x east longitude, y latitude (degrees).
    void mapClick(double x, double y);
    void ok();

    const sites::SiteTable &table() const { return sites_->table(); }
    std::optional<int> chosen() const { return sites_->chosen(); }
    QImage mapImage() const { return Karta->canvas().image(); }

protected:
    void userActivated() override { activateSites(); }

private:
    void showChosenSite();
    void lageClick();
    void drawMap(plat::PictureBox &box, double left, double top, double right, double bottom,
                 const char *country, bool withChosen);

    ClimateGlobals &g_;
    ClimateHost &host_;
    const Language &language_;
    Services services_; // the machine's number format of the figures shown
    Actions actions_;
    plat::PictureBox *Karta = nullptr;
    plat::PictureBox *EstoniaMap = nullptr;
    plat::ListBox *Ortlista = nullptr;
    plat::CheckBox *Lage = nullptr;
    std::unique_ptr<Ui::SelOrt> ui_;
    std::unique_ptr<SiteList> sites_;
};

// The menu command: loads the window, modal, and shows it.
SelOrt &showSelOrt(ClimateWindowsState &windows, ClimateGlobals &g, ClimateHost &host,
                   const Language &language, const Services &services, SelOrt::Actions actions);

} // namespace qel
