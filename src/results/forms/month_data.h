#pragma once
// The monthly result table window: the energy of every component per month and for the year for the
// chosen part of the day, with the electricity boxes that decide the sums, the spreadsheet export and
// the Print button that hands the choices to the printable twin.
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"
#include "results/forms/month_data_print.h"
#include "results/forms/month_data_source.h"
#include "results/forms/month_table_grid.h"

#include <array>
#include <memory>
#include <optional>

namespace Ui {
class MonthData;
}

namespace qel {

class MonthData : public plat::Form {
    Q_OBJECT
public:
    struct State {
        // The table type, part of the day and quantity last chosen; the printout reads them.
        std::array<int, 3> MonthTableSelection{};
    };

    // printSlot keeps the printable twin the Print button opens.
    MonthData(State &state, plat::FormSlot<MonthDataPrint> &printSlot, MonthDataSource source,
              QWidget *parent = nullptr);
    ~MonthData() override;

    void Form_Load();
    // Builds the table from fresh monthly values and shows it.
    void dataval();
    void TableType__Click(int index);
    void DayPart__Click(int index);
    void Types__Click(int index);
    // The shown table as a workbook, opened with the desktop; its path, empty when it failed.
    std::string Export_Click();
    void Print_Click();

    const MonthTable &table() const { return table_; }
    MonthTableGrid &grid() { return *grid_; }
    plat::OptionButton *DayPart_(int i) const { return boxes_.dayPart.at(static_cast<size_t>(i)); }
    plat::CheckBox *IsEl(int i) const { return boxes_.isEl.at(static_cast<size_t>(i)); }
    plat::CommandButton *ExportButton() const;
    plat::CommandButton *PrintButton() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    MonthTableChoice choice() const;

    std::unique_ptr<Ui::MonthData> ui_;
    State &state_;
    plat::FormSlot<MonthDataPrint> &printSlot_;
    MonthDataSource source_;
    std::unique_ptr<MonthTableGrid> grid_;
    MonthChoiceBoxes boxes_;
    MonthTable table_;
};

// The main window's "Månadsvärden" over what it reads: the window modeless, brought forward when it is
// open.
void showMonthData(plat::FormSlot<MonthData> &slot, plat::FormSlot<MonthDataPrint> &printSlot,
                   MonthDataSource source);

} // namespace qel
