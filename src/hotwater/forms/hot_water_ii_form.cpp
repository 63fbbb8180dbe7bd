/*
 * Runs the detailed hot-water dialog on a working copy of the project's hot-water model, so the
 * project's own model changes when OK, or Yes on switching dialogs, copies the work back. A change
 * in an input is stored in the copy by its signal handler, which then asks for a recalculation;
 * the result is written back into the captions and boxes, and the diagrams are redrawn. Two flags
 * steer this loop: one holds recalculation back while the form is being filled, the other turns
 * changes made during a calculation into one more pass. Loading has to come before any other use,
 * because the services, the climate and the project arrive with it. A simple and a detailed input
 * mode share the same controls, and leaving the detailed mode replaces its values with standard
 * ones.
 */
#include "hotwater/forms/hot_water_ii_form.h"
#include "common/forms/window_slot.h"

#include "common/format_pattern.h"
#include "common/forms/control_arrays.h"
#include "common/forms/form_translation.h"
#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "common/helper_services.h"
#include "common/number_format.h"
#include "common/number_input.h"
#include "hotwater/forms/hot_water_controls.h"
#include "hotwater/forms/hot_water_form.h"
#include "hotwater/forms/hotwater_windows_state.h"
#include "hotwater/forms/show_hotwaterenergy.h"
#include "hotwater/hot_water_diagrams.h"
#include "hotwater/hot_water_globals.h"
#include "platform/qt/control_grid.h"
#include "platform/qt/form_arrays.h"
#include "platform/qt/qt_convert.h"
#include "platform/vb.h"
#include "project/project_model.h"
#include "ui_hot_water_ii_form.h"

#include <QEvent>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace qel {

namespace {

using plat::toQString;
using plat::toStdString;

constexpr double kFormWidth = 12455, kFormHeight = 8455; // twips
// Red marks the detailed mode and the pending question about leaving it; yellow marks the simple
// mode.
constexpr RgbColor kPaleRed = rgbColor(255, 192, 192), kPaleYellow = rgbColor(255, 255, 192);

// The position in this list is what ConsumeSort stores, so a new order would change the meaning of
// saved models. Form_Load clamps to 0..4, which has to follow the number of entries.
const char *const kConsumeUnits[] = {"m³/år", "kWh/m².år", "kWh/år", "MWh/år",
                                     "m³ total vattenförbrukning per år"};
// The position is stored as Ackumlatorberäkning. SetStandardValues picks entry 1 by number, and
// the entry at kDistrictHeatingDirect closes this dialog, so both depend on the order here.
const char *const kHeaterTypes[] = {"Direktberedning utan ackumulator",
                                    "15 minuters ackumulator för typisk brukare",
                                    "1 timmes ackumulator för typisk brukare",
                                    "24 timars ackumulator för typisk brukare",
                                    "Bestäm effekt efter  Ackumulatorstorlek och vattenuttag",
                                    "Bestäm ackumulatorstorlek efter effekt och vattenuttag",
                                    "Direktberedning med fjärrvärme"};

// A typed number as the model stores it: a decimal comma or point, 0 for a text that is no number or
// does not fit.
float singleOf(const QString &text) {
    try {
        // Two kinds of bad text end as 0: one that makes the conversion throw, and one that parses
        // but exceeds a float, such as 1e39, which becomes infinite and fails the finite test.
        const float f = static_cast<float>(ValDot(toStdString(text)));
        return std::isfinite(f) ? f : 0.0f;
    } catch (const vb::RuntimeError &) {
        return 0.0f;
    }
}

} // namespace

// Throws std::bad_optional_access until Form_Load has stored the inputs, so no handler that calls
// it may run while the window is being built.
HotWaterDialogInputs &HotWater_II_Form::in() {
    return inputs_.value();
}

// Uses the decimal sign of the loaded number format and therefore also needs Form_Load to have
// run. storeSingle compares against exactly this text, so boxes must be filled with it for the
// comparison to work.
std::string HotWater_II_Form::plainText(float value) const {
    return vb::CStr(value, inputs_.value().services.numberFormat().decimalSign);
}

// A box shows the model's value as its plain text; reading that text back keeps the value as it was,
// rather than the value of its seven digits.
void HotWater_II_Form::storeSingle(float &member, const QString &text) const {
    // Example: 200/7 is shown as 28.57143. Parsing that text would give a neighbouring float, so
    // merely opening the dialog would alter the stored share; equal texts therefore leave the
    // member alone.
    if (toStdString(text) == plainText(member))
        return;
    member = singleOf(text);
}

// Takes a fraction and not a percentage: 2.0 / 7 gives 29%.
QString HotWater_II_Form::percentText(double share) const {
    return toQString(Format(share, "#0%", inputs_.value().services.numberFormat()));
}

HotWater_II_Form::HotWater_II_Form(State &state, const Services &services)
    : Form("HotWater_II_Form"), state_(state) {
    // The box register has to get the services before build() runs, because declareBoxes at its
    // end fetches the register without them, and inputs_ is still empty at this point.
    numericBoxes(*this, services);
    build();
}

HotWater_II_Form::~HotWater_II_Form() = default;

// Creates the working copy on first use. It lives in state_ and not in the form, and ok_Click and
// Menu_Click reset it after saving; a reference obtained earlier is dead after such a reset, and
// the next call here makes a new, blank model.
HotWater_Class &HotWater_II_Form::MyHotWater_II() {
    if (!state_.MyHotWater_II)
        state_.MyHotWater_II = std::make_unique<HotWater_Class>();
    return *state_.MyHotWater_II;
}

void HotWater_II_Form::recalc() {
    if (!state_.Ready)
        return;
    // The figures stay those of the last numbers while a box is red (a volume of 1e30 has no figures). Only
    // the boxes the user can reach count: the closed help panel's empty box held every figure back.
    const NumericBoxes *boxes = findNumericBoxes(*this);
    if (boxes != nullptr && boxes->firstInvalid() != nullptr)
        return;
    CalcAndUpdate();
}

// Ties a box to the label that shows the same value. The label also serves as the memory of the
// last text handled: when its caption already equals the new text, nothing is stored and no
// recalculation is asked for. The label keeps the value readable while an automatic choice hides
// the box.
void HotWater_II_Form::mirror(plat::TextBox *b, plat::Label *l, std::function<void(const QString &)> store) {
    connect(b, &QLineEdit::textChanged, this, [l, store](const QString &text) {
        if (l->Caption() == text)
            return;
        l->setCaption(text);
        store(text);
    });
}

// ---- Building the window --------------------------------------------------------------------------

