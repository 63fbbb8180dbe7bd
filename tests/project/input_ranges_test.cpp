// The one table of the values each input quantity can take: its edges, the look-up the dialogs use, and
// that every value the checks walk is found under its own entry.
#include "hotwater/hot_water_class.h"
#include "loads/shema_grupp.h"
#include "project/default_projects.h"
#include "project/input_ranges.h"
#include "project/project_model.h"
#include "project_test_support.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/global_objects.h"
#include "startup/open_project_files.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

using namespace qel;

TEST(InputRanges, EdgesOfTheRange) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char *field;
        double value;
        bool within;
    };
    const Case cases[] = {
        {"Qe_Totalyta", 0, false}, // a floor area of 0 m² is none
        {"Qe_Totalyta", 0.01, true},
        {"Qe_Totalyta", nan, false},
        {"Qe_Leaking", 0, true},
        {"Qe_Leaking", -0.01, false},
        {"Qe_Leaking", inf, false},
        {"Qe_Verkningsgrad(1)", 100, true},
        {"Qe_Verkningsgrad(2)", 100.5, false},
        {"Qe_Floor(0)", -1, false},
        {"Qe_Window(3, 1)", 1, true},
        {"Qe_Window(3, 1)", 5, false},
        {"SommerTemp", -999, true}, // "not given"
        {"SommerTemp", -61, false},
        {"WinterTemp", nan, false},
        {"LShema(1, 1, 1, 1).Mat(2, 0)", 1440, true},
        {"LShema(1, 1, 1, 1).Mat(2, 0)", 1800, false},
        {"LShema(1, 1, 1, 1).Mat(2, 1)", 12, true},   // a lighting level, W/m²
        {"LShema(1, 0, 1, 1).Mat(2, 1)", 1.5, false}, // a fan runs at most at full speed
        {"Qe_Wall(3, 1)", 0.05, true},                // a heavy facade's heaviness factor
        {"Omgivning.ByggnadsVinkel", -45, true},
        {"Omgivning.ByggnadsVinkel", 1e30, false},
        {"Qe_Base(3)", -5, true}, // ground below the slab, °C
        {"Qe_Floor(3)", -1, false},
    };
    for (const Case &c : cases) {
        const InputRange *r = FindInputRange(c.field);
        ASSERT_NE(r, nullptr) << c.field;
        EXPECT_EQ(r->contains(c.value), c.within) << c.field << " " << c.value;
    }
    EXPECT_EQ(FindInputRange("Qe_Wall(3, 3)"), nullptr); // not a quantity of the table
    EXPECT_EQ(FindInputRange("Qe_Leakingx"), nullptr);
    EXPECT_EQ(FindInputRange("Qe_Wall(3, 2)")->rangeText(), "[0, 100] W/(m²·K)");
    EXPECT_EQ(FindInputRange("Qe_Totalyta")->rangeText(), "(0, 1e+07] m²");
}

class InputRangesOfProjects : public qeltest::ProjectFileTest {};

TEST_F(InputRangesOfProjects, EveryWalkedValueIsFoundUnderItsOwnEntry) {
    // The dialogs look a field up by name; the reader and the run walk the table. Both must meet the
    // same range.
    for (std::int16_t kind = 0; kind <= 3; ++kind) {
        NewProject(kind);
        // The built-in projects have constant loads; a lighting and a fan schedule as the editor makes them.
        (void)popt().GS().LShema(1, 1, 1, 1);
        (void)popt().GS().LShema(1, 0, 1, 1);
        const InputSources sources{project(), &HotWaterData(), &popt().GS()};
        bool load = false;
        bool schedule = false;
        for (const InputRange &r : InputRanges())
            r.values(sources, [&](const std::string &label, double) {
                load = load || label == "Lv_Load(1, 1, 1, 1, 1)";
                schedule = schedule || label.starts_with("LShema(");
                EXPECT_EQ(FindInputRange(label), &r) << label << " under " << r.field;
            });
        EXPECT_TRUE(load) << kind;
        EXPECT_TRUE(schedule) << kind;
        EXPECT_TRUE(InputsOutOfRange(sources).empty()) << kind << problemLines(InputsOutOfRange(sources));
    }
}

} // namespace
