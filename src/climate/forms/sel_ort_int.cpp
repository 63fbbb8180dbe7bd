/*
 * Lets the user pick a climate site from a list and set a temperature correction for the whole
 * climate. The constructor wires the controls and shows the stored correction; activateSites then
 * opens the climate folder through SiteList, and a selected row shows that site's figures. ok()
 * writes the correction and the zone choice through the references in Actions before it asks
 * SiteList to accept the site, so those values do not depend on the climate file being read.
 * afterChange runs when a site was read or the correction changed.
 */
#include "climate/forms/sel_ort_int.h"

#include "climate/climate_globals.h"
#include "climate/climate_host.h"
#include "climate/forms/climate_windows_state.h"
#include "climate/site_choice.h"
#include "common/forms/form_translation.h"
#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "common/helper_services.h"
#include "common/number_input.h"
#include "platform/qt/qt_convert.h"
#include "platform/vb.h"
#include "settings/language.h"
#include "ui_sel_ort_int.h"

namespace qel {

using plat::toQString;

SelOrtInt::SelOrtInt(State &, ClimateGlobals &g, ClimateHost &host, const Language &language,
                     const Services &services, Actions actions)
    : Form("sel_ort_int"), g_(g), host_(host), language_(language), services_(services),
      actions_(std::move(actions)) {
    ui_ = std::make_unique<Ui::SelOrtInt>();
    ui_->setupUi(this);
    adoptControls();
    Ortlista = ui_->Ortlista;
    Lage = ui_->Läge;
    sites_ = std::make_unique<SiteList>(*Ortlista, *Lage);
    // Rows can also change while the list is being filled; the filling() check keeps such changes
    // from counting as the user's choice.
    connect(Ortlista, &QListWidget::currentRowChanged, this, [this](int) {
        if (!sites_->filling())
            showChosenSite();
    });
    connect(Lage, &QCheckBox::clicked, this, [this] { sites_->fill(); });
    // The chosen site's data are shown, never read back; the correction is a temperature difference.
    NumericBoxes &boxes = numericBoxes(*this, services_);
    for (plat::TextBox *shown : {ui_->IdNr, ui_->latb, ui_->longb, ui_->tempb})
        boxes.words(shown);
    boxes.number(ui_->SpecialeclimateVal, "SpecialValue(1, 12)", ui_->Specialeclimate);
    connect(ui_->Command1, &QPushButton::clicked, this, [this] { ok(); });
    connect(ui_->Command2, &QPushButton::clicked, this, [this] { Unload(); });
    connect(ui_->ask_0, &QPushButton::clicked, this, [this] { host_.message(host_.Strings(2934)); });
    connect(ui_->ask_1, &QPushButton::clicked, this, [this] {
        host_.message(
            "Med hjälp av Korr av temp kan klimatet höjas och sänkas ett visst antal grader. Posetiva "
            "värden höjer temperaturen och negativa värden sänker temperaturen.");
    });
    auto *map = ui_->Wievmap;
    map->setVisible(static_cast<bool>(actions_.optionalOpenMap));
    connect(map, &QPushButton::clicked, this, [this] {
        Unload();
        if (actions_.optionalOpenMap)
            actions_.optionalOpenMap();
    });
    TranslateFormTexts(*this, language_);
    // The first day type stands for both here, because ok() writes the two alike.
    ui_->Specialeclimate->setValue(actions_.correction[0].on != 0 ? 1 : 0);
    ui_->SpecialeclimateVal->setText(
        toQString(vb::CStr(actions_.correction[0].degrees, services_.numberFormat().decimalSign)));
}

SelOrtInt::~SelOrtInt() = default;

void SelOrtInt::activateSites() {
    // An empty climate folder leaves nothing to choose from, so the window closes itself.
    if (sites_->open(g_, host_, actions_.climateFolder, actions_.language, &actions_.askBbrZone,
                     *ui_->BBRZon) == SiteList::Opened::EmptyFolder)
        Unload();
}

void SelOrtInt::showChosenSite() {
    // Without a usable selection the pointer is null and the boxes keep the figures they had.
    if (const sites::SiteEntry *e = sites_->chooseSelected())
        showSite(*ui_, *e, services_.numberFormat().decimalSign);
}

void SelOrtInt::ok() {
    // The correction: both day types alike, 0 while it is off.
    bool corrected = false;
    const std::int16_t on = static_cast<std::int16_t>(ui_->Specialeclimate->Value());
    // A correction that is off is stored as 0 whatever its box holds.
    if (on != 0 && !numericBoxes(*this).allValid())
        return;
    // Stored after the validity check but before the site is accepted: a refused correction leaves
    // the zone choice untouched, while a failed reading does not undo it.
    actions_.askBbrZone = static_cast<std::int16_t>(ui_->BBRZon->Value());
    const std::optional<double> typed = numericBoxes(*this).value(ui_->SpecialeclimateVal);
    // A box without a usable value counts as 0 degrees.
    const float v = typed ? static_cast<float>(*typed) : 0.0f;
    if (on != actions_.correction[0].on || v != actions_.correction[0].degrees) {
        // Switched on with 1.5 in the box, both day types get the switch and 1.5; switched off
        // with 1.5 still in the box, both get 0 degrees.
        for (DayTypeCorrection &c : actions_.correction) {
            c.on = on;
            c.degrees = on != 0 ? v : 0.0f;
        }
        corrected = true;
    }
    const auto outcome = sites_->accept(g_, host_);
    if (outcome == sites::Acceptance::ReadFailed)
        return; // the dialog stays; the correction is stored, the climate as it was
    // With neither a site nor a new correction there is nothing to apply and the window stays
    // open; a new correction alone is enough to close it and recalculate.
    if (outcome == sites::Acceptance::NothingChosen && !corrected)
        return;
    Unload();
    if (outcome == sites::Acceptance::Read || corrected)
        actions_.afterChange();
}

SelOrtInt &showSelOrtInt(ClimateWindowsState &windows, ClimateGlobals &g, ClimateHost &host,
                         const Language &language, const Services &services, SelOrtInt::Actions actions) {
    SelOrtInt &form =
        plat::showInFrontModal(windows.selOrtInt().load(g, host, language, services, std::move(actions)));
    // The constructor does not open the climate folder, so the list is loaded here.
    form.activateSites();
    return form;
}

} // namespace qel
