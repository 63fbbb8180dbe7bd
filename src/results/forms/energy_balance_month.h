#pragma once
// The monthly energy-balance window: one stacked bar per month of the balance items of one day type,
// with its figure table, its printed page and the buttons to the other balance windows. The caption names
// the day type shown. It only reads the result store; it is drawn once, when it loads.
#include "results/forms/energy_balance.h"

#include <memory>

namespace Ui {
class EnergyBalanceMonth;
}

namespace qel {

struct EnergyBalanceMonthState {};

// "Energibalans månadsvis" and the day type: 2 the holiday, any other the weekday.
QString EnergyBalanceMonthCaption(int dayType);

class EnergyBalanceMonthForm : public BalanceWindowForm {
    Q_OBJECT
public:
    using State = EnergyBalanceMonthState;
    EnergyBalanceMonthForm(State &state, BalanceWindowContext context, QWidget *parent = nullptr);
    ~EnergyBalanceMonthForm() override;

private:
    BalanceFigures drawFigures(ResultStore &store) const override;

    std::unique_ptr<Ui::EnergyBalanceMonth> ui_;
};

// Opens the window: a loaded one is only brought forward, as it was drawn. modal waits until it closes.
void showEnergyBalanceMonth(plat::FormSlot<EnergyBalanceMonthForm> &slot, BalanceWindowContext context,
                            bool modal = false);

} // namespace qel
