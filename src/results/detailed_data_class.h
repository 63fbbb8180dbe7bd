#pragma once
// The table behind the monthly result table dialog and its print twin: the dialog's choices, its column
// headings, a small extra table, and 51 rows by 13 columns (total, January to December) of result
// values from the monthly results of the current day type and the heat supply.
#include "results/result_inputs.h"
#include "results/result_store.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace qel {

// A label control of the dialog.
class LabelControl {
public:
    virtual ~LabelControl() = default;
    virtual void setCaption(const std::string &caption) = 0;
    virtual void setVisible(bool visible) = 0;
    virtual void setFontsize(float size) = 0;
};

// Where the table's values come from.
struct MonthTableSources {
    ResultStore &store;
    std::int16_t USERDAY_I;
    const HeatSupplyEnergies &HeatSupply;
    float Qe_Totalyta;        // m²
    std::int16_t ResDecimals; // decimals of the text table
};

class DetailedData_Class {
public:
    std::int16_t DayPart = 0;   // energy index chosen in the dialog
    std::int16_t sort = 0;      // unit choice, stored only
    std::int16_t Types = 0;     // heat-supply selector of rows 16 to 23
    std::int16_t TableType = 0; // 0 month table; any other: table by day type

    float Value(int row, int column) const { return value_.at(row).at(column); }
    // The text cell as a number; error 13 when it holds none.
    float text(int row, int column) const;
    float Et(int row, int column) const { return et_.at(row).at(column); }
    void setEt(int row, int column, float v) { et_.at(row).at(column) = v; }

    // LabelType "Header" writes a column heading, "Value" a text cell; any other shows a message.
    void SetLabel(LabelControl &label, std::string_view LabelType, int row, int column, Prompt &messages);
    void EtZero();
    void SetValue(const MonthTableSources &sources, int energyIndex);
    void SetRowValue(const MonthTableSources &sources, int row, int energyIndex);
    void SetTotalColumn(const MonthTableSources &sources, int column, int energyIndex);
    void SetColumn(const MonthTableSources &sources, int column, int energyIndex);

private:
    FixedTable2<float, 0, 50, 0, 12> value_{};
    FixedTable2<std::string, 0, 50, 0, 12> text_{};
    FixedTable2<float, 0, 5, 0, 12> et_{};
};

} // namespace qel
