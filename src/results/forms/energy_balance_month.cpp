#include "results/forms/energy_balance_month.h"

#include "common/forms/numeric_boxes.h"
#include "ui_energy_balance_month.h"

#include <utility>

namespace qel {

QString EnergyBalanceMonthCaption(int dayType) {
    // One day type is shown as the run wrote it; the caption says which.
    return QString::fromUtf8(dayType == 2 ? "Energibalans månadsvis - Helg"
                                          : "Energibalans månadsvis - Vardag");
}

EnergyBalanceMonthForm::EnergyBalanceMonthForm(State &, BalanceWindowContext ctx, QWidget *parent)
    : BalanceWindowForm(QStringLiteral("EnergyBalanceMonth"), BalanceWindow::Month, 12, std::move(ctx),
                        parent),
      ui_(std::make_unique<Ui::EnergyBalanceMonth>()) {
    ui_->setupUi(this);
    Ui::EnergyBalanceMonth &u = *ui_;
    // The chart's font size in points; a text that is no such size draws at 10.
    numericBoxes(*this).number(u.FontSizes, boxRange("FontSizes", 1, 200, "pt"), u.Label1);
    setUpBalanceWindow(balanceControlsOf(u, {u.Year, u.Temp, u.Day},
                                         {BalanceButton::Year, BalanceButton::Temp, BalanceButton::Day}),
                       EnergyBalanceMonthCaption(context().USERDAY_I));
}

EnergyBalanceMonthForm::~EnergyBalanceMonthForm() = default;

BalanceFigures EnergyBalanceMonthForm::drawFigures(ResultStore &store) const {
    return DrawEnergyBalanceM(store, context().USERDAY_I, context().format);
}

void showEnergyBalanceMonth(BalanceWindowContext context, bool modal) {
    showBalanceWindow<EnergyBalanceMonthForm>(std::move(context), modal);
}

BalanceWindowContext programEnergyBalanceMonthContext() {
    // The same as the year window's; it already carries the program's current day type.
    return programEnergyBalanceContext();
}

} // namespace qel