void HotWater_II_Form::gatherLists() {
    // The control arrays, the command lists and the mode background, gathered once.
    detailedInputs_ = {{ui_->ColdWatertempLabel_0, false},
                       {ui_->ColdWatertempLabel_1, false},
                       {ui_->ColdWatertempLabel_2, false},
                       {ui_->ColdWatertemp_0, false},
                       {ui_->HeatBalanceText_0, false},
                       {ui_->HeatBalanceText_1, false},
                       {ui_->HeatBalanceText_2, true},
                       {ui_->HeatBalance_2, true},
                       {ui_->HeatBalanceSort_2, true},
                       {ui_->VVC, true},
                       {ui_->HeatBalance_0, false},
                       {ui_->HeatBalance_1, false},
                       {ui_->HeatBalanceSort_0, false},
                       {ui_->HeatBalanceSort_1, false},
                       {ui_->AckUAFrame, false},
                       {ui_->UA_OfAcumulatorDescription_0, false},
                       {ui_->UA_OfAcumulatorDescription_1, false},
                       {ui_->UA_OfAcumulator, false},
                       {ui_->UA_OfAcumulatorCaption, false},
                       {ui_->UA_OfAcumulatorSort, false},
                       {ui_->UA_OfAcumulatorToHeatedSpace, false},
                       {ui_->DurationOfMaxflowDescription, false},
                       {ui_->DurationOfMaxflow, false},
                       {ui_->DurationOfMaxflowCaption, false},
                       {ui_->DurationOfMaxflowSort, false},
                       {ui_->HeatBalance_LossIncl, false},
                       {ui_->Dimensioneringstyp, false}};
    // The number beside a control tells DoCommandWhithList whether to colour it: -1 means without
    // condition, while 0 and 1 are the indexes of a share box that is skipped when its even-split
    // check is ticked.
    replacedValues_ = {{ui_->DistributionOverTime_0, 0},
                       {ui_->DistributionOverTime_1, 1},
                       {ui_->VolumeOfAcumulatorAuto, -1},
                       {ui_->VolumeOfAcumulatorCaption, -1},
                       {ui_->VolumeOfAcumulatorDescription_0, -1},
                       {ui_->VolumeOfAcumulatorDescription_1, -1},
                       {ui_->VolumeOfAcumulator, -1},
                       {ui_->VolumeOfAcumulatorSort, -1},
                       {ui_->MaxFlowDescription, -1},
                       {ui_->MaxFlow, -1},
                       {ui_->MaxFlowSort, -1}};
    background_ = {ui_->InputMenu,
                   ui_->DetaledInputs,
                   ui_->Tab_Ack,
                   ui_->VolumeFrame,
                   ui_->VolumeOfAcumulatorAuto,
                   ui_->AckUAFrame,
                   ui_->UA_OfAcumulatorToHeatedSpace,
                   ui_->Tab_Temp,
                   ui_->ColdWatertempAuto,
                   ui_->Tab_Energy_0,
                   ui_->Tab_Energy_1,
                   ui_->TypeDay_Frame_0,
                   ui_->TypeDay_Frame_1,
                   ui_->TypeDay_Frame_2,
                   ui_->HeatBalance_LossIncl,
                   ui_->DistributionOverTimeAuto_0,
                   ui_->DistributionOverTimeAuto_1,
                   ui_->DistributionOverTimeAuto_2,
                   ui_->Tab_Lossis,
                   ui_->Distrub_Sort_0,
                   ui_->Distrub_Sort_1,
                   ui_->Tab_Dim_1,
                   ui_->DimPowerAuto,
                   ui_->MaxFlowAuto,
                   ui_->Tab_First,
                   ui_->VVC};
    DistributionOverTime_ = {ui_->DistributionOverTime_0, ui_->DistributionOverTime_1,
                             ui_->DistributionOverTime_2};
    // The six captions form pairs: for share box k, caption 2k shows the remainder up to 100 and
    // caption 2k + 1 repeats the share itself.
    DistributionOverTimeCaption_ = {ui_->DistributionOverTimeCaption_0, ui_->DistributionOverTimeCaption_1,
                                    ui_->DistributionOverTimeCaption_2, ui_->DistributionOverTimeCaption_3,
                                    ui_->DistributionOverTimeCaption_4, ui_->DistributionOverTimeCaption_5};
    HeatBalanceText_ = {ui_->HeatBalanceText_0, ui_->HeatBalanceText_1, ui_->HeatBalanceText_2,
                        ui_->HeatBalanceText_3, ui_->HeatBalanceText_4};
    HeatBalanceSort_ = {ui_->HeatBalanceSort_0, ui_->HeatBalanceSort_1, ui_->HeatBalanceSort_2,
                        ui_->HeatBalanceSort_3, ui_->HeatBalanceSort_4};
    TypeDay_Frame_ = {ui_->TypeDay_Frame_0, ui_->TypeDay_Frame_1, ui_->TypeDay_Frame_2};
    Help_ = {ui_->Help_0, ui_->Help_1, ui_->Help_2};
    SummerWinterCaption_ = {ui_->SummerWinterCaption_0, ui_->SummerWinterCaption_1,
                            ui_->SummerWinterCaption_2, ui_->SummerWinterCaption_3,
                            ui_->SummerWinterCaption_4, ui_->SummerWinterCaption_5};
    VolumeOfAcumulatorDescription_ = {ui_->VolumeOfAcumulatorDescription_0,
                                      ui_->VolumeOfAcumulatorDescription_1};
    UA_OfAcumulatorDescription_ = {ui_->UA_OfAcumulatorDescription_0, ui_->UA_OfAcumulatorDescription_1};
}

// Builds the controls, fills the arrays, then connects the signals and declares the number ranges.
// The arrays must be filled before the connecting and declaring steps, which index into them.
// Connecting after setupUi also keeps the designer's initial texts from reaching the handlers,
// which could not work without loaded inputs.
void HotWater_II_Form::build() {
    ui_ = std::make_unique<Ui::HotWater_II_Form>();
    ui_->setupUi(this);
    adoptControls();
    ColdWatertemp_ = {ui_->ColdWatertemp_0, ui_->ColdWatertemp_1};
    DistributionOverTimeAuto_ = {ui_->DistributionOverTimeAuto_0, ui_->DistributionOverTimeAuto_1,
                                 ui_->DistributionOverTimeAuto_2};
    Distrub_Sort_ = {ui_->Distrub_Sort_0, ui_->Distrub_Sort_1};
    HeatBalance_ = {ui_->HeatBalance_0, ui_->HeatBalance_1, ui_->HeatBalance_2, ui_->HeatBalance_3,
                    ui_->HeatBalance_4};
    SetYearParts_OkCancel_ = {ui_->SetYearParts_OkCancel_0, ui_->SetYearParts_OkCancel_1};
    TempDef_ = {ui_->TempDef_0, ui_->TempDef_1};
    gatherLists();
    // What the two year-part temperatures lead to, one line each.
    QWidget *errorPicture = ui_->ErrorPic->asWidget();
    TempDefConseq_ =
        plat::addGrid<plat::Label>(*this, "TempDefConseq", {4, 1, 200, 1800, 0, 400, 3600, 380},
                                   {.container = errorPicture->parentWidget(),
                                    .before = errorPicture,
                                    .setup = [](plat::Label &line, int, int) { line.setWordWrap(true); }});
    // The drawings show white until they are drawn.
    for (plat::PictureBox *picture :
         {ui_->Distrub_graph, ui_->OutDoorTemp, ui_->Lossisgraph, ui_->Watertempgraph})
        picture->setBlankWhite(true);

    // ---- Sammanfattning
    connect(ui_->ShowCop, &QPushButton::clicked, this, [this] { ShowCop_Click(); });

    connectConsumptionPage();

    connectDesignPages();

    // ---- Below the tabs
    connect(ui_->Menu, &QPushButton::clicked, this, [this] { Menu_Click(); });
    // Listens to clicked and not to stateChanged, so that a tick set by code, as in Form_Load or
    // after a refused question, does not start the mode change; Form_Load calls the handler
    // itself.
    connect(ui_->DetaledInputs, &QCheckBox::clicked, this, [this] { DetaledInputs_MouseUp(false); });
    connect(ui_->ok, &QPushButton::clicked, this, [this] { ok_Click(); });
    connect(ui_->Cancel, &QPushButton::clicked, this, [this] { Cancel_Click(); });
    connect(ui_->Help1Command, &QPushButton::clicked, this, [this] { Help1Command_Click(); });

    // ---- Help panel
    connect(ui_->Help1_Klar, &QPushButton::clicked, this, [this] { (*ui_->Help1_Frame).setVisible(false); });
    // Typing in the help panel refreshes its tip and leaves the hot-water model untouched.
    connect(ui_->Help1_AntLäg, &QLineEdit::textChanged, this, [this] { Help1_AntLäg_Change(); });
    declareBoxes();
}

