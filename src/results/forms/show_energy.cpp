/*
 * Runs a modal dialog that marks part areas on diagrams through one redraw function, handed in by
 * the opener. An option button calls it with its own index and the hourglass; the OK button calls
 * it with -1 and no hourglass, then unloads the dialog. The opener that takes ShowEnergyInputs
 * decides once, before showing, whether the function marks the results window's own diagrams or
 * draws on installed ones.
 */
#include "results/forms/show_energy.h"

#include "common/forms/form_translation.h"
#include "common/forms/window_slot.h"
#include "common/prompt.h"
#include "results/forms/results_window.h"
#include "ui_show_energy.h"

namespace qel {

ShowEnergy::ShowEnergy(const Language &language, RequiredFunction<void(int, bool)> redraw, QWidget *parent)
    : plat::Form(QStringLiteral("ShowEnergy"), parent), ui_(std::make_unique<Ui::ShowEnergy>()),
      redraw_(std::move(redraw)) {
    ui_->setupUi(this);
    adoptControls();
    makeDialogBox();
    selection_ = {ui_->Selection_0, ui_->Selection_1, ui_->Selection_2, ui_->Selection_3, ui_->Selection_4};
    for (int i = 0; i < 5; ++i)
        connect(selection_[static_cast<size_t>(i)], &QRadioButton::clicked, this,
                [this, i] { Selection_Click(i); });
    connect(ui_->OK_knapp, &QPushButton::clicked, this, &ShowEnergy::OK_knapp_Click);
    TranslateFormTexts(*this, language);
}

ShowEnergy::~ShowEnergy() = default;

plat::CommandButton *ShowEnergy::OK_knapp() const {
    return ui_->OK_knapp;
}

void ShowEnergy::Selection_Click(int index) {
    // The dialog stays open: each click shows another area.
    redraw_(index, true);
}

void ShowEnergy::OK_knapp_Click() {
    redraw_(-1, false);
    Unload();
}

void showShowEnergy(const Language &language, RequiredFunction<void(int, bool)> redraw) {
    plat::showModal(new ShowEnergy(language, std::move(redraw)));
}

void showShowEnergy(const ShowEnergyInputs &in) {
    if (!in.diagramWindowsInstalled() && in.optionalResultsWindow) {
        // The results window keeps its own diagrams, with the chosen area's lines on them.
        ResultsWindow &w = *in.optionalResultsWindow;
        // Capturing by reference holds because the modal call returns only once the dialog is
        // closed.
        showShowEnergy(in.language, [&in, &w](int area, bool hourglass) {
            if (hourglass)
                in.setMousePointer(11);
            // Catching here lets control reach the pointer reset below after a failed drawing too.
            try {
                w.showPartArea(in.partAreaMarks(area));
            } catch (const std::exception &error) {
                in.prompt.messageBox(error.what());
            }
            if (hourglass)
                in.setMousePointer(0);
        });
        return;
    }
    showShowEnergy(in.language, [&in](int area, bool hourglass) {
        // Asked again at each pick: with no diagram windows installed by then, the pick draws
        // nothing.
        if (!in.diagramWindowsInstalled())
            return;
        try {
            in.draw(area, hourglass);
        } catch (const std::exception &error) {
            in.prompt.messageBox(error.what());
        }
    });
}

} // namespace qel
