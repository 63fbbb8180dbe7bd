#pragma once
// The climate data viewer: the climate in use with its site data, exceedance temperatures, mean, extremes
// and degree hours, beside the reference data of the climate library (energy normal values and design
// temperatures). It only reads; closing it changes nothing.
#include "climate/forms/climate_viewer.h"
#include "platform/qt/form_controls.h"
#include <array>
#include <memory>

namespace Ui {
class ClimateData;
}

namespace qel {

class ClimateLibClass;
class Language;
struct ClimateGlobals;
struct ClimateWindowsState;

class ClimateData : public plat::Form {
    Q_OBJECT
public:
    struct State {};
    // library may be null: the reference views then list nothing.
    // services: the numbers shown and the boxes' refusals.
    ClimateData(State &state, const ClimateGlobals &g, ClimateLibClass *library, const Language &language,
                const Services &services);
    ~ClimateData() override;

    void Mode_Click(int index);
    void UppT_Change();
    void ShowClimateFileStatistics();

private:
    void hlp_Click();
    void typ_Click(int index);
    std::string text(int n) const;

    const ClimateGlobals &g_;
    const Language &language_;
    Services services_;
    ClimateViewer viewer_;
    std::unique_ptr<Ui::ClimateData> ui_;
    std::array<plat::CommandButton *, 6> Mode_{};
    std::array<plat::CommandButton *, 3> hlp_{};
    std::array<plat::OptionButton *, 2> typ_{};
};

ClimateData &showClimateData(ClimateWindowsState &windows, const ClimateGlobals &g, ClimateLibClass *library,
                             const Language &language, const Services &services);

} // namespace qel
