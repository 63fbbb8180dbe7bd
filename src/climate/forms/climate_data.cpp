#include "climate/forms/climate_data.h"

#include "climate/climate_globals.h"
#include "climate/climate_lib.h"
#include "common/format_pattern.h"
#include "common/forms/form_translation.h"
#include "common/forms/numeric_boxes.h"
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

ClimateData::ClimateData(State &, const ClimateGlobals &g, ClimateLibClass *library, const Language &language)
    : Form("ClimateData"), g_(g), language_(language), viewer_(*this, g, library, language) {
    Ui::ClimateData().setupUi(this);
    adoptControls();
    array<plat::CommandButton>("Mode").on(&QPushButton::clicked, [this](int i) { Mode_Click(i); });
    array<plat::CommandButton>("hlp").on(&QPushButton::clicked, [this](int) { hlp_Click(); });
    array<plat::OptionButton>("typ").on(&QRadioButton::clicked, [this](int i) { typ_Click(i); });
    // The degree hours follow the two temperatures only while both are temperatures of a climate.
    NumericBoxes &boxes = numericBoxes(*this);
    boxes.number(ctl<plat::TextBox>("UppT"), boxRange("UppT", -60, 60, "°C"), ctl<plat::Label>("Label30"));
    boxes.number(ctl<plat::TextBox>("UppTs"), boxRange("UppTs", -60, 60, "°C"), ctl<plat::Label>("Label32"));
    connect(ctl<plat::TextBox>("UppT"), &QLineEdit::textChanged, this, [this] { UppT_Change(); });
    connect(ctl<plat::TextBox>("UppTs"), &QLineEdit::textChanged, this, [this] { UppT_Change(); });
    connect(ctl<plat::CommandButton>("infobort"), &QPushButton::clicked, this,
            [this] { ctl<plat::PictureBox>("Info")->hide(); });
    connect(ctl<plat::CommandButton>("Cancel"), &QPushButton::clicked, this, [this] { Unload(); });
    connect(ctl<plat::CommandButton>("Cancel2"), &QPushButton::clicked, this, [this] { Unload(); });

    TranslateFormTexts(*this, language_);
    viewer_.fillLists();
    viewer_.connectLists();
    setCaption("OrtNamn", g_.ProjectClimate->Name);
    Mode_Click(1);
}

std::string ClimateData::text(int n) const {
    return viewer_.text(n);
}

void ClimateData::setCaption(const char *name, const std::string &value, int index) {
    viewer_.setCaption(name, value, index);
}

void ClimateData::showControl(const char *name, bool on, int index) {
    viewer_.showControl(name, on, index);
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
        viewer_.SelectOrt_Click();
    }
}

void ClimateData::ShowClimateFileStatistics() {
    viewer_.ShowClimateFileStatistics();
}

void ClimateData::typ_Click(int index) {
    setCaption("Label30", text(index == 0 ? 478 : 541));
    setCaption("Label32", text(index == 0 ? 477 : 542));
    UppT_Change();
}

void ClimateData::UppT_Change() {
    NumericBoxes &boxes = numericBoxes(*this);
    const std::optional<double> limitValue = boxes.value(ctl<plat::TextBox>("UppTs"));
    const std::optional<double> indoorValue = boxes.value(ctl<plat::TextBox>("UppT"));
    if (!limitValue || !indoorValue)
        return; // the figures stay those of the last temperatures taken
    const float limit = static_cast<float>(*limitValue);
    const float indoor = static_cast<float>(*indoorValue);
    const bool cooling = ctl<plat::OptionButton>("typ", 1)->Value();
    const auto d = climstats::degreeHours(g_.TempLevelHours, indoor, limit, cooling);
    if (!d)
        return; // a climate without day or night hours keeps the fields
    const NumberFormat f = machineNumberFormat();
    setCaption("GrTd", Format(d->day, "0", f), 0);
    setCaption("GrTn", Format(d->night, "0", f), 0);
    setCaption("GrTs", Format(d->day + d->night, "0", f), 0);
    setCaption("GrTd", Format(d->day / 24, "0", f), 1);
    setCaption("GrTn", Format(d->night / 24, "0", f), 1);
    setCaption("GrTs", Format((d->day + d->night) / 24, "0", f), 1);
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
