/*
 * Fills a numeric table from the monthly results and the heat supply, then turns chosen rows of it
 * into text for the labels. SetValue runs the whole refresh: it loads the total column and the
 * twelve month columns first and formats rows afterwards, because the text is made from the stored
 * numbers. SetLabel and text read cells from the text table, so they give what the last formatting
 * left there.
 */
#include "results/detailed_data_class.h"

#include "results/month_table_rows.h"

#include <charconv>

namespace qel {

namespace {

constexpr const char *kMonthHeadings[13] = {"Total", "Jan", "Feb", "Mar", "Apr", "Maj", "Jun",
                                            "Jul",   "Aug", "Sep", "Okt", "Nov", "Dec"};
constexpr const char *kDayTypeHeadings[9] = {"Total",        "Total Dag",  "Total Natt",
                                             "Total Vardag", "Vardag Dag", "Vardag Natt",
                                             "Total Helg",   "Helg Dag",   "Helg Natt"};

// A value with a fixed number of decimals (halves away from zero) and "." as decimal sign, so that it
// reads back as a number.
std::string fixedText(float value, int decimals) {
    // Limiting the decimals to 0..9 keeps even the largest float inside the buffer: 39 digits,
    // sign, point and 9 decimals make 50 characters.
    if (decimals < 0)
        decimals = 0;
    if (decimals > 9)
        decimals = 9;
    double rounded = vb::roundHalfAwayFromZero(value, decimals);
    // At two decimals -0.004 rounds to -0.0, which compares equal to 0.0 and is replaced by it.
    if (rounded == 0.0)
        rounded = 0.0; // no "-0"
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, rounded, std::chars_format::fixed, decimals);
    return std::string(buf, res.ptr);
}

} // namespace

float DetailedData_Class::text(int row, int column) const {
    const std::string &cell = text_.at(row).at(column);
    float v = 0.0f;
    const auto res = std::from_chars(cell.data(), cell.data() + cell.size(), v);
    // The whole cell must parse: an empty cell, trailing characters or a number beyond float's
    // range raise the error.
    if (cell.empty() || res.ec != std::errc() || res.ptr != cell.data() + cell.size())
        throw TypeMismatch();
    return v;
}

void DetailedData_Class::SetLabel(LabelControl &label, std::string_view LabelType, int row, int column,
                                  Prompt &messages) {
    const bool months = TableType == 0;
    if (LabelType == "Header") {
        if (months)
            label.setCaption(column >= 0 && column <= 12 ? kMonthHeadings[column] : "Unknown");
        else
            label.setCaption(column >= 0 && column <= 8 ? kDayTypeHeadings[column] : "Unknown");
    } else if (LabelType == "Value") {
        label.setCaption(text_.at(row).at(column));
    } else {
        messages.messageBox("Calling function DetailedData_Class:SetLabel with variable LabelType=" +
                            std::string(LabelType) + " select between Header,Footer and Sort");
        // Leaves before visibility and font size are set, so an unknown type changes nothing on
        // the label.
        return;
    }
    // The day-type table has nine headings, so its labels in columns 9 to 12 are hidden.
    label.setVisible(months ? true : column <= 8);
    label.setFontsize(months ? 8.0f : 6.0f);
}

void DetailedData_Class::EtZero() {
    for (auto &row : et_)
        row.fill(0.0f);
}

void DetailedData_Class::SetValue(const MonthTableSources &sources, int energyIndex) {
    SetTotalColumn(sources, 0, energyIndex);
    for (int c = 1; c <= 12; ++c)
        SetColumn(sources, c, energyIndex);
    for (int r = 0; r <= 15; ++r)
        SetRowValue(sources, r, energyIndex);
    // The rows not formatted here still get their numbers, but their text cells stay as they were.
    SetRowValue(sources, 36, energyIndex);
    SetRowValue(sources, 37, energyIndex);
}

void DetailedData_Class::SetRowValue(const MonthTableSources &sources, int row, int) {
    for (int c = 0; c <= 12; ++c)
        text_.at(row).at(c) = fixedText(value_.at(row).at(c), sources.ResDecimals);
}

void DetailedData_Class::SetTotalColumn(const MonthTableSources &sources, int column, int energyIndex) {
    if (TableType != 0 && TableType != 1)
        return;
    ResultatClass &R = sources.store.ResultatByMonth(sources.USERDAY_I, column);
    for (int row = 0; row <= 50; ++row) {
        // A row that is neither a component nor a heat supply keeps its earlier number.
        if (const auto id = monthTableComponent(row)) {
            value_.at(row).at(column) = R.component(*id).Ene(energyIndex);
        } else if (const auto hs = monthTableHeatSupply(row)) {
            const float energy =
                sources.HeatSupply.EnergyMonth(static_cast<std::int16_t>(energyIndex), hs->kind, Types,
                                               hs->unit, static_cast<std::int16_t>(column));
            value_.at(row).at(column) = perFloorArea(energy, sources.Qe_Totalyta);
        }
    }
}

void DetailedData_Class::SetColumn(const MonthTableSources &sources, int column, int energyIndex) {
    SetTotalColumn(sources, column, energyIndex);
}

} // namespace qel
