#pragma once
// "Värmebalans vid olika temperaturer" day by day: one stacked bar per day of the year, at the powers the
// last run stored for the class of the day's day-time mean temperature, with a table of the three day
// parts. Modal; reads the run and changes nothing.
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"
#include "results/balance_charts.h"
#include "results/forms/energybalance_temp.h"

#include <QTimer>

#include <array>
#include <memory>
#include <optional>

namespace Ui {
class EnergybalanceDay;
}

namespace plat {
class ChartControl;
}

namespace qel {

class EnergybalanceDay : public plat::Form {
    Q_OBJECT
public:
    EnergybalanceDay(BalanceViewContext context, BalanceSwitchRequest request, QWidget *parent = nullptr);
    ~EnergybalanceDay() override;

    // Rebuilds the chart from the chosen day part and unit, then shows the table when "Tabell" is ticked.
    // A day without a class (no detailed day temperatures) leaves everything as it was.
    void DrawEnergyBalance();
    // The table of the day number typed.
    void Text1_Change();
    // The chart's two selections: a whole series, and one bar segment (the day number is the point).
    void seriesSelected(int series);
    void pointSelected(int series, int point);

    plat::ChartControl *EnergyBalanceChart() const;
    plat::OptionButton *DayPeriod(int k) const { return DayPeriod_.at(static_cast<std::size_t>(k)); }
    plat::OptionButton *SortOption(int u) const { return SortOption_.at(static_cast<std::size_t>(u)); }
    plat::CommandButton *ChangePeriod(int k) const { return ChangePeriod_.at(static_cast<std::size_t>(k)); }
    plat::CheckBox *ViewTable() const;
    plat::PictureBox *TableBack() const;
    plat::Label *HeadLine() const;
    plat::TextBox *Text1() const;
    plat::TextBox *SerieShow() const;
    // Day part d (0 the whole day, 1 the day, 2 the night), row 0 to 21.
    plat::Label *LocObj(int d, int row) const;
    QTimer &Timer() { return timer_; }
    int DayPeriodIndex() const { return DayPeriodIndex_; }
    int SortOptionIndex() const { return SortOptionIndex_; }
    const std::optional<TempBalanceChart> &shownChart() const { return chart_; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Form_Load();
    void switchTo(BalanceButton button);

    std::unique_ptr<Ui::EnergybalanceDay> ui_;
    BalanceViewContext ctx_;
    BalanceSwitchRequest request_;
    std::array<plat::OptionButton *, 3> DayPeriod_{};
    std::array<plat::OptionButton *, 2> SortOption_{};
    std::array<plat::CommandButton *, 3> ChangePeriod_{};
    BalanceTableLabels columns_{};
    QTimer timer_;
    std::optional<TempBalanceChart> chart_;
    float BalanceResidual_ = 0;
    int DayPeriodIndex_ = 0;
    int SortOptionIndex_ = 0;
};

// Opens the window modally and returns when it is closed; a switch button then opens the other balance
// window through the context.
void showEnergybalanceDay(const BalanceViewContext &context);

} // namespace qel
