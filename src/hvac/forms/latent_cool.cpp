/*
 * Lets the user pick one of two standard factors or type one, and writes the choice through the
 * caller's reference on OK. The constructor selects the option that matches the current factor. OK
 * reads the options back, checks the typed value only when its option is chosen, and runs the
 * callback only when the number has changed.
 */
#include "hvac/forms/latent_cool.h"

#include "common/forms/numeric_boxes.h"
#include "common/number_input.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/qt_convert.h"
#include "ui_latent_cool.h"

#include <cfloat>
#include <cmath>

namespace qel {

LatentCool::LatentCool(float &factor, std::function<void()> stored, Services services, QWidget *owner)
    : plat::Form("LatentCool", owner), factor_(factor), stored_(std::move(stored)), services_(services) {
    setWindowFlags(Qt::Dialog);
    ui_ = std::make_unique<Ui::LatentCool>();
    ui_->setupUi(this);
    adoptControls();
    // A factor of the latent cooling need; the standard values are 0.3 and 0.7.
    numericBoxes(*this, services_)
        .number(ui_->OptionDvalue, boxRange("OptionDvalue", 0, 100), ui_->OptionD_2);
    // Exact comparison works here because ok_Click stores the same float literals; 0.5, for
    // example, matches neither and goes into the box as an own value.
    if (factor_ == 0.3f) {
        ui_->OptionD_0->setValue(true);
    } else if (factor_ == 0.7f) {
        ui_->OptionD_1->setValue(true);
    } else {
        ui_->OptionD_2->setValue(true);
        ui_->OptionDvalue->setText(plat::toQString(vb::CStr(factor_, services_.numberFormat().decimalSign)));
    }
    connect(ui_->ok, &QPushButton::clicked, this, [this] { ok_Click(); });
    connect(ui_->Cancel, &QPushButton::clicked, this, [this] { Unload(); });
}

LatentCool::~LatentCool() = default;

void LatentCool::ok_Click() {
    float chosen = 0.3f;
    if (ui_->OptionD_1->Value()) {
        chosen = 0.7f;
    } else if (ui_->OptionD_2->Value()) {
        if (!numericBoxes(*this).allValid())
            return;
        const double own = NumValue(ui_->OptionDvalue->text().toStdString(), services_);
        // A value too large for a float, or not a number, fails this test and leaves the old
        // factor, so nothing is stored.
        chosen = std::fabs(own) <= FLT_MAX ? static_cast<float>(own) : factor_;
    }
    if (chosen != factor_) {
        factor_ = chosen;
        if (stored_)
            stored_();
    }
    Unload();
}

void showLatentCool(float &factor, std::function<void()> stored, Services services, QWidget *owner) {
    plat::showModal(new LatentCool(factor, std::move(stored), services, owner));
}

} // namespace qel
