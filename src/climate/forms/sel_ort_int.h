#pragma once
// The site choice without maps: the sites of the climate folder as a list, and the correction that makes
// the whole climate warmer or colder in the calculation. OK makes the chosen site the project's once its
// climate file was read, and stores the correction.
#include "climate/forms/site_list.h"
#include "climate/site_table.h"
#include "common/required_function.h"
#include "common/services.h"
#include "platform/qt/form_controls.h"

#include <functional>
#include <memory>
#include <optional>

namespace Ui {
class SelOrtInt;
}

namespace qel {

class ClimateHost;
class Language;
struct ClimateGlobals;
struct ClimateWindowsState;

class SelOrtInt : public plat::Form {
    Q_OBJECT
public:
    struct State {};
    // The correction's switch and degrees of one day type, as the project keeps them.
    struct DayTypeCorrection {
        std::int16_t &on;
        float &degrees;
    };
    struct Actions {
        std::string climateFolder;
        std::string language;
        std::int16_t &askBbrZone; // the program's choice to ask for the regulation zone
        DayTypeCorrection correction[2];
        RequiredFunction<void()> afterChange; // zone, change stamp, calculation, result diagrams
        // The site map dialog; without it the button to it is hidden.
        std::function<void()> optionalOpenMap{};
    };
    SelOrtInt(State &state, ClimateGlobals &g, ClimateHost &host, const Language &language,
              const Services &services, Actions actions);
    ~SelOrtInt() override;

    void activateSites();
    void ok();
    std::optional<int> chosen() const { return sites_->chosen(); }

protected:
    void userActivated() override { activateSites(); }

private:
    void showChosenSite();

    ClimateGlobals &g_;
    ClimateHost &host_;
    const Language &language_;
    Services services_;
    Actions actions_;
    plat::ListBox *Ortlista = nullptr;
    plat::CheckBox *Lage = nullptr;
    std::unique_ptr<Ui::SelOrtInt> ui_;
    std::unique_ptr<SiteList> sites_;
};

SelOrtInt &showSelOrtInt(ClimateWindowsState &windows, ClimateGlobals &g, ClimateHost &host,
                         const Language &language, const Services &services, SelOrtInt::Actions actions);

} // namespace qel