// The consumption, its distribution and the year-part panel.
void HotWater_II_Form::connectConsumptionPage() {
    // ---- Förbrukningsdata: consumption
    connect(ui_->Consume, &QLineEdit::textChanged, this, [this](const QString &t) {
        storeSingle(MyHotWater_II().Consume, t);
        recalc();
    });
    connect(ui_->ConsumeSort, &QComboBox::currentIndexChanged, this, [this](int i) {
        // An index of -1 means that nothing is chosen, and must not be stored as a unit.
        if (i < 0)
            return;
        MyHotWater_II().ConsumeSort = static_cast<std::int16_t>(i);
        recalc();
    });
    connect(ui_->HeatBalance_LossIncl, &QCheckBox::stateChanged, this, [this] {
        MyHotWater_II().HeatBalance_inc = static_cast<std::int16_t>(ui_->HeatBalance_LossIncl->Value());
        recalc();
    });

    // ---- Förbrukningsdata: distribution
    connect(ui_->Define, &QPushButton::clicked, this, [this] { Define_Click(); });
    for (int k = 0; k < 3; ++k) {
        // For k = 2, the night share, the mirror label is caption 5 and the remainder goes to
        // caption 4.
        const int store = 2 * k + 1;
        // The share boxes run summer, weekend, night, whereas the even-split checks run night,
        // summer, weekend. An index valid for one array therefore points at another share in the
        // other.
        mirror(at(DistributionOverTime_, k), at(DistributionOverTimeCaption_, store),
               [this, k](const QString &t) {
                   HotWater_Class &m = MyHotWater_II();
                   float &share = k == 0 ? m.PartSummerTime : k == 1 ? m.PartWeekendTime : m.PartNightTime;
                   storeSingle(share, t);
                   // Typing 30 for the summer share shows 70 in the paired caption. The number
                   // comes from the stored share and not from the text, so an unreadable text,
                   // stored as 0, shows 100.
                   at(DistributionOverTimeCaption_, 2 * k)->setCaption(toQString(plainText(100 - share)));
                   recalc();
               });
    }
    for (int k = 0; k < 3; ++k)
        at(DistributionOverTime_, k)->installEventFilter(this);
    plat::onEach(DistributionOverTimeAuto_, &QCheckBox::stateChanged, this,
                 [this](int k) { DistributionOverTimeAuto_Click(k); });
    // toggled is sent both by the button that goes off and by the one that comes on. Storing just
    // for the checked one avoids writing the old choice and calculating twice.
    plat::onEach(Distrub_Sort_, &QRadioButton::toggled, this, [this](int i) {
        if (!Distrub_Sort_.at(static_cast<size_t>(i))->isChecked())
            return;
        MyHotWater_II().Distrub_Sort = static_cast<std::int16_t>(i == 0 ? 0 : 1);
        recalc();
    });

    // Year-part panel
    plat::onEach(TempDef_, &QLineEdit::textChanged, this, [this](int i) { TempDef_Change(i); });
    plat::onEach(SetYearParts_OkCancel_, &QPushButton::clicked, this,
                 [this](int i) { SetYearParts_OkCancel_Click(i); });
}

// The design, the store, the losses and the water temperatures.
void HotWater_II_Form::connectDesignPages() {
    // ---- Dimensionering
    connect(ui_->Dimensioneringstyp, &QComboBox::currentIndexChanged, this,
            [this] { Dimensioneringstyp_Click(); });
    connect(ui_->MaxFlowAuto, &QCheckBox::stateChanged, this, [this] { MaxFlowAuto_Click(); });
    connect(ui_->DimPowerAuto, &QCheckBox::stateChanged, this, [this] { DimPowerAuto_Click(); });
    mirror(ui_->MaxFlow, ui_->MaxFlowCaption, [this](const QString &t) {
        storeSingle(MyHotWater_II().MaxFlow, t);
        recalc();
    });
    mirror(ui_->DimPower, ui_->DimPowerCaption, [this](const QString &t) {
        storeSingle(MyHotWater_II().DimEffekt, t);
        recalc();
    });
    // The conversion runs inside the handler because CInt throws on a number outside its range;
    // without the catch, the exception would escape through Qt's signal delivery.
    mirror(ui_->DurationOfMaxflow, ui_->DurationOfMaxflowCaption, [this](const QString &t) {
        try {
            MyHotWater_II().DurationOfMaxflow = vb::CInt(ValDot(toStdString(t)));
        } catch (const vb::RuntimeError &) {
            // Minutes beyond what the model holds: the duration stays as it was.
        }
        recalc();
    });

    // ---- Ackumulator
    connect(ui_->UA_OfAcumulatorToHeatedSpace, &QCheckBox::stateChanged, this, [this] {
        MyHotWater_II().UA_Int = static_cast<std::int16_t>(ui_->UA_OfAcumulatorToHeatedSpace->Value());
        recalc();
    });
    mirror(ui_->UA_OfAcumulator, ui_->UA_OfAcumulatorCaption, [this](const QString &t) {
        storeSingle(MyHotWater_II().UA, t);
        recalc();
    });
    connect(ui_->VolumeOfAcumulatorAuto, &QCheckBox::stateChanged, this,
            [this] { VolumeOfAcumulatorAuto_Click(); });
    mirror(ui_->VolumeOfAcumulator, ui_->VolumeOfAcumulatorCaption, [this](const QString &t) {
        storeSingle(MyHotWater_II().Volume, t);
        recalc();
    });

    // ---- Förluster
    plat::onEach(HeatBalance_, &QLineEdit::textChanged, this, [this](int k) {
        HotWater_Class &m = MyHotWater_II();
        const QString t = at(HeatBalance_, k)->text();
        // The order must match the boxes HeatBalance_0 to HeatBalance_4 and the ranges in
        // declareBoxes. Entry 3, for instance, is VVC_Power, whose range there is given in W.
        float *members[] = {&m.HeatBalance_i, &m.HeatBalance_o, &m.HeatBalance_re, &m.VVC_Power,
                            &m.VVC_PowerToWater};
        if (k >= 0 && k <= 4)
            storeSingle(*members[k], t);
        else
            in().services.prompt().messageBox("Not id to show");
        recalc();
    });
    connect(ui_->VVC, &QCheckBox::stateChanged, this, [this] { VVC_Click(); });

    // ---- Vattentemperaturer
    connect(ui_->ColdWatertempAuto, &QCheckBox::stateChanged, this, [this] {
        MyHotWater_II().ColdWatertempAuto = static_cast<std::int16_t>(ui_->ColdWatertempAuto->Value());
        recalc();
    });
    plat::onEach(ColdWatertemp_, &QLineEdit::textChanged, this, [this](int k) {
        HotWater_Class &m = MyHotWater_II();
        // Index 0 is summer here, the opposite of the TempDef boxes, where index 0 is winter.
        storeSingle(k == 0 ? m.ColdWaterTempSummer : m.ColdWaterTempWinter, at(ColdWatertemp_, k)->text());
        recalc();
    });
    connect(ui_->HotWatertemp, &QLineEdit::textChanged, this, [this](const QString &t) {
        storeSingle(MyHotWater_II().HotWatertemp, t);
        recalc();
    });
}

