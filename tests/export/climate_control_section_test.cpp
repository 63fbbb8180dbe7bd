/*
 * Checks the tab-separated text that ClimateControlSection writes for one day type of a project.
 * The tests start from the project built by system(), and labels come out as text numbers, so the
 * expected strings show which label stands where without its wording. One test compares the whole
 * text, one looks for fragments after some inputs are changed, and the last covers schedule rows
 * and a call that fails part way.
 */
#include "curve_fixture.h"
#include "export/climate_control_section.h"
#include "loads/shema.h"
#include "loads/shema_grupp.h"
#include "project/project_model.h"

#include <gtest/gtest.h>

using namespace qel;

namespace {

auto t = qeltest::textNumber;

// Returned by value, so a test may change its copy freely. The exact text and the case table both
// rest on these numbers: a new value here can move expected rows in both.
Project system() {
    Project p;
    const int d = 1;
    p.Qe_Systemval(d) = 1;
    p.Lv_MinTillatenTemp(d, 1) = 20;
    p.Lv_BörTemp(d, 1) = 21;
    p.Lv_MaxTillatenTemp(d, 1) = 26;
    // In mode 1 row T906 shows WinOpenTempLow, 22; the case that sets mode 0 expects 20 there.
    p.WinOpenMode = 1;
    p.WinOpenTempHigh = 25;
    p.WinOpenTempLow = 22;
    p.WinOpening1 = 0.5f;
    p.Bl_UserFlowSel(d) = 1;
    p.Qe_SupplyAirFlow_Dim(d) = 1.5f;
    p.Qe_HygienFlow(d, 1) = 0.35f;
    p.Qe_HygienFlow(d, 2) = 0.1f;
    p.Qe_UteTempMax_inblås(d) = 20;
    p.Qe_SupplyAirTemp_low(d) = 16;
    p.Qe_UteTempMin_inblås(d) = -20;
    p.Qe_SupplyAirTemp_high(d) = 22;
    p.Qe_FlowSort(4) = 1;
    p.Qe_MinFlow(d, 1) = 0.7f;
    p.Qe_FlowSort(5) = 2;
    p.Qe_Fantal(d) = 2;
    p.Qe_Verkningsgrad(d) = 75;
    return p;
}

} // namespace

TEST(ClimateControl, ExactTextOfASystem) {
    ShemaGrupp gs;
    const std::string expected = "T892\r\n"
                                 "T893\tT895\r\n"
                                 "T899\t20\r\n"
                                 "T901\t21\r\n"
                                 "T902\t26\r\n"
                                 "T903\tT481\tT480\r\n"
                                 "T904\t25\t0,5\t0\r\n"
                                 "T905\t22\t0\t0\r\n"
                                 "T906\t22\r\n"
                                 "T907\t1,5\r\n"
                                 "\tT481\tT480\r\n"
                                 "T909\t0,35\t0,1\r\n"
                                 "T910\t20\tT911\t16\r\n"
                                 "T912\t-20\tT911\t22\r\n"
                                 "T913\t0,7\t[l/s m²]\r\n"
                                 "T922\r\n"
                                 "T924\r\n"
                                 "T926\r\n"
                                 "T927\t2\r\n"
                                 "T3258 [%]\t75\r\n";
    EXPECT_EQ(ClimateControlSection(system(), gs, 1, t, NumberFormat{",", " "}), expected);
}

