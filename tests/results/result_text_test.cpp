// Printed result values and the result table rows.
#include "results/format_fixed_decimals.h"
#include "results/result_table_rows.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

using namespace qel;

TEST(FormatFixedDecimals, DecimalsBySize) {
    struct Case {
        double value;
        int decimals;
        const char *text;
    };
    // The size of the value caps the decimals asked for: 100.05 with 3 decimals keeps one and
    // gives 100.1, while the whole 100.0 keeps two. Halves go up by the decimal digits, so 1.005
    // gives 1.01 although its double lies just below that. 99999.5 would round to six digits and
    // takes the exponent form instead, as do 0.0005 and -3.0.
    const Case cases[] = {
        {0.0, 0, "0"},           {0.0, 2, "0"},          {0.0, 7, "0"},         {1000.0, 1, "1000.0"},
        {1000.4, 1, "1000"},     {1000.5, 3, "1001"},    {10.0, 3, "10.000"},   {10.5, 3, "10.50"},
        {100.0, 3, "100.00"},    {100.05, 3, "100.1"},   {2.5, 0, "3"},         {0.001, 3, "0.001"},
        {99999.0, 2, "99999"},   {1.005, 2, "1.01"},     {12.345, 1, "12.3"},   {7.25, 5, "7.25"},
        {0.5, 5, "0.5"},         {0.0005, 2, "500E-06"}, {-3.0, 1, "-300E-02"}, {123456.0, 2, "123E+03"},
        {99999.5, 2, "100E+03"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FormatFixedDecimals(c.value, c.decimals), c.text) << c.value << " / " << c.decimals;
}

TEST(FormatFixedDecimals, RegionalDecimalSignAndSingleValues) {
    EXPECT_EQ(FormatFixedDecimals(1000.0, 1, ","), "1000,0");
    // Nine decimals asked for add no zeros to 7.25.
    EXPECT_EQ(FormatFixedDecimals(7.25, 9, ","), "7,25");
    // A Single rounds from its own 7-digit text: 0.1f is 0.1 there, not 0.100000001.
    EXPECT_EQ(FormatFixedDecimals(0.1f, 9), "0.1");
    // The Single nearest to 2.675 is slightly below it, so rounding the binary value would give
    // 2.67.
    EXPECT_EQ(FormatFixedDecimals(2.675f, 2), "2.68");
}

namespace {

// Keeps every cell written to the form in call order, with a letter for its column, so a test can
// check order and content together.
class RecordingForm : public ResultTableForm {
public:
    void setResdag(std::int16_t row, const std::string &text) override { cells.push_back({'d', row, text}); }
    void setResnatt(std::int16_t row, const std::string &text) override { cells.push_back({'n', row, text}); }
    void setRestot(std::int16_t row, const std::string &text) override { cells.push_back({'t', row, text}); }
    // Counts its calls, which shows that the decimals are read anew for each cell.
    std::int16_t NrOfDecimals() const override {
        ++decimalReads;
        return 2;
    }
    struct Cell {
        char column;
        std::int16_t row;
        std::string text;
    };
    std::vector<Cell> cells;
    mutable int decimalReads = 0;
};

// Writes what it was given, so the test sees the arguments of every cell.
class EchoFormatter : public SignificantFormatter {
public:
    std::string FormatNumberSignificant(std::int16_t decimals, double value, double digits,
                                        std::int16_t &mode) const override {
        // The text is decimals:value:digits:mode, and the casts drop fractions, so "2:11:1:40"
        // means the value 11 with 2 decimals.
        return std::to_string(decimals) + ":" + std::to_string(static_cast<long long>(value)) + ":" +
               std::to_string(static_cast<int>(digits)) + ":" + std::to_string(mode);
    }
};

// The thousands, tens and twenties tell which quantity a cell came from, and the last digit its
// index.
FysikalClass component() {
    FysikalClass q;
    for (int i = 0; i <= 2; ++i) {
        q.setEff(i, 1000.0 + i);
        q.setMaxeff(i, 10.0 + i);
        q.setEne(i, 20.0 + i);
    }
    return q;
}

} // namespace

TEST(SetResultRow, PowerRowShowsMaximaAndEnergyRowEnergiesInDayNightTotalOrder) {
    RecordingForm form;
    const EchoFormatter formatter;
    std::int16_t formatMode = 40;
    SetResultRow(form, 3, 4, component(), 1, 1000, 1, formatMode, 200.0f, formatter);
    ASSERT_EQ(form.cells.size(), 6u);
    // Indices 1, 2 and 0 in turn: the power row takes Maxeff (11, 12, 10), not Eff (1001 and so
    // on), and the energy row takes Ene.
    const char *expected[6] = {"2:11:1:40",    "2:12:1:40",    "2:10:1:40",
                               "2:21:1000:40", "2:22:1000:40", "2:20:1000:40"};
    const char columns[6] = {'d', 'n', 't', 'd', 'n', 't'};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(form.cells[static_cast<std::size_t>(i)].text, expected[i]);
        EXPECT_EQ(form.cells[static_cast<std::size_t>(i)].column, columns[i]);
        EXPECT_EQ(form.cells[static_cast<std::size_t>(i)].row, i < 3 ? 3 : 4);
    }
    EXPECT_EQ(form.decimalReads, 6);
}

TEST(SetResultRow, WholeBuildingMultipliesByTheFloorAreaAndOtherModesWriteNothing) {
    const EchoFormatter formatter;
    std::int16_t formatMode = 0;
    RecordingForm whole;
    SetResultRow(whole, 1, 2, component(), 3, 6, 2, formatMode, 200.0f, formatter);
    ASSERT_EQ(whole.cells.size(), 6u);
    // Maxeff(1) is 11, times the area of 200.
    EXPECT_EQ(whole.cells[0].text, "2:2200:3:0");
    EXPECT_EQ(whole.cells[5].text, "2:4000:6:0");

    RecordingForm noArea;
    SetResultRow(noArea, 1, 2, component(), 3, 6, 2, formatMode, 0.0f, formatter);
    // An area of 0 still writes the row, with the value 0.
    EXPECT_EQ(noArea.cells[3].text, "2:0:6:0");

    RecordingForm other;
    // Modes 3 and 0 return without a single cell.
    SetResultRow(other, 1, 2, component(), 3, 6, 3, formatMode, 200.0f, formatter);
    SetResultRow(other, 1, 2, component(), 3, 6, 0, formatMode, 200.0f, formatter);
    EXPECT_TRUE(other.cells.empty());
}
