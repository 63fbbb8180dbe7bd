#pragma once
// The printable twin of the monthly table: made by the window's Print button, it builds the table for the
// chosen part of the day from fresh results, lays its value columns across the page, shows the window's
// choices in its option pane, prints the page through the print engine and closes itself a tenth of a
// second later.
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"
#include "results/forms/month_data_source.h"
#include "results/forms/month_table_grid.h"

#include <QTimer>

#include <array>
#include <memory>
#include <string>

namespace Ui {
class MonthDataPrint;
}

namespace qel {

class PrintJob;

class MonthDataPrint : public plat::Form {
    Q_OBJECT
public:
    struct State {
        std::string lastPdf;   // the PDF of the last printout, when it went to a file
        std::string lastError; // why the last printout failed, else empty
        int printouts = 0;
    };

    MonthDataPrint(State &state, MonthDataSource source, std::array<int, 3> selection,
                   QWidget *parent = nullptr);
    ~MonthDataPrint() override;

    // The print job of the load: the option pane and the table.
    void Form_Load();
    // The table again, higher on the page; nothing without a printer.
    void Print_Click();
    void dataval();

    const MonthTable &table() const { return table_; }
    MonthTableGrid &grid() { return *grid_; }

private:
    void printPage(bool withOptions, float tableTop);
    void printOptions(PrintJob &job, float left, float top);
    void printTable(PrintJob &job, float left, float top);

    std::unique_ptr<Ui::MonthDataPrint> ui_;
    State &state_;
    MonthDataSource source_;
    std::array<int, 3> selection_;
    std::unique_ptr<MonthTableGrid> grid_;
    MonthChoiceBoxes boxes_;
    MonthTable table_;
    QTimer timer_;
};

// Shows the printable form for the window's choices; one that is still open only comes to the front.
void showMonthDataPrint(plat::FormSlot<MonthDataPrint> &slot, MonthDataSource source,
                        const std::array<int, 3> &selection);

} // namespace qel
