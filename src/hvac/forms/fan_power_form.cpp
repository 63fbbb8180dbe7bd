/*
 * Connects the controls of the fan-power dialog to a FanPowerDialog model, with break, design and
 * test values each having their own change method. The Window base carries what this dialog shares
 * with the earlier one; readTexts and showOwn move this form's own fields between controls and
 * model. The constructor prepares lists and number boxes, opens the dialog on the context and only
 * then connects the edits. A further button opens the earlier dialog with the same editor, context
 * and callback.
 */
#include "hvac/forms/fan_power_form.h"

#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "hvac/forms/fan_power_earlier_form.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/qt_convert.h"
#include "ui_fan_power_form.h"

#include <QPointer>

namespace qel {

using plat::toQString;

// The context is copied into context_ because the button for the earlier dialog needs it long
// after this call. The earlier slot is kept as a reference, so it must outlive the window.
FanPowerForm::FanPowerForm(const FanPowerEditorSide &editor, const FanPowerDialogContext &context,
                           const Services &services, FanPowerStored stored,
                           QPointer<FanPowerEarlierForm> &earlier, QWidget *owner)
    : Window("V_CAV_SFP_12", editor, services, stored, owner), context_(context), earlier_(earlier) {
    ui_ = std::make_unique<Ui::FanPowerForm>();
    setUp(*ui_);
    // Gives the base this form's own limit box and break-flow controls, which have other names in
    // the earlier dialog.
    shared_.limitBox = ui_->BreakSFP_;
    shared_.breakFlowControls = {ui_->BreakFlow_, ui_->BreakFlowSort};
    ui_->FitInfo->setStyleSheet("color: rgb(192, 0, 0)");
    auto *kinds = ui_->SelectSFPMode;
    for (const char *k : FanPowerDialog::kindTexts())
        kinds->AddItem(toQString(k));
    for (plat::ComboBox *list : {ui_->BreakFlowSort, ui_->DimFlowSort, ui_->TestFlödeSort})
        fanpower::fillUnits(*list, services_);

    // Flows in the unit beside them (a percentage among them), fan powers in kW/(m³/s); a limit of the
    // highest kinds is offered at ten times the design value.
    NumericBoxes &boxes = numericBoxes(*this, services_);
    boxes.number(ui_->BreakSFP_, boxRange("BreakSFP_", 0, 1000, "kW/(m³/s)"), ui_->Label4);
    boxes.number(ui_->BreakFlow_, boxRange("BreakFlow_", 0, 1e7), ui_->Label6);
    boxes.number(ui_->DimFlow_, boxRange("DimFlow_", 0, 1e7), ui_->Label1_1);
    boxes.number(ui_->DimSFP_, "Qe_Fantal(1)", ui_->Label1_0);
    boxes.number(ui_->TestFlöde, boxRange("TestFlöde", 0, 1e7), ui_->TestLabel);

    // Comes after the lists are filled and before the edits are connected: the rows to select must
    // exist, and the first fill must not count as typing.
    open(context_);

    auto onText = [this](plat::TextBox *box, void (FanPowerDialog::*change)()) {
        connect(box, &QLineEdit::textChanged, this, changed(change));
    };
    // The limit and its break flow form one pair, as do the design flow and design fan power, so
    // either box of a pair runs the same method. The unit lists below join the pair whose flow
    // they belong to.
    onText(ui_->BreakSFP_, &FanPowerDialog::changeBreak);
    onText(ui_->BreakFlow_, &FanPowerDialog::changeBreak);
    onText(ui_->DimFlow_, &FanPowerDialog::changeDesign);
    onText(ui_->DimSFP_, &FanPowerDialog::changeDesign);
    onText(ui_->TestFlöde, &FanPowerDialog::changeTest);
    auto onUnit = [this](plat::ComboBox *list, void (FanPowerDialog::*change)()) {
        connect(list, &QComboBox::currentIndexChanged, this, changed(change));
    };
    onUnit(ui_->BreakFlowSort, &FanPowerDialog::changeBreak);
    onUnit(ui_->DimFlowSort, &FanPowerDialog::changeDesign);
    onUnit(ui_->TestFlödeSort, &FanPowerDialog::changeTest);

    // The earlier dialog gets this window's parent as owner, not this window. As a sibling it is
    // not destroyed along with this one, as a Qt child would be.
    connect(ui_->Old, &QPushButton::clicked, this,
            [this] { showV_CAV_SFP(earlier_, editor_, context_, services_, stored_, parentWidget()); });
}

FanPowerForm::~FanPowerForm() = default;

// Copies every field, not just the edited one, so the model sees one consistent set of inputs.
// Texts go over unparsed, and a list without a choice gives -1.
void FanPowerForm::readTexts() {
    FanPowerDialog &m = *model_;
    m.BreakSFP_ = ui_->BreakSFP_->text().toStdString();
    m.BreakFlow_ = ui_->BreakFlow_->text().toStdString();
    m.DimFlow_ = ui_->DimFlow_->text().toStdString();
    m.DimSFP_ = ui_->DimSFP_->text().toStdString();
    m.TestFlow = ui_->TestFlöde->text().toStdString();
    m.BreakFlowSort = static_cast<std::int16_t>(ui_->BreakFlowSort->ListIndex());
    m.DimFlowSort = static_cast<std::int16_t>(ui_->DimFlowSort->ListIndex());
    m.TestFlowSort = static_cast<std::int16_t>(ui_->TestFlödeSort->ListIndex());
}

void FanPowerForm::showOwn() {
    const FanPowerDialog &m = *model_;
    // The first element names std::pair so that the braced ones after it take the same type. The
    // texts are held by pointer, which avoids copying five strings.
    for (auto [box, text] : {std::pair{ui_->BreakSFP_, &m.BreakSFP_},
                             {ui_->BreakFlow_, &m.BreakFlow_},
                             {ui_->DimFlow_, &m.DimFlow_},
                             {ui_->DimSFP_, &m.DimSFP_},
                             {ui_->TestFlöde, &m.TestFlow}})
        fanpower::showText(box, *text);
    ui_->BreakFlowSort->setListIndex(m.BreakFlowSort);
    ui_->DimFlowSort->setListIndex(m.DimFlowSort);
    ui_->TestFlödeSort->setListIndex(m.TestFlowSort);
    // The advice text may separate its lines with carriage returns; they become newlines for the
    // label.
    ui_->HelpText->setText(QString::fromUtf8(FanPowerDialog::adviceText()).replace('\r', '\n'));
    auto *fit = ui_->FitInfo;
    // The caption is emptied as well as hidden, so an old warning does not stay in the label once
    // the inputs fit.
    fit->setCaption(m.inputsMisfit ? toQString(FanPowerDialog::misfitText(services_)) : QString());
    fit->setVisible(m.inputsMisfit);

    auto *graph = ui_->SFPGraph;
    graph->setVisible(m.curve.visible);
    // Visibility, plot and description are three separate marks in the model. Without a drawn plot
    // the canvas keeps its last picture, and without a description the captions keep their last
    // words.
    if (m.curve.plot.drawn) {
        // The font is set before drawPlot because it applies to text drawn after it.
        graph->canvas().setFontName("Arial");
        drawPlot(m.curve.plot, graph->canvas());
        graph->refresh();
    }
    if (m.curve.described) {
        ui_->Desc_0->setCaption(toQString(m.curve.description[0]));
        ui_->Desc_1->setCaption(toQString(m.curve.description[1]));
    }
}

FanPowerForm &showV_CAV_SFP_12(QPointer<FanPowerForm> &window, QPointer<FanPowerEarlierForm> &earlier,
                               const FanPowerEditorSide &editor, const FanPowerDialogContext &context,
                               const Services &services, FanPowerStored stored, QWidget *owner) {
    // Every opening refills the dialog from the editor.
    return showAfresh(window, new FanPowerForm(editor, context, services, stored, earlier, owner));
}

} // namespace qel
