/*
 * Runs the climate viewer window: the constructor wires the controls, and Mode_Click then switches
 * between the climate in use and the reference views. Lists, site selection and file statistics
 * are delegated to viewer_, while the degree hours are computed here from the hour table in g_. A
 * change of either temperature or of the heating or cooling choice ends in UppT_Change, which
 * rewrites the six result fields.
 */
#include "climate/forms/climate_data.h"

#include "climate/climate_globals.h"
#include "climate/climate_lib.h"
#include "climate/forms/climate_windows_state.h"
#include "common/format_pattern.h"
#include "common/forms/form_translation.h"
#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "common/helper_services.h"
#include "common/number_input.h"
#include "platform/qt/form_arrays.h"
#include "platform/qt/qt_convert.h"
#include "platform/vb.h"
#include "settings/language.h"
#include "ui_climate_data.h"

#include <algorithm>
#include <cmath>

namespace qel {

using plat::toQString;

// viewer_ is built from services_, so services_ has to stay declared before it in the class. The
// controls exist only after setupUi, which is why viewer_ receives them in a separate adopt call.
ClimateData::ClimateData(State &, const ClimateGlobals &g, ClimateLibClass *library, const Language &language,
                         const Services &services)
    : Form("ClimateData"), g_(g), language_(language), services_(services),
      viewer_(*this, g, library, language, services_) {
    ui_ = std::make_unique<Ui::ClimateData>();
    ui_->setupUi(this);
    viewer_.adopt(climateViewerControlsOf(*ui_));
    adoptControls();
    Mode_ = {ui_->Mode_0, ui_->Mode_1, ui_->Mode_2, ui_->Mode_3, ui_->Mode_4, ui_->Mode_5};
    hlp_ = {ui_->hlp_0, ui_->hlp_1, ui_->hlp_2};
    typ_ = {ui_->typ_0, ui_->typ_1};
    plat::onEach(Mode_, &QPushButton::clicked, this, [this](int i) { Mode_Click(i); });
    plat::onEach(hlp_, &QPushButton::clicked, this, [this](int) { hlp_Click(); });
    plat::onEach(typ_, &QRadioButton::clicked, this, [this](int i) { typ_Click(i); });
    // The degree hours follow the two temperatures only while both are temperatures of a climate.
    NumericBoxes &boxes = numericBoxes(*this, services_);
    boxes.number(ui_->UppT, boxRange("UppT", -60, 60, "°C"), ui_->Label30);
    boxes.number(ui_->UppTs, boxRange("UppTs", -60, 60, "°C"), ui_->Label32);
    connect(ui_->UppT, &QLineEdit::textChanged, this, [this] { UppT_Change(); });
    connect(ui_->UppTs, &QLineEdit::textChanged, this, [this] { UppT_Change(); });
    connect(ui_->infobort, &QPushButton::clicked, this, [this] { ui_->Info->hide(); });
    connect(ui_->Cancel, &QPushButton::clicked, this, [this] { Unload(); });
    connect(ui_->Cancel2, &QPushButton::clicked, this, [this] { Unload(); });

    TranslateFormTexts(*this, language_);
    viewer_.fillLists();
    viewer_.connectLists();
    // Mode_Click reads this caption back for the window title of the current climate, so it is
    // filled before the first view is chosen.
    ui_->OrtNamn->setCaption(toQString(g_.ProjectClimate->Name));
    Mode_Click(1);
}

// Defined here because the header only forward-declares Ui::ClimateData, and unique_ptr needs the
// complete type to delete it.
ClimateData::~ClimateData() = default;

std::string ClimateData::text(int n) const {
    return viewer_.text(n);
}

void ClimateData::Mode_Click(int index) {
    const ClimateView view = climateViewOf(index);
    if (view == ClimateView::None)
        return;
    const bool current = view == ClimateView::Current, energy = view == ClimateView::Energy;
    // The closing parenthesis is added here, so text 536 has to bring the opening one.
    if (current)
        setWindowTitle(toQString(text(536) + ui_->OrtNamn->text().toStdString() + ")"));
    else
        setWindowTitle(toQString(text(energy ? 537 : 535)));
    ui_->Energidata->setVisible(energy);
    showClimateViewPanels(*ui_, view);
    if (!energy)
        ui_->GradDag->setVisible(current);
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

// The captions follow the chosen kind of degree hours. The figures are then recomputed, because
// UppT_Change reads the choice from typ_1, which Qt has already updated when clicked arrives.
void ClimateData::typ_Click(int index) {
    ui_->Label30->setCaption(toQString(text(index == 0 ? 478 : 541)));
    ui_->Label32->setCaption(toQString(text(index == 0 ? 477 : 542)));
    UppT_Change();
}

void ClimateData::UppT_Change() {
    NumericBoxes &boxes = numericBoxes(*this);
    const std::optional<double> limitValue = boxes.value(ui_->UppTs);
    const std::optional<double> indoorValue = boxes.value(ui_->UppT);
    if (!limitValue || !indoorValue)
        return; // the figures stay those of the last temperatures taken
    const float limit = static_cast<float>(*limitValue);
    const float indoor = static_cast<float>(*indoorValue);
    const bool cooling = ui_->typ_1->Value();
    // With heating, indoor 20 and limit 15, an hour at 10 °C adds 10 degree hours and an hour at
    // 17 °C adds none, as it lies above the limit.
    const auto d = climstats::degreeHours(g_.TempLevelHours, indoor, limit, cooling);
    if (!d)
        return; // a climate without day or night hours keeps the fields
    const NumberFormat f = services_.numberFormat();
    ui_->GrTd_0->setCaption(toQString(Format(d->day, "0", f)));
    ui_->GrTn_0->setCaption(toQString(Format(d->night, "0", f)));
    // The sum is taken before rounding, so the total shown can differ from the sum of the parts
    // shown: 10.4 and 10.4 appear as 10 and 10, but their total as 21.
    ui_->GrTs_0->setCaption(toQString(Format(d->day + d->night, "0", f)));
    // Dividing by 24 turns degree hours into degree days: 1000 becomes 41.67 and is shown as 42.
    ui_->GrTd_1->setCaption(toQString(Format(d->day / 24, "0", f)));
    ui_->GrTn_1->setCaption(toQString(Format(d->night / 24, "0", f)));
    ui_->GrTs_1->setCaption(toQString(Format((d->day + d->night) / 24, "0", f)));
}

// All three help buttons lead here and show the same four texts. Raising the panel puts it above
// sibling controls that would otherwise cover it; infobort hides it again.
void ClimateData::hlp_Click() {
    ui_->InfoText->setCaption(
        toQString(text(531) + "\n\n" + text(532) + "\n\n" + text(533) + "\n\n" + text(534)));
    ui_->Info->setVisible(true);
    ui_->Info->raise();
}

// ClimateData stores g and language as references, so both must outlive the window, whereas it
// keeps its own copy of services.
ClimateData &showClimateData(ClimateWindowsState &windows, const ClimateGlobals &g, ClimateLibClass *library,
                             const Language &language, const Services &services) {
    return plat::showInFrontModal(windows.climateData().load(g, library, language, services));
}

} // namespace qel
