/*
 * Edits the presentation options of the results in a working copy, ws_, which reaches the stored
 * options only through OK. Form_Load reads them into ws_ and the controls; later, handlers such as
 * DigOption_Click call gather to bring ws_ up to date, let a rule function work on it and show the
 * outcome. filling_ keeps signals raised by the code's own filling from being taken for user
 * input. The number format acts on the results at once through host_, so queryUnload puts it back
 * unless OK has set stored_.
 */
#include "results/forms/option_res.h"

#include "common/forms/form_translation.h"
#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "common/number_input.h"
#include "common/program_services.h"
#include "common/unit_texts.h"
#include "platform/qt/chart_control.h"
#include "platform/qt/qt_convert.h"
#include "project/project_model.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "ui_option_res.h"

#include <QColor>
#include <QPalette>

#include <utility>

namespace qel {

using plat::toQString;
using plat::toStdString;

namespace {

// Replaces the box's whole style sheet, so a mark for a bad number can be lost with it; both
// callers therefore run markAgain afterwards. Both also pass the same value for enabled and
// window, so a locked box is a grey one.
void setBoxLook(plat::TextBox &box, bool enabled, bool window) {
    box.setEnabled(enabled);

    QPalette p = box.palette();
    p.setColor(QPalette::Base,
               window ? box.palette().color(QPalette::Active, QPalette::Base) : QColor(192, 192, 192));
    box.setPalette(p);
    box.setStyleSheet(window ? QString() : QStringLiteral("background-color: rgb(192, 192, 192);"));
}

} // namespace

OptionRes::OptionRes(State &, OptionResHost host, QWidget *parent)
    : plat::Form(QStringLiteral("OptionRes"), parent), ui_(std::make_unique<Ui::OptionRes>()),
      host_(std::move(host)) {
    ui_->setupUi(this);
    adoptControls();
    digOption_ = {ui_->DigOption_0, ui_->DigOption_1, ui_->DigOption_2};
    useCost_ = {ui_->UseCost_0, ui_->UseCost_1};
    costTable_ = {ui_->kostintable_0, ui_->kostintable_1};
    hideIns_ = {ui_->HideIns_0, ui_->HideIns_1, ui_->HideIns_2};
    declareBoxes();
    // The first number is what HelpO_Click receives, not the place in the array: 10 to 13 and 17
    // are not in the list, so it cannot be counted off from the position.
    const std::array<std::pair<int, plat::CommandButton *>, 14> help = {{{0, ui_->HelpO_0},
                                                                         {1, ui_->HelpO_1},
                                                                         {2, ui_->HelpO_2},
                                                                         {3, ui_->HelpO_3},
                                                                         {4, ui_->HelpO_4},
                                                                         {5, ui_->HelpO_5},
                                                                         {6, ui_->HelpO_6},
                                                                         {7, ui_->HelpO_7},
                                                                         {8, ui_->HelpO_8},
                                                                         {9, ui_->HelpO_9},
                                                                         {14, ui_->HelpO_14},
                                                                         {15, ui_->HelpO_15},
                                                                         {16, ui_->HelpO_16},
                                                                         {18, ui_->HelpO_18}}};
    for (const auto &[index, button] : help)
        connect(button, &QPushButton::clicked, this, [this, i = index] { HelpO_Click(i); });
    connect(ui_->HelpCancel, &QPushButton::clicked, this, [this] { ui_->HelpScreen->hide(); });
    connect(ui_->StaplesProbOk, &QPushButton::clicked, this, [this] { StaplesProbOk_Click(); });
    connect(ui_->StaplesProbCancel, &QPushButton::clicked, this, [this] { StaplesProbCancel_Click(); });
    // activated reports only a choice made by the user, not an index set in code, so Form_Load has
    // to call TotNrC_Click itself.
    connect(ui_->TotNrC, qOverload<int>(&QComboBox::activated), this, [this] { TotNrC_Click(); });
    connect(ui_->AutoSetData, &QCheckBox::clicked, this,
            [this] { ui_->AutotNrC->setVisible(ui_->AutoSetData->Value() == 1); });
    // Clearing the list reports row -1 and refilling it can report other rows; neither may change
    // which column the name box edits.
    connect(ui_->Selectserie, &QListWidget::currentRowChanged, this, [this](int row) {
        if (filling_ || row < 0)
            return;
        ws_.SelectedStaple = row;
        ui_->Nameto->setBoxText(toQString(ws_.StapleNames.at(static_cast<size_t>(row))));
    });
    // textEdited comes only from typing, so a name put in by a row change is not taken for a
    // renaming. SelectedStaple can lie beyond the list once fewer names are shown, hence the check
    // against count before the item is touched.
    connect(ui_->Nameto, &QLineEdit::textEdited, this, [this](const QString &text) {
        RenameSelected(ws_, toStdString(text));
        if (ws_.SelectedStaple < ui_->Selectserie->count())
            ui_->Selectserie->item(ws_.SelectedStaple)->setText(text);
    });
    for (int i = 0; i < 3; ++i)
        connect(digOption_[static_cast<size_t>(i)], &QRadioButton::clicked, this,
                [this, i] { DigOption_Click(i); });
    // Unlike textEdited, textChanged also fires when code sets the text, so filling_ has to be
    // tested here. Form_Load sends the number format itself at its end, through DigOption_Click.
    connect(ui_->NrOfDecimal, &QLineEdit::textChanged, this, [this](const QString &text) {
        // A red box changes no figure of the results window.
        if (filling_ || !numericBoxes(*this).value(ui_->NrOfDecimal))
            return;
        host_.liveDecimals(DecimalsTyped(ws_, toStdString(text)));
    });
    connect(ui_->NrOfDigit, &QLineEdit::textChanged, this,
            [this](const QString &text) { ws_.NrOfDigit = toStdString(text); });
    connect(ui_->StaplesPropEAutoT, &QCheckBox::clicked, this, [this] { AutoClicked(true); });
    connect(ui_->StaplesPropPAutoT, &QCheckBox::clicked, this, [this] { AutoClicked(false); });
    connect(ui_->StaplesPropESortT, qOverload<int>(&QComboBox::activated), this,
            [this] { UnitChosen(true); });
    connect(ui_->StaplesPropPSortT, qOverload<int>(&QComboBox::activated), this,
            [this] { UnitChosen(false); });
    for (plat::CheckBox *box : useCost_)
        connect(box, &QCheckBox::clicked, this, [this] { UseCost_Click(); });
    connect(ui_->ChangeCosts, &QPushButton::clicked, this, [this] { ChangeCosts_Click(); });
    ui_->CopyP->setToolTip(toQString(host_.text(48)).remove(QLatin1Char('&')));
    connect(ui_->CopyP, &QPushButton::clicked, this, [this] { host_.showCopyPanel(); });
    // Comes last because it needs the control arrays and the declared number boxes:
    // DigOption_Click and AutoClicked rely on them.
    Form_Load();
}

// Defined here, where ui_option_res.h makes Ui::OptionRes complete; the unique_ptr could not
// delete the type from the header's forward declaration alone.
OptionRes::~OptionRes() = default;

plat::ComboBox *OptionRes::TotNrC() const {
    return ui_->TotNrC;
}
plat::ComboBox *OptionRes::AutotNrC() const {
    return ui_->AutotNrC;
}
plat::TextBox *OptionRes::NrOfDecimal() const {
    return ui_->NrOfDecimal;
}
plat::TextBox *OptionRes::NrOfDigit() const {
    return ui_->NrOfDigit;
}
plat::CommandButton *OptionRes::ChangeCosts() const {
    return ui_->ChangeCosts;
}
plat::CommandButton *OptionRes::CopyP() const {
    return ui_->CopyP;
}
plat::TextBox *OptionRes::StaplesPropPMaxT() const {
    return ui_->StaplesPropPMaxT;
}
plat::TextBox *OptionRes::StaplesPropEMaxT() const {
    return ui_->StaplesPropEMaxT;
}
plat::Label *OptionRes::HeatCE() const {
    return ui_->HeatCE;
}
plat::CommandButton *OptionRes::StaplesProbCancel() const {
    return ui_->StaplesProbCancel;
}

// Fills the controls before it calls the handlers at the end, because DigOption_Click runs gather,
// which overwrites ws_ with whatever the controls show. A control filled after that would already
// have put its form default into ws_.
void OptionRes::Form_Load() {
    TranslateFormTexts(*this, host_.language);
    loaded_ = host_.load();
    ws_ = LoadOptionRes(loaded_, host_.numberFormat().decimalSign);
    filling_ = true;
    ui_->Stacked->setValue(ws_.stacked ? 1 : 0);
    plat::ComboBox &prim = *ui_->StaplesPropESortPE;
    prim.Clear();
    for (const char *unit : {"kWh", "MWh", "Wh/m²", "kWh/m²", "MWh/m²"})
        prim.AddItem(QString::fromUtf8(unit));
    prim.setListIndex(ws_.primEnergySort);
    ui_->StaplesPropPSortT->Clear();
    // The list position doubles as the unit code, since gather stores ListIndex as powerUnit. A
    // unit inserted in the middle would shift every code after it; the energy units below work the
    // same way.
    for (int code = 0; code <= 5; ++code)
        ui_->StaplesPropPSortT->AddItem(toQString(host_.powerUnitText(code)));
    ui_->StaplesPropPSortT->setListIndex(ws_.powerUnit);
    ui_->StaplesPropESortT->Clear();
    for (int code = 0; code <= 7; ++code)
        ui_->StaplesPropESortT->AddItem(toQString(host_.energyUnitText(code)));
    ui_->StaplesPropESortT->setListIndex(ws_.energyUnit);
    // Number format.
    ui_->NrOfDecimal->setBoxText(toQString(ws_.NrOfDecimal));
    ui_->NrOfDigit->setBoxText(toQString(ws_.NrOfDigit));
    digOption_[static_cast<size_t>(ws_.digOption)]->setValue(true);
    // Columns.
    ui_->TotNrC->Clear();
    for (int i = 1; i <= ws_.maxCol; ++i)
        ui_->TotNrC->AddItem(QString::number(i));
    ui_->TotNrC->setListIndex(ws_.columnCount - 1);
    // TotNrC_Click returns at once while filling_ is set, so the flag is lowered for this call.
    // The call fills AutotNrC and Selectserie, in which the lines below choose an entry, and it
    // leaves the flag false, so it is raised again afterwards.
    filling_ = false;
    TotNrC_Click();
    filling_ = true;
    ui_->AutotNrC->setListIndex(ws_.autoColumn - 1);
    ui_->AutoSetData->setValue(ws_.autoStore ? 1 : 0);
    ui_->AutotNrC->setVisible(ws_.autoStore);
    ui_->intELc->setValue(ws_.internalElec ? 1 : 0);
    ui_->Selectserie->setCurrentRow(0);
    ui_->Nameto->setBoxText(toQString(ws_.StapleNames.empty() ? std::string() : ws_.StapleNames[0]));
    // Axes.
    for (const auto &[field, box] : axisBoxes())
        if (!(field == EMin || field == EMax || field == ETic || field == ELab ? ws_.energyAuto
                                                                               : ws_.powerAuto))
            box->setBoxText(toQString(ws_.axis[field]));
    ui_->StaplesPropPAutoT->setValue(ws_.powerAuto ? 1 : 0);
    ui_->StaplesPropEAutoT->setValue(ws_.energyAuto ? 1 : 0);
    // Cost panel.
    useCost_[0]->setValue(ws_.energyCost ? 1 : 0);
    useCost_[1]->setValue(ws_.powerCost ? 1 : 0);
    costTable_[0]->setValue(ws_.energyCostTable ? 1 : 0);
    costTable_[1]->setValue(ws_.powerCostTable ? 1 : 0);
    showPrices(loaded_);
    ui_->BW->setValue(ws_.blackWhite ? 1 : 0);
    ui_->Cool->setValue(ws_.cool ? 1 : 0);
    filling_ = false;
    DigOption_Click(ws_.digOption);
    // The boxes of an automatic axis were left out of the filling above. AutoClicked gives them
    // the chart's scale, if there is a chart, and locks or opens the boxes of either axis.
    AutoClicked(false);
    AutoClicked(true);
    UseCost_Click();
}

// The one list that ties each axis field to its box, used alike for filling, range checks and
// gather. The order of the pairs does not matter, because the field itself indexes ws_.axis.
OptionRes::AxisBoxes OptionRes::axisBoxes() const {
    return {{{EMin, ui_->StaplesPropEMinT},
             {EMax, ui_->StaplesPropEMaxT},
             {PMin, ui_->StaplesPropPMinT},
             {PMax, ui_->StaplesPropPMaxT},
             {ETic, ui_->StaplesPropETicT},
             {ELab, ui_->StaplesPropELabT},
             {PTic, ui_->StaplesPropPTicT},
             {PLab, ui_->StaplesPropPLabT}}};
}

// Has to run before the other uses of numericBoxes in this window: this call hands over the
// services, while the later ones pass only the form and work on the entries made here.
void OptionRes::declareBoxes() {
    NumericBoxes &boxes = numericBoxes(*this, host_.services);
    // Beyond 15 figures a Double has no more to show.
    boxes.number(ui_->NrOfDecimal, boxRange("NrOfDecimal", 0, 15), ui_->DigOption_1);
    boxes.number(ui_->NrOfDigit, boxRange("NrOfDigit", 1, 15), ui_->DigOption_2);
    boxes.words(ui_->Nameto);
    // An axis end or a count of divisions far beyond any result would draw no readable chart.
    const InputRange end = boxRange("StaplesProp", -1e9, 1e9);
    const InputRange divisions = boxRange("StaplesProp", 1, 1000);
    // The four ends may be negative; the other four fields, ELab, ETic, PLab and PTic, count
    // divisions and so start at 1.
    for (const auto &[field, box] : axisBoxes())
        boxes.number(box, field == EMin || field == EMax || field == PMin || field == PMax ? end : divisions,
                     AxisFieldName(field));
}

// Copies the controls into ws_ unchecked, so a text may still be no number. The digit option, the
// column names and the selected column are not read here; their own handlers see to those. Lists
// count from 0 and columns from 1: the third entry becomes column 3, and no choice (-1) becomes 0.
void OptionRes::gather() {
    ws_.stacked = ui_->Stacked->Value() == 1;
    ws_.blackWhite = ui_->BW->Value() == 1;
    ws_.cool = ui_->Cool->Value() == 1;
    ws_.internalElec = ui_->intELc->Value() == 1;
    ws_.autoStore = ui_->AutoSetData->Value() == 1;
    ws_.columnCount = ui_->TotNrC->ListIndex() + 1;
    ws_.autoColumn = ui_->AutotNrC->ListIndex() + 1;
    ws_.primEnergySort = ui_->StaplesPropESortPE->ListIndex();
    ws_.energyUnit = ui_->StaplesPropESortT->ListIndex();
    ws_.powerUnit = ui_->StaplesPropPSortT->ListIndex();
    ws_.energyAuto = ui_->StaplesPropEAutoT->Value() == 1;
    ws_.powerAuto = ui_->StaplesPropPAutoT->Value() == 1;
    for (const auto &[field, box] : axisBoxes())
        ws_.axis[field] = toStdString(box->BoxText());
    ws_.NrOfDecimal = toStdString(ui_->NrOfDecimal->BoxText());
    ws_.NrOfDigit = toStdString(ui_->NrOfDigit->BoxText());
    ws_.energyCost = useCost_[0]->Value() == 1;
    ws_.powerCost = useCost_[1]->Value() == 1;
    ws_.energyCostTable = costTable_[0]->Value() == 1;
    ws_.powerCostTable = costTable_[1]->Value() == 1;
}

void OptionRes::TotNrC_Click() {
    if (filling_)
        return;
    // Only the automatic store is read: the other controls may not show the workspace yet.
    if (ui_->AutotNrC->ListCount() > 0) {
        // An empty list has not been filled yet, so the loaded choice in ws_ stands. Once filled,
        // the list may hold a newer choice than ws_, which the refill below would otherwise lose.
        ws_.autoColumn = ui_->AutotNrC->ListIndex() + 1;
        ws_.autoStore = ui_->AutoSetData->Value() == 1;
    }
    const int n = ui_->TotNrC->ListIndex() + 1;
    if (n < 1)
        return;
    ChooseColumnCount(ws_, n);
    // Clear and AddItem can make Selectserie report row changes, which would otherwise move
    // SelectedStaple and overwrite the name box.
    filling_ = true;
    ui_->AutotNrC->Clear();
    for (const std::string &entry : ws_.autoColumns)
        ui_->AutotNrC->AddItem(toQString(entry));
    ui_->AutotNrC->setListIndex(ws_.autoColumn - 1);
    // Only the on state is shown here; Form_Load sets the off state itself after its call.
    if (ws_.autoStore) {
        ui_->AutoSetData->setValue(1);
        ui_->AutotNrC->setVisible(true);
    }
    // The selection survives the refill only if its row still exists: with row 6 selected and 5
    // names now shown, no row is selected again.
    const int selected = ui_->Selectserie->currentRow();
    ui_->Selectserie->Clear();
    for (const std::string &name : ws_.namesShown)
        ui_->Selectserie->AddItem(toQString(name));
    if (selected >= 0 && selected < ui_->Selectserie->count())
        ui_->Selectserie->setCurrentRow(selected);
    filling_ = false;
}

// Option 1 opens the decimals box, option 2 the digits box, and option 0 locks both. gather comes
// first so that ChooseDigitOption works with the texts now in the boxes; the format it returns
// goes to the results at once, before any OK.
void OptionRes::DigOption_Click(int index) {
    gather();
    plat::TextBox &decimals = *ui_->NrOfDecimal, &digits = *ui_->NrOfDigit;
    setBoxLook(decimals, index == 1, index == 1);
    setBoxLook(digits, index == 2, index == 2);
    markAgain({&decimals, &digits});
    host_.liveDecimals(ChooseDigitOption(ws_, index));
}

// The help text is built from ws_ as well as the language texts, so gather runs first to make it
// match the present settings.
void OptionRes::HelpO_Click(int index) {
    gather();
    ui_->HelpScreen->move(0, 0);
    ui_->HelpText_1->setCaption(toQString(HelpTitle(index, host_.text)));
    QString body = toQString(HelpBody(index, ws_, host_.text));
    body.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    ui_->HelpText_0->setCaption(body);
    ui_->HelpScreen->raise();
    ui_->HelpScreen->show();
}

// Locks and greys the four boxes of one axis while its automatic box is ticked, and opens them
// otherwise. Their texts are left alone.
void OptionRes::showAxis(bool energy) {
    const bool autoOn = (energy ? ui_->StaplesPropEAutoT : ui_->StaplesPropPAutoT)->Value() == 1;
    const std::array<plat::TextBox *, 4> boxes =
        energy ? std::array<plat::TextBox *, 4>{ui_->StaplesPropEMaxT, ui_->StaplesPropEMinT,
                                                ui_->StaplesPropELabT, ui_->StaplesPropETicT}
               : std::array<plat::TextBox *, 4>{ui_->StaplesPropPMaxT, ui_->StaplesPropPMinT,
                                                ui_->StaplesPropPLabT, ui_->StaplesPropPTicT};
    for (plat::TextBox *box : boxes)
        setBoxLook(*box, !autoOn, !autoOn);
    markAgain({boxes.begin(), boxes.end()});
}

void OptionRes::markAgain(const std::vector<plat::TextBox *> &looked) {
    // The window's own colours cover the red of a box that holds no number: it is marked anew.
    NumericBoxes &boxes = numericBoxes(*this);
    for (plat::TextBox *box : looked)
        for (const NumericBoxes::Entry &e : boxes.entries())
            if (e.box == box) {
                // Copied first, so that setRange is not handed a reference into the entries it
                // works on; the break then ends the walk over them. The limits stay the same, as
                // the call is made only for the fresh marking.
                const InputRange range = e.range;
                boxes.setRange(box, range);
                break;
            }
}

// With the box ticked, the chart's scale in the chosen unit is written to ws_ as text and from
// there to the boxes. Without a chart they keep what they hold. Unticking changes no figure
// either, so the user starts editing from the last automatic scale.
void OptionRes::AutoClicked(bool energy) {
    plat::CheckBox &autoBox = energy ? *ui_->StaplesPropEAutoT : *ui_->StaplesPropPAutoT;
    if (autoBox.Value() == 1) {
        const int unit = (energy ? ui_->StaplesPropESortT : ui_->StaplesPropPSortT)->ListIndex();
        if (const std::optional<ValueScale> scale = host_.automaticScale(energy, unit)) {
            AxisFromChart(ws_, energy, scale->Maximum, scale->Minimum, scale->MajorDivision,
                          scale->MinorDivision, [this](double v) { return number(v); });
            if (energy) {
                ui_->StaplesPropEMaxT->setBoxText(toQString(ws_.axis[EMax]));
                ui_->StaplesPropEMinT->setBoxText(toQString(ws_.axis[EMin]));
                ui_->StaplesPropELabT->setBoxText(toQString(ws_.axis[ELab]));
                ui_->StaplesPropETicT->setBoxText(toQString(ws_.axis[ETic]));
            } else {
                ui_->StaplesPropPMaxT->setBoxText(toQString(ws_.axis[PMax]));
                ui_->StaplesPropPMinT->setBoxText(toQString(ws_.axis[PMin]));
                ui_->StaplesPropPLabT->setBoxText(toQString(ws_.axis[PLab]));
                ui_->StaplesPropPTicT->setBoxText(toQString(ws_.axis[PTic]));
            }
        }
    }
    showAxis(energy);
}

// Only an automatic axis is scaled anew. Typed figures are not converted: a maximum of 100 stays
// 100 in the new unit. The cost panel is refreshed in both cases, because its labels are worked
// out from the unit texts.
void OptionRes::UnitChosen(bool energy) {
    if ((energy ? ui_->StaplesPropEAutoT : ui_->StaplesPropPAutoT)->Value() == 1)
        AutoClicked(energy);
    showCostPanel();
}

std::string OptionRes::number(double v) const {
    return vb::CStr(v, host_.numberFormat().decimalSign);
}

// A price as it is stored, in single precision: 0.8 reads "0.8", not the double nearest the float.
std::string OptionRes::price(float v) const {
    return vb::CStr(v, host_.numberFormat().decimalSign);
}

// The captions of ECostSort and PCostSort are more than display: showCostPanel reads them back as
// input, so this has to run before it whenever the prices may have changed.
void OptionRes::showPrices(const PresentationOptions &o) {
    ui_->ECostSort->setCaption(toQString(o.EnergyCostSort));
    ui_->PCostSort->setCaption(toQString(o.PowerCostSort));
    ui_->HeatCE->setCaption(toQString(price(o.EnergyCostHeat)));
    ui_->ElectricCe->setCaption(toQString(price(o.EnergyCostElectr)));
    ui_->CoolCE->setCaption(toQString(price(o.EnergyCostCool)));
    ui_->HeatCP->setCaption(toQString(price(o.PowerCostHeat)));
    ui_->ElectricCP->setCaption(toQString(price(o.PowerCostElectr)));
    ui_->CoolCP->setCaption(toQString(price(o.PowerCostCool)));
}

// Takes only the two cost switches and the prices from the options as stored by then; other edits
// in the window remain. setValue raises no click, so showCostPanel is called outright, after the
// switches and captions it reads are in place.
void OptionRes::ChangeCosts_Click() {
    // Waits for the prices dialog's end: OK, Cancel or its close box alike.
    if (plat::Form *prices = host_.openPrices(); prices && prices->isVisible())
        plat::showModal(prices, {}, this, plat::ModalWindow::Kept);
    const PresentationOptions stored = host_.load();
    // A tick not yet stored by OK is undone.
    useCost_[0]->setValue(stored.UseEnergyCost == 1 ? 1 : 0);
    useCost_[1]->setValue(stored.UsePowerCost == 1 ? 1 : 0);
    showPrices(stored);
    showCostPanel();
    showInFront();
}

void OptionRes::UseCost_Click() {
    showCostPanel();
}

// gather runs first because CostViewRule judges by the switches in ws_, together with the cost
// units and the display units as they are shown now.
void OptionRes::showCostPanel() {
    gather();
    const CostPanelLook look =
        CostViewRule(ws_, toStdString(ui_->ECostSort->Caption()), toStdString(ui_->PCostSort->Caption()),
                     toStdString(ui_->StaplesPropESortT->currentText()),
                     toStdString(ui_->StaplesPropPSortT->currentText()));
    ui_->OutSortE->setCaption(toQString(look.OutSortE));
    ui_->OutSortP->setCaption(toQString(look.OutSortP));
    ui_->AxiesSortE->setCaption(toQString(look.AxiesSortE));
    ui_->AxiesSortP->setCaption(toQString(look.AxiesSortP));
    // A visible label of hideIns_ lies over its part of the panel, so true here means that part is
    // covered. All three are raised below, or the controls could show above them.
    hideIns_[0]->setVisible(look.headerMask);
    hideIns_[1]->setVisible(look.energyMask);
    hideIns_[2]->setVisible(look.powerMask);
    for (plat::Label *mask : hideIns_)
        mask->raise();
}

// Goes from the box checks through gather and ApplyOptionRes to store, and each refusal on the way
// returns false with the window still open and the user's entries in it.
bool OptionRes::StaplesProbOk_Click() {
    if (!numericBoxes(*this).allValid())
        return false;
    gather();
    // Loaded afresh rather than taken from loaded_, so prices stored through the prices dialog in
    // the meantime are kept. This is a local copy until store is called, so a refusal leaves the
    // stored options as they were.
    PresentationOptions options = host_.load();
    const OkOutcome outcome =
        ApplyOptionRes(ws_, options, host_.readAxis, host_.energyUnitText, host_.powerUnitText);
    if (!outcome.stored) {
        // The refusal can be empty when the user has been told already, as readAxis does for a box
        // it gives no number for.
        if (!outcome.refusal.empty())
            besideBox([&] {
                host_.tell(outcome.refusal);
                return 0;
            });
        return false;
    }
    host_.store(options);
    // Has to be set before Unload, since queryUnload would otherwise put the earlier number format
    // back over the one just stored.
    stored_ = true;
    Unload();
    return true;
}

void OptionRes::StaplesProbCancel_Click() {
    Unload();
}

// OK passes through here as well as Cancel, and stored_ tells them apart. The result is true in
// either case, so the window is never kept from closing.
bool OptionRes::queryUnload() {
    // Cancel and the close box store nothing: the number format the window found comes back.
    if (!stored_)
        host_.liveDecimals(ws_.loadedResDecimals);
    return true;
}

void showOptionRes(plat::FormSlot<OptionRes> &slot, OptionResHost host) {
    // Asked before load, after which the window is loaded in either case. Qt ignores a change of
    // modality while a window is visible, so it is set only on a new window and before
    // showInFront.
    const bool made = !slot.isLoaded();
    OptionRes &w = slot.load(std::move(host));
    // Modal towards the rest of the program while it is open, as the original disabled the main window.
    if (made)
        w.setWindowModality(Qt::ApplicationModal);
    w.showInFront();
}

} // namespace qel
