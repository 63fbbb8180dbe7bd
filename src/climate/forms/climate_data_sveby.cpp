/*
 * Shows a site's catalogue values, a nine-row temperature table and degree hours, all worked out
 * from the hours in TempLevelHours. ParOfDay_Combo_Click redoes the table and UppT_Change the
 * degree hours; each reads the controls, stores what it read in SvebyInfoSettings and then writes
 * the labels. That array keeps both table modes side by side: 0 to 5 hold the shares, 10 to 15 the
 * temperatures and 16 the mode, while 6 to 9 hold the type and temperatures of the degree hours.
 * The flag recalcEnabled_ holds both methods back while code fills the controls.
 */
#include "climate/forms/climate_data_sveby.h"

#include "climate/climate_globals.h"
#include "climate/forms/climate_windows_state.h"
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

// Narrowing to float undoes the widening of a stored float by the double parameter: 0.1f is about
// 0.100000001 as a double, and those extra digits should not reach the text.
std::string plain(double v, const NumberFormat &format) {
    return vb::CStr(static_cast<float>(v), format.decimalSign);
}
std::string fixed(double v, const char *pattern, const NumberFormat &format) {
    return Format(v, pattern, format);
}
// Rows of the table that have an input box: row r and its box j.
constexpr std::array<int, 6> kRowOfBox{1, 2, 3, 5, 6, 7};

// What the six boxes hold: a share of the time, or an outdoor temperature.
InputRange modeRange(int mode) {
    // Mode 0 is the share; any other value gets the temperature range, the one that admits
    // negative input.
    return mode == 0 ? boxRange("Proc", 0, 100, "%") : boxRange("Proc", -100, 100, "°C");
}

void caption(plat::Label *label, const std::string &text) {
    label->setCaption(toQString(text));
}

} // namespace

