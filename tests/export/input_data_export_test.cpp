#include "curve_fixture.h"
#include "export/input_data_export.h"
#include "project/project_model.h"

#include <gtest/gtest.h>

using namespace qel;

TEST(InputExportForms, PointLocalHeavinessAndClock) {
    struct Point {
        float v;
        const char *text;
    };
    // PointForm keeps a column for the sign: a blank for zero and above, a minus below. It drops
    // the zero before the point, so 0.5 becomes " .5" and -0.25 becomes "-.25". Seven digits still
    // print in full, but 1e8 switches to an exponent.
    for (const Point &c : {Point{12.5f, " 12.5"}, Point{0.5f, " .5"}, Point{-3, "-3"}, Point{0, " 0"},
                           Point{1e8f, " 1E+08"}, Point{-0.25f, "-.25"}, Point{1234567, " 1234567"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PointForm(c.v), c.text);
    }
    const NumberFormat swedish{",", " "};
    // Unlike PointForm, this form keeps the leading zero, takes the decimal mark from the format
    // and puts no blank in front.
    EXPECT_EQ(LocalForm(0.5f, swedish), "0,5");
    EXPECT_EQ(LocalForm(3, swedish), "3");
    auto t = qeltest::textNumber;
    // Whole classes become texts counted from 369, so 2 gives T371. A value between classes has no
    // text and is printed with two decimals instead.
    EXPECT_EQ(HeavinessForm(0, t, swedish), "T369");
    EXPECT_EQ(HeavinessForm(2, t, swedish), "T371");
    EXPECT_EQ(HeavinessForm(1.5f, t, swedish), "1,50");
    struct Clock {
        float minutes;
        const char *text;
    };
    // Minutes split into hours and remainder: 450 = 7 * 60 + 30 gives 07:30. A full day stays
    // 24:00 and does not wrap to 00:00.
    for (const Clock &c : {Clock{450, "07:30"}, Clock{60, "01:00"}, Clock{0, "00:00"}, Clock{1440, "24:00"},
                           Clock{90, "01:30"}, Clock{1439, "23:59"}, Clock{59, "00:59"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(KlSl(c.minutes), c.text);
    }
}

namespace {

Project smallProject() {
    Project p;
    // Only fields 0, 1 and 6 are filled; the empty ones between them must still give their own
    // lines, T834 to T837.
    p.Bs_beskriv(0) = "12";
    p.Bs_beskriv(1) = "Skola";
    p.Bs_beskriv(6) = "2026-12-19";
    // Volume over floor area gives the height on line T374: 750 / 250 = 3.
    p.Qe_VOLYM = 750;
    p.Qe_Totalyta = 250;
    p.Qe_Leaking = 0.5f;
    p.Qe_Leakfakt = 12.5f;
    p.Lv_MaxStoreEffekt = 2;
    p.Omgivning.ByggnadsVinkel = -3;
    // One value per wall direction, chosen to reach the special forms: 1e8 needs an exponent, and
    // heaviness 1.5 lies between two named classes.
    const float area[] = {100, 50, 0, 1e8f}, heavy[] = {0, 1, 2, 1.5f}, u[] = {0.25f, 0.3f, 0, 1};
    for (int d = 0; d <= 3; ++d) {
        p.Qe_Wall(d, 0) = area[d];
        p.Qe_Wall(d, 1) = heavy[d];
        p.Qe_Wall(d, 2) = u[d];
        // Distinct values per direction reveal swapped columns. Index 3 is exported before index
        // 1, and the shading from Bl_Avskuggning comes between indexes 1 and 2, so the text order
        // differs from the storage order.
        p.Qe_Window(d, 0) = static_cast<float>(d);
        p.Qe_Window(d, 1) = 0.6f;
        p.Qe_Window(d, 2) = 1.2f;
        p.Qe_Window(d, 3) = 70;
        p.Bl_Avskuggning(d) = static_cast<std::int16_t>(d % 2);
        p.Qe_PortArea(d) = d == 0 ? 2 : 0;
        p.Qe_PortUVal(d) = d == 0 ? 1.5f : 0;
    }
    p.Lv_InternalShade = 0.8f;
    p.Qe_ShadeOnTemp(1, 0) = 22;
    p.Qe_ShadeOnTemp(1, 1) = 24;
    p.Qe_ShadeOnTemp(2, 0) = 99; // group 2 is not written
    // The diffuse and direct factors are stored apart but exported in pairs: both for index 0 (.5,
    // .3), then both for index 1 (.4, .2).
    p.Qe_ShadeFaktorDiff(1, 0) = 0.5f;
    p.Qe_ShadeFaktorDir(1, 0) = 0.3f;
    p.Qe_ShadeFaktorDiff(1, 1) = 0.4f;
    p.Qe_ShadeFaktorDir(1, 1) = 0.2f;
    p.Qe_Floor(0) = 125;
    p.Qe_Floor(3) = 2;
    p.Qe_Roof(0) = 125;
    p.Qe_Roof(1) = 1;
    p.Qe_Roof(2) = 0.15f;
    p.Qe_Base(0) = 125;
    p.Qe_Base(1) = 3;
    p.Qe_Base(2) = 7; // not written
    p.Qe_Base(3) = 8;
    return p;
}

} // namespace

TEST(InputExport, ExactTextOfASmallProject) {
    // Two number styles meet here on purpose: measured values use PointForm whatever the format
    // says, while the heaviness row follows the Swedish comma, hence "1,50" beside " .25".
    const std::string expected = "T83212\r\n"
                                 "T833Skola\r\n"
                                 "T834\r\n"
                                 "T835\r\n"
                                 "T836\r\n"
                                 "T837\r\n"
                                 "T8382026-12-19\r\n"
                                 "T839\r\n"
                                 "T1467:\tStockholm\r\n"
                                 "T374\t3\r\n"
                                 "T841\t .5\tT842\t 12.5\r\n"
                                 "T843\t 750\r\n"
                                 "T844\t 2\r\n"
                                 "T845\t-3\r\n"
                                 "\tT846\tT847\tT848\tT849\r\n"
                                 "T850\t 100\t 50\t 0\t 1E+08\r\n"
                                 "T851\tT369\tT370\tT371\t1,50\r\n"
                                 "T852\t .25\t .3\t 0\t 1\r\n"
                                 "T853\t 0\t 1\t 2\t 3\r\n"
                                 "T1863\t 70\t 70\t 70\t 70\r\n"
                                 "T855\t .6\t .6\t .6\t .6\r\n"
                                 "T856\t 0\t 1\t 0\t 1\r\n"
                                 "T857\t 1.2\t 1.2\t 1.2\t 1.2\r\n"
                                 "T858\t .8\r\n"
                                 "T859\r\n"
                                 "\tT860\t 22\r\n"
                                 "\tT861\t 24\r\n"
                                 "\tT862\t .5\r\n"
                                 "\tT863\t .3\r\n"
                                 "\tT864\t .4\r\n"
                                 "\tT865\t .2\r\n"
                                 "T866\t 125\r\n"
                                 "T867\t 2\r\n"
                                 "T868\t 125\r\n"
                                 "T869\t 1\r\n"
                                 "T870\t .15\r\n"
                                 "T871\t 125\r\n"
                                 "T872\t 3\r\n"
                                 "T873\t 8\r\n"
                                 "\tT846\tT847\tT848\tT849\r\n"
                                 "T874\t 2\t 0\t 0\t 0\r\n"
                                 "T875\t 1.5\t 0\t 0\t 0\r\n";
    const NumberFormat swedish{",", " "};
    // The empty braces leave both sections switched on.
    EXPECT_EQ(BuildInputExport(smallProject(), {}, "Stockholm", qeltest::textNumber, swedish), expected);
}

TEST(InputExport, SectionsLeftOutAndZeroFloorArea) {
    Project p = smallProject();
    const NumberFormat point{};
    EXPECT_EQ(BuildInputExport(p, {false, false}, "X", qeltest::textNumber, point), "");
    const std::string identity = BuildInputExport(p, {true, false}, "X", qeltest::textNumber, point);
    // Nine characters cover the first line, its line break and the start of the next, which shows
    // that no blank line or heading comes between.
    EXPECT_EQ(identity.substr(0, 9), "T83212\r\nT");
    // Seven lines run from T832 to T838; T839 already belongs to the construction section.
    EXPECT_EQ(std::count(identity.begin(), identity.end(), '\n'), 7);
    // The height divides by this area. A float division by zero would yield infinity rather than
    // stop, so the export has to raise the fault itself.
    p.Qe_Totalyta = 0;
    try {
        BuildInputExport(p, {}, "X", qeltest::textNumber, point);
        // Reached only when nothing is thrown. An exception of another type passes the handler
        // below and fails the test as well.
        ADD_FAILURE() << "a zero floor area went unreported";
    } catch (const InputExportFault &e) {
        EXPECT_STREQ(e.what(), "T6415") << "told in the user's language";
    }
    // Without the construction the floor area is not needed.
    EXPECT_NO_THROW(BuildInputExport(p, {true, false}, "X", qeltest::textNumber, point));
}

TEST(InputExport, ExtraElectricityUsers) {
    Project p;
    const NumberFormat swedish{",", " "};
    auto t = qeltest::textNumber;
    p.Qe_Antal_ExtraEl = 2;
    // The count alone does not bring out the table: both users are still blank, so only the text
    // for none appears.
    EXPECT_EQ(ExtraElectricitySection(p, t, swedish), "T982\r\n") << "users at 0 W count as absent";
    p.Qe_ExtraEl(0) = ExtraElEntry{"Pump", 2, 8.5f, 3, 1, 0.5f, 0, 0.75f};
    // Index 1 stays blank to leave a gap. The row at index 2 must appear although the count is 2,
    // so the count cannot serve as an upper bound for the index.
    p.Qe_ExtraEl(2) = ExtraElEntry{"Fläkt", 1, 100, 0, 0, 0, 0, -40};
    EXPECT_EQ(ExtraElectricitySection(p, t, swedish),
              "T817\r\n"
              "T837\tT984\tT985\tT684\tData_1\tData_2\tData_3\tT989\r\n"
              "Pump\t2\t8,5\t3\t1\t0,5\t0\t0,75\r\n"
              "Fläkt\t1\t100\t0\t0\t0\t0\t-40\r\n");
    // This section needs no project and consists of its heading alone.
    EXPECT_EQ(DesignPowerSection(t), "T955\r\n");
}

TEST(InputExport, HotWaterChains) {
    auto t = qeltest::textNumber;
    const NumberFormat swedish{",", " "};
    // Builds a project with all the Auto flags at 1, meaning derived values. Each case then clears
    // one flag or changes the building type.
    auto hot = [](std::int16_t type) {
        Project p;
        HotWaterRecord &h = p.QVV;
        h.HotWaterBuildingType = type;
        h.HotWaterFloorArea = 1200;
        h.Lagenh = 15;
        h.Normflper = 0.2f;
        h.Normfl = 3;
        h.Sannofl = 1.5f;
        h.Eff(0) = 4.5f;
        h.Ene(0) = 25;
        h.HotWaterFord = 41.67f;
        h.LagenhAuto = h.NormflperAuto = h.NormflAuto = h.SannoflAuto = h.QtvvPowAuto = 1;
        h.HotWaterEnergyAuto = 1;
        return p;
    };
    // These lines close the section for types 0 and 1 whichever flag is cleared. The second share
    // is the remainder to 100: 100 - 41.67 = 58.33.
    const std::string f8 = "T9721\t25kWh/m²,år\r\n", spread = "T973\t41,67\tT974\t58,33\t%\r\n";
    struct Case {
        const char *what;
        std::function<void(Project &)> make;
        std::string text;
    };
    // A given value cuts the chain above it: a given power hides the flows, and a given normal
    // flow hides area and flats. An empty text does not mean empty output; it selects the partial
    // check in the loop.
    const Case cases[] = {
        {"power given: the power, the energy", [](Project &p) { p.QVV.QtvvPowAuto = 0; },
         "T818\r\nT957\t4,5\tW/m²\r\n" + f8 + spread},
        {"normal flow given: the flows below it", [](Project &p) { p.QVV.NormflAuto = 0; },
         "T818\r\nT959\t3\tl/s\r\nT970\t1,5\tl/s\r\nT971\t4,5\tW/m²\r\n" + f8 + spread},
        {"everything derived: the area heads the list, the flats twice", [](Project &) {},
         "T818\r\nT965\t1200\tm²\r\nT9661\t15\tT962\r\nT967\t15\tT962\r\nT968\t0,2\tl/s\r\n"
         "T969\t3\tl/s\r\nT970\t1,5\tl/s\r\nT971\t4,5\tW/m²\r\n" +
             f8 + spread},
        {"office: the flats twice with their flag", [](Project &p) { p.QVV.HotWaterBuildingType = 1; },
         "T818\r\nT9751\t1200m²\r\nT9761\t15T962\r\nT9771\t15T962\r\nT9781\t0,2l/s\r\nT9791\t3l/s\r\n"
         "T9801\t1,5l/s\r\nT9811\t4,5W/m²\r\n" +
             f8 + spread},
        {"other buildings", [](Project &p) { p.QVV.HotWaterBuildingType = 2; }, ""},
        {"an unknown type: the heading only", [](Project &p) { p.QVV.HotWaterBuildingType = 3; }, "T818\r\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh project per case keeps one case's changes out of the next.
        Project p = hot(0);
        c.make(p);
        const std::string text = HotWaterSection(p, "år", t, swedish);
        if (c.text.empty()) {
            // For type 2 the flats appear once, directly followed by T978, where the office has
            // both T976 and T977. The second check confirms that the office line is absent.
            EXPECT_NE(text.find("\r\nT9661\t15T962\r\nT9781"), std::string::npos) << text;
            EXPECT_EQ(text.find("T976"), std::string::npos);
        } else {
            EXPECT_EQ(text, c.text);
        }
    }
}
