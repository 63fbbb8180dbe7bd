/*
 * Runs the dialog for energy and power prices, from the program settings into the boxes and back
 * on OK. The constructor fills and declares the boxes, and ok_Click checks all of them before it
 * stores anything. Two settings carry the state between window and caller: Wait1 is 1 while the
 * dialog is awaited and goes to 0 on any close, and Wait2 becomes 1 only through an accepted OK.
 * RunCostsKonstants relies on both to wait and to report the outcome.
 */
#include "economy/forms/costs_konstants.h"

#include "common/forms/form_translation.h"
#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "common/helper_services.h"
#include "common/number_input.h"
#include "common/program_services.h"
#include "economy/forms/economy_boxes.h"
#include "platform/qt/qt_convert.h"
#include "platform/vb.h"
#include "settings/program_settings.h"
#include "ui_costs_konstants.h"

#include <QCloseEvent>

#include <cfloat>
#include <cmath>

namespace qel {

using plat::toQString;
using plat::toStdString;

namespace {

void registerDefaults(Language &l) {
    DefaultLanguageString(l, 5611, "Kostnad för installation");
    DefaultLanguageString(l, 5612, "Energipriser");
    DefaultLanguageString(l, 5613, "Pris för effektbehov");
    DefaultLanguageString(l, 5614, "Kostnad för användning");
    DefaultLanguageString(l, 5615, "Energislag");
    DefaultLanguageString(l, 5616, "Värme");
    DefaultLanguageString(l, 5617, "El");
    DefaultLanguageString(l, 5618, "Fjärrkyla");
    DefaultLanguageString(l, 5619,
                          "Använd samma värden i alla menyer i programmet (energipris kan bara ändras här)");
    DefaultLanguageString(l, 5620, "Valuta");
}

QString number(float v, const std::string &decimalSign) {
    return toQString(vb::CStr(v, decimalSign));
}

// One range for all six price boxes, energy and power alike.
const InputRange kPrice = moneyRange("price");

// Spaces alone count as empty, so such a box is stored as 0 and not reported as a wrong number.
bool blank(const QLineEdit *box) {
    return box->text().trimmed().isEmpty();
}

} // namespace

CostsKonstants::CostsKonstants(State &, ProgramSettings &settings, std::function<void()> resultsStale,
                               Services services, QWidget *parent)
    : plat::Form(QStringLiteral("CostsKonstants"), parent), ui_(std::make_unique<Ui::CostsKonstants>()),
      settings_(settings), resultsStale_(std::move(resultsStale)) {
    ui_->setupUi(this);
    adoptControls();
    makeDialogBox();
    // The default texts have to be registered before the form is translated, because the
    // translation looks texts up in the same language object.
    registerDefaults(settings_.Language());
    TranslateFormTexts(*this, settings_.Language());
    // Stays 0 unless OK goes through, so Cancel and the window's close button both count as no
    // change.
    settings_.Wait2 = 0;
    connect(ui_->ECostSort, &QLineEdit::textChanged, this, [this] { showUnits(); });
    connect(ui_->PCostSort, &QLineEdit::textChanged, this, [this] { showUnits(); });
    ui_->ECostSort->setText(toQString(settings_.EnergyCostSort));
    ui_->PCostSort->setText(toQString(settings_.PowerCostSort));
    // Called once directly, since setText with an unchanged text, such as an empty one, sends no
    // textChanged and the unit labels would be left as designed.
    showUnits();
    const std::string sign = services.numberFormat().decimalSign;
    ui_->HeatCE->setText(number(settings_.EnergyCostHeat, sign));
    ui_->HeatCP->setText(number(settings_.PowerCostHeat, sign));
    ui_->ElectricCE->setText(number(settings_.EnergyCostElectr, sign));
    ui_->ElectricCP->setText(number(settings_.PowerCostElectr, sign));
    ui_->CoolCE->setText(number(settings_.EnergyCostCool, sign));
    ui_->CoolCP->setText(number(settings_.PowerCostCool, sign));
    if (settings_.CostSame != 0)
        ui_->CostSame->setChecked(true);
    // Comes after the translation and the filling: the box names are built from the translated
    // labels, and the empty boxes are found by their text.
    declareBoxes(services);
    // clicked answers the user only. A setChecked from code does not send it, so ok_Click has to
    // show the column itself.
    connect(ui_->UseEnergyCost, &QCheckBox::clicked, this,
            [this] { setViewibEnergy(ui_->UseEnergyCost->isChecked()); });
    connect(ui_->UsePowerCost, &QCheckBox::clicked, this,
            [this] { setViewibPower(ui_->UsePowerCost->isChecked()); });
    connect(ui_->ok, &QPushButton::clicked, this, [this] { ok_Click(); });
    connect(ui_->Cancel, &QPushButton::clicked, this, [this] { close(); });
}

CostsKonstants::~CostsKonstants() = default;

// The order is a rule for the whole form: heat, electricity, cooling, with the energy price at
// even places and the power price at odd ones. declareBoxes and ok_Click choose column, check box
// and setting by it.
std::array<QLineEdit *, 6> CostsKonstants::priceBoxes() const {
    return {ui_->HeatCE, ui_->HeatCP, ui_->ElectricCE, ui_->ElectricCP, ui_->CoolCE, ui_->CoolCP};
}

void CostsKonstants::declareBoxes(const Services &services) {
    NumericBoxes &boxes = numericBoxes(*this, services);
    // Runs parallel to priceBoxes, each kind twice, once per column. Place 3 is thus the
    // electricity label with the power column.
    const std::array<QLabel *, 6> kinds{ui_->Label2_1, ui_->Label2_1, ui_->Label2_0,
                                        ui_->Label2_0, ui_->Label2_2, ui_->Label2_2};
    const std::array<QLineEdit *, 6> prices = priceBoxes();
    for (std::size_t k = 0; k < prices.size(); ++k) {
        // Named by its energy kind and its column: "Heat, Energy prices".
        const QLabel *column = k % 2 == 0 ? ui_->Label4 : ui_->Label6;
        boxes.number(prices[k], kPrice, toStdString(kinds[k]->text() + ", " + column->text()));
        // An empty box is no price: it stores 0 and is not asked for.
        boxes.setUnused(prices[k], blank(prices[k]));
        // The box pointer is captured by value because prices and k are gone when the signal
        // comes. The mark follows the text: clearing a box makes it unused, typing in it brings
        // the check back.
        connect(prices[k], &QLineEdit::textChanged, this,
                [this, box = prices[k]] { numericBoxes(*this).setUnused(box, blank(box)); });
    }
    boxes.words(ui_->ECostSort);
    boxes.words(ui_->PCostSort);
}

// A currency text of SEK gives SEK/kWh beside the energy prices and SEK/kW beside the power
// prices.
void CostsKonstants::showUnits() {
    const QString energy = ui_->ECostSort->text() + QStringLiteral("/kWh");
    const QString power = ui_->PCostSort->text() + QStringLiteral("/kW");
    for (QLabel *l : {ui_->ESort_0, ui_->ESort_1, ui_->ESort_2})
        l->setText(energy);
    for (QLabel *l : {ui_->PSort_0, ui_->PSort_1, ui_->PSort_2})
        l->setText(power);
}

// Hides or shows the column only. The texts stay in the boxes, and ok_Click reads and stores them
// whether they can be seen or not.
void CostsKonstants::setViewibEnergy(bool visible) {
    for (QWidget *w : {static_cast<QWidget *>(ui_->HeatCE), static_cast<QWidget *>(ui_->ESort_0),
                       static_cast<QWidget *>(ui_->ElectricCE), static_cast<QWidget *>(ui_->ESort_1),
                       static_cast<QWidget *>(ui_->CoolCE), static_cast<QWidget *>(ui_->ESort_2),
                       static_cast<QWidget *>(ui_->ECostSort)})
        w->setVisible(visible);
}

void CostsKonstants::setViewibPower(bool visible) {
    for (QWidget *w : {static_cast<QWidget *>(ui_->HeatCP), static_cast<QWidget *>(ui_->PSort_0),
                       static_cast<QWidget *>(ui_->ElectricCP), static_cast<QWidget *>(ui_->PSort_1),
                       static_cast<QWidget *>(ui_->CoolCP), static_cast<QWidget *>(ui_->PSort_2),
                       static_cast<QWidget *>(ui_->PCostSort)})
        w->setVisible(visible);
}

void CostsKonstants::ok_Click() {
    // Every price is read before anything is stored: letters, a negative price or one beyond the Single
    // range keep the dialog open with all settings as they were. A hidden column comes back into view
    // when one of its boxes holds such a text, so the message can show it.
    NumericBoxes &boxes = numericBoxes(*this);
    const std::array<QLineEdit *, 6> prices = priceBoxes();
    // A box is brought into view only if it has text, the text gives no value and the box cannot
    // be reached now. Hidden columns with good prices stay hidden.
    for (std::size_t k = 0; k < prices.size(); ++k)
        if (!blank(prices[k]) && !boxes.value(prices[k]) && !boxes.isReachable(prices[k])) {
            QCheckBox *use = k % 2 == 0 ? ui_->UseEnergyCost : ui_->UsePowerCost;
            // setChecked keeps the check box in step with the column, which the calls below make
            // visible.
            use->setChecked(true);
            if (k % 2 == 0)
                setViewibEnergy(true);
            else
                setViewibPower(true);
        }
    if (!boxes.allValid())
        return;
    // The prices are gathered in the order of priceBoxes, so typed[2] is the electricity energy
    // price and typed[3] its power price.
    std::array<float, 6> typed{};
    for (std::size_t k = 0; k < prices.size(); ++k)
        typed[k] = blank(prices[k]) ? 0.0f : static_cast<float>(boxes.value(prices[k]).value_or(0.0));
    // Called on every accepted OK, also when no price was changed, and before the settings are
    // written. The callback may be empty, hence the test.
    if (resultsStale_)
        resultsStale_();
    settings_.EnergyCostSort = toStdString(ui_->ECostSort->text());
    settings_.PowerCostSort = toStdString(ui_->PCostSort->text());
    settings_.EnergyCostHeat = typed[0];
    settings_.PowerCostHeat = typed[1];
    settings_.EnergyCostElectr = typed[2];
    settings_.PowerCostElectr = typed[3];
    settings_.EnergyCostCool = typed[4];
    settings_.PowerCostCool = typed[5];
    settings_.CostSame = ui_->CostSame->isChecked() ? 1 : 0;
    // Set before close, as closing ends the wait and the caller then reads Wait2 as the answer.
    settings_.Wait2 = 1;
    close();
}

// OK, Cancel and the window's own close button all pass through here, so the wait is ended in one
// place. Wait2 is left alone and still tells how the dialog ended.
void CostsKonstants::closeEvent(QCloseEvent *event) {
    // Any close ends the caller's wait.
    settings_.Wait1 = 0;
    plat::Form::closeEvent(event);
}

plat::Form *openCostsKonstants(plat::FormSlot<CostsKonstants> &slot, ProgramSettings &settings,
                               std::function<void()> resultsStale, Services services, QWidget *owner) {
    // Raised before the window is shown, because closeEvent is what lowers it; set afterwards, it
    // could wipe out a close that had already happened.
    settings.Wait1 = 1;
    (void)owner;
    // Modal over the program while a caller waits for it.
    return &plat::showInFrontModal(slot.load(settings, std::move(resultsStale), services));
}

// True only when the prices were accepted with OK.
bool RunCostsKonstants(plat::FormSlot<CostsKonstants> &slot, ProgramSettings &settings,
                       std::function<void()> resultsStale, Services services, QWidget *caller) {
    plat::Form *prices = openCostsKonstants(slot, settings, std::move(resultsStale), services, caller);
    // Waits only if the dialog is still open and awaited. If it was closed while opening, there
    // would be nothing left to end the wait.
    if (prices && prices->isVisible() && settings.Wait1 != 0)
        plat::showModal(prices, {}, caller, plat::ModalWindow::Kept);
    return settings.Wait2 == 1;
}

} // namespace qel
