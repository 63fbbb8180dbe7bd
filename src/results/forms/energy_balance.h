#pragma once
// The yearly energy-balance window: the stacked bars "Dag", "Natt", "Totalt" of the last run's balance
// items with their figure table, its printed page and the buttons to the other balance windows. It only
// reads the result store; it is drawn once, when it loads.
#include "results/forms/balance_window_common.h"

#include <memory>

namespace Ui {
class EnergyBalance;
}

namespace qel {

struct EnergyBalanceState {};

class EnergyBalanceForm : public BalanceWindowForm {
    Q_OBJECT
public:
    using State = EnergyBalanceState;
    EnergyBalanceForm(State &state, BalanceWindowContext context, QWidget *parent = nullptr);
    ~EnergyBalanceForm() override;

private:
    BalanceFigures drawFigures(ResultStore &store) const override;

    std::unique_ptr<Ui::EnergyBalance> ui_;
};

// Opens the window: a loaded one is only brought forward, as it was drawn. modal waits until it closes.
void showEnergyBalance(plat::FormSlot<EnergyBalanceForm> &slot, BalanceWindowContext context,
                       bool modal = false);

} // namespace qel
