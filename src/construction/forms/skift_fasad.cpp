// The facade swap: the present south facade becomes the east, west or north one, and the window, wall
// and door inputs of the four facades move with it. The shading flags stay with their directions.
#include "common/forms/form_translation.h"
#include "construction/envelope_moves.h"
#include "construction/forms/bygg_kon.h"
#include "construction/forms/construction_windows_state.h"
#include "construction/forms/envelope_part_forms.h"
#include "platform/qt/form_arrays.h"
#include "platform/qt/form_controls.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "ui_skift_fasad.h"
#include <array>
#include <memory>

namespace qel {

class skift_fasad : public ConstructionForm {
public:
    skift_fasad(EnvelopeWorkingCopies &working, const Language &language, const Services &services,
                ConstructionWindowsState &windows, QWidget *owner)
        : ConstructionForm("skift_fasad", services, windows.constructionDialogHooks(), owner),
          working_(working), windows_(windows) {
        setWindowFlags(Qt::Dialog);
        ui_ = std::make_unique<Ui::skift_fasad>();
        ui_->setupUi(this);
        adoptControls();
        fasad_ = {ui_->fasad_0, ui_->fasad_1, ui_->fasad_2};
        setFixedSize(size());
        TranslateFormTexts(*this, language);
        ui_->fasad_0->setValue(true);
        plat::onEach(fasad_, &QAbstractButton::clicked, this, [this](int n) { SwapChoice = n + 1; });
        connect(ui_->ok, &QPushButton::clicked, this, [this] {
            swapFacades(SwapChoice, working_);
            // A turned envelope is a change the building dialog's OK has to take over.
            buildingSession(windows_).InputChanged = vb::vbTrue;
            accepted = true;
            Unload();
        });
        connect(ui_->Cancel, &QPushButton::clicked, this, [this] { Unload(); });
    }
    int SwapChoice = 1;
    bool accepted = false;

private:
    EnvelopeWorkingCopies &working_;
    ConstructionWindowsState &windows_;
    std::unique_ptr<Ui::skift_fasad> ui_;
    std::array<plat::OptionButton *, 3> fasad_{};
};

bool showSkift_fasad(EnvelopeWorkingCopies &working, const Language &language, const Services &services,
                     ConstructionWindowsState &windows, QWidget *owner) {
    auto *w = new skift_fasad(working, language, services, windows, owner);
    bool accepted = false;
    plat::showModal(w, [&] { accepted = w->accepted; });
    return accepted;
}

} // namespace qel
