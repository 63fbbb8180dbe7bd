/*
 * Runs the hot-water dialog: a chain of rows, each with a box for typing, a label for the
 * calculated value and an Auto check. Form_Load fills the controls from the project record; after
 * that a change of text or choice leads to RecalcForm, which reads the detail boxes and works
 * through the rows from flats down to power and energy, later rows building on earlier ones. The
 * day split, storage need and energy wizard hang on the same energy row. ok_Click writes the boxes
 * back to the project, power and energy per m², closes the window and starts the calculation.
 */
#include "hotwater/forms/hot_water_form.h"
#include "common/forms/window_slot.h"

#include "common/format_pattern.h"
#include "common/forms/form_translation.h"
#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "common/helper_services.h"
#include "common/number_input.h"
#include "common/text_no.h"
#include "hotwater/forms/hot_water_controls.h"
#include "hotwater/forms/hotwater_windows_state.h"
#include "hotwater/forms/nci_box.h"
#include "hotwater/hot_water_globals.h"
#include "platform/qt/control_grid.h"
#include "platform/qt/form_arrays.h"
#include "platform/qt/qt_convert.h"
#include "platform/vb.h"
#include "project/project_model.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "ui_hot_water_form.h"

#include <QMouseEvent>
#include <QSignalBlocker>

#include <cmath>
#include <cstdlib>

