#pragma once
// "Värmebalans vid olika temperaturer": the curves of the curve export as bars per exported row, for
// the day part, the night part, both or their sum, and under the chart the run's balance components of
// the row picked. Filled by its opener before it is shown modally; it writes nothing of the run.
#include "common/services.h"
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"
#include "results/day_balance_chart.h"

#include <array>
#include <functional>
#include <memory>

class QTimer;

namespace Ui {
class ShowDetailedDay;
}

namespace plat {
class ChartControl;
}

namespace qel {

class ShowDetailedDay : public plat::Form {
    Q_OBJECT
public:
    // format: the number format of the chart's and the table's numbers; services: the row box's refusals.
    ShowDetailedDay(std::shared_ptr<const DayBalanceSource> run, const NumberFormat &format,
                    const Services &services, QWidget *parent = nullptr);
    ~ShowDetailedDay() override;

    // The export's public data, filled before the window is shown.
    DetailedDayData &data() { return data_; }
    // The chart's table sized for the rows and columns set (its contents discarded).
    void RedimData();
    // The rows are days of the year rather than outdoor-temperature classes.
    void setRowsAreDays(bool days) { rowsAreDays_ = days; }
    void setChartTitle(const std::string &title);
    plat::Label *WhereInDiagram() const;

    void DrawEnergyBalance();
    // The chart has been drawn since the window was shown.
    bool chartIsDrawn() const { return drawn_; }
    // What a click on a bar or on a legend entry does.
    void DataPointSelected(int point);
    void SeriesSelected(int series);

    plat::OptionButton *DayPeriod(int i) const { return dayPeriod_.at(static_cast<size_t>(i)); }
    plat::TextBox *Text1() const;
    plat::CheckBox *ViewTable() const;
    plat::PictureBox *TableBack() const;
    plat::CommandButton *SerieShow() const;
    plat::Label *HeadLine() const;
    plat::TextBox *FontSizes() const;
    plat::ChartControl *EnergyBalanceChart() const;
    // Column 0 the whole day (DataT), 1 the day part (DataT1), 2 the night part (DataT2).
    plat::Label *cell(int column, int row) const;
    const ChartDataArray &ChartTable() const { return table_; }

signals:
    // The chart is drawn anew and laid out at the window's size, the table beside it or not: after the
    // first showing, a new size, the table shown or hidden, or another part of the day.
    void chartDrawn();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void recomputeTable();
    // The chart from its top down to the window's foot, and the table, while it shows, beside it on the
    // right: neither covers the other.
    void placeChartAndTable();

    std::unique_ptr<Ui::ShowDetailedDay> ui_;
    std::shared_ptr<const DayBalanceSource> run_;
    NumberFormat format_;
    DetailedDayData data_;
    ChartDataArray table_;
    bool rowsAreDays_ = false;
    bool drawn_ = false; // the chart has been drawn once: a new size draws it again
    std::array<plat::OptionButton *, 4> dayPeriod_{};
    std::array<std::array<plat::Label *, 22>, 3> cells_{};
    QTimer *timer_ = nullptr;
    QTimer *unloadTimer_ = nullptr;
};

struct EngineState;
// The balance tables of a run, as the table reads them.
std::shared_ptr<const DayBalanceSource> runDayBalanceSource(const EngineState &run);

// The curve export's preview: a new window filled by fill (the export's steps: the rows and columns, the
// chart's table, headings and values, the captions), then shown modally; returns when it is closed.
void showShowDetailedDay(std::shared_ptr<const DayBalanceSource> run, const NumberFormat &format,
                         const Services &services, const std::function<void(ShowDetailedDay &)> &fill);

} // namespace qel
