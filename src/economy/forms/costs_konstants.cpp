#include "economy/forms/costs_konstants.h"

#include "common/forms/form_translation.h"
#include "common/forms/window_slot.h"
#include "common/helper_services.h"
#include "common/number_input.h"
#include "common/program_services.h"
#include "platform/qt/qt_convert.h"
#include "platform/vb.h"
#include "project/project_model.h"
#include "settings/program_settings.h"
#include "ui_costs_konstants.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QPointer>

#include <cfloat>
#include <cmath>

namespace qel {

using plat::toQString;
using plat::toStdString;

namespace {

constexpr int kInvalidText = 5342;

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

QString number(float v) {
    return toQString(vb::CStr(v, machineNumberFormat().decimalSign));
}

} // namespace

CostsKonstants::CostsKonstants(State &, ProgramSettings &settings, QWidget *parent)
    : plat::Form(QStringLiteral("CostsKonstants"), parent), ui_(std::make_unique<Ui::CostsKonstants>()),
      settings_(settings) {
    ui_->setupUi(this);
    adoptControls();
    makeDialogBox();
    registerDefaults(settings_.Language());
    TranslateFormTexts(*this, settings_.Language());
    settings_.Wait2 = 0;
    connect(ui_->ECostSort, &QLineEdit::textChanged, this, [this] { showUnits(); });
    connect(ui_->PCostSort, &QLineEdit::textChanged, this, [this] { showUnits(); });
    ui_->ECostSort->setText(toQString(settings_.EnergyCostSort));
    ui_->PCostSort->setText(toQString(settings_.PowerCostSort));
    showUnits();
    ui_->HeatCE->setText(number(settings_.EnergyCostHeat));
    ui_->HeatCP->setText(number(settings_.PowerCostHeat));
    ui_->ElectricCE->setText(number(settings_.EnergyCostElectr));
    ui_->ElectricCP->setText(number(settings_.PowerCostElectr));
    ui_->CoolCE->setText(number(settings_.EnergyCostCool));
    ui_->CoolCP->setText(number(settings_.PowerCostCool));
    if (settings_.CostSame != 0)
        ui_->CostSame->setChecked(true);
    connect(ui_->UseEnergyCost, &QCheckBox::clicked, this,
            [this] { setViewibEnergy(ui_->UseEnergyCost->isChecked()); });
    connect(ui_->UsePowerCost, &QCheckBox::clicked, this,
            [this] { setViewibPower(ui_->UsePowerCost->isChecked()); });
    connect(ui_->ok, &QPushButton::clicked, this, [this] { ok_Click(); });
    connect(ui_->Cancel, &QPushButton::clicked, this, [this] { close(); });
}

CostsKonstants::~CostsKonstants() = default;

void CostsKonstants::showUnits() {
    const QString energy = ui_->ECostSort->text() + QStringLiteral("/kWh");
    const QString power = ui_->PCostSort->text() + QStringLiteral("/kW");
    for (QLabel *l : {ui_->ESort_0, ui_->ESort_1, ui_->ESort_2})
        l->setText(energy);
    for (QLabel *l : {ui_->PSort_0, ui_->PSort_1, ui_->PSort_2})
        l->setText(power);
}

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
    // Every price is read before anything is stored: one beyond the Single range keeps the dialog open
    // with all settings as they were.
    const std::array<std::pair<QLineEdit *, QLabel *>, 6> boxes{{{ui_->HeatCE, ui_->Label2_1},
                                                                 {ui_->HeatCP, ui_->Label2_1},
                                                                 {ui_->ElectricCE, ui_->Label2_0},
                                                                 {ui_->ElectricCP, ui_->Label2_0},
                                                                 {ui_->CoolCE, ui_->Label2_2},
                                                                 {ui_->CoolCP, ui_->Label2_2}}};
    std::array<float, 6> prices{};
    for (std::size_t k = 0; k < boxes.size(); ++k) {
        const std::string typed = toStdString(boxes[k].first->text());
        const double x = NumValue(typed);
        if (!std::isfinite(x) || std::fabs(x) > FLT_MAX) {
            besideBox([&] {
                tellUser(settings_.Language().Strings(kInvalidText) + " " +
                         toStdString(boxes[k].second->text()) + " " + typed);
            });
            boxes[k].first->setFocus();
            return;
        }
        prices[k] = static_cast<float>(x);
    }
    projectGlobals().ResultsRefresh = 1;
    settings_.EnergyCostSort = toStdString(ui_->ECostSort->text());
    settings_.PowerCostSort = toStdString(ui_->PCostSort->text());
    settings_.EnergyCostHeat = prices[0];
    settings_.PowerCostHeat = prices[1];
    settings_.EnergyCostElectr = prices[2];
    settings_.PowerCostElectr = prices[3];
    settings_.EnergyCostCool = prices[4];
    settings_.PowerCostCool = prices[5];
    settings_.CostSame = ui_->CostSame->isChecked() ? 1 : 0;
    settings_.Wait2 = 1;
    close();
}

void CostsKonstants::closeEvent(QCloseEvent *event) {
    // Any close ends the caller's wait.
    settings_.Wait1 = 0;
    plat::Form::closeEvent(event);
}

plat::Form *openCostsKonstants(ProgramSettings &settings, QWidget *owner) {
    plat::FormSlot<CostsKonstants> &slot = windowSlot<CostsKonstants>();
    settings.Wait1 = 1;
    CostsKonstants &w = slot.load(settings);
    (void)owner;
    // Modal over the program while a caller waits for it.
    w.setWindowModality(Qt::ApplicationModal);
    w.showInFront();
    return &w;
}

bool RunCostsKonstants(ProgramSettings &settings, QWidget *caller) {
    if (caller)
        caller->setEnabled(false);
    QPointer<plat::Form> prices = openCostsKonstants(settings, caller);
    if (prices && prices->isVisible()) {
        QEventLoop wait;
        QObject::connect(prices, &plat::Form::unloaded, &wait, &QEventLoop::quit);
        QObject::connect(prices, &QObject::destroyed, &wait, &QEventLoop::quit);
        if (settings.Wait1 != 0)
            wait.exec();
    }
    if (caller)
        caller->setEnabled(true);
    return settings.Wait2 == 1;
}

} // namespace qel
