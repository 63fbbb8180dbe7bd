#include "climate/forms/climate_data.h"

#include "climate/climate_globals.h"
#include "climate/climate_lib.h"
#include "common/format_pattern.h"
#include "common/forms/form_translation.h"
#include "common/forms/window_slot.h"
#include "common/helper_services.h"
#include "common/number_input.h"
#include "platform/qt/qt_convert.h"
#include "platform/vb.h"
#include "settings/language.h"
#include "ui_climate_data.h"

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

ClimateData::ClimateData(State &, const ClimateGlobals &g, ClimateLibClass *library, const Language &language)
    : Form("ClimateData"), g_(g), library_(library), language_(language) {
    Ui::ClimateData().setupUi(this);
    adoptControls();
    array<plat::CommandButton>("Mode").on(&QPushButton::clicked, [this](int i) { Mode_Click(i); });
    array<plat::CommandButton>("hlp").on(&QPushButton::clicked, [this](int) { hlp_Click(); });
    array<plat::OptionButton>("typ").on(&QRadioButton::clicked, [this](int i) { typ_Click(i); });
    connect(ctl<plat::TextBox>("UppT"), &QLineEdit::textChanged, this, [this] { UppT_Change(); });
    connect(ctl<plat::TextBox>("UppTs"), &QLineEdit::textChanged, this, [this] { UppT_Change(); });
    connect(ctl<plat::CommandButton>("infobort"), &QPushButton::clicked, this,
            [this] { ctl<plat::PictureBox>("Info")->hide(); });
    connect(ctl<plat::CommandButton>("Cancel"), &QPushButton::clicked, this, [this] { Unload(); });
    connect(ctl<plat::CommandButton>("Cancel2"), &QPushButton::clicked, this, [this] { Unload(); });

    TranslateFormTexts(*this, language_);
    histogram_ = climstats::hourHistogram(g_.TempLevelHours);

    auto *select = ctl<plat::ComboBox>("SelectOrt");
    auto *energy = ctl<plat::ComboBox>("EnergyList");
    if (library_) {
        for (int i = 0; i < library_->AshraeNr; ++i)
            select->AddItem(toQString(library_->Ashrae(i).Name));
        for (int i = 1; i <= library_->EnergyNr; ++i)
            energy->AddItem(toQString(library_->Energy(i).Name));
    }
    if (select->ListCount() < 1) {
        ctl<plat::CommandButton>("Mode", 0)->hide();
    } else {
        select->setListIndex(0);
        SelectOrt_Click();
        ctl<plat::Label>("WMO")->setToolTip(toQString(text(514)));
    }
    if (energy->ListCount() > 0) {
        energy->setListIndex(0);
        EnergyList_Click();
    }
    connect(select, &QComboBox::currentIndexChanged, this, [this](int) { SelectOrt_Click(); });
    connect(energy, &QComboBox::currentIndexChanged, this, [this](int) { EnergyList_Click(); });
    setCaption("OrtNamn", g_.ProjectClimate->Name);
    Mode_Click(1);
}

std::string ClimateData::text(int n) const {
    return language_.Strings(n);
}

void ClimateData::setCaption(const char *name, const std::string &value, int index) {
    ctl<plat::Label>(name, index)->setCaption(toQString(value));
}

void ClimateData::showControl(const char *name, bool on, int index) {
    ctl<QWidget>(name, index)->setVisible(on);
}

void ClimateData::Mode_Click(int index) {
    const bool current = index == 1 || index == 4;
    const bool energy = index == 2 || index == 3;
    const bool design = index == 0 || index == 5;
    if (!current && !energy && !design)
        return;
    if (current)
        setWindowTitle(toQString(text(536) + ctl<plat::Label>("OrtNamn")->text().toStdString() + ")"));
    else
        setWindowTitle(toQString(text(energy ? 537 : 535)));
    showControl("Energidata", energy);
    showControl("Relbox2", energy);
    showControl("RefBox", design);
    showControl("MydataBox", current);
    if (!energy) {
        showControl("Dates", design);
        showControl("Label19", design);
        for (const char *n : {"Label4", "GradDag"})
            showControl(n, current);
        showControl("TemperaturTimma", current, 3);
        showControl("sortl", current, 7);
    }
    if (current) {
        UppT_Change();
        ShowClimateFileStatistics();
    } else if (energy) {
        ShowClimateFileStatistics();
    } else {
        SelectOrt_Click();
    }
}

void ClimateData::ShowClimateFileStatistics() {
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

void ClimateData::typ_Click(int index) {
    setCaption("Label30", text(index == 0 ? 478 : 541));
    setCaption("Label32", text(index == 0 ? 477 : 542));
    UppT_Change();
}

void ClimateData::UppT_Change() {
    const float limit = static_cast<float>(NumValue(ctl<plat::TextBox>("UppTs")->text().toStdString()));
    const float indoor = static_cast<float>(NumValue(ctl<plat::TextBox>("UppT")->text().toStdString()));
    const bool cooling = ctl<plat::OptionButton>("typ", 1)->Value();
    const auto d = climstats::degreeHours(g_.TempLevelHours, indoor, limit, cooling);
    if (!d)
        return; // a climate without day or night hours keeps the fields
    const NumberFormat f = machine();
    setCaption("GrTd", Format(d->day, "0", f), 0);
    setCaption("GrTn", Format(d->night, "0", f), 0);
    setCaption("GrTs", Format(d->day + d->night, "0", f), 0);
    setCaption("GrTd", Format(d->day / 24, "0", f), 1);
    setCaption("GrTn", Format(d->night / 24, "0", f), 1);
    setCaption("GrTs", Format((d->day + d->night) / 24, "0", f), 1);
}

void ClimateData::EnergyList_Click() {
    const int i = ctl<plat::ComboBox>("EnergyList")->ListIndex();
    if (!library_ || i < 0 || i >= library_->EnergyNr)
        return;
    const ClimateRefEnergyClass &r = library_->Energy(i + 1);
    auto value = [this](float v) { return v == -999 ? text(512) : oneDecimal(v); };
    for (auto [field, data] : {std::pair{0, 2}, {1, 3}, {2, 4}, {5, 7}, {6, 8}})
        setCaption("EData", value(r.Data(data)), field);
}

void ClimateData::SelectOrt_Click() {
    const int i = ctl<plat::ComboBox>("SelectOrt")->ListIndex();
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

void ClimateData::hlp_Click() {
    setCaption("InfoText", text(531) + "\n\n" + text(532) + "\n\n" + text(533) + "\n\n" + text(534));
    showControl("Info", true);
    ctl<plat::PictureBox>("Info")->raise();
}

ClimateData &showClimateData(const ClimateGlobals &g, ClimateLibClass *library, const Language &language) {
    ClimateData &form = windowSlot<ClimateData>().load(g, library, language);
    form.setWindowModality(Qt::ApplicationModal);
    form.showInFront();
    return form;
}

} // namespace qel
