#pragma once
// What the two climate data dialogs share of the viewer: the reference lists, the site and temperature
// rows of the climate in use and of a design-temperature record, the energy reference values, and the panels
// the view switch shows in both. Each dialog keeps its own switch, since their other panels differ.
#include "climate/climate_statistics.h"
#include "common/services.h"

#include <array>
#include <string>

namespace plat {
class ComboBox;
class CommandButton;
class Form;
class Label;
} // namespace plat

namespace qel {

class ClimateLibClass;
class Language;
struct ClimateGlobals;

// The controls of a climate data dialog the viewer fills, gathered from its form.
struct ClimateViewerControls {
    plat::Label *Longitud = nullptr, *WMOL = nullptr, *WMO = nullptr, *Latitud = nullptr, *Altitud = nullptr,
                *Label18 = nullptr, *beskriv = nullptr, *Dates = nullptr;
    std::array<plat::Label *, 4> temperatureHeads{}; // MinTemperaturl, MinTemperaturls, MaxTemperaturl, ...ls
    std::array<plat::Label *, 11> TemperaturTimma{}; // holes at 4, 6 and 8
    std::array<plat::Label *, 7> EData{};            // holes at 3 and 4
    plat::ComboBox *SelectOrt = nullptr, *EnergyList = nullptr;
    plat::CommandButton *Mode0 = nullptr;
};

template <class U> ClimateViewerControls climateViewerControlsOf(const U &u) {
    ClimateViewerControls c;
    c.Longitud = u.Longitud;
    c.WMOL = u.WMOL;
    c.WMO = u.WMO;
    c.Latitud = u.Latitud;
    c.Altitud = u.Altitud;
    c.Label18 = u.Label18;
    c.beskriv = u.beskriv;
    c.Dates = u.Dates;
    c.temperatureHeads = {u.MinTemperaturl, u.MinTemperaturls, u.MaxTemperaturl, u.MaxTemperaturls};
    c.TemperaturTimma = {u.TemperaturTimma_0,
                         u.TemperaturTimma_1,
                         u.TemperaturTimma_2,
                         u.TemperaturTimma_3,
                         nullptr,
                         u.TemperaturTimma_5,
                         nullptr,
                         u.TemperaturTimma_7,
                         nullptr,
                         u.TemperaturTimma_9,
                         u.TemperaturTimma_10};
    c.EData = {u.EData_0, u.EData_1, u.EData_2, nullptr, nullptr, u.EData_5, u.EData_6};
    c.SelectOrt = u.SelectOrt;
    c.EnergyList = u.EnergyList;
    c.Mode0 = u.Mode_0;
    return c;
}

// The views of the switch: the climate in use (buttons 1 and 4), the energy data (2 and 3) and the design
// temperatures (0 and 5); None for any other button.
enum class ClimateView { None, Current, Energy, Design };

inline ClimateView climateViewOf(int button) {
    switch (button) {
    case 1:
    case 4:
        return ClimateView::Current;
    case 2:
    case 3:
        return ClimateView::Energy;
    case 0:
    case 5:
        return ClimateView::Design;
    default:
        return ClimateView::None;
    }
}

// The panels and labels both dialogs show for the view; the energy view leaves the labels as they were.
template <class U> void showClimateViewPanels(const U &u, ClimateView view) {
    const bool current = view == ClimateView::Current, energy = view == ClimateView::Energy,
               design = view == ClimateView::Design;
    u.Relbox2->setVisible(energy);
    u.RefBox->setVisible(design);
    u.MydataBox->setVisible(current);
    if (!energy) {
        u.Dates->setVisible(design);
        u.Label19->setVisible(design);
        u.Label4->setVisible(current);
        u.TemperaturTimma_3->setVisible(current);
        u.sortl_7->setVisible(current);
    }
}

class ClimateViewer {
public:
    // library may be null: the reference lists stay empty.
    // services: the numbers shown.
    ClimateViewer(plat::Form &form, const ClimateGlobals &g, ClimateLibClass *library,
                  const Language &language, const Services &services);

    // Fills both lists and shows their first entries; hides Mode(0) when there is no design record.
    void fillLists();
    // Connects the lists after they were filled, so filling runs each handler once.
    void connectLists();
    void ShowClimateFileStatistics();
    void EnergyList_Click();
    void SelectOrt_Click();

    // The dialog's controls, once its form is set up and before the lists are filled.
    void adopt(const ClimateViewerControls &controls) { c_ = controls; }

    const climstats::HourHistogram &histogram() const { return histogram_; }
    std::string text(int n) const;

private:
    plat::Form &form_;
    const ClimateGlobals &g_;
    ClimateLibClass *library_;
    const Language &language_;
    Services services_;
    climstats::HourHistogram histogram_;
    ClimateViewerControls c_;
};

} // namespace qel
