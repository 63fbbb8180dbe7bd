// The editor's fan-power panel SFPSpec and its diagram, the leakage diagram, and the buttons that open the
// panel and the SFP dialogs. The controls are the editor's own, bound by element; what they do is the
// editor's (AirEditor), this file draws and opens windows.
#include "hvac/forms/v_cav.h"

#include "common/forms/numeric_boxes.h"
#include "common/number_input.h"

#include "hvac/forms/fan_power_earlier_form.h"
#include "hvac/forms/fan_power_form.h"
#include "hvac/forms/hvac_windows_state.h"
#include "hvac/forms/panel_advanced_component.h"
#include "hvac/forms/panel_system_temperatures.h"
#include "hvac/plot_data.h"
#include "platform/qt/form_controls.h"
#include "project/project_model.h"
#include "ui_v_cav.h"

#include <QPointer>

namespace qel {

namespace {

using A = AirControl;

} // namespace

void V_CAV::setUpPanels() {
    editor_->drawFanPower = [this] { drawFanPowerDiagram(); };
    editor_->drawLeakage = [this] { drawLeakageDiagram(); };
    for (plat::PictureBox *box : {ui_->FanPower, ui_->LeakingPicture})
        box->setBlankWhite(true);
    // The panels lie over other controls.
    for (plat::PictureBox *panel : {ui_->SFPSpec, ui_->Details6})
        panel->setAutoFillBackground(true);
    // The panels' buttons act before the window's binding repaints it from the editor.
    const std::pair<plat::CommandButton *, AirControl> buttons[] = {
        {ui_->SFPAdvancedCom, A::SFPAdvancedCom}, {ui_->SpecFanOk, A::SpecFanOk},
        {ui_->SpecFanCancel, A::SpecFanCancel},   {ui_->SFP_set, A::SFP_set},
        {ui_->Details6Set, A::Details6Set},       {ui_->Details6Noset, A::Details6Noset}};
    for (const auto &[button, name] : buttons)
        connect(button, &QPushButton::clicked, this, [this, name = name] { panelPressed(name); });
    // The advanced panel is made here, hidden, so that the advanced input mode's temperature view is on it
    // before "Avanze" first opens it; the opening takes this panel.
    auto *advanced = new AdvancedComponentPanel(context_.program.language, context_.services,
                                                context_.program.descriptionPrint, this);
    advanced_ = advanced;
    advanced->move(0, 0);
    advanced->temperatures().setLabelsShown(context_.editor.advancedUser || context_.program.advancedUser());
    // The view reads the last run's tables each time it is drawn, at the current day type.
    advanced->temperatures().setRunValues(context_.program.runSystemTemps);
}

void V_CAV::panelPressed(AirControl name) {
    if (name == A::SFPAdvancedCom) {
        editor_->SFPAdvancedCom_Click();
        // The panel lies over the dialog.
        if (auto *panel = ui_->SFPSpec)
            panel->raise();
    } else if (name == A::SpecFanOk || name == A::SpecFanCancel) {
        editor_->SpecFan_Click();
    } else if (name == A::Details6Set) {
        editor_->Details6Set_Click();
    } else if (name == A::Details6Noset) {
        editor_->Details6Noset_Click();
    } else if (name == A::SFP_set) {
        SFP_set_Click();
    }
}

void V_CAV::SFP_set_Click() {
    FanPowerDialogContext dialog;
    dialog.floorArea = context_.editor.floorArea;
    dialog.volume = context_.editor.volume;
    dialog.systemType = static_cast<std::int16_t>(editor_->systemType());
    QPointer<V_CAV> self(this);
    // The dialog is modeless and outlives nothing of the editor: what it stores reaches this editor only
    // while it is open.
    FanPowerStored stored = [self](const FanPowerEditorSide &side) {
        if (!self)
            return;
        self->editor_->storeFanPower(side);
        self->refresh();
    };
    HvacWindowsState &windows = context_.program.windows;
    if (context_.program.programYear() < 2011)
        showV_CAV_SFP(windows.fanPowerEarlierForm(), editor_->fanPowerSide(), dialog, context_.services,
                      stored);
    else
        showV_CAV_SFP_12(windows.fanPowerForm(), windows.fanPowerEarlierForm(), editor_->fanPowerSide(),
                         dialog, context_.services, stored);
}

void V_CAV::drawFanPowerDiagram() {
    auto *box = ui_->FanPower;
    if (!box)
        return;
    const FanPowerDiagram d = editor_->fanPowerDiagram();
    if (d.plot.drawn)
        drawPlot(d.plot, box->canvas());
    else if (d.cleared)
        box->canvas().cls();
    box->refresh();
}

void V_CAV::drawLeakageDiagram() {
    auto *box = ui_->LeakingPicture;
    if (!box)
        return;
    Canvas &c = box->canvas();
    c.setFontName("Arial");
    c.setFontSize(7);
    // Without a leakage there is no curve: the picture says so rather than draw a line along its zero.
    const Plot plot = editor_->leakageDiagram();
    // The editor's texts: the boxes show them only after the editor has filled them all.
    const NumericBoxes &boxes = numericBoxes(*this);
    const std::string &equal = editor_->c(A::leaking).text, &colder = editor_->c(A::leakfakt).text;
    const bool readable = boxes.takes(ui_->leaking, equal) && boxes.takes(ui_->leakfakt, colder);
    const bool given =
        readable && (WholeNumber(equal) != 0.0 || WholeNumber(colder) != 0.0) && !plot.items.empty();
    if (given)
        drawPlot(plot, c);
    else
        c.cls(); // a range without height leaves the picture cleared
    editor_->c(A::LeakingNoData).visible = !given;
    ui_->LeakingNoData->setVisible(!given);
    box->refresh();
}

} // namespace qel
