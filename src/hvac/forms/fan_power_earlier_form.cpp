/*
 * Connects the controls of the earlier fan-power dialog to an EarlierFanPowerDialog model; the
 * handling common to both fan-power dialogs sits in the Window base. Edits are bound to the
 * model's change methods, readTexts copies the controls into the model, and showOwn copies the
 * model back and draws its curve. The constructor fills lists and number boxes before it opens the
 * dialog on the context, and connects the edits last.
 */
#include "hvac/forms/fan_power_earlier_form.h"

#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/qt_convert.h"
#include "ui_fan_power_earlier_form.h"

#include <QPointer>

namespace qel {

using plat::toQString;

FanPowerEarlierForm::FanPowerEarlierForm(const FanPowerEditorSide &editor,
                                         const FanPowerDialogContext &context, const Services &services,
                                         FanPowerStored stored, QWidget *owner)
    : Window("V_CAV_SFP", editor, services, stored, owner) {
    ui_ = std::make_unique<Ui::FanPowerEarlierForm>();
    setUp(*ui_);
    shared_.limitBox = ui_->SFPV0;
    shared_.breakFlowControls = {ui_->SFPV1, ui_->LowFlowSort};
    auto *kinds = ui_->SelectSFPMode;
    // This dialog offers only the first six kinds, 0 to 5, where FanPowerForm lists every text.
    for (int k = 0; k <= 5; ++k)
        kinds->AddItem(toQString(FanPowerDialog::kindTexts()[static_cast<size_t>(k)]));
    for (plat::ComboBox *units : {ui_->LowFlowSort, ui_->TestSort})
        fanpower::fillUnits(*units, services_);
    NumericBoxes &boxes = numericBoxes(*this, services_);
    boxes.number(ui_->SFPV0, boxRange("SFPV0", 0, 1000, "kW/(m³/s)"), ui_->Label4);
    boxes.number(ui_->SFPV1, boxRange("SFPV1", 0, 1e7), ui_->Label6);
    boxes.number(ui_->TestFlöde, boxRange("TestFlöde", 0, 1e7), ui_->TestLabel);
    // Has to follow the set-up above: showOwn works through ui_ and selects rows by index, which
    // needs the unit lists filled. The edits are connected afterwards, so the first fill does not
    // pass through them.
    open(context);

    auto on = [this](auto *sender, auto signal, void (EarlierFanPowerDialog::*change)()) {
        connect(sender, signal, this, changed(change));
    };
    // A flow means something only with its unit, so the number and its unit list lead to the same
    // change method. currentIndexChanged, unlike activated, also reports rows set by code.
    on(ui_->SFPV0, &QLineEdit::textChanged, &EarlierFanPowerDialog::changeLimit);
    on(ui_->SFPV1, &QLineEdit::textChanged, &EarlierFanPowerDialog::changeBreak);
    on(ui_->LowFlowSort, &QComboBox::currentIndexChanged, &EarlierFanPowerDialog::changeBreak);
    on(ui_->TestFlöde, &QLineEdit::textChanged, &EarlierFanPowerDialog::changeTest);
    on(ui_->TestSort, &QComboBox::currentIndexChanged, &EarlierFanPowerDialog::changeTest);
}

FanPowerEarlierForm::~FanPowerEarlierForm() = default;

// Numbers are passed on as typed text and units as row indexes. Each field here has its
// counterpart in showOwn; a control added to one needs the other as well.
void FanPowerEarlierForm::readTexts() {
    EarlierFanPowerDialog &m = *model_;
    m.SFPV0 = ui_->SFPV0->text().toStdString();
    m.SFPV1 = ui_->SFPV1->text().toStdString();
    m.TestFlow = ui_->TestFlöde->text().toStdString();
    m.LowFlowSort = static_cast<std::int16_t>(ui_->LowFlowSort->ListIndex());
    m.TestSort = static_cast<std::int16_t>(ui_->TestSort->ListIndex());
}

void FanPowerEarlierForm::showOwn() {
    const EarlierFanPowerDialog &m = *model_;
    fanpower::showText(ui_->SFPV0, m.SFPV0);
    fanpower::showText(ui_->SFPV1, m.SFPV1);
    fanpower::showText(ui_->TestFlöde, m.TestFlow);
    ui_->LowFlowSort->setListIndex(m.LowFlowSort);
    ui_->TestSort->setListIndex(m.TestSort);
    auto *graph = ui_->SFPGraph;
    graph->setVisible(m.curveVisible);
    // Without a drawn plot the canvas and both captions are left as they were; only the graph's
    // visibility follows the model.
    if (m.curveVisible && m.plot.drawn) {
        drawPlot(m.plot, graph->canvas());
        graph->refresh();
        ui_->Desc_0->setCaption(toQString(m.description[0]));
        ui_->Desc_1->setCaption(toQString(m.description[1]));
    }
}

FanPowerEarlierForm &showV_CAV_SFP(QPointer<FanPowerEarlierForm> &window, const FanPowerEditorSide &editor,
                                   const FanPowerDialogContext &context, const Services &services,
                                   FanPowerStored stored, QWidget *owner) {
    // The new form is built before showAfresh is entered, so it takes the editor's current values
    // even if the slot already holds a window.
    return showAfresh(window, new FanPowerEarlierForm(editor, context, services, stored, owner));
}

} // namespace qel
