// The monthly result table and the month values the dialogs show.
#include "results/detailed_data_class.h"
#include "results/month_value_to_show.h"

#include "result_fixture.h"

#include <gtest/gtest.h>

using namespace qel;
using qeltest::ResultFixture;

namespace {

// Energies that name their source: 1000 x unit + 100 x kind + 10 x energy index + month.
class NamedHeatSupply : public HeatSupplyEnergies {
public:
    // The sum names its own arguments, so a swapped or wrong one shows in the value: unit 1, kind
    // 1, index 1 and month 5 give 1115.
    float EnergyMonth(std::int16_t e, std::int16_t kind, std::int16_t selector, std::int16_t unit,
                      std::int16_t month) const override {
        // The selector does not enter the sum, so it is kept apart for the test to read.
        lastSelector = selector;
        return 1000.0f * unit + 100.0f * kind + 10.0f * e + month;
    }
    float Energy(std::int16_t e, std::int16_t kind, std::int16_t, std::int16_t unit) const override {
        return 1000.0f * unit + 100.0f * kind + 10.0f * e;
    }
    // Gives a twelfth of what Energy returns, the same in each month because the month counts
    // times 0. That tells it from EnergyMonth, whose value grows by 1 a month.
    float EnergyMonth_CAL(std::int16_t e, std::int16_t kind, std::int16_t, std::int16_t unit,
                          std::int16_t month) const override {
        return (1000.0f * unit + 100.0f * kind + 10.0f * e) / 12.0f + 0.0f * month;
    }
    // Mutable because the const EnergyMonth writes it; the other two methods leave it alone.
    mutable std::int16_t lastSelector = 0;
};

class RecordingLabel : public LabelControl {
public:
    void setCaption(const std::string &c) override { caption = c; }
    void setVisible(bool v) override { visible = v; }
    void setFontsize(float s) override { fontsize = s; }
    // The starting text lets a test tell a label that was left alone from one that was written.
    std::string caption = "untouched";
    bool visible = false;
    float fontsize = 0.0f;
};

} // namespace

TEST(DetailedData, ColumnsFromTheMonthSetsOfTheDayTypeAndTheHeatSupply) {
    ResultFixture f;
    NamedHeatSupply hs;
    f.store->ResultatByMonth(2, 0).HeatRad().setEne(1, 365.0);
    f.store->ResultatByMonth(2, 3).CoolHX().setEne(1, 3.0);
    f.store->ResultatByMonth(2, 3).SolarPart().setEne(1, 33.0);
    DetailedData_Class table;
    // Types has to be set before SetValue, which hands it to the heat supply as the selector
    // checked below.
    table.Types = 4;
    table.SetValue({*f.store, 2, hs, 200.0f, 1}, 1);
    EXPECT_EQ(table.Value(0, 0), 365.0f);
    EXPECT_EQ(table.Value(15, 3), 3.0f);
    EXPECT_EQ(table.Value(37, 3), 33.0f);
    // Row 16 takes unit 1, kind 1, index 1 in month 5: 1115 / 200 m² x 1000 = 5575.
    EXPECT_FLOAT_EQ(table.Value(16, 5), (1000 + 100 + 10 + 5) / 200.0f * 1000);
    // Row 23 takes unit 2, kind 0, and column 0 has no month term: 2010 / 200 x 1000 = 10050.
    EXPECT_FLOAT_EQ(table.Value(23, 0), (2000 + 0 + 10) / 200.0f * 1000);
    EXPECT_EQ(hs.lastSelector, 4);
    // Row 30 has no source. Read as a number it is 0, but asking for its text throws.
    EXPECT_EQ(table.Value(30, 3), 0.0f);
    EXPECT_FLOAT_EQ(table.text(15, 3), 3.0f);
    EXPECT_THROW(table.text(30, 3), TypeMismatch);
    EXPECT_THROW(table.Value(51, 0), vb::SubscriptOutOfRange);
    // A month without a result set reads zeros and gets one.
    EXPECT_NE(f.store->ResultatByMonthSlot(2, 7), nullptr);
}

TEST(DetailedData, TableTypeTwoLeavesTheValuesAndOneFillsThemAsZeroDoes) {
    ResultFixture f;
    NamedHeatSupply hs;
    f.store->ResultatByMonth(1, 1).LightPart().setEne(0, 7.0);
    DetailedData_Class byDay;
    byDay.TableType = 2;
    byDay.SetValue({*f.store, 1, hs, 100.0f, 0}, 0);
    // The store does hold 7 here, so the 0 shows that SetValue filled nothing. The same object
    // then fills as soon as TableType is 1.
    EXPECT_EQ(byDay.Value(7, 1), 0.0f);
    byDay.TableType = 1;
    byDay.SetValue({*f.store, 1, hs, 100.0f, 0}, 0);
    EXPECT_EQ(byDay.Value(7, 1), 7.0f);
}

TEST(DetailedData, WithoutFloorAreaTheHeatSupplyRowsReadZeroAndTheRestIsFilled) {
    ResultFixture f;
    NamedHeatSupply hs;
    f.store->ResultatByMonth(1, 12).SolarPart().setEne(0, 5.0);
    DetailedData_Class table;
    // The area is the divisor of the heat supply rows, so 0 has to be caught before dividing.
    EXPECT_NO_THROW(table.SetValue({*f.store, 1, hs, 0.0f, 0}, 0));
    EXPECT_EQ(table.Value(16, 1), 0.0f);
    // Row 37 lies after the heat supply rows: the zero area must not break off the filling at row
    // 16.
    EXPECT_EQ(table.Value(37, 12), 5.0f);
}

