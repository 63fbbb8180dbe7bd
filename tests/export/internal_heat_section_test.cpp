/*
 * Checks the text that InternalHeatSection writes for small projects of one or two room types.
 * rooms() supplies area shares and neutral simultaneity factors; each test overwrites the figures
 * it is about, then compares the whole section or searches it for rows. The first flag in the call
 * gives each load a second column for its simultaneity, the second gives a row per room type
 * instead of one mean row.
 */
#include "curve_fixture.h"
#include "export/input_data_export.h"
#include "export/internal_heat_section.h"
#include "loads/shema.h"
#include "loads/shema_grupp.h"
#include "project/project_model.h"

#include <gtest/gtest.h>

using namespace qel;

namespace {

auto t = qeltest::textNumber;

// Room types are numbered from 1 in the order of the shares, which are percentages. The
// simultaneity factors start at 1, so a load prints unchanged until a test lowers its factor.
Project rooms(std::initializer_list<float> shares) {
    Project p;
    int r = 0;
    for (float share : shares) {
        ++r;
        p.Lv_diff_area(r) = share;
        for (int type = 1; type <= 3; ++type)
            for (int a = 1; a <= 2; ++a)
                for (int season = 1; season <= 2; ++season)
                    p.Lv_SamEne(1, type, a, season, r) = 1;
    }
    p.Ll_Max_rumstyper = static_cast<float>(r);
    return p;
}

} // namespace

TEST(InternalHeat, OneRoomWithAScheduleExactText) {
    Project p = rooms({100});
    p.Lv_Load(1, 2, 1, 1, 1) = 5;
    p.Lv_SamEne(1, 2, 1, 1, 1) = 0.5f;
    p.Lv_Load(1, 2, 1, 2, 1) = 4;
    // People get their own winter figures: 5 x 0.5 = 02.50 in summer, 4 x 1 = 02.00 in winter.
    // Lighting lacks this flag, so its summer averages appear again under winter.
    p.LI_Different_in_Year(1, 2, 1) = 1;
    ShemaGrupp gs;
    Shema &s = *gs.LShema(1, 1, 1, 1);
    s.Ntal = 2;
    // Minutes from midnight and the value from then on: 450 is 07:30 and 1020 is 17:00, so four
    // rows give three intervals, the last closed by 1440 = 24:00.
    const float rows[][2] = {{0, 0}, {450, 12.5f}, {1020, 0}, {1440, 0}};
    for (int k = 0; k < 4; ++k) {
        s.Mat(k, 0) = rows[k][0];
        s.Mat(k, 1) = rows[k][1];
    }
    // These averages do not follow from the rows above, so 07.50 and 01.25 show that the table
    // reads Avg.
    s.Avg(1) = 7.5f;
    s.Avg(2) = 1.25f;
    const std::string expected =
        "T878\r\n"
        "T876\tT879\t\t\t\tT880\t\t\t\tT881\r\n"
        "\tT797\t\tT796\t\tT797\t\tT796\t\tT797\t\tT796\t\t\r\n"
        "\tT481\tT480\tT481\tT480\tT481\tT480\tT481\tT480\tT481\tT480\tT481\tT480\t\r\n"
        "01(100.00%)\t07.50\t01.25\t07.50\t01.25\t02.50\t00.00\t02.00\t00.00\t"
        "00.00\t00.00\t00.00\t00.00\t\r\n"
        "T8861T887T882T8883T889\r\n"
        "T89000:00T89107:30\t0\r\n"
        "T89007:30T89117:00\t12.5\r\n"
        "T89017:00T89124:00\t0\r\n";
    EXPECT_EQ(InternalHeatSection(p, gs, 1, {false, true}, t, NumberFormat{}), expected);
}

TEST(InternalHeat, SimultaneityColumnsAndScheduleNumbers) {
    Project p = rooms({60, 40});
    p.Lv_Load(1, 1, 1, 1, 1) = 10;
    p.LI_Different_in_Year(1, 3, 2) = 1;
    ShemaGrupp gs;
    gs.LShema(1, 3, 1, 2)->Avg(1) = 3;
    gs.LShema(1, 3, 2, 2)->Avg(1) = 4;
    const std::string text = InternalHeatSection(p, gs, 1, {true, true}, t, NumberFormat{});
    // Room 2's machines: the summer schedule is number 1, the winter one number 2.
    EXPECT_NE(text.find("\r\n02(40.00%)\t"), std::string::npos);
    // A scheduled load prints its schedule number and then the average, where room 1 prints load
    // and factor.
    EXPECT_NE(text.find("T9901\t03.00\tT9901\t00.00\tT9902\t04.00\tT9902\t00.00\t\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n01(60.00%)\t10.00\t01.00\t00.00\t01.00\t10.00\t01.00\t00.00\t01.00\t"),
              std::string::npos);
    EXPECT_NE(text.find("T8861T887T884T8852T888"), std::string::npos) << "the room part with two room types";
    EXPECT_NE(text.find("T8862T887T884T8852T888"), std::string::npos);
}

TEST(InternalHeat, AreaWeightedMeans) {
    Project p = rooms({60, 40});
    p.Lv_Load(1, 1, 1, 1, 1) = 10;
    p.Lv_Load(1, 1, 1, 1, 2) = 20;
    ShemaGrupp gs;
    const std::string text = InternalHeatSection(p, gs, 1, {false, false}, t, NumberFormat{});
    const std::string head = "T878\r\nT879\t\t\t\tT880";
    EXPECT_EQ(text.substr(0, head.size()), head) << "no room column";
    // Day, summer: lighting (10 * 60 + 20 * 40) / 100 = 14, then people and machines; then winter.
    EXPECT_NE(
        text.find(
            "\r\n14.00\t00.00\t00.00\t00.00\t00.00\t00.00\t00.00\t00.00\t00.00\t00.00\t00.00\t00.00\t\r\n"),
        std::string::npos)
        << text;
    // Shares that add up to 0 leave the weighted mean without a divisor.
    Project none = rooms({0, 0});
    EXPECT_THROW(InternalHeatSection(none, gs, 1, {false, false}, t, NumberFormat{}), InputExportFault);
}

// The building's simultaneity factor is weighted by the rooms' shares as the loads are: lighting by day
// in summer (0.5 x 60 + 1 x 40) / 100 = 0.70 beside the load (10 x 60 + 20 x 40) / 100 = 14.
TEST(InternalHeat, TheMeanSimultaneityIsWeightedByTheRoomsShares) {
    Project p = rooms({60, 40});
    p.Lv_Load(1, 1, 1, 1, 1) = 10;
    p.Lv_Load(1, 1, 1, 1, 2) = 20;
    // Weighting by load as well would give (0.5 x 600 + 1 x 800) / 1400 = 0.79, so 00.70 shows
    // that only the shares count.
    p.Lv_SamEne(1, 1, 1, 1, 1) = 0.5f;
    ShemaGrupp gs;
    const std::string text = InternalHeatSection(p, gs, 1, {true, false}, t, NumberFormat{});
    EXPECT_NE(text.find("\r\n14.00\t00.70\t00.00\t01.00\t00.00\t01.00\t"), std::string::npos) << text;
}