// Gives the boxes their permitted range and a name or label to be told by. The register was made
// in the constructor, and recalc, ok_Click and the year-part panel ask it whether the texts are
// valid.
void HotWater_II_Form::declareBoxes() {
    NumericBoxes &boxes = numericBoxes(*this);
    // In the unit of its list.
    boxes.number(ui_->Consume, boxRange("Consume", 0, 1e9), ui_->ConsumeLabel);
    // Summer, holiday and night shares of the tapping.
    for (int k = 0; k < 3; ++k)
        boxes.number(at(DistributionOverTime_, k), boxRange("DistributionOverTime", 0, 100, "%"),
                     "DistributionOverTime");
    boxes.number(ui_->TempDef_0, "WinterTemp", "TempDef(0)");
    boxes.number(ui_->TempDef_1, "SommerTemp", "TempDef(1)");
    boxes.number(ui_->MaxFlow, boxRange("MaxFlow", 0, 1e6, "l/min"), ui_->MaxFlowDescription);
    // 32767 is the largest 16-bit signed integer, so a duration accepted by the box also passes
    // the CInt in its change handler.
    boxes.number(ui_->DurationOfMaxflow, boxRange("DurationOfMaxflow", 0, 32767, "min"),
                 ui_->DurationOfMaxflowDescription);
    boxes.number(ui_->DimPower, boxRange("DimPower", 0, 1e7, "kW"), ui_->DimPowerDescription);
    boxes.number(ui_->UA_OfAcumulator, boxRange("UA_OfAcumulator", 0, 1e6, "W/°C"), "UA_OfAcumulator");
    boxes.number(ui_->VolumeOfAcumulator, boxRange("VolumeOfAcumulator", 0, 1e9, "l"), "VolumeOfAcumulator");
    // The losses: two UA values, a share, a power and a share.
    const InputRange losses[] = {boxRange("HeatBalance", 0, 1e6, "W/°C"),
                                 boxRange("HeatBalance", 0, 1e6, "W/°C"),
                                 boxRange("HeatBalance", 0, 100, "%"), boxRange("HeatBalance", 0, 1e7, "W"),
                                 boxRange("HeatBalance", 0, 100, "%")};
    // The descriptions are taken from HeatBalanceText_ with the same index, so box, range and text
    // have to stay in step.
    for (int k = 0; k <= 4; ++k)
        boxes.number(at(HeatBalance_, k), losses[k], at(HeatBalanceText_, k));
    boxes.number(ui_->ColdWatertemp_0, "ColdWaterTempSummer", "ColdWatertemp(0)");
    boxes.number(ui_->ColdWatertemp_1, "ColdWaterTempWinter", "ColdWatertemp(1)");
    boxes.number(ui_->HotWatertemp, "HotWatertemp", "HotWatertemp");
    boxes.number(ui_->Help1_AntLäg, boxRange("Help1_AntLäg", 0, 1e6), "Help1_AntLäg");
}

// Releasing the mouse in a share box recalculates even when its text is unchanged. The event is
// then passed on, so the box still handles the click itself.
bool HotWater_II_Form::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::MouseButtonRelease && state_.Ready)
        for (int k = 0; k < 3; ++k)
            if (watched == at(DistributionOverTime_, k)) {
                CalcAndUpdate();
                // The argument merely selects which even-split flag is stored again from its
                // check; the call refreshes the visibility of all three share boxes, whichever of
                // them was clicked.
                DistributionOverTimeAuto_Click(1);
                break;
            }
    return Form::eventFilter(watched, event);
}

// ---- Recalculation --------------------------------------------------------------------------------

void HotWater_II_Form::CalcAndUpdate() {
    // A recalculation writes into boxes whose changes store into the model; those stores ask for one more
    // pass instead of recalculating inside this one, and the passes end when nothing changes any more.
    if (calculating_) {
        // Reached when applyResult, further down the same call stack, changes a box whose handler
        // calls recalc. The model already holds the new value, so the running loop just needs to
        // be told to go round again.
        pending_ = true;
        return;
    }
    calculating_ = true;
    // One set of surroundings serves all the passes, so they differ solely in what the boxes wrote
    // back.
    const HotWaterSurroundings env = in().surroundings(*project_);
    // Typical course: pass 1 writes a new MaxFlow text, the handler stores it and sets pending_;
    // pass 2 yields the same text, nothing is written and the loop ends. The limit of four
    // guarantees an end should the texts keep changing.
    for (int pass = 0; pass < 4; ++pass) {
        pending_ = false;
        const HotWaterResult &r = MyHotWater_II().Calc(env);
        applyResult(r);
        if (!pending_)
            break;
    }
    calculating_ = false;
    // The drawings wait until the passes are over, since intermediate values would be drawn over
    // at once.
    drawDiagrams();
    const HotWaterResult &r = MyHotWater_II().LastResult();
    // The warning comes when the loss first exceeds the consumption and stays away during further
    // calculations that still exceed it. The flag follows the result, so dropping below the limit
    // and rising above it again warns anew.
    if (r.lossExceedsConsumption && !state_.lossWarningShown)
        HotWater_Class::MinskaUA(in().services.prompt(), r.E);
    state_.lossWarningShown = r.lossExceedsConsumption;
}

// Carries a result over to the window. An empty optional means that the calculation has no opinion
// on that control, and its present text, colour or visibility stays.
void HotWater_II_Form::applyResult(const HotWaterResult &r) {
    const HotWaterControlUpdates &c = r.controls;
    auto caption = [](plat::Label *label, const std::optional<std::string> &text) {
        if (text)
            label->setCaption(toQString(*text));
    };
    caption(ui_->DescriptionOfConsume, c.DescriptionOfConsume);
    caption(ui_->ShowDimPw, c.ShowDimPw);
    caption(ui_->HeatBalanceRes, c.HeatBalanceRes);
    caption(ui_->ShowAverageFlow, c.ShowAverageFlow);
    caption(ui_->LowestPowerCaption, c.LowestPowerCaption);
    caption(ui_->ShowAckTime, c.ShowAckTime);
    caption(ui_->DurationOfMaxflowConsequence, c.DurationOfMaxflowConsequence);
    caption(ui_->MaxFlowConsequence, c.MaxFlowConsequence);
    caption(ui_->showresult, c.showresult);
    auto text = [](plat::TextBox *box, const std::optional<std::string> &t) {
        // Skipping an equal text matters while the user types: setText would move the cursor to
        // the end and clear the undo history of the box.
        if (t && box->text() != toQString(*t))
            box->setText(toQString(*t));
    };
    text(ui_->MaxFlow, c.MaxFlow);
    text(ui_->DimPower, c.DimPower);
    text(ui_->VolumeOfAcumulator, c.VolumeOfAcumulator);
    for (int k = 0; k < 3; ++k)
        text(at(DistributionOverTime_, k), c.DistributionOverTime[k]);
    // Without a value, the visibility set by the click handlers, such as DimPowerAuto_Click,
    // stands.
    auto visible = [](QWidget *w, const std::optional<bool> &v) {
        if (v)
            w->setVisible(*v);
    };
    visible(ui_->HeatBalance_LossIncl, c.HeatBalance_LossInclVisible);
    visible(ui_->DimPowerAuto, c.DimPowerAutoVisible);
    visible(ui_->DimPower, c.DimPowerVisible);
    visible(ui_->DurationOfMaxflowConsequence, c.DurationOfMaxflowConsequenceVisible);
    visible(ui_->VolumeOfAcumulator, c.VolumeOfAcumulatorVisible);
    visible(ui_->ShowAckTime, c.ShowAckTimeVisible);
    visible(ui_->ShowDimPw, c.ShowDimPwVisible);
    visible(ui_->showresult, c.showresultVisible);
    visible(ui_->DurationOfMaxflowDescription, c.DurationOfMaxflowDescriptionVisible);
    visible(ui_->DurationOfMaxflow, c.DurationOfMaxflowVisible);
    visible(ui_->DurationOfMaxflowSort, c.DurationOfMaxflowSortVisible);
    if (c.DurationOfMaxflowBackColor)
        setBackColor((*ui_->DurationOfMaxflow), *c.DurationOfMaxflowBackColor);
    if (c.DurationOfMaxflowForeColor)
        setForeColor((*ui_->DurationOfMaxflow), *c.DurationOfMaxflowForeColor);
    // If this changes the tick, DimPowerAuto_Click runs, stores the choice and, being inside a
    // calculation, asks for another pass.
    if (c.DimPowerAutoValue)
        ui_->DimPowerAuto->setValue(*c.DimPowerAutoValue);
    // The problems are put on separate lines in one note, which is hidden when there are none.
    std::string problems;
    for (const std::string &p : r.problems)
        problems += (problems.empty() ? "" : "\n") + p;
    ui_->CalcNote->setCaption(toQString(problems));
    ui_->CalcNote->setVisible(!problems.empty());
}