// Fills the controls from the catalogue and the stored settings first, connects the signals next
// and calculates last. SvebySiteNr and ProjectClimate must therefore be set before the form is
// built.
ClimateData_Sveby::ClimateData_Sveby(State &, ClimateGlobals &g, const Language &language,
                                     const Services &services)
    : Form("ClimateData_Sveby"), ui_(std::make_unique<Ui::ClimateData_Sveby>()), g_(g), language_(language),
      services_(services) {
    ui_->setupUi(this);
    adoptControls();
    Proc_ = {ui_->Proc_0, ui_->Proc_1, ui_->Proc_2, ui_->Proc_3, ui_->Proc_4, ui_->Proc_5};
    // A box and its label share the index j, 0 to 5; kRowOfBox leads from j to the table row.
    Proc_Label_ = {ui_->Proc_Label_0, ui_->Proc_Label_1, ui_->Proc_Label_2,
                   ui_->Proc_Label_3, ui_->Proc_Label_4, ui_->Proc_Label_5};
    GiveTime_Option_ = {ui_->GiveTime_Option_0, ui_->GiveTime_Option_1};
    typ_ = {ui_->typ_0, ui_->typ_1, ui_->typ_2};
    // Descr_val_, TempVal1_ and sort_ are the columns of one table and share the row index 0 to 8.
    Descr_val_ = {ui_->Descr_val_0, ui_->Descr_val_1, ui_->Descr_val_2, ui_->Descr_val_3, ui_->Descr_val_4,
                  ui_->Descr_val_5, ui_->Descr_val_6, ui_->Descr_val_7, ui_->Descr_val_8};
    TempVal1_ = {ui_->TempVal1_0, ui_->TempVal1_1, ui_->TempVal1_2, ui_->TempVal1_3, ui_->TempVal1_4,
                 ui_->TempVal1_5, ui_->TempVal1_6, ui_->TempVal1_7, ui_->TempVal1_8};
    sort_ = {ui_->sort_0, ui_->sort_1, ui_->sort_2, ui_->sort_3, ui_->sort_4,
             ui_->sort_5, ui_->sort_6, ui_->sort_7, ui_->sort_8};
    // In each of these pairs element 0 shows degree hours and element 1 the same sum in degree
    // days.
    GrTd_ = {ui_->GrTd_0, ui_->GrTd_1};
    GrTn_ = {ui_->GrTn_0, ui_->GrTn_1};
    GrTs_ = {ui_->GrTs_0, ui_->GrTs_1};
    recalcEnabled_ = false;
    // The six boxes take the range of the mode shown (GiveTime_Option_Click). A lower limit of -99 °C
    // stands for no limit.
    NumericBoxes &boxes = numericBoxes(*this, services_);
    for (int j = 0; j <= 5; ++j)
        boxes.number(Proc_[static_cast<size_t>(j)], modeRange(0), ui_->GiveTime_Label);
    boxes.number(ui_->UppT, boxRange("UppT", -60, 60, "°C"), ui_->Label30);
    boxes.number(ui_->UppTs1, boxRange("UppTs1", -100, 100, "°C"), ui_->Label32);
    boxes.number(ui_->UppTs2, boxRange("UppTs2", -100, 100, "°C"), ui_->Label5);
    auto *combo = ui_->ParOfDay_Combo;
    combo->Clear();
    for (const char *part : {"Hela året", "Årets dagtid", "Årets nattid"})
        combo->AddItem(QString::fromUtf8(part));
    TranslateFormTexts(*this, language_);

    const auto &site = g_.ProjectClimate->D();
    const int nr = g_.SvebySiteNr;
    ui_->SiteName->setCaption(toQString(site.SiteName(nr)));
    ui_->Longitud->setCaption(toQString(plain(site.Longitud(nr), services_.numberFormat())));
    ui_->Latitud->setCaption(toQString(plain(site.Latitude(nr), services_.numberFormat())));
    ui_->Lan->setCaption(toQString(site.Lan(nr)));
    ui_->BBR->setCaption(toQString(plain(site.BBR(nr), services_.numberFormat())));

    auto &s = g_.SvebyInfoSettings;
    // Any stored value but 1 selects the shares, so the mode is always a valid index of
    // GiveTime_Option_.
    const int mode = s[16] == 1 ? 1 : 0;
    // Setting a radio button from code does not emit clicked, so the handler has to be called by
    // hand, here and for typ_ below.
    GiveTime_Option_[static_cast<size_t>(mode)]->setValue(true);
    GiveTime_Option_Click(mode);
    // The stored float is cut to a whole number and then limited to the three buttons: 2.9 gives
    // 2, and 5 gives 2 as well.
    const int type = std::clamp(static_cast<int>(s[6]), 0, 2);
    typ_[static_cast<size_t>(type)]->setValue(true);
    typ_Click(type);
    ui_->UppT->setText(toQString(plain(s[7], services_.numberFormat())));
    ui_->UppTs1->setText(toQString(plain(s[8], services_.numberFormat())));
    ui_->UppTs2->setText(toQString(plain(s[9], services_.numberFormat())));
    combo->setListIndex(std::clamp(static_cast<int>(s[17]), 0, 2));

    connect(combo, &QComboBox::currentIndexChanged, this, [this](int) { ParOfDay_Combo_Click(); });
    // textChanged also fires when code sets the text, unlike clicked on the buttons; this is why
    // filling the boxes needs recalcEnabled_ switched off.
    for (plat::TextBox *box : Proc_)
        connect(box, &QLineEdit::textChanged, this, [this] { ParOfDay_Combo_Click(); });
    for (int i = 0; i <= 1; ++i)
        connect(GiveTime_Option_[static_cast<size_t>(i)], &QRadioButton::clicked, this,
                [this, i] { GiveTime_Option_Click(i); });
    for (int i = 0; i <= 2; ++i)
        connect(typ_[static_cast<size_t>(i)], &QRadioButton::clicked, this, [this, i] { typ_Click(i); });
    for (plat::TextBox *box : {ui_->UppT, ui_->UppTs1, ui_->UppTs2})
        connect(box, &QLineEdit::textChanged, this, [this] { UppT_Change(); });
    connect(ui_->Cancel, &QPushButton::clicked, this, [this] { Unload(); });

    // From here on changes count. The two calls below do the first calculation once, with every
    // control filled.
    recalcEnabled_ = true;
    ParOfDay_Combo_Click();
    UppT_Change();
}

// Defined here, where the Ui class is complete; the header only declares it, and unique_ptr needs
// the full type to delete it.
ClimateData_Sveby::~ClimateData_Sveby() = default;

// Only the caption depends on index. UppT_Change finds the type by asking the buttons, so the
// button must already be checked when this runs.
void ClimateData_Sveby::typ_Click(int index) {
    // This local hides the helper function caption, hence the direct setCaption call below.
    const std::string caption = index == 0   ? language_.Strings(478)
                                : index == 1 ? language_.Strings(541)
                                             : std::string("Vämning och kylning till");
    ui_->Label30->setCaption(toQString(caption));
    UppT_Change();
}

