#pragma once
// "Värmebalans vid olika temperaturer" by outdoor-temperature class: one stacked bar per half degree
// between two typed temperatures, and the table of one fictive temperature with its three check modes
// against the stored energies. Reads the run and changes nothing but the balance views' settings.
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"
#include "results/balance_charts.h"
#include "results/forms/balance_view_common.h"

#include <array>
#include <memory>
#include <optional>

namespace Ui {
class EnergybalanceTemp;
}

namespace plat {
class ChartControl;
}

namespace qel {

class EnergybalanceTemp : public plat::Form {
    Q_OBJECT
public:
    EnergybalanceTemp(BalanceViewContext context, BalanceSwitchRequest request, QWidget *parent = nullptr);
    ~EnergybalanceTemp() override;

    // Rebuilds the chart from the boxes, the lists and the run, then the table; a range whose upper end
    // lies below its lower end changes nothing and says so.
    void DrawEnergyBalance();
    // The table at the fictive temperature (or the checks), from the chart's residual.
    void Text1_Change();

    plat::ChartControl *EnergyBalanceChart() const;
    plat::TextBox *Frtemp() const;
    plat::TextBox *Tltemp() const;
    plat::TextBox *Text1() const;
    plat::ComboBox *Combo1() const;
    plat::ComboBox *Combo2() const;
    plat::OptionButton *CHCKO(int i) const { return CHCKO_.at(static_cast<std::size_t>(i)); }
    plat::CommandButton *All() const;
    plat::CommandButton *Year() const;
    plat::CommandButton *Month() const;
    plat::CommandButton *Day() const;
    plat::Label *Label5() const;
    plat::Label *HeadLine() const;
    plat::Label *RangeMessage() const;
    plat::Label *TempX(int i) const { return TempX_.at(static_cast<std::size_t>(i)); }
    // Day part d (0 the whole day, 1 the day, 2 the night), row 0 to 21.
    plat::Label *LocObj(int d, int row) const;
    const std::optional<TempBalanceChart> &shownChart() const { return chart_; }

private:
    void Form_Load();
    void switchTo(BalanceButton button);
    TempTableMode mode() const;
    float &setting(int i) { return ctx_.settings[i]; }

    std::unique_ptr<Ui::EnergybalanceTemp> ui_;
    BalanceViewContext ctx_;
    BalanceSwitchRequest request_;
    std::array<plat::OptionButton *, 4> CHCKO_{};
    std::array<plat::Label *, 4> TempX_{};
    BalanceTableLabels columns_{};
    // The last drawing that got past its range check; its residual feeds the table.
    std::optional<TempBalanceChart> chart_;
    float BalanceResidual_ = 0;
    bool loading_ = true;
};

// Opens the window; modal (returns when it is closed, then a switch button opens the other balance
// window through the context) or, from the yearly window, without waiting.
// Without waiting the window is kept in slot.
void showEnergybalanceTemp(QPointer<EnergybalanceTemp> &slot, const BalanceViewContext &context,
                           bool modal = true);

// The chart's texts in the size of the options panel's font box.
void setBalanceChartFontSize(plat::ChartControl &chart, int points);

} // namespace qel