namespace qel {

namespace {

using plat::toQString;
using plat::toStdString;

// A recalculation pass that meets a value it cannot work with stops there; the rows after it keep their
// texts.
struct PassStopped {};

constexpr double kFormWidth = 11295, kFormHeight = 10860; // twips
constexpr double kRowHeight = 360, kBoxWidth = 1100;
constexpr RgbColor kYellow = rgbColor(255, 255, 0);

std::string labelText(const plat::Label *label) {
    return toStdString(label->Caption());
}
std::string boxText(const plat::TextBox *box) {
    return toStdString(box->text());
}

// The system's window colour: the widget's own palette is dropped.
void setWindowColour(QWidget &w) {
    w.setPalette(QPalette());
    w.setAutoFillBackground(false);
}

} // namespace

// ---- Building the window --------------------------------------------------------------------------

HotWater::Row HotWater::row(plat::TextBox *box, plat::Label *label, plat::CheckBox *check) {
    // Box, label and check are three faces of one value: with the check on, the label shows the
    // calculated figure, and with it off the box takes a typed one. The loaded_ test below keeps
    // the texts set by Form_Load from starting passes before all rows have their values.
    Row r{box, label, check};
    // The rows follow only a text the box takes; a refused one leaves them as the last taken gave them.
    connect(r.T, &QLineEdit::textChanged, this, [this, box = r.T](const QString &text) {
        if (loaded_ && numericBoxes(*this).takes(box, toStdString(text)))
            RecalcForm();
    });
    return r;
}

HotWater::HotWater(State &, const Services &services) : Form("HotWater") {
    // The first call hands over the services, before the rows ask for the number checks by the
    // form alone. Project data are not at hand yet; they come with Form_Load.
    numericBoxes(*this, services);
    ui_ = std::make_unique<Ui::HotWater>();
    ui_->setupUi(this);
    // The members gathered here are read by the code below, so both calls stay directly after
    // setupUi.
    adoptControls();
    gatherControls();
    // The four energy figures, one below the other.
    QWidget *yearDistribution = ui_->DistSTAR_Option_0->asWidget();
    energi_ = plat::addGrid<plat::Label>(
        *this, "Energi", {4, 1, 4100, 3400, 0, 300, 2000, 280},
        {.container = yearDistribution->parentWidget(), .before = yearDistribution});

    // ---- Power rows
    area_ = row(ui_->AreaT, ui_->AreaL, ui_->AreaC);
    flats_ = row(ui_->LagenhT, ui_->LagenhL, ui_->LagenhC);
    perFlat_ = row(ui_->NormflperT, ui_->NormflperL, ui_->NormflperC);
    normal_ = row(ui_->NormflT, ui_->NormflL, ui_->Normflc);
    probable_ = row(ui_->sannoflT, ui_->sannoflL, ui_->sannoflc);
    power_ = row(ui_->QtvvPowT, ui_->QtvvPowL, ui_->QtvvPowc);
    const std::pair<int, plat::CheckBox *> autoBoxes[] = {{0, ui_->AreaC},      {1, ui_->LagenhC},
                                                          {2, ui_->NormflperC}, {3, ui_->Normflc},
                                                          {4, ui_->sannoflc},   {5, ui_->QtvvPowc}};
    for (auto [i, box] : autoBoxes) {
        // The row takes the box's new state on the user's click.
        connect(box, &QCheckBox::clicked, this, [this, i] {
            // The order must match the numbers in autoBoxes and the cases below.
            Row *rows[] = {&area_, &flats_, &perFlat_, &normal_, &probable_, &power_};
            const std::int16_t state = static_cast<std::int16_t>(rows[i]->C->Value());
            switch (i) {
            case 0:
                AreaSet(state);
                break;
            case 1:
                LagenhSet(state);
                break;
            case 2:
                NormflperSet(state);
                break;
            case 3:
                NormflSet(state);
                break;
            case 4:
                sannoflSet(state);
                break;
            default:
                QtvvPowSet(state);
                break;
            }
            RecalcForm();
        });
    }

    // ---- Energy
    energy_ = row(ui_->TvvenergiT, ui_->TvvenergiL, ui_->Tvvenergic);
    // In Auto setRow copies the label into the hidden box, so this fires for calculated energies
    // as well as typed ones.
    connect(energy_.T, &QLineEdit::textChanged, this, [this] { updateStorageNeed(); });
    connect(energy_.C, &QCheckBox::clicked, this, [this] {
        if (loaded_)
            RecalcForm();
    });
    connect(ui_->Wizard, &QPushButton::clicked, this, [this] { Wizard_Click(); });
    DayNeed = ui_->DayNeed;
    plat::onEach(ford_, &QLineEdit::textChanged, this, [this](int i) { ford_Change(i); });
    Same = ui_->Same;
    connect(Same, &QCheckBox::clicked, this, [this] { Same_MouseUp(); });
    Visu = ui_->Visu;
    // The drawings show white until they are drawn.
    Visu->setBlankWhite(true);
    for (int i = 0; i < 2; ++i)
        DistSTAR_Pic_.at(static_cast<size_t>(i))->setBlankWhite(true);

    // ---- Building type and result unit
    plat::onEach(typval_, &QRadioButton::clicked, this, [this](int i) {
        typval_Click(i);
        if (loaded_)
            RecalcForm();
    });
    Selec = ui_->Selec;
    plat::onEach(sorv_, &QRadioButton::clicked, this, [this](int i) { sorv_Click(i); });
    HeatBalance = ui_->HeatBalance;

    // ---- Buttons
    connect(ui_->ok, &QPushButton::clicked, this, [this] { ok_Click(); });
    connect(ui_->Cancel, &QPushButton::clicked, this, [this] { Cancel_Click(); });
    plat::onEach(hlp_, &QPushButton::clicked, this, [this](int i) { hlp_Click(i); });

    buildDetailPanels();

    // ---- Energy wizard panel
    WizardVV = ui_->WizardVV;
    plat::onEach(HelpTT_, &QLineEdit::textChanged, this, [this](int i) { HelpTT_Change(i); });
    connect(ui_->EHelpOk, &QPushButton::clicked, this, [this] { EHelpOk_Click(); });
    connect(ui_->EHelpCancel, &QPushButton::clicked, this, [this] { EHelpCancel_Click(); });
    // Last, since it needs the detail boxes that buildDetailPanels assigns and the rows made
    // above.
    declareBoxes();
}

// The detail panel over the whole dialog and the right-button panel.
void HotWater::buildDetailPanels() {
    // ---- Detail panel, over the whole dialog
    Detalj = ui_->Detalj;
    DimMetod = ui_->DimMetod;
    // Fires for a choice made by code too, which typval_Click and Form_Load count on to fill the
    // detail boxes.
    connect(DimMetod, &QComboBox::currentIndexChanged, this, [this] { DimMetod_Click(); });
    plat::TextBox **detailBoxes[] = {
        &TempKallvatten, &TempVarmvatten, &YtaPerlagenh, &gm, &Qm, &Fi, &a, &racp};
    plat::TextBox *const details[] = {ui_->TempKallvatten,
                                      ui_->TempVarmvatten,
                                      ui_->YtaPerlagenh,
                                      ui_->gm,
                                      ui_->Qm,
                                      ui_->Fi,
                                      ui_->a,
                                      ui_->racp};
    // The two lists pair by position, so a box added to one needs its place in the other, and the
    // count here has to follow.
    for (int i = 0; i < 8; ++i)
        *detailBoxes[i] = details[i];
    connect(ui_->ok_p, &QPushButton::clicked, this, [this] {
        // The panel stays open while one of its boxes holds a refused value. Text typed here has
        // no handler that recalculates; it reaches the rows through BestämKost in the RecalcForm
        // pass started below.
        if (!numericBoxes(*this).allValid(Detalj))
            return;
        Detalj->setVisible(false);
        RecalcForm();
    });
    connect(ui_->Command1, &QPushButton::clicked, this, [this] {
        Detalj->raise();
        Detalj->setVisible(true);
    });

    // ---- Right-button panel
    RithButton = ui_->RithButton;
    connect(ui_->ok_2, &QPushButton::clicked, this, [this] { ok_Click(); });
    connect(ui_->Cancel_2, &QPushButton::clicked, this, [this] { Cancel_Click(); });
    connect(ui_->GoOn, &QPushButton::clicked, this, [this] { RithButton->setVisible(false); });
}

// The control arrays, from the form struct.
void HotWater::gatherControls() {
    DistSTAR_Option_ = {ui_->DistSTAR_Option_0, ui_->DistSTAR_Option_1};
    DistSTAR_Pic_ = {ui_->DistSTAR_Pic_0, ui_->DistSTAR_Pic_1};
    HelpTT_ = {ui_->HelpTT_0, ui_->HelpTT_1, ui_->HelpTT_2, ui_->HelpTT_3,
               ui_->HelpTT_4, ui_->HelpTT_5, ui_->HelpTT_6};
    HelpTTL_ = {ui_->HelpTTL_0, ui_->HelpTTL_1, ui_->HelpTTL_2, ui_->HelpTTL_3,
                ui_->HelpTTL_4, ui_->HelpTTL_5, ui_->HelpTTL_6};
    HelpTTS_ = {ui_->HelpTTS_0, ui_->HelpTTS_1, ui_->HelpTTS_2, ui_->HelpTTS_3,
                ui_->HelpTTS_4, ui_->HelpTTS_5, ui_->HelpTTS_6};
    // Keyed by control number with gaps: Label1_ has no 2 and Spec_ has only 0 and 3, so look-ups
    // have to use the numbers listed.
    Label1_ = {
        {0, ui_->Label1_0}, {1, ui_->Label1_1}, {3, ui_->Label1_3}, {4, ui_->Label1_4}, {5, ui_->Label1_5}};
    Spec_ = {{0, ui_->Spec_0}, {3, ui_->Spec_3}};
    Utnytj_ = {ui_->Utnytj_0};
    Utnytjc_ = {ui_->Utnytjc_0};
    ford_ = {ui_->ford_0, ui_->ford_1};
    hlp_ = {ui_->hlp_0, ui_->hlp_1, ui_->hlp_2};
    sort_ = {{2, ui_->sort_2}};
    sorv_ = {ui_->sorv_0, ui_->sorv_1};
    typval_ = {ui_->typval_0, ui_->typval_1, ui_->typval_2};
}

HotWater::~HotWater() = default;

void HotWater::declareBoxes() {
    NumericBoxes &boxes = numericBoxes(*this);
    // The rows: a row in Auto shows its label instead, and its box is not asked. Power and energy are in
    // the unit the result option shows (whole building or per m²).
    boxes.number(area_.T, boxRange("AreaT", 0, 1e7, "m²"), ui_->Cap_0);
    boxes.number(flats_.T, boxRange("LagenhT", 0, 1e6), ui_->Cap_2);
    boxes.number(perFlat_.T, boxRange("NormflperT", 0, 1000, "l/s"), ui_->Cap_11);
    boxes.number(normal_.T, boxRange("NormflT", 0, 1e6, "l/s"), ui_->Cap_4);
    boxes.number(probable_.T, boxRange("sannoflT", 0, 1e6, "l/s"), ui_->Cap_6);
    boxes.number(power_.T, boxRange("QtvvPowT", 0, 1e7), ui_->Allmäntext_9);
    boxes.number(energy_.T, boxRange("TvvenergiT", 0, 1e7), ui_->Cap_15);
    boxes.number(ui_->Utnytj_0, boxRange("Utnytj", 0, 8784, "h"), ui_->Cap_9);
    boxes.number(ford_[0], boxRange("ford", 0, 100, "%"), ui_->Label6_0);
    boxes.number(ford_[1], boxRange("ford", 0, 100, "%"), ui_->Label6_1);
    boxes.number(HeatBalance, boxRange("HeatBalance", 0, 100, "%"), ui_->HeatBalanceText);
    // The detail panel: the flats follow from the area per flat, which therefore cannot be 0.
    boxes.number(TempKallvatten, boxRange("TempKallvatten", 0, 100, "°C"), ui_->Label2_0);
    boxes.number(TempVarmvatten, boxRange("TempVarmvatten", 0, 100, "°C"), ui_->Label2_1);
    InputRange perFlat = boxRange("YtaPerlagenh", 0, 1e5, "m²");
    perFlat.lowOpen = true;
    boxes.number(YtaPerlagenh, perFlat, ui_->Spec_0);
    boxes.number(gm, boxRange("gm", 0, 100, "l/s"), ui_->Label1_0);
    boxes.number(Qm, boxRange("Qm", 0, 100, "l/s"), ui_->Label1_1);
    boxes.number(Fi, boxRange("Fi", 0, 1), ui_->Label1_5);
    boxes.number(a, boxRange("a", 0, 100), ui_->Label1_3);
    boxes.number(racp, boxRange("racp", 0, 1e4), ui_->Label1_4);
    // The energy wizard: flats, water, share (%) and the results worked out from them.
    for (int i = 0; i <= 6; ++i)
        boxes.number(HelpTT_.at(static_cast<size_t>(i)),
                     i == 3 ? boxRange("HelpTT", 0, 100, "%") : boxRange("HelpTT", 0, 1e9),
                     HelpTTL_.at(static_cast<size_t>(i)));
}

// ---- Helpers -------------------------------------------------------------------------------------

HotWaterDialogInputs &HotWater::in() {
    // Throws std::bad_optional_access before Form_Load has stored the inputs.
    return inputs_.value();
}

const HotWaterDialogInputs &HotWater::in() const {
    return inputs_.value();
}

std::string HotWater::Strings(int n) const {
    return in().language.Strings(n);
}

std::string HotWater::yearText() const {
    return in().yearText;
}

// Narrowed to float before it becomes text: a stored 0.2 widened to double is 0.20000000298, and
// narrowing it gives back the stored number without the stray digits.
std::string HotWater::plain(double value) const {
    return vb::CStr(static_cast<float>(value), in().services.numberFormat().decimalSign);
}

std::string HotWater::formatted(double value, const char *pattern) const {
    return Format(value, pattern, in().services.numberFormat());
}

// The project's total area, not the number typed in the area row; AreaRead gives that one.
double HotWater::floorArea() const {
    return project_->Qe_Totalyta;
}

int HotWater::chosenType() {
    for (int i = 0; i < 3; ++i)
        if (typval_.at(static_cast<size_t>(i))->isChecked())
            return i;
    // No button chosen: TvvenergiSet then counts it as type 0, and ok_Click keeps the stored type.
    return -1;
}

void HotWater::setListIndex(int index) {
    DimMetod->setListIndex(index);
}

// Shows a row in one of its two states; -1 and 1 both mean Auto. In Auto the given value is
// ignored and autoText supplies the label. Otherwise a given value goes into the box, and without
// one the typed text stays. autoText can throw PassStopped, and the label then keeps its earlier
// caption although the box is already hidden.
void HotWater::setRow(Row &row, std::int16_t autoState, std::optional<double> value, const char *pattern,
                      const std::function<std::string()> &autoText) {
    row.C->setValue(std::abs(autoState) >= 1 ? 1 : 0);
    if (isAuto(row)) {
        row.T->setVisible(false);
        row.L->setVisible(true);
        row.L->setCaption(toQString(autoText()));
        // Readers such as ok_Click and updateStorageNeed look at the box alone, so the calculated
        // text has to be there as well. The change of text may call RecalcForm again, which its
        // flag turns away during a pass.
        row.T->setText(row.L->Caption());
    } else {
        row.L->setVisible(false);
        row.T->setVisible(true);
        if (value)
            row.T->setText(toQString(pattern ? formatted(*value, pattern) : plain(*value)));
    }
}

// ---- The row family ------------------------------------------------------------------------------

void HotWater::AreaSet(std::int16_t autoState, std::optional<double> value) {
    setRow(area_, autoState, value, nullptr, [this] { return plain(floorArea()); });
}

double HotWater::AreaRead() {
    return isAuto(area_) ? floorArea() : NumValue(boxText(area_.T), in().services);
}

void HotWater::LagenhSet(std::int16_t autoState, std::optional<double> value) {
    setRow(flats_, autoState, value, nullptr, [this] { return formatted(LagenhRead(), "0"); });
}

// In Auto the number follows from the area and the area per flat. Callers get it as FlatsOfArea
// returns it, not as the whole number formatted for the label. When there is no result, the throw
// ends the pass before later rows use it.
double HotWater::LagenhRead() {
    if (!isAuto(flats_))
        return NumValue(boxText(flats_.T), in().services);
    const std::optional<double> flats = FlatsOfArea(AreaRead(), areaPerFlat_);
    if (!flats)
        throw PassStopped{};
    return *flats;
}

void HotWater::NormflperSet(std::int16_t autoState, std::optional<double> value) {
    setRow(perFlat_, autoState, value, nullptr, [this] { return formatted(NormflperRead(), "0.000"); });
}

double HotWater::NormflperRead() {
    return isAuto(perFlat_) ? std::max(Qm_, 0.0) : NumValue(boxText(perFlat_.T), in().services);
}

void HotWater::NormflSet(std::int16_t autoState, std::optional<double> value) {
    setRow(normal_, autoState, value, nullptr, [this] { return formatted(NormflRead(), "0.0"); });
}

// Flow per flat times flats, for instance 0.2 * 40 = 8, and not below 0.
double HotWater::NormflRead() {
    return isAuto(normal_) ? std::max(NormflperRead() * LagenhRead(), 0.0)
                           : NumValue(boxText(normal_.T), in().services);
}

void HotWater::sannoflSet(std::int16_t autoState, std::optional<double> value) {
    setRow(probable_, autoState, value, nullptr,
           [this] { return formatted(ProbableFlow(NormflRead(), qm_, theta_, A_), "0.000"); });
}

// Takes the calculated value from the label, so sannoflSet has to run first, and the power builds
// on the flow as shown, with three decimals.
double HotWater::sannoflRead() {
    return NumValue(isAuto(probable_) ? labelText(probable_.L) : boxText(probable_.T), in().services);
}

void HotWater::QtvvPowSet(std::int16_t autoState, std::optional<double> value) {
    setRow(power_, autoState, value, "0.00", [this] { return formatted(QtvvPowRead(), "0.00"); });
    if (isAuto(power_))
        sort_.at(2)->setCaption(wholeBuilding_ ? "kW" : QString::fromUtf8("W/m²"));
}

// The design power is in kW for the whole building; per m² it becomes W/m², 150 kW over 3000 m²
// giving 50. Without a floor area that division has no answer, and the throw ends the pass.
double HotWater::QtvvPowRead() {
    if (!isAuto(power_))
        return NumValue(boxText(power_.T), in().services);
    const double p = DesignPower(sannoflRead(), dT_, rhoCp_);
    if (wholeBuilding_)
        return p;
    if (!(floorArea() > 0))
        throw PassStopped{};
    return std::max(p / floorArea() * 1000, 0.0);
}

void HotWater::TvvenergiSet(std::int16_t autoState, std::optional<double> value) {
    setRow(energy_, autoState, value, "0.00", [this] {
        // The standard is per m² and year: 30 kWh/m² on 2000 m² gives 60 MWh. With no building
        // type chosen, -1 is raised to type 0.
        const double standard = StandardEnergy(static_cast<std::int16_t>(std::max(chosenType(), 0)));
        return formatted(wholeBuilding_ ? floorArea() * standard / 1000 : standard, "0.00");
    });
    ui_->Cap_14->setCaption(toQString((wholeBuilding_ ? " MWh/" : " kWh/m²,") + yearText()));
    updateDayEnergy();
}

// Like sannoflRead it reads the label in Auto, so the energy is the one TvvenergiSet formatted
// with two decimals.
double HotWater::TvvenergiRead() {
    return NumValue(isAuto(energy_) ? labelText(energy_.L) : boxText(energy_.T), in().services);
}

void HotWater::Timy(bool hide) {
    for (plat::Control *c : {static_cast<plat::Control *>(ui_->Cap_9),
                             static_cast<plat::Control *>(Utnytjc_.at(static_cast<size_t>(0))),
                             static_cast<plat::Control *>(Utnytj_.at(static_cast<size_t>(0))),
                             static_cast<plat::Control *>(ui_->Cap_8)})
        c->asWidget()->setVisible(!hide);
}

// Copies the detail boxes into the members the rows calculate with, so it must run before the rows
// are read after a change there. The temperature rise is the tap minus the cold temperature, for
// instance 55 - 10 = 45.
void HotWater::BestämKost() {
    areaPerFlat_ = NumValue(boxText(YtaPerlagenh), in().services);
    cold_ = NumValue(boxText(TempKallvatten), in().services);
    tap_ = NumValue(boxText(TempVarmvatten), in().services);
    Qm_ = NumValue(boxText(Qm), in().services);
    qm_ = NumValue(boxText(gm), in().services);
    theta_ = NumValue(boxText(Fi), in().services);
    A_ = NumValue(boxText(a), in().services);
    rhoCp_ = NumValue(boxText(racp), in().services);
    dT_ = tap_ - cold_;
}

void HotWater::RecalcForm() {
    // Setting a box from a row changes it again; one pass gives what the nested passes would.
    if (recalculating_)
        return;
    recalculating_ = true;
    // The order follows the dependence: flats need the area per flat, the normal flow needs flats
    // and flow per flat, the probable flow needs the normal one, and the power needs the probable
    // one. Set comes before Read because sannoflRead and TvvenergiRead take the text that Set has
    // just shown.
    try {
        BestämKost();
        AreaRead();
        // No value is passed, so a row outside Auto keeps what the user typed.
        LagenhSet(static_cast<std::int16_t>(flats_.C->Value()));
        LagenhRead();
        NormflperSet(static_cast<std::int16_t>(perFlat_.C->Value()));
        NormflperRead();
        NormflSet(static_cast<std::int16_t>(normal_.C->Value()));
        NormflRead();
        sannoflSet(static_cast<std::int16_t>(probable_.C->Value()));
        sannoflRead();
        QtvvPowSet(static_cast<std::int16_t>(power_.C->Value()));
        QtvvPowRead();
        TvvenergiSet(static_cast<std::int16_t>(energy_.C->Value()));
        TvvenergiRead();
        // The energy may have changed, so the day shares and their energies are shown anew.
        ford_Change(0);
    } catch (const PassStopped &) {
    }
    // Reached after a stopped pass as well; a flag left standing would block every later pass.
    recalculating_ = false;
}

// ---- Building type, parameter set and result unit --------------------------------------------------

void HotWater::typval_Click(int index) {
    const bool residential = index == 0;
    Selec->setCaption(toQString(index == 0 ? Strings(2857) : index == 1 ? Strings(2811) : Strings(2864)));
    Spec_.at(0)->setCaption(toQString(residential ? Strings(2783) : Strings(2865)));
    Spec_.at(3)->setCaption(toQString(residential ? Strings(2782) : Strings(2859)));
    // The tapping-point caption is the form's own text 2802, in the chosen language.
    ui_->Cap_11->setCaption(residential ? QString::fromUtf8("Normflöde per lägnehet")
                                        : toQString(Strings(2802)));
    ui_->Allmäntext_2->setCaption(toQString(index == 0   ? Strings(2788)
                                            : index == 1 ? Strings(1169)
                                                         : std::string()));
    ui_->Allmäntext_4->setCaption(toQString(index == 0   ? "30 kWh/m²," + yearText()
                                            : index == 1 ? "  5 kWh/m²," + yearText()
                                                         : std::string()));
    ui_->Allmäntext_6->setCaption(index == 0 ? "20 -40" : index == 1 ? "1-10" : "");
    const std::string flatsCaption = residential ? Strings(966) : Strings(2861);
    ui_->Cap_2->setCaption(toQString(flatsCaption));
    HelpTTL_.at(static_cast<size_t>(0))->setCaption(toQString(flatsCaption));
    HelpTTS_.at(static_cast<size_t>(0))->setCaption(toQString(residential ? Strings(2782) : Strings(2859)));
    Label1_.at(0)->setCaption(toQString(Strings(2780)));
    Label1_.at(1)->setCaption(toQString(Strings(2779)));
    // Types other than 0 are tied to set 0. The residential choice is kept in residentialSet_, so
    // going to another type and back brings, say, set 3 up again.
    if (residential) {
        setListIndex(residentialSet_);
        DimMetod->setEnabled(true);
    } else {
        setListIndex(0);
        DimMetod->setEnabled(false);
    }
}

void HotWater::DimMetod_Click() {
    const int index = DimMetod->ListIndex();
    // A cleared choice has index -1, which must not reach the table below.
    if (index < 0)
        return;
    const int type = chosenType();
    // Set 0 does not go with type 0. Choosing set 1 by code calls this handler again, and that
    // inner call fills the boxes, hence the return.
    if (index == 0 && type == 0) {
        in().services.prompt().messageBox(Strings(2818));
        setListIndex(1);
        return;
    }
    // The reverse rule: the other two types take set 0 alone.
    if (index != 0 && (type == 1 || type == 2)) {
        in().services.prompt().messageBox(Strings(2819));
        setListIndex(0);
        return;
    }
    currentSet_ = index;
    if (type == 0)
        residentialSet_ = index;
    YtaPerlagenh->setEnabled(true);
    setWindowColour(*YtaPerlagenh);
    plat::TextBox *boxes[] = {gm, Qm, Fi, a};
    // Sets 0 to 4 come from the table and are locked, in yellow; the set after them is the user's
    // own, opened for typing and filled with the values stored in the project.
    if (index <= 4) {
        const DesignFlowSet &s = kDesignFlowSets[index];
        const float values[] = {s.qm, s.Qm, s.Theta, s.A};
        for (int i = 0; i < 4; ++i) {
            boxes[i]->setEnabled(false);
            setBackColor(*boxes[i], kYellow);
            boxes[i]->setText(toQString(plain(values[i])));
        }
    } else {
        const HotWaterRecord &q = project_->QVV;
        const float values[] = {q.HotWaterGm, q.HotWaterQm, q.HotWaterFi, q.HotWaterA};
        for (int i = 0; i < 4; ++i) {
            boxes[i]->setEnabled(true);
            setWindowColour(*boxes[i]);
            boxes[i]->setText(toQString(plain(values[i])));
        }
    }
}

void HotWater::sorv_Click(int index) {
    const bool toWhole = index == 1;
    // A second click on the unit in force must not convert the numbers again.
    if (toWhole == wholeBuilding_)
        return;
    const double area = floorArea();
    // Typed values are converted by the floor area: 50 W/m² on 2000 m² is 100 kW, and back. Going
    // to per m² without an area gives nothing, and the typed number then stays.
    auto convert = [&](double v) -> std::optional<double> {
        if (toWhole)
            return v * area / 1000;
        if (!(area > 0))
            return std::nullopt;
        return v / area * 1000;
    };
    // Rows in Auto are left out: the RecalcForm at the end works them out in the new unit, for
    // which wholeBuilding_ has to be switched before it.
    if (!isAuto(power_))
        if (auto v = convert(QtvvPowRead()))
            QtvvPowSet(0, *v);
    if (!isAuto(energy_))
        if (auto v = convert(TvvenergiRead()))
            TvvenergiSet(0, *v);
    wholeBuilding_ = toWhole;
    sort_.at(2)->setCaption(toWhole ? "kW" : QString::fromUtf8("W/m²"));
    ui_->Cap_14->setCaption(toQString((toWhole ? "MWh/" : "kWh/m²,") + yearText()));
    RecalcForm();
}

// ---- Day split, year distribution, wizard and hints ------------------------------------------------

void HotWater::ford_Change(int index) {
    auto share = [this](int i) { return ford_.at(static_cast<size_t>(i)); };
    // The first share leads: 37.5 sets the second to 62.50. The blocker keeps that from coming
    // back as a change of the second box. A change of the second leaves the first as it is.
    if (index == 0) {
        const QSignalBlocker quiet(share(1));
        share(1)->setText(toQString(formatted(100 - NumValue(boxText(share(0)), in().services), "0.00")));
    }
    Same->setValue(IsEvenDaySplit(NumValue(boxText(share(0)), in().services)) ? 1 : 0);
    DrawVisu();
    updateDayEnergy();
}

void HotWater::updateDayEnergy() {
    auto share = [this](int i) { return ford_.at(static_cast<size_t>(i)); };
    auto energi = [this](int i) { return energi_.at(static_cast<size_t>(i)); };
    double e = 0;
    try {
        e = TvvenergiRead();
    } catch (const PassStopped &) {
    }
    energi(0)->setCaption(QString::fromUtf8("Energiförbrukning"));
    // Share times energy: 40 % of 60 gives 24.00.
    energi(1)->setCaption(toQString(formatted(NumValue(boxText(share(0)), in().services) * e / 100, "0.00")));
    energi(2)->setCaption(toQString(formatted(NumValue(boxText(share(1)), in().services) * e / 100, "0.00")));
    energi(3)->setCaption(toQString((wholeBuilding_ ? " MWh/" : " kWh/m²,") + yearText()));
}

void HotWater::Same_MouseUp() {
    if (Same->Value() != 0) {
        auto share = [this](int i) { return ford_.at(static_cast<size_t>(i)); };
        // The hours in per cent of 24: 10 / 0.24 = 41.67 and 14 / 0.24 = 58.33. ford_Change(1)
        // afterwards redraws with both new shares and does not touch the first.
        share(0)->setText(toQString(formatted(10 / 0.24, "00.00")));
        share(1)->setText(toQString(formatted(14 / 0.24, "00.00")));
        ford_Change(1);
    } else {
        // Unticking alone changes no share: a completed pass ends in ford_Change, which sets the
        // tick again from the shares as they stand.
        RecalcForm();
    }
}

void HotWater::DrawVisu() {
    auto share = [this](int i) { return ford_.at(static_cast<size_t>(i)); };
    DrawDaySplit(Visu->canvas(), NumValue(boxText(share(0)), in().services),
                 NumValue(boxText(share(1)), in().services));
    Visu->refresh();
}

void HotWater::DrawYearDistribution() {
    const auto &factors = project_->HotWaterMonthFactor;
    float monthFactor[14] = {};
    for (int m = 0; m <= 13; ++m)
        monthFactor[m] = factors(m);
    for (int i = 0; i < 2; ++i) {
        auto *pic = DistSTAR_Pic_.at(static_cast<size_t>(i));
        // The qualifier is needed, since the member of the same name hides the free function.
        qel::DrawYearDistribution(pic->canvas(), i == 1, monthFactor);
        pic->refresh();
    }
    const bool real = project_->HotWaterDistOption != 0;
    DistSTAR_Option_.at(static_cast<size_t>(0))->setChecked(!real);
    DistSTAR_Option_.at(static_cast<size_t>(1))->setChecked(real);
}

void HotWater::updateStorageNeed() {
    // A refused energy or temperature leaves the need the last taken ones gave.
    if (!loaded_ || numericBoxes(*this).firstInvalid({energy_.T, TempVarmvatten, TempKallvatten}) != nullptr)
        return;
    // The box is read and not the label, which serves both states because setRow fills it in Auto
    // too. rhoCp_ comes from the last BestämKost, the temperatures straight from their boxes.
    const double e = NumValue(boxText(energy_.T), in().services);
    const auto litres = StorageNeedLitres(e, wholeBuilding_, floorArea(), rhoCp_,
                                          NumValue(boxText(TempVarmvatten), in().services),
                                          NumValue(boxText(TempKallvatten), in().services));
    DayNeed->setCaption(toQString(StorageNeedText(litres)));
}

void HotWater::Wizard_Click() {
    auto rows = [this](int i) { return HelpTT_.at(static_cast<size_t>(i)); };
    // Only the entries are set; each change of text runs HelpTT_Change, which works out the rows
    // after it.
    rows(0)->setText(flats_.T->text());
    rows(1)->setText(toQString(plain(wizard_.waterUsePerFlat)));
    rows(3)->setText(toQString(formatted(wizard_.hotWaterShare * 100, "0.0")));
    WizardVV->setGeometry(rect());
    WizardVV->raise();
    WizardVV->setVisible(true);
}

// The rows form a cascade: 0 and 1 give 2, 2 and 3 give 4, and 4 gives 5 and 6. Each step sets the
// next box's text, and that change calls this method again for the step after it. 40 flats at 100
// m³ give 4000; a share of 40 % then gives 1600.
void HotWater::HelpTT_Change(int index) {
    auto rows = [this](int i) { return HelpTT_.at(static_cast<size_t>(i)); };
    // A red row changes nothing: the water use and share the dialog's OK stores stay the last numbers.
    if (!numericBoxes(*this).value(rows(index)))
        return;
    auto h = [this, &rows](int i) { return NumValue(boxText(rows(i)), in().services); };
    switch (index) {
    case 1:
        // Rounded to a whole number with halves to even, so 2.5 counts as 2 in the product while
        // the box still shows 2.5.
        wizard_.waterUsePerFlat = vb::roundHalfEven(h(1));
        [[fallthrough]];
    case 0:
        rows(2)->setText(toQString(formatted(wizard_.waterUsePerFlat * h(0), "0.0")));
        break;
    case 3:
        wizard_.hotWaterShare = h(3) / 100;
        [[fallthrough]];
    case 2:
        rows(4)->setText(toQString(formatted(wizard_.hotWaterShare * h(2), "0.0")));
        break;
    case 4: {
        // Read anew, so the energy uses the temperatures now in the detail boxes.
        BestämKost();
        rows(5)->setText(toQString(formatted(WizardEnergyMWh(rhoCp_, dT_, h(4)), "0.0")));
        const auto perM2 = WizardEnergyPerM2(rhoCp_, dT_, h(4), floorArea());
        rows(6)->setText(perM2 ? toQString(formatted(*perM2, "0.0")) : QStringLiteral("-"));
        break;
    }
    default:
        break;
    }
}

void HotWater::EHelpOk_Click() {
    if (!numericBoxes(*this).allValid(WizardVV))
        return;
    // The energy row leaves Auto before it gets the wizard's result; in Auto the standard energy
    // would be shown instead. Row 5 holds the whole building's figure and row 6 the one per m².
    energy_.C->setValue(0);
    auto rows = [this](int i) { return HelpTT_.at(static_cast<size_t>(i)); };
    TvvenergiSet(0, NumValue(boxText(rows(wholeBuilding_ ? 5 : 6)), in().services));
    WizardVV->setVisible(false);
}

void HotWater::EHelpCancel_Click() {
    WizardVV->setVisible(false);
}

void HotWater::hlp_Click(int index) {
    // One row for each help button; a 0 ends the list before its four places are used.
    static constexpr std::int16_t texts[3][4] = {{TextNo(3500), TextNo(3501), TextNo(3502), TextNo(3503)},
                                                 {TextNo(3504), TextNo(3505), TextNo(3506), 0},
                                                 {TextNo(3507), 0, 0, 0}};
    std::string message;
    for (int i = 0; i < 4 && texts[index][i] != 0; ++i) {
        if (i > 0)
            message += '\n';
        message += Strings(texts[index][i]);
    }
    ShowNciBox(in().windows.nciBox(), message, in().normalPointer);
}

void HotWater::mousePressEvent(QMouseEvent *event) {
    // The right button opens the panel with OK, Cancel and go on; the event still goes to the base
    // class.
    if (event->button() == Qt::RightButton) {
        RithButton->raise();
        RithButton->setVisible(true);
    }
    Form::mousePressEvent(event);
}

// ---- Opening, OK and Cancel ------------------------------------------------------------------------

namespace {

// The window's own texts where the language table has none.
void defaultWindowTexts(Language &lang) {
    // The texts go to consecutive numbers, so the order of the list is fixed and the loop count
    // must equal its length.
    const char *defaults[] = {"Antal lägenheter",
                              "Antal m³/år och lägenhet",
                              "Vattenförbrukning",
                              "Procent av vattenförbruk. som är varmvatten",
                              "Förbrukning av varmvatten per år",
                              "Energiförbrukning för varmvatten",
                              "Energiförbrukning för varmvatten per m²",
                              "st",
                              "m³/år,lagenh",
                              "m³/år",
                              "MWh/år",
                              "kWh/m²,år",
                              "Spara ändringar och stäng fönster",
                              "Stäng fönstret",
                              "Fortsätt i detta fönster"};
    for (int i = 0; i < 15; ++i)
        DefaultLanguageString(lang, static_cast<std::int16_t>(TextNo(3633) + i), defaults[i]);
}

} // namespace

void HotWater::Form_Load(Project &project, HotWater_Class &model, HotWaterDialogInputs inputs) {
    // Lowered first: with it up, the texts set below would start passes while half the values are
    // still missing.
    loaded_ = false;
    // Stored ahead of the controls, since in() and the handlers that the texts below set off
    // depend on it.
    inputs_.emplace(std::move(inputs));
    project_ = &project;
    model_ = &model;
    const Project &p = project;
    const HotWaterRecord &q = p.QVV;
    Language &lang = in().language;

    HeatBalance->setText(toQString(plain(model.HeatBalance)));
    DrawYearDistribution();
    // Has to come before TranslateFormTexts, which gets the same language object.
    defaultWindowTexts(lang);

    CenterFormOnMain(in().forms, *this, kFormWidth, kFormHeight);
    TranslateFormTexts(*this, lang);
    Detalj->setGeometry(rect());

    YtaPerlagenh->setText(toQString(plain(q.YtaPerlagenh)));
    TempKallvatten->setText(toQString(plain(q.TempKallvatten)));
    TempVarmvatten->setText(toQString(plain(q.TempVarmvatten)));
    Qm->setText(toQString(plain(q.HotWaterQm)));
    gm->setText(toQString(plain(q.HotWaterGm)));
    Fi->setText(toQString(plain(q.HotWaterFi)));
    a->setText(toQString(plain(q.HotWaterA)));
    racp->setText(toQString(plain(q.HotWaterRaCp)));
    // The rows set further down calculate with these members.
    BestämKost();

    auto share = [this](int i) { return ford_.at(static_cast<size_t>(i)); };
    share(0)->setText(toQString(plain(q.HotWaterFord)));
    share(1)->setText(toQString(plain(100 - static_cast<double>(q.HotWaterFord))));
    wizard_ = UnpackWizard(q.HotWaterHelpValue);

    {
        const QSignalBlocker quiet(DimMetod);
        DimMetod->Clear();
        for (std::int16_t n :
             {TextNo(2820), TextNo(2821), TextNo(2822), TextNo(2823), TextNo(2824), TextNo(2825)})
            DimMetod->AddItem(toQString(Strings(n)));
        // Nothing chosen yet, so choosing the stored set fills the detail boxes.
        DimMetod->setListIndex(-1);
    }
    wholeBuilding_ = q.HotWaterWholeBuilding != 0;
    int set = q.HotWaterDimMethod;
    // The stored number is brought into 0 to 5: -99 becomes 0, other negatives lose their sign, so
    // -3 becomes 3, and anything above 5 becomes 0.
    if (set == -99)
        set = 0;
    else if (set < 0)
        set = -set;
    if (set > 5)
        set = 0;
    const int type = std::clamp<int>(q.HotWaterBuildingType, 0, 2);
    setListIndex(set);
    {
        const QSignalBlocker quiet(typval_.at(static_cast<size_t>(type)));
        typval_.at(static_cast<size_t>(type))->setChecked(true);
    }
    // DimMetod_Click refuses set 0 for type 0, so a stored 0 is raised to 1. This comes ahead of
    // typval_Click, which chooses the set kept here.
    residentialSet_ = type == 0 ? std::max(set, 1) : 1;
    typval_Click(type);

    // ok_Click stores HotWaterEntered as True, so the area row of a project saved there opens in
    // Auto with the project's own area.
    AreaSet(q.HotWaterEntered, q.HotWaterFloorArea);
    LagenhSet(q.LagenhAuto, q.Lagenh);
    NormflperSet(q.NormflperAuto, q.Normflper);
    NormflSet(q.NormflAuto, q.Normfl);
    sannoflSet(q.SannoflAuto, q.Sannofl);
    // Both checks are set outside the try: if QtvvPowSet stops for want of a floor area,
    // TvvenergiSet is not reached, but its check still shows the stored state.
    power_.C->setValue(std::abs(q.QtvvPowAuto) >= 1 ? 1 : 0);
    energy_.C->setValue(std::abs(q.HotWaterEnergyAuto) >= 1 ? 1 : 0);

    const double area = floorArea();
    {
        const QSignalBlocker quiet(sorv_.at(static_cast<size_t>(wholeBuilding_ ? 1 : 0)));
        sorv_.at(static_cast<size_t>(wholeBuilding_ ? 1 : 0))->setChecked(true);
    }
    try {
        if (wholeBuilding_) {
            // The record holds power and energy per m², so the whole building's figures are made
            // here: 50 W/m² on 2000 m² is 100 kW.
            QtvvPowSet(q.QtvvPowAuto, area * q.Eff(0) / 1000);
            TvvenergiSet(q.HotWaterEnergyAuto, area * q.Ene(0) / 1000);
            sort_.at(2)->setCaption("kW");
            ui_->Cap_14->setCaption(toQString("MWh/" + yearText()));
        } else {
            QtvvPowSet(q.QtvvPowAuto, q.Eff(0));
            TvvenergiSet(q.HotWaterEnergyAuto, q.Ene(0));
            sort_.at(2)->setCaption(QString::fromUtf8("W/m²"));
            ui_->Cap_14->setCaption(toQString("kWh/m²," + yearText()));
        }
    } catch (const PassStopped &) {
        // A row that cannot be worked out at opening keeps its empty text; the next pass fills it.
    }
    Timy(true);
    // Raised before updateStorageNeed, which returns at once while it is down.
    loaded_ = true;
    updateStorageNeed();
}

void HotWater::ok_Click() {
    // This test and the one for the floor area come before the first write, so leaving at either
    // keeps the project as it was and the window open.
    if (!numericBoxes(*this).allValid())
        return;
    Project &p = *project_;
    HotWaterRecord &q = p.QVV;
    const double area = floorArea();
    if (wholeBuilding_ && !(area > 0)) {
        // The whole building's power and energy cannot be stored per m² without a floor area.
        // "The building's heated floor area is 0 m²: ... Enter the area or choose results per m²."
        in().services.prompt().messageBox(in().services.text(7632));
        return;
    }
    in().markResultsStale();
    HotWater_Class &model = *model_;
    model.Menu = 0;
    p.HotWaterDistOption =
        DistSTAR_Option_.at(static_cast<size_t>(1))->isChecked() ? vb::vbTrue : vb::vbFalse;
    model.HeatBalance = static_cast<float>(NumValue(boxText(HeatBalance), in().services));
    model.HotWatertemp = 60;
    q.HotWaterDimMethodCopy = static_cast<std::int16_t>(DimMetod->ListIndex());
    q.HotWaterWholeBuilding = wholeBuilding_ ? vb::vbTrue : vb::vbFalse;
    // The boxes hold the calculated texts too, so rows in Auto need no separate treatment here.
    const double power = NumValue(boxText(power_.T), in().services),
                 energy = NumValue(boxText(energy_.T), in().services);
    if (wholeBuilding_) {
        // Back to per m², the reverse of Form_Load: 100 kW on 2000 m² is stored as 50. The area
        // was found to be above 0 earlier in this method.
        q.Eff(0) = static_cast<float>(power / area * 1000);
        q.Ene(0) = static_cast<float>(energy / area * 1000);
    } else {
        q.Eff(0) = static_cast<float>(power);
        q.Ene(0) = static_cast<float>(energy);
    }
    q.Eff(1) = q.Eff(2) = q.Eff(0);
    // The year's energy is split by hours, 10 and 14 of 24: 30 becomes 12.5 and 17.5, which add up
    // to the whole again.
    q.Ene(1) = static_cast<float>(q.Ene(0) * 10.0 / 24);
    q.Ene(2) = static_cast<float>(q.Ene(0) * 14.0 / 24);
    q.HotWaterEntered = vb::vbTrue;
    q.HotWaterFloorArea = static_cast<float>(area);
    q.LagenhAuto = static_cast<std::int16_t>(flats_.C->Value());
    q.NormflperAuto = static_cast<std::int16_t>(perFlat_.C->Value());
    q.NormflAuto = static_cast<std::int16_t>(normal_.C->Value());
    q.SannoflAuto = static_cast<std::int16_t>(probable_.C->Value());
    q.QtvvPowAuto = static_cast<std::int16_t>(power_.C->Value());
    q.Lagenh = static_cast<float>(NumValue(boxText(flats_.T), in().services));
    q.Normflper = static_cast<float>(NumValue(boxText(perFlat_.T), in().services));
    q.Normfl = static_cast<float>(NumValue(boxText(normal_.T), in().services));
    q.Sannofl = static_cast<float>(NumValue(boxText(probable_.T), in().services));
    q.UtnytjAuto = static_cast<std::int16_t>(Utnytjc_.at(static_cast<size_t>(0))->Value());
    q.Utnytj = static_cast<float>(NumValue(boxText(Utnytj_.at(static_cast<size_t>(0))), in().services));
    q.HotWaterEnergyAuto = static_cast<std::int16_t>(energy_.C->Value());
    q.YtaPerlagenh = static_cast<float>(NumValue(boxText(YtaPerlagenh), in().services));
    q.TempKallvatten = static_cast<float>(NumValue(boxText(TempKallvatten), in().services));
    q.TempVarmvatten = static_cast<float>(NumValue(boxText(TempVarmvatten), in().services));
    q.HotWaterHelpValue = PackWizard(wizard_);
    q.HotWaterGm = static_cast<float>(NumValue(boxText(gm), in().services));
    q.HotWaterQm = static_cast<float>(NumValue(boxText(Qm), in().services));
    q.HotWaterFi = static_cast<float>(NumValue(boxText(Fi), in().services));
    q.HotWaterA = static_cast<float>(NumValue(boxText(a), in().services));
    q.HotWaterRaCp = static_cast<float>(NumValue(boxText(racp), in().services));
    q.HotWaterFord = static_cast<float>(NumValue(boxText(ford_.at(static_cast<size_t>(0))), in().services));
    if (const int type = chosenType(); type >= 0)
        q.HotWaterBuildingType = static_cast<std::int16_t>(type);
    q.HotWaterDimMethod = static_cast<std::int16_t>(DimMetod->ListIndex());
    // Stamped after the last write to the record, then closed, and only then calculated. in() is
    // still used after Unload, so the form object has to outlive its closing.
    in().stamp(p);
    Unload();

    RunHotWaterCalculation("Varmvatten");
    in().runCalculation("Varmvatten");
}

void HotWater::Cancel_Click() {
    Unload();
}

HotWater &showHotWater(Project &project, HotWater_Class &model, HotWaterDialogInputs inputs) {
    // The services are read here before inputs is moved away on the next line, and the window is
    // shown once it has been filled. The form stays with its slot in the windows state; the caller
    // gets a reference.
    HotWater &form = inputs.windows.hotWater().load(inputs.services);
    form.Form_Load(project, model, std::move(inputs));
    form.showInFront();
    return form;
}

} // namespace qel