void HotWater_II_Form::drawDiagrams() {
    const HotWaterSurroundings env = in().surroundings(*project_);
    const HotWater_Class &m = MyHotWater_II();
    plat::PictureBox *water = ui_->Watertempgraph;
    m.Draw_WaterTemp(water->canvas());
    water->refresh();
    plat::PictureBox *loss = ui_->Lossisgraph;
    // The diagram depends on whether the store's loss goes to the heated space, read here from the
    // check box. The outcome also carries the two loss texts and whether there is something to
    // show.
    const LossDiagramOutcome outcome = m.Draw_Lossis(
        loss->canvas(), static_cast<std::int16_t>(ui_->UA_OfAcumulatorToHeatedSpace->Value()), env);
    ui_->Additional_Loss_from_ack_0->setCaption(toQString(outcome.lossToUnheated));
    ui_->Additional_Loss_from_ack_1->setCaption(toQString(outcome.lossToHeated));
    loss->setVisible(outcome.shown);
    loss->refresh();
    plat::PictureBox *use = ui_->Distrub_graph;
    // The picture is refreshed just when the drawing reports success.
    if (m.Draw_Distrub(use->canvas(), env))
        use->refresh();
}

// ---- Inputs ---------------------------------------------------------------------------------------

void HotWater_II_Form::DistributionOverTimeAuto_Click(int k) {
    // Check 0 belongs to the night share, 1 to the summer share and 2 to the weekend share, one
    // step away from the order of the share boxes.
    HotWater_Class &m = MyHotWater_II();
    const std::int16_t value = static_cast<std::int16_t>(at(DistributionOverTimeAuto_, k)->Value());
    (k == 0 ? m.PartNightTimeAuto : k == 1 ? m.PartSummerTimeAuto : m.PartWeekendTimeAuto) = value;
    // Calculates even while state_.Ready is false, unlike the recalc at the end. The result is not
    // shown from here; the boxes are updated by that later call.
    m.Calc(in().surroundings(*project_));
    // A share box is usable when its own check is cleared: the summer box 0 follows check 1, the
    // weekend box 1 follows check 2 and the night box 2 follows check 0.
    auto cleared = [this](int i) { return at(DistributionOverTimeAuto_, i)->Value() == 0; };
    (*ui_->DistributionOverTime_0).setVisible(cleared(1));
    (*ui_->DistributionOverTime_1).setVisible(cleared(2));
    (*ui_->DistributionOverTime_2).setVisible(cleared(0));
    const bool detailed = ui_->DetaledInputs->Value() != 0;
    // In the detailed mode the three frames stay visible; otherwise a frame shows when its share
    // is typed and not even.
    const bool frames[3] = {detailed || cleared(1), detailed || cleared(2), detailed || cleared(0)};
    for (int f = 0; f < 3; ++f) {
        at(TypeDay_Frame_, f)->setVisible(frames[f]);
        // The help texts run in the opposite order to the frames: frame 0, the summer share, goes
        // with Help_2, which tells of summer and winter, and frame 2 goes with the day and night
        // text in Help_0.
        at(Help_, 2 - f)->setVisible(frames[f]);
    }
    recalc();
}

void HotWater_II_Form::Dimensioneringstyp_Click() {
    const int index = ui_->Dimensioneringstyp->ListIndex();
    // An empty choice occurs while the list has no selection, and must not reach the model.
    if (index < 0)
        return;
    MyHotWater_II().Ackumlatorberäkning = static_cast<std::int16_t>(index);
    // District heating without a store is handled by the simple dialog. Menu_Click unloads this
    // form and may drop the working copy, so nothing may be calculated after it.
    if (index == kDistrictHeatingDirect) {
        Menu_Click();
        return;
    }
    recalc();
}

// With the automatic choice the box is hidden, while its mirror label goes on showing the
// calculated power.
void HotWater_II_Form::DimPowerAuto_Click() {
    const int value = ui_->DimPowerAuto->Value();
    MyHotWater_II().DimEffektAuto = static_cast<std::int16_t>(value);
    (*ui_->DimPower).setVisible(value == 0);
    recalc();
}

// The duration is an input just when the detailed mode is on and the flow is typed; with an
// automatic flow it is hidden in both modes.
void HotWater_II_Form::MaxFlowAuto_Click() {
    const int value = ui_->MaxFlowAuto->Value();
    MyHotWater_II().MaxFlowAuto = static_cast<std::int16_t>(value);
    (*ui_->MaxFlow).setVisible(value == 0);
    (*ui_->DurationOfMaxflow).setVisible(ui_->DetaledInputs->Value() != 0 && value == 0);
    recalc();
}

void HotWater_II_Form::VolumeOfAcumulatorAuto_Click() {
    HotWater_Class &m = MyHotWater_II();
    const int value = ui_->VolumeOfAcumulatorAuto->Value();
    // The model keeps this flag as a float, which is why Form_Load rounds it before comparing.
    m.VolumeAuto = static_cast<float>(value);
    (*ui_->VolumeOfAcumulator).setVisible(value == 0);
    // The automatic volume has two steps: an energy of 5000 or more gives 1000 l, and 4999 gives
    // 300 l. The text is set in the box, so the mirror stores it in Volume as if it had been
    // typed.
    if (value == 1)
        ui_->VolumeOfAcumulator->setText(m.HotWaterEnergy(0, 0) >= 5000 ? "1000" : "300");
    recalc();
}

void HotWater_II_Form::VVC_Click() {
    const int value = ui_->VVC->Value();
    MyHotWater_II().VVC_Exist = static_cast<std::int16_t>(value);
    // Boxes 3 and 4 are the circulation's power and share, which have a meaning just when the
    // check is ticked.
    for (int k : {3, 4})
        for (QWidget *w :
             {static_cast<QWidget *>(at(HeatBalanceText_, k)), static_cast<QWidget *>(at(HeatBalance_, k)),
              static_cast<QWidget *>(at(HeatBalanceSort_, k))})
            w->setVisible(value == 1);
    // Writing the zeros through the boxes lets their handler store them too, so hidden values do
    // not go on counting in the calculation.
    if (value == 0) {
        ui_->HeatBalance_3->setText("0");
        ui_->HeatBalance_4->setText("0");
    }
}

// ---- Year parts -----------------------------------------------------------------------------------

