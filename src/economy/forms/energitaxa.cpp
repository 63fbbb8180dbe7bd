#include "economy/forms/energitaxa.h"

#include "common/forms/form_translation.h"
#include "common/helper_services.h"
#include "common/number_input.h"
#include "common/program_services.h"
#include "economy/energy_tariff.h"
#include "platform/qt/qt_convert.h"
#include "platform/vb.h"
#include "project/project_model.h"
#include "settings/language.h"
#include "ui_energitaxa.h"

#include <cfloat>
#include <cmath>

namespace qel {

using plat::toQString;
using plat::toStdString;

namespace {

constexpr int kInvalidText = 5342;

} // namespace

Energitaxa::Energitaxa(Project &project, const Language &language, QWidget *parent)
    : plat::Form(QStringLiteral("energitaxa"), parent), ui_(std::make_unique<Ui::energitaxa>()),
      project_(project), language_(language) {
    ui_->setupUi(this);
    adoptControls();
    makeDialogBox();
    TranslateFormTexts(*this, language_);
    const TariffBoxes shown = TariffBoxesOf(project_);
    const std::array<QLineEdit *, 6> boxes{ui_->dvalue_0, ui_->dvalue_1, ui_->dvalue_2,
                                           ui_->nvalue_0, ui_->nvalue_1, ui_->nvalue_2};
    const std::string sign = machineNumberFormat().decimalSign;
    for (std::size_t k = 0; k < boxes.size(); ++k)
        boxes[k]->setText(toQString(vb::CStr(shown[k], sign)));
    connect(ui_->Check3D1, &QCheckBox::clicked, this, [this] { Check3D1_Click(); });
    connect(ui_->ok, &QPushButton::clicked, this, [this] { ok_Click(); });
    connect(ui_->Command3D1, &QPushButton::clicked, this, [this] { close(); });
}

Energitaxa::~Energitaxa() = default;

void Energitaxa::showEvent(QShowEvent *event) {
    plat::Form::showEvent(event);
    centreOnMainWindow(static_cast<QWidget &>(*this));
}

void Energitaxa::Check3D1_Click() {
    ui_->Frame3D1_0->setVisible(!ui_->Check3D1->isChecked());
}

void Energitaxa::ok_Click() {
    const std::array<std::pair<QLineEdit *, QLabel *>, 6> boxes{{{ui_->dvalue_0, ui_->Label1_8},
                                                                 {ui_->dvalue_1, ui_->Label1_7},
                                                                 {ui_->dvalue_2, ui_->Label1_9},
                                                                 {ui_->nvalue_0, ui_->Label1_8},
                                                                 {ui_->nvalue_1, ui_->Label1_7},
                                                                 {ui_->nvalue_2, ui_->Label1_9}}};
    TariffBoxes typed{};
    for (std::size_t k = 0; k < boxes.size(); ++k) {
        const std::string text = toStdString(boxes[k].first->text());
        const double x = NumValue(text);
        // A price beyond the Single range is refused with the dialog left open and the tariff unchanged.
        if (!std::isfinite(x) || std::fabs(x) > FLT_MAX) {
            besideBox([&] {
                tellUser(language_.Strings(kInvalidText) + " " + toStdString(boxes[k].second->text()) + " " +
                         text);
            });
            boxes[k].first->setFocus();
            return;
        }
        typed[k] = static_cast<float>(x);
    }
    projectGlobals().ResultsRefresh = 1;
    StoreTariffBoxes(project_, typed);
    close();
}

void showEnergitaxa(Project &project, const Language &language, QWidget *parent) {
    plat::showModal(new Energitaxa(project, language, parent));
}

} // namespace qel
