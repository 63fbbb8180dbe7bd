#include "climate/forms/climate_data_sveby.h"

#include "climate/climate_globals.h"
#include "climate/site_duration.h"
#include "climate/sveby16_data.h"
#include "common/format_pattern.h"
#include "common/forms/form_translation.h"
#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "common/helper_services.h"
#include "platform/qt/qt_convert.h"
#include "platform/vb.h"
#include "settings/language.h"
#include "ui_climate_data_sveby.h"

#include <cmath>

namespace qel {

using plat::toQString;
using siteduration::YearPart;

namespace {

std::string plain(double v) {
    return vb::CStr(static_cast<float>(v), machineNumberFormat().decimalSign);
}
std::string fixed(double v, const char *pattern) {
    return Format(v, pattern, machineNumberFormat());
}
// Rows of the table that have an input box: row r and its box j.
constexpr std::array<int, 6> kRowOfBox{1, 2, 3, 5, 6, 7};

// What the six boxes hold: a share of the time, or an outdoor temperature.
InputRange modeRange(int mode) {
    return mode == 0 ? boxRange("Proc", 0, 100, "%") : boxRange("Proc", -100, 100, "°C");
}

} // namespace

ClimateData_Sveby::ClimateData_Sveby(State &, ClimateGlobals &g, const Language &language)
    : Form("ClimateData_Sveby"), g_(g), language_(language) {
    Ui::ClimateData_Sveby().setupUi(this);
    adoptControls();
    recalcEnabled_ = false;
    // The six boxes take the range of the mode shown (GiveTime_Option_Click). A lower limit of -99 °C
    // stands for no limit.
    NumericBoxes &boxes = numericBoxes(*this);
    for (int j = 0; j <= 5; ++j)
        boxes.number(ctl<plat::TextBox>("Proc", j), modeRange(0), ctl<plat::Label>("GiveTime_Label"));
    boxes.number(ctl<plat::TextBox>("UppT"), boxRange("UppT", -60, 60, "°C"), ctl<plat::Label>("Label30"));
    boxes.number(ctl<plat::TextBox>("UppTs1"), boxRange("UppTs1", -100, 100, "°C"),
                 ctl<plat::Label>("Label32"));
    boxes.number(ctl<plat::TextBox>("UppTs2"), boxRange("UppTs2", -100, 100, "°C"),
                 ctl<plat::Label>("Label5"));
    auto *combo = ctl<plat::ComboBox>("ParOfDay_Combo");
    combo->Clear();
    for (const char *part : {"Hela året", "Årets dagtid", "Årets nattid"})
        combo->AddItem(QString::fromUtf8(part));
    TranslateFormTexts(*this, language_);

    const auto &site = g_.ProjectClimate->D();
    const int nr = g_.SvebySiteNr;
    ctl<plat::Label>("SiteName")->setCaption(toQString(site.SiteName(nr)));
    ctl<plat::Label>("Longitud")->setCaption(toQString(plain(site.Longitud(nr))));
    ctl<plat::Label>("Latitud")->setCaption(toQString(plain(site.Latitude(nr))));
    ctl<plat::Label>("Lan")->setCaption(toQString(site.Lan(nr)));
    ctl<plat::Label>("BBR")->setCaption(toQString(plain(site.BBR(nr))));

    auto &s = g_.SvebyInfoSettings;
    const int mode = s[16] == 1 ? 1 : 0;
    ctl<plat::OptionButton>("GiveTime_Option", mode)->setValue(true);
    GiveTime_Option_Click(mode);
    const int type = std::clamp(static_cast<int>(s[6]), 0, 2);
    ctl<plat::OptionButton>("typ", type)->setValue(true);
    typ_Click(type);
    ctl<plat::TextBox>("UppT")->setText(toQString(plain(s[7])));
    ctl<plat::TextBox>("UppTs1")->setText(toQString(plain(s[8])));
    ctl<plat::TextBox>("UppTs2")->setText(toQString(plain(s[9])));
    combo->setListIndex(std::clamp(static_cast<int>(s[17]), 0, 2));

    connect(combo, &QComboBox::currentIndexChanged, this, [this](int) { ParOfDay_Combo_Click(); });
    array<plat::TextBox>("Proc").on(&QLineEdit::textChanged, [this](int) { ParOfDay_Combo_Click(); });
    array<plat::OptionButton>("GiveTime_Option").on(&QRadioButton::clicked, [this](int i) {
        GiveTime_Option_Click(i);
    });
    array<plat::OptionButton>("typ").on(&QRadioButton::clicked, [this](int i) { typ_Click(i); });
    for (const char *name : {"UppT", "UppTs1", "UppTs2"})
        connect(ctl<plat::TextBox>(name), &QLineEdit::textChanged, this, [this] { UppT_Change(); });
    connect(ctl<plat::CommandButton>("Cancel"), &QPushButton::clicked, this, [this] { Unload(); });

    recalcEnabled_ = true;
    ParOfDay_Combo_Click();
    UppT_Change();
}

void ClimateData_Sveby::setCaption(const char *name, int index, const std::string &text) {
    ctl<plat::Label>(name, index)->setCaption(toQString(text));
}

void ClimateData_Sveby::typ_Click(int index) {
    const std::string caption = index == 0   ? language_.Strings(478)
                                : index == 1 ? language_.Strings(541)
                                             : std::string("Vämning och kylning till");
    ctl<plat::Label>("Label30")->setCaption(toQString(caption));
    UppT_Change();
}

void ClimateData_Sveby::GiveTime_Option_Click(int index) {
    const bool keep = recalcEnabled_;
    recalcEnabled_ = false;
    ctl<plat::Label>("GiveTime_Label")
        ->setCaption(QString::fromUtf8(index == 0 ? "Ange del av år i %" : "Ange temperatur i °C"));
    NumericBoxes &boxes = numericBoxes(*this);
    for (int j = 0; j <= 5; ++j)
        boxes.setRange(ctl<plat::TextBox>("Proc", j), modeRange(index));
    for (int j = 0; j <= 5; ++j)
        ctl<plat::TextBox>("Proc", j)->setText(
            toQString(plain(g_.SvebyInfoSettings[static_cast<size_t>(index == 0 ? j : 10 + j)])));
    recalcEnabled_ = keep;
    ParOfDay_Combo_Click();
}

void ClimateData_Sveby::ParOfDay_Combo_Click() {
    if (!recalcEnabled_)
        return;
    // The table follows the boxes only while each holds a value of its mode: the figures and the stored
    // settings stay those of the last values taken.
    std::array<float, 6> inputs{};
    for (int j = 0; j <= 5; ++j) {
        const std::optional<double> v = numericBoxes(*this).value(ctl<plat::TextBox>("Proc", j));
        if (!v)
            return;
        inputs[static_cast<size_t>(j)] = static_cast<float>(*v);
    }
    auto &s = g_.SvebyInfoSettings;
    const bool percent = ctl<plat::OptionButton>("GiveTime_Option", 0)->Value();
    s[16] = percent ? 0.0f : 1.0f;
    const int part = std::max(0, ctl<plat::ComboBox>("ParOfDay_Combo")->ListIndex());
    const YearPart yp = static_cast<YearPart>(part);
    const ClimateClass &pc = *g_.ProjectClimate;
    const float highest = part == 0 ? pc.MaxTempDygn : part == 1 ? pc.MaxTempDag : pc.MaxTempNatt;
    const float mean = part == 0 ? pc.AverageTempDygn : part == 1 ? pc.AverageTempDag : pc.AverageTempNatt;
    const float lowest = part == 0 ? pc.MinTempDygn : part == 1 ? pc.MinTempDag : pc.MinTempNatt;
    setCaption("TempVal1", 0, fixed(highest, "0.00"));
    setCaption("TempVal1", 4, fixed(mean, "0.00"));
    setCaption("TempVal1", 8, fixed(lowest, "0.00"));
    const float total = siteduration::totalHours(g_.TempLevelHours, yp);
    setCaption("Info_1_Label", -1, "Antal timmar totalt är " + fixed(total, "0"));

    if (percent) {
        for (int j = 0; j <= 5; ++j) {
            s[static_cast<size_t>(j)] = inputs[static_cast<size_t>(j)];
            const int r = kRowOfBox[static_cast<size_t>(j)];
            setCaption("Descr_val", r,
                       "Temp överskrids under " + ctl<plat::TextBox>("Proc", j)->text().toStdString() + "%");
            setCaption("sort", r, "°C");
        }
        const auto rows = siteduration::exceededTemperatures(g_.TempLevelHours, yp, inputs, highest, lowest);
        for (int j = 0; j <= 5; ++j) {
            const int r = kRowOfBox[static_cast<size_t>(j)];
            setCaption("TempVal1", r, rows ? fixed((*rows)[static_cast<size_t>(j)], "0.00") : "-");
            if (!(total > 0)) {
                setCaption("Proc_Label", j, "");
                continue;
            }
            const float h = siteduration::hoursOfShare(inputs[static_cast<size_t>(j)], j, total);
            setCaption("Proc_Label", j,
                       h > 24 ? fixed(h / 24, "0") + " dagar (" + fixed(h, "0") + " timmar)"
                              : fixed(h, "0") + " timmar");
        }
    } else {
        const auto hours = siteduration::hoursBeyond(g_.TempLevelHours, yp, inputs);
        for (int j = 0; j <= 5; ++j) {
            s[static_cast<size_t>(10 + j)] = inputs[static_cast<size_t>(j)];
            const int r = kRowOfBox[static_cast<size_t>(j)];
            const std::string typed = ctl<plat::TextBox>("Proc", j)->text().toStdString();
            setCaption("Descr_val", r,
                       (j < 3 ? "Tid då temperatur är och över " : "Tid då temperatur är och under ") +
                           typed + "°C");
            setCaption("sort", r, "timmar");
            const float h = hours[static_cast<size_t>(j)];
            setCaption("TempVal1", r, fixed(h, "0"));
            // A part without hours has no share of them.
            setCaption("Proc_Label", j,
                       fixed(h, "0") + " timmar = " + (total > 0 ? fixed(h / total * 100, "0.00") : "-") +
                           "%");
        }
    }
}

void ClimateData_Sveby::UppT_Change() {
    if (!recalcEnabled_)
        return;
    // As the table: only temperatures taken are stored and counted.
    NumericBoxes &boxes = numericBoxes(*this);
    const std::optional<double> base = boxes.value(ctl<plat::TextBox>("UppT"));
    const std::optional<double> upper = boxes.value(ctl<plat::TextBox>("UppTs1"));
    const std::optional<double> lower = boxes.value(ctl<plat::TextBox>("UppTs2"));
    if (!base || !upper || !lower)
        return;
    auto &s = g_.SvebyInfoSettings;
    s[7] = static_cast<float>(*base);
    s[8] = static_cast<float>(*upper);
    s[9] = static_cast<float>(*lower);
    int type = 0;
    for (int i = 0; i <= 2; ++i)
        if (ctl<plat::OptionButton>("typ", i)->Value())
            type = i;
    s[6] = static_cast<float>(type);
    const auto d = siteduration::rangeDegreeHours(g_.TempLevelHours, s[7], s[8], s[9], type);
    if (!d) {
        for (const char *n : {"GrTd", "GrTn", "GrTs"})
            for (int i = 0; i <= 1; ++i)
                setCaption(n, i, "-");
        return;
    }
    setCaption("GrTd", 0, fixed(d->day, "0"));
    setCaption("GrTn", 0, fixed(d->night, "0"));
    setCaption("GrTs", 0, fixed(d->day + d->night, "0"));
    setCaption("GrTd", 1, fixed(d->day / 24, "0"));
    setCaption("GrTn", 1, fixed(d->night / 24, "0"));
    setCaption("GrTs", 1, fixed((d->day + d->night) / 24, "0"));
}

ClimateData_Sveby &showClimateData_Sveby(ClimateGlobals &g, const Language &language) {
    ClimateData_Sveby &form = windowSlot<ClimateData_Sveby>().load(g, language);
    form.setWindowModality(Qt::ApplicationModal);
    form.showInFront();
    return form;
}

} // namespace qel