void HotWater_II_Form::TempDef_Change(int index) {
    HotWater_Class &m = MyHotWater_II();
    (index == 1 ? m.SommerTemp : m.WinterTemp) = singleOf(at(TempDef_, index)->text());
    // Must come after the new temperature is stored and before the parts are read below.
    m.GetSommerPart(in().surroundings(*project_));
    const QString none = QString::fromUtf8("Ingen del av årets timmar!");
    const QString all = QString::fromUtf8("Upptar alla årets timmar!");
    auto conseq = [this](int i) { return at(TempDefConseq_, i); };
    bool whole = false;
    // A part of exactly 1 means that the whole year belongs to it, so the other part is forced to
    // 0. Summer is tested first and wins if both would claim the year.
    if (m.SommerPart == 1) {
        m.WinterPart = 0;
        conseq(1)->setCaption(all);
        conseq(0)->setCaption(none);
        conseq(2)->setCaption(none);
        whole = true;
    } else {
        conseq(1)->setCaption(m.SommerPart != 0
                                  ? "Upptar " + percentText(m.SommerTempAndel) + QString::fromUtf8("av året")
                                  : none);
        if (m.WinterPart == 1) {
            m.SommerPart = 0;
            conseq(0)->setCaption(all);
            conseq(1)->setCaption(none);
            conseq(2)->setCaption(none);
            whole = true;
        } else {
            conseq(0)->setCaption(m.WinterPart != 0 ? "Upptar " + percentText(m.WinterTempAndel) +
                                                          QString::fromUtf8("av året")
                                                    : none);
        }
    }
    // When one season takes the whole year, the line for the range between has already been set to
    // none.
    if (!whole) {
        const float between = m.BetweenTempAndel;
        // The shares are floats, so a full year may come out as 0.9999999. The margins of one
        // millionth let such a value read as all and a tiny rest as none, instead of as 100% or
        // 0%.
        if (between > 0.999999f)
            conseq(2)->setCaption(
                QString::fromUtf8("Området mellan sommar och vintertemp upptas av alla årets timmar!"));
        else if (between < 0.000001f)
            conseq(2)->setCaption(
                QString::fromUtf8("Området mellan sommar och vintertemp upptas inte av någon timme!"));
        else
            conseq(2)->setCaption(QString::fromUtf8("Området mellan sommar och vintertemp upptas av ") +
                                  percentText(between) + QString::fromUtf8("av årets timmar."));
    }
    // The shares are fractions. The last four are what an even use would give: 2 of 7 days is 29%
    // and 5 of 7 is 71%, while a night of 14 hours is 58% and a day of 10 hours 42%.
    auto caption = [this](int i, const char *part, double share) {
        at(SummerWinterCaption_, i)->setCaption(QString::fromUtf8(part) + " (" + percentText(share) + ")");
    };
    caption(0, "Vinter", m.WinterTempAndel);
    caption(1, "Sommar", m.SommerTempAndel);
    caption(2, "Helg", 2.0 / 7);
    caption(3, "Vardag", 5.0 / 7);
    caption(4, "Natt", 14.0 / 24);
    caption(5, "Dag", 10.0 / 24);
    Draw_Temp();
    recalc();
}

// Draws the outdoor temperature over the year with the two limits. Both boxes take the same
// colours from the outcome, since an input error concerns the pair and not one of them.
void HotWater_II_Form::Draw_Temp() {
    plat::PictureBox *pic = ui_->OutDoorTemp;
    pic->setVisible(true);
    const OutdoorDurationOutcome out =
        DrawOutdoorTemperatureDuration(pic->canvas(), MyHotWater_II(), &in().climate());
    pic->refresh();
    (*ui_->ErrorPic).setVisible(out.inputError);
    for (int i = 0; i < 2; ++i) {
        setBackColor(*at(TempDef_, i), out.background);
        setForeColor(*at(TempDef_, i), out.textColor);
    }
}

void HotWater_II_Form::Define_Click() {
    // Edits in the panel go straight into the working copy while typing, so the values at its
    // opening are kept here for the panel's cancel button.
    state_.savedSommerTemp = MyHotWater_II().SommerTemp;
    state_.savedWinterTemp = MyHotWater_II().WinterTemp;
    QWidget &panel = (*ui_->SetYearParts);
    panel.setGeometry(panel.parentWidget()->rect());
    panel.raise();
    panel.setVisible(true);
}

// Button 0 accepts and button 1 cancels. Accepting needs no storing, since TempDef_Change has
// already done it.
void HotWater_II_Form::SetYearParts_OkCancel_Click(int index) {
    // Just the boxes inside the panel are checked, so an error elsewhere in the dialog does not
    // lock the user in.
    if (index == 0 && !numericBoxes(*this).allValid(&(*ui_->SetYearParts)))
        return;
    if (index == 1) {
        // Putting the old texts back fires TempDef_Change, which restores the model, the captions
        // and the diagram along with them.
        ui_->TempDef_0->setText(toQString(plainText(state_.savedWinterTemp)));
        ui_->TempDef_1->setText(toQString(plainText(state_.savedSommerTemp)));
    }
    (*ui_->SetYearParts).setVisible(false);
}

void HotWater_II_Form::ShowCop_Click() {
    ShowHotwaterenergy &table = loadShowHotwaterenergy(in().windows.showHotwaterenergy(), in().services);
    // The table is filled from the working copy and so shows the values as they stand in the
    // dialog, saved or not.
    FillHotWaterDetailTable(table, MyHotWater_II(), project_->Qe_Totalyta, in().services.numberFormat());
    table.showInFront();
}

// ---- Help panel ------------------------------------------------------------------------------------

void HotWater_II_Form::Help1Command_Click() {
    // Starts from the project's own number; the user may then try other counts without changing
    // the project.
    ui_->Help1_AntLäg->setText(QString::number(project_->BuildingInfo(1)));
    QWidget &panel = (*ui_->Help1_Frame);
    panel.setGeometry(rect());
    panel.raise();
    panel.setVisible(true);
    // setText sends no signal when the text is the same as last time, so the tip is refreshed
    // explicitly.
    Help1_AntLäg_Change();
}

void HotWater_II_Form::Help1_AntLäg_Change() {
    // The tip tells of the last number of flats the box took, never of a refused text.
    if (const NumericBoxes *boxes = findNumericBoxes(*this);
        boxes && boxes->isNumber(ui_->Help1_AntLäg) &&
        !boxes->takes(ui_->Help1_AntLäg, ui_->Help1_AntLäg->text().toStdString()))
        return;
    // An empty text gives 0 here and normally leads to the request for at least one flat.
    const float n = singleOf(ui_->Help1_AntLäg->text());
    const double flow = HotWater_Class::Flow(n);
    const NumberFormat fmt = in().services.numberFormat();
    // A flow of 1E9 or more stands for no usable answer. Otherwise the flow per second is shown
    // per minute: 0.5 becomes 30 l/minut.
    ui_->Help1_Tips->setCaption(flow < 1E9
                                    ? toQString("För " + Format(n, "0", fmt) + " är dimensionerande flöde " +
                                                Format(flow * 60, "0", fmt) + " l/minut")
                                    : QString::fromUtf8("Skriv in antal lägenheter! Minst 1"));
}

// ---- Command lists and the detailed-input switch -----------------------------------------------------

void HotWater_II_Form::DoCommandWhithOne(const std::string &command, plat::Control &control, int hide) {
    QWidget &w = *control.asWidget();
    // hide = 1 overrides the command, so such a control stays hidden even on View.
    if (hide == 1) {
        w.setVisible(false);
        return;
    }
    if (command == "View")
        w.setVisible(true);
    else if (command == "Hide")
        w.setVisible(false);
    else if (command == "RedText")
        setForeColor(w, 255);
    else if (command == "BlackText")
        setForeColor(w, 0);
    else
        in().services.prompt().messageBox("Cant recognize command " + command);
}

// Applies one command to the controls of the detailed mode, then fits the background and the
// diagram heights to the mode. View and RedText give the detailed look; Hide and BlackText the
// simple one.
void HotWater_II_Form::DoCommandWhithList(const std::string &command) {
    for (const auto &[control, alwaysHidden] : detailedInputs_) {
        DoCommandWhithOne(command, *control, alwaysHidden ? 1 : 0);
        // Unticking runs VVC_Click if the box was ticked, which in turn hides and zeroes the two
        // circulation boxes.
        if (control == ui_->VVC)
            ui_->VVC->setValue(0);
    }
    // The colour commands also cover controls that exist in both modes but whose values
    // SetStandardValues may replace, so that the user sees what is at stake before answering.
    if (command == "RedText" || command == "BlackText") {
        for (const auto &[control, distribution] : replacedValues_) {
            if (distribution >= 0) {
                // Share box 0, summer, has check 1 and share box 1, weekend, has check 2. A ticked
                // check means that the split is even already, so there is no typed value to mark.
                const int equalBox = distribution == 0 ? 1 : 2;
                if (at(DistributionOverTimeAuto_, equalBox)->Value() != 0)
                    continue;
            }
            DoCommandWhithOne(command, *control, 0);
        }
    }
    auto heightTo = [](plat::Control *control, double twips) { control->setHeight(twips); };
    // RedText counts as detailed because the question is still open while the text is red. The
    // diagrams are then shortened to end 400 twips above the inputs below them; otherwise they use
    // the room those inputs leave.
    if (command == "View" || command == "RedText") {
        SetBackground(kPaleRed);
        heightTo(ui_->Lossisgraph, ui_->HeatBalanceText_1->Top() - 400);
        heightTo(ui_->Watertempgraph, ui_->ColdWatertempAuto->Top() - 400);
    } else {
        SetBackground(kPaleYellow);
        heightTo(ui_->Watertempgraph, ui_->HotWatertemp->Top() - 400);
        heightTo(ui_->Lossisgraph, ui_->Tab_Lossis->Height() - 800);
    }
}

