#include "climate/forms/climate_viewer.h"

#include "climate/climate_globals.h"
#include "climate/climate_lib.h"
#include "common/format_pattern.h"
#include "common/helper_services.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/qt_convert.h"
#include "platform/vb.h"
#include "settings/language.h"

#include <algorithm>
#include <cmath>

namespace qel {

using plat::toQString;

namespace {

NumberFormat machine() {
    return machineNumberFormat();
}
std::string oneDecimal(double v) {
    return Format(v, "0.0", machine());
}
std::string general(double v) {
    return vb::CStr(static_cast<float>(v), machine().decimalSign);
}
// The period of years packed as first * 100 + last two digits: "61 - 90".
std::string period(double packed) {
    const int a = static_cast<int>(std::trunc(packed / 100));
    const int b = static_cast<int>(packed - 100.0 * a);
    return Format(a, "00") + " - " + Format(b, "00");
}

} // namespace

ClimateViewer::ClimateViewer(plat::Form &form, const ClimateGlobals &g, ClimateLibClass *library,
                             const Language &language)
    : form_(form), g_(g), library_(library), language_(language),
      histogram_(climstats::hourHistogram(g.TempLevelHours)) {}

std::string ClimateViewer::text(int n) const {
    return language_.Strings(n);
}

void ClimateViewer::setCaption(const char *name, const std::string &value, int index) {
    form_.ctl<plat::Label>(name, index)->setCaption(toQString(value));
}

void ClimateViewer::showControl(const char *name, bool on, int index) {
    form_.ctl<QWidget>(name, index)->setVisible(on);
}

void ClimateViewer::fillLists() {
    auto *select = form_.ctl<plat::ComboBox>("SelectOrt");
    auto *energy = form_.ctl<plat::ComboBox>("EnergyList");
    if (library_) {
        for (int i = 0; i < library_->AshraeNr; ++i)
            select->AddItem(toQString(library_->Ashrae(i).Name));
        for (int i = 1; i <= library_->EnergyNr; ++i)
            energy->AddItem(toQString(library_->Energy(i).Name));
    }
    if (select->ListCount() < 1) {
        form_.ctl<plat::CommandButton>("Mode", 0)->hide();
    } else {
        select->setListIndex(0);
        SelectOrt_Click();
        form_.ctl<plat::Label>("WMO")->setToolTip(toQString(text(514)));
    }
    if (energy->ListCount() > 0) {
        energy->setListIndex(0);
        EnergyList_Click();
    }
}

void ClimateViewer::connectLists() {
    QObject::connect(form_.ctl<plat::ComboBox>("SelectOrt"), &QComboBox::currentIndexChanged, &form_,
                     [this](int) { SelectOrt_Click(); });
    QObject::connect(form_.ctl<plat::ComboBox>("EnergyList"), &QComboBox::currentIndexChanged, &form_,
                     [this](int) { EnergyList_Click(); });
}

void ClimateViewer::ShowClimateFileStatistics() {
    // The climate in use may have been replaced since the dialog opened.
    histogram_ = climstats::hourHistogram(g_.TempLevelHours);
    const ClimateClass &pc = *g_.ProjectClimate;
    setCaption("Longitud", general(pc.Longitude));
    setCaption("WMOL", text(500));
    setCaption("WMO", pc.WMO < 1 ? text(538) : std::to_string(pc.WMO));
    setCaption("Latitud", general(pc.Latitude));
    const bool altitude = pc.Altitude != -1;
    showControl("Altitud", altitude);
    showControl("Label18", altitude);
    if (altitude)
        setCaption("Altitud", general(pc.Altitude));
    setCaption("beskriv", pc.Description);
    if (pc.Years > 1000)
        setCaption("Dates", period(pc.Years));
    else if (pc.Years > 0)
        setCaption("Dates", Format(pc.Years, "00"));
    else if (pc.Years == -1)
        setCaption("Dates", pc.DescriptionSmall);
    else
        setCaption("Dates", text(539));

    const auto &rows = g_.ClimateTempTable;
    for (const char *n : {"MinTemperaturl", "MinTemperaturls", "MaxTemperaturl", "MaxTemperaturls"})
        showControl(n, true);
    showControl("TemperaturTimma", true, 0);
    showControl("TemperaturTimma", true, 10);
    setCaption("TemperaturTimma", general(std::min(rows(3)(0), rows(4)(0))), 0);
    setCaption("TemperaturTimma", general(std::max(rows(1)(0), rows(2)(0))), 10);
    if (const auto e = climstats::exceedanceTemperatures(histogram_)) {
        setCaption("TemperaturTimma", oneDecimal(e->cold04), 1);
        setCaption("TemperaturTimma", oneDecimal(e->cold1), 2);
        setCaption("TemperaturTimma", oneDecimal(histogram_.meanTemp), 3);
        setCaption("TemperaturTimma", oneDecimal(e->warm04), 9);
        setCaption("TemperaturTimma", oneDecimal(e->warm1), 7);
        setCaption("TemperaturTimma", oneDecimal(e->warm2), 5);
    } else {
        // A climate without hours has no shares of them.
        for (int i : {1, 2, 3, 9, 7, 5})
            setCaption("TemperaturTimma", "-", i);
    }
}

void ClimateViewer::EnergyList_Click() {
    const int i = form_.ctl<plat::ComboBox>("EnergyList")->ListIndex();
    if (!library_ || i < 0 || i >= library_->EnergyNr)
        return;
    const ClimateRefEnergyClass &r = library_->Energy(i + 1);
    auto value = [this](float v) { return v == -999 ? text(512) : oneDecimal(v); };
    for (auto [field, data] : {std::pair{0, 2}, {1, 3}, {2, 4}, {5, 7}, {6, 8}})
        setCaption("EData", value(r.Data(data)), field);
}

void ClimateViewer::SelectOrt_Click() {
    const int i = form_.ctl<plat::ComboBox>("SelectOrt")->ListIndex();
    if (!library_ || i < 0 || i >= library_->AshraeNr)
        return;
    const ClimateRefAshraeClass &r = library_->Ashrae(i);
    setCaption("WMO", r.Data(2) > 0 ? general(r.Data(2)) : text(538));
    setCaption("Longitud", general(r.Data(3)));
    setCaption("Latitud", general(r.Data(4)));
    const bool altitude = r.Data(5) != -1;
    showControl("Altitud", altitude);
    showControl("Label18", altitude);
    if (altitude)
        setCaption("Altitud", general(r.Data(5)));
    setCaption("Dates", period(r.Data(7)));
    for (const char *n : {"MinTemperaturl", "MinTemperaturls", "MaxTemperaturl", "MaxTemperaturls"})
        showControl(n, false);
    showControl("TemperaturTimma", false, 0);
    showControl("TemperaturTimma", false, 10);
    setCaption("TemperaturTimma", "", 0);
    setCaption("TemperaturTimma", "", 10);
    for (auto [field, data] : {std::pair{1, 8}, {2, 9}, {3, 46}, {9, 25}, {7, 27}, {5, 29}})
        setCaption("TemperaturTimma", general(r.Data(data)), field);
    setCaption("beskriv", "");
}

} // namespace qel
