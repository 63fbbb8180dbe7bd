/*
 * Rewrites two lines of result text whenever one of three number boxes or the unit list changes.
 * The constructor declares the boxes, fills the unit list and connects the signals, and both kinds
 * of change end in Recalculate. showUnbalFlows keeps one window in the caller's slot.
 */
#include "hvac/forms/unbal_flows.h"

#include "common/format_pattern.h"
#include "common/forms/form_translation.h"
#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "common/helper_services.h"
#include "common/number_input.h"
#include "hvac/air_flow_units.h"
#include "hvac/unbalanced_flow.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/qt_convert.h"
#include "ui_unbal_flows.h"

#include <QPointer>

namespace qel {

using plat::toQString;

UnbalFlows::UnbalFlows(const Language &language, const Services &services, QWidget *owner)
    : plat::Form("UnbalFlows", owner), services_(services) {
    setWindowFlags(Qt::Dialog);
    ui_ = std::make_unique<Ui::UnbalFlows>();
    ui_->setupUi(this);
    adoptControls();
    // A calculator: nothing is stored, but a red box says which figure the result does not follow.
    NumericBoxes &boxes = numericBoxes(*this, services_);
    boxes.number(ui_->SF, boxRange("SF", 0, 1e7), ui_->Label1_0);
    boxes.number(ui_->EF, boxRange("EF", 0, 1e7), ui_->Label1_1);
    boxes.number(ui_->Eff, boxRange("Eff", 0, 100, "%"), ui_->E);
    setCaption(toQString(services_.text(7586)));
    auto *units = ui_->SelSortMinFlow;
    for (std::int16_t u = 0; u <= 11; ++u)
        units->AddItem(toQString(AirFlowUnitText(u, services_)));
    units->setListIndex(0);
    // Qt sends activated only for the user's own choice, so the handler is called directly for the
    // first unit.
    SelSortMinFlow_Click();
    TranslateFormTexts(*this, language);
    connect(units, &QComboBox::activated, this, [this] { SelSortMinFlow_Click(); });
    for (plat::TextBox *box : {ui_->SF, ui_->EF, ui_->Eff})
        connect(box, &QLineEdit::textChanged, this, [this] { Recalculate(); });
    connect(ui_->ok, &QPushButton::clicked, this, [this] { Unload(); });
    // Runs after TranslateFormTexts, so the result is the last text written to its labels.
    Recalculate();
}

UnbalFlows::~UnbalFlows() = default;

// The unit is only a word in the text: both flows go into the calculation as typed, without
// conversion.
void UnbalFlows::SelSortMinFlow_Click() {
    ui_->Label2->setText(ui_->SelSortMinFlow->currentText());
    Recalculate();
}

void UnbalFlows::Recalculate() {
    const NumericBoxes &boxes = numericBoxes(*this);
    for (const NumericBoxes::Entry &e : boxes.entries())
        if (!boxes.value(e.box))
            return; // the result of the last numbers stays
    auto text = [this](plat::TextBox *box) { return box->text().toStdString(); };
    const UnbalancedFlowResult r =
        unbalancedFlowEfficiency(NumValue(text(ui_->SF), services_), NumValue(text(ui_->EF), services_),
                                 NumValue(text(ui_->Eff), services_));
    // The same flag picks the name of the side here and the flow quoted below, so the two lines
    // speak of the same air stream.
    const std::string side = services_.text(r.supplySide ? 7588 : 7589);
    std::string lead = services_.text(7590);
    if (!lead.empty() && lead.back() != ' ')
        lead += ' ';
    // One decimal: 63.46 is shown as 63.5, with the decimal sign of services.
    const std::string result = Format(r.efficiency, "0.0", services_.numberFormat());
    ui_->reslab->setText(toQString(lead + result + "% " + services_.text(7591) + " " + side));
    // The flow is quoted as the user typed it, not as the parsed number.
    const std::string flow = text(r.supplySide ? ui_->SF : ui_->EF);
    const std::string unit = ui_->Label2->text().toStdString();
    ui_->Label3->setText(toQString("% " + services_.text(7592) + " " + flow + " " + unit));
}

UnbalFlows &showUnbalFlows(QPointer<UnbalFlows> &window, const Language &language, const Services &services,
                           QWidget *owner) {
    // Language, services and owner count only when a window is made; an open one keeps its own.
    if (!window)
        window = new UnbalFlows(language, services, owner);
    window->showInFront();
    return *window;
}

} // namespace qel