void HotWater_II_Form::SetBackground(RgbColor color) {
    for (QWidget *w : background_)
        setBackColor(*w, color);
}

// The values are set in the controls and not in the model, so that the usual handlers store them
// and adjust the visibility.
void HotWater_II_Form::SetStandardValues() {
    ui_->ColdWatertemp_0->setText("8");
    ui_->ColdWatertemp_1->setText(ui_->ColdWatertemp_0->text());
    ui_->ColdWatertempAuto->setValue(1);
    ui_->DistributionOverTimeAuto_0->setValue(1);
    ui_->DistributionOverTimeAuto_1->setValue(1);
    for (int k = 0; k < 3; ++k)
        at(HeatBalance_, k)->setText("0");
    ui_->VVC->setValue(0);
    // Called explicitly because setValue(0) sends no signal when the box is unticked already, and
    // the circulation boxes must be hidden and zeroed in that case too.
    VVC_Click();
    ui_->MaxFlowAuto->setValue(1);
    ui_->VolumeOfAcumulatorAuto->setValue(1);
    // Entry 1 is the 15-minute store.
    ui_->Dimensioneringstyp->setListIndex(1);
}

// Brings the window into the mode the check box shows. silent, used on loading, goes over to the
// simple mode without asking. When the user answers No, the check is ticked again and the loop's
// second round takes the detailed branch and returns, so there are at most two rounds.
void HotWater_II_Form::DetaledInputs_MouseUp(bool silent) {
    plat::CheckBox *detailed = ui_->DetaledInputs;
    for (;;) {
        const int value = detailed->Value();
        MyHotWater_II().DetaledInputs = static_cast<std::int16_t>(value);
        (*ui_->Lossisgraph).setVisible(value != 0);
        (*ui_->NoLossis).setVisible(value == 0);
        ui_->NoLossis->setCaption(QString::fromUtf8("Inga förluster i varmvattensystemet"));
        // Both handlers are called for their effect on visibility, since the mode has changed and
        // not the checks themselves.
        VVC_Click();
        DistributionOverTimeAuto_Click(0);
        if (value != 0) {
            // Holds recalculation back while the controls are switched, so that one calculation
            // follows and not one per changed control.
            state_.Ready = false;
            DoCommandWhithList("View");
            state_.Ready = true;
            CalcAndUpdate();
            return;
        }
        if (silent) {
            // Black text also restores the simple background and heights before the standard
            // values go in.
            DoCommandWhithList("BlackText");
            SetStandardValues();
            DoCommandWhithList("Hide");
            return;
        }
        // The values about to be lost turn red before the question is asked, since its text refers
        // to the red colour.
        DoCommandWhithList("RedText");
        const MsgResult answer =
            in().services.prompt().messageBox("Nu ändras detaljerade värden(röd text) till standardvärden",
                                              MsgButtons::YesNo, MsgIcon::None, "Vill du fortsätta?");
        // The colour is taken back whatever the answer was.
        DoCommandWhithList("BlackText");
        if (answer == MsgResult::Yes) {
            SetStandardValues();
            DoCommandWhithList("Hide");
            return;
        }
        // Back to the detailed mode with the values kept, as nothing has been replaced yet.
        detailed->setValue(1);
    }
}

// ---- Opening, OK, Cancel and the switch -------------------------------------------------------------

// The two lists, none chosen, and the fixed captions.
void HotWater_II_Form::fillListsAndCaptions() {
    auto *units = ui_->ConsumeSort;
    auto *types = ui_->Dimensioneringstyp;
    {
        // A Qt combo box selects its first item by itself when an empty list is filled. Without
        // the blockers, that would store 0 over the loaded unit and design type.
        const QSignalBlocker quiet0(units), quiet1(types);
        units->Clear();
        for (const char *u : kConsumeUnits)
            units->AddItem(QString::fromUtf8(u));
        types->Clear();
        for (const char *t : kHeaterTypes)
            types->AddItem(QString::fromUtf8(t));
        // Starting from no choice makes the later setListIndex in Form_Load a real change, even
        // for entry 0, so that the handlers run.
        units->setListIndex(-1);
        types->setListIndex(-1);
    }
    for (int k = 0; k < 3; ++k)
        at(DistributionOverTimeAuto_, k)->setCaption("Lika");
    ui_->Help_0->setCaption("Lika uttag för dag och natt är " + percentText(10.0 / 24) + " resp " +
                            percentText(14.0 / 24));
    ui_->Help_1->setCaption("Lika uttag för vardag och helg är " + percentText(5.0 / 7) + " resp " +
                            percentText(2.0 / 7));
    ui_->Help_2->setCaption("Lika uttag för sommar och vinter är " + percentText(0.5) + " resp " +
                            percentText(0.5));
    for (int k = 0; k < 2; ++k) {
        at(VolumeOfAcumulatorDescription_, k)->setCaption(QString::fromUtf8("Ackumulatorns volym"));
        at(UA_OfAcumulatorDescription_, k)->setCaption(QString::fromUtf8("Ackumulatorns UA värde"));
    }
}

