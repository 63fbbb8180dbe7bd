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

class EnergyBalanceMonthForm : public plat::Form {
    Q_OBJECT
public:
    using State = EnergyBalanceMonthState;
    EnergyBalanceMonthForm(State &state, BalanceWindowContext context, QWidget *parent = nullptr);
    ~EnergyBalanceMonthForm() override;

    const BalanceFigures &figures() const { return figures_; }
    plat::ChartControl &chart() const;

    QString Print_Click();
    // Year_Click, Day_Click, Temp_Click.
    void switchTo(BalanceButton button);

private:
    void Form_Load();
    void DrawEnergyBalanceM();

    std::unique_ptr<Ui::EnergyBalanceMonth> ui_;
    BalanceWindowContext ctx_;
    BalanceFigures figures_;
    std::unique_ptr<BalanceTableWindow> table_;
};

// Opens the window: a loaded one is only brought forward, as it was drawn. modal waits until it closes.
void showEnergyBalanceMonth(BalanceWindowContext context, bool modal = false);
// The program's, with the day type the results window shows.
BalanceWindowContext programEnergyBalanceMonthContext();

} // namespace qel
