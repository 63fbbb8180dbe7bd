#include "results/forms/show_energy.h"

#include "common/forms/form_translation.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/result_diagrams.h"
#include "ui_show_energy.h"

namespace qel {

ShowEnergy::ShowEnergy(const Language &language, std::function<void(int, bool)> redraw, QWidget *parent)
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
    if (redraw_)
        redraw_(index, true);
}

void ShowEnergy::OK_knapp_Click() {
    if (redraw_)
        redraw_(-1, false);
    Unload();
}

void showShowEnergy(const Language &language, std::function<void(int, bool)> redraw) {
    plat::showModal(new ShowEnergy(language, std::move(redraw)));
}

void showShowEnergy() {
    // Only where the results window has put its diagrams is there anything to mark.
    showShowEnergy(popt().Language(), [](int area, bool hourglass) {
        if (resultDiagrams().windows)
            DrawPartAreaDiagrams(area, hourglass);
    });
}

} // namespace qel
