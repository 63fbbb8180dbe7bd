#include "results/forms/energy_balance_month.h"

#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "platform/qt/chart_control.h"
#include "results/result_store.h"
#include "ui_energy_balance_month.h"

#include <utility>

namespace qel {

QString EnergyBalanceMonthCaption(int dayType) {
    // One day type is shown as the run wrote it; the caption says which.
    return QString::fromUtf8(dayType == 2 ? "Energibalans månadsvis - Helg"
                                          : "Energibalans månadsvis - Vardag");
}

EnergyBalanceMonthForm::EnergyBalanceMonthForm(State &, BalanceWindowContext context, QWidget *parent)
    : plat::Form(QStringLiteral("EnergyBalanceMonth"), parent),
      ui_(std::make_unique<Ui::EnergyBalanceMonth>()), ctx_(std::move(context)) {
    ui_->setupUi(this);
    adoptControls();
    table_ = std::make_unique<BalanceTableWindow>(*this, BalanceWindow::Month, 12);
    Ui::EnergyBalanceMonth &u = *ui_;
    // The chart's font size in points; a text that is no such size draws at 10.
    numericBoxes(*this).number(u.FontSizes, boxRange("FontSizes", 1, 200, "pt"), u.Label1);
    connect(u.Cancel, &QPushButton::clicked, this, [this] { Unload(); });
    connect(u.Print, &QPushButton::clicked, this, [this] { Print_Click(); });
    connect(u.Year, &QPushButton::clicked, this, [this] { switchTo(BalanceButton::Year); });
    connect(u.Day, &QPushButton::clicked, this, [this] { switchTo(BalanceButton::Day); });
    connect(u.Temp, &QPushButton::clicked, this, [this] { switchTo(BalanceButton::Temp); });
    Form_Load();
}

EnergyBalanceMonthForm::~EnergyBalanceMonthForm() = default;

plat::ChartControl &EnergyBalanceMonthForm::chart() const {
    return *ui_->EnergyBalanceChart;
}

void EnergyBalanceMonthForm::Form_Load() {
    Ui::EnergyBalanceMonth &u = *ui_;
    setCaption(EnergyBalanceMonthCaption(ctx_.USERDAY_I));
    u.OptionScreen->hide();
    u.FontSizes->setBoxText(QStringLiteral("10"));
    table_->layoutSwitches(ctx_, *u.Label5, *u.Year, *u.Temp, *u.Day,
                           {BalanceButton::Year, BalanceButton::Temp, BalanceButton::Day});
    DrawEnergyBalanceM();
}

void EnergyBalanceMonthForm::DrawEnergyBalanceM() {
    ResultStore *store = ctx_.store ? ctx_.store() : nullptr;
    if (!store)
        return;
    figures_ = qel::DrawEnergyBalanceM(*store, ctx_.USERDAY_I, ctx_.format);
    table_->show(figures_, *ui_->EnergyBalanceChart, ui_->FontSizes->BoxText());
}

QString EnergyBalanceMonthForm::Print_Click() {
    return table_->print(ctx_, *ui_->EnergyBalanceChart, *ui_->ChartHolder);
}

void EnergyBalanceMonthForm::switchTo(BalanceButton button) {
    SwitchBalanceWindow(ctx_.openers, BalanceWindow::Month, button, [this] { Unload(); });
}

void showEnergyBalanceMonth(BalanceWindowContext context, bool modal) {
    plat::FormSlot<EnergyBalanceMonthForm> &slot = windowSlot<EnergyBalanceMonthForm>();
    if (!slot.isLoaded())
        slot.load(std::move(context));
    if (modal)
        plat::showModal(slot.form());
    else
        slot.form()->showInFront();
}

BalanceWindowContext programEnergyBalanceMonthContext() {
    // The same as the year window's; it already carries the program's current day type.
    return programEnergyBalanceContext();
}

} // namespace qel
