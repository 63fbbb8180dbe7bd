// The internal-mass curve: a factor k draws a decay over the first 10 hours and a rise with the same
// factor over the remaining 14. Nothing is written to the project.
#include "common/forms/form_translation.h"
#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "construction/envelope_moves.h"
#include "construction/forms/construction_form.h"
#include "construction/forms/construction_windows_state.h"
#include "construction/forms/envelope_part_forms.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/image_canvas.h"
#include "platform/qt/qt_convert.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "ui_ber_inre_tyngd.h"
#include <memory>

namespace qel {

class BerInreTyngd : public ConstructionForm {
public:
    struct State {};

    BerInreTyngd(State &, const Language &language, const Services &services, ConstructionDialogHooks &hooks)
        : ConstructionForm("BerInreTyngd", services, hooks) {
        ui_ = std::make_unique<Ui::BerInreTyngd>();
        ui_->setupUi(this);
        adoptControls();
        // A curve to look at: nothing is stored from it, so OK does not wait for it.
        numericBoxes(*this, services)
            .number(ui_->kurvfaktor, boxRange("kurvfaktor", 0, 100, "1/h"), "kurvfaktor");
        setFixedSize(size());
        TranslateFormTexts(*this, language);
        connect(ui_->kurvfaktor, &QLineEdit::textChanged, this, [this] { draw(); });
        // OK and Cancel only hide the window: the factor and the curves stay for the next showing.
        connect(ui_->ok, &QPushButton::clicked, this, [this] { hide(); });
        connect(ui_->Cancel, &QPushButton::clicked, this, [this] { hide(); });
    }

    void draw() {
        auto *pic = ui_->Graf;
        plat::ImageCanvas &c = pic->canvas();
        c.cls();
        c.scale(-1, 11, 25, -1);
        c.box(0, 0, 10, 10, false, 0);
        c.box(10, 0, 24, 10, false, 0);
        const auto curve = internalMassCurve(plat::toStdString(ui_->kurvfaktor->text()));
        if (curve)
            for (std::size_t i = 1; i < curve->size(); ++i)
                c.line((*curve)[i - 1][0], (*curve)[i - 1][1], (*curve)[i][0], (*curve)[i][1], 0);
        pic->refresh();
    }

private:
    std::unique_ptr<Ui::BerInreTyngd> ui_;
};

plat::Form &showBerInreTyngd(ConstructionWindowsState &windows, const Language &language,
                             const Services &services) {
    BerInreTyngd &w = windows.berInreTyngd().load(language, services, windows.constructionDialogHooks());
    w.showInFront();
    return w;
}

} // namespace qel