TEST(ClimateControl, RowsByTheirConditions) {
    // make alters a fresh system(); each present string must then occur and each absent one must
    // not. A leading \r\n ties a fragment to the start of a row, and one in the middle ties two
    // rows together, so a row slipping in between is noticed.
    struct Case {
        const char *what;
        std::function<void(Project &)> make;
        std::vector<std::string> present, absent;
    };
    const Case cases[] = {
        {"unknown system type", [](Project &p) { p.Qe_Systemval(1) = 6; }, {"T892\r\nT899\t"}, {"T893"}},
        {"natural draught in lower case", [](Project &p) { p.Qe_Systemval(1) = 5; }, {"T893\tt3990\r\n"}, {}},
        {"no upper limit",
         [](Project &p) { p.Lv_MaxTillatenTemp(1, 1) = 100; },
         {},
         {"T900", "T901", "T902"}},
        {"no set point", [](Project &p) { p.Lv_BörTemp(1, 1) = -900; }, {"\r\nT900\r\nT902\t26"}, {"T901"}},
        {"flow kinds 2", [](Project &p) { p.Qe_FlowSort(4) = 2; }, {}, {"T913", "T916"}},
        {"cooling factor exactly 1",
         [](Project &p) {
             p.Bl_AC(1) = 1;
             // The limit itself still belongs to T929; 1.01 in the next case gives T930.
             p.Qe_CoolFactor(1) = 1;
         },
         {"\r\nT929\t1\r\n"},
         {"T930"}},
        {"cooling factor 1.01",
         [](Project &p) {
             p.Bl_AC(1) = 1;
             p.Qe_CoolFactor(1) = 1.01f;
         },
         {"\r\nT930\t1,01\r\n"},
         {"T929"}},
        {"night cooling with the chiller and window airing",
         [](Project &p) {
             p.Bl_ForcedNightCool(1) = 1;
             p.NightCoolStartMode = 5;
             p.NightCoolMinTempUte = 12;
             p.NightCoolUseChiller = 1;
             p.NightCoolMaxInAirAuto = 1;
             p.WinOpenMode = 0;
         },
         {"\r\nT9365,0)\r\nT937\t12,0\t[°C]\r\n", "\r\nT942T943\t22,0\t[°C]\r\n", "\r\n \t\t\tT945\tT946\r\n",
          "\r\nT947\t22,0\tT948\t0,0\t0,0\t[°C]\r\n", "\r\nT950\t20\r\n", "\r\nT906\t20\r\n"},
         {"T944"}},
        {"night cooling without the chiller, no airing rows",
         [](Project &p) {
             p.Bl_ForcedNightCool(1) = 1;
             // A half does not count as chiller use: T944 is expected and T942 is not, the reverse
             // of the case above with 1. A plain test for nonzero would fail here.
             p.NightCoolUseChiller = 0.5f;
         },
         {"\r\nT932\r\n", "\r\nT944\r\n"},
         {"T942", "T945", "T950"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Project p = system();
        c.make(p);
        ShemaGrupp gs;
        const std::string text = ClimateControlSection(p, gs, 1, t, NumberFormat{",", " "});
        for (const std::string &s : c.present)
            EXPECT_NE(text.find(s), std::string::npos) << s << " in\n" << text;
        for (const std::string &s : c.absent)
            EXPECT_EQ(text.find(s), std::string::npos) << s;
    }
}

TEST(ClimateControl, FanScheduleAndAFailure) {
    ShemaGrupp gs;
    Shema &fan = *gs.LShema(1, 0, 1, 1);
    // Two spans though Ntal is 1: rows count from 0, and row 2 only closes the last span. Column 0
    // holds minutes of the day, 420 / 60 = 7, so 00:00 to 07:00 has the value 0 (T952) and 07:00
    // to 24:00 has 0.5 (T954).
    fan.Ntal = 1;
    fan.Mat(0, 0) = 0;
    fan.Mat(0, 1) = 0;
    fan.Mat(1, 0) = 420;
    fan.Mat(1, 1) = 0.5f;
    fan.Mat(2, 0) = 1440;
    const std::string text = ClimateControlSection(system(), gs, 1, t, NumberFormat{});
    const std::string tail =
        "T3258 [%]\t75\r\nT9512T889\r\nT89000:00T89107:00T952\r\nT89007:00T89124:00T954\r\n";
    // Has to stop the test: with a shorter text the unsigned subtraction below would wrap round
    // and substr would throw.
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
    // A day type the tables do not hold: what was written stays, and the cause is told.
    std::string failure;
    EXPECT_EQ(ClimateControlSection(system(), gs, 3, t, NumberFormat{}, &failure), "T892\r\n");
    EXPECT_FALSE(failure.empty());
}
