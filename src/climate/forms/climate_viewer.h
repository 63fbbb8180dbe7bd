#pragma once
// What the two climate data dialogs share of the viewer: the reference lists, the site and temperature
// rows of the climate in use and of a design-temperature record, and the energy reference values. Each
// dialog keeps its own view switch, since their panels differ.
#include "climate/climate_statistics.h"

#include <string>

namespace plat {
class Form;
}

namespace qel {

class ClimateLibClass;
class Language;
struct ClimateGlobals;

class ClimateViewer {
public:
    // library may be null: the reference lists stay empty.
    ClimateViewer(plat::Form &form, const ClimateGlobals &g, ClimateLibClass *library,
                  const Language &language);

    // Fills both lists and shows their first entries; hides Mode(0) when there is no design record.
    void fillLists();
    // Connects the lists after they were filled, so filling runs each handler once.
    void connectLists();
    void ShowClimateFileStatistics();
    void EnergyList_Click();
    void SelectOrt_Click();

    const climstats::HourHistogram &histogram() const { return histogram_; }
    std::string text(int n) const;
    void setCaption(const char *name, const std::string &value, int index = -1);
    void showControl(const char *name, bool on, int index = -1);

private:
    plat::Form &form_;
    const ClimateGlobals &g_;
    ClimateLibClass *library_;
    const Language &language_;
    climstats::HourHistogram histogram_;
};

} // namespace qel
