#pragma once
// "Innetemperaturer", the table-and-bars variant: the same table as the indoor temperatures window and a
// bar chart of the hours above each indoor temperature from 20 to 29.9 °C, night and day stacked, with a
// read-out at the pointer and, with a weekday/holiday split, the choice of day type. Modal.
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"
#include "results/forms/indoor_temp_table.h"

#include <array>
#include <memory>

namespace Ui {
class ExtremTab;
}

namespace qel {

class ExtremTab : public plat::Form {
    Q_OBJECT
public:
    explicit ExtremTab(IndoorTempSources sources, QWidget *parent = nullptr);
    ~ExtremTab() override;

    IndoorTempTable &table() { return *table_; }
    const IndoorTempTableControls &controls() const { return controls_; }
    plat::PictureBox *Staples_G() const;
    plat::PictureBox *MousePlace() const;
    plat::Label *WT_Text() const;
    plat::CommandButton *TYpd(int i) const { return typd_.at(i); }
    plat::Label *Value(int i) const { return value_.at(i); }

    void Form_Activate();
    void TYpd_Click(int index);
    void DrawStaples();
    // x and y in the chart's scale: the temperature minus 20, and hours.
    void Staples_G_MouseMove(double x, double y);
    bool splitShown() const { return SplitShown; }
    std::int16_t barDayType() const { return BarDayType; }
    const IndoorHourBars &bars() const { return bars_; }

protected:
    void showEvent(QShowEvent *event) override;
    void userActivated() override { Form_Activate(); }
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::unique_ptr<Ui::ExtremTab> ui_;
    IndoorTempSources sources_;
    IndoorTempTableControls controls_;
    std::unique_ptr<IndoorTempTable> table_;
    std::array<plat::CommandButton *, 2> typd_{};
    std::array<plat::Label *, 5> value_{};
    IndoorHourBars bars_;
    bool SplitShown = false;
    std::int16_t BarDayType = 0;
    bool activated_ = false;
};

// Opens the window modally and returns when it is closed.
void showExtremTab(IndoorTempSources sources);

} // namespace qel