// Switches the six boxes between shares and temperatures and refills them from the settings of the
// new mode. What was stored for the other mode stays there for the way back.
void ClimateData_Sveby::GiveTime_Option_Click(int index) {
    // Each setText below fires textChanged. Without the pause the first one would calculate with
    // one new value and five left from the old mode, and store that mixture. The old flag is put
    // back rather than true, since the constructor calls this while calculation is still off.
    const bool keep = recalcEnabled_;
    recalcEnabled_ = false;
    ui_->GiveTime_Label->setCaption(
        QString::fromUtf8(index == 0 ? "Ange del av år i %" : "Ange temperatur i °C"));
    NumericBoxes &boxes = numericBoxes(*this);
    // The range changes before the texts, so that a temperature such as -10 is not judged by the
    // limits of the shares.
    for (int j = 0; j <= 5; ++j)
        boxes.setRange(Proc_[static_cast<size_t>(j)], modeRange(index));
    // Box 2 takes element 2 in mode 0 and element 12 in mode 1.
    for (int j = 0; j <= 5; ++j)
        Proc_[static_cast<size_t>(j)]->setText(toQString(plain(
            g_.SvebyInfoSettings[static_cast<size_t>(index == 0 ? j : 10 + j)], services_.numberFormat())));
    recalcEnabled_ = keep;
    ParOfDay_Combo_Click();
}

// Recalculates the table after a change of the year part, the mode or a box. All six inputs are
// read before anything is stored or shown, so one empty or invalid box leaves the settings and the
// table untouched.
void ClimateData_Sveby::ParOfDay_Combo_Click() {
    if (!recalcEnabled_)
        return;
    // The table follows the boxes only while each holds a value of its mode: the figures and the stored
    // settings stay those of the last values taken.
    std::array<float, 6> inputs{};
    for (int j = 0; j <= 5; ++j) {
        const std::optional<double> v = numericBoxes(*this).value(Proc_[static_cast<size_t>(j)]);
        if (!v)
            return;
        inputs[static_cast<size_t>(j)] = static_cast<float>(*v);
    }
    auto &s = g_.SvebyInfoSettings;
    const bool percent = GiveTime_Option_[0]->Value();
    s[16] = percent ? 0.0f : 1.0f;
    // ListIndex is -1 when nothing is selected, which counts as the whole year.
    const int part = std::max(0, ui_->ParOfDay_Combo->ListIndex());
    // The list position is used directly as the YearPart, so the order of the combo entries must
    // match that enum.
    const YearPart yp = static_cast<YearPart>(part);
    const ClimateClass &pc = *g_.ProjectClimate;
    const float highest = part == 0 ? pc.MaxTempDygn : part == 1 ? pc.MaxTempDag : pc.MaxTempNatt;
    const float mean = part == 0 ? pc.AverageTempDygn : part == 1 ? pc.AverageTempDag : pc.AverageTempNatt;
    const float lowest = part == 0 ? pc.MinTempDygn : part == 1 ? pc.MinTempDag : pc.MinTempNatt;
    // Rows 0, 4 and 8 have no box: they show the highest, mean and lowest temperature of the part,
    // with the box rows between them.
    caption(TempVal1_[0], fixed(highest, "0.00", services_.numberFormat()));
    caption(TempVal1_[4], fixed(mean, "0.00", services_.numberFormat()));
    caption(TempVal1_[8], fixed(lowest, "0.00", services_.numberFormat()));
    const float total = siteduration::totalHours(g_.TempLevelHours, yp);
    caption(ui_->Info_1_Label, "Antal timmar totalt är " + fixed(total, "0", services_.numberFormat()));

    if (percent) {
        for (int j = 0; j <= 5; ++j) {
            s[static_cast<size_t>(j)] = inputs[static_cast<size_t>(j)];
            const int r = kRowOfBox[static_cast<size_t>(j)];
            // The description repeats the text as typed, while the calculation uses the parsed
            // number.
            caption(Descr_val_[static_cast<size_t>(r)],
                    "Temp överskrids under " + Proc_[static_cast<size_t>(j)]->text().toStdString() + "%");
            caption(sort_[static_cast<size_t>(r)], "°C");
        }
        // One call takes all six shares and gives the temperatures by box index. An empty result
        // puts a dash in every box row.
        const auto rows = siteduration::exceededTemperatures(g_.TempLevelHours, yp, inputs, highest, lowest);
        for (int j = 0; j <= 5; ++j) {
            const int r = kRowOfBox[static_cast<size_t>(j)];
            caption(TempVal1_[static_cast<size_t>(r)],
                    rows ? fixed((*rows)[static_cast<size_t>(j)], "0.00", services_.numberFormat()) : "-");
            // Written as a negation so that a total that is not a number is caught along with
            // zero. The label is then blank instead of keeping an old figure.
            if (!(total > 0)) {
                caption(Proc_Label_[static_cast<size_t>(j)], "");
                continue;
            }
            const float h = siteduration::hoursOfShare(inputs[static_cast<size_t>(j)], j, total);
            // Above 24 hours the days come first: 72 hours reads "3 dagar (72 timmar)", while
            // exactly 24 still reads "24 timmar".
            caption(Proc_Label_[static_cast<size_t>(j)],
                    h > 24 ? fixed(h / 24, "0", services_.numberFormat()) + " dagar (" +
                                 fixed(h, "0", services_.numberFormat()) + " timmar)"
                           : fixed(h, "0", services_.numberFormat()) + " timmar");
        }
    } else {
        // Boxes 0 to 2 ask for the hours at or above their temperature and boxes 3 to 5 for those
        // at or below it, as the captions say.
        const auto hours = siteduration::hoursBeyond(g_.TempLevelHours, yp, inputs);
        for (int j = 0; j <= 5; ++j) {
            s[static_cast<size_t>(10 + j)] = inputs[static_cast<size_t>(j)];
            const int r = kRowOfBox[static_cast<size_t>(j)];
            const std::string typed = Proc_[static_cast<size_t>(j)]->text().toStdString();
            caption(Descr_val_[static_cast<size_t>(r)],
                    (j < 3 ? "Tid då temperatur är och över " : "Tid då temperatur är och under ") + typed +
                        "°C");
            caption(sort_[static_cast<size_t>(r)], "timmar");
            const float h = hours[static_cast<size_t>(j)];
            // The hours are the result in this mode, and the side label adds their share of the
            // part: 876 of 8760 hours are 10 %.
            caption(TempVal1_[static_cast<size_t>(r)], fixed(h, "0", services_.numberFormat()));
            // A part without hours has no share of them.
            caption(Proc_Label_[static_cast<size_t>(j)],
                    fixed(h, "0", services_.numberFormat()) + " timmar = " +
                        (total > 0 ? fixed(h / total * 100, "0.00", services_.numberFormat()) : "-") + "%");
        }
    }
}