TEST(DetailedData, HeadingsLabelsAndTheExtraTable) {
    ResultFixture f;
    DetailedData_Class table;
    RecordingLabel label;
    table.SetLabel(label, "Header", 0, 5, f.messages);
    EXPECT_EQ(label.caption, "Maj");
    EXPECT_TRUE(label.visible);
    EXPECT_EQ(label.fontsize, 8.0f);
    // Column 12 is the last month, so 13 has no heading of its own.
    table.SetLabel(label, "Header", 0, 13, f.messages);
    EXPECT_EQ(label.caption, "Unknown");

    // Type 2 has other column headings in a smaller font, and its column 10 is already outside
    // them, which also hides the label.
    table.TableType = 2;
    table.SetLabel(label, "Header", 0, 7, f.messages);
    EXPECT_EQ(label.caption, "Helg Dag");
    EXPECT_EQ(label.fontsize, 6.0f);
    table.SetLabel(label, "Header", 0, 10, f.messages);
    EXPECT_EQ(label.caption, "Unknown");
    EXPECT_FALSE(label.visible);

    RecordingLabel other;
    // The label type is compared with case: "header" matches no branch, so the label stays as it
    // was and a message is written.
    table.SetLabel(other, "header", 0, 1, f.messages);
    EXPECT_EQ(other.caption, "untouched");
    ASSERT_EQ(f.messages.asked().size(), 1u);
    EXPECT_EQ(f.messages.asked()[0].text,
              "Calling function DetailedData_Class:SetLabel with variable LabelType=header "
              "select between Header,Footer and Sort");
    // A label of type "Value" reads the table, so a row past the end throws here too.
    EXPECT_THROW(table.SetLabel(other, "Value", 51, 0, f.messages), vb::SubscriptOutOfRange);

    table.setEt(5, 12, 3.0f);
    table.EtZero();
    EXPECT_EQ(table.Et(5, 12), 0.0f);
}

TEST(MonthValues, YearFromTheRunMonthsFromBothDayTypesWhenSplit) {
    ResultFixture f;
    NamedHeatSupply hs;
    f.store->Resultat().FanPart().setEne(2, 100.0);
    for (int m = 1; m <= 12; ++m) {
        f.store->ResultatByMonth(1, m).FanPart().setEne(2, 3.0);
        f.store->ResultatByMonth(2, m).FanPart().setEne(2, 2.0);
    }
    const MonthValueToShow_Class single({*f.store, hs, 100.0f, 0});
    EXPECT_EQ(single.TypeVal, 1);
    EXPECT_EQ(single.EValTotal(9, 2), 100.0f);
    // The twelve months sum to 12 x 3 = 36 and are scaled to the year's 100: 3 x 100 / 36 = 8.33.
    EXPECT_FLOAT_EQ(single.EVal1(9, 4, 2), 100.0f / 12); // 3 each, scaled to the year
    const MonthValueToShow_Class split({*f.store, hs, 100.0f, 1});
    // Split, a month is 3 + 2 = 5 and the sum is 60: 5 x 100 / 60 gives the same 8.33.
    EXPECT_FLOAT_EQ(split.EVal1(9, 4, 2), 100.0f / 12);

    // The months of a split run and the year agree only when both day types are counted.
    f.store->Resultat().FanPart().setEne(2, 60.0);
    const MonthValueToShow_Class both({*f.store, hs, 100.0f, 1});
    // The months now sum to the year's 60, so the scale is 1 and the 5 stays.
    EXPECT_FLOAT_EQ(both.EVal1(9, 1, 2), 5.0f);
}

TEST(MonthValues, HeatSupplyRowsEmptyRowsAndTheHiddenSlots) {
    ResultFixture f;
    NamedHeatSupply hs;
    const MonthValueToShow_Class table({*f.store, hs, 100.0f, 0});
    // Row 18: unit 1, kind 3; index 1: (1000 + 300 + 10) / 100 m² x 1000.
    EXPECT_FLOAT_EQ(table.EValTotal(18, 1), 13100.0f);
    // The month comes from EnergyMonth_CAL; EnergyMonth would have given 1316 / 100 x 1000 =
    // 13160.
    EXPECT_FLOAT_EQ(table.EVal1(18, 6, 1), 13100.0f / 12);
    for (int slot = 0; slot <= 15; ++slot)
        EXPECT_EQ(table.EVal1(30, slot, 0), 0.0f);
    // Slots 13 to 15 can be read without an exception but hold no month, so they stay 0 even in a
    // row that has a source.
    for (int slot = 13; slot <= 15; ++slot)
        EXPECT_EQ(table.EVal1(0, slot, 1), 0.0f);
    EXPECT_THROW(table.EVal1(38, 0, 0), vb::SubscriptOutOfRange);
    // The index runs from 0 to 2, so 3 is the first one outside.
    EXPECT_THROW(table.EValTotal(0, 3), vb::SubscriptOutOfRange);
    EXPECT_NO_THROW(MonthValueToShow_Class({*f.store, hs, 0.0f, 0}));
}
