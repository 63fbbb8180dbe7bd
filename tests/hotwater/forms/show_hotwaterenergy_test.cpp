// The hot-water detail table window: where a cell of three codes lies, how its value is written, and the
// colours of its rows and headings.
#include "hotwater/forms/show_hotwaterenergy.h"

#include "common/forms/window_slot.h"
#include "hotwater/forms/hot_water_controls.h"
#include "hotwater/forms/hotwater_windows_state.h"
#include "platform/qt/form_controls.h"
#include "startup/program_state.h"
#include "support/scripted_prompt.h"
#include "ui/forms/windows_state_access.h"

#include <gtest/gtest.h>

namespace {

using namespace qel;

class HotWaterTable : public ::testing::Test {
protected:
    // Runs after the members are built, so the table is already loaded when the program state is
    // pointed at the scripted prompt. Message boxes then need no scripted answer, which the
    // rejected addresses further down rely on.
    void SetUp() override {
        scoped->prompt = &prompt;
        prompt.okBoxesAnswerThemselves();
    }
    // Declared first because members are built in order: the initializer of table calls
    // hotWaterWindows() and programServices(), and also passes prompt on.
    ScopedProgramState scoped;
    qeltest::ScriptedPrompt prompt;
    ShowHotwaterenergy &table =
        loadShowHotwaterenergy(hotWaterWindows().showHotwaterenergy(),
                               Services(programServices().texts(), programServices().control(), prompt));
};

TEST_F(HotWaterTable, CellsStandInScreenOrderOfTheirCodes) {
    struct Case {
        // Codes for season, kind of day and time of day. Code 0 is the total or average and stands
        // last on screen, so codes 1, 2, 0 take places 0, 1, 2.
        int y, w, d;
        // Numbered 9 * season place + 3 * day place + time place + 1. Codes 2, 2, 0 have places 1,
        // 1, 2, giving 9 + 3 + 2 + 1 = 15.
        const char *array;
        int leftTwips; // by hand: group 1680 / 7680 / 13680, block + 2040, cell + 600
    };
    const Case cases[] = {
        {1, 1, 1, "Data_1", 1680},                        // winter, weekday, day time
        {2, 2, 0, "Data_15", 7680 + 2040 + 2 * 600},      // summer, holiday, whole day
        {0, 0, 0, "Data_27", 13680 + 2 * 2040 + 2 * 600}, // whole year, average, whole day
        {1, 2, 2, "Data_5", 1680 + 2040 + 600},           // winter, holiday, night time
    };
    for (const Case &c : cases) {
        plat::Label *cell = table.cell(c.y, c.w, c.d, 3);
        EXPECT_EQ(cell->objectName().toStdString(), std::string(c.array) + "_3");
        // Positions are in pixels at 15 twips each: Data_15 lies at 10920 / 15 = 728, and row 3 at
        // 2160 / 15 = 144.
        EXPECT_EQ(cell->x(), c.leftTwips / 15) << c.array;
        EXPECT_EQ(cell->y(), (1440 + 3 * 240) / 15) << c.array;
    }
    // The headings over them read in the same order.
    EXPECT_EQ(table.head(0)->Caption(), "Vinter");
    EXPECT_EQ(table.head(2)->Caption(), QString::fromUtf8("Hela året"));
    // Headings run as 3 seasons, then 9 kinds of day from index 3, then 27 times of day from index
    // 12, so 38 is the last.
    EXPECT_EQ(table.head(3)->Caption(), "Vardag");
    EXPECT_EQ(table.head(5)->Caption(), "Medel");
    EXPECT_EQ(table.head(12)->Caption(), "Dagtid");
    EXPECT_EQ(table.head(38)->Caption(), "Dygn");
}

TEST_F(HotWaterTable, ValuesAreWrittenShortAndOnlyValidAddressesAreWritten) {
    // Not a fixed number of digits: 12.5 keeps three, 3.14159 keeps two, and 100000 turns to
    // exponent form.
    const std::pair<double, const char *> values[] = {{12.5, "12.5"},   {0.123456, "0.12"}, {3.14159, "3.1"},
                                                      {123.456, "123"}, {100000, "1.0E05"}, {0.5, "0.5"}};
    for (const auto &[value, shown] : values) {
        table.SetData(2, 2, 2, 0, 1, value);
        EXPECT_EQ(table.cell(2, 2, 2, 0)->Caption().toStdString(), shown) << value;
    }
    // Starts from hidden cells, so that a cell left visible would betray a write by the rejected
    // call.
    table.ClearRows();
    EXPECT_TRUE(table.cell(0, 0, 0, 4)->isHidden());
    const size_t before = prompt.asked().size();
    table.SetData(1, 3, 0, 4, 1, 7);
    ASSERT_EQ(prompt.asked().size(), before + 1);
    EXPECT_EQ(prompt.asked().back().text, "Cant access index for WeekData 3");
    // Covers the whole winter part of row 4, so a write diverted to another day or time would show
    // too.
    for (int w = 0; w < 3; ++w)
        for (int d = 0; d < 3; ++d)
            EXPECT_TRUE(table.cell(1, w, d, 4)->isHidden()) << "nothing written";
    table.SetHead(10, 1, "x");
    EXPECT_EQ(prompt.asked().back().text, "Cant access row 10");
}

TEST_F(HotWaterTable, ColoursOfRowsKindsAndHeadings) {
    table.Color3D();
    // Summer: row 2 highlighted, row 0 plain.
    EXPECT_EQ(backColorOf(*table.cell(2, 1, 1, 2)), 0x0000FF);
    EXPECT_EQ(foreColorOf(*table.cell(2, 1, 1, 2)), 0xFFFFFF);
    EXPECT_EQ(backColorOf(*table.cell(2, 1, 1, 0)), 0xC0C0FF);
    EXPECT_EQ(foreColorOf(*table.cell(2, 1, 1, 0)), 0);
    EXPECT_EQ(backColorOf(*table.cell(0, 0, 0, 5)), 0x00FFFF);
    EXPECT_EQ(backColorOf(*table.Descrp(8)), 0xFF0000);
    EXPECT_EQ(backColorOf(*table.sort(1)), 0xC0FFFF);
    EXPECT_EQ(backColorOf(*table.head(1)), 0xC0C0FF);
    // Index 20 is 12 + 8, the last time of day under winter; 30 is 12 + 18, the first under the
    // whole year. Each takes its season's colour.
    EXPECT_EQ(backColorOf(*table.head(20)), 0xFFFF00);
    EXPECT_EQ(backColorOf(*table.head(30)), 0xC0FFFF);
    // Kind 0 writes the value and keeps the colours; kind 2 highlights; the heading's kinds are its own.
    table.SetData(1, 2, 1, 0, 0, 4);
    EXPECT_EQ(table.cell(1, 2, 1, 0)->Caption(), "4");
    EXPECT_EQ(backColorOf(*table.cell(1, 2, 1, 0)), 0xFFFF00);
    // Must follow the kind 0 call, which is checked against the plain colour this one replaces.
    table.SetData(1, 2, 1, 0, 2, 4);
    EXPECT_EQ(backColorOf(*table.cell(1, 2, 1, 0)), 0xFF0000);
    EXPECT_EQ(foreColorOf(*table.cell(1, 2, 1, 0)), 0xFFFFFF);
    table.SetSort(3, 2, "[%]");
    EXPECT_EQ(backColorOf(*table.sort(3)), 0x00FFFF);
    EXPECT_EQ(foreColorOf(*table.sort(3)), 0);
    table.SetHead(3, 2, "Part");
    EXPECT_EQ(backColorOf(*table.Descrp(3)), 0xFF0000);
}

} // namespace