// Recalculates the degree hours after a change of the type or one of the three temperatures. All
// three must hold a value before any is stored.
void ClimateData_Sveby::UppT_Change() {
    if (!recalcEnabled_)
        return;
    // As the table: only temperatures taken are stored and counted.
    NumericBoxes &boxes = numericBoxes(*this);
    const std::optional<double> base = boxes.value(ui_->UppT);
    const std::optional<double> upper = boxes.value(ui_->UppTs1);
    const std::optional<double> lower = boxes.value(ui_->UppTs2);
    if (!base || !upper || !lower)
        return;
    auto &s = g_.SvebyInfoSettings;
    s[7] = static_cast<float>(*base);
    s[8] = static_cast<float>(*upper);
    s[9] = static_cast<float>(*lower);
    // Type 0 stands if no button is checked.
    int type = 0;
    for (int i = 0; i <= 2; ++i)
        if (typ_[static_cast<size_t>(i)]->Value())
            type = i;
    s[6] = static_cast<float>(type);
    // The calculation takes the stored floats, so the figures shown belong to exactly the settings
    // kept.
    const auto d = siteduration::rangeDegreeHours(g_.TempLevelHours, s[7], s[8], s[9], type);
    // Without a result all six labels get a dash, so no sums of earlier input remain.
    if (!d) {
        for (auto *row : {&GrTd_, &GrTn_, &GrTs_})
            for (plat::Label *label : *row)
                caption(label, "-");
        return;
    }
    caption(GrTd_[0], fixed(d->day, "0", services_.numberFormat()));
    caption(GrTn_[0], fixed(d->night, "0", services_.numberFormat()));
    // The sum is rounded by itself, not added from the rounded parts: 10.4 and 10.4 show as 10 and
    // 10 with a sum of 21.
    caption(GrTs_[0], fixed(d->day + d->night, "0", services_.numberFormat()));
    // Degree hours divided by 24 give degree days: 24000 becomes 1000.
    caption(GrTd_[1], fixed(d->day / 24, "0", services_.numberFormat()));
    caption(GrTn_[1], fixed(d->night / 24, "0", services_.numberFormat()));
    caption(GrTs_[1], fixed((d->day + d->night) / 24, "0", services_.numberFormat()));
}

// The form comes from its slot in windows and is shown as a modal window; the reference returned
// is to that form.
ClimateData_Sveby &showClimateData_Sveby(ClimateWindowsState &windows, ClimateGlobals &g,
                                         const Language &language, const Services &services) {
    return plat::showInFrontModal(windows.climateDataSveby().load(g, language, services));
}

} // namespace qel
