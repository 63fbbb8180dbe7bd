/*
 * Lets the user edit the project's six electricity prices, three seasons by day and by night. The
 * constructor turns the stored prices into texts, and ok_Click turns the texts back into numbers
 * once they all pass their range. Both use the same box order, the three day prices and then the
 * three night prices, which is also the order of TariffBoxes. Closing by the other button stores
 * nothing.
 */
#include "economy/forms/energitaxa.h"

#include "common/forms/form_translation.h"
#include "common/forms/numeric_boxes.h"
#include "common/helper_services.h"
#include "common/number_input.h"
#include "common/program_services.h"
#include "economy/energy_tariff.h"
#include "economy/forms/economy_boxes.h"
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

// One range for the six prices: 0 to 1e12, well inside what a float holds, so the cast in ok_Click
// cannot overflow.
const InputRange kPrice = moneyRange("price");

} // namespace

// Keeps references to the project, the language and the desktop, which must all outlive the
// dialog. The translation runs before declareBoxes, which names the boxes by the labels' texts.
Energitaxa::Energitaxa(Project &project, const Language &language, std::function<void()> resultsStale,
                       Services services, WindowDesktop &desktop, QWidget *parent)
    : plat::Form(QStringLiteral("energitaxa"), parent), ui_(std::make_unique<Ui::energitaxa>()),
      project_(project), resultsStale_(std::move(resultsStale)), language_(language), desktop_(desktop) {
    ui_->setupUi(this);
    adoptControls();
    makeDialogBox();
    TranslateFormTexts(*this, language_);
    const TariffBoxes shown = TariffBoxesOf(project_);
    const std::array<QLineEdit *, 6> boxes{ui_->dvalue_0, ui_->dvalue_1, ui_->dvalue_2,
                                           ui_->nvalue_0, ui_->nvalue_1, ui_->nvalue_2};
    const std::string sign = services.numberFormat().decimalSign;
    // Index k is a day price for 0 to 2, and k + 3 is the night price of the same season. The
    // decimal sign is the services' own: with a comma, 0.5 is shown as 0,5.
    for (std::size_t k = 0; k < boxes.size(); ++k)
        boxes[k]->setText(toQString(vb::CStr(shown[k], sign)));
    declareBoxes(services);
    connect(ui_->Check3D1, &QCheckBox::clicked, this, [this] { Check3D1_Click(); });
    connect(ui_->ok, &QPushButton::clicked, this, [this] { ok_Click(); });
    connect(ui_->Command3D1, &QPushButton::clicked, this, [this] { close(); });
}

Energitaxa::~Energitaxa() = default;

void Energitaxa::declareBoxes(const Services &services) {
    NumericBoxes &boxes = numericBoxes(*this, services);
    // The six electricity prices, named by their season and "Day" or "Night".
    const std::array<std::pair<QLineEdit *, QLabel *>, 3> seasons{
        {{ui_->dvalue_0, ui_->Label1_8}, {ui_->dvalue_1, ui_->Label1_7}, {ui_->dvalue_2, ui_->Label1_9}}};
    const std::array<QLineEdit *, 3> nights{ui_->nvalue_0, ui_->nvalue_1, ui_->nvalue_2};
    // Day and night boxes are paired by position: k = 1 names dvalue_1 and nvalue_1 by the season
    // in Label1_7.
    for (std::size_t k = 0; k < seasons.size(); ++k) {
        const QString season = seasons[k].second->text();
        boxes.number(seasons[k].first, kPrice, toStdString(season + ", " + ui_->Label1_6->text()));
        boxes.number(nights[k], kPrice, toStdString(season + ", " + ui_->Label1_5->text()));
    }
    // The heat tariff and the prices per installed kW show design values; nothing is read from them.
    for (QLineEdit *shown : {ui_->dvalue_10, ui_->nvalue_10, ui_->dvalue_11, ui_->nvalue_11, ui_->dvalue_12,
                             ui_->nvalue_12, ui_->dvalue_20, ui_->dvalue_21, ui_->dvalue_22})
        boxes.figure(shown);
}

void Energitaxa::showEvent(QShowEvent *event) {
    plat::Form::showEvent(event);
    centreOnMainWindow(desktop_.forms(), static_cast<QWidget &>(*this));
}

// Changes the view only; ok_Click reads the same six boxes whether the frame is shown or not.
void Energitaxa::Check3D1_Click() {
    ui_->Frame3D1_0->setVisible(!ui_->Check3D1->isChecked());
}

void Energitaxa::ok_Click() {
    // Letters, a negative price or one beyond the Single range keep the dialog open and the tariff
    // unchanged.
    NumericBoxes &boxes = numericBoxes(*this);
    if (!boxes.allValid())
        return;
    const std::array<QLineEdit *, 6> shown{ui_->dvalue_0, ui_->dvalue_1, ui_->dvalue_2,
                                           ui_->nvalue_0, ui_->nvalue_1, ui_->nvalue_2};
    // Filled in the constructor's box order; a different order here would swap prices between
    // seasons or between day and night.
    TariffBoxes typed{};
    for (std::size_t k = 0; k < shown.size(); ++k)
        typed[k] = static_cast<float>(boxes.value(shown[k]).value_or(0.0));
    // The callback may be empty, and calling an empty std::function would throw. It is called on
    // each accepted OK, without comparing the new prices with the old ones.
    if (resultsStale_)
        resultsStale_();
    StoreTariffBoxes(project_, typed);
    close();
}

void showEnergitaxa(Project &project, const Language &language, std::function<void()> resultsStale,
                    Services services, WindowDesktop &desktop, QWidget *parent) {
    plat::showModal(new Energitaxa(project, language, std::move(resultsStale), services, desktop, parent));
}

} // namespace qel