// Copies the model, shows its values and settles the mode. Returns false when the loaded design
// type has already led over to the simple dialog, in which case the opener must not show this
// window.
bool HotWater_II_Form::Form_Load(Project &project, HotWater_Class &model, HotWaterDialogInputs inputs) {
    switchedAway_ = false;
    // Comes first because plainText, in() and the handlers fired below read the stored inputs.
    inputs_.emplace(std::move(inputs));
    project_ = &project;
    model_ = &model;
    HotWater_Class &m = MyHotWater_II();
    // From here on the dialog works on the copy, which is what lets Cancel leave the project's
    // model as it was.
    m.CopyOf(model);
    const HotWaterSurroundings env = in().surroundings(*project_);
    m.Calc(env);
    const NumberFormat fmt = in().services.numberFormat();
    auto plain = [this](float v) { return toQString(plainText(v)); };

    ui_->TempDef_0->setText(plain(m.WinterTemp));
    {
        // Blocked because the single TempDef_Change below already handles both temperatures. That
        // call is needed anyway, as setText is silent when the text has not changed.
        const QSignalBlocker quiet(ui_->TempDef_1);
        ui_->TempDef_1->setText(plain(m.SommerTemp));
    }
    TempDef_Change(0);
    {
        const auto &sort = Distrub_Sort_;
        // The stored choice is shown without its handler writing back and recalculating.
        const QSignalBlocker quiet0(sort[0]), quiet1(sort[1]);
        sort[0]->setChecked(m.Distrub_Sort == 0);
        sort[1]->setChecked(m.Distrub_Sort == 1);
    }
    CenterFormOnMain(in().forms, *this, kFormWidth, kFormHeight);
    (*ui_->Help1_Frame).setGeometry(rect());
    // Keeps recalc quiet while the many inputs below are filled one after another.
    state_.Ready = false;

    auto *units = ui_->ConsumeSort;
    auto *types = ui_->Dimensioneringstyp;
    fillListsAndCaptions();

    // The inputs; each change stores back the value just shown.
    ui_->DistributionOverTimeAuto_0->setValue(m.PartNightTimeAuto == 1);
    ui_->DistributionOverTimeAuto_1->setValue(m.PartSummerTimeAuto == 1);
    ui_->DistributionOverTimeAuto_2->setValue(m.PartWeekendTimeAuto == 1);
    ui_->DistributionOverTime_0->setText(plain(m.PartSummerTime));
    ui_->DistributionOverTime_1->setText(plain(m.PartWeekendTime));
    ui_->DistributionOverTime_2->setText(plain(m.PartNightTime));
    // Set before the two circulation values, because unticking the check zeroes their boxes.
    ui_->VVC->setValue(m.VVC_Exist == 1);
    ui_->HeatBalance_3->setText(plain(m.VVC_Power));
    ui_->HeatBalance_4->setText(plain(m.VVC_PowerToWater));
    ui_->Consume->setText(plain(m.Consume));
    units->setListIndex(std::clamp<int>(m.ConsumeSort, 0, 4));
    ui_->ColdWatertemp_0->setText(plain(m.ColdWaterTempSummer));
    ui_->ColdWatertemp_1->setText(plain(m.ColdWaterTempWinter));
    ui_->ColdWatertempAuto->setValue(m.ColdWatertempAuto == 1);
    ui_->HotWatertemp->setText(plain(m.HotWatertemp));
    // The flag is a float: 1.0 rounds to 1 and means automatic, and other results count as a typed
    // volume.
    const int volumeAuto = std::lround(m.VolumeAuto) == 1 ? 1 : 0;
    ui_->VolumeOfAcumulatorAuto->setValue(volumeAuto);
    // With the automatic choice the check's handler supplies 300 or 1000, and the stored volume is
    // not shown over it.
    if (volumeAuto == 0)
        ui_->VolumeOfAcumulator->setText(plain(m.Volume));
    ui_->UA_OfAcumulator->setText(plain(m.UA));
    ui_->UA_OfAcumulatorToHeatedSpace->setValue(m.UA_Int == 1);
    ui_->MaxFlow->setText(toQString(FormatDecimals(m.MaxFlow, 3, fmt)));
    ui_->MaxFlowAuto->setValue(m.MaxFlowAuto == 1);
    ui_->DurationOfMaxflow->setText(QString::number(m.DurationOfMaxflow));
    ui_->HeatBalance_0->setText(plain(m.HeatBalance_i));
    ui_->HeatBalance_1->setText(plain(m.HeatBalance_o));
    ui_->HeatBalance_2->setText(plain(m.HeatBalance_re));
    ui_->HeatBalance_LossIncl->setValue(m.HeatBalance_inc == 1);
    ui_->DimPower->setText(plain(m.DimEffekt));
    {
        // Blocking the signal and calling the handler by hand makes it run exactly once, whether
        // or not the tick changed.
        const QSignalBlocker quiet(ui_->DimPowerAuto);
        ui_->DimPowerAuto->setValue(m.DimEffektAuto == 1);
    }
    DimPowerAuto_Click();
    // May end the dialog at once: the last permitted value runs Menu_Click through the list's
    // handler.
    types->setListIndex(std::clamp<int>(m.Ackumlatorberäkning, 0, kDistrictHeatingDirect));
    // After such a switch the form is unloaded and m may refer to a working copy that no longer
    // exists, so neither may be used further.
    if (switchedAway_)
        return false;

    MyHotWater_II().Ready = vb::vbTrue;
    // Called directly because recalc would still refuse while state_.Ready is false.
    CalcAndUpdate();
    DoCommandWhithList(MyHotWater_II().DetaledInputs == 1 ? "View" : "Hide");
    ui_->DetaledInputs->setValue(MyHotWater_II().DetaledInputs == 1);
    ui_->Flikar->setTab(0);
    // The tick above does not run this handler, so it is called here. In the simple mode it also
    // puts the standard values into the working copy without a question.
    DetaledInputs_MouseUp(true);
    state_.Ready = true;
    CalcAndUpdate();
    return true;
}

void HotWater_II_Form::ok_Click() {
    // With an invalid box the dialog stays open and nothing is saved.
    if (!numericBoxes(*this).allValid())
        return;
    HotWater_Class &m = MyHotWater_II();
    Project &p = *project_;
    m.MenuTab = static_cast<std::int16_t>(ui_->Flikar->Tab());
    // Makes OpenHotWaterDialog choose this dialog the next time instead of the simple one.
    m.Menu = 1;
    // Two of seven days in percent, about 28.57: the weekend share when use is equal on all days.
    const float evenHoliday = static_cast<float>(200.0 / 7);
    // A typed 28.57 differs from the even share by about 0.001 and counts as no split; 30 differs
    // by more than 0.01 and is a split. A ticked check means no split regardless of the number.
    const bool split =
        ui_->DistributionOverTimeAuto_2->Value() == 0 && std::fabs(m.PartWeekendTime - 200.0 / 7) > 0.01;
    if (!split) {
        m.PartWeekendTimeAuto = 1;
        m.PartWeekendTime = evenHoliday;
    }
    // The project as a whole is split as soon as hot water, air or users are. With just the air
    // split, this is true while the hot water's own flag becomes 0.
    const bool overall = split || p.AirWeekdayHolidaySplit == 1 || p.UserWeekdayHolidaySplit == 1;
    // The arrays and the schedule are copied just on the step from an unsplit to a split project,
    // so weekday and holiday data that already exist are not overwritten. The test must come
    // before the flag is set below.
    if (overall && p.WeekdayHolidaySplit == 0) {
        HotWaterHost &host = in().host();
        host.CopyHotWaterArrays();
        host.CopyHotWaterSchedule();
    }
    // The hot water's own split is what the dialog says, whatever the other splits are.
    p.HotWaterWeekdayHolidaySplit = split ? 1 : 0;
    p.WeekdayHolidaySplit = overall ? vb::vbTrue : vb::vbFalse;
    // Must precede the reset, which destroys the working copy that m refers to.
    model_->CopyOfCheck(m);
    state_.MyHotWater_II.reset();
    in().stamp(p);
    Unload();
    // Runs after the window is gone but still reads inputs_, so the form object has to outlive
    // Unload.
    in().runCalculation("Varmvatten II");
}

void HotWater_II_Form::Cancel_Click() {
    // The edits stay behind in the working copy, which CopyOf overwrites at the next opening.
    Unload();
}

void HotWater_II_Form::Menu_Click() {
    // Set before the question so that Form_Load, if it is the caller, sees the switch whichever
    // answer is given.
    switchedAway_ = true;
    if (in().services.prompt().messageBox("Vill du spara eventuella ändringar?", MsgButtons::YesNo) ==
        MsgResult::Yes) {
        // On No, the edits are dropped but the switch to the simple dialog still takes place.
        model_->CopyOfCheck(MyHotWater_II());
        model_->SetOldValues();
        state_.MyHotWater_II.reset();
    }
    Unload();
    // The inputs are passed on as a copy, so this form keeps its own set.
    showHotWater(*project_, *model_, in());
}

HotWater_II_Form *showHotWater_II(Project &project, HotWater_Class &model, HotWaterDialogInputs inputs) {
    // The window has to be fetched before the inputs are moved away in the next statement. A null
    // result means that the simple dialog has taken over.
    HotWater_II_Form &form = inputs.windows.hotWaterIIForm().load(inputs.services);
    if (!form.Form_Load(project, model, std::move(inputs)))
        return nullptr;
    form.showInFront();
    return &form;
}

void OpenHotWaterDialog(Project &project, HotWater_Class &model, HotWaterDialogInputs inputs) {
    // Menu is 1 after an OK in the detailed dialog; other values lead to the simple one.
    if (model.Menu == 1)
        showHotWater_II(project, model, std::move(inputs));
    else
        showHotWater(project, model, std::move(inputs));
}

} // namespace qel
